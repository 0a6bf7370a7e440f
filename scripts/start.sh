#!/usr/bin/env bash
# Installs what is missing, builds Mirvane and starts it. CMake's and make's
# output goes to the log that it names, one line a step on the screen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build run
source scripts/logged.sh
mkdir -p build
log=$PWD/build/start.log
: >"$log"
echo "Configuring the build in build/ (CMake's output: $log)"
run_logged "$log" cmake -S . -B build
echo "Building the program (make's output: $log)"
run_logged "$log" cmake --build build -j"$(nproc)" --target mirvane mirvane_compressed
exec ./build/mirvane
