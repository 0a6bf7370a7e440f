#!/usr/bin/env bash
# Typing into both fields through the real keyboard path, and closing by the
# lamp.
source "$(dirname "$0")/harness.sh"

# Whether the result line shows a text: its letters are green on grey.
result_shown() {
    xwd -id "$WID" -silent | xwdtopnm 2>/dev/null | pamcut -left 60 -top 142 -width 164 -height 25 |
        pnmtoplainpnm | tail -n +4 | tr -s ' ' '\n' |
        awk 'NF { v[n % 3] = $1; if (n % 3 == 2 && v[1] > 200 && v[0] < 100) lit = 1; n++ }
             END { exit !lit }'
}

start_desktop
start_mirvane
wait_until 10 "the window to be active" is_active

note "the focus starts in the inductance field"
type_text 100u
expect_focused_text "100 uH"

note "a click into the capacitance field moves the focus there"
click_at 1 "$CT_SPOT"
type_text 10n
expect_focused_text "10 nF"
# Reading the field selected its text; a user's entry leaves none selected.
xdotool key End

note "the pointer over the circuit drawing shows the result"
point_at "$COMPUTE_SPOT"
move_pointer_by 3 2
wait_until 10 "the result line to show a result" result_shown
# The README shows the window as this run leaves it.
if [ -n "${SCREENSHOT:-}" ]; then
    xwd -id "$WID" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$SCREENSHOT"
fi

note "a field that receives the focus is emptied"
click_at 1 "$LT_SPOT"
type_text 7
expect_focused_text 7

note "the lamp closes the program"
click_at 1 "$LAMP"
expect_exit 0
expect_settings 0 0 above
