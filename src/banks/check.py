#!/usr/bin/env python3
"""Checks the question banks against their expected shape.

  check.py                              check every bank built from the source (present records)
  check.py --built DIR                  check complete banks as written in DIR/<module>.json
  check.py --module private1 --records 21-40     report one writer's batch only
  check.py --explain POOL_ID            the constraints of a pool question in every bank using it
  check.py --explain-record private1 57 the constraints of one record, and whether they are met
  check.py --self-test                  consistency of the expectation data

A bank whose records are not all placed is checked record by record; its bank-wide totals are
reported as pending. The exit status is 1 when any constraint fails.
"""

import argparse
import importlib
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "expect"))

import banks  # noqa: E402
import kbank  # noqa: E402

CR, LF, CRLF = "\r", "\n", "\r\n"


# --------------------------------------------------------------------------------------------
# Helpers
# --------------------------------------------------------------------------------------------

def rng(spec):
    """'1-4, 9' -> [1, 2, 3, 4, 9]"""
    out = []
    for part in str(spec).replace(" ", "").split(","):
        if not part:
            continue
        if "-" in part:
            a, b = part.split("-")
            out.extend(range(int(a), int(b) + 1))
        else:
            out.append(int(part))
    return out


def fmt_ranges(nums):
    nums = sorted(set(nums))
    out, i = [], 0
    while i < len(nums):
        j = i
        while j + 1 < len(nums) and nums[j + 1] == nums[j] + 1:
            j += 1
        out.append(str(nums[i]) if i == j else "%d-%d" % (nums[i], nums[j]))
        i = j + 1
    return ", ".join(out)


def texts(rec):
    """(field name, text) of every text of a record; answers as answer1..answer6."""
    out = [("question", rec["question_text"]), ("explanation", rec["explanation"])]
    if "clue" in rec:
        out.append(("clue", rec["clue"]))
    out.append(("reference", rec["reference"]))
    for i, a in enumerate(rec["answers"]):
        out.append(("answer%d" % (i + 1), a))
    return out


def text_of(rec, field):
    if field == "question":
        return rec["question_text"]
    if field.startswith("answer"):
        i = int(field[6:])
        return rec["answers"][i - 1] if i <= len(rec["answers"]) else ""
    return rec.get(field, "")


def nonblank(rec):
    return [a for a in rec["answers"] if a.strip(" ") != ""]


def breaks(text, generation):
    return text.count(CRLF) if generation == "A" else text.count("<br>")


def lines(text, generation):
    return text.split(CRLF if generation == "A" else "<br>")


def blank_runs(text):
    return [len(m.group(0)) for m in re.finditer(r" {2,}", text)]


def field_key(field):
    return field


class Finding:
    def __init__(self, module, record, rule, message, status="fail"):
        self.module, self.record, self.rule, self.message, self.status = module, record, rule, message, status

    def __str__(self):
        where = self.module + ("" if self.record is None else " record %d" % self.record)
        return "%s: %s: %s%s" % (where, self.rule, self.message, " (pending)" if self.status == "pending" else "")


class Constraint:
    """One expectation about one record: a description for authors and a test."""

    def __init__(self, rule, describe, test):
        self.rule, self.describe, self.test = rule, describe, test


# --------------------------------------------------------------------------------------------
# Rules every bank of a generation obeys
# --------------------------------------------------------------------------------------------

def generic_record_faults(rec, generation, category_count):
    faults = []
    answers = rec["answers"]
    if generation == "A":
        if len(answers) != 6:
            faults.append(("answers", "a first-generation record writes all six answer slots"))
        if "exhibits" in rec and len(rec["exhibits"]) != 1:
            faults.append(("exhibits", "only exhibit slot 1 is written"))
    else:
        if not 1 <= len(answers) <= 6 or any(a == "" for a in answers):
            faults.append(("answers", "a second-generation record writes only its used slots"))
        if "clue" not in rec:
            faults.append(("clue", "a second-generation record always writes its clue"))
        if "exhibits" in rec:
            faults.append(("exhibits", "second-generation records write no exhibit"))
    k = len(nonblank(rec))
    if any(a.strip(" ") == "" and a != "" for a in answers):
        faults.append(("answers", "an answer consists of blanks only"))
    if any(a != "" for a in answers[k:]) or any(a == "" for a in answers[:k]):
        faults.append(("answers", "non-blank answers must fill slots 1 to k without a gap"))
    flags = rec["correct"]
    if not flags:
        faults.append(("flags", "every record has at least one flag"))
    if sorted(set(flags)) != flags:
        faults.append(("flags", "flags must be ascending slot numbers without repeats"))
    if any(f > k for f in flags):
        faults.append(("flags", "a flag marks an empty slot"))
    if rec["question_type"] not in kbank.TYPES:
        faults.append(("type", "unknown type %r" % rec["question_type"]))
    if not 1 <= rec["category"] <= category_count:
        faults.append(("category", "category %d is not 1 to %d" % (rec["category"], category_count)))
    for field, t in texts(rec):
        if "\t" in t:
            faults.append((field, "holds a tab"))
        if t.endswith(" "):
            faults.append((field, "ends with a blank"))
        if generation == "A":
            if t.replace(CRLF, "").count(CR) or t.replace(CRLF, "").count(LF):
                faults.append((field, "holds a lone carriage return or line feed"))
            if t.startswith(CRLF) or t.endswith(CRLF):
                faults.append((field, "begins or ends with a line break"))
            if "<br>" in t.lower():
                faults.append((field, "holds \"<br>\" in a plain-text bank"))
        else:
            rest = t.replace("<br>", "")
            if "<" in rest or ">" in rest:
                faults.append((field, "holds \"<\" or \">\" other than the tag <br>"))
            if t.startswith("<br>") or t.endswith("<br>"):
                faults.append((field, "begins or ends with <br>"))
        if field == "clue" and (CR in t or LF in t or "<br>" in t):
            faults.append((field, "a clue is one line"))
    return faults


# --------------------------------------------------------------------------------------------
# Expectations of one bank, derived per record from its data module
# --------------------------------------------------------------------------------------------

class Expectation:
    def __init__(self, module):
        self.e = importlib.import_module(module)
        try:
            self.plan = importlib.import_module(module + "_plan")
        except ImportError:
            self.plan = None
        e = self.e
        self.count = e.COUNT
        self.category_of = {}
        for num, (_name, _n, recs) in e.CATEGORIES.items():
            for r in rng(recs):
                self.category_of[r] = num
        self.fill_in = set(rng(e.FILL_IN))
        self.multi = {}
        for n, recs in e.MULTI_ANSWER_FLAGS.items():
            for r in rng(recs):
                self.multi[r] = n
        self.answer_count = {}
        for n, recs in e.ANSWER_COUNTS.items():
            for r in rng(recs):
                self.answer_count[r] = n
        self.three = set(rng(e.THREE_PIECES))
        self.two = set(rng(e.TWO_PIECES))
        self.q_groups = {}
        for recs, _len in e.SAME_QUESTION:
            g = rng(recs)
            for r in g:
                self.q_groups[r] = g
        self.e_groups = {}
        for recs in e.SAME_EXPLANATION:
            g = rng(recs)
            for r in g:
                self.e_groups[r] = g
        self.expl_breaks = set(rng(self.plan.EXPLANATION_BREAK_RECORDS)) if self.plan else None
        self.blank_runs = set(rng(self.plan.BLANK_RUN_RECORDS)) if self.plan else None
        self.twin_of = {}     # other module -> {here: there}
        for other, t in e.TWINS.items():
            m = {}
            for pair in t["pairs"]:
                here, there = pair.split(":")
                h, th = rng(here), rng(there)
                if len(h) != len(th):
                    raise ValueError("twin run %r has unequal lengths" % pair)
                m.update(zip(h, th))
            self.twin_of[other] = m
        self.no_twin = set(rng(e.NO_TWIN))

    # ---- consistency of the transcription itself ----
    def self_test(self):
        e, errs = self.e, []
        allrecs = set(range(1, self.count + 1))
        seen = []
        for num, (name, n, recs) in e.CATEGORIES.items():
            if len(rng(recs)) != n:
                errs.append("category %d lists %d records, says %d" % (num, len(rng(recs)), n))
            seen += rng(recs)
        if sorted(seen) != sorted(allrecs):
            errs.append("categories do not cover every record exactly once")
        types = {"single_answer": {}, "multi_answer": {}, "fill_in_the_blank": {}}
        flags_total = 0
        for r in allrecs:
            t, slots = self.type_and_flags(r)
            n = len(slots) if slots else 1
            types[t][n] = types[t].get(n, 0) + 1
            flags_total += n
        if types != e.TYPE_FLAGS:
            errs.append("types and flags derived %r differ from the table %r" % (types, e.TYPE_FLAGS))
        if flags_total != e.TOTAL_FLAGS:
            errs.append("flags add up to %d, not %d" % (flags_total, e.TOTAL_FLAGS))
        empty = sum(6 - self.answer_count.get(r, e.DEFAULT_ANSWER_COUNT) for r in allrecs)
        if empty != e.EMPTY_SLOTS:
            errs.append("empty answer slots add up to %d, not %d" % (empty, e.EMPTY_SLOTS))
        if sum(c for c, _f in e.AMP.values()) != e.AMP_TOTAL:
            errs.append("'&' counts do not add up")
        if sum(e.QUOTES.values()) != e.QUOTES_TOTAL:
            errs.append("double-quote counts do not add up")
        if self.plan:
            if len(self.expl_breaks) != e.EXPLANATIONS_WITH_BREAKS:
                errs.append("plan names %d multi-line explanations, not %d"
                            % (len(self.expl_breaks), e.EXPLANATIONS_WITH_BREAKS))
            if len(self.blank_runs) != e.BLANK_RUN_RECORDS:
                errs.append("plan names %d records with blank runs, not %d"
                            % (len(self.blank_runs), e.BLANK_RUN_RECORDS))
            for g in e.SAME_EXPLANATION:
                ins = {r in self.expl_breaks for r in rng(g)}
                if len(ins) > 1:
                    errs.append("plan splits the shared explanation of %s" % g)
            must = set(rng(e.EXPLANATION_EMPTY_LINES)) | set(e.EXPLANATION_BREAKS)
            if not must <= self.expl_breaks:
                errs.append("plan misses records that need line breaks: %s" % fmt_ranges(must - self.expl_breaks))
            for r in e.REFERENCE_WEB_SUFFIX:
                if r not in self.blank_runs:
                    errs.append("plan misses record %d's run of blanks" % r)
        for other, m in self.twin_of.items():
            if len(set(m.values())) != len(m):
                errs.append("twins in %s map two records onto one" % other)
            if set(m) & self.no_twin:
                errs.append("records both twinned and without twin: %s" % fmt_ranges(set(m) & self.no_twin))
        return errs

    def type_and_flags(self, r):
        """(type, flagged slots or None when only the number is fixed -> see flag_count)"""
        if r in self.fill_in:
            return "fill_in_the_blank", [1]
        if r in self.multi:
            return "multi_answer", [None] * self.multi[r]
        if r in self.e.SINGLE_WITH_FLAGS:
            return "single_answer", list(self.e.SINGLE_WITH_FLAGS[r])
        return "single_answer", [None]

    def reference_form(self, r):
        e = self.e
        if r in rng(e.REFERENCE_EMPTY):
            return "empty"
        if r in rng(e.REFERENCE_TITLE_ONLY):
            return "title"
        if r in rng(e.REFERENCE_DASH_NO_BLANK):
            return "dash-no-blank"
        if r in e.REFERENCE_WEB_SUFFIX:
            return "web"
        return "title-section"

    def explanation_range(self, r):
        e = self.e
        if r in e.EXPLANATION_LENGTH:
            n = e.EXPLANATION_LENGTH[r]
            return n, n, "exactly %d characters" % n
        lo_short = e.SHORTEST["explanation"][0] + 1
        hi_long = e.LONGEST["explanation"][0] - 1
        if r in self.three:
            return 701, min(1050, hi_long), "three pieces of 350: 701 to %d characters" % min(1050, hi_long)
        if r in self.two:
            return 351, 700, "two pieces of 350: 351 to 700 characters"
        return lo_short, 350, "one piece: %d to 350 characters" % lo_short

    # ---- the constraints of one record ----
    def constraints(self, r):
        e, gen = self.e, self.e.GENERATION
        C = []

        C.append(self._category(r))
        C.append(self._type_flags(r))
        C.append(self._answer_count(r))
        if r in e.FILL_IN_ANSWERS:
            C.append(self._fill_in(r))
        C.append(self._clue(r))
        C.append(self._exhibit(r))
        C.append(self._reference_constraint(r))

        C.append(self._explanation_length(r))
        C.append(self._question_length(r))
        C.append(self._answer_lengths(r))
        C.append(self._ref_clue_lengths(r))
        C.append(self._characters(r))
        C.append(self._line_breaks(r))
        C.append(self._blanks(r))
        C.append(self._same_text(r, "question", self.q_groups.get(r)))
        C.append(self._same_text(r, "explanation", self.e_groups.get(r)))
        if r in e.SAME_QUESTION_DETAIL:
            det = e.SAME_QUESTION_DETAIL[r]
            C.append(Constraint("same-question detail",
                                "shares its question text with its group but has its own answers in every slot, "
                                "its own explanation, and flags on slot %s" % det["flags"],
                                lambda rec, ctx: self._same_question_detail(r, rec, ctx)))
        C.extend(self._twins(r))
        return C

    def _category(self, r):
        e = self.e
        cat = self.category_of[r]
        return Constraint("category", "category %d (%s)" % (cat, e.CATEGORIES[cat][0]),
                          lambda rec, ctx: None if rec["category"] == cat else "is %d" % rec["category"])

    def _type_flags(self, r):
        typ, slots = self.type_and_flags(r)
        nflags = len(slots)
        fixed = None if slots[0] is None else slots
        desc = "type %s with %d flag%s" % (typ, nflags, "" if nflags == 1 else "s")
        if fixed:
            desc += " on slot%s %s" % ("" if nflags == 1 else "s", ", ".join(map(str, fixed)))

        def test(rec, ctx):
            if rec["question_type"] != typ:
                return "type is %s" % rec["question_type"]
            if len(rec["correct"]) != nflags:
                return "%d flags" % len(rec["correct"])
            if fixed and rec["correct"] != fixed:
                return "flags on slots %s" % rec["correct"]
            return None
        return Constraint("type and flags", desc, test)

    def _answer_count(self, r):
        k = self.answer_count.get(r, self.e.DEFAULT_ANSWER_COUNT)
        return Constraint("answers", "%d non-blank answer%s in slots 1 to %d, the other slots \"\""
                          % (k, "" if k == 1 else "s", k),
                          lambda rec, ctx: None if len(nonblank(rec)) == k else "%d non-blank" % len(nonblank(rec)))

    def _fill_in(self, r):
        _n, lo, hi = self.e.FILL_IN_ANSWERS[r]

        def test(rec, ctx):
            bad = [a for a in nonblank(rec) if not lo <= len(a) <= hi]
            return "answer lengths %s" % [len(a) for a in nonblank(rec)] if bad else None
        return Constraint("fill-in answers", "every answer is an accepted text of %d to %d characters" % (lo, hi), test)

    def _clue(self, r):
        e, gen = self.e, self.e.GENERATION
        if r in e.CLUES:
            n, kind = e.CLUES[r]

            def test(rec, ctx):
                if rec.get("clue", "") == "":
                    return "no clue"
                return None if len(rec["clue"]) == n else "%d characters" % len(rec["clue"])
            return Constraint("clue", "a clue of exactly %d characters, one line: %s" % (n, kind), test)
        return Constraint("clue", "no clue",
                          lambda rec, ctx: None if rec.get("clue", "") == "" and (gen == "B" or "clue" not in rec)
                          else "has a clue")

    def _exhibit(self, r):
        e = self.e
        if r in e.EXHIBITS:
            name = e.EXHIBITS[r]
            return Constraint("exhibit", "exhibit %r" % name,
                              lambda rec, ctx: None if rec.get("exhibits") == [name] else "exhibits %r" % rec.get("exhibits"))
        return Constraint("exhibit", "no exhibit", lambda rec, ctx: None if "exhibits" not in rec else "has an exhibit")

    def _explanation_length(self, r):
        lo, hi, d = self.explanation_range(r)
        return Constraint("explanation length", d,
                          lambda rec, ctx: None if lo <= len(rec["explanation"]) <= hi
                          else "%d characters" % len(rec["explanation"]))

    def _reference_constraint(self, r):
        e = self.e
        form = self.reference_form(r)
        titles = banks.MANUAL_TITLES
        descs = {
            "empty": "reference is \"\"",
            "title": "reference is a manual title alone",
            "dash-no-blank": "reference is a manual title, \" -\" (no blank after the dash) and a section",
            "web": "reference is a manual title, \" - \", a section, %d blanks and a web address of %d characters"
                   % e.REFERENCE_WEB_SUFFIX.get(r, (0, 0)),
            "title-section": "reference is a manual title, \" - \" and a chapter or section name",
        }

        def test(rec, ctx):
            ref = rec["reference"]
            if form == "empty":
                return None if ref == "" else "is not empty"
            if form == "title":
                return None if ref in titles else "%r is not one of the manual titles" % ref
            if form == "dash-no-blank":
                m = re.match(r"^(.*?) -(\S.*)$", ref)
                return None if m and m.group(1) in titles and " - " not in ref else "not title + \" -\" + section"
            body = ref
            if form == "web":
                blanks, n = e.REFERENCE_WEB_SUFFIX[r]
                m = re.match(r"^(.*\S) {%d}(\S+)$" % blanks, ref)
                if not m or not re.match(r"^https?://", m.group(2), re.I) or len(m.group(2)) != n:
                    return "not followed by %d blanks and a web address of %d characters" % (blanks, n)
                body = m.group(1)
            title, sep, section = body.partition(" - ")
            if not sep or title not in titles or not section.strip():
                return "%r is not a manual title, \" - \" and a section" % body
            return None
        return Constraint("reference", descs[form] + " (titles: see GLOSSARY.md)", test)

    def _question_length(self, r):
        e = self.e
        L, S = e.LONGEST["question"], e.SHORTEST["question"]
        if r in e.QUESTION_LENGTH:
            n = e.QUESTION_LENGTH[r]
            lo = hi = n
        elif r in rng(L[1]):
            lo = hi = L[0]
        elif r in rng(S[1]):
            lo = hi = S[0]
        else:
            lo, hi = S[0] + 1, L[0] - 1
        groups = [n for recs, n in e.SAME_QUESTION if r in rng(recs)]
        if groups:
            lo = hi = groups[0]
        d = "question text of exactly %d characters" % lo if lo == hi else "question text of %d to %d characters" % (lo, hi)
        return Constraint("question length", d, lambda rec, ctx: None if lo <= len(rec["question_text"]) <= hi
                          else "%d characters" % len(rec["question_text"]))

    def _answer_lengths(self, r):
        e = self.e
        Lmax, Lwho = e.LONGEST["answer"]
        Smin, Swho = e.SHORTEST["answer"]
        one = set(s for (rr, s) in Swho if rr == r)
        longest = set(s for (rr, s) in Lwho if rr == r)
        parts = ["each answer %d to %d characters" % (Smin + 1, Lmax - 1)]
        if one:
            parts.append("slot%s %s exactly %d character%s" % ("s" if len(one) > 1 else "", fmt_ranges(one), Smin,
                                                              "" if Smin == 1 else "s"))
        if longest:
            parts.append("slot %s exactly %d characters" % (fmt_ranges(longest), Lmax))

        def test(rec, ctx):
            bad = []
            for i, a in enumerate(rec["answers"], 1):
                if a == "":
                    continue
                if i in one:
                    ok = len(a) == Smin
                elif i in longest:
                    ok = len(a) == Lmax
                else:
                    ok = Smin < len(a) < Lmax
                if not ok:
                    bad.append("slot %d has %d" % (i, len(a)))
            return ", ".join(bad) or None
        return Constraint("answer lengths", "; ".join(parts), test)

    def _ref_clue_lengths(self, r):
        e = self.e
        rmax, rmaxwho = e.LONGEST["reference"]
        rmin, rminwho = e.SHORTEST["reference"]
        cmax, cmaxwho = e.LONGEST["clue"]
        if r in rng(rmaxwho):
            rlo = rhi = rmax
        elif r in rng(rminwho):
            rlo = rhi = rmin
        else:
            rlo, rhi = rmin + 1, rmax - 1
        chi = cmax if r in rng(cmaxwho) else cmax - 1

        def test(rec, ctx):
            ref = rec["reference"]
            if ref and not rlo <= len(ref) <= rhi:
                return "reference has %d characters" % len(ref)
            if rec.get("clue") and len(rec["clue"]) > chi:
                return "clue has %d characters" % len(rec["clue"])
            return None
        d = ("a non-empty reference of exactly %d characters" % rlo if rlo == rhi
             else "a non-empty reference of %d to %d characters" % (rlo, rhi))
        return Constraint("reference length", d, test)

    def _characters(self, r):
        e = self.e
        allowed = {}   # field -> {char: how}
        for ch, where in e.NON_ASCII.items():
            for (rr, field), how in where.items():
                if rr == r:
                    allowed.setdefault(field, {})[ch] = how
        amp = {f: v for (rr, f), v in e.AMP.items() if rr == r}
        quotes = {f: n for (rr, f), n in e.QUOTES.items() if rr == r}
        names = {"\u2019": "U+2019", "\u2013": "U+2013", "\u00a0": "U+00A0"}
        d = []
        for f, chs in sorted(allowed.items()):
            for ch, how in chs.items():
                d.append("%s holds %s (%s)" % (f, names[ch], how))
        for f, (n, form) in sorted(amp.items()):
            d.append("%s holds %d \"&\" (%s)" % (f, n, form))
        for f, n in sorted(quotes.items()):
            d.append("%s holds %d double quotes" % (f, n))
        d.append("no other character outside printable ASCII, no other \"&\" or double quote, no \"<\" or \">\"")

        def test(rec, ctx):
            bad = []
            for field, t in texts(rec):
                plain = t.replace(CRLF, "")
                for ch in sorted(set(plain)):
                    if 32 <= ord(ch) < 127:
                        continue
                    how = allowed.get(field, {}).get(ch)
                    if how is None:
                        bad.append("%s holds U+%04X" % (field, ord(ch)))
                        continue
                    bad += ["%s: %s" % (field, m) for m in check_how(t, ch, how)]
                for ch in allowed.get(field, {}):
                    if ch not in t:
                        bad.append("%s lacks %s" % (field, names[ch]))
                if "<" in t or ">" in t:
                    bad.append("%s holds \"<\" or \">\"" % field)
                n, form = amp.get(field, (0, None))
                if t.count("&") != n:
                    bad.append("%s holds %d \"&\", expected %d" % (field, t.count("&"), n))
                elif n:
                    bad += ["%s: %s" % (field, m) for m in check_amp(r, t, form, e)]
                q = quotes.get(field, 0)
                if t.count('"') != q:
                    bad.append("%s holds %d double quotes, expected %d" % (field, t.count('"'), q))
            return "; ".join(bad) or None
        return Constraint("characters", "; ".join(d), test)

    def _line_breaks(self, r):
        e = self.e
        qn = e.QUESTION_BREAKS.get(r, 0)
        ans = {s: n for (rr, s), n in e.ANSWER_BREAKS.items() if rr == r}
        ans_empty = {s for (rr, s) in e.ANSWER_EMPTY_LINE if rr == r}
        empty_expl = r in rng(e.EXPLANATION_EMPTY_LINES)
        fixed = e.EXPLANATION_BREAKS.get(r)
        multi = None if self.expl_breaks is None else (r in self.expl_breaks)
        d = ["question text %s" % ("on one line" if qn == 0 else "with %d line break%s" % (qn, "" if qn == 1 else "s"))]
        if fixed is not None:
            d.append("explanation with exactly %d line breaks" % fixed)
        elif multi is not None:
            d.append("explanation with 1 to %d line breaks" % e.EXPLANATION_BREAKS_MAX if multi
                     else "explanation on one line")
        d.append("explanation %s an empty line" % ("with" if empty_expl else "without"))
        for s, n in sorted(ans.items()):
            d.append("answer %d with %d line break%s%s" % (s, n, "" if n == 1 else "s",
                                                         " forming an empty line" if s in ans_empty else ""))
        d.append("no line break in any other answer, the reference or the clue")

        def test(rec, ctx):
            bad = []
            if rec["question_text"].count(CRLF) != qn:
                bad.append("question has %d line breaks" % rec["question_text"].count(CRLF))
            x = rec["explanation"]
            nb = x.count(CRLF)
            if fixed is not None and nb != fixed:
                bad.append("explanation has %d line breaks" % nb)
            elif fixed is None and multi is not None and (nb > 0) != multi:
                bad.append("explanation has %d line breaks" % nb)
            if nb > e.EXPLANATION_BREAKS_MAX:
                bad.append("explanation has more than %d line breaks" % e.EXPLANATION_BREAKS_MAX)
            if (CRLF + CRLF in x) != empty_expl:
                bad.append("explanation %s an empty line" % ("lacks" if empty_expl else "has"))
            for i, a in enumerate(rec["answers"], 1):
                if a.count(CRLF) != ans.get(i, 0):
                    bad.append("answer %d has %d line breaks" % (i, a.count(CRLF)))
                if (CRLF + CRLF in a) != (i in ans_empty):
                    bad.append("answer %d empty line" % i)
            if CRLF + CRLF in rec["question_text"]:
                bad.append("question has an empty line")
            for f in ("reference", "clue"):
                if CRLF in rec.get(f, ""):
                    bad.append("%s has a line break" % f)
            return "; ".join(bad) or None
        return Constraint("line breaks", "; ".join(d), test)

    def _blanks(self, r):
        e = self.e
        lead = r in rng(e.LEADING_BLANK_QUESTIONS)
        runs = None if self.blank_runs is None else (r in self.blank_runs)
        d = ["question text %s with one blank" % ("begins" if lead else "does not begin"),
             "no other text begins with a blank; no text ends with one"]
        if runs is not None:
            d.append("at least one run of 2 to %d blanks inside a text" % e.BLANK_RUN_MAX if runs
                     else "never two blanks in a row")

        def test(rec, ctx):
            bad = []
            q = rec["question_text"]
            if lead and not (q.startswith(" ") and not q.startswith("  ")):
                bad.append("question does not begin with one blank")
            for field, t in texts(rec):
                if field != "question" or not lead:
                    if t.startswith(" "):
                        bad.append("%s begins with a blank" % field)
            found = []
            for field, t in texts(rec):
                inner = t[1:] if (field == "question" and lead) else t
                found += blank_runs(inner)
            if any(n > e.BLANK_RUN_MAX for n in found):
                bad.append("a run of %d blanks" % max(found))
            if runs is not None and bool(found) != runs:
                bad.append("has %s run of blanks" % ("a" if found else "no"))
            return "; ".join(bad) or None
        return Constraint("blanks", "; ".join(d), test)

    def _same_text(self, r, field, group):
        key = "question_text" if field == "question" else "explanation"
        others = [g for g in (group or []) if g != r]
        d = ("%s equal to that of record%s %s and to no other" % (field, "s" if len(others) > 1 else "", fmt_ranges(others))
             if others else "%s equal to no other record's" % field)

        def test(rec, ctx):
            bank = ctx["bank"]
            bad = []
            for o, orec in bank.records.items():
                if o == r:
                    continue
                same = orec[key] == rec[key]
                if same and o not in others:
                    bad.append("equals record %d's" % o)
                if not same and o in others:
                    bad.append("differs from record %d's" % o)
            missing = [o for o in others if o not in bank.records]
            if missing and not bad:
                ctx["pending"].append("%s group: records %s not yet present" % (field, fmt_ranges(missing)))
            return "; ".join(bad) or None
        return Constraint("same %s" % field, d, test)

    def _same_question_detail(self, r, rec, ctx):
        det = self.e.SAME_QUESTION_DETAIL[r]
        if rec["correct"] != det["flags"]:
            return "flags %s" % rec["correct"]
        bank = ctx["bank"]
        for o in self.q_groups[r]:
            if o == r or o not in bank.records:
                continue
            orec = bank.records[o]
            if any(a == b for a, b in zip(rec["answers"][:det["answers"]], orec["answers"][:det["answers"]])):
                return "shares an answer slot with record %d" % o
            if orec["explanation"] == rec["explanation"]:
                return "shares its explanation with record %d" % o
        return None

    def _twins(self, r):
        out = []
        e = self.e
        for other, m in self.twin_of.items():
            if r not in m:
                continue
            there = m[r]
            t = e.TWINS[other]
            diffs = t["differences"].get(r, {})
            cat_note = ""
            if t.get("same_category"):
                cd = t.get("category_differences", {}).get(r)
                cat_note = "; category %d there" % cd[1] if cd else "; same category"
            d = "twin of %s record %d: the same %s%s%s" % (
                other, there, ", ".join(f for f in e.SAME_FIELDS if f not in diffs),
                "".join("; %s: %s" % (f, how) for f, how in diffs.items()), cat_note)
            out.append(Constraint("twin %s" % other, d,
                                  lambda rec, ctx, other=other, there=there, diffs=diffs, t=t:
                                  self._twin_test(r, rec, ctx, other, there, diffs, t)))
        if r in self.no_twin:
            out.append(Constraint("no twin", "no other bank asks this question",
                                  lambda rec, ctx: self._no_twin_test(r, rec, ctx)))
        return out

    def _twin_test(self, r, rec, ctx, other, there, diffs, t):
        ob = ctx["banks"].get(other)
        if ob is None or there not in ob.records:
            ctx["pending"].append("twin %s record %d not yet present" % (other, there))
            return None
        orec = ob.records[there]
        ogen = ob.definition["generation"]
        bad = []
        for f in self.e.SAME_FIELDS:
            a, b = field_value(rec, f, "A"), field_value(orec, f, ogen)
            how = diffs.get(f)
            if how is None:
                if a != b:
                    bad.append("%s differs" % f)
            elif not differs_as(a, b, how):
                bad.append("%s is not %s" % (f, how))
        if t.get("same_category"):
            want = t.get("category_differences", {}).get(r)
            if want:
                if (rec["category"], orec["category"]) != want:
                    bad.append("categories %d/%d, expected %d/%d" % (rec["category"], orec["category"], *want))
            elif rec["category"] != orec["category"]:
                bad.append("category %d there" % orec["category"])
        return ("against %s record %d: " % (other, there) + "; ".join(bad)) if bad else None

    def _no_twin_test(self, r, rec, ctx):
        for other in self.e.TWINS:
            ob = ctx["banks"].get(other)
            if ob is None:
                continue
            ogen = ob.definition["generation"]
            mine = field_value(rec, "question", "A")
            for o, orec in ob.records.items():
                if field_value(orec, "question", ogen) == mine:
                    return "%s record %d asks the same question" % (other, o)
        return None

    # ---- bank-wide totals ----
    def bank_checks(self, bank):
        e = self.e
        F = []
        recs = bank.records
        if not bank.complete:
            return F
        if len(recs) != e.COUNT:
            F.append("record count %d, expected %d" % (len(recs), e.COUNT))
        flags = sum(len(r["correct"]) for r in recs.values())
        if flags != e.TOTAL_FLAGS:
            F.append("%d flags in all, expected %d" % (flags, e.TOTAL_FLAGS))
        empty = sum(1 for r in recs.values() for a in r["answers"] if a == "")
        if empty != e.EMPTY_SLOTS:
            F.append("%d empty answer slots, expected %d" % (empty, e.EMPTY_SLOTS))
        titles = set()
        for r in recs.values():
            ref = r["reference"]
            if ref:
                titles.add(re.split(r" -", ref, maxsplit=1)[0])
        if len(titles) != e.REFERENCE_TITLE_COUNT:
            F.append("%d different manual titles in the references, expected %d" % (len(titles), e.REFERENCE_TITLE_COUNT))
        with_breaks = sum(1 for r in recs.values() if CRLF in r["explanation"])
        if with_breaks != e.EXPLANATIONS_WITH_BREAKS:
            F.append("%d explanations with line breaks, expected %d" % (with_breaks, e.EXPLANATIONS_WITH_BREAKS))
        runs = sum(1 for r in recs.values() if any(blank_runs(t.lstrip(" ")) for _f, t in texts(r)))
        if runs != e.BLANK_RUN_RECORDS:
            F.append("%d records with runs of blanks, expected %d" % (runs, e.BLANK_RUN_RECORDS))
        amp = sum(t.count("&") for r in recs.values() for _f, t in texts(r))
        if amp != e.AMP_TOTAL:
            F.append("%d \"&\" in all, expected %d" % (amp, e.AMP_TOTAL))
        quotes = sum(t.count('"') for r in recs.values() for _f, t in texts(r))
        if quotes != e.QUOTES_TOTAL:
            F.append("%d double quotes in all, expected %d" % (quotes, e.QUOTES_TOTAL))
        return F


def field_value(rec, field, generation):
    """A field in a form comparable across generations (line breaks as CR LF, entities decoded)."""
    def norm(t):
        if generation == "B":
            t = t.replace("<br>", CRLF).replace("&lt;", "<").replace("&gt;", ">")
        return t
    if field == "question":
        return norm(rec["question_text"])
    if field == "type":
        return rec["question_type"]
    if field == "answers":
        return [norm(a) for a in rec["answers"] if a != ""]
    if field == "flags":
        return list(rec["correct"])
    if field == "clue":
        return norm(rec.get("clue", ""))
    return norm(rec[field])


def differs_as(a, b, how):
    if how == "differs":
        return a != b
    if how == "case":
        return a != b and str(a).lower() == str(b).lower()
    if how == "one-char":
        if a == b or abs(len(a) - len(b)) > 1:
            return False
        if len(a) == len(b):
            return sum(1 for x, y in zip(a, b) if x != y) == 1
        s, t = (a, b) if len(a) < len(b) else (b, a)
        return any(t[:i] + t[i + 1:] == s for i in range(len(t)))
    if how == "nbsp-end":
        return a == b + "\u00a0"
    raise ValueError(how)


def check_how(t, ch, how):
    out = []
    for m in re.finditer(re.escape(ch), t):
        i = m.start()
        if how == "spaced" and not (t[i - 1:i] == " " and t[i + 1:i + 2] == " "):
            out.append("U+%04X without a blank on either side" % ord(ch))
        if how == "eol" and not (t[i - 1:i] == "." and t[i + 1:i + 3] == CRLF):
            out.append("U+%04X not after a full stop at the end of a line" % ord(ch))
        if how == "last" and not (i == len(t) - 1 and t[i - 1:i] == "."):
            out.append("U+%04X not the last character, after a full stop" % ord(ch))
    return out


def check_amp(r, t, form, e):
    out = []
    if form == "alone":
        return [] if t == "&" else ["is not \"&\" alone"]
    if form == "caps":
        return [] if re.match(r"^&[A-Z]{2,}", t) else ["does not begin with \"&\" and capital letters"]
    if form == "digits":
        return [] if all(re.match(r"&\d", t[m.start():]) for m in re.finditer("&", t)) else ["\"&\" not before digits"]
    if form == "spaced":
        return [] if all(t[m.start() - 1:m.start()] == " " and t[m.start() + 1:m.start() + 2] == " "
                         for m in re.finditer("&", t)) else ["\"&\" not between blanks"]
    if form == "lines-caps":
        spec = e.AMP_LINES[r]
        ls = t.split(CRLF)
        if len(ls) != spec["lines"]:
            return ["has %d lines, expected %d" % (len(ls), spec["lines"])]
        for i, line in enumerate(ls, 1):
            if i in spec["amp_lines"] and not re.match(r"^&[A-Z]{2,}", line):
                out.append("line %d does not begin with \"&\" and capital letters" % i)
            if i in spec["empty_lines"] and line != "":
                out.append("line %d is not empty" % i)
        return out
    raise ValueError(form)


# --------------------------------------------------------------------------------------------
# Running the checks
# --------------------------------------------------------------------------------------------

def expectation_modules():
    out = {}
    for d in banks.BANKS:
        path = os.path.join(HERE, "expect", d["module"] + ".py")
        if os.path.exists(path):
            out[d["module"]] = d["module"]
    return out


def load_banks(built_dir=None, source=None):
    source = source or kbank.Source()
    result = {}
    for d in banks.BANKS:
        b = kbank.build_bank(d, source)
        path = os.path.join(built_dir, d["module"] + ".json") if built_dir else None
        if path and os.path.exists(path):
            fb = kbank.read_built(d, path)
            fb.pool_ids = b.pool_ids
            b = fb
        result[d["module"]] = b
    return result, source


def check_bank(bank, all_banks, expectation, records=None):
    module = bank.module
    d = bank.definition
    F, pending = [], []
    gen = d["generation"]
    # header
    if hasattr(bank, "file_header"):
        want = bank.header()
        for key, value in want.items():
            if bank.file_header.get(key) != value:
                F.append(Finding(module, None, "header", "%s is %r, expected %r" % (key, bank.file_header.get(key), value)))
    if expectation:
        e = expectation.e
        h = bank.header()
        for key, value in e.HEADER.items():
            if h.get(key) != value:
                F.append(Finding(module, None, "header", "%s is %r, expected %r" % (key, h.get(key), value)))
        names = [e.CATEGORIES[i][0] for i in sorted(e.CATEGORIES)]
        if h["category_names"] != names:
            F.append(Finding(module, None, "categories", "names %r, expected %r" % (h["category_names"], names)))
        if h["reset"] != e.GENERATION or d["count"] != e.COUNT:
            F.append(Finding(module, None, "header", "generation or record count differs"))
    for r in sorted(bank.records):
        if records and r not in records:
            continue
        rec = bank.records[r]
        for field, msg in generic_record_faults(rec, gen, len(d["categories"])):
            F.append(Finding(module, r, field, msg))
        if expectation:
            ctx = {"bank": bank, "banks": all_banks, "pending": pending}
            for c in expectation.constraints(r):
                msg = c.test(rec, ctx)
                if msg:
                    F.append(Finding(module, r, c.rule, "%s (expected: %s)" % (msg, c.describe)))
            for p in pending:
                F.append(Finding(module, r, "relation", p, "pending"))
            del pending[:]
    if expectation and not records:
        if bank.complete:
            for msg in expectation.bank_checks(bank):
                F.append(Finding(module, None, "bank totals", msg))
        else:
            F.append(Finding(module, None, "bank totals", "%d of %d records present; missing %s"
                             % (len(bank.records), d["count"], fmt_ranges(bank.missing())), "pending"))
    return F


def explain(module, r, all_banks, expectations, out):
    bank = all_banks[module]
    exp = expectations.get(module)
    pid = bank.pool_ids.get(r)
    out.write("%s record %d%s\n" % (module, r, " (pool question %s)" % pid if pid else " (not placed yet)"))
    if not exp:
        out.write("  no expectation data for %s; generic rules of generation %s only\n" % (module, bank.definition["generation"]))
        return
    rec = bank.records.get(r)
    pending = []
    ctx = {"bank": bank, "banks": all_banks, "pending": pending}
    for c in exp.constraints(r):
        if rec is None:
            mark = "    "
        else:
            msg = c.test(rec, ctx)
            mark = "FAIL" if msg else " ok "
        out.write("  [%s] %-20s %s\n" % (mark, c.rule, c.describe))
        if rec is not None and msg:
            out.write("         found: %s\n" % msg)
    for p in pending:
        out.write("  [....] pending: %s\n" % p)


def main(argv=None, out=sys.stdout):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--built")
    ap.add_argument("--module", action="append")
    ap.add_argument("--records", help="only these records, e.g. 21-40")
    ap.add_argument("--explain", metavar="POOL_ID")
    ap.add_argument("--explain-record", nargs=2, metavar=("MODULE", "RECORD"))
    ap.add_argument("--self-test", action="store_true")
    ap.add_argument("--stamp")
    ap.add_argument("--quiet", action="store_true", help="print failures and the summary only")
    args = ap.parse_args(argv)

    expectations = {m: Expectation(m) for m in expectation_modules()}
    errs = []
    for m, x in expectations.items():
        errs += ["%s expectation data: %s" % (m, s) for s in x.self_test()]
    if errs or args.self_test:
        for s in errs:
            out.write(s + "\n")
        if args.self_test:
            out.write("expectation data consistent\n" if not errs else "")
        return 1 if errs else 0

    try:
        all_banks, source = load_banks(args.built)
    except kbank.AuthoringError as e:
        out.write("bank source error: %s\n" % e)
        return 1

    if args.explain:
        uses = source.uses(args.explain)
        if args.explain not in source.pool:
            out.write("no pool question %r\n" % args.explain)
            return 1
        if not uses:
            out.write("pool question %s is not placed in any bank\n" % args.explain)
        for module, r in uses:
            explain(module, r, all_banks, expectations, out)
        return 0
    if args.explain_record:
        module, r = args.explain_record[0], int(args.explain_record[1])
        if module not in all_banks:
            out.write("no bank %r\n" % module)
            return 1
        explain(module, r, all_banks, expectations, out)
        return 0

    records = set(rng(args.records)) if args.records else None
    failed = 0
    for module, bank in all_banks.items():
        if args.module and module not in args.module:
            continue
        findings = check_bank(bank, all_banks, expectations.get(module), records)
        fails = [f for f in findings if f.status == "fail"]
        pend = [f for f in findings if f.status == "pending"]
        failed += len(fails)
        for f in fails:
            out.write(str(f) + "\n")
        if not args.quiet:
            for f in pend:
                out.write(str(f) + "\n")
        checked = len([r for r in bank.records if not records or r in records])
        out.write("%s: %d record%s checked, %s, %d failure%s%s\n" % (
            module, checked, "" if checked == 1 else "s",
            "complete" if bank.complete else "incomplete (%d of %d)" % (len(bank.records), bank.definition["count"]),
            len(fails), "" if len(fails) == 1 else "s",
            "" if module in expectations else " (generic rules only)"))
    if failed:
        return 1
    if args.stamp:
        with open(args.stamp, "w") as fh:
            fh.write("ok\n")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except BrokenPipeError:      # output piped into head or less
        sys.exit(0)
