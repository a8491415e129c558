#!/usr/bin/env bash
# Runs every parser's libFuzzer target for SECONDS each (default 60) on the
# seed corpus in tests/fuzz/corpus, under the address and undefined-behaviour
# sanitizers, and prints inputs run and crashes per target. New inputs go to
# build-fuzz/corpus, crash inputs to build-fuzz/crashes (copy one into
# tests/fuzz/crashes/TARGET so that the normal suite replays it for good).
set -euo pipefail
seconds=${1:-60}
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-fuzz"

# clang and its fuzzer and sanitizer runtimes, only for this script.
packages=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DKREVOL_FUZZ=ON "${launcher[@]}" >/dev/null
# Every target has its corpus folder, named after it.
mapfile -t targets < <(ls "$here/tests/fuzz/corpus")
flock /tmp/krevol-build.lock cmake --build "$build" -j2 --target "${targets[@]/#/fuzz_}" >/dev/null

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
printf '| fuzz target | seconds | inputs run | crashes |\n|---|---|---|---|\n'
status=0
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/crashes/$t"
  log="$build/fuzz_$t.log"
  set +e
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -max_len=65536 \
      -artifact_prefix="$build/crashes/$t/" "$build/corpus/$t" "$here/tests/fuzz/corpus/$t" >"$log" 2>&1
  set -e
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1 || echo "?")
  crashes=$(find "$build/crashes/$t" -type f | wc -l)
  [ "$crashes" -gt 0 ] && status=1
  printf '| %s | %s | %s | %s |\n' "$t" "$seconds" "${runs:-?}" "$crashes"
done
exit $status
