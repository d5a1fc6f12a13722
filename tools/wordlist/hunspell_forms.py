"""The forms of a hunspell dictionary that hunspell itself accepts, without the excluded roots.

1. The roots of the .dic are sorted (roots.py): symbols, acronyms, proper nouns, first and
   family names... are left out with all their forms.
2. A copy of the dictionary holding only the kept roots is written, with the same .aff.
3. Candidate forms come from two generators over that copy: hunspell-tools' unmunch (which
   reads the two-character flags of this dictionary one character at a time, so it both
   over-generates and misses the forms of prefixes with continuation flags) and the
   generous expander of affixes.py.
4. Only the candidates that can become a word of the list are checked (a small letter first,
   letters only, 2 to 15 letters once accents are removed).
5. hunspell, given the copy (`hunspell -d COPY -G`), keeps the candidates it accepts: every
   form kept is one that the dictionary's own rules allow for a kept root.
"""
import os
import shutil
import subprocess
from collections import OrderedDict
from affixes import AffixFile
from normalise import normalise
from roots import read_roots, select_roots


def _candidate(form):
    return bool(form) and form[0].islower() and normalise(form) is not None


def _unmunch(dic, aff, encoding):
    """The forms that unmunch prints (each line is `form` or `form/flags left over`)."""
    out = subprocess.run(["unmunch", dic, aff], check=True, capture_output=True).stdout
    forms = set()
    undecodable = 0
    lines = 0
    for raw in out.split(b"\n"):
        if not raw:
            continue
        lines += 1
        try:
            line = raw.decode(encoding)
        except UnicodeDecodeError:
            undecodable += 1
            continue
        form = line.split("/", 1)[0].strip()
        if form:
            forms.add(form.split()[0])
    return forms, lines, undecodable


def _hunspell_accepts(dictionary, candidates, encoding):
    """The candidates that hunspell accepts with the dictionary (path without extension)."""
    env = dict(os.environ, LC_ALL="C.UTF-8")
    text = "\n".join(candidates) + "\n"
    out = subprocess.run(["hunspell", "-d", dictionary, "-i", "UTF-8", "-G"], input=text.encode("utf-8"),
                         check=True, capture_output=True, env=env).stdout.decode("utf-8")
    accepted = set(out.split())
    unexpected = accepted - set(candidates)
    if unexpected:
        raise SystemExit(f"hunspell a rendu des mots qui ne sont pas des candidats : {sorted(unexpected)[:10]}")
    return accepted


def hunspell_forms(dic_path, aff_path, workdir):
    """(accepted forms as spelled by the dictionary, figures as an ordered dict, Counter of the
    excluded roots by reason)."""
    figures = OrderedDict()
    aff = AffixFile(aff_path)
    encoding = aff.python_encoding()
    roots = read_roots(dic_path, aff.flag_type, encoding)
    kept, excluded = select_roots(roots, aff.keepcase)
    figures["racines du .dic"] = len(roots)
    figures["racines écartées"] = sum(excluded.values())
    figures["racines gardées"] = len(kept)

    os.makedirs(workdir, exist_ok=True)
    copy = os.path.join(workdir, "fr-gardees")
    with open(copy + ".dic", "w", encoding=encoding) as f:
        f.write(f"{len(kept)}\n")
        for root in kept:
            f.write(root.line + "\n")
    shutil.copyfile(aff_path, copy + ".aff")

    unmunched, unmunch_lines, undecodable = _unmunch(copy + ".dic", copy + ".aff", encoding)
    figures["lignes sorties par unmunch"] = unmunch_lines
    figures["lignes d'unmunch non décodables"] = undecodable
    expanded = set()
    for root in kept:
        if aff.forbidden and aff.forbidden in root.flags:
            continue
        expanded |= aff.expand(root.word, root.flags)
    figures["formes distinctes d'unmunch"] = len(unmunched)
    figures["formes distinctes du développeur d'affixes"] = len(expanded)

    candidates = sorted(f for f in unmunched | expanded if _candidate(f))
    figures["candidats (minuscule initiale, lettres seules, 2 à 15 lettres)"] = len(candidates)
    accepted = _hunspell_accepts(copy, candidates, encoding)
    figures["formes acceptées par hunspell"] = len(accepted)
    from_unmunch = {f for f in unmunched if f in accepted}
    from_expander = {f for f in expanded if f in accepted}
    figures["  dont trouvées par unmunch"] = len(from_unmunch)
    figures["  dont trouvées par le développeur d'affixes"] = len(from_expander)
    figures["  trouvées par unmunch seul"] = len(from_unmunch - from_expander)
    figures["  trouvées par le développeur d'affixes seul"] = len(from_expander - from_unmunch)
    return accepted, figures, excluded
