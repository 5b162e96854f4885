#!/usr/bin/python3
"""Build the ten Zub!words dictionary files from Debian word-list packages.

Usage:
    python3 tools/build_dictionaries.py OUTDIR [--force]
    python3 tools/build_dictionaries.py --self-test

Each file is written in Windows-1252, one lower-case word per line, every line
ending in CR LF, sorted and free of duplicates. A word is kept only when each
of its characters is a tile of that language and it is long enough to be
played. Existing files are left alone unless --force is given.

The packages this needs are listed in tools/dictionary-packages.txt; the
sources and licences are recorded in data/DICTIONARY-SOURCES.md.

Run it with Debian's /usr/bin/python3: the voikko bindings used for Finnish
are only installed for that interpreter. Started from another python3, the
script hands itself over to /usr/bin/python3 when that one has them.
"""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
OE_WORDS = os.path.join(REPO, "data", "oe_words.txt")

# The game's own words: the special-word sounds and the demonstration need them
# in every list, even where a language has no tile for one of their letters.
GAME_WORDS = ("zub", "zubwords")

# Tiles of each language, the same sets the board deals from.
# Gaelic has two tiles that are not letters: the hyphen and the apostrophe.
LETTERS = {
    0: "jqxwkzv" "fybhgcp" "udmlotnrsaie",
    1: "qxjßöyüä" "vwzpfkm" "bdocguhlatirsne",
    2: "v-p'éóú" "fbámígd" "oluctrehsnia",
    3: "küúyxéñá" "qíjzhóf" "gvbpmudlctnoisrea",
    4: "ûôwîçêïâ" "kzjxèyqv" "fhbgdpméculontrsaie",
    5: "qxwzcbf" "gödjyhp" "vrmäoluknestia",
    6: "wzéxcjyå" "höbäupf" "vmokdgltiansre",
    7: "wkzjyqx" "hfgvbdp" "lmnocturseai",
    8: "xýóþúíðé" "pybhwumæ" "fástocdilrgaen",
    9: "cvrjfd" "bgzpyh" "lotwmenkuia",
}


class Language:
    def __init__(self, index, filename, name, min_len, loader, keep_capitalised=False):
        self.index = index
        self.filename = filename
        self.name = name
        self.letters = frozenset(LETTERS[index])
        self.min_len = min_len
        self.loader = loader
        # Capitalised entries are proper nouns everywhere except in German,
        # where every noun is written with a capital.
        self.keep_capitalised = keep_capitalised


class SourceMissing(Exception):
    pass


# ---------------------------------------------------------------------------
# Conversion and filtering


def has_capital(word):
    """True for proper nouns and the like: any upper-case letter.

    Irish mutates the start of a name (b'Abhainn, nGaillimh), so looking at
    the first character alone would let such names through.
    """
    return any(ch.isupper() for ch in word)


def normalise(word):
    """Compose accents so that 'e' + combining acute becomes the single 'é' tile."""
    return unicodedata.normalize("NFC", word.strip())


def strip_marks(word):
    """Drop every combining mark: vowel length, breves, diaeresis, dots."""
    decomposed = unicodedata.normalize("NFD", word)
    return "".join(ch for ch in decomposed if not unicodedata.combining(ch))


def latin_spelling(word):
    """Plain Latin spelling of a lemma marked for vowel length.

    The Latin tiles are a to z: length marks go, æ and œ are spelled out.
    The source writes a short y as the Cyrillic letter ў, which decomposes to
    Cyrillic у plus a breve, so that letter is mapped back to y.
    """
    word = strip_marks(word)
    for old, new in (("æ", "ae"), ("Æ", "Ae"), ("œ", "oe"), ("Œ", "Oe"),
                     ("у", "y"), ("У", "Y")):
        word = word.replace(old, new)
    return word


def keep(word, lang):
    """Lower-cased word if it can be played in lang, otherwise None."""
    word = normalise(word)
    if not word:
        return None
    # German nouns start with a capital; a capital further on marks an
    # abbreviation or a brand (ABC, AfD, BahnCard), which is no word.
    if has_capital(word[1:] if lang.keep_capitalised else word):
        return None
    word = word.lower()
    if len(word) < lang.min_len:
        return None
    if any(ch not in lang.letters for ch in word):
        return None
    return word


def filter_words(raw_words, lang):
    kept = set()
    for raw in raw_words:
        word = keep(raw, lang)
        if word is not None:
            kept.add(word)
    return kept


def encode_lines(words):
    """The file body: sorted words, CR LF after each, Windows-1252 bytes."""
    return b"".join(w.encode("cp1252") + b"\r\n" for w in sorted(words))


def write_atomically(path, data):
    """Write through a temporary file in the same folder, then rename.

    An interrupted build leaves either the old file or none, never half a one.
    """
    folder = os.path.dirname(os.path.abspath(path))
    fd, tmp = tempfile.mkstemp(prefix="." + os.path.basename(path) + ".", dir=folder)
    try:
        with os.fdopen(fd, "wb") as out:
            out.write(data)
            out.flush()
            os.fsync(out.fileno())
        os.chmod(tmp, 0o644)
        os.replace(tmp, path)
    except BaseException:
        try:
            os.unlink(tmp)
        except FileNotFoundError:
            pass
        raise


# ---------------------------------------------------------------------------
# Sources


def need_file(path, package):
    if not os.path.isfile(path):
        hint = ("install the Debian package %s" % package) if package else "part of this repository"
        raise SourceMissing("%s not found (%s)" % (path, hint))
    return path


def need_tool(name, package):
    path = shutil.which(name)
    if path is None:
        raise SourceMissing("%s not found (install the Debian package %s)" % (name, package))
    return path


def read_lines(path, encoding):
    with open(path, encoding=encoding) as f:
        for line in f:
            line = line.rstrip("\r\n")
            if line:
                yield line


def plain_list(path, package, encoding="utf-8"):
    def load():
        for line in read_lines(need_file(path, package), encoding):
            # The Irish list still carries a few ispell flags ("scoirinn/E").
            yield line.split("/", 1)[0]
    return load


def latin_lemmas():
    """Lemmas of Collatinus' Latin lexicon, both the core and the extended file.

    A line starts "lemma=form1,form2|model|...": the lemma may carry a digit
    that tells homographs apart, the forms after '=' are spelling variants.
    """
    folder = "/usr/share/collatinus/data"
    files = [need_file(os.path.join(folder, "lemmes.la"), "collatinus")]
    extended = os.path.join(folder, "lem_ext.la")
    if os.path.isfile(extended):
        files.append(extended)
    for path in files:
        for line in read_lines(path, "utf-8"):
            if line.startswith("!"):
                continue
            head, _, variants = line.split("|", 1)[0].partition("=")
            for form in [head] + (variants.split(",") if variants else []):
                form = latin_spelling(form).rstrip("0123456789")
                if form:
                    yield form


def swahili_words():
    """Every form of the Swahili hunspell dictionary, expanded by unmunch."""
    dic = need_file("/usr/share/hunspell/sw_TZ.dic", "hunspell-sw")
    aff = need_file("/usr/share/hunspell/sw_TZ.aff", "hunspell-sw")
    unmunch = need_tool("unmunch", "hunspell-tools")
    # unmunch echoes the affix file on stderr; only stdout holds words.
    result = subprocess.run([unmunch, dic, aff], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, check=True)
    for line in result.stdout.decode("iso-8859-1").splitlines():
        word = line.split("/", 1)[0].strip()
        if word:
            yield word


def finnish_graph_words():
    """Words of tesseract's Finnish word graph, or None without the tools."""
    found = sorted(glob.glob("/usr/share/tesseract-ocr/*/tessdata/fin.traineddata"))
    combine = shutil.which("combine_tessdata")
    dawg2 = shutil.which("dawg2wordlist")
    if not found or not combine or not dawg2:
        return None
    with tempfile.TemporaryDirectory(prefix="zub-fin-") as tmp:
        prefix = os.path.join(tmp, "fin.")
        subprocess.run([combine, "-u", found[-1], prefix], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for unicharset, dawg in (("lstm-unicharset", "lstm-word-dawg"),
                                 ("unicharset", "word-dawg")):
            if os.path.isfile(prefix + dawg) and os.path.isfile(prefix + unicharset):
                out = os.path.join(tmp, "words.txt")
                subprocess.run([dawg2, prefix + unicharset, prefix + dawg, out], check=True,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                return list(read_lines(out, "utf-8"))
    return None


def finnish_words():
    """Finnish words: tesseract's word graph checked by voikko.

    The graph was built from web text and holds English words, names and
    typos beside the Finnish ones; voikko's Finnish morphology sorts them out.
    The words are lower-cased before the check, so names (which voikko only
    accepts capitalised) fall out, while common words that happened to be
    seen only at the start of a sentence stay in. Without those tools, the
    headwords of the FreeDict Finnish-English dictionary are used instead.
    """
    lang = LANGUAGES[5]
    voikko = None
    try:
        from libvoikko import Voikko
        voikko = Voikko("fi")
    except Exception as exc:  # bindings or the Finnish morphology missing
        print("Finnish: voikko unavailable (%s), using FreeDict headwords" % exc,
              file=sys.stderr)
    graph = finnish_graph_words() if voikko is not None else None
    if graph is not None:
        # Lower-case and run the cheap letter filter first: it halves the work.
        candidates = set()
        for word in graph:
            word = normalise(word).lower()
            if len(word) >= lang.min_len and all(ch in lang.letters for ch in word):
                candidates.add(word)
        try:
            return [w for w in sorted(candidates) if voikko.spell(w)]
        finally:
            voikko.terminate()
    if voikko is not None:
        voikko.terminate()
        print("Finnish: tesseract word graph unavailable, using FreeDict headwords",
              file=sys.stderr)
    return list(freedict_headwords("/usr/share/dictd/freedict-fin-eng.index",
                                   "dict-freedict-fin-eng"))


def freedict_headwords(path, package):
    for line in read_lines(need_file(path, package), "utf-8"):
        head = line.split("\t", 1)[0]
        if not head.startswith("00database"):
            yield head


def old_english_spellings(word):
    """The spellings a scribe could have used for one listed word.

    The list marks long vowels with an acute, as the usual dictionaries do;
    the manuscripts rarely mark them, so the unmarked spelling counts too.
    Scribes also wrote þ and ð for the same sound, either letter anywhere in
    the word, so the spellings with only þ and with only ð count as well.
    """
    spellings = set()
    for form in (word, strip_marks(word)):
        spellings.update((form, form.replace("ð", "þ"), form.replace("þ", "ð")))
    return spellings


def old_english_words():
    """The hand-written Old English list in data/oe_words.txt."""
    for line in read_lines(need_file(OE_WORDS, None), "utf-8"):
        word = normalise(line.split("#", 1)[0])
        if word:
            yield from old_english_spellings(word)


LANGUAGES = [
    Language(0, "eng_dict.txt", "English", 3,
             plain_list("/usr/share/dict/american-english-huge", "wamerican-huge")),
    Language(1, "ger_dict.txt", "German", 3,
             plain_list("/usr/share/dict/ngerman", "wngerman"), keep_capitalised=True),
    Language(2, "gael_dict.txt", "Gaelic", 3,
             plain_list("/usr/share/dict/irish", "wirish")),
    Language(3, "esp_dict.txt", "Spanish", 3,
             plain_list("/usr/share/dict/spanish", "wspanish")),
    Language(4, "fre_dict.txt", "French", 3,
             plain_list("/usr/share/dict/french", "wfrench")),
    Language(5, "fin_dict.txt", "Finnish", 3, finnish_words),
    Language(6, "swe_dict.txt", "Swedish", 3,
             plain_list("/usr/share/dict/swedish", "wswedish", "iso-8859-1")),
    Language(7, "lat_dict.txt", "Latin", 3, latin_lemmas),
    Language(8, "oe_dict.txt", "Old English", 2, old_english_words),
    Language(9, "swa_dict.txt", "Swahili", 3, swahili_words),
]


def build(lang, outdir):
    words = filter_words(lang.loader(), lang)
    words.update(GAME_WORDS)
    write_atomically(os.path.join(outdir, lang.filename), encode_lines(words))
    return len(words)


# ---------------------------------------------------------------------------
# Self-test of the conversion and filter rules


def self_test():
    by = {lang.index: lang for lang in LANGUAGES}
    eng, ger, gael, esp, fin, lat, oe, swa = (by[i] for i in (0, 1, 2, 3, 5, 7, 8, 9))
    checks = [
        (keep("Abbey", eng), None),              # proper noun
        (keep("dog's", eng), None),              # possessive
        (keep("café", eng), None),               # no é tile in English
        (keep("ox", eng), None),                 # too short
        (keep("Straße", ger), "straße"),         # nouns keep, lower-cased
        (keep("ADAC", ger), None),               # abbreviation
        (keep("cóir-cheart", gael), "cóir-cheart"),  # hyphen is a tile
        (keep("b'Abhainn", gael), None),         # mutated name
        (keep("n-athair", gael), "n-athair"),
        (keep("zoo", gael), None),               # no z in Gaelic
        (keep("niño", esp), "niño"),
        (keep("nin\u0303o", esp), "niño"),       # decomposed input
        (keep("wáter", esp), None),              # no w in Spanish
        (keep("hyvää", fin), "hyvää"),
        (keep("åsa", fin), None),                # å is Swedish, not Finnish
        (keep("safari", swa), None),             # no s in Swahili
        (keep("watu", swa), "watu"),
        (keep("ic", oe), "ic"),                  # two letters are enough here
        (keep("ƿord", oe), None),                # wynn is spelled w
        (latin_spelling("ăbālĭēno"), "abalieno"),
        (latin_spelling("cæna"), "caena"),
        (latin_spelling("pœna"), "poena"),
        (latin_spelling("Abdălōnўmus"), "Abdalonymus"),
        (keep(latin_spelling("rosā"), lat), "rosa"),
        (old_english_spellings("bróðor"),
         {"bróðor", "bróþor", "broðor", "broþor"}),
        (encode_lines({"öl", "da", "zub"}), b"da\r\nzub\r\n\xf6l\r\n"),
    ]
    failed = 0
    for number, (got, want) in enumerate(checks, 1):
        if got != want:
            failed += 1
            print("check %d: got %r, want %r" % (number, got, want))
    # Every tile must be one Windows-1252 byte of the same value, and each
    # table must hold as many distinct tiles as the board deals from.
    sizes = {0: 26, 1: 30, 2: 26, 3: 32, 4: 35, 5: 28, 6: 29, 7: 26, 8: 30, 9: 23}
    bad_tables = []
    for index, letters in LETTERS.items():
        if len(set(letters)) != sizes[index] or len(letters) != sizes[index]:
            bad_tables.append("language %d: %d tiles, want %d distinct"
                              % (index, len(letters), sizes[index]))
        for ch in letters:
            if ch.encode("cp1252") != bytes([ord(ch)]):
                bad_tables.append("language %d: tile %r is not one cp1252 byte" % (index, ch))
    if bad_tables:
        failed += 1
        print("\n".join(bad_tables))
    # The atomic writer must leave exactly the new file and nothing beside it.
    with tempfile.TemporaryDirectory() as tmp:
        target = os.path.join(tmp, "x_dict.txt")
        write_atomically(target, b"old\r\n")
        write_atomically(target, b"new\r\n")
        with open(target, "rb") as f:
            if f.read() != b"new\r\n" or os.listdir(tmp) != ["x_dict.txt"]:
                failed += 1
                print("atomic write left %r" % os.listdir(tmp))
    total = len(checks) + 2  # the tables and the atomic write
    print("%d passed, %d failed" % (total - failed, failed))
    return 0 if failed == 0 else 1


# ---------------------------------------------------------------------------


def ensure_debian_python():
    """Move over to /usr/bin/python3 when this interpreter lacks libvoikko."""
    system = "/usr/bin/python3"
    if os.environ.get("ZUB_DICT_REEXEC") or not os.path.exists(system):
        return
    if os.path.realpath(sys.executable) == os.path.realpath(system):
        return
    try:
        import libvoikko  # noqa: F401
        return
    except ImportError:
        pass
    os.environ["ZUB_DICT_REEXEC"] = "1"
    os.execv(system, [system, os.path.abspath(__file__)] + sys.argv[1:])


def main(argv):
    parser = argparse.ArgumentParser(description="Build the Zub!words dictionary files.")
    parser.add_argument("outdir", nargs="?", help="folder to write the ten files into")
    parser.add_argument("--force", action="store_true", help="rebuild files that exist")
    parser.add_argument("--self-test", action="store_true",
                        help="check the conversion and filter rules, then exit")
    args = parser.parse_args(argv)
    if args.self_test:
        return self_test()
    if not args.outdir:
        parser.error("OUTDIR is required")
    ensure_debian_python()
    os.makedirs(args.outdir, exist_ok=True)
    failures = 0
    for lang in LANGUAGES:
        path = os.path.join(args.outdir, lang.filename)
        if os.path.exists(path) and not args.force:
            print("%s: exists, skipped" % lang.filename)
            continue
        start = time.monotonic()
        try:
            count = build(lang, args.outdir)
        except (SourceMissing, subprocess.CalledProcessError, OSError) as exc:
            failures += 1
            print("%s: FAILED: %s" % (lang.filename, exc), file=sys.stderr)
            continue
        print("%s: %d words (%s, %.1f s)" % (lang.filename, count, lang.name,
                                             time.monotonic() - start))
        sys.stdout.flush()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
