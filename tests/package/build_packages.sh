#!/usr/bin/env bash
# The Debian packages, source and binary, as dpkg-buildpackage builds them
# from the checkout's files (its own and its new ones, not what it ignores),
# copied into OUT-DIR/mirvane so that the checkout stays as it is. The
# build's own tests are left out: the suite that runs this runs them.
set -euo pipefail

source=$(realpath "${1:?usage: $0 SOURCE-DIR OUT-DIR}")
out=${2:?}

git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
    { echo "FAIL: $source is no git checkout, whose files make the source package"; exit 1; }
rm -rf "$out"
mkdir -p "$out/mirvane"
out=$(realpath "$out")
# A file deleted but not yet committed is no source any more.
git -C "$source" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
        [ ! -e "$source/$file" ] || printf '%s\0' "$file"
    done |
    tar -C "$source" --null -T - -cf - | tar -C "$out/mirvane" -xf -

cd "$out/mirvane"
if ! DEB_BUILD_OPTIONS="nocheck parallel=${JOBS:-2}" DEB_BUILD_PROFILES=nocheck \
    dpkg-buildpackage -us -uc >"$out/build.log" 2>&1; then
    tail -n 40 "$out/build.log"
    echo "FAIL: dpkg-buildpackage; its whole output is in $out/build.log"
    exit 1
fi
ls "$out"
