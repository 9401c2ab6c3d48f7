"""The distribution of Vantor_basic1's bank-wide totals over its records, so that writers of
separate record ranges can work apart: the checker holds each record to this plan, and checks
that the plan adds up to the totals of Vantor_basic1.py. A record with a twin in private1 follows
private1_plan.py (its twin shares its texts); a record with a twin in Vantor_agent is named the same
way in Vantor_agent_plan.py. Change it only together with the records it names and their twins."""

# The 105 records whose explanation holds line breaks (CR LF pairs); every other explanation is a
# single line. Records sharing an explanation are in or out together.
EXPLANATION_BREAK_RECORDS = (
    "2-3, 5-6, 8, 11-13, 16-20, 22-23, 26-27, 29, 34, 36, 38-43, 53-55, 58-61, 77, 83-87, 92-93, 99, 104, "
    "108-111, 120-122, 124, 127, 130, 134, 136-137, 139, 142, 145, 148, 150-152, 154, 156-157, 160, 163, "
    "165-167, 172-173, 176, 178-179, 182, 185-186, 188-194, 197-205, 209-212, 214-215, 217-220")

# The records with at least one run of two to five blanks inside one of their texts: exactly the
# twins of private1's records with such a run. No other record has two blanks in a row anywhere.
BLANK_RUN_RECORDS = (
    "1, 3, 5, 7, 9, 38, 40, 43, 61, 121, 124-126, 128, 142, 144, 146, 148, 154, 156, 158, 160, 162, 164, "
    "173, 175, 177, 179, 181, 183-185, 187, 189, 191, 193, 195, 197, 214, 216-219")

# The 72 double quotes: (record, field) -> count. 154, 187, 202 and 209 as their twins; the others
# where the twins in QV_ADMIN_1 hold them (that bank has no double quote in the explanations of 10 and
# 91 or in the questions of 52, 53, 57, 79-82, 85, 94 and 104).
QUOTES = {
    (10, "question"): 4,
    (12, "question"): 2, (12, "explanation"): 2,
    (52, "answer1"): 2, (52, "answer2"): 2, (52, "answer3"): 2, (52, "answer4"): 2, (52, "explanation"): 2,
    (53, "explanation"): 2,
    (57, "explanation"): 2,
    (79, "answer1"): 2, (79, "answer2"): 2, (79, "answer3"): 2, (79, "answer4"): 2, (79, "explanation"): 2,
    (80, "explanation"): 2,
    (81, "explanation"): 4,
    (82, "explanation"): 4,
    (85, "answer1"): 2, (85, "answer3"): 2, (85, "answer4"): 2, (85, "explanation"): 2,
    (91, "question"): 2,
    (94, "explanation"): 2,
    (97, "question"): 2,
    (101, "question"): 2,
    (104, "explanation"): 2,
    (106, "question"): 2,
    (136, "explanation"): 2,
    (154, "explanation"): 2,
    (187, "explanation"): 2,
    (202, "question"): 2,
    (209, "answer4"): 2,
}

# The "&" between blanks that Vantor_basic1.py leaves to us (17 of its 20): (record, field) -> count
AMP_SPACED = {
    (13, "answer1"): 1,
    (46, "explanation"): 1, (46, "reference"): 1,
    (77, "explanation"): 5,
    (102, "answer1"): 1, (102, "answer2"): 1, (102, "answer3"): 1,
    (140, "answer1"): 1, (140, "answer2"): 1, (140, "reference"): 1,
    (167, "explanation"): 2, (167, "answer1"): 1,
}
