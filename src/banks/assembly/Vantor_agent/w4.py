# Vantor_agent (test 43749): twins of private1 records 36-48 (pool file w4.py).
# P(record, pool id, category, **overrides). Categories used here: 1 Agent Technology
# Architecture, 2 Managed Objects and Management Policy, 4 Configuring the DSM, 5 Configuring the
# Agent Node.

P(1, "at.w4-object-store", 1)
P(2, "at.w4-dsm-two-truths", 1)
P(3, "em.w4-event-service-port", 1)
P(4, "at.w4-awservices-start", 5)
P(5, "at.w4-parts-of-agent-technology", 1)
# The twin of private1 41 writes "Management Policy" with a capital P.
P(6, "at.w4-default-poll-interval", 2,
  explanation=lambda t: t.replace("Management policy is", "Management Policy is", 1))
P(7, "at.w4-dsm-reload", 4)
P(8, "at.w4-policy-rule-maps", 2)
P(9, "at.w4-threshold-store", 2)
P(10, "at.w4-edit-threshold", 2)
P(11, "at.w4-node-outside-domain", 2)
P(12, "at.w4-policy-calendar", 2)
P(13, "at.w4-dsm-state-change", 2)
