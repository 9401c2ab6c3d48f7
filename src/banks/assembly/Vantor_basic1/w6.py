# Vantor_basic1 (test 41507): the twins of private1 records 117, 121, 123-142, 189 and 198-206.
# P(record, pool id, category, **overrides)
# Categories: 1 Configuration, 2 Worldview, 3 Enterprise Management, 4 Agent Technology.

P(1, "em.w6-job-calendar-weekdays", 3)
P(2, "em.w6-problem-tickets", 3)
P(3, "em.w6-record-db01-tuesday", 3)
P(4, "em.w6-record-no-node", 3)
P(5, "wv.w6-full-install-worldview", 2)
P(6, "wv.w6-bpv-member-deleted", 2)
P(7, "wv.w6-bpv-orange-router", 2)
P(8, "pre.w6-setup-log", 1)
P(9, "em.w6-kpxevt-options", 3)

# reworked twin of private1 189: its own question, sharing two answers with it
P(59, "wv.w6-discovery-subnet-folder-basic", 2)

P(172, "at.w6-dsm-not-its-task", 3)
P(176, "at.w6-awservices-start-order", 4)
P(178, "at.w6-snmp-gateway", 4)
P(179, "at.w6-agent-node-memory", 4)
P(180, "at.w6-policy-maps-status", 4)
P(181, "at.w6-policy-calendar-sunday", 4)
P(182, "at.w6-orb-port", 4)
P(183, "at.w6-node-view", 4)
P(184, "at.w6-object-store", 4)
P(185, "at.w6-sysmon-resources", 4)
P(186, "at.w6-which-are-agents", 4)
# the explanation differs from private1 132 in letter case only
P(187, "at.w6-log-agent-queue-full", 4,
  explanation=lambda t: t.replace("The log agent", "The Log Agent", 1))
P(188, "at.w6-dsm-stopped-agents", 4)
P(189, "at.w6-port-7703-blocked", 4)
P(190, "at.w6-agent-view-tasks", 4)
P(191, "at.w6-dsm-where-it-runs", 4)
P(192, "at.w6-dsm-domain", 4)
P(193, "at.w6-state-change-form", 4)
P(194, "at.w6-orb-role", 4)
P(195, "at.w6-policy-reload", 4)
P(196, "at.w6-poll-interval", 4)
P(197, "at.w6-awservices-stop-orb", 4)
