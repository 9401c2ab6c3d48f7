"""Expected shape of bank Vantor_agent (test 43749): what the bank must hold. The checker compares
the built bank with these values; record numbers are written as ranges ("1-4, 9"). Names that
private1.py and Vantor_basic1.py also have mean the same there."""

MODULE = "Vantor_agent"
GENERATION = "A"
COUNT = 245

HEADER = {
    "test_description": "Covers the objectives for Vantor KPX Agent Technology exam (415-309)",
    "part_number": "43749",
    "test_id": "43749",
    "prod_name": "QV Vantor KPX Agent Technology Test #1",
    "test_title": "QV Vantor KPX Agent Technology Test #1",
    "test_version": "4.72",
    "use_categories": -1,
    "bank_question_count": "245",
}

# number -> (name, record count, records)
CATEGORIES = {
    1: ("Agent Technology Architecture", 46,
        "1-3, 5, 14, 17, 19, 23, 24, 27, 44-46, 48-51, 55, 56, 58-61, 63, 73, 76, 93, 98, 99, 103, 104, "
        "111-113, 115, 116, 169-171, 205, 218, 232, 237, 243-245"),
    2: ("Managed Objects and Management Policy", 26, "6, 8-13, 84-88, 90, 91, 182-185, 234-236, 238-242"),
    3: ("Implementing Agent Policy", 43,
        "18, 41, 65, 66, 94-97, 102, 154-162, 165-168, 186-189, 206-213, 215, 219-226"),
    4: ("Configuring the DSM", 90,
        "7, 20, 22, 25, 26, 28, 29, 38-40, 42, 43, 47, 52, 54, 57, 70-72, 74, 75, 105-107, 109, 117-144, "
        "146-153, 163, 164, 172-177, 190-204, 214, 217, 227, 228, 230, 231"),
    5: ("Configuring the Agent Node", 40,
        "4, 15, 16, 21, 30-37, 53, 62, 64, 67-69, 77-83, 89, 92, 100, 101, 108, 110, 114, 145, 178-181, 216, "
        "229, 233"),
}

# type -> {flag count: record count}
TYPE_FLAGS = {
    "single_answer": {1: 198, 3: 1},
    "multi_answer": {2: 18, 3: 21, 4: 5},
    "fill_in_the_blank": {1: 2},
}
TOTAL_FLAGS = 322
FILL_IN = "16, 51"
MULTI_ANSWER_FLAGS = {
    2: "2, 13, 107, 110, 135-137, 139, 148, 158, 169, 174, 175, 181, 195, 200, 201, 206",
    3: "4, 33, 34, 65, 66, 126, 156, 166, 170, 186-190, 199, 213, 214, 217, 237, 241, 245",
    4: "5, 179, 198, 212, 243",
}
SINGLE_WITH_FLAGS = {92: [1, 2, 3]}
# fill-in records: record -> (non-blank answers, shortest, longest answer); slot 1 flagged
FILL_IN_ANSWERS = {16: (1, 4, 4), 51: (1, 9, 9)}
# the fill-in answer is one word of capital ("capitals") or small ("small") letters
FILL_IN_FORM = {16: "capitals", 51: "small"}
# question texts holding a run of underscores (the blank to fill in): record -> its length; no other
# question text holds two underscores in a row. Record 26's run is followed by a blank.
UNDERSCORE_RUNS = {16: 13, 51: 20, 26: 27}

# non-blank answers -> records; every record not named has 4
ANSWER_COUNTS = {
    1: "16, 51",
    2: "14, 19, 29, 44, 48, 61, 76, 93",
    3: "3",
    5: "4, 9, 10, 17, 30, 32, 34, 62, 64, 66, 77, 90, 104, 106-108, 110, 113, 114, 116, 123, 126, 136, 137, "
       "156, 160, 162, 170-172, 184, 186, 189, 192, 199, 200, 207, 213, 216, 217, 221, 232, 237, 240, 244, 245",
    6: "5, 33, 65, 92, 150, 157, 176, 177, 179, 187, 188, 190, 198, 212, 214, 229, 241, 243",
}
DEFAULT_ANSWER_COUNT = 4
EMPTY_SLOTS = 431
# type -> {non-blank answers: records}
TYPE_ANSWER_COUNTS = {
    "single_answer": {2: 8, 3: 1, 4: 156, 5: 28, 6: 6},
    "multi_answer": {4: 14, 5: 18, 6: 12},
    "fill_in_the_blank": {1: 2},
}

# record -> (clue length, what the clue is)
CLUES = {
    26: (10, "a program name (one word holding an underscore)"),
    58: (10, "a program name (one word holding an underscore)"),
    28: (17, "a component's name of three words"),
    60: (17, "a component's name of three words"),
    41: (21, "a technical term of three words"),
    73: (21, "a technical term of three words"),
    132: (18, "a short statement of four words"),
    134: (23, "a short statement of three words"),
    182: (15, "a technical term of two words"),
    228: (40, "a short statement of six words"),
}
CLUE_WORDS = {26: 1, 58: 1, 28: 3, 60: 3, 41: 3, 73: 3, 132: 4, 134: 3, 182: 2, 228: 6}
CLUE_UNDERSCORE = "26, 58"

EXHIBITS = {}

REFERENCE_EMPTY = "49, 51, 103, 179, 205, 206, 207, 227, 232"
REFERENCE_TITLE_ONLY = "132, 133, 134, 156, 183"
REFERENCE_DASH_NO_BLANK = "13, 83"
REFERENCE_WEB_SUFFIX = {}
REFERENCE_TITLE_COUNT = None
# other forms: "host" (host name of a web site), "file-word" (a file name and one word),
# "course" (a course code: two capitals, three digits), "course-dash-lesson2" (code, " - ", a
# two-level lesson number), "course-lesson2" / "course-lesson1" (code, a blank, a two-level /
# one-level lesson number)
REFERENCE_FORMS = dict(
    [(50, "host"), (146, "file-word"), (194, "course-dash-lesson2"), (215, "course-lesson2")]
    + [(r, "course") for r in (174, 175, 176, 177, 198, 199, 200, 201)]
    + [(r, "course-lesson1") for r in (241, 242, 243, 244, 245)]
    # (twin) a title, " - ", a command name, " -- " and what the command does, as in QV_CUE_1
    + [(r, "title-command") for r in (97, 102, 234, 235, 236)])
REFERENCE_SECOND_DASH = None              # not fixed for this bank
REFERENCE_DISTINCT = (81, False)          # different non-empty reference texts

# The repeated block: records 20-44 stand again as 52-76 (record i as i + 32), equal in every
# field but the category (as given) and, for 26/58, the question: 58's is 26's without its run of
# 27 underscores and the blank after it.
REPEATED_BLOCK = {
    "first": "20-44",
    "offset": 32,
    "question_differs": {26: 27},
    "category_differences": {26: (4, 1), 28: (4, 1), 29: (4, 1), 31: (5, 1), 33: (5, 3), 34: (5, 3),
                             41: (3, 1)},
}

# question texts equal in exactly these groups: the 24 block pairs with equal questions and four
# neighbour pairs (records, length or None when not fixed)
SAME_QUESTION = ([("%d, %d" % (i, i + 32), None) for i in range(20, 45) if i != 26]
                 + [("106, 107", None), ("198, 199", None), ("200, 201", None), ("219, 220", None)])
# the neighbour pairs: the same question, explanation, reference and category, their own answers
# ("common": answer texts in common) and flags
_SAME3 = ("explanation", "reference", "category")
SAME_QUESTION_DETAIL = {
    106: {"flags": [5], "answers": 5, "common": 0, "same": _SAME3},
    107: {"flags": [1, 5], "answers": 5, "common": 0, "same": _SAME3},
    198: {"flags": [1, 2, 3, 5], "answers": 6, "common": 1, "same": _SAME3},
    199: {"flags": [2, 3, 5], "answers": 5, "common": 1, "same": _SAME3},
    200: {"flags": [1, 3], "answers": 5, "common": 1, "same": _SAME3},
    201: {"flags": [2, 4], "answers": 4, "common": 1, "same": _SAME3},
    219: {"flags": [2], "answers": 4, "common": 0, "same": _SAME3},
    220: {"flags": [3], "answers": 4, "common": 0, "same": _SAME3},
}
# explanations that must be shared (block pairs, neighbour pairs); the plan gives every group
SAME_EXPLANATION_REQUIRED = (["%d, %d" % (i, i + 32) for i in range(20, 45)]
                             + ["106, 107", "198, 199", "200, 201", "219, 220"])
SAME_EXPLANATION = None                   # see the plan
DISTINCT_EXPLANATIONS = 160
NO_IDENTICAL_RECORDS = False              # eighteen block pairs are equal in every field

# Characters outside ASCII (see private1.py)
NON_ASCII = {"\u2019": {(1, "explanation"): "any"}}

AMP = {}
AMP_TOTAL = 0
AMP_LINES = {}

# "<" and ">": "placeholder" (one "<" and one ">" enclosing two words), "gt" (one ">" with a blank
# on either side, no "<")
ANGLE = {(183, "explanation"): "placeholder", (77, "explanation"): "gt", (78, "explanation"): "gt",
         (80, "explanation"): "gt"}

# double quotes: (record, field) -> count
QUOTES = {
    (45, "question"): 2, (81, "question"): 2,
    (35, "explanation"): 2, (67, "explanation"): 2, (153, "explanation"): 2, (169, "explanation"): 2,
    (171, "explanation"): 2, (88, "answer4"): 2, (178, "answer1"): 2,
}
QUOTES_TOTAL = 18

# line breaks (CR LF pairs)
QUESTION_BREAKS = {29: 2, 37: 2, 61: 2, 69: 2, 78: 2, 33: 1, 44: 1, 65: 1, 76: 1}
ANSWER_BREAKS = {}
ANSWER_EMPTY_LINE = []
REFERENCE_BREAKS = {}
REFERENCE_EMPTY_LINE = []
EXPLANATIONS_WITH_BREAKS = 118
EXPLANATION_BREAK_PAIRS = 456             # pairs in all explanations together
EXPLANATION_BREAKS_MAX = 15
EXPLANATION_BREAKS = {156: 15}
EXPLANATION_EMPTY_LINES = "4, 5, 11, 26, 58, 84, 156"
EXPLANATION_LINES = {}
# texts in which a line ends with a blank before its line break (the plan names them)
LINE_END_BLANK_TEXTS = 21

LEADING_BLANK_QUESTIONS = "34, 42, 66, 74, 120"
LEADING_BLANK_TEXTS = [(139, "explanation"), (84, "answer2"), (105, "answer3"), (105, "answer4"),
                       (198, "answer4")]
BLANK_RUN_RECORDS = None                  # not fixed here: the plan names them
BLANK_RUN_MAX = 5

THREE_PIECES = "26, 58"
TWO_PIECES = "36, 37, 68, 69, 83, 84, 88, 89, 121-126, 132, 134-140, 148"
EXPLANATION_LENGTH = {26: 857, 58: 857, 215: 56}
QUESTION_LENGTH = {}

# longest and shortest (see private1.py); the shortest answer has 2 characters, in records not named
LONGEST = {"question": (339, "37, 69"), "explanation": (857, "26, 58"), "reference": (103, "162, 186-189"),
           "clue": (40, "228"), "answer": (122, [(218, 2)])}
SHORTEST = {"question": (20, "121"), "explanation": (56, "215"), "reference": (5, "174-177, 198-201"),
            "answer": (2, None)}

# Twins in other banks (see private1.py and Vantor_basic1.py for the kinds of difference)
SAME_FIELDS = ("question", "type", "answers", "flags", "explanation", "reference", "clue")
TWINS = {
    "private1": {
        "pairs": ["1-13: 36-48", "14: 76", "15-17: 81-83", "18: 92", "19: 100", "20-25: 117-122",
                  "27-37: 124-134", "38-45: 136-143", "46: 150", "47: 193", "48: 197", "58: 123", "93: 8"],
        "differences": {
            41: {"question": "differs"},
            6: {"explanation": "case"},
            19: {"explanation": "case"},
            48: {"explanation": "case"},
        },
        "same_category": False,
    },
    "Vantor_basic1": {
        "pairs": ["49-51: 35-37", "52-69: 172-189", "70-92: 191-213"],
        "differences": {
            77: {"answers": "one-replaced"},
            92: {"answers": "one-replaced"},
            79: {"question": "differs"},
            91: {"question": "differs", "explanation": "case"},
            90: {"explanation": "case"},
            67: {"explanation": "case"},
        },
        "same_category": False,
    },
    # the second edition of this bank: 130 of its questions are records 1-41 and 43-131 there (see
    # QV_CUE_1.py, which states the differences from its side)
    "QV_CUE_1": {
        "pairs": ["1-5: 1-5", "7-17: 6-16", "19-21: 17-19", "23-28: 20-25", "34: 26", "38-47: 27-36", "49: 37",
                  "54-55: 38-39", "63-64: 40-41", "67-68: 43-44", "72-75: 45-48", "77-80: 49-52", "82-88: 53-59",
                  "91-92: 60-61", "94-102: 62-70", "105: 71", "108-114: 72-78", "116-117: 79-80", "131: 81",
                  "141-142: 82-83", "144-145: 84-85", "154-156: 86-88", "162: 89", "167-168: 90-91", "170: 92",
                  "172-183: 93-104", "185: 105", "190-191: 106-107", "195-199: 108-112", "202-204: 113-115",
                  "206-207: 116-117", "214-216: 118-120", "228: 121", "232: 122", "234-236: 123-125",
                  "238-240: 126-128", "243-245: 129-131"],
        "differences": {
            3: {"question": "differs", "explanation": "differs"},
            7: {"question": "differs"},
            8: {"explanation": "differs"},
            12: {"explanation": "differs"},
            14: {"question": "differs"},
            15: {"explanation": "differs"},
            16: {"question": "differs", "answers": "appended-there:2", "flags": "slots:1/1,2,3", "explanation": "differs"},
            17: {"question": "differs"},
            19: {"explanation": "differs"},
            23: {"explanation": "differs"},
            24: {"explanation": "differs"},
            26: {"explanation": "differs"},
            28: {"explanation": "differs"},
            34: {"explanation": "differs"},
            39: {"answers": "appended-there:1"},
            45: {"explanation": "differs"},
            46: {"explanation": "differs"},
            54: {"explanation": "differs"},
            72: {"explanation": "differs"},
            73: {"explanation": "one-char"},
            77: {"explanation": "differs"},
            78: {"explanation": "differs"},
            79: {"question": "differs"},
            80: {"explanation": "differs"},
            84: {"explanation": "differs"},
            86: {"question": "differs", "answers": "one-replaced"},
            88: {"explanation": "case"},
            91: {"question": "differs", "explanation": "differs"},
            92: {"type": "differs", "answers": "one-replaced", "explanation": "differs"},
            101: {"explanation": "differs"},
            102: {"explanation": "differs"},
            109: {"question": "differs", "explanation": "differs"},
            112: {"question": "differs"},
            117: {"explanation": "differs"},
            154: {"explanation": "differs"},
            173: {"explanation": "differs"},
            174: {"reference": "emptied-there"},
            175: {"reference": "emptied-there"},
            176: {"question": "differs", "reference": "emptied-there"},
            177: {"question": "differs", "reference": "emptied-there"},
            180: {"question": "differs"},
            183: {"question": "differs"},
            185: {"explanation": "differs"},
            197: {"question": "differs"},
            198: {"reference": "emptied-there"},
            199: {"reference": "emptied-there"},
            202: {"question": "differs"},
            203: {"question": "differs"},
            215: {"reference": "emptied-there"},
            232: {"explanation": "differs"},
            239: {"question": "differs"},
            243: {"reference": "emptied-there"},
            244: {"reference": "emptied-there"},
            245: {"reference": "emptied-there"},
        },
        "same_category": False,
    },
}
# records whose question no other bank asks
NO_TWIN = ("103-104, 106-107, 115, 118-130, 132-140, 143, 146-153, 157-161, 163-166, 169, 171, 184, 186-189, "
           "192-194, 200-201, 205, 208-213, 217-227, 229-231, 233, 237, 241-242")
