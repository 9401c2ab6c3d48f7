# Vantor_basic1 (test 41507): twins of private1 records 34, 35 and 51-64 (pool file w4.py).
# P(record, pool id, category, **overrides). Categories used here: 2 Worldview, 3 Enterprise Management.

P(61, "wv.w4-discovery-folder-per-subnet", 2)
P(62, "wv.w4-icon-in-two-folders", 2)
P(119, "em.w4-message-trigger", 3)
P(124, "em.w4-agent-problem-ticket", 3)
P(153, "em.w4-calendar-record-only", 3)
P(154, "em.w4-kpxevt-quotes", 3)
P(155, "em.w4-ticket-stays-open", 3)
P(156, "em.w4-predecessor-never-starts", 3)
P(157, "em.w4-token-character", 3)
P(158, "em.w4-kpxstart", 3)
P(159, "em.w4-three-records-match", 3)
P(160, "em.w4-token-severity", 3)
P(161, "em.w4-token-second-word", 3)
P(162, "em.w4-trigger-events", 3)
P(163, "em.w4-severity-mismatch", 3)
P(164, "em.w4-licence-grace", 3)
