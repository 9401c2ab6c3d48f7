"""The distribution of private1's bank-wide totals over its records, so that writers of
separate record ranges can work apart: the checker holds each record to this plan, and checks
that the plan adds up to the totals of private1.py. Change it only together with the records
it names."""

# The 110 records whose explanation holds line breaks (CR LF pairs); every other explanation is
# a single line. Records sharing an explanation are in or out together.
EXPLANATION_BREAK_RECORDS = (
    "1-17, 19, 22-23, 25, 28, 31, 34, 37, 39-40, 43, 46, 49, 52, 54-55, 58, 61, 64, 67, 69-70, 73-74, "
    "76, 79, 82, 84-85, 88, 91, 94-98, 100-104, 106, 109, 112, 114-115, 117-118, 121, 123-124, 127, "
    "130-131, 133-139, 142-143, 145, 148, 151, 154, 157-158, 160-163, 165-166, 168-169, 172, 175, "
    "178-181, 184, 187, 190, 193, 196, 199-200, 202-203, 205")

# The 116 records with at least one run of two to five blanks inside one of their texts (for
# instance two blanks after a full stop); no other record has two blanks in a row anywhere.
BLANK_RUN_RECORDS = (
    "1-2, 4, 6, 8, 10, 12, 14, 16-18, 20, 22, 24, 26, 28, 30, 32-34, 36, 38, 40, 42, 44, 46, 48-50, "
    "52, 54, 56, 58, 60, 62, 64-66, 68, 70, 72, 74, 76, 78, 80-82, 84, 86, 88, 90, 92, 94, 96-98, "
    "100, 102, 104, 106, 108, 110, 112-114, 116, 118, 120, 122, 124, 126, 128-130, 132, 134, 136, "
    "138, 140, 142, 144-146, 148, 150, 152, 154, 156, 158, 160-162, 164, 166, 168, 170, 172, 174, "
    "176-178, 180, 182, 184, 186, 188, 190, 192-194, 196, 198, 200, 202, 204, 206")
