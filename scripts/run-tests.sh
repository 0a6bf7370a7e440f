#!/usr/bin/env bash
# Installs what is missing, builds Mirvane and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build run test package
# Warnings are errors here, as in the presets below.
cmake -S . -B build -DMIRVANE_WERROR=ON -DMIRVANE_BENCHMARKS=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"

# The same suite built with AddressSanitizer and UndefinedBehaviorSanitizer,
# apart from the package tests, which would install the sanitized program.
cmake --preset sanitize
cmake --build --preset sanitize -j"$(nproc)"
ctest --preset sanitize -j"$(nproc)"
ctest --preset sanitize-wayland

# The libFuzzer targets, each for a bounded time from its seed corpus.
cmake --preset fuzz
cmake --build --preset fuzz -j"$(nproc)"
ctest --preset fuzz -j"$(nproc)"
