#!/usr/bin/env bash
# A screen reader started after the program reaches it: the program starts
# while the desktop's accessibility is off, Orca is started once it is
# turned on and hears what is typed, and the accessible objects answer as
# the accessibility bus fuzz test wants, through every switch off and on.
source "$(dirname "$0")/harness.sh"
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0
source "$(dirname "$0")/accessibility_bus.sh"
trap end_accessibility EXIT
SWITCHES=30

on_the_bus() {
    MIRVANE_PID=$MIRVANE_PID /usr/bin/python3 "$(dirname "$0")/atspi.py" show Close >/dev/null 2>&1
}

# switch_accessibility true|false: the desktop's accessibility and its screen
# reader on or off, as a desktop's settings switch them.
switch_accessibility() {
    local property
    for property in IsEnabled ScreenReaderEnabled; do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.freedesktop.DBus.Properties.Set string:org.a11y.Status "string:$property" \
            "variant:boolean:$1" >/dev/null || fail "cannot switch $property to $1"
    done
}

answers_as_expected() {
    /usr/bin/python3 "$(dirname "$0")/dbus_fuzz.py" "$ACCESSIBILITY_BUS" "$MIRVANE_PID" \
        --expected >/dev/null 2>"$WORK/expected.log"
}

start_desktop
start_accessibility_bus 0
start_mirvane

note "accessibility turned on after the start: Orca started then hears the program"
switch_accessibility true
wait_until 20 "the program on the accessibility bus" on_the_bus
start_orca
click_at 1 "$LT_SPOT"
type_text 100u
expect_spoken "100 microhenries."
answers_as_expected || fail "the accessible objects answered: $(cat "$WORK/expected.log")"

note "switched off and on $SWITCHES times, the program stays within reach"
end_process "$ORCA_PID"
ORCA_PID=
for ((switch = 1; switch <= SWITCHES; switch++)); do
    switch_accessibility false
    switch_accessibility true
    wait_until 20 "the program on the accessibility bus after switch $switch" on_the_bus
done
answers_as_expected || fail "the accessible objects answered: $(cat "$WORK/expected.log")"
xdotool key Tab
type_text 10n
expect_focused_text "10 nF"

note "SIGTERM still ends the program, with its settings saved"
read_geometry
kill -TERM "$MIRVANE_PID"
expect_exit 0
expect_settings "$X" "$Y" above
