"""Expected shape of bank Vantor_basic1 (test 41507): what the bank must hold. The checker compares
the built bank with these values; record numbers are written as ranges ("1-4, 9"). Names that
private1.py also has mean the same there; the others are explained where they stand. Values
marked "(twin)" are not fixed for this bank on its own but follow from a twin that must be
equal to it; they are written here so that this bank's own constraints show them."""

MODULE = "Vantor_basic1"
GENERATION = "A"
COUNT = 224

HEADER = {
    "test_description": "Covers objectives for the Halmer Dynamics Vantor KPX Basics exam 415-302.",
    "part_number": "41507",
    "test_id": "41507",
    "prod_name": "QV Vantor KPX Basics Test #1",
    "test_title": "QV Vantor KPX Basics Test #1",
    "test_version": "4.72",
    "use_categories": -1,
    "bank_question_count": "224",
}

# number -> (name, record count, records)
CATEGORIES = {
    1: ("Configuration", 26, "8, 10-33, 115"),
    2: ("Worldview", 43, "5-7, 34, 38-67, 74-82"),
    3: ("Enterprise Management", 111, "1-4, 9, 68-73, 83-114, 116-172, 214-224"),
    4: ("Agent Technology", 44, "35-37, 173-213"),
}

# type -> {flag count: record count}
TYPE_FLAGS = {
    "single_answer": {1: 180, 2: 4, 3: 1, 4: 2},
    "multi_answer": {2: 9, 3: 21, 4: 6},
    "fill_in_the_blank": {1: 1},
}
TOTAL_FLAGS = 305
FILL_IN = "37"
MULTI_ANSWER_FLAGS = {
    2: "11, 52, 65, 77, 78, 101, 103, 107, 190",
    3: "2, 3, 9, 10, 13, 20, 68, 85, 92, 95, 102, 109, 110, 111, 121, 159, 185, 186, 214, 215, 220",
    4: "26, 28, 29, 80, 108, 145",
}
# "single_answer" records with more than one flag: record -> flagged slots
SINGLE_WITH_FLAGS = {93: [1, 2, 5, 6], 131: [1, 4], 135: [1, 2, 4, 6], 168: [1, 3], 170: [2, 3],
                     213: [1, 2, 3], 216: [2, 4]}
# fill-in records: record -> (non-blank answers, shortest, longest answer or None when not fixed);
# slot 1 flagged
FILL_IN_ANSWERS = {37: (1, None, None)}

# non-blank answers -> records; every record not named has 4
ANSWER_COUNTS = {
    1: "37",
    2: "5, 21, 27, 57, 67, 76, 89, 90, 91, 97, 98, 99, 100, 112, 129, 132, 143, 144, 153, 154, 167, 171, "
       "181, 197",
    3: "53",
    5: "1, 3, 4, 6, 7, 9, 13, 22, 25, 38, 47, 54, 55, 58, 59, 60, 61, 68, 69, 70, 71, 74, 81, 82, 83, 85, "
       "94, 95, 115, 117, 124, 138, 157, 158, 159, 160, 162, 182, 184, 186, 198, 211, 214, 221, 222, 224",
    6: "2, 10, 20, 26, 28, 29, 31, 78, 80, 92, 93, 102, 103, 107, 108, 109, 110, 111, 126, 135, 140, 141, "
       "145, 165, 185, 213, 215, 220",
}
DEFAULT_ANSWER_COUNT = 4
EMPTY_SLOTS = 398

# record -> (clue length, what the clue is)
CLUES = {
    42: (38, "a command's argument syntax"),
    145: (46, "a short note"),
    155: (17, "an abbreviation spelled out"),
    156: (68, "a short note"),
    157: (35, "a short note"),
    178: (10, "a component's name"),
    180: (17, "a component's name"),
    194: (21, "an abbreviation spelled out"),
}

# exhibits(1): a picture of the media folder (assets/qv/), named again as the whole reference
EXHIBITS = {10: "DedivEzEvez.gif", 11: "DedivEzEvez.gif", 12: "DedivEzEvez.gif"}
# what each media file shows, for the writers of the records that name it
MEDIA = {
    "DedivEzEvez.gif": "the site configuration of a Vantor KPX 3.2 installation: management server kpxmgr01 "
                       "(Full; repository database with the COR KPXCOR, COR service kpxcor port 7701, event "
                       "service port 7702, DSM port 7703, service account kpxadmin), WorldView client wvclient1 "
                       "(Client; 2-D Map, Object Browser) connected on 7701, agent nodes ntsrv04 (Agent; "
                       "aws_orb port 7704, aws_sysmon, aws_logmon) and unxsrv02 (Agent; aws_orb port 7704, "
                       "aws_sysmon, aws_dbmon) connected to the server on 7703 / 7704; SNMP traps to kpxmgr01 "
                       "port 162; fixed IP addresses, host names resolving forward and reverse",
}

REFERENCE_EMPTY = "13-33, 35, 37, 44, 45, 47, 50, 51, 53, 82, 90, 91, 94, 99, 103-107, 153, 154"
REFERENCE_TITLE_ONLY = "150, 151, 152"
REFERENCE_DASH_NO_BLANK = "204"
REFERENCE_WEB_SUFFIX = {216: (5, 51)}     # (twin) private1 116's reference ends in a web address
REFERENCE_TITLE_COUNT = None              # not fixed for this bank
# other forms: record -> form. "exhibit" (the exhibit's file name alone), "host" (the host name of
# a web site alone), "title-section-paragraph" (title, " - ", a section, an empty line, a second
# paragraph)
REFERENCE_FORMS = {10: "exhibit", 11: "exhibit", 12: "exhibit", 36: "host", 54: "title-section-paragraph"}
# the only references with a second " - " inside the section name; every other title-and-section
# reference holds " - " once
REFERENCE_SECOND_DASH = "113, 115, 116"
# different reference texts in the bank, and whether "" counts among them
REFERENCE_DISTINCT = (95, True)

# question texts equal in exactly these groups: (records, length or None when not fixed)
SAME_QUESTION = [("26, 29", None), ("108, 109", None), ("110, 111", None)]
# record -> its flags, its number of non-blank answers, the answer texts it has in common with the
# other record of its group ("some": at least one, the lists differing) and the fields equal in
# the group
_SAME4 = ("type", "explanation", "reference", "category")
SAME_QUESTION_DETAIL = {
    26: {"flags": [1, 2, 5, 6], "answers": 6, "common": "some", "same": _SAME4},
    29: {"flags": [1, 2, 3, 6], "answers": 6, "common": "some", "same": _SAME4},
    108: {"flags": [1, 3, 4, 5], "answers": 6, "common": "some", "same": _SAME4},
    109: {"flags": [1, 3, 4], "answers": 6, "common": "some", "same": _SAME4},
    110: {"flags": [2, 4, 5], "answers": 6, "common": "some", "same": _SAME4},
    111: {"flags": [2, 3, 4], "answers": 6, "common": "some", "same": _SAME4},
}
# explanations equal in exactly these groups
SAME_EXPLANATION = ["26, 27, 29", "30, 31", "54, 55", "58, 59, 60", "66, 67", "74, 75", "81, 82", "83, 84",
                    "86, 87", "92, 93", "100, 101", "108, 109", "110, 111", "115, 116", "120, 121, 122",
                    "137, 139", "138, 140", "150, 151, 152", "165, 166", "168, 169", "172, 191, 192, 193",
                    "176, 197", "185, 186", "195, 196", "198, 199, 201", "200, 202, 203", "206, 207",
                    "209, 210", "211, 212", "214, 215", "218, 219"]
DISTINCT_EXPLANATIONS = 185
NO_IDENTICAL_RECORDS = True               # no two records are equal in every field

# Characters outside ASCII: character -> {(record, field): how} (see private1.py)
NON_ASCII = {
    "\u2019": {(69, "explanation"): "any", (72, "explanation"): "any", (216, "explanation"): "any",
               (79, "question"): "any"},
    "\u2013": {(77, "explanation"): "any"},
}

# "&": 34 in the records below. Fixed here: the forms the bank states and those of twins;
# AMP_SPACED in the plan spreads the remaining ones (each between blanks) over fields.
AMP_RECORDS = "13, 46, 77, 102, 126, 140, 157, 160, 161, 167, 190"
AMP = {
    (157, "answer5"): (1, "alone"),
    (160, "answer1"): (1, "cap"), (160, "answer2"): (1, "cap"), (160, "answer3"): (1, "cap"),
    (160, "answer4"): (1, "cap"), (160, "answer5"): (1, "cap"),
    (160, "explanation"): (5, "lines-caps"),
    (161, "question"): (1, "digits"), (161, "explanation"): (2, "digits"),      # (twin) counts
    (126, "answer4"): (1, "spaced"), (126, "answer5"): (1, "spaced"),          # (twin)
    (190, "reference"): (1, "spaced"),                                         # (twin)
}
AMP_TOTAL = 34
AMP_SPACED_TOTAL = 20
# record 160's explanation: five of its lines, the first among them, begin with "&" and a capital
# letter; it has an empty line (EXPLANATION_EMPTY_LINES)
AMP_LINES = {160: {"amp_count": 5, "amp_includes": [1]}}

# "<" and ">": (record, field) -> form. "gt": one ">" with a blank on either side, no "<".
ANGLE = {(198, "explanation"): "gt", (199, "explanation"): "gt", (201, "explanation"): "gt"}

# double quotes: 72 in these 21 records; the plan spreads them over fields
QUOTE_RECORDS = "10, 12, 52, 53, 57, 79, 80, 81, 82, 85, 91, 94, 97, 101, 104, 106, 136, 154, 187, 202, 209"
QUOTES_TOTAL = 72

# line breaks (CR LF pairs)
QUESTION_BREAKS = {21: 1, 98: 1, 144: 1, 169: 1, 181: 2, 185: 1, 189: 2, 197: 1, 199: 2, 219: 1}
# (record, slot) -> pairs; answer 1 of record 145 is three lines, the middle one empty
ANSWER_BREAKS = {(145, 1): 2}
ANSWER_EMPTY_LINE = [(145, 1)]
# record -> pairs; reference 54: two pairs forming an empty line before a second paragraph
REFERENCE_BREAKS = {54: 2}
REFERENCE_EMPTY_LINE = [54]
EXPLANATIONS_WITH_BREAKS = 105
EXPLANATION_BREAKS_MAX = 9
EXPLANATION_BREAKS = {92: 9}              # records whose number of pairs is fixed
EXPLANATION_EMPTY_LINES = "136, 160, 178, 190, 205, 217"
# record 178's explanation: five lines, the second one empty
EXPLANATION_LINES = {178: {"lines": 5, "empty_lines": [2]}}

LEADING_BLANK_QUESTIONS = "158, 186, 195"           # begin with exactly one blank
LEADING_BLANK_TEXTS = [(68, "answer4"), (69, "answer4"), (70, "answer4"), (71, "answer4"), (205, "answer2")]
BLANK_RUN_RECORDS = None                  # not fixed here: the plan names them
BLANK_RUN_MAX = 5

# explanation pieces of 350 characters
THREE_PIECES = "3, 77, 178"
TWO_PIECES = ("6, 34, 41, 43, 85, 104, 124, 136, 137, 139, 150, 151, 152, 156, 167, 188, 189, 190, 204, "
              "205, 209, 210")
EXPLANATION_LENGTH = {3: 1014, 161: 63}
QUESTION_LENGTH = {}

# longest and shortest: field -> (length, records holding it); every other text of the field is
# strictly shorter (longest) or longer (shortest). The shortest answer is not fixed.
LONGEST = {"question": (339, "189"), "explanation": (1014, "3"), "reference": (209, "54"), "clue": (68, "156"),
           "answer": (122, [(150, 2), (150, 4), (151, 2), (151, 4), (152, 2), (152, 4)])}
SHORTEST = {"question": (21, "30"), "explanation": (63, "161"), "reference": (14, "36"), "answer": None}

# Twins in other banks (see private1.py). Further kinds of difference: "nbsp-end-there" (there =
# here + U+00A0), "common:N" (answers: N answer texts in common, the lists otherwise differ),
# "one-replaced" (answers: as many, equal but for one slot), "slots:A/B" (flags: slots A here,
# B there).
SAME_FIELDS = ("question", "type", "answers", "flags", "explanation", "reference", "clue")
TWINS = {
    "private1": {
        "pairs": ["1-9: 198-206", "38-41: 12-15", "42-43: 73-74", "59: 189", "61-62: 34-35", "119: 63",
                  "120-121: 69-70", "124-128: 64-68", "129: 71", "142-148: 106-112", "153-164: 51-62",
                  "172-197: 117-142", "214-216: 114-116", "217-219: 96-98"],
        "differences": {
            59: {"question": "differs", "answers": "common:2", "flags": "slots:4/3",
                 "explanation": "differs", "reference": "differs"},
            194: {"question": "one-char"},
            42: {"clue": "case"},
            187: {"explanation": "case"},
            3: {"explanation": "nbsp-end-there"},
        },
        "same_category": True,
        "category_differences": {172: (3, 4)},
    },
    "Vantor_agent": {
        "pairs": ["35-37: 49-51", "172-189: 52-69", "191-213: 70-92"],
        "differences": {
            198: {"answers": "one-replaced"},
            213: {"answers": "one-replaced"},
            200: {"question": "differs"},
            212: {"question": "differs", "explanation": "case"},
            211: {"explanation": "case"},
            187: {"explanation": "case"},
        },
        "same_category": False,
    },
    # the second edition of this bank: records 1-10, 14-15, 20-42 and 44-224 are its 1-216 (see
    # QV_ADMIN_1.py, which states the differences from its side)
    "QV_ADMIN_1": {
        "pairs": ["1-10: 1-10", "14-15: 11-12", "20-42: 13-35", "44-224: 36-216"],
        "differences": {
            1: {"answers": "appended-there:1"},
            7: {"question": "differs"},
            8: {"explanation": "differs"},
            9: {"answers": "appended-there:1"},
            10: {"question": "punctuation", "answers": "one-replaced", "reference": "emptied-there"},
            20: {"question": "differs", "answers": "one-replaced", "flags": "slots:1,4,6/2,5,6",
                 "explanation": "differs"},
            22: {"question": "differs", "explanation": "differs"},
            23: {"explanation": "differs"},
            27: {"explanation": "differs"},
            29: {"explanation": "differs"},
            34: {"answers": "appended-there:1", "explanation": "differs"},
            37: {"answers": "appended-there:2", "flags": "slots:1/1,2,3"},
            39: {"question": "differs"},
            53: {"answers": "appended-there:1", "explanation": "differs"},
            62: {"explanation": "differs"},
            83: {"question": "differs"},
            96: {"answers": "appended-there:1"},
            98: {"answers": "appended-there:1"},
            112: {"question": "punctuation"},
            113: {"answers": "appended-there:1"},
            119: {"answers": "appended-there:2"},
            121: {"answers": "appended-there:2"},
            125: {"answers": "appended-there:2"},
            128: {"question": "punctuation"},
            131: {"question": "punctuation", "answers": "one-replaced", "flags": "slots:1,4/4"},
            135: {"type": "differs"},
            136: {"question": "punctuation", "answers": "appended-there:1", "explanation": "differs"},
            137: {"answers": "appended-there:1+one-replaced"},
            147: {"answers": "appended-there:1"},
            151: {"question": "differs"},
            154: {"question": "punctuation"},
            159: {"answers": "appended-there:1"},
            160: {"question": "punctuation"},
            170: {"type": "differs"},
            171: {"answers": "appended-there:1"},
            178: {"explanation": "differs"},
            182: {"answers": "appended-there:1"},
            184: {"answers": "appended-there:1"},
            187: {"question": "punctuation"},
            189: {"answers": "appended-there:1"},
            193: {"question": "punctuation"},
            195: {"question": "punctuation"},
            199: {"question": "punctuation"},
            201: {"answers": "one-replaced"},
            206: {"question": "punctuation"},
            212: {"answers": "one-replaced"},
            213: {"answers": "one-replaced", "flags": "slots:1,2,3/1,3", "explanation": "differs"},
        },
        "same_category": True,
        "category_differences": {8: (1, 5)},
    },
}
# records whose question no other bank asks
NO_TWIN = "11-13, 16-19"
NO_TWIN_ANYWHERE = "11-13, 16-19"
