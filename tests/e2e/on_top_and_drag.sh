#!/usr/bin/env bash
# The right button switches the window in and out of the top-most band, and
# the left button drags it by its background through openbox's own move.
source "$(dirname "$0")/harness.sh"

band=above
flip_band() {
    if [ "$band" = above ]; then band=normal; else band=above; fi
    expect_band "$band"
}

# A right press on the background switches the band; each switch also shows
# that the program has handled every earlier press.
toggle() {
    right_press "${1:-${BACKGROUND_SPOTS[0]}}"
    flip_band
}

start_desktop
start_mirvane

note "the first run opens top-most in the top left corner"
expect_position 0 0
expect_band above

note "right presses on the background switch the band"
for spot in "${BACKGROUND_SPOTS[@]}"; do
    toggle "$spot"
done

# None of these may switch the band: each is followed by a right press on the
# background, after which the band must be the other one. "Top" under the
# lamp shows only while the window is top-most, so its press comes second,
# after the first switch back to the top-most band.
note "presses over the controls, and the other buttons, leave the band alone"
[ "$band" = normal ] || fail "three switches should have left the window in the normal band"
for press in "3 $LAMP" "3 $OT_SPOT" "3 $COMPUTE_SPOT" "3 $FL_SPOT" \
    "2 ${BACKGROUND_SPOTS[0]}" "1 ${BACKGROUND_SPOTS[1]}" "3 $LT_SPOT" "3 $CT_SPOT"; do
    read -r button x y <<<"$press"
    click_at "$button" "$x $y"
    case "$x $y" in
    "$LT_SPOT" | "$CT_SPOT" | "$FL_SPOT") xdotool key Escape ;; # the control's own menu
    esac
    toggle
done
expect_position 0 0

note "a left drag on the background moves the window by the pointer's travel"
drag "${BACKGROUND_SPOTS[0]}" 300 200
read_geometry
dragged_x=$X dragged_y=$Y
((dragged_x >= 300 && dragged_y >= 200)) || fail "the window moved to ($X, $Y), less than the drag"

note "after the release the window no longer follows the pointer"
for spot in "${BACKGROUND_SPOTS[@]}" "${BACKGROUND_SPOTS[@]}"; do
    toggle "$spot"
done
move_pointer_by 40 30
toggle
expect_position "$dragged_x" "$dragged_y"

note "drags that start on a control or with another button do not move the window"
for held in "1 $FL_SPOT" "1 $LT_SPOT" "1 $COMPUTE_SPOT" "2 ${BACKGROUND_SPOTS[1]}"; do
    read -r button x y <<<"$held"
    drag_with "$button" "$x $y" 60 40
    toggle
    expect_position "$dragged_x" "$dragged_y"
done
# The right press of these switches the band.
drag_with 3 "${BACKGROUND_SPOTS[1]}" 60 40
flip_band
toggle
expect_position "$dragged_x" "$dragged_y"
point_at "${BACKGROUND_SPOTS[1]}"
xdotool mousedown 3 mousedown 1
move_pointer_by 30 20
move_pointer_by 30 20
xdotool mouseup 1 mouseup 3
flip_band
toggle
expect_position "$dragged_x" "$dragged_y"

note "a second drag moves it again, also towards the corner"
drag "${BACKGROUND_SPOTS[1]}" -150 -100
read_geometry
dragged_x=$X dragged_y=$Y

note "the lamp saves the place and the band"
click_at 1 "$LAMP"
expect_exit 0
expect_settings "$dragged_x" "$dragged_y" "$band"
grep -qx '\[Setari\]' "$SETTINGS" || fail "the new settings file has no [Setari] header"

note "the next run starts there"
start_mirvane
expect_position "$dragged_x" "$dragged_y"
expect_band "$band"
toggle
click_at 1 "$LAMP"
expect_exit 0
expect_settings "$dragged_x" "$dragged_y" "$band"
