#!/usr/bin/env bash
# When the X server ends before the program, as at a log-out that ends it
# first or when it crashes, the window's place and band of this run are saved
# as a close saves them.
source "$(dirname "$0")/harness.sh"

run=0
for signal in TERM KILL; do
    note "the X server ends by SIG$signal"
    start_desktop
    write_settings '[Setari]' 'Top= 1500' 'Left= 4500' 'OnTop= 0'
    start_mirvane
    expect_band normal
    run=$((run + 1))
    x=$((100 * run)) y=$((70 * run))
    wmctrl -i -r "$WID" -e "0,$x,$y,-1,-1"
    expect_position "$x" "$y"
    right_press "${BACKGROUND_SPOTS[0]}"
    expect_band above

    kill -s "$signal" "$XVFB_PID"
    wait "$XVFB_PID" 2>/dev/null || true
    # Qt ends the program with status 1 when its connection breaks.
    expect_exit 1
    expect_settings "$x" "$y" above
    end_process "$OPENBOX_PID"
done
