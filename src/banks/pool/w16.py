# Pool questions first asked as records 214-245 of Vantor_agent (test 43749), the Agent Technology
# exam: bringing nodes under a DSM, policy rules, thresholds, the agent node and the managed objects
# whose status policy sets. Every explanation is a single line; records 219 and 220 ask the same
# question with different answers and share their explanation, written once below.

# --- Explanation shared word for word by two neighbouring records ----------------------------

# Vantor_agent 219, 220: what a rule of management policy names
W16_RULE_NAMES = ("A rule names an agent attribute and maps its states to the status of the managed "
                  "object. It may name a poll interval (the default is 60 seconds) and a "
                  "calendar, outside whose times the DSM does not apply it. Thresholds belong to the "
                  "node's agents and actions to message records; start order, folders and community "
                  "names are set elsewhere.")


# --- Configuring the DSM --------------------------------------------------------------------

Q("at.w16-new-node-dsm-steps",
  type="multi_answer",
  question="The new agent node db09 runs the database agent, and Auto Discovery has created its "
           "object. Its icon is to turn red when its database fails. Which three steps do you take "
           "on the side of the DSM? (Choose three.)",
  answers=[
      R("Assign db09 to the domain of the DSM"),
      W("Set the threshold of the database agent in a .kpol file"),
      R("Add a rule that maps the Critical state of the database agent on db09 to the status Critical"),
      W("Run Auto Discovery again on the subnet of db09"),
      R("Run kpxdsm -reload after saving the .kpol file"),
      W("Run awservices start on the management server"),
  ],
  explanation="The DSM polls only the agent nodes of its domain, so db09 must be assigned to it. A "
              "rule in a .kpol file maps the database agent's state to the status of db09, and "
              "kpxdsm -reload makes the DSM read it. Thresholds are set on the node in the Agent "
              "View, discovery has done its part, and awservices runs on agent nodes.",
  reference="Vantor KPX Agent Technology Guide - Adding Agent Nodes",
  )

Q("at.w16-lower-dsm-load",
  type="multi_answer",
  question="The DSM on kpxmgr01 polls 400 agent nodes, and the management server is overloaded. "
           "Which three changes lower the polling load of this DSM? (Choose three.)",
  answers=[
      R("Give longer poll intervals to the rules where a fast status is not needed"),
      W("Raise the thresholds of the system agents in the Agent View"),
      R("Move part of the agent nodes into the domain of a DSM on a second management server"),
      W("Stop the SNMP gateway aws_snmpgw on every agent node"),
      R("Delete the rules for attributes whose status nobody needs"),
  ],
  explanation="On the nodes of its domain, the DSM polls each attribute that a rule names, at the "
              "rule's interval. Longer intervals, fewer rules and fewer nodes in its domain "
              "therefore mean fewer polls; a second DSM takes over the nodes moved to its domain. "
              "Thresholds only decide when an agent sets a state, and the SNMP gateway takes no "
              "part in polling.",
  reference="Vantor KPX Agent Technology Guide - Polling",
  )

Q("at.w16-node-leaves-domain",
  type="single_answer",
  question="The agent node lab05 is taken out of the domain of the DSM to serve as a test machine, "
           "and its agent services keep running. What does its icon on the 2-D Map show from then "
           "on?",
  answers=[
      R("Unknown (grey)"),
      W("The last status that the DSM gave it"),
      W("Normal (green), since no rule finds a problem"),
      W("Nothing: the DSM deletes the lab05 object from the COR"),
  ],
  explanation="A DSM keeps the state only of the agent nodes of its domain. Once lab05 has left it, "
              "no DSM polls its agents or applies policy to them, so no status is known and its "
              "icon turns grey, as for a node never assigned. The DSM never deletes objects: lab05 "
              "keeps its object and icon, and its agents go on watching the node.",
  reference="",
  )

Q("at.w16-saved-not-reloaded",
  type="single_answer",
  question="At 10:00 you change the rule for the disks of ntsrv05 in disks.kpol so that their "
           "Critical state maps to Critical instead of Major, and save the file. At 11:00 a disk of "
           "ntsrv05 crosses its Critical threshold. No one has run kpxdsm -reload. Which status does "
           "ntsrv05 get?",
  answers=[
      W("Critical (red), as the saved file says"),
      W("Unknown (grey) until the policy is reloaded"),
      R("Major (orange), as the loaded rule says"),
      W("None: the DSM stops polling ntsrv05 while its rule is being changed"),
  ],
  explanation="The DSM works with the policy it has loaded and does not reread .kpol files by "
              "itself. Until someone runs kpxdsm -reload, the old rule stays in force and maps the "
              "Critical state to Major, so ntsrv05 turns orange. Saving the file neither stops "
              "polling nor makes a node grey; after the reload, the next poll applies the new "
              "mapping.",
  reference="Vantor KPX Agent Technology Guide - Loading Management Policy",
  clue="Edited rules apply only after reloading.",
  )

Q("at.w16-dsm-message-node",
  type="single_answer",
  question="A message record on kpxmgr01 names the node kpxmgr01 and the severity Critical. It is "
           "meant to act when the DSM on kpxmgr01 sets ntsrv05 to Critical, but it never does. Why?",
  answers=[
      W("The DSM sends its state changes as SNMP traps, not as messages"),
      R("The DSM's message names ntsrv05, the node whose status changed, not kpxmgr01"),
      W("Message records cannot match messages of severity Critical"),
      W("The DSM sends its messages only to the Event Console of a WorldView client"),
  ],
  explanation="The DSM sends each change of status to Event Management as a message that carries "
              "the node of the changed object, here ntsrv05, and the new status as its severity. A "
              "record acts only when a message meets all its criteria, so one that names kpxmgr01 "
              "never matches. Name ntsrv05, or no node at all.",
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  )

Q("at.w16-calendar-changed",
  type="single_answer",
  question="A rule of the DSM names the calendar NIGHTS. In Calendar Management you change NIGHTS so "
           "that it starts at 20:00 instead of 22:00. What must you do so that the DSM applies the "
           "rule from 20:00?",
  answers=[
      W("Run kpxdsm -reload"),
      W("Copy the new hours of NIGHTS into the .kpol file"),
      W("Restart the agent services of the nodes with awservices"),
      R("Nothing: a change to a calendar counts at once wherever it is named"),
  ],
  explanation="The rule only names the calendar; its days and hours are kept in Calendar "
              "Management. A change to a calendar counts at once for every record, job and policy "
              "that names it, so the DSM applies the rule from 20:00 without a reload. kpxdsm "
              "-reload is for changed .kpol files, and the agent services of the nodes know "
              "nothing of calendars.",
  reference="Vantor KPX Enterprise Management Guide - Calendars and Policy",
  )


# --- Implementing agent policy ----------------------------------------------------------------

Q("at.w16-interval-per-rule",
  type="single_answer",
  question="The rule for the database agent of db07 names a poll interval of 15 seconds; the rule "
           "for the disks of db07 names none. How often does the DSM poll the disk attribute of db07?",
  answers=[
      W("Every 15 seconds, like every rule of db07"),
      R("Every 60 seconds"),
      W("Every 30 seconds"),
      W("Only when the database attribute is polled"),
  ],
  explanation="Each rule has its own interval; without one, 60 seconds.",
  reference="VA310 4.2",
  )

Q("at.w16-rule-names-interval",
  type="single_answer",
  question="Which of these can a rule of management policy name?",
  answers=[
      W("The threshold at which the agent sets a state"),
      R("A poll interval for its attribute"),
      W("A COMMAND action to run on the management server"),
      W("The SNMP community name of the node"),
  ],
  explanation=W16_RULE_NAMES,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.w16-rule-names-calendar",
  type="single_answer",
  question="Which of these can a rule of management policy name?",
  answers=[
      W("The order in which awservices starts the agents"),
      W("The folder of the node's icon on the 2-D Map"),
      R("A calendar that limits the times when it is applied"),
      W("An ALERT action for the person on duty"),
  ],
  explanation=W16_RULE_NAMES,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.w16-two-thresholds",
  type="single_answer",
  question="A disk attribute of the system agent on ntsrv05 has a Warning threshold of 85 percent "
           "used and a Critical threshold of 95 percent used. Its rule maps Warning to Major and "
           "Critical to Critical. The disk reaches 90 percent used. Which colour does the icon of "
           "ntsrv05 show after the next poll?",
  answers=[
      W("Yellow"),
      R("Orange"),
      W("Red"),
      W("Green"),
      W("Grey"),
  ],
  explanation="At 90 percent used the disk has crossed the Warning threshold but not the Critical "
              "one, so the system agent sets the state Warning. At its next poll the DSM applies "
              "the rule, which maps Warning to Major, and Major shows as orange on the 2-D Map. "
              "Yellow would be the status Warning; red needs the Critical state, at 95 percent.",
  reference="Vantor KPX Agent Technology Guide - Thresholds",
  )

Q("at.w16-rule-wrong-dsm",
  type="single_answer",
  question="ntsrv07 is in the domain of the DSM on kpxmgr02. An administrator adds a rule for the "
           "disks of ntsrv07 to the policy of the DSM on kpxmgr01 and runs kpxdsm -reload there. "
           "What does the rule change?",
  answers=[
      W("The status of ntsrv07, together with the rules of kpxmgr02"),
      W("The thresholds of the system agent on ntsrv07"),
      W("It moves ntsrv07 into the domain of the DSM on kpxmgr01"),
      R("Nothing: the DSM on kpxmgr01 never polls ntsrv07"),
  ],
  explanation="A DSM applies its policy only to the agent nodes of its domain and polls no other "
              "node. ntsrv07 belongs to the domain of the DSM on kpxmgr02, so only the policy loaded "
              "there counts for it: add the rule to a .kpol file of that DSM and run kpxdsm -reload "
              "on kpxmgr02. A rule sets no thresholds and assigns no node to a domain.",
  reference="Vantor KPX Agent Technology Guide - DSM Domains",
  )

Q("at.w16-process-rule",
  type="single_answer",
  question="The icon of app01 is to turn red when the process ordersrv on app01 stops. What do you "
           "implement?",
  answers=[
      R("A process attribute of the system agent for ordersrv, and a rule that maps its Critical "
        "state to Critical"),
      W("A log agent on app01 that watches the log file of ordersrv, with no rule"),
      W("A database agent on app01, since ordersrv uses a database"),
      W("A message record that matches ORDERSRV STOPPED and changes the colour of the icon"),
  ],
  explanation="Processes are among the resources of the system agent aws_sysmon, so it sets the "
              "state of ordersrv on app01. Only a rule of management policy turns that state into a "
              "status: map Critical to Critical and run kpxdsm -reload. A state without a rule "
              "changes no status, and message records act on messages but never set a status.",
  reference="Vantor KPX Agent Technology Guide - System Agent",
  )

Q("at.w16-calendar-late-state",
  type="single_answer",
  question="A rule maps the Critical state of the database agent on db07 to Critical and names the "
           "calendar NIGHTSHIFT, whose times begin at 22:00. The database of db07 fails at 15:00 and "
           "is still down at 22:00. What happens to the status of db07?",
  answers=[
      W("Nothing: a state set outside the calendar's times is lost for good"),
      W("db07 turned Critical at 15:00, since the agent watches at all times"),
      R("At the first poll after 22:00 the DSM applies the rule, and db07 turns Critical"),
      W("db07 turns Unknown until the database is started again"),
  ],
  explanation="Outside the times of its calendar the DSM does not apply the rule, but the database "
              "agent keeps watching db07, and its Critical state stays set while the database is "
              "down. From 22:00 the rule applies: at its first poll the DSM finds the Critical "
              "state, and db07 turns red. A state stays set until the value crosses back.",
  reference="Vantor KPX Agent Technology Guide - Policy and Calendars",
  )

Q("at.w16-kpxevt-no-status",
  type="single_answer",
  question="Today a script on db02 sends the message DBSPACE LOW with kpxevt, node db02 and severity "
           "Critical, when the space of its database runs low, and the icon of db02 stays green. How do you make the icon turn red "
           "in that case?",
  answers=[
      W("Let the script send the message a second time with -s Major"),
      W("Add a message record with a highlighted DISPLAY action for DBSPACE LOW"),
      W("Add the script to the agent configuration in the Object Store of db02"),
      R("Let the database agent aws_dbmon watch the space, and map its Critical state to Critical in "
        "a rule"),
  ],
  explanation="A message sent with kpxevt is an ordinary message: it reaches the Event Console and "
              "message records, but the DSM never sees it, so no status changes. Status comes only "
              "from the DSM, which maps the states that agents set. The database agent aws_dbmon "
              "watches the databases of db02; a rule for its space attribute turns db02 red.",
  reference="Vantor KPX Agent Technology Guide - States and Status",
  )

Q("at.w16-back-to-normal",
  type="single_answer",
  question="A rule maps the Normal state of a disk attribute of ntsrv05 to Normal and its Critical "
           "state to Critical. The disk was full, and ntsrv05 is red. An administrator frees space, "
           "and the system agent sets the disk back to Normal. What happens next?",
  answers=[
      W("ntsrv05 stays red until an operator clears its message on the Event Console"),
      W("ntsrv05 stays red until someone runs kpxdsm -reload"),
      W("ntsrv05 turns grey, since the disk no longer reports a problem"),
      R("At its next poll the DSM sets ntsrv05 to Normal and sends a message about the change"),
  ],
  explanation="The DSM maps whatever state an agent reports, Normal included. At the next poll it "
              "finds the Normal state, sets ntsrv05 to Normal (green) in the COR and, since the "
              "status changed, sends a message to Event Management. Nothing has to be cleared or "
              "reloaded; grey would mean that no status is known at all.",
  reference="Vantor KPX Agent Technology Guide - Management Policy",
  )


# --- Configuring the agent node ---------------------------------------------------------------

Q("at.w16-name-the-process",
  type="single_answer",
  question="The system agent of app01 is to watch whether the process ordersrv runs. Where do you "
           "name the process?",
  answers=[
      W("In a .kpol file on the management server"),
      W("In the Node View of app01"),
      R("In the agent configuration of the system agent, through its Agent View on app01"),
      W("In a message record of Event Management"),
      W("In the Object Browser, as a property of the class Host"),
  ],
  explanation="The system agent aws_sysmon watches the processor, memory, disks and processes of its "
              "own node. What it watches, each process by its name, and its thresholds belong to its "
              "agent configuration, kept in the Object Store of app01 and edited in its Agent View. "
              "The .kpol files only map the states it sets; the Node View only shows states.",
  reference="Vantor KPX Agent Technology Guide - System Agent",
  )

Q("at.w16-node-config-setting",
  type="single_answer",
  question="Which of these settings belongs to the agent configuration of the agent node unxsrv02, "
           "kept in its Object Store?",
  answers=[
      W("The poll interval of the rule for unxsrv02"),
      W("The domain of the DSM to which unxsrv02 belongs"),
      W("The status to which a Critical state of unxsrv02 maps"),
      R("The log files that the log agent of unxsrv02 watches"),
      W("The calendar that a rule for unxsrv02 names"),
      W("The folder of the unxsrv02 icon on the 2-D Map"),
  ],
  explanation="The Object Store aws_store of a node keeps the MIB definitions and the configuration "
              "of its agents: what each agent watches, such as the log files of aws_logmon, and "
              "their thresholds. Poll intervals, calendars, status mappings and domains belong to "
              "the DSM on the management server, and folders to WorldView and the COR.",
  reference="Vantor KPX Agent Technology Guide - The Object Store",
  )

Q("at.w16-threshold-per-disk",
  type="single_answer",
  question="On the file server fs02 the system agent is to warn when /data is 85 percent used, but "
           "when /tmp is 95 percent used. Can you set this up?",
  answers=[
      W("No: one disk threshold applies to every disk of a node"),
      W("Yes, but only with two rules in a .kpol file of the DSM"),
      R("Yes: each disk has its own attribute and threshold in the Agent View of fs02"),
      W("Only with a second system agent for /tmp"),
  ],
  explanation="The system agent watches each disk of its node through an attribute of its own, and "
              "each attribute has its own thresholds. In the Agent View of fs02 you set 85 percent "
              "for /data and 95 percent for /tmp; they are saved in the Object Store of fs02 and "
              "count at once. Policy rules set no thresholds, and one system agent watches all disks.",
  reference="Vantor KPX Agent Technology Guide - Thresholds",
  )


# --- Agent Technology architecture ------------------------------------------------------------

Q("at.w16-threshold-way",
  type="single_answer",
  question="Working on a WorldView client, an operator raises a disk threshold of the system agent "
           "in the Agent View of ntsrv05. Which way does the new value take?",
  answers=[
      W("Into the COR, as a property of the ntsrv05 object, which the agent reads at every poll"),
      W("Into a .kpol file on the management server, from which the DSM sends the threshold on to "
        "the system agent at its next poll"),
      R("Through the agent ORB of ntsrv05 into its Object Store, where the system agent uses it"),
      W("Through the SNMP gateway of ntsrv05, as an SNMP trap to port 162"),
  ],
  explanation="Thresholds belong to the agent configuration of the node and are kept in its Object "
              "Store aws_store. The Agent View is a manager like the DSM, so its requests reach the "
              "node through the agent ORB aws_orb on port 7704. The DSM and its .kpol files hold no "
              "thresholds, nor does the COR, and the SNMP gateway only serves SNMP managers.",
  reference="Vantor KPX Agent Technology Guide - Agent ORB",
  )

Q("at.w16-status-kept-cor",
  type="single_answer",
  question="Every WorldView client of the site shows the icon of db03 in the same colour. Where is "
           "the status that they all show kept?",
  answers=[
      W("In the Object Store of db03"),
      W("In the memory of each WorldView client"),
      W("In the .kpol files of the DSM"),
      R("In the COR on the management server"),
      W("In the MIB of the system agent of db03"),
  ],
  explanation="The DSM applies policy to the states of the agents and writes the resulting status of "
              "each object into the COR. Every WorldView client reads the objects from the COR "
              "through kpxcor and keeps no copy of its own, so all show the same colour. The Object "
              "Store, the MIB and the .kpol files hold definitions, configuration and rules.",
  reference="",
  )

Q("at.w16-through-orb",
  type="multi_answer",
  question="Which three of these pass through the agent ORB aws_orb of the agent node ntsrv05? "
           "(Choose three.)",
  answers=[
      R("The polls of the DSM for the attributes of its system agent"),
      W("The ping sweep of Auto Discovery"),
      R("The states that its agents send to the DSM"),
      W("The requests of WorldView clients to the COR"),
      R("The requests of its SNMP gateway for the values of agent attributes"),
  ],
  explanation="The agent ORB carries every request between the agents of its node, the DSM and "
              "managers: the DSM's polls and the states sent back, and the values the SNMP gateway "
              "fetches to answer SNMP requests. Auto Discovery pings devices directly, and WorldView "
              "clients talk to kpxcor on port 7701 of the management server, not to agent nodes.",
  reference="Vantor KPX Agent Technology Guide - Agent ORB",
  )

Q("at.w16-on-agent-node",
  type="multi_answer",
  question="Which four of these are found on an agent node? (Choose four.)",
  answers=[
      R("The agent ORB aws_orb"),
      W("The .kpol files of management policy"),
      R("The Object Store aws_store"),
      R("The thresholds of its agents"),
      W("The Domain State Manager"),
      R("The MIB definitions of its agents"),
  ],
  explanation="An Agent installation puts the agent services and the agents on the node: aws_orb, "
              "aws_store, aws_snmpgw and agents such as aws_sysmon. The Object Store keeps the MIB "
              "definitions and the agent configuration, thresholds included. The DSM runs, and its "
              ".kpol policy files are kept, on the management server.",
  reference="VA310 2",
  )

Q("at.w16-store-vs-cor",
  type="single_answer",
  question="How do the Object Store of an agent node and the COR differ?",
  answers=[
      W("The Object Store is a copy of the COR that every agent node keeps"),
      R("The Object Store keeps one node's MIB definitions and agent configuration; the COR keeps "
        "the managed objects of the site"),
      W("The Object Store keeps the statuses of the objects, the COR the thresholds"),
      W("Both keep the .kpol files, the COR as a backup"),
      W("None: Object Store is the name of the COR on an agent node"),
  ],
  explanation="The Object Store aws_store is an agent service of each agent node: it keeps the MIB "
              "definitions and the configuration of that node's agents, thresholds among them. The "
              "COR, in the repository database of the management server, keeps the managed objects "
              "of the whole site with their properties and statuses. Neither holds policy.",
  reference="VA310 2",
  )

Q("at.w16-agent-truths",
  type="multi_answer",
  question="Which three statements about the agents of Agent Technology are true? (Choose three.)",
  answers=[
      R("An agent runs on the node whose resources it watches"),
      W("An agent writes the status of its node into the COR"),
      R("An agent watches its kind of resource through the attributes of its MIB"),
      W("An agent needs a WorldView client on its node"),
      R("An agent sets a new state when an attribute crosses a threshold"),
  ],
  explanation="Agents such as aws_sysmon, aws_logmon and aws_dbmon run on the node they watch, read "
              "their resource through the attributes of their MIB and set a state when a value "
              "crosses a threshold. They write nothing into the COR: the DSM polls their states and "
              "sets the status. They need no WorldView, which only shows what the COR holds.",
  reference="VA310 3",
  )


# --- Managed objects and management policy ----------------------------------------------------

Q("at.w16-which-is-object",
  type="single_answer",
  question="Which of these is a managed object kept in the COR?",
  answers=[
      W("A threshold of the system agent of ntsrv05"),
      W("A rule of the policy file disks.kpol"),
      R("The Host object of the agent node ntsrv05"),
      W("The state that the log agent of ntsrv05 has set"),
  ],
  explanation="Managed objects are instances of the classes of the COR, such as Host, Router or "
              "BusinessView, with a value for each property, their status included. ntsrv05 is a "
              "Host object that Auto Discovery created. Thresholds and states belong to the agents "
              "on the node, and rules to the .kpol files of the DSM on the management server.",
  reference="Vantor KPX WorldView User Guide - Classes and Objects",
  )

Q("at.w16-agents-stopped-unknown",
  type="single_answer",
  question="ntsrv07 is in the domain of the DSM and is Normal. An administrator runs awservices stop "
           "on ntsrv07 for maintenance. Which status does the DSM give the ntsrv07 object at its next "
           "poll?",
  answers=[
      W("Critical (red), since the node is down"),
      W("Normal (green) until an agent reports a problem"),
      W("Major (orange), the status of stopped services"),
      R("Unknown (grey), since no agent answers"),
  ],
  explanation="awservices stop stops the agents and, last, the agent ORB of ntsrv07, so the DSM's "
              "polls get no answer. No agent reports on the object and no status is known: the DSM "
              "sets it to Unknown (grey). Grey tells that nothing is known, not that the node is "
              "down; it still runs. After awservices start, the next poll brings its status back.",
  reference="Vantor KPX Agent Technology Guide - Troubleshooting Agent Nodes",
  )

Q("at.w16-worst-remaining",
  type="single_answer",
  question="Two rules apply to ntsrv05: the state of a disk maps to Critical, and at the same time "
           "the state of the log agent maps to Warning, so ntsrv05 is red. The disk is cleaned up "
           "and its state returns to Normal, while the state of the log agent stays. Which status "
           "does ntsrv05 show after the next poll?",
  answers=[
      W("Normal (green)"),
      W("Critical (red) until the log agent also returns to Normal"),
      R("Warning (yellow)"),
      W("Major (orange), between the two"),
  ],
  explanation="When several rules apply to one object, the DSM gives it the worst status among them. "
              "While the disk was Critical, ntsrv05 was red. Once the disk is Normal, the worst "
              "status left comes from the rule of the log agent, Warning, so ntsrv05 turns yellow. "
              "No average is taken, and each rule follows the current state of its attribute.",
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.w16-status-per-object",
  type="single_answer",
  question="ntsrv05 and ntsrv07 are both objects of the class Host. A rule for the disks of ntsrv05 "
           "sets ntsrv05 to Critical. What happens to the status of ntsrv07?",
  answers=[
      W("It turns Critical too, since both belong to the class Host"),
      R("Nothing: the status is a value of each object"),
      W("It turns Unknown until a rule names it"),
      W("It takes the worst status of the class Host"),
  ],
  explanation="A class defines properties but holds no values: each object keeps its own, its status "
              "included. The DSM writes the status that the rule gives into the ntsrv05 object only. "
              "ntsrv07 keeps the status that its own agents and rules give it; status passes only "
              "upward, from members to their folders and views, never between objects of a class.",
  reference="Vantor KPX WorldView User Guide - Classes and Objects",
  )

Q("at.w16-two-folders-red",
  type="single_answer",
  question="The object of ntsrv05 has an icon in the folder Floor-1 and another in the folder Servers. "
           "The DSM sets ntsrv05 to Critical. Which folders turn red?",
  answers=[
      W("Floor-1 only, where the object was discovered"),
      W("Servers only, the folder created last"),
      W("Neither, until Auto Discovery refreshes the icons"),
      R("Both Floor-1 and Servers"),
  ],
  explanation="Each icon is a link to the one ntsrv05 object in the COR, so both icons show the "
              "Critical status that the DSM wrote there. A folder shows the worst status among its "
              "members, and Critical is the worst, so Floor-1 and Servers both turn red, as does "
              "every folder above them. Auto Discovery takes no part in status.",
  reference="Vantor KPX WorldView User Guide - Status Propagation",
  )

Q("at.w16-what-sets-status",
  type="single_answer",
  question="Which of these can change the status of the ntsrv05 object in the COR?",
  answers=[
      W("A message sent with kpxevt -n ntsrv05 -s Critical"),
      R("The DSM, when it maps a state of an agent of ntsrv05 through a rule"),
      W("A message record with a DISPLAY action for messages from ntsrv05"),
      W("Running Auto Discovery again on the subnet of ntsrv05"),
      W("An SNMP trap that the SNMP gateway of ntsrv05 sends to port 162"),
  ],
  explanation="The status of a managed object comes from the DSM, which maps the states of the "
              "agents through rules of policy and writes the result into the COR. A kpxevt message "
              "reaches only the Event Console and message records, which show or act but set no "
              "status. Discovery leaves existing objects as they are, and traps serve SNMP managers.",
  reference="Vantor KPX Agent Technology Guide - The DSM and the COR",
  )

Q("at.w16-policy-truths",
  type="multi_answer",
  question="Which three statements about management policy are true? (Choose three.)",
  answers=[
      W("Its rules set the thresholds of the agents"),
      R("Its rules are kept in .kpol files on the management server"),
      W("Each agent node keeps a copy of it in its Object Store"),
      R("A rule maps the state of an agent attribute to the status of a managed object"),
      W("Its rules can run COMMAND actions"),
      R("Changed rules count only after kpxdsm -reload"),
  ],
  explanation="Management policy is a set of .kpol files on the management server, which the DSM "
              "loads. Each rule maps the state of an attribute to the status of an object, may name "
              "a poll interval and a calendar, and counts once kpxdsm -reload has read it. "
              "Thresholds live in the Object Stores of the nodes, which hold no policy, and actions "
              "in message records.",
  reference="VA320 2",
  )

Q("at.w16-router-unknown-folder",
  type="single_answer",
  question="The folder Backbone holds the router rt01, which runs no agents, and the agent node "
           "ntsrv05, which policy keeps Normal. Which status does Backbone show?",
  answers=[
      R("Normal (green)"),
      W("Unknown (grey), the status of rt01"),
      W("Warning (yellow), since one member has no status"),
      W("Critical (red), since rt01 is not watched"),
  ],
  explanation="No agent reports on rt01 and no DSM applies policy to it, so it keeps the status "
              "Unknown that Auto Discovery gave it. A folder shows the worst status among its "
              "members, but Unknown ranks below Normal, so Backbone shows the Normal status of "
              "ntsrv05. A member without a status does not make a folder look worse.",
  reference="VA320 2",
  )
