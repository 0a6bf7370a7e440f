#!/usr/bin/env bash
# Start-up of Mirvane against the floor that Qt sets (mirvane_floor), in
# turns: the medians from exec until the window is mapped and until the
# panel's grey is on the screen, the CPU time and the peak memory once a
# close request has ended the process, and the ratios Mirvane / floor. Two
# series: first runs, each with a settings folder of its own and no file in
# it, and steady runs, each finding the settings file as the run before left
# it, as a user's every start but the first does. Then Mirvane in German
# against Mirvane in English, in the same turns: the same program, started
# alike, once with translations to load and once with none.
#
#   bash bench/startup.sh [BUILD_DIR [PAIRS]]   (build/ and 30 pairs by default)
source "$(dirname "$0")/desktop.sh"
PAIRS=${2:-30}
need mirvane bench/mirvane_floor bench/launch_probe
start_desktop
unset LANGUAGE
LC_ALL=C.UTF-8 "$BUILD/bench/launch_probe" startup "$PAIRS" "$BUILD/mirvane" "$BUILD/bench/mirvane_floor"

# The probe starts programs by path: one small starter for each language,
# named after it in the probe's table.
languages=$WORK/languages
mkdir "$languages"
for locale in de_DE en_US; do
    printf '#!/bin/sh\nLC_ALL=%s.UTF-8 exec "%s" "$@"\n' "$locale" "$BUILD/mirvane" >"$languages/mirvane_$locale"
    chmod +x "$languages/mirvane_$locale"
done
"$BUILD/bench/launch_probe" startup "$PAIRS" "$languages/mirvane_de_DE" "$languages/mirvane_en_US"
