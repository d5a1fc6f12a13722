#!/usr/bin/env bash
# Builds everything and runs every test (no display, printer or network needed).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
