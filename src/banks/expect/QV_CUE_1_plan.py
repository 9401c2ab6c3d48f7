"""The distribution of QV_CUE_1's bank-wide totals over its records, so that writers of separate
record ranges can work apart: the checker holds each record to this plan, and checks that the plan
adds up to the totals of QV_CUE_1.py. Records with a twin in Vantor_agent follow that bank's plan
where they share its texts. Change it only together with the records it names and their twins."""

# The 53 records with five answers: those whose twins have five (28 has one more than its twin),
# and 29 of this bank's own.
ANSWER_COUNTS = {
    5: "4, 8, 9, 16, 26, 28, 41, 49, 72, 74, 77, 78, 79, 88, 89, 92, 93, 112, 117, 120, 122, 128, 130, 131, "
       "42, 132, 136, 138, 143, 145, 147, 150, 152, 154, 156, 158, 160, 162, 165, 170, 172, 175, 178, 182, 186, "
       "188, 193, 198, 201, 203, 205, 208, 210",
}

# Line breaks ("<br>") of the 102 multi-line explanations: breaks -> records; 323 in all. Every other
# explanation is a single line. Records sharing an explanation have the same number.
EXPLANATION_BREAK_COUNTS = {
    1: "2, 13, 18-19, 24, 27-30, 33, 36, 46, 51, 53, 134, 136-140, 142, 144, 148-150, 152, 157, "
        "160, 162, 164, 168-169, 173-180, 182-183, 190-191, 198, 201-203",
    2: "4-5, 10, 44, 54, 59, 143, 161, 163, 181, 211",
    3: "23",
    5: "62-68, 71-72, 74-79, 113-117, 204, 206",
    6: "81, 92, 99-100, 103, 110, 186, 188, 192, 199-200",
    7: "133, 135, 165-167",
    8: "193-195",
    15: "88",
}

# The 52 records with a run of two or three blanks inside one of their texts; no other record has
# two blanks in a row anywhere.
BLANK_RUN_RECORDS = (
    "1, 5, 8, 10, 12-13, 19, 22, 24, 27, 29, 31, 33, 36, 39-41, 43, 45, 47, 132-133, 135-136, 139, "
    "141, 143, 145-148, 151-156, 158-162, 165-167, 173, 176-177, 180, 205, 207, 210")
