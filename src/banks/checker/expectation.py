"""The expectation format: the expected shape of one bank, written in its own expectation file
expect/<module>.py (and our own spread of its totals over records in expect/<module>_plan.py).

FORMAT lists every name an expectation file may hold and the value a missing optional name takes;
AUTHORING.md describes each one. An Expectation reads the file through ExpectationFile (which
applies the defaults and refuses names the format does not know), derives per-record facts from it,
checks that the file adds up (self_test), and gives the bank-wide totals (bank_checks). The
constraints of one record are built in records.py, those between banks in twins.py."""

import importlib
import json
import os
import re
import sys

import banks

from .common import (CRLF, FORM_OF_GENERATION, FORMS, HERE, TEXT_FIELDS, blank_runs, exhibit_files, fmt_ranges,
                     group_of, line_end_blank, media_faults, nonblank, rng, texts)
from . import composed, exam_option
from .records import RecordConstraints

EXPECT_DIR = os.path.join(HERE, "expect")
if EXPECT_DIR not in sys.path:
    sys.path.insert(0, EXPECT_DIR)

REQUIRED = object()

# name -> default (REQUIRED: every bank file names it). Names of the bank file first, then those a
# plan file may give where the bank file leaves them open (a plan name overrides nothing the bank
# file fixes).
FORMAT = {
    # the bank
    "MODULE": REQUIRED, "GENERATION": REQUIRED, "RECORD_FORM": None, "COUNT": REQUIRED,
    "HEADER": REQUIRED, "CATEGORIES": REQUIRED,
    # types, flags and answers
    "TYPE_FLAGS": REQUIRED, "TOTAL_FLAGS": REQUIRED, "FILL_IN": "", "FILL_IN_ANSWERS": {},
    "FILL_IN_FORM": {}, "FILL_IN_FLAGS": {}, "MULTI_ANSWER_FLAGS": {}, "MULTI_ANSWER_SLOTS": {},
    "SINGLE_WITH_FLAGS": {}, "ANSWER_COUNTS": {}, "ANSWER_COUNT_TOTALS": None, "MULTI_ANSWER_NOT_ALL": False,
    "DEFAULT_ANSWER_COUNT": 4, "EMPTY_SLOTS": None, "TYPE_ANSWER_COUNTS": None, "UNDERSCORE_RUNS": None,
    # clues, exhibits, pictures, exercises, lessons, media
    "CLUES": {}, "CLUE_WORDS": {}, "CLUE_UNDERSCORE": "", "EXHIBITS": {}, "DIAGRAMS": {}, "TUTOR_FILES": {},
    "MEDIA": {},
    # references
    "REFERENCE_EMPTY": "", "REFERENCE_TITLE_ONLY": "", "REFERENCE_DASH_NO_BLANK": "",
    "REFERENCE_WEB_SUFFIX": {}, "REFERENCE_FORMS": {}, "REFERENCE_TITLE_COUNT": None,
    "REFERENCE_SECOND_DASH": None, "REFERENCE_DISTINCT": None, "REFERENCE_LENGTH": {},
    # equal texts
    "SAME_QUESTION": [], "SAME_QUESTION_DETAIL": {}, "SAME_EXPLANATION": [], "SAME_EXPLANATION_REQUIRED": [],
    "DISTINCT_EXPLANATIONS": None, "NO_IDENTICAL_RECORDS": False, "REPEATED_BLOCK": None,
    # characters
    "NON_ASCII": {}, "AMP": {}, "AMP_TOTAL": 0, "AMP_RECORDS": None, "AMP_SPACED_TOTAL": None,
    "AMP_LINES": {}, "ANGLE": {}, "QUOTES": None, "QUOTES_TOTAL": 0, "QUOTE_RECORDS": None, "QUOTE_AT_END": [],
    # line breaks and blanks
    "QUESTION_BREAKS": {}, "ANSWER_BREAKS": {}, "ANSWER_EMPTY_LINE": [], "REFERENCE_BREAKS": {},
    "REFERENCE_EMPTY_LINE": [], "EXPLANATIONS_WITH_BREAKS": None, "EXPLANATION_BREAK_PAIRS": None,
    "EXPLANATION_BREAKS_MAX": REQUIRED, "EXPLANATION_BREAKS": {}, "EXPLANATION_EMPTY_LINES": "",
    "EXPLANATION_LINES": {}, "LINE_END_BLANK_TEXTS": None, "LEADING_BLANK_QUESTIONS": "",
    "LEADING_BLANK_TEXTS": [], "BLANK_RUN_RECORDS": None, "BLANK_RUN_MAX": REQUIRED,
    # lengths
    "THREE_PIECES": "", "TWO_PIECES": "", "PIECES_FIXED": True, "EXPLANATION_LENGTH": {},
    "QUESTION_LENGTH": {}, "LONGEST": REQUIRED, "SHORTEST": REQUIRED,
    # other banks
    "SAME_FIELDS": ("question", "type", "answers", "flags", "explanation", "reference", "clue"),
    "TWINS": {}, "NO_TWIN": "", "NO_TWIN_ANYWHERE": "",
    # content rules
    "KEY_LENGTH_EXEMPT": {},
}
PLAN_FORMAT = {
    "EXPLANATION_BREAK_RECORDS": None, "EXPLANATION_BREAK_COUNTS": None, "BLANK_RUN_RECORDS": None,
    "AMP_SPACED": {}, "QUOTES": {}, "SAME_EXPLANATION": [], "LINE_END_BLANK_TEXTS": None, "ANSWER_COUNTS": {},
}
# The exam-option banks' own names, and the names of the bank file that their plans may give.
FORMAT.update(exam_option.FORMAT)
PLAN_FORMAT.update({name: None for name in exam_option.PLANNABLE})


def load(module):
    """The expectation of a bank: its own expectation file, or, for a bank made of other banks, the
    file of the whole over its parts' expectations."""
    mod = importlib.import_module(module)
    if composed.is_composed(mod):
        return composed.ComposedExpectation(module, mod, load)
    return Expectation(module)


class ExpectationFile:
    """An expectation file (or plan) seen through its format: a missing optional name gives its
    default, a name the format does not know is an error. Setting a name sets it on the module
    (tests use this to break an expectation on purpose)."""

    def __init__(self, module, fmt, plan=None):
        object.__setattr__(self, "_module", module)
        object.__setattr__(self, "_format", fmt)
        object.__setattr__(self, "_plan", plan)     # gives the plannable names the module leaves out

    def __getattr__(self, name):
        fmt = object.__getattribute__(self, "_format")
        if name not in fmt:
            raise AttributeError("%s is not a name of the expectation format" % name)
        value = getattr(object.__getattribute__(self, "_module"), name, fmt[name])
        plan = object.__getattribute__(self, "_plan")
        if not hasattr(object.__getattribute__(self, "_module"), name) and plan is not None \
                and name in exam_option.PLANNABLE and hasattr(plan, name):
            value = getattr(plan, name)
        if value is REQUIRED:
            raise AttributeError("%s must be given" % name)
        return value

    def __setattr__(self, name, value):
        setattr(object.__getattribute__(self, "_module"), name, value)

    def has(self, name):
        return hasattr(object.__getattribute__(self, "_module"), name)

    def unknown_names(self):
        module = object.__getattribute__(self, "_module")
        fmt = object.__getattribute__(self, "_format")
        return sorted(n for n in vars(module) if n.isupper() and not n.startswith("_") and n not in fmt)

    def missing_names(self):
        module = object.__getattribute__(self, "_module")
        fmt = object.__getattribute__(self, "_format")
        plan = object.__getattribute__(self, "_plan")
        return sorted(n for n, d in fmt.items() if d is REQUIRED and not hasattr(module, n)
                      and not (plan is not None and n in exam_option.PLANNABLE and hasattr(plan, n)))


class Expectation(RecordConstraints):
    def __init__(self, module):
        self.module = module
        try:
            plan_module = importlib.import_module(module + "_plan")
        except ImportError:
            plan_module = None
        self.e = ExpectationFile(importlib.import_module(module), FORMAT, plan_module)
        self.plan = ExpectationFile(plan_module, PLAN_FORMAT) if plan_module is not None else None
        e, plan = self.e, self.plan
        self.generation = e.GENERATION
        self.form = e.RECORD_FORM or FORM_OF_GENERATION[e.GENERATION]
        self.br = FORMS[self.form]["break"]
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
        # where the bank file gives only how many records have each number of answers, the plan says
        # which
        for n, recs in getattr(plan, "ANSWER_COUNTS", {}).items():
            for r in rng(recs):
                self.answer_count.setdefault(r, n)
        self.three = set(rng(e.THREE_PIECES))
        self.two = set(rng(e.TWO_PIECES))
        self.q_groups = {}
        for recs, _len in e.SAME_QUESTION:
            g = rng(recs)
            for r in g:
                self.q_groups[r] = g
        # explanation groups: the bank file's, or the plan's where the bank file gives only a count
        groups = e.SAME_EXPLANATION if e.SAME_EXPLANATION is not None else getattr(plan, "SAME_EXPLANATION", [])
        self.e_group_list = [rng(g) for g in groups]
        self.e_groups = {}
        for g in self.e_group_list:
            for r in g:
                self.e_groups[r] = g
        # line breaks of explanations: which records (plan), and how many pairs where fixed
        self.expl_pairs = {}
        if plan is not None and plan.EXPLANATION_BREAK_COUNTS is not None:
            for n, recs in plan.EXPLANATION_BREAK_COUNTS.items():
                for r in rng(recs):
                    self.expl_pairs[r] = n
            self.expl_breaks = set(self.expl_pairs)
        elif plan is not None and plan.EXPLANATION_BREAK_RECORDS is not None:
            self.expl_breaks = set(rng(plan.EXPLANATION_BREAK_RECORDS))
        else:
            self.expl_breaks = None
        for r, n in e.EXPLANATION_BREAKS.items():
            self.expl_pairs.setdefault(r, n)
        self.blank_runs = (set(rng(plan.BLANK_RUN_RECORDS)) if plan is not None and plan.BLANK_RUN_RECORDS is not None
                           else None)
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

    # ---- consistency of the expectation file itself ----
    def self_test(self):
        e, errs = self.e, []
        for spec, what in ((e, "expectation"), (self.plan, "plan")):
            if spec is not None:
                errs += ["%s names %s, which the format does not know" % (what, n) for n in spec.unknown_names()]
                errs += ["%s lacks %s" % (what, n) for n in spec.missing_names()]
        if self.form not in FORMS:
            errs.append("unknown record form %r" % self.form)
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
            n = len(slots)
            types[t][n] = types[t].get(n, 0) + 1
            k = self.answer_count.get(r, e.DEFAULT_ANSWER_COUNT)
            by_answers[t][k] = by_answers[t].get(k, 0) + 1
            flags_total += n
            if slots and slots[0] is not None and max(slots) > k:
                errs.append("record %d flags slot %d of %d answers" % (r, max(slots), k))
            if n > k:
                errs.append("record %d has more flags than answers" % r)
        if types != e.TYPE_FLAGS:
            errs.append("types and flags derived %r differ from TYPE_FLAGS %r" % (types, e.TYPE_FLAGS))
        if getattr(e, "TYPE_ANSWER_COUNTS", None) and by_answers != e.TYPE_ANSWER_COUNTS:
            errs.append("answers per type derived %r differ from TYPE_ANSWER_COUNTS %r"
                        % (by_answers, e.TYPE_ANSWER_COUNTS))
        if flags_total != e.TOTAL_FLAGS:
            errs.append("flags add up to %d, not %d" % (flags_total, e.TOTAL_FLAGS))
        totals = getattr(e, "ANSWER_COUNT_TOTALS", None)
        if totals is not None:
            derived = {}
            for r in allrecs:
                k = self.answer_count.get(r, e.DEFAULT_ANSWER_COUNT)
                derived[k] = derived.get(k, 0) + 1
            if derived != totals:
                errs.append("records per number of answers derived %r differ from ANSWER_COUNT_TOTALS %r"
                            % (derived, totals))
        for r in set(rng(",".join(getattr(self.plan, "ANSWER_COUNTS", {}).values()) if self.plan else "")):
            if r in set(rng(",".join(e.ANSWER_COUNTS.values()))):
                errs.append("plan gives the number of answers of record %d, which the bank fixes" % r)
        empty = sum(6 - self.answer_count.get(r, e.DEFAULT_ANSWER_COUNT) for r in allrecs)
        if e.EMPTY_SLOTS is not None and empty != e.EMPTY_SLOTS:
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
                    errs.append("block pair %d/%d: categories %d/%d, REPEATED_BLOCK says %d/%d"
                                % (r, p, self.category_of[r], self.category_of[p], here, there))
            for r, (p, first) in self.block.items():
                if first and r not in e.REPEATED_BLOCK["category_differences"] and self.category_of[r] != self.category_of[p]:
                    errs.append("block pair %d/%d differs in category without saying so" % (r, p))
        for name in exhibit_files(e.EXHIBITS):
            errs += ["exhibit %s: %s" % (name, m) for m in media_faults(name)]
        for r, why in e.KEY_LENGTH_EXEMPT.items():
            if r not in allrecs or not isinstance(why, str) or not why.strip():
                errs.append("KEY_LENGTH_EXEMPT: record %r needs to be a record of the bank with a reason" % (r,))
        for r, form in self.ref_forms.items():
            if form == "exhibit" and r not in e.EXHIBITS:
                errs.append("record %d names its exhibit as reference but has none" % r)
        errs += exam_option.self_test(self)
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
        if e.QUOTES_TOTAL is not None and sum(self.quotes.values()) != e.QUOTES_TOTAL:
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
        if self.expl_breaks is not None and e.EXPLANATIONS_WITH_BREAKS is not None and \
                len(self.expl_breaks) != e.EXPLANATIONS_WITH_BREAKS:
            errs.append("plan names %d multi-line explanations, not %d"
                        % (len(self.expl_breaks), e.EXPLANATIONS_WITH_BREAKS))
        if self.blank_run_total is not None and self.blank_runs is not None and \
                len(self.blank_runs) != self.blank_run_total:
            errs.append("plan names %d records with blank runs, not %d" % (len(self.blank_runs), self.blank_run_total))
        must = set(rng(e.EXPLANATION_EMPTY_LINES or "")) | set(e.EXPLANATION_BREAKS) | set(getattr(e, "EXPLANATION_LINES", {}))
        if self.expl_breaks is not None and not must <= self.expl_breaks:
            errs.append("plan misses records that need line breaks: %s" % fmt_ranges(must - self.expl_breaks))
        for r in e.REFERENCE_WEB_SUFFIX if self.blank_runs is not None else ():
            if r not in self.blank_runs:
                errs.append("plan misses record %d's run of blanks" % r)
        for r, n in self.expl_pairs.items():
            if self.expl_breaks is not None and r not in self.expl_breaks or not 1 <= n <= e.EXPLANATION_BREAKS_MAX:
                errs.append("record %d: %d line breaks do not fit the plan" % (r, n))
            if r in e.EXPLANATION_BREAKS and e.EXPLANATION_BREAKS[r] != n:
                errs.append("record %d: plan gives %d line breaks, the bank %d" % (r, n, e.EXPLANATION_BREAKS[r]))
            if r in rng(e.EXPLANATION_EMPTY_LINES or "") and n < 2:
                errs.append("record %d: an empty line needs two line breaks" % r)
        for r, spec in getattr(e, "EXPLANATION_LINES", {}).items():
            if r in self.expl_pairs and self.expl_pairs[r] != spec["lines"] - 1:
                errs.append("record %d: %d lines need %d line breaks" % (r, spec["lines"], spec["lines"] - 1))
        total = getattr(e, "EXPLANATION_BREAK_PAIRS", None)
        if total is not None and self.expl_breaks is not None:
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
            if det["flags"] is not None and (slots and slots[0] is not None and slots != det["flags"]
                                             or len(slots) != len(det["flags"])):
                errs.append("record %d: flags %s do not fit its type and flags" % (r, det["flags"]))
            if det["answers"] is not None and self.answer_count.get(r, e.DEFAULT_ANSWER_COUNT) != det["answers"]:
                errs.append("record %d: %d answers do not fit the answer counts" % (r, det["answers"]))
        return errs

    def type_and_flags(self, r):
        """(type, flagged slots or None when only the number is fixed -> see flag_count)"""
        if r in self.fill_in:
            return "fill_in_the_blank", list(self.e.FILL_IN_FLAGS.get(r, [1]))
        if r in self.multi:
            if r in self.e.MULTI_ANSWER_SLOTS:
                return "multi_answer", list(self.e.MULTI_ANSWER_SLOTS[r])
            return "multi_answer", [None] * self.multi[r]
        if r in self.e.SINGLE_WITH_FLAGS:
            return "single_answer", list(self.e.SINGLE_WITH_FLAGS[r])
        return "single_answer", [None]

    def fixed_flags(self, r):
        """The flagged slots of choice record r where this expectation fixes them (its own slots, those
        of its question group, or this side's slots of a twin difference "slots:A/B"), else None."""
        typ, slots = self.type_and_flags(r)
        if typ == "fill_in_the_blank" or r in self.e.EXERCISES:
            return None
        if slots and slots[0] is not None:
            return list(slots)
        det = self.e.SAME_QUESTION_DETAIL.get(r)
        if det and det.get("flags") is not None:
            return list(det["flags"])
        for t in self.e.TWINS.values():
            how = t["differences"].get(r, {}).get("flags", "")
            if how.startswith("slots:"):
                return [int(v) for v in how[6:].split("/")[0].split(",")]
        return None

    def key_count(self, r):
        """The number of flags record r has by this expectation."""
        return len(self.type_and_flags(r)[1])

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
        return self.ref_forms.get(r, e.REFERENCE_DEFAULT_FORM)

    def explanation_range(self, r):
        e = self.e
        if r in e.EXPLANATION_LENGTH:
            n = e.EXPLANATION_LENGTH[r]
            return n, n, "exactly %d characters" % n
        lo_short = e.SHORTEST["explanation"][0] + 1 if e.SHORTEST.get("explanation") else 1
        hi_long = e.LONGEST["explanation"][0] - 1
        if not e.PIECES_FIXED:
            return lo_short, hi_long, "%d to %d characters" % (lo_short, hi_long)
        if r in self.three:
            return 701, min(1050, hi_long), "three pieces of 350: 701 to %d characters" % min(1050, hi_long)
        if r in self.two:
            return 351, 700, "two pieces of 350: 351 to 700 characters"
        return lo_short, 350, "one piece: %d to 350 characters" % lo_short

    def question_range(self, r):
        e = self.e
        L, S = e.LONGEST["question"], e.SHORTEST.get("question") or (0, "")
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
        if "reference" not in e.LONGEST:         # lengths not stated
            return 1, 10 ** 6
        rmax, rmaxwho = e.LONGEST["reference"]
        rmin, rminwho = e.SHORTEST.get("reference") or (0, "")
        if r in getattr(e, "REFERENCE_LENGTH", {}):
            return e.REFERENCE_LENGTH[r], e.REFERENCE_LENGTH[r]
        if r in rng(rmaxwho):
            return rmax, rmax
        if r in rng(rminwho):
            return rmin, rmin
        return rmin + 1, rmax - 1

    def answer_limits(self, r):
        """((shortest, longest) of any non-blank answer, {slot: exact length} for named slots)"""
        e = self.e
        Lmax, Lwho = e.LONGEST["answer"]
        if Lwho is None:        # only the length is stated: a bound for every answer
            Lmax, Lwho = Lmax + 1, []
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
        F.append(("type and flags", ("type", "flags"), "form", (typ, len(slots), None if slots and slots[0] is None else tuple(slots))))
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
        if e.EXPLANATION_EMPTY_LINES is not None:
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

    def markup_overhead(self, r, field):
        """(least, most) characters that the HTML form of field adds to the plain form of the same
        text: 2 for each "<br>" in place of CR LF, 3 for each "&lt;" or "&gt;" in place of "<" or ">"."""
        if not FORMS[self.form]["markup"]:
            return 0, 0
        signs = {"gt": 1, "placeholder": 2}.get(self.angle.get((r, field)), 0) * 3
        if field == "question":
            n = self.e.QUESTION_BREAKS.get(r, 0)
            return 2 * n + signs, 2 * n + signs
        if field == "explanation":
            if r in self.expl_pairs:
                lo = hi = self.expl_pairs[r]
            elif self.expl_breaks is not None:
                lo, hi = (1, self.e.EXPLANATION_BREAKS_MAX) if r in self.expl_breaks else (0, 0)
            else:
                lo, hi = 0, self.e.EXPLANATION_BREAKS_MAX
            return 2 * lo + signs, 2 * hi + signs
        if field.startswith("answer"):
            n = self.e.ANSWER_BREAKS.get((r, int(field[6:])), 0)
            return 2 * n + signs, 2 * n + signs
        return signs, signs      # references keep CR LF in both forms

    def plain_length(self, r, name, value):
        """A length fact of record r in the plain (first-generation) form of its text."""
        field = {"question length": "question", "explanation length": "explanation"}.get(name)
        if field is None and name.startswith("answer ") and name.endswith(" length"):
            field = "answer" + name.split()[1]
        if field is None or not isinstance(value, tuple) or len(value) != 2:
            return value
        lo, hi = self.markup_overhead(r, field)
        return value[0] - hi, value[1] - lo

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
        if e.EMPTY_SLOTS is not None and empty != e.EMPTY_SLOTS:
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
        with_breaks = sum(1 for r in recs.values() if self.br in r["explanation"])
        if e.EXPLANATIONS_WITH_BREAKS is not None and with_breaks != e.EXPLANATIONS_WITH_BREAKS:
            F.append("%d explanations with line breaks, expected %d" % (with_breaks, e.EXPLANATIONS_WITH_BREAKS))
        pairs = getattr(e, "EXPLANATION_BREAK_PAIRS", None)
        if pairs is not None and sum(r["explanation"].count(self.br) for r in recs.values()) != pairs:
            F.append("%d line breaks in the explanations, expected %d"
                     % (sum(r["explanation"].count(self.br) for r in recs.values()), pairs))
        if isinstance(getattr(e, "LINE_END_BLANK_TEXTS", None), int):
            n = sum(1 for r in recs.values() for _f, t in texts(r) if line_end_blank(t, self.br))
            if n != e.LINE_END_BLANK_TEXTS:
                F.append("%d texts with a blank at a line end, expected %d" % (n, e.LINE_END_BLANK_TEXTS))
        if self.blank_run_total is not None:
            runs = sum(1 for r in recs.values() if any(blank_runs(t.lstrip(" ")) for _f, t in texts(r)))
            if runs != self.blank_run_total:
                F.append("%d records with runs of blanks, expected %d" % (runs, self.blank_run_total))
        # "&" as shown: the entities "&lt;" and "&gt;" of an HTML text are "<" and ">"
        markup = FORMS[self.form]["markup"]
        amp = sum((t.replace("&lt;", "").replace("&gt;", "") if markup and f != "clue" else t).count("&")
                  for r in recs.values() for f, t in texts(r))
        if amp != e.AMP_TOTAL:
            F.append("%d \"&\" in all, expected %d" % (amp, e.AMP_TOTAL))
        quotes = sum(t.count('"') for r in recs.values() for _f, t in texts(r))
        if e.QUOTES_TOTAL is not None and quotes != e.QUOTES_TOTAL:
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
        F += exam_option.bank_checks(self, bank)
        return F
