#!/usr/bin/env bash
# The desktop entry, the AppStream metadata and the manual page pass the tools
# that desktops, software centres and man use to check them, without a single
# remark: a hint today is a rejected file in the next release of a desktop.
set -uo pipefail

desktop=${1:?usage: $0 DESKTOP-ENTRY METAINFO MANUAL-PAGE}
metainfo=${2:?}
manual=${3:?}
failures=0

# check NAME COMMAND...: the command must succeed and print nothing but what
# it prints for a clean file.
check() {
    local name=$1 output status=0
    shift
    output=$("$@" 2>&1) || status=$?
    if [ "$status" -ne 0 ] || [ -n "$output" ]; then
        echo "FAIL: $name (status $status)"
        [ -n "$output" ] && printf '%s\n' "$output"
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

# Success prints one summary line, with a count of the pedantic hints
# (the capital letter of the id is one) that --strict does not count.
appstream_clean() {
    local output
    output=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1) || {
        printf '%s\n' "$output"
        return 1
    }
    grep -v -e '^$' -e '^✔ Validation was successful' <<<"$output"
    return 0
}

# man writes the formatted page on standard output and groff's warnings on
# standard error; "w" turns on every kind, unknown macros and lines that
# cannot be broken among them.
manual_warnings() {
    MANWIDTH=80 man --warnings=w -l "$manual" 2>&1 >/dev/null
}

check "desktop-file-validate $desktop" desktop-file-validate "$desktop"
check "appstreamcli validate $metainfo" appstream_clean
check "man --warnings -l $manual" manual_warnings

[ "$failures" -eq 0 ]
