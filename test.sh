#!/usr/bin/env bash
# Set-up, build and run every test headless.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure "$@"
