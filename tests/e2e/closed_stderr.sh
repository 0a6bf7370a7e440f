#!/usr/bin/env bash
# A desktop may start the program with standard error a pipe that nobody
# reads any more, or with standard error closed. The warnings it then cannot
# write, Qt's at start-up and a failed save's at close, are lost, and the
# program works as ever.
source "$(dirname "$0")/harness.sh"

# start_without_reader [ENV-OPTION...]: the program with the options of env(1)
# and standard error a pipe whose reader has gone.
start_without_reader() {
    mkfifo "$WORK/stderr"
    local reader dead
    exec {reader}<>"$WORK/stderr" {dead}>"$WORK/stderr"
    exec {reader}<&-
    env "$@" "$MIRVANE" >"$WORK/mirvane.log" 2>&"$dead" &
    MIRVANE_PID=$!
    exec {dead}>&-
    rm "$WORK/stderr"
    await_window
}

start_desktop

note "the window comes up and saves as usual"
# Without a runtime folder Qt warns at start-up.
start_without_reader -u XDG_RUNTIME_DIR
wmctrl -i -r "$WID" -e "0,200,150,-1,-1"
expect_position 200 150
right_press "${BACKGROUND_SPOTS[0]}"
expect_band normal
click_at 1 "$LAMP"
expect_exit 0
expect_settings 200 150 normal

note "a save that fails still ends the program normally"
rm -rf "$SETTINGS_DIR"
mkdir -p "$SETTINGS"
start_without_reader
click_at 1 "$LAMP"
expect_exit 0
[ -d "$SETTINGS" ] || fail "the folder in place of the settings file is gone"

# start_with_stderr_closed [ENV-OPTION...]: the program with standard error
# closed, so that the next file it opened, the X connection, would otherwise
# take its place.
start_with_stderr_closed() {
    env "$@" "$MIRVANE" >"$WORK/mirvane.log" 2>&- &
    MIRVANE_PID=$!
    await_window
}

expect_exit_within_a_second() {
    wait_until 1 "the program to end, which takes it a second at most" process_ended
    expect_exit 0
}

note "standard error closed: a save that fails, by the lamp and on SIGTERM"
start_with_stderr_closed
click_at 1 "$LAMP"
expect_exit_within_a_second
start_with_stderr_closed -u XDG_RUNTIME_DIR
kill -TERM "$MIRVANE_PID"
expect_exit_within_a_second
[ -d "$SETTINGS" ] || fail "the folder in place of the settings file is gone"
