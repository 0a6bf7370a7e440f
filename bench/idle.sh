#!/usr/bin/env bash
# What Mirvane, and then the floor that Qt sets, cost while nobody touches
# them: the CPU ticks, CPU time and wake-ups that /proc counts for their
# threads, and the drawing that reaches their windows, over a stretch
# without input after start-up.
#
#   bash bench/idle.sh [BUILD_DIR [SECONDS]]   (build/ and 10 s by default)
source "$(dirname "$0")/desktop.sh"
IDLE_SECONDS=${2:-10}
# Mirvane's caret blinks for 10 s after the latest input, here the start;
# the stretch begins a little after it has stopped.
SETTLE_SECONDS=12
need mirvane bench/mirvane_floor bench/launch_probe
start_desktop
"$BUILD/bench/launch_probe" idle "$SETTLE_SECONDS" "$IDLE_SECONDS" \
    "$BUILD/mirvane" "$BUILD/bench/mirvane_floor"
