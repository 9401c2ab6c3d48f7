"""The bank checker must catch faults in a bank: each case breaks one written record of private1
in one way and expects the checker to name the broken rule for that record."""

import copy
import io
import json
import os
import sys
import tempfile
import unittest

SRC = os.environ.get("KERAV_BANKS_SRC") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "banks")
sys.path.insert(0, SRC)
sys.path.insert(0, os.path.join(SRC, "expect"))

import banks  # noqa: E402
import check  # noqa: E402
import kbank  # noqa: E402


def build_all():
    source = kbank.Source()
    return {d["module"]: kbank.build_bank(d, source) for d in banks.BANKS}


def failures(bank, all_banks, records=None):
    exp = check.Expectation("private1")
    return [f for f in check.check_bank(bank, all_banks, exp, records) if f.status == "fail"]


class CheckerCatchesFaults(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.banks = build_all()
        cls.private1 = cls.banks["private1"]

    def mutated(self, record, change):
        bank = copy.deepcopy(self.private1)
        change(bank.records[record])
        all_banks = dict(self.banks, private1=bank)
        return bank, all_banks

    def test_written_records_meet_their_constraints(self):
        self.assertGreaterEqual(len(self.private1.records), 20)
        self.assertEqual([str(f) for f in failures(self.private1, self.banks)], [])

    def test_each_mutation_is_caught_by_its_rule(self):
        def setitem(key, value):
            return lambda rec: rec.__setitem__(key, value)

        def answer(slot, value):
            return lambda rec: rec["answers"].__setitem__(slot - 1, value)

        def edit(key, f):
            return lambda rec: rec.__setitem__(key, f(rec[key]))

        cases = [
            ("category", 5, setitem("category", 3)),
            ("type and flags", 1, setitem("correct", [1, 2])),
            ("type and flags", 10, setitem("correct", [2, 4])),
            ("type and flags", 11, setitem("question_type", "single_answer")),
            ("answers", 12, answer(5, "")),
            ("explanation length", 3, edit("explanation", lambda t: t[:350])),
            ("explanation length", 4, edit("explanation", lambda t: t + " More." * 5)),
            ("clue", 4, setitem("clue", "A clue the record must not have")),
            ("exhibit", 6, setitem("exhibits", ["awservices.txt"])),
            ("characters", 10, answer(6, "The server\u2019s host name does not resolve in a reverse look-up")),
            ("characters", 2, edit("explanation", lambda t: t.replace("Full (", "Full & (", 1))),
            ("characters", 7, edit("question_text", lambda t: t.replace("DISK*", "\"DISK*\""))),
            ("characters", 8, edit("explanation", lambda t: t.replace("No.", "<No>."))),
            ("line breaks", 5, edit("question_text", lambda t: t.replace("\r\n", " "))),
            ("line breaks", 18, edit("explanation", lambda t: t.replace(".  ", ".\r\n", 1))),
            ("line breaks", 10, edit("explanation", lambda t: t.replace("\r\n\r\n", "\r\n"))),
            ("line breaks", 9, answer(1, "1. repository database, 2. management server with the COR")),
            ("blanks", 7, edit("question_text", lambda t: " " + t)),
            ("blanks", 3, edit("explanation", lambda t: t.replace(". ", ".  ", 1))),
            ("blanks", 1, edit("explanation", lambda t: t.replace("  ", " "))),
            ("reference", 3, setitem("reference", "Vantor KPX Glossary - Setup")),
            ("reference", 1, setitem("reference", "Vantor KPX Setup Manual - Requirements")),
            ("reference length", 19, setitem("reference", "Vantor KPX Online Help")),
            ("question length", 13, setitem("question_text", "Which severity is yellow?")),
            ("answer lengths", 13, answer(1, "W")),
            ("same question", 14, lambda rec: rec.__setitem__("question_text",
                                                             self.private1.records[13]["question_text"])),
            ("same explanation", 17, lambda rec: rec.__setitem__("explanation",
                                                                self.private1.records[16]["explanation"])),
        ]
        for rule, record, change in cases:
            with self.subTest(rule=rule, record=record):
                bank, all_banks = self.mutated(record, change)
                found = [(f.record, f.rule) for f in failures(bank, all_banks)]
                self.assertIn((record, rule), found)

    def test_generic_rules_of_the_first_generation(self):
        cases = [
            (lambda rec: rec["answers"].pop(), "answers"),                          # five slots written
            (lambda rec: rec["answers"].__setitem__(2, "   "), "answers"),           # blank-only answer
            (lambda rec: rec.__setitem__("correct", [1, 5]), "flags"),               # flag on an empty slot
            (lambda rec: rec.__setitem__("explanation", rec["explanation"].replace("\r\n", "\n")), "explanation"),
            (lambda rec: rec.__setitem__("reference", rec["reference"] + " "), "reference"),
        ]
        for change, field in cases:
            with self.subTest(field=field):
                bank, all_banks = self.mutated(13, change)
                found = [(f.record, f.rule) for f in failures(bank, all_banks)]
                self.assertIn((13, field), found)

    def test_twin_in_another_bank_must_match(self):
        # Record 12 of private1 is record 38 of Vantor_basic1: same question, answers, flags,
        # explanation, reference, clue and category.
        basic = copy.deepcopy(self.banks["Vantor_basic1"])
        basic.records[38] = copy.deepcopy(self.private1.records[12])
        all_banks = dict(self.banks, Vantor_basic1=basic)
        self.assertEqual([f for f in failures(self.private1, all_banks) if f.record == 12], [])

        basic.records[38]["explanation"] += " Added."
        found = [(f.record, f.rule) for f in failures(self.private1, all_banks)]
        self.assertIn((12, "twin Vantor_basic1"), found)

        basic.records[38] = copy.deepcopy(self.private1.records[12])
        basic.records[38]["category"] = 1
        found = [(f.record, f.rule) for f in failures(self.private1, all_banks)]
        self.assertIn((12, "twin Vantor_basic1"), found)

    def test_question_without_twin_must_not_appear_elsewhere(self):
        agent = copy.deepcopy(self.banks["Vantor_agent"])
        agent.records[200] = copy.deepcopy(self.private1.records[16])
        all_banks = dict(self.banks, Vantor_agent=agent)
        found = [(f.record, f.rule) for f in failures(self.private1, all_banks)]
        self.assertIn((16, "no twin"), found)

    def test_batch_filter_reports_only_its_records(self):
        bank, all_banks = self.mutated(5, lambda rec: rec.__setitem__("category", 3))
        self.assertEqual(failures(bank, all_banks, records={6, 7}), [])
        self.assertTrue(failures(bank, all_banks, records={5}))

    def test_complete_bank_totals_and_header(self):
        bank = copy.deepcopy(self.private1)
        for r in range(1, 207):
            bank.records[r] = copy.deepcopy(self.private1.records[8])
        self.assertTrue(bank.complete)
        totals = check.Expectation("private1").bank_checks(bank)
        self.assertTrue(any("flags in all" in t for t in totals))
        self.assertTrue(any("empty answer slots" in t for t in totals))

        bank.file_header = dict(bank.header(), test_version="5.12")
        found = [f.rule for f in check.check_bank(bank, self.banks, None) if f.record is None]
        self.assertIn("header", found)


class ExpectationData(unittest.TestCase):
    def test_transcription_adds_up(self):
        self.assertEqual(check.Expectation("private1").self_test(), [])

    def test_inconsistent_transcription_is_reported(self):
        e = check.Expectation("private1").e
        saved = e.CATEGORIES
        try:
            e.CATEGORIES = dict(saved)
            e.CATEGORIES[1] = ("Pre-Installation", 11, "1-4, 9, 10, 92, 93, 177, 182")
            errs = check.Expectation("private1").self_test()
        finally:
            e.CATEGORIES = saved
        self.assertTrue(any("category 1" in x for x in errs))
        self.assertTrue(any("cover every record" in x for x in errs))


class Rendering(unittest.TestCase):
    def test_line_breaks_and_markup_per_generation(self):
        text = "a < b\nc & d\r\ne > f"
        self.assertEqual(kbank.render_text(text, "A"), "a < b\r\nc & d\r\ne > f")
        self.assertEqual(kbank.render_text(text, "B"), "a &lt; b<br>c & d\r\ne &gt; f")

    def test_first_and_second_generation_records(self):
        q = kbank.Question("x", "t", question="Q?\nSecond line", type="single_answer",
                           answers=[kbank.W("no"), kbank.R("yes")], explanation="E", reference="")
        p = kbank.Placement("m", 1, "x", 2, "t", {"explanation": lambda t: t + "\u00a0"})
        fields = kbank.resolve(q, p)
        a = kbank.render_record(fields, "A", 2)
        b = kbank.render_record(fields, "B", 2)
        self.assertEqual(a["answers"], ["no", "yes", "", "", "", ""])
        self.assertNotIn("clue", a)
        self.assertEqual(a["explanation"], "E\u00a0")
        self.assertEqual(b["answers"], ["no", "yes"])
        self.assertEqual(b["clue"], "")
        self.assertEqual(b["question_text"], "Q?<br>Second line")
        self.assertEqual(a["correct"], [2])
        self.assertEqual(list(a), ["question_text", "explanation", "question_type", "reference",
                                   "answers", "correct", "category"])

    def test_generated_file_reads_back_as_built(self):
        bank = copy.deepcopy(build_all()["private1"])
        for r in range(21, 207):
            bank.records[r] = copy.deepcopy(bank.records[8])
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "private1.json")
            with open(path, "w", encoding="utf-8", newline="") as fh:
                fh.write(bank.json_text())
            back = kbank.read_built(bank.definition, path)
            with open(path, encoding="utf-8") as fh:
                data = json.load(fh)
        self.assertEqual(back.records, bank.records)
        self.assertEqual(data["bank_question_count"], "206")
        self.assertEqual(data["records"][8]["answers"][0].count("\r\n"), 1)

    def test_explain_record_marks_unmet_constraints(self):
        out = io.StringIO()
        check.main(["--explain-record", "private1", "5"], out=out)
        self.assertIn("[ ok ] category", out.getvalue())
        out = io.StringIO()
        check.main(["--explain-record", "private1", "150"], out=out)
        self.assertIn("not placed yet", out.getvalue())
        self.assertIn("category 4 (Agent Technology)", out.getvalue())


if __name__ == "__main__":
    unittest.main()
