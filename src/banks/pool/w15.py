# Pool questions first asked as records 184-213 of Vantor_agent (test 43749), the Agent Technology
# exam: managed objects without agents, implementing policy for the log and system agents, the
# domain of a DSM, calendars and kpxdsm -reload, the contents of .kpol files, the DSM's messages
# and the settings kept on an agent node.
# "\n" is a line break. Neighbouring records share an explanation; each shared text is written once
# below and named by both questions. Several explanations from record 196 on have a line that ends
# with a blank before its line break, as their records ask.

# --- Explanations shared word for word by two neighbouring records --------------------------

# Vantor_agent 184, 185: which managed objects get a status from policy
W15_POLICY_OBJECTS = ("Policy sets the status of the objects of agent nodes in a DSM's domain only: "
                      "the DSM maps a state that an agent of the node reports. An object without "
                      "agents, such as the Router rt01 or a Host with no Agent installation, gets no "
                      "status from policy and stays Unknown (grey). Folders and views need no rule: "
                      "they show the worst status of their members.")

# Vantor_agent 186, 187: a log text that turns a node orange
W15_LOG_TEXT = ("The log agent aws_logmon watches the files and texts named in its configuration, set "
                "in its Agent View and kept in the Object Store of unxsrv02. When ORDER QUEUE FULL "
                "appears it sets a new state; at its next poll the DSM maps it to Major by a rule "
                "loaded with kpxdsm -reload. Agents never write to the COR or the Event Console.")

# Vantor_agent 188, 189: a full disk that turns a new node red
W15_DISK_RED = ("A 90 percent threshold in the Agent View of app04, kept in its Object Store, makes the "
                "system agent set a state when a disk passes it. The DSM, with app04 in its domain, "
                "polls that state through aws_orb and maps it to Critical by a rule loaded with "
                "kpxdsm -reload. The SNMP gateway, Auto Discovery and message records take no part.")

# Vantor_agent 186-189 cite the same section
W15_STATE_TO_STATUS_REF = ("Vantor KPX Agent Technology Guide - Implementing Agent Policy - From an Agent "
                           "State to an Object Status")

# Vantor_agent 190, 191: the domain of a DSM
W15_DOMAIN = ("The domain of a DSM is the set of agent nodes assigned to it in its configuration on "
              "its own management server. An agent node is in the domain of at most one DSM, which "
              "alone polls it and applies its policy. Auto Discovery, 2-D Map folders and the Agent "
              "View do not change domains, and a node in no domain stays grey.")

# Vantor_agent 192, 193: a rule that names a calendar
W15_RULE_CALENDAR = ("A rule that names a calendar is applied only at the calendar's times; outside "
                     "them the agent still sets its states, but the DSM does not map them. A change to "
                     "a calendar counts at once for every rule, record and job that names it; "
                     "kpxdsm -reload is needed only when a .kpol file changes. SUPPRESS never stops a "
                     "status change.")

# Vantor_agent 194, 195: what needs kpxdsm -reload
W15_RELOAD = ("The DSM reads its .kpol files when it starts and when you run kpxdsm -reload, never by "
              "itself: a new file, a new rule or a changed poll interval counts only after the "
              "reload, which restarts nothing on the agent nodes. A threshold set in an Agent View "
              "counts at once on its node, and a changed calendar at once for its rules.")

# Vantor_agent 198, 199: one question, two sets of answers
W15_KPOL_QUESTION = ("Which of these can you find in a management policy file (.kpol)? "
                     "(Choose all that apply.)")
W15_KPOL_CONTENT = ("A .kpol file holds rules of management policy. Each rule names an agent "
                    "attribute, maps its states to statuses such as Critical, and may name a poll "
                    "interval in seconds and a calendar. Thresholds and MIB definitions are kept in "
                    "the Object Store of each node; the domain's node list, message actions and "
                    "discovery settings are kept elsewhere.")

# Vantor_agent 200, 201: one question, two sets of answers
W15_DSM_MESSAGES_QUESTION = ("Which two statements about the messages that the DSM sends to Event "
                             "Management are true? (Choose two.)")
W15_DSM_MESSAGES = ("The DSM sends a message each time it changes the status of an object, not at "
                    "every poll. The message carries the object's node and a severity, so message "
                    "records match it like any other message. SUPPRESS keeps it off the console but "
                    "does not stop the status change in the COR. The DSM opens no tickets, and no "
                    "agent service sends these messages.")


# --- Managed Objects and Management Policy --------------------------------------------------

Q("at.w15-policy-which-objects",
  type="single_answer",
  question="Which of these managed objects can receive its status from a rule of management "
           "policy?",
  answers=[
      R("The Host object of ntsrv05, an agent node in the DSM's domain"),
      W("The Router object rt01, which runs no agent services"),
      W("The folder Floor-1 on the 2-D Map"),
      W("The Business Process View Orders"),
      W("The Host object of prn01, a print server without an Agent installation"),
  ],
  explanation=W15_POLICY_OBJECTS,
  reference="Vantor KPX Agent Technology Guide - States and Status",
  )

Q("at.w15-router-status",
  type="single_answer",
  question="Auto Discovery created the Router object rt01 in the COR. The router runs no agent "
           "services. Which status does its icon show on the 2-D Map?",
  answers=[
      R("Unknown (grey), since no agent reports on it and no rule can give it a status"),
      W("Normal (green), since it answered the ping sweep"),
      W("The worst status of the agent nodes behind it"),
      W("Critical (red), until it is put into a DSM's domain"),
  ],
  explanation=W15_POLICY_OBJECTS,
  reference="Vantor KPX Agent Technology Guide - States and Status",
  )


# --- Implementing agent policy: from an agent state to an object status ----------------------

Q("at.w15-log-text-needs",
  type="multi_answer",
  question="The line ORDER QUEUE FULL in the log file /var/log/orders.log of unxsrv02 must turn the "
           "unxsrv02 object orange (Major). Which three of these are needed? (Choose three.)",
  answers=[
      R("The log agent of unxsrv02, set up to watch /var/log/orders.log for that text"),
      W("A message record with the text pattern ORDER QUEUE FULL"),
      R("A rule that maps the state of the log agent's attribute to Major"),
      W("A lower disk threshold for the system agent of unxsrv02"),
      R("kpxdsm -reload after the rule has been added"),
  ],
  explanation=W15_LOG_TEXT,
  reference=W15_STATE_TO_STATUS_REF,
  )

Q("at.w15-log-text-follows",
  type="multi_answer",
  question="The log agent of unxsrv02 watches /var/log/orders.log for ORDER QUEUE FULL, and a loaded "
           "rule maps its state to Major. unxsrv02 is Normal when the line appears in the file. "
           "Which three of these follow? (Choose three.)",
  answers=[
      R("aws_logmon sets a new state for its attribute"),
      W("aws_logmon writes the status Major into the COR"),
      R("At its next poll the DSM maps that state to Major"),
      W("The log line itself reaches the Event Console as a message"),
      R("The icon of unxsrv02 turns orange on the 2-D Map"),
      W("The DSM raises the threshold of aws_logmon so that the state clears"),
  ],
  explanation=W15_LOG_TEXT,
  reference=W15_STATE_TO_STATUS_REF,
  )

Q("at.w15-disk-red-steps",
  type="multi_answer",
  question="Auto Discovery has created the object of the new agent node app04, whose system agent "
           "runs. The operators want app04 to turn red when one of its disks is more than 90 "
           "percent used. Which three steps are still needed? (Choose three.)",
  answers=[
      R("Set a disk threshold of 90 percent in the Agent View of app04"),
      W("Run Auto Discovery on the subnet of app04 once more"),
      R("Assign app04 to the domain of the DSM"),
      W("Run awservices stop and start on the management server"),
      R("Add a rule that maps the state of the disk attribute to Critical, then run kpxdsm -reload"),
      W("Create a message record for app04 with a DISPLAY action"),
  ],
  explanation=W15_DISK_RED,
  reference=W15_STATE_TO_STATUS_REF,
  )

Q("at.w15-disk-red-no-part",
  type="multi_answer",
  question="The disks of app04 are watched as the operators want: a threshold of 90 percent, app04 "
           "in the DSM's domain and a loaded rule that maps the disk state to Critical. Which three "
           "of these take no part when a full disk turns app04 red? (Choose three.)",
  answers=[
      R("The SNMP gateway aws_snmpgw of app04"),
      W("The agent ORB aws_orb of app04"),
      R("Auto Discovery"),
      W("The DSM on the management server"),
      R("The message records of Event Management"),
  ],
  explanation=W15_DISK_RED,
  reference=W15_STATE_TO_STATUS_REF,
  )


# --- Configuring the DSM: its domain ----------------------------------------------------------

Q("at.w15-domain-statements",
  type="multi_answer",
  question="Which three statements about the domain of a DSM are true? (Choose three.)",
  answers=[
      R("It is the set of agent nodes assigned to that DSM"),
      W("It is the subnet that Auto Discovery searched last"),
      R("The DSM polls only the agent nodes of its domain"),
      W("A node joins it by itself when Auto Discovery creates its object"),
      R("An agent node is in the domain of at most one DSM"),
      W("Moving an icon into a folder of the 2-D Map adds its node to the domain"),
  ],
  explanation=W15_DOMAIN,
  reference="Vantor KPX Agent Technology Guide - DSM Domains",
  )

Q("at.w15-domain-where-assign",
  type="single_answer",
  question="The management servers kpxmgr01 and kpxmgr02 each run a DSM. The new agent node app04 "
           "must be watched by the DSM on kpxmgr02. Where do you assign it?",
  answers=[
      R("In the configuration of the DSM on kpxmgr02"),
      W("In the Agent View of app04"),
      W("In the configurations of both DSMs, so that either can poll it"),
      W("On the 2-D Map, by moving the icon of app04 into a folder of kpxmgr02"),
  ],
  explanation=W15_DOMAIN,
  reference="Vantor KPX Agent Technology Guide - DSM Domains",
  )


# --- Configuring the DSM: calendars and kpxdsm -reload ----------------------------------------

Q("at.w15-backup-window",
  type="single_answer",
  question="Every night from 01:00 to 03:00 a backup fills a disk of db02 beyond its threshold, and "
           "db02 turns red although nothing is wrong. The operators want the disk rule of db02 to "
           "count only in the daytime. What do you do?",
  answers=[
      R("Name the calendar DAYTIME in the disk rule of db02 and run kpxdsm -reload"),
      W("Add a SUPPRESS action for the DSM's messages about db02 to a message record"),
      W("Lower the disk threshold of db02 for the night in its Agent View"),
      W("Set a poll interval of 7200 seconds in the disk rule of db02"),
      W("Run kpxdsm -reload at 01:00 and again at 03:00"),
  ],
  explanation=W15_RULE_CALENDAR,
  reference="Vantor KPX Agent Technology Guide - Policy and Calendars",
  )

Q("at.w15-calendar-extended",
  type="single_answer",
  question="The disk rule of db02 names the calendar DAYTIME, which ends at 19:00. You change "
           "DAYTIME in Calendar Management so that it ends at 22:00. What must you do so that the "
           "DSM applies the rule until 22:00?",
  answers=[
      R("Nothing: the change counts at once for every rule that names DAYTIME"),
      W("Run kpxdsm -reload on the management server"),
      W("Restart the agent services of db02 with awservices"),
      W("Edit the rule so that it names DAYTIME once more"),
  ],
  explanation=W15_RULE_CALENDAR,
  reference="Vantor KPX Agent Technology Guide - Policy and Calendars",
  )

Q("at.w15-new-policy-file",
  type="single_answer",
  question="You have written a new policy file, cpu.kpol, and saved it next to disks.kpol among the "
           "policy files of the DSM on kpxmgr01. When does the DSM begin to apply its rules?",
  answers=[
      R("After you run kpxdsm -reload"),
      W("At the next poll of each agent node"),
      W("Once the agent services of every node in the domain have been restarted"),
      W("After cpu.kpol has been imported into the COR with kpxrimp"),
  ],
  explanation=W15_RELOAD,
  reference="VA320 - 3.2",
  )

Q("at.w15-which-need-reload",
  type="multi_answer",
  question="Which two of these changes count only after kpxdsm -reload? (Choose two.)",
  answers=[
      R("A poll interval changed in disks.kpol"),
      W("A disk threshold raised in the Agent View of ntsrv05"),
      R("A new rule added to a .kpol file"),
      W("The calendar WEEKDAYS extended to Saturday"),
  ],
  explanation=W15_RELOAD,
  reference="Vantor KPX Command Reference - kpxdsm",
  )


# --- Configuring the DSM: nodes that leave or change domains ----------------------------------

Q("at.w15-retire-node",
  type="single_answer",
  question="The agent node lab05 is taken out of service for good. Its agent services are stopped, "
           "and it has been removed from the domain of the DSM, but its icon is still on the 2-D "
           "Map. What removes it from every folder?",
  answers=[
      R("Deleting the lab05 object in the Object Browser"),
      W("Running Auto Discovery again on its subnet"),
      W("Running kpxdsm -reload on the management server"),
      W("Running awservices stop on lab05 once more"),
  ],
  explanation="Auto Discovery created the lab05 object in the COR.\n"
              "Leaving the domain only ends the DSM's polls; \n"
              "awservices stop only stops the node's services.\n"
              "Neither deletes the object, and discovery never does.\n"
              "kpxdsm -reload only rereads the .kpol files.\n"
              "Deleting the object in the Object Browser removes it\n"
              "from the COR and from every folder and view.",
  reference="Vantor KPX WorldView User Guide - The Object Browser",
  )

Q("at.w15-moved-node-grey",
  type="single_answer",
  question="ntsrv07 has been moved into the domain of the DSM on kpxmgr02. Its agents run and ports "
           "7703 and 7704 are open, but its icon has stayed grey since. What is the most likely "
           "cause?",
  answers=[
      R("No rule of the policy of the DSM on kpxmgr02 names an attribute of the agents of ntsrv07"),
      W("ntsrv07 must first be found again by Auto Discovery"),
      W("The thresholds of ntsrv07 must be copied to kpxmgr02"),
      W("The SNMP gateway of ntsrv07 is stopped"),
  ],
  explanation="A DSM polls only the attributes that its rules name.\n"
              "The policy of kpxmgr02 is its own; \n"
              "the rules of kpxmgr01 do not move with the node.\n"
              "With no rule for its agents, ntsrv07 is never polled\n"
              "and keeps no status: its icon stays grey (Unknown).\n"
              "Thresholds stay on the node, the object exists,\n"
              "and the SNMP gateway serves only SNMP managers.",
  reference="Vantor KPX Agent Technology Guide - DSM Domains",
  )


# --- Configuring the DSM: the contents of a policy file ---------------------------------------

# Vantor_agent 198 and 199 ask the same question with different answers.
Q("at.w15-kpol-content-a",
  type="multi_answer",
  question=W15_KPOL_QUESTION,
  answers=[
      R("The name of an agent attribute"),
      R("A status such as Critical that a state maps to"),
      R("A poll interval in seconds"),
      W(" A disk threshold in percent"),
      R("The name of a calendar"),
      W("The SNMP community name of Auto Discovery"),
  ],
  explanation=W15_KPOL_CONTENT,
  reference="VA320",
  )

Q("at.w15-kpol-content-b",
  type="multi_answer",
  question=W15_KPOL_QUESTION,
  answers=[
      W("The list of agent nodes of the DSM's domain"),
      R("The calendar at whose times a rule is applied"),
      R("A poll interval in seconds"),
      W("An ALERT action for the person on call"),
      R("The agent attribute that a rule is about"),
  ],
  explanation=W15_KPOL_CONTENT,
  reference="VA320",
  )


# --- Configuring the DSM: its messages to Event Management ------------------------------------

# Vantor_agent 200 and 201 ask the same question with different answers.
Q("at.w15-dsm-messages-a",
  type="multi_answer",
  question=W15_DSM_MESSAGES_QUESTION,
  answers=[
      R("Message records can match them like any other message"),
      W("The DSM sends one at every poll of an attribute"),
      R("Each carries the node of the object and a severity"),
      W("They open a problem ticket by themselves"),
      W("The agent ORB of the node sends them"),
  ],
  explanation=W15_DSM_MESSAGES,
  reference="VA310",
  )

Q("at.w15-dsm-messages-b",
  type="multi_answer",
  question=W15_DSM_MESSAGES_QUESTION,
  answers=[
      W("A SUPPRESS action on them keeps the icon from changing colour"),
      R("Message records can match them like any other message"),
      W("They are kept in the Object Store of the node"),
      R("The DSM sends one each time the status of an object changes"),
  ],
  explanation=W15_DSM_MESSAGES,
  reference="VA310",
  )


# --- Configuring the DSM: polling and load ----------------------------------------------------

Q("at.w15-slow-lab-node",
  type="single_answer",
  question="The test lab node lab05 needs less attention: its disks should be polled every 10 "
           "minutes instead of every 60 seconds, while the other nodes stay as they are. What do "
           "you do?",
  answers=[
      R("Name a poll interval of 600 seconds in the disk rule for lab05 and run kpxdsm -reload"),
      W("Raise the disk thresholds of lab05 in its Agent View"),
      W("Set the interval in the Node View of lab05"),
      W("Give every rule of the policy a poll interval of 600 seconds"),
  ],
  explanation="Each rule of policy names its own poll interval.\n"
              "A rule that names none is polled every 60 seconds.\n"
              "Name 600 seconds in the disk rule of lab05, \n"
              "then run kpxdsm -reload; other rules keep their intervals.\n"
              "Thresholds only decide when the agent sets a state.\n"
              "The Node View shows states and sets no interval.",
  reference="Vantor KPX Agent Technology Guide - Poll Intervals",
  )

Q("at.w15-second-dsm-load",
  type="single_answer",
  question="The DSM on kpxmgr01 polls 400 agent nodes and can no longer keep up. Which change "
           "lightens its load without polling any attribute less often?",
  answers=[
      R("Move part of the nodes into the domain of a DSM on a second management server, kpxmgr02"),
      W("Give every rule a poll interval of 300 seconds"),
      W("Raise the thresholds of the agents on every node"),
      W("Stop the SNMP gateway on every node"),
  ],
  explanation="Each poll is a request from the DSM to a node's agent ORB.\n"
              "A DSM polls only the nodes of its own domain, \n"
              "so a second DSM on kpxmgr02 takes over the polls of its nodes.\n"
              "Longer intervals would poll attributes less often.\n"
              "Thresholds decide when agents set states, not the polls.\n"
              "The SNMP gateway serves SNMP managers, not the DSM.",
  reference="Vantor KPX Agent Technology Guide - Configuring the DSM",
  )

Q("at.w15-reload-at-six",
  type="single_answer",
  question="You edited disks.kpol at 14:00, but the changed rules must not count before the night "
           "shift starts at 18:00, when you will not be at work. What do you do?",
  answers=[
      R("Schedule a Workload Management job for 18:00 that runs kpxdsm -reload"),
      W("Nothing: the DSM reads the changed file by itself at 18:00"),
      W("Run kpxdsm -reload now; it applies the changes from the next full hour"),
      W("Restart the agent services of every node at 18:00"),
  ],
  explanation="The DSM does not reread its .kpol files by itself: \n"
              "the changed rules count only after kpxdsm -reload.\n"
              "A Workload Management job scheduled for 18:00\n"
              "can run the command while you are away.\n"
              "A reload counts at once, from the next poll on.\n"
              "Agent services need no restart for a policy change.",
  reference="Vantor KPX Command Reference - kpxdsm",
  )


# --- Agent Technology architecture ----------------------------------------------------------

Q("at.w15-who-writes-cor",
  type="single_answer",
  question="Which component of Agent Technology writes the status of a managed object into the "
           "COR?",
  answers=[
      R("The Domain State Manager"),
      W("The agent ORB aws_orb of the node"),
      W("The system agent aws_sysmon"),
      W("The SNMP gateway aws_snmpgw"),
  ],
  explanation="Agents only set the states of their attributes.\n"
              "The agent ORB carries the states off the node to the DSM, \n"
              "which applies policy and writes each status into the COR.\n"
              "WorldView reads the COR and colours the icons.\n"
              "The SNMP gateway answers SNMP managers and sends traps.\n"
              "No agent service of a node writes to the COR.",
  reference="",
  )


# --- Implementing agent policy: rules at work -------------------------------------------------

Q("at.w15-red-sooner",
  type="multi_answer",
  question="The disk rule of ntsrv05 maps the state of its disk attribute to Critical and names a "
           "poll interval of 300 seconds; the disk threshold is 95 percent used. Which two changes "
           "make ntsrv05 turn red earlier as a disk fills up? (Choose two.)",
  answers=[
      R("Lower the disk threshold to 85 percent in the Agent View of ntsrv05"),
      W("Run Auto Discovery on the subnet of ntsrv05 more often"),
      R("Shorten the poll interval of the rule and run kpxdsm -reload"),
      W("Put ntsrv05 into the Business Process View Orders"),
  ],
  explanation="A filling disk turns the node red in two steps.\n"
              "The agent sets a state when the disk passes its threshold: \n"
              "a lower threshold sets it at a lower fill level.\n"
              "The DSM sees the state at its next poll: \n"
              "a shorter interval lets it see the state sooner.\n"
              "Discovery and views set no status of a node.",
  reference="",
  )

Q("at.w15-worst-after-recovery",
  type="single_answer",
  question="Two rules apply to db02: the state of its disk attribute maps to Warning, that of its "
           "database attribute to Critical. Both were bad, so db02 was red. Now the database runs "
           "again, while the disk stays over its threshold. Which status does db02 show after the "
           "next poll?",
  answers=[
      R("Warning (yellow)"),
      W("Critical (red), until an operator resets it"),
      W("Normal (green)"),
      W("Major (orange), one step below Critical"),
      W("Unknown (grey), until both attributes change"),
  ],
  explanation="At each poll the DSM applies every rule of an object\n"
              "and gives it the worst status that they yield.\n"
              "The database runs again, so its rule yields Normal; \n"
              "the disk rule still yields Warning.\n"
              "The worst of the two is Warning: db02 turns yellow.\n"
              "No operator reset is needed, and no average is taken.",
  reference="",
  )

Q("at.w15-warning-stays-green",
  type="single_answer",
  question="db07 must not change colour when its database agent reports Warning, but it must turn "
           "red on Critical, and the Node View should still show the Warning states. How do you "
           "implement this?",
  answers=[
      R("Map Warning to Normal and Critical to Critical in the rule, then run kpxdsm -reload"),
      W("Add a SUPPRESS action for the DSM's Warning messages about db07"),
      W("Remove the Warning threshold in the Agent View of db07"),
      W("Set a poll interval long enough to miss the Warning states"),
  ],
  explanation="A rule maps each state of its attribute to a status, \n"
              "so it may map Warning to Normal and Critical to Critical.\n"
              "The agent still sets Warning, so the Node View shows it.\n"
              "SUPPRESS only keeps messages off the Event Console;\n"
              "the status changes in the COR all the same.\n"
              "A long poll interval would delay Critical as well.",
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.w15-view-yellow-only",
  type="single_answer",
  question="pay02 is a member of the Business Process View Payroll. When a disk of pay02 passes its "
           "threshold, its rule makes pay02 Critical, so Payroll turns red and alarms the managers. "
           "A full disk should make pay02, and so Payroll, yellow only. What do you change?",
  answers=[
      R("The rule for the disks of pay02: map their state to Warning, then run kpxdsm -reload"),
      W("Write a rule for Payroll that maps Critical to Warning"),
      W("Raise the disk thresholds of pay02 in its Agent View"),
      W("Remove pay02 from the domain of the DSM"),
  ],
  explanation="A view has no rules: it shows the worst status of its members.\n"
              "pay02 gets its status from the rules for its agents.\n"
              "Map the disk state of pay02 to Warning, \n"
              "run kpxdsm -reload, and a full disk turns it yellow,\n"
              "and Payroll with it. A higher threshold only delays red;\n"
              "outside the domain, no DSM would watch pay02 at all.",
  reference="Vantor KPX WorldView User Guide - Business Process Views",
  )

Q("at.w15-peak-between-polls",
  type="single_answer",
  question="The processor rule of app01 maps the state of the processor attribute to Critical and "
           "polls every 60 seconds. The processor load passes its threshold for 20 seconds between "
           "two polls and then falls back. What does the app01 object show?",
  answers=[
      R("No change, since the state is back to normal before the next poll"),
      W("Critical for one poll interval"),
      W("Critical until an operator resets it"),
      W("Warning, since the load passed the threshold only briefly"),
  ],
  explanation="The agent sets a new state when the value crosses the threshold \n"
              "and sets it back when the value crosses back.\n"
              "The DSM sees only the state it finds at each poll.\n"
              "Here both changes fall between two polls,\n"
              "so the DSM never sees Critical and the status stays.\n"
              "A shorter poll interval would catch briefer peaks.",
  reference="Vantor KPX Agent Technology Guide - Polling",
  )

Q("at.w15-test-new-rule",
  type="single_answer",
  question="You have loaded a new disk rule for lab05 that maps the disk state to Critical. How can "
           "you check that it works without waiting for a disk of lab05 to fill up?",
  answers=[
      R("Lower a disk threshold of lab05 below its current use in the Agent View, watch the icon, "
        "then set it back"),
      W("Send the message DISK FULL for lab05 with kpxevt"),
      W("Run kpxdsm -reload a second time"),
      W("Run Auto Discovery on the subnet of lab05"),
  ],
  explanation="A threshold below the current use makes the agent set a state; \n"
              "at its next poll the DSM applies the rule and lab05 turns red.\n"
              "Set the threshold back afterwards.\n"
              "kpxevt sends an ordinary message that the DSM never sees.\n"
              "A second reload or a discovery sets no state.\n"
              "Only a state set by the agent tests the rule.",
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.w15-rule-statuses",
  type="multi_answer",
  question="Which four statuses can a rule of management policy give a managed object? "
           "(Choose four.)",
  answers=[
      R("Critical"),
      R("Major"),
      R("Warning"),
      W("Unknown"),
      R("Normal"),
      W("Fatal"),
  ],
  explanation="A rule maps each state of an attribute to one of four statuses: \n"
              "Critical (red), Major (orange), Warning (yellow), Normal (green).\n"
              "Unknown (grey) is what an object shows while no status is known,\n"
              "for instance before the DSM has polled it.\n"
              "No rule gives it.\n"
              "Fatal is not a status in Vantor KPX.",
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.w15-kept-on-node",
  type="multi_answer",
  question="The new agent node app01 runs the system agent and the log agent. Which three of these "
           "are kept on app01 itself? (Choose three.)",
  answers=[
      R("The disk thresholds of its system agent"),
      W("The rules that map its states to statuses"),
      R("The log files that its log agent watches"),
      W("Its assignment to the domain of a DSM"),
      R("The MIB definitions of its agents"),
  ],
  explanation="The Object Store aws_store of each agent node keeps\n"
              "the MIB definitions and the agent configuration of that node:\n"
              "thresholds, and the files the log agent watches.\n"
              "They are set in the Agent View and count on the node.\n"
              "Policy rules and the domain belong to the configuration\n"
              "of the DSM on the management server.",
  reference="Vantor KPX Agent Technology Guide - The Object Store",
  )
