#!/usr/bin/env bash
# Installs what is missing, builds ARVEN and runs every test (offscreen: no display needed).
# Set ARVEN_WERROR=1 to treat compiler warnings as errors, ARVEN_PRESET=asan for the sanitizer
# build. CMAKE_BUILD_PARALLEL_LEVEL sets the build's parallel jobs and ARVEN_TEST_JOBS the tests'
# (both default to every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
preset=${ARVEN_PRESET:-default}
werror=OFF
[ "${ARVEN_WERROR:-0}" = 1 ] && werror=ON
cmake --preset "$preset" -DARVEN_WERROR="$werror" >/dev/null
cmake --build --preset "$preset" ${CMAKE_BUILD_PARALLEL_LEVEL:+--parallel "$CMAKE_BUILD_PARALLEL_LEVEL"}
ctest --preset "$preset" -j "${ARVEN_TEST_JOBS:-$(nproc)}"
