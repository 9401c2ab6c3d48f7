"""Expected shape of bank private1 (test 41392): what the bank must hold. The checker compares the
built bank with these values; record numbers are written as ranges ("1-4, 9")."""

MODULE = "private1"
GENERATION = "A"
COUNT = 206

HEADER = {
    "test_description": "Covers objectives for the Halmer Dynamics Vantor exam 415-306.",
    "part_number": "41392",
    "test_id": "41392",
    "prod_name": "QV Introduction to Vantor KPX Test #1",
    "test_title": "QV Introduction to Vantor KPX Test #1",
    "test_version": "4.72",
    "use_categories": -1,
    "bank_question_count": "206",
}

# number -> (name, record count, records)
CATEGORIES = {
    1: ("Pre-Installation", 11, "1-4, 9, 10, 92, 93, 177, 182, 205"),
    2: ("WorldView", 64, "5, 11-35, 73-80, 84-91, 94, 148, 157, 158, 169, 178-181, 183-192, 202-204"),
    3: ("Enterprise Management", 84, "6, 7, 38, 48-72, 95-99, 101-116, 144-146, 149, 151-156, "
        "159-168, 170-176, 194-196, 198-201, 206"),
    4: ("Agent Technology", 47, "8, 36, 37, 39-47, 81-83, 100, 117-143, 147, 150, 193, 197"),
}

# type -> {flag count: record count}
TYPE_FLAGS = {
    "single_answer": {1: 168, 2: 2, 3: 1},
    "multi_answer": {2: 9, 3: 18, 4: 5, 5: 1},
    "fill_in_the_blank": {1: 2},
}
TOTAL_FLAGS = 274
FILL_IN = "11, 82"
MULTI_ANSWER_FLAGS = {
    2: "37, 48, 49, 75, 135, 166, 181, 182, 190",
    3: "1, 2, 4, 6, 27, 39, 57, 70, 104, 114, 115, 130, 131, 169, 187, 199, 200, 206",
    4: "29, 40, 95, 109, 196",
    5: "5",
}
# "single_answer" records with more than one flag: record -> flagged slots
SINGLE_WITH_FLAGS = {10: [2, 4, 6], 85: [2, 3], 116: [2, 4]}
# fill-in records: record -> (non-blank answers, shortest, longest answer); slot 1 flagged
FILL_IN_ANSWERS = {11: (5, 3, 10), 82: (1, 4, 4)}

# non-blank answers -> records; every record not named has 4
ANSWER_COUNTS = {
    1: "82",
    2: "8, 24, 25, 26, 28, 30, 50, 51, 52, 71, 76, 77, 78, 84, 91, 100, 102, 107, 108, 126, 142, 153, "
       "156, 173, 174, 176, 191, 197, 202",
    3: "38, 194",
    5: "11, 12, 16, 29, 34, 39, 44, 45, 55, 56, 57, 58, 60, 64, 83, 114, 127, 129, 131, 171, 178, 181, "
       "182, 187, 196, 198, 200, 201, 203, 204, 206",
    6: "1, 2, 4, 5, 6, 7, 10, 27, 40, 66, 95, 104, 109, 115, 130, 169, 177, 199",
}
DEFAULT_ANSWER_COUNT = 4
EMPTY_SLOTS = 408

# record -> (clue length, what the clue is)
CLUES = {
    22: (92, "a short note"),
    26: (80, "a one-sentence definition"),
    53: (17, "an abbreviation spelled out"),
    54: (68, "a short note"),
    55: (35, "a short note"),
    73: (38, "a command's argument syntax"),
    109: (46, "a short note naming choices"),
    123: (10, "a program name"),
    125: (17, "an abbreviation spelled out"),
    139: (21, "an abbreviation spelled out"),
}

EXHIBITS = {147: "awservices.txt"}

REFERENCE_EMPTY = "3, 9, 10, 23, 27, 51, 52, 85, 182, 183, 184"
REFERENCE_TITLE_ONLY = "18, 19, 20"
REFERENCE_DASH_NO_BLANK = "48"            # title + " -" + section
REFERENCE_WEB_SUFFIX = {116: (5, 51)}     # title - section, then 5 blanks and a web address of 51
REFERENCE_TITLE_COUNT = 9                 # different titles among the references

# question texts equal in exactly these groups: (records, length)
SAME_QUESTION = [("183, 184", 173)]
SAME_QUESTION_DETAIL = {183: {"flags": [2], "answers": 4}, 184: {"flags": [4], "answers": 4}}
# explanations equal in exactly these groups
SAME_EXPLANATION = ["41, 42", "44, 45", "69, 70", "97, 98", "101, 103", "114, 115",
                    "117, 136, 137, 138", "121, 142, 143", "130, 131", "140, 141", "158, 169",
                    "159, 170", "179, 180"]

# Characters outside ASCII: character -> {(record, field): how} ; field is "question",
# "explanation", "reference", "clue" or "answerN". how: "any", "spaced" (a blank on either
# side), "eol" (directly after a full stop, at the end of a line), "last" (directly after a full
# stop, last character of the text).
NON_ASCII = {
    "\u2019": {(27, "explanation"): "any", (36, "explanation"): "any", (116, "explanation"): "any",
               (195, "explanation"): "any", (27, "answer4"): "any"},
    "\u2013": {(84, "reference"): "spaced", (113, "explanation"): "spaced"},
    "\u00a0": {(162, "explanation"): "eol", (166, "explanation"): "eol",
               (163, "explanation"): "last", (200, "explanation"): "last"},
}

# "&": (record, field) -> (count, form). form: "alone" (the whole text), "caps" (the text begins
# with "&" and capital letters), "lines-caps" (see AMP_LINES), "digits" (directly before digits),
# "spaced" (a blank on either side)
AMP = {
    (55, "answer5"): (1, "alone"),
    (58, "answer1"): (1, "caps"), (58, "answer2"): (1, "caps"), (58, "answer3"): (1, "caps"),
    (58, "answer4"): (1, "caps"), (58, "answer5"): (1, "caps"),
    (58, "explanation"): (5, "lines-caps"),
    (59, "question"): (1, "digits"), (59, "explanation"): (2, "digits"),
    (66, "answer4"): (1, "spaced"), (66, "answer5"): (1, "spaced"),
    (85, "question"): (1, "spaced"), (149, "question"): (1, "spaced"), (160, "question"): (1, "spaced"),
    (135, "reference"): (1, "spaced"),
    (177, "answer1"): (1, "spaced"), (177, "answer2"): (1, "spaced"), (177, "answer3"): (1, "spaced"),
    (177, "answer4"): (1, "spaced"),
    (181, "explanation"): (1, "spaced"), (192, "explanation"): (1, "spaced"),
}
AMP_TOTAL = 26
# record 58's explanation: six lines; lines 1-4 and 6 begin with "&" and capitals, line 5 empty
AMP_LINES = {58: {"lines": 6, "amp_lines": [1, 2, 3, 4, 6], "empty_lines": [5]}}

# double quotes: (record, field) -> count
QUOTES = {
    (23, "question"): 6, (23, "explanation"): 6,
    (52, "explanation"): 2, (93, "explanation"): 2, (94, "explanation"): 2, (132, "explanation"): 2,
    (143, "question"): 2, (146, "question"): 2,
}
QUOTES_TOTAL = 24

# line breaks (CR LF pairs)
QUESTION_BREAKS = {5: 1, 10: 1, 23: 1, 75: 1, 88: 1, 89: 1, 90: 1, 91: 1, 94: 1, 98: 1, 103: 1,
                   108: 1, 126: 2, 130: 1, 134: 2, 142: 1, 144: 3, 145: 3, 160: 1, 188: 2, 192: 1}
# (record, slot) -> pairs; answer 1 of record 109 is two lines with an empty line between them
ANSWER_BREAKS = {(9, 1): 1, (9, 2): 1, (9, 3): 1, (9, 4): 1, (109, 1): 2}
ANSWER_EMPTY_LINE = [(109, 1)]
EXPLANATIONS_WITH_BREAKS = 110
EXPLANATION_BREAKS_MAX = 10
EXPLANATION_BREAKS = {6: 10, 58: 5}       # records whose number of pairs is fixed
EXPLANATION_EMPTY_LINES = "10, 39, 40, 46, 49, 58, 96, 102, 123, 135, 166"

LEADING_BLANK_QUESTIONS = "56, 93, 131, 140"   # begin with exactly one blank
BLANK_RUN_RECORDS = 116                         # records with runs of 2 to 5 blanks inside texts
BLANK_RUN_MAX = 5

# explanation pieces of 350 characters
THREE_PIECES = "102, 123, 163, 200"
TWO_PIECES = ("3, 5, 6, 7, 9, 10, 15, 23, 31, 54, 64, 74, 79, 84, 95, 104, 133, 134, 135, 158, 160, "
              "161, 162, 165, 166, 168, 169, 179, 180, 187, 203")
EXPLANATION_LENGTH = {187: 351, 200: 1015, 59: 63}
QUESTION_LENGTH = {179: 372, 182: 354}

# longest and shortest: field -> (length, records holding it); every other text of the field is
# strictly shorter (longest) or longer (shortest)
LONGEST = {"question": (372, "179"), "explanation": (1015, "200"), "answer": (115, [(145, 2)]),
           "reference": (124, "84"), "clue": (92, "22")}
SHORTEST = {"question": (32, "29, 74, 197"), "explanation": (63, "59"), "reference": (19, "19"),
            "answer": (1, [(55, 1), (55, 2), (55, 3), (55, 4), (55, 5), (72, 1), (72, 2)])}

# Twins in other banks. pairs: "here: there" runs in order. Everything listed in SAME_FIELDS is
# equal in every pair except the declared differences: record -> {field: how}, how one of
# "differs" (any change), "case" (equal ignoring letter case), "one-char" (one character changed),
# "nbsp-end" (here = there + U+00A0).
SAME_FIELDS = ("question", "type", "answers", "flags", "explanation", "reference", "clue")
TWINS = {
    "Vantor_basic1": {
        "pairs": ["198-206: 1-9", "12-15: 38-41", "73-74: 42-43", "189: 59", "34-35: 61-62", "63: 119",
                  "69-70: 120-121", "64-68: 124-128", "71: 129", "106-112: 142-148", "51-62: 153-164",
                  "117-142: 172-197", "114-116: 214-216", "96-98: 217-219"],
        "differences": {
            189: {"question": "differs", "answers": "differs", "flags": "differs",
                  "explanation": "differs", "reference": "differs"},
            139: {"question": "one-char"},
            73: {"clue": "case"},
            132: {"explanation": "case"},
            200: {"explanation": "nbsp-end"},
        },
        "same_category": True,
        "category_differences": {117: (4, 3)},
    },
    "Vantor_agent": {
        "pairs": ["36-48: 1-13", "76: 14", "81-83: 15-17", "92: 18", "100: 19", "117-122: 20-25",
                  "124-134: 27-37", "136-143: 38-45", "150: 46", "193: 47", "197: 48", "123: 58", "8: 93"],
        "differences": {
            139: {"question": "differs"},
            41: {"explanation": "case"},
            100: {"explanation": "case"},
            197: {"explanation": "case"},
        },
        "same_category": False,
    },
}
# records whose questions no other bank asks
NO_TWIN = ("1-7, 9-11, 16-33, 49-50, 72, 75, 77-80, 84-91, 93-95, 99, 101-105, 113, 144-149, "
           "151-188, 190-192, 194-196")
