"""Reads a hunspell affix file (.aff) and expands dictionary roots into candidate forms.

The expansion is deliberately generous: it applies every affix rule whose strip and
condition fit, one suffix, a second suffix through a rule's continuation flags, a prefix
on the root or on a suffixed form, and the suffixes that a prefix's continuation flags
allow. It ignores the cross-product switch, NEEDAFFIX on affixed forms and CIRCUMFIX, so
it may produce forms the dictionary does not allow; hunspell itself judges every
candidate afterwards (see hunspell_forms.py). It must never miss a form, hence the
generosity.

Affix rules whose added text holds an apostrophe (the elisions l', d', qu', n'...) are
skipped: every form they make holds an apostrophe, which the word list refuses anyway.
"""
import re


class Rule:
    __slots__ = ("kind", "flag", "strip", "add", "continuation", "condition")

    def __init__(self, kind, flag, strip, add, continuation, condition):
        self.kind = kind
        self.flag = flag
        self.strip = strip
        self.add = add
        self.continuation = continuation
        self.condition = condition

    def apply(self, word):
        """The affixed form of word, or None when the rule does not fit it."""
        if self.kind == "SFX":
            if not word.endswith(self.strip) or not self.condition.search(word):
                return None
            stem = word[: len(word) - len(self.strip)] if self.strip else word
            return stem + self.add
        if not word.startswith(self.strip) or not self.condition.search(word):
            return None
        return self.add + word[len(self.strip):]


def split_flags(text, flag_type):
    """The flags of a flag field: two characters each for FLAG long, else one each."""
    if flag_type == "long":
        return [text[i:i + 2] for i in range(0, len(text), 2)]
    if flag_type == "num":
        return [f for f in text.split(",") if f]
    return list(text)


def condition_regex(kind, condition):
    if condition == ".":
        return re.compile("")
    # hunspell conditions are character classes and single characters: a regular
    # expression subset, anchored at the end for a suffix and at the start for a prefix.
    return re.compile(("^" + condition) if kind == "PFX" else (condition + "$"))


class AffixFile:
    def __init__(self, path):
        self.flag_type = "char"
        self.encoding = "ISO8859-1"
        self.needaffix = None
        self.forbidden = None
        self.keepcase = None
        self.rules = {}          # flag -> [Rule]
        self.skipped_elisions = 0
        with open(path, "rb") as f:
            raw = f.read()
        # The encoding is declared by SET near the top; read the declaration first.
        for line in raw.split(b"\n"):
            if line.startswith(b"SET "):
                self.encoding = line.split()[1].decode("ascii")
                break
        text = raw.decode(self.python_encoding(), errors="strict")
        for line in text.split("\n"):
            self._read_line(line)

    def python_encoding(self):
        return {"UTF-8": "utf-8", "ISO8859-1": "latin-1", "ISO8859-15": "iso8859-15"}.get(self.encoding, self.encoding)

    def _read_line(self, line):
        fields = line.split()
        if not fields or fields[0].startswith("#"):
            return
        key = fields[0]
        if key == "FLAG" and len(fields) > 1:
            self.flag_type = fields[1]
        elif key == "NEEDAFFIX":
            self.needaffix = fields[1]
        elif key == "FORBIDDENWORD":
            self.forbidden = fields[1]
        elif key == "KEEPCASE":
            self.keepcase = fields[1]
        elif key in ("PFX", "SFX") and len(fields) >= 5:
            kind, flag, strip, add_field, condition = fields[:5]
            add, _, continuation = add_field.partition("/")
            strip = "" if strip == "0" else strip
            add = "" if add == "0" else add
            if "'" in add or "\u2019" in add:
                self.skipped_elisions += 1
                return
            rule = Rule(kind, flag, strip, add, split_flags(continuation, self.flag_type),
                        condition_regex(kind, condition))
            self.rules.setdefault(flag, []).append(rule)

    def _rules(self, flags, kind):
        for flag in flags:
            for rule in self.rules.get(flag, ()):
                if rule.kind == kind:
                    yield rule

    def expand(self, word, flags):
        """Every candidate form of a root with its flags (the root itself included)."""
        forms = {word}
        suffixed = [word]
        for rule in self._rules(flags, "SFX"):
            form = rule.apply(word)
            if form is None:
                continue
            forms.add(form)
            suffixed.append(form)
            # A second suffix, and prefixes allowed by the suffix's continuation flags.
            for second in self._rules(rule.continuation, "SFX"):
                twice = second.apply(form)
                if twice is not None:
                    forms.add(twice)
                    suffixed.append(twice)
            for prefix in self._rules(rule.continuation, "PFX"):
                prefixed = prefix.apply(form)
                if prefixed is not None:
                    forms.add(prefixed)
        for rule in self._rules(flags, "PFX"):
            for base in suffixed:
                form = rule.apply(base)
                if form is None:
                    continue
                forms.add(form)
            # Suffixes allowed by the prefix's continuation flags, on the prefixed root.
            prefixed_root = rule.apply(word)
            if prefixed_root is None:
                continue
            for suffix in self._rules(rule.continuation, "SFX"):
                form = suffix.apply(prefixed_root)
                if form is not None:
                    forms.add(form)
        return forms
