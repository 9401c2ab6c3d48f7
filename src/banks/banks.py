"""The five question banks: header values, categories and record counts.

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
