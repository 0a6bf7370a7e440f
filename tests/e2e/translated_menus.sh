#!/usr/bin/env bash
# The program in the user's language on a real desktop: Qt's own entries in
# a field's menu and the program's in the result line's are German under
# de_DE and French under fr_FR, seen through the key that each one's
# underlined letter gives its Copy (Kopieren's K, Copier's I, which no
# English entry has), and the window at rest is the same, pixel for pixel,
# under de_DE as under C.
source "$(dirname "$0")/harness.sh"

OTHER_TITLE=mirvane-other-window
OTHER_PID=
trap 'end_process "$OTHER_PID"; cleanup' EXIT

clipboard_is() {
    [ "$(timeout "$(scaled 2)" xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}

# A press on the other window gives it the focus, as openbox gives it.
other_active() {
    local other
    other=$(xdotool search --limit 1 --name "^$OTHER_TITLE\$" 2>/dev/null) || return 1
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$other" ] && return 0
    xdotool mousemove --sync 520 520 click 1
    return 1
}

picture() {
    xwd -id "$WID" -silent | xwdtopnm 2>/dev/null | md5sum
}

# The window at rest, once another window has taken the focus, so that no
# caret blinks in it: the same picture over 0.9 s, looked at every 0.3 s,
# which no phase of a blinking caret lasts through.
settled_picture() {
    local first sample
    first=$(picture)
    for sample in 1 2 3; do
        sleep 0.3
        [ "$(picture)" = "$first" ] || return 1
    done
    echo "$first"
}

picture_at_rest() {
    REST=$(settled_picture) && [ -n "$REST" ]
}

# start_in LOCALE: the program, with the user's language that of LOCALE.
start_in() {
    export LC_ALL=$1
    start_mirvane
    wait_until 10 "the window to be active" is_active
}

# expect_copy KEY: "100 uH", selected in L, is copied by the entry of L's
# menu that KEY chooses.
expect_copy() {
    local key=$1
    click_at 1 "$LT_SPOT"
    type_text 100u
    printf 'before' | xclip -selection clipboard
    xdotool key --clearmodifiers ctrl+a
    right_press "$LT_SPOT"
    wait_until 10 "L's menu to open" menus_shown 1
    xdotool key "$key"
    wait_until 10 "the entry under $key to close the menu" menus_shown 0
    wait_until 10 "the entry under $key to copy L's value" clipboard_is "100 uH"
}

# expect_result_copy KEY RESULT: with L as expect_copy leaves it and 10 nF in
# C, the entry of the result line's menu that KEY chooses copies RESULT.
expect_result_copy() {
    local key=$1
    click_at 1 "$CT_SPOT"
    type_text 10n
    xdotool key Return
    printf 'before' | xclip -selection clipboard
    open_result_menu
    xdotool key "$key"
    wait_until 10 "the entry under $key to close the menu" menus_shown 0
    wait_until 10 "the entry under $key to copy the result" clipboard_is "$2"
}

start_desktop
unset LANGUAGE

note "under C the window rests as it is drawn"
start_in C
xlogo -title "$OTHER_TITLE" -geometry 40x40+500+500 >/dev/null 2>&1 &
OTHER_PID=$!
wait_until 10 "another window to take the focus" other_active
wait_until 10 "the window to rest" picture_at_rest
rest_in_c=$REST
click_at 1 "$LAMP"
expect_exit 0

note "under de_DE it rests in the very same pixels"
start_in de_DE.UTF-8
wait_until 10 "another window to take the focus" other_active
wait_until 10 "the window to rest" picture_at_rest
[ "$REST" = "$rest_in_c" ] || fail "the window at rest under de_DE differs from C's"

note "under de_DE, K in L's menu and in the result line's is Kopieren"
expect_copy k
expect_result_copy k "159,15 KHz"
click_at 1 "$LAMP"
expect_exit 0

note "under fr_FR, I in L's menu and in the result line's is Copier"
start_in fr_FR.UTF-8
expect_copy i
expect_result_copy i "159,15 KHz"
click_at 1 "$LAMP"
expect_exit 0

note "under C, C in L's menu and in the result line's is Copy"
start_in C
expect_copy c
expect_result_copy c "159.15 KHz"
click_at 1 "$LAMP"
expect_exit 0
