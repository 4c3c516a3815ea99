#!/usr/bin/env bash
# Installs what the build needs (Debian 12), then configures and builds into build/.
# Usage: tools/setup.sh [extra CMake arguments]
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev libjpeg-dev libgif-dev \
  fonts-liberation2 desktop-file-utils appstream poppler-utils

cmake -S . -B build -G Ninja "$@"
cmake --build build
