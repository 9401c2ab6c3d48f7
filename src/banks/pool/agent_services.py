# Agent nodes and the agent services
#
# What runs on an agent node: the agent ORB, the Object Store and the SNMP gateway, started and
# stopped with awservices, and what the node keeps for itself.
#
# "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

# --- awservices -----------------------------------------------------------------------------------

Q("at.agent-services-truths",
  fact=("agent-services.run-account", "agent-services.start-at-boot", "awservices.one-service"),
  type="multi_answer",
  question="Which three statements about the agent services of an agent node are true? (Choose three.)",
  answers=[
      R("They run under the local system account (Windows) or root (UNIX)"),
      R("They start by themselves when the node boots"),
      W("They are started on every node by kpxstart on the management server"),
      W("They run under the service account kpxadmin, like the management services"),
      R("awservices can stop or start one of them alone, as in awservices stop aws_snmpgw"),
  ],
  explanation="The Agent installation sets the agent services up to start when the node boots, under the "
              "local system account (Windows) or root (UNIX); awservices start and stop act on all of "
              "them, or on the one named.\n"
              "\n"
              "kpxstart and kpxadmin belong to the management services of the management server.",
  reference="Vantor KPX Agent Technology Guide - Starting the Agent Services",
  )

Q("at.awservices-rights",
  fact="awservices.where-and-who",
  type="single_answer",
  question="After maintenance of the agent node ntsrv07, its agent services have to be started again "
           "with awservices start. Where, and under which account, do you run the command?",
  answers=[
      W("On the management server, as the service account kpxadmin"),
      R("On ntsrv07 itself, as a local administrator or root"),
      W("On any WorldView client, as any user"),
      W("On ntsrv07 itself, as any user who may log on to it"),
  ],
  explanation="awservices acts on the agent services and agents of the node where it runs, so you run "
              "it on ntsrv07 itself, as a local administrator (Windows) or root (UNIX), just as kpxstart "
              "is run on the management server.  kpxadmin is the account of the management services.\n"
              "Neither a WorldView client nor an ordinary user can start the services of a node.",
  reference="Vantor KPX Command Reference - awservices",
  )

# private1 121, 142, 143: awservices and the order of the agent services
AWSERVICES = ("awservices manages the agent services of one agent node. awservices start starts the "
              "agent ORB aws_orb first, since every request travels through it, then aws_store, "
              "aws_snmpgw and the agents; awservices stop works in reverse and stops the ORB last.\n"
              "awservices status shows whether each of them runs on that node.")

Q("at.awservices-start-order",
  fact="agent-services.start-order",
  type="single_answer",
  question="In which order does awservices start bring up the services of an agent node?",
  answers=[
      W("The agents first, then aws_snmpgw, aws_store and aws_orb last"),
      W("aws_store, aws_orb, the agents, then aws_snmpgw"),
      W("All of them at once, in no fixed order"),
      R("aws_orb, aws_store, aws_snmpgw, then the agents"),
  ],
  explanation=AWSERVICES,
  reference="Vantor KPX Agent Technology Guide - Agent Services",
  )

Q("at.awservices-one-node",
  fact="awservices.one-node",
  type="single_answer",
  question="You run awservices stop on the agent node ntsrv05.  Its services go down one by one.\n"
           "Does the command also stop the agent services of the agent node ntsrv07?",
  answers=[
      R("No"),
      W("Yes"),
  ],
  explanation=AWSERVICES,
  reference="Vantor KPX Command Reference - awservices",
  )

Q("at.awservices-status",
  fact="awservices.status-shows",
  type="single_answer",
  question="On the agent node unxsrv02 you type \"awservices status\". What does the command show you?",
  answers=[
      W("The states of all managed objects of the DSM's domain"),
      W("Whether the Enterprise Management services of the management server run"),
      W("The thresholds of the system agent of unxsrv02"),
      R("Whether each agent service and agent of unxsrv02 is running"),
  ],
  explanation=AWSERVICES,
  reference="Vantor KPX Command Reference - awservices status",
  )

Q("at.awservices-exhibit",
  type="single_answer",
  question="Look at the exhibit, the output of awservices status on the agent node ntsrv04. Which "
           "statement is true?",
  answers=[
      W("No agent of ntsrv04 can reach the DSM, because the agent ORB is stopped"),
      W("The database agent is installed but has not been started"),
      W("The DSM on kpxmgr01 cannot be reached on port 7703"),
      R("The log files of ntsrv04 are not being watched"),
  ],
  explanation="The log agent aws_logmon has been Stopped since 09:41:50, so nobody watches the "
              "node's log files. aws_orb runs, as do aws_store, aws_snmpgw and aws_sysmon; aws_dbmon "
              "is not installed at all, and the last line says that the DSM at kpxmgr01:7703 is "
              "reachable.",
  reference="Vantor KPX Agent Technology Guide - Agent Services",
  exhibit="awservices.txt",
  )

Q("at.services-after-reboot",
  fact="agent-services.start-at-boot",
  type="single_answer",
  question="The agent node ntsrv05 is rebooted after an update of its operating system. What starts its "
           "agent services again?",
  answers=[
      R("They start by themselves when ntsrv05 boots"),
      W("The DSM, at its first poll of ntsrv05"),
      W("kpxstart, run on the management server"),
      W("Nothing: an administrator must run awservices start"),
  ],
  explanation="The Agent installation sets the agent services up to start when the node boots, in their "
              "order: aws_orb first, then aws_store, aws_snmpgw and the agents. awservices start is needed "
              "only after they were stopped by hand; the DSM starts nothing, and kpxstart acts on the "
              "management server.",
  reference="",
  )

Q("at.snmp-gateway-stopped",
  type="single_answer",
  question="On the agent node ntsrv05, awservices status shows that the SNMP gateway aws_snmpgw has "
           "stopped, while aws_orb, aws_store and the system agent run. What does this mean for "
           "the DSM?",
  answers=[
      W("The DSM gets no more states from the node, because every state travels as an SNMP trap"),
      W("The DSM stops polling the node until the gateway runs again and kpxdsm -reload is run"),
      W("The DSM removes ntsrv05 from its domain"),
      R("The DSM still gets the states of the node's agents, because they travel through the "
        "agent ORB"),
  ],
  explanation="Every request between the agents, the DSM and the managers travels through the "
              "agent ORB aws_orb, so with the ORB and the system agent running, the DSM keeps polling "
              "the states of ntsrv05 as before and WorldView shows them.\n"
              "The SNMP gateway answers SNMP requests for the agents and sends their traps to port "
              "162, so only SNMP tools lose their view of the node.\n"
              "A DSM never changes its domain by itself; kpxdsm -reload rereads policy files.",
  reference="Vantor KPX Agent Technology Guide -The SNMP Gateway",
  )

# --- The SNMP gateway -----------------------------------------------------------------------------

Q("at.agent-logs-fill",
  fact="agent-services.log-folder",
  type="fill_in_the_blank",
  question="awservices status shows that the log agent aws_logmon of ntsrv05 has stopped. Its log file, "
           "which tells why, is in the folder KPX_HOME/_____________ on ntsrv05. Type the name of the folder.",
  answers=[
      R("LOGS"),
  ],
  explanation="Each agent service and agent of a node writes its log file, named after it, into the "
              "folder logs under KPX_HOME on that node.  The log agent writes aws_logmon.log there.\n"
              "On the management server the same folder holds kpxdsm.log, the log of the DSM.",
  reference="Vantor KPX Agent Technology Guide - Agent Services",
  )

Q("at.snmp-gateway",
  fact="agent-services.snmp-gateway-role",
  type="single_answer",
  question="An agent service answers SNMP requests for the agents of its node and sends their SNMP "
           "traps. Which service is it?",
  answers=[
      W("The agent ORB"),
      R("The SNMP gateway"),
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

# Vantor_agent 110: what the SNMP gateway needs to answer; 111: where it finds an attribute
SNMP_ANSWER = ("The SNMP gateway aws_snmpgw answers SNMP requests for the agents.\n"
               "It looks up the attribute in the MIB definitions of aws_store.\n"
               "It gets the value from the agent through the agent ORB aws_orb.\n"
               "So these three agent services must run for an answer.\n"
               "The COR and the DSM are on the management server.\n"
               "They play no part in an SNMP answer.")
SNMP_LOOKUP = ("aws_snmpgw answers the SNMP requests of managers for the agents.\n"
               "It finds each attribute in the MIB definitions that aws_store keeps.\n"
               "The value itself comes from the agent, through aws_orb.\n"
               "The COR holds managed objects, not MIB definitions.\n"
               ".kpol files hold policy rules; the Node View shows states.\n"
               "Neither defines an attribute.")

Q("at.snmp-answer-needs",
  type="multi_answer",
  question="An SNMP manager of the network team asks the agent node ntsrv05 for the value of a system "
           "agent attribute. Besides aws_snmpgw, which two services must run for it to get an "
           "answer? (Choose two.)",
  answers=[
      W("aws_logmon"),
      R("aws_orb"),
      W("kpxcor"),
      R("aws_store"),
      W("The DSM"),
  ],
  explanation=SNMP_ANSWER,
  reference="Vantor KPX Agent Technology Guide - SNMP Gateway",
  )

Q("at.snmp-looks-up",
  type="single_answer",
  question="When the SNMP gateway of an agent node answers a request for an agent attribute, where "
           "does it look up the definition of that attribute?",
  answers=[
      W("In the COR on the management server"),
      W("In the .kpol files of the DSM"),
      R("In the MIB definitions kept by the Object Store"),
      W("In the Node View of the node"),
  ],
  explanation=SNMP_LOOKUP,
  reference="Vantor KPX Agent Technology Guide - SNMP Gateway",
  )

Q("at.trap-destinations",
  fact="snmp.trap-destinations",
  type="single_answer",
  question="Where are the managers named to which the SNMP gateway of ntsrv05 sends its traps?",
  answers=[
      W("In a rule of management policy"),
      W("In the COR, as a property of the object ntsrv05 that WorldView shows"),
      W("In the settings of the Event Console"),
      R("In the agent configuration of ntsrv05, set in its Agent View"),
  ],
  explanation="The trap destinations of a node are part of its agent configuration: kept in its Object "
              "Store and set in its Agent View.\n"
              "Policy maps states to statuses, the COR holds objects, and the Event Console shows messages.",
  reference="",
  )

# --- The Object Store and what the node keeps -----------------------------------------------------

Q("at.object-store",
  type="single_answer",
  question="Which agent service of an agent node keeps the MIB definitions and the node's agent "
           "configuration?",
  answers=[
      R("aws_store, the Object Store"),
      W("aws_orb, the agent ORB"),
      W("aws_snmpgw, the SNMP gateway"),
      W("aws_sysmon, the system agent"),
  ],
  explanation="The Object Store aws_store holds the MIB definitions and the node\u2019s agent "
              "configuration, thresholds included.  The agent ORB aws_orb carries the requests "
              "between agents, the DSM and managers, the SNMP gateway aws_snmpgw answers SNMP "
              "requests and sends traps, and aws_sysmon is an agent that watches processor, memory, "
              "disks and processes.",
  reference="Vantor KPX Agent Technology Guide - The Object Store",
  )

Q("at.object-store-2",
  type="single_answer",
  question="On the agent node ntsrv05, awservices status shows the Object Store aws_store stopped, "
           "while aws_orb, aws_snmpgw and the system agent still run. What no longer works until "
           "aws_store runs again?",
  answers=[
      R("Saving a threshold changed in the Agent View of ntsrv05"),
      W("The system agent's watch over the disks, processor and memory of ntsrv05"),
      W("The DSM's polls of the system agent through the agent ORB"),
      W("The status of the ntsrv05 object, which turns grey at the next poll"),
      W("The messages that the DSM sends about changes of ntsrv05"),
  ],
  explanation="The agents that run read their configuration from aws_store when they started and keep "
              "it, so the system agent goes on watching, the DSM polls it through the ORB as before, "
              "and the status and messages of ntsrv05 stay current. What needs the Object Store itself "
              "fails: the Agent View can neither read nor save thresholds, and SNMP gets no answers.",
  reference="Vantor KPX Agent Technology Guide - The Object Store",
  )

Q("at.object-store-3",
  type="single_answer",
  question="The agent node unxsrv03 has just been installed with the Agent installation type, and "
           "nobody has opened the Agent View of its system agent yet. Which disk thresholds does the "
           "system agent use?",
  answers=[
      W("None: the system agent watches nothing until someone sets thresholds"),
      W("Those of the DSM's .kpol files, sent to it at the first poll"),
      R("The defaults that the Agent installation wrote into its Object Store"),
      W("Those of the management server, copied from the COR by Setup"),
      W("Those that were set last in the Agent View of another node"),
  ],
  explanation="An Agent installation writes the MIB definitions of the agents and default thresholds, "
              "85 and 95 percent used for disks, into the Object Store aws_store of the node.  Each "
              "agent reads them when it starts and uses them until someone changes them in its Agent "
              "View. Policy files hold no thresholds, the COR keeps none either, and each node has its "
              "own.",
  reference="Vantor KPX Agent Technology Guide - Object Store",
  )

Q("at.kept-on-node",
  fact="awservices.watch-kept-on-node",
  type="multi_answer",
  question="Which four of these are kept on the agent node ntsrv05 itself? (Choose four.)",
  answers=[
      R("The thresholds of its system agent"),
      R("The log files and texts that its log agent watches"),
      R("The watch setting of its awservices, on or off"),
      W("The .kpol rules that the DSM applies to it"),
      R("The current states of its agents' attributes"),
      W("The status of the ntsrv05 object on the 2-D Map"),
  ],
  explanation="ntsrv05 keeps the awservices watch setting.\n"
              "Its Object Store holds the agent configuration: thresholds, \n"
              "and the files and texts that the log agent watches.\n"
              "The agents keep the states they set for the DSM to poll.\n"
              "The .kpol rules stay on the management server.\n"
              "The DSM writes the status into the COR.\n"
              "WorldView shows it from there.",
  reference="",
  )

Q("at.kept-on-node-2",
  type="multi_answer",
  question="The agent node app01, which runs the system agent and the log agent, is rebuilt: its disk "
           "is replaced, and KPX Setup installs it again with the Agent installation type. Which three "
           "of these must be set up again? (Choose three.)",
  answers=[
      W("The rules that map the states of app01 to statuses"),
      R("The disk thresholds that were raised in its Agent View"),
      R("The log files that its log agent watched"),
      W("Its assignment to the domain of the DSM"),
      R("The processes that its system agent watched"),
  ],
  explanation="The agent configuration of app01 lived in its Object Store:\n"
              "thresholds, the watched log files and processes.\n"
              "A new Agent installation starts again from the defaults,\n"
              "so they are set once more in the Agent View.\n"
              "The rules and the domain are kept by the DSM\n"
              "on the management server and stay as they were.",
  reference="Vantor KPX Agent Technology Guide - The Object Store",
  )

Q("at.snmp-community-config",
  fact="snmp.community-in-agent-config",
  type="single_answer",
  question="The SNMP gateway of unxsrv02 is to answer only SNMP requests that carry the community name "
           "netmon4. Where is this set?",
  answers=[
      W("In the rule of the DSM that names unxsrv02"),
      R("In the agent configuration of unxsrv02, through the Agent View"),
      W("In the configuration of the DSM, next to its domain"),
      W("In the Auto Discovery settings of the management server"),
      W("In the calendar that a rule for unxsrv02 names"),
      W("In the folder of the unxsrv02 icon on the 2-D Map"),
  ],
  explanation="The community name that the SNMP gateway of a node answers, public unless set otherwise, "
              "is part of the node's agent configuration in its Object Store, set in the Agent View. The "
              "community of Auto Discovery is a setting of its own, and rules, domains, calendars and "
              "folders have nothing to do with SNMP.",
  reference="Vantor KPX Agent Technology Guide - The Object Store",
  )

Q("at.agent-install-choices",
  fact="agent-install.choices",
  type="multi_answer",
  question="Which four of these does KPX Setup let you choose in an Agent installation on the new node "
           "ntsrv09? (Choose four.)",
  answers=[
      R("The folder KPX_HOME to install into"),
      W("Whether to leave out the agent ORB aws_orb"),
      R("Whether to install the system agent aws_sysmon"),
      R("Whether to install the log agent aws_logmon"),
      W("The licence key of ntsrv09"),
      R("Whether to install the database agent aws_dbmon"),
  ],
  explanation="An Agent installation always installs the agent services aws_orb, aws_store and "
              "aws_snmpgw, and asks for the install folder KPX_HOME and for the agents to install: "
              "the system, log and database agents. Agent nodes need no licence key, and the domain of "
              "a DSM is assigned on the management server.",
  reference="VA310 2",
  )

Q("at.object-store-files",
  fact="object-store.files",
  type="single_answer",
  question="Where does the Object Store aws_store of the agent node ntsrv05 keep its data on disk?",
  answers=[
      W("In the COR, in the repository database of the management server"),
      W("In the folder policy under KPX_HOME on the management server"),
      W("In the memory of aws_store, filled again by the DSM at each start"),
      W("In the temporary folder of ntsrv05, beside kpxsetup.log"),
      R("In the folder store under KPX_HOME on ntsrv05"),
  ],
  explanation="aws_store keeps its data in files in the folder store under KPX_HOME on its own node, so "
              "thresholds raised in the Agent View survive a reboot and are lost only with the disk. "
              "The COR holds the site's managed objects, the folder policy of the management server "
              "the .kpol files, and the temporary folder Setup's log.",
  reference="VA310 2",
  )

# --- The agent ORB --------------------------------------------------------------------------------

Q("at.agent-node-no-key",
  fact="licence.agent-nodes-no-key",
  type="single_answer",
  question="Twenty new servers are to become agent nodes. True or false: each of them needs a licence key "
           "of its own, entered on the node during its Agent installation.",
  answers=[
      W("True"),
      R("False"),
  ],
  explanation="False.  Licence keys are entered on the management server with kpxlic, and kpxlic -list "
              "shows how many agent nodes each key allows and how many are in use.\n"
              "An Agent installation asks for no key: the nodes count against the keys of the management "
              "server.",
  reference="Vantor KPX Agent Technology Guide - Agent Services",
  )

Q("at.orb-role",
  fact="orb.carries-requests",
  type="single_answer",
  question="What does the agent ORB (aws_orb) on an agent node do?",
  answers=[
      W("It keeps the MIB definitions and the agent configuration"),
      R("It carries every request between the agents, the DSM and managers"),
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

Q("at.snmp-manager-truths",
  fact=("snmp.read-only", "snmp.trap-destinations"),
  type="multi_answer",
  question="The network team's SNMP manager is to read the attributes of the agents of ntsrv05 through "
           "its SNMP gateway. Which two statements are true? (Choose two.)",
  answers=[
      W("The SNMP manager must be added to the domain of the DSM on the management server"),
      R("It cannot change a threshold, since the SNMP gateway answers read requests only"),
      W("It reads the states of the agents from their objects in the COR"),
      R("It gets the traps of the agents only if the agent configuration of ntsrv05 names it"),
  ],
  explanation="The SNMP gateway answers the \"read\" requests of SNMP managers with the values of agent "
              "attributes and sends traps to the managers named in the node's agent configuration, set in "
              "its Agent View. It changes nothing: thresholds are set in the Agent View. Domains hold "
              "agent nodes, and the COR holds statuses, not states.",
  reference="Vantor KPX Getting Started - Managers and Agents",
  )

Q("at.through-orb",
  type="multi_answer",
  question="Which three of these pass through the agent ORB aws_orb of the agent node ntsrv05? "
           "(Choose three.)",
  answers=[
      R("The polls of the DSM for the attributes of its system agent"),
      R("The states that its agents send to the DSM"),
      W("The ping sweep of Auto Discovery"),
      W("The requests of WorldView clients to the COR"),
      R("The requests of its SNMP gateway for the values of agent attributes"),
  ],
  explanation="The agent ORB carries every request between the agents of its node, the DSM and "
              "managers: the DSM's polls and the states sent back, and the values the SNMP gateway "
              "fetches to answer SNMP requests. Auto Discovery pings devices directly, and WorldView "
              "clients talk to kpxcor on port 7701 of the management server, not to agent nodes.",
  reference="Vantor KPX Agent Technology Guide - Agent ORB",
  )

# --- Agent nodes ----------------------------------------------------------------------------------

Q("at.parts-of-agent-technology",
  type="multi_answer",
  question="Which four of these are parts of Agent Technology? (Choose four.)",
  answers=[
      R("The Domain State Manager"),
      W("The Event Console"),
      R("The agent ORB"),
      R("The SNMP gateway"),
      W("Auto Discovery"),
      R("The Node View"),
  ],
  explanation="Agent Technology is made up of the DSM on the management server and, on every agent "
              "node, the agent services (the agent ORB, the Object Store and the SNMP gateway) and "
              "the agents.  The Node View and the Agent View show their states.\n"
              "\n"
              "The Event Console belongs to Event Management and Auto Discovery to WorldView.",
  reference="Vantor KPX Getting Started - Agent Technology",
  )

Q("at.agent-services-first-start",
  fact="agent-install.starts-services",
  type="single_answer",
  question="KPX Setup has just finished an Agent installation on the spare server app09.  When do the "
           "agent services of app09 start for the first time?",
  answers=[
      W("When the DSM polls app09 for the first time"),
      W("At the next reboot of app09"),
      R("At the end of Setup, with no reboot"),
      W("When kpxstart runs on the management server"),
  ],
  explanation="The Agent installation starts the agent services and the agents of app09 at its end, so "
              "no reboot is needed before Auto Discovery and the DSM can reach the node.\n"
              "The DSM only polls nodes, and kpxstart acts on the services of the management server.",
  reference="Vantor KPX Installation Guide - After the Agent Installation",
  )

Q("em.kpxstop-agent-nodes",
  type="single_answer",
  question="You run kpxstop on the management server. True or false: this also stops the agent "
           "services on every agent node of the site.",
  answers=[
      R("False"),
      W("True"),
  ],
  explanation="False.  kpxstop stops the Enterprise Management services of the management server "
              "only. The agent services of an agent node are managed on that node with awservices, "
              "so they go on running, and the agents go on watching their resources, while the "
              "management services are down.",
  reference="Vantor KPX Command Reference - kpxstop",
  )

Q("at.site-agents",
  type="multi_answer",
  question="Look at the exhibit. Which two statements about the agents of this site are true? "
           "(Choose two.)",
  answers=[
      W("The log files of unxsrv02 are watched by the log agent aws_logmon"),
      W("The agents of ntsrv04 report to a DSM that runs on unxsrv02"),
      R("Both agent nodes run the system agent aws_sysmon"),
      R("The database agent aws_dbmon runs only on unxsrv02"),
  ],
  explanation="Each agent node lists its agents: ntsrv04 runs aws_sysmon and aws_logmon, unxsrv02 "
              "runs aws_sysmon and aws_dbmon.\nSo both nodes have the system agent, only unxsrv02 has "
              "the database agent, and no log agent watches unxsrv02. The DSM runs on the management "
              "server kpxmgr01, port 7703, not on an agent node.",
  reference="DedivEzEvez.gif",
  exhibit="DedivEzEvez.gif",
  )

Q("at.three-agent-services",
  fact="agent-services.which-run-on-a-node",
  type="multi_answer",
  question="Which three of these agent services run on every agent node? (Choose three.)",
  answers=[
      R("aws_orb"),
      W("kpxcor"),
      W("kpxdsm"),
      R("aws_store"),
      W("kpxlic"),
      R("aws_snmpgw"),
  ],
  explanation="Every agent node runs three agent services, managed with awservices, besides its "
              "agents:\n"
              "aws_orb, the agent ORB, which carries every request\n"
              "aws_store, the Object Store, with the MIB definitions and the agent configuration\n"
              "aws_snmpgw, the SNMP gateway\n"
              "kpxcor and the DSM run on the management server, and kpxlic is the License Manager.",
  reference="",
  )

Q("at.what-is-agent-node",
  type="single_answer",
  question="Which of these describes an agent node of Vantor KPX?",
  answers=[
      W("The computer that runs the DSM and loads its policy"),
      W("A folder of the 2-D Map that groups the servers of a subnet"),
      W("Any computer that has a WorldView client"),
      R("A computer on which the agent services and agents run and watch its own resources"),
      W("A COR class from which Host and Router are derived"),
  ],
  explanation="An \"agent node\" is a computer with the agent services aws_orb, aws_store and "
              "aws_snmpgw and the agents that watch its own resources, installed by KPX Setup with "
              "the Agent type. The DSM runs on the management server, WorldView clients only show the "
              "COR, and the root class of the COR is ManagedObject.",
  reference="Vantor KPX Glossary - Agent Node",
  )
