"""The generator's list of built banks: only complete banks are named, for the program and for the
installer, with their tests' titles; a list that did not change is not rewritten."""

import os
import sys
import tempfile
import unittest

SRC = os.environ.get("KERAV_BANKS_SRC") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "banks")
sys.path.insert(0, SRC)

import generate  # noqa: E402
import kbank  # noqa: E402


def bank(module, test_id, title, count, placed):
    definition = {"module": module, "test_id": test_id, "prod_name": title, "count": count}
    return kbank.BuiltBank(definition, {i: {} for i in range(1, placed + 1)}, {})


class BuiltLists(unittest.TestCase):
    def test_only_complete_banks_are_listed(self):
        built = [bank("first", "41392", 'A "quoted" title #1', 3, 3),
                 bank("half", "43852", "Not finished", 4, 2),
                 bank("second", "41507", "Costs $5; or \\ less", 1, 1)]
        with tempfile.TemporaryDirectory() as out:
            generate.write_built_lists(out, built)
            with open(os.path.join(out, "built_banks.h")) as fh:
                header = fh.read()
            with open(os.path.join(out, "built_banks.cmake")) as fh:
                lists = fh.read()
        self.assertIn('std::array<const char *, 2> built_bank_modules{"first", "second"};', header)
        self.assertNotIn("half", header)
        self.assertIn('set(KERAV_BUILT_TEST_IDS "41392" "41507")', lists)
        self.assertIn('set(KERAV_TEST_TITLE_41392 "A \\"quoted\\" title #1")', lists)
        self.assertIn('set(KERAV_TEST_TITLE_41507 "Costs \\$5\\; or \\\\ less")', lists)
        self.assertNotIn("43852", lists)

    def test_no_complete_bank_gives_empty_lists(self):
        with tempfile.TemporaryDirectory() as out:
            generate.write_built_lists(out, [bank("half", "43852", "Not finished", 4, 2)])
            with open(os.path.join(out, "built_banks.h")) as fh:
                self.assertIn("std::array<const char *, 0> built_bank_modules{};", fh.read())

    def test_unchanged_list_is_left_alone(self):
        built = [bank("first", "41392", "Title", 1, 1)]
        with tempfile.TemporaryDirectory() as out:
            generate.write_built_lists(out, built)
            path = os.path.join(out, "built_banks.h")
            os.utime(path, (1000000000, 1000000000))
            generate.write_built_lists(out, built)
            self.assertEqual(os.stat(path).st_mtime, 1000000000)


if __name__ == "__main__":
    unittest.main()
