"""Normalisation shared by the word-list scripts: the same rules as the store builder."""
import unicodedata

LIGATURES = {"œ": "OE", "Œ": "OE", "æ": "AE", "Æ": "AE", "ß": "SS"}
VOWELS = set("AEIOUY")


def normalise(entry):
    """The dictionary form of an entry (accents removed, capitals, A-Z), or None."""
    out = []
    for ch in entry.strip():
        if ch in LIGATURES:
            out.append(LIGATURES[ch])
            continue
        base = unicodedata.normalize("NFD", ch)
        letter = base[0]
        if len(base) > 1 and not all(unicodedata.combining(c) for c in base[1:]):
            return None
        if "a" <= letter <= "z":
            out.append(letter.upper())
        elif "A" <= letter <= "Z":
            out.append(letter)
        else:
            return None
    word = "".join(out)
    if not 2 <= len(word) <= 9:
        return None
    return word


def is_common_word(entry):
    """Proper nouns start with a capital; abbreviations and symbols hold no vowel (CM, KG)."""
    entry = entry.strip()
    return bool(entry) and entry[0].islower()


def has_vowel(word):
    return any(c in VOWELS for c in word)
