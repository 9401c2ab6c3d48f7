# Agents, thresholds and the Node and Agent Views
#
# The system, log and database agents, their MIB attributes and thresholds, the states they set,
# and the two tools that show and edit them.
#
# "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

# --- The agents and their MIB ---------------------------------------------------------------------

# private1 130, 131: the agents and what each one watches
AGENTS = ("Each agent watches one kind of resource through the attributes of its MIB: the system "
          "agent aws_sysmon the processor, memory, disks and processes, the log agent aws_logmon "
          "the log files, the database agent aws_dbmon the databases.\n"
          "aws_orb, aws_store and aws_snmpgw are agent services that serve the agents but watch "
          "nothing.")

# QV_CUE_1 26 (the twin of Vantor_agent 34, with its own explanation) and 42: the three agents
AGENT_KINDS = ("Vantor KPX has three agents, each watching one kind of resource through its MIB: the system "
               "agent aws_sysmon the processor, memory, disks and processes, the log agent aws_logmon log "
               "files, and the database agent aws_dbmon databases. aws_orb, aws_store and aws_snmpgw are agent "
               "services: they serve the agents and watch nothing.")

Q("at.agents-beyond-system",
  type="multi_answer",
  question=" Which two of these agents watch resources other than the processor, memory, disks and processes "
           "of a node? (Choose two.)",
  answers=[
      W("aws_sysmon"),
      R("aws_logmon"),
      W("aws_orb"),
      R("aws_dbmon"),
      W("aws_store"),
  ],
  explanation=AGENT_KINDS,
  reference="Vantor KPX Agent Technology Guide - Agents",
  )

Q("at.sysmon-resources",
  type="multi_answer",
  question="The agent node ntsrv07 has one agent.  It is the system agent aws_sysmon.\n"
           "Which three of these resources of ntsrv07 are watched? (Choose three.)",
  answers=[
      W("Its log files"),
      W("The databases on it"),
      W("The licence keys of the management server"),
      R("The load of its processor"),
      R("Its memory"),
      R("The free space of its disks"),
  ],
  explanation=AGENTS,
  reference="Vantor KPX Agent Technology Guide - System Agent",
  )

Q("at.which-are-agents",
  type="multi_answer",
  question=" Which three of these programs are agents of Vantor KPX Agent Technology? (Choose three.)",
  answers=[
      W("aws_orb"),
      W("aws_snmpgw"),
      R("aws_sysmon"),
      R("aws_logmon"),
      R("aws_dbmon"),
  ],
  explanation=AGENTS,
  reference="Vantor KPX Agent Technology Guide - Agents",
  )

Q("at.log-agent-queue-full",
  type="single_answer",
  question="An application on unxsrv02 writes the line ORDER QUEUE FULL into its log file when it "
           "falls behind. Name the agent you set up so that the DSM learns of it.",
  answers=[
      W("The system agent aws_sysmon"),
      R("The log agent aws_logmon"),
      W("The database agent aws_dbmon"),
      W("The SNMP gateway aws_snmpgw"),
  ],
  explanation="The log agent aws_logmon watches log files and reports a state when a text it is set to "
              "watch appears.  The system agent watches processor, memory, disks and processes, the "
              "database agent watches databases, and aws_snmpgw is an agent service that speaks SNMP, "
              "not an agent. So set up aws_logmon to watch for \"ORDER QUEUE FULL\"",
  reference="Vantor KPX Agent Technology Guide - Log Agent",
  )

Q("at.agents-without-worldview",
  type="single_answer",
  question="Do agents need WorldView to run?",
  answers=[
      R("No"),
      W("Yes"),
  ],
  explanation="No. The agents run on their agent nodes under awservices and report to the DSM through "
              "the agent ORB. WorldView only shows the status that the DSM writes into the COR, so "
              "the agents go on watching whether or not a WorldView client is open.",
  reference="Vantor KPX Getting Started - Agent Technology",
  )

Q("at.what-is-mib",
  type="single_answer",
  question="In Agent Technology, what is the MIB of an agent?",
  answers=[
      R("The set of attributes through which the agent watches its kind of resource"),
      W("The database of managed objects on the management server"),
      W("A file of management policy rules that the DSM loads"),
      W("The list of agent nodes assigned to one DSM"),
  ],
  explanation="MIB stands for Management Information Base: the attributes of one kind of resource "
              "that an agent watches and compares with thresholds, defined in the Object Store of "
              "the node. The database of managed objects is the COR, policy rules are .kpol files, "
              "and the nodes of a DSM form its domain.",
  reference="",
  )

Q("at.database-agent",
  type="single_answer",
  question="The operators want Agent Technology to watch the databases that run on the server "
           "fin01. Which agent does fin01 need?",
  answers=[
      W("aws_logmon"),
      R("aws_dbmon"),
      W("aws_sysmon"),
      W("aws_store"),
  ],
  explanation="The database agent aws_dbmon watches the databases of its node through the "
              "attributes of its MIB.\n"
              "aws_logmon is the log agent and aws_sysmon the system agent (processor, memory, "
              "disks, processes); aws_store is no agent at all but the Object Store, which keeps "
              "the MIB definitions and the agent configuration.",
  reference="vk.example.org",
  )

# Vantor_agent 114, 115: where the log agent runs and how it is set up
LOG_AGENT = ("The log agent aws_logmon reads the log files of its own node.\n"
             "It watches each file by its name; a renamed file is left.\n"
             "The files and texts it watches are its agent configuration.\n"
             "That configuration is kept in the node's Object Store.\n"
             "You change it in the Agent View of the log agent.\n"
             "Policy only maps the states it sets to a status.")

Q("at.log-agent-new-file",
  type="single_answer",
  question="The log agent aws_logmon of unxsrv02 must also watch the new log file "
           "/var/log/orders.log. Where do you set this up?",
  answers=[
      W("In a .kpol file on the management server"),
      R("In the agent configuration of aws_logmon, through its Agent View"),
      W("In a message record of Event Management"),
      W("In the Object Browser, as a property of the Host object unxsrv02"),
      W("In the Node View of the management server"),
  ],
  explanation=LOG_AGENT,
  reference="Vantor KPX Agent Technology Guide - Log Agent",
  )

Q("at.log-agent-renamed-file-2",
  fact="log-agent.file-by-name",
  type="single_answer",
  question="Every night the order application renames /var/log/orders.log on unxsrv02 to orders.log.1 and "
           "begins a new orders.log. Which file does the log agent watch the next morning?",
  answers=[
      R("The new orders.log"),
      W("orders.log.1, the file it watched until the night"),
      W("Both files, until orders.log.1 is deleted"),
      W("Neither, until its configuration is set up again in the Agent View"),
  ],
  explanation=LOG_AGENT,
  reference="Vantor KPX Agent Technology Guide - Log Agent",
  )

# Vantor_agent 180, 181: watching a process
PROCESS = ("Processes are watched by the system agent aws_sysmon, with processor, memory and disks. "
           "The processes it watches are part of its agent configuration, set in its Agent View and "
           "kept in the Object Store of app01. A stop turns app01 red only if app01 is in the DSM's "
           "domain and a rule, loaded with kpxdsm -reload, maps that state to Critical.")

Q("at.watch-process",
  type="single_answer",
  question="The operators want to know when the process of the order service stops on app01. Which "
           "agent watches processes, and where do you name the process?",
  answers=[
      R("The system agent aws_sysmon, in its agent configuration through its Agent View"),
      W("The log agent aws_logmon, in a .kpol file"),
      W("The database agent aws_dbmon, in the Node View of app01"),
      W("The SNMP gateway aws_snmpgw, in the Object Browser"),
  ],
  explanation=PROCESS,
  reference="Vantor KPX Agent Technology Guide - System Agent",
  )

Q("at.process-instances",
  fact="sysmon.process-instances",
  type="multi_answer",
  question="The system agent of app01 watches the process ordersrv, which normally runs as four "
           "instances, with a threshold of 2. Which two of these are true? (Choose two.)",
  answers=[
      W("The state is Critical as long as more than two instances run"),
      R("With one instance left, the agent sets Critical for the process attribute"),
      R("With three instances left, the process attribute stays Normal"),
      W("The process attribute measures the processor load of ordersrv"),
  ],
  explanation="A process attribute of the system agent counts the running instances of its process, and "
              "its threshold is the lowest number allowed: fewer instances set Critical, as many or more "
              "keep Normal. One instance left is Critical, three are Normal; processor load is an "
              "attribute of its own.",
  reference="Vantor KPX Agent Technology Guide - System Agent",
  )

Q("at.name-the-process",
  type="single_answer",
  question="When the line ORDER QUEUE FULL appeared in /var/log/orders.log, the log agent of unxsrv02 "
           "set a new state, and a rule turned unxsrv02 orange. The queue has been emptied since. What "
           "returns the state of the log agent to Normal?",
  answers=[
      W("The queue itself: aws_logmon sees that it is empty again"),
      W("The DSM, at its next poll of the log agent"),
      W("kpxdsm -reload on the management server"),
      R("Clearing the state in the Agent View of the log agent"),
      W("Acknowledging the DSM's Major message on the Event Console"),
  ],
  explanation="A log text has no value that could cross back: once aws_logmon has set a state for a "
              "watched text, the state stays until an operator clears it in the Agent View of the log "
              "agent on unxsrv02. At its next poll the DSM then maps Normal, and unxsrv02 turns green. "
              "A reload, the DSM or the Event Console never touches agent states.",
  reference="Vantor KPX Agent Technology Guide - Log Agent",
  )

Q("at.agent-truths",
  fact=("agent.reads-config-at-start", "agent.watches-without-store", "agent.several-per-node"),
  type="multi_answer",
  question="Which three statements about the agents of Agent Technology are true? (Choose three.)",
  answers=[
      W("An agent writes the status of its node into the COR"),
      R("An agent reads its configuration from the Object Store when it starts"),
      W("An agent needs a WorldView client on its node"),
      R("A running agent goes on watching while aws_store is stopped"),
      R("Agents of different kinds can run side by side on one node"),
  ],
  explanation="Each agent reads its configuration, thresholds included, from the Object Store when it "
              "starts, so a running agent keeps watching with it while aws_store is stopped. A node may "
              "run the system, log and database agents together. Agents write nothing into the COR, the "
              "DSM sets the status, and they need no WorldView.",
  reference="VA310 3",
  )

Q("at.dbmon-watches",
  type="multi_answer",
  question="Which two of these does the database agent aws_dbmon watch? (Choose two.)",
  answers=[
      W("The processes of the node"),
      R("Whether each database answers"),
      W("The lines added to the log file of the database"),
      R("The free space of each tablespace"),
      W("The free disk space of the node"),
  ],
  explanation="The database agent watches the databases themselves: whether each one answers and how much "
              "space each of its tablespaces has left.\n"
              "Processes and disks belong to the system agent, and log files to the log agent.",
  reference="",
  )

# QV_CUE_1 133, 135: how the log agent reads its files
LOG_FILE = ("The log agent watches each file named in its configuration\n"
            "by that name\n"
            "and reads the lines added to its end\n"
            "as they are written;\n"
            "old lines are not read again.\n"
            "When the file is renamed and a new file takes its name,\n"
            "the agent goes on with the new one,\n"
            "with no restart and no reload.")

Q("at.log-agent-new-lines",
  type="single_answer",
  question="The log agent of unxsrv02 watches /var/log/orders.log for the text ORDER QUEUE FULL.  When does "
           "it look at a line of that file?",
  answers=[
      W("Every 60 seconds, when it reads the whole file again"),
      W("When the DSM polls its attribute"),
      W("When kpxdsm -reload is run"),
      W("At midnight, when the file is renamed"),
      R("As soon as the line is added to the end of the file"),
      W("When awservices restarts it"),
  ],
  explanation=LOG_FILE,
  reference="",
  )

Q("at.log-agent-renamed-file",
  type="single_answer",
  question="During the night the application renamed /var/log/orders.log to orders.log.1 and began a new, "
           "empty orders.log.  Which file does the log agent of unxsrv02 watch from then on?",
  answers=[
      W("orders.log.1, since it goes on with the file it had open before"),
      R("The new orders.log, since it watches the file by its name"),
      W("Neither, until awservices restarts it"),
      W("Both, until kpxdsm -reload is run"),
  ],
  explanation=LOG_FILE,
  reference="",
  )

Q("at.processor-average",
  type="single_answer",
  question="The system agent of app01 has a processor threshold of 85 percent.  A peak of 100 percent "
           "processor load lasts 30 seconds, and the load stays at 40 percent before and after. Does the "
           "agent set a Warning state?",
  answers=[
      W("Yes, at once, since the load crossed 85 percent"),
      W("Yes, at the next poll of the DSM"),
      R("No, since the processor attribute is the average load of the last five minutes"),
      W("No, since the processor is watched by the database agent, not the system agent"),
  ],
  explanation="The processor attribute of the system agent is the average load of the last five minutes, so "
              "a peak of 30 seconds barely moves it and crosses no threshold.\n"
              "Disks, memory and processes are watched as they stand.",
  reference="",
  )

# --- Thresholds and states ------------------------------------------------------------------------

THRESHOLDS_KEPT_ON_NODE = (
    "An agent compares the attributes of its MIB with thresholds that are kept with the agent "
    "configuration in the Object Store of its own node, not in the COR or in policy files. The "
    "Agent View (kpxagtview) shows one agent's attributes and thresholds and lets you edit them; "
    "the Node View (kpxnodeview) only shows the states of all agents of a node.")

Q("at.threshold-store",
  fact="threshold.kept-in-object-store",
  type="single_answer",
  question="The system agent of the agent node ntsrv05 compares its MIB attributes with "
           "thresholds.  Where are these thresholds kept?",
  answers=[
      W("In the COR, as objects of a class Threshold"),
      R("With the agent configuration in the Object Store of ntsrv05"),
      W("In the .kpol policy files of the DSM"),
      W("In the message records of Event Management"),
      W("In the repository database of the management server"),
  ],
  explanation=THRESHOLDS_KEPT_ON_NODE,
  reference="Vantor KPX Agent Technology Guide - Thresholds",
  )

Q("at.edit-threshold",
  fact="threshold.changed-in-agent-view",
  type="single_answer",
  question="You want to raise the disk-space threshold of the system agent on the agent node "
           "ntsrv07. Which tool do you use?",
  answers=[
      R("The Agent View (kpxagtview)"),
      W("The Node View (kpxnodeview)"),
      W("The Object Browser of WorldView"),
      W("The Event Console"),
      W("kpxdsm -reload"),
  ],
  explanation=THRESHOLDS_KEPT_ON_NODE,
  reference="Vantor KPX Agent Technology Guide - The Agent View",
  )

Q("at.change-threshold-tool",
  type="single_answer",
  question="The disk-space threshold of the system agent on the agent node ntsrv05 was too low, and "
           "the disk has been in the Warning state all day. In the Agent View you raise the threshold "
           "above the current use. What becomes of the Warning state?",
  answers=[
      W("It stays until the disk use changes, since the use itself has not moved"),
      W("It clears once awservices stop and start have run on ntsrv05"),
      W("It clears once kpxdsm -reload has run on the management server"),
      R("The agent sets Normal at once, and the DSM sees it at its next poll"),
  ],
  explanation="A state follows the value and its threshold: with the threshold now above the current "
              "use, the value lies on the Normal side, so the system agent sets Normal at once.  The "
              "new threshold counts on the node without a restart or a reload, and the DSM maps the "
              "Normal state at its next poll.",
  reference="Vantor KPX Agent Technology Guide - Agent View",
  )

Q("at.threshold-agent-view",
  type="single_answer",
  question="The system agent of the agent node ntsrv05 must warn when a disk is 85 percent full, "
           "not at its current threshold. Which tool do you use to change the threshold?",
  answers=[
      W("The Node View (kpxnodeview)"),
      W("The Object Browser of WorldView"),
      W("The License Manager (kpxlic)"),
      R("The Agent View (kpxagtview)"),
  ],
  explanation="The Agent View shows one agent's MIB attributes with their thresholds and lets you "
              "edit them; the change is kept with the agent configuration on the node.\nThe Node "
              "View only shows the states of all agents of a node, and the Object Browser edits "
              "properties of COR objects, where no threshold is kept.",
  reference="",
  )

Q("at.processor-average-fill",
  fact="sysmon.processor-average",
  type="fill_in_the_blank",
  question="The ____________________ attribute of the system agent is the average load of the last five "
           "minutes, so a peak of a few seconds does not cross its threshold. Type the missing word.",
  answers=[
      R("processor"),
  ],
  explanation="The word is processor. The system agent averages the processor load over five minutes, so "
              "only a lasting load crosses the threshold set in the Agent View (kpxagtview); memory and "
              "disk attributes are the values of the moment.",
  reference="",
  )

# Explanations shared word for word by several questions each.
THRESHOLD_STATES = (
    "A threshold is a condition on one attribute of an agent's MIB, such as disk space used > 85 "
    "percent: when the value crosses it, the agent sets a new state for the attribute, which stays "
    "until the value crosses back; the DSM reads it at its next poll.\n"
    "Every node keeps its own thresholds in its agent configuration, changed in its Agent View.")

Q("at.threshold-crossed",
  fact="agent.sets-state-on-crossing",
  type="single_answer",
  question="The system agent of ntsrv05 has a threshold of 85 percent used on one of the node's "
           "disks. That disk goes from 80 to 90 percent used. What does the system agent do?",
  answers=[
      R("It sets a new state for the disk attribute, which the DSM reads at its next poll"),
      W("It deletes old files until the disk is below 85 percent used"),
      W("It changes the colour of the ntsrv05 icon in the COR by itself"),
      W("Nothing until someone runs kpxdsm -reload on the management server"),
      W("It raises the threshold to 90 percent so that the disk counts as normal"),
  ],
  explanation=THRESHOLD_STATES,
  reference="Vantor KPX Agent Technology Guide - Thresholds",
  )

Q("at.threshold-per-node",
  type="single_answer",
  question="In the Agent View of ntsrv05 you raise the disk threshold of the system agent from 85 to "
           "90 percent used.\n"
           "The node ntsrv07 runs the system agent as well, with a disk threshold of its own at 85 "
           "percent used.\n"
           "Which disk threshold does ntsrv07 use afterwards?",
  answers=[
      R("85 percent, because thresholds belong to the agent configuration of each node, and each Agent "
        "View changes one node"),
      W("90 percent, because a threshold raised in the Agent View of one node is copied to every node "
        "running that agent"),
      W("90 percent, from the next kpxdsm -reload on"),
      W("None until its agent services are restarted"),
  ],
  explanation=THRESHOLD_STATES,
  reference="Vantor KPX Agent Technology Guide - Thresholds",
  )

Q("at.state-stays",
  type="single_answer",
  question="A disk of ntsrv07 passes its threshold of 85 percent used at 13:00 and stays at 95 "
           "percent used all afternoon. When does the system agent set a new state for that disk?",
  answers=[
      R("Once, when the value crosses the threshold; the state then stays until it crosses back"),
      W("Every 60 seconds, for as long as the disk stays above the threshold"),
      W("It sets none: the DSM sets the states of agent attributes"),
      W("Each time an operator opens the Agent View of ntsrv07"),
  ],
  explanation=THRESHOLD_STATES,
  reference="Vantor KPX Agent Technology Guide - Thresholds",
  )

# Vantor_agent 100, 101: thresholds kept in the Object Store of the node
STORE_CONFIG = ("Thresholds set in the Agent View are saved on the node itself,\n"
                "with the agent configuration in the Object Store.\n"
                "A reboot or a restart of awservices keeps them.\n"
                "An Agent installation writes defaults: disks 85 and 95 percent used.\n"
                "Each agent reads its configuration there when it starts.\n"
                "The DSM and its .kpol files hold no thresholds.")

Q("at.thresholds-after-reboot",
  type="single_answer",
  question="You raised two disk thresholds in the Agent View of ntsrv05. Then ntsrv05 is rebooted "
           "and its agent services start again. Which thresholds does its system agent use?",
  answers=[
      W("The defaults written by the Agent installation"),
      R("The raised ones, kept in the Object Store of ntsrv05"),
      W("Those of the DSM's .kpol files, sent at the first poll"),
      W("None until someone opens the Agent View of ntsrv05 again"),
  ],
  explanation=STORE_CONFIG,
  reference="Vantor KPX Agent Technology Guide - The Object Store",
  )

Q("at.default-disk-thresholds",
  fact="threshold.disk-defaults",
  type="single_answer",
  question="Which disk thresholds does an Agent installation write into the Object Store of a new node?",
  answers=[
      W("75 and 90 percent used"),
      R("85 and 95 percent used"),
      W("None: a disk has no threshold until one is set"),
      W("90 and 99 percent used"),
  ],
  explanation=STORE_CONFIG,
  reference="Vantor KPX Agent Technology Guide - The Object Store",
  )

Q("at.threshold-way",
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

Q("at.two-thresholds",
  type="single_answer",
  question="A disk attribute of the system agent on ntsrv05 has a Warning threshold of 85 percent "
           "used and a Critical threshold of 95 percent used. Its rule maps Warning to Major and "
           "Critical to Critical. The disk reaches 90 percent used. Which colour does the icon of "
           "ntsrv05 show after the next poll?",
  answers=[
      W("Red"),
      R("Orange"),
      W("Yellow"),
      W("Green"),
      W("Grey"),
  ],
  explanation="At 90 percent used the disk has crossed the Warning threshold but not the Critical "
              "one, so the system agent sets the state Warning. At its next poll the DSM applies "
              "the rule, which maps Warning to Major, and Major shows as orange on the 2-D Map. "
              "Yellow would be the status Warning; red needs the Critical state, at 95 percent.",
  reference="Vantor KPX Agent Technology Guide - Thresholds",
  )

Q("at.threshold-per-disk",
  fact="threshold.one-per-disk",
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

Q("at.agent-states",
  type="single_answer",
  question="Which states can the system agent set for one of its attributes?",
  answers=[
      W("Normal, Warning, Major and Critical"),
      W("Normal and Critical"),
      R("Normal, Warning and Critical"),
      W("Any status that a rule of policy names"),
      W("Unknown, Normal and Critical"),
      W("Green, yellow and red"),
  ],
  explanation="An agent compares an attribute with two thresholds, one for Warning and one for Critical, "
              "and sets the state Normal, Warning or Critical.\n"
              "Major comes only from a rule of policy, as a status, and Unknown is the status of an object "
              "on which nothing is known; colours belong to the 2-D Map.",
  reference="",
  )

Q("at.agent-states-three",
  type="multi_answer",
  question="Which three of these can an agent of Vantor KPX set as the state of an attribute? (Choose "
           "three.)",
  answers=[
      R("Normal"),
      W("Major"),
      R("Warning"),
      W("Unknown"),
      R("Critical"),
  ],
  explanation="An agent compares each attribute\n"
              "with two thresholds:\n"
              "one for Warning, one for Critical.\n"
              "So it sets Normal, Warning or Critical.\n"
              "Major is a status that only a rule of policy gives,\n"
              "and Unknown is the status of an object\n"
              "on which nothing is known.",
  reference="Vantor KPX Agent Technology Guide",
  )

Q("at.node-view-no-dsm",
  fact="nodeview.without-dsm",
  type="single_answer",
  question="The DSM on kpxmgr01 is stopped. Does the Node View of ntsrv05 still show the current states "
           "of the agents of ntsrv05?",
  answers=[
      R("Yes, it asks the agents itself"),
      W("No, it shows what the DSM keeps"),
      W("Only the states set before the stop"),
  ],
  explanation="Yes: the Node View asks the agents itself, through their ORB.",
  reference="Vantor KPX Agent Technology Guide",
  )

# --- Node View and Agent View ---------------------------------------------------------------------

Q("at.node-view",
  fact="nodeview.states-of-node",
  type="single_answer",
  question="Which tool shows you at a glance the states of all agents of the agent node ntsrv07?",
  answers=[
      W("Agent View (kpxagtview)"),
      W("awservices status"),
      W("The Event Console"),
      R("Node View (kpxnodeview)"),
  ],
  explanation="Node View shows the states of all agents of one node.  Agent View shows one agent's "
              "attributes and thresholds, awservices status only tells whether each agent service "
              "runs, and the Event Console lists messages, state changes among them, but gives no "
              "overview of a node.",
  reference="Vantor KPX Agent Technology Guide - Node View",
  )

Q("at.agent-view-tasks",
  type="multi_answer",
  question="Which two of these can you do in Agent View (kpxagtview)? (Choose two.)",
  answers=[
      W("Compare the states of all agents of a node side by side"),
      R("Read the current values of one agent's attributes"),
      R("Choose the log files that a log agent watches"),
      W("Make the DSM read changed management policy"),
  ],
  explanation="Agent View works on one agent at a time: it lists the attributes of the agent's MIB "
              "with their current values and thresholds, and it edits the agent's configuration, such as "
              "the log files that a log agent watches. What you set is kept with the agent configuration "
              "on the agent node, in its Object Store.\n"
              "\n"
              "The states of all agents of one node side by side are the work of Node View "
              "(kpxnodeview), and the DSM reads changed management policy when you run kpxdsm "
              "-reload.",
  reference="Vantor KPX Agent Technology Guide - Node View & Agent View",
  )

VIEWS = (
    "The Node View (kpxnodeview) shows the state of every agent of one node, each the worst state "
    "among its attributes, or Unknown for one that does not answer; the Agent View (kpxagtview) "
    "shows one agent's attributes and thresholds, which you edit there.\n"
    "Both ask the agents through the agent ORB of the node, on port 7704, from wherever they run.")

Q("at.node-view-2",
  type="single_answer",
  question="In the Agent View of ntsrv05, one disk attribute of the system agent is Critical, another "
           "is Warning, and all its other attributes are Normal. Which state does the Node View of "
           "ntsrv05 show for the system agent?",
  answers=[
      R("Critical"),
      W("Warning"),
      W("Normal, the state of most of its attributes"),
      W("One state for each attribute, not one for the agent"),
  ],
  explanation=VIEWS,
  reference="Vantor KPX Agent Technology Guide - Node View and Agent View",
  )

Q("at.which-agent-complains",
  type="single_answer",
  question="On a WorldView client the 2-D Map and the Event Console work, but since a firewall was "
           "placed between the client and the agent nodes, the Node View of ntsrv07 reports \"node "
           "not reachable\". Which port must the firewall let through?",
  answers=[
      W("7701"),
      W("7703"),
      R("7704"),
      W("162"),
  ],
  explanation=VIEWS,
  reference="Vantor KPX Agent Technology Guide - Node View and Agent View",
  )

Q("at.node-view-stopped-agent",
  fact="nodeview.stopped-agent-unknown",
  type="single_answer",
  question="awservices stop aws_logmon has stopped the log agent of ntsrv05, while its system agent "
           "runs on. What does the Node View of ntsrv05 show for the log agent?",
  answers=[
      W("Its last state, until the agent starts again"),
      W("Critical, since a stopped agent is a fault"),
      W("Nothing: a stopped agent is left out of the Node View"),
      R("Unknown, since the log agent does not answer"),
  ],
  explanation=VIEWS,
  reference="Vantor KPX Agent Technology Guide - Node View and Agent View",
  )

Q("at.node-view-without-dsm",
  type="single_answer",
  question="The DSM on kpxmgr01 is stopped for maintenance.  Can the Node View of ntsrv05 still show the "
           "current states of the agents of ntsrv05?",
  answers=[
      R("Yes, since it asks the agents through the agent ORB of ntsrv05"),
      W("No, since it shows the states that the DSM has collected for the node"),
      W("Yes, but the states from before the DSM stopped"),
      W("No, since it reads the states from the COR"),
      W("Yes, once kpxdsm -reload has been run"),
  ],
  explanation="The Node View and the Agent View are managers of their own: they send their requests to the agents of the node through its agent ORB on port 7704, just as the DSM does, but without going through the DSM.\n"
              "So while the DSM is stopped, the Node View of ntsrv05 still shows you the current state of every agent attribute, while the 2-D Map keeps the last statuses that the DSM wrote into the COR.",
  reference="",
  )

Q("at.node-view-since-when",
  type="single_answer",
  question="The Node View of ntsrv05 shows a disk attribute in Warning.  How do you see since when it has "
           "been in Warning?",
  answers=[
      W("From the Object Browser, which keeps the time of every state as a property"),
      R("The Node View shows each state with the time at which the agent set it"),
      W("From the poll interval of the rule for the disk"),
      W("From the output of kpxdsm -list"),
  ],
  explanation="Each state in the Node View comes with the time at which the agent set it, so you read there "
              "how long the disk has been in Warning.\n"
              "The COR keeps statuses, not the states of agents, and kpxdsm -list shows the nodes of a domain.",
  reference="Vantor KPX Agent Technology Guide",
  )

Q("at.node-view-state-time",
  type="single_answer",
  question="An operator wants to know since when the memory attribute of ntsrv07 has been Critical. Where "
           "does she find the time at which the agent set that state?",
  answers=[
      W("In the Object Browser, as a property of ntsrv07"),
      W("In the .kpol file of the rule for memory"),
      R("In the Node View of ntsrv07, beside the state"),
      W("In the output of awservices status"),
  ],
  explanation="The Node View (kpxnodeview)\n"
              "shows the states of all agents of a node,\n"
              "each with the time at which the agent set it.\n"
              "The Object Browser shows COR objects,\n"
              "a .kpol file holds rules,\n"
              "and awservices status shows\n"
              "which services run.",
  reference="Vantor KPX Agent Technology Guide",
  )
