#!/usr/bin/env bash
# On an X screen of 192 dpi (Xft.dpi), Qt draws at a device pixel ratio of 2:
# the window has twice the pixels, the picture is the one drawn for that
# density, and positions are still saved in twips of logical pixels.
source "$(dirname "$0")/harness.sh"

WINDOW_WIDTH=732
WINDOW_HEIGHT=404

# The colour of one device pixel of the window's own picture, as "R G B".
device_pixel() {
    xwd -id "$WID" -silent | xwdtopnm 2>/dev/null | pamcut -left "$1" -top "$2" -width 1 -height 1 |
        pnmtoplainpnm | tail -n +4 | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'
}

pixel_is() {
    [ "$(device_pixel "$1" "$2")" = "$3" ]
}

expect_pixel() {
    local x=$1 y=$2 expected=$3 actual
    actual=$(device_pixel "$x" "$y")
    [ "$actual" = "$expected" ] || fail "device pixel ($x, $y) is \"$actual\", expected \"$expected\""
}

start_desktop
echo 'Xft.dpi: 192' | xrdb -merge
start_mirvane
expect_band above

note "the region colours stand at twice their coordinates"
# The picture is drawn in one paint.
wait_until 10 "the panel to be painted" pixel_is 300 260 "66 66 66"
expect_pixel 301 261 "66 66 66"
expect_pixel 400 0 "99 99 99"      # raised edge, top row
expect_pixel 400 1 "99 99 99"
expect_pixel 0 200 "88 88 88"      # raised edge, left column
expect_pixel 400 24 "8 8 8"        # title separator, dark row
expect_pixel 400 27 "57 57 57"     # title separator, light row
expect_pixel 560 86 "128 128 128"  # circuit outline, top side
expect_pixel 400 90 "64 64 64"     # an entry field
xwd -id "$WID" -silent | xwdtopnm 2>/dev/null | pamcut -left 708 -top 10 -width 14 -height 8 |
    pnmtoplainpnm | tail -n +4 | tr -s ' \n' ' ' | grep -q ' 181 255 0 ' ||
    fail "the lamp's core #B5FF00 is not within its doubled box"

note "a position on this screen is saved in twips of logical pixels"
wmctrl -i -r "$WID" -e "0,200,100,-1,-1"
expect_position 200 100
click_at 1 "716 12"
expect_exit 0
expect_settings 100 50 above
