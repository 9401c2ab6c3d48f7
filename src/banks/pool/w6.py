# Pool questions first asked as records 117, 121, 123-143, 150, 189, 193 and 197-206 of private1
# (test 41392); most of them are asked again by Vantor_basic1 and Vantor_agent.
# "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

# --- Explanations shared word for word by several questions --------------------------------

# private1 117, 136, 137, 138: what the DSM does, and what it leaves to the agents
DSM_ROLE = ("The DSM runs on the management server and keeps the state of the managed objects of "
            "its domain, the agent nodes assigned to it. It applies management policy to what the "
            "agents report, sets each object's status in the COR and sends every state change to "
            "Event Management as a message.\n"
            "The agents only compare their attributes with thresholds.")

# private1 121, 142, 143: awservices and the order of the agent services
AWSERVICES = ("awservices manages the agent services of one agent node. awservices start starts the "
              "agent ORB aws_orb first, since every request travels through it, then aws_store, "
              "aws_snmpgw and the agents; awservices stop works in reverse and stops the ORB last.\n"
              "awservices status shows whether each of them runs on that node.")

# private1 130, 131: the agents and what each one watches
AGENTS = ("Each agent watches one kind of resource through the attributes of its MIB: the system "
          "agent aws_sysmon the processor, memory, disks and processes, the log agent aws_logmon "
          "the log files, the database agent aws_dbmon the databases.\n"
          "aws_orb, aws_store and aws_snmpgw are agent services that serve the agents but watch "
          "nothing.")

# private1 140, 141: management policy files, poll interval and kpxdsm -reload
POLICY = ("Management policy is a set of .kpol files of rules that the DSM loads: each rule maps the "
          "state of an agent attribute to the status of the managed object and names its poll "
          "interval, 60 seconds by default. After you change a .kpol file, kpxdsm -reload makes the "
          "DSM read it; nothing on the agent nodes has to be restarted.")


# --- Agent Technology: the DSM ------------------------------------------------------------

Q("at.w6-dsm-not-its-task",
  type="single_answer",
  question="Which of these is NOT a task of the Domain State Manager (DSM)?",
  answers=[
      R("Comparing the attributes of an agent's MIB with their thresholds"),
      W("Applying management policy to the states that agents report"),
      W("Setting the status of managed objects in the COR"),
      W("Sending state changes to Event Management as messages"),
  ],
  explanation=DSM_ROLE,
  reference="Vantor KPX Agent Technology Guide - Domain State Manager",
  )

Q("at.w6-dsm-where-it-runs",
  type="single_answer",
  question="The Domain State Manager belongs to Agent Technology.  On which computer of a Vantor KPX "
           "site does it run?",
  answers=[
      R("On the management server"),
      W("On every agent node, next to the agent ORB"),
      W("On each WorldView client"),
      W("On a server of its own, never on the management server"),
  ],
  explanation=DSM_ROLE,
  reference="Vantor KPX Getting Started - Agent Technology",
  )

Q("at.w6-dsm-domain",
  type="single_answer",
  question="Of which managed objects does a DSM keep the state?",
  answers=[
      R("Those of its domain, the agent nodes assigned to it"),
      W("Every object in the COR, whether an agent reports on it or not"),
      W("Only the objects that belong to a Business Process View"),
      W("Only the objects that Auto Discovery created in its last run"),
  ],
  explanation=DSM_ROLE,
  reference="Vantor KPX Agent Technology Guide - DSM Domains",
  )

Q("at.w6-state-change-form",
  type="single_answer",
  question="The DSM has set a database server to Critical.  In which form does Event Management "
           "learn of this state change?",
  answers=[
      R("As a message, which message records can match like any other"),
      W("As an SNMP trap sent to port 162"),
      W("As a problem ticket that the DSM opens"),
      W("As a new object in the COR"),
  ],
  explanation=DSM_ROLE,
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  )

Q("at.w6-dsm-stopped-agents",
  type="single_answer",
  question="The DSM on kpxmgr01 is stopped for an hour of maintenance. What do the agents on the "
           "agent nodes of its domain do meanwhile?",
  answers=[
      R("They go on watching their resources against their thresholds"),
      W("They stop, because awservices stops them together with the DSM"),
      W("They write their states straight into the COR"),
      W("They send their states to the Event Console directly"),
  ],
  explanation="The agents run on their agent nodes under awservices, not under the DSM, so they go "
              "on comparing the attributes of their MIB with the thresholds kept in the Object Store "
              "while the DSM is down.\n"
              "What stops is the use of their findings: no policy is applied, no status changes in "
              "the COR, so WorldView icons keep their last colour, and no state change reaches Event "
              "Management.\n"
              "Agents never write into the COR or to the Event Console themselves; when the DSM runs "
              "again, it polls them and brings every status up to date.",
  reference="Vantor KPX Agent Technology Guide - Agents and the DSM",
  )

Q("at.w6-port-7703-blocked",
  type="single_answer",
  question="The agent node unxsrv03 was installed yesterday with the Agent installation type. On it, "
           "awservices status shows every agent service and the system agent running, and its last "
           "line says that the DSM at kpxmgr01:7703 cannot be reached.\n"
           "On the 2-D Map of WorldView the icon of unxsrv03 has stayed grey since.\n"
           "What is the most likely cause?",
  answers=[
      R("A firewall between unxsrv03 and kpxmgr01 blocks port 7703"),
      W("Auto Discovery has not found unxsrv03 yet"),
      W("The COR service kpxcor on kpxmgr01 is stopped"),
      W("The system agent must first be restarted with awservices start"),
  ],
  explanation="The agents of unxsrv03 run, but what they find reaches the DSM only through the agent "
              "ORB and the DSM's port 7703, and the node itself reports that kpxmgr01:7703 cannot be "
              "reached.  A firewall that blocks this port is the likely cause.\n"
              "Without reports the DSM knows no state for unxsrv03, so its icon stays grey: Unknown, "
              "not switched off.\n"
              "The icon exists, so discovery has found the node; with kpxcor stopped WorldView could "
              "not open the map at all; and restarting agents that run changes nothing while 7703 "
              "stays closed.",
  reference="Vantor KPX Agent Technology Guide - Troubleshooting Agent Nodes",
  )

Q("at.w6-state-change-command",
  type="single_answer",
  question="Whenever the DSM sets the status of the database server db02 to Critical, the script "
           "failover.sh must run on the management server.  What do you set up?",
  answers=[
      R("A message record that matches the DSM's message for the change, with a COMMAND action"),
      W("A management policy rule with a COMMAND action"),
      W("A threshold in Agent View that names the script"),
      W("A Workload Management trigger on the object db02 in the COR"),
  ],
  explanation="The DSM sends every state change to Event Management as a message, so a message record "
              "that matches it can run any message action, COMMAND included.\n"
              "Policy rules only map states to status, thresholds decide when an agent reports, and "
              "a trigger waits for a file, a message or a job's end, not for a COR object.",
  reference="Vantor KPX Enterprise Management Guide - Message Records",
  )

# --- Agent Technology: management policy ----------------------------------------------------

Q("at.w6-policy-maps-status",
  type="single_answer",
  question="The system agent of db03 reports the free space of its SSD as Warning. A rule of "
           "management policy maps Warning on this attribute to the status Major. Which colour does "
           "the icon of db03 show on the 2-D Map?",
  answers=[
      R("Orange"),
      W("Yellow"),
      W("Red"),
      W("Grey"),
  ],
  explanation="Management policy decides the status, not the agent: the DSM applies the rule, sets "
              "db03 to Major in the COR, and WorldView shows Major in orange. Yellow would be "
              "Warning, the state the agent reported, red is Critical and grey is Unknown, the "
              "status of an object on which nothing has been reported.",
  reference="Vantor KPX Agent Technology Guide - Management Policy Rules",
  clue="Solid State Drive",
  )

Q("at.w6-policy-calendar-sunday",
  type="single_answer",
  question="A management policy rule for the disk attributes of ntsrv05 names the calendar WORKDAYS, "
           "Monday to Friday.\n"
           "On Sunday a disk of ntsrv05 passes its threshold.\n"
           "Does the DSM apply this rule to the new state on Sunday?",
  answers=[
      W("Yes"),
      R("No"),
  ],
  explanation="No.  A management policy that names a calendar is applied by the DSM only at the "
              "calendar's times, and Sunday lies outside WORKDAYS. The agent still watches the disk "
              "and reports it; a rule without a calendar, or with a weekend calendar, can handle "
              "the weekend.",
  reference="Vantor KPX Agent Technology Guide - Policy and Calendars",
  )

Q("at.w6-policy-reload",
  type="single_answer",
  question=" You have changed a rule in a management policy file (.kpol) of the DSM.  What do you do "
           "so that the DSM applies the changed rule?",
  answers=[
      R("Run kpxdsm -reload"),
      W("Run awservices stop and awservices start on every agent node"),
      W("Run kpxcor -check on the management server"),
      W("Nothing: the agents read the file at their next poll"),
  ],
  explanation=POLICY,
  reference="Vantor KPX Command Reference - kpxdsm",
  )

Q("at.w6-poll-interval",
  type="single_answer",
  question="A management policy rule names no poll interval of its own. How often is its attribute "
           "polled?",
  answers=[
      R("Every 60 seconds"),
      W("Every 10 seconds"),
      W("Every 5 minutes"),
      W("Only when the agent reports a change"),
  ],
  explanation=POLICY,
  reference="Vantor KPX Agent Technology Guide - Management Policy",
  )

# --- Agent Technology: agent services and awservices ------------------------------------------

Q("at.w6-awservices-start-order",
  type="single_answer",
  question="In which order does awservices start bring up the services of an agent node?",
  answers=[
      R("aws_orb, aws_store, aws_snmpgw, then the agents"),
      W("The agents first, then aws_snmpgw, aws_store and aws_orb last"),
      W("aws_store, aws_orb, the agents, then aws_snmpgw"),
      W("All of them at once, in no fixed order"),
  ],
  explanation=AWSERVICES,
  reference="Vantor KPX Agent Technology Guide - Agent Services",
  )

Q("at.w6-awservices-stop-orb",
  type="single_answer",
  question="You run awservices stop on the agent node ntsrv05.  Its services go down one by one.\n"
           "Is the agent ORB aws_orb the first of them to stop?",
  answers=[
      W("Yes"),
      R("No"),
  ],
  explanation=AWSERVICES,
  reference="Vantor KPX Command Reference - awservices",
  )

Q("at.w6-awservices-status",
  type="single_answer",
  question="On the agent node unxsrv02 you type \"awservices status\". What does the command show you?",
  answers=[
      R("Whether each agent service and agent of unxsrv02 is running"),
      W("The states of all managed objects of the DSM's domain"),
      W("Whether the Enterprise Management services of the management server run"),
      W("The thresholds of the system agent of unxsrv02"),
  ],
  explanation=AWSERVICES,
  reference="Vantor KPX Command Reference - awservices status",
  )

Q("at.w6-snmp-gateway",
  type="single_answer",
  question="The agent service answers SNMP requests for the agents of its node and sends their SNMP "
           "traps. Which service is it?",
  answers=[
      R("The SNMP gateway"),
      W("The agent ORB"),
      W("The Object Store"),
      W("The system agent"),
  ],
  explanation="The SNMP gateway aws_snmpgw speaks SNMP for the agents of its node: it answers SNMP "
              "requests and sends SNMP traps.\n"
              "\n"
              "When an SNMP manager asks it for a value, the gateway looks up the attribute in the MIB "
              "definitions held by the Object Store aws_store and fetches the value from the agent "
              "through the agent ORB aws_orb. When an attribute passes its threshold, it sends a trap "
              "to the standard port 162 of the managers that receive traps, the management server "
              "among them.\n"
              "The agent ORB carries the requests between agents, the DSM and managers but answers no "
              "SNMP itself, the Object Store keeps definitions and configuration, and the system "
              "agent aws_sysmon watches processor, memory, disks and processes.\n"
              "With aws_snmpgw stopped, the agents still report to the DSM through the ORB, but SNMP "
              "managers get neither answers nor any traps until it runs again.",
  reference="Vantor KPX Agent Technology Guide - SNMP Gateway",
  clue="aws_snmpgw",
  )

Q("at.w6-orb-role",
  type="single_answer",
  question="What does the agent ORB (aws_orb) on an agent node do?",
  answers=[
      R("It carries every request between the agents, the DSM and managers"),
      W("It keeps the MIB definitions and the agent configuration"),
      W("It answers SNMP requests and sends traps for the agents"),
      W("It applies management policy to the states the agents report"),
  ],
  explanation="The agent ORB carries every request between the agents of its node, the DSM and the "
              "managers, on port 7704.\n"
              "The MIB definitions and agent configuration are kept by the Object Store aws_store, "
              "SNMP is the work of the SNMP gateway aws_snmpgw, and management policy is applied by "
              "the DSM on the management server.",
  reference="Vantor KPX Agent Technology Guide - Agent ORB",
  clue="Object Request Broker",
  )

Q("at.w6-orb-port",
  type="single_answer",
  question="On which TCP port does the agent ORB aws_orb of an agent node listen?",
  answers=[
      R("7704"),
      W("7701"),
      W("7702"),
      W("7703"),
      W("162"),
  ],
  explanation="The agent ORB of every agent node listens on port 7704, and the DSM on the management "
              "server on 7703; a firewall between them must let both through.\n"
              "7701 belongs to the COR service kpxcor, 7702 to the event service, and 162 is the "
              "standard port of SNMP traps.",
  reference="Vantor KPX Installation Guide - Ports",
  )

Q("at.w6-object-store",
  type="single_answer",
  question="Where are the MIB definitions and the agent configuration of an agent node kept?",
  answers=[
      R("In the Object Store aws_store of that node"),
      W("In the COR on the management server"),
      W("In the management policy files of the DSM"),
      W("In the SNMP gateway aws_snmpgw"),
      W("In the log of the Event Console"),
  ],
  explanation="The Object Store aws_store keeps the MIB definitions and the node's agent "
              "configuration, thresholds included, on the agent node itself.  The COR holds managed "
              "objects and their status, policy files map states to status, and the SNMP gateway "
              "only answers SNMP requests and sends traps.",
  reference="Vantor KPX Agent Technology Guide - Object Store",
  )

# --- Agent Technology: agents and their tools ---------------------------------------------------

Q("at.w6-sysmon-resources",
  type="multi_answer",
  question="The agent node ntsrv07 has one agent.  It is the system agent aws_sysmon.\n"
           "Which three of these resources of ntsrv07 are watched? (Choose three.)",
  answers=[
      R("The load of its processor"),
      R("Its memory"),
      R("The free space of its disks"),
      W("Its log files"),
      W("The databases on it"),
      W("The licence keys of the management server"),
  ],
  explanation=AGENTS,
  reference="Vantor KPX Agent Technology Guide - System Agent",
  )

Q("at.w6-which-are-agents",
  type="multi_answer",
  question=" Which three of these programs are agents of Vantor KPX Agent Technology? (Choose three.)",
  answers=[
      R("aws_sysmon"),
      R("aws_logmon"),
      R("aws_dbmon"),
      W("aws_orb"),
      W("aws_snmpgw"),
  ],
  explanation=AGENTS,
  reference="Vantor KPX Agent Technology Guide - Agents",
  )

Q("at.w6-log-agent-queue-full",
  type="single_answer",
  question="An application on unxsrv02 writes the line ORDER QUEUE FULL into its log file when it "
           "falls behind. Which agent do you set up so that the DSM learns of it?",
  answers=[
      R("The log agent aws_logmon"),
      W("The system agent aws_sysmon"),
      W("The database agent aws_dbmon"),
      W("The SNMP gateway aws_snmpgw"),
  ],
  explanation="The log agent aws_logmon watches log files and can report a state when a text such as "
              "\"ORDER QUEUE FULL\" appears.  The system agent watches processor, memory, disks and "
              "processes, the database agent watches databases, and aws_snmpgw is an agent service "
              "that speaks SNMP, not an agent.",
  reference="Vantor KPX Agent Technology Guide - Log Agent",
  )

Q("at.w6-node-view",
  type="single_answer",
  question="Which tool shows you at a glance the states of all agents of the agent node ntsrv07?",
  answers=[
      R("Node View (kpxnodeview)"),
      W("Agent View (kpxagtview)"),
      W("awservices status"),
      W("The Event Console"),
  ],
  explanation="Node View shows the states of all agents of one node.  Agent View shows one agent's "
              "attributes and thresholds, awservices status only tells whether each agent service "
              "runs, and the Event Console lists messages, state changes among them, but gives no "
              "overview of a node.",
  reference="Vantor KPX Agent Technology Guide - Node View",
  )

Q("at.w6-agent-view-tasks",
  type="multi_answer",
  question="Which two of these can you do in Agent View (kpxagtview)? (Choose two.)",
  answers=[
      R("Read the current values of one agent's attributes"),
      R("Change a threshold of one of the agent's attributes"),
      W("Compare the states of all agents of a node side by side"),
      W("Make the DSM read changed management policy"),
  ],
  explanation="Agent View works on one agent at a time: it lists the attributes of the agent's MIB "
              "with their current values and thresholds, and you can edit the thresholds there. The "
              "new values are kept with the agent configuration on the agent node, in its Object "
              "Store.\n"
              "\n"
              "The states of all agents of one node side by side are the work of Node View "
              "(kpxnodeview), and the DSM reads changed management policy when you run kpxdsm "
              "-reload.",
  reference="Vantor KPX Agent Technology Guide - Node View & Agent View",
  )

Q("at.w6-agents-without-worldview",
  type="single_answer",
  question="Do agents need WorldView to run?",
  answers=[
      W("Yes"),
      R("No"),
  ],
  explanation="No. The agents run on their agent nodes under awservices and report to the DSM through "
              "the agent ORB. WorldView only shows the status that the DSM writes into the COR, so "
              "the agents go on watching whether or not a WorldView client is open.",
  reference="Vantor KPX Getting Started - Agent Technology",
  )

# --- Agent Technology: agent nodes --------------------------------------------------------------

Q("at.w6-agent-node-memory",
  type="single_answer",
  question="A spare server is to become an agent node.  How much free memory must it have at least "
           "for the agent services and the agents?",
  answers=[
      R("256 MB"),
      W("64 MB"),
      W("1 GB"),
      W("2 GB"),
  ],
  explanation="An agent node needs 256 MB of free memory and 300 MB of disk, and the Agent "
              "installation type of KPX Setup puts only the agent services on it.\n"
              "1 GB is the minimum of a WorldView client, and 2 GB that of the management server, "
              "which is better given 4 GB.",
  reference="Vantor KPX Installation Guide - Agent Node Requirements",
  )

Q("at.w6-agent-install-type",
  type="single_answer",
  question="You run KPX Setup with the installation type Agent on a new server. What does it install "
           "there?",
  answers=[
      R("The agent services, the agents among them, and nothing else"),
      W("The agent services and a DSM of its own"),
      W("The agent services and a WorldView client"),
      W("A management server without the COR"),
  ],
  explanation="The Agent type installs only what an agent node needs: the agent services, started "
              "with awservices, and the agents.  The DSM comes with a Full installation on the "
              "management server, and WorldView with a Full or a Client installation.",
  reference="Vantor KPX Installation Guide - Installation Types",
  )

# --- WorldView ----------------------------------------------------------------------------------

Q("wv.w6-discovery-folder-per-subnet",
  type="single_answer",
  question="Auto Discovery has just scanned the subnets 10.1.0.0, 10.2.0.0 and 10.3.0.0. How does it "
           "arrange the icons of the devices it found on the 2-D Map?",
  answers=[
      W("All in one folder for the whole run"),
      W("In one folder per class, such as Router and Host"),
      R("In one folder per subnet"),
      W("It places no icons: you drag each one onto the map"),
  ],
  explanation="Auto Discovery creates an object of the right class in the COR for each new device and "
              "puts its icon on the 2-D Map in a folder of its subnet, one folder per subnet scanned. "
              "The class shows in the icon, not in the folder, and you can move icons or link them "
              "into other folders afterwards.",
  reference="Vantor KPX WorldView User Guide - Auto Discovery",
  )

# The same subject as asked by Vantor_basic1 (its record 59): a question of its own, sharing two
# answers with the one above. Its explanation is meant to serve the neighbouring records of that
# bank as well.
Q("wv.w6-discovery-subnet-folder-basic",
  type="single_answer",
  question="Auto Discovery has just found twelve new devices on the subnet 10.2.0.0. Where does "
           "WorldView show their icons?",
  answers=[
      W("In one folder per class, such as Router and Host"),
      W("It places no icons: you drag each one onto the map"),
      W("In a new Business Process View named after the subnet"),
      R("In the folder of the 2-D Map that stands for the subnet 10.2.0.0"),
      W("Only in the Object Browser, never on the 2-D Map"),
  ],
  # Word for word the discovery explanation of its neighbours in the Basics bank (pool/w7.py).
  explanation="Auto Discovery works on the subnets you name:\n"
              "1. a ping sweep finds the addresses that answer\n"
              "2. SNMP queries, with the configured community name, tell what each device is\n"
              "3. each device without an object gets one of the right class in the COR and an icon in the "
              "folder of its subnet\n"
              "A device that answers ping but not SNMP becomes a plain Host.",
  reference="Vantor KPX WorldView User Guide - Discovered Devices",
  )

Q("wv.w6-full-install-worldview",
  type="single_answer",
  question="After a Full installation on the management server, can you open WorldView on the "
           "management server itself without installing anything more?",
  answers=[
      R("Yes"),
      W("No"),
  ],
  explanation="Yes.  A Full installation puts the management server, a WorldView client and the DSM "
              "on the server, so WorldView runs there at once.\n"
              "Other workstations get their WorldView client with the Client installation type, which "
              "installs WorldView and the consoles only.",
  reference="Vantor KPX WorldView User Guide - Starting WorldView",
  )

Q("wv.w6-bpv-member-deleted",
  type="single_answer",
  question="The Business Process View Payroll is red because its member db07 is Critical; its other "
           "members are Normal. An operator deletes the object db07 in the Object Browser. Which "
           "status does Payroll show afterwards?",
  answers=[
      R("Normal"),
      W("Critical, until someone resets the view"),
      W("Unknown"),
      W("Major"),
      W("None, because the view disappears with db07"),
  ],
  explanation="Deleting an object in the Object Browser removes it from the COR and from every folder "
              "and Business Process View that held it, so db07 is no longer a member of Payroll.\n"
              "The view shows the worst status among the members it still has, and they are all "
              "Normal, so Payroll turns green; a view keeps no memory of a member that is gone.\n"
              "The view is a COR object of its own and stays. Removing only the icon of db07 from "
              "the view would have had the same effect on Payroll and kept db07 in the COR.",
  reference="Vantor KPX WorldView User Guide - Business Process Views",
  )

Q("wv.w6-bpv-orange-router",
  type="single_answer",
  question="The Business Process View Web Shop has three members: a Normal web server, a database "
           "server with the status Warning and a router. Its icon is orange. Which status does the "
           "router have?",
  answers=[
      R("Major"),
      W("Critical"),
      W("Warning"),
      W("Normal"),
      W("Unknown"),
  ],
  explanation="A Business Process View shows the worst status of its members, and orange stands for "
              "Major.  Neither the Normal web server nor the Warning database server can make the "
              "view orange, so the router is Major; were it Critical, the view would be red.",
  reference="Vantor KPX WorldView User Guide - Status Propagation",
  )

# --- Pre-installation ---------------------------------------------------------------------------

Q("pre.w6-setup-log",
  type="single_answer",
  question="KPX Setup stopped halfway on a new management server. Where do you find the log that it "
           "wrote?",
  answers=[
      R("In kpxsetup.log in the temporary folder"),
      W("On the Event Console of the management server"),
      W("In the COR, under the class ManagedObject"),
      W("In the output of kpxstatus"),
  ],
  explanation="Setup writes its log to kpxsetup.log in the temporary folder, where it stays even when "
              "Setup stops before the end.\n"
              "The Event Console and the COR are not there yet when a first installation fails, and "
              "kpxstatus lists the Enterprise Management services, which an unfinished Setup has not "
              "started.",
  reference="Vantor KPX Installation Guide - Troubleshooting Setup",
  )

# --- Enterprise Management ----------------------------------------------------------------------

Q("em.w6-job-calendar-weekdays",
  type="single_answer",
  question="The job PAYROLL has a daily schedule for 22:00 and names the calendar WEEKDAYS (Monday to "
           "Friday, all day). On which days does PAYROLL run?",
  answers=[
      R("Monday to Friday"),
      W("Every day of the week"),
      W("Saturday and Sunday"),
      W("Only on Mondays"),
      W("On no day, since a job cannot have both a schedule and a calendar"),
  ],
  explanation="A job that names a calendar starts only at the calendar's times.  The schedule makes "
              "PAYROLL due at 22:00 every day, but WEEKDAYS lets it start only from Monday to "
              "Friday, so schedule and calendar work together and the job does not run at the "
              "weekend.",
  reference="Vantor KPX Enterprise Management Guide - Workload Calendars",
  )

Q("em.w6-problem-tickets",
  type="multi_answer",
  question="Which three statements about the problem tickets of Problem Management are true? "
           "(Choose three.)",
  answers=[
      R("An operator can open a ticket by hand"),
      R("The ALERT action of a message record can open a ticket"),
      R("A ticket stays open until someone closes it"),
      W("A ticket closes itself when the object's status returns to Normal"),
      W("Only the DSM can open a ticket"),
      W("The SUPPRESS action opens a ticket for the message it hides"),
  ],
  explanation="Problem Management keeps problem tickets. A ticket is opened by hand or by the ALERT "
              "action of a message record, which notifies a person and can open a ticket at once.\n"
              "A ticket stays open until someone closes it, even when the object is Normal again; the "
              "DSM opens none itself, and SUPPRESS only keeps a message off the Event Console.",
  reference="Vantor KPX Enterprise Management Guide - Problem Tickets",
  )

Q("em.w6-record-db01-tuesday",
  type="multi_answer",
  question="A message record has the text pattern DB*, names the node db01 and the calendar WORKDAYS "
           "(Monday to Friday, 07:00 to 19:00), and has three actions: 10 DISPLAY highlighted, 20 "
           "COMMAND and 30 ALERT. On Tuesday at 14:00 db01 sends the message DBSPACE LOW. Which three "
           "statements are true? (Choose three.)",
  answers=[
      R("The message appears highlighted on the Event Console"),
      R("The command of action 20 runs under the service account kpxadmin"),
      R("ALERT runs after DISPLAY and COMMAND"),
      W("Nothing happens, because DB* does not match DBSPACE LOW"),
      W("The record waits until 19:00 and then runs its actions"),
  ],
  explanation="The record matches: DB* stands for every text that begins with DB, so DBSPACE LOW "
              "fits; the message comes from db01, the node the record names; and the record names no "
              "severity, so any severity will do.\n"
              "Tuesday at 14:00 lies inside WORKDAYS, so the record is active and runs its actions in "
              "the order of their numbers:  10 DISPLAY shows the message highlighted on the Event "
              "Console, 20 COMMAND runs its command under the service account kpxadmin, as every "
              "COMMAND action does, and 30 ALERT notifies a person, who can then work on a problem "
              "ticket.\n"
              "A record never waits for later: outside the calendar's times it simply does nothing, "
              "and the message still reaches the Event Console, without highlighting. Had the same "
              "message come on Saturday, or from db02, no action of this record would have run.\n"
              "To try the record out without waiting for a real shortage, send the message yourself "
              "with kpxevt, naming db01 as the node and DBSPACE LOW as the text, on any weekday from "
              "07:00 to 19:00, while the record is active.",
  reference="Vantor KPX Enterprise Management Guide - Message Records",
  )

Q("em.w6-record-no-node",
  type="single_answer",
  question="A message record has the text pattern *TIMEOUT* and names no node. From which nodes does "
           "it accept matching messages?",
  answers=[
      R("From any node"),
      W("Only from the management server"),
      W("Only from the agent nodes of the DSM's domain"),
      W("From no node, since a record must name a node"),
      W("Only from the node on which the record was defined"),
  ],
  explanation="A message record acts only on messages that meet every criterion it names. This one "
              "names a text pattern and no node, so a message whose text holds TIMEOUT matches it "
              "whichever node sends it; to limit the record to one node, name that node as a "
              "criterion.",
  reference="Vantor KPX Enterprise Management Guide - Message Records",
  )

Q("em.w6-kpxevt-options",
  type="multi_answer",
  question="Which three of these can you give on the command line of kpxevt? (Choose three.)",
  answers=[
      R("The node that the message is to come from"),
      R("The severity of the message"),
      R("The text of the message"),
      W("The message record that must handle the message"),
      W("The Event Console that must show the message"),
  ],
  explanation="kpxevt -n node -s severity followed by the text sends a message as if that node had "
              "sent it.  Which record handles it follows from the records' match criteria, and where "
              "it shows follows from their actions, never from the command.",
  reference="Vantor KPX Command Reference - kpxevt",
  )
