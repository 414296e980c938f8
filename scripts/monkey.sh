#!/usr/bin/env bash
# A long monkey run: SEED (a number, "1,5,9" or "1-8") and the number of EVENTS per seed, in
# the sanitizer build unless ARVEN_PRESET says otherwise:
#   scripts/monkey.sh SEED EVENTS
# A failing seed prints its shortest reproduction; ARVEN_MONKEY_VERBOSE=1 prints every event.
# In the sanitizer build, memory left lost after a seed's run (LeakSanitizer's recoverable check,
# once the windows are gone) fails that seed, which is shrunk like any other failure.
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:?usage: scripts/monkey.sh SEED EVENTS}
events=${2:?usage: scripts/monkey.sh SEED EVENTS}
preset=${ARVEN_PRESET:-asan}
scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target app_tests
dir=build
[ "$preset" = default ] || dir=build-$preset
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ARVEN_MONKEY_SEEDS=$seeds ARVEN_MONKEY_EVENTS=$events \
    "$dir/tests/app_tests" --gtest_filter='Monkey.*' --gtest_brief=1
