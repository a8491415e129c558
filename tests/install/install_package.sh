#!/usr/bin/env bash
# Installs the package into a throwaway Debian 12 root, as a school's computer
# would get it, and runs the programs there:
#   install_package.sh BUILD_FOLDER SOURCE_FOLDER
# The package is made from the build folder (CPack); the root is a fresh
# "debootstrap --variant=minbase bookworm", whose packages come from the same
# mirror as this machine's. apt-get resolves the package's dependencies (without
# the recommended ones, so the program must run on what it depends on). Then
# krevol-przys-cli --version, render and check on the example class run inside
# the root, and "check" must say there what it says here.
#
# It needs root (chroot, mount) and the network; without either it is skipped
# (exit 77). A developer's machine keeps the bare root between runs, for a week,
# in ${KREVOL_ROOT_CACHE:-~/.cache/krevol-przys}; CI starts without it.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing into a Debian root needs root (chroot, mount)"
  exit 77
fi
for tool in debootstrap cpack chroot dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done

work=$(mktemp -d "$build/install-test.XXXXXX")
root="$work/root"
mounted=()
cleanup() {
  local point
  for point in "${mounted[@]}"; do umount -l "$point" 2>/dev/null || true; done
  # Nothing may be left mounted before the root goes.
  if ! grep -q " $work/" /proc/mounts; then rm -rf --one-file-system "$work"; fi
}
trap cleanup EXIT
started=$SECONDS
step() { printf '[%4ds] %s\n' $((SECONDS - started)) "$*"; }

# The package, from what is built now.
step "package"
cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" -D CPACK_OUTPUT_FILE_PREFIX="$work" >/dev/null
deb=$(ls "$work"/krevol-przys_*_amd64.deb)
version=$(dpkg-deb -f "$deb" Version)
# What Debian's package checker finds: no error may be among it.
if command -v lintian >/dev/null; then
  step "lintian"
  if ! lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1; then
    grep -v '^running with root' "$work/lintian.log"; echo "FAIL: lintian reports errors"; exit 1
  fi
  grep -v '^running with root' "$work/lintian.log" || true
fi

# A bare Debian 12: from the cache when a recent one is there.
cache=${KREVOL_ROOT_CACHE:-$HOME/.cache/krevol-przys}
cached="$cache/bookworm-minbase.tar"
mirror=$(sed -n 's/^URIs: *\([^ ]*debian\)$/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1)
mirror=${mirror:-http://deb.debian.org/debian}
# Without the mirror (a machine with no network) there is nothing to install
# from: the test is skipped, not failed. Proxies set in the environment are used.
step "reaching $mirror"
if ! python3 - "$mirror/dists/bookworm/Release" <<'PROBE'
import sys, urllib.request
try:
    urllib.request.urlopen(sys.argv[1], timeout=20).read(1)
except Exception as problem:
    print(problem)
    sys.exit(1)
PROBE
then
  echo "SKIP: the Debian mirror $mirror cannot be reached (no network?)"
  exit 77
fi
mkdir -p "$root"
if [ -f "$cached" ] && [ -z "$(find "$cached" -mtime +7)" ]; then
  step "unpacking the cached Debian root"
  tar -xf "$cached" -C "$root"
else
  step "debootstrap --variant=minbase bookworm from $mirror"
  debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -20 "$work/debootstrap.log"; echo "FAIL: debootstrap"; exit 1; }
  if [ -d "$HOME" ] && mkdir -p "$cache" 2>/dev/null && [ ! -L "$cache" ]; then
    tar -cf "$cached.part" -C "$root" . && mv "$cached.part" "$cached"
  fi
fi

# The root's network, sources and no services started by packages.
cp /etc/resolv.conf "$root/etc/resolv.conf"
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
  cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/"
  rm -f "$root/etc/apt/sources.list"
fi
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
mount -t proc proc "$root/proc" && mounted+=("$root/proc")

inside() { chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
inside apt-get update -qq
if ! inside env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
       "/tmp/$(basename "$deb")" >"$work/apt.log" 2>&1; then
  tail -30 "$work/apt.log"; echo "FAIL: apt-get install"; exit 1
fi

failures=0
expect() { # what, command output, expected
  if [ "$2" = "$3" ]; then step "ok: $1"; else step "FAIL: $1"; printf '  got:      %s\n  expected: %s\n' "$2" "$3"; failures=$((failures + 1)); fi
}

# The version alone, on stdout, nothing on stderr.
expect "krevol-przys-cli --version" "$(inside krevol-przys-cli --version 2>&1)" "krevol-przys-cli $version"
expect "krevol-przys --version (no window, no display)" "$(inside krevol-przys --version 2>&1)" "krevol-przys $version"

inside krevol-przys-cli render --samples --document 0 --out /tmp/x.pdf >"$work/render.log" 2>&1 || true
expect "render --samples --document 0 --out x.pdf" "$(head -c 5 "$root/tmp/x.pdf" 2>/dev/null)" "%PDF-"
[ -s "$root/tmp/x.pdf" ] || cat "$work/render.log"

# The scan reader the programs start lies beside them, executable.
expect "the scan reader is executable" "$([ -x "$root/usr/lib/krevol-przys/krevol-przys-skan" ] && echo yes)" "yes"

cp "$source/examples/klasa-przyklad.kbrp" "$root/tmp/"
set +e
inside krevol-przys-cli check /tmp/klasa-przyklad.kbrp >"$work/check-root.txt" 2>"$work/check-root.err"
root_status=$?
XDG_DATA_HOME="$work/here" QT_QPA_PLATFORM=offscreen "$build/program/krevol-przys-cli" check \
  "$source/examples/klasa-przyklad.kbrp" >"$work/check-here.txt" 2>/dev/null
here_status=$?
set -e
expect "check on the example class: its exit code as here" "$root_status" "$here_status"
expect "check on the example class: its report as here (same fonts)" "$(cat "$work/check-root.txt")" "$(cat "$work/check-here.txt")"
[ "$root_status" -le 1 ] || cat "$work/check-root.err"

for file in /usr/share/man/man1/krevol-przys-cli.1.gz /usr/share/man/man1/krevol-przys.1.gz \
            /usr/share/applications/krevol-przys.desktop /usr/share/mime/packages/krevol-przys.xml \
            /usr/share/metainfo/org.example.krevol.przys.metainfo.xml \
            /usr/share/icons/hicolor/scalable/apps/krevol-przys.svg \
            /usr/share/bash-completion/completions/krevol-przys-cli \
            /usr/lib/krevol-przys/instrukcja/index.html; do
  expect "installed: $file" "$([ -f "$root$file" ] && echo yes)" "yes"
done
# On a desktop the MIME database (shared-mime-info) takes the type in through its trigger.
inside env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends shared-mime-info \
  >>"$work/apt.log" 2>&1
expect "the MIME database knows class files" \
  "$(grep -c 'application/x-krevol-kolbernia-przys' "$root/usr/share/mime/globs2" 2>/dev/null || echo 0)" "1"

step "apt-get purge"
inside env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq krevol-przys >>"$work/apt.log" 2>&1
expect "purge leaves no program folder" "$([ -e "$root/usr/lib/krevol-przys" ] && echo left || echo gone)" "gone"

step "done, $failures failure(s)"
[ "$failures" -eq 0 ]
