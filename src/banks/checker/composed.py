"""The expectation of a bank made of other banks (banks.py, "compose"): expect/<module>.py names its
parts and states what the whole must show beyond them (names in FORMAT, described in AUTHORING.md).

Each record of the composed bank must equal the record of its part at its place, field for field,
with the category raised by the part's offset: that one constraint carries every constraint of the
part's own expectation over to the composed bank. The composed file adds the totals of the whole,
which the checker compares both with the built bank and with the parts' expectation files (self_test),
and the relations that exist only once the parts stand together (PAIRS)."""

import re

import banks

from . import exam_option
from .common import CRLF, Constraint, exercise_marker, fmt_ranges, nonblank, rng

REQUIRED = object()
FORMAT = {
    "MODULE": REQUIRED, "GENERATION": REQUIRED, "RECORD_FORM": None, "COUNT": REQUIRED, "HEADER": REQUIRED,
    "HEADER_NOT_WRITTEN": (), "PARTS": REQUIRED,
    "CATEGORIES": REQUIRED,          # {number: (name, record count)}
    "CATEGORY_NAMES_DISTINCT": False,  # the names differ also after trimming and lower-casing
    "TYPE_COUNTS": None,             # {type: records}
    "RECORDS_WITH": None,            # {"lesson" | "picture" | "marker" | "exhibit file": records}
    "MARKERS": {},                   # {exercise marker: records}
    "EXERCISE_CATEGORIES": {},       # {category: exercise records}
    "FILL_IN": None, "SINGLE_WITH_FLAGS": None, "MULTI_ONE_FLAG": None,
    "PAIRS": {},                     # as in exam_option: two records asking a like question
    "TUTOR_TOTALS": None,            # {"records", "ranges", "shared"}; no other value twice
    "TRANSCRIPTS": None,             # {"records", "lines", "chars", "starts": {shape: n}, "ends": {shape: n}}
    "CHECKS": None,                  # simulator checks in all
    "LONGEST_VALUE": None,           # the longest value of a simulator check
    "TRUTH_BLANK_BEFORE": None,      # truth values written with one blank before them
    "TRUTH_SPELLINGS": None,         # the spellings of "true" and "false" in the checks
    "EXERCISE_NUMBERS_DISTINCT": False,  # no drag-and-drop number twice
    "EXHIBITS": {},                  # none of its own: the parts' records carry theirs
}
TYPES = ("single_answer", "multi_answer", "fill_in_the_blank")
START_SHAPES = ("greeting", "greeting-blanks", "empty-line", "sentence", "command")
END_SHAPES = ("command", "prompt", "sentence")


class ComposedExpectationFile:
    """A composed bank's expectation file seen through its format (as expectation.ExpectationFile)."""

    def __init__(self, module):
        object.__setattr__(self, "_module", module)

    def __getattr__(self, name):
        if name not in FORMAT:
            raise AttributeError("%s is not a name of the composed-bank format" % name)
        value = getattr(object.__getattribute__(self, "_module"), name, FORMAT[name])
        if value is REQUIRED:
            raise AttributeError("%s must be given" % name)
        return value

    def __setattr__(self, name, value):
        setattr(object.__getattribute__(self, "_module"), name, value)

    def names(self):
        module = object.__getattribute__(self, "_module")
        unknown = sorted(n for n in vars(module) if n.isupper() and not n.startswith("_") and n not in FORMAT)
        missing = sorted(n for n, d in FORMAT.items() if d is REQUIRED and not hasattr(module, n))
        return unknown, missing


def is_composed(module):
    return hasattr(module, "PARTS")


def start_shape(lines):
    g = exam_option.GREETING
    if lines[0] == g:
        return "greeting"
    if lines[0].strip(" ") == g:
        return "greeting-blanks"
    if lines[0] == "" and len(lines) > 1 and lines[1].strip(" ") == g:
        return "empty-line"
    if len(lines) > 2 and lines[0] and lines[1] == "" and lines[2].strip(" ") == g:
        return "sentence"
    return "command" if exam_option.PROMPT.match(lines[0]) else None


def end_shape(lines):
    m = exam_option.PROMPT.match(lines[-1])
    if not m:
        return "sentence"
    return "prompt" if lines[-1][m.end():] == "" else "command"


class ComposedExpectation:
    """Quacks like Expectation where the checker meets a bank's expectation (cli, content)."""
    composed = True

    def __init__(self, name, module, load_part):
        self.module = name
        self.e = ComposedExpectationFile(module)
        e = self.e
        self.generation = e.GENERATION
        self.form = e.RECORD_FORM or {"A": "first", "B": "second"}[e.GENERATION]
        self.count = e.COUNT
        self.parts = []          # (part module, its expectation, record offset, category raise)
        offset = 0
        for part, raise_by in e.PARTS:
            x = load_part(part)
            self.parts.append((part, x, offset, raise_by))
            offset += x.count
        self.twin_of, self.block, self.e_groups, self.no_twin = {}, {}, {}, set()
        # the pairs sharing a question text may ask one fact twice (content rules)
        self.q_groups = {}
        for recs, spec in e.PAIRS.items():
            if "question" in spec["same"]:
                for r in rng(recs):
                    self.q_groups[r] = rng(recs)

    def source_of(self, r):
        """(part module, part expectation, record there, category raise) of composed record r."""
        for part, x, offset, raise_by in self.parts:
            if offset < r <= offset + x.count:
                return part, x, r - offset, raise_by
        return None

    # ---- records ----
    def constraints(self, r, only=None):
        if only is not None:
            return []
        src = self.source_of(r)
        out = []
        if src is not None:
            part, x, there, raise_by = src
            d = ("record %d of %s, field for field, with its category raised by %d (the constraints of that "
                 "record: check.py --explain-record %s %d)" % (there, part, raise_by, part, there))

            def test(rec, ctx, part=part, there=there, raise_by=raise_by):
                pb = ctx["banks"].get(part)
                if pb is None or there not in pb.records:
                    ctx["pending"].append("%s record %d not yet present" % (part, there))
                    return None
                want = dict(pb.records[there], category=pb.records[there]["category"] + raise_by)
                diff = sorted(k for k in set(want) | set(rec) if want.get(k) != rec.get(k))
                return "differs from %s record %d in %s" % (part, there, ", ".join(diff)) if diff else None
            out.append(Constraint("part", d, test))
        out += exam_option.pair_constraints(self, r)
        return out

    def facts(self, r):
        return []

    # ---- the expectation file adds up, and agrees with the parts' ----
    def self_test(self):
        e, errs = self.e, []
        unknown, missing = e.names()
        errs += ["expectation names %s, which the composed format does not know" % n for n in unknown]
        errs += ["expectation lacks %s" % n for n in missing]
        if missing:
            return errs
        declared = banks.BY_MODULE.get(self.module, {}).get("compose")
        if declared is not None and [tuple(p) for p in declared] != [tuple(p) for p in e.PARTS]:
            errs.append("parts %r, but banks.py composes %r" % (e.PARTS, declared))
        if sum(x.count for _p, x, _o, _r in self.parts) != e.COUNT:
            errs.append("the parts hold %d records, not %d" % (sum(x.count for _p, x, _o, _r in self.parts), e.COUNT))
        cats = {}
        for _p, x, _o, raise_by in self.parts:
            for num, (name, n, _recs) in x.e.CATEGORIES.items():
                cats[num + raise_by] = (name, n)
        if cats != {k: tuple(v) for k, v in e.CATEGORIES.items()}:
            errs.append("categories %r, the parts give %r" % (e.CATEGORIES, cats))
        names = [v[0].strip(" ").lower() for v in e.CATEGORIES.values()]
        if e.CATEGORY_NAMES_DISTINCT and len(set(names)) != len(names):
            errs.append("category names not distinct after trimming and lower-casing")

        def shifted(get):
            out = set()
            for _p, x, offset, _r in self.parts:
                out |= {offset + r for r in get(x)}
            return out

        def each(r_of):     # {composed record: value} over the parts
            return {offset + r: v for _p, x, offset, raise_by in self.parts for r, v in r_of(x, raise_by).items()}
        types = {t: 0 for t in TYPES}
        for _p, x, _o, _r in self.parts:
            for t, by_flags in x.e.TYPE_FLAGS.items():
                types[t] += sum(by_flags.values())
        if e.TYPE_COUNTS is not None and types != e.TYPE_COUNTS:
            errs.append("types %r, the parts give %r" % (e.TYPE_COUNTS, types))
        exercises = each(lambda x, k: {r: dict(v, category=v["category"] + k) for r, v in x.e.EXERCISES.items()})
        markers = {}
        for r, v in exercises.items():
            markers.setdefault(v["marker"], set()).add(r)
        if e.MARKERS and {m: set(rng(v)) for m, v in e.MARKERS.items()} != markers:
            errs.append("exercise markers %r, the parts give %r" % (e.MARKERS, {m: fmt_ranges(v) for m, v in markers.items()}))
        cat_of = {}
        for r, v in exercises.items():
            cat_of.setdefault(v["category"], set()).add(r)
        if e.EXERCISE_CATEGORIES and {c: set(rng(v)) for c, v in e.EXERCISE_CATEGORIES.items()} != cat_of:
            errs.append("exercise categories %r, the parts give %r"
                        % (e.EXERCISE_CATEGORIES, {c: fmt_ranges(v) for c, v in cat_of.items()}))
        if e.FILL_IN is not None and set(rng(e.FILL_IN)) != shifted(lambda x: x.fill_in):
            errs.append("fill-in records %s, the parts give %s" % (e.FILL_IN, fmt_ranges(shifted(lambda x: x.fill_in))))
        several = shifted(lambda x: [r for r, s in x.e.SINGLE_WITH_FLAGS.items() if len(s) > 1 and r not in x.e.EXERCISES])
        if e.SINGLE_WITH_FLAGS is not None and set(rng(e.SINGLE_WITH_FLAGS)) != several:
            errs.append("single-answer choice records with several flags %s, the parts give %s"
                        % (e.SINGLE_WITH_FLAGS, fmt_ranges(several)))
        one = shifted(lambda x: [r for r, n in x.multi.items() if n == 1])
        if e.MULTI_ONE_FLAG is not None and set(rng(e.MULTI_ONE_FLAG)) != one:
            errs.append("multi-answer records with one flag %s, the parts give %s" % (e.MULTI_ONE_FLAG, fmt_ranges(one)))
        if e.RECORDS_WITH is not None:
            lessons = each(lambda x, k: dict(x.e.TUTOR_FILES))
            pictures = each(lambda x, k: {r: v for r, v in x.e.DIAGRAMS.items() if r not in x.e.EXERCISES})
            files = each(lambda x, k: {r: v for r, v in x.e.EXHIBITS.items()
                                       if any("." in n for n in ([v] if isinstance(v, str) else v))})
            got = {"lesson": len(lessons), "picture": len(pictures), "marker": len(exercises), "exhibit file": len(files)}
            for k, n in e.RECORDS_WITH.items():
                if got.get(k) != n:
                    errs.append("%d records with a %s, the parts give %s" % (n, k, got.get(k)))
        if e.TUTOR_TOTALS is not None:
            lessons = each(lambda x, k: dict(x.e.TUTOR_FILES))
            tt = e.TUTOR_TOTALS
            if len(lessons) != tt["records"]:
                errs.append("%d lessons, the parts give %d" % (tt["records"], len(lessons)))
            ranges = {r for r, v in lessons.items() if "-" in v}
            if ranges != set(rng(tt["ranges"])):
                errs.append("lesson ranges in %s, the parts give %s" % (tt["ranges"], fmt_ranges(ranges)))
            values = {}
            for r, v in lessons.items():
                values.setdefault(v, []).append(r)
            shared = sorted(sorted(rs) for rs in values.values() if len(rs) > 1)
            if shared != sorted(rng(g) for g in tt.get("shared", ())):
                errs.append("lessons shared by %s, the parts give %s" % (tt.get("shared"), shared))
        if e.TRANSCRIPTS is not None:
            t = e.TRANSCRIPTS
            recs = shifted(lambda x: rng((x.e.TRANSCRIPTS or {}).get("records", "")))
            if set(rng(t["records"])) != recs:
                errs.append("transcripts in %s, the parts give %s" % (t["records"], fmt_ranges(recs)))
            for what in ("lines", "chars"):
                spans = [x.e.TRANSCRIPTS[what] for _p, x, _o, _r in self.parts if x.e.TRANSCRIPTS]
                if spans and (min(s[0] for s in spans), max(s[1] for s in spans)) != tuple(t[what]):
                    errs.append("transcript %s %r, the parts give %r" % (what, t[what], spans))
            for key, shapes in (("starts", START_SHAPES), ("ends", END_SHAPES)):
                if key in t and (set(t[key]) - set(shapes) or sum(t[key].values()) != len(recs)):
                    errs.append("transcript %s %r do not add up to %d" % (key, t[key], len(recs)))
        sims = {r: v for r, v in exercises.items() if v["marker"] == exam_option.SIM}
        if e.CHECKS is not None and sum(len(v["checks"]) for v in sims.values()) != e.CHECKS:
            errs.append("%d simulator checks, the parts give %d" % (e.CHECKS, sum(len(v["checks"]) for v in sims.values())))
        if e.TRUTH_BLANK_BEFORE is not None:
            n = sum(1 for v in sims.values() for s in v.get("blank_before", ())
                    if exam_option.key_form(v["checks"][s - 1]) == exam_option.key_form("vty_login"))
            if n != e.TRUTH_BLANK_BEFORE:
                errs.append("%d truth values with a blank before them, the parts give %d" % (e.TRUTH_BLANK_BEFORE, n))
        if e.TRUTH_SPELLINGS is not None:
            parts = set()
            for _p, x, _o, _r in self.parts:
                parts |= set(x.e.TRUTH_SPELLINGS or ())
            if parts != set(e.TRUTH_SPELLINGS):
                errs.append("truth values spelt %s, the parts give %s" % (sorted(e.TRUTH_SPELLINGS), sorted(parts)))
        if e.EXERCISE_NUMBERS_DISTINCT:
            numbers = [v["number"] for v in exercises.values() if v["marker"] == exam_option.DND]
            if len(set(numbers)) != len(numbers):
                errs.append("a drag-and-drop number stands twice: %s" % sorted(numbers))
        for recs in e.PAIRS:
            if len(rng(recs)) != 2:
                errs.append("a pair is two records: %s" % recs)
        return errs

    # ---- the built bank ----
    def bank_checks(self, bank):
        e, F = self.e, []
        recs = bank.records
        if not bank.complete:
            return F
        if len(recs) != e.COUNT:
            F.append("record count %d, expected %d" % (len(recs), e.COUNT))
        names = bank.header()["category_names"]
        if e.CATEGORY_NAMES_DISTINCT and len({n.strip(" ").lower() for n in names}) != len(names):
            F.append("category names %r are not distinct after trimming and lower-casing" % names)
        per_cat = {}
        for r in recs.values():
            per_cat[r["category"]] = per_cat.get(r["category"], 0) + 1
        if per_cat != {n: v[1] for n, v in e.CATEGORIES.items()}:
            F.append("records per category %r" % per_cat)
        if e.TYPE_COUNTS is not None:
            got = {t: sum(1 for r in recs.values() if r["question_type"] == t) for t in TYPES}
            if got != e.TYPE_COUNTS:
                F.append("types %r, expected %r" % (got, e.TYPE_COUNTS))
        marker_of = {i: exercise_marker(r) for i, r in recs.items()}
        if e.RECORDS_WITH is not None:
            got = {"lesson": sum(1 for r in recs.values() if r.get("tutor_file", "").strip()),
                   "picture": sum(1 for i, r in recs.items() if r.get("diagrams") and not marker_of[i]),
                   "marker": sum(1 for m in marker_of.values() if m),
                   "exhibit file": sum(1 for r in recs.values() if any("." in n for n in r.get("exhibits", ())))}
            for k, n in e.RECORDS_WITH.items():
                if got[k] != n:
                    F.append("%d records with a %s, expected %d" % (got[k], k, n))
        for m, want in e.MARKERS.items():
            got = sorted(i for i, mm in marker_of.items() if mm == m)
            if got != rng(want):
                F.append("%s records %s, expected %s" % (m, fmt_ranges(got), want))
        for c, want in e.EXERCISE_CATEGORIES.items():
            got = sorted(i for i, r in recs.items() if marker_of[i] and r["category"] == c)
            if got != rng(want):
                F.append("exercise records of category %d: %s, expected %s" % (c, fmt_ranges(got), want))
        choice = {i: r for i, r in recs.items() if not marker_of[i] and r["question_type"] != "fill_in_the_blank"}
        for name, got in (("FILL_IN", [i for i, r in recs.items() if r["question_type"] == "fill_in_the_blank"]),
                          ("SINGLE_WITH_FLAGS", [i for i, r in choice.items()
                                                 if r["question_type"] == "single_answer" and len(r["correct"]) > 1]),
                          ("MULTI_ONE_FLAG", [i for i, r in choice.items()
                                              if r["question_type"] == "multi_answer" and len(r["correct"]) == 1])):
            want = getattr(e, name)
            if want is not None and sorted(got) != rng(want):
                F.append("%s: records %s, expected %s" % (name, fmt_ranges(got), want))
        if e.TUTOR_TOTALS is not None:
            tt = e.TUTOR_TOTALS
            lessons = {i: r["tutor_file"] for i, r in recs.items() if r.get("tutor_file", "").strip()}
            values = {}
            for i, v in lessons.items():
                values.setdefault(v, []).append(i)
            shared = sorted(sorted(rs) for rs in values.values() if len(rs) > 1)
            if len(lessons) != tt["records"] or shared != sorted(rng(g) for g in tt.get("shared", ())) \
                    or sorted(i for i, v in lessons.items() if "-" in v) != rng(tt["ranges"]):
                F.append("lessons in %d records, ranges in %s, shared by %s"
                         % (len(lessons), fmt_ranges(i for i, v in lessons.items() if "-" in v), shared))
        if e.TRANSCRIPTS is not None:
            t = e.TRANSCRIPTS
            clues = {i: recs[i]["clue"].split(CRLF) for i in rng(t["records"])}
            lines = sorted(len(c) for c in clues.values())
            chars = sorted(len(recs[i]["clue"]) for i in clues)
            if (lines[0], lines[-1]) != tuple(t["lines"]) or (chars[0], chars[-1]) != tuple(t["chars"]):
                F.append("the transcripts run from %d to %d lines and %d to %d characters, expected %r and %r"
                         % (lines[0], lines[-1], chars[0], chars[-1], t["lines"], t["chars"]))
            for key, shape in (("starts", start_shape), ("ends", end_shape)):
                if key in t:
                    got = {}
                    for c in clues.values():
                        s = shape(c)
                        got[s] = got.get(s, 0) + 1
                    if got != t[key]:
                        F.append("transcripts %s %r, expected %r" % (key, got, t[key]))
        checks = [exam_option.parse_check(a) for i, r in recs.items() if marker_of[i] == exam_option.SIM
                  for a in nonblank(r)]
        checks = [c for c in checks if c]
        if e.CHECKS is not None and len(checks) != e.CHECKS:
            F.append("%d simulator checks, expected %d" % (len(checks), e.CHECKS))
        if e.LONGEST_VALUE is not None and checks and max(len(v.strip(" ")) for _f, _k, v in checks) != e.LONGEST_VALUE:
            F.append("the longest check value has %d characters, expected %d"
                     % (max(len(v.strip(" ")) for _f, _k, v in checks), e.LONGEST_VALUE))
        truth = [v for _f, _k, v in checks if v.strip(" ").lower() in ("true", "false")]
        if e.TRUTH_BLANK_BEFORE is not None:
            n = sum(1 for v in truth if re.match(r"^ [^ ]", v))
            if n != e.TRUTH_BLANK_BEFORE:
                F.append("%d truth values with a blank before them, expected %d" % (n, e.TRUTH_BLANK_BEFORE))
        if e.TRUTH_SPELLINGS is not None and {v.strip(" ") for v in truth} != set(e.TRUTH_SPELLINGS):
            F.append("truth values spelt %s, expected %s" % (sorted({v.strip(" ") for v in truth}),
                                                              sorted(e.TRUTH_SPELLINGS)))
        if e.EXERCISE_NUMBERS_DISTINCT:
            numbers = [recs[i]["answers"][0] for i, m in marker_of.items() if m == exam_option.DND]
            if len(set(numbers)) != len(numbers):
                F.append("a drag-and-drop exercise number stands twice: %s" % sorted(numbers))
        return F

