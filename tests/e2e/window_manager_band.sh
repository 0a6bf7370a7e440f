#!/usr/bin/env bash
# The band that the window manager keeps the window in is the one the program
# shows and saves: a change from the window manager's side (its window menu,
# or wmctrl, which asks the same) is followed, and a window manager that takes
# over the screen is given the band that the program holds.
source "$(dirname "$0")/harness.sh"

# set_band_by_wm add|remove: the window manager changes the band on its own.
set_band_by_wm() {
    wmctrl -i -r "$WID" -b "$1,above"
}

# The old openbox's name stays on the root window after SIGKILL, so only a
# window that the new one frames shows that it has started and answers.
restart_openbox() {
    start_openbox
    await_window_manager
}

start_desktop

note "the window manager takes the first run out of the top-most band"
start_mirvane
expect_band above
expect_indicator shown
set_band_by_wm remove
expect_band normal
expect_indicator hidden

note "a right press then puts it back, and the next takes it out again"
right_press "${BACKGROUND_SPOTS[0]}"
expect_band above
expect_indicator shown
right_press "${BACKGROUND_SPOTS[1]}"
expect_band normal
expect_indicator hidden

note "the window manager's change is what is saved"
set_band_by_wm add
expect_band above
expect_indicator shown
set_band_by_wm remove
expect_indicator hidden
click_at 1 "$LAMP"
expect_exit 0
expect_settings 0 0 normal

note "and the reverse: a window that starts in the normal band"
start_mirvane
expect_band normal
set_band_by_wm add
expect_indicator shown
click_at 1 "$LAMP"
expect_exit 0
expect_settings 0 0 above

# Without a window manager nobody changes the band that a right press asks
# for; the one that comes next must be given it.
for signal in TERM KILL; do
    note "openbox ends by SIG$signal, the band is switched, openbox comes back"
    start_mirvane
    expect_band above
    kill -s "$signal" "$OPENBOX_PID"
    wait "$OPENBOX_PID" 2>/dev/null || true
    right_press "${BACKGROUND_SPOTS[0]}"
    expect_indicator hidden
    restart_openbox
    expect_band normal

    right_press "${BACKGROUND_SPOTS[0]}"
    expect_band above
    kill -s "$signal" "$OPENBOX_PID"
    wait "$OPENBOX_PID" 2>/dev/null || true
    right_press "${BACKGROUND_SPOTS[0]}"
    right_press "${BACKGROUND_SPOTS[1]}"
    expect_indicator shown
    restart_openbox
    expect_band above
    right_press "${BACKGROUND_SPOTS[0]}"
    expect_band normal
    click_at 1 "$LAMP"
    expect_exit 0
    expect_settings 0 0 normal
    write_settings
done
