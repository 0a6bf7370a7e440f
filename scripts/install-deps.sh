#!/usr/bin/env bash
# Installs the Debian packages that the named steps of Mirvane need:
#
#   bash scripts/install-deps.sh STEP...
#
#   build  the compiler, CMake, Qt and the picture tools
#   run    Qt's X11 platform plugin and the fonts
#   test   everything the tests, the benchmarks and the fuzzers use
#   package  debhelper and what checks the Debian packages: lintian, autopkgtest
#
# As root it installs what is missing, with apt's and dpkg's progress in
# build/install-deps.log. Otherwise it prints the one command to run for what
# is missing, with sudo where this user may use it and su where not, and
# exits 1.
set -euo pipefail
cd "$(dirname "$0")/.."

# One package a line, with what uses it.
build_packages=(
    cmake              # cmake, ctest
    make               # the generator cmake writes for
    g++                # the compiler
    binutils           # strip: cmake --install --strip; readelf in the package test
    dpkg-dev           # dpkg-buildflags: the hardening flags of Debian's own packages
    qt6-base-dev       # Qt 6 Core, Gui, Widgets, DBus and Test
    qt6-tools-dev      # Qt6LinguistTools: qt_add_translations
    qt6-l10n-tools     # lupdate, lrelease, lconvert: the translations
    qt6-tools-dev-tools # Qt tools that qt6-tools-dev comes with
    librsvg2-bin       # rsvg-convert: the pictures from their SVG
    netpbm             # pngtopnm, pngtopam; pamcut, pnmtoplainpnm, xwdtopnm, pnmtopng in the tests
    gzip               # the compressed manual page
    pkgconf            # finds XCB, and XCB's DAMAGE for the benchmarks
    libxcb1-dev        # XCB, through which the window keeps its stacking band on X11
)
# Qt's X11 platform plugin, Qt's own translations (its entries in a field's
# menu), and Liberation Sans standing in for Arial.
run_packages=(
    qt6-qpa-plugins
    qt6-translations-l10n
    fonts-liberation
    fontconfig
)
test_packages=(
    # a headless X server, a real window manager and the tools that drive them
    xvfb               # Xvfb
    openbox            # the window manager
    xdotool            # pointer, keyboard and window searches
    xclip              # reading a field's text and the copied result through the clipboard
    x11-utils          # xprop, xwininfo
    x11-apps           # xwd: the window's pixels; xlogo: the window that shows openbox is ready
    x11-xserver-utils  # xrdb: Xft.dpi for the high-density test; xset: no key repeat
    wmctrl             # window manager requests: move, close
    weston             # a headless Wayland compositor
    qt6-wayland        # Qt's Wayland platform plugin
    locales            # locale-gen: the locales with a decimal comma
    strace             # kills a save at each of its system calls
    mount              # mount, umount: the small file systems of the write-failure tests
    python3            # compares the window's icon with the drawn one

    # the screen-reader test
    dbus               # dbus-daemon, dbus-send: a private session bus
    at-spi2-core       # at-spi-bus-launcher, at-spi2-registryd: the accessibility bus
    python3-pyatspi    # the AT-SPI client that presses the controls and hears the events
    orca               # the screen reader, run from its Python modules with a debug log

    # package: the checkout's files that the Debian packages are built from,
    # and the validators of the desktop entry, the AppStream metadata and the
    # manual page
    git                # git ls-files
    desktop-file-utils # desktop-file-validate
    appstream          # appstreamcli validate
    man-db             # man --warnings

    # benchmarks: Google Benchmark, XCB's DAMAGE extension for watching a
    # window reach the screen, and callgrind for counting instructions
    libbenchmark-dev
    libxcb-damage0-dev
    valgrind

    # fuzzing and sanitizers: clang with libFuzzer and its sanitizer runtimes
    clang
    libclang-rt-14-dev

    # the house style: the check that every C++ file is formatted
    clang-format
)
# The Debian packages: dpkg-buildpackage builds them with debhelper, their
# build runs the tests that need no display (with the run step's fonts and
# Qt translations), and lintian and autopkgtest check them.
package_packages=(
    build-essential    # what dpkg-buildpackage takes every package's build to need
    debhelper          # dh: debian/rules
    locales-all        # the locales of the build's tests, where none were made
    strace             # kills a save at each of its system calls, in the build's tests
    lintian            # Debian's checker of packages
    autopkgtest        # debian/tests, run in a fresh root
)
# The tests also run under locales that write a decimal comma, and under
# one that writes a point as C does.
test_locales=(de_DE fr_FR en_US)

usage() {
    echo "usage: $0 STEP... (build, run, test, package)" >&2
    exit 2
}

(($# > 0)) || usage
packages=() locales=()
for step; do
    case $step in
    build) packages+=("${build_packages[@]}") ;;
    run) packages+=("${run_packages[@]}") ;;
    test)
        packages+=("${test_packages[@]}")
        locales+=("${test_locales[@]}")
        ;;
    package) packages+=("${package_packages[@]}") ;;
    *) usage ;;
    esac
done

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q '^install ok installed$'
}

has_locale() {
    locale -a 2>/dev/null | grep -qix "$1\.utf-\?8"
}

missing=() missing_locales=()
for package in "${packages[@]}"; do
    installed "$package" || missing+=("$package")
done
for name in "${locales[@]}"; do
    has_locale "$name" || missing_locales+=("$name")
done
((${#missing[@]} + ${#missing_locales[@]} > 0)) || exit 0

# The commands that make up for what is missing, in one line for sh -c.
commands=()
((${#missing[@]} == 0)) || commands+=("apt-get install --no-install-recommends ${missing[*]}")
# Debian's way: a locale listed in /etc/locale.gen, which locale-gen makes.
# One made by localedef alone would go at locale-gen's next run.
locale_line() {
    echo "$1.UTF-8 UTF-8"
}
for name in "${missing_locales[@]}"; do
    line=$(locale_line "$name")
    commands+=("{ grep -qx \"$line\" /etc/locale.gen || echo \"$line\" >>/etc/locale.gen; }")
done
((${#missing_locales[@]} == 0)) || commands+=("locale-gen")
joined=$(printf ' && %s' "${commands[@]}")
joined=${joined# && }

if [ "$(id -u)" -ne 0 ]; then
    # Debian's sudo lets the sudo group in; a rule of the user's own may let
    # in others without a password.
    if command -v sudo >/dev/null &&
        { id -nG | tr ' ' '\n' | grep -qx sudo || sudo -n true 2>/dev/null; }; then
        if ((${#commands[@]} == 1)); then
            command="sudo $joined"
        else
            command="sudo sh -c '$joined'"
        fi
    else
        command="su -c '$joined'"
    fi
    needed=("${missing[@]}" "${missing_locales[@]/%/.UTF-8 (a locale)}")
    echo "Missing for the steps $*: ${needed[*]}" >&2
    echo "Install it with:" >&2
    echo "  $command" >&2
    exit 1
fi

mkdir -p build
log=$PWD/build/install-deps.log
: >"$log"
source scripts/logged.sh
if ((${#missing[@]} > 0)); then
    echo "Installing ${#missing[@]} packages, and what they need, for the steps $* (apt's progress: $log)"
    export DEBIAN_FRONTEND=noninteractive
    run_logged "$log" apt-get update
    run_logged "$log" apt-get install -y --no-install-recommends "${missing[@]}"
fi
if ((${#missing_locales[@]} > 0)); then
    for name in "${missing_locales[@]}"; do
        line=$(locale_line "$name")
        grep -qx "$line" /etc/locale.gen 2>/dev/null || echo "$line" >>/etc/locale.gen
    done
    echo "Making the locales ${missing_locales[*]/%/.UTF-8} (the output: $log)"
    run_logged "$log" locale-gen
fi
