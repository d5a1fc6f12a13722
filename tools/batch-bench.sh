#!/usr/bin/env bash
# Many queries in one call of orlavi-mots on the real dictionary: 10,000 `verifier` lines
# (words of the list, in small letters, in a fixed random order) and 1,000 `anagrammes` of
# 7-letter draws (7-letter words of the list, their letters shuffled). Prints the wall time
# and peak memory of each batch (/usr/bin/time) and how many answers came back.
#
#   tools/batch-bench.sh [verifier-lines] [anagram-lines]     (10000 and 1000 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh >/dev/null
checks="${1:-10000}"
draws="${2:-1000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data_home="$work/data" # no per-user dictionary: the one beside the program
mkdir -p "$data_home"

python3 - "$checks" "$draws" "$work" <<'PY'
import random, sys
checks, draws, work = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
words = open('data/mots.txt', encoding='utf-8').read().split()
rng = random.Random(20)
chosen = rng.sample(words, min(checks, len(words)))
open(f'{work}/verifier.txt', 'w').write(''.join(w.lower() + '\n' for w in chosen))
sevens = rng.sample([w for w in words if len(w) == 7], draws)
open(f'{work}/anagrammes.txt', 'w').write(''.join(''.join(rng.sample(w, 7)).lower() + '\n' for w in sevens))
PY

for command in verifier anagrammes; do
  lines=$(wc -l <"$work/$command.txt")
  XDG_DATA_HOME="$data_home" /usr/bin/time -f "$command: $lines lignes en %e s (%M ko au plus)" \
    build/orlavi-mots --json "$command" - <"$work/$command.txt" >"$work/$command.out"
  echo "  réponses : $(wc -l <"$work/$command.out"), statut 0 : $(grep -c '"statut":0' "$work/$command.out" || true)"
done
