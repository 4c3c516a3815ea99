#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# into build-fuzz/ and runs each target for SECONDS (default 60), one after another.
# Seeds: fuzz/corpus/<kind>/ and the shipped content. What a run finds stays in
# build-fuzz/corpus/<target>/; a crash is written to build-fuzz/artifacts/ and ends the script.
# A unit counts as hung after 60 s, so that a busy machine does not raise false alarms.
# Usage: tools/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true

tools/install-packages.sh clang libclang-rt-14-dev cmake ninja-build qt6-base-dev qt6-svg-dev libgl-dev libjpeg-dev libgif-dev

flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer -g"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DQUINTARA_BUILD_TESTS=OFF -DQUINTARA_BUILD_TOOLS=OFF -DQUINTARA_BUILD_FUZZ=ON

# Each target and the seed files it starts from.
declare -A seeds=(
  [fuzz_rtf]="fuzz/corpus/rtf content/texte/*.rtf tests/richtext/rtf"
  [fuzz_cp1252]="content/texte/kurztext*.txt content/texte/1-*.txt content/texte/tgb.txt"
  [fuzz_combination]="fuzz/corpus/combination"
  [fuzz_readingname]="fuzz/corpus/readingname"
  [fuzz_plaintext]="fuzz/corpus/rtf content/texte/*.rtf tests/richtext/rtf"
  [fuzz_tableaulayout]="fuzz/corpus/tableaulayout"
)
targets=("$@")
((${#targets[@]})) || targets=("${!seeds[@]}")
cmake --build build-fuzz --target "${targets[@]}"

mkdir -p build-fuzz/artifacts
export ASAN_OPTIONS="detect_leaks=1"
export QT_QPA_PLATFORM=offscreen
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  # shellcheck disable=SC2086 # the seed list is globbed on purpose
  for seed in ${seeds[$target]}; do
    if [ -d "$seed" ]; then cp -n "$seed"/* "$corpus"/ 2>/dev/null || true; else cp -n "$seed" "$corpus"/; fi
  done
  echo "== $target for ${seconds}s"
  "build-fuzz/bin/$target" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/artifacts/"$target"- "$corpus"
done
