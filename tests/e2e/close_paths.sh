#!/usr/bin/env bash
# Every way of closing the window saves its place and band, which the next
# run restores; a killed program leaves the settings as they were.
source "$(dirname "$0")/harness.sh"

# On a busy machine a close key is now and then lost on its way, the key
# itself or the close request that openbox makes of it: the window stays,
# active and normal. So the key is pressed again, every 2 s (scaled), until
# the program ends or the deadline passes, and the test says how many
# presses it took.
PRESSES=0 NEXT_PRESS=0
ended_after_pressing() {
    process_ended && return 0
    if (($(now_us) >= NEXT_PRESS)); then
        is_active || return 1
        xdotool key "$1"
        PRESSES=$((PRESSES + 1)) NEXT_PRESS=$(($(now_us) + $(scaled 2) * 1000000))
    fi
    return 1
}

press_until_ended() {
    wait_until 10 "the window to be active" is_active
    PRESSES=0 NEXT_PRESS=0
    wait_until 10 "the program to end on $1" ended_after_pressing "$1"
    note "$1 closed the window after $PRESSES press(es)"
}

close_by() {
    case $1 in
    lamp) click_at 1 "$LAMP" ;;
    wm-close) wmctrl -i -c "$WID" ;;
    alt-f4) press_until_ended alt+F4 ;;
    ctrl-q) press_until_ended ctrl+q ;;
    SIG*) kill -s "${1#SIG}" "$MIRVANE_PID" ;;
    *) fail "unknown way to close: $1" ;;
    esac
}

other_band() {
    if [ "$1" = above ]; then echo normal; else echo above; fi
}

start_desktop
write_settings '[Setari]' 'Top= 1500' 'Left= 4500' 'OnTop= 0'
x=300 y=100 band=normal
run=0
for path in lamp wm-close alt-f4 ctrl-q SIGTERM SIGINT SIGHUP SIGKILL; do
    note "closing by $path"
    start_mirvane
    expect_position "$x" "$y"
    expect_band "$band"

    # The window manager moves the window, then a right press switches the
    # band; the switch shows that the program has also seen the move.
    run=$((run + 1))
    moved_x=$((40 + 110 * run)) moved_y=$((30 + 90 * run))
    wmctrl -i -r "$WID" -e "0,$moved_x,$moved_y,-1,-1"
    expect_position "$moved_x" "$moved_y"
    right_press "${BACKGROUND_SPOTS[0]}"
    switched=$(other_band "$band")
    expect_band "$switched"

    if [ "$path" = SIGKILL ]; then
        cp "$SETTINGS" "$WORK/before-kill.conf"
        close_by SIGKILL
        expect_exit 137
        cmp -s "$SETTINGS" "$WORK/before-kill.conf" || fail "SIGKILL changed the settings"
    else
        close_by "$path"
        expect_exit 0
        expect_settings "$moved_x" "$moved_y" "$switched"
        x=$moved_x y=$moved_y band=$switched
    fi
done

note "after the kill the last saved place and band come back"
start_mirvane
expect_position "$x" "$y"
expect_band "$band"
close_by lamp
expect_exit 0
expect_settings "$x" "$y" "$band"
