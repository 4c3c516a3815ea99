#!/usr/bin/env bash
# The user's texts as they grow, against the toolkit's floor: builds build-bench/ (Release), writes
# a diary, a reading and a pair text of each size, then opens each RUNS times (default 3) in a
# process of its own, in the program and in a bare QTextEdit of the same pane showing the same
# text, each to its paint, the two taking turns. Prints the medians of time, the median of the
# ratios of each turn's pair, the medians and ratio of the memory the text adds, and the longest the
# window stood still (no event handled) from the action until the text was laid out to its end.
# Further rows: "save" writes the opened diary against encoding its text and writing it with
# QSaveFile; "type-diary" and "type-notebook" give the slowest of the keys typed at the start and at
# the end of the opened text, to the pane's paint, against keys typed into the bare QTextEdit.
# Usage: bench/texts.sh [RUNS [MEGABYTES...]]   (sizes default to 1 2 4 8)
# QUINTARA_BENCH_CASES chooses rows, e.g. "pair save-diary" (default: all).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
shift || true
sizes=${*:-1 2 4 8}
build=${QUINTARA_BENCH_BUILD:-build-bench}
cases=${QUINTARA_BENCH_CASES:-diary reading pair save-diary type-diary type-notebook}

if [[ $build == build-bench ]]; then
  tools/install-packages.sh g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev libjpeg-dev libgif-dev \
    fonts-liberation2 libbenchmark-dev
  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINTARA_BUILD_BENCH=ON \
    -DQUINTARA_BUILD_TESTS=OFF -DQUINTARA_BUILD_TOOLS=OFF >/dev/null
  cmake --build build-bench --target bench_large_texts >/dev/null
fi
program=$build/bin/bench_large_texts

export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs the floor's case and the program's alternately RUNS times, so that both meet the disk and the
# machine in the same moods, and prints for each the median time (ms), median memory (kB) and
# median longest stall (ms, "-" where the case has none): the floor's line first; then the median of
# the time ratios of each turn's pair, which the disk's slow moments, striking either side of a pair
# alike often, sway less than the ratio of the two medians.
run() {
  local case=$1 dir=$2 i side
  : >"$out/bare" && : >"$out/program"
  for ((i = 0; i < runs; i++)); do
    "$program" "bare-$case" "$dir" 2>/dev/null >>"$out/bare"
    "$program" "$case" "$dir" 2>/dev/null >>"$out/program"
  done
  for side in bare program; do
    local stall=-
    if [[ -n $(cut -s -d' ' -f3 "$out/$side") ]]; then stall=$(cut -d' ' -f3 "$out/$side" | median); fi
    echo "$(cut -d' ' -f1 "$out/$side" | median) $(cut -d' ' -f2 "$out/$side" | median) $stall"
  done
  paste -d' ' "$out/bare" "$out/program" | awk '{ print $(NF / 2 + 1) / $1 }' | median
}

printf '%-13s %4s %11s %11s %6s %10s %10s %6s %11s %11s\n' text MB "floor ms" "program ms" ratio "floor MiB" "prog. MiB" ratio \
  "floor stall" "prog. stall"
for mb in $sizes; do
  dir=$out/$mb
  "$program" generate "$dir" "$mb" 2>/dev/null
  for case in $cases; do
    { read -r floor_ms floor_kb floor_stall && read -r prog_ms prog_kb prog_stall && read -r ratio; } \
      <<<"$(run "$case" "$dir")"
    awk -v c="$case" -v mb="$mb" -v fm="$floor_ms" -v pm="$prog_ms" -v r="$ratio" -v fk="$floor_kb" -v pk="$prog_kb" \
      -v fs="$floor_stall" -v ps="$prog_stall" 'BEGIN {
      memory = fk > 0 ? sprintf("%10.1f %10.1f %6.2f", fk / 1024, pk / 1024, pk / fk) : sprintf("%10s %10s %6s", "-", "-", "-")
      printf "%-13s %4s %11.1f %11.1f %6.2f %s %11s %11s\n", c, mb, fm, pm, r, memory, fs, ps
    }'
  done
done
