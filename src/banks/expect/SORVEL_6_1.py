"""Expected shape of bank SORVEL_6_1 (the second networking set of the exam-option frame): what the
bank must hold. Where the bank is fixed only by counts (which records hold which category, how many
answers and flags, line breaks, entities and double quotes, the lesson values), SORVEL_6_1_plan.py
spreads them over the records and the checker holds the plan to these counts. Record numbers are
written as ranges ("1-4, 9")."""

MODULE = "SORVEL_6_1"
GENERATION = "B"                 # reset of records 1 to 1000 and of the category names
RECORD_FORM = "exam-option"
COUNT = 188

# The set runs under the test id the first set writes: it writes neither test_id nor part_number.
HEADER = {
    "test_description": "Database for SORVEL.",
    "prod_name": "TELV: TX0-801 Test #1",
    "test_version": "5.11",
    "test_title": "TELV: TX0-801 Test #1",
    "use_categories": -1,
    "bank_question_count": "188",
}
HEADER_NOT_WRITTEN = ("test_id", "part_number")

# category -> (name, {type: records}); choice, fill-in and exercise records together (the exercise
# records are typed single_answer, but simulator record 122 multi_answer). The records of each
# category are the plan's, but for the fill-in and exercise records, which EXERCISES and FILL_IN place.
CATEGORY_TYPES = {
    1: ("Planning and Design SORVEL", {"single_answer": 37, "multi_answer": 3, "fill_in_the_blank": 5}),
    2: ("Implementation and Operations SORVEL", {"single_answer": 31, "multi_answer": 6, "fill_in_the_blank": 2}),
    3: ("Troubleshooting SORVEL", {"single_answer": 23, "multi_answer": 4, "fill_in_the_blank": 0}),
    4: ("Technology SORVEL", {"single_answer": 46, "multi_answer": 6, "fill_in_the_blank": 4}),
    5: ("Simulator Question SORVEL", {"single_answer": 20, "multi_answer": 1, "fill_in_the_blank": 0}),
}

# type -> {flags: records}: choice single-answer 114 with one flag, 10 with two, 4 with three, 2 with
# four; 26 exercise records without a flag and simulator record 162 with two; multi-answer: 109 with
# one flag, 12 with two, 4 with three, 2 with four, and simulator record 122 with none; fill-in: 8
# with one accepted answer, 157 with two, 32 and 79 with five
TYPE_FLAGS = {
    "single_answer": {0: 26, 1: 114, 2: 11, 3: 4, 4: 2},
    "multi_answer": {0: 1, 1: 1, 2: 12, 3: 4, 4: 2},
    "fill_in_the_blank": {1: 8, 2: 1, 5: 2},
}
TOTAL_FLAGS = 221
# answers per type: choice single-answer 3 (7), 4 (23), 5 (45), 6 (55); simulator records 2 (6), 3 (2),
# 4 (4, one of them 122, typed multi_answer), 5 (5), 6 (5); drag-and-drop 1 (6); choice multi-answer 4 (3),
# 5 (6), 6 (10); fill-in 1 (8), 2 (1), 5 (2)
TYPE_ANSWER_COUNTS = {
    "single_answer": {1: 6, 2: 6, 3: 9, 4: 26, 5: 50, 6: 60},
    "multi_answer": {4: 4, 5: 6, 6: 10},
    "fill_in_the_blank": {1: 8, 2: 1, 5: 2},
}
ANSWER_COUNTS_STATED = {3: "136, 163, 171, 175, 179, 183, 187", 5: "32, 79", 2: "157",
                        1: "160, 161, 164, 170, 174, 178, 182, 186"}

FILL_IN = "32, 79, 157, 160, 161, 164, 170, 174, 178, 182, 186"
FILL_IN_ANSWERS = {32: (5, None, None), 79: (5, None, None), 157: (2, None, None), 160: (1, 2, 2),
                   161: (1, None, None), 164: (1, 1, 1), 170: (1, None, None), 174: (1, None, None),
                   178: (1, None, None), 182: (1, None, None), 186: (1, None, None)}
FILL_IN_FORM = {
    32: "one-subnet",                    # five addresses sharing their first three numbers
    79: "cases",                         # one two-word command in five letter cases
    157: ("capitals", "small-words"),    # an abbreviation, then its spelled-out form
    160: "digits", 161: "hex", 164: "digits",
    170: "dotted", 174: "dotted", 178: "dotted", 182: "dotted", 186: "dotted",
}
FILL_IN_FLAGS = {32: [1, 2, 3, 4, 5], 79: [1, 2, 3, 4, 5], 157: [1, 2]}
# the fill-in records' categories, fixed record by record (the plan places every other record)
FIXED_CATEGORIES = {32: 2, 79: 2, 157: 4, 160: 4, 161: 4, 164: 4, 170: 1, 174: 1, 178: 1, 182: 1, 186: 1}
# 109: a multi-answer record with one flag, on answer 2
MULTI_ANSWER_SLOTS = {109: [2]}
# single-answer choice records flagging several answers; 163 (three answers) flags answer 1; the
# exercise records flag nothing, but simulator record 162 its answers 1 and 2
SINGLE_WITH_FLAGS = {
    8: [1, 2, 3], 9: [4, 6], 16: [1, 2, 3, 4], 19: [1, 2, 3, 4], 24: [3, 4, 6], 41: [2, 3], 42: [1, 5],
    44: [1, 2], 56: [3, 6], 83: [1, 5], 84: [1, 2, 3], 85: [2, 4], 96: [2, 3, 4], 139: [1, 2], 144: [1, 2],
    148: [1, 3], 163: [1], 162: [1, 2],
    89: [], 90: [], 91: [], 92: [], 93: [], 94: [], 123: [], 124: [], 125: [], 126: [], 127: [], 128: [],
    129: [], 130: [], 131: [], 132: [], 133: [], 134: [], 135: [], 154: [],
    152: [], 165: [], 166: [], 167: [], 168: [], 169: [],
}

# ---- exercise records ----
EXERCISE_TEST_ID = "39126"
_S = "xxsim"
_ADMIN = ["hostname", "secret_password"]
_RIP = ["rip_enabled", "rip_network_1"]
_IGRP = ["igrp_enabled", "igrp_network_1", "igrp_as_number"]
_VTY = ["vty_password", "vty_login"]
_S0 = ["s0_ip_address", "s0_subnet_mask"]
_NAT = ["e0_ip_address_and_subnet_mask", "s0_ip_address_and_subnet_mask", "e0_nat_inside", "s0_nat_outide",
        "ip_nat_inside_source_static"]
# record -> marker, checks (key words in answer order), form, lab, blanks before values, clue, category.
# The one blank before the value of 154's first check is fixed; the four other blanks before a truth
# value (93, 126, 131, 135) are placed by choice, so that the two sets write six in all.
EXERCISES = {
    89: {"marker": _S, "checks": _IGRP, "clue": True, "category": 5},
    90: {"marker": _S, "checks": _IGRP, "clue": True, "category": 5},
    91: {"marker": _S, "checks": _RIP, "clue": True, "category": 5},
    92: {"marker": _S, "checks": _RIP, "clue": True, "category": 5},
    93: {"marker": _S, "checks": ["s0_cdp_enabled", "e0_cdp_enabled"], "blank_before": [1], "clue": True, "category": 5},
    94: {"marker": _S, "checks": ["e0_cdp_enabled", "s0_cdp_enabled"], "clue": True, "category": 5},
    122: {"marker": _S, "checks": _ADMIN + _S0, "clue": True, "category": 5},        # typed multi_answer
    123: {"marker": _S, "checks": _ADMIN + _VTY, "clue": True, "category": 5},
    124: {"marker": _S, "checks": _ADMIN + _RIP, "clue": True, "category": 5},
    125: {"marker": _S, "checks": _ADMIN + _RIP + _VTY, "clue": True, "category": 5},
    126: {"marker": _S, "checks": ["eigrp_network_1", "eigrp_enabled", "eigrp_as_number"] + _VTY, "blank_before": [5],
          "clue": True, "category": 5},
    127: {"marker": _S, "checks": _ADMIN + _S0 + _VTY, "clue": True, "category": 5},
    128: {"marker": _S, "checks": ["e0_ip_address", "e0_subnet_mask"] + _S0 + ["s0_encap"], "clue": True, "category": 5},
    129: {"marker": _S, "checks": _ADMIN + ["igrp_network_1", "igrp_network_2", "igrp_enabled", "igrp_as_number"],
          "clue": True, "category": 5},
    130: {"marker": _S, "checks": _ADMIN + _RIP + _VTY, "clue": True, "category": 5},
    131: {"marker": _S, "checks": ["igrp_network_1", "igrp_enabled", "igrp_as_number", "s0_encap", "s0_clock_rate"],
          "blank_before": [2], "clue": True, "category": 5},
    132: {"marker": _S, "checks": _ADMIN + _S0 + _VTY, "clue": True, "category": 5},
    133: {"marker": _S, "checks": ["s0_clock_rate"] + _S0 + ["s0_encap"], "clue": True, "category": 5},
    134: {"marker": _S, "checks": _NAT, "form": "equals", "clue": True, "category": 5},
    135: {"marker": _S, "checks": _NAT, "form": "equals", "blank_before": [3], "clue": True, "category": 5},
    152: {"marker": "xxxdnd", "number": "6", "category": 1},
    154: {"marker": _S, "checks": _RIP, "form": "equals", "lab": "basicip", "blank_before": [1], "clue": True,
          "category": 5},
    162: {"marker": _S, "checks": ["e0_ip_address", "e0_subnet_mask"], "category": 4},
    165: {"marker": "xxxdnd", "number": "1", "category": 2},
    166: {"marker": "xxxdnd", "number": "2", "category": 3},
    167: {"marker": "xxxdnd", "number": "3", "category": 4},
    168: {"marker": "xxxdnd", "number": "4", "category": 4},
    169: {"marker": "xxxdnd", "number": "5", "category": 4},
}
# the spellings of the truth values in these checks: "True" once, beside "true" and "false"
TRUTH_SPELLINGS = ("true", "false", "True")

# ---- pictures, exhibits, lessons ----
# diagram slot 1: the exercise markers, and eleven pictures in seven files (the names are free; fixed
# are the records, the pairs and the triple showing one picture, the kinds of file and what they show)
DIAGRAMS = {r: v["marker"] for r, v in EXERCISES.items()}
DIAGRAMS.update({
    32: "39172_SORVEL_stub.jpg", 33: "39172_SORVEL_stub.jpg",
    95: "39172_SORVEL_framerelay.jpg",
    106: "39172_SORVEL_acl.gif",
    113: "39172_SORVEL_stp.jpg", 114: "39172_SORVEL_stp.jpg",
    137: "39172_SORVEL_stub2.jpg",
    147: "39172_SORVEL_stdacl.jpg",
    148: "39172_SORVEL_ftp.jpg", 150: "39172_SORVEL_ftp.jpg", 153: "39172_SORVEL_ftp.jpg",
})
# 106's exhibit, the candidate access lists, has the stem of its picture
PICTURES = {"distinct": 7, "extensions": {".jpg": 6, ".gif": 1}, "prefix": r"^39172_SORVEL_",
            "same": ["32, 33", "113, 114", "148, 150, 153"], "stem_as_exhibit": "106"}
_OUTPUTS = ["39172_SORVEL_r2routing.txt", "39172_SORVEL_r2interfaces.txt", "39172_SORVEL_r2neighbours.txt"]
EXHIBITS = {106: "39172_SORVEL_acl.txt", 116: "39172_SORVEL_interfaces.txt", 138: _OUTPUTS, 139: _OUTPUTS,
            150: "39172_SORVEL_ftpacl.txt", 154: ["", "basicip"]}
MEDIA = {
    "39172_SORVEL_stub.jpg": "a stub network without addresses: a LAN of hosts behind one router with a single "
                             "link to the provider",
    "39172_SORVEL_framerelay.jpg": "four offices joined by frame-relay circuits to the head office",
    "39172_SORVEL_acl.gif": "the network of an access-list question: two LANs, a server LAN and the router "
                            "between them",
    "39172_SORVEL_acl.txt": "the candidate access lists of the access-list question",
    "39172_SORVEL_stp.jpg": "four switches joined by redundant links, with bridge IDs and link speeds",
    "39172_SORVEL_stub2.jpg": "a small stub network with its addresses and the provider's router",
    "39172_SORVEL_stdacl.jpg": "a network with a standard access list applied to one router interface",
    "39172_SORVEL_ftp.jpg": "a network with a file-transfer server behind a router",
    "39172_SORVEL_interfaces.txt": "an interface status listing of a router with a serial link fault",
    "39172_SORVEL_r2routing.txt": "router R2's show routing",
    "39172_SORVEL_r2interfaces.txt": "router R2's show interfaces",
    "39172_SORVEL_r2neighbours.txt": "router R2's show neighbours",
    "39172_SORVEL_ftpacl.txt": "the access list on the router in front of the file-transfer server",
}
# 37 lessons, in records 1 to 86 only, all numbers rising with the record from 1 to 257; record 32's is
# two consecutive numbers, the range that the first set's record 43 names too (the values are the plan's)
TUTOR_TOTALS = {"records": 37, "ranges": "32", "shared": [], "rising": (1, 257),
                "which": "1-3, 7, 14-15, 18-19, 21-22, 25, 27-28, 32, 38-39, 41, 44, 46, 48-52, 58-61, 63-65, 72, "
                         "76, 78, 83, 85-86"}

# ---- references and clues ----
REFERENCE_DEFAULT_FORM = "url"               # a web address beginning "http://"
REFERENCE_EMPTY = ("29-30, 32-33, 62, 66-67, 70, 72-80, 83-84, 86-97, 105, 113-135, 137-154, 160, 162, "
                   "165-169")
REFERENCE_EMPTY_COUNT = 80
# the 21 simulator transcripts: 167 to 420 characters and 6 to 14 lines. None has five lines: no task
# of this set can be done in a session of five console lines that holds 167 characters or more, the
# prompts of the practice router being short.
TRANSCRIPTS = {"records": "89-94, 122-135, 154", "lines": (6, 14), "chars": (167, 420)}
# one-line clues: two hint sentences, the number of a standards document, a web address, and the same
# hint on the number format on the five fill-in records that open the shared explanations
_FORMAT_HINT = (28, "the hint on the number format, the same on the five fill-in records")
CLUES = {42: (67, "a hint sentence"), 76: (84, "a hint sentence"), 99: (8, "the number of a standards document"),
         170: _FORMAT_HINT, 174: _FORMAT_HINT, 178: _FORMAT_HINT, 182: _FORMAT_HINT, 186: _FORMAT_HINT}
HINTS = {"records": "42, 76, 99, 146, 170, 174, 178, 182, 186", "chars": (8, 84), "url": "146",
         "same": ["170, 174, 178, 182, 186"]}

# ---- equal texts ----
SAME_QUESTION = []                           # no two records share a question text
SAME_EXPLANATION = ["170-173", "174-177", "178-181", "182-185", "186-188", "126, 128", "159, 160"]

# ---- characters and markup ----
# only "<br>", lower case: in 151 explanations, 27 question texts and answers of five records
EXPLANATIONS_WITH_BREAKS = 151
QUESTIONS_WITH_BREAKS = 27
ANSWER_BREAK_RECORDS = "118, 119, 139, 148, 153"
ENTITY_EXPLANATIONS = 31                     # console output with "<" or ">" in 31 explanations
QUOTE_RECORD_COUNT = 32                      # records holding the double-quote character
QUOTES_TOTAL = None                          # not fixed
NON_ASCII_CHARS = "\u2018\u2019\u201c\u201d\u2026"   # a few typographic quotes or an ellipsis (where: the plan)
EXPLANATION_EMPTY_LINES = None               # not fixed
EXPLANATION_BREAKS_MAX = 40                  # a bound of the checker, not of the bank
BLANK_RUN_MAX = 24                           # a bound of the checker (help listings in transcripts)

# ---- lengths ----
PIECES_FIXED = False
EXPLANATION_LENGTH = {48: 66, 16: 2025}
# answers up to 313 characters, in record 120 (the slot is free)
LONGEST = {"question": (696, "120"), "explanation": (2025, "16"), "answer": (313, [(120, 2)])}
SHORTEST = {"question": (26, "160"), "explanation": (66, "48")}

NO_TWIN = "1-188"
