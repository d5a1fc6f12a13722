#!/usr/bin/env bash
# Start-up time of the window on the real dictionary: from the launch of build/orlavi until
# its window is mapped, under Xvfb at 96 DPI without a window manager, paired run by run with a
# Qt window holding one label (build/orlavi-fenetre-etiquette, tools/peers/label-window.cpp).
# Prints each pair, the medians and their ratio, and the peak memory (VmHWM) of the window.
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
  # Launches a program, waits until it maps its window; prints the milliseconds and its VmHWM.
  launch() {
    # xev reports every window mapped on the screen; each program maps only its window.
    coproc XEV { exec stdbuf -oL xev -root -event substructure; }
    sleep 0.3
    local start=$EPOCHREALTIME
    "$1" 2>/dev/null &
    local pid=$!
    while read -r line <&"${XEV[0]}"; do
      case "$line" in MapNotify*) break ;; esac
    done
    local end=$EPOCHREALTIME
    sleep 0.3 # let the first paint happen before reading the peak memory
    local peak
    peak=$(awk "/^VmHWM/ {print \$2}" "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    kill "$XEV_PID" 2>/dev/null || true
    wait "$XEV_PID" 2>/dev/null || true
    awk -v s="$start" -v e="$end" -v p="$peak" "BEGIN { printf \"%.1f %s\n\", (e - s) * 1000, p }"
  }
  times=()
  labels=()
  peaks=()
  for ((i = 1; i <= runs; i++)); do
    if ((i % 2)); then
      read -r ms peak < <(launch build/orlavi); read -r label _ < <(launch build/orlavi-fenetre-etiquette)
    else
      read -r label _ < <(launch build/orlavi-fenetre-etiquette); read -r ms peak < <(launch build/orlavi)
    fi
    times+=("$ms")
    labels+=("$label")
    peaks+=("$peak")
    echo "essai $i : orlavi $ms ms, fenêtre d’une étiquette $label ms jusqu’à la fenêtre affichée ; mémoire maximale d’orlavi ${peak} Ko"
  done
  median() { printf "%s\n" "$@" | sort -n | awk "{ v[NR] = \$1 } END { print v[int((NR + 1) / 2)] }"; }
  m=$(median "${times[@]}"); l=$(median "${labels[@]}")
  echo "médianes : orlavi $m ms, fenêtre d’une étiquette $l ms, rapport $(awk -v a="$m" -v b="$l" "BEGIN { printf \"%.2f\", a / b }") ; mémoire maximale d’orlavi (médiane) : $(median "${peaks[@]}") Ko"
' _ "$runs" 2> >(grep -v "XDG_RUNTIME_DIR" >&2)
