#!/usr/bin/env bash
# Set-up, build and start Quintara Office.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
exec build/bin/quintaraoffice
