#!/usr/bin/env bash
# Builds the benchmarks (Release, offscreen) and prints the table of ratios: each thing beside
# its yardstick measured in the same run, minimum, median and maximum over the rounds.
#   scripts/bench.sh [ROUNDS]       (default 11)
# The Google Benchmark micro-benchmarks are build-bench/bench/arven_bench.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DARVEN_BUILD_TESTS=OFF \
    -DARVEN_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-bench >/dev/null
QT_QPA_PLATFORM=offscreen build-bench/bench/arven_ratios "${1:-11}" 2>/dev/null
