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
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LANGUAGE
# The answers are in the user's language: the rows below are English unless
# they name a locale.
export LC_ALL=C.UTF-8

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

# refute PATTERN COMMAND...: standard output holds no line matching PATTERN.
refute() {
    local pattern=$1
    shift
    if "$@" 2>/dev/null | grep -qE -- "$pattern"; then
        echo "FAIL: ${*//"$MIRVANE"/mirvane}: standard output matches $pattern" >&2
        failures=$((failures + 1))
    else
        echo "ok: ${*//"$MIRVANE"/mirvane} without $pattern"
    fi
}

# The usage line names the program, not the path that started it.
usage='^Usage: mirvane \[options\]'$'\n''.*-h, --help +Show this help and exit\..*-v, --version'
qt_options='-platform <name>.*-display <display>'
version="^mirvane ${VERSION//./\\.}\$"
session='^mirvane: Mirvane needs a graphical session.*DISPLAY'
see_help='; see mirvane --help$'
no_output='^mirvane: cannot write to standard output: No space left on device$'
ln -s "$MIRVANE" "$WORK/resonance"

check 0 "$usage" '' "$MIRVANE" --help
check 0 "$usage" '' "$MIRVANE" -h
check 0 "$usage" '' "$WORK/resonance" --help
check 0 "$usage" '' "$MIRVANE" -platform xcb --help
check 0 "$usage.*$qt_options" '' "$MIRVANE" --help-all
refute qmljsdebugger "$MIRVANE" --help-all
refute '-platform <name>' "$MIRVANE" --help
check 0 "$version" '' "$MIRVANE" --version
check 0 "$version" '' "$MIRVANE" -v
check 1 '' "$no_output" sh -c '"$0" --version >/dev/full' "$MIRVANE"
check 1 '' "$no_output" sh -c '"$0" --help >/dev/full' "$MIRVANE"
# Standard output closed at the start, and then standard error too.
closed='^mirvane: cannot write to standard output: Bad file descriptor$'
check 1 '' "$closed" sh -c '"$0" --version >&-' "$MIRVANE"
check 1 '' "$closed" sh -c '"$0" --help >&-' "$MIRVANE"
check 1 '' "$closed" sh -c '"$0" --help-all >&-' "$MIRVANE"
check 1 '' '' sh -c '"$0" --version >&- 2>&-' "$MIRVANE"
check 1 '' "^mirvane: unknown option '--bogus'$see_help" "$MIRVANE" --bogus
check 1 '' "^mirvane: unknown option '--bogus'$see_help" "$MIRVANE" --bogus=1
check 1 '' "^mirvane: unknown option '-x'$see_help" "$MIRVANE" -x
check 1 '' "^mirvane: missing value after '-platform'$see_help" "$MIRVANE" -platform
check 1 '' "^mirvane: unexpected argument '100u'$see_help" "$MIRVANE" 100u
check 1 '' "$session" "$MIRVANE"
# The same answers in the translated languages, Qt's own words among them;
# English and C translate nothing.
de='env LC_ALL=de_DE.UTF-8' fr='env LC_ALL=fr_FR.UTF-8'
check 0 '^Aufruf: mirvane \[Optionen\]'$'\n''Die Resonanzfrequenz.*-h, --help +Diese Hilfe zeigen und beenden\.' '' \
    $de "$MIRVANE" --help
check 0 '^Utilisation : mirvane \[options\]'$'\n''La fréquence de résonance.*-h, --help +Afficher cette aide et quitter\.' '' \
    $fr "$MIRVANE" --help
check 0 "$usage" '' env LC_ALL=en_US.UTF-8 "$MIRVANE" --help
check 0 "$usage" '' env LC_ALL=C "$MIRVANE" --help
check 0 'Optionen:.*-platform <name> +Die Fensterplattform' '' $de "$MIRVANE" --help-all
check 0 "$version" '' $de "$MIRVANE" --version
check 1 '' '^mirvane: unbekannte Option „--bogus“; siehe mirvane --help$' $de "$MIRVANE" --bogus
check 1 '' '^mirvane: option inconnue «.--bogus.».; voir mirvane --help$' $fr "$MIRVANE" --bogus
check 1 '' "^mirvane: unknown option '--bogus'$see_help" env LC_ALL=en_US.UTF-8 "$MIRVANE" --bogus
check 1 '' "^mirvane: nach '-platform' fehlt der Wert; siehe mirvane --help$" $de "$MIRVANE" -platform
check 1 '' '^mirvane: argument inattendu «.100u.».; voir mirvane --help$' $fr "$MIRVANE" 100u
check 1 '' '^mirvane: Mirvane braucht eine grafische Sitzung, aber weder DISPLAY noch WAYLAND_DISPLAY' \
    $de "$MIRVANE"
check 1 '' '^mirvane: Mirvane a besoin d’une session graphique' $fr "$MIRVANE"
check 1 '' "$session" env LC_ALL=C "$MIRVANE"
# A preferred language that the program has comes before the locale's.
check 1 '' '^mirvane: option inconnue' env LC_ALL=de_DE.UTF-8 LANGUAGE=fr "$MIRVANE" --bogus
check 1 '' '^mirvane: unknown option' env LC_ALL=de_DE.UTF-8 LANGUAGE=en "$MIRVANE" --bogus
# A display that cannot be reached: no X server there, a refused connection,
# or one named on the command line.
check 1 '' '^mirvane: cannot connect to the X display :987$' env DISPLAY=:987 "$MIRVANE"
check 1 '' '^mirvane: cannot connect to the X display 127\.0\.0\.1:987$' \
    env DISPLAY=127.0.0.1:987 "$MIRVANE"
check 1 '' '^mirvane: cannot connect to the X display :987$' "$MIRVANE" -display :987
check 1 '' '^mirvane: Verbindung zur X-Anzeige :987 nicht möglich$' $de DISPLAY=:987 "$MIRVANE"
check 1 '' '^mirvane: impossible de se connecter à l’affichage X :987$' $fr DISPLAY=:987 "$MIRVANE"
# A platform that cannot be started: Qt's reason, then the program's line, and
# no abort with advice to reinstall.
status=0
env QT_QPA_PLATFORM=bogus "$MIRVANE" 2>"$WORK/err" || status=$?
if [ "$status" = 1 ] && [ "$(tail -n 1 "$WORK/err")" = "mirvane: no windowing platform could be started" ] &&
    ! grep -q 'Reinstalling' "$WORK/err"; then
    echo "ok: QT_QPA_PLATFORM=bogus mirvane"
else
    echo "FAIL: QT_QPA_PLATFORM=bogus mirvane: status $status" >&2
    cat "$WORK/err" >&2
    failures=$((failures + 1))
fi
# A platform that the user chose needs no session: the window opens there,
# and the program runs until it is ended. What is checked is that nothing
# happens, so the wait is a fixed one. A program that outlives SIGTERM by
# half a minute is killed, so that the row fails with what it wrote rather
# than the whole test running out of time.
check 124 '' '' timeout -k 30 1 "$MIRVANE" -platform offscreen
check 124 '' '' timeout -k 30 1 env QT_QPA_PLATFORM=offscreen "$MIRVANE"

((failures == 0)) || {
    echo "$failures of the rows failed" >&2
    exit 1
}
