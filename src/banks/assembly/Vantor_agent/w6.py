# Vantor_agent (test 43749): the twins of private1 records 117, 121, 123-143, 150, 193 and 197,
# with the repeats of records 20-25 and 27-44 as 52-57 and 59-76.
# P(record, pool id, category, **overrides)
# Categories: 1 Agent Technology Architecture, 2 Managed Objects and Management Policy,
# 3 Implementing Agent Policy, 4 Configuring the DSM, 5 Configuring the Agent Node.

BLANK = "_" * 27

P(20, "at.w6-dsm-not-its-task", 4)
P(24, "at.w6-awservices-start-order", 1)
# record 58 without the blank to fill in
P(26, "at.w6-snmp-gateway", 4,
  question=lambda t: t.replace("The agent service ", "The agent service " + BLANK + " ", 1))
P(27, "at.w6-agent-node-memory", 1)
P(28, "at.w6-policy-maps-status", 4)
P(29, "at.w6-policy-calendar-sunday", 4)
P(30, "at.w6-orb-port", 5)
P(31, "at.w6-node-view", 5)
P(32, "at.w6-object-store", 5)
P(33, "at.w6-sysmon-resources", 5)
P(34, "at.w6-which-are-agents", 5)
P(35, "at.w6-log-agent-queue-full", 5)
P(36, "at.w6-dsm-stopped-agents", 5)
P(37, "at.w6-port-7703-blocked", 5)
P(38, "at.w6-dsm-where-it-runs", 4)
P(39, "at.w6-dsm-domain", 4)
P(40, "at.w6-state-change-form", 4)
P(41, "at.w6-orb-role", 3)
P(42, "at.w6-policy-reload", 4)
P(43, "at.w6-poll-interval", 4)
P(44, "at.w6-awservices-stop-orb", 1)
P(45, "at.w6-awservices-status", 1)
P(46, "at.w6-agent-install-type", 1)
P(47, "at.w6-state-change-command", 4)
# the explanation differs from private1 197 in letter case only
P(48, "at.w6-agents-without-worldview", 1,
  explanation=lambda t: t.replace("WorldView", "Worldview"))

# the repeated block
P(52, "at.w6-dsm-not-its-task", 4)
P(56, "at.w6-awservices-start-order", 1)
P(58, "at.w6-snmp-gateway", 1)
P(59, "at.w6-agent-node-memory", 1)
P(60, "at.w6-policy-maps-status", 1)
P(61, "at.w6-policy-calendar-sunday", 1)
P(62, "at.w6-orb-port", 5)
P(63, "at.w6-node-view", 1)
P(64, "at.w6-object-store", 5)
P(65, "at.w6-sysmon-resources", 3)
P(66, "at.w6-which-are-agents", 3)
P(67, "at.w6-log-agent-queue-full", 5)
P(68, "at.w6-dsm-stopped-agents", 5)
P(69, "at.w6-port-7703-blocked", 5)
P(70, "at.w6-dsm-where-it-runs", 4)
P(71, "at.w6-dsm-domain", 4)
P(72, "at.w6-state-change-form", 4)
P(73, "at.w6-orb-role", 1)
P(74, "at.w6-policy-reload", 4)
P(75, "at.w6-poll-interval", 4)
P(76, "at.w6-awservices-stop-orb", 1)
