# QV_ADMIN_1 (test 43857): which question each record asks, in record order.
# Records 1-216 ask the questions of Vantor_basic1 (B(n): its record n) in its order, with the
# differences that expect/QV_ADMIN_1.py declares; 217-222 are this bank's own.
# Categories: 1 Installation & Configuration, 2 Working with Worldview, 3 Working with Enterprise
# Managers, 4 Managing the Enterprise using Agents, 5 Review of Enterprise Management Concepts.

def B(record):
    return SAME_AS("Vantor_basic1", record)


P(1, B(1), 3,
  answers=lambda a: a + [W("Monday to Saturday")])
P(2, B(2), 3)
P(3, B(3), 3)
P(4, B(4), 3)
P(5, B(5), 2)
P(6, B(6), 2)
P(7, B(7), 2,
  question="Three objects are members of the Business Process View Web Shop: a web server with the "
           "status Normal, a database server with the status Warning, and a payment server. The icon of the "
           "view is orange. What is the status of the payment server?")
P(8, B(8), 5,
  explanation="KPX Setup writes its log to kpxsetup.log\n"
              "in the temporary folder.\n"
              "The file stays there\n"
              "even when Setup stops halfway.\n"
              "The Event Console and the COR\n"
              "do not exist yet after a failed first installation,\n"
              "and kpxstatus only lists the services\n"
              "that a finished Setup starts.")
P(9, B(9), 3,
  answers=lambda a: a + [W("The calendar that limits when the message is shown")])
P(10, B(10), 1,
  question="A firewall is to be placed between the management server kpxmgr01 and the agent node unxsrv02. "
           "Which three ports must it let through so that the DSM on \"kpxmgr01\" can still poll the agents of "
           "\"unxsrv02\" and the node's SNMP traps still reach the server? (Choose three.)",
  answers=[R("7703"), W("7701"), W("7702"), W("7700"), R("7704"), R("162")],
  reference="",
  exhibit=None)
P(11, B(14), 1)
P(12, B(15), 1)
P(13, B(20), 1,
  question="Which three of these belong to the management server but not to Agent Technology? "
           "(Choose three.)",
  answers=[W("aws_orb"), R("kpxcor"), W("kpxdsm"), W("aws_store"), R("kpxlic"), R("kpxdisc")],
  explanation="kpxcor is the COR service,\n"
              "kpxlic the License Manager,\n"
              "and kpxdisc the program\n"
              "of Auto Discovery:\n"
              "all three belong to the management server\n"
              "outside Agent Technology.\n"
              "The DSM, kpxdsm, runs on the management server\n"
              "but belongs to Agent Technology;\n"
              "aws_orb and aws_store run on agent nodes.")
P(14, B(21), 1)
P(15, B(22), 1,
  question="Which installation type of KPX Setup gives an operator's workstation WorldView and the "
           "consoles, with no management services, no agents and no picking of components?",
  explanation="The Client type installs the WorldView client and the consoles and nothing else. Full adds "
              "the management server and the DSM, Agent installs the agent services and agents of a node, "
              "and Custom asks you to pick each component yourself. KPX Setup has no Console type.")
P(16, B(23), 1,
  explanation="A Full installation always puts a WorldView client\n"
              "on the server, with the management server and the DSM.\n"
              "To leave the client out,\n"
              "choose Custom and pick the components yourself.\n"
              "Client installs only WorldView and the consoles,\n"
              "Agent only the agent services and agents\n"
              "of an agent node.")
P(17, B(24), 1)
P(18, B(25), 1)
P(19, B(26), 1)
P(20, B(27), 1,
  explanation="Auto Discovery sends its SNMP\n"
              "queries to port 161 of the devices,\n"
              "the standard port of SNMP;\n"
              "162 is where SNMP traps arrive.\n"
              "A firewall between the server\n"
              "and a subnet must let them and\n"
              "ICMP echo through for discovery.\n"
              "7703 and 7704 serve the DSM and\n"
              "the agent ORB, not Auto Discovery.")
P(21, B(28), 1)
P(22, B(29), 1,
  explanation="A Vantor KPX site uses these ports:\n"
              "7701 for the COR service kpxcor,\n"
              "7702 for the event service,\n"
              "7703 for the DSM,\n"
              "7704 for the agent ORB of each agent node,\n"
              "162 for SNMP traps, as SNMP defines.\n"
              "7705 and 8080 are used\n"
              "by no Vantor KPX service,\n"
              "so a firewall can keep them closed.")
P(23, B(30), 1)
P(24, B(31), 1)
P(25, B(32), 1)
P(26, B(33), 1)
P(27, B(34), 2,
  answers=lambda a: a + [W("Add fin09 to a Business Process View of the 2-D Map")],
  explanation="WorldView shows only what the COR holds.\n"
              "Devices come into the COR through Auto Discovery:\n"
              "kpxdisc sweeps the subnets you name with ping,\n"
              "queries the devices that answer with SNMP\n"
              "and creates an object of the right class, with an icon,\n"
              "for every device that has none yet.\n"
              "An Agent installation puts the agent services on fin09 but creates no object, so run "
              "kpxdisc -s with the subnet of fin09.\n"
              "Restarting the agent services changes nothing in the COR, kpxdsm -reload reads "
              "policy, kpxcor -check verifies the repository, and a view holds only existing objects.\n"
              "Once the object exists, its icon stays grey\n"
              "until fin09 is in the domain of a DSM that has polled it.")
P(28, B(35), 4)
P(29, B(36), 4)
P(30, B(37), 4,
  answers=[R("processor"), R("PROCESSOR"), R("Processor")])
P(31, B(38), 2)
P(32, B(39), 2,
  question="On the 2-D Map an icon is shown in yellow. Which severity does its object have?")
P(33, B(40), 2)
P(34, B(41), 2)
P(35, B(42), 2)
P(36, B(44), 2)
P(37, B(45), 2)
P(38, B(46), 2)
P(39, B(47), 2)
P(40, B(48), 2)
P(41, B(49), 2)
P(42, B(50), 2)
P(43, B(51), 2)
P(44, B(52), 2)
P(45, B(53), 2,
  answers=lambda a: a + [W("Only the objects of the classes Host and Router")],
  explanation="Every class of the COR, Host and Router among them, is a subclass of ManagedObject and "
              "inherits its properties, so \"Rack\" appears on the objects of every class, those that exist "
              "already included; each object keeps its own value for it.")
P(46, B(54), 2)
P(47, B(55), 2)
P(48, B(56), 2)
P(49, B(57), 2)
P(50, B(58), 2)
P(51, B(59), 2)
P(52, B(60), 2)
P(53, B(61), 2)
P(54, B(62), 2,
  explanation="One COR object can have icons in several folders of the 2-D Map at once, each a link to "
              "it and each showing its current status, so put an icon of rt01 into Floor-1 and into "
              "Backbone. A second object would hold values of its own, Auto Discovery creates objects only "
              "for devices without one, and kpxrexp and kpxrimp copy COR content between servers.")
P(55, B(63), 2)
P(56, B(64), 2)
P(57, B(65), 2)
P(58, B(66), 2)
P(59, B(67), 2)
P(60, B(68), 3)
P(61, B(69), 3)
P(62, B(70), 3)
P(63, B(71), 3)
P(64, B(72), 3)
P(65, B(73), 3)
P(66, B(74), 2)
P(67, B(75), 2)
P(68, B(76), 2)
P(69, B(77), 2)
P(70, B(78), 2)
P(71, B(79), 2)
P(72, B(80), 2)
P(73, B(81), 2)
P(74, B(82), 2)
P(75, B(83), 3,
  question="Which of these messages does a message record match when it names the text pattern DB* "
           "and the node db01, but no severity?")
P(76, B(84), 3)
P(77, B(85), 3)
P(78, B(86), 3)
P(79, B(87), 3)
P(80, B(88), 3)
P(81, B(89), 3)
P(82, B(90), 3)
P(83, B(91), 3)
P(84, B(92), 3)
P(85, B(93), 3)
P(86, B(94), 3)
P(87, B(95), 3)
P(88, B(96), 3,
  answers=lambda a: a + [W("A job of Workload Management that reads files of a node")])
P(89, B(97), 3)
P(90, B(98), 3,
  answers=lambda a: a + [W("Only after kpxcor has written the state change into the COR")])
P(91, B(99), 3)
P(92, B(100), 3)
P(93, B(101), 3)
P(94, B(102), 3)
P(95, B(103), 3)
P(96, B(104), 3)
P(97, B(105), 3)
P(98, B(106), 3)
P(99, B(107), 3)
P(100, B(108), 3)
P(101, B(109), 3)
P(102, B(110), 3)
P(103, B(111), 3)
P(104, B(112), 3,
  question=lambda t: t[:-1] + "?")
P(105, B(113), 3,
  answers=lambda a: a + [W("At 01:40, and once more at 02:05")])
P(106, B(114), 3)
P(107, B(115), 1)
P(108, B(116), 3)
P(109, B(117), 3)
P(110, B(118), 3)
P(111, B(119), 3,
  answers=lambda a: a + [W("A SEND action that passes STOCK LOW to RESTOCK"), W("A message record with an ALERT action for STOCK LOW")])
P(112, B(120), 3)
P(113, B(121), 3,
  answers=lambda a: a + [W("The DSM opens a ticket for every Critical state"), W("A ticket is closed when its node leaves the domain of the DSM")])
P(114, B(122), 3)
P(115, B(123), 3)
P(116, B(124), 3)
P(117, B(125), 3,
  answers=lambda a: a + [W("REPORT starts at 19:00, once the working hours of the holiday are over"), W("REPORT starts, since a holiday closes only the policy rules that name WORKDAYS")])
P(118, B(126), 3)
P(119, B(127), 3)
P(120, B(128), 3,
  question=lambda t: t[:-1] + "?")
P(121, B(129), 3)
P(122, B(130), 3)
# FAIL, flagged there, would be right here too: this bank offers DENY, which is no mode, in its place
P(123, B(131), 3,
  question=lambda t: t.replace("apply.)", "apply)"),
  answers=lambda a: [W("DENY") if i == 0 else x for i, x in enumerate(a)])
P(124, B(132), 3)
P(125, B(133), 3)
P(126, B(134), 3)
P(127, B(135), 3,
  type="multi_answer")
P(128, B(136), 3,
  question=lambda t: t[:-1] + "?",
  answers=lambda a: a + [W("TAPE?FULL")],
  explanation="In a text pattern ? stands for exactly one character and * for any number, none included. "
              "TAPE? FULL therefore matches TAPE1 FULL to TAPE9 FULL but not \"TAPE10 FULL\", where two "
              "characters follow TAPE. TAPE* FULL would match TAPE10 FULL too, TAPE?? FULL only numbers of "
              "two characters, TAPE FULL* none of these messages, and TAPE?FULL lacks the blank.")
P(129, B(137), 3,
  answers=lambda a: [W("The message stays on the Event Console, since COMMAND has the lower number") if i == 1 else x
                     for i, x in enumerate(a)] + [W("log_step.sh runs twice, once for each action of the record")])
P(130, B(138), 3)
P(131, B(139), 3)
P(132, B(140), 3)
P(133, B(141), 3)
P(134, B(142), 3)
P(135, B(143), 3)
P(136, B(144), 3)
P(137, B(145), 3)
P(138, B(146), 3)
P(139, B(147), 3,
  answers=lambda a: a + [W("The poll intervals of the rules that name it")])
P(140, B(148), 3)
P(141, B(149), 3)
P(142, B(150), 3)
P(143, B(151), 3,
  question="Now and then the print spooler of prn01 stops, and each time the message SPOOLER STOPPED "
           "follows. Day and night, the spooler must be restarted at once, with no operator involved. What "
           "do you set up?")
P(144, B(152), 3)
P(145, B(153), 3)
P(146, B(154), 3,
  question=lambda t: t[:-1] + "?")
P(147, B(155), 3)
P(148, B(156), 3)
P(149, B(157), 3)
P(150, B(158), 3)
P(151, B(159), 3,
  answers=lambda a: a + [W("Text pattern DISK FULL ON, severity Critical")])
P(152, B(160), 3,
  question=lambda t: t[:-1] + "?")
P(153, B(161), 3)
P(154, B(162), 3)
P(155, B(163), 3)
P(156, B(164), 3)
P(157, B(165), 3)
P(158, B(166), 3)
P(159, B(167), 3)
P(160, B(168), 3)
P(161, B(169), 3)
P(162, B(170), 3,
  type="multi_answer")
P(163, B(171), 3,
  answers=lambda a: a + [W("No: a message that starts a job goes to the log of the job instead")])
P(164, B(172), 3)
P(165, B(173), 4)
P(166, B(174), 4)
P(167, B(175), 4)
P(168, B(176), 4)
P(169, B(177), 4)
P(170, B(178), 4,
  explanation="The SNMP gateway aws_snmpgw speaks SNMP\n"
              "for the agents of its node:\n"
              "it answers SNMP requests and sends SNMP traps.\n"
              "To answer a request, it looks up the attribute in the MIB definitions of the Object Store "
              "aws_store and fetches the value from the agent through the agent ORB aws_orb.\n"
              "When an attribute passes its threshold, it sends a trap to port 162 of the managers.\n"
              "The agent ORB carries requests between agents, the DSM and managers\n"
              "but answers no SNMP itself.\n"
              "The Object Store keeps definitions and configuration.\n"
              "The system agent watches processor, memory, disks and processes.\n"
              "With aws_snmpgw stopped, the agents still report to the DSM through the ORB.")
P(171, B(179), 4)
P(172, B(180), 4)
P(173, B(181), 4)
P(174, B(182), 4,
  answers=lambda a: a + [W("7705")])
P(175, B(183), 4)
P(176, B(184), 4,
  answers=lambda a: a + [W("Those kept in the Node View of that node")])
P(177, B(185), 4)
P(178, B(186), 4)
P(179, B(187), 4,
  question=lambda t: t[:-1] + ":-")
P(180, B(188), 4)
P(181, B(189), 4,
  answers=lambda a: a + [W("The DSM on kpxmgr01 has not loaded a rule for unxsrv03 yet")])
P(182, B(190), 4)
P(183, B(191), 4)
P(184, B(192), 4)
P(185, B(193), 4,
  question=lambda t: t[:-1] + "?")
P(186, B(194), 4)
P(187, B(195), 4,
  question=lambda t: t[:-1] + "?")
P(188, B(196), 4)
P(189, B(197), 4)
P(190, B(198), 4)
P(191, B(199), 4,
  question=lambda t: t.replace("In the Agent View of ntsrv05", "In the \"Agent View\" of ntsrv05", 1))
P(192, B(200), 4)
P(193, B(201), 4,
  answers=lambda a: [W("When the DSM polls the attribute at its next poll") if i == 3 else x for i, x in enumerate(a)])
P(194, B(202), 4)
P(195, B(203), 4)
P(196, B(204), 4)
P(197, B(205), 4)
P(198, B(206), 4,
  question=lambda t: t[:-1])
P(199, B(207), 4)
P(200, B(208), 4)
P(201, B(209), 4)
P(202, B(210), 4)
P(203, B(211), 4)
P(204, B(212), 4,
  answers=lambda a: [W("On a console that ntsrv07 keeps itself") if i == 2 else x for i, x in enumerate(a)])
# 300 MB of free disk, flagged there, would be right here too: this bank offers 8 GB, the free disk of a
# management server, in its place
P(205, B(213), 4,
  answers=lambda a: [W("8 GB of free disk space") if i == 1 else x for i, x in enumerate(a)],
  explanation="An agent node needs 256 MB of free memory and 300 MB of free disk, and KPX Setup needs an "
              "installing account that is a local administrator (Windows) or root (UNIX). 2 GB of memory and "
              "8 GB of free disk are what the management server needs, and 1 GB of memory and a 1024 x 768 "
              "display are what a WorldView client needs.")
P(206, B(214), 3)
P(207, B(215), 3)
P(208, B(216), 3)
P(209, B(217), 3)
P(210, B(218), 3)
P(211, B(219), 3)
P(212, B(220), 3)
P(213, B(221), 3)
P(214, B(222), 3)
P(215, B(223), 3)
P(216, B(224), 3)

# The bank's own questions
P(217, "em.which-function-messages", 5)
P(218, "em.which-function-calendars", 5)
P(219, "at.agent-states-three", 4)
P(220, "at.node-view-no-dsm", 4)
P(221, "at.node-view-state-time", 4)
P(222, "pre.add-option", 1)
