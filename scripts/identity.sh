#!/usr/bin/env bash
# Compares what the working tree draws with what another commit draws, pixel for pixel: every
# Graphic View area, the flushed window (also in the middle of cursor drags), the other tabs, the
# dialogs, the printed sheet and the exported PDF, for a set of tasks and window sizes, at device
# pixel ratio 1 and 2.
#
#   scripts/identity.sh [REF]     REF defaults to main
#
# The reference is built once per commit in a temporary worktree (with this tree's image dump
# program). Differences are listed; with PNG=1 the pictures are written too, for a look.
# `git worktree remove` the folders under $TMPDIR/arven-identity when done with them.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
ref=${1:-main}
hash=$(git rev-parse --short "$ref")
tmp=${TMPDIR:-/tmp}/arven-identity
refdir=$tmp/src-$hash
mkdir -p "$tmp"

build() { # source dir, build dir
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARVEN_BUILD_TESTS=OFF \
        -DARVEN_BUILD_BENCHMARKS=ON >/dev/null
    cmake --build "$2" --target arven_imagedump >/dev/null
}

if [ ! -d "$refdir" ]; then
    git worktree prune
    git worktree add --detach "$refdir" "$hash" >/dev/null
fi
# The reference draws through its own sources with this tree's dump program (and the headers
# only the dump needs, where the reference predates them).
cp bench/ImageDump.cpp bench/ClientSize.h "$refdir/bench/"
[ -f "$refdir/forms/ProgramDialogs.h" ] || cp forms/ProgramDialogs.h "$refdir/forms/"
if ! grep -q arven_imagedump "$refdir/bench/CMakeLists.txt"; then
    printf '%s\n' 'find_package(Qt6 REQUIRED COMPONENTS Test)' \
        'add_executable(arven_imagedump ImageDump.cpp)' \
        'target_link_libraries(arven_imagedump PRIVATE arven_ui Qt6::Test)' \
        >>"$refdir/bench/CMakeLists.txt"
fi
build "$refdir" "$tmp/build-$hash"
build "$root" "$root/build-identity"

status=0
for scale in 1 2; do
    args=()
    [ "$scale" = 2 ] && args=(--quick)
    for side in ref new; do
        exe=$tmp/build-$hash/bench/arven_imagedump
        [ "$side" = new ] && exe=$root/build-identity/bench/arven_imagedump
        out=$tmp/$side-$hash-x$scale
        rm -rf "$out"
        # A fixed hash seed keeps the order of the PDF's font objects from run to run.
        QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale QT_HASH_SEED=0 ARVEN_DUMP_PNG=${PNG:-0} \
            "$exe" "$out" "${args[@]}" 2>/dev/null
        # The PDF's creation date is the only part that differs from run to run.
        for pdf in "$out"/pdf/*.pdf; do
            sed -i -e '/^\/CreationDate/d' "$pdf"
            echo "pdf/$(basename "$pdf") $(md5sum <"$pdf" | cut -d' ' -f1)" >>"$out/checksums.txt"
        done
    done
    ref_out=$tmp/ref-$hash-x$scale
    new_out=$tmp/new-$hash-x$scale
    total=$(wc -l <"$new_out/checksums.txt")
    if diff <(sort "$ref_out/checksums.txt") <(sort "$new_out/checksums.txt") >"$tmp/diff-x$scale"; then
        echo "device pixel ratio $scale: $total pictures identical to $ref ($hash)"
    else
        status=1
        echo "device pixel ratio $scale: pictures that differ from $ref ($hash):"
        grep '^>' "$tmp/diff-x$scale" | cut -c3- | cut -d' ' -f1 | sed 's/^/  /'
        echo "  (reference in $ref_out, this tree in $new_out; PNG=1 writes the pictures)"
    fi
done
exit $status
