#!/bin/bash
# The class batch against the fair limit, a plain Qt program (outside this
# repository) that draws the same two certificate pages per student straight
# onto a PDF writer.
#
#   bench/fair_limit.sh [--wall] FAIR_BUILD [PROGRAM_DIR]
#
# FAIR_BUILD: the fair-limit program's build folder (its CMakeCache.txt names
# its source folder, which holds the class generator, the two page lists and
# the README). PROGRAM_DIR: the program folder to measure (build/program);
# BATCH_BENCH names the batch_bench to time the click with (build/bench).
#
# Instruction counts (valgrind's callgrind; the machine's load does not move
# them): the batch of document 0 for 10 and 20 students, each program, and
# (refs(20) - refs(10)) / 10 per student, start-up cancelled out; then the
# click on a certificate in the tree (batch_bench --clicks 5 and 15, the
# difference over 10 clicks). With --wall also the wall time side by side at
# 40, 400 and 4,000 students and the peak memory of both at 4,000.
set -euo pipefail

wall=false
if [[ "${1:-}" == "--wall" ]]; then wall=true; shift; fi
fair_build=$(realpath "${1:?usage: fair_limit.sh [--wall] FAIR_BUILD [PROGRAM_DIR]}")
program=$(realpath "${2:-$(dirname "$0")/../build/program}")
batch_bench=${BATCH_BENCH:-$program/../bench/batch_bench}
fair_source=$(sed -n 's/^faircert_SOURCE_DIR:STATIC=//p' "$fair_build/CMakeCache.txt")
example=$(realpath "$(dirname "$0")/../examples/klasa-przyklad.kbrp")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/run" && chmod 700 "$work/run"
export XDG_DATA_HOME="$work/xdg" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen

cli=("$program/krevol-przys-cli")
fair=("$fair_build/faircert" direct)
fair_inputs=("$fair_source/page1.tsv" "$fair_source/page2.tsv" "$program/grafika/m_p.bmp" "$program/grafika/orzel.svg")

make_class() { [[ -f "$work/c$1.kbrp" ]] || python3 "$fair_source/gen_class.py" "$1" "$work/c$1.kbrp" "$example"; }
ours() { "${cli[@]}" batch "$work/c$1.kbrp" --document 0 --out "$work/p$1.pdf"; }
theirs() { "${fair[@]}" "$1" "$work/f$1.pdf" "${fair_inputs[@]}" > /dev/null; }

# Instructions of a command, as callgrind counts them.
refs() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null \
        | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

ours 1 2> /dev/null || true # prepares the working folder
for n in 10 20; do make_class $n; done
o10=$(refs "${cli[@]}" batch "$work/c10.kbrp" --document 0 --out "$work/p10.pdf")
o20=$(refs "${cli[@]}" batch "$work/c20.kbrp" --document 0 --out "$work/p20.pdf")
f10=$(refs "${fair[@]}" 10 "$work/f10.pdf" "${fair_inputs[@]}")
f20=$(refs "${fair[@]}" 20 "$work/f20.pdf" "${fair_inputs[@]}")
c5=$(refs "$batch_bench" --clicks 5)
c15=$(refs "$batch_bench" --clicks 15)

python3 - "$o10" "$o20" "$f10" "$f20" "$c5" "$c15" <<'EOF'
import sys
o10, o20, f10, f20, c5, c15 = map(int, sys.argv[1:])
ours, fair, click = (o20 - o10) / 10, (f20 - f10) / 10, (c15 - c5) / 10
print("instructions (callgrind)          10 students   20 students   per student")
print(f"krevol-przys-cli batch            {o10/1e6:10.1f} M  {o20/1e6:10.1f} M  {ours/1e6:9.2f} M")
print(f"fair limit (direct)               {f10/1e6:10.1f} M  {f20/1e6:10.1f} M  {fair/1e6:9.2f} M")
print(f"ratio: {ours/fair:.2f} x the fair limit's instructions per student (target at most 1.25)")
print(f"click on a certificate: {click/1e6:.1f} M instructions per click (target at most 40)")
EOF

$wall || exit 0
printf '\n%-9s %12s %12s %8s\n' students "ours s" "fair s" ratio
for n in 40 400 4000; do
    make_class $n
    /usr/bin/time -f "%e %M" -o "$work/ours.time" "${cli[@]}" batch "$work/c$n.kbrp" --document 0 --out "$work/p.pdf"
    /usr/bin/time -f "%e %M" -o "$work/fair.time" "${fair[@]}" "$n" "$work/f.pdf" "${fair_inputs[@]}" > /dev/null
    read -r os om < "$work/ours.time"
    read -r fs fm < "$work/fair.time"
    printf '%-9s %12s %12s %8.2f\n' "$n" "$os" "$fs" "$(python3 -c "print($os / max($fs, 0.01))")"
done
echo "peak resident memory at 4000 students: ours $((om / 1024)) MiB, fair limit $((fm / 1024)) MiB"
