"""The spread of SORVEL_6_1's counts over its records (see SORVEL_6_1.py): which records hold
which category, how many flags a multi-answer record has, how many answers each record has, which
question texts and answers hold line breaks, the lessons, which explanations run over several lines,
where the entities, the double quotes and the characters outside ASCII stand. The checker holds each
record to this plan and checks that the plan adds up to the bank's counts. Change it only together
with the records it names.

Transcripts (the clues of 89-94, 122-135 and 154) begin with the greeting exactly (89, 91, 92, 94, 122,
124, 126, 127, 129, 131, 133, 134), with blanks before it (93: two, 123: one) or after it (90 and 132:
two, 128 and 135: one), after an empty line (130), after a sentence and an empty line (125) or with
the first command (154); they end with the bare prompt (90, 94, 126, 130, 132, 135) or with the last
command typed (the others). With the first set's eight they make up the shapes of TELV_COMBO_1."""


CATEGORIES = {
    1: ('Planning and Design SORVEL', 45, "3, 8, 13, 19, 24, 30, 33, 37, 43, 49, 54, 60, 64, 70, 75, 81, 87, 100, 107, 112, 137, 140, 146, 148, 152, 156, 170-188"),
    2: ('Implementation and Operations SORVEL', 39, "2, 6, 11, 14, 17, 22, 25, 29, 32, 34, 38, 42, 45, 47, 51, 55, 57, 62, 66, 69, 73, 78-79, 82, 85, 97, 101, 105-106, 109, 117-119, 141, 143, 149, 153, 158, 165"),
    3: ('Troubleshooting SORVEL', 27, "4, 9, 16, 21, 27, 35, 40, 48, 53, 59, 65, 71, 76, 84, 95-96, 103, 110, 116, 120-121, 138-139, 145, 150, 155, 166"),
    4: ('Technology SORVEL', 56, "1, 5, 7, 10, 12, 15, 18, 20, 23, 26, 28, 31, 36, 39, 41, 44, 46, 50, 52, 56, 58, 61, 63, 67-68, 72, 74, 77, 80, 83, 86, 88, 98-99, 102, 104, 108, 111, 113-115, 136, 142, 144, 147, 151, 157, 159-164, 167-169"),
    5: ('Simulator Question SORVEL', 21, "89-94, 122-135, 154"),
}

# number of flags -> the multi-answer records
MULTI_ANSWER_FLAGS = {
    0: "122",
    1: "109",
    2: "22, 26, 35, 57-58, 74, 81, 97, 103, 112, 142, 145",
    3: "37, 65, 102, 141",
    4: "1, 118",
}

# non-blank answers -> records; every record not named has 4
ANSWER_COUNTS = {
    1: "152, 160-161, 164-170, 174, 178, 182, 186",
    2: "91-94, 154, 157, 162",
    3: "89-90, 136, 163, 171, 175, 179, 183, 187",
    5: "8, 17, 19-20, 23, 26-27, 29, 31-32, 34-35, 38, 40-42, 45, 47, 49, 51, 53, 55, 58, 60, 62, 64-65, 67, 69, 71, 73, 76, 78-79, 82, 84, 87, 95-96, 99, 103-104, 107, 109, 111, 115, 119, 126, 128, 131, 134-135, 137, 143-144, 149, 153, 158",
    6: "1-7, 9-16, 18, 21-22, 24-25, 28, 30, 33, 36-37, 39, 43, 46, 48, 50, 52, 54, 56-57, 59, 61, 63, 66, 68, 70, 72, 74-75, 77, 80, 83, 86, 88, 98, 100, 102, 105, 108, 112-113, 116, 118, 120, 125, 127, 129-130, 132, 138, 141-142, 146, 150, 155, 159",
}

# question texts with line breaks: record -> "<br>" count
QUESTION_BREAKS = {9: 1, 16: 1, 21: 1, 24: 1, 27: 1, 35: 1, 40: 1, 53: 1, 56: 1, 65: 1, 71: 1, 84: 1, 95: 1, 96: 1, 103: 1, 110: 1, 116: 1, 120: 1, 121: 1, 138: 1, 139: 1, 145: 1, 147: 1, 150: 1, 153: 1, 155: 1, 158: 1}

# answers with line breaks: (record, slot) -> "<br>" count
ANSWER_BREAKS = {(118, 1): 1, (119, 1): 1, (139, 1): 1, (148, 1): 1, (153, 1): 1}

TUTOR_FILES = {
    1: "1",
    2: "4",
    3: "6",
    7: "13",
    14: "25",
    15: "27",
    18: "33",
    19: "35",
    21: "38",
    22: "40",
    25: "46",
    27: "50",
    28: "53",
    32: "58-59",
    38: "72",
    39: "75",
    41: "80",
    44: "88",
    46: "94",
    48: "99",
    49: "103",
    50: "106",
    51: "110",
    52: "113",
    58: "128",
    59: "131",
    60: "135",
    61: "139",
    63: "145",
    64: "148",
    65: "152",
    72: "171",
    76: "182",
    78: "188",
    83: "203",
    85: "209",
    86: "257",
}

# every explanation but these 37 holds line breaks
EXPLANATION_BREAK_RECORDS = "2-4, 9, 13, 15-17, 21, 24, 27, 30-35, 37-38, 40-44, 47, 49, 51-60, 62, 64-66, 68-71, 74-76, 78-79, 81-82, 84-85, 87, 89-97, 99-100, 102-161, 163-188"

# double quotes: (record, field) -> count
QUOTES = {
    (2, 'explanation'): 2,
    (7, 'explanation'): 2,
    (11, 'explanation'): 2,
    (12, 'explanation'): 2,
    (16, 'explanation'): 2,
    (29, 'explanation'): 2,
    (33, 'explanation'): 2,
    (34, 'explanation'): 2,
    (36, 'explanation'): 2,
    (42, 'explanation'): 2,
    (47, 'explanation'): 2,
    (51, 'explanation'): 2,
    (60, 'explanation'): 2,
    (66, 'explanation'): 2,
    (68, 'explanation'): 2,
    (74, 'explanation'): 2,
    (78, 'explanation'): 2,
    (95, 'explanation'): 2,
    (96, 'explanation'): 2,
    (100, 'explanation'): 2,
    (104, 'explanation'): 6,
    (115, 'explanation'): 2,
    (121, 'question'): 2,
    (136, 'explanation'): 2,
    (143, 'explanation'): 2,
    (174, 'explanation'): 2,
    (175, 'explanation'): 2,
    (176, 'explanation'): 2,
    (177, 'explanation'): 2,
    (186, 'explanation'): 2,
    (187, 'explanation'): 2,
    (188, 'explanation'): 2,
}

# "&lt;" and "&gt;": (record, field) -> counts
ENTITIES = {
    (15, 'explanation'): {'&lt;': 1},
    (20, 'explanation'): {'&gt;': 1},
    (34, 'explanation'): {'&gt;': 1},
    (75, 'explanation'): {'&lt;': 1},
    (89, 'explanation'): {'&gt;': 1},
    (90, 'explanation'): {'&lt;': 1, '&gt;': 2},
    (91, 'explanation'): {'&gt;': 1},
    (92, 'explanation'): {'&lt;': 1, '&gt;': 2},
    (93, 'explanation'): {'&gt;': 1},
    (94, 'explanation'): {'&gt;': 1},
    (97, 'explanation'): {'&gt;': 1},
    (97, 'question'): {'&gt;': 1},
    (119, 'explanation'): {'&gt;': 1},
    (122, 'explanation'): {'&gt;': 1},
    (123, 'explanation'): {'&gt;': 1},
    (124, 'explanation'): {'&gt;': 1},
    (125, 'explanation'): {'&gt;': 1},
    (126, 'explanation'): {'&gt;': 1},
    (127, 'explanation'): {'&gt;': 1},
    (128, 'explanation'): {'&gt;': 1},
    (129, 'explanation'): {'&gt;': 1},
    (130, 'explanation'): {'&gt;': 1},
    (131, 'explanation'): {'&gt;': 1},
    (132, 'explanation'): {'&gt;': 1},
    (133, 'explanation'): {'&lt;': 1, '&gt;': 2},
    (134, 'explanation'): {'&gt;': 1},
    (135, 'explanation'): {'&gt;': 1},
    (154, 'explanation'): {'&gt;': 1},
    (178, 'explanation'): {'&lt;': 2},
    (179, 'explanation'): {'&lt;': 2},
    (180, 'explanation'): {'&lt;': 2},
    (181, 'explanation'): {'&lt;': 2},
}

# characters outside ASCII: character -> {(record, field): how}
NON_ASCII = {
    '’': {(164, 'explanation'): 'any'},
    '…': {(178, 'explanation'): 'any', (179, 'explanation'): 'any', (180, 'explanation'): 'any', (181, 'explanation'): 'any'},
}
