# Pool questions first asked as records 154-183 of Vantor_agent (test 43749), the Agent Technology
# exam: writing policy rules, the domain commands of kpxdsm, the agent node and its configuration.
# "\n" is a line break. Neighbouring records share an explanation; each shared text is written once
# below and named by both questions.

# --- Explanations shared word for word by two neighbouring records --------------------------

# Vantor_agent 154, 155: the nodes a rule applies to
W14_RULE_NODES = ("A rule of management policy names an agent attribute and maps its states to statuses. "
                  "A rule that names no node applies to every node of the DSM's domain whose agent has "
                  "that attribute; a rule that names nodes applies to those nodes only. Nodes of other "
                  "domains are out of its reach, and views and folders take their status from their "
                  "members.")

# Vantor_agent 157, 158: a state that goes back to normal
W14_RECOVERY = ("A state stays until the value crosses the threshold again, in either direction. After "
                "the cleanup the system agent sets a new state, which the Node View shows; at its next "
                "poll the DSM maps it to Normal, writes the status into the COR, so the icon turns "
                "green, and sends a message about the change. The DSM never closes problem tickets.")

# Vantor_agent 159, 160: the poll interval belongs to a rule
W14_RULE_INTERVAL = ("A poll interval belongs to one rule of management policy: each rule names its own, "
                     "or gets 60 seconds if it names none. So the disks of ntsrv05 can "
                     "be polled every 300 seconds and its processor every 60, side by side. The Agent "
                     "View and the Object Store hold thresholds, not intervals, and a calendar only says "
                     "when a rule applies.")

# Vantor_agent 161, 162: the severity of the DSM's state-change message
W14_MESSAGE_SEVERITY = ("The DSM sends a message for each change of status. It carries the node and the new "
                        "status as its severity, not the state that the agent set: Warning mapped to "
                        "Critical gives a Critical message. A record naming node db01 and severity "
                        "Critical matches only that change; naming only the node also matches Major, "
                        "naming only the severity every node.")

# Vantor_agent 163, 164: a changed rule and a changed calendar
W14_RULE_OR_CALENDAR = ("A changed .kpol file counts only after kpxdsm -reload, since the DSM does not "
                        "reread its policy files by itself. A calendar is no part of those files: "
                        "Calendar Management keeps it, and a change to it counts at once for every "
                        "message record, job and policy rule that names it. Neither change needs a step "
                        "on the agent nodes.")

# Vantor_agent 165, 166: a state that should not change the colour
W14_QUIET_WARNING = ("Policy decides what a state means for the status, not which states the agent sets. "
                     "With Warning mapped to Normal, the system agent of lab05 still sets Warning and the "
                     "Node View shows it, but the status does not change and the DSM sends no message; "
                     "Critical, mapped to Critical, still turns lab05 red. SUPPRESS would not stop the "
                     "colour.")

# Vantor_agent 167, 168: one rule for the day and one for the night
W14_DAY_NIGHT = ("A rule that names a calendar is applied only at the calendar's times. With one rule "
                 "per calendar, the same state can give a different status by day and by night: at "
                 "23:00 only the NIGHTSHIFT rule is applied, so Warning gives Critical, and no average "
                 "is taken. The thresholds on the node stay the same; new rules count after kpxdsm "
                 "-reload.")

# Vantor_agent 172, 173: taking a node out of the domain
W14_REMOVE_NODE = ("kpxdsm -remove takes a node out of the domain of the DSM of that server: the DSM stops "
                   "polling it and keeps no state for it, so its icon turns grey (Unknown). Its object "
                   "stays in the COR and its agent services keep running. kpxdsm -add puts it back; no "
                   "discovery, installation or reload is needed.")

# Vantor_agent 174, 175: two DSMs share the agent nodes of a site
W14_TWO_DOMAINS = ("Every agent node is in the domain of one DSM, which alone polls it and applies its own "
                   "policy, loaded from the .kpol files of its own management server. Nodes moved to the "
                   "DSM on kpxmgr02 need their rules there as well. A DSM never acts on the nodes of "
                   "another domain, not even while the other DSM is stopped.")

# Vantor_agent 176, 177: the options of kpxdsm
W14_KPXDSM = ("kpxdsm works on the DSM of the management server where you run it: -add and -remove put "
              "an agent node into its domain or take it out, -list shows the nodes of the domain, and "
              "-reload reads changed .kpol files. awservices works on the services of one agent node, "
              "kpxstatus lists the management services and kpxlic -list the licence keys.")

# Vantor_agent 180, 181: watching a process
W14_PROCESS = ("Processes are watched by the system agent aws_sysmon, with processor, memory and disks. "
               "The processes it watches are part of its agent configuration, set in its Agent View and "
               "kept in the Object Store of app01. A stop turns app01 red only if app01 is in the DSM's "
               "domain and a rule, loaded with kpxdsm -reload, maps that state to Critical.")


# --- Implementing agent policy: the nodes of a rule -----------------------------------------

Q("at.w14-rule-without-node",
  type="single_answer",
  question="A rule in disks.kpol maps the Critical state of the system agent's disk attribute to the "
           "status Critical and names no node. The DSM's domain holds ntsrv05, ntsrv07 and db03, each "
           "running the system agent. To which of them does the rule apply?",
  answers=[
      W("To none of them until the rule names a node"),
      R("To all three"),
      W("Only to the first node of the domain"),
      W("To every object in the COR, in the domain or not"),
  ],
  explanation=W14_RULE_NODES,
  reference="Vantor KPX Agent Technology Guide - Nodes Named by a Rule",
  )

Q("at.w14-rule-for-one-node",
  type="single_answer",
  question="A Critical state of the disk attribute must turn db03 red, while the same state on the "
           "other nodes of the DSM's domain must not change their status. How do you write the rule?",
  answers=[
      W("Leave the node out, since a rule without a node applies to the management server only"),
      W("Put db03 into a Business Process View and name the view in the rule"),
      R("Name db03 in the rule, so that it applies to db03 only"),
      W("Write the rule into the Object Store of db03 instead of a .kpol file"),
  ],
  explanation=W14_RULE_NODES,
  reference="Vantor KPX Agent Technology Guide - Nodes Named by a Rule",
  )


# --- Implementing agent policy: what a rule holds -------------------------------------------

Q("at.w14-rule-contents",
  type="multi_answer",
  question="Which three of these can a rule of management policy name? (Choose three.)",
  answers=[
      R("An agent attribute and the status that each of its states gives"),
      W("The threshold at which the agent sets a new state"),
      R("A poll interval"),
      W("An ALERT action that notifies a person"),
      R("A calendar"),
  ],
  explanation="A rule of a .kpol file\n"
              "names an agent attribute\n"
              "and maps its states\n"
              "to statuses.\n"
              "It may name a poll interval\n"
              "(60 seconds if none)\n"
              "and a calendar.\n"
              "\n"
              "Thresholds are no part of it:\n"
              "they belong to the agent\n"
              "configuration of the node,\n"
              "set in its Agent View.\n"
              "ALERT is a message action\n"
              "of a message record\n"
              "that matches the message\n"
              "of the DSM.",
  reference="Vantor KPX Agent Technology Guide",
  )


# --- Implementing agent policy: back to green ----------------------------------------------

Q("at.w14-back-to-green",
  type="single_answer",
  question="A disk of ntsrv07 passed its threshold, and a rule turned the object of ntsrv07 red. An "
           "operator deletes old files, and the disk falls back below its threshold. What turns the "
           "icon of ntsrv07 green again?",
  answers=[
      W("An operator must acknowledge the DSM's message on the Event Console"),
      W("Closing the problem ticket that was opened for the disk"),
      R("The system agent sets a new state, and at its next poll the DSM maps it to Normal"),
      W("Running kpxdsm -reload on the management server"),
      W("Restarting the agent services of ntsrv07 with awservices"),
      W("Running Auto Discovery on the subnet of ntsrv07 again"),
  ],
  explanation=W14_RECOVERY,
  reference="Vantor KPX Agent Technology Guide - States and Status",
  )

Q("at.w14-after-cleanup",
  type="multi_answer",
  question="After a cleanup, the disk of ntsrv07 falls back below its threshold. Which two of these "
           "follow? (Choose two.)",
  answers=[
      R("The Node View of ntsrv07 shows the new state of the disk"),
      W("The DSM closes the problem ticket that was opened for the disk"),
      W("The threshold of the disk goes back to its default value"),
      R("The DSM sends a message to Event Management about the change of status"),
  ],
  explanation=W14_RECOVERY,
  reference="Vantor KPX Agent Technology Guide - States and Status",
  )


# --- Implementing agent policy: poll intervals per rule -------------------------------------

Q("at.w14-two-intervals",
  type="single_answer",
  question="The rule for the disk attributes of ntsrv05 names a poll interval of 300 seconds, and the "
           "rule for its processor load names none. How often does the DSM poll these attributes?",
  answers=[
      W("Both every 300 seconds, since a node has one poll interval"),
      W("Both every 60 seconds, since the default counts for the whole node"),
      R("The disks every 300 seconds, the processor every 60 seconds"),
      W("The disks every 300 seconds, the processor only when the agent reports a change"),
  ],
  explanation=W14_RULE_INTERVAL,
  reference="Vantor KPX Agent Technology Guide - Poll Intervals",
  )

Q("at.w14-where-interval-set",
  type="single_answer",
  question="Where is the poll interval of an agent attribute set?",
  answers=[
      W("In the Agent View of the agent, next to the thresholds"),
      W("In the Object Store of each agent node"),
      R("In the rule of management policy that names the attribute"),
      W("Once for the whole domain of the DSM"),
      W("In the calendar that the rule names"),
  ],
  explanation=W14_RULE_INTERVAL,
  reference="Vantor KPX Agent Technology Guide - Poll Intervals",
  )


# --- Implementing agent policy: policy and message records ----------------------------------

Q("at.w14-message-severity",
  type="single_answer",
  question="The system agent of db01 sets a disk attribute to Warning, and a rule of management policy "
           "maps this state to Critical. Which severity does the DSM's message about the change of "
           "db01 carry?",
  answers=[
      W("Warning, the state that the agent set"),
      W("Major"),
      R("Critical"),
      W("None, since the DSM's messages carry no severity"),
  ],
  explanation=W14_MESSAGE_SEVERITY,
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  )

Q("at.w14-alert-on-critical",
  type="single_answer",
  question="A message record with an ALERT action must act only when the DSM sets db01 to Critical, "
           "for no other status and no other node. Which criteria does the record name?",
  answers=[
      W("The node db01 alone"),
      W("The severity Critical alone"),
      W("The node db01 and the severity Warning, the state that the agent sets"),
      R("The node db01 and the severity Critical"),
      W("The node db01 and the calendar WORKDAYS"),
  ],
  explanation=W14_MESSAGE_SEVERITY,
  reference="Vantor KPX Enterprise Management Guide - Matching State-Change Messages of the DSM by "
            "Node and Severity",
  )


# --- Configuring the DSM: rules and calendars -----------------------------------------------

Q("at.w14-calendar-change",
  type="single_answer",
  question="The rule for the disks of ntsrv05 names the calendar WORKDAYS. You add Saturdays to "
           "WORKDAYS in Calendar Management. From when does the DSM apply the rule on Saturdays?",
  answers=[
      R("At once, with no further step"),
      W("After kpxdsm -reload on the management server"),
      W("After awservices stop and awservices start on ntsrv05"),
      W("Never, since the DSM copies a calendar only when it first loads the rule"),
  ],
  explanation=W14_RULE_OR_CALENDAR,
  reference="Vantor KPX Agent Technology Guide - Policy and Calendars",
  )

Q("at.w14-rule-and-calendar",
  type="single_answer",
  question="On the same day you change a rule in disks.kpol and the calendar NIGHTS that another rule "
           "names. What makes the DSM use both changes?",
  answers=[
      W("kpxdsm -reload twice, once for each change"),
      W("Nothing, since the DSM reads both at its next poll"),
      R("kpxdsm -reload once, for the rule; the calendar needs nothing"),
      W("kpxdsm -reload for the calendar; the rule counts at once"),
  ],
  explanation=W14_RULE_OR_CALENDAR,
  reference="Vantor KPX Agent Technology Guide - Policy and Calendars",
  )


# --- Implementing agent policy: quieting Warning states -------------------------------------

Q("at.w14-warning-to-normal",
  type="single_answer",
  question="A rule that names the test node lab05 maps the Warning state of its processor attribute "
           "to Warning, and lab05 turns yellow several times a day. The operators no longer want this, "
           "but a Critical state must still turn lab05 red. What do you do?",
  answers=[
      W("Add a message record with a SUPPRESS action for the DSM's messages about lab05"),
      W("Take lab05 out of the domain of the DSM"),
      W("Remove the icon of lab05 from its folder of the 2-D Map"),
      R("Change the rule so that it maps Warning to Normal, then run kpxdsm -reload"),
  ],
  explanation=W14_QUIET_WARNING,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.w14-warning-mapped-normal",
  type="multi_answer",
  question="A rule that names lab05 now maps the Warning state of its processor attribute to Normal. "
           "Which three statements are true? (Choose three.)",
  answers=[
      R("The Node View of lab05 still shows the Warning state"),
      W("The system agent of lab05 no longer sets Warning states"),
      R("The processor's Warning state no longer changes the colour of lab05"),
      R("A Critical state of the processor can still turn lab05 red"),
  ],
  explanation=W14_QUIET_WARNING,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )


# --- Implementing agent policy: day and night ---------------------------------------------

Q("at.w14-night-rule-applies",
  type="single_answer",
  question="Two rules name the disk attribute of ntsrv05. One names the calendar DAYTIME (07:00 to "
           "19:00) and maps Warning to Warning; the other names NIGHTSHIFT (19:00 to 07:00) and maps "
           "Warning to Critical. At 23:00 a disk of ntsrv05 reaches Warning. Which status does the "
           "DSM give ntsrv05?",
  answers=[
      W("Warning"),
      W("Major, between the two"),
      W("None until 07:00"),
      R("Critical"),
  ],
  explanation=W14_DAY_NIGHT,
  reference="Vantor KPX Agent Technology Guide - Rules for Day and Night",
  )

Q("at.w14-night-rule-setup",
  type="single_answer",
  question="The operators want a disk Warning on ntsrv05 to count as Critical at night only. How do "
           "you set this up?",
  answers=[
      R("A NIGHTSHIFT rule mapping Warning to Critical and a DAYTIME rule mapping it to Warning, "
        "then kpxdsm -reload"),
      W("A message record that names NIGHTSHIFT, with a highlighted DISPLAY action"),
      W("NIGHTSHIFT named in the Node View of ntsrv05"),
      W("A poll interval of 12 hours in the rule for the disk attribute"),
  ],
  explanation=W14_DAY_NIGHT,
  reference="Vantor KPX Agent Technology Guide - Rules for Day and Night",
  )


# --- Agent Technology architecture ----------------------------------------------------------

Q("at.w14-who-asks-agents",
  type="multi_answer",
  question="The agent ORB carries the requests between the agents, the DSM and managers. Which two of "
           "these send requests to the agents of a node? (Choose two.)",
  answers=[
      W("The Object Store aws_store"),
      R("The DSM whose domain holds the node"),
      W("The Event Console"),
      R("An SNMP manager, through the SNMP gateway"),
  ],
  explanation="A \"manager\" is a program that asks agents for values. The DSM polls the agents of its "
              "domain through the agent ORB, and an SNMP manager asks the SNMP gateway aws_snmpgw, "
              "which gets the value through the ORB as well. The Object Store only keeps MIB "
              "definitions and agent configuration, and the Event Console receives messages but asks "
              "no agent.",
  reference="Vantor KPX Getting Started - Managers and Agents",
  )

Q("at.w14-red-needs",
  type="multi_answer",
  question="Which three of these must be running for a new Critical disk state on ntsrv05 to turn its "
           "icon red on the 2-D Map? (Choose three.)",
  answers=[
      R("The agent ORB aws_orb on ntsrv05"),
      W("The SNMP gateway aws_snmpgw on ntsrv05"),
      R("The DSM"),
      W("The event service on port 7702"),
      R("The COR service kpxcor"),
  ],
  explanation="The system agent sets the new state on ntsrv05.\n"
              "The DSM polls it through the agent ORB aws_orb. \n"
              "It maps it to a status and writes it into the COR via kpxcor.\n"
              "WorldView reads the COR and turns the icon red.\n"
              "So aws_orb, the DSM and kpxcor must run.\n"
              "aws_snmpgw only serves SNMP managers.\n"
              "The colour does not wait for the event service.",
  reference="Vantor KPX Getting Started - How Status Reaches WorldView",
  )

Q("at.w14-what-is-agent-node",
  type="single_answer",
  question="Which of these describes an agent node of Vantor KPX?",
  answers=[
      W("The computer that runs the DSM and loads its policy"),
      W("A folder of the 2-D Map that groups the servers of a subnet"),
      R("A computer on which the agent services and agents run and watch its own resources"),
      W("Any computer that has a WorldView client"),
      W("A COR class from which Host and Router are derived"),
  ],
  explanation="An \"agent node\" is a computer with the agent services aws_orb, aws_store and "
              "aws_snmpgw and the agents that watch its own resources, installed by KPX Setup with "
              "the Agent type. The DSM runs on the management server, WorldView clients only show the "
              "COR, and the root class of the COR is ManagedObject.",
  reference="Vantor KPX Glossary - Agent Node",
  )


# --- Configuring the DSM: the domain --------------------------------------------------------

Q("at.w14-remove-from-domain",
  type="single_answer",
  question="The test node lab05 is to leave monitoring for a month. On kpxmgr01 you run kpxdsm "
           "-remove lab05. What happens?",
  answers=[
      W("The object of lab05 is deleted from the COR"),
      W("The agent services of lab05 stop"),
      R("The DSM stops polling lab05; its object stays in the COR and its icon turns grey"),
      W("lab05 moves into the domain of the DSM on kpxmgr02"),
      W("Nothing until kpxdsm -reload is run"),
  ],
  explanation=W14_REMOVE_NODE,
  reference="Vantor KPX Command Reference - kpxdsm",
  )

Q("at.w14-back-into-domain",
  type="single_answer",
  question="A month after kpxdsm -remove lab05, the test node lab05 is to be watched again by the DSM "
           "on kpxmgr01. What do you do?",
  answers=[
      W("Run Auto Discovery, so that it creates the object of lab05 again"),
      W("Install lab05 again with the Agent installation type"),
      W("Run kpxdsm -reload on kpxmgr01"),
      R("Run kpxdsm -add lab05 on kpxmgr01"),
  ],
  explanation=W14_REMOVE_NODE,
  reference="Vantor KPX Command Reference - kpxdsm",
  )

Q("at.w14-two-dsms-truths",
  type="multi_answer",
  question="Which two statements about the domains of two DSMs are true? (Choose two.)",
  answers=[
      R("An agent node is in the domain of one DSM at a time"),
      W("When one DSM stops, the other polls its nodes until it runs again"),
      R("Each DSM applies its own policy to the nodes of its own domain"),
      W("The two domains must hold the same number of agent nodes"),
  ],
  explanation=W14_TWO_DOMAINS,
  reference="VA320",
  )

Q("at.w14-split-site",
  type="multi_answer",
  question="The agent nodes of a site are to be split between the DSMs on kpxmgr01 and kpxmgr02. "
           "Which two steps belong to the plan? (Choose two.)",
  answers=[
      W("Install a DSM on every agent node"),
      R("Put each node into the domain of exactly one of the two DSMs"),
      W("Run kpxdsm -reload on every agent node"),
      R("Give the DSM on kpxmgr02 the .kpol rules that its nodes need"),
  ],
  explanation=W14_TWO_DOMAINS,
  reference="VA320",
  )

Q("at.w14-list-domain",
  type="single_answer",
  question="Which command shows the agent nodes in the domain of the DSM on kpxmgr01?",
  answers=[
      W("kpxdsm -reload"),
      W("kpxstatus"),
      R("kpxdsm -list"),
      W("awservices status"),
      W("kpxnodeview"),
      W("kpxlic -list"),
  ],
  explanation=W14_KPXDSM,
  reference="VA320",
  )

Q("at.w14-add-to-domain",
  type="single_answer",
  question="On kpxmgr02, which command puts the agent node app04 into the domain of the DSM there?",
  answers=[
      W("kpxdsm -reload app04"),
      W("awservices start app04"),
      W("kpxdisc -s app04"),
      W("kpxagtview app04"),
      R("kpxdsm -add app04"),
      W("kpxdsm -list app04"),
  ],
  explanation=W14_KPXDSM,
  reference="VA320",
  )


# --- Configuring the agent node -------------------------------------------------------------

Q("at.w14-grey-node-check",
  type="single_answer",
  question="The icon of ntsrv07 has turned grey, though ntsrv07 is in the domain of the DSM and the "
           "firewall lets ports 7703 and 7704 through. What do you check first on ntsrv07?",
  answers=[
      R("Run \"awservices status\" to see whether aws_orb and the agents run"),
      W("Run kpxdsm -reload on ntsrv07"),
      W("Run Auto Discovery on the subnet of ntsrv07 again"),
      W("Raise the thresholds in the Agent View of ntsrv07"),
  ],
  explanation="Grey (Unknown) means no status is known for ntsrv07.\n"
              "It is in the domain and the ports are open, \n"
              "so look at the node: the DSM polls it through aws_orb.\n"
              "awservices status shows which services and agents run;\n"
              "awservices start brings back those that stopped.\n"
              "kpxdsm runs on the management server only.\n"
              "Discovery and thresholds give no status.",
  reference="Vantor KPX Agent Technology Guide - Troubleshooting Agent Nodes",
  )

Q("at.w14-kept-on-node",
  type="multi_answer",
  question="Which four of these are kept on the agent node ntsrv05 itself? (Choose four.)",
  answers=[
      R("The thresholds of its system agent"),
      W("The .kpol rules that the DSM applies to it"),
      R("The log files and texts that its log agent watches"),
      R("The MIB definitions of its agents"),
      W("The status of the ntsrv05 object on the 2-D Map"),
      R("The current states of its agents' attributes"),
  ],
  explanation="The Object Store of ntsrv05 keeps the MIB definitions\n"
              "and the agent configuration: the thresholds, \n"
              "and the files and texts that the log agent watches.\n"
              "The agents keep the states they set until the DSM polls them.\n"
              "The .kpol rules are kept on the management server.\n"
              "The status is written by the DSM into the COR.\n"
              "WorldView shows it from there.",
  reference="",
  )

Q("at.w14-watch-process",
  type="single_answer",
  question="The operators want to know when the process of the order service stops on app01. Which "
           "agent watches processes, and where do you name the process?",
  answers=[
      W("The log agent aws_logmon, in a .kpol file"),
      R("The system agent aws_sysmon, in its agent configuration through its Agent View"),
      W("The database agent aws_dbmon, in the Node View of app01"),
      W("The SNMP gateway aws_snmpgw, in the Object Browser"),
  ],
  explanation=W14_PROCESS,
  reference="Vantor KPX Agent Technology Guide - System Agent",
  )

Q("at.w14-process-turns-red",
  type="multi_answer",
  question="The system agent of app01 now watches the process of the order service. Which two more "
           "things are needed so that a stop of this process turns app01 red? (Choose two.)",
  answers=[
      W("A message record with a COMMAND action for the process"),
      R("app01 in the domain of the DSM"),
      W("The log agent of app01 set to watch the process as well"),
      R("A rule that maps the state of the process attribute to Critical, loaded with kpxdsm -reload"),
  ],
  explanation=W14_PROCESS,
  reference="Vantor KPX Agent Technology Guide - System Agent",
  )


# --- Managed objects and management policy --------------------------------------------------

Q("at.w14-which-object-status",
  type="single_answer",
  question="The system agent of ntsrv05 watches its disks, and a rule maps the Critical state of a "
           "disk attribute to Critical. Which managed object takes this status?",
  answers=[
      W("A Disk object that the DSM creates in the COR for each disk"),
      R("The object of the agent node ntsrv05"),
      W("Every agent node of the DSM's domain"),
      W("The object of the management server where the DSM runs"),
  ],
  clue="managed objects",
  explanation="The DSM keeps the state of the managed objects of its domain: \n"
              "the agent nodes, one COR object each.\n"
              "A disk has no object, and the DSM creates none.\n"
              "The rule gives its status to the object of ntsrv05.\n"
              "The other nodes keep their own status,\n"
              "and the management server's object is not touched.\n"
              "A folder holding ntsrv05 shows its worst member.",
  reference="Vantor KPX Agent Technology Guide - Managed Objects",
  )

Q("at.w14-no-agents-no-status",
  type="single_answer",
  question="Auto Discovery has created the object of the file server fs02, but no agent services run "
           "on fs02. Can a rule of management policy give fs02 a status?",
  answers=[
      W("Yes, since the DSM polls every object in the COR"),
      W("Yes, once the rule names fs02"),
      R("No, since no agent reports a state for fs02 that a rule could map"),
      W("Yes, through the SNMP answers that Auto Discovery received"),
  ],
  explanation="Policy maps states that agents report, and fs02 has none, so a rule that names fs02 "
              "changes nothing and its icon stays grey. To have it watched, run an Agent installation "
              "on fs02, then kpxdsm -add <node name> on the management server; the DSM polls it from "
              "then on.",
  reference="Vantor KPX Agent Technology Guide",
  )
