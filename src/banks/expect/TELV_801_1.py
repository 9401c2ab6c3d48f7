"""Expected shape of bank TELV_801_1 (the first networking set of the exam-option frame): what the
bank must hold. Most record-level facts are fixed only as counts: which records hold which category,
type, number of answers, lesson, empty reference, line breaks, entities and double quotes is spread
over the records by TELV_801_1_plan.py, and the checker holds the plan to these counts. Record
numbers are written as ranges ("1-4, 9")."""

MODULE = "TELV_801_1"
GENERATION = "B"                 # reset of records 1 to 1000 and of the category names
RECORD_FORM = "exam-option"
COUNT = 204

HEADER = {
    "test_description": "Covers the objectives of the TELV certification exam TX0-801, including its two "
                        "component exams INTRONET (TX0-811) and SORVEL (TX0-816).",
    "part_number": "39126",
    "test_id": "39126",
    "prod_name": "TELV: TX0-801 Test #1",
    "test_version": "5.12",
    "test_title": "TELV: TX0-801 Test #1",
    "use_categories": -1,
    "bank_question_count": "204",
}

# category -> (name, {type: records}); the records of each category are the plan's
CATEGORY_TYPES = {
    1: ("Design and Support INTRONET", {"single_answer": 17, "multi_answer": 4, "fill_in_the_blank": 0}),
    2: ("Implementation and Operarion INTRONET", {"single_answer": 57, "multi_answer": 3, "fill_in_the_blank": 0}),
    3: ("Technology INTRONET", {"single_answer": 75, "multi_answer": 34, "fill_in_the_blank": 1}),
    4: ("Simulator Question INTRONET", {"single_answer": 12, "multi_answer": 1, "fill_in_the_blank": 0}),
}

# type -> {flags: records}: 145 ordinary single-answer records with one flag, 16 exercise records
# (typed single_answer) without flags but record 131 (one flag); 42 multi-answer records
TYPE_FLAGS = {
    "single_answer": {0: 15, 1: 146},
    "multi_answer": {1: 1, 2: 24, 3: 12, 4: 4, 5: 1},
    "fill_in_the_blank": {1: 1},
}
TOTAL_FLAGS = 253
# answers per type: ordinary single-answer 4 (27), 5 (61), 6 (57); multi-answer 3 (1), 4 (4), 5 (9),
# 6 (28); the exercise records as EXERCISES below gives them
TYPE_ANSWER_COUNTS = {
    "single_answer": {1: 6, 2: 3, 3: 4, 4: 28, 5: 62, 6: 58},
    "multi_answer": {3: 1, 4: 4, 5: 9, 6: 28},
    "fill_in_the_blank": {1: 1},
}
FILL_IN = "168"
FILL_IN_ANSWERS = {168: (1, None, None)}
FILL_IN_FORM = {168: "small-words"}          # two lower-case words
# 132: five answers, only answer 2 flagged; 19 and 148: see PAIRS
MULTI_ANSWER_SLOTS = {132: [2], 19: [2, 4], 148: [1, 4, 6]}
# the exercise records flag nothing, but the lab record 131 its answer 1
SINGLE_WITH_FLAGS = {3: [], 18: [], 28: [], 125: [], 131: [1], 149: [], 150: [], 151: [], 152: [], 153: [],
                     154: [], 155: [], 156: [], 157: [], 163: [], 178: []}

# ---- exercise records ----
EXERCISE_TEST_ID = "39126"
_S = "xxsim"
# record -> marker, checks (key words in answer order), form, lab, clue, category
EXERCISES = {
    3: {"marker": _S, "checks": ["hostname"], "category": 4},
    18: {"marker": _S, "checks": ["e0_ip_address", "e0_subnet_mask", "e0_shutdown_state"], "clue": True,
         "category": 4},
    28: {"marker": "xxxdnd", "number": "10", "reference": True, "category": 3},
    125: {"marker": _S, "checks": ["hostname", "host_hosta1", "host_hosta2", "host_hostb1", "host_hostb2"],
          "form": "equals", "lab": "basicip", "clue": True, "category": 4},
    131: {"marker": "xxxmssim", "category": 3},
    # The address and mask of this record's check stand joined by one blank, as the simulator reports
    # them (as it does for records 134 and 135 of the second set): joined by "_" the check could never
    # be met, and the key's value form requires the blank.
    149: {"marker": _S, "checks": ["s0_description", "s0_ip_address_and_subnet_mask", "s0_shutdown_state"],
          "form": "equals", "clue": True, "category": 4},
    150: {"marker": _S, "checks": ["e0_description", "e0_ip_address_and_subnet_mask", "e0_shutdown_state"],
          "clue": True, "category": 4},
    151: {"marker": _S, "checks": ["secret_password", "console_password"], "clue": True, "category": 4},
    152: {"marker": _S, "checks": ["secret_password", "e0_ip_address_and_subnet_mask", "e0_shutdown_state",
                                   "vty_password", "console_password", "vty_login"], "clue": True, "category": 4},
    153: {"marker": _S, "checks": ["hostname", "e0_ip_address_and_subnet_mask", "e0_shutdown_state"],
          "lab": "basicip", "blank_before": [3], "clue": True, "category": 4},
    154: {"marker": _S, "checks": ["enable_password"], "category": 4},
    155: {"marker": _S, "checks": ["hostname"], "category": 4},
    156: {"marker": _S, "checks": ["e0_ip_address", "e0_subnet_mask"], "category": 4},
    157: {"marker": _S, "checks": ["e0_ip_address", "e0_subnet_mask"], "category": 4},
    163: {"marker": "xxxdnd", "number": "11", "category": 3},
    178: {"marker": _S, "checks": ["hostname", "secret_password", "vty_password", "vty_login"], "clue": True,
          "category": 3},
}
# the 36 checks write their truth values in exactly these spellings
TRUTH_SPELLINGS = ("true", "false", "False", "FALSE")

# ---- pictures, exhibits, lessons ----
# diagram slot 1: exercise markers, and ten pictures (eight files; the names are free, fixed are the
# records, the pairs showing one picture, the extensions and the shared prefix)
DIAGRAMS = {r: v["marker"] for r, v in EXERCISES.items()}
DIAGRAMS.update({
    9: "39126_TELV_branch.jpg", 159: "39126_TELV_branch.jpg",
    35: "39126_TELV_campus.jpg", 36: "39126_TELV_campus.jpg",
    43: "39126_TELV_wanlinks.jpg", 110: "39126_TELV_subnets.jpg",
    111: "39126_TELV_pathA.jpg", 112: "39126_TELV_pathB.gif", 113: "39126_TELV_stp.GIF",
    161: "39126_TELV_layers.jpg",
})
PICTURES = {"distinct": 8, "extensions": {".jpg": 6, ".gif": 1, ".GIF": 1}, "prefix": r"^\d{5}_TELV_",
            "same": ["9, 159", "35, 36"]}
EXHIBITS = {71: "39126_TELV_routes.txt", 125: ["", "basicip"], 153: ["", "basicip"]}
MEDIA = {
    "39126_TELV_branch.jpg": "a branch office: workstations and a server on a switch, the branch router Branch "
                             "(e0 192.0.2.1/24) and its serial link to the head office (198.51.100.0/30)",
    "39126_TELV_campus.jpg": "a campus: two access switches, a distribution switch and the router, with VLANs",
    "39126_TELV_wanlinks.jpg": "three offices joined by serial links, with the DCE and DTE ends marked",
    "39126_TELV_subnets.jpg": "a router with four LANs of different sizes to address from one block",
    "39126_TELV_pathA.jpg": "host A, a switch, router R1 and a server, one fault (a wrong default gateway)",
    "39126_TELV_pathB.gif": "the same path with two faults (a down serial link and a wrong mask)",
    "39126_TELV_stp.GIF": "three switches in a triangle, bridge IDs and the blocked port",
    "39126_TELV_layers.jpg": "the seven layers beside the four of the TCP/IP model",
    "39126_TELV_routes.txt": "the routing table of router R2, as show routing prints it",
}
# 36 lessons: 33 numbers of one to three digits and three ranges, 33 and 34 sharing one; no other
# value twice (the values are the plan's)
TUTOR_TOTALS = {"records": 36, "ranges": "33, 34, 43", "shared": ["33, 34"]}

# ---- references and clues ----
REFERENCE_DEFAULT_FORM = "url"               # a web address beginning "http://"
REFERENCE_FORMS = {38: "url-words"}          # the address, four blanks and three words
REFERENCE_EMPTY_COUNT = 72                   # which ones: the plan (every exercise record but 28)
TRANSCRIPTS = {"records": "18, 125, 149-153, 178", "lines": (10, 22), "chars": (258, 688)}
HINTS = {"records": "17, 60, 185", "chars": (22, 81)}

# ---- equal texts ----
SAME_QUESTION = [("19, 148", None), ("111, 112", None)]
SAME_EXPLANATION = ["19, 148"]
PAIRS = {
    "19, 148": {"same": ["question", "explanation", "reference", "category", "answer3", "answer4", "answer5"],
                "differ": ["answer1", "answer2", "answer6", "flags"]},
    "111, 112": {"same": ["question", "answer1", "answer2", "answer3", "answer4"],
                 "differ": ["diagram", "type", "flags", "explanation", "reference"]},
}

# ---- characters and markup ----
# only "<br>" as a tag: 1092 times, in 167 explanations and 17 question texts, never in an answer
BR_TOTAL = 1092
EXPLANATIONS_WITH_BREAKS = 167
QUESTIONS_WITH_BREAKS = 17
ENTITY_TOTALS = {"&lt;": 26, "&gt;": 70}
AMP = {(1, "answer4"): (1, "spaced"), (2, "answer4"): (1, "spaced")}
AMP_TOTAL = 2
QUOTE_RECORD_COUNT = 32                      # records holding the double-quote character
QUOTES_TOTAL = None                          # not fixed
NON_ASCII = {
    "\u2026": {(62, "explanation"): 2},      # the ellipsis, twice
    "\u201d": {(125, "question"): 1},        # the right double quotation mark
    "\u2013": {(181, "explanation"): "any"},  # the en dash
}
EXPLANATION_EMPTY_LINES = None               # not fixed
EXPLANATION_BREAKS_MAX = 40                  # a bound of the checker, not of the bank
BLANK_RUN_MAX = 24                           # a bound of the checker (help listings in transcripts)

# ---- lengths ----
PIECES_FIXED = False
EXPLANATION_LENGTH = {170: 31, 56: 2120}
LONGEST = {"question": (558, "125"), "explanation": (2120, "56"), "answer": (170, None)}
SHORTEST = {"question": (22, "128"), "explanation": (31, "170")}

NO_TWIN = "1-204"
