"""The question banks: header values, categories and record counts.

A bank's records come from its assembly list (assembly/<module>/); a bank is embedded in the
program only when every one of its records is placed.
"""

# The question author's mailbox, shown in the About box and used for feedback on a question.
MAILBOX = "questions@kerav.example.com"

BANKS = [
    {
        "module": "private1",
        "generation": "A",
        "test_id": "41392",
        "mailbox": MAILBOX,
        "description": "Covers objectives for the Halmer Dynamics Vantor exam 415-306.",
        "prod_name": "QV Introduction to Vantor KPX Test #1",
        "categories": ["Pre-Installation", "WorldView", "Enterprise Management", "Agent Technology"],
        "count": 206,
    },
    {
        "module": "Vantor_basic1",
        "generation": "A",
        "test_id": "41507",
        "mailbox": MAILBOX,
        "description": "Covers objectives for the Halmer Dynamics Vantor KPX Basics exam 415-302.",
        "prod_name": "QV Vantor KPX Basics Test #1",
        "categories": ["Configuration", "Worldview", "Enterprise Management", "Agent Technology"],
        "count": 224,
    },
    {
        "module": "Vantor_agent",
        "generation": "A",
        "test_id": "43749",
        "mailbox": MAILBOX,
        "description": "Covers the objectives for Vantor KPX Agent Technology exam (415-309)",
        "prod_name": "QV Vantor KPX Agent Technology Test #1",
        "categories": ["Agent Technology Architecture", "Managed Objects and Management Policy",
                       "Implementing Agent Policy", "Configuring the DSM", "Configuring the Agent Node"],
        "count": 245,
    },
    {
        "module": "QV_CUE_1",
        "generation": "B",
        "test_id": "43852",
        "mailbox": MAILBOX,
        "description": "Covers objectives for the Halmer Dynamics Vantor KPX Advanced Administration and "
                       "Implementation Exam (415-377), which counts towards certification as a Certified "
                       "Vantor Engineer.",
        "prod_name": "Vantor KPX Advanced Admin and Implementation #1",
        "categories": ["Vantor Architecture", "Agent Technology", "Event Management", "Worldview & COR",
                       "Fault Tolerance", "Options"],
        "count": 211,
    },
    {
        "module": "QV_ADMIN_1",
        "generation": "B",
        "test_id": "43857",
        "mailbox": MAILBOX,
        "description": "Covers objectives for the Halmer Dynamics Vantor KPX Administration and "
                       "Implementation Exam (415-341), which counts towards certification as a Certified "
                       "Vantor Engineer.",
        "prod_name": "Vantor KPX Admin and Implementation Test #1",
        "categories": ["Installation & Configuration", "Working with Worldview",
                       "Working with Enterprise Managers", "Managing the Enterprise using Agents",
                       "Review of Enterprise Management Concepts"],
        "count": 222,
    },
]

# The banks of the exam-option frame of the quiz options window: the two sets of the networking
# certification TELV and their combination (NETWORK_GLOSSARY.md). No test id routes to them; the
# frame loads them by module name. All three run under the id that the first one writes, so the
# other two leave test_id and part_number as they are. Their records take the "exam-option" form
# (examoption.py): HTML texts, plain clues, pictures, exhibits and lessons.
TELV_FIRST, TELV_SECOND = "INTRONET", "SORVEL"
_TELV = {"generation": "B", "form": "exam-option", "test_id": "39126", "mailbox": MAILBOX,
         "prod_name": "TELV: TX0-801 Test #1"}
BANKS += [
    dict(_TELV, module="TELV_801_1", version="5.12", count=204,
         description="Covers the objectives of the TELV certification exam TX0-801, including its two component "
                     "exams INTRONET (TX0-811) and SORVEL (TX0-816).",
         categories=[c + " " + TELV_FIRST for c in
                     ("Design and Support", "Implementation and Operarion", "Technology", "Simulator Question")]),
    dict(_TELV, module="SORVEL_6_1", writes_test_id=False, version="5.11", count=188,
         description="Database for SORVEL.",
         categories=[c + " " + TELV_SECOND for c in
                     ("Planning and Design", "Implementation and Operations", "Troubleshooting", "Technology",
                      "Simulator Question")]),
    # the first set's records as they are, then the second set's with their categories raised by 4
    dict(_TELV, module="TELV_COMBO_1", writes_test_id=False, version="5.11", count=392,
         description="Combo database of 39126 and 39172 databases for the TELV exam.",
         compose=[("TELV_801_1", 0), ("SORVEL_6_1", 4)]),
]
BANKS[-1]["categories"] = BANKS[-3]["categories"] + BANKS[-2]["categories"]

BY_MODULE = {b["module"]: b for b in BANKS}

# The manuals and online help of the product family that references cite: a reference is empty,
# a title alone, or a title, " - " and a chapter or section name (see GLOSSARY.md).
MANUAL_TITLES = [
    "Vantor KPX Getting Started",
    "Vantor KPX Installation Guide",
    "Vantor KPX Administrator Guide",
    "Vantor KPX WorldView User Guide",
    "Vantor KPX Enterprise Management Guide",
    "Vantor KPX Agent Technology Guide",
    "Vantor KPX Command Reference",
    "Vantor KPX Online Help",
    "Vantor KPX Glossary",
]
