#!/usr/bin/env bash
# Any process of the user's on the accessibility bus may send the program's
# accessible objects any message: every method that they export, called with
# missing, extra, wrongly typed and extreme arguments, is answered within a
# second and breaks nothing; SIGTERM then still ends the program with its
# settings saved. Under a sanitized build a report ends the program, which
# the next call then finds gone.
source "$(dirname "$0")/harness.sh"
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0
source "$(dirname "$0")/accessibility_bus.sh"
trap end_accessibility EXIT

on_the_bus() {
    MIRVANE_PID=$MIRVANE_PID /usr/bin/python3 "$(dirname "$0")/atspi.py" show Close >/dev/null 2>&1
}

start_desktop
start_accessibility_bus
export QT_ACCESSIBILITY=1
start_mirvane
wait_until 20 "the program on the accessibility bus" on_the_bus

note "every method in every form of its arguments"
answers=$(/usr/bin/python3 "$(dirname "$0")/dbus_fuzz.py" "$ACCESSIBILITY_BUS" "$MIRVANE_PID" Close) ||
    fail "a call was not answered"
read -r calls answers <<<"$answers"
note "$calls calls answered: $answers"
((calls >= 2000)) || fail "only $calls calls made"
[ -n "$(process_state "$MIRVANE_PID")" ] || fail "the program ended"

note "SIGTERM still ends the program, with its settings saved"
read_geometry
band=normal
is_above && band=above
kill -TERM "$MIRVANE_PID"
expect_exit 0
expect_settings "$X" "$Y" "$band"
