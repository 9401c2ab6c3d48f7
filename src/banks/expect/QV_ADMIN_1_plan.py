"""The distribution of QV_ADMIN_1's bank-wide totals over its records, so that writers of separate
record ranges can work apart: the checker holds each record to this plan, and checks that the plan
adds up to the totals of QV_ADMIN_1.py. Records with a twin in Vantor_basic1 follow that bank's plan
where they share its texts. Change it only together with the records it names and their twins."""

# Explanations equal in exactly these groups: those of the twins, less the reworded explanations.
SAME_EXPLANATION = [
    "23, 24", "46, 47", "50, 51, 52", "58, 59", "66, 67", "73, 74", "75, 76", "78, 79", "84, 85", "92, 93",
    "100, 101", "102, 103", "107, 108", "112, 113, 114", "129, 131", "130, 132", "142, 143, 144", "157, 158",
    "160, 161", "164, 183, 184, 185", "168, 189", "177, 178", "187, 188", "190, 191, 193", "192, 194, 195",
    "198, 199", "201, 202", "203, 204", "206, 207", "210, 211"]

# The 70 double quotes: (record, field) -> count. Where the twin shares the text, as its twin.
QUOTES = {
    (10, "question"): 4,
    (44, "answer1"): 2, (44, "answer2"): 2, (44, "answer3"): 2, (44, "answer4"): 2, (44, "explanation"): 2,
    (45, "explanation"): 2,
    (49, "explanation"): 2,
    (71, "answer1"): 2, (71, "answer2"): 2, (71, "answer3"): 2, (71, "answer4"): 2, (71, "explanation"): 2,
    (72, "explanation"): 2,
    (73, "explanation"): 4,
    (74, "explanation"): 4,
    (77, "answer1"): 2, (77, "answer3"): 2, (77, "answer4"): 2, (77, "explanation"): 2,
    (83, "question"): 2,
    (86, "explanation"): 2,
    (89, "question"): 2,
    (93, "question"): 2,
    (96, "explanation"): 2,
    (98, "question"): 2,
    (128, "explanation"): 2,
    (146, "explanation"): 2,
    (179, "explanation"): 2,
    (191, "question"): 2,
    (194, "question"): 2,
    (201, "answer4"): 2,
}

# The "&" between blanks that QV_ADMIN_1.py leaves to us (all 19): (record, field) -> count
AMP_SPACED = {
    (38, "explanation"): 1, (38, "reference"): 1,
    (69, "explanation"): 5,
    (94, "answer1"): 1, (94, "answer2"): 1, (94, "answer3"): 1,
    (118, "answer4"): 1, (118, "answer5"): 1,
    (132, "answer1"): 1, (132, "answer2"): 1, (132, "reference"): 1,
    (159, "explanation"): 2, (159, "answer1"): 1,
    (182, "reference"): 1,
}

# Line breaks ("<br>") of the 97 multi-line explanations: breaks -> records; 295 in all. Every other
# explanation is a single line. Records sharing an explanation have the same number.
EXPLANATION_BREAK_COUNTS = {
    1: "2, 5, 29, 31-35, 53, 75-76, 100-103, 119, 122, 126, 134, 137, 140, 146, 149, 155, "
        "164-165, 168, 171, 174, 177-178, 183-186, 189-195, 203-204, 210-211",
    2: "6, 78-79, 96, 116, 129, 131, 148, 159, 180-182, 196-197, 201-202, 206-207, 209",
    3: "77, 91, 212",
    4: "50-52",
    5: "142-144, 152",
    6: "16, 19, 46-47, 217, 219, 221",
    7: "3, 8",
    8: "13, 20, 22",
    9: "27, 69, 84-85, 112-114, 157-158, 170",
}
