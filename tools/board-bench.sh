#!/usr/bin/env bash
# The whole orlavi-mots top process on a mid-game position (six moves of a game where each
# player took the top), with racks of 0, 1 and 2 jokers: median wall time (from date's
# nanoseconds around each run) and the largest resident memory (from /usr/bin/time) over the runs.
#   tools/board-bench.sh [RUNS]   (21 by default; build/ must be built)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
program=build/orlavi-mots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' 'H2 LUTERAS' '8A PONDIMES' 'C6 CINTRAGE' 'E4 BOULINES' '3F VAUTRIEZ' '1H FOURMIS' > "$work/milieu.txt"

printf '%-40s %12s %12s %8s\n' "cas" "médiane ms" "mémoire Mo" "coups"
for rack in ENRTSAL 'ENRTSA?' 'ENRTS??'; do
  for position in vide milieu; do
    arguments=(top --nombre 10 "$rack")
    [ "$position" = milieu ] && arguments=(top --coups "$work/milieu.txt" --nombre 10 "$rack")
    moves=$("$program" --json "${arguments[@]}" | sed -n 's/.*"total":\([0-9]*\).*/\1/p')
    : > "$work/times"
    for _ in $(seq "$runs"); do
      start=$(date +%s%N)
      /usr/bin/time -f '%M' -o "$work/memory" "$program" "${arguments[@]}" > /dev/null
      end=$(date +%s%N)
      echo "$(( (end - start) / 1000 )) $(cat "$work/memory")" >> "$work/times"
    done
    median=$(sort -n "$work/times" | awk '{ t[NR] = $1 } END { printf "%.1f", t[int((NR + 1) / 2)] / 1000 }')
    memory=$(awk '$2 > m { m = $2 } END { printf "%.1f", m / 1024 }' "$work/times")
    printf '%-40s %12s %12s %8s\n' "top $rack, grille $position" "$median" "$memory" "$moves"
  done
done
