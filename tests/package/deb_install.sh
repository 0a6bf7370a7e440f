#!/usr/bin/env bash
# The Debian package as a user gets it: built by CPack, installed by apt with
# the dependencies it declares, started from /usr/bin under a real X server
# and window manager, closed by its lamp, and removed again.
set -euo pipefail

build=$(realpath "${1:?usage: $0 BUILD-DIR APP-ID}")
id=${2:?}
here=$(dirname "$(realpath "$0")")
package=mirvane
program=/usr/bin/mirvane

# Installing into /usr needs root; CI runs as root.
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing a package needs root"
    exit 77
fi

# Until the harness is sourced; its fail() also shows the window and the
# program's output.
failed() {
    echo "FAIL: $*" >&2
    exit 1
}

out=$(mktemp -d "${TMPDIR:-/tmp}/mirvane-deb.XXXXXX")
# apt reads a local package as the unprivileged user _apt.
chmod 755 "$out"

# Another apt or dpkg may be at work on the machine; wait for its lock.
apt_get() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -q "$@"
}

installed=false
remove_package() {
    rm -rf "$out"
    if $installed && ! apt_get remove "$package"; then
        echo "FAIL: apt-get remove $package left the package on the machine" >&2
        exit 1
    fi
}
trap remove_package EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" || failed "cpack -G DEB"
debs=("$out"/"$package"_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || failed "cpack made no single ${package}_*.deb in $out"
deb=${debs[0]}

field() {
    dpkg-deb -f "$deb" "$1"
}

[ "$(field Package)" = "$package" ] || failed "the package is named \"$(field Package)\""

# The package names in Depends, without versions or alternatives.
depends=$(field Depends)
echo "Depends: $depends"
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/[[:space:]]//g')
# libqt6widgets6 is what dpkg-shlibdeps finds for the program's widgets; the
# other two are declared since no link shows them.
for name in libqt6widgets6 fonts-liberation qt6-qpa-plugins; do
    grep -qx "$name" <<<"$names" || failed "Depends lacks $name"
done

# --reinstall replaces a copy that an earlier, killed run left behind.
installed=true
apt_get install --reinstall --no-install-recommends "$deb" || failed "apt-get install $deb"
[ "$(dpkg-query -W -f='${Status}' "$package")" = "install ok installed" ] ||
    failed "dpkg does not record $package as installed"

owned=$(dpkg-query -L "$package")
for path in "$program" \
    /usr/share/applications/$id.desktop \
    /usr/share/metainfo/$id.metainfo.xml \
    /usr/share/icons/hicolor/48x48/apps/$id.png \
    /usr/share/icons/hicolor/scalable/apps/$id.svg \
    /usr/share/man/man1/mirvane.1.gz; do
    grep -qx "$path" <<<"$owned" && [ -f "$path" ] || failed "the package did not install $path"
done

# The harness replaces the trap with its own cleanup; the package must still
# go after the display does.
source "$here/../e2e/harness.sh" "$program"
trap 'cleanup; remove_package' EXIT

start_desktop
start_mirvane

note "docks match the window to the installed desktop entry by its class"
startup_class=$(sed -n 's/^StartupWMClass=//p' "/usr/share/applications/$id.desktop")
wm_class=$(xprop -id "$WID" WM_CLASS)
[[ -n $startup_class && $wm_class == *", \"$startup_class\"" ]] ||
    fail "the window's $wm_class does not match StartupWMClass=$startup_class"

note "the installed program closes by its lamp"
click_at 1 "$LAMP"
expect_exit 0
