#!/usr/bin/env python3
"""Builds data/mots.txt from Debian's wfrench list (/usr/share/dict/french).

Keeps the entries that start with a small letter (no proper nouns), normalises them
(accents removed, capitals, A-Z only, 2 to 9 letters), drops the entries without any vowel
(abbreviations and symbols such as CM, KG), removes duplicates and sorts the result.
"""
import sys
from collections import Counter
from normalise import normalise, is_common_word, has_vowel

source = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/dict/french"
target = sys.argv[2] if len(sys.argv) > 2 else "data/mots.txt"

words = set()
with open(source, encoding="utf-8") as f:
    for line in f:
        if not is_common_word(line):
            continue
        word = normalise(line)
        if word and has_vowel(word):
            words.add(word)

with open(target, "w", encoding="utf-8") as f:
    for word in sorted(words):
        f.write(word + "\n")

counts = Counter(len(w) for w in words)
for n in range(2, 10):
    print(f"{n} lettres : {counts[n]}")
print(f"total : {len(words)}")
