"""Expected shape of bank QV_ADMIN_1 (test 43857): what the bank must hold. The checker compares the
built bank with these values; record numbers are written as ranges ("1-4, 9"). Names that
private1.py, Vantor_basic1.py and Vantor_agent.py also have mean the same there. A second-generation
bank writes HTML fragments: "<br>" breaks a line, "&lt;" and "&gt;" stand for "<" and ">", and
characters are counted as shown. Values marked "(twin)" are not fixed for this bank on its own but
follow from its twin in Vantor_basic1."""

MODULE = "QV_ADMIN_1"
GENERATION = "B"
COUNT = 222

HEADER = {
    "test_description": "Covers objectives for the Halmer Dynamics Vantor KPX Administration and Implementation "
                        "Exam (415-341), which counts towards certification as a Certified Vantor Engineer.",
    "part_number": "43857",
    "test_id": "43857",
    "prod_name": "Vantor KPX Admin and Implementation Test #1",
    "test_title": "Vantor KPX Admin and Implementation Test #1",
    "test_version": "5.12",
    "use_categories": -1,
    "bank_question_count": "222",
}

# number -> (name, record count, records)
CATEGORIES = {
    1: ("Installation & Configuration", 19, "10-26, 107, 222"),
    2: ("Working with Worldview", 42, "5-7, 27, 31-59, 66-74"),
    3: ("Working with Enterprise Managers", 111, "1-4, 9, 60-65, 75-106, 108-164, 206-216"),
    4: ("Managing the Enterprise using Agents", 47, "28-30, 165-205, 219-221"),
    5: ("Review of Enterprise Management Concepts", 3, "8, 217, 218"),
}

# type -> {flag count: record count}
TYPE_FLAGS = {
    "single_answer": {1: 180, 2: 3, 4: 1},
    "multi_answer": {2: 9, 3: 21, 4: 7},
    "fill_in_the_blank": {3: 1},
}
TOTAL_FLAGS = 302
FILL_IN = "30"
# the fill-in record flags all three of its answers: one word in small letters, in capitals and with
# a capital initial, in that order
FILL_IN_FLAGS = {30: [1, 2, 3]}
FILL_IN_ANSWERS = {30: (3, None, None)}
FILL_IN_FORM = {30: "lower-upper-initial"}
# The records with three flags are "all others": those whose twins in Vantor_basic1 are
# "multi_answer" with three flags (twin), and record 219 of this bank's own (chosen here).
MULTI_ANSWER_FLAGS = {
    2: "44, 57, 69, 70, 93, 95, 99, 162, 182",
    3: "2, 3, 9, 10, 13, 60, 77, 84, 87, 94, 101, 102, 103, 113, 151, 177, 178, 206, 207, 212, 219",
    4: "19, 21, 22, 72, 100, 127, 137",
}
# fixed flagged slots: the records sharing a question, record 13 and the two records whose type
# differs from their twins'
MULTI_ANSWER_SLOTS = {19: [1, 2, 5, 6], 22: [1, 2, 3, 6], 100: [1, 3, 4, 5], 101: [1, 3, 4], 102: [2, 4, 5],
                      103: [2, 3, 4], 13: [2, 5, 6], 127: [1, 2, 4, 6], 162: [2, 3]}
SINGLE_WITH_FLAGS = {85: [1, 2, 5, 6], 160: [1, 3], 205: [1, 3], 208: [2, 4]}

# non-blank answers -> records; every record not named has 4
ANSWER_COUNTS = {
    2: "5, 14, 20, 49, 59, 68, 81, 82, 83, 89, 91, 92, 104, 121, 124, 135, 136, 145, 146, 159, 173, 189",
    3: "30, 90, 163, 220",
    5: "3, 4, 6, 7, 15, 18, 27, 31, 39, 46, 47, 50, 51, 52, 53, 60, 61, 62, 63, 66, 73, 74, 75, 77, 86, 87, 88, "
       "105, 107, 109, 116, 128, 129, 130, 139, 149, 150, 152, 154, 178, 181, 190, 203, 206, 213, 214, 216, 217, "
       "219",
    6: "1, 2, 9, 10, 13, 19, 21, 22, 24, 70, 72, 84, 85, 94, 95, 99, 100, 101, 102, 103, 111, 113, 117, 118, 127, "
       "132, 133, 137, 151, 157, 174, 176, 177, 205, 207, 212",
}
DEFAULT_ANSWER_COUNT = 4
TYPE_ANSWER_COUNTS = {
    "single_answer": {2: 22, 3: 3, 4: 105, 5: 42, 6: 12},
    "multi_answer": {4: 6, 5: 7, 6: 24},
    "fill_in_the_blank": {3: 1},
}

# record -> (clue length, what the clue is); every other record writes ""
CLUES = {
    35: (38, "a command's argument syntax"),
    137: (46, "a short note"),
    147: (17, "an abbreviation spelled out"),
    148: (68, "a short note"),
    149: (35, "a short note"),
    170: (10, "a program name"),
    172: (17, "an abbreviation spelled out"),
    186: (21, "an abbreviation spelled out"),
}

REFERENCE_EMPTY = "10-26, 28, 30, 36, 37, 39, 42, 43, 45, 74, 82, 83, 86, 91, 95-99, 145, 146"
REFERENCE_TITLE_ONLY = "142, 143, 144, 217-222"
REFERENCE_DASH_NO_BLANK = "196"
# 29: a web site's host name (14 characters, no scheme); 46: title, " - ", a chapter name, two CR LF
# pairs and a two-sentence notice on the documentation's terms of use
REFERENCE_FORMS = {29: "host", 46: "title-section-paragraph"}
# (twin) record 208's reference is that of its twins: title - section, five blanks and a web address
REFERENCE_WEB_SUFFIX = {208: (5, 51)}
REFERENCE_BREAKS = {46: 2}
REFERENCE_EMPTY_LINE = [46]

# question texts equal in exactly these groups
SAME_QUESTION = [("19, 22", None), ("100, 101", None), ("102, 103", None)]
# six answers each, some in common; 19 and 22 also differ in their explanations
SAME_QUESTION_DETAIL = {
    19: {"flags": [1, 2, 5, 6], "answers": 6, "common": "some", "same": ("type",),
         "differs": {"explanation": "differs"}},
    22: {"flags": [1, 2, 3, 6], "answers": 6, "common": "some", "same": ("type",),
         "differs": {"explanation": "differs"}},
    100: {"flags": [1, 3, 4, 5], "answers": 6, "common": "some", "same": ("type",)},
    101: {"flags": [1, 3, 4], "answers": 6, "common": "some", "same": ("type",)},
    102: {"flags": [2, 4, 5], "answers": 6, "common": "some", "same": ("type",)},
    103: {"flags": [2, 3, 4], "answers": 6, "common": "some", "same": ("type",)},
}
SAME_EXPLANATION = None                   # not fixed here: the plan gives the groups (those of the twins)
NO_IDENTICAL_RECORDS = True

# Characters outside ASCII (see private1.py): once each
NON_ASCII = {
    "\u2019": {(61, "explanation"): 1, (64, "explanation"): 1, (208, "explanation"): 1, (71, "question"): 1},
    "\u2013": {(69, "explanation"): 1},
}

# "&" other than the entities: 33, in these records. Nineteen stand between blanks (the plan spreads
# them over fields); "word-caps": each "&" directly before a word in capitals.
AMP_RECORDS = "38, 69, 94, 118, 132, 149, 152, 153, 159, 182"
AMP = {
    (149, "answer5"): (1, "alone"),
    (152, "answer1"): (1, "word-caps"), (152, "answer2"): (1, "word-caps"), (152, "answer3"): (1, "word-caps"),
    (152, "answer4"): (1, "word-caps"), (152, "answer5"): (1, "word-caps"),
    (152, "explanation"): (5, "word-caps"),
    (153, "question"): (1, "digits"), (153, "explanation"): (2, "digits"),
}
AMP_TOTAL = 33
AMP_SPACED_TOTAL = 19

# "&gt;" once in each of these explanations (an output redirection, a blank on either side)
ANGLE = {(190, "explanation"): "gt", (191, "explanation"): "gt", (193, "explanation"): "gt"}

# double quotes: 70 in these 21 records, in the question texts of 10, 83, 89, 93, 98, 191 and 194,
# answers of 44, 71, 77 and 201, and the explanations of the others and of 44, 71 and 77 (the plan
# gives the fields and counts)
QUOTE_RECORDS = "10, 44, 45, 49, 71, 72, 73, 74, 77, 83, 86, 89, 93, 96, 98, 128, 146, 179, 191, 194, 201"
QUOTES_TOTAL = 70

# line breaks ("<br>"; the reference of 46 keeps two CR LF pairs)
QUESTION_BREAKS = {14: 1, 90: 1, 136: 1, 161: 1, 173: 2, 177: 1, 181: 2, 189: 1, 191: 2, 211: 1}
ANSWER_BREAKS = {(137, 1): 2}
ANSWER_EMPTY_LINE = [(137, 1)]            # (twin)
EXPLANATIONS_WITH_BREAKS = 97
EXPLANATION_BREAK_PAIRS = 295             # "<br>" in all explanations together
EXPLANATION_BREAKS_MAX = 9
EXPLANATION_BREAKS = {85: 9}
EXPLANATION_EMPTY_LINES = None            # not fixed

LEADING_BLANK_QUESTIONS = "150, 178, 187"
LEADING_BLANK_TEXTS = [(60, "answer4"), (61, "answer4"), (62, "answer4"), (63, "answer4"), (197, "answer2")]
BLANK_RUN_RECORDS = None                  # not fixed
BLANK_RUN_MAX = 5                         # (twin)

THREE_PIECES = "3, 69"
TWO_PIECES = ("6, 27, 34, 77, 91, 96, 116, 129, 131, 142, 143, 144, 148, 159, 170, 180, 181, 182, 196, 197, 201, "
              "202, 212")
EXPLANATION_LENGTH = {3: 1028, 220: 61}

LONGEST = {"question": (343, "181"), "explanation": (1028, "3"), "reference": (209, "46"), "clue": (68, "148"),
           "answer": (122, [(142, 2), (142, 4), (143, 2), (143, 4), (144, 2), (144, 4)])}
SHORTEST = {"question": (21, "23"), "explanation": (61, "220"), "reference": (14, "29"), "answer": (1, None)}

# Twins in Vantor_basic1: records 1-216 ask its questions in its order; categories keep their
# numbers but for record 8. Kinds of difference: see AUTHORING.md; "emptied": "" here where the
# twin has a text.
TWINS = {
    "Vantor_basic1": {
        "pairs": ["1-10: 1-10", "11-12: 14-15", "13-35: 20-42", "36-216: 44-224"],
        "differences": {
            # questions: punctuation only (a question mark for a full stop, a full stop dropped, a colon
            # and a hyphen, double quotes moved or added), or reworded
            104: {"question": "punctuation"}, 120: {"question": "punctuation"},
            146: {"question": "punctuation"}, 152: {"question": "punctuation"},
            185: {"question": "punctuation"}, 187: {"question": "punctuation"},
            198: {"question": "punctuation"}, 179: {"question": "punctuation"},
            191: {"question": "punctuation"},
            7: {"question": "differs"}, 15: {"question": "differs", "explanation": "differs"},
            32: {"question": "differs"}, 75: {"question": "differs"}, 143: {"question": "differs"},
            10: {"question": "punctuation", "answers": "one-replaced", "reference": "emptied"},
            13: {"question": "differs", "answers": "one-replaced", "flags": "slots:2,5,6/1,4,6",
                 "explanation": "differs"},
            # 123: answer 1 is DENY here, FAIL there, so that slot 4 alone is right here
            123: {"question": "punctuation", "answers": "one-replaced", "flags": "slots:4/1,4"},
            128: {"question": "punctuation", "answers": "appended:1", "explanation": "differs"},
            # types
            127: {"type": "differs"}, 162: {"type": "differs"},
            # answers added after the shared ones, or one reworded
            1: {"answers": "appended:1"}, 9: {"answers": "appended:1"},
            27: {"answers": "appended:1", "explanation": "differs"},
            45: {"answers": "appended:1", "explanation": "differs"},
            88: {"answers": "appended:1"}, 90: {"answers": "appended:1"}, 105: {"answers": "appended:1"},
            129: {"answers": "appended:1+one-replaced"}, 139: {"answers": "appended:1"},
            151: {"answers": "appended:1"}, 163: {"answers": "appended:1"}, 174: {"answers": "appended:1"},
            176: {"answers": "appended:1"}, 181: {"answers": "appended:1"},
            30: {"answers": "appended:2", "flags": "slots:1,2,3/1"},
            111: {"answers": "appended:2"}, 113: {"answers": "appended:2"}, 117: {"answers": "appended:2"},
            193: {"answers": "one-replaced"}, 204: {"answers": "one-replaced"},
            # 205: answer 2 is 8 GB of free disk here, 300 MB there, so that slots 1 and 3 alone are right here
            205: {"answers": "one-replaced", "flags": "slots:1,3/1,2,3", "explanation": "differs"},
            # explanations reworded
            8: {"explanation": "differs"}, 16: {"explanation": "differs"}, 20: {"explanation": "differs"},
            22: {"explanation": "differs"}, 54: {"explanation": "differs"}, 170: {"explanation": "differs"},
        },
        "same_category": True,
        "category_differences": {8: (5, 1)},
    },
}
NO_TWIN = "217-222"
NO_TWIN_ANYWHERE = "217-222"
