#!/usr/bin/env bash
# The program as a screen-reader user meets it: on an accessibility bus of
# its own (a private session bus, at-spi-bus-launcher and at-spi2-registryd,
# with no service started on demand), with Orca listening and a client that
# presses the controls through AT-SPI. Orca speaks into its debug log alone.
source "$(dirname "$0")/harness.sh"

ATSPI=("/usr/bin/python3" "$(dirname "$0")/atspi.py")
# A sanitized build unwinds the stacks of its leaks in full, so that the one
# that Qt's accessibility bridge leaves (bench/lsan.supp) is known by them.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0
SESSION_BUS_PID= LAUNCHER_PID= REGISTRY_PID= LISTENER_PID= ORCA_PID=

children_of() {
    local stat rest parent
    for stat in /proc/[0-9]*/stat; do
        rest=$(cat "$stat" 2>/dev/null) || continue
        read -r _ parent _ <<<"${rest##*) }"
        [ "$parent" != "$1" ] || { stat=${stat#/proc/}; echo "${stat%/stat}"; }
    done
}

# Ends a process that is not this shell's child, and waits until it is gone.
end_process_of() {
    kill "$1" 2>/dev/null || return 0
    local tries=0
    while [ -n "$(process_state "$1")" ] && [ "$(process_state "$1")" != Z ] && ((tries++ < 40)); do
        sleep 0.05
    done
}

end_accessibility() {
    end_process "$ORCA_PID"
    end_process "$LISTENER_PID"
    end_process "$MIRVANE_PID"
    end_process "$REGISTRY_PID"
    # The accessibility bus first, so that the launcher that started it is
    # there to collect it rather than leave it to init.
    local bus
    if [ -n "$LAUNCHER_PID" ]; then
        for bus in $(children_of "$LAUNCHER_PID"); do
            end_process_of "$bus"
        done
    fi
    end_process "$LAUNCHER_PID"
    end_process "$SESSION_BUS_PID"
    cleanup
}
trap end_accessibility EXIT

# A failure also tells what the listener heard and what Orca said.
eval "harness_$(declare -f fail)"
fail() {
    if [ -s "$WORK/events.log" ]; then
        echo "--- events" >&2
        cat "$WORK/events.log" >&2
    fi
    if [ -s "$WORK/orca.log" ]; then
        echo "--- Orca's speech" >&2
        grep -F "SPEECH OUTPUT" "$WORK/orca.log" >&2 || true
    fi
    if [ -s "$WORK/client.log" ]; then
        echo "--- the client's last complaint" >&2
        tail -n 5 "$WORK/client.log" >&2
    fi
    harness_fail "$@"
}

bus_address_written() {
    [ -s "$WORK/session-bus-address" ]
}

accessibility_bus_known() {
    ACCESSIBILITY_BUS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus \
        /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null) || return 1
    ACCESSIBILITY_BUS=${ACCESSIBILITY_BUS//[[:space:]]/}
}

registry_running() {
    dbus-send --bus="$ACCESSIBILITY_BUS" --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry \
        2>/dev/null | grep -q true
}

start_accessibility_bus() {
    # Nothing here is started by the bus itself, so nothing outlives the test.
    cat >"$WORK/session-bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$WORK/session-bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    dbus-daemon --config-file="$WORK/session-bus.conf" --nofork --print-address=3 \
        3>"$WORK/session-bus-address" 2>"$WORK/session-bus.log" &
    SESSION_BUS_PID=$!
    wait_until 10 "the session bus" bus_address_written
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$WORK/session-bus-address")
    export DBUS_SESSION_BUS_ADDRESS GSETTINGS_BACKEND=memory
    /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 --screen-reader=1 \
        >"$WORK/launcher.log" 2>&1 &
    LAUNCHER_PID=$!
    # The registry asks the launcher where the accessibility bus is.
    wait_until 20 "the accessibility bus" accessibility_bus_known
    /usr/libexec/at-spi2-registryd >"$WORK/registryd.log" 2>&1 &
    REGISTRY_PID=$!
    wait_until 20 "the accessibility registry" registry_running
}

# The text with each run of blanks and line breaks as one blank: Orca's log
# indents the further lines of an utterance.
squeezed() {
    tr -s ' \n' '  '
}

orca_spoke() {
    local log said
    log=$(squeezed <"$WORK/orca.log" 2>/dev/null) || return 1
    said=$(printf '%s' "$1" | squeezed)
    [[ $log == *"SPEECH OUTPUT: '$said'"* ]]
}

# expect_spoken TEXT: Orca has said TEXT as one utterance.
expect_spoken() {
    wait_until 20 "Orca to say \"$1\"" orca_spoke "$1"
}

utterances() {
    grep -cF "SPEECH OUTPUT: '$1'" "$WORK/orca.log" 2>/dev/null || true
}

spoken_times() {
    [ "$(utterances "$1")" = "$2" ]
}

# expect_spoken_times TEXT N: Orca has said TEXT as one utterance N times.
expect_spoken_times() {
    wait_until 20 "Orca to say \"$1\" $2 times" spoken_times "$1" "$2"
}

# expect_spoken_last LINE: Orca has said an utterance of several lines that
# ends with LINE; its log continues such an utterance on lines of their own.
expect_spoken_last() {
    wait_until 20 "Orca to say lines that end with \"$1\"" grep -qF "$1'{" "$WORK/orca.log"
}

start_orca() {
    /usr/bin/python3 "$(dirname "$0")/orca_log.py" "$WORK/orca.log" >"$WORK/orca.out" 2>&1 &
    ORCA_PID=$!
    expect_spoken "Screen reader on."
    grep -q "SPEECH: Not available" "$WORK/orca.log" || fail "Orca found a speech server"
}

heard() {
    grep -qF "$1" "$WORK/events.log" 2>/dev/null
}

# expect_event LINE: the listener has seen an event that LINE begins.
expect_event() {
    wait_until 20 "the event: $1" heard "$1"
}

event_count() {
    grep -cF "$1" "$WORK/events.log" || true
}

counted() {
    [ "$(event_count "$1")" = "$2" ]
}

start_listener() {
    "${ATSPI[@]}" listen "$WORK/events.log" 2>"$WORK/listener.log" &
    LISTENER_PID=$!
    expect_event listening
}

on_the_bus() {
    "${ATSPI[@]}" show Close >/dev/null 2>"$WORK/client.log"
}

# expect_control NAME TEXT...: what the client reads of the control NAME
# holds every line given.
expect_control() {
    local name=$1 line shown
    shift
    shown=$("${ATSPI[@]}" show "$name") || fail "the client cannot read \"$name\""
    for line in "$@"; do
        grep -qxF -- "$line" <<<"$shown" || fail "\"$name\" reads"$'\n'"$shown"$'\n'"without \"$line\""
    done
}

# control_reads NAME TEXT: the client reads TEXT as the text of the control NAME.
control_reads() {
    "${ATSPI[@]}" show "$1" 2>/dev/null | grep -qxF "text: $2"
}

has_state() {
    local shown
    shown=$("${ATSPI[@]}" show "$1") || return 1
    grep -q "^states:\(.* \)\?$2\( \|$\)" <<<"$shown"
}

shows_text() {
    local shown
    shown=$("${ATSPI[@]}" show "$1") || return 1
    grep -qxF -- "text: $2" <<<"$shown"
}

act() {
    "${ATSPI[@]}" do "$1" "$2" || fail "the client could not $2 \"$1\""
}

start_desktop
start_accessibility_bus
start_listener
start_orca
export QT_ACCESSIBILITY=1
start_mirvane
export MIRVANE_PID
wait_until 20 "the program on the accessibility bus" on_the_bus
wait_until 10 "the caret in the inductance field" has_state Inductance focused

note "the controls, as a screen reader reads them"
expect_control Mirvane "role: frame"
expect_control Close "role: push button" "actions: Press" "keys: Ctrl+Q"
expect_control Compute "role: push button" "actions: Press" "keys: Return"
expect_control "Always on top" "role: check box" "actions: Toggle" "keys: Ctrl+T"
has_state "Always on top" checked || fail "the first start is top-most, but the check box is not checked"
expect_control "Resonant frequency" "role: notification" "text: "

note "the toggle action takes the road of a right press, and the state follows every switch"
act "Always on top" Toggle
expect_band normal
expect_event "object:state-changed:checked 0 check box 'Always on top'"
expect_spoken_times "Always on top off." 1
has_state "Always on top" checked && fail "the check box stays checked off top"
right_press "${BACKGROUND_SPOTS[0]}"
expect_band above
expect_event "object:state-changed:checked 1 check box 'Always on top'"
expect_spoken_times "Always on top on." 1
wmctrl -i -r "$WID" -b remove,above
wait_until 20 "the switch off by the window manager" counted "state-changed:checked 0 check box" 2
expect_spoken_times "Always on top off." 2
act "Always on top" Toggle
expect_band above
wait_until 20 "the second switch on" counted "state-changed:checked 1 check box" 2
expect_spoken_times "Always on top on." 2
has_state "Always on top" checked || fail "the check box is not checked on top"

note "a taken unit is heard in words"
click_at 1 "$LT_SPOT"
type_text 100u
expect_spoken "100 microhenries."
xdotool key Tab
type_text 10n
expect_spoken "10 nanofarads."
wait_until 10 "the caret in the capacitance field" has_state Capacitance focused

note "the press action computes, and Orca presents the new result with the focus in the field"
act Compute Press
expect_event "object:state-changed:showing 1 notification 'Resonant frequency' text='159.15 KHz'"
expect_spoken "159.15 KHz."
has_state Capacitance focused || fail "the result took the focus from the capacitance field"
expect_control "Resonant frequency" "text: 159.15 KHz"

note "a copy is heard"
xdotool key ctrl+c
expect_spoken "Copied 159.15 KHz."

note "Ctrl+I tells the Q line once a resistance is set"
xdotool key ctrl+i
expect_spoken_last "With E12 parts (±10 %): 144.69 KHz to 176.84 KHz."
xdotool key ctrl+r
wait_until 10 "the resistance entry in the capacitance field" control_reads Capacitance ""
type_text 10
xdotool key Return
# Qt holds a key for the accessibility bus to pass, but not a shortcut:
# Ctrl+I would overtake the Return that takes the resistance.
wait_until 10 "the capacitance field given back" control_reads Capacitance "10 nF"
xdotool key ctrl+i
expect_spoken_last "Q 10.0, bandwidth 15.92 KHz."

note "the same result again is not presented again; a new one is, once"
xdotool key Return
point_at "$COMPUTE_SPOT"
move_pointer_by 3 3
act Compute Press
note "moving into a field that holds text is heard, by Shift+Tab and by Tab"
inductance_heard=$(utterances "Inductance text.")
xdotool key shift+Tab
wait_until 10 "the caret in the inductance field" has_state Inductance focused
expect_spoken_times "Inductance text." $((inductance_heard + 1))
type_text 1m
xdotool key Return
expect_event "object:state-changed:showing 1 notification 'Resonant frequency' text='50.33 KHz'"
expect_spoken "50.33 KHz."
has_state Inductance focused || fail "the result took the focus from the inductance field"
[ "$(utterances "159.15 KHz.")" = 1 ] || fail "Orca presented 159.15 KHz $(utterances "159.15 KHz.") times"
shown_once="notification 'Resonant frequency' text='159.15 KHz'"
[ "$(event_count "$shown_once")" = 1 ] || fail "159.15 KHz was shown $(event_count "$shown_once") times"
[ "$(utterances "50.33 KHz.")" = 1 ] || fail "Orca presented 50.33 KHz $(utterances "50.33 KHz.") times"
capacitance_heard=$(utterances "Capacitance text.")
xdotool key Tab
wait_until 10 "the caret in the capacitance field" has_state Capacitance focused
expect_spoken_times "Capacitance text." $((capacitance_heard + 1))

note "a letter that is no unit says nothing new; Ctrl+T is heard both ways"
notices=$(utterances "notification.")
type_text 5x
xdotool key ctrl+t
expect_band normal
expect_spoken_times "Always on top off." 3
xdotool key ctrl+t
expect_band above
expect_spoken_times "Always on top on." 3
[ "$(utterances "notification.")" = $((notices + 2)) ] ||
    fail "Orca presented $(($(utterances "notification.") - notices - 2)) notifications beyond the on-top switches"

note "the press action on Close takes the lamp's road: the settings are saved"
read_geometry
act Close Press
expect_exit 0
expect_settings "$X" "$Y" above

note "the word at the end and the box around any range are answered at once; SIGTERM then saves"
start_mirvane
export MIRVANE_PID
wait_until 20 "the program on the accessibility bus" on_the_bus
wait_until 10 "the caret in the inductance field" has_state Inductance focused
note "Ctrl+I tells nothing before the first result"
xdotool key ctrl+i
type_text 100u
expect_spoken_times "100 microhenries." 2
xdotool key Tab
type_text 10n
xdotool key Return
# The keys reach the program only once the registry has passed them on.
wait_until 20 "the result 159.15 KHz" shows_text "Resonant frequency" "159.15 KHz"
expect_spoken_times "159.15 KHz." 2
expect_control "Resonant frequency" "text: 159.15 KHz"
orca_spoke "Computed from" && fail "Ctrl+I told figures before the first result"

note "a frequency entry is heard: what it wants, a refusal, Escape"
xdotool key ctrl+f
expect_spoken "Target frequency for C; Return solves, Escape gives back 10 nF."
type_text abc
xdotool key Return
expect_spoken "Type a frequency such as 455k."
xdotool key Escape
expect_spoken "Back to 10 nF."

note "a step is heard with its value in words and the result"
xdotool key Down
expect_spoken "8.2 nanofarads, 175.76 KHz."
[ "$(utterances "175.76 KHz.")" = 0 ] || fail "the step's result was presented on its own too"
xdotool key ctrl+i
expect_spoken "Computed from 100 uH and 8.2 nF
Reactance of L and of C: 110.4 Ω
Angular frequency: 1.104 Mrad/s
Period: 5.690 µs
Wavelength: 1.706 km, a quarter 426.4 m
With E12 parts (±10 %): 159.78 KHz to 195.29 KHz."

note "the result line's other copies are heard"
open_result_menu
xdotool key Down Down Return
expect_spoken "Copied 175757.2325."
wait_until 10 "the menu to close" menus_shown 0
open_result_menu
xdotool key Down Down Down Return
expect_spoken "Copied 175.76 KHz
Reactance of L and of C: 110.4 Ω
Angular frequency: 1.104 Mrad/s
Period: 5.690 µs
Wavelength: 1.706 km, a quarter 426.4 m
With E12 parts (±10 %): 159.78 KHz to 195.29 KHz."

note "a series chosen in a field's menu is confirmed"
wait_until 10 "the menu to close" menus_shown 0
right_press "$CT_SPOT"
wait_until 10 "C's menu to open" menus_shown 1
# Solve from a frequency, Standard values, into it: E6, E12, E24.
xdotool key Down Down Right
wait_until 10 "the series menu to open" menus_shown 2
xdotool key Down Down Return
expect_spoken "E24 standard values."
read_geometry
# The whole text, its first character and all after it; then each of these
# as a range that reaches beyond the text, whose box is the same.
ranges=(0 -1 0 1 1 -1 -2147483648 2147483647 -2147483648 1 1 2147483647)
for name in Inductance Capacitance "Resonant frequency"; do
    timeout "$(scaled 20)" "${ATSPI[@]}" words "$name" >"$WORK/words.log" 2>&1 ||
        fail "the word at the end of \"$name\" was not answered within $(limit_text 20): $(cat "$WORK/words.log")"
    timeout "$(scaled 20)" "${ATSPI[@]}" extents "$name" "${ranges[@]}" >"$WORK/extents.log" 2>&1 ||
        fail "the boxes around ranges of \"$name\" were not answered within $(limit_text 20): $(cat "$WORK/extents.log")"
    mapfile -t boxes <"$WORK/extents.log"
    for k in 0 1 2; do
        [ "${boxes[k + 3]}" = "${boxes[k]}" ] ||
            fail "\"$name\" from ${ranges[2 * k + 6]} to ${ranges[2 * k + 7]} is ${boxes[k + 3]}," \
                "from ${ranges[2 * k]} to ${ranges[2 * k + 1]} ${boxes[k]}"
    done
    read -r x y width height <<<"${boxes[0]}"
    read -r _ _ first _ <<<"${boxes[1]}"
    ((0 < first && first < width && height > 0)) ||
        fail "\"$name\" is ${boxes[0]}, its first character ${boxes[1]}"
    ((X <= x && x + width <= X + WIDTH && Y <= y && y + height <= Y + HEIGHT)) ||
        fail "\"$name\" is ${boxes[0]}, outside the window at $X $Y $WIDTH $HEIGHT"
done
kill -TERM "$MIRVANE_PID"
expect_exit 0
expect_settings "$X" "$Y" above
