#!/usr/bin/env bash
# Draws every picture of the program anew: the card faces and the card back (GIF) in content/,
# the window backgrounds (JPEG) in content/grafik/ and resources/backgrounds/, and the icons,
# button pictures, mouse pointers and the picture boxes' first picture in resources/; beside each of
# them except the pointers its double-resolution twin "name@2x.ext", and the application icon for the
# desktop in packaging/icons/. resources/doubles.sha256 records the content pictures that have a twin.
# It builds the generator in build-artwork/, runs it and turns its PNG card pictures into GIF.
# Running it again gives the same bytes.
# Usage: tools/artwork/generate.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/install-packages.sh g++ cmake ninja-build qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation2 imagemagick

build=build-artwork
cmake -S . -B "$build" -G Ninja -DQUINTARA_BUILD_ARTWORK=ON -DQUINTARA_BUILD_TESTS=OFF \
  -DQUINTARA_BUILD_TOOLS=OFF >/dev/null
cmake --build "$build" --target quintara-artwork

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
QT_QPA_PLATFORM=offscreen "$build/bin/quintara-artwork" "$stage"

# Card pictures: one palette of 256 colours per picture, no dithering, no metadata, one thread,
# so that the same drawing always gives the same file.
export MAGICK_THREAD_LIMIT=1
count=0
while IFS= read -r -d '' png; do
  relative=${png#"$stage"/}
  gif=${relative%.png}.gif
  mkdir -p "$(dirname "$gif")"
  convert "$png" +dither -colors 256 +set date:create +set date:modify -strip "$gif"
  rm "$png"
  count=$((count + 1))
done < <(find "$stage/content" -name '*.png' -print0 | sort -z)

# Everything else is written as drawn.
while IFS= read -r -d '' file; do
  relative=${file#"$stage"/}
  mkdir -p "$(dirname "$relative")"
  cp "$file" "$relative"
  count=$((count + 1))
done < <(find "$stage" -type f -print0 | sort -z)

# A twin stands in for its content picture only while the picture's bytes are these.
(cd content && find . -name '*@2x.*' | sed -e 's|^\./||' -e 's|@2x||' | LC_ALL=C sort | xargs sha256sum) \
  >resources/doubles.sha256

echo "$count pictures written"
