#!/usr/bin/env bash
# Installs what is missing, builds Mirvane and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build run
cmake -S . -B build
cmake --build build -j"$(nproc)" --target mirvane mirvane_compressed
exec ./build/mirvane
