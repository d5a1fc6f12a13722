#!/usr/bin/env bash
# Pictures of the study program for the documentation, taken under Xvfb at 96 DPI with a small
# window manager (openbox): docs/entrainement-<shot>.png. build/orlavi-entrainement-captures
# starts a real study window, plays a week of short quizzes on a progress file of its own, then
# takes the pictures: the tour is tools/screenshots/StudyScreenshotTour.cpp.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh >/dev/null

out="${ORLAVI_SHOTS_DIR:-$PWD/docs}"
mkdir -p "$out"
config="$(mktemp -d)"
trap 'rm -rf "$config"' EXIT

XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$config" xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash -c '
  wm=""
  if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
  fi
  build/orlavi-entrainement-captures "$1"
  status=$?
  if [ -n "$wm" ]; then kill "$wm" 2>/dev/null || true; fi
  exit $status
' _ "$out" 2> >(grep -v "XDG_RUNTIME_DIR" >&2)

ls -1 "$out"/entrainement-*.png
