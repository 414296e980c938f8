#!/usr/bin/env bash
# Installs what is missing, builds ARVEN for release and makes its Debian package,
# ./arven_VERSION_ARCH.deb. Install it with: sudo apt install ./arven_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DARVEN_BUILD_TESTS=OFF >/dev/null
cmake --build build-package
rm -rf build-package/deb
(cd build-package && cpack -G DEB -B deb)
cp build-package/deb/arven_*.deb .
ls arven_*.deb
