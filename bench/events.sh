#!/usr/bin/env bash
# The cost of a mouse move over the circuit drawing, which computes and sets
# the result, against one over the bare background, and whether an unchanged
# result is painted again. Runs on Qt's offscreen platform unless
# QT_QPA_PLATFORM says otherwise.
#
#   bash bench/events.sh [BUILD_DIR [MOVES]]   (build/ and 100000 by default)
set -euo pipefail
BUILD=$(realpath "${1:-build}")
exec "$BUILD/bench/mirvane_events" "${2:-100000}"
