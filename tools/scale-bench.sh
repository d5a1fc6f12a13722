#!/usr/bin/env bash
# The benchmark on a dictionary ten times larger than the shipped one: the shipped words and,
# for each, nine made-up words of the same length (letters drawn at random with the list's own
# letter frequencies, in a fixed random order), built with orlavi-dico into a temporary folder.
# Prints orlavi-bench's table for the shipped store, then for the larger one.
#   tools/scale-bench.sh [ROUNDS] [BUILD_DIR]
set -euo pipefail
rounds=${1:-21}
build=$(cd "${2:-$(dirname "$0")/../build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/orlavi-bench" --mots > "$work/mots.txt"
python3 - "$work/mots.txt" "$work/dix-fois.txt" <<'PY'
import random, sys
words = open(sys.argv[1], encoding='ascii').read().split()
rng = random.Random(10)
letters = ''.join(words)
vowels = set('AEIOUY')
out = list(words)
for w in words:
    for _ in range(9):
        made = ''.join(rng.choice(letters) for _ in w)
        if not vowels.intersection(made):
            made = made[:-1] + 'E'
        out.append(made)
open(sys.argv[2], 'w', encoding='ascii').write(''.join(w.lower() + '\n' for w in out))
PY
XDG_DATA_HOME="$work/donnees" "$build/orlavi-dico" "$work/dix-fois.txt" "$work/bd2pass4.db" | tail -n 1
echo "== dictionnaire livré"
"$build/orlavi-bench" "$rounds"
echo "== dictionnaire dix fois plus grand"
"$build/orlavi-bench" --dico "$work/bd2pass4.db" "$rounds"
