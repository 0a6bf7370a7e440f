#!/usr/bin/env bash
# The harness finds the program's window while other windows open and close
# around it: a search that an X error on a vanished window ended would find
# nothing and fail the test.
source "$(dirname "$0")/harness.sh"

CHURNERS=()
end_churners() {
    local pid
    for pid in "${CHURNERS[@]}"; do
        end_process "$pid"
    done
    cleanup
}
trap end_churners EXIT

# Maps a small window and ends it, over and over, so that windows and their
# openbox frames keep vanishing. The pause only paces the churn, so that it
# leaves the tests that run beside this one their share of the machine.
churn() {
    local window
    while :; do
        xlogo -geometry 8x8+$((RANDOM % 600))+$((RANDOM % 600)) >/dev/null 2>&1 &
        window=$!
        sleep 0.03
        kill "$window" 2>/dev/null
        wait "$window" 2>/dev/null
    done
}

start_desktop
start_mirvane
first=$WID
for _ in 1 2 3 4; do
    churn &
    CHURNERS+=($!)
done

for round in $(seq 200); do
    await_window
    [ "$WID" = "$first" ] || fail "search $round found window $WID, not $first"
done
note "200 searches found the window among vanishing windows"
click_at 1 "$LAMP"
expect_exit 0
