# Sourced by every end-to-end test, with the path of the built program as the
# test's first argument. Each test gets an X server and an openbox of its own,
# on a free display, and a fresh home and settings folder, so that tests can
# run side by side. Everything started here is ended when the test exits.

set -euo pipefail

MIRVANE=$(realpath "${1:?usage: $0 path/to/mirvane}")
[ -x "$MIRVANE" ] || { echo "not an executable: $MIRVANE" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

export XDG_CONFIG_HOME=$WORK/config
mkdir -p "$XDG_CONFIG_HOME"
SETTINGS_DIR=$XDG_CONFIG_HOME/Mirvane
SETTINGS=$SETTINGS_DIR/Mirvane.conf
TWIPS_PER_PIXEL=15

# Where a press reaches the window itself rather than one of its controls.
BACKGROUND_SPOTS=("120 185" "30 130" "200 6")
LAMP="358 6"
COMPUTE_SPOT="290 100"
LT_SPOT="140 52"
CT_SPOT="142 102"
FL_SPOT="120 154"
OT_SPOT="352 17"

MIRVANE_PID= WID=

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ] && [ -n "$WID" ]; then
        echo "--- window $WID" >&2
        xdotool getwindowgeometry "$WID" >&2 2>&1 || true
        xprop -id "$WID" _NET_WM_STATE >&2 2>&1 || true
    fi
    if [ -f "$SETTINGS" ]; then
        echo "--- $SETTINGS" >&2
        cat -A "$SETTINGS" >&2 || true
    fi
    if [ -s "$WORK/mirvane.log" ]; then
        echo "--- program output" >&2
        cat "$WORK/mirvane.log" >&2
    fi
    exit 1
}

note() {
    echo "--- $*"
}

cleanup() {
    end_process "$MIRVANE_PID"
    end_desktop
}
trap cleanup EXIT

# -------------------------------------------------------------------------
# The program and its window

# Runs an X query until it succeeds, for up to 10 s (scaled), and prints what
# the successful try printed. A query dies of an X error (BadWindow) when a
# window that it looks at vanishes meanwhile, as the frame of a window that has
# just closed does while a search walks the window tree: that is a failed try,
# not a failure of the test. A query that never succeeds says so, and fails.
x_query() {
    local deadline=$(($(now_us) + $(scaled 10) * 1000000)) output=$WORK/x_query.$BASHPID
    until "$@" >"$output" 2>/dev/null; do
        (($(now_us) < deadline)) || {
            echo "x_query: \"$*\" failed every try for $(limit_text 10)" >&2
            return 1
        }
        sleep 0.05
    done
    cat "$output"
}

window_ready() {
    x_query xwininfo -id "$WID" | grep -q 'Map State: IsViewable' || return 1
    read_geometry
    [ "$WIDTH" = "${WINDOW_WIDTH:-366}" ] && [ "$HEIGHT" = "${WINDOW_HEIGHT:-202}" ]
}

start_mirvane() {
    # Emptied here rather than by the child's redirection, so that nothing
    # read after the start can come from the run before.
    : >"$WORK/mirvane.log"
    "$MIRVANE" >"$WORK/mirvane.log" 2>&1 &
    MIRVANE_PID=$!
    await_window
}

# One search for the window of the program started as MIRVANE_PID. Not
# xdotool's --sync, which gives up at the first X error.
window_found() {
    WID=$(x_query xdotool search --all --onlyvisible --pid "$MIRVANE_PID" --name '^Mirvane$' |
        head -n 1)
    [ -n "$WID" ]
}

# Waits for the window of the program started as MIRVANE_PID.
await_window() {
    wait_until 20 "a visible window named Mirvane" window_found
    wait_until 10 "the window to be mapped at ${WINDOW_WIDTH:-366} x ${WINDOW_HEIGHT:-202}" window_ready
}

# X, Y, WIDTH and HEIGHT of the window on the screen. openbox gives the
# frameless window a frame without border or title, so the window's own
# corner is where the program says it is.
read_geometry() {
    local key value
    X= Y= WIDTH= HEIGHT=
    while IFS='=' read -r key value; do
        case $key in
        X | Y | WIDTH | HEIGHT) printf -v "$key" '%s' "$value" ;;
        esac
    done < <(x_query xdotool getwindowgeometry --shell "$WID")
    [ -n "$X" ]
}

at_position() {
    read_geometry && [ "$X" = "$1" ] && [ "$Y" = "$2" ]
}

expect_position() {
    wait_until 10 "the window at ($1, $2)" at_position "$1" "$2"
}

# The stacking band as openbox records it.
is_above() {
    x_query xprop -id "$WID" _NET_WM_STATE | grep -q '_NET_WM_STATE_ABOVE'
}

is_normal() {
    local state
    state=$(x_query xprop -id "$WID" _NET_WM_STATE) || return 1
    [[ $state != *_NET_WM_STATE_ABOVE* ]]
}

# expect_band above|normal
expect_band() {
    case $1 in
    above) wait_until 10 "_NET_WM_STATE_ABOVE on the window" is_above ;;
    normal) wait_until 10 "_NET_WM_STATE_ABOVE to be off" is_normal ;;
    *) fail "unknown band $1" ;;
    esac
}

# Whether the on-top indicator under the lamp shows its caption: the panel
# there is dark grey, the caption's letters light grey.
indicator_shown() {
    x_query xwd -id "$WID" -silent | xwdtopnm 2>/dev/null | pamcut -left 350 -top 14 -width 13 -height 10 |
        pnmtoplainpnm | tail -n +4 | tr -s ' ' '\n' | awk '$1 > 128 { lit = 1 } END { exit !lit }'
}

indicator_hidden() {
    ! indicator_shown
}

# expect_indicator shown|hidden
expect_indicator() {
    wait_until 10 "the on-top indicator to be $1" "indicator_$1"
}

# The place that the program asked the window manager for when it mapped
# the window, as "X, Y".
requested_location() {
    x_query xprop -id "$WID" WM_NORMAL_HINTS | sed -n 's/^[[:space:]]*user specified location: //p'
}

is_active() {
    [ "$(x_query xdotool getactivewindow)" = "$WID" ]
}

process_ended() {
    local state
    state=$(process_state "$MIRVANE_PID")
    [ -z "$state" ] || [ "$state" = Z ]
}

# Waits for the program to end and checks its exit status.
expect_exit() {
    local expected=${1:-0} status=0
    wait_until 10 "the program to end" process_ended
    wait "$MIRVANE_PID" 2>/dev/null || status=$?
    MIRVANE_PID= WID=
    [ "$status" = "$expected" ] || fail "the program ended with status $status, expected $expected"
}

# -------------------------------------------------------------------------
# The pointer and the keyboard; positions are relative to the window.

pointer_at() {
    read_pointer && [ "$PX" = "$1" ] && [ "$PY" = "$2" ]
}

# Moves the pointer to "X Y" of the window. xdotool's own --sync waits for a
# movement and so hangs when the pointer is there already.
point_at() {
    local x y
    read -r x y <<<"$1"
    read_geometry || fail "the window has no geometry"
    xdotool mousemove $((X + x)) $((Y + y))
    wait_until 10 "the pointer at ($x, $y) of the window" pointer_at $((X + x)) $((Y + y))
}

move_pointer_by() {
    read_pointer
    local x=$((PX + $1)) y=$((PY + $2))
    xdotool mousemove "$x" "$y"
    wait_until 10 "the pointer at ($x, $y)" pointer_at "$x" "$y"
}

# click BUTTON "X Y"
click_at() {
    point_at "$2"
    xdotool click "$1"
}

right_press() {
    click_at 3 "$1"
}

type_text() {
    xdotool type --delay 60 "$1"
}

clipboard_holds() {
    xdotool key --clearmodifiers ctrl+a ctrl+c
    [ "$(timeout "$(scaled 2)" xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}

# The text of the field that has the focus, read through the clipboard.
expect_focused_text() {
    wait_until 10 "the focused field to read \"$1\"" clipboard_holds "$1"
}

# -------------------------------------------------------------------------
# The settings file

# The stored text of an edge of PIXELS: a blank before a number that is not
# negative.
twips_text() {
    local twips=$(($1 * TWIPS_PER_PIXEL))
    if ((twips < 0)); then echo "$twips"; else echo " $twips"; fi
}

# write_settings LINE...: the settings file with these lines, or empty.
write_settings() {
    mkdir -p "$SETTINGS_DIR"
    : >"$SETTINGS"
    (($# == 0)) || printf '%s\n' "$@" >"$SETTINGS"
}

# expect_settings LEFT TOP above|normal: the file holds what the program
# writes for a window at (LEFT, TOP) pixels in that band.
expect_settings() {
    local on_top
    case $3 in
    above) on_top=-1 ;;
    normal) on_top=" 0" ;;
    *) fail "unknown band $3" ;;
    esac
    [ -f "$SETTINGS" ] || fail "no settings file at $SETTINGS"
    # A header that was there already keeps its spelling.
    grep -qix '\[Setari\]' "$SETTINGS" || fail "the settings have no [Setari] section"
    local key expected actual
    for key in Top Left OnTop; do
        case $key in
        Top) expected=$(twips_text "$2") ;;
        Left) expected=$(twips_text "$1") ;;
        OnTop) expected=$on_top ;;
        esac
        actual=$(awk '/^\[/ { inside = tolower($0) == "[setari]"; next } inside' "$SETTINGS" |
            sed -n "s/^$key=//p")
        [ "$actual" = "$expected" ] || fail "the settings hold $key=\"$actual\", expected $key=\"$expected\""
    done
}

# -------------------------------------------------------------------------
# Dragging

# PX and PY: where the pointer is on the screen.
read_pointer() {
    local key value
    PX= PY=
    while IFS='=' read -r key value; do
        case $key in
        X) PX=$value ;;
        Y) PY=$value ;;
        esac
    done < <(x_query xdotool getmouselocation --shell)
}

# Whether the window has stayed where read_geometry last found it.
window_rests() {
    local x=$X y=$Y
    sleep 0.1
    read_geometry && [ "$X" = "$x" ] && [ "$Y" = "$y" ]
}

# drag "X Y" DX DY: presses the left button at a point of the window, moves
# the pointer until the window starts to follow it, then by DX, DY more, and
# releases. The window must have followed that travel exactly: the move
# starts where the pointer is when the program hands it to the window
# manager, so the steps before that are not counted.
drag() {
    local dx=$2 dy=$3 steps=0
    point_at "$1"
    read_geometry
    local x0=$X y0=$Y
    xdotool mousedown 1
    while read_geometry && [ "$X" = "$x0" ] && [ "$Y" = "$y0" ]; do
        ((steps++ < 100)) || { xdotool mouseup 1; fail "the window did not follow a left drag"; }
        move_pointer_by 1 1
        sleep 0.05
    done
    # The pointer now rests; once openbox has caught up with it, the window
    # stands where the rest of the travel starts from.
    wait_until 10 "the window to catch up with the pointer" window_rests
    local x1=$X y1=$Y step
    for step in 1 2 3 4; do
        move_pointer_by $((dx / 4)) $((dy / 4))
    done
    move_pointer_by $((dx % 4)) $((dy % 4))
    xdotool mouseup 1
    expect_position $((x1 + dx)) $((y1 + dy))
}

# drag_with BUTTON "X Y" DX DY: holds BUTTON from a point of the window while
# the pointer travels by DX, DY, for drags that must not move the window.
drag_with() {
    local button=$1 dx=$3 dy=$4 step
    point_at "$2"
    xdotool mousedown "$button"
    for step in 1 2 3 4; do
        move_pointer_by $((dx / 4)) $((dy / 4))
    done
    xdotool mouseup "$button"
}

# menus_shown N: the program shows N menus, open submenus included, so that
# keys sent now reach the last one opened. Qt maps a menu as an
# override-redirect window of the program's class, and a tooltip as one whose
# type says so. A search that an X error cut short, as when a window vanishes
# meanwhile, lacks the program's own window and counts as no answer.
menus_shown() {
    local ids id count=0
    ids=$(xdotool search --onlyvisible --pid "$MIRVANE_PID" --classname '^mirvane$' 2>/dev/null) ||
        return 1
    [[ $'\n'$ids$'\n' == *$'\n'$WID$'\n'* ]] || return 1
    for id in $ids; do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP &&
            continue
        count=$((count + 1))
    done
    ((count == $1))
}

# choose_series "X Y" N: in the context menu of the field at X Y, the series
# N places below E6 under Standard values (the entry after Solve from a
# frequency): 2 is E24.
choose_series() {
    local step
    right_press "$1"
    wait_until 10 "the field's menu to open" menus_shown 1
    xdotool key Down Down Right
    wait_until 10 "the series menu to open" menus_shown 2
    for ((step = 0; step < $2; step++)); do
        xdotool key Down
    done
    xdotool key Return
    wait_until 10 "the menus to close" menus_shown 0
}

# Opens the result line's menu by a right press. Qt takes a second right
# press at the same spot within the double-click time for a double click,
# which closes the menu that the first opened: the presses alternate between
# two spots of the line.
FL_SPOTS=("$FL_SPOT" "150 154")
result_menu_presses=0
open_result_menu() {
    right_press "${FL_SPOTS[result_menu_presses++ % 2]}"
    wait_until 10 "the result line's menu to open" menus_shown 1
}

details_hold() {
    timeout "$(scaled 2)" xclip -o -selection clipboard 2>/dev/null | grep -qxF "$1"
}

# The one line of the details with a percentage, the tolerance band's, names
# the series.
details_hold_band_of() {
    local band
    band=$(timeout "$(scaled 2)" xclip -o -selection clipboard 2>/dev/null | grep -F "%") ||
        return 1
    [[ $band != *$'\n'* && $band == *"$1 "* ]]
}

# Copy details, the third entry of the result line's menu.
copy_details() {
    open_result_menu
    xdotool key Down Down Down Return
    wait_until 10 "the menu to close" menus_shown 0
}

# expect_details LINE: Copy details gives a line that is LINE.
expect_details() {
    copy_details
    wait_until 10 "the details to hold \"$1\"" details_hold "$1"
}

# expect_tolerance_band SERIES: Copy details gives the tolerance band of
# SERIES, whose text and figures the calculator's tests check.
expect_tolerance_band() {
    copy_details
    wait_until 10 "the details to hold the band of $1" details_hold_band_of "$1"
}
