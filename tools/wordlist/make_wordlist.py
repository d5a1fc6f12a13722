#!/usr/bin/env python3
"""Builds data/mots.txt and data/mots-longs.txt from Debian's French dictionaries; prints every
step and its figures.

  1. the forms of hunspell-fr-comprehensive that hunspell accepts, without the roots of
     symbols, acronyms, proper nouns, first and family names... (hunspell_forms.py);
  2. the words of wfrench (from_wfrench.py);
  3. both normalised alike (accents removed, capitals, A-Z only, 2 to 15 letters, at least
     one vowel) and merged;
  4. the reviewed corrections of data/retraits.txt taken out and data/ajouts.txt added;
  5. sorted, one word a line, the words of 2 to 9 letters written to data/mots.txt and those
     of 10 to 15 letters to data/mots-longs.txt (or compared with them: --check).

Usage: make_wordlist.py [--check] [--data DIR] [--dic FILE.dic] [--wfrench FILE]
"""
import argparse
import os
import subprocess
import sys
import tempfile
from collections import Counter

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from hunspell_forms import hunspell_forms  # noqa: E402
from from_wfrench import wfrench_words  # noqa: E402
from normalise import normalise, has_vowel, SHORTEST, LONGEST_SHORT, LONGEST  # noqa: E402
from roots import EXCLUSIONS  # noqa: E402

# The versions the committed list was built from; another version may give other words.
EXPECTED = {"hunspell-fr-comprehensive": "1:7.0-1", "wfrench": "1.2.7-2", "hunspell": "1.7.1-1", "hunspell-tools": "1.7.1-1"}


def say(text=""):
    print(text, flush=True)


SHORT = range(SHORTEST, LONGEST_SHORT + 1)
LONG = range(LONGEST_SHORT + 1, LONGEST + 1)


def table(title, words, lengths):
    counts = Counter(len(w) for w in words)
    counts = [counts[n] for n in lengths]
    say(f"  {title:<44}" + " ".join(f"{c:>7}" for c in counts) + f" {sum(counts):>8}")


def tables(rows):
    """The figures of each (title, words) row, for 2 to 9 letters, then for 10 to 15."""
    for lengths in (SHORT, LONG):
        say(f"  {'':<44}" + " ".join(f"{n:>7}" for n in lengths) + f" {'total':>8}")
        for title, words in rows:
            table(title, words, lengths)


def read_corrections(path):
    """{word: reason} of a reviewed file: `WORD reason` a line, # starts a comment."""
    corrections = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            word, _, reason = line.partition(" ")
            where = f"{os.path.basename(path)}, ligne {number}"
            if normalise(word) != word or not has_vowel(word):
                raise SystemExit(f"{where} : « {word} » n'est pas écrit en capitales A à Z de 2 à 15 lettres.")
            if not reason.strip():
                raise SystemExit(f"{where} : « {word} » n'a pas de raison.")
            if word in corrections:
                raise SystemExit(f"{where} : « {word} » est en double.")
            corrections[word] = reason.strip()
    return corrections


def check_versions():
    for package, expected in EXPECTED.items():
        found = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], capture_output=True, text=True).stdout
        mark = "" if found == expected else f"   (attendu {expected} : la liste peut différer)"
        say(f"  {package} {found or 'absent'}{mark}")


def comprehensive_files(dic):
    """The .dic and .aff of the comprehensive variant ("toutes variantes"), or exit."""
    dic = os.path.realpath(dic)
    aff = dic[:-4] + ".aff"
    with open(aff, encoding="utf-8", errors="replace") as f:
        head = f.read(2000)
    if "TOUTES VARIANTES" not in head.upper():
        raise SystemExit(f"{aff} n'est pas la variante « toutes variantes » (paquet hunspell-fr-comprehensive).")
    return dic, aff


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare with data/mots.txt instead of writing it")
    parser.add_argument("--data", default=os.path.join(HERE, "..", "..", "data"))
    parser.add_argument("--dic", default="/usr/share/hunspell/fr_FR.dic")
    parser.add_argument("--wfrench", default="/usr/share/dict/french")
    args = parser.parse_args()
    data = os.path.abspath(args.data)

    say("Paquets :")
    check_versions()
    dic, aff = comprehensive_files(args.dic)
    say(f"Dictionnaire hunspell : {dic} (variante « toutes variantes »)")

    say("\n1. Formes du dictionnaire hunspell")
    with tempfile.TemporaryDirectory(prefix="orlavi-mots-") as work:
        forms, figures, excluded = hunspell_forms(dic, aff, work)
    say("  Racines écartées avec toutes leurs formes :")
    for key, label in EXCLUSIONS:
        say(f"    {excluded[key]:>6}  {label}")
    for name, value in figures.items():
        say(f"  {name} : {value}")
    hunspell = set()
    without_vowel = set()
    for form in forms:
        word = normalise(form)
        (hunspell if has_vowel(word) else without_vowel).add(word)
    say(f"  mots normalisés : {len(hunspell)} (et {len(without_vowel)} sans voyelle écartés : "
        f"{' '.join(sorted(without_vowel)[:12])}…)")

    say("\n2. Mots de wfrench")
    wfrench = wfrench_words(args.wfrench)
    say(f"  mots normalisés : {len(wfrench)}")

    say("\n3. Fusion")
    merged = hunspell | wfrench
    tables([("hunspell", hunspell), ("wfrench", wfrench), ("dans les deux", hunspell & wfrench),
            ("hunspell seul", hunspell - wfrench), ("wfrench seul", wfrench - hunspell), ("fusion", merged)])

    say("\n4. Corrections revues")
    removals = read_corrections(os.path.join(data, "retraits.txt"))
    additions = read_corrections(os.path.join(data, "ajouts.txt"))
    stale = sorted(w for w in removals if w not in merged)
    if stale:
        raise SystemExit(f"retraits.txt : ces mots ne sont plus dans les sources : {' '.join(stale)}")
    stale = sorted(w for w in additions if w in merged)
    if stale:
        raise SystemExit(f"ajouts.txt : ces mots sont déjà dans les sources : {' '.join(stale)}")
    both = sorted(set(removals) & set(additions))
    if both:
        raise SystemExit(f"ces mots sont à la fois ajoutés et retirés : {' '.join(both)}")
    words = (merged - set(removals)) | set(additions)
    tables([("retraits", removals), ("ajouts", additions), ("liste finale", words)])

    say()
    status = 0
    for name, lengths in (("mots.txt", SHORT), ("mots-longs.txt", LONG)):
        chosen = sorted(w for w in words if len(w) in lengths)
        text = "".join(w + "\n" for w in chosen)
        target = os.path.join(data, name)
        if args.check:
            try:
                with open(target, encoding="utf-8") as f:
                    same = f.read() == text
            except FileNotFoundError:
                same = False
            say(f"5. {target} : {'identique' if same else 'DIFFÉRENT'}")
            status = status if same else 1
            continue
        with open(target, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        say(f"5. Écrit : {target} ({len(chosen)} mots)")
    return status


if __name__ == "__main__":
    sys.exit(main())
