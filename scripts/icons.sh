#!/usr/bin/env bash
# Renders the PNG sizes of the application icon from its SVG into data/icons/hicolor. The PNGs
# are kept in the repository, so the build needs no SVG renderer; run this after editing the SVG.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v rsvg-convert >/dev/null || { echo "rsvg-convert not found: apt install librsvg2-bin" >&2; exit 1; }
id=org.arven.Arven
for size in 16 22 24 32 48 64 128 256; do
    dir=data/icons/hicolor/${size}x${size}/apps
    mkdir -p "$dir"
    rsvg-convert -w "$size" -h "$size" "data/icons/$id.svg" -o "$dir/$id.png"
done
