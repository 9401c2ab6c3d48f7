"""The distribution of Vantor_agent's bank-wide totals over its records, so that writers of
separate record ranges can work apart: the checker holds each record to this plan, and checks
that the plan adds up to the totals of Vantor_agent.py. Records with a twin in private1 or
Vantor_basic1 follow those banks' plans (a twin shares its texts); the repeated block's records
52-57 and 59-76 follow 20-25 and 27-44. Change it only together with the records it names and
their twins."""

# Line breaks (CR LF pairs) of the 118 multi-line explanations: pairs -> records; 456 in all. Every
# other explanation is a single line. Records sharing an explanation have the same number.
EXPLANATION_BREAK_COUNTS = {
    1: "2, 8, 14, 16, 19-21, 24, 27, 30, 33-34, 38-41, 44-45, 47, 50, 52-53, 56, 59, 62, 65-66, 70-73, "
       "76-82, 90-91, 93",
    2: "4-5, 11, 36-37, 68-69, 83-84, 88-89",
    4: "26, 58",
    5: "94-105, 108-119, 127-128, 202-213",
    6: "120, 131, 133, 147, 170, 178-179, 182, 194, 197",
    8: "121-126, 132, 134-140, 148",
    15: "156",
}

# The 21 texts in which a line ends with a blank before its line break; no other text has a blank
# before a line break.
LINE_END_BLANK_TEXTS = [(r, "explanation") for r in
                        (120, 131, 133, 147, 170, 178, 179, 182, 194, 197, 202, 203, 204, 205, 206, 207,
                         208, 209, 210, 211, 212)]

# The records with at least one run of two to five blanks inside one of their texts: exactly the
# twins of private1's records with such a run, and their repeats in the block. No other record
# has two blanks in a row anywhere.
BLANK_RUN_RECORDS = (
    "1, 3, 5, 7, 9, 11, 13-16, 18-19, 21, 23, 25, 27, 29, 31-33, 35, 37-38, 40, 42, 44, 46-47, 53, 55, 57, "
    "59, 61, 63-65, 67, 69-70, 72, 74, 76, 93")

# Explanations equal in exactly these groups (160 different explanations in the bank). Records 1-93
# follow their twins and the block; from 94 on, neighbours share, and the records with twins in
# QV_CUE_1 share as their twins there do.
SAME_EXPLANATION = [
    "9, 10", "20, 38, 39, 40, 52, 70, 71, 72", "21, 53", "22, 54", "23, 55", "24, 44, 45, 56, 76", "25, 57",
    "26, 58", "27, 59", "28, 60", "29, 61", "30, 62", "31, 63", "32, 64", "33, 34, 65, 66", "35, 67", "36, 68",
    "37, 69", "41, 73", "42, 43, 74, 75", "77, 78, 80", "79, 81, 82", "85, 86", "88, 89", "90, 91",
    "94, 95, 96", "100, 101", "102, 103", "104, 105", "106, 107", "108, 109", 
    "112, 113", "114, 115", "116, 117", "118, 119", "121, 122", "123, 124", "125, 126", "127, 128", "129, 130",
    "134, 135", "136, 137", "141, 142, 144", "145, 146", "149, 150", "151, 152", "154, 155", "157, 158",
    "159, 160", "161, 162", "163, 164", "165, 166", "172, 173", "174, 175, 176, 177",
    "184, 185", "186, 187, 188, 189", "190, 191", "192, 193", "195, 196", "198, 199", "200, 201", "219, 220",
    "235, 236", "238, 240"]
