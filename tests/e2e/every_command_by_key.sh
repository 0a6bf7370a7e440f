#!/usr/bin/env bash
# A user without a mouse, from an empty window, with Orca: every command by
# its key, the copies from either field, the series through Shift+F10 and
# arrows alone, the result line's menu by its key; each key heard once, and
# none met with silence.
source "$(dirname "$0")/screen_reader.sh"

clipboard_is() {
    [ "$(timeout "$(scaled 2)" xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}

clipboard_starts() {
    [[ $(timeout "$(scaled 2)" xclip -o -selection clipboard 2>/dev/null) == "$1"* ]]
}

clear_clipboard() {
    printf 'before' | xclip -i -selection clipboard
    wait_until 10 "the clipboard to hold \"before\"" clipboard_is before
}

start_desktop
start_accessibility_bus
start_mirvane_under_orca

note "before the first result, Ctrl+I and the copies say that there is none"
clear_clipboard
xdotool key ctrl+i
expect_spoken "No result yet."
xdotool key ctrl+shift+h
expect_spoken_times "No result yet." 2
xdotool key ctrl+c
expect_spoken_times "No result yet." 3
clipboard_is before || fail "a copy before the first result changed the clipboard"

note "Return on a number without its unit letter says what is missing"
type_text 100
xdotool key Return
expect_spoken "No value yet: end the number with u or m."
type_text u
expect_spoken "100 microhenries."
xdotool key Tab
wait_until 10 "the caret in the capacitance field" has_state Capacitance focused
# Orca drops news that comes while it has yet to present a new focus.
expect_spoken "Capacitance text."
type_text 10n
expect_spoken "10 nanofarads."

note "Return says the result, and says it again on the same values"
xdotool key Return
expect_spoken "159.15 KHz."
xdotool key Return
expect_spoken_times "159.15 KHz." 2

note "Ctrl+I starts with the frequency and the values it comes from"
xdotool key ctrl+i
wait_until 20 "Orca to say the frequency, then its values" \
    spoke_beginning "159.15 KHz Computed from 100 uH and 10 nF Reactance"

note "F1 tells the keys"
xdotool key F1
wait_until 20 "Orca to tell the keys" spoke_beginning "A number ended by p, n, u or m"

note "Copy in hertz and Copy details by their keys, from C and from L"
copies=0
for field in Capacitance Inductance; do
    if [ "$field" = Inductance ]; then
        xdotool key shift+Tab
        wait_until 10 "the caret in the inductance field" has_state Inductance focused
        # Orca drops news that comes while it has yet to present a new focus.
        expect_spoken "In use: 100 uH. F1 tells the keys."
    fi
    clear_clipboard
    xdotool key ctrl+shift+h
    wait_until 10 "the clipboard to hold the hertz" clipboard_is 159154.9431
    # Orca reads the news when it comes to it: a copy's news that follows
    # first would be read in place of this one.
    copies=$((copies + 1))
    expect_spoken_times "Copied 159154.9431." "$copies"
    clear_clipboard
    xdotool key ctrl+shift+d
    wait_until 10 "the clipboard to hold the details" clipboard_starts $'Computed from 100 uH and 10 nF\n159.15 KHz\nReactance of L'
done

expect_field_read_after() {
    tail -n +"$1" "$WORK/orca.log" | grep -qF "SPEECH OUTPUT: 'In use: 100 uH. F1 tells the keys.'"
}

# The most words of any utterance of Orca's from line FROM of its log on.
longest_since() {
    tail -n +"$1" "$WORK/orca.log" | grep -o "SPEECH OUTPUT: '[^']*'" |
        awk '{ if (NF - 2 > most) most = NF - 2 } END { print most + 0 }'
}

note "Shift+F10 opens the field's menu, and arrows alone choose the series"
menu_from=$(wc -l <"$WORK/orca.log")
xdotool key shift+F10
wait_until 10 "L's menu to open" menus_shown 1
# Solve from a frequency, Standard values, into it: E6, E12, E24. Each
# step waits for Orca to follow it, since Orca reads the field again only
# after a menu that it has followed.
xdotool key Down
expect_spoken "Solve from a frequency…"
xdotool key Down Right
wait_until 10 "the series menu to open" menus_shown 2
expect_spoken "E6."
xdotool key Down Down Return
expect_spoken "E24 standard values."
wait_until 10 "the menus to close" menus_shown 0
wait_until 20 "Orca to read the field again" expect_field_read_after "$menu_from"
(($(longest_since "$menu_from") <= 20)) ||
    fail "after the menu Orca said $(longest_since "$menu_from") words at once"

note "the Menu key opens the same menu, once"
xdotool key Menu
wait_until 10 "L's menu to open" menus_shown 1
xdotool key Escape
wait_until 10 "the menu to close" menus_shown 0

note "Ctrl+Shift+F10 opens the result line's menu"
clear_clipboard
xdotool key ctrl+shift+F10
wait_until 10 "the result line's menu to open" menus_shown 1
xdotool key Down Down Return
wait_until 10 "the clipboard to hold the hertz" clipboard_is 159154.9431
expect_spoken_times "Copied 159154.9431." 3
wait_until 10 "the menu to close" menus_shown 0

note "a step after a solve is heard once"
xdotool key Tab
wait_until 10 "the caret in the capacitance field" has_state Capacitance focused
xdotool key ctrl+f
type_text 455k
xdotool key Return
expect_spoken "455.00 KHz."
xdotool key Down
expect_spoken "1.2 nF"
expect_spoken "459.44 KHz."
for said in "1.2 nF" "459.44 KHz."; do
    [ "$(utterances "$said")" = 1 ] || fail "Orca said \"$said\" $(utterances "$said") times"
done
orca_spoke "1.2 nanofarads, 459.44 KHz." && fail "Orca said the step's value twice"

note "the keys were told once, though they show in a tooltip too"
keys_told=$(grep -c "SPEECH OUTPUT: 'A number ended by" "$WORK/orca.log")
[ "$keys_told" = 1 ] || fail "Orca told the keys $keys_told times"

note "no news is heard with a role word before it"
grep -iE "SPEECH OUTPUT: '(notification|status bar)" "$WORK/orca.log" &&
    fail "Orca said a role word before the news"

xdotool key ctrl+q
expect_exit 0
