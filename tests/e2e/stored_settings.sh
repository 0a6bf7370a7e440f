#!/usr/bin/env bash
# What the program makes of settings files that it did not write itself.
source "$(dirname "$0")/harness.sh"

# name | lines of the settings file | expected x, y and band at start-up
cases=(
    "lower-case left|[Setari]|Top= 450|left= 1500|OnTop= 0|=100 30 normal"
    "keys and section in other cases|[setari]|TOP= 3000|LEFT= 6000|ontop=-1|=400 200 above"
    "text after the numbers, no blank before them|[Setari]|Top=1200xyz|Left=750 twips|OnTop=1|=50 80 above"
    "words in place of numbers|[Setari]|Top=abc|Left=|OnTop=yes|=0 0 normal"
    "no OnTop entry|[Setari]|Top= 1500|Left= 4500|=300 100 above"
    "partly off the screen|[Setari]|Top= 13500|Left=-1500|OnTop= 0|=-100 900 normal"
    "entries outside the section|Top= 1500|Left= 1500|OnTop= 0|[Andere]|Top= 3000|Left= 3000|OnTop= 0|=0 0 above"
    "empty file|=0 0 above"
)

start_desktop
for case in "${cases[@]}"; do
    IFS='|' read -r -a fields <<<"$case"
    name=${fields[0]} expected=${fields[-1]#=}
    read -r x y band <<<"$expected"
    note "$name"
    rm -rf "$SETTINGS_DIR"
    write_settings "${fields[@]:1:${#fields[@]}-2}"
    start_mirvane
    expect_position "$x" "$y"
    expect_band "$band"
    click_at 1 "$LAMP"
    expect_exit 0
    expect_settings "$x" "$y" "$band"
done

# openbox keeps a part of every window on the screen, so a place wholly off
# it shows in what the program asks for rather than where the window ends up.
note "wholly off the screen"
for stored in "30000 1500" "-15000 -6000"; do
    read -r left top <<<"$stored"
    write_settings '[Setari]' "Top=$top" "Left=$left" 'OnTop= 0'
    start_mirvane
    location=$(requested_location)
    [ "$location" = "$((left / TWIPS_PER_PIXEL)), $((top / TWIPS_PER_PIXEL))" ] ||
        fail "the program asked for the place \"$location\" for Left=$left and Top=$top"
    wmctrl -i -c "$WID"
    expect_exit 0
done

# X11 places windows only at 16-bit coordinates: an edge beyond them is asked
# for at the nearest place the display can hold, and openbox brings the
# window back from there; what is saved is where it ends up.
note "beyond what the display can place"
for stored in "600000 32401" "-1e400 -32768"; do
    read -r left asked <<<"$stored"
    write_settings '[Setari]' 'Top= 1500' "Left=$left" 'OnTop= 0'
    start_mirvane
    location=$(requested_location)
    [ "$location" = "$asked, 100" ] || fail "the program asked for the place \"$location\" for Left=$left"
    read_geometry
    wait_until 10 "the window to come to rest" window_rests
    wmctrl -i -c "$WID"
    expect_exit 0
    expect_settings "$X" "$Y" normal
done

# Bytes that are no UTF-8 text hide neither the entries nor themselves: the
# window starts where the file says, and closing it where it stands writes
# the file back byte for byte.
note "a file with bytes that are not UTF-8"
rm -rf "$SETTINGS_DIR"
mkdir -p "$SETTINGS_DIR"
printf '; r\xe9glages\n[Setari]\nTop= 1500\n\xff\xfe\x00\x93\nLeft= 1500\nOnTop= 0\nSeries=E12\n[Fen\xeatre]\nx=\xc0\xaf' >"$SETTINGS"
cp "$SETTINGS" "$WORK/latin1.conf"
start_mirvane
expect_position 100 100
expect_band normal
click_at 1 "$LAMP"
expect_exit 0
cmp -s "$SETTINGS" "$WORK/latin1.conf" || fail "saving changed bytes that it had no reason to change"

note "a folder in place of the file"
rm -rf "$SETTINGS_DIR"
mkdir -p "$SETTINGS"
start_mirvane
expect_position 0 0
expect_band above
click_at 1 "$LAMP"
expect_exit 0
[ -d "$SETTINGS" ] || fail "the folder in place of the settings file is gone"
