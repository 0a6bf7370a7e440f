# Sourced by the end-to-end tests' harness and by the benchmarks that watch a
# window on screen: an X server (Xvfb) and openbox of their own, on a free
# display, with a fresh home and runtime folder in $WORK. Everything started
# here is ended, and $WORK removed, when the script exits.

set -euo pipefail

WORK=$(mktemp -d "${TMPDIR:-/tmp}/mirvane-desktop.XXXXXX")
export HOME=$WORK/home
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The layout is in pixels at 15 twips per pixel: the screen must be 96 dpi and
# nothing may scale the window.
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI \
      QT_AUTO_SCREEN_SCALE_FACTOR WAYLAND_DISPLAY
SCREEN_WIDTH=1280
SCREEN_HEIGHT=1024

XVFB_PID= OPENBOX_PID=

# Replaced by a script that has more to tell when something fails.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

process_state() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    stat=${stat##*) }
    echo "${stat%% *}"
}

end_process() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || return 0
    local tries=0
    while kill -0 "$pid" 2>/dev/null && [ "$(process_state "$pid")" != Z ] && ((tries++ < 40)); do
        sleep 0.05
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

end_desktop() {
    end_process "$OPENBOX_PID"
    end_process "$XVFB_PID"
    rm -rf "$WORK"
}
trap end_desktop EXIT
trap 'exit 1' TERM INT HUP

# Every deadline of the end-to-end tests is multiplied by
# MIRVANE_TEST_TIMEOUT_SCALE (1 unless set; a decimal such as 2.5 will do), so
# that a slow or busy machine can give them longer: a wait that ends as soon
# as its state is there costs nothing more when nothing is broken.
TIMEOUT_SCALE=${MIRVANE_TEST_TIMEOUT_SCALE:-1}
[[ $TIMEOUT_SCALE =~ ^([0-9]+)(\.([0-9]*))?$ ]] || {
    echo "MIRVANE_TEST_TIMEOUT_SCALE is \"$TIMEOUT_SCALE\", not a number such as 2 or 2.5" >&2
    exit 1
}
fraction=${BASH_REMATCH[3]}00
TIMEOUT_SCALE_PERCENT=$((10#${BASH_REMATCH[1]} * 100 + 10#${fraction:0:2}))
unset fraction
((TIMEOUT_SCALE_PERCENT > 0)) || {
    echo "MIRVANE_TEST_TIMEOUT_SCALE must be more than 0" >&2
    exit 1
}

# scaled SECONDS: the whole seconds that a deadline of SECONDS becomes, at
# least 1.
scaled() {
    local seconds=$((($1 * TIMEOUT_SCALE_PERCENT + 99) / 100))
    echo $((seconds > 0 ? seconds : 1))
}

# The limit's text in a failure: the scaled seconds, and how they came about
# where the factor is not 1.
limit_text() {
    if ((TIMEOUT_SCALE_PERCENT == 100)); then
        echo "$1 s"
    else
        echo "$(scaled "$1") s ($1 s × MIRVANE_TEST_TIMEOUT_SCALE=$TIMEOUT_SCALE)"
    fi
}

# Microseconds since the epoch, whatever decimal separator the locale that a
# test chose gives bash's clock.
now_us() {
    echo "${EPOCHREALTIME//[!0-9]/}"
}

# wait_until LIMIT WHAT COMMAND...: polls COMMAND until it succeeds, for up to
# LIMIT seconds times the scale; the limit is generous because it only
# matters when something is broken.
wait_until() {
    local limit=$1 what=$2
    shift 2
    local deadline=$(($(now_us) + $(scaled "$limit") * 1000000))
    until "$@"; do
        (($(now_us) < deadline)) || fail "timed out after $(limit_text "$limit") waiting for $what"
        sleep 0.05
    done
}

display_written() {
    read -r DISPLAY_NUMBER <"$WORK/display"
}

root_has_wm() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #'
}

# openbox names itself on the root window before it has finished starting,
# and a request that reaches it in that time, such as a client's map request,
# waits unanswered until some later event wakes it. A window of the desktop's
# own that openbox has framed shows that it answers; the window is mapped
# again on every try, so that a request left waiting is followed by a fresh one.
PROBE_TITLE=mirvane-desktop-probe

probe_framed() {
    local window
    window=$(xdotool search --limit 1 --name "^$PROBE_TITLE\$" 2>/dev/null) || return 1
    [ -n "$window" ] || return 1
    xprop -id "$window" WM_STATE 2>/dev/null | grep -q 'window state: Normal' && return 0
    xdotool windowmap "$window" 2>/dev/null
    return 1
}

start_openbox() {
    openbox --sm-disable >>"$WORK/openbox.log" 2>&1 &
    OPENBOX_PID=$!
}

# On a busy machine where many X servers come and go, openbox now and then
# gives up at once ("Failed to open the display") on a server that answers
# every other client: it is started again until it manages the screen.
openbox_manages() {
    root_has_wm && return 0
    local state
    state=$(process_state "$OPENBOX_PID")
    if [ -z "$state" ] || [ "$state" = Z ]; then
        wait "$OPENBOX_PID" 2>/dev/null || true
        echo "--- openbox ended before it managed the screen ($(tail -n 1 "$WORK/openbox.log")); starting it again" >&2
        start_openbox
    fi
    return 1
}

await_window_manager() {
    wait_until 20 "openbox to manage the screen" openbox_manages
    local probe
    xlogo -title "$PROBE_TITLE" -geometry 8x8+0+0 >/dev/null 2>&1 &
    probe=$!
    wait_until 20 "openbox to frame a window" probe_framed
    end_process "$probe"
}

start_desktop() {
    : >"$WORK/display"
    Xvfb -displayfd 3 -screen 0 "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24" -dpi 96 -nolisten tcp \
        3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_until 20 "Xvfb to report its display" display_written
    export DISPLAY=:$DISPLAY_NUMBER
    # A key that xdotool holds longer than the server's repeat delay, as it
    # may on a busy machine, would otherwise reach the program twice.
    xset r off
    : >"$WORK/openbox.log"
    start_openbox
    await_window_manager
}
