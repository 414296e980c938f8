#!/usr/bin/env bash
# Installs what is missing, builds ARVEN for release and makes its Debian package,
# ./arven_VERSION_ARCH.deb, then checks it with lintian. Install it with:
# sudo apt install ./arven_*.deb
# The package's maintainer is whoever builds it: DEBFULLNAME and DEBEMAIL, else git's user.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Debian's hardening flags (stack protector, fortified functions, read-only relocations bound at
# start); the release's own optimisation follows them and wins. CMake has no CPPFLAGS.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags() { dpkg-buildflags --get "$1"; }
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DARVEN_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
cmake --build build-package
rm -rf build-package/deb
(cd build-package && cpack -G DEB -B deb)
cp build-package/deb/arven_*.deb .
ls arven_*.deb
lintian --fail-on error,warning build-package/deb/arven_*.deb
