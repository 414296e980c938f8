#!/usr/bin/env bash
# Every text a user reads is translated in every language: the .ts files are brought up to date
# with the code in a scratch copy (so an entry missing from a file shows as unfinished, one the
# code no longer has as vanished), then checked entry by entry; each language's Quick Guide
# must exist too. A fault fails the test; ARVEN_REQUIRE_TRANSLATIONS=0 makes it skip (77)
# instead, while a new language is being filled in.
# Usage: check_translations.sh TS_CHECK LUPDATE SOURCE_DIR CODE...
set -uo pipefail
ts_check=$1 lupdate=$2 source=$3
shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
files=()
for code in "$@"; do
    ts="$source/translations/arven_$code.ts"
    if [ ! -f "$ts" ]; then
        echo "$ts: missing"
        status=1
        continue
    fi
    cp "$ts" "$scratch/"
    files+=("$scratch/arven_$code.ts")
    if [ ! -f "$source/data/quickguide_$code.html" ]; then
        echo "$source/data/quickguide_$code.html: missing (the Quick Guide in this language)"
        status=1
    fi
done
if [ ${#files[@]} -gt 0 ]; then
    (cd "$source" && "$lupdate" -silent -locations none -tr-function-alias translate+=Tr \
        model document platform graphics forms report cli app -ts "${files[@]}") >/dev/null 2>&1 \
        || { echo "lupdate failed"; exit 1; }
    "$ts_check" "${files[@]}" | sed "s|$scratch/|translations/|" | tail -n 400
    [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
fi
if [ $status -ne 0 ] && [ "${ARVEN_REQUIRE_TRANSLATIONS:-1}" = 0 ]; then
    echo "Translations incomplete: skipped (ARVEN_REQUIRE_TRANSLATIONS=0)."
    exit 77
fi
exit $status
