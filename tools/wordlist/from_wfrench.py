#!/usr/bin/env python3
"""The words of Debian's wfrench list (/usr/share/dict/french), normalised.

Keeps the entries that start with a small letter (no proper nouns), normalises them
(accents removed, capitals, A-Z only, 2 to 15 letters) and drops the entries without any
vowel (abbreviations and symbols such as CM, KG). make_wordlist.py merges the result with
the forms of the hunspell dictionary. Run alone, it prints its counts per length.
"""
import sys
from collections import Counter
from normalise import normalise, is_common_word, has_vowel


def wfrench_words(source="/usr/share/dict/french"):
    words = set()
    with open(source, encoding="utf-8") as f:
        for line in f:
            if not is_common_word(line):
                continue
            word = normalise(line)
            if word and has_vowel(word):
                words.add(word)
    return words


if __name__ == "__main__":
    words = wfrench_words(*sys.argv[1:2])
    counts = Counter(len(w) for w in words)
    for n in range(2, 16):
        print(f"{n} lettres : {counts[n]}")
    print(f"total : {len(words)}")
