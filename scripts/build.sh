#!/usr/bin/env bash
# Configures and builds into build/; the runnable program folder is build/program/.
# With --sanitize the same is built under the address and undefined-behaviour
# sanitizers into build-sanitize/ (the suite's checked run).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
options=()
case "${1:-}" in
  "") ;;
  --sanitize) dir=build-sanitize; options=(-DKREVOL_SANITIZE=ON) ;;
  *) echo "usage: scripts/build.sh [--sanitize]" >&2; exit 2 ;;
esac
# ccache, where it is installed, makes a second build of the same sources quick.
command -v ccache >/dev/null && options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$dir" -j2
