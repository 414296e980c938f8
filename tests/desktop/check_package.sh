#!/usr/bin/env bash
# Builds the Debian package from the build directory and checks its metadata and contents.
# Usage: check_package.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 id=$2 version=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
debs=("$out"/arven_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no arven_*.deb"
deb=${debs[0]}
dpkg-deb -I "$deb"

[ "$(dpkg-deb -f "$deb" Package)" = arven ] || fail "the package is not called arven"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins; do
    grep -qE "(^|, )$dep( |,|$)" <<<"$depends" || fail "the package does not depend on $dep"
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for path in ./usr/bin/arven ./usr/share/applications/$id.desktop \
    ./usr/share/metainfo/$id.metainfo.xml ./usr/share/mime/packages/$id.xml \
    ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/icons/hicolor/48x48/apps/$id.png \
    ./usr/share/doc/arven/copyright ./usr/share/doc/arven/changelog.gz \
    ./usr/share/man/man1/arven.1.gz; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done

# A new version needs its entry in the changelog.
top=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/arven/changelog.gz | gunzip |
    dpkg-parsechangelog -l- -SVersion)
[ "$top" = "$version" ] || fail "the changelog's latest entry is $top, not $version"
# The project has no web site: no home page, nor a placeholder for one.
[ -z "$(dpkg-deb -f "$deb" Homepage)" ] || fail "the package names a home page"

if command -v lintian >/dev/null; then
    maintainer=$(dpkg-deb -f "$deb" Maintainer)
    lintian --fail-on error,warning "$deb" ||
        fail "lintian (the maintainer is \"$maintainer\": without an address, set DEBEMAIL)"
else
    echo "lintian is not installed: the package's lint is not checked"
fi
echo "package OK"
