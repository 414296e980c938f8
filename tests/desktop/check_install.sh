#!/usr/bin/env bash
# Installs the build into a temporary root, as a package would, and checks the desktop
# integration: the files in place, the validators of the desktop entry and the AppStream data,
# and the MIME database mapping *.arven files to the program's type.
# Usage: check_install.sh BUILD_DIR APP_ID MIME_TYPE
set -euo pipefail
build=$1 id=$2 mime=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr
desktop=$usr/share/applications/$id.desktop

[ -x "$usr/bin/arven" ] || fail "bin/arven is not installed as an executable"
for f in "$desktop" "$usr/share/metainfo/$id.metainfo.xml" "$usr/share/mime/packages/$id.xml" \
    "$usr/share/doc/arven/copyright"; do
    [ -f "$f" ] || fail "${f#"$root"} is not installed"
done
file -b "$usr/share/icons/hicolor/scalable/apps/$id.svg" | grep -q SVG || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    file -b "$png" | grep -q "PNG image data, $size x $size," || fail "no ${size}x$size icon"
done

# The validators print nothing for a clean desktop entry; any hint counts as a failure.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"

# The entry starts the program on a file of its type and shows the installed icon.
for line in "Exec=arven %f" "Icon=$id" "MimeType=$mime;" "Name=ARVEN"; do
    grep -qxF "$line" "$desktop" || fail "the desktop entry lacks '$line'"
done
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$usr/share/metainfo/$id.metainfo.xml" || fail "the AppStream data does not launch $id.desktop"

# The manual page describes every option the program offers, each under its own tag (the line
# after .TP) in OPTIONS.
man=$usr/share/man/man1/arven.1.gz
gzip -t "$man" 2>/dev/null || fail "share/man/man1/arven.1.gz is not installed"
tags=$(zcat "$man" | awk '/^\.SH OPTIONS/ { o = 1; next } /^\.SH/ { o = 0 }
    o && previous == ".TP" { print } { previous = $0 }')
options=$("$usr/bin/arven" --help | grep -oE '^ +(-[a-z?], )*--[a-z-]+' | grep -oE -- '--[a-z-]+')
[ -n "$options" ] || fail "arven --help lists no option"
for option in $options; do
    grep -qF -- "${option//-/\\-}" <<<"$tags" || fail "the manual page lacks $option"
done

update-mime-database "$usr/share/mime"
grep -qxF "50:$mime:*.arven" "$usr/share/mime/globs2" || fail "*.arven is not $mime"
echo "installed tree OK"
