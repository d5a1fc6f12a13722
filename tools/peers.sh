#!/usr/bin/env bash
# Times whole orlavi-mots processes against the plain tools a player already has, on the same
# words: awk for the anagrams, N+1 and the letter draw, grep -E for the structure, the pivots and
# the extensions, grep -qx for the word check. The word list is exported once from the store
# (orlavi-bench --mots) into a temporary folder, removed at the end. Each pair runs in alternating
# order, ROUNDS times (21 by default); the medians and their ratio are printed. Both sides must
# find the same number of words, or the script stops. Then the in-memory reference program
# (tools/peers/reference.cpp) times the searches of orlavi-bench inside one process.
#   tools/peers.sh [ROUNDS] [BUILD_DIR]
set -euo pipefail
rounds=${1:-21}
build=$(cd "${2:-$(dirname "$0")/../build}" && pwd)
mots="$build/orlavi-mots"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
list="$work/mots.txt"
"$build/orlavi-bench" --mots > "$list"

# The peers, as a player would type them.
anagrams() { # WORD: the words of the same letters
  awk -v w="$1" 'BEGIN { n = length(w); for (i = 1; i <= n; i++) c[substr(w, i, 1)]++ }
    length($0) == n { delete d; ok = 1; for (i = 1; i <= n; i++) { l = substr($0, i, 1); if (++d[l] > c[l]) { ok = 0; break } } if (ok) print }' "$list"
}
plus_one() { # WORD: the words of one more letter holding all of its letters
  awk -v w="$1" 'BEGIN { n = length(w); for (i = 1; i <= n; i++) c[substr(w, i, 1)]++ }
    length($0) == n + 1 { delete d; x = 0; ok = 1; for (i = 1; i <= n + 1; i++) { l = substr($0, i, 1); if (++d[l] > c[l] && ++x > 1) { ok = 0; break } } if (ok) print }' "$list"
}
draw() { # LETTERS N: the words of N letters that the letters allow
  awk -v w="$1" -v k="$2" 'BEGIN { n = length(w); for (i = 1; i <= n; i++) c[substr(w, i, 1)]++ }
    length($0) == k { delete d; ok = 1; for (i = 1; i <= k; i++) { l = substr($0, i, 1); if (++d[l] > c[l]) { ok = 0; break } } if (ok) print }' "$list"
}
structure() { grep -E '^C.A.*E$' "$list" | grep R | grep -v S; }
pivots() { grep -E "^($1.|.$1)\$" "$list"; }
extensions() { grep -E "^(.+$1.*|$1.+)\$" "$list"; }
check() { grep -qx "$1" "$list" && echo "   mot valable"; }

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
microseconds() { local t=$1; echo "${t/[.,]/}"; }
timed() { # the time of one run in microseconds
  local start end
  start=$(microseconds "$EPOCHREALTIME")
  # Into a file: GNU grep stops at the first line it finds when its output is /dev/null.
  "$@" > "$work/out" 2>&1 || true
  end=$(microseconds "$EPOCHREALTIME")
  echo $((end - start))
}
# The number of words a run found: orlavi-mots's count line, or the peer's lines.
ours_count() { "$mots" "$@" | tail -n 1 | awk '{ print ($2 == "valable") ? 1 : $1 }'; }

printf '%-58s %13s %10s %8s  %s\n' "cas" "orlavi-mots ms" "outil ms" "rapport" "outil"
pair() { # LABEL TOOL -- ORLAVI-MOTS ARGUMENTS -- PEER COMMAND
  local label=$1 tool=$2; shift 2
  local ours=() peer=()
  shift # --
  while [ "$1" != "--" ]; do ours+=("$1"); shift; done
  shift
  peer=("$@")
  local expected found
  expected=$(ours_count "${ours[@]}")
  found=$("${peer[@]}" | wc -l)
  if [ "$expected" != "$found" ]; then
    echo "peers.sh : $label : orlavi-mots trouve $expected mots, $tool $found" >&2
    exit 1
  fi
  local a="$work/a" b="$work/b"
  : > "$a"; : > "$b"
  for ((i = 0; i < rounds; i++)); do
    if ((i % 2 == 0)); then
      timed "$mots" "${ours[@]}" >> "$a"; timed "${peer[@]}" >> "$b"
    else
      timed "${peer[@]}" >> "$b"; timed "$mots" "${ours[@]}" >> "$a"
    fi
  done
  local ma mb
  ma=$(median < "$a"); mb=$(median < "$b")
  awk -v l="$label" -v a="$ma" -v b="$mb" -v t="$tool" \
    'BEGIN { printf "%-58s %13.1f %10.1f %8.2f  %s\n", l, a / 1000, b / 1000, a / b, t }'
}

pair "verifier maison" "grep -qx" -- verifier maison -- check MAISON
pair "anagrammes chien" "awk" -- anagrammes chien -- anagrams CHIEN
pair "anagrammes chantiers" "awk" -- anagrammes chantiers -- anagrams CHANTIERS
pair "n1 arbre" "awk" -- n1 arbre -- plus_one ARBRE
pair "tirage chantiers 5" "awk" -- tirage chantiers 5 -- draw CHANTIERS 5
pair "structure --positions 'C?A*E' --obligatoires R --interdites S" "grep -E" \
  -- structure --positions 'C?A*E' --obligatoires R --interdites S -- structure
pair "pivots arbre" "grep -E" -- pivots arbre -- pivots ARBRE
pair "rallonges an" "grep -E" -- rallonges an -- extensions AN
pair "rallonges arbre" "grep -E" -- rallonges arbre -- extensions ARBRE

# The same searches inside one process, by the in-memory reference program (tools/peers).
echo
"$build/orlavi-reference" "$list" 101
