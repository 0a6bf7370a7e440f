# Sourced by bench/startup.sh and bench/idle.sh, with the build folder as the
# command's first argument (build/ by default): an X server (Xvfb) and openbox
# on a free display, and a home and runtime folder of their own. Everything
# started here is ended, and the folders removed, when the command exits.

set -euo pipefail

BUILD=$(realpath "${1:-build}")

# need PROGRAM...: the built programs that the command runs.
need() {
    local program
    for program; do
        [ -x "$BUILD/$program" ] || {
            echo "$BUILD/$program is missing: build it first, e.g. cmake --build $BUILD" >&2
            exit 1
        }
    done
}

WORK=$(mktemp -d "${TMPDIR:-/tmp}/mirvane-bench.XXXXXX")
export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The window is laid out in pixels at 96 dpi: nothing may scale it.
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI \
      QT_AUTO_SCREEN_SCALE_FACTOR WAYLAND_DISPLAY

XVFB_PID= OPENBOX_PID=

end_process() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

cleanup() {
    end_process "$OPENBOX_PID"
    end_process "$XVFB_PID"
    rm -rf "$WORK"
}
trap cleanup EXIT

# wait_for SECONDS WHAT COMMAND...: polls until the command succeeds.
wait_for() {
    local deadline=$((SECONDS + $1)) what=$2
    shift 2
    until "$@"; do
        ((SECONDS < deadline)) || { echo "timed out waiting for $what" >&2; exit 1; }
        sleep 0.05
    done
}

display_written() { read -r DISPLAY_NUMBER <"$WORK/display"; }
root_has_wm() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #'; }

start_desktop() {
    : >"$WORK/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp \
        3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_for 20 "Xvfb to report its display" display_written
    export DISPLAY=:$DISPLAY_NUMBER
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    OPENBOX_PID=$!
    wait_for 20 "openbox to manage the screen" root_has_wm
}
