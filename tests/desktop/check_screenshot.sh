#!/usr/bin/env bash
# Renders the README's screenshot into a temporary file and checks that it is the main window.
# Usage: check_screenshot.sh SCREENSHOT_TOOL EXAMPLE.arven
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$1" "$2" "$out/shot.png"
file -b "$out/shot.png" | grep -qE "^PNG image data, 732 x [0-9]+," ||
    { echo "FAIL: not a 732-pixel-wide PNG: $(file -b "$out/shot.png")" >&2; exit 1; }
