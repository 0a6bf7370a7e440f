#!/usr/bin/env bash
# The built program's command line, without a graphical session: every row
# gives the exit status, what standard output and standard error hold (an
# extended regular expression for the whole text, or empty for nothing at
# all; standard error, where something is expected, is one line), and the
# command. A run that tried to open a window would end in Qt's abort.
#
#   bash tests/command_line.sh path/to/mirvane VERSION
set -uo pipefail

MIRVANE=$(realpath "${1:?usage: $0 path/to/mirvane VERSION}")
VERSION=${2:?usage: $0 path/to/mirvane VERSION}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export HOME=$WORK XDG_CONFIG_HOME=$WORK/config XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

failures=0

# check STATUS STDOUT STDERR COMMAND...
check() {
    local status=$1 out=$2 err=$3 actual=0
    shift 3
    "$@" >"$WORK/out" 2>"$WORK/err" || actual=$?
    local stdout stderr problem=
    stdout=$(cat "$WORK/out") stderr=$(cat "$WORK/err")
    [ "$actual" = "$status" ] || problem+=" status $actual, expected $status;"
    if [ -z "$out" ]; then
        [ -z "$stdout" ] || problem+=" standard output not empty;"
    elif ! [[ $stdout =~ $out ]]; then
        problem+=" standard output does not match $out;"
    fi
    if [ -z "$err" ]; then
        [ -z "$stderr" ] || problem+=" standard error not empty;"
    elif ! [[ $stderr =~ $err ]] || [ "$(wc -l <"$WORK/err")" != 1 ]; then
        problem+=" standard error is not one line matching $err;"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL: ${*//"$MIRVANE"/mirvane}:$problem" >&2
        echo "--- standard output"$'\n'"$stdout"$'\n'"--- standard error"$'\n'"$stderr" >&2
        failures=$((failures + 1))
    else
        echo "ok: ${*//"$MIRVANE"/mirvane}"
    fi
}

usage='^Usage: .*mirvane \[options\].*-h, --help.*-v, --version'
version="^mirvane ${VERSION//./\\.}\$"
session='^mirvane: Mirvane needs a graphical session.*DISPLAY'

check 0 "$usage" '' "$MIRVANE" --help
check 0 "$usage" '' "$MIRVANE" -h
check 0 "$usage" '' "$MIRVANE" -platform xcb --help
check 0 "$version" '' "$MIRVANE" --version
check 0 "$version" '' "$MIRVANE" -v
check 1 '' "^mirvane: Unknown option 'frequency'" "$MIRVANE" --frequency
check 1 '' "^mirvane: Unknown option 'x'" "$MIRVANE" -x
check 1 '' "^mirvane: Unexpected argument '100u'" "$MIRVANE" 100u
check 1 '' "$session" "$MIRVANE"
# A platform that the user chose needs no session: the window opens there,
# and the program runs until it is ended.
check 124 '' '' timeout 2 "$MIRVANE" -platform offscreen
check 124 '' '' timeout 2 env QT_QPA_PLATFORM=offscreen "$MIRVANE"

((failures == 0)) || {
    echo "$failures of the rows failed" >&2
    exit 1
}
