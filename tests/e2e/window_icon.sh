#!/usr/bin/env bash
# The window carries the program's icon for the task bar and the task
# switcher, at 48 and at 96 pixels, each pixel as the icon is drawn.
#
#   window_icon.sh path/to/mirvane path/to/pictures
source "$(dirname "$0")/harness.sh"
PICTURES=$(realpath "${2:?usage: $0 path/to/mirvane path/to/pictures}")

start_desktop
start_mirvane

note "the window's icon holds both sizes, pixel for pixel"
xprop -id "$WID" -f _NET_WM_ICON 32c _NET_WM_ICON >"$WORK/icon.txt"
pngtopam -alphapam "$PICTURES/icon.png" >"$WORK/icon.pam"
pngtopam -alphapam "$PICTURES/icon@2x.png" >"$WORK/icon@2x.pam"
mismatch=$(python3 - "$WORK/icon.txt" "$WORK/icon.pam" "$WORK/icon@2x.pam" <<'PYTHON'
import re
import sys

# _NET_WM_ICON is a run of icons, each its width, its height and its pixels
# as ARGB numbers.
numbers = [int(n) for n in re.findall(r"\d+", open(sys.argv[1]).read().partition("=")[2])]
icons = {}
while numbers:
    width, height = numbers[0], numbers[1]
    icons[width] = numbers[2:2 + width * height]
    numbers = numbers[2 + width * height:]

for path in sys.argv[2:]:
    pam = open(path, "rb").read()
    width = int(re.search(rb"WIDTH (\d+)", pam).group(1))
    drawn = pam[len(pam) - width * width * 4:]
    shown = icons.get(width)
    if shown is None or len(shown) != width * width:
        print(f"no icon of {width} pixels in {sorted(icons)}")
        continue
    for index, argb in enumerate(shown):
        red, green, blue, alpha = drawn[index * 4:index * 4 + 4]
        if (argb >> 24) != alpha:
            print(f"pixel {index} of the {width}-pixel icon has alpha {argb >> 24}, drawn {alpha}")
            break
        # Colours of partly transparent pixels pass through premultiplied
        # alpha, which rounds them by up to 255 / alpha.
        slack = 0 if alpha in (0, 255) else -(-255 // alpha)
        if alpha and any(abs(((argb >> shift) & 0xFF) - value) > slack
                         for shift, value in ((16, red), (8, green), (0, blue))):
            print(f"pixel {index} of the {width}-pixel icon is #{argb & 0xFFFFFF:06X}, "
                  f"drawn #{red:02X}{green:02X}{blue:02X}")
            break
PYTHON
)
[ -z "$mismatch" ] || fail "$mismatch"

click_at 1 "$LAMP"
expect_exit 0
