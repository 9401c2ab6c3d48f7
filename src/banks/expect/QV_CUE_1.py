"""Expected shape of bank QV_CUE_1 (test 43852): what the bank must hold. The checker compares the
built bank with these values; record numbers are written as ranges ("1-4, 9"). Names that the other
expectation files also have mean the same there. A second-generation bank writes HTML fragments:
"<br>" breaks a line, "&lt;" and "&gt;" stand for "<" and ">", and characters are counted as shown."""

MODULE = "QV_CUE_1"
GENERATION = "B"
COUNT = 211

HEADER = {
    "test_description": "Covers objectives for the Halmer Dynamics Vantor KPX Advanced Administration and "
                        "Implementation Exam (415-377), which counts towards certification as a Certified Vantor "
                        "Engineer.",
    "part_number": "43852",
    "test_id": "43852",
    "prod_name": "Vantor KPX Advanced Admin and Implementation #1",
    "test_title": "Vantor KPX Advanced Admin and Implementation #1",
    "test_version": "5.12",
    "use_categories": -1,
    "bank_question_count": "211",
}

# number -> (name, record count, records); category 2 holds every record not listed in another
CATEGORIES = {
    1: ("Vantor Architecture", 15, "3, 13, 16, 17, 24, 33, 35, 37, 61, 129-132, 145, 149"),
    2: ("Agent Technology", 123, "1, 2, 4-12, 14, 18-22, 25, 27, 28, 30-32, 34, 36, 38-60, 62-88, 90-128, "
                                 "133-139, 147, 148"),
    3: ("Event Management", 19, "89, 144, 150-152, 198-211"),
    4: ("Worldview & COR", 14, "23, 29, 140-143, 146, 153-159"),
    5: ("Fault Tolerance", 16, "15, 26, 160-168, 193-197"),
    6: ("Options", 24, "169-192"),
}

# type -> {flag count: record count}
TYPE_FLAGS = {
    "single_answer": {1: 167},
    "multi_answer": {2: 20, 3: 17, 4: 6},
    "fill_in_the_blank": {3: 1},
}
TOTAL_FLAGS = 285
FILL_IN = "15"
# the fill-in record flags all three of its answers: one four-letter term in capitals, in small
# letters and with a capital initial, in that order
FILL_IN_FLAGS = {15: [1, 2, 3]}
FILL_IN_ANSWERS = {15: (3, 4, 4)}
FILL_IN_FORM = {15: "upper-lower-initial"}
MULTI_ANSWER_FLAGS = {
    2: "2, 12, 42, 74, 95, 96, 102, 108, 116, 138, 142, 149, 155, 156, 157, 163, 173, 175, 178, 180",
    3: "4, 26, 61, 88, 92, 106, 112, 118, 131, 140, 143, 168, 176, 179, 190, 191, 211",
    4: "5, 100, 111, 129, 183, 192",
}
MULTI_ANSWER_SLOTS = {5: [1, 3, 4, 6], 100: [1, 2, 3, 5], 111: [1, 2, 3, 5], 129: [1, 3, 4, 6],
                      183: [2, 3, 4, 5], 192: [3, 4, 5, 6]}
MULTI_ANSWER_NOT_ALL = True               # no "multi_answer" record flags all of its answers

# non-blank answers -> records; records with five answers are not named (53 of them: the plan says
# which), every other record has 4
ANSWER_COUNTS = {
    2: "13, 17, 33, 197",
    3: "3, 15",
    6: "5, 61, 97, 98, 100, 106, 111, 118, 129, 133, 134, 140, 141, 149, 163, 166-168, 173, 176, 179, 181, 183, "
       "184, 190-192, 195, 199, 206, 211",
}
DEFAULT_ANSWER_COUNT = 4
ANSWER_COUNT_TOTALS = {2: 4, 3: 2, 4: 121, 5: 53, 6: 31}

# record -> (clue length, what the clue is); every other record writes ""
CLUES = {
    23: (10, "a process or component name, or a term"),
    25: (17, "a process or component name, or a term"),
    30: (21, "a process or component name, or a term"),
    46: (21, "a process or component name, or a term"),
    103: (15, "a process or component name, or a term"),
    121: (40, "a short sentence"),
}

REFERENCE_EMPTY = "37, 95-98, 100, 111, 112, 116, 117, 119, 122, 129-131, 133-138, 140-143, 147-211"
REFERENCE_TITLE_ONLY = "88, 104, 139"
REFERENCE_DASH_NO_BLANK = "12, 54"
# "title-command": title, " - ", a command name, " -- " and what the command does; 132: a web
# address (a documentation page of the maker) of 94 characters
REFERENCE_FORMS = dict([(132, "url")] + [(r, "title-command") for r in (65, 70, 123, 124, 125, 144, 145, 146)])
REFERENCE_LENGTH = {132: 94}
REFERENCE_TITLE_COUNT = 5

# question texts equal in exactly these groups
SAME_QUESTION = [("20, 39", None), ("29, 45", None), ("30, 46", None), ("31, 47", None), ("32, 48", None),
                 ("111, 112", None)]
_ALL = ("type", "answers", "flags", "explanation", "reference", "clue", "category")
SAME_QUESTION_DETAIL = {
    # the same answers, flags, reference and category; their own explanations
    20: {"flags": None, "answers": None, "common": None, "same": ("type", "answers", "flags", "reference", "category")},
    39: {"flags": None, "answers": None, "common": None, "same": ("type", "answers", "flags", "reference", "category")},
    # the same answers and flags; categories 4 and 2, their own explanations
    29: {"flags": None, "answers": None, "common": None, "same": ("type", "answers", "flags")},
    45: {"flags": None, "answers": None, "common": None, "same": ("type", "answers", "flags")},
    # the explanations differ by one comma
    30: {"flags": None, "answers": None, "common": None, "same": ("type", "answers", "flags", "reference", "clue"),
         "differs": {"explanation": "one-char"}},
    46: {"flags": None, "answers": None, "common": None, "same": ("type", "answers", "flags", "reference", "clue"),
         "differs": {"explanation": "one-char"}},
    # equal in every field
    31: {"flags": None, "answers": None, "common": None, "same": _ALL},
    47: {"flags": None, "answers": None, "common": None, "same": _ALL},
    32: {"flags": None, "answers": None, "common": None, "same": _ALL},
    48: {"flags": None, "answers": None, "common": None, "same": _ALL},
    # the same explanation, reference and category; six answers against five
    111: {"flags": [1, 2, 3, 5], "answers": 6, "common": None, "same": ("type", "explanation", "reference", "category")},
    112: {"flags": [2, 3, 5], "answers": 5, "common": None, "same": ("type", "explanation", "reference", "category")},
}
# explanations equal in exactly these groups
SAME_EXPLANATION = ["8, 9", "18, 27, 28, 29", "26, 42", "31, 32, 47, 48", "49, 50, 52", "51, 53", "55, 56, 57",
                    "62, 63, 64", "76, 77", "82, 83, 84", "95, 96, 97, 98", "106, 107", "108, 109", "111, 112",
                    "124, 125", "126, 128", "133, 135", "145, 146", "165, 166, 167", "186, 188", "193, 194, 195",
                    "199, 200", "204, 206", "208, 209"]
NO_IDENTICAL_RECORDS = False              # 31 and 47, 32 and 48 are equal in every field

NON_ASCII = {"\u2019": {(1, "explanation"): "any"}}

# no bare "&", "<" or ">": the entities write the signs of a command syntax, an output redirection
# ("gt": one ">" with a blank on either side) or a placeholder in angle brackets
AMP_TOTAL = 0
ANGLE = {(49, "explanation"): "gt", (50, "explanation"): "gt", (52, "explanation"): "gt",
         (208, "explanation"): "gt", (209, "explanation"): "gt",
         (208, "answer3"): "gt", (208, "answer4"): "gt", (209, "answer4"): "gt",
         (104, "explanation"): "placeholder"}

# double quotes: one pair in each of these texts; record 43's explanation ends with the closing one
QUOTES = {(34, "question"): 2, (43, "explanation"): 2, (147, "explanation"): 2, (59, "answer4"): 2,
          (99, "answer1"): 2}
QUOTES_TOTAL = 10
QUOTE_AT_END = [(43, "explanation")]

# line breaks ("<br>")
QUESTION_BREAKS = {33: 1, 50: 2}
EXPLANATIONS_WITH_BREAKS = 102
EXPLANATION_BREAK_PAIRS = 323             # "<br>" in all explanations together
EXPLANATION_BREAKS_MAX = 15
EXPLANATION_BREAKS = {88: 15}
EXPLANATION_EMPTY_LINES = "4, 5, 10, 23, 88, 143"

LEADING_BLANK_QUESTIONS = "26, 31, 42, 47"
LEADING_BLANK_TEXTS = [(55, "answer2"), (71, "answer3"), (71, "answer4"), (111, "answer4")]
BLANK_RUN_RECORDS = 52                    # records with runs of two or three blanks (the plan names them)
BLANK_RUN_MAX = 3

TWO_PIECES = "23, 44, 54, 59, 88, 136, 192"
EXPLANATION_LENGTH = {23: 600, 44: 556, 54: 445, 59: 381, 88: 377, 136: 395, 192: 469}

LONGEST = {"question": (262, "50"), "explanation": (600, "23"), "reference": (103, "89"), "clue": (40, "121"),
           "answer": (115, [(50, 1)])}
# the shortest question texts are 7 and 206; record 178, which asks for two keys, says so with "(Choose
# two.)" and is longer than a bare "Which two ...?" of 20 characters would be
SHORTEST = {"question": (42, "7, 206"), "explanation": None, "reference": None, "answer": None}

# Twins in Vantor_agent: records 1-41 and 43-131 ask its questions in its order; the categories are
# each bank's own. "emptied": "" here where the twin names a course code.
TWINS = {
    "Vantor_agent": {
        "pairs": ["1-5: 1-5", "6-16: 7-17", "17-19: 19-21", "20-25: 23-28", "26: 34", "27-36: 38-47", "37: 49",
                  "38-39: 54-55", "40-41: 63-64", "43-44: 67-68", "45-48: 72-75", "49-52: 77-80", "53-59: 82-88",
                  "60-61: 91-92", "62-70: 94-102", "71: 105", "72-78: 108-114", "79-80: 116-117", "81: 131",
                  "82-83: 141-142", "84-85: 144-145", "86-88: 154-156", "89: 162", "90-91: 167-168", "92: 170",
                  "93-104: 172-183", "105: 185", "106-107: 190-191", "108-112: 195-199", "113-115: 202-204",
                  "116-117: 206-207", "118-120: 214-216", "121: 228", "122: 232", "123-125: 234-236",
                  "126-128: 238-240", "129-131: 243-245"],
        "differences": {
            # edited question wording
            6: {"question": "differs"}, 16: {"question": "differs"}, 51: {"question": "differs"},
            76: {"question": "differs"}, 101: {"question": "differs"}, 104: {"question": "differs"},
            110: {"question": "differs"}, 113: {"question": "differs"}, 114: {"question": "differs"},
            127: {"question": "differs"},
            3: {"question": "differs", "explanation": "differs"},
            13: {"question": "differs"},
            15: {"question": "differs", "answers": "appended:2", "flags": "slots:1,2,3/1", "explanation": "differs"},
            57: {"question": "differs", "answers": "one-replaced"},
            60: {"question": "differs", "explanation": "differs"},
            73: {"question": "differs", "explanation": "differs"},
            97: {"question": "differs", "reference": "emptied"},
            98: {"question": "differs", "reference": "emptied"},
            # type, answers
            61: {"type": "differs", "answers": "one-replaced", "explanation": "differs"},
            28: {"answers": "appended:1"},
            # explanations
            7: {"explanation": "differs"}, 11: {"explanation": "differs"}, 14: {"explanation": "differs"},
            17: {"explanation": "differs"}, 20: {"explanation": "differs"}, 21: {"explanation": "differs"},
            23: {"explanation": "differs"}, 25: {"explanation": "differs"}, 26: {"explanation": "differs"},
            34: {"explanation": "differs"}, 35: {"explanation": "differs"}, 38: {"explanation": "differs"},
            45: {"explanation": "differs"}, 49: {"explanation": "differs"}, 50: {"explanation": "differs"},
            52: {"explanation": "differs"}, 55: {"explanation": "differs"}, 69: {"explanation": "differs"},
            70: {"explanation": "differs"}, 80: {"explanation": "differs"}, 86: {"explanation": "differs"},
            94: {"explanation": "differs"}, 105: {"explanation": "differs"}, 122: {"explanation": "differs"},
            46: {"explanation": "one-char"},
            59: {"explanation": "case"},
            # references emptied where the twin names a course code
            95: {"reference": "emptied"}, 96: {"reference": "emptied"}, 111: {"reference": "emptied"},
            112: {"reference": "emptied"}, 119: {"reference": "emptied"}, 129: {"reference": "emptied"},
            130: {"reference": "emptied"}, 131: {"reference": "emptied"},
        },
        "same_category": False,
    },
}
NO_TWIN = "42, 132-211"
NO_TWIN_ANYWHERE = "42, 132-211"
