#!/usr/bin/env bash
# Builds everything and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh
exec build/orlavi "$@"
