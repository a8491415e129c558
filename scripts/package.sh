#!/usr/bin/env bash
# Builds the Debian package build/krevol-przys_<version>_amd64.deb with CPack:
# the programs built for an installation under /usr, their dependencies read
# from the binaries by dpkg-shlibdeps. Install it with
#   sudo apt-get install ./build/krevol-przys_<version>_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr "${launcher[@]}" >/dev/null
cmake --build build -j2
(cd build && cpack -G DEB >/dev/null)
version=$(sed -n 's/^project(krevol_przys VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
ls "build/krevol-przys_${version}_amd64.deb"
