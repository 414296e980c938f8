#!/usr/bin/env bash
# Builds ARVEN and renders the README's screenshot of the Graphic View, with the task of
# docs/example.arven, into docs/screenshot.png (offscreen: no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target arven_screenshot
mkdir -p docs
build/arven_screenshot docs/example.arven docs/screenshot.png
echo "docs/screenshot.png"
