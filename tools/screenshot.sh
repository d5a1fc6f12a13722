#!/usr/bin/env bash
# Pictures of the window for the documentation, taken under Xvfb at 96 DPI with a small
# window manager (openbox) so that the frame shows: docs/<shot>.png.
#
#   tools/screenshot.sh                 every shot of the tour
#   tools/screenshot.sh fenetre ...     only the shots named
#
# build/orlavi-captures starts a real main window and takes the pictures: the tour of shots is
# the table in tools/screenshots/ScreenshotTour.cpp; add a shot there to have it taken here.
# The user's own settings are not read: the window shows its default colour theme.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh >/dev/null

out="${ORLAVI_SHOTS_DIR:-$PWD/docs}"
mkdir -p "$out"
config="$(mktemp -d)"
trap 'rm -rf "$config"' EXIT

XDG_CONFIG_HOME="$config" xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash -c '
  wm=""
  if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
  fi
  out=$1; shift
  build/orlavi-captures "$out" "$@"
  status=$?
  if [ -n "$wm" ]; then kill "$wm" 2>/dev/null || true; fi
  exit $status
' _ "$out" "$@" 2> >(grep -v "XDG_RUNTIME_DIR" >&2)

ls -1 "$out"/*.png
