# Vantor_basic1 (test 41507): which pool question each record asks, in record order.
# P(record, pool id, category, **overrides); an override is a value or a function of the pool value.
# Categories: 1 Configuration, 2 Worldview, 3 Enterprise Management, 4 Agent Technology.

P(1, "em.job-calendar-weekdays", 3)
P(2, "em.problem-tickets", 3)
P(3, "em.record-db01-tuesday", 3)
P(4, "em.record-no-node", 3)
P(5, "wv.full-install-worldview", 2)
P(6, "wv.bpv-member-deleted", 2)
P(7, "wv.bpv-orange-router", 2)
P(8, "pre.setup-log", 1)
P(9, "em.kpxevt-options", 3)
P(10, "pre.site-firewall-ports", 1)
P(11, "at.site-agents", 1)
P(12, "pre.site-kpxcor-entry", 1)
P(13, "pre.upgrade-keeps", 1)
P(14, "pre.setup-log-2", 1)
P(15, "pre.kpx-home", 1)
P(16, "pre.licence-add", 1)
P(17, "at.threshold-agent-view", 1)
P(18, "pre.server-memory", 1)
P(19, "at.dsm-domain-3", 1)
P(20, "at.three-agent-services", 1)
P(21, "pre.no-key-yet", 1)
P(22, "pre.operator-workstation", 1)
P(23, "pre.server-without-client", 1)
P(24, "at.services-after-reboot", 1)
P(25, "em.kpxstart-after-maintenance", 1)
P(26, "pre.ports-four-a", 1)
P(27, "pre.ports-snmp-queries", 1)
P(28, "pre.full-components", 1)
P(29, "pre.ports-four-b", 1)
P(30, "pre.kpxadmin-for", 1)
P(31, "pre.setup-account", 1)
P(32, "at.policy-reload-2", 1)
P(33, "at.default-poll", 1)
P(34, "wv.new-agent-node-missing", 2)
P(35, "at.what-is-mib", 4)
P(36, "at.database-agent", 4)
P(37, "at.processor-average-fill", 4)
P(38, "wv.delete-view-members-stay", 2)
P(39, "wv.yellow-severity", 2)
P(40, "wv.discover-one-subnet", 2)
P(41, "wv.routers-as-hosts", 2)
P(42, "wv.discovery-community-option", 2, clue="kpxdisc -s A.B.C.D [-c community_name]")
P(43, "wv.discovery-creates", 2)
P(44, "wv.dsm-stopped-disk-full", 2)
P(45, "wv.import-no-background", 2)
P(46, "wv.value-through-any-icon", 2)
P(47, "wv.view-inside-folder", 2)
P(48, "wv.rediscover-same-subnet", 2)
P(49, "wv.client-requirements", 2)
P(50, "wv.export-keeps-values", 2)
P(51, "wv.view-stored-as", 2)
P(52, "wv.discovery-from-client", 2)
P(53, "wv.property-on-root-class", 2)
P(54, "wv.status-kept-where", 2)
P(55, "wv.best-to-worst", 2)
P(56, "wv.kpxcor-stopped", 2)
P(57, "wv.discovery-folder-renamed", 2)
P(58, "wv.discovery-step-order-basic", 2)

# reworked twin of private1 189: its own question, sharing two answers with it
P(59, "wv.discovery-subnet-folder-basic", 2)

P(60, "wv.discovery-known-and-ping-only", 2)
P(61, "wv.discovery-log", 2)
P(62, "wv.icon-in-two-folders", 2)
P(63, "wv.class-defines", 2)
P(64, "wv.map-current-only", 2)
P(65, "wv.status-shown-where", 2, reference="Vantor KPX WorldView User Guide - Status Colours")
P(66, "wv.icon-object-in-browser", 2)
P(67, "wv.remove-one-icon", 2)
P(68, "em.event-console-truths", 3)
P(69, "em.two-records-both-act", 3)
P(70, "em.pattern-blank-counts", 3)
P(71, "em.send-then-suppress", 3)
P(72, "em.file-trigger-one-file", 3)
P(73, "em.message-record-what", 3)
P(74, "wv.view-member-how", 2)
P(75, "wv.view-normal-and-grey", 2)
P(76, "wv.move-critical-icon", 2)
P(77, "wv.disk-to-map", 2)
P(78, "wv.discovery-does-not", 2)
P(79, "wv.delete-object-icon", 2)
P(80, "wv.folder-can-hold", 2)
P(81, "wv.grey-icon-status", 2)
P(82, "wv.folder-background", 2)
P(83, "em.no-severity-any", 3)
P(84, "em.all-criteria-dba", 3)
P(85, "em.calendar-saturday-three", 3)
P(86, "em.rule-fail-member", 3)
P(87, "em.rule-not-named", 3)
P(88, "em.services-where", 3)
P(89, "em.kpxstatus-starts-nothing", 3)
P(90, "em.jobset-different-times", 3)
P(91, "em.pattern-ends-with-2", 3)
P(92, "em.kpxstatus-lists", 3)
P(93, "em.commands-outside-services", 3)
P(94, "em.alert-argument", 3)
P(95, "em.calendar-three-truths", 3)
P(96, "em.asset", 3)
P(97, "em.quiet-not-logged", 3)
P(98, "em.dsm-message-command", 3)
P(99, "em.kpxstop-no-jobs", 3)
P(100, "em.kpxevt-icon", 3)
P(101, "em.kpxevt-two-effects", 3)
P(102, "em.pattern-backup-done", 3)
P(103, "em.clear-message", 3)
P(104, "em.design-qa-db-down", 3)
P(105, "em.record-without-calendar", 3)
P(106, "em.record-any-node", 3)
P(107, "em.ticket-no-object", 3)
P(108, "em.event-parts", 3)

# 109 asks the question of 108 again, with another list of answers.
P(109, "em.event-parts", 3,
  answers=[
      R("Message records"),
      W("Triggers"),
      R("The SEND action"),
      R("The kpxevt command"),
      W("Problem tickets"),
      W("Calendars"),
  ])

P(110, "em.job-starters", 3)

# 111 asks the question of 110 again, with another list of answers.
P(111, "em.job-starters", 3,
  answers=[
      W("The end of its predecessor"),
      R("A schedule"),
      R("A trigger on a file that arrives"),
      R("An operator, by hand"),
      W("The DSM"),
      W("A change of colour on the 2-D Map"),
  ])

P(112, "em.suppress-keeps-colour", 3)
P(113, "em.two-predecessors", 3)
P(114, "em.predecessor-must-succeed", 3)
P(115, "pre.licence-added-later", 1)
P(116, "em.grace-period-over", 3)
P(117, "em.pattern-without-wildcard", 3)
P(118, "em.ticket-closed", 3)
P(119, "em.message-trigger", 3)
P(120, "em.ticket-stays-open-2", 3)
P(121, "em.ticket-truths", 3)
P(122, "em.ticket-phone-call", 3)
P(123, "em.no-fatal-severity", 3)
P(124, "em.agent-problem-ticket", 3)
P(125, "em.calendar-holiday", 3)
P(126, "em.jobs-start-together", 3)
P(127, "em.calendar-change-reach", 3)
P(128, "em.backup-holds", 3)
P(129, "em.dsm-messages-matched", 3)
P(130, "em.record-no-calendar", 3, reference="Vantor KPX Enterprise Management Guide - Using Calendars")
P(131, "em.two-modes-deny", 3)
P(132, "em.console-without-cor", 3, reference="Vantor KPX Administrator Guide - The COR Service")
P(133, "em.console-port", 3)
P(134, "em.dsm-not-em", 3)
P(135, "em.start-four-ways", 3)
P(136, "em.tape-pattern", 3)
P(137, "em.suppress-command-runs", 3)
P(138, "em.display-send-read", 3)
P(139, "em.suppress-too-wide", 3)
P(140, "em.send-copy-not-matched", 3)
P(141, "em.script-sends-message", 3)
P(142, "em.trigger-waits-predecessor", 3)
P(143, "em.no-node-any-node", 3)
P(144, "em.job-calendar-no-catch-up", 3)
P(145, "em.record-parts", 3)
P(146, "em.severity-mismatch-2", 3)
P(147, "em.calendar-holds", 3)
P(148, "em.renumber-actions", 3)
P(149, "em.warn-for-trial", 3)
P(150, "em.actions-copy-branch", 3)
P(151, "em.actions-restart-spooler", 3)
P(152, "em.actions-notify-engineer", 3)
P(153, "em.calendar-record-only", 3)
P(154, "em.kpxevt-quotes", 3)
P(155, "em.ticket-stays-open", 3)
P(156, "em.predecessor-never-starts", 3)
P(157, "em.token-character", 3)
P(158, "em.kpxstart", 3)
P(159, "em.three-records-match", 3)
P(160, "em.token-severity", 3)
P(161, "em.token-second-word", 3)
P(162, "em.trigger-while-running", 3)
P(163, "em.severity-mismatch", 3)
P(164, "em.licence-grace", 3)
P(165, "em.pattern-begins", 3)
P(166, "em.pattern-ends", 3)
P(167, "em.schedule-calendar-predecessor", 3, reference="Vantor KPX Enterprise Management Guide - Workload Management")
P(168, "em.command-two-truths", 3, reference="Vantor KPX Enterprise Management Guide - Message Actions")
P(169, "em.command-write-rights", 3, reference="Vantor KPX Enterprise Management Guide - Message Actions")
P(170, "em.console-two-sources", 3)
P(171, "em.trigger-message-stays", 3)
P(172, "at.dsm-not-its-task", 3)
P(173, "at.awservices-rights", 4)
P(174, "at.dsm-reload-policy", 4)
P(175, "at.dsm-domain", 4)
P(176, "at.awservices-start-order", 4)
P(177, "at.default-poll-interval-2", 4)
P(178, "at.snmp-gateway", 4)
P(179, "at.agent-services-first-start", 4)
P(180, "at.policy-maps-status", 4)
P(181, "at.policy-calendar-sunday", 4)
P(182, "at.trap-port", 4)
P(183, "at.node-view", 4)
P(184, "at.object-store-3", 4)
P(185, "at.sysmon-resources", 4)
P(186, "at.which-are-agents", 4)

# the explanation differs from private1 132 in letter case only
P(187, "at.log-agent-queue-full", 4,
  explanation=lambda t: t.replace("The log agent", "The Log Agent", 1))

P(188, "at.dsm-stopped-agents", 4)
P(189, "at.port-7703-blocked", 4)
P(190, "at.agent-view-tasks", 4)
P(191, "at.dsm-where-it-runs", 4)
P(192, "at.one-dsm-per-server", 4)
P(193, "at.state-change-form", 4)
P(194, "at.orb-role", 4)
P(195, "at.policy-reload", 4)
P(196, "at.poll-interval", 4)
P(197, "at.awservices-one-node", 4)

P(198, "at.threshold-crossed", 4,
  answers=[
      R("It sets a new state for the disk attribute, which the DSM reads at its next poll"),
      W("It deletes old files until the disk is below 85 percent used"),
      W("It changes the colour of the ntsrv05 icon in the COR by itself"),
      W("Nothing until someone runs kpxdsm -reload on the management server"),
      W("It stops watching the disk until an operator clears the state"),
  ])

P(199, "at.threshold-per-node", 4)

P(200, "at.node-view-2", 4,
  question="The system agent of ntsrv05 has one disk attribute in the Critical state and one in the "
           "Warning state; every other attribute is Normal. Which state does the Node View of ntsrv05 "
           "show for its system agent?")

P(201, "at.state-stays", 4)
P(202, "at.which-agent-complains", 4)
P(203, "at.node-view-stopped-agent", 4)
P(204, "at.snmp-gateway-stopped", 4)
P(205, "at.poll-wait", 4)
P(206, "at.who-loads-policy", 4)
P(207, "at.policy-file-no-rules", 4)
P(208, "at.worst-rule-wins", 4)
P(209, "at.make-it-red", 4)
P(210, "at.threshold-no-reload", 4)

P(211, "at.two-dsms", 4,
  explanation=lambda t: t.replace("its management policy", "its Management Policy"))

P(212, "at.node-moves-domain", 4,
  question="You move the agent node ntsrv07 from the domain of the DSM on kpxmgr01 into the domain "
           "of the DSM on kpxmgr02. On which Event Console do the DSM's messages about its status "
           "changes appear from then on?",
  explanation=lambda t: t.replace("its management policy", "its Management Policy"))

P(213, "at.agent-install-needs", 4,
  answers=[
      R("256 MB of free memory"),
      R("300 MB of free disk space"),
      R("An installing account with local administrator rights (Windows) or root (UNIX)"),
      W("2 GB of memory"),
      W("A display of 1024 x 768"),
      W("1 GB of memory for WorldView"),
  ])

P(214, "em.event-management-parts", 3)
P(215, "em.workload-parts", 3)
P(216, "em.pattern-ends-with", 3)
P(217, "em.message-trigger-pattern", 3)
P(218, "em.kpxevt-default-node", 3)
P(219, "em.kpxevt-option-order", 3)
P(220, "em.calendar-truths", 3)
P(221, "em.function-security", 3)
P(222, "em.function-problem", 3)
P(223, "em.kpxevt-event-service", 3)
P(224, "em.function-workload", 3)
