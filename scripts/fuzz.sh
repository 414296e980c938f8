#!/usr/bin/env bash
# Fuzzes the program's readers with clang's libFuzzer under the address and undefined-behaviour
# sanitizers, each target for SECONDS, starting from its seed corpus in fuzz/corpus/TARGET:
#   scripts/fuzz.sh SECONDS [decimal|assessment|csv ...]   (all targets by default)
# New inputs collect in build-fuzz/corpus/TARGET; an input that fails is kept in
# build-fuzz/findings/TARGET (run the target on that file to see it again). One line per target.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(decimal assessment csv)

scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# One target: its log and a summary line in build-fuzz/.
fuzz_one() {
    local target=$1 work=build-fuzz/corpus/$1 findings=build-fuzz/findings/$1
    local log=build-fuzz/fuzz-$1.log result=ok runs
    rm -rf "$findings"
    mkdir -p "$work" "$findings"
    if ! build-fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$work" "fuzz/corpus/$target" \
        >"$log" 2>&1; then
        result=FAILED
    fi
    runs=$(grep -o 'number_of_executed_units: [0-9]*' "$log" | awk '{ print $2 }' || true)
    echo "fuzz $target: ${runs:-0} inputs in $seconds s, $(find "$findings" -type f | wc -l) findings, $result" \
        >"build-fuzz/fuzz-$target.summary"
}

# The targets run side by side; each still gets its SECONDS.
for target in "${targets[@]}"; do
    fuzz_one "$target" &
done
wait

status=0
for target in "${targets[@]}"; do
    if grep -q 'FAILED$' "build-fuzz/fuzz-$target.summary"; then
        tail -n 40 "build-fuzz/fuzz-$target.log"
        status=1
    fi
done
for target in "${targets[@]}"; do
    cat "build-fuzz/fuzz-$target.summary"
done
exit $status
