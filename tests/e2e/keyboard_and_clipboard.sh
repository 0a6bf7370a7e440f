#!/usr/bin/env bash
# The keys that stand for the pointer, and copying the result, through the
# real keyboard and the X clipboard.
source "$(dirname "$0")/harness.sh"

clipboard_is() {
    [ "$(timeout "$(scaled 2)" xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}

expect_clipboard() {
    wait_until 10 "the clipboard to hold \"$1\"" clipboard_is "$1"
}

# The result line's menu is a window of the program's own beside its main one.
menu_open() {
    [ "$(xdotool search --all --onlyvisible --pid "$MIRVANE_PID" 2>/dev/null | wc -l)" -ge 2 ]
}

start_desktop
start_mirvane
wait_until 10 "the window to be active" is_active
expect_band above

note "Ctrl+T switches the band, as a right press on the background does"
xdotool key ctrl+t
expect_band normal
xdotool key ctrl+t
expect_band above

note "before the first result Ctrl+C copies nothing"
printf 'before' | xclip -i -selection clipboard
expect_clipboard before
type_text 100u
# The program takes its keys in turn: once Ctrl+T has switched the band,
# the Ctrl+C before it has been handled.
xdotool key ctrl+c ctrl+t
expect_band normal
expect_clipboard before
xdotool key ctrl+t
expect_band above

note "Return computes, and Ctrl+C without a selection copies the result"
xdotool key Tab
type_text 10n
xdotool key Return ctrl+c
expect_clipboard "159.15 KHz"

note "with a selection Ctrl+C copies the selection"
xdotool key shift+Left shift+Left ctrl+c
expect_clipboard nF

note "a right press on the result line opens a menu whose Copy copies the result"
printf 'before' | xclip -i -selection clipboard
expect_clipboard before
right_press "$FL_SPOT"
wait_until 10 "the result line's menu to open" menu_open
expect_band above
expect_clipboard before
# The menu opens under the pointer, its one entry right below it.
move_pointer_by 20 10
xdotool click 1
expect_clipboard "159.15 KHz"
expect_band above

note "Ctrl+Q closes the window and saves"
xdotool key ctrl+q
expect_exit 0
expect_settings 0 0 above
