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
source "$(dirname "$0")/accessibility_bus.sh"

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

utterances() {
    grep -cF "SPEECH OUTPUT: '$1'" "$WORK/orca.log" 2>/dev/null || true
}

spoken_times() {
    (($(utterances "$1") >= $2))
}

# expect_spoken_times TEXT N: Orca has said TEXT as one utterance N times, or
# more: on a busy machine Orca now and then says twice a piece of news that
# the program sent once. How often the program sent it is counted from its
# events (news_count).
expect_spoken_times() {
    wait_until 20 "Orca to say \"$1\" $2 times" spoken_times "$1" "$2"
}

# Orca has said an utterance that begins with TEXT, its lines as blanks.
spoke_beginning() {
    local log said
    log=$(squeezed <"$WORK/orca.log" 2>/dev/null) || return 1
    said=$(printf '%s' "$1" | squeezed)
    [[ $log == *"SPEECH OUTPUT: '$said"* ]]
}

# expect_spoken_last LINE: Orca has said an utterance of several lines that
# ends with LINE; its log continues such an utterance on lines of their own.
expect_spoken_last() {
    wait_until 20 "Orca to say lines that end with \"$1\"" grep -qF "$1'{" "$WORK/orca.log"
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

# How many times the program has shown TEXT as news.
news_count() {
    event_count "showing 1 notification '' text='$1'"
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

# Orca, then the program on the accessibility bus with the caret in L.
start_mirvane_under_orca() {
    start_orca
    export QT_ACCESSIBILITY=1
    start_mirvane
    export MIRVANE_PID
    wait_until 20 "the program on the accessibility bus" on_the_bus
    wait_until 10 "the caret in the inductance field" has_state Inductance focused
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

# Sourced, this file gives another test its screen reader and its helpers.
[[ ${BASH_SOURCE[0]} == "$0" ]] || return 0

start_desktop
start_accessibility_bus
start_listener
start_mirvane_under_orca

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
expect_event "object:state-changed:showing 1 notification '' text='159.15 KHz'"
expect_spoken "159.15 KHz."
has_state Capacitance focused || fail "the result took the focus from the capacitance field"
expect_control "Resonant frequency" "text: 159.15 KHz"

note "a copy is heard"
xdotool key ctrl+c
expect_spoken "Copied 159.15 KHz."

note "Ctrl+I tells the Q line once a resistance is set"
xdotool key ctrl+i
wait_until 20 "Orca to say the frequency, then its values" \
    spoke_beginning "159.15 KHz Computed from 100 uH and 10 nF Reactance"
grep -qF "bandwidth" "$WORK/orca.log" && fail "Ctrl+I told a Q line with no resistance set"
xdotool key ctrl+r
wait_until 10 "the resistance entry in the capacitance field" control_reads Capacitance ""
type_text 10
xdotool key Return
# Qt holds a key for the accessibility bus to pass, but not a shortcut:
# Ctrl+I would overtake the Return that takes the resistance.
wait_until 10 "the capacitance field given back" control_reads Capacitance "10 nF"
xdotool key ctrl+i
expect_spoken_last "Q 10.0, bandwidth 15.915 KHz."

note "Return and the press action say the same result again; the pointer's moves do not"
xdotool key Return
expect_spoken_times "159.15 KHz." 2
point_at "$COMPUTE_SPOT"
move_pointer_by 3 3
act Compute Press
expect_spoken_times "159.15 KHz." 3
# Off the drawing, so that no stray motion there computes before Return.
point_at "${BACKGROUND_SPOTS[0]}"
note "moving into a field that holds text is heard, by Shift+Tab and by Tab"
inductance_heard=$(utterances "Inductance text.")
xdotool key shift+Tab
wait_until 10 "the caret in the inductance field" has_state Inductance focused
expect_spoken_times "Inductance text." $((inductance_heard + 1))
type_text 1m
# The press rather than Return, whose result a key doubled by a busy
# accessibility bus would tell a second time.
wait_until 10 "the inductance field to read 1 mH" control_reads Inductance "1 mH"
act Compute Press
expect_spoken "50.33 KHz."
has_state Inductance focused || fail "the result took the focus from the inductance field"
[ "$(news_count "159.15 KHz")" = 3 ] || fail "159.15 KHz was told $(news_count "159.15 KHz") times"
[ "$(news_count "50.33 KHz")" = 1 ] || fail "50.33 KHz was told $(news_count "50.33 KHz") times"
capacitance_heard=$(utterances "Capacitance text.")
xdotool key Tab
wait_until 10 "the caret in the capacitance field" has_state Capacitance focused
expect_spoken_times "Capacitance text." $((capacitance_heard + 1))

note "a letter that is no unit says nothing new; Ctrl+T is heard both ways"
news_heard=$(grep -c "SPEECH OUTPUT" "$WORK/orca.log")
type_text 5x
xdotool key ctrl+t
expect_band normal
expect_spoken_times "Always on top off." 3
xdotool key ctrl+t
expect_band above
expect_spoken_times "Always on top on." 3
# The key echo of 5, x, left control and t twice, and the two switches.
[ "$(grep -c "SPEECH OUTPUT" "$WORK/orca.log")" -le $((news_heard + 6)) ] ||
    fail "Orca said more than the keys and the on-top switches"
note "no news is heard with a role word before it"
grep -iE "SPEECH OUTPUT: '(notification|status bar)" "$WORK/orca.log" &&
    fail "Orca said a role word before the news"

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
note "Ctrl+I before the first result says that there is none"
xdotool key ctrl+i
expect_spoken "No result yet."
type_text 100u
expect_spoken_times "100 microhenries." 2
xdotool key Tab
type_text 10n
xdotool key Return
# The keys reach the program only once the registry has passed them on.
wait_until 20 "the result 159.15 KHz" shows_text "Resonant frequency" "159.15 KHz"
expect_spoken_times "159.15 KHz." 4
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

note "a step is heard once: Orca reads the line where the caret moves, the news has the rest"
xdotool key Down
expect_spoken "8.2 nF"
expect_spoken "175.76 KHz."
xdotool key Down
expect_spoken "6.8 nanofarads, 193.00 KHz."
xdotool key Up
expect_spoken "8.2 nanofarads, 175.76 KHz."
for said in "8.2 nF" "175.76 KHz." "6.8 nanofarads, 193.00 KHz." "8.2 nanofarads, 175.76 KHz."; do
    [ "$(utterances "$said")" = 1 ] || fail "Orca said \"$said\" $(utterances "$said") times"
done
orca_spoke "6.8 nF" && fail "Orca read the line where the caret stayed"
note "Ctrl+I starts with the frequency and the values it comes from"
xdotool key ctrl+i
wait_until 20 "Orca to say the frequency, then its values and figures" spoke_beginning "175.76 KHz
Computed from 100 uH and 8.2 nF
Reactance of L and of C: 110.4 Ω
Angular frequency: 1.104 Mrad/s
Period: 5.690 µs
Wavelength: 1.706 km, a quarter 426.4 m
"

note "the result line's other copies are heard"
open_result_menu
xdotool key Down Down Return
expect_spoken "Copied 175757.2325."
wait_until 10 "the menu to close" menus_shown 0
open_result_menu
xdotool key Down Down Down Return
wait_until 20 "Orca to say the copied details" spoke_beginning "Copied Computed from 100 uH and 8.2 nF
175.76 KHz
Reactance of L and of C: 110.4 Ω
Angular frequency: 1.104 Mrad/s
Period: 5.690 µs
Wavelength: 1.706 km, a quarter 426.4 m
"

note "an entry is heard on request as it will be read, before Return"
wait_until 10 "the menu to close" menus_shown 0
xdotool key shift+Tab
wait_until 10 "the caret in the inductance field" has_state Inductance focused
type_text 1u
xdotool key Tab
wait_until 10 "the caret in the capacitance field" has_state Capacitance focused
xdotool key ctrl+f
type_text "7.1 mhz"
wait_until 10 "the target typed" control_reads Capacitance "7.1 mhz"
xdotool key ctrl+i
expect_spoken "7.1 millihertz."
xdotool key BackSpace BackSpace BackSpace
type_text MHz
wait_until 10 "the target retyped" control_reads Capacitance "7.1 MHz"
xdotool key ctrl+i
expect_spoken "7.1 megahertz."
xdotool key Return
wait_until 20 "the result 7.10 MHz" shows_text "Resonant frequency" "7.10 MHz"

note "the details give the pair's frequency with five digits"
open_result_menu
xdotool key Down Down Down Return
expect_spoken_last "470 pF and 33 pF in parallel: 7.0964 MHz."
wait_until 10 "the menu to close" menus_shown 0

note "values whose L × C is below a double empty the result line, and are heard"
# Orca drops news that comes while it has yet to present a new focus or a
# unit just taken: on a busy machine it lags, so each is heard before the
# next key.
said_since() {
    tail -n +"$1" "$WORK/orca.log" | grep -qF -- "$2"
}
from=$(wc -l <"$WORK/orca.log")
xdotool key shift+Tab
wait_until 10 "the caret in the inductance field" has_state Inductance focused
wait_until 20 "Orca to present the inductance field" said_since "$from" "'Inductance text.'"
type_text 1e-300u
expect_spoken "1e-300 microhenries."
from=$(wc -l <"$WORK/orca.log")
xdotool key Tab
wait_until 10 "the caret in the capacitance field" has_state Capacitance focused
wait_until 20 "Orca to present the capacitance field" said_since "$from" "'Capacitance text.'"
type_text 1e-300p
wait_until 20 "Orca to say the capacitance taken" said_since "$from" "picofarads.'"
xdotool key Return
wait_until 20 "the result line emptied" shows_text "Resonant frequency" ""
expect_spoken "L × C is too small to compute."
xdotool key shift+Tab
type_text 100u
xdotool key Tab
type_text 10n
xdotool key Return
wait_until 20 "the result 159.15 KHz" shows_text "Resonant frequency" "159.15 KHz"

note "a series chosen in a field's menu is confirmed"
wait_until 10 "the menu to close" menus_shown 0
right_press "$CT_SPOT"
wait_until 10 "C's menu to open" menus_shown 1
# Solve from a frequency, Standard values, into it: E6, E12, E24.
xdotool key Down Down Right
wait_until 10 "the series menu to open" menus_shown 2
xdotool key Down Down Return
expect_spoken "E24 standard values."

note "Ctrl+B is heard as Ctrl+F is, and so are the capacitor taken and the band it covers"
xdotool key ctrl+b
expect_spoken "Tuning capacitor; Return takes it, Escape gives back 10 nF."
type_text 10-365p+15p
xdotool key Return
expect_spoken "Tuning capacitor 10–365 pF with 15 pF stray."
xdotool key shift+Tab
xdotool key ctrl+b
expect_spoken "Band to cover with L; Return solves, Escape leaves the field empty."
type_text 530k-1700k
xdotool key Return
expect_spoken "237.30 uH tunes 530.00 KHz to 2.0663 MHz: it covers 530.00 KHz to 1.7000 MHz
Nearest E24 part, 240 uH: 527.01 KHz
240 uH and 22 mH in parallel: 529.88 KHz."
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
