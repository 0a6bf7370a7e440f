# The Debian package, built by `cmake --build <build> --target package`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirvane)
set(CPACK_PACKAGE_VENDOR "Mirvane developers")
set(CPACK_PACKAGE_CONTACT "Mirvane developers <mirvane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "resonant frequency calculator for LC circuits")
set(CPACK_PACKAGE_DESCRIPTION "\
Mirvane computes the resonant frequency of an LC circuit from an inductance
and a capacitance typed into one small borderless window, and shows it
scaled to mHz, Hz, KHz, MHz or GHz.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the packages of the libraries that the program links;
# its list is added to these. Qt loads its X11 platform plugin at run time, so
# no link names that package; and the window asks for Arial, which Liberation
# Sans stands in for; Qt's own translations are read from Qt's folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins, qt6-translations-l10n")
# On a Wayland session without XWayland the program runs on Wayland itself.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
