"""Normalisation shared by the word-list scripts: the same rules as the store builder."""
import unicodedata

LIGATURES = {"œ": "OE", "Œ": "OE", "æ": "AE", "Æ": "AE", "ß": "SS"}
VOWELS = set("AEIOUY")
# Words of 2 to 9 letters go to data/mots.txt (the store's tables), those of 10 to 15 letters
# to data/mots-longs.txt (only a board holds them).
SHORTEST, LONGEST_SHORT, LONGEST = 2, 9, 15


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
    if not SHORTEST <= len(word) <= LONGEST:
        return None
    return word


def is_common_word(entry):
    """Proper nouns start with a capital; abbreviations and symbols hold no vowel (CM, KG)."""
    entry = entry.strip()
    return bool(entry) and entry[0].islower()


def has_vowel(word):
    return any(c in VOWELS for c in word)
