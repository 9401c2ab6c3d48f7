"""The spread of TELV_801_1's counts over its records (see TELV_801_1.py): which records hold
which category, how many flags a multi-answer record has, how many answers each record has, which
question texts hold line breaks, which references are empty, the lessons, which explanations run
over several lines, and where the entities and double quotes stand. The checker holds each record to
this plan and checks that the plan adds up to the bank's counts. Change it only together with the
records it names.

Transcripts (the clues of 18, 125, 149-153, 178) begin with the greeting exactly (18, 151, 152,
178), with blanks after it (150: two, 153: one), after an empty line (149) or with the first command
(125), and end with the last command typed (18, 150), the bare prompt (125, 149, 151-153) or a
closing sentence (178). The second set's transcripts make up the rest of the shapes that the two
sets share."""


CATEGORIES = {
    1: ('Design and Support INTRONET', 21, "5, 9, 17, 29, 40, 50, 58, 67, 77, 86, 95, 104, 119, 129, 139, 147, 159, 170, 180, 189, 199"),
    2: ('Implementation and Operarion INTRONET', 60, "2, 7, 10, 13, 15, 21, 23, 26, 31, 33, 38, 42, 45, 48, 51, 54, 56, 60, 63, 65, 69, 71, 73, 75, 79, 81, 84, 88, 90, 93, 97, 99, 102, 105, 108, 115, 117, 121, 123, 127, 132, 134, 137, 141, 143, 146, 160, 165, 167, 172, 175, 177, 182, 185, 187, 191, 193, 196, 201, 203"),
    3: ('Technology INTRONET', 110, "1, 4, 6, 8, 11-12, 14, 16, 19-20, 22, 24-25, 27-28, 30, 32, 34-37, 39, 41, 43-44, 46-47, 49, 52-53, 55, 57, 59, 61-62, 64, 66, 68, 70, 72, 74, 76, 78, 80, 82-83, 85, 87, 89, 91-92, 94, 96, 98, 100-101, 103, 106-107, 109-114, 116, 118, 120, 122, 124, 126, 128, 130-131, 133, 135-136, 138, 140, 142, 144-145, 148, 158, 161-164, 166, 168-169, 171, 173-174, 176, 178-179, 181, 183-184, 186, 188, 190, 192, 194-195, 198, 200, 202, 204"),
    4: ('Simulator Question INTRONET', 13, "3, 18, 125, 149-157, 197"),
}

# number of flags -> the multi-answer records
MULTI_ANSWER_FLAGS = {
    1: "132",
    2: "6, 12, 19-20, 30, 40, 44, 54, 57, 66, 74, 80, 94-95, 105, 107, 112, 120, 126, 145, 176, 183, 189, 197",
    3: "25, 37, 49, 62, 85, 100, 135, 139, 148, 164, 171, 202",
    4: "89, 114, 142, 192",
    5: "53",
}

# non-blank answers -> records; every record not named has 4
ANSWER_COUNTS = {
    1: "3, 28, 131, 154-155, 163, 168",
    2: "151, 156-157",
    3: "18, 105, 149-150, 153",
    5: "1, 5, 8, 11, 14, 16, 19-20, 22, 24, 29, 32, 35, 38, 42, 45, 47, 50, 52, 58, 60, 64, 67, 70, 72, 74-75, 78, 81, 84, 87, 91, 93, 95, 97, 99, 102, 106, 109, 111, 116, 119-120, 122, 124-125, 129, 132-133, 137, 139-140, 144, 147, 159, 161, 164, 166, 169, 172, 175-176, 179, 182, 185, 188, 191, 194, 198, 200, 204",
    6: "2, 6-7, 9, 13, 15, 21, 23, 25, 27, 30-31, 34, 36-37, 41, 43-44, 46, 49, 51, 53, 55, 57, 59, 61-62, 65, 68, 71, 73, 77, 79-80, 83, 85-86, 89-90, 92, 94, 98, 100-101, 103, 107-108, 110, 112, 114-115, 117, 121, 123, 126, 128, 130, 135-136, 138, 142-143, 145-146, 148, 152, 160, 162, 167, 170-171, 173, 177, 180, 183-184, 186, 189-190, 192-193, 196-197, 199, 202-203",
}

# question texts with line breaks: record -> "<br>" count
QUESTION_BREAKS = {22: 1, 23: 2, 29: 1, 48: 2, 50: 1, 56: 1, 71: 1, 79: 1, 99: 1, 104: 1, 111: 1, 112: 1, 115: 1, 125: 4, 129: 1, 152: 1, 182: 1}

REFERENCE_EMPTY = "2-3, 6, 9, 13, 16, 18, 20, 24, 27, 31, 35, 41, 45, 48, 51, 55, 58, 61, 65, 68, 71, 75, 78, 81, 85, 88, 91, 95, 98, 101, 105, 108, 111, 115, 118, 121, 125-126, 129, 131, 133, 137, 140, 143, 147, 149-157, 159, 162-163, 167, 170, 173, 177-178, 181, 184, 188, 191, 194, 198, 200-201, 204"

TUTOR_FILES = {
    4: "301",
    8: "303",
    14: "306",
    22: "308",
    27: "311",
    33: "313-314",
    34: "313-314",
    39: "316",
    43: "58-59",
    47: "318",
    52: "321",
    59: "323",
    64: "326",
    70: "328",
    76: "331",
    82: "333",
    87: "336",
    92: "338",
    98: "341",
    103: "343",
    109: "346",
    116: "348",
    122: "351",
    130: "353",
    136: "356",
    140: "358",
    144: "361",
    158: "363",
    166: "366",
    173: "368",
    179: "371",
    186: "373",
    194: "376",
    198: "378",
    200: "381",
    204: "383",
}

# every explanation but these 37 holds line breaks
EXPLANATION_BREAK_RECORDS = "1-3, 5-13, 15, 17-23, 25-26, 28-46, 48-51, 53-54, 56-75, 77, 79-81, 83-86, 88-91, 93-95, 97-100, 102, 104-108, 110-115, 117, 119-121, 125-127, 129-131, 134-139, 141-143, 145-157, 159-165, 167-168, 171-173, 175-183, 185, 187, 189-193, 195-203"

# double quotes: (record, field) -> count
QUOTES = {
    (11, "explanation"): 2,
    (12, "explanation"): 2,
    (17, "explanation"): 2,
    (23, "question"): 2,
    (26, "explanation"): 2,
    (29, "explanation"): 2,
    (32, "explanation"): 2,
    (33, "explanation"): 2,
    (34, "explanation"): 2,
    (43, "explanation"): 2,
    (69, "explanation"): 4,
    (83, "explanation"): 2,
    (90, "explanation"): 2,
    (93, "explanation"): 2,
    (94, "explanation"): 2,
    (96, "explanation"): 2,
    (98, "explanation"): 2,
    (100, "explanation"): 2,
    (102, "explanation"): 2,
    (106, "explanation"): 2,
    (118, "explanation"): 2,
    (168, "explanation"): 2,
    (171, "explanation"): 2,
    (172, "explanation"): 2,
    (175, "explanation"): 2,
    (176, "explanation"): 2,
    (187, "question"): 2,
    (192, "explanation"): 2,
    (195, "explanation"): 2,
    (196, "explanation"): 2,
    (200, "explanation"): 2,
    (203, "answer2"): 2,
    (203, "explanation"): 2,
}

# "&lt;" and "&gt;": (record, field) -> counts
ENTITIES = {
    (3, "explanation"): {'&gt;': 1},
    (7, "answer1"): {'&gt;': 1},
    (7, "explanation"): {'&gt;': 1},
    (8, "explanation"): {'&gt;': 8},
    (10, "explanation"): {'&gt;': 2},
    (10, "question"): {'&gt;': 1},
    (13, "explanation"): {'&gt;': 1},
    (15, "explanation"): {'&gt;': 1},
    (18, "explanation"): {'&lt;': 1, '&gt;': 2},
    (21, "explanation"): {'&gt;': 1},
    (24, "explanation"): {'&lt;': 1},
    (26, "explanation"): {'&gt;': 1},
    (31, "explanation"): {'&gt;': 1},
    (33, "explanation"): {'&gt;': 1},
    (38, "explanation"): {'&lt;': 1, '&gt;': 1},
    (45, "explanation"): {'&gt;': 1},
    (54, "explanation"): {'&lt;': 2, '&gt;': 2},
    (56, "answer2"): {'&gt;': 1},
    (56, "explanation"): {'&lt;': 2, '&gt;': 5},
    (60, "explanation"): {'&lt;': 1, '&gt;': 1},
    (64, "explanation"): {'&lt;': 1},
    (69, "explanation"): {'&lt;': 1, '&gt;': 1},
    (73, "explanation"): {'&lt;': 2, '&gt;': 2},
    (75, "explanation"): {'&lt;': 1, '&gt;': 1},
    (81, "explanation"): {'&lt;': 2, '&gt;': 2},
    (84, "explanation"): {'&lt;': 1, '&gt;': 2},
    (88, "explanation"): {'&lt;': 2, '&gt;': 2},
    (91, "explanation"): {'&lt;': 1},
    (92, "explanation"): {'&gt;': 1},
    (97, "explanation"): {'&gt;': 1},
    (110, "explanation"): {'&lt;': 1},
    (113, "explanation"): {'&lt;': 1},
    (125, "explanation"): {'&gt;': 1},
    (142, "explanation"): {'&lt;': 1, '&gt;': 1},
    (149, "explanation"): {'&gt;': 1},
    (150, "explanation"): {'&gt;': 1},
    (151, "explanation"): {'&gt;': 1},
    (152, "explanation"): {'&gt;': 1},
    (153, "explanation"): {'&gt;': 1},
    (154, "explanation"): {'&gt;': 1},
    (155, "explanation"): {'&gt;': 1},
    (156, "explanation"): {'&gt;': 1},
    (157, "explanation"): {'&gt;': 1},
    (178, "explanation"): {'&gt;': 1},
    (191, "explanation"): {'&gt;': 1},
    (193, "explanation"): {'&gt;': 1},
    (196, "answer3"): {'&gt;': 1},
    (196, "explanation"): {'&gt;': 2},
    (196, "question"): {'&gt;': 1},
    (201, "explanation"): {'&lt;': 3, '&gt;': 4},
    (203, "explanation"): {'&lt;': 1, '&gt;': 2},
    (203, "question"): {'&gt;': 1},
}
