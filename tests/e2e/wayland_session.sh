#!/usr/bin/env bash
# On a Wayland session the program goes to XWayland's X11, where it can place
# its window and keep it on top, unless the user chose a platform; without
# XWayland it runs on Wayland itself. A headless weston is the compositor.
source "$(dirname "$0")/harness.sh"

WESTON_PID=
end_weston() {
    end_process "$WESTON_PID"
    cleanup
}
trap end_weston EXIT

compositor_listens() {
    [ -S "$XDG_RUNTIME_DIR/mirvane-test" ]
}

# The program has handed its window's first frame to the compositor, as the
# protocol log of WAYLAND_DEBUG shows it.
drawn_on_wayland() {
    grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$WORK/mirvane.log"
}

# The log emptied here, before the program starts: the redirection of the
# command that starts it happens in the child, so without this the wait
# could read the last run's log, find its frame and end the new program
# before it has set up its handling of SIGTERM.
new_log() {
    : >"$WORK/mirvane.log"
}

start_desktop
weston --backend=headless-backend.so --socket=mirvane-test --idle-time=0 --no-config \
    >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
wait_until 20 "weston to listen" compositor_listens
unset QT_QPA_PLATFORM
export XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=mirvane-test

note "with XWayland there, the window is an X11 window at its place, on top"
start_mirvane
expect_position 0 0
expect_band above
click_at 1 "$LAMP"
expect_exit 0

note "a platform that the user chose is kept, XWayland or not"
new_log
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$MIRVANE" >"$WORK/mirvane.log" 2>&1 &
MIRVANE_PID=$!
wait_until 20 "the window to be drawn on Wayland" drawn_on_wayland
[ -n "$(process_state "$MIRVANE_PID")" ] || fail "the program did not stay up on Wayland"
[ -z "$(xdotool search --all --pid "$MIRVANE_PID" 2>/dev/null)" ] ||
    fail "the program opened an X11 window although the user chose Wayland"
kill -TERM "$MIRVANE_PID"
expect_exit 0

note "without XWayland it still runs, and a close request still saves"
rm -f "$SETTINGS"
new_log
(unset DISPLAY; WAYLAND_DEBUG=1 exec "$MIRVANE") >"$WORK/mirvane.log" 2>&1 &
MIRVANE_PID=$!
wait_until 20 "the window to be drawn on Wayland" drawn_on_wayland
[ -n "$(process_state "$MIRVANE_PID")" ] || fail "the program did not stay up on Wayland"
kill -TERM "$MIRVANE_PID"
expect_exit 0
expect_settings 0 0 above
