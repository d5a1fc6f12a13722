"""Reads the roots of a hunspell dictionary (.dic) and sorts out those that are no common words.

A root line is `word/FLAGS tag tag ...` (the flags are optional). The French dictionary
tags each root with its part of speech (`po:nom`, `po:v1_...`, `po:npr`...). It has no
tag for symbols or acronyms: symbols and units carry the KEEPCASE flag (`||`), and
acronyms, titles, numerals and place names are the roots that start with a capital.
The roots tagged `po:loc.*` are the parts of set phrases that are no words alone (the
Latin of ad nauseam, a priori, in situ; cf, etc); the French ones that players use
(antan, catimini...) come back through wfrench or the reviewed additions.
"""
import re
from collections import Counter
from affixes import split_flags

# Reasons for leaving a root out, tested in this order; the first that fits is counted.
EXCLUSIONS = [
    ("po:npr", "nom propre (po:npr)"),
    ("po:prn", "prénom (po:prn)"),
    ("po:patr", "nom de famille (po:patr)"),
    ("keepcase", "symbole ou unité (drapeau KEEPCASE ||)"),
    ("inner", "symbole ou sigle à capitale intérieure (mAh, cDNA…)"),
    ("po:nbro", "chiffre romain (po:nbro)"),
    ("po:titr", "titre abrégé à majuscule (po:titr : Mme, Dr…)"),
    ("formula", "formule chimique ou sigle à chiffre (majuscule et chiffre)"),
    ("acronym", "sigle ou acronyme (deux majuscules ou plus)"),
    ("capital", "autre mot à majuscule initiale (lieux, peuples, marques…)"),
    ("po:pfx", "élément de mot, préfixe (po:pfx : anti, archi, semi…)"),
    ("po:sfx", "élément de mot, suffixe (po:sfx)"),
    ("po:err", "élision tronquée (po:err : jusqu, qu…)"),
    ("po:loc", "fragment de locution (po:loc.* : nauseam, priori, cf, etc…)"),
    ("sign", "signe (po:div, po:ponc, po:sign)"),
]

DIGITS = re.compile(r"[0-9\u2080-\u2089\u00b2\u00b3\u00b9\u2070-\u2079]")


class Root:
    __slots__ = ("word", "flags", "tags", "line")

    def __init__(self, word, flags, tags, line):
        self.word = word
        self.flags = flags
        self.tags = tags
        self.line = line


def read_roots(path, flag_type, encoding="utf-8"):
    """The roots of a .dic file (its first line, the count, is skipped)."""
    with open(path, encoding=encoding, errors="strict") as f:
        lines = f.read().split("\n")
    roots = []
    for line in lines[1:]:
        if not line.strip():
            continue
        fields = line.split()
        head, tags = fields[0], fields[1:]
        word, _, flag_text = head.partition("/")
        roots.append(Root(word, split_flags(flag_text, flag_type), tags, line))
    return roots


def exclusion(root, keepcase_flag):
    """The key of the first reason that leaves the root out, or None to keep it."""
    tags = set(root.tags)
    word = root.word
    capital = word[:1].isupper()
    for key, _ in EXCLUSIONS:
        if key.startswith("po:"):
            if key == "po:titr" and not capital:
                continue  # madame, docteur, monsieur are words
            if key in tags or any(t.startswith(key + ".") for t in tags):
                return key
        elif key == "keepcase":
            if keepcase_flag and keepcase_flag in root.flags:
                return key
        elif key == "inner":
            if not capital and any(c.isupper() for c in word):
                return key
        elif key == "formula":
            if capital and DIGITS.search(word):
                return key
        elif key == "acronym":
            if capital and sum(1 for c in word if c.isupper()) >= 2:
                return key
        elif key == "capital":
            if capital:
                return key
        elif key == "sign":
            if tags & {"po:div", "po:ponc", "po:sign"}:
                return key
    return None


def select_roots(roots, keepcase_flag):
    """(kept roots, Counter of excluded roots by reason key)."""
    kept = []
    excluded = Counter()
    for root in roots:
        key = exclusion(root, keepcase_flag)
        if key is None:
            kept.append(root)
        else:
            excluded[key] += 1
    return kept, excluded
