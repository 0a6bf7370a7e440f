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
for core in ${cores//,/ }; do
    taskset -c "$core" bash -c 'while :; do :; done' </dev/null >/dev/null 2>&1 &
    hogs+=($!)
done

failures=0
# run_ctest NAME LOG CTEST-ARGUMENT...: one ctest run on the cores; a failed
# one keeps its log and names the tests that failed.
run_ctest() {
    local name=$1 log=$2 started=$SECONDS
    shift 2
    if taskset -c "$cores" ctest "$@" --output-on-failure >"$log" 2>&1; then
        echo "$name: passed in $((SECONDS - started)) s"
        rm -f "$log"
    else
        failures=$((failures + 1))
        echo "$name: FAILED in $((SECONDS - started)) s:" \
            "$(sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) .*/\1/p' "$log" | tr '\n' ' ')(log: $log)"
    fi
}

for dir in build build-sanitize; do
    for ((run = 1; run <= runs; run++)); do
        run_ctest "$dir, e2e label, run $run of $runs" "$logs/${dir}-e2e-$run.log" \
            --test-dir "$dir" -L e2e -j2
    done
done

# Two loops side by side, each with half the runs; a loop's failures come
# back through its log, since it runs in a subshell.
for test in e2e_close_paths e2e_wayland_session; do
    for half in 1 2; do
        (
            for ((run = half; run <= repeats; run += 2)); do
                run_ctest "$test, run $run of $repeats" "$logs/$test-$run.log" \
                    --test-dir build -R "^$test\$"
            done
        ) >"$logs/$test-half-$half.out" &
    done
    wait
    cat "$logs/$test-half-"{1,2}.out
    failures=$((failures + $(cat "$logs/$test-half-"{1,2}.out | grep -c ': FAILED' || true)))
    rm -f "$logs/$test-half-"{1,2}.out
done

echo "--- $failures failed run(s)"
((failures == 0))
