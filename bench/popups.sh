#!/usr/bin/env bash
# What a new tooltip and a new menu cost the window with the program's icon
# on the window, as the program sets it, and on the application, as it once
# did, against the same without an icon: the instructions that callgrind
# counts per popup over ROUNDS of each, and their ratios. On the same private
# X desktop as bench/startup.sh, since only there is the icon handed to the
# window manager.
#
#   bash bench/popups.sh [BUILD_DIR [ROUNDS]]   (build/ and 20 rounds by default)
source "$(dirname "$0")/desktop.sh"
ROUNDS=${2:-20}
need bench/mirvane_popups
command -v valgrind >/dev/null || {
    echo "valgrind is not installed: bash scripts/install-deps.sh test" >&2
    exit 1
}
start_desktop

# per_popup ICON KIND: the instructions of one popup, from ROUNDS of them.
per_popup() {
    local out=$WORK/callgrind.$1.$2
    valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*CountedRounds*' \
        --callgrind-out-file="$out" "$BUILD/bench/mirvane_popups" "$1" "$2" "$ROUNDS" \
        >/dev/null 2>"$out.log" || {
        cat "$out.log" >&2
        exit 1
    }
    awk -v rounds="$ROUNDS" '/^totals:/ { printf "%.0f\n", $2 / rounds }' "$out"
}

for kind in tooltip menu; do
    none=$(per_popup none $kind)
    window=$(per_popup window $kind)
    application=$(per_popup application $kind)
    echo "$ROUNDS new $kind windows of each, instructions per $kind:"
    awk -v none="$none" -v window="$window" -v application="$application" 'BEGIN {
        printf "  no icon                  %10d\n", none
        printf "  icon on the window       %10d   ratio %5.3f   goal <= 1.05: %s\n",
               window, window / none, window / none <= 1.05 ? "met" : "not met"
        printf "  icon on the application  %10d   ratio %5.3f\n", application, application / none
    }'
done
