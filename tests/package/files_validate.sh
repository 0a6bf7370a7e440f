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

# Only the pedantic hints are let pass (the capital letter of the id is one).
# The issues are read from the YAML report, whose keys and severities are
# the same in every locale, unlike the text report's glyphs and words.
appstream_clean() {
    local output status=0
    output=$(appstreamcli validate --no-net --format=yaml "$metainfo" 2>&1) || status=$?
    if [ "$status" -ne 0 ] || grep -E '^[[:space:]-]*severity:' <<<"$output" | grep -qv ':[[:space:]]*pedantic$'; then
        printf '%s\n' "$output"
        return 1
    fi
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
