#!/usr/bin/env bash
# Configures and builds everything into build/ (the program, the command line, the builder,
# the dictionary and the help file).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel
