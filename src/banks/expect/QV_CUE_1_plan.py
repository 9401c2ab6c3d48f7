"""Our own distribution of QV_CUE_1's bank-wide totals over its records, so that writers of separate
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
