# Vantor_agent (test 43749), records 26, 49-51 and 77-92. P(record, pool id, category, **overrides)
# Categories: 1 Agent Technology Architecture, 2 Managed Objects and Management Policy,
# 4 Configuring the DSM, 5 Configuring the Agent Node.
# Record 26 repeats as 58 (the twin of private1 123 and Vantor_basic1 178), whose question lacks
# the blank of 27 underscores that 26 has after "system agent".

P(26, "at.w11-sysmon-not-logs", 4,
  question=lambda t: t.replace("the system agent reports", "the system agent " + "_" * 27 + " reports"))
P(49, "at.w11-what-is-mib", 1)
P(50, "at.w11-database-agent", 1)
P(51, "at.w11-threshold-fill", 1)
P(77, "at.w11-threshold-crossed", 5)
P(78, "at.w11-threshold-per-node", 5)
P(79, "at.w11-node-view", 5)
P(80, "at.w11-state-stays", 5)
P(81, "at.w11-which-agent-complains", 5)
P(82, "at.w11-node-vs-agent-view", 5)
P(83, "at.w11-snmp-gateway-stopped", 5)
P(84, "at.w11-poll-wait", 2)
P(85, "at.w11-who-loads-policy", 2)
P(86, "at.w11-where-policy-kept", 2)
P(87, "at.w11-worst-rule-wins", 2)
P(88, "at.w11-make-it-red", 2)
P(89, "at.w11-threshold-no-reload", 5)
P(90, "at.w11-two-dsms", 2)
P(91, "at.w11-node-moves-domain", 2)
P(92, "at.w11-agent-install-needs", 5)
