#!/usr/bin/env bash
# `cmake --install` puts each file where desktops, software centres and man
# look for it, under the names that the desktop entry and the metadata use,
# and installs nothing else.
set -uo pipefail

build=${1:?usage: $0 BUILD-DIR SOURCE-DIR APP-ID}
source=${2:?}
id=${3:?}

source "$(dirname "$0")/manifest.sh"
save_manifest "$build"
prefix=$(mktemp -d "${TMPDIR:-/tmp}/mirvane-install.XXXXXX")
trap 'rm -rf "$prefix"; restore_manifest' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" || { echo "FAIL: cmake --install"; exit 1; }

expected=(
    bin/mirvane
    share/applications/$id.desktop
    share/doc/mirvane/changelog.gz
    share/icons/hicolor/48x48/apps/$id.png
    share/icons/hicolor/scalable/apps/$id.svg
    share/man/man1/mirvane.1.gz
    share/metainfo/$id.metainfo.xml
)
if ! difference=$(diff <(printf '%s\n' "${expected[@]}" | sort) \
                       <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)); then
    fail "the installed files differ from the expected ones (< missing, > unexpected):"
    printf '%s\n' "$difference"
fi

# The first bytes of a file, as hexadecimal without blanks.
hex_bytes() {
    od -An -tx1 -j "$2" -N "$3" "$1" 2>/dev/null | tr -d ' \n'
}

program=$prefix/bin/mirvane
[ -x "$program" ] || fail "bin/mirvane is not executable"
[ "$(hex_bytes "$program" 0 4)" = 7f454c46 ] || fail "bin/mirvane is not an ELF program"

# A PNG begins with its signature and the IHDR chunk, whose first two fields
# are the width and height as 32-bit big-endian numbers.
png=$prefix/share/icons/hicolor/48x48/apps/$id.png
[ "$(hex_bytes "$png" 0 8)" = 89504e470d0a1a0a ] || fail "$id.png is not a PNG"
[ "$(hex_bytes "$png" 12 4)" = 49484452 ] || fail "$id.png has no IHDR chunk first"
size=$(hex_bytes "$png" 16 8)
[ "$size" = 0000003000000030 ] ||
    fail "$id.png is $((16#${size:0:8})) x $((16#${size:8:8})) pixels, not 48 x 48"

cmp -s "$source/assets/icon.svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ||
    fail "the scalable icon is not assets/icon.svg"
gzip -dc "$prefix/share/man/man1/mirvane.1.gz" 2>/dev/null | cmp -s "$source/packaging/mirvane.1" - ||
    fail "mirvane.1.gz does not unpack to packaging/mirvane.1"
gzip -dc "$prefix/share/doc/mirvane/changelog.gz" 2>/dev/null | cmp -s "$source/debian/changelog" - ||
    fail "changelog.gz does not unpack to debian/changelog"

# The names inside the files lead to the other installed files.
desktop=$prefix/share/applications/$id.desktop
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = "$id" ] || fail "the desktop entry names the icon \"$icon\", not \"$id\""
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -n "$command" ] && [ -x "$prefix/bin/$command" ] ||
    fail "the desktop entry runs \"$command\", which is not in bin/"
binary=$(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$prefix/share/metainfo/$id.metainfo.xml")
[ -n "$binary" ] && [ -x "$prefix/bin/$binary" ] ||
    fail "the metadata provides the binary \"$binary\", which is not in bin/"
# validate-tree also finds the desktop entry that the metadata launches.
appstreamcli validate-tree --no-net --strict "$prefix" ||
    fail "appstreamcli validate-tree rejects the installed tree"

[ "$failures" -eq 0 ]
