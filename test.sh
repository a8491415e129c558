#!/usr/bin/env bash
# Installs what is needed, builds, and runs the whole test suite headless,
# twice: on the ordinary build (build/), then on a build under the address
# and undefined-behaviour sanitizers (build-sanitize/), which replays the
# fuzz corpus under them too (the slow install test runs once, in the
# ordinary run). CI runs this. `./test.sh --quick` runs the
# ordinary build's suite alone.
set -euo pipefail
cd "$(dirname "$0")"
quick=false
case "${1:-}" in
  "") ;;
  --quick) quick=true ;;
  *) echo "usage: ./test.sh [--quick]" >&2; exit 2 ;;
esac
scripts/install-deps.sh
scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2)
if $quick; then
  exit 0
fi
scripts/build.sh --sanitize
(cd build-sanitize && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 -LE slow)
