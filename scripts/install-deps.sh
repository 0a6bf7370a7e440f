#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Mirvane need.
# As root it runs apt-get itself; otherwise it prints the one line to run.
set -euo pipefail

packages=(
    # build, with XCB, through which the window keeps its stacking band on X11
    cmake g++ make qt6-base-dev librsvg2-bin netpbm pkgconf libxcb1-dev
    # run: Qt's X11 platform plugin, and Liberation Sans standing in for Arial
    qt6-qpa-plugins fonts-liberation fontconfig
    # test: a headless X server, a real window manager and the tools that drive them
    xvfb xauth openbox xdotool xclip x11-utils x11-apps wmctrl weston qt6-wayland locales
    # package: dpkg-shlibdeps for the Debian package's Depends, and the
    # validators of the desktop entry, the AppStream metadata and the manual page
    dpkg-dev desktop-file-utils appstream man-db
    # package: Debian's checker of packages, and readelf for the program's
    # stack protector, which lintian does not check
    lintian binutils
    # benchmarks: Google Benchmark, and XCB's DAMAGE extension for watching
    # a window reach the screen
    libbenchmark-dev libxcb-damage0-dev
    # fuzzing and sanitizers: clang with libFuzzer and its sanitizer runtimes
    clang libclang-rt-14-dev
    # the format check of the C++ files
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
