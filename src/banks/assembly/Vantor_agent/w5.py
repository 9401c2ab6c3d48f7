# Vantor_agent (test 43749): the twins of private1 records 76, 81-83, 92, 100, 118-120 and 122;
# records 53-55 and 57 repeat 21-23 and 25. P(record, pool id, category, **overrides)
# Categories: 1 Agent Technology Architecture, 3 Implementing Agent Policy, 4 Configuring the DSM,
# 5 Configuring the Agent Node.

P(14, "wv.w5-client-shows-agent-status", 1)
P(15, "at.w5-change-threshold-tool", 5)
P(16, "at.w5-snmp-gateway-fill", 5)
P(17, "at.w5-object-store", 1)
P(18, "pre.w5-where-dsm-installed", 3)
P(19, "at.w5-dsm-not-on-nodes", 1,
  explanation=lambda t: t.replace("only the agent services", "only the Agent Services"))
P(21, "at.w5-awservices-status-node", 5)
P(22, "at.w5-dsm-reload-policy", 4)
P(23, "at.w5-dsm-domain", 1)
P(25, "at.w5-default-poll-interval", 4)
P(53, "at.w5-awservices-status-node", 5)
P(54, "at.w5-dsm-reload-policy", 4)
P(55, "at.w5-dsm-domain", 1)
P(57, "at.w5-default-poll-interval", 4)
