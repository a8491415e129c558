#!/usr/bin/env bash
# Takes the user manual's pictures again from the real program on the example
# class (docs/manual/obrazy), after any change to a window. Run it, look at
# the pictures, and commit them with the change.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh >/dev/null
cmake --build build -j2 --target take_manual_shots >/dev/null
out=docs/manual/obrazy
rm -f "$out"/*.png
build/tools/take_manual_shots "$out"
