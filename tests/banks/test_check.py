"""The bank checker must catch faults in a bank: each case breaks one record in one way and
expects the checker to name the broken rule for that record. Records of private1 are the written
ones; records of the other banks are twins copied from them or small records made for one rule."""

import copy
import io
import json
import os
import sys
import tempfile
import types
import unittest

SRC = os.environ.get("KERAV_BANKS_SRC") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "banks")
sys.path.insert(0, SRC)
sys.path.insert(0, os.path.join(SRC, "expect"))

import banks  # noqa: E402
import kbank  # noqa: E402
from checker import cli, common, content, twins  # noqa: E402
from checker import expectation  # noqa: E402
from checker.expectation import Expectation  # noqa: E402
import QV_CUE_1  # noqa: E402
import Vantor_agent  # noqa: E402
import Vantor_basic1  # noqa: E402


def build_all():
    source = kbank.Source()
    return {d["module"]: kbank.build_bank(d, source) for d in banks.BANKS}


def failures(bank, all_banks, records=None):
    exp = Expectation(bank.module)
    return [f for f in cli.check_bank(bank, all_banks, exp, records) if f.status == "fail"]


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
            ("characters", 8, edit("explanation", lambda t: t.replace("False.", "<False>."))),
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
            ("key length", 13, answer(1, "Warning, the severity between Major and Normal")),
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
        totals = Expectation("private1").bank_checks(bank)
        self.assertTrue(any("flags in all" in t for t in totals))
        self.assertTrue(any("empty answer slots" in t for t in totals))

        bank.file_header = dict(bank.header(), test_version="5.12")
        found = [f.rule for f in cli.check_bank(bank, self.banks, None) if f.record is None]
        self.assertIn("header", found)


def updated(d, key, value):
    out = dict(d)
    out[key] = value
    return out


def rule_result(module, record, rule, rec, bank_records=None):
    """The verdict of one constraint of a record on a record dict (None when it is met)."""
    exp = Expectation(module)
    bank = kbank.BuiltBank(banks.BY_MODULE[module], bank_records or {record: rec}, {})
    ctx = {"bank": bank, "banks": {module: bank}, "pending": []}
    found = [c for c in exp.constraints(record) if c.rule == rule]
    assert len(found) == 1, (module, record, rule)
    return found[0].test(rec, ctx)


def small_record(**fields):
    rec = {"question_text": "Which component is meant?", "explanation": "Because it is.",
           "question_type": "single_answer", "reference": "", "answers": ["Alpha", "Beta", "", "", "", ""],
           "correct": [1], "category": 1}
    rec.update(fields)
    return rec


class TwinBanks(unittest.TestCase):
    """Vantor_basic1 and Vantor_agent: their own rules, and the rules twins impose on each other."""

    @classmethod
    def setUpClass(cls):
        cls.banks = build_all()
        cls.private1 = cls.banks["private1"]

    def placed(self, **banks_records):
        """Copies of the banks with the given records added: module -> {record: record dict}."""
        out = dict(self.banks)
        for module, recs in banks_records.items():
            bank = copy.deepcopy(out[module])
            bank.records.update(copy.deepcopy(recs))
            out[module] = bank
        return out

    def twins_of_written_records(self):
        agent93 = copy.deepcopy(self.private1.records[8])
        agent93["category"] = 1              # categories are each bank's own there
        return self.placed(Vantor_basic1={38 + i: self.private1.records[12 + i] for i in range(4)},
                           Vantor_agent={93: agent93})

    def test_twins_copied_from_private1_meet_their_own_bank(self):
        all_banks = self.twins_of_written_records()
        for module in ("Vantor_basic1", "Vantor_agent", "private1"):
            with self.subTest(module=module):
                self.assertEqual([str(f) for f in failures(all_banks[module], all_banks)], [])

    def test_twin_must_match_in_its_category_and_fields(self):
        all_banks = self.twins_of_written_records()
        all_banks["Vantor_basic1"].records[39]["category"] = 3
        all_banks["Vantor_agent"].records[93]["answers"][1] = "Never"
        found = [(f.record, f.rule) for f in failures(all_banks["Vantor_basic1"], all_banks)]
        self.assertIn((39, "category"), found)
        self.assertIn((39, "twin private1"), found)
        found = [(f.record, f.rule) for f in failures(all_banks["Vantor_agent"], all_banks)]
        self.assertIn((93, "twin private1"), found)

    def test_twin_side_rules_reach_private1(self):
        # Each change meets private1's own rules but breaks a rule of the twin in the other bank.
        def edit(key, f):
            return lambda rec: rec.__setitem__(key, f(rec[key]))
        cases = [
            (8, "line breaks (via Vantor_agent 93)", edit("explanation", lambda t: t + "\r\nSee awservices.")),
            (8, "blanks (via Vantor_agent 93)", edit("explanation", lambda t: t.replace("\r\n", " \r\n"))),
            (8, "reference length (via Vantor_agent 93)",
             lambda rec: rec.__setitem__("reference", "Vantor KPX Agent Technology Guide - Agent Services - "
                                                      "Starting and Stopping the Agent ORB on UNIX Nodes Only")),
            (12, "reference (via Vantor_basic1 38)",
             lambda rec: rec.__setitem__("reference", "Vantor KPX WorldView User Guide - Views - Business Process")),
        ]
        for record, rule, change in cases:
            with self.subTest(rule=rule):
                bank = copy.deepcopy(self.private1)
                change(bank.records[record])
                found = [(f.record, f.rule) for f in failures(bank, dict(self.banks, private1=bank))]
                self.assertIn((record, rule), found)
                # Besides the twin-side rule, only the twin equality itself may break.
                self.assertFalse([r for r in found if r[0] == record and "via" not in r[1]
                                  and not r[1].startswith("twin ")], found)

    def test_rules_new_to_these_banks(self):
        gif = "DedivEzEvez.gif"
        amp_lines = "&NODE is the node\r\n&USER the user\r\n&TEXT the text\r\n&DATE the date\r\n\r\n&TIME the time"
        cases = [
            # (module, record, rule, record that meets the rule, record that breaks it)
            ("Vantor_basic1", 10, "exhibit", small_record(exhibits=[gif]), small_record(exhibits=["awservices.txt"])),
            ("Vantor_basic1", 10, "reference", small_record(reference=gif),
             small_record(reference="Vantor KPX Glossary - Exhibits")),
            ("Vantor_basic1", 36, "reference", small_record(reference="vk.example.org"),
             small_record(reference="http://vk.example.org")),
            ("Vantor_basic1", 54, "reference",
             small_record(reference="Vantor KPX Administrator Guide - Backup\r\n\r\nSee also the COR checks."),
             small_record(reference="Vantor KPX Administrator Guide - Backup\r\nSee also the COR checks.")),
            ("Vantor_basic1", 113, "reference",
             small_record(reference="Vantor KPX Enterprise Management Guide - Event Management - Message Records"),
             small_record(reference="Vantor KPX Enterprise Management Guide - Message Records")),
            ("Vantor_basic1", 114, "reference",
             small_record(reference="Vantor KPX Enterprise Management Guide - Message Records"),
             small_record(reference="Vantor KPX Enterprise Management Guide - Event Management - Message Records")),
            ("Vantor_basic1", 54, "line breaks", small_record(reference="A - B\r\n\r\nC", explanation="A.\r\nB."),
             small_record(reference="A - B C", explanation="A.\r\nB.")),
            ("Vantor_basic1", 198, "characters", small_record(explanation="Run kpxstatus > status.txt to keep it."),
             small_record(explanation="Run kpxstatus >status.txt to keep it.")),
            ("Vantor_basic1", 160, "characters",
             small_record(answers=["&NODE", "&USER", "&TEXT", "&DATE", "&TIME", ""], explanation=amp_lines),
             small_record(answers=["&NODE", "&USER", "&TEXT", "&DATE", "&TIME", ""],
                          explanation="The tokens:\r\n" + amp_lines.replace("\r\n\r\n", "\r\n"))),
            ("Vantor_basic1", 68, "blanks", small_record(answers=["Alpha", "Beta", "Gamma", " Delta", "Eps", ""]),
             small_record(answers=["Alpha", "Beta", "Gamma", "Delta", "Eps", ""])),
            ("Vantor_basic1", 178, "line breaks", small_record(explanation="One\r\n\r\nThree\r\nFour\r\nFive"),
             small_record(explanation="One\r\nTwo\r\n\r\nFour\r\nFive")),
            ("Vantor_agent", 16, "fill-in answers", small_record(answers=["SNMP", "", "", "", "", ""]),
             small_record(answers=["Snmp", "", "", "", "", ""])),
            ("Vantor_agent", 16, "underscores", small_record(question_text="The " + "_" * 13 + " gateway answers."),
             small_record(question_text="The " + "_" * 12 + " gateway answers.")),
            ("Vantor_agent", 100, "underscores", small_record(question_text="Which agent watches aws_orb?"),
             small_record(question_text="Which agent watches ___?")),
            ("Vantor_agent", 183, "characters",
             small_record(explanation="Type kpxdsm -reload <policy file> on the server."),
             small_record(explanation="Type kpxdsm -reload policy-file on the server.")),
            ("Vantor_agent", 120, "blanks",
             small_record(question_text=" Which view?", explanation="First line \r\nSecond line"),
             small_record(question_text=" Which view?", explanation="First line\r\nSecond line")),
            ("Vantor_agent", 156, "line breaks", small_record(explanation="\r\n".join(["x"] * 14 + ["", "y"])),
             small_record(explanation="\r\n".join(["x"] * 15 + ["y"]))),
            ("Vantor_agent", 58, "clue", small_record(clue="aws_logmon"), small_record(clue="awslogmon1")),
            ("Vantor_agent", 174, "reference", small_record(reference="VA310"), small_record(reference="VA310 4")),
            ("Vantor_agent", 194, "reference", small_record(reference="VA310 - 4.2"), small_record(reference="VA310 4.2")),
            ("Vantor_agent", 241, "reference", small_record(reference="VA320 3"), small_record(reference="VA320 - 3")),
            ("Vantor_agent", 146, "reference", small_record(reference="aws_sysmon.kpol policy"),
             small_record(reference="aws_sysmon.kpol")),
        ]
        for module, record, rule, good, bad in cases:
            with self.subTest(module=module, record=record, rule=rule):
                self.assertIsNone(rule_result(module, record, rule, good))
                self.assertIsNotNone(rule_result(module, record, rule, bad))

    def test_repeated_block_and_neighbour_pairs_of_vantor_agent(self):
        base = small_record(question_text="Which service starts first?", clue="aws_logmon")
        twin = copy.deepcopy(base)
        self.assertIsNone(rule_result("Vantor_agent", 52, "repeated block", twin, {20: base, 52: twin}))
        twin["explanation"] += " More."
        self.assertIsNotNone(rule_result("Vantor_agent", 52, "repeated block", twin, {20: base, 52: twin}))

        short = copy.deepcopy(base)
        blank = dict(base, question_text="Which " + "_" * 27 + " service starts first?")
        self.assertIsNone(rule_result("Vantor_agent", 26, "repeated block", blank, {26: blank, 58: short}))
        self.assertIsNotNone(rule_result("Vantor_agent", 26, "repeated block", base, {26: base, 58: short}))

        a = small_record(answers=["A1", "A2", "A3", "A4", "A5", ""], correct=[5])
        b = small_record(question_type="multi_answer", answers=["B1", "B2", "B3", "B4", "B5", ""], correct=[1, 5])
        self.assertIsNone(rule_result("Vantor_agent", 107, "same-question detail", b, {106: a, 107: b}))
        b2 = dict(b, answers=["A1", "B2", "B3", "B4", "B5", ""])
        self.assertIsNotNone(rule_result("Vantor_agent", 107, "same-question detail", b2, {106: a, 107: b2}))

    def test_twin_difference_kinds(self):
        nb = "\u00a0"
        cases = [
            ("nbsp-end", "Done." + nb, "Done.", True), ("nbsp-end", "Done.", "Done." + nb, False),
            ("nbsp-end-there", "Done.", "Done." + nb, True), ("nbsp-end-there", "Done." + nb, "Done.", False),
            ("case", "The ORB", "the orb", True), ("case", "The ORB", "The ORB", False),
            ("one-char", "aws_orb", "aws-orb", True), ("one-char", "aws_orb", "aws-orb2", False),
            ("common:2", ["a", "b", "c", "d"], ["a", "b", "x", "y", "z"], True),
            ("common:2", ["a", "b", "c", "d"], ["a", "x", "y", "z"], False),
            ("one-replaced", ["a", "b", "c"], ["a", "x", "c"], True),
            ("one-replaced", ["a", "b", "c"], ["a", "c", "b"], False),
            ("slots:4/3", [4], [3], True), ("slots:4/3", [3], [4], False),
            ("punctuation", "Which port?", "Which port.", True), ("punctuation", "Which port?", "Which ports?", False),
            ("appended:1", ["a", "b", "c"], ["a", "b"], True), ("appended:1", ["a", "c", "b"], ["a", "b"], False),
            ("appended-there:2", ["a"], ["a", "b", "c"], True),
            ("appended:1+one-replaced", ["a", "x", "c"], ["a", "b"], True),
            ("appended:1+one-replaced", ["a", "b", "c"], ["a", "b"], False),
            ("emptied", "", "VA320", True), ("emptied", "VA320", "", False), ("emptied-there", "VA320", "", True),
        ]
        for how, here, there, ok in cases:
            with self.subTest(how=how, here=here):
                self.assertEqual(twins.differs_as(here, there, how), ok)

    def test_complete_bank_totals(self):
        basic = copy.deepcopy(self.banks["Vantor_basic1"])
        for r in range(1, 225):
            basic.records[r] = copy.deepcopy(self.private1.records[13])
        totals = Expectation("Vantor_basic1").bank_checks(basic)
        self.assertTrue(any("equal in every field" in t for t in totals))
        self.assertTrue(any("different explanations, expected 185" in t for t in totals))
        self.assertTrue(any("different references, expected 95" in t for t in totals))

        agent = copy.deepcopy(self.banks["Vantor_agent"])
        for r in range(1, 246):
            agent.records[r] = copy.deepcopy(self.private1.records[13])    # answers of 5 characters and more
        totals = Expectation("Vantor_agent").bank_checks(agent)
        self.assertTrue(any("shortest answer has 5 characters, expected 2" in t for t in totals))
        self.assertTrue(any("line breaks in the explanations, expected 456" in t for t in totals))
        self.assertFalse(any("equal in every field" in t for t in totals))   # its block repeats records

    def test_media_files_named_by_banks(self):
        self.assertEqual(common.media_faults("DedivEzEvez.gif"), [])
        self.assertEqual(common.media_faults("awservices.txt"), [])
        saved = common.MEDIA_DIR
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, "fake.gif"), "w") as fh:
                fh.write("not a picture")
            try:
                common.MEDIA_DIR = d
                self.assertEqual(common.media_faults("fake.gif"), ["is not a GIF picture"])
                self.assertEqual(common.media_faults("none.gif"), ["missing from assets/qv/"])
                self.assertEqual(common.media_faults("../fake.gif"), ["is not a plain file name"])
            finally:
                common.MEDIA_DIR = saved

    def test_explain_record_lists_the_twins_constraints(self):
        out = io.StringIO()
        cli.main(["--explain-record", "private1", "123"], out=out)
        text = out.getvalue()
        self.assertIn("through Vantor_agent record 26", text)
        self.assertIn("exactly 857 characters", text)            # Vantor_agent 26/58's explanation
        self.assertIn("through Vantor_basic1 record 178", text)
        out = io.StringIO()
        cli.main(["--explain-record", "Vantor_basic1", "38"], out=out)
        self.assertIn("through private1 record 12 (placed: pool question wv.delete-view-members-stay)", out.getvalue())


def fake_expectation(name, **names):
    """An expectation of a small bank of four records, registered as an importable module."""
    m = types.ModuleType(name)
    vars(m).update(dict(
        MODULE=name, GENERATION="B", COUNT=4, HEADER={}, CATEGORIES={1: ("One", 4, "1-4")},
        TYPE_FLAGS={"single_answer": {1: 4}, "multi_answer": {}, "fill_in_the_blank": {}}, TOTAL_FLAGS=4,
        EXPLANATION_BREAKS_MAX=3, BLANK_RUN_MAX=3,
        LONGEST={"question": (300, ""), "explanation": (900, ""), "answer": (120, []), "reference": (100, ""),
                 "clue": (50, "")},
        SHORTEST={"question": (5, ""), "explanation": (5, ""), "reference": (5, ""), "answer": (1, None)}))
    vars(m).update(names)
    sys.modules[name] = m
    return Expectation(name)


def verdict(x, record, rule, rec):
    bank = kbank.BuiltBank({"module": x.module, "count": x.count, "categories": ["One"], "generation": "B"},
                           {record: rec}, {})
    ctx = {"bank": bank, "banks": {x.module: bank}, "pending": []}
    found = [c for c in x.constraints(record) if c.rule == rule]
    assert len(found) == 1, (record, rule)
    return found[0].test(rec, ctx)


def html_record(**fields):
    rec = {"question_text": "Which router prompt is meant?", "explanation": "Because it is.", "clue": "",
           "question_type": "single_answer", "reference": "", "answers": ["Alpha", "Beta"], "correct": [1],
           "category": 1}
    rec.update(fields)
    return rec


class ExpectationFormat(unittest.TestCase):
    """The format the expectation files of the banks to come are written in: its names are
    documented, a name it does not know fails, and the names for second-generation and exam-option
    banks are enforced."""

    def test_every_name_is_documented(self):
        with open(os.path.join(SRC, "AUTHORING.md"), encoding="utf-8") as fh:
            doc = fh.read()
        for name in list(expectation.FORMAT) + list(expectation.PLAN_FORMAT):
            with self.subTest(name=name):
                self.assertIn("`%s`" % name, doc)

    def test_unknown_and_missing_names_fail_the_self_test(self):
        x = fake_expectation("_FakeNames", EXPLANATIONS_WITH_BREAK=3)
        del sys.modules["_FakeNames"].BLANK_RUN_MAX
        errs = x.self_test()
        self.assertIn("expectation names EXPLANATIONS_WITH_BREAK, which the format does not know", errs)
        self.assertIn("expectation lacks BLANK_RUN_MAX", errs)

    def test_record_forms_of_the_other_banks(self):
        exercise = html_record(diagrams=["xxsim"], correct=[], clue="Router>enable\r\nRouter#", tutor_file="12")
        cases = [
            ("second", html_record(), []),
            ("second", html_record(question_text="Is a < b?"), ["question"]),
            ("second", {k: v for k, v in html_record().items() if k != "clue"}, ["clue"]),
            ("second", html_record(exhibits=["a.txt"]), ["exhibits"]),
            ("second", exercise, ["diagrams", "tutor_file", "flags", "clue"]),
            ("exam-option", exercise, []),
            ("exam-option", html_record(exhibits=["a.txt", "b.txt", "c.txt", "d.txt"]), ["exhibits"]),
            ("exam-option", html_record(correct=[]), ["flags"]),
            ("A", html_record(answers=["Alpha", "Beta"]), ["answers"]),
        ]
        for form, rec, fields in cases:
            with self.subTest(form=form, fields=fields):
                found = sorted({f for f, _m in common.generic_record_faults(rec, form, 1)})
                self.assertEqual(found, sorted(fields))

    def test_names_for_the_banks_to_come(self):
        x = fake_expectation(
            "_FakeExamOption", RECORD_FORM="exam-option", FILL_IN="1", FILL_IN_FLAGS={1: [1, 2, 3]},
            MULTI_ANSWER_FLAGS={4: "3"}, MULTI_ANSWER_SLOTS={3: [1, 3, 4, 6]}, SINGLE_WITH_FLAGS={2: []},
            DIAGRAMS={2: "xxsim"}, TUTOR_FILES={3: "number"}, EXHIBITS={4: ["", "basicip"]},
            REFERENCE_FORMS={2: "url-words", 4: "url"}, QUESTION_BREAKS={3: 1},
            ANGLE={(1, "explanation"): "gt"}, AMP={(1, "answer1"): (1, "spaced")}, AMP_TOTAL=1)
        fill = html_record(question_type="fill_in_the_blank", answers=["ping", "PING", "Ping"], correct=[1, 2, 3])
        multi = html_record(question_type="multi_answer", answers=list("abcdef"), correct=[1, 3, 4, 6],
                            question_text="Which four?<br>Choose four.", tutor_file="12")
        cases = [
            # (record, rule, record that meets the rule, record that breaks it)
            (1, "type and flags", fill, dict(fill, correct=[1])),
            (3, "type and flags", multi, dict(multi, correct=[1, 2, 3, 4])),
            (2, "type and flags", html_record(correct=[]), html_record(correct=[1])),
            (2, "diagram", html_record(diagrams=["xxsim"]), html_record()),
            (3, "lesson", multi, dict(multi, tutor_file="12.htm")),
            (4, "exhibit", html_record(exhibits=["", "basicip"]), html_record(exhibits=["basicip"])),
            (2, "reference", html_record(reference="http://www.example.com/a.htm    see the guide"),
             html_record(reference="http://www.example.com/a.htm see the guide")),
            (4, "reference", html_record(reference="http://www.example.com/a.htm"), html_record(reference="www.example.com")),
            (3, "line breaks", multi, dict(multi, question_text="Which four?\r\nChoose four.")),
            (1, "characters", dict(fill, explanation="Type a &gt; b.", answers=["A & B", "PING", "Ping"]),
             dict(fill, explanation="Type a&gt;b.", answers=["A & B", "PING", "Ping"])),
            (1, "characters", dict(fill, explanation="Type a &gt; b.", answers=["A & B", "PING", "Ping"]),
             dict(fill, explanation="Type a &gt; b.", answers=["A &B", "PING", "Ping"])),
        ]
        for record, rule, good, bad in cases:
            with self.subTest(record=record, rule=rule):
                self.assertIsNone(verdict(x, record, rule, good))
                self.assertIsNotNone(verdict(x, record, rule, bad))


def choice(question, answers, key, qtype="single_answer"):
    """A first-generation record whose flags are the slots in key (a slot or a list of slots)."""
    keys = key if isinstance(key, list) else [key]
    return {"question_text": question, "explanation": "Because.", "question_type": qtype, "reference": "",
            "answers": answers + [""] * (6 - len(answers)), "correct": keys, "category": 1}


def small_bank(records, pool_ids=None):
    return kbank.BuiltBank({"module": "_Small", "count": len(records), "categories": ["One"], "generation": "A"},
                           dict(enumerate(records, 1)), pool_ids or {})


def rules_found(bank, expectation=None, facts=None):
    return sorted({(f.rule, f.record) for f in content.content_findings(bank, expectation, facts)})


class ContentRules(unittest.TestCase):
    """Each content rule catches a fault planted in a small bank, and lets its sound form pass."""

    OPTIONS = ["The agent ORB aws_orb", "The Object Store aws_store", "The SNMP gateway aws_snmpgw",
               "The system agent aws_sysmon"]

    def spread_bank(self, slots, multi_keys=()):
        recs = [choice("Which service number %d is meant here?" % i, list(self.OPTIONS), s)
                for i, s in enumerate(slots)]
        recs += [choice("Which two services of set %d run?" % i, list(self.OPTIONS), k, "multi_answer")
                 for i, k in enumerate(multi_keys)]
        return small_bank(recs)

    def test_slot_spread(self):
        even = self.spread_bank([1, 2, 3, 4] * 5, [[1, 2], [2, 4], [1, 3], [3, 4]])
        self.assertEqual([r for r in rules_found(even) if r[0] == "slot spread"], [])
        piled = self.spread_bank([1] * 8 + [2, 3, 4] * 4)      # 8 of 20 keys in slot 1: 40 %
        self.assertIn(("slot spread", None), rules_found(piled))
        first_k = self.spread_bank([1, 2, 3, 4] * 5, [[1, 2], [1, 2, 3], [1, 2], [2, 4]])
        msgs = content.slot_spread(first_k)[1]
        self.assertTrue(any("answers 1..k in 3 of 4" in m for m in msgs), msgs)
        # True/False questions and fill-in records are not single-answer records here
        two = small_bank([choice("True or false: the ORB starts first?", ["True", "False"], 1)] * 10)
        self.assertEqual(content.slot_spread(two)[0]["single"], 0)

    def test_longest_option(self):
        def bank(longest_key_records):
            recs = []
            for i in range(10):
                answers = ["Port 7701", "Port 7702", "Port 7703", "Port 7704"]
                if i < longest_key_records:
                    answers[(i % 4)] = "Port 7703 of the management server"
                recs.append(choice("Which port does service %d use?" % i, answers, (i % 4) + 1))
            return small_bank(recs)
        self.assertNotIn(("longest option", None), rules_found(bank(3)))
        self.assertIn(("longest option", None), rules_found(bank(4)))
        # a tie for the longest option gives nothing away
        tie = small_bank([choice("Which port does service %d use?" % i, ["Port 7701", "Port 7702", "Port 7703 and 7704",
                                                                         "Port 7704 and 7705"], 3) for i in range(6)])
        self.assertEqual(content.longest_option(tie)[0]["longest"], 0)

    def test_key_length(self):
        def text(n, unit="k"):
            return (unit * n)[:n]
        wrong48 = [text(48, "a"), text(36, "b"), text(41, "c")]
        cases = [
            # (answers, flagged slots, the keys stand out)
            ([text(84)] + wrong48, [1], True),                  # 41392/164 as the issue found it
            ([text(72)] + wrong48, [1], True),                  # 1.5 times and 24 longer: on both thresholds
            ([text(71)] + wrong48, [1], False),                 # 23 longer, but under 1.5 times
            ([text(49), text(30, "a"), text(12, "b")], [1], False),    # 1.63 times, but only 19 longer
            ([text(50), text(30, "a"), text(12, "b")], [1], True),
            ([text(80), text(75, "x")] + wrong48, [1, 2], True),       # several keys, all of them long
            ([text(80), text(40, "x")] + wrong48, [1, 2], False),      # one short key: length picks not both
            (["True", "False"], [1], False),
            # read as shown: "&lt;" and "&gt;" are one character each, "<br>" one line break
            (["kpxevt -n &lt;node&gt; -s &lt;severity&gt; and a text" + text(15), text(40, "a"), "b"], [1], False),
            (["kpxevt -n <node> -s <severity> and a text" + text(19), text(40, "a"), "b"], [1], True),
            (["Stop the ORB<br>" + text(44), text(40, "a"), "b"], [1], False),
        ]
        for answers, keys, fault in cases:
            with self.subTest(answers=[len(a) for a in answers], keys=keys):
                bank = small_bank([choice("Which one?", answers, keys, "multi_answer" if len(keys) > 1 else
                                          "single_answer")])
                self.assertEqual(("key length", 1) in rules_found(bank), fault)
        # fill-in records and exercises have no wrong options to measure against
        fill = choice("Type the service account: ______", ["kpxadmin is the service account of the site", "x"], 1,
                      "fill_in_the_blank")
        self.assertEqual(content.key_length(small_bank([fill])), [])
        # a record that its expectation file exempts is skipped, and an exemption no longer needed is reported
        standing, plain = choice("Which one?", [text(84)] + wrong48, 1), choice("Which one?", [text(50)] + wrong48, 1)
        x = fake_expectation("_FakeKeyLength", KEY_LENGTH_EXEMPT={1: "its table fixes every length"})
        self.assertFalse([e for e in x.self_test() if e.startswith("KEY_LENGTH_EXEMPT")])
        exempt = cli.key_length_exempt(x)
        self.assertEqual(content.key_length(small_bank([standing, plain]), exempt), [])
        self.assertEqual([r for r, _m in content.key_length(small_bank([standing, standing]), exempt)], [2])
        self.assertEqual([r for r, _m in content.key_length(small_bank([plain, plain]), exempt)], [1])
        # a composed bank takes its parts' exemptions at their places
        whole = types.SimpleNamespace(composed=True, parts=[("_A", x, 0, 0), ("_B", x, 4, 2)])
        self.assertEqual(sorted(cli.key_length_exempt(whole)), [1, 5])
        # an exemption must name a record of the bank and give its reason
        for bad in ({9: "a reason"}, {2: ""}):
            with self.subTest(exempt=bad):
                errs = fake_expectation("_FakeKeyLengthBad", KEY_LENGTH_EXEMPT=bad).self_test()
                self.assertTrue(any(e.startswith("KEY_LENGTH_EXEMPT") for e in errs), errs)

    def test_absolute_words(self):
        def bank(key_text, distractor_text, third="It is kept in the COR %d"):
            return small_bank([choice("Which statement about rule %d is true?" % i,
                                      [key_text % i, distractor_text % i, third % i,
                                       "It names a node %d" % i], 1) for i in range(12)])
        self.assertIn(("absolute words", None), rules_found(bank("It maps a state %d", "It must run on every node %d")))
        # such words in a key as often as in two of its three distractors tell nothing
        self.assertNotIn(("absolute words", None),
                         rules_found(bank("It only maps a state %d", "It must run on every node %d",
                                          "It is never kept in the COR %d")))
        # the other way round: such words mark the key
        self.assertIn(("absolute words", None), rules_found(bank("It only maps a state %d", "It runs on a node %d")))

    def test_same_fact(self):
        q1 = choice("A rule of management policy names no poll interval. How often does the DSM poll?",
                    ["Every 60 seconds", "Every 5 minutes", "Once an hour", "Only on kpxdsm -reload"], 1)
        q2 = choice("A management policy rule names no poll interval of its own. How often is its attribute polled?",
                    ["Every 10 seconds", "Every 60 seconds", "Every 120 seconds", "Never"], 2)
        q3 = choice("Which command lists the Enterprise Management services and shows whether each one runs?",
                    ["kpxstart", "kpxstatus", "kpxstop", "kpxevt"], 2)
        q4 = choice("Which port does the agent ORB listen on?", ["7701", "7702", "7703", "7704"], 4)
        bank = small_bank([q1, q2, q3, q4])
        self.assertEqual([r for r in rules_found(bank) if r[0] == "same fact"], [("same fact", 2)])
        # declared facts: different facts dismiss a likeness of wording, one fact joins unlike wordings
        self.assertEqual(content.same_facts(bank, None, {1: ("poll.default",), 2: ("poll.other",)}), [])
        found = content.same_facts(bank, None, {3: ("services.list",), 4: ("services.list",)})
        self.assertIn((4, 3, "both declare the fact services.list"), found)
        # what the expectation files require may repeat: two placements of one pool question, a repeated block
        placed_twice = small_bank([q1, q2], {1: "at.poll", 2: "at.poll"})
        self.assertEqual(content.same_facts(placed_twice, None, {}), [])
        block = types.SimpleNamespace(block={1: (2, True), 2: (1, False)}, q_groups={})
        self.assertEqual(content.same_facts(bank, block, {}), [])

    def test_same_fact_across_component_names_and_blanks(self):
        # One fact asked both ways round: by the program's name with the protocol in a blank, and by
        # the protocol with the component's name as the key. Neither wording alone gives it away.
        fill = choice("On an agent node, the agent service aws_snmpgw answers _____________ requests for the "
                      "agents of the node and sends traps for them. Type the name of the protocol.",
                      ["SNMP"], 1, "fill_in_the_blank")
        named = choice("The agent service ___________________________ answers SNMP requests for the agents of "
                       "its node and sends their SNMP traps. Which service is it?",
                       ["The agent ORB", "The SNMP gateway", "The Object Store", "The system agent"], 2)
        self.assertEqual([r for r in rules_found(small_bank([fill, named])) if r[0] == "same fact"],
                         [("same fact", 2)])
        # another fact of the same service and the same blank does not count
        logs = choice("awservices status shows that the SNMP gateway of ntsrv05 has stopped. Its log file is in "
                      "the folder KPX_HOME/_____________ on ntsrv05. Type the name of the folder.",
                      ["LOGS"], 1, "fill_in_the_blank")
        self.assertEqual([r for r in rules_found(small_bank([logs, named])) if r[0] == "same fact"], [])

    def test_slot_spread_per_number_of_options(self):
        def five(i, key):
            return choice("Which port does listener %d use?" % i, ["7701", "7702", "7703", "7704", "7705"], key)

        def bank(five_option_keys, two_option_keys=()):
            recs = [choice("Which service number %d is meant here?" % i, list(self.OPTIONS), 1 + i % 4)
                    for i in range(24)]
            recs += [five(i, k) for i, k in enumerate(five_option_keys)]
            recs += [choice("Does probe %d start first?" % i, ["Yes", "No"], k) for i, k in enumerate(two_option_keys)]
            return small_bank(recs)

        def found(b, fixed=None):
            return [m for m in content.option_slot_spread(b, fixed)[1]]
        # the fifth answer as the key of 5 of 10 five-option records: the overall spread hides it
        last = bank([5] * 5 + [1, 2, 3, 4, 1])
        self.assertNotIn(("slot spread", None), rules_found(last))
        self.assertIn(("slot spread per number of options", None), rules_found(last))
        self.assertTrue(any(m.startswith("with 5 options, slot 5 holds the key of 5 of 10") for m in found(last)))
        cases = [
            ("4 of 10 in one slot: 40 %", bank([5] * 4 + [1, 2, 3, 4, 1, 2]), None, 0),
            ("fewer than eight records say nothing", bank([5] * 7), None, 0),
            ("two options: 6 of 10 in one slot", bank([], [1] * 6 + [2] * 4), None, 0),
            ("two options: 7 of 10 in one slot", bank([], [1] * 7 + [2] * 3), None, 1),
            # records whose slot an expectation fixes are not counted: 6 left, too few to judge
            ("fixed slots leave too few", bank([5] * 10), {r: [5] for r in range(25, 29)}, 0),
            ("fixed slots are not counted", bank([5] * 5 + [1, 2, 3, 4, 1]), {r: [5] for r in range(25, 27)}, 0),
        ]
        for name, b, fixed, n in cases:
            with self.subTest(name):
                self.assertEqual(len(found(b, fixed)), n, found(b, fixed))
        figures = content.option_slot_spread(last)[0]
        self.assertEqual((figures[5]["records"], figures[5]["largest"], figures[5]["share"]), (10, 5, 0.5))

    def test_missing_exhibit(self):
        options = list(self.OPTIONS)
        cases = [
            # (question, exhibit slots, diagram slots, fault)
            ("Look at the exhibit. Which service has stopped?", None, None, True),
            ("Which service, shown in the exhibit, has stopped?", [""], None, True),
            ("Look at the diagram. Which router is the root?", ["", "basicip"], ["xxsim"], True),
            ("Which switch in the picture below is the root?", None, None, True),
            ("Look at the exhibit. Which service has stopped?", ["awservices.txt"], None, False),
            ("Look at the exhibit. Which switch is the root?", [""], ["39126_TELV_stp.GIF"], False),
            ("Which symptoms does a node exhibit when its ORB stops?", None, None, False),
            ("A diagram of a path shows a port as down. What does that mean?", None, None, False),
            ("A report gives an availability of 99.5 percent. What does the figure mean?", None, None, False),
        ]
        for question, exhibits, diagrams, fault in cases:
            with self.subTest(question=question, exhibits=exhibits, diagrams=diagrams):
                rec = choice(question, options, 2)
                if exhibits is not None:
                    rec["exhibits"] = exhibits
                if diagrams is not None:
                    rec["diagrams"] = diagrams
                self.assertEqual(("missing exhibit", 1) in rules_found(small_bank([rec])), fault)

    def test_number_of_keys(self):
        options = list(self.OPTIONS)
        cases = [
            # (question, keys, type, numbers of keys of the records its question is tied to, fault)
            ("Which of these services run on every agent node?", [1, 2], "multi_answer", None, True),
            ("Which two of these services run on every node? (Choose two.)", [1, 2, 3], "multi_answer", None, True),
            ("Which two of these services run first?", [1, 2], "multi_answer", None, True),
            ("Which two of these services run first? (Choose two.)", [1, 2], "multi_answer", None, False),
            ("Which services run first? (Choose two.)", [1, 2], "single_answer", None, False),
            ("Which two services run first? (Choose three.)", [1, 2, 3], "multi_answer", None, True),
            ("Which of these run first? (Choose all that apply.)", [2, 3], "multi_answer", None, False),
            ("Which service starts first?", [3], "single_answer", None, False),
            ("Which service starts first? (Choose two.)", [3], "single_answer", None, True),
            # all that apply, and one key: a single-answer question says so only where its expected
            # shape gives its question text to a record with several keys as well
            ("Which of these run first? (Choose all that apply.)", [2], "single_answer", None, True),
            ("Which of these run first? (Choose all that apply.)", [2], "single_answer", {1}, True),
            ("Which of these run first? (Choose all that apply.)", [2], "single_answer", {2}, False),
            ("Which of these run first? (Choose all that apply.)", [2], "multi_answer", None, False),
        ]
        for question, keys, qtype, tied, fault in cases:
            with self.subTest(question=question, keys=keys, qtype=qtype, tied=tied):
                bank = small_bank([choice(question, options, keys, qtype)])
                found = content.key_count(bank, {1: tied} if tied else None)
                self.assertEqual([r for r, _m in found], [1] if fault else [])

    def test_key_rules_read_what_the_expectations_fix(self):
        # a small bank's own expectation: 1-2 share a question and differ in keys; 3 is a multi-answer
        # record with one flag on slot 5 (fixed); 4 asks a question of its own
        x = fake_expectation("_FakeKeys", TYPE_FLAGS={"single_answer": {1: 2}, "multi_answer": {1: 1, 2: 1},
                                                     "fill_in_the_blank": {}},
                             TOTAL_FLAGS=5, MULTI_ANSWER_FLAGS={1: "3", 2: "2"}, MULTI_ANSWER_SLOTS={3: [5]},
                             SAME_QUESTION=[("1, 2", None)], ANSWER_COUNTS={5: "3"})
        self.assertEqual(twins.fixed_key_slots({"_FakeKeys": x}, "_FakeKeys"), {3: [5]})
        self.assertEqual(twins.stem_key_counts({"_FakeKeys": x}, "_FakeKeys"), {1: {2}, 2: {1}})
        # twins whose questions differ in punctuation only, with the keys on slot 2 here, 1 and 2 there
        here = fake_expectation("_FakeHere", TWINS={"_FakeThere": {"pairs": ["1: 1"], "differences": {
            1: {"question": "punctuation", "flags": "slots:2/1,2"}}}}, NO_TWIN="2-4")
        there = fake_expectation("_FakeThere", SINGLE_WITH_FLAGS={1: [1, 2]}, TWINS={"_FakeHere": {
            "pairs": ["1: 1"], "differences": {1: {"question": "punctuation", "flags": "slots:1,2/2"}}}}, NO_TWIN="2-4")
        pair = {"_FakeHere": here, "_FakeThere": there}
        self.assertEqual(twins.fixed_key_slots(pair, "_FakeHere"), {1: [2]})
        self.assertEqual(twins.stem_key_counts(pair, "_FakeHere"), {1: {2}})
        # the same through twins and parts of the real banks
        xs = cli.load_expectations()
        fixed = {m: twins.fixed_key_slots(xs, m) for m in ("Vantor_agent", "private1", "QV_ADMIN_1", "TELV_COMBO_1")}
        self.assertEqual(fixed["Vantor_agent"][106], [5])      # its question group's flags
        self.assertEqual(fixed["private1"][189], [3])          # fixed by the twin's file ("slots:4/3" there)
        self.assertEqual(fixed["QV_ADMIN_1"][51], [4])         # through a twin that shares its flags
        self.assertEqual(fixed["TELV_COMBO_1"][313], [2])      # its part's record 109
        self.assertEqual(twins.stem_key_counts(xs, "Vantor_agent")[106], {2})    # its question group
        self.assertEqual(twins.stem_key_counts(xs, "TELV_COMBO_1")[111], {2})    # its part's pair 111/112

    def test_enforced_rule_fails_the_bank(self):
        piled = self.spread_bank([1] * 20)
        saved = dict(content.ENFORCED)
        try:
            content.ENFORCED["slot spread"] = False
            self.assertEqual({f.status for f in content.content_findings(piled) if f.rule == "slot spread"}, {"advice"})
            content.ENFORCED["slot spread"] = {"_Small"}
            self.assertEqual({f.status for f in content.content_findings(piled) if f.rule == "slot spread"}, {"fail"})
        finally:
            content.ENFORCED.update(saved)


    def test_example_addresses_of_the_networking_sets(self):
        def bank(form, *texts):
            recs = [html_record(question_text=t, exhibits=[""], diagrams=[""]) for t in texts]
            return kbank.BuiltBank({"module": "_Net", "count": len(recs), "categories": ["One"], "generation": "B",
                                    "form": form}, dict(enumerate(recs, 1)), {})
        net = bank("exam-option", "Give e0 the address 10.1.1.1/24.", "Give e0 the address 192.0.2.1/24.",
                   "Which host of 172.16.0.0/12 is meant?", "Is 172.32.0.1 or 192.169.1.1 private?")
        # an address that only serves as an example must come from the documentation ranges ...
        self.assertEqual([r for r, _m in content.example_addresses(net)], [1, 3])
        self.assertIn(("example addresses", 1), {(f.rule, f.record) for f in content.content_findings(net)})
        # ... unless the question teaches addressing, when the private ranges are its subject
        self.assertEqual([r for r, _m in content.example_addresses(net, teaching={1, 3})], [])
        # the other forms refuse them in every record through the generic record rules instead
        self.assertEqual(content.example_addresses(bank("second", "Give e0 the address 10.1.1.1/24.")), [])

    def test_only_questions_that_name_private_addresses_claim_to_teach_addressing(self):
        source = kbank.Source()
        all_banks, _source = cli.load_banks(source=source)
        naming = set()
        for module in ("TELV_801_1", "SORVEL_6_1"):
            b = all_banks[module]
            naming |= {b.pool_ids[r] for r, rec in b.records.items()
                       if any(common.private_addresses(t) for _f, t in common.texts(rec))}
        claimed = {qid for qid, q in source.pool.items() if q.teaches_addressing}
        self.assertEqual(claimed - naming, set())


class ExpectationData(unittest.TestCase):
    def test_expectation_data_adds_up(self):
        expectations = cli.load_expectations()
        self.assertLessEqual({"QV_ADMIN_1", "QV_CUE_1", "Vantor_agent", "Vantor_basic1", "private1", "TELV_801_1"},
                             set(expectations))
        for module, x in expectations.items():
            with self.subTest(module=module):
                self.assertEqual(x.self_test(), [])
        self.assertEqual(twins.cross_self_test(expectations), [])

    def test_twins_disagreeing_in_their_data_are_reported(self):
        cases = [
            (Vantor_agent, "QUESTION_BREAKS", updated(Vantor_agent.QUESTION_BREAKS, 29, 1),
             "private1 126 / Vantor_agent 29: question breaks 2 / 1"),
            (Vantor_basic1, "CLUES", {k: v for k, v in Vantor_basic1.CLUES.items() if k != 178},
             "private1 123 / Vantor_basic1 178: clue 10 / 0"),
            (Vantor_basic1, "TWINS", dict(Vantor_basic1.TWINS, Vantor_agent=dict(
                Vantor_basic1.TWINS["Vantor_agent"], pairs=["35-37: 49-51", "172-189: 52-69", "191-212: 70-91"])),
             "Vantor_basic1 and Vantor_agent disagree on their twin pairs"),
            (Vantor_basic1, "SAME_EXPLANATION",
             [g for g in Vantor_basic1.SAME_EXPLANATION if g != "172, 191, 192, 193"] + ["172, 191", "192, 193"],
             "private1 117 and 137 share their explanation; their twins Vantor_basic1 172 and 192 do not"),
            # across the generations lengths are compared as plain text: 383 characters with 15 "<br>"
            # are 353 with CR LF, too long for the explanation of the twin (at most 350)
            (QV_CUE_1, "EXPLANATION_LENGTH", updated(QV_CUE_1.EXPLANATION_LENGTH, 88, 383),
             "Vantor_agent 156 / QV_CUE_1 88: explanation length 57-350 cannot meet 353-353"),
        ]
        for module, name, value, message in cases:
            with self.subTest(name=name):
                saved = getattr(module, name)
                try:
                    setattr(module, name, value)
                    errs = twins.cross_self_test(cli.load_expectations())
                finally:
                    setattr(module, name, saved)
                self.assertIn(message, errs)

    def test_inconsistent_expectation_data_is_reported(self):
        e = Expectation("private1").e
        saved = e.CATEGORIES
        try:
            e.CATEGORIES = dict(saved)
            e.CATEGORIES[1] = ("Pre-Installation", 11, "1-4, 9, 10, 92, 93, 177, 182")
            errs = Expectation("private1").self_test()
        finally:
            e.CATEGORIES = saved
        self.assertTrue(any("category 1" in x for x in errs))
        self.assertTrue(any("cover every record" in x for x in errs))


class SecondGeneration(unittest.TestCase):
    """The banks of tests 43852 and 43857: their records meet their expected shape, their twins in the
    first generation are compared across the two text forms, and the names added for them work."""

    @classmethod
    def setUpClass(cls):
        cls.banks = build_all()

    def test_both_banks_are_complete_and_meet_their_expected_shape(self):
        for module in ("QV_CUE_1", "QV_ADMIN_1"):
            with self.subTest(module=module):
                bank = self.banks[module]
                self.assertTrue(bank.complete)
                self.assertEqual([str(f) for f in failures(bank, self.banks)], [])
                self.assertEqual(Expectation(module).bank_checks(bank), [])

    def test_a_first_generation_constraint_is_tested_on_the_plain_form(self):
        # 41507 record 3's explanation has exactly 1014 characters with CR LF; its twin, 43857
        # record 3, has 1028 with "<br>": the same text in the other form.
        rec = self.banks["QV_ADMIN_1"].records[3]
        ctx = {"bank": self.banks["Vantor_basic1"], "banks": self.banks, "pending": []}
        [c] = [c for c in Expectation("Vantor_basic1").constraints(3, only={"explanation"})
               if c.rule == "explanation length"]
        self.assertIsNotNone(c.test(rec, ctx))
        self.assertIsNone(cli.test_constraint(c, rec, "B", "A", ctx))
        plain = common.in_generation(rec, "B", "A")
        self.assertEqual(plain["explanation"], self.banks["Vantor_basic1"].records[3]["explanation"])
        self.assertEqual(len(plain["answers"]), 6)
        self.assertEqual(common.in_generation(plain, "A", "B"), dict(rec))

    def test_a_changed_shared_text_fails_both_twins(self):
        bank = copy.deepcopy(self.banks["QV_CUE_1"])
        bank.records[43]["explanation"] = bank.records[43]["explanation"][:-1] + "."    # no closing quote
        bank.records[50]["answers"][0] += "s"                                          # 116 characters
        found = {(f.record, f.rule) for f in failures(bank, dict(self.banks, QV_CUE_1=bank))}
        self.assertIn((43, "characters"), found)
        self.assertIn((43, "twin Vantor_agent"), found)
        self.assertIn((50, "answer lengths"), found)
        self.assertIn((50, "twin Vantor_agent"), found)

    def test_character_references_on_the_pages(self):
        cases = [
            # (form, text, refused)
            ("A", "&NODE sent &TEXT", False), ("A", "A & B", False), ("A", "&1 and &2", False),
            ("A", "&REGION", True), ("A", "&ETHERNET", True), ("A", "&#38", True), ("A", "&amp;", True),
            ("A", "a &gt; b", True), ("second", "a &gt; b &lt;c d&gt;", False), ("second", "&notice", True),
        ]
        for form, text, refused in cases:
            with self.subTest(text=text, form=form):
                rec = html_record(explanation=text) if form == "second" else small_record(explanation=text)
                found = [f for f, m in common.generic_record_faults(rec, form, 1) if "character reference" in m]
                self.assertEqual(bool(found), refused)

    def test_example_addresses_come_from_the_documentation_ranges(self):
        cases = [
            # (form, text, refused)
            ("A", "kpxdisc -s 10.4.0.0", True), ("second", "the subnet 192.168.40.0.", True),
            ("A", "172.16.0.1 and 172.31.255.0", True), ("A", "172.32.0.1", False), ("A", "110.4.0.0", False),
            ("A", "kpxdisc -s 198.51.100.0 -c netmon4", False), ("second", "192.0.2.0, 203.0.113.0", False),
            ("A", "release 3.1 to 3.2, 10.5 percent", False), ("exam-option", "ip address 10.1.1.1", False),
        ]
        for form, text, refused in cases:
            with self.subTest(text=text, form=form):
                if form == "second":
                    rec = html_record(question_text=text)
                elif form == "exam-option":
                    rec = html_record(question_text=text, exhibits=[""], diagrams=[""])
                else:
                    rec = small_record(question_text=text)
                found = [f for f, m in common.generic_record_faults(rec, form, 1) if "private address" in m]
                self.assertEqual(bool(found), refused)

    def test_names_added_for_these_banks(self):
        x = fake_expectation(
            "_FakeSecond", FILL_IN="1", FILL_IN_FLAGS={1: [1, 2, 3]}, FILL_IN_FORM={1: "upper-lower-initial"},
            MULTI_ANSWER_FLAGS={2: "2"}, MULTI_ANSWER_NOT_ALL=True, REFERENCE_FORMS={3: "title-command"},
            REFERENCE_LENGTH={4: 19}, QUOTES={(3, "explanation"): 2}, QUOTES_TOTAL=2, FILL_IN_ANSWERS={1: (3, 4, 4)},
            QUOTE_AT_END=[(3, "explanation")], AMP={(4, "answer1"): (2, "word-caps")}, AMP_TOTAL=2,
            TYPE_FLAGS={"single_answer": {1: 2}, "multi_answer": {2: 1}, "fill_in_the_blank": {3: 1}}, TOTAL_FLAGS=7)
        fill = html_record(question_type="fill_in_the_blank", answers=["SNMP", "snmp", "Snmp"], correct=[1, 2, 3])
        multi = html_record(question_type="multi_answer", answers=["a", "b", "c"], correct=[1, 2])
        ref = "Vantor KPX Command Reference - kpxdsm -- loads policy"
        cases = [
            (1, "fill-in answers", fill, dict(fill, answers=["SNMP", "Snmp", "snmp"])),
            (2, "type and flags", multi, dict(multi, answers=["a", "b"])),
            (3, "reference", html_record(reference=ref), html_record(reference="Vantor KPX Command Reference - kpxdsm")),
            (4, "reference length", html_record(reference="Vantor KPX Glossary"), html_record(reference="Vantor KPX Glossary - Terms")),
            (3, "characters", html_record(explanation='Run "kpxdsm -reload"', reference=ref),
             html_record(explanation='Run "kpxdsm -reload" now.', reference=ref)),
            (4, "characters", html_record(answers=["&NODE and &TEXT", "b"]), html_record(answers=["&NODE and &1", "b"])),
        ]
        for record, rule, good, bad in cases:
            with self.subTest(record=record, rule=rule):
                self.assertIsNone(verdict(x, record, rule, good))
                self.assertIsNotNone(verdict(x, record, rule, bad))
        # the plan names the records that the totals of the bank file leave open
        x = fake_expectation("_FakeTotals", ANSWER_COUNTS={2: "1"}, ANSWER_COUNT_TOTALS={2: 1, 4: 2, 5: 1})
        self.assertIn("records per number of answers derived {2: 1, 4: 3} differ from ANSWER_COUNT_TOTALS {2: 1, 4: 2, 5: 1}",
                      x.self_test())
        plan = types.ModuleType("_FakeTotals_plan")
        plan.ANSWER_COUNTS = {5: "4"}
        sys.modules["_FakeTotals_plan"] = plan
        try:
            self.assertEqual([e for e in fake_expectation("_FakeTotals", ANSWER_COUNTS={2: "1"},
                                                          ANSWER_COUNT_TOTALS={2: 1, 4: 2, 5: 1}).self_test()
                              if "answers" in e], [])
        finally:
            del sys.modules["_FakeTotals_plan"]

    def test_equal_questions_that_differ_as_declared(self):
        # 43852 records 30 and 46 ask one question; their explanations differ by one comma.
        bank = self.banks["QV_CUE_1"]
        r30, r46 = copy.deepcopy(bank.records[30]), copy.deepcopy(bank.records[46])
        self.assertIsNone(rule_result("QV_CUE_1", 46, "same-question detail", r46, {30: r30, 46: r46}))
        r46["explanation"] = r30["explanation"]
        self.assertIsNotNone(rule_result("QV_CUE_1", 46, "same-question detail", r46, {30: r30, 46: r46}))


class AssemblyOfSecondEditions(unittest.TestCase):
    """SAME_AS places another bank's record with its overrides; FIELD_OF takes a field of a record."""

    def source(self, assembly):
        d = tempfile.mkdtemp()
        os.makedirs(os.path.join(d, "pool"))
        with open(os.path.join(d, "pool", "p.py"), "w") as fh:
            fh.write('Q("x.one", type="single_answer", question="Which one?", answers=[R("A"), W("B")], '
                     'explanation="Because.", reference="")\n'
                     'Q("x.two", type="single_answer", question="Which two?", answers=[R("C"), W("D")], '
                     'explanation="Two.", reference="")\n')
        for module, text in assembly.items():
            os.makedirs(os.path.join(d, "assembly", module))
            with open(os.path.join(d, "assembly", module, "records.py"), "w") as fh:
                fh.write(text)
        return kbank.Source(os.path.join(d, "pool"), os.path.join(d, "assembly"))

    def test_twin_overrides_then_own(self):
        src = self.source({
            "First": 'P(1, "x.one", 1, question=lambda t: t + " Really?")\n'
                     'P(2, "x.two", 1)\n',
            "Second": 'P(1, SAME_AS("First", 1), 2, question=lambda t: t.upper(), answers=lambda a: a + [W("E")])\n'
                      'P(2, SAME_AS("First", 2), 2, explanation=FIELD_OF("First", 1, "explanation"))\n'})
        p1, p2 = src.placements["Second"][1], src.placements["Second"][2]
        f1 = kbank.resolve(src.pool[p1.pool_id], p1)
        self.assertEqual(f1["question"], "WHICH ONE? REALLY?")
        self.assertEqual([a.text for a in f1["answers"]], ["A", "B", "E"])
        self.assertEqual(kbank.resolve(src.pool[p2.pool_id], p2)["explanation"], "Because.")
        self.assertEqual(src.uses("x.one"), [("First", 1), ("Second", 1)])

    def test_unplaced_twin_is_an_error(self):
        with self.assertRaises(kbank.AuthoringError):
            self.source({"Second": 'P(1, SAME_AS("First", 7), 2)\n'})
        with self.assertRaises(kbank.AuthoringError):
            self.source({"Second": 'P(1, "x.one", 2, explanation=FIELD_OF("Second", 1, "explanation"))\n'})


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
        cli.main(["--explain-record", "private1", "5"], out=out)
        self.assertIn("[ ok ] category", out.getvalue())
        # A record of a bank still being written shows its constraints unmarked.
        all_banks = build_all()
        bank = copy.deepcopy(all_banks["QV_CUE_1"])
        del bank.records[211], bank.pool_ids[211]
        out = io.StringIO()
        cli.explain("QV_CUE_1", 211, dict(all_banks, QV_CUE_1=bank), cli.load_expectations(), out)
        self.assertIn("not placed yet", out.getvalue())
        self.assertIn("[    ] category", out.getvalue())


if __name__ == "__main__":
    unittest.main()
