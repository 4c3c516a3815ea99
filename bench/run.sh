#!/usr/bin/env bash
# Start-up of the program against the toolkit's floor, as whole processes on the offscreen
# platform: builds build-bench/ (Release), runs the bare window and the program's start
# alternately RUNS times (default 11) and prints the medians and ratios of wall time and peak
# memory. Usage: bench/run.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-11}

tools/install-packages.sh g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev libjpeg-dev libgif-dev \
  fonts-liberation2 libbenchmark-dev time libqt6sql6-sqlite poppler-utils
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINTARA_BUILD_BENCH=ON \
  -DQUINTARA_BUILD_TESTS=OFF -DQUINTARA_BUILD_TOOLS=OFF >/dev/null
cmake --build build-bench >/dev/null

export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# One run: wall seconds and peak resident kilobytes, appended to the program's list.
measure() {
  local name=$1 start end
  start=$EPOCHREALTIME
  /usr/bin/time -f %M -o "$out/rss" "build-bench/bin/$name" >/dev/null 2>&1
  end=$EPOCHREALTIME
  echo "$start $end" | awk '{ printf "%.4f\n", $2 - $1 }' >>"$out/$name.wall"
  cat "$out/rss" >>"$out/$name.rss"
}

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for ((i = 0; i < runs; i++)); do
  measure bench_bare_window
  measure bench_program_start
done

bare_wall=$(median "$out/bench_bare_window.wall")
prog_wall=$(median "$out/bench_program_start.wall")
bare_rss=$(median "$out/bench_bare_window.rss")
prog_rss=$(median "$out/bench_program_start.rss")
awk -v bw="$bare_wall" -v pw="$prog_wall" -v br="$bare_rss" -v pr="$prog_rss" -v n="$runs" 'BEGIN {
  printf "median of %d runs      bare window   program   ratio\n", n
  printf "start-up (s)           %11.3f %9.3f %7.2f\n", bw, pw, pw / bw
  printf "peak memory (MiB)      %11.1f %9.1f %7.2f\n", br / 1024, pr / 1024, pr / br
}'

# The session with every window fitting its room, then at the user's zoom of 1.6.
for factor in "" 1.6; do
  echo
  echo "full session${factor:+ at zoom $factor}, slowest actions first:"
  session=$(build-bench/bin/bench_full_session $factor)
  echo "$session"
  echo "$session" | awk -v br="$bare_rss" '/^peak memory/ {
    printf "peak memory of the session against the bare window: %.2f\n", $3 * 1024 / br
  }'
done
