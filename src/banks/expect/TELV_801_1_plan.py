"""Our own spread of TELV_801_1's counts over its records (see TELV_801_1.py): which records hold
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
QUESTION_BREAKS = {1: 1, 4: 1, 6: 1, 8: 1, 11: 1, 12: 1, 14: 1, 16: 1, 20: 1, 22: 1, 23: 2, 24: 1, 48: 2, 56: 1, 71: 1, 125: 4, 152: 1}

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
EXPLANATION_BREAK_RECORDS = "2-5, 7-10, 12-13, 15-19, 21-23, 25-26, 28-31, 33-34, 36, 38-40, 42-43, 45-46, 48-51, 53-54, 56-58, 60-61, 63-65, 67-69, 71-73, 75-77, 79-81, 83-84, 86-88, 90-91, 93-95, 97-99, 101-102, 104-106, 108-109, 111, 113, 115-117, 119-121, 123-125, 127-129, 131-169, 171-204"

# double quotes: (record, field) -> count
QUOTES = {
    (1, "explanation"): 2,
    (4, "explanation"): 2,
    (6, "explanation"): 2,
    (8, "explanation"): 2,
    (11, "explanation"): 2,
    (12, "explanation"): 2,
    (14, "explanation"): 2,
    (16, "explanation"): 2,
    (20, "explanation"): 2,
    (22, "explanation"): 2,
    (23, "question"): 2,
    (24, "explanation"): 2,
    (25, "explanation"): 2,
    (26, "explanation"): 2,
    (27, "explanation"): 2,
    (30, "explanation"): 2,
    (32, "explanation"): 2,
    (34, "explanation"): 2,
    (35, "explanation"): 2,
    (36, "explanation"): 2,
    (37, "explanation"): 2,
    (39, "explanation"): 2,
    (41, "explanation"): 2,
    (43, "explanation"): 2,
    (44, "explanation"): 2,
    (46, "explanation"): 2,
    (47, "explanation"): 2,
    (49, "explanation"): 2,
    (52, "explanation"): 2,
    (69, "explanation"): 4,
    (187, "question"): 2,
    (203, "answer5"): 2,
    (203, "explanation"): 2,
}

# "&lt;" and "&gt;": (record, field) -> counts
ENTITIES = {
    (1, "explanation"): {'&lt;': 1, '&gt;': 1},
    (3, "explanation"): {'&gt;': 1},
    (4, "explanation"): {'&lt;': 1, '&gt;': 1},
    (6, "explanation"): {'&lt;': 1, '&gt;': 1},
    (7, "answer1"): {'&gt;': 1},
    (7, "explanation"): {'&gt;': 1},
    (8, "explanation"): {'&lt;': 1, '&gt;': 1},
    (10, "explanation"): {'&gt;': 1},
    (10, "question"): {'&gt;': 1},
    (11, "explanation"): {'&lt;': 1, '&gt;': 1},
    (12, "explanation"): {'&lt;': 1, '&gt;': 1},
    (14, "explanation"): {'&lt;': 1, '&gt;': 1},
    (16, "explanation"): {'&lt;': 1, '&gt;': 1},
    (18, "explanation"): {'&lt;': 1, '&gt;': 2},
    (20, "explanation"): {'&lt;': 1, '&gt;': 1},
    (22, "explanation"): {'&lt;': 1, '&gt;': 1},
    (24, "explanation"): {'&lt;': 1, '&gt;': 1},
    (25, "explanation"): {'&lt;': 1, '&gt;': 1},
    (27, "explanation"): {'&lt;': 1, '&gt;': 1},
    (30, "explanation"): {'&lt;': 1, '&gt;': 1},
    (32, "explanation"): {'&lt;': 1, '&gt;': 1},
    (34, "explanation"): {'&lt;': 1, '&gt;': 1},
    (35, "explanation"): {'&lt;': 1, '&gt;': 1},
    (36, "explanation"): {'&gt;': 1},
    (37, "explanation"): {'&gt;': 1},
    (39, "explanation"): {'&gt;': 1},
    (41, "explanation"): {'&gt;': 1},
    (43, "explanation"): {'&gt;': 1},
    (44, "explanation"): {'&gt;': 1},
    (46, "explanation"): {'&gt;': 1},
    (47, "explanation"): {'&gt;': 1},
    (49, "explanation"): {'&gt;': 1},
    (52, "explanation"): {'&gt;': 1},
    (53, "explanation"): {'&gt;': 1},
    (55, "explanation"): {'&gt;': 1},
    (56, "answer2"): {'&gt;': 1},
    (56, "explanation"): {'&lt;': 2, '&gt;': 5},
    (57, "explanation"): {'&gt;': 1},
    (59, "explanation"): {'&gt;': 1},
    (60, "explanation"): {'&lt;': 1, '&gt;': 1},
    (61, "explanation"): {'&gt;': 1},
    (62, "explanation"): {'&gt;': 1},
    (64, "explanation"): {'&gt;': 1},
    (66, "explanation"): {'&gt;': 1},
    (73, "explanation"): {'&lt;': 2, '&gt;': 2},
    (75, "explanation"): {'&lt;': 1, '&gt;': 1},
    (88, "explanation"): {'&lt;': 2, '&gt;': 2},
    (125, "explanation"): {'&gt;': 1},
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
    (196, "answer3"): {'&gt;': 1},
    (196, "explanation"): {'&gt;': 1},
    (196, "question"): {'&gt;': 1},
    (203, "explanation"): {'&gt;': 1},
    (203, "question"): {'&gt;': 1},
}
