"""The constraints of one record, derived from its bank's expectation: each is a description an
author can read (check.py --explain-record) and a test the checker runs on the built record."""

import re

import banks

from . import exam_option
from .common import (CRLF, FORMS, TEXT_FIELDS, Constraint, blank_runs, check_amp, check_angle, check_how,
                     field_value, fmt_ranges, group_of, line_end_blank, nonblank, rng, texts_in)


class RecordConstraints:
    """Mixed into Expectation: builds Constraint objects for record r from what the expectation derives."""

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
            if FORMS[self.form]["diagrams"]:
                C.append(self._diagram(r))
            if FORMS[self.form]["tutor"]:
                C.append(self._tutor(r))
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
        C.extend(exam_option.constraints(self, r, only))
        if only is None:
            C.append(self._same_text(r, "question", self.q_groups.get(r)))
            C.append(self._same_text(r, "explanation", self.e_groups.get(r)))
            if r in e.SAME_QUESTION_DETAIL:
                C.append(self._same_question_detail(r))
            if r in self.block:
                C.append(self._block(r))
            C.extend(twin_constraints(self, r))
        return C

    def _category(self, r):
        e = self.e
        cat = self.category_of[r]
        return Constraint("category", "category %d (%s)" % (cat, e.CATEGORIES[cat][0]),
                          lambda rec, ctx: None if rec["category"] == cat else "is %d" % rec["category"])

    def _type_flags(self, r):
        typ, slots = self.type_and_flags(r)
        nflags = len(slots)
        fixed = None if slots and slots[0] is None else slots
        desc = "type %s with %d flag%s" % (typ, nflags, "" if nflags == 1 else "s")
        if fixed:
            desc += " on slot%s %s" % ("" if nflags == 1 else "s", ", ".join(map(str, fixed)))

        not_all = typ == "multi_answer" and self.e.MULTI_ANSWER_NOT_ALL
        if not_all:
            desc += ", not on every answer"

        def test(rec, ctx):
            if rec["question_type"] != typ:
                return "type is %s" % rec["question_type"]
            if len(rec["correct"]) != nflags:
                return "%d flags" % len(rec["correct"])
            if fixed and rec["correct"] != fixed:
                return "flags on slots %s" % rec["correct"]
            if not_all and len(rec["correct"]) >= len(nonblank(rec)):
                return "every answer is flagged"
            return None
        return Constraint("type and flags", desc, test)

    def _answer_count(self, r):
        k = self.answer_count.get(r, self.e.DEFAULT_ANSWER_COUNT)
        return Constraint("answers", "%d non-blank answer%s in slots 1 to %d, the other slots \"\""
                          % (k, "" if k == 1 else "s", k),
                          lambda rec, ctx: None if len(nonblank(rec)) == k else "%d non-blank" % len(nonblank(rec)))

    # the forms of a fill-in record's accepted answers: a pattern each answer matches, and a rule the
    # answers meet together ("one-subnet": different addresses sharing their first three numbers;
    # "cases": one text in different letter cases)
    FILL_IN_FORMS = {
        "capitals": (r"^[A-Z]+$", "one word of capital letters"),
        "small": (r"^[a-z]+$", "one word of small letters"),
        "small-words": (r"^[a-z]+( [a-z]+)+$", "words of small letters joined by one blank"),
        "digits": (r"^[0-9]+$", "decimal digits"),
        "hex": (r"^0x[0-9A-Fa-f]+$", "a hexadecimal value written with \"0x\""),
        "dotted": (r"^\d{1,3}(\.\d{1,3}){3}$", "a dotted IPv4 address"),
        "one-subnet": (r"^\d{1,3}(\.\d{1,3}){3}$", "different dotted IPv4 addresses sharing their first three numbers"),
        "cases": (r"^[A-Za-z]+( [A-Za-z]+)*$", "one text of words in different letter cases"),
    }

    # one word in several letter cases, in the order the form names them
    CASE_FORMS = {"upper-lower-initial": ("upper", "lower", "initial"),
                  "lower-upper-initial": ("lower", "upper", "initial")}

    def _fill_in(self, r):
        _n, lo, hi = self.e.FILL_IN_ANSWERS[r]
        form = getattr(self.e, "FILL_IN_FORM", {}).get(r)
        cases = self.CASE_FORMS.get(form)
        # else one form for every answer, or a tuple of forms slot by slot
        forms = list(form) if isinstance(form, tuple) else [None if cases else form] * 6
        d = "every answer is an accepted text"
        if lo is not None:
            d += " of %d to %d characters" % (lo, hi) if lo != hi else " of exactly %d characters" % lo
        if cases:
            d += ", one word written in %s" % ", ".join({"upper": "capitals", "lower": "small letters",
                                                          "initial": "small letters with a capital initial"}[c]
                                                         for c in cases)
        elif isinstance(form, tuple):
            d += "; " + ", ".join("answer %d %s" % (i, self.FILL_IN_FORMS[f][1]) for i, f in enumerate(form, 1))
        elif form:
            d += ", " + self.FILL_IN_FORMS[form][1]

        def test(rec, ctx):
            got = nonblank(rec)
            if lo is not None and any(not lo <= len(a) <= hi for a in got):
                return "answer lengths %s" % [len(a) for a in got]
            if cases:
                word = got[0].lower() if got else ""
                want = [{"upper": word.upper(), "lower": word, "initial": word[:1].upper() + word[1:]}[c] for c in cases]
                if not re.match(r"^[a-z]+$", word) or got != want:
                    return "answers %r are not one word written as %s" % (got, ", ".join(cases))
                return None
            for i, (a, f) in enumerate(zip(got, forms), 1):
                if f is not None and not re.match(self.FILL_IN_FORMS[f][0], a):
                    return "answer %d is not %s" % (i, self.FILL_IN_FORMS[f][1])
            if form == "one-subnet" and (len(set(got)) != len(got) or len({a.rsplit(".", 1)[0] for a in got}) != 1):
                return "the addresses are not different ones of one /24"
            if form == "cases" and (len(set(got)) != len(got) or len({a.lower() for a in got}) != 1):
                return "the answers are not one text in different letter cases"
            return None
        return Constraint("fill-in answers", d, test)

    def _clue(self, r):
        e, gen = self.e, self.e.GENERATION
        stated = exam_option.clue_constraint(self, r)
        if stated is not None:
            return stated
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
            want = e.EXHIBITS[r]
            if isinstance(want, str):
                name = want
                want = [want]
                shows = e.MEDIA.get(name)
                d = "exhibit %r, a file of the media folder (assets/qv/%s)%s" % (
                    name, name, "; it shows " + shows if shows else "")
            else:       # slots 1 to n, "" for a slot left empty
                d = "exhibit slots %s" % ", ".join("%d: %r" % (i, n) for i, n in enumerate(want, 1))
            return Constraint("exhibit", d,
                              lambda rec, ctx: None if rec.get("exhibits") == want else "exhibits %r" % rec.get("exhibits"))
        return Constraint("exhibit", "no exhibit", lambda rec, ctx: None if "exhibits" not in rec else "has an exhibit")

    def _diagram(self, r):
        """Diagram slot 1: a picture of the media folder or an exercise marker (xxsim, xxxdnd ...)."""
        want = self.e.DIAGRAMS.get(r)
        if want is None:
            return Constraint("diagram", "no picture and no exercise marker",
                              lambda rec, ctx: None if "diagrams" not in rec else "diagrams %r" % rec["diagrams"])
        return Constraint("diagram", "diagram slot 1 holds %r" % want,
                          lambda rec, ctx: None if rec.get("diagrams") == [want] else "diagrams %r" % rec.get("diagrams"))

    def _tutor(self, r):
        """A lesson: the text itself, or a form ("number": one to three digits, "range": two lesson
        numbers joined by "-")."""
        want = self.e.TUTOR_FILES.get(r)
        patterns = {"number": r"^\d{1,3}$", "range": r"^\d{1,3}-\d{1,3}$"}
        if want is None:
            return Constraint("lesson", "no lesson",
                              lambda rec, ctx: None if not rec.get("tutor_file") else "lesson %r" % rec["tutor_file"])

        def test(rec, ctx):
            got = rec.get("tutor_file", "")
            ok = re.match(patterns[want], got) if want in patterns else got == want
            return None if ok else "lesson %r" % got
        return Constraint("lesson", "lesson %s" % ({"number": "of one to three digits",
                                                    "range": "of two lesson numbers joined by \"-\""}.get(want) or repr(want)),
                          test)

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
            "url": "reference is a web address alone",
            "url-words": "reference is a web address, four blanks and three words",
            "title-command": "reference is a manual title, \" - \", a command name, \" -- \" and what the command "
                             "does",
        }
        patterns = {
            "host": r"^[a-z0-9-]+(\.[a-z0-9-]+)+$",
            "file-word": r"^[A-Za-z0-9_.-]+\.[A-Za-z0-9]+ [A-Za-z]+$",
            "course": r"^[A-Z]{2}\d{3}$",
            "course-dash-lesson2": r"^[A-Z]{2}\d{3} - \d+\.\d+$",
            "course-lesson2": r"^[A-Z]{2}\d{3} \d+\.\d+$",
            "course-lesson1": r"^[A-Z]{2}\d{3} \d+$",
            "url": r"^https?://\S+$",
            "url-words": r"^https?://\S+ {4}\S+ \S+ \S+$",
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
            if form == "title-command":
                title, sep, rest = ref.partition(" - ")
                if title not in titles or not sep or not re.match(r"^[a-z][a-z_]* -- \S.*$", rest):
                    return "%r is not a manual title, \" - \", a command, \" -- \" and what it does" % ref
                return None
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
             else "a non-empty reference of any length" if rhi >= 10 ** 6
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
        at_end = {f for (rr, f) in getattr(e, "QUOTE_AT_END", []) if rr == r}
        angle = {f: v for (rr, f), v in self.angle.items() if rr == r}
        keep = (lambda f: True) if only is None else (lambda f: group_of(f) in only)
        names = {"\u2019": "U+2019", "\u2013": "U+2013", "\u00a0": "U+00A0"}
        angle_desc = {"gt": "one \">\" with a blank on either side", "placeholder": "\"<\" and \">\" around two words"}
        d = []
        for f, chs in sorted(allowed.items()):
            if keep(f):
                for ch, how in chs.items():
                    d.append("%s holds %s (%s)" % (f, names.get(ch, "U+%04X" % ord(ch)), how))
        for f, (n, form) in sorted(amp.items()):
            if keep(f):
                d.append("%s holds %d \"&\" (%s)" % (f, n, form))
        for f, n in sorted(quotes.items()):
            if keep(f):
                d.append("%s holds %d double quotes%s" % (f, n, ", the last of them its last character" if f in at_end else ""))
        for f, form in sorted(angle.items()):
            if keep(f):
                d.append("%s holds %s" % (f, angle_desc[form]))
        scope = ("" if only is None or set(TEXT_FIELDS) <= set(only)
                 else " in %s" % ", ".join(f for f in TEXT_FIELDS if f in only))
        d.append("no other character outside printable ASCII, no other \"&\", double quote" +
                 (", \"<\" or \">\"" if not exam_option.entities_counted(e) else "") + scope)

        markup = FORMS[self.form]["markup"]
        plain_clue = FORMS[self.form]["clue_lines"]

        def test(rec, ctx):
            bad = []
            for field, t in texts_in(rec, only):
                # an HTML text is counted as shown: its entities are "<" and ">", its "&" the others
                shown, amps = t, t
                if markup and not (field == "clue" and plain_clue):
                    shown = t.replace("<br>", "").replace("&lt;", "<").replace("&gt;", ">")
                    amps = t.replace("&lt;", "").replace("&gt;", "")
                plain = t.replace(CRLF, "")
                for ch in sorted(set(plain)):
                    if 32 <= ord(ch) < 127:
                        continue
                    how = allowed.get(field, {}).get(ch)
                    if how is None:
                        bad.append("%s holds U+%04X" % (field, ord(ch)))
                        continue
                    bad += ["%s: %s" % (field, m) for m in check_how(t, ch, how, self.br)]
                for ch in allowed.get(field, {}):
                    if ch not in t:
                        bad.append("%s lacks %s" % (field, names.get(ch, "U+%04X" % ord(ch))))
                if not exam_option.entities_counted(e):      # else the entities have a constraint of their own
                    bad += ["%s: %s" % (field, m) for m in check_angle(shown, angle.get(field))]
                n, form = amp.get(field, (0, None))
                if amps.count("&") != n:
                    bad.append("%s holds %d \"&\", expected %d" % (field, amps.count("&"), n))
                elif n:
                    bad += ["%s: %s" % (field, m) for m in check_amp(e.AMP_LINES.get(r), amps, form, self.br)]
                q = quotes.get(field, 0)
                if t.count('"') != q:
                    bad.append("%s holds %d double quotes, expected %d" % (field, t.count('"'), q))
                if field in at_end and not t.endswith('"'):
                    bad.append("%s does not end with a double quote" % field)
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
        # None: the bank file does not say which explanations hold an empty line
        empty_expl = None if e.EXPLANATION_EMPTY_LINES is None else r in rng(e.EXPLANATION_EMPTY_LINES)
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
            elif empty_expl is not None:
                d.append("explanation %s an empty line" % ("with" if empty_expl else "without"))
        if has("answers"):
            for s, n in sorted(ans.items()):
                d.append("answer %d with %d line break%s%s" % (s, n, "" if n == 1 else "s",
                                                             " forming an empty line" if s in ans_empty else ""))
        if has("reference") and refn:
            d.append("reference with %d line breaks%s" % (refn, " forming an empty line" if ref_empty else ""))
        transcript = exam_option.multi_line_clue(self, r)
        others = [{"answers": "any other answer" if ans else "an answer", "reference": "the reference",
                   "clue": "the clue"}[f] for f in ("answers", "reference", "clue")
                  if has(f) and not (f == "reference" and refn) and not (f == "clue" and transcript)]
        if others:
            d.append("no line break in %s" % ", ".join(others))

        br = self.br

        def test(rec, ctx):
            bad = []
            if has("question"):
                if rec["question_text"].count(br) != qn:
                    bad.append("question has %d line breaks" % rec["question_text"].count(br))
                if br + br in rec["question_text"]:
                    bad.append("question has an empty line")
            if has("explanation"):
                x = rec["explanation"]
                nb = x.count(br)
                if fixed is not None and nb != fixed:
                    bad.append("explanation has %d line breaks" % nb)
                elif fixed is None and multi is not None and (nb > 0) != multi:
                    bad.append("explanation has %d line breaks" % nb)
                if nb > e.EXPLANATION_BREAKS_MAX:
                    bad.append("explanation has more than %d line breaks" % e.EXPLANATION_BREAKS_MAX)
                if lines_spec:
                    ls = x.split(br)
                    if len(ls) != lines_spec["lines"] or [i for i, l in enumerate(ls, 1) if l == ""] != lines_spec["empty_lines"]:
                        bad.append("explanation lines %s, empty %s" % (len(ls), [i for i, l in enumerate(ls, 1) if l == ""]))
                elif empty_expl is not None and (br + br in x) != empty_expl:
                    bad.append("explanation %s an empty line" % ("lacks" if empty_expl else "has"))
            if has("answers"):
                for i, a in enumerate(rec["answers"], 1):
                    if a.count(br) != ans.get(i, 0):
                        bad.append("answer %d has %d line breaks" % (i, a.count(br)))
                    if (br + br in a) != (i in ans_empty):
                        bad.append("answer %d empty line" % i)
            if has("reference"):
                ref = rec["reference"]
                if ref.count(CRLF) != refn:
                    bad.append("reference has %d line breaks" % ref.count(CRLF))
                if (CRLF + CRLF in ref) != ref_empty:
                    bad.append("reference empty line")
            if has("clue") and CRLF in rec.get("clue", "") and not exam_option.multi_line_clue(self, r):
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
        transcript = exam_option.multi_line_clue(self, r)
        d = []
        lead_kept = sorted(f for f in lead if keep(f))
        if lead_kept:
            d.append("%s begin%s with exactly one blank" % (", ".join(lead_kept), "s" if len(lead_kept) == 1 else ""))
        d.append("no other text begins with a blank%s; no text ends with one"
                 % (" (but the transcript, whose greeting may stand after blanks)" if transcript else ""))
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
                if field == "clue" and transcript:
                    pass                # a transcript's greeting may stand after blanks
                elif field in lead:
                    if not (t.startswith(" ") and not t.startswith("  ")):
                        bad.append("%s does not begin with one blank" % field)
                elif t.startswith(" "):
                    bad.append("%s begins with a blank" % field)
                found += blank_runs(t[1:] if field in lead else t)
                if line_end is not None and line_end_blank(t, self.br) != (field in line_end):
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
            d = "shares its question text%s with its group" % "".join(", " + f for f in same)
            if det["answers"] is not None:
                d += "; %d answers" % det["answers"]
            if c is not None:
                d += ", %s in common with the other record" % ("some (not all)" if c == "some" else "%d" % c)
            if det["flags"] is not None:
                d += "; flags on slots %s" % ", ".join(map(str, det["flags"]))
            d += "".join("; %s: %s" % (f, how) for f, how in det.get("differs", {}).items())

        def test(rec, ctx):
            if det["flags"] is not None and rec["correct"] != det["flags"]:
                return "flags %s" % rec["correct"]
            if det["answers"] is not None and len(nonblank(rec)) != det["answers"]:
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
                if c == "some" and (common == 0 or nonblank(rec) == nonblank(orec)) or \
                        c not in ("some", None) and common != c:
                    return "%d answers in common with record %d" % (common, o)
                for f in same:
                    if field_value(rec, f, self.generation) != field_value(orec, f, self.generation):
                        return "%s differs from record %d's" % (f, o)
                for f, how in det.get("differs", {}).items():
                    if not differs_as(field_value(rec, f, self.generation), field_value(orec, f, self.generation), how):
                        return "%s is not %s against record %d's" % (f, how, o)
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
                   if field_value(rec, f, self.generation) != field_value(orec, f, self.generation)]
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


from .twins import differs_as, twin_constraints  # noqa: E402  (twins.py builds on this module)
