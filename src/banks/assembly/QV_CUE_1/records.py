# QV_CUE_1 (test 43852): which question each record asks, in record order.
# Records 1-41 and 43-131 ask the questions of Vantor_agent (A(n): its record n) in its order, with
# the differences that expect/QV_CUE_1.py declares; 42 and 132-211 are this bank's own.
# Categories: 1 Vantor Architecture, 2 Agent Technology, 3 Event Management, 4 Worldview & COR,
# 5 Fault Tolerance, 6 Options.

def A(record):
    return SAME_AS("Vantor_agent", record)


# 49, 50 and 52 share an explanation of their own (their twins share one too)
THRESHOLD_CROSSED = ("An agent compares each attribute of its MIB with a threshold, such as disk space used > 85 "
                     "percent. When the value crosses it, the agent sets a new state, which stays until the value "
                     "crosses back, and the DSM reads it at its next poll. Each node keeps its thresholds in its "
                     "agent configuration, set in its Agent View; kpxdsm -reload plays no part.")


P(1, A(1), 2)
P(2, A(2), 2)
P(3, A(3), 1,
  question="On which TCP port does the event service of the management server listen?",
  explanation="The event service of Enterprise Management listens on port 7702; kpxevt and every Event Console "
              "reach it there. 7701 belongs to the COR service kpxcor and 7703 to the DSM, while the agent ORB "
              "of each agent node uses 7704 and SNMP traps arrive on 162.")
P(4, A(4), 2)
P(5, A(5), 2)
P(6, A(7), 2,
  question="A rule in a .kpol file on the management server has been changed. What makes the DSM apply the "
           "changed rule?")
P(7, A(8), 2,
  explanation="A rule of management policy maps the state of an agent attribute to the status of a managed "
              "object, and may name how often the DSM polls that attribute. Message texts are matched by message "
              "records, subnets become folders through Auto Discovery, and Security Management gives users and "
              "groups their rights on assets.")
P(8, A(9), 2)
P(9, A(10), 2)
P(10, A(11), 2)
P(11, A(12), 2,
  explanation="Calendar Management keeps its calendars on the management server, and their times are read by "
              "the clock of that server. So the DSM on kpxmgr01 applies the rule from 07:00 to 19:00 of "
              "kpxmgr01, 04:00 to 16:00 in the branch office. For other hours there, the rule names a calendar "
              "with shifted times.")
P(12, A(13), 2)
P(13, A(14), 1,
  question="True or false: a WorldView client from a Client installation, with no agent services of its "
           "own, can show the current status of the agent nodes on its 2-D Map.")
P(14, A(15), 2,
  explanation="The Agent View (kpxagtview) opens one agent and lets you edit the thresholds of its "
              "attributes, which are kept with the agent configuration of ntsrv05. The Node View (kpxnodeview) "
              "only shows the states of all agents of a node, the Object Browser edits COR objects, and "
              "awservices starts and stops the agent services.")
P(15, A(16), 5,
  question="The agent services and agents of an agent node write their log files into one folder under "
           "KPX_HOME on that node: KPX_HOME/_____________. Type the name of the folder.",
  answers=[R("LOGS"), R("logs"), R("Logs")],
  explanation="Each agent service and agent of a node writes its log file, named after it, into the folder "
              "logs under KPX_HOME on that node, such as aws_store.log for the Object Store. The name is "
              "accepted in any letter case. The DSM writes kpxdsm.log into the same folder on the "
              "management server.")
P(16, A(17), 1,
  question="The Object Store aws_store of ntsrv05 has stopped; aws_orb, aws_snmpgw and the system agent go on "
           "running. Which of these fails until aws_store is started again?")
P(17, A(19), 1,
  explanation="False. There is no DSM on the agent nodes: the DSM runs on the management server and keeps "
              "the state of every managed object of its domain. An agent node runs its agent services, aws_orb, "
              "aws_store and aws_snmpgw, and its agents, which report their states through the agent ORB.")
P(18, A(20), 2)
P(19, A(21), 2)
P(20, A(23), 2,
  explanation="A DSM's domain is the set of agent nodes assigned to it with kpxdsm -add. For those nodes "
              "the DSM keeps the state of every managed object, applies policy to what their agents report and "
              "sets the status in the COR; nodes outside the domain are not polled by it.")
P(21, A(24), 2,
  explanation="awservices start brings up the agent ORB aws_orb first, since every request travels through "
              "it, then the Object Store aws_store, then the SNMP gateway aws_snmpgw, and the agents last; "
              "awservices stop works the other way round, and awservices status lists them all.")
P(22, A(25), 2)
P(23, A(26), 4,
  explanation="The SNMP gateway aws_snmpgw speaks SNMP for the agents of its node: it answers SNMP requests "
              "and sends SNMP traps.\n"
              "\n"
              "When an SNMP manager asks for a value, the gateway looks up the attribute in the MIB definitions "
              "of the Object Store aws_store and fetches the value from the agent through the agent ORB, aws_orb. "
              "When an attribute passes its threshold, it sends a trap to port 162 of the managers that receive "
              "traps.\n"
              "The agent ORB carries requests, but answers no SNMP; the Object Store keeps definitions and "
              "configuration, and the system agent watches processor, memory, disks and processes.")
P(24, A(27), 1)
P(25, A(28), 2,
  explanation="The colour comes from the status that management policy gives, not from the state of the "
              "agent: the DSM maps Warning on the SSD attribute to Major by the rule, writes Major for db03 into "
              "the COR, and WorldView shows it in orange. Yellow would show Warning, red Critical, and grey "
              "Unknown, where nothing is known.")
P(26, A(34), 5,
  explanation=FIELD_OF("QV_CUE_1", 42, "explanation"))
P(27, A(38), 2)
P(28, A(39), 2,
  answers=lambda a: a + [W("One for each Business Process View that it watches")])
P(29, A(40), 4)
P(30, A(41), 2)
P(31, A(42), 2)
P(32, A(43), 2)
P(33, A(44), 1)
P(34, A(45), 2,
  explanation="awservices status, run on an agent node, lists the agent services of that node, aws_orb, "
              "aws_store and aws_snmpgw, and its agents, each with whether it runs. The states of managed "
              "objects are kept by the DSM, kpxstatus covers the Enterprise Management services, and the "
              "thresholds show in the Agent View.")
P(35, A(46), 1,
  explanation="An Agent installation puts on the server only what an agent node needs: the agent services, "
              "which awservices starts, and the agents. The DSM and the COR come with a Full installation on "
              "the management server, and WorldView with a Full or a Client installation.")
P(36, A(47), 2)
P(37, A(49), 1)
P(38, A(54), 2,
  explanation="kpxdsm -reload takes no file name: it makes the DSM read all its .kpol files again, changed "
              "or not, as when it starts, so disks.kpol and procs.kpol are both read. The agent nodes hold no "
              "policy, and the DSM need not be restarted.")
P(39, A(55), 2)
P(40, A(63), 2)
P(41, A(64), 2)
P(42, "at.agents-beyond-system", 2)
P(43, A(67), 2)
P(44, A(68), 2)
P(45, A(72), 2,
  explanation="Event Management learns of each state change from a message that the DSM sends it, with the "
              "node and the new status as severity. Message records match it like any other message, so they "
              "can show it, run a command or notify someone. The DSM sends no SNMP trap for it, opens no problem "
              "ticket and creates no COR object.")
P(46, A(73), 2,
  explanation=lambda t: t.replace("the DSM and the managers, on port 7704", "the DSM and the managers on port 7704", 1))
P(47, A(74), 2)
P(48, A(75), 2)
P(49, A(77), 2,
  explanation=THRESHOLD_CROSSED)
P(50, A(78), 2,
  explanation=THRESHOLD_CROSSED)
P(51, A(79), 2,
  question="The system agent of ntsrv05 has one disk attribute in the Critical state and one in the Warning "
           "state, and all its other attributes are Normal. Which state does the Node View of ntsrv05 show for "
           "that agent?")
P(52, A(80), 2,
  explanation=THRESHOLD_CROSSED)
P(53, A(82), 2)
P(54, A(83), 2)
P(55, A(84), 2,
  explanation=FIELD_OF("Vantor_agent", 85, "explanation"))
P(56, A(85), 2)
P(57, A(86), 2,
  question="kpxdsm -reload finds lab.kpol in the folder policy, a file of comment lines only. What does "
           "it do with the file?",
  answers=lambda a: [W("It moves the file into a subfolder of the folder policy") if i == 3 else x
                     for i, x in enumerate(a)])
P(58, A(87), 2)
P(59, A(88), 2,
  explanation=lambda t: t.replace("Event Console", "event console", 1))
P(60, A(91), 2,
  question="Once the agent node ntsrv07 has moved from the domain of the DSM on kpxmgr01 into that of the DSM "
           "on kpxmgr02, on which Event Console do the messages about its status changes appear?",
  explanation="Each agent node is in the domain of at most one DSM, and each DSM sends its state-change messages "
              "to the event service of its own management server. From the move on, the DSM on kpxmgr02 alone "
              "polls ntsrv07 and reports each change of its status to the Event Console of kpxmgr02; the DSM on "
              "kpxmgr01 no longer acts on it, and discovery plays no part.")
P(61, A(92), 1,
  type="multi_answer",
  answers=lambda a: [W("2 GB of memory for the management services") if i == 3 else x for i, x in enumerate(a)],
  explanation="An agent node needs 256 MB of free memory and 300 MB of free disk, and KPX Setup needs an "
              "installing account with local administrator rights (Windows) or root (UNIX) for every "
              "installation type. 2 GB of memory is the minimum of a management server; 1 GB of memory and a "
              "1024 x 768 display are what a WorldView client needs.")
P(62, A(94), 2)
P(63, A(95), 2)
P(64, A(96), 2)
P(65, A(97), 2)
P(66, A(98), 2)
P(67, A(99), 2)
P(68, A(100), 2)
P(69, A(101), 2,
  explanation="An Agent installation writes default thresholds into the Object Store aws_store of the node, 85 and "
              "95 percent used for the disks, and each agent reads them there when it starts; set other values "
              "in the Agent View. The DSM and its .kpol files hold no thresholds.")
P(70, A(102), 2,
  explanation="A Business Process View shows the worst status among its members, so when policy makes db01 "
              "Critical, Payroll turns red with it, whatever its other members show. No average is taken, and "
              "the view needs no rule of its own: it is no agent node and belongs to no domain.")
P(71, A(105), 2)
P(72, A(108), 2)
P(73, A(109), 2,
  question="Auto Discovery has not run since the agent node unxsrv03 was installed. What happens when you run "
           "kpxdsm -add unxsrv03 on kpxmgr01?",
  explanation="Only a node with an object in the COR can join a domain, and an Agent installation creates no "
              "object: Auto Discovery does. So kpxdsm -add refuses unxsrv03 until discovery has found it. The "
              "DSM never creates objects or starts Auto Discovery, and a new node stays grey until its first "
              "poll.")
P(74, A(110), 2)
P(75, A(111), 2)
P(76, A(112), 2,
  question="How does the state of an agent attribute differ from the status of a managed object in Agent "
           "Technology?")
P(77, A(113), 2)
P(78, A(114), 2)
P(79, A(116), 2)
P(80, A(117), 2,
  explanation="With kpxcor stopped, the DSM cannot write a status into the COR and WorldView cannot read one, "
              "so the icon of ntsrv05 does not change yet. The DSM keeps the states of its domain meanwhile, and "
              "its state-change message still reaches the Event Console through the event service. Once kpxcor "
              "runs again, the DSM updates the COR.")
P(81, A(131), 2)
P(82, A(141), 2)
P(83, A(142), 2)
P(84, A(144), 2)
P(85, A(145), 2)
P(86, A(154), 2,
  explanation="A rule that names no node applies to every node of the DSM's domain whose agent has the "
              "attribute, here ntsrv05, ntsrv07 and db03; a rule that names nodes applies only to them. Nodes of "
              "other domains are beyond any rule of this DSM, and views and folders get no status from a rule.")
P(87, A(155), 2)
P(88, A(156), 2)
P(89, A(162), 3)
P(90, A(167), 2)
P(91, A(168), 2)
P(92, A(170), 2)
P(93, A(172), 2)
P(94, A(173), 2,
  explanation="kpxdsm -remove only took lab05 out of the domain: the DSM stopped polling it and its icon "
              "turned grey, while its object stayed in the COR and its agent services kept running. Putting it "
              "back takes kpxdsm -add lab05 on kpxmgr01, with no discovery, reinstallation or reload.")
P(95, A(174), 2,
  reference="")
P(96, A(175), 2,
  reference="")
P(97, A(176), 2,
  question="On kpxmgr01, which command lists the agent nodes that belong to the domain of its DSM?",
  reference="")
P(98, A(177), 2,
  question="Which command, run on kpxmgr02, adds the agent node app04 to the domain of the DSM there?",
  reference="")
P(99, A(178), 2)
P(100, A(179), 2)
P(101, A(180), 2,
  question="The process of the order service on app01 is to be watched, so that the operators learn when it "
           "stops. Which agent watches processes, and where is the process named?")
P(102, A(181), 2)
P(103, A(182), 2)
P(104, A(183), 2,
  question="db07 has just turned Major. Where in WorldView, besides the colour of its icons on the "
           "2-D Map, does an operator read this status?")
P(105, A(185), 2,
  explanation="The DSM gives a status only to objects of agent nodes in its domain, by mapping the states "
              "that their agents report. The router rt01 runs no agents, so no rule can give it a status and "
              "its icon stays Unknown (grey). Answering the ping sweep gives no status, and folders and views "
              "show the worst status of their members.")
P(106, A(190), 2)
P(107, A(191), 2)
P(108, A(195), 2)
P(109, A(196), 2)
P(110, A(197), 2,
  question="ntsrv07 now belongs to the domain of the DSM on kpxmgr02. Its agents run and ports 7703 and 7704 "
           "are open, yet its icon has been grey since the move. What is the most likely cause?")
P(111, A(198), 2,
  reference="")
P(112, A(199), 2,
  reference="")
P(113, A(202), 2,
  question="Where, and with which rights, is kpxdsm -reload run after disks.kpol of the DSM on kpxmgr01 has "
           "been edited?")
P(114, A(203), 2,
  question="400 agent nodes are more than the DSM on kpxmgr01 can poll in time. The disk rules of its 150 "
           "test nodes are needed only at night, during the calendar NIGHTS (22:00 to 06:00). What saves the polls "
           "of those rules by day without polling them less often at night?")
P(115, A(204), 2)
P(116, A(206), 2)
P(117, A(207), 2)
P(118, A(214), 2)
P(119, A(215), 2,
  reference="")
P(120, A(216), 2)
P(121, A(228), 2)
P(122, A(232), 2,
  explanation="All WorldView clients read the objects, statuses included, from the one COR on the management "
              "server through kpxcor and keep no copy, so every client shows db03 in the same colour. The DSM "
              "writes the status there after applying policy; the Object Store, the MIB and the .kpol files "
              "hold definitions, configuration and rules, not statuses.")
P(123, A(234), 2)
P(124, A(235), 2)
P(125, A(236), 2)
P(126, A(238), 2)
P(127, A(239), 2,
  question="ntsrv05 has one icon in the folder Floor-1 and another in the folder Servers. Its "
           "Description is changed through the icon in Floor-1. What does the icon in Servers show?")
P(128, A(240), 2)
P(129, A(243), 1,
  reference="")
P(130, A(244), 1,
  reference="")
P(131, A(245), 1,
  reference="")

# The bank's own questions
P(132, "pre.install-order", 1)
P(133, "at.log-agent-new-lines", 2)
P(134, "at.agent-states", 2)
P(135, "at.log-agent-renamed-file", 2)
P(136, "at.node-view-without-dsm", 2)
P(137, "at.trap-destinations", 2)
P(138, "at.dbmon-watches", 2)
P(139, "at.node-view-since-when", 2)
P(140, "wv.object-browser-can", 4)
P(141, "wv.property-to-root", 4)
P(142, "wv.bpv-two-truths", 4)
P(143, "wv.kpxrimp-carries", 4)
P(144, "em.kpxevt-node-severity", 3)
P(145, "wv.kpxcor-check", 1)
P(146, "wv.kpxrexp-export", 4)
P(147, "pre.agent-node-licences", 2)
P(148, "at.processor-average", 2)
P(149, "pre.kpxstop-stops", 1)
P(150, "em.pattern-one-digit", 3)
P(151, "em.record-outside-nights", 3)
P(152, "em.actions-number-order", 3)
P(153, "wv.unknown-below-normal", 4)
P(154, "wv.nested-folders", 4)
P(155, "wv.router-object-needs", 4)
P(156, "wv.rediscovery-truths", 4)
P(157, "wv.subclasses-of-root", 4)
P(158, "wv.background-per-folder", 4)
P(159, "wv.move-icon", 4)
P(160, "ft.cluster-virtual-name", 5)
P(161, "ft.cluster-failover", 5)
P(162, "ft.cluster-failover-time", 5)
P(163, "ft.cluster-shares", 5)
P(164, "ft.cluster-move", 5)
P(165, "ft.backup-stop-first", 5)
P(166, "ft.backup-covers", 5)
P(167, "ft.backup-kpol", 5)
P(168, "ft.cluster-what-moves", 5)
P(169, "opt.install-custom", 6)
P(170, "opt.sd-needs-problem-mgmt", 6)
P(171, "opt.no-grace", 6)
P(172, "opt.web-service", 6)
P(173, "opt.web-shows", 6)
P(174, "opt.web-login", 6)
P(175, "opt.web-reads", 6)
P(176, "opt.remote-needs", 6)
P(177, "opt.web-desk-needs", 6)
P(178, "opt.send-mail", 6)
P(179, "opt.sd-adds", 6)
P(180, "opt.sd-escalation", 6)
P(181, "opt.sd-default-priority", 6)
P(182, "opt.sd-smtp", 6)
P(183, "opt.report-scope", 6)
P(184, "opt.web-address", 6)
P(185, "opt.report-history-days", 6)
P(186, "opt.report-history-where", 6)
P(187, "opt.report-output", 6)
P(188, "opt.report-schedule", 6)
P(189, "opt.report-availability", 6)
P(190, "opt.licence-truths", 6)
P(191, "opt.remote-session", 6)
P(192, "opt.which-are-options", 6)
P(193, "ft.watch-on", 5)
P(194, "ft.watch-limit", 5)
P(195, "ft.watch-manual-stop", 5)
P(196, "ft.consoles-after-failover", 5)
P(197, "ft.cluster-one-active", 5)
P(198, "em.suppress-step-messages", 3)
P(199, "em.send-copy", 3)
P(200, "em.suppress-what", 3)
P(201, "em.predecessors-in-a-row", 3)
P(202, "em.file-trigger-which-file", 3)
P(203, "em.mode-quiet", 3)
P(204, "em.calendar-extended-at-once", 3)
P(205, "em.trigger-hand-start", 3)
P(206, "em.calendar-is", 3)
P(207, "em.record-node-any-text", 3)
P(208, "em.command-output-file", 3)
P(209, "em.command-for-day-shift", 3)
P(210, "em.record-severity-exact", 3)
P(211, "em.record-criteria", 3)
