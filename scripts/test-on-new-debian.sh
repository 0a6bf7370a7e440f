#!/usr/bin/env bash
# The README's test command on a brand-new machine: a minimal Debian 12 root
# made by debootstrap, a fresh clone of this checkout's last commit copied in,
# and `bash scripts/run-tests.sh` run there as root with a clean environment,
# so that a package missing from scripts/install-deps.sh, or a tool that only
# this machine has, fails the run. Then an ordinary user of the root builds
# the program and runs the end-to-end tests three times, in parallel. Ends
# with the first status that is not 0, or 0.
#
#   bash scripts/test-on-new-debian.sh [COMMAND...]
#
# COMMAND, run by bash in the clone inside the root, replaces the test
# command and the ordinary user's runs (and the Debian packages' checks,
# unless MIRVANE_PACKAGES=1). The bare root is bootstrapped once and kept as a tarball in
# $MIRVANE_ROOT_CACHE (/var/cache/mirvane-debian-root by default); every run
# unpacks a fresh copy of it into $TMPDIR (/var/tmp by default) and removes it
# afterwards, also when the run fails or is interrupted.
set -euo pipefail

suite=bookworm
checkout=$(cd "$(dirname "$0")/.." && pwd)
cache=${MIRVANE_ROOT_CACHE:-/var/cache/mirvane-debian-root}
command=${*:-bash scripts/run-tests.sh}

if [ "$(id -u)" -ne 0 ]; then
    echo "$0 needs root, for debootstrap, chroot and mount" >&2
    exit 1
fi

# The Debian source that this machine's apt takes $suite from: the first
# stanza of a deb822 .sources file, or the first line of sources.list, that
# names the suite itself (not $suite-updates or $suite-security).
debian_mirror() {
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk -v suite="$suite" '
            function take() {
                if (types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " suite " ") && uri != "" &&
                    enabled != "no") {
                    print uri
                    exit
                }
                types = suites = uri = enabled = ""
            }
            /^[[:space:]]*#/ { next }
            /^[[:space:]]*$/ { take(); next }
            {
                key = tolower($1)
                sub(/^[^:]*:[[:space:]]*/, "")
                if (key == "types:") types = $0
                else if (key == "suites:") suites = $0
                else if (key == "uris:") uri = $1
                else if (key == "enabled:") enabled = tolower($1)
            }
            END { take() }
        ' "$file"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        sed -n -E "s/^[[:space:]]*deb[[:space:]]+(\[[^]]*\][[:space:]]+)?([^[:space:]]+)[[:space:]]+$suite[[:space:]].*/\2/p" "$file"
    done
}

ensure_debootstrap() {
    command -v debootstrap >/dev/null && return 0
    echo "--- installing debootstrap"
    export DEBIAN_FRONTEND=noninteractive
    apt-get -o DPkg::Lock::Timeout=300 update -qq
    apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends debootstrap
}

# The roots that this run made, which go when it ends however it ends: the
# one being bootstrapped, and the copy that the test command runs in.
bare=
root=
# The command being waited for; in the background, so that a signal to this
# script is handled at once rather than when the command ends.
child=

# Mount points under DIR, deepest first.
mounts_under() {
    awk -v dir="$1" '$5 == dir || index($5, dir "/") == 1 { print $5 }' /proc/self/mountinfo | sort -r
}

# Whatever still runs with DIR as its /: debootstrap's installs, or the
# tests' X servers and programs, when the run was interrupted.
processes_in() {
    local proc
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/root" 2>/dev/null)" = "$1" ] && echo "${proc#/proc/}"
    done
    return 0
}

remove_tree() {
    local dir=$1 signal pids tries point
    for signal in TERM KILL; do
        tries=0
        while pids=$(processes_in "$dir") && [ -n "$pids" ] && ((tries++ < 50)); do
            # shellcheck disable=SC2086
            kill -s "$signal" $pids 2>/dev/null || true
            sleep 0.1
        done
    done
    for point in $(mounts_under "$dir"); do
        umount "$point" 2>/dev/null || umount -l "$point"
    done
    # Never remove files through a mount that is still there (the root's
    # /dev is the machine's).
    if [ -n "$(mounts_under "$dir")" ]; then
        echo "still mounted under $dir, left in place:" >&2
        mounts_under "$dir" >&2
        return 1
    fi
    rm -rf --one-file-system "$dir"
}

remove_roots() {
    local status=$?
    trap - EXIT INT TERM HUP
    [ -z "$child" ] || kill -TERM "$child" 2>/dev/null || true
    local dir
    for dir in "$bare" "$root"; do
        [ -z "$dir" ] || remove_tree "$dir" || status=1
    done
    exit "$status"
}

# The bare root, bootstrapped once. A lock keeps two first runs from
# bootstrapping side by side; a tarball is only ever complete, since it is
# renamed into place when written.
tarball=$cache/$suite-minbase-$(dpkg --print-architecture).tar.gz
ensure_tarball() {
    mkdir -p "$cache"
    exec 9>"$cache/lock"
    flock 9
    if [ ! -f "$tarball" ]; then
        ensure_debootstrap
        local mirror
        mirror=$(debian_mirror | head -n 1)
        [ -n "$mirror" ] || {
            echo "no Debian source for $suite in /etc/apt/sources.list or /etc/apt/sources.list.d/" >&2
            exit 1
        }
        echo "--- bootstrapping a minimal $suite root from $mirror (once; kept in $cache)"
        bare=$(mktemp -d "$cache/bootstrap.XXXXXX")
        debootstrap --variant=minbase "$suite" "$bare" "$mirror" >"$cache/debootstrap.log" 2>&1 &
        child=$!
        if ! wait "$child"; then
            tail -n 30 "$cache/debootstrap.log" >&2
            echo "debootstrap failed; its log is $cache/debootstrap.log" >&2
            exit 1
        fi
        child=
        tar -C "$bare" --one-file-system --numeric-owner -czf "$tarball.part" .
        mv "$tarball.part" "$tarball"
        remove_tree "$bare"
        bare=
    fi
    exec 9>&-
}

trap remove_roots EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

ensure_tarball

root=$(mktemp -d "${TMPDIR:-/var/tmp}/mirvane-debian.XXXXXX")
tar -C "$root" --numeric-owner -xzf "$tarball"
# The tarball's top folder has the mode of the folder it was made in; a /
# that only root may enter stops every program that drops its privileges
# (apt's downloads, man-db's index).
chmod 755 "$root"

# The root a mount point of its own, as / is on a machine, so that a test may
# make the mounts below it private to itself (the settings tests' tmpfs).
mount --bind "$root" "$root"
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
# apt inside the root resolves the mirror as this machine does.
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

# What a new user gets: the committed history, none of this checkout's
# builds or uncommitted changes.
commit=$(git -C "$checkout" rev-parse HEAD)
if [ -n "$(git -C "$checkout" status --porcelain --untracked-files=no)" ]; then
    echo "--- note: uncommitted changes in $checkout are not part of the run"
fi
git clone --quiet --no-hardlinks --no-checkout "$checkout" "$root/root/mirvane"
git -C "$root/root/mirvane" -c advice.detachedHead=false checkout --quiet "$commit"

# in_root USER HOME DIR COMMAND: runs COMMAND by bash in DIR as USER, with
# a clean environment; in the background, so that a signal to this script is
# handled at once.
in_root() {
    local user=$1 home=$2 dir=$3 command=$4 uid gid
    uid=$(chroot "$root" id -u "$user")
    gid=$(chroot "$root" id -g "$user")
    chroot --userspec="$uid:$gid" --groups="$gid" "$root" /usr/bin/env -i \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME="$home" USER="$user" LOGNAME="$user" LANG=C.UTF-8 CI=true \
        MIRVANE_TEST_TIMEOUT_SCALE="${MIRVANE_TEST_TIMEOUT_SCALE:-1}" \
        /bin/bash -c 'cd "$1" && eval "$2"' test-on-new-debian "$dir" "$command" </dev/null &
    child=$!
    local status=0
    wait "$child" || status=$?
    child=
    return "$status"
}

# The megabytes that the root holds, beyond what the bare root held.
bare_size=$(du -sxm "$root" | cut -f1)
root_growth() {
    echo "$(($(du -sxm "$root" | cut -f1) - bare_size)) MB"
}

# The README's start command, first of all, in the root as it came: it must
# install what it needs, build, and show the window, here on a virtual
# display (Xvfb, and xwininfo to look at it, which the start command itself
# does not install). Once the window is there, SIGTERM closes it.
prove_start_command() {
    echo "--- \"bash scripts/start.sh\" in the fresh root, on a virtual display"
    in_root root /root /root/mirvane '
        { apt-get -o DPkg::Lock::Timeout=300 update &&
            apt-get -o DPkg::Lock::Timeout=300 install -y --no-install-recommends xvfb x11-utils
        } >/tmp/display-packages.log 2>&1 || { cat /tmp/display-packages.log; exit 1; }
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>/tmp/display 2>/tmp/xvfb.log &
        display=$!
        trap "kill $display" EXIT
        until read -r number 2>/dev/null </tmp/display; do
            kill -0 "$display" 2>/dev/null || { cat /tmp/xvfb.log; exit 1; }
            sleep 0.1
        done
        export DISPLAY=:$number
        started=$SECONDS deadline=$((SECONDS + 1800))
        bash scripts/start.sh &
        program=$!
        until xwininfo -name Mirvane 2>/dev/null | grep -q "Map State: IsViewable"; do
            if ! kill -0 "$program" 2>/dev/null; then
                wait "$program" && status=0 || status=$?
                echo "scripts/start.sh ended with status $status before its window appeared" >&2
                exit 1
            fi
            ((SECONDS < deadline)) ||
                { echo "timed out after 1800 s waiting for the window of scripts/start.sh" >&2; exit 1; }
            sleep 1
        done
        echo "--- the window appeared $((SECONDS - started)) s after the start command"
        kill -TERM "$program"
        wait "$program" || { echo "the program ended with status $? on SIGTERM" >&2; exit 1; }'
}

status=0
if (($# == 0)); then
    started=$SECONDS
    prove_start_command || status=$?
    echo "--- the start command ended with status $status after $((SECONDS - started)) s; the root grew by $(root_growth)"
fi

echo "--- running \"$command\" in a fresh $suite root at $root, commit $(git -C "$checkout" log -1 --format='%h %s')"
started=$SECONDS
[ "$status" != 0 ] || in_root root /root /root/mirvane "$command" || status=$?
echo "--- \"$command\" ended with status $status after $((SECONDS - started)) s"

# The end-to-end tests again, as an ordinary user of the root, as many at
# once as the machine has cores, three times in a row: a test's desktop must
# neither need root nor depend on the others' pace.
if [ "$status" = 0 ] && (($# == 0)); then
    started=$SECONDS
    user=mirvane-user
    chroot "$root" useradd --create-home --shell /bin/bash "$user"
    git clone --quiet --no-hardlinks --no-checkout "$checkout" "$root/home/$user/mirvane"
    git -C "$root/home/$user/mirvane" -c advice.detachedHead=false checkout --quiet "$commit"
    chroot "$root" chown -R "$user:$user" "/home/$user/mirvane"
    cores=$(nproc)
    echo "--- the end-to-end tests as $user, -j$cores, three times"
    in_root "$user" "/home/$user" "/home/$user/mirvane" "
        cmake -S . -B build >/dev/null && cmake --build build -j$cores --target mirvane >/dev/null &&
        for run in 1 2 3; do
            echo \"--- run \$run\"
            ctest --test-dir build -L e2e -j$cores --output-on-failure || exit
        done" || status=$?
    echo "--- the end-to-end tests as $user ended with status $status after $((SECONDS - started)) s"
fi

# The whole test command once more as the ordinary user, now that root has
# installed the packages, with no locale at all, as `su - user` gives on a
# fresh Debian.
if [ "$status" = 0 ] && (($# == 0)); then
    started=$SECONDS
    echo "--- \"bash scripts/run-tests.sh\" as $user, with LANG unset"
    in_root "$user" "/home/$user" "/home/$user/mirvane" "unset LANG; bash scripts/run-tests.sh" || status=$?
    echo "--- the test command as $user ended with status $status after $((SECONDS - started)) s"
fi

# The Debian packages of the commit, after the test command and the
# ordinary user's runs (or after a COMMAND, with MIRVANE_PACKAGES=1):
# dpkg-buildpackage builds them from a clone in the root, with the tests that
# need neither a display nor root, and again from a clone elsewhere without
# them, and both give the same bytes; lintian names no tag, source or
# binary; and autopkgtest passes debian/tests in a root of its own as fresh
# as this one was, with nothing but what the tests' Depends bring. It takes
# what the root's apt has downloaded from there rather than from the mirror.
check_packages() {
    local started=$SECONDS testbed=/var/tmp/autopkgtest-root
    echo "--- the Debian packages: built twice, lintian, autopkgtest in a fresh root"
    mkdir "$root$testbed"
    tar -C "$root$testbed" --numeric-owner -xzf "$tarball"
    chmod 755 "$root$testbed"
    cp -L /etc/resolv.conf "$root$testbed/etc/resolv.conf"
    local copy
    for copy in checked unchecked; do
        git clone --quiet --no-hardlinks --no-checkout "$checkout" "$root/root/packages/$copy/mirvane"
        git -C "$root/root/packages/$copy/mirvane" -c advice.detachedHead=false checkout --quiet "$commit"
    done
    in_root root /root /root "
        set -e
        bash mirvane/scripts/install-deps.sh build run package
        build() {
            (cd packages/\$1/mirvane && env DEB_BUILD_OPTIONS=\"\$2\" DEB_BUILD_PROFILES=\"\$3\" \
                dpkg-buildpackage -us -uc >../build.log 2>&1) ||
                { tail -n 40 packages/\$1/build.log; echo \"dpkg-buildpackage failed\"; return 1; }
            echo \"--- built in packages/\$1 after \$SECONDS s\"
        }
        build checked parallel=$(nproc) ''
        build unchecked \"nocheck parallel=$(nproc)\" nocheck
        for deb in packages/checked/*.deb; do
            cmp \"\$deb\" packages/unchecked/\${deb##*/}
        done
        [ \"\$(cd packages/checked && ls *.deb)\" = \"\$(cd packages/unchecked && ls *.deb)\" ]
        echo \"--- the two builds' packages are the same: \$(cd packages/checked && echo *.deb)\"
        bash mirvane/tests/package/lintian.sh packages/checked
        # The root's own /proc, /sys and /dev, and its downloads, in the fresh
        # root for as long as autopkgtest runs.
        unshare --mount --propagation private sh -ec '
            mount -t proc proc $testbed/proc
            mount --rbind /sys $testbed/sys
            mount --rbind /dev $testbed/dev
            mount --bind /var/cache/apt/archives $testbed/var/cache/apt/archives
            exec autopkgtest --apt-upgrade --env=MIRVANE_TEST_TIMEOUT_SCALE=${MIRVANE_TEST_TIMEOUT_SCALE:-1} --output-dir packages/autopkgtest \"\$0\" -- chroot $testbed
        ' packages/checked/mirvane_*.changes >packages/autopkgtest.log 2>&1 ||
            { grep -vE '^(Get|Preparing|Unpacking|Selecting|Setting up|Processing|\\(Reading)' \
                  packages/autopkgtest.log | tail -n 200; echo 'autopkgtest failed'; exit 1; }
        sed -n '/@@@@ summary$/,\$p' packages/autopkgtest.log" || return
    echo "--- the Debian packages checked after $((SECONDS - started)) s"
}
if [ "$status" = 0 ] && { (($# == 0)) || [ "${MIRVANE_PACKAGES:-}" = 1 ]; }; then
    check_packages || status=$?
fi
echo "--- the root grew by $(root_growth) in all"
exit "$status"
