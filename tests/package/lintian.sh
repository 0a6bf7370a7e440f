#!/usr/bin/env bash
# The Debian packages, source and binary, as Debian's own checker sees them
# at its strictest: lintian names no tag at all, down to the pedantic and
# informational ones, hardening's among them. The program also carries what
# lintian does not look for, a stack protector.
set -euo pipefail

out=$(realpath "${1:?usage: $0 PACKAGES-DIR}")
package=mirvane

failed() {
    echo "FAIL: $*" >&2
    exit 1
}

changes=("$out"/"$package"_*.changes)
[ ${#changes[@]} -eq 1 ] && [ -f "${changes[0]}" ] || failed "no single ${package}_*.changes in $out"

# --fail-on none leaves the verdict to the report and a non-zero exit to
# lintian's own failures; what lintian says of itself goes to standard error.
report=$(lintian -I --pedantic --tag-display-limit 0 --fail-on none "${changes[0]}") ||
    failed "lintian did not run"
[ -z "$report" ] || { printf '%s\n' "$report"; failed "lintian names tags"; }
echo "ok: lintian -I --pedantic names no tag for $(basename "${changes[0]}")"

work=$(mktemp -d "${TMPDIR:-/tmp}/mirvane-lintian.XXXXXX")
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$out/${package}_"*"_$(dpkg --print-architecture).deb" "$work"
program=$work/usr/bin/$package
symbols=$(readelf --dyn-syms --wide "$program") || failed "readelf cannot read $program"
grep -q ' __stack_chk_fail\b' <<<"$symbols" || failed "the packaged program has no stack protector"
