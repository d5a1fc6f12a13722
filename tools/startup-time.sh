#!/usr/bin/env bash
# Start-up time of the window on the real dictionary: from the launch of build/orlavi until
# its window is mapped, under Xvfb at 96 DPI without a window manager. Prints each run, the
# median, and the peak memory (VmHWM) of the window process.
#
#   tools/startup-time.sh [runs]        (11 runs by default)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh >/dev/null
runs="${1:-11}"
config="$(mktemp -d)"
trap 'rm -rf "$config"' EXIT

XDG_CONFIG_HOME="$config" xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash -c '
  set -u
  runs=$1
  times=()
  peaks=()
  for ((i = 1; i <= runs; i++)); do
    # xev reports every window mapped on the screen; the program maps only its window.
    coproc XEV { exec stdbuf -oL xev -root -event substructure; }
    sleep 0.3
    start=$EPOCHREALTIME
    build/orlavi 2>/dev/null &
    pid=$!
    while read -r line <&"${XEV[0]}"; do
      case "$line" in MapNotify*) break ;; esac
    done
    end=$EPOCHREALTIME
    sleep 0.3 # let the first paint happen before reading the peak memory
    peak=$(awk "/^VmHWM/ {print \$2}" "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    kill "$XEV_PID" 2>/dev/null || true
    wait "$XEV_PID" 2>/dev/null || true
    ms=$(awk -v s="$start" -v e="$end" "BEGIN { printf \"%.1f\", (e - s) * 1000 }")
    times+=("$ms")
    peaks+=("$peak")
    echo "essai $i : $ms ms jusqu’à la fenêtre affichée, mémoire maximale ${peak} Ko"
  done
  median() { printf "%s\n" "$@" | sort -n | awk "{ v[NR] = \$1 } END { print v[int((NR + 1) / 2)] }"; }
  echo "médiane : $(median "${times[@]}") ms ; mémoire maximale (médiane) : $(median "${peaks[@]}") Ko"
' _ "$runs" 2> >(grep -v "XDG_RUNTIME_DIR" >&2)
