#!/usr/bin/env bash
# The Debian package as Debian's own checker sees it: lintian finds no error,
# no warning and no lack of hardening, and the program carries what lintian
# does not look for, a stack protector.
set -euo pipefail

build=$(realpath "${1:?usage: $0 BUILD-DIR}")
package=mirvane

source "$(dirname "$0")/manifest.sh"
save_manifest "$build"
out=$(mktemp -d "${TMPDIR:-/tmp}/mirvane-lintian.XXXXXX")
trap 'rm -rf "$out"; restore_manifest' EXIT

failed() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; failed "cpack -G DEB"; }
debs=("$out"/"$package"_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || failed "cpack made no single ${package}_*.deb in $out"
deb=${debs[0]}

# Every tag down to the informational ones, so that the hardening tags show;
# --fail-on none leaves the verdict to the lines below and a non-zero exit to
# lintian's own failures.
report=$(lintian -I --tag-display-limit 0 --fail-on none "$deb") || failed "lintian did not run"
printf '%s\n' "$report"
problems=$(grep -E '^[EW]: |^[A-Z]: [^ ]+: hardening-' <<<"$report" || true)
[ -z "$problems" ] || failed "lintian reports errors, warnings or missing hardening"

dpkg-deb -x "$deb" "$out/root"
program=$out/root/usr/bin/$package
symbols=$(readelf --dyn-syms --wide "$program") || failed "readelf cannot read $program"
grep -q ' __stack_chk_fail\b' <<<"$symbols" || failed "the packaged program has no stack protector"
