#!/usr/bin/env bash
# The Debian package as a user gets it: built by dpkg-buildpackage, installed
# by dpkg, which accepts it only when this machine has what its Depends name,
# holding the files it always has, started from its /usr/bin under a real X
# server and window manager, and closed by its lamp. dpkg installs it into a
# throwaway root that records this machine's packages, so the machine
# itself, and a mirvane package installed on it, are left as they were.
set -euo pipefail

out=$(realpath "${1:?usage: $0 PACKAGES-DIR SOURCE-DIR APP-ID}")
source=$(realpath "${2:?}")
id=${3:?}
here=$(dirname "$(realpath "$0")")
package=mirvane

# dpkg sets the owners that the package records, which needs root; CI runs
# as root.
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

debs=("$out"/"$package"_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || failed "no single ${package}_*.deb in $out"
deb=${debs[0]}
work=$(mktemp -d "${TMPDIR:-/tmp}/mirvane-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
root=$work/root
program=$root/usr/bin/mirvane

field() {
    dpkg-deb -f "$deb" "$1"
}

[ "$(field Package)" = "$package" ] || failed "the package is named \"$(field Package)\""

# The package names in Depends, without versions or alternatives.
depends=$(field Depends)
echo "Depends: $depends"
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/[[:space:]]//g')
# libqt6widgets6 is what dpkg-shlibdeps finds for the program's widgets; the
# other three are declared since no link shows them.
for name in libqt6widgets6 fonts-liberation qt6-qpa-plugins qt6-translations-l10n; do
    grep -qx "$name" <<<"$names" || failed "Depends lacks $name"
done

# The throwaway root's database holds this machine's installed packages and
# their files, so that dpkg checks the Depends, versions included, and the
# files against what is really there; the file triggers are left out, since
# the programs they run are not in the root.
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
cp /var/lib/dpkg/status "$admin/status"
cp /var/lib/dpkg/info/*.list "$admin/info/"
: >"$admin/available"
dpkg --root="$root" --log=/dev/null --install "$deb" || failed "dpkg --install $deb"
[ "$(dpkg-query --admindir="$admin" -W -f='${Status}' "$package")" = "install ok installed" ] ||
    failed "dpkg does not record $package as installed"

# Every path that the package owns, its folders among them: nothing more,
# nothing less.
expected=(
    /usr /usr/bin /usr/bin/mirvane
    /usr/share
    /usr/share/applications /usr/share/applications/$id.desktop
    /usr/share/doc /usr/share/doc/mirvane
    /usr/share/doc/mirvane/changelog.gz /usr/share/doc/mirvane/copyright
    /usr/share/icons /usr/share/icons/hicolor
    /usr/share/icons/hicolor/48x48 /usr/share/icons/hicolor/48x48/apps
    /usr/share/icons/hicolor/48x48/apps/$id.png
    /usr/share/icons/hicolor/scalable /usr/share/icons/hicolor/scalable/apps
    /usr/share/icons/hicolor/scalable/apps/$id.svg
    /usr/share/man /usr/share/man/man1 /usr/share/man/man1/mirvane.1.gz
    /usr/share/metainfo /usr/share/metainfo/$id.metainfo.xml
)
if ! difference=$(diff <(printf '%s\n' "${expected[@]}" | sort) \
                       <(dpkg-query --admindir="$admin" -L "$package" | grep -vx '/\.' | sort)); then
    printf '%s\n' "$difference"
    failed "the package's paths differ from the expected ones (< missing, > unexpected)"
fi
for path in "${expected[@]}"; do
    [ -e "$root$path" ] || failed "the package did not install $path"
done
gzip -dc "$root/usr/share/doc/mirvane/changelog.gz" | cmp -s "$source/debian/changelog" - ||
    failed "changelog.gz does not unpack to debian/changelog"
cmp -s "$source/debian/copyright" "$root/usr/share/doc/mirvane/copyright" ||
    failed "the package's copyright is not debian/copyright"

# The harness replaces the trap with its own cleanup; the root must still
# be seen to after the display has gone.
source "$here/../e2e/harness.sh" "$program"
trap 'cleanup; rm -rf "$work"' EXIT

start_desktop
start_mirvane

note "docks match the window to the installed desktop entry by its class"
startup_class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$id.desktop")
wm_class=$(xprop -id "$WID" WM_CLASS)
[[ -n $startup_class && $wm_class == *", \"$startup_class\"" ]] ||
    fail "the window's $wm_class does not match StartupWMClass=$startup_class"

note "the installed program closes by its lamp"
click_at 1 "$LAMP"
expect_exit 0
