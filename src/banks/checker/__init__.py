"""The bank checker: compares every built bank with the shape its own expectation file gives it
(expect/<module>.py) and with the content rules that every bank obeys, and fails the build on a
difference.

  common.py       text helpers, the record forms every bank of a kind obeys, media files
  expectation.py  the expectation format (expect/<module>.py and its plan) and bank-wide totals
  records.py      the constraints of one record
  twins.py        records that ask the same question: twins, the repeated block, shared texts
  content.py      content rules: answer slots, give-away lengths and words, facts asked twice
  cli.py          the command line (check.py) and the run over the banks
"""
