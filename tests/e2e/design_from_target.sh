#!/usr/bin/env bash
# Designing from a target through the real keyboard and the X clipboard: a
# field solved for a frequency, stepped through standard values, the series
# chosen in a field's menu and kept, the result line's menu, targets at a
# decade shown in their own unit, and the result of the values in use after
# the focus has emptied the fields, in a point's locale and a comma's.
source "$(dirname "$0")/harness.sh"

clipboard_is() {
    [ "$(timeout "$(scaled 2)" xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}

# The field's text, read through the clipboard, and then the result, which
# Ctrl+C copies once nothing is selected.
result_shows() {
    xdotool key --clearmodifiers ctrl+a ctrl+c
    clipboard_is "$1" || return 1
    xdotool key --clearmodifiers End ctrl+c
    clipboard_is "$2"
}

expect_shown() {
    wait_until 10 "the field to read \"$1\" and the result \"$2\"" result_shows "$1" "$2"
}

start_desktop

note "after a focus round trip, a solve and a step show the result of the values in use"
for locale in C de_DE.UTF-8; do
    point=.
    [ "$locale" = C ] || point=,
    export LC_ALL=$locale
    start_mirvane
    wait_until 10 "the window to be active" is_active
    type_text 100u
    xdotool key Tab
    type_text 10n
    xdotool key Return
    expect_shown "10 nF" "159${point}15 KHz"
    # The focus empties both fields; their values stay in use.
    xdotool key shift+Tab Tab ctrl+f
    type_text 455k
    xdotool key Return
    expect_shown "1${point}2235 nF" "455${point}00 KHz"
    xdotool key Down
    expect_shown "1${point}2 nF" "459${point}44 KHz"
    xdotool key shift+Tab Tab Up
    expect_shown "1${point}5 nF" "410${point}94 KHz"
    xdotool key ctrl+q
    expect_exit 0
done
unset LC_ALL

start_mirvane
wait_until 10 "the window to be active" is_active

note "Ctrl+F in C with L given solves C for the frequency typed"
type_text 100u
click_at 1 "$CT_SPOT"
xdotool key ctrl+f
type_text 455k
xdotool key Return
expect_shown "1.2235 nF" "455.00 KHz"

note "Down, Up and Page Down step through E12, the result following"
xdotool key Down
expect_shown "1.2 nF" "459.44 KHz"
xdotool key Up
expect_shown "1.5 nF" "410.94 KHz"

note "the result line's menu copies the frequency in hertz"
open_result_menu
xdotool key Down Down Return
wait_until 10 "the clipboard to hold the frequency in hertz" clipboard_is 410936.2960

click_at 1 "$CT_SPOT"
xdotool key Up
expect_shown "1.8 nF" "375.13 KHz"
xdotool key Page_Down Page_Down
expect_shown "18 pF" "3.75 MHz"
xdotool key Page_Up Down
expect_shown "150 pF" "1.30 MHz"

note "in L, M is mega while the frequency is typed, and Return solves L"
click_at 1 "$LT_SPOT"
xdotool key ctrl+f
type_text 1M
xdotool key Return
expect_shown "168.87 uH" "1.00 MHz"

note "Escape gives the field back its text and value"
xdotool key ctrl+f
type_text 7k
xdotool key Escape
expect_shown "168.87 uH" "1.00 MHz"

note "Standard values in C's menu chooses E24 for both fields"
choose_series "$CT_SPOT" 2
xdotool key Up
expect_shown "160 pF" "968.25 KHz"

note "a target at a decade shows in its own unit"
for row in "1m 1k 25.33 uF|1.00 KHz" "330u 1k 76.758 uF|1.00 KHz" "1u 1G 0.02533 pF|1.00 GHz"; do
    read -r inductance target shown <<<"$row"
    click_at 1 "$LT_SPOT"
    type_text "$inductance"
    click_at 1 "$CT_SPOT"
    xdotool key ctrl+f
    type_text "$target"
    xdotool key Return
    expect_shown "${shown%|*}" "${shown#*|}"
done

note "the series is kept with the window's place"
xdotool key ctrl+q
expect_exit 0
expect_settings 0 0 above
grep -qx 'Series=E24' "$SETTINGS" || fail "the settings do not hold Series=E24"

start_mirvane
wait_until 10 "the window to be active" is_active
type_text 2.7u
xdotool key Up
wait_until 10 "L to step to 3 uH by E24" clipboard_holds "3 uH"
xdotool key ctrl+q
expect_exit 0
