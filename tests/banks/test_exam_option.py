"""The checker on the banks of the exam-option frame: the written bank TELV_801_1 passes, and each
fault planted in one of its records (or in its totals) is caught by the rule that owns it. Also the
record form of these banks and the composition of a bank from others."""

import copy
import os
import sys
import unittest

SRC = os.environ.get("KERAV_BANKS_SRC") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "banks")
sys.path.insert(0, SRC)
sys.path.insert(0, os.path.join(SRC, "expect"))

import banks  # noqa: E402
import examoption  # noqa: E402
import kbank  # noqa: E402
from checker import cli, exam_option  # noqa: E402
from checker.expectation import Expectation  # noqa: E402

MODULE = "TELV_801_1"


def fails(bank, all_banks, expectation=None):
    exp = expectation or Expectation(MODULE)
    return [f for f in cli.check_bank(bank, all_banks, exp) if f.status == "fail"]


class WrittenBank(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        source = kbank.Source()
        cls.banks = {d["module"]: kbank.build_bank(d, source) for d in banks.BANKS}
        cls.bank = cls.banks[MODULE]

    def mutated(self, record, change):
        bank = copy.deepcopy(self.bank)
        change(bank.records[record])
        return bank, dict(self.banks, **{MODULE: bank})

    def test_the_bank_is_complete_and_meets_every_constraint(self):
        self.assertTrue(self.bank.complete)
        self.assertEqual([str(f) for f in fails(self.bank, self.banks)], [])

    def test_a_composed_bank_allows_what_its_parts_allow(self):
        # TELV_801_1 asks one question twice where its expectation file says so (19/148, 111/112): the
        # combined bank, which holds its records unchanged, may too, and only there.
        from checker import content
        combo = next(d for d in banks.BANKS if d["module"] == "TELV_COMBO_1")
        allowed = content.composed_allowed(combo, self.banks, cli.load_expectations())
        self.assertIn(frozenset((19, 148)), allowed)
        self.assertIn(frozenset((111, 112)), allowed)
        self.assertNotIn(frozenset((19, 111)), allowed)
        expectations = cli.load_expectations()
        found = [f for f in cli.check_bank(self.banks["TELV_COMBO_1"], self.banks, expectations["TELV_COMBO_1"],
                                           expectations=expectations) if f.rule == "same fact"]
        self.assertEqual([str(f) for f in found], [])

    def test_each_fault_is_caught_by_its_rule(self):
        def answer(slot, value):
            return lambda rec: rec["answers"].__setitem__(slot - 1, value)

        def edit(key, f):
            return lambda rec: rec.__setitem__(key, f(rec[key]))

        def setitem(key, value):
            return lambda rec: rec.__setitem__(key, value)

        cases = [
            # simulator checks against the simulator's key vocabulary and value forms
            ("a key the simulator does not report", 152, "exercise", answer(4, "[vty_passwd]GreyHeronInTheReeds5")),
            ("a value over 59 characters", 150, "exercise", answer(1, "[e0_description]" + "Sales" * 12)),
            ("a value the key never takes", 18, "exercise", answer(3, "[e0_shutdown_state]no")),
            ("address and mask joined by _", 149, "exercise",
             answer(2, "s0_ip_address_and_subnet_mask=198.51.100.9_255.255.255.252")),
            ("a bracket check in an equals record", 125, "exercise", answer(1, "[hostname]Harbor")),
            ("a blank before the value lost", 153, "exercise", answer(3, "[e0_shutdown_state]false")),
            ("a blank before a value added", 151, "exercise", answer(1, "[secret_password] KestrelOverFen9")),
            ("the lab left out", 125, "exercise", setitem("exhibits", [])),
            ("checks in another order", 156, "exercise",
             lambda rec: rec.__setitem__("answers", list(reversed(rec["answers"])))),
            # drag-and-drop numbers and the dialog lab against the shipped exercises
            ("an exercise the program does not ship", 28, "exercise", answer(1, "12")),
            ("a number with a leading zero", 163, "exercise", answer(1, "011")),
            ("an explanation with a wrong matching", 163, "exercise",
             edit("explanation", lambda t: t.replace("Two switches joined port to port: Crossover cable",
                                                     "Two switches joined port to port: Straight-through cable"))),
            ("an item that belongs nowhere put on a place", 163, "exercise",
             edit("explanation", lambda t: t.replace("none of the three; it takes a serial cable",
                                                     "Rollover (console) cable"))),
            ("a lab the dialog simulator does not have", 131, "exercise", answer(1, "net-b.lab")),
            ("a graded setting missing from the explanation", 131, "exercise",
             edit("explanation", lambda t: t.replace("198.51.100.54", "the second server"))),
            # markup, entities and characters
            ("an & that a browser decodes", 1, "answer4", answer(4, "TCP &amp; UDP")),
            ("an & before letters that decode", 2, "answer4", answer(4, "The host name &copy the host table")),
            ("an entity less than the plan gives", 8, "entities",
             edit("explanation", lambda t: t.replace("-&gt;", "to", 1))),
            ("a tag other than <br>", 30, "explanation", edit("explanation", lambda t: t.replace("<br>", "<p>", 1))),
            # clues
            ("a transcript of too many lines", 18, "clue", edit("clue", lambda t: t + "\r\nRouter#" * 12)),
            ("a transcript with a tab", 151, "clue", edit("clue", lambda t: t.replace(" ", "\t", 1))),
            ("a transcript written as HTML", 152, "clue", edit("clue", lambda t: t.replace("\r\n", "<br>"))),
            ("a hint over its length", 17, "clue", setitem("clue", "Start where the signal starts. " * 3)),
            ("a clue on a record without one", 20, "clue", setitem("clue", "Think of the wires")),
            # pictures, exhibits, lessons, references
            ("a picture named in another case", 9, "diagram", setitem("diagrams", ["39126_TELV_branch.JPG"])),
            ("another lesson", 43, "lesson", setitem("tutor_file", "59")),
            ("a lesson with an extension", 4, "lesson", setitem("tutor_file", "301.wmv")),
            ("a reference that is no web address", 7, "reference",
             setitem("reference", "study.telvane.example.org/notes/console-modes.htm")),
            ("the words after the address lost", 38, "reference",
             edit("reference", lambda t: t.split(" ")[0])),
            # the records that share a question
            ("a shared answer that differs", 148, "pair", answer(3, "It keeps the source MAC address")),
            ("a picture shared by the pair", 112, "pair", setitem("diagrams", ["39126_TELV_pathA.jpg"])),
        ]
        for what, record, rule, change in cases:
            with self.subTest(what):
                bank, all_banks = self.mutated(record, change)
                found = [(f.record, f.rule) for f in fails(bank, all_banks)]
                self.assertIn((record, rule), found)

    def test_bank_totals(self):
        cases = [
            ("a <br> more", lambda b: b.records[11].__setitem__("explanation", b.records[11]["explanation"] + "<br>x"),
             "\"<br>\" in all"),
            ("a truth value in a new spelling", lambda b: b.records[18]["answers"].__setitem__(2, "[e0_shutdown_state]fAlse"),
             "truth values"),
            ("a reference filled in", lambda b: b.records[2].__setitem__("reference", "http://www.example.com/"),
             "empty references"),
            ("the longest transcript cut", lambda b: b.records[152].__setitem__("clue", b.records[152]["clue"][:600]),
             "transcripts run"),
        ]
        for what, change, message in cases:
            with self.subTest(what):
                bank = copy.deepcopy(self.bank)
                change(bank)
                totals = Expectation(MODULE).bank_checks(bank)
                self.assertTrue(any(message in t for t in totals), totals)

    def test_header_rules(self):
        x = Expectation(MODULE)
        x.e.HEADER_NOT_WRITTEN = ("test_id",)
        try:
            found = [f.message for f in cli.check_bank(self.bank, self.banks, x) if f.rule == "header"]
        finally:
            del sys.modules[MODULE].HEADER_NOT_WRITTEN
        self.assertTrue(any("test_id is written" in m for m in found), found)
        self.assertEqual(self.bank.header()["test_version"], "5.12")
        second = self.banks["SORVEL_6_1"].header()
        self.assertNotIn("test_id", second)
        self.assertNotIn("part_number", second)
        self.assertEqual(second["test_version"], "5.11")
        self.assertEqual(second["reset"], "B")
        self.assertEqual(self.banks["TELV_COMBO_1"].header()["category_names"],
                         self.bank.header()["category_names"] + second["category_names"])


class SimulatorVocabulary(unittest.TestCase):
    def test_values_and_keys(self):
        cases = [
            ("hostname", "Harbor", []),
            ("hostname", " HARBOR ", []),                      # compared without case and outer blanks
            ("host_hosta1", "192.0.2.11", []),               # a family of keys
            ("rip_network_9", "192.0.2.0", ["reports no key"]),
            ("e0_ip_address_and_subnet_mask", "192.0.2.1 255.255.255.0", []),
            ("e0_ip_address_and_subnet_mask", "192.0.2.1_255.255.255.0", ["not of the form"]),
            ("ip_nat_inside_source_static", "10.1.1.20_203.0.113.5", []),
            ("e0_shutdown_state", "FALSE", []),
            ("vty_login", "yes", ["not of the form"]),
            ("e0_description", "x" * 60, ["more than 59"]),
            ("no_such_key", "1", ["reports no key"]),
        ]
        for key, value, want in cases:
            with self.subTest(key=key, value=value):
                got = exam_option.value_faults(key, value)
                self.assertEqual(len(got), len(want), got)
                for w, g in zip(want, got):
                    self.assertIn(w, g)

    def test_exercise_data_lookups(self):
        self.assertIsNotNone(exam_option.dnd_exercise("39126", "10"))
        self.assertIsNone(exam_option.dnd_exercise("39126", "99"))
        self.assertIsNone(exam_option.dnd_exercise("39126", "../10"))
        self.assertIsNotNone(exam_option.dialog_lab("net-a.lab"))
        self.assertIsNone(exam_option.dialog_lab("../labs/net-a.lab"))
        self.assertTrue(exam_option.sim_lab_exists("BasicIP"))
        self.assertFalse(exam_option.sim_lab_exists("advancedip"))


class RecordForm(unittest.TestCase):
    def test_rendering(self):
        fields = {"question": "At Router> type a & b\nthen Enter", "explanation": "\nLine <one>", "type": "single_answer",
                  "reference": "http://www.example.com/a?b=1&c=2", "clue": "Router>admin\nRouter#",
                  "answers": [kbank.W("[hostname]R1"), kbank.R("x < y")], "diagram": "xxsim",
                  "exhibits": ["", "basicip"], "tutor": "58-59", "exhibit": None}
        rec = examoption.render_record(fields, 4)
        self.assertEqual(rec["question_text"], "At Router&gt; type a & b<br>then Enter")
        self.assertEqual(rec["explanation"], "<br>Line &lt;one&gt;")
        self.assertEqual(rec["clue"], "Router>admin\r\nRouter#")
        self.assertEqual(rec["reference"], fields["reference"])
        self.assertEqual(rec["answers"], ["[hostname]R1", "x &lt; y"])
        self.assertEqual(rec["correct"], [2])
        self.assertEqual((rec["diagrams"], rec["exhibits"], rec["tutor_file"], rec["category"]),
                         (["xxsim"], ["", "basicip"], "58-59", 4))
        plain = examoption.render_record(dict(fields, diagram=None, exhibits=None, tutor=None, clue=None), 1)
        self.assertEqual(plain["clue"], "")
        self.assertFalse({"diagrams", "exhibits", "tutor_file"} & set(plain))

    def test_fields_of_this_form_only(self):
        with self.assertRaises(kbank.AuthoringError):
            kbank.Question("net.x", "test", question="q", answers=[kbank.R("a")], explanation="e",
                           type="single_answer", reference="", exhibits=["a.txt", ""])
        q = kbank.Question("net.y", "test", question="q", answers=[kbank.R("a")], explanation="e",
                           type="single_answer", reference="", tutor="12")
        with self.assertRaises(kbank.AuthoringError):
            kbank.render_record(q.fields, "B", 1)

    def test_composition(self):
        def small(module, n, category):
            recs = {i: {"question_text": "%s %d" % (module, i), "answers": ["a"], "correct": [1],
                        "category": category} for i in range(1, n + 1)}
            return kbank.BuiltBank({"module": module, "count": n}, recs, {i: "%s.%d" % (module, i) for i in recs})
        first, second = small("first", 3, 2), small("second", 2, 1)
        records, ids = examoption.compose([(first, 0), (second, 4)])
        self.assertEqual(sorted(records), [1, 2, 3, 4, 5])
        self.assertEqual(records[4]["question_text"], "second 1")
        self.assertEqual((records[1]["category"], records[5]["category"]), (2, 5))
        self.assertEqual(ids[5], "second.2")
        records[4]["answers"].append("b")                  # a copy, not the part's own record
        self.assertEqual(second.records[1]["answers"], ["a"])
        # an incomplete part leaves a gap, so the composed bank is not complete
        partial = kbank.BuiltBank({"module": "p", "count": 3}, {1: first.records[1]}, {})
        records, _ids = examoption.compose([(partial, 0), (second, 4)])
        self.assertEqual(sorted(records), [1, 4, 5])


if __name__ == "__main__":
    unittest.main()


class SecondSetAndCombination(unittest.TestCase):
    """SORVEL_6_1 and TELV_COMBO_1 as written pass, and faults planted in them are caught: in the second
    set's own forms (fill-in forms, the records with odd flags, the exercises), in the combination's
    equality to its parts, and in their expectation files."""

    @classmethod
    def setUpClass(cls):
        source = kbank.Source()
        cls.banks = {d["module"]: kbank.build_bank(d, source) for d in banks.BANKS}
        cls.expectations = cli.load_expectations()

    def found(self, module, bank):
        all_banks = dict(self.banks, **{module: bank})
        return [f for f in cli.check_bank(bank, all_banks, self.expectations[module], expectations=self.expectations)
                if f.status == "fail"]

    def test_both_banks_are_complete_and_meet_every_constraint(self):
        for module in ("SORVEL_6_1", "TELV_COMBO_1"):
            with self.subTest(module):
                self.assertTrue(self.banks[module].complete)
                self.assertEqual([str(f) for f in self.found(module, self.banks[module])], [])

    def test_faults_of_the_second_set(self):
        def answer(slot, value):
            return lambda rec: rec["answers"].__setitem__(slot - 1, value)

        def setitem(key, value):
            return lambda rec: rec.__setitem__(key, value)

        cases = [
            ("an accepted address outside the others' /24", 32, "fill-in answers", answer(5, "192.0.3.6")),
            ("a letter-case variant that is another word", 79, "fill-in answers", answer(3, "Routing Ripe")),
            ("a hexadecimal value without 0x", 161, "fill-in answers", answer(1, "8100")),
            ("a check-box record with a flag moved", 9, "type and flags", setitem("correct", [4, 5])),
            ("a transcript handed to the task without one", 162, "clue",
             setitem("clue", "Press Enter to Begin\r\n\r\nRouter>admin")),
            ("the lab basicip left out", 154, "exercise", setitem("exhibits", [])),
            ("the blank before the first value lost", 154, "exercise", answer(1, "rip_enabled=true")),
            ("a drag-and-drop number of the first set", 165, "exercise", answer(1, "10")),
            ("a shared explanation that drifts apart", 171, "same explanation",
             lambda rec: rec.__setitem__("explanation", rec["explanation"] + " Check it twice.")),
            ("a lesson out of the rising series", 86, "lesson", setitem("tutor_file", "12")),
        ]
        for what, record, rule, change in cases:
            with self.subTest(what):
                bank = copy.deepcopy(self.banks["SORVEL_6_1"])
                change(bank.records[record])
                self.assertIn((record, rule), [(f.record, f.rule) for f in self.found("SORVEL_6_1", bank)])

    def test_the_combination_equals_its_parts(self):
        combo = self.banks["TELV_COMBO_1"]
        first, second = self.banks["TELV_801_1"], self.banks["SORVEL_6_1"]
        self.assertEqual(len(combo.records), 392)
        for r in range(1, 205):
            self.assertEqual(combo.records[r], first.records[r])
        for r in range(1, 189):
            self.assertEqual(combo.records[204 + r], dict(second.records[r], category=second.records[r]["category"] + 4))

        def category(value):
            return lambda rec: rec.__setitem__("category", value)
        cases = [
            ("an answer of the second set changed", 300, lambda rec: rec["answers"].__setitem__(0, "changed")),
            ("a second-set category not raised", 210, category(1)),
            ("a first-set record raised as well", 20, category(6)),
        ]
        for what, record, change in cases:
            with self.subTest(what):
                bank = copy.deepcopy(combo)
                change(bank.records[record])
                self.assertIn((record, "part"), [(f.record, f.rule) for f in self.found("TELV_COMBO_1", bank)])

    def test_totals_of_the_combination(self):
        x = self.expectations["TELV_COMBO_1"]
        bank = copy.deepcopy(self.banks["TELV_COMBO_1"])
        bank.records[366]["category"] = 9      # the second set's simulator record 162 stands in category 8
        self.assertTrue(any("exercise records of category 8" in t for t in x.bank_checks(bank)))
        names = bank.header()["category_names"]
        self.assertEqual(len({n.strip(" ").lower() for n in names}), 9)
        self.assertNotEqual(names[2].lower(), names[7].lower())  # the two "Technology" categories

    def test_expectation_files_that_disagree_are_reported(self):
        cases = [
            ("SORVEL_6_1", "FIXED_CATEGORIES", {32: 1}, "record 32 stands in category 1"),
            ("TELV_COMBO_1", "PARTS", [("TELV_801_1", 0), ("SORVEL_6_1", 3)], "banks.py composes"),
            ("TELV_COMBO_1", "TYPE_COUNTS", {"single_answer": 319, "multi_answer": 61, "fill_in_the_blank": 12},
             "types"),
            ("TELV_COMBO_1", "CHECKS", 124, "simulator checks"),
        ]
        for module, name, value, message in cases:
            with self.subTest(name):
                mod = sys.modules[module]
                old = getattr(mod, name)
                setattr(mod, name, value)
                try:
                    errs = cli.load_expectations()[module].self_test()
                finally:
                    setattr(mod, name, old)
                self.assertTrue(any(message in e for e in errs), errs)
