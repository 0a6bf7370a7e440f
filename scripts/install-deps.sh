#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Mirvane need.
# As root it runs apt-get itself; otherwise it prints the one line to run.
set -euo pipefail

# One package a line, with what uses it, grouped by the step that needs it.
packages=(
    # build
    cmake              # cmake, ctest, cpack
    make               # the generator cmake writes for
    g++                # the compiler
    binutils           # strip: cmake --install --strip and CPack; readelf in the package test
    qt6-base-dev       # Qt 6 Core, Gui, Widgets and Test
    librsvg2-bin       # rsvg-convert: the pictures from their SVG
    netpbm             # pngtopnm, pngtopam; pamcut, pnmtoplainpnm, xwdtopnm, pnmtopng in the tests
    gzip               # the compressed manual page
    pkgconf            # finds XCB, and XCB's DAMAGE for the benchmarks
    libxcb1-dev        # XCB, through which the window keeps its stacking band on X11

    # run: Qt's X11 platform plugin, and Liberation Sans standing in for Arial
    qt6-qpa-plugins
    fonts-liberation
    fontconfig

    # test: a headless X server, a real window manager and the tools that drive them
    xvfb               # Xvfb
    openbox            # the window manager
    xdotool            # pointer, keyboard and window searches
    xclip              # reading a field's text and the copied result through the clipboard
    x11-utils          # xprop, xwininfo
    x11-apps           # xwd: the window's pixels
    x11-xserver-utils  # xrdb: Xft.dpi for the high-density test
    wmctrl             # window manager requests: move, close
    weston             # a headless Wayland compositor
    qt6-wayland        # Qt's Wayland platform plugin
    locales            # localedef: the locale with a decimal comma
    mount              # mount, umount: the small file systems of the write-failure tests
    python3            # compares the window's icon with the drawn one

    # the screen-reader test
    dbus               # dbus-daemon, dbus-send: a private session bus
    at-spi2-core       # at-spi-bus-launcher, at-spi2-registryd: the accessibility bus
    python3-pyatspi    # the AT-SPI client that presses the controls and hears the events
    orca               # the screen reader, run from its Python modules with a debug log

    # package: dpkg-shlibdeps for the Debian package's Depends, and the
    # validators of the desktop entry, the AppStream metadata and the manual page
    dpkg-dev           # dpkg-shlibdeps; dpkg-buildflags for the hardening flags of the build
    file               # CPack's check of which files to strip and scan for libraries
    desktop-file-utils # desktop-file-validate
    appstream          # appstreamcli validate
    man-db             # man --warnings
    lintian            # Debian's checker of packages

    # benchmarks: Google Benchmark, and XCB's DAMAGE extension for watching
    # a window reach the screen
    libbenchmark-dev
    libxcb-damage0-dev

    # fuzzing and sanitizers: clang with libFuzzer and its sanitizer runtimes
    clang
    libclang-rt-14-dev

    # the house style: the check that every C++ file is formatted
    clang-format
)

# The tests also run under a locale that writes a decimal comma.
test_locale=de_DE.UTF-8
has_test_locale() { locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; }

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$package")
    fi
done

if [ "$(id -u)" -ne 0 ]; then
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Missing packages; install them with:" >&2
        echo "  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    has_test_locale || echo "Note: the locale $test_locale is missing; one test will be skipped." >&2
    exit 0
fi

if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
has_test_locale || localedef -i de_DE -f UTF-8 "$test_locale"
# The fields' reading of numbers is tested under fr_FR and en_US as well.
for name in fr_FR en_US; do
    locale -a 2>/dev/null | grep -qi "^$name\.utf-\?8\$" || localedef -i "$name" -f UTF-8 "$name.UTF-8"
done
