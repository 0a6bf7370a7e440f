#!/usr/bin/env bash
# The end-to-end tests on a small, busy machine: two cores, each kept busy by
# a CPU hog of this script's own, as a shared CI machine or a laptop that
# builds something else is. It runs
#   - the e2e label 10 times in a row, from build/ and from build-sanitize/;
#   - e2e_close_paths and e2e_wayland_session 40 times each, two at once;
# and counts the failures, which it names; it ends with status 1 if there
# were any. The builds must be there (bash scripts/run-tests.sh leaves both).
#
#   bash scripts/stress-e2e.sh
#
# STRESS_CORES (0,1) chooses the two cores; STRESS_RUNS (10) and
# STRESS_REPEATS (40) the counts; MIRVANE_TEST_TIMEOUT_SCALE is passed on.
# The failed runs' output is kept in build/stress/.
set -euo pipefail
cd "$(dirname "$0")/.."

cores=${STRESS_CORES:-0,1}
runs=${STRESS_RUNS:-10}
repeats=${STRESS_REPEATS:-40}
logs=$PWD/build/stress
for dir in build build-sanitize; do
    [ -x "$dir/mirvane" ] || {
        echo "no $dir/mirvane: build it first (bash scripts/run-tests.sh builds both)" >&2
        exit 1
    }
done
mkdir -p "$logs"

hogs=()
end_hogs() {
    local pid
    for pid in "${hogs[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
trap end_hogs EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# This script and all it starts run on those cores alone.
taskset -cp "$cores" $$ >/dev/null
for core in ${cores//,/ }; do
    taskset -c "$core" bash -c 'while :; do :; done' </dev/null >/dev/null 2>&1 &
    hogs+=($!)
done

failures=0
# run NAME LOG COMMAND...: one run of ctest, or of a function that runs it; a
# failed one keeps its log and names the tests that failed.
run() {
    local name=$1 log=$2 started=$SECONDS
    shift 2
    if "$@" >"$log" 2>&1; then
        echo "$name: passed in $((SECONDS - started)) s"
        grep -h 'press(es)' "$log" >>"$logs/presses" || true
        rm -f "$log"
    else
        failures=$((failures + 1))
        echo "$name: FAILED in $((SECONDS - started)) s:" \
            "$(sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) .*/\1/p' "$log" | tr '\n' ' ')(log: $log)"
    fi
}

# The sanitized label as scripts/run-tests.sh runs it: through the presets,
# which set the sanitizers' options and suppressions.
sanitized_e2e() {
    ctest --preset sanitize -L e2e -j2 && ctest --preset sanitize-wayland
}

for ((i = 1; i <= runs; i++)); do
    run "build, e2e label, run $i of $runs" "$logs/build-e2e-$i.log" \
        ctest --test-dir build -L e2e -j2 --output-on-failure
done
for ((i = 1; i <= runs; i++)); do
    run "build-sanitize, e2e label, run $i of $runs" "$logs/build-sanitize-e2e-$i.log" sanitized_e2e
done

# Two loops side by side, each with half the runs; a loop's failures come
# back through its log, since it runs in a subshell. The verbose output keeps
# what a passing test says, such as how many presses a close by key took.
: >"$logs/presses"
for test in e2e_close_paths e2e_wayland_session; do
    loops=()
    for half in 1 2; do
        (
            for ((i = half; i <= repeats; i += 2)); do
                run "$test, run $i of $repeats" "$logs/$test-$i.log" \
                    ctest --test-dir build -R "^$test\$" --output-on-failure -V
            done
        ) >"$logs/$test-half-$half.out" &
        loops+=($!)
    done
    wait "${loops[@]}"
    cat "$logs/$test-half-"{1,2}.out
    failures=$((failures + $(cat "$logs/$test-half-"{1,2}.out | grep -c ': FAILED' || true)))
    rm -f "$logs/$test-half-"{1,2}.out
done

if [ -s "$logs/presses" ]; then
    echo "--- closes by key, by the presses they took:"
    sed 's/^[0-9]*: *//; s/^--- //' "$logs/presses" | sort | uniq -c
fi
echo "--- $failures failed run(s)"
((failures == 0))
