#!/usr/bin/env python3
"""Checks the question banks against their expected shape.

  check.py                              check every bank built from the source (present records)
  check.py --built DIR                  check complete banks as written in DIR/<module>.json
  check.py --module private1 --records 21-40     report some records only
  check.py --explain POOL_ID            the constraints of a pool question in every bank using it
  check.py --explain-record private1 57 the constraints of one record, and whether they are met,
                                        with those its twins in other banks put on it
  check.py --self-test                  consistency of the expectation data

A bank whose records are not all placed is checked record by record; its bank-wide totals are
reported as pending. A record that asks the same question as a record of another bank (its twin)
or of its own bank's repeated block must also meet that record's constraints on the fields they
share. The exit status is 1 when any constraint fails.
"""

import argparse
import importlib
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "expect"))
MEDIA_DIR = os.path.join(HERE, "..", "..", "assets", "qv")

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

TEXT_FIELDS = ("question", "explanation", "reference", "clue", "answers")
NBSP = "\u00a0"


def group_of(field):
    """'answer3' -> 'answers'; every other field name stands for itself."""
    return "answers" if field.startswith("answer") else field


def texts_in(rec, only):
    return [(f, t) for f, t in texts(rec) if only is None or group_of(f) in only]


def line_end_blank(text):
    return any(line.endswith(" ") for line in text.split(CRLF)[:-1])


class Expectation:
    def __init__(self, module):
        self.module = module
        self.e = importlib.import_module(module)
        try:
            self.plan = importlib.import_module(module + "_plan")
        except ImportError:
            self.plan = None
        e, plan = self.e, self.plan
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
        # explanation groups: the bank's own table, or the plan's where the bank gives only a count
        groups = e.SAME_EXPLANATION if e.SAME_EXPLANATION is not None else getattr(plan, "SAME_EXPLANATION", [])
        self.e_group_list = [rng(g) for g in groups]
        self.e_groups = {}
        for g in self.e_group_list:
            for r in g:
                self.e_groups[r] = g
        # line breaks of explanations: which records (plan), and how many pairs where fixed
        self.expl_pairs = {}
        if plan is not None and hasattr(plan, "EXPLANATION_BREAK_COUNTS"):
            for n, recs in plan.EXPLANATION_BREAK_COUNTS.items():
                for r in rng(recs):
                    self.expl_pairs[r] = n
            self.expl_breaks = set(self.expl_pairs)
        elif plan is not None:
            self.expl_breaks = set(rng(plan.EXPLANATION_BREAK_RECORDS))
        else:
            self.expl_breaks = None
        for r, n in e.EXPLANATION_BREAKS.items():
            self.expl_pairs.setdefault(r, n)
        self.blank_runs = set(rng(plan.BLANK_RUN_RECORDS)) if plan else None
        self.blank_run_total = e.BLANK_RUN_RECORDS if e.BLANK_RUN_RECORDS is not None else (
            len(self.blank_runs) if self.blank_runs is not None else None)
        # "&" and double quotes per (record, field), the plan filling in what the bank leaves open
        self.amp = dict(e.AMP)
        for key, n in getattr(plan, "AMP_SPACED", {}).items():
            self.amp[key] = (n, "spaced")
        self.quotes = dict(getattr(e, "QUOTES", None) or getattr(plan, "QUOTES", {}))
        self.angle = dict(getattr(e, "ANGLE", {}))
        # blanks at the start of a text, and (where the bank counts them) at the end of a line
        self.leading = {(r, "question") for r in rng(e.LEADING_BLANK_QUESTIONS)}
        self.leading |= set(getattr(e, "LEADING_BLANK_TEXTS", []))
        if isinstance(getattr(e, "LINE_END_BLANK_TEXTS", None), int):
            self.line_end = set(plan.LINE_END_BLANK_TEXTS) if plan else None
        else:
            self.line_end = None
        self.underscores = getattr(e, "UNDERSCORE_RUNS", None)
        self.ref_forms = dict(getattr(e, "REFERENCE_FORMS", {}))
        self.second_dash = (set(rng(e.REFERENCE_SECOND_DASH)) if getattr(e, "REFERENCE_SECOND_DASH", None)
                            else None)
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
        # the repeated block: record -> (partner, first of the pair)
        self.block = {}
        blk = getattr(e, "REPEATED_BLOCK", None)
        if blk:
            for r in rng(blk["first"]):
                self.block[r] = (r + blk["offset"], True)
                self.block[r + blk["offset"]] = (r, False)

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
        by_answers = {"single_answer": {}, "multi_answer": {}, "fill_in_the_blank": {}}
        flags_total = 0
        for r in allrecs:
            t, slots = self.type_and_flags(r)
            n = len(slots) if slots else 1
            types[t][n] = types[t].get(n, 0) + 1
            k = self.answer_count.get(r, e.DEFAULT_ANSWER_COUNT)
            by_answers[t][k] = by_answers[t].get(k, 0) + 1
            flags_total += n
            if slots[0] is not None and max(slots) > k:
                errs.append("record %d flags slot %d of %d answers" % (r, max(slots), k))
            if n > k:
                errs.append("record %d has more flags than answers" % r)
        if types != e.TYPE_FLAGS:
            errs.append("types and flags derived %r differ from the table %r" % (types, e.TYPE_FLAGS))
        if getattr(e, "TYPE_ANSWER_COUNTS", None) and by_answers != e.TYPE_ANSWER_COUNTS:
            errs.append("answers per type derived %r differ from the table %r" % (by_answers, e.TYPE_ANSWER_COUNTS))
        if flags_total != e.TOTAL_FLAGS:
            errs.append("flags add up to %d, not %d" % (flags_total, e.TOTAL_FLAGS))
        empty = sum(6 - self.answer_count.get(r, e.DEFAULT_ANSWER_COUNT) for r in allrecs)
        if empty != e.EMPTY_SLOTS:
            errs.append("empty answer slots add up to %d, not %d" % (empty, e.EMPTY_SLOTS))
        for r, (n, _lo, _hi) in e.FILL_IN_ANSWERS.items():
            if r not in self.fill_in or self.answer_count.get(r, e.DEFAULT_ANSWER_COUNT) != n:
                errs.append("fill-in record %d does not match the answer counts" % r)
        errs += self._self_test_characters()
        errs += self._self_test_plan()
        errs += self._self_test_groups()
        for other, m in self.twin_of.items():
            if len(set(m.values())) != len(m):
                errs.append("twins in %s map two records onto one" % other)
            if set(m) & self.no_twin:
                errs.append("records both twinned and without twin: %s" % fmt_ranges(set(m) & self.no_twin))
        twinned = set().union(*self.twin_of.values()) if self.twin_of else set()
        if twinned | self.no_twin != allrecs:
            errs.append("records neither twinned nor without twin: %s" % fmt_ranges(allrecs - twinned - self.no_twin))
        if set(rng(getattr(e, "NO_TWIN_ANYWHERE", ""))) - self.no_twin:
            errs.append("records asked by no bank must be among those without twin")
        if self.block:
            for r, (here, there) in e.REPEATED_BLOCK["category_differences"].items():
                p = r + e.REPEATED_BLOCK["offset"]
                if (self.category_of[r], self.category_of[p]) != (here, there):
                    errs.append("block pair %d/%d: categories %d/%d, the block table says %d/%d"
                                % (r, p, self.category_of[r], self.category_of[p], here, there))
            for r, (p, first) in self.block.items():
                if first and r not in e.REPEATED_BLOCK["category_differences"] and self.category_of[r] != self.category_of[p]:
                    errs.append("block pair %d/%d differs in category without saying so" % (r, p))
        for name in set(e.EXHIBITS.values()):
            errs += ["exhibit %s: %s" % (name, m) for m in media_faults(name)]
        for r, form in self.ref_forms.items():
            if form == "exhibit" and r not in e.EXHIBITS:
                errs.append("record %d names its exhibit as reference but has none" % r)
        return errs

    def _self_test_characters(self):
        e, errs = self.e, []
        if sum(c for c, _f in self.amp.values()) != e.AMP_TOTAL:
            errs.append("'&' counts add up to %d, not %d" % (sum(c for c, _f in self.amp.values()), e.AMP_TOTAL))
        if getattr(e, "AMP_RECORDS", None) is not None and {r for r, _f in self.amp} != set(rng(e.AMP_RECORDS)):
            errs.append("'&' stands in records %s, not %s" % (fmt_ranges({r for r, _f in self.amp}), e.AMP_RECORDS))
        if getattr(e, "AMP_SPACED_TOTAL", None) is not None:
            spaced = sum(c for c, f in self.amp.values() if f == "spaced")
            if spaced != e.AMP_SPACED_TOTAL:
                errs.append("%d '&' between blanks, not %d" % (spaced, e.AMP_SPACED_TOTAL))
        if sum(self.quotes.values()) != e.QUOTES_TOTAL:
            errs.append("double-quote counts add up to %d, not %d" % (sum(self.quotes.values()), e.QUOTES_TOTAL))
        if getattr(e, "QUOTE_RECORDS", None) is not None and {r for r, _f in self.quotes} != set(rng(e.QUOTE_RECORDS)):
            errs.append("double quotes stand in records %s, not %s"
                        % (fmt_ranges({r for r, _f in self.quotes}), e.QUOTE_RECORDS))
        if any(n % 2 for n in self.quotes.values()):
            errs.append("a text holds an odd number of double quotes")
        return errs

    def _self_test_plan(self):
        e, errs = self.e, []
        if self.plan is None:
            return errs
        if len(self.expl_breaks) != e.EXPLANATIONS_WITH_BREAKS:
            errs.append("plan names %d multi-line explanations, not %d"
                        % (len(self.expl_breaks), e.EXPLANATIONS_WITH_BREAKS))
        if self.blank_run_total is not None and len(self.blank_runs) != self.blank_run_total:
            errs.append("plan names %d records with blank runs, not %d" % (len(self.blank_runs), self.blank_run_total))
        must = set(rng(e.EXPLANATION_EMPTY_LINES)) | set(e.EXPLANATION_BREAKS) | set(getattr(e, "EXPLANATION_LINES", {}))
        if not must <= self.expl_breaks:
            errs.append("plan misses records that need line breaks: %s" % fmt_ranges(must - self.expl_breaks))
        for r in e.REFERENCE_WEB_SUFFIX:
            if r not in self.blank_runs:
                errs.append("plan misses record %d's run of blanks" % r)
        for r, n in self.expl_pairs.items():
            if r not in self.expl_breaks or not 1 <= n <= e.EXPLANATION_BREAKS_MAX:
                errs.append("record %d: %d line breaks do not fit the plan" % (r, n))
            if r in e.EXPLANATION_BREAKS and e.EXPLANATION_BREAKS[r] != n:
                errs.append("record %d: plan gives %d line breaks, the bank %d" % (r, n, e.EXPLANATION_BREAKS[r]))
            if r in rng(e.EXPLANATION_EMPTY_LINES) and n < 2:
                errs.append("record %d: an empty line needs two line breaks" % r)
        for r, spec in getattr(e, "EXPLANATION_LINES", {}).items():
            if r in self.expl_pairs and self.expl_pairs[r] != spec["lines"] - 1:
                errs.append("record %d: %d lines need %d line breaks" % (r, spec["lines"], spec["lines"] - 1))
        total = getattr(e, "EXPLANATION_BREAK_PAIRS", None)
        if total is not None:
            if set(self.expl_pairs) != self.expl_breaks:
                errs.append("plan fixes no number of line breaks for %s" % fmt_ranges(self.expl_breaks - set(self.expl_pairs)))
            elif sum(self.expl_pairs.values()) != total:
                errs.append("plan's line breaks add up to %d, not %d" % (sum(self.expl_pairs.values()), total))
        if self.line_end is not None:
            if len(self.line_end) != e.LINE_END_BLANK_TEXTS:
                errs.append("plan names %d texts with a blank at a line end, not %d"
                            % (len(self.line_end), e.LINE_END_BLANK_TEXTS))
            for r, f in self.line_end:
                if f == "explanation" and r not in self.expl_breaks or f == "question" and r not in e.QUESTION_BREAKS:
                    errs.append("record %d: a line of its %s cannot end with a blank without a line break" % (r, f))
        return errs

    def _self_test_groups(self):
        e, errs = self.e, []
        seen = set()
        for g in self.e_group_list:
            if seen & set(g):
                errs.append("explanation groups overlap in %s" % fmt_ranges(seen & set(g)))
            seen |= set(g)
            if self.expl_breaks is not None and len({r in self.expl_breaks for r in g}) > 1:
                errs.append("plan splits the shared explanation of %s" % fmt_ranges(g))
            if self.line_end is not None and len({(r, "explanation") in self.line_end for r in g}) > 1:
                errs.append("plan splits the line-end blanks of the shared explanation of %s" % fmt_ranges(g))
        distinct = getattr(e, "DISTINCT_EXPLANATIONS", None)
        if distinct is not None:
            n = self.count - sum(len(g) - 1 for g in self.e_group_list)
            if n != distinct:
                errs.append("explanation groups leave %d different explanations, not %d" % (n, distinct))
        for g in getattr(e, "SAME_EXPLANATION_REQUIRED", []):
            g = rng(g)
            if self.e_groups.get(g[0]) is None or not set(g) <= set(self.e_groups[g[0]]):
                errs.append("records %s must share their explanation" % fmt_ranges(g))
        for r, det in e.SAME_QUESTION_DETAIL.items():
            if "explanation" in det.get("same", ()) and r not in self.e_groups:
                errs.append("record %d must share its explanation with its question group" % r)
            t, slots = self.type_and_flags(r)
            if slots[0] is not None and slots != det["flags"] or len(slots) != len(det["flags"]):
                errs.append("record %d: flags %s do not fit its type and flags" % (r, det["flags"]))
            if self.answer_count.get(r, e.DEFAULT_ANSWER_COUNT) != det["answers"]:
                errs.append("record %d: %d answers do not fit the answer counts" % (r, det["answers"]))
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
        return self.ref_forms.get(r, "title-section")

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

    def question_range(self, r):
        e = self.e
        L, S = e.LONGEST["question"], e.SHORTEST["question"]
        if r in e.QUESTION_LENGTH:
            lo = hi = e.QUESTION_LENGTH[r]
        elif r in rng(L[1]):
            lo = hi = L[0]
        elif r in rng(S[1]):
            lo = hi = S[0]
        else:
            lo, hi = S[0] + 1, L[0] - 1
        groups = [n for recs, n in e.SAME_QUESTION if r in rng(recs) and n is not None]
        if groups:
            lo = hi = groups[0]
        return lo, hi

    def reference_range(self, r):
        e = self.e
        rmax, rmaxwho = e.LONGEST["reference"]
        rmin, rminwho = e.SHORTEST["reference"]
        if r in rng(rmaxwho):
            return rmax, rmax
        if r in rng(rminwho):
            return rmin, rmin
        return rmin + 1, rmax - 1

    def answer_limits(self, r):
        """((shortest, longest) of any non-blank answer, {slot: exact length} for named slots)"""
        e = self.e
        Lmax, Lwho = e.LONGEST["answer"]
        short = e.SHORTEST.get("answer")
        if short is None:
            base, Swho, Smin = (1, Lmax - 1), [], 1
        elif short[1] is None:
            base, Swho, Smin = (short[0], Lmax - 1), [], short[0]
        else:
            base, Swho, Smin = (short[0] + 1, Lmax - 1), short[1], short[0]
        exact = {s: Smin for (rr, s) in Swho if rr == r}
        exact.update({s: Lmax for (rr, s) in Lwho if rr == r})
        return base, exact

    def answer_ranges(self, r):
        """slot -> (shortest, longest) of a non-blank answer in that slot"""
        base, exact = self.answer_limits(r)
        return {s: (exact[s], exact[s]) if s in exact else base for s in range(1, 7)}

    # ---- facts of a record that a twin must share (compared by the cross-bank self-test) ----
    def facts(self, r):
        """[(name, fields it needs, aspect, value)]; aspect is one of "form", "length", "chars",
        "structure"; value None means not fixed, a pair (lo, hi) is a length range."""
        e = self.e
        F = []
        typ, slots = self.type_and_flags(r)
        F.append(("type and flags", ("type", "flags"), "form", (typ, len(slots), None if slots[0] is None else tuple(slots))))
        F.append(("answer count", ("answers",), "form", self.answer_count.get(r, e.DEFAULT_ANSWER_COUNT)))
        if r in e.FILL_IN_ANSWERS:
            F.append(("fill-in answers", ("answers",), "length", e.FILL_IN_ANSWERS[r]))
        F.append(("clue", ("clue",), "length", e.CLUES[r][0] if r in e.CLUES else 0))
        form = self.reference_form(r)
        F.append(("reference form", ("reference",), "form",
                  (form, e.REFERENCE_WEB_SUFFIX.get(r)) if form == "web" else form))
        if self.second_dash is not None and form in ("title-section", "web", "title-section-paragraph"):
            F.append(("dashes in reference", ("reference",), "chars", 2 if r in self.second_dash else 1))
        F.append(("explanation length", ("explanation",), "length", self.explanation_range(r)[:2]))
        F.append(("question length", ("question",), "length", self.question_range(r)))
        if form not in ("empty",):
            F.append(("reference length", ("reference",), "length", self.reference_range(r)))
        ranges = self.answer_ranges(r)
        for s in range(1, self.answer_count.get(r, e.DEFAULT_ANSWER_COUNT) + 1):
            F.append(("answer %d length" % s, ("answers",), "length", ranges[s]))
        F.append(("question breaks", ("question",), "structure", e.QUESTION_BREAKS.get(r, 0)))
        F.append(("answer breaks", ("answers",), "structure",
                  tuple(sorted((s, n) for (rr, s), n in e.ANSWER_BREAKS.items() if rr == r))))
        F.append(("reference breaks", ("reference",), "structure", getattr(e, "REFERENCE_BREAKS", {}).get(r, 0)))
        if self.expl_breaks is not None:
            F.append(("multi-line explanation", ("explanation",), "structure", r in self.expl_breaks))
        F.append(("explanation line breaks", ("explanation",), "structure", self.expl_pairs.get(r)))
        F.append(("explanation empty line", ("explanation",), "structure", r in rng(e.EXPLANATION_EMPTY_LINES)))
        if self.blank_runs is not None:
            F.append(("blank runs", TEXT_FIELDS, "structure", r in self.blank_runs))
        for f in ("question", "explanation", "reference", "clue") + tuple("answer%d" % s for s in range(1, 7)):
            g = (group_of(f),)
            F.append(("leading blank in " + f, g, "structure", (r, f) in self.leading))
            if self.line_end is not None:
                F.append(("line-end blank in " + f, g, "structure", (r, f) in self.line_end))
            chars = tuple(sorted(ch for ch, where in e.NON_ASCII.items() if (r, f) in where))
            F.append(("characters outside ASCII in " + f, g, "chars", chars))
            F.append(("'&' in " + f, g, "chars", self.amp.get((r, f), (0, None))[0]))
            F.append(("double quotes in " + f, g, "chars", self.quotes.get((r, f), 0)))
            F.append(("'<' '>' in " + f, g, "chars", self.angle.get((r, f))))
        if self.underscores is not None:
            F.append(("underscore run", ("question",), "chars", self.underscores.get(r, 0)))
        return F

    # ---- the constraints of one record ----
    def constraints(self, r, only=None):
        """Every constraint of record r. With only (a set of fields), just the constraints on
        those fields, as a twin that shares them must meet them too."""
        e = self.e
        C = []
        want = (lambda *fs: True) if only is None else (lambda *fs: all(f in only for f in fs))
        if only is None:
            C.append(self._category(r))
        if want("type", "flags"):
            C.append(self._type_flags(r))
        if want("answers"):
            C.append(self._answer_count(r))
            if r in e.FILL_IN_ANSWERS:
                C.append(self._fill_in(r))
        if want("clue"):
            C.append(self._clue(r))
        if only is None:
            C.append(self._exhibit(r))
        if want("reference"):
            C.append(self._reference_constraint(r))
        if want("explanation"):
            C.append(self._explanation_length(r))
        if want("question"):
            C.append(self._question_length(r))
            if self.underscores is not None:
                C.append(self._underscores(r))
        if want("answers"):
            C.append(self._answer_lengths(r))
        if want("reference"):
            C.append(self._reference_length(r))
        if only is None or set(only) & set(TEXT_FIELDS):
            C.append(self._characters(r, only))
            C.append(self._line_breaks(r, only))
            C.append(self._blanks(r, only))
        if only is None:
            C.append(self._same_text(r, "question", self.q_groups.get(r)))
            C.append(self._same_text(r, "explanation", self.e_groups.get(r)))
            if r in e.SAME_QUESTION_DETAIL:
                C.append(self._same_question_detail(r))
            if r in self.block:
                C.append(self._block(r))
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
        form = getattr(self.e, "FILL_IN_FORM", {}).get(r)
        pattern = {"capitals": r"^[A-Z]+$", "small": r"^[a-z]+$", None: r"^.*$"}[form]
        d = "every answer is an accepted text"
        if lo is not None:
            d += " of %d to %d characters" % (lo, hi) if lo != hi else " of exactly %d characters" % lo
        if form:
            d += ", one word of %s letters" % ("capital" if form == "capitals" else "small")

        def test(rec, ctx):
            got = nonblank(rec)
            if lo is not None and any(not lo <= len(a) <= hi for a in got):
                return "answer lengths %s" % [len(a) for a in got]
            if any(not re.match(pattern, a) for a in got):
                return "an answer is not one word of %s letters" % ("capital" if form == "capitals" else "small")
            return None
        return Constraint("fill-in answers", d, test)

    def _clue(self, r):
        e, gen = self.e, self.e.GENERATION
        if r in e.CLUES:
            n, kind = e.CLUES[r]
            words = getattr(e, "CLUE_WORDS", {}).get(r)
            underscore = r in rng(getattr(e, "CLUE_UNDERSCORE", ""))
            d = "a clue of exactly %d characters, one line: %s" % (n, kind)
            if words:
                d += "; %d word%s" % (words, "" if words == 1 else "s")
            if underscore:
                d += ", holding an underscore"

            def test(rec, ctx):
                c = rec.get("clue", "")
                if c == "":
                    return "no clue"
                if len(c) != n:
                    return "%d characters" % len(c)
                if words and len(c.split()) != words:
                    return "%d words" % len(c.split())
                if underscore and "_" not in c:
                    return "no underscore"
                return None
            return Constraint("clue", d, test)
        return Constraint("clue", "no clue",
                          lambda rec, ctx: None if rec.get("clue", "") == "" and (gen == "B" or "clue" not in rec)
                          else "has a clue")

    def _exhibit(self, r):
        e = self.e
        if r in e.EXHIBITS:
            name = e.EXHIBITS[r]
            shows = getattr(e, "MEDIA", {}).get(name)
            return Constraint("exhibit", "exhibit %r, a file of the media folder (assets/qv/%s)%s"
                              % (name, name, "; it shows " + shows if shows else ""),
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
        second = self.second_dash
        descs = {
            "empty": "reference is \"\"",
            "title": "reference is a manual title alone",
            "dash-no-blank": "reference is a manual title, \" -\" (no blank after the dash) and a section",
            "web": "reference is a manual title, \" - \", a section, %d blanks and a web address of %d characters"
                   % e.REFERENCE_WEB_SUFFIX.get(r, (0, 0)),
            "title-section": "reference is a manual title, \" - \" and a chapter or section name",
            "title-section-paragraph": "reference is a manual title, \" - \" and a section, then an empty line and "
                                       "a second paragraph",
            "exhibit": "reference is the exhibit's file name %r alone" % e.EXHIBITS.get(r, ""),
            "host": "reference is the host name of a web site alone",
            "file-word": "reference is a file name followed by one word",
            "course": "reference is a course code alone (two capitals, three digits)",
            "course-dash-lesson2": "reference is a course code, \" - \" and a two-level lesson number",
            "course-lesson2": "reference is a course code, a blank and a two-level lesson number",
            "course-lesson1": "reference is a course code, a blank and a one-level lesson number",
        }
        patterns = {
            "host": r"^[a-z0-9-]+(\.[a-z0-9-]+)+$",
            "file-word": r"^[A-Za-z0-9_.-]+\.[A-Za-z0-9]+ [A-Za-z]+$",
            "course": r"^[A-Z]{2}\d{3}$",
            "course-dash-lesson2": r"^[A-Z]{2}\d{3} - \d+\.\d+$",
            "course-lesson2": r"^[A-Z]{2}\d{3} \d+\.\d+$",
            "course-lesson1": r"^[A-Z]{2}\d{3} \d+$",
        }
        d = descs[form]
        if second is not None and form in ("title-section", "web", "title-section-paragraph"):
            d += "; \" - \" %s" % ("twice (a second one inside the section name)" if r in second else "once")

        def title_section(body):
            title, sep, section = body.partition(" - ")
            if not sep or title not in titles or not section.strip():
                return "%r is not a manual title, \" - \" and a section" % body
            if second is not None and body.count(" - ") != (2 if r in second else 1):
                return "%r holds \" - \" %d times" % (body, body.count(" - "))
            return None

        def test(rec, ctx):
            ref = rec["reference"]
            if form == "empty":
                return None if ref == "" else "is not empty"
            if form == "title":
                return None if ref in titles else "%r is not one of the manual titles" % ref
            if form == "dash-no-blank":
                m = re.match(r"^(.*?) -(\S.*)$", ref)
                return None if m and m.group(1) in titles and " - " not in ref else "not title + \" -\" + section"
            if form == "exhibit":
                return None if ref == e.EXHIBITS.get(r) else "%r is not the exhibit's name" % ref
            if form in patterns:
                return None if re.match(patterns[form], ref) else "%r is not of that form" % ref
            if form == "title-section-paragraph":
                ls = ref.split(CRLF)
                if len(ls) != 3 or ls[1] != "" or not ls[2].strip():
                    return "not one line, an empty line and a second paragraph"
                return title_section(ls[0])
            body = ref
            if form == "web":
                blanks, n = e.REFERENCE_WEB_SUFFIX[r]
                m = re.match(r"^(.*\S) {%d}(\S+)$" % blanks, ref)
                if not m or not re.match(r"^https?://", m.group(2), re.I) or len(m.group(2)) != n:
                    return "not followed by %d blanks and a web address of %d characters" % (blanks, n)
                body = m.group(1)
            return title_section(body)
        if form in ("title", "dash-no-blank", "web", "title-section", "title-section-paragraph"):
            d += " (titles: see GLOSSARY.md)"
        return Constraint("reference", d, test)

    def _question_length(self, r):
        lo, hi = self.question_range(r)
        d = "question text of exactly %d characters" % lo if lo == hi else "question text of %d to %d characters" % (lo, hi)
        return Constraint("question length", d, lambda rec, ctx: None if lo <= len(rec["question_text"]) <= hi
                          else "%d characters" % len(rec["question_text"]))

    def _underscores(self, r):
        n = self.underscores.get(r)
        blank_after = n is not None and r in self.e.REPEATED_BLOCK.get("question_differs", {})
        if n is None:
            d = "no two underscores in a row in the question text"
        else:
            d = "the question text marks its blank with one run of exactly %d underscores%s" % (
                n, ", followed by a blank" if blank_after else "")

        def test(rec, ctx):
            runs = [len(m.group(0)) for m in re.finditer(r"_{2,}", rec["question_text"])]
            if n is None:
                return "runs of %s underscores" % runs if runs else None
            if runs != [n]:
                return "underscore runs %s" % runs
            if blank_after and "_" * n + " " not in rec["question_text"]:
                return "no blank after the underscores"
            return None
        return Constraint("underscores", d, test)

    def _answer_lengths(self, r):
        base, exact = self.answer_limits(r)
        ranges = self.answer_ranges(r)
        parts = ["each answer %d to %d characters" % base]
        by = {}
        for s, n in sorted(exact.items()):
            by.setdefault(n, []).append(s)
        for n, ss in sorted(by.items()):
            parts.append("slot%s %s exactly %d character%s" % ("s" if len(ss) > 1 else "", fmt_ranges(ss), n,
                                                              "" if n == 1 else "s"))

        def test(rec, ctx):
            bad = []
            for i, a in enumerate(rec["answers"], 1):
                if a == "":
                    continue
                lo, hi = ranges[i]
                if not lo <= len(a) <= hi:
                    bad.append("slot %d has %d" % (i, len(a)))
            return ", ".join(bad) or None
        return Constraint("answer lengths", "; ".join(parts), test)

    def _reference_length(self, r):
        rlo, rhi = self.reference_range(r)

        def test(rec, ctx):
            ref = rec["reference"]
            if ref and not rlo <= len(ref) <= rhi:
                return "reference has %d characters" % len(ref)
            return None
        d = ("a non-empty reference of exactly %d characters" % rlo if rlo == rhi
             else "a non-empty reference of %d to %d characters" % (rlo, rhi))
        return Constraint("reference length", d, test)

    def _characters(self, r, only=None):
        e = self.e
        allowed = {}   # field -> {char: how}
        for ch, where in e.NON_ASCII.items():
            for (rr, field), how in where.items():
                if rr == r:
                    allowed.setdefault(field, {})[ch] = how
        amp = {f: v for (rr, f), v in self.amp.items() if rr == r}
        quotes = {f: n for (rr, f), n in self.quotes.items() if rr == r}
        angle = {f: v for (rr, f), v in self.angle.items() if rr == r}
        keep = (lambda f: True) if only is None else (lambda f: group_of(f) in only)
        names = {"\u2019": "U+2019", "\u2013": "U+2013", "\u00a0": "U+00A0"}
        angle_desc = {"gt": "one \">\" with a blank on either side", "placeholder": "\"<\" and \">\" around two words"}
        d = []
        for f, chs in sorted(allowed.items()):
            if keep(f):
                for ch, how in chs.items():
                    d.append("%s holds %s (%s)" % (f, names[ch], how))
        for f, (n, form) in sorted(amp.items()):
            if keep(f):
                d.append("%s holds %d \"&\" (%s)" % (f, n, form))
        for f, n in sorted(quotes.items()):
            if keep(f):
                d.append("%s holds %d double quotes" % (f, n))
        for f, form in sorted(angle.items()):
            if keep(f):
                d.append("%s holds %s" % (f, angle_desc[form]))
        scope = ("" if only is None or set(TEXT_FIELDS) <= set(only)
                 else " in %s" % ", ".join(f for f in TEXT_FIELDS if f in only))
        d.append("no other character outside printable ASCII, no other \"&\", double quote, \"<\" or \">\"" + scope)

        def test(rec, ctx):
            bad = []
            for field, t in texts_in(rec, only):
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
                bad += ["%s: %s" % (field, m) for m in check_angle(t, angle.get(field))]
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

    def _line_breaks(self, r, only=None):
        e = self.e
        has = (lambda f: True) if only is None else (lambda f: f in only)
        qn = e.QUESTION_BREAKS.get(r, 0)
        ans = {s: n for (rr, s), n in e.ANSWER_BREAKS.items() if rr == r}
        ans_empty = {s for (rr, s) in e.ANSWER_EMPTY_LINE if rr == r}
        refn = getattr(e, "REFERENCE_BREAKS", {}).get(r, 0)
        ref_empty = r in getattr(e, "REFERENCE_EMPTY_LINE", [])
        empty_expl = r in rng(e.EXPLANATION_EMPTY_LINES)
        fixed = self.expl_pairs.get(r)
        lines_spec = getattr(e, "EXPLANATION_LINES", {}).get(r)
        multi = None if self.expl_breaks is None else (r in self.expl_breaks)
        d = []
        if has("question"):
            d.append("question text %s" % ("on one line" if qn == 0 else "with %d line break%s" % (qn, "" if qn == 1 else "s")))
        if has("explanation"):
            if fixed is not None:
                d.append("explanation with exactly %d line break%s" % (fixed, "" if fixed == 1 else "s"))
            elif multi is not None:
                d.append("explanation with 1 to %d line breaks" % e.EXPLANATION_BREAKS_MAX if multi
                         else "explanation on one line")
            else:
                d.append("explanation with at most %d line breaks" % e.EXPLANATION_BREAKS_MAX)
            if lines_spec:
                d.append("explanation of %d lines, line %s empty and no other" % (
                    lines_spec["lines"], ", ".join(map(str, lines_spec["empty_lines"]))))
            else:
                d.append("explanation %s an empty line" % ("with" if empty_expl else "without"))
        if has("answers"):
            for s, n in sorted(ans.items()):
                d.append("answer %d with %d line break%s%s" % (s, n, "" if n == 1 else "s",
                                                             " forming an empty line" if s in ans_empty else ""))
        if has("reference") and refn:
            d.append("reference with %d line breaks%s" % (refn, " forming an empty line" if ref_empty else ""))
        others = [{"answers": "any other answer" if ans else "an answer", "reference": "the reference",
                   "clue": "the clue"}[f] for f in ("answers", "reference", "clue") if has(f) and not (f == "reference" and refn)]
        if others:
            d.append("no line break in %s" % ", ".join(others))

        def test(rec, ctx):
            bad = []
            if has("question"):
                if rec["question_text"].count(CRLF) != qn:
                    bad.append("question has %d line breaks" % rec["question_text"].count(CRLF))
                if CRLF + CRLF in rec["question_text"]:
                    bad.append("question has an empty line")
            if has("explanation"):
                x = rec["explanation"]
                nb = x.count(CRLF)
                if fixed is not None and nb != fixed:
                    bad.append("explanation has %d line breaks" % nb)
                elif fixed is None and multi is not None and (nb > 0) != multi:
                    bad.append("explanation has %d line breaks" % nb)
                if nb > e.EXPLANATION_BREAKS_MAX:
                    bad.append("explanation has more than %d line breaks" % e.EXPLANATION_BREAKS_MAX)
                if lines_spec:
                    ls = x.split(CRLF)
                    if len(ls) != lines_spec["lines"] or [i for i, l in enumerate(ls, 1) if l == ""] != lines_spec["empty_lines"]:
                        bad.append("explanation lines %s, empty %s" % (len(ls), [i for i, l in enumerate(ls, 1) if l == ""]))
                elif (CRLF + CRLF in x) != empty_expl:
                    bad.append("explanation %s an empty line" % ("lacks" if empty_expl else "has"))
            if has("answers"):
                for i, a in enumerate(rec["answers"], 1):
                    if a.count(CRLF) != ans.get(i, 0):
                        bad.append("answer %d has %d line breaks" % (i, a.count(CRLF)))
                    if (CRLF + CRLF in a) != (i in ans_empty):
                        bad.append("answer %d empty line" % i)
            if has("reference"):
                ref = rec["reference"]
                if ref.count(CRLF) != refn:
                    bad.append("reference has %d line breaks" % ref.count(CRLF))
                if (CRLF + CRLF in ref) != ref_empty:
                    bad.append("reference empty line")
            if has("clue") and CRLF in rec.get("clue", ""):
                bad.append("clue has a line break")
            return "; ".join(bad) or None
        return Constraint("line breaks", "; ".join(d), test)

    def _blanks(self, r, only=None):
        e = self.e
        lead = {f for (rr, f) in self.leading if rr == r}
        keep = (lambda f: True) if only is None else (lambda f: group_of(f) in only)
        runs = None if self.blank_runs is None else (r in self.blank_runs)
        if runs and only is not None and not set(TEXT_FIELDS) <= set(only):
            runs = None         # the run may stand in a field the twin does not share
        line_end = None if self.line_end is None else {f for (rr, f) in self.line_end if rr == r}
        d = []
        lead_kept = sorted(f for f in lead if keep(f))
        if lead_kept:
            d.append("%s begin%s with exactly one blank" % (", ".join(lead_kept), "s" if len(lead_kept) == 1 else ""))
        d.append("no other text begins with a blank; no text ends with one")
        if runs is not None:
            d.append("at least one run of 2 to %d blanks inside a text" % e.BLANK_RUN_MAX if runs
                     else "never two blanks in a row")
        if line_end is not None:
            kept = sorted(f for f in line_end if keep(f))
            d.append("a line of %s ends with a blank before its line break, no other line does" % ", ".join(kept)
                     if kept else "no line ends with a blank before its line break")

        def test(rec, ctx):
            bad = []
            found = []
            for field, t in texts_in(rec, only):
                if field in lead:
                    if not (t.startswith(" ") and not t.startswith("  ")):
                        bad.append("%s does not begin with one blank" % field)
                elif t.startswith(" "):
                    bad.append("%s begins with a blank" % field)
                found += blank_runs(t[1:] if field in lead else t)
                if line_end is not None and line_end_blank(t) != (field in line_end):
                    bad.append("%s %s a line ending with a blank" % (field, "has" if field not in line_end else "lacks"))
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

    def _same_question_detail(self, r):
        det = self.e.SAME_QUESTION_DETAIL[r]
        same = det.get("same", ())
        if "common" not in det:
            d = ("shares its question text with its group but has its own answers in every slot, its own "
                 "explanation, and flags on slot %s" % ", ".join(map(str, det["flags"])))
        else:
            c = det["common"]
            d = ("shares its question text%s with its group; %d answers, %s in common with the other record; "
                 "flags on slots %s" % ("".join(", " + f for f in same), det["answers"],
                                        "some (not all)" if c == "some" else "%d" % c, ", ".join(map(str, det["flags"]))))

        def test(rec, ctx):
            if rec["correct"] != det["flags"]:
                return "flags %s" % rec["correct"]
            if len(nonblank(rec)) != det["answers"]:
                return "%d answers" % len(nonblank(rec))
            bank = ctx["bank"]
            for o in self.q_groups[r]:
                if o == r or o not in bank.records:
                    continue
                orec = bank.records[o]
                if "common" not in det:
                    if any(a == b for a, b in zip(rec["answers"][:det["answers"]], orec["answers"][:det["answers"]])):
                        return "shares an answer slot with record %d" % o
                    if orec["explanation"] == rec["explanation"]:
                        return "shares its explanation with record %d" % o
                    continue
                common = len(set(nonblank(rec)) & set(nonblank(orec)))
                c = det["common"]
                if c == "some" and (common == 0 or nonblank(rec) == nonblank(orec)) or c != "some" and common != c:
                    return "%d answers in common with record %d" % (common, o)
                for f in same:
                    if field_value(rec, f, "A") != field_value(orec, f, "A"):
                        return "%s differs from record %d's" % (f, o)
            return None
        return Constraint("same-question detail", d, test)

    def _block(self, r):
        e = self.e
        partner, first = self.block[r]
        base = r if first else partner
        under = e.REPEATED_BLOCK.get("question_differs", {}).get(base)
        cats = e.REPEATED_BLOCK["category_differences"].get(base)
        d = "stands again as record %d" % partner if first else "repeats record %d" % partner
        d += ": the same type, answers, flags, explanation, reference and clue"
        if under:
            d += "; question text: %s" % ("record %d's with a run of %d underscores and a blank added" % (partner, under)
                                          if not first else "record %d's is this one without its run of %d underscores "
                                          "and the blank after it" % (partner, under))
        else:
            d += ", the same question text"
        if cats:
            d += "; category %d here, %d there" % ((cats[0], cats[1]) if first else (cats[1], cats[0]))

        def test(rec, ctx):
            bank = ctx["bank"]
            if partner not in bank.records:
                ctx["pending"].append("block partner record %d not yet present" % partner)
                return None
            orec = bank.records[partner]
            bad = [f for f in ("type", "answers", "flags", "explanation", "reference", "clue")
                   if field_value(rec, f, "A") != field_value(orec, f, "A")]
            if rec.get("exhibits") != orec.get("exhibits"):
                bad.append("exhibits")
            q, oq = rec["question_text"], orec["question_text"]
            if under:
                long_, short = (q, oq) if first else (oq, q)
                if long_.replace("_" * under + " ", "", 1) != short or long_.count("_" * under) != 1:
                    bad.append("question (underscore run)")
            elif q != oq:
                bad.append("question")
            return ("against record %d: %s differ" % (partner, ", ".join(bad))) if bad else None
        return Constraint("repeated block", d, test)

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
            out.append(Constraint("no twin", "no other first-generation bank asks this question",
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
        if e.REFERENCE_TITLE_COUNT is not None:
            titles = set()
            for r in recs.values():
                ref = r["reference"]
                if ref and re.split(r" -", ref, maxsplit=1)[0] in banks.MANUAL_TITLES:
                    titles.add(re.split(r" -", ref, maxsplit=1)[0])
            if len(titles) != e.REFERENCE_TITLE_COUNT:
                F.append("%d different manual titles in the references, expected %d" % (len(titles), e.REFERENCE_TITLE_COUNT))
        distinct_refs = getattr(e, "REFERENCE_DISTINCT", None)
        if distinct_refs is not None:
            n, with_empty = distinct_refs
            refs = {r["reference"] for r in recs.values() if with_empty or r["reference"] != ""}
            if len(refs) != n:
                F.append("%d different references, expected %d" % (len(refs), n))
        distinct = getattr(e, "DISTINCT_EXPLANATIONS", None)
        if distinct is not None and len({r["explanation"] for r in recs.values()}) != distinct:
            F.append("%d different explanations, expected %d" % (len({r["explanation"] for r in recs.values()}), distinct))
        with_breaks = sum(1 for r in recs.values() if CRLF in r["explanation"])
        if with_breaks != e.EXPLANATIONS_WITH_BREAKS:
            F.append("%d explanations with line breaks, expected %d" % (with_breaks, e.EXPLANATIONS_WITH_BREAKS))
        pairs = getattr(e, "EXPLANATION_BREAK_PAIRS", None)
        if pairs is not None and sum(r["explanation"].count(CRLF) for r in recs.values()) != pairs:
            F.append("%d line breaks in the explanations, expected %d"
                     % (sum(r["explanation"].count(CRLF) for r in recs.values()), pairs))
        if isinstance(getattr(e, "LINE_END_BLANK_TEXTS", None), int):
            n = sum(1 for r in recs.values() for _f, t in texts(r) if line_end_blank(t))
            if n != e.LINE_END_BLANK_TEXTS:
                F.append("%d texts with a blank at a line end, expected %d" % (n, e.LINE_END_BLANK_TEXTS))
        if self.blank_run_total is not None:
            runs = sum(1 for r in recs.values() if any(blank_runs(t.lstrip(" ")) for _f, t in texts(r)))
            if runs != self.blank_run_total:
                F.append("%d records with runs of blanks, expected %d" % (runs, self.blank_run_total))
        amp = sum(t.count("&") for r in recs.values() for _f, t in texts(r))
        if amp != e.AMP_TOTAL:
            F.append("%d \"&\" in all, expected %d" % (amp, e.AMP_TOTAL))
        quotes = sum(t.count('"') for r in recs.values() for _f, t in texts(r))
        if quotes != e.QUOTES_TOTAL:
            F.append("%d double quotes in all, expected %d" % (quotes, e.QUOTES_TOTAL))
        short = e.SHORTEST.get("answer")
        if short is not None and short[1] is None:
            n = min(len(a) for r in recs.values() for a in nonblank(r))
            if n != short[0]:
                F.append("the shortest answer has %d characters, expected %d" % (n, short[0]))
        if getattr(e, "NO_IDENTICAL_RECORDS", False):
            seen = {}
            for i, r in sorted(recs.items()):
                key = json.dumps(r, sort_keys=True)
                if key in seen:
                    F.append("records %d and %d are equal in every field" % (seen[key], i))
                seen.setdefault(key, i)
        return F


# --------------------------------------------------------------------------------------------
# Relations between banks: twins and the repeated block
# --------------------------------------------------------------------------------------------

# How far a declared difference still lets two texts share facts (see Expectation.facts)
KEEPS = {
    None: {"form", "length", "chars", "structure"},
    "case": {"form", "length", "chars", "structure"},
    "nbsp-end": {"form", "structure"},
    "nbsp-end-there": {"form", "structure"},
    "one-char": {"form", "structure"},
}


def edges(expectations, module, r):
    """[(module, record, {field: difference kind})] of the records that ask r's question."""
    x = expectations.get(module)
    out = []
    if x is None:
        return out
    for other, m in x.twin_of.items():
        if r in m and other in expectations:
            out.append((other, m[r], dict(x.e.TWINS[other]["differences"].get(r, {}))))
    if r in x.block:
        p, first = x.block[r]
        base = r if first else p
        q = {"question": "differs"} if base in x.e.REPEATED_BLOCK.get("question_differs", {}) else {}
        out.append((module, p, q))
    return out


def related(expectations, module, r):
    """Every record of any bank that asks r's question, directly or through other twins, with the
    fields it shares with r unchanged: [(module, record, set of fields)]."""
    all_fields = set(SAME_FIELDS_ALL)
    shared = {(module, r): all_fields}
    todo = [(module, r)]
    while todo:
        node = todo.pop()
        for m2, r2, diffs in edges(expectations, *node):
            s = shared[node] & (all_fields - set(diffs))
            old = shared.get((m2, r2), set())
            if not s <= old:
                shared[(m2, r2)] = old | s
                todo.append((m2, r2))
    found = [(m, rr, s) for (m, rr), s in shared.items() if (m, rr) != (module, r) and s]
    return sorted(found, key=lambda t: (-len(t[2]), t[0], t[1]))


SAME_FIELDS_ALL = ("question", "type", "answers", "flags", "explanation", "reference", "clue")


def twin_side_constraints(expectations, module, r):
    """[(module, record, shared fields, [Constraint])]: the constraints that records asking the
    same question in other banks (or in this bank's repeated block) put on r's shared fields."""
    out = []
    for m2, r2, s in related(expectations, module, r):
        out.append((m2, r2, s, expectations[m2].constraints(r2, only=s)))
    return out


def cross_self_test(expectations):
    """The transcriptions agree with each other: twin tables are mutual, and every fact of a record
    that its twin (or block partner, or group member) shares is the same on both sides."""
    errs = []
    for m, x in expectations.items():
        for other, mp in x.twin_of.items():
            y = expectations.get(other)
            if y is None:
                continue
            back = y.twin_of.get(m)
            if back is None:
                errs.append("%s names twins in %s, which names none back" % (m, other))
                continue
            if {v: k for k, v in mp.items()} != back:
                errs.append("%s and %s disagree on their twin pairs" % (m, other))
                continue
            tx, ty = x.e.TWINS[other], y.e.TWINS[m]
            for here, there in sorted(mp.items()):
                dx, dy = tx["differences"].get(here, {}), ty["differences"].get(there, {})
                if set(dx) != set(dy):
                    errs.append("%s %d / %s %d: differences declared %s / %s" % (m, here, other, there, sorted(dx), sorted(dy)))
                    continue
                for f in dx:
                    if not compatible(dx[f], dy[f]):
                        errs.append("%s %d / %s %d: %s differs as %s / %s" % (m, here, other, there, f, dx[f], dy[f]))
            if tx.get("same_category") != ty.get("same_category"):
                errs.append("%s and %s disagree on whether twins keep their category" % (m, other))
            elif tx.get("same_category"):
                cx = {(k, mp[k]): v for k, v in tx.get("category_differences", {}).items()}
                cy = {(back[k], k): (v[1], v[0]) for k, v in ty.get("category_differences", {}).items()}
                if cx != cy:
                    errs.append("%s and %s disagree on twin categories" % (m, other))
                for here, there in mp.items():
                    want = cx.get((here, there))
                    got = (x.category_of[here], y.category_of[there])
                    if (want and got != want) or (not want and got[0] != got[1]):
                        errs.append("%s %d / %s %d: categories %d/%d" % (m, here, other, there, got[0], got[1]))
    # texts shared within one bank are shared by the twins in the other
    for m, x in expectations.items():
        for other, mp in x.twin_of.items():
            y = expectations.get(other)
            if y is None:
                continue
            diffs = x.e.TWINS[other]["differences"]
            for field, gx, gy in (("question", x.q_groups, y.q_groups), ("explanation", x.e_groups, y.e_groups)):
                plain = sorted(r for r in mp if field not in diffs.get(r, {}))
                for i, a in enumerate(plain):
                    for b in plain[i + 1:]:
                        here = b in gx.get(a, [])
                        there = mp[b] in gy.get(mp[a], [])
                        if here != there:
                            errs.append("%s %d and %d %s their %s; their twins %s %d and %d %s" % (
                                m, a, b, "share" if here else "do not share", field, other, mp[a], mp[b],
                                "do not" if here else "do"))
    # facts shared along every relation
    done = set()
    for m, x in expectations.items():
        for r in range(1, x.count + 1):
            rels = [(m2, r2, d) for m2, r2, d in edges(expectations, m, r)]
            rels += [(m, o, {f: "differs" for f in SAME_FIELDS_ALL if f != "question"}) for o in x.q_groups.get(r, []) if o != r]
            rels += [(m, o, {f: "differs" for f in SAME_FIELDS_ALL if f != "explanation"}) for o in x.e_groups.get(r, []) if o != r]
            for m2, r2, diffs in rels:
                key = tuple(sorted([(m, r), (m2, r2)])) + (tuple(sorted(diffs)),)
                if key in done:
                    continue
                done.add(key)
                errs += compare_facts(x, r, expectations[m2], r2, diffs)
    return list(dict.fromkeys(errs))


def compatible(a, b):
    pairs = {("nbsp-end", "nbsp-end-there"), ("nbsp-end-there", "nbsp-end")}
    if a == b or "differs" in (a, b) or (a, b) in pairs:
        return True
    if a.startswith("slots:") and b.startswith("slots:"):
        x, y = a[6:].split("/"), b[6:].split("/")
        return x == y[::-1]
    return a.split(":")[0] == b.split(":")[0]


def compare_facts(x, r, y, s, diffs):
    errs = []
    fx = {name: (fields, aspect, v) for name, fields, aspect, v in x.facts(r)}
    fy = {name: (fields, aspect, v) for name, fields, aspect, v in y.facts(s)}
    for name in sorted(set(fx) & set(fy)):
        fields, aspect, a = fx[name]
        b = fy[name][2]
        if a is None or b is None:
            continue
        if any(aspect not in KEEPS.get(diffs.get(f), set()) for f in fields):
            continue
        if aspect == "length" and isinstance(a, tuple) and len(a) == 2 and isinstance(b, tuple) and len(b) == 2:
            if max(a[0], b[0]) > min(a[1], b[1]):
                errs.append("%s %d / %s %d: %s %d-%d cannot meet %d-%d" % (x.module, r, y.module, s, name, a[0], a[1], b[0], b[1]))
            continue
        if isinstance(a, tuple) and isinstance(b, tuple) and len(a) == len(b) and name == "fill-in answers":
            if any(p is not None and q is not None and p != q for p, q in zip(a, b)):
                errs.append("%s %d / %s %d: %s %r / %r" % (x.module, r, y.module, s, name, a, b))
            continue
        if a != b:
            errs.append("%s %d / %s %d: %s %r / %r" % (x.module, r, y.module, s, name, a, b))
    return errs


def media_faults(name):
    """Faults of a media file that a bank names: a plain file name of assets/qv/ whose content
    fits its kind."""
    if not re.fullmatch(r"[A-Za-z0-9_.-]+", name) or name.startswith("."):
        return ["is not a plain file name"]
    path = os.path.join(MEDIA_DIR, name)
    if not os.path.isfile(path):
        return ["missing from assets/qv/"]
    with open(path, "rb") as fh:
        data = fh.read()
    low = name.lower()
    if low.endswith(".gif"):
        if data[:6] not in (b"GIF87a", b"GIF89a") or len(data) < 14 or data[-1:] != b";":
            return ["is not a GIF picture"]
        w, h = data[6] | data[7] << 8, data[8] | data[9] << 8
        if not (w and h):
            return ["is a GIF picture without size"]
    elif low.endswith(".txt"):
        try:
            data.decode("utf-8")
        except UnicodeDecodeError:
            return ["is not a text file"]
    return []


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
    if field == "category":
        return rec["category"]
    return norm(rec[field])


def differs_as(a, b, how):
    """Whether a (here) and b (there) differ in the declared way."""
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
        return a == b + NBSP
    if how == "nbsp-end-there":
        return b == a + NBSP
    if how.startswith("common:"):
        return a != b and len(set(a) & set(b)) == int(how[7:])
    if how == "one-replaced":
        return len(a) == len(b) and sum(1 for x, y in zip(a, b) if x != y) == 1
    if how.startswith("slots:"):
        x, y = how[6:].split("/")
        return a == [int(v) for v in x.split(",")] and b == [int(v) for v in y.split(",")]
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
    if form == "cap":
        return [] if re.match(r"^&[A-Z]", t) else ["does not begin with \"&\" and a capital letter"]
    if form == "digits":
        return [] if all(re.match(r"&\d", t[m.start():]) for m in re.finditer("&", t)) else ["\"&\" not before digits"]
    if form == "spaced":
        return [] if all(t[m.start() - 1:m.start()] == " " and t[m.start() + 1:m.start() + 2] == " "
                         for m in re.finditer("&", t)) else ["\"&\" not between blanks"]
    if form == "lines-caps":
        spec = e.AMP_LINES[r]
        ls = t.split(CRLF)
        if "lines" not in spec:
            starts = [i for i, line in enumerate(ls, 1) if re.match(r"^&[A-Z]", line)]
            if len(starts) != spec["amp_count"] or not set(spec["amp_includes"]) <= set(starts):
                return ["lines %s begin with \"&\" and a capital, expected %d of them including line %s"
                        % (starts, spec["amp_count"], ", ".join(map(str, spec["amp_includes"])))]
            return []
        if len(ls) != spec["lines"]:
            return ["has %d lines, expected %d" % (len(ls), spec["lines"])]
        for i, line in enumerate(ls, 1):
            if i in spec["amp_lines"] and not re.match(r"^&[A-Z]{2,}", line):
                out.append("line %d does not begin with \"&\" and capital letters" % i)
            if i in spec["empty_lines"] and line != "":
                out.append("line %d is not empty" % i)
        return out
    raise ValueError(form)


def check_angle(t, form):
    lt, gt = t.count("<"), t.count(">")
    if form is None:
        return ["holds \"<\" or \">\""] if lt or gt else []
    if form == "gt":
        if lt or gt != 1:
            return ["holds %d \"<\" and %d \">\", expected one \">\"" % (lt, gt)]
        i = t.index(">")
        return [] if t[i - 1:i] == " " and t[i + 1:i + 2] == " " else ["\">\" without a blank on either side"]
    if form == "placeholder":
        if lt != 1 or gt != 1 or not re.search(r"<[A-Za-z]+ [A-Za-z]+>", t):
            return ["not one \"<\" and \">\" around two words"]
        return []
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


def load_expectations():
    return {m: Expectation(m) for m in expectation_modules()}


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


def record_constraints(module, r, expectations):
    """[(label, Constraint)]: the record's own constraints (label None), then those that the
    records asking the same question elsewhere put on it (label 'via <module> <record>'),
    without repeating one already listed."""
    exp = expectations[module]
    out = [(None, c) for c in exp.constraints(r)]
    seen = {(c.rule, c.describe) for _l, c in out}
    for m2, r2, _shared, cs in twin_side_constraints(expectations, module, r):
        for c in cs:
            if (c.rule, c.describe) in seen:
                continue
            seen.add((c.rule, c.describe))
            out.append(("via %s %d" % (m2, r2), c))
    return out


def check_bank(bank, all_banks, expectation, records=None, expectations=None):
    module = bank.module
    d = bank.definition
    F, pending = [], []
    gen = d["generation"]
    if expectation is not None:
        expectations = dict(expectations if expectations is not None else load_expectations())
        expectations[module] = expectation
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
        for name in sorted(set(e.EXHIBITS.values())):
            for msg in media_faults(name):
                F.append(Finding(module, None, "media", "%s %s" % (name, msg)))
    for r in sorted(bank.records):
        if records and r not in records:
            continue
        rec = bank.records[r]
        for field, msg in generic_record_faults(rec, gen, len(d["categories"])):
            F.append(Finding(module, r, field, msg))
        if expectation:
            ctx = {"bank": bank, "banks": all_banks, "pending": pending}
            for label, c in record_constraints(module, r, expectations):
                msg = c.test(rec, ctx)
                if msg:
                    rule = c.rule if label is None else "%s (%s)" % (c.rule, label)
                    F.append(Finding(module, r, rule, "%s (expected: %s)" % (msg, c.describe)))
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
    if not 1 <= r <= exp.count:
        out.write("  %s has records 1 to %d\n" % (module, exp.count))
        return
    rec = bank.records.get(r)
    pending = []
    ctx = {"bank": bank, "banks": all_banks, "pending": pending}

    def show(c):
        msg = None
        if rec is None:
            mark = "    "
        else:
            msg = c.test(rec, ctx)
            mark = "FAIL" if msg else " ok "
        out.write("  [%s] %-20s %s\n" % (mark, c.rule, c.describe))
        if msg:
            out.write("         found: %s\n" % msg)

    listed = record_constraints(module, r, expectations)
    for label, c in listed:
        if label is None:
            show(c)
    for m2, r2, shared, _cs in twin_side_constraints(expectations, module, r):
        mine = [c for label, c in listed if label == "via %s %d" % (m2, r2)]
        other = all_banks.get(m2)
        where = ("placed: pool question %s" % other.pool_ids[r2] if other is not None and r2 in other.pool_ids
                 else "not placed yet")
        out.write("  through %s record %d (%s), which shares %s:\n"
                  % (m2, r2, where, ", ".join(f for f in SAME_FIELDS_ALL if f in shared)))
        if not mine:
            out.write("         nothing beyond the constraints above\n")
        for c in mine:
            show(c)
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

    expectations = load_expectations()
    errs = []
    for m, x in expectations.items():
        errs += ["%s expectation data: %s" % (m, s) for s in x.self_test()]
    errs += ["expectation data of twins: %s" % s for s in cross_self_test(expectations)]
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
        findings = check_bank(bank, all_banks, expectations.get(module), records, expectations)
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
