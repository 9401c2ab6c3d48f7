"""Expected shape of bank TELV_COMBO_1, both networking sets in one bank. Each record must be the
record of its set at its place (PARTS: the first set's records as 1 to 204, the second set's as 205
to 392 with their categories raised by 4), so every expectation of the two sets holds here too; this
file adds what is fixed of the whole, which the checker compares with the built bank and with the two
sets' own expectation files. Record numbers are those of the combined bank."""

MODULE = "TELV_COMBO_1"
GENERATION = "B"
RECORD_FORM = "exam-option"
COUNT = 392
PARTS = [("TELV_801_1", 0), ("SORVEL_6_1", 4)]

HEADER = {
    "test_description": "Combo database of 39126 and 39172 databases for the TELV exam.",
    "prod_name": "TELV: TX0-801 Test #1",
    "test_version": "5.11",
    "test_title": "TELV: TX0-801 Test #1",
    "use_categories": -1,
    "bank_question_count": "392",
}
HEADER_NOT_WRITTEN = ("test_id", "part_number")

CATEGORIES = {
    1: ("Design and Support INTRONET", 21),
    2: ("Implementation and Operarion INTRONET", 60),
    3: ("Technology INTRONET", 110),
    4: ("Simulator Question INTRONET", 13),
    5: ("Planning and Design SORVEL", 45),
    6: ("Implementation and Operations SORVEL", 39),
    7: ("Troubleshooting SORVEL", 27),
    8: ("Technology SORVEL", 56),
    9: ("Simulator Question SORVEL", 21),
}
CATEGORY_NAMES_DISTINCT = True       # also after trimming and lower-casing

TYPE_COUNTS = {"single_answer": 318, "multi_answer": 62, "fill_in_the_blank": 12}
RECORDS_WITH = {"lesson": 73, "picture": 21, "marker": 44, "exhibit file": 6}

# ---- exercise records ----
MARKERS = {
    "xxsim": "3, 18, 125, 149-157, 178, 293-298, 326-339, 358, 366",
    "xxxdnd": "28, 163, 356, 369-373",
    "xxxmssim": "131",
}
EXERCISE_CATEGORIES = {3: "28, 131, 163, 178", 4: "3, 18, 125, 149-157", 5: "356", 6: "369", 7: "370",
                       8: "366, 371-373", 9: "293-298, 326-339, 358"}
EXERCISE_NUMBERS_DISTINCT = True     # eight drag-and-drop numbers under the one test id
CHECKS = 125                         # 36 of the first set, 89 of the second
LONGEST_VALUE = 26
TRUTH_BLANK_BEFORE = 6
TRUTH_SPELLINGS = ("true", "false", "True", "False", "FALSE")
# the 29 transcripts: 167 to 688 characters; 6 to 22 lines (none has five: see SORVEL_6_1.py)
TRANSCRIPTS = {"records": "18, 125, 149-153, 178, 293-298, 326-339, 358", "lines": (6, 22), "chars": (167, 688),
               "starts": {"greeting": 16, "greeting-blanks": 8, "empty-line": 2, "sentence": 1, "command": 2},
               "ends": {"command": 17, "prompt": 11, "sentence": 1}}

# ---- the records the two sets single out, at their combined numbers ----
FILL_IN = "168, 236, 283, 361, 364, 365, 368, 374, 378, 382, 386, 390"
SINGLE_WITH_FLAGS = "212, 213, 220, 223, 228, 245, 246, 248, 260, 287, 288, 289, 300, 343, 348, 352"
MULTI_ONE_FLAG = "132, 313"

# joined, the sets hold two pairs of like questions
PAIRS = {
    "178, 327": {"same": ["question", "answers", "diagram", "reference"], "differ": ["clue", "explanation", "category"]},
    "63, 251": {"same": ["question"], "differ": ["some-answers", "explanation", "category"]},
}
# one series of lessons: the one lesson both sets name stands on 43 and 236
TUTOR_TOTALS = {"records": 73, "ranges": "33, 34, 43, 236", "shared": ["33, 34", "43, 236"]}
