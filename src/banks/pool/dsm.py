# The Domain State Manager (DSM) and status
#
# Where the DSM runs and what it does, its domain and the kpxdsm commands, how a state becomes a
# status in the COR, and the state-change messages it sends to Event Management.
#
# "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

# --- What the DSM is and where it runs ------------------------------------------------------------

Q("at.dsm-two-truths",
  fact="dsm.installed-by",
  type="multi_answer",
  question="Which two statements about the Domain State Manager (DSM) are true? (Choose two.)",
  answers=[
      W("A Client installation puts it on an operator's workstation with WorldView"),
      R("A Full installation of KPX Setup installs it"),
      W("It creates COR objects for the devices it finds on the network"),
      R("A Custom installation can install it without a WorldView client"),
  ],
  explanation="KPX Setup installs the DSM with a Full installation, together with the management "
              "server and a WorldView client; a Custom installation lets you pick the management "
              "server and the DSM and leave the client out.\n"
              "A Client installation brings only WorldView and the consoles, and objects for new "
              "devices are created by Auto Discovery.",
  reference="Vantor KPX Installation Guide - Installation Types",
  )

Q("pre.policy-folder",
  fact="policy.folder",
  type="single_answer",
  question="You have written a new management policy file for the DSM of a new site. In which folder "
           "of the management server do you save it, so that the DSM loads it?",
  answers=[
      W("In the temporary folder, next to kpxsetup.log"),
      R("In the folder policy under KPX_HOME"),
      W("In the home folder of the service account kpxadmin"),
      W("In the folder of the repository database that holds KPXCOR"),
  ],
  explanation="The DSM loads the .kpol files of the folder policy under KPX_HOME, the install folder "
              "that Setup sets on the management server; save a new file there and run kpxdsm "
              "-reload.  The temporary folder holds the log of Setup, kpxadmin is the account the "
              "services run under, and the repository database holds the COR, not policy.",
  reference="Vantor KPX Installation Guide - Install Folders",
  )

Q("at.dsm-not-on-nodes",
  fact="dsm.runs-on-management-server",
  type="single_answer",
  question="True or false: every agent node runs a Domain State Manager of its own, which keeps "
           "the state of that node's managed objects.",
  answers=[
      R("False"),
      W("True"),
  ],
  explanation="False.  The DSM runs on the management server, not on the agent nodes, and keeps "
              "the state of every managed object of its domain, the agent nodes assigned to it.\n"
              "An agent node runs only the agent services (aws_orb, aws_store, aws_snmpgw) and its "
              "agents, which report their states through the agent ORB to the DSM.",
  reference="Vantor KPX Agent Technology Guide - Domain State Manager",
  )

# private1 117, 136, 137, 138: what the DSM does, and what it leaves to the agents
DSM_ROLE = ("The DSM runs on the management server, one DSM per server, with no agent services of its "
            "own. It polls the agent ORBs of the nodes of its domain, applies policy to the states they "
            "report, sets each status in the COR and sends each change to Event Management as a message.\n"
            "The agents compare their attributes with thresholds.")

Q("at.dsm-not-its-task",
  fact="agent.compares-thresholds",
  type="single_answer",
  question="Which of these is NOT a task of the Domain State Manager (DSM)?",
  answers=[
      W("Applying management policy to the states that agents report"),
      W("Setting the status of managed objects in the COR"),
      R("Comparing the attributes of an agent's MIB with their thresholds"),
      W("Sending state changes to Event Management as messages"),
  ],
  explanation=DSM_ROLE,
  reference="Vantor KPX Agent Technology Guide - Domain State Manager",
  )

Q("at.dsm-stopped-agents",
  type="single_answer",
  question="The DSM on kpxmgr01 is stopped for an hour of maintenance. What do the agents on the "
           "agent nodes of its domain do meanwhile?",
  answers=[
      W("They stop, because awservices stops them together with the DSM"),
      W("They write their states straight into the COR"),
      R("They go on watching their resources against their thresholds"),
      W("They send their states to the Event Console directly"),
  ],
  explanation="The agents run on their agent nodes under awservices, not under the DSM, so they go "
              "on comparing the attributes of their MIB with the thresholds kept in the Object Store "
              "while the DSM is down.\n"
              "What stops is the use of their findings: no policy is applied, no status changes in "
              "the COR, so WorldView icons keep their last colour, and no state change reaches Event "
              "Management.\n"
              "Agents never write into the COR or to the Event Console themselves; when the DSM runs "
              "again, it polls all the nodes of its domain and brings each status in the COR up to date.",
  reference="Vantor KPX Agent Technology Guide - Agents and the DSM",
  )

Q("at.dsm-where-it-runs",
  fact="dsm.no-agent-services",
  type="single_answer",
  question="The Domain State Manager belongs to Agent Technology.  Which agent services must run on "
           "the management server for the DSM to poll the agent nodes of its domain?",
  answers=[
      R("None: the DSM sends its polls to the agent ORB of each node itself"),
      W("aws_orb, which carries the DSM's polls to the nodes"),
      W("aws_store, which holds the policy that the DSM applies"),
      W("All three agent services, started on the management server with awservices"),
  ],
  explanation=DSM_ROLE,
  reference="Vantor KPX Getting Started - Agent Technology",
  )

# Vantor_agent 106, 107: what the configuration of a DSM holds
DSM_CONFIG = ("A DSM is configured on the management server: its domain of agent nodes, the COR into "
              "which it writes statuses, and its .kpol policy rules with their poll intervals. "
              "Thresholds, MIB definitions and the awservices start order belong to the agent nodes; "
              "message records, map backgrounds, discovery settings and licence keys to other parts "
              "of KPX.")

# Vantor_agent 106 asks it as a single answer, 107 as a multi answer with other answers.
DSM_CONFIG_QUESTION = ("Which of these belong to the configuration of a Domain State Manager? (Choose all "
                       "that apply.)")

Q("at.dsm-config-single",
  type="single_answer",
  question=DSM_CONFIG_QUESTION,
  answers=[
      W("The thresholds of the system agent of a node"),
      W("The MIB definitions of an agent node"),
      W("The message records of Event Management"),
      W("The order in which awservices starts the agent services"),
      R("The COR into which it writes the statuses of its objects"),
  ],
  explanation=DSM_CONFIG,
  reference="Vantor KPX Agent Technology Guide - Configuring the DSM",
  )

Q("at.dsm-config-multi",
  type="multi_answer",
  question=DSM_CONFIG_QUESTION,
  answers=[
      R("The list of agent nodes of its domain"),
      W("The background maps of the 2-D Map folders"),
      W("The licence keys that kpxlic -list shows"),
      W("The SNMP community name of Auto Discovery"),
      R("The poll interval named by each policy rule"),
  ],
  explanation=DSM_CONFIG,
  reference="Vantor KPX Agent Technology Guide - Configuring the DSM",
  )

# --- The domain -----------------------------------------------------------------------------------

Q("at.node-outside-domain",
  fact="domain.outside-stays-grey",
  type="single_answer",
  question="Auto Discovery created an object for the server ntsrv07, and its agent services are "
           "running, but ntsrv07 has not been assigned to the domain of any DSM. Which status does "
           "its icon show?",
  answers=[
      W("Normal (green)"),
      R("Unknown (grey)"),
      W("Critical (red)"),
      W("The status its agents last found, updated at every poll"),
  ],
  explanation="A DSM keeps the states of the agent nodes of its own domain only.  No DSM polls the "
              "agents of ntsrv07 or applies policy to their states, so no status is written to its "
              "object, and WorldView shows it as Unknown.\n"
              "\n"
              "Grey does not mean that the server is down: once ntsrv07 is in a DSM's domain, its "
              "icon shows the status that policy gives it.",
  reference="Vantor KPX Agent Technology Guide - DSM Domains",
  )

Q("at.dsm-domain",
  fact="domain.definition",
  type="single_answer",
  question="In Agent Technology, what makes up the domain of a Domain State Manager?",
  answers=[
      W("The subnets that Auto Discovery has searched"),
      W("The Windows domain of the management server"),
      R("The agent nodes assigned to it"),
      W("The folders of the 2-D Map"),
  ],
  explanation="The domain of a DSM is the set of agent nodes assigned to it.  The DSM keeps the "
              "state of every managed object of those nodes, applies management policy to the "
              "states their agents report and updates the status in the COR; a node outside its "
              "domain is not watched by it.",
  reference="Vantor KPX Agent Technology Guide - DSM Domains",
  )

Q("at.one-dsm-per-server",
  fact="dsm.one-per-server",
  type="single_answer",
  question="How many Domain State Managers can run on one management server?",
  answers=[
      W("One for each subnet that Auto Discovery has searched"),
      W("One for each agent node, started by kpxdsm -add"),
      R("One; a second DSM runs on a second management server"),
      W("As many as the licence keys of the server allow"),
  ],
  explanation=DSM_ROLE,
  reference="Vantor KPX Agent Technology Guide - DSM Domains",
  )

Q("at.dsm-domain-3",
  type="single_answer",
  question="Which command puts the agent node app04 into the domain of the DSM on kpxmgr01?",
  answers=[
      W("kpxdisc -s app04, run on kpxmgr01"),
      W("awservices start, run on app04"),
      W("kpxdsm -reload app04, run on kpxmgr01"),
      R("kpxdsm -add app04, run on kpxmgr01"),
  ],
  explanation="The domain of a DSM is the agent nodes assigned to it in its configuration: kpxdsm "
              "-add with the node's name assigns one, kpxdsm -remove takes it out and kpxdsm -list "
              "shows them, none of them needing kpxdsm -reload.\nkpxdisc discovers devices, and "
              "awservices starts the agent services of the node itself.",
  reference="",
  )

DOMAINS = (
    "A DSM polls and applies its management policy only to the agent nodes of its own domain, and "
    "an agent node is in the domain of at most one DSM: that DSM alone keeps its state, updates its "
    "status in the COR and sends each change to the Event Console of its own server.\n"
    "No DSM acts on another domain's nodes, and agents apply no policy.")

Q("at.two-dsms",
  fact="domain.own-dsm-polls",
  type="single_answer",
  question="The management servers kpxmgr01 and kpxmgr02 each run a DSM. The agent node ntsrv05 is "
           "in the domain of the DSM on kpxmgr02. Which DSM polls ntsrv05 and applies policy to "
           "its states?",
  answers=[
      W("The DSM on kpxmgr01 only"),
      R("The DSM on kpxmgr02 only"),
      W("Both DSMs, each with its own policy"),
      W("Whichever DSM answers first on port 7703"),
      W("Neither: the agents of ntsrv05 apply the policy themselves"),
  ],
  explanation=DOMAINS,
  reference="Vantor KPX Agent Technology Guide - DSM Domains",
  )

Q("at.node-moves-domain",
  fact="dsm-message.own-server-console",
  type="single_answer",
  question="The agent node ntsrv07 is moved from the domain of the DSM on kpxmgr01 to the domain of "
           "the DSM on kpxmgr02. On which Event Console do the DSM's messages about the status "
           "changes of ntsrv07 appear afterwards?",
  answers=[
      W("On the Event Console of kpxmgr01, where ntsrv07 was first assigned"),
      W("On both Event Consoles, since each DSM reports on every node"),
      W("On none, until Auto Discovery finds ntsrv07 again"),
      R("On the Event Console of kpxmgr02, whose DSM now polls it"),
  ],
  explanation=DOMAINS,
  reference="Vantor KPX Agent Technology Guide - DSM Domains",
  )

# Vantor_agent 108, 109: a new agent node, from Setup to its first status
NEW_NODE = ("An Agent installation creates no object in the COR.\n"
            "Auto Discovery finds the node and creates its object and icon.\n"
            "The icon stays grey until the node is in a DSM's domain.\n"
            "Once the DSM has polled its agents, policy sets its status.\n"
            "The DSM never creates objects.\n"
            "kpxdsm -add refuses a node that has no object yet.")

Q("at.new-node-no-icon",
  fact="discovery.creates-agent-node-object",
  type="single_answer",
  question="The new agent node unxsrv03 was installed with the Agent installation type, and "
           "awservices status shows all its services running. What must happen before unxsrv03 "
           "has an icon on the 2-D Map?",
  answers=[
      W("The DSM creates its object at its first poll"),
      W("KPX Setup is run on it again with the Client type"),
      W("kpxrimp imports its MIB definitions into the COR"),
      W("Nothing: the Agent installation has created the object already"),
      R("Auto Discovery must find it and create its object in the COR"),
  ],
  explanation=NEW_NODE,
  reference="Vantor KPX Agent Technology Guide - Adding Agent Nodes",
  )

Q("at.add-before-discovery",
  fact="domain.add-needs-object",
  type="single_answer",
  question="The agent node unxsrv03 has just been installed with the Agent installation type, and Auto "
           "Discovery has not run since. You run kpxdsm -add unxsrv03 on kpxmgr01. What happens?",
  answers=[
      W("The DSM creates the object of unxsrv03 and polls it"),
      W("unxsrv03 joins the domain and turns green at once"),
      W("Auto Discovery starts by itself on the subnet of unxsrv03"),
      R("kpxdsm refuses it until Auto Discovery has created the object"),
  ],
  explanation=NEW_NODE,
  reference="Vantor KPX Agent Technology Guide - Adding Agent Nodes",
  )

Q("at.share-load-two-dsms",
  type="single_answer",
  question="The DSM on kpxmgr01 has 600 agent nodes in its domain and can no longer keep up with its "
           "polls. A second management server, kpxmgr02, now runs a DSM as well. How do you share "
           "the load?",
  answers=[
      W("Put every node into the domains of both DSMs, so that each of the two DSMs polls it half as often"),
      R("Move part of the nodes from the domain of the DSM on kpxmgr01 into that of the DSM on "
        "kpxmgr02"),
      W("Copy the .kpol files of kpxmgr01 to every agent node"),
      W("Raise the thresholds of the agents on every node"),
  ],
  explanation="Each agent node is in the domain of one DSM.\n"
              "Only that DSM polls it and applies policy to it: \n"
              "two DSMs never share a node.\n"
              "To share the load, move part of the nodes into the domain of the DSM on kpxmgr02.\n"
              "That DSM loads .kpol files of its own on kpxmgr02.\n"
              "Agent nodes hold no policy files.\n"
              "Raising thresholds saves no poll.",
  reference="Vantor KPX Agent Technology Guide - DSM Domains",
  )

Q("at.folder-no-domain",
  type="single_answer",
  question="On the 2-D Map you drag the icon of app04 into the folder Production, whose other nodes "
           "are all in the domain of the DSM. Does the DSM now poll the agents of app04?",
  answers=[
      W("Yes: a node in a folder of watched nodes joins their domain"),
      R("No: only assigning app04 to the DSM's domain makes the DSM poll it"),
      W("Yes, but only after kpxdsm -reload"),
      W("No: the DSM polls only the nodes that Auto Discovery found in its last run"),
  ],
  explanation="A DSM polls the agent nodes of its domain and no others.\n"
              "The domain is part of the DSM's configuration on the management server.\n"
              "Folders of the 2-D Map only group icons for the operators.\n"
              "Moving an icon changes only which folders count the object.\n"
              "It assigns the node to no domain and changes no policy.\n"
              "kpxdsm -reload reads the .kpol files and adds no node either.\n"
              "Auto Discovery creates objects and icons, but it fills no domain.\n"
              "Assign app04 to the domain of the DSM, and the DSM polls it.\n"
              "Until then its icon stays grey, in whatever folder it lies.",
  reference="Vantor KPX Agent Technology Guide - DSM Domains",
  )

Q("at.domain-members",
  type="multi_answer",
  question="Which two of these can you assign to the domain of a DSM? (Choose two.)",
  answers=[
      R("The agent node ntsrv05, which runs the agent services and the system agent"),
      W("The router rt01, which Auto Discovery found through SNMP"),
      W("The Business Process View Payroll"),
      R("The agent node unxsrv02, which runs the log agent"),
  ],
  explanation=" A DSM's domain is made of agent nodes, the nodes assigned to it.\n"
              "An agent node runs the agent services and at least one agent.\n"
              "ntsrv05 and unxsrv02 are such nodes, whatever agents they run.\n"
              "The DSM polls their agents through the agent ORB on port 7704.\n"
              "The router rt01 runs no agent services and no agents.\n"
              "The DSM has nothing to poll there, so it cannot be in a domain.\n"
              "Auto Discovery found it through SNMP and gave it an object, no more.\n"
              "Payroll is a Business Process View, a COR object that groups others.\n"
              "Its status is the worst status of its members; it needs no domain.",
  reference="Vantor KPX Agent Technology Guide - DSM Domains",
  )

# Vantor_agent 172, 173: taking a node out of the domain
REMOVE_NODE = ("kpxdsm -remove takes a node out of the domain of the DSM of that server: the DSM stops "
               "polling it and keeps no state for it, so its icon turns grey (Unknown). Its object "
               "stays in the COR and its agent services keep running. kpxdsm -add puts it back; no "
               "discovery, installation or reload is needed.")

Q("at.remove-from-domain",
  type="single_answer",
  question="The test node lab05 is to leave monitoring for a month. On kpxmgr01 you run kpxdsm "
           "-remove lab05. What happens?",
  answers=[
      W("The object of lab05 is deleted from the COR"),
      W("The agent services of lab05 stop"),
      W("lab05 moves into the domain of the DSM on kpxmgr02, which goes on polling its agents"),
      W("Nothing until kpxdsm -reload is run"),
      R("The DSM stops polling lab05; its object stays in the COR and its icon turns grey"),
  ],
  explanation=REMOVE_NODE,
  reference="Vantor KPX Command Reference - kpxdsm",
  )

Q("at.add-needs-nothing-more",
  fact="domain.add-needs-no-reload",
  type="single_answer",
  question="A month after kpxdsm -remove lab05, you run kpxdsm -add lab05 on kpxmgr01. What else must "
           "you do before the DSM polls lab05 again?",
  answers=[
      W("Run Auto Discovery, so that it creates the object of lab05 again"),
      R("Nothing: its object is still in the COR, and no reload is needed"),
      W("Install lab05 again with the Agent installation type"),
      W("Run kpxdsm -reload on kpxmgr01"),
  ],
  explanation=REMOVE_NODE,
  reference="Vantor KPX Command Reference - kpxdsm",
  )

# Vantor_agent 174-177: two DSMs share the agent nodes of a site, and kpxdsm sets up their domains
TWO_DOMAINS = ("Each agent node is in the domain of one DSM, which alone polls it with its own .kpol rules: "
               "nodes moved to kpxmgr02 need their rules there too, and no DSM takes over another's nodes. "
               "kpxdsm acts on the DSM of its own server: -add and -remove put a node into its domain or "
               "take it out, -list shows the domain, -reload reads changed .kpol files.")

Q("at.two-dsms-truths",
  fact=("domain.no-takeover", "kpxdsm.own-server"),
  type="multi_answer",
  question="Which two statements about the domains of two DSMs are true? (Choose two.)",
  answers=[
      R("Neither DSM takes over the nodes of the other when that one stops"),
      W("The two DSMs must name the same poll intervals in their rules"),
      R("kpxdsm -add run on kpxmgr02 changes only the domain of the DSM on kpxmgr02"),
      W("The two domains hold the same number of agent nodes"),
  ],
  explanation=TWO_DOMAINS,
  reference="VA310",
  )

Q("at.split-site",
  type="multi_answer",
  question="The agent nodes of a site are to be split between the DSMs on kpxmgr01 and kpxmgr02. "
           "Which two steps belong to the plan? (Choose two.)",
  answers=[
      W("Install a DSM on every agent node, next to its agent services"),
      R("Put each node into the domain of exactly one of the two DSMs"),
      R("Give the DSM on kpxmgr02 the .kpol rules that its nodes need"),
      W("Run kpxdsm -reload on every agent node to load its new domain"),
  ],
  explanation=TWO_DOMAINS,
  reference="VA310",
  )

Q("at.list-domain",
  type="single_answer",
  question="Which command shows the agent nodes in the domain of the DSM on kpxmgr01?",
  answers=[
      W("kpxdsm -reload"),
      W("kpxstatus"),
      W("awservices status"),
      W("kpxnodeview"),
      W("kpxlic -list"),
      R("kpxdsm -list"),
  ],
  explanation=TWO_DOMAINS,
  reference="VA310",
  )

Q("at.add-to-domain",
  fact="kpxdsm.add-command",
  type="single_answer",
  question="On kpxmgr02, which command puts the agent node app04 into the domain of the DSM there?",
  answers=[
      W("kpxdsm -reload app04"),
      W("awservices start app04"),
      W("kpxdisc -s app04"),
      R("kpxdsm -add app04"),
      W("kpxagtview app04"),
      W("kpxdsm -list app04"),
  ],
  explanation=TWO_DOMAINS,
  reference="VA310",
  )

Q("at.grey-node-check",
  type="single_answer",
  question="The icon of ntsrv07 has turned grey, though ntsrv07 is in the domain of the DSM and the "
           "firewall lets ports 7703 and 7704 through. What do you check first on ntsrv07?",
  answers=[
      R("Run \"awservices status\" to see whether aws_orb and the agents run"),
      W("Run kpxdsm -reload on ntsrv07"),
      W("Run Auto Discovery on the subnet of ntsrv07 again, so that its object is created anew"),
      W("Raise the thresholds in the Agent View of ntsrv07"),
  ],
  explanation="Grey (Unknown) means no status is known for ntsrv07.\n"
              "It is in the domain and the ports are open, \n"
              "so look at the node: the DSM polls it through aws_orb.\n"
              "awservices status shows which services and agents run;\n"
              "awservices start restarts the stopped ones.\n"
              "kpxdsm runs on the management server.\n"
              "Discovery and thresholds give no status.",
  reference="Vantor KPX Agent Technology Guide - Troubleshooting Agent Nodes",
  )

# Vantor_agent 190, 191: the domain of a DSM
DOMAIN = ("The domain of a DSM is the set of agent nodes assigned to it in its configuration on "
          "its own management server, in any subnet or folder; routers and views cannot belong. A "
          "node is in at most one domain. Auto Discovery, map folders and the Agent View do not "
          "change domains. A node in no domain stays grey, yet its Node View shows its agents' states.")

Q("at.domain-statements",
  fact=("domain.any-subnet-or-folder", "domain.agent-nodes-only", "nodeview.without-domain"),
  type="multi_answer",
  question="Which three statements about the domain of a DSM are true? (Choose three.)",
  answers=[
      R("Its nodes may lie in any subnet and any folder of the 2-D Map"),
      W("It is the subnet that Auto Discovery searched last"),
      W("A node joins it by itself when Auto Discovery creates its object"),
      R("Only agent nodes, which run agent services, can belong to it"),
      W("Moving an icon into a folder of the 2-D Map adds its node to the domain"),
      R("The Node View of a node outside every domain still shows its agents' states"),
  ],
  explanation=DOMAIN,
  reference="Vantor KPX Agent Technology Guide - DSM Domains",
  )

Q("at.domain-where-assign",
  type="single_answer",
  question="The management servers kpxmgr01 and kpxmgr02 each run a DSM. The new agent node app04 "
           "must be watched by the DSM on kpxmgr02. Where do you assign it?",
  answers=[
      W("In the Agent View of app04"),
      W("In the configurations of both DSMs, so that either can poll it"),
      W("On the 2-D Map, by moving the icon of app04 into a folder of kpxmgr02"),
      R("In the configuration of the DSM on kpxmgr02"),
  ],
  explanation=DOMAIN,
  reference="Vantor KPX Agent Technology Guide - DSM Domains",
  )

Q("at.moved-node-grey",
  type="single_answer",
  question="ntsrv07 has been moved into the domain of the DSM on kpxmgr02. Its agents run and ports "
           "7703 and 7704 are open, but its icon has stayed grey since. What is the most likely "
           "cause?",
  answers=[
      W("ntsrv07 has not been found again by Auto Discovery yet"),
      W("The thresholds of ntsrv07 are still kept on kpxmgr01 and have not been copied to kpxmgr02 yet"),
      R("No rule of the policy of the DSM on kpxmgr02 names an attribute of the agents of ntsrv07"),
      W("The SNMP gateway of ntsrv07 is stopped"),
  ],
  explanation="A DSM polls only the attributes that its rules name.\n"
              "The policy of kpxmgr02 is its own; \n"
              "the rules of kpxmgr01 do not move with the node.\n"
              "With no rule for its agents, ntsrv07 is never polled\n"
              "and keeps no status: its icon stays grey.\n"
              "Thresholds stay on the node, the object exists,\n"
              "and the SNMP gateway serves only SNMP managers.",
  reference="Vantor KPX Agent Technology Guide - DSM Domains",
  )

Q("at.lower-dsm-load",
  type="multi_answer",
  question="The DSM on kpxmgr01 polls 400 agent nodes, and the management server is overloaded. "
           "Which three changes lower the polling load of this DSM? (Choose three.)",
  answers=[
      R("Give longer poll intervals to the rules where a fast status is not needed"),
      W("Raise the thresholds of the system agents in the Agent View"),
      W("Stop the SNMP gateway aws_snmpgw on every agent node"),
      R("Join the rules that poll one agent at one interval into a single rule"),
      R("Delete the rules for attributes whose status nobody needs"),
  ],
  explanation="At each interval of a rule, the DSM asks every node of its domain to which the rule "
              "applies for all the attributes that the rule names, in one request. Longer intervals "
              "and fewer rules, joined or deleted, therefore mean fewer polls. Thresholds only decide "
              "when an agent sets a state, and the SNMP gateway takes no part in polling.",
  reference="Vantor KPX Agent Technology Guide - Polling",
  )

Q("at.node-leaves-domain",
  type="single_answer",
  question="The agent node lab05 is taken out of the domain of the DSM to serve as a test machine, "
           "and its agent services keep running. What does the Node View of lab05 show from then on?",
  answers=[
      W("Unknown for every agent, as its icon on the 2-D Map does"),
      W("Nothing, since the Node View reads the states that the DSM keeps"),
      W("The states that the DSM polled last, before lab05 left the domain"),
      R("The current states of its agents, asked through its agent ORB"),
  ],
  explanation="The Node View asks the agents of lab05 for their states itself, through the node's "
              "agent ORB on port 7704, so it needs no DSM. Outside every domain no DSM polls lab05 "
              "and no status is known, so its icon on the 2-D Map turns grey, while its agents go on "
              "watching the node and the Node View shows what they find.",
  reference="",
  )

# Vantor_agent 235, 236: the status of a node whose agents all stop, and of one whose one agent stops
NO_ANSWER_WORST = ("awservices stop on ntsrv07 stops its agents and, last, its ORB, so no poll of the DSM gets "
                   "an answer: the DSM sets Unknown (grey), though the node runs. When one agent stops, as "
                   "the log agent of ntsrv05, its rules yield no status and the node takes the worst status "
                   "of its other rules: Normal (green) while its system agent answers Normal.")

Q("at.agents-stopped-unknown",
  type="single_answer",
  question="ntsrv07 is in the domain of the DSM and is Normal. An administrator runs awservices stop "
           "on ntsrv07 for maintenance. Which status does the DSM give the ntsrv07 object at its next "
           "poll?",
  answers=[
      W("Critical (red), since the node is down"),
      W("Normal (green) until an agent reports a problem"),
      R("Unknown (grey), since no agent answers"),
      W("Major (orange), the status of stopped services"),
  ],
  explanation=NO_ANSWER_WORST,
  reference="Vantor KPX Command Reference - awservices -- starts, stops and lists the agent services",
  )

Q("at.worst-remaining",
  type="single_answer",
  question="Two rules apply to ntsrv05, one for its system agent and one for its log agent. The log "
           "agent aws_logmon stops, while the system agent answers every poll with the state Normal. "
           "Which status does ntsrv05 show after the next poll?",
  answers=[
      W("Unknown (grey), since one of its agents no longer answers"),
      W("Critical (red), since an agent of ntsrv05 is down"),
      W("The status it had before, until aws_logmon runs again"),
      R("Normal (green)"),
  ],
  explanation=NO_ANSWER_WORST,
  reference="Vantor KPX Command Reference - kpxdsm -- loads and applies the rules of management policy",
  )

# --- The DSM's messages and what acts on them -----------------------------------------------------

Q("em.dsm-messages-matched",
  type="single_answer",
  question="An hour ago the DSM set ntsrv05 to Critical. The disk has been cleaned up since, and at its "
           "next poll the DSM sets ntsrv05 back to Normal. True or false: the DSM sends a message to "
           "Event Management about this change as well.",
  answers=[
      R("True"),
      W("False"),
  ],
  explanation="True. The DSM sends a message for every change of status, back to Normal included, "
              "with the new status as its severity, so a message record for ntsrv05 can tell the "
              "person on call that the fault is over. A poll that finds the status unchanged sends "
              "no message.",
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  )

Q("at.state-change-command",
  fact="dsm-message.own-server",
  type="single_answer",
  question="The DSM on kpxmgr02 keeps the states of the database servers, while the DSM on kpxmgr01 "
           "has other nodes in its domain.  Whenever db02 turns Critical, the script failover.sh "
           "must run. Where do you create the message record with the COMMAND action?",
  answers=[
      W("On kpxmgr01, the first management server that was installed at the site"),
      W("In a .kpol file of the DSM on kpxmgr02"),
      W("On db02, next to its agents"),
      R("On kpxmgr02, whose Event Management receives that DSM's messages"),
  ],
  explanation="Each DSM sends its messages about changes of status to the Event Management of its "
              "own management server, so the change of db02 reaches kpxmgr02, and a message record "
              "there can run failover.sh with a COMMAND action.\n"
              "Policy rules hold no message actions, and agent nodes keep no message records.",
  reference="Vantor KPX Enterprise Management Guide - Message Records",
  )

Q("em.dsm-message-command",
  type="single_answer",
  question="The DSM on kpxmgr01 has set the object of ntsrv05 to Critical and sent the state change to "
           "Event Management.\n"
           "Which node does the message name?",
  answers=[
      R("ntsrv05, the node whose status changed"),
      W("kpxmgr01, the management server where the DSM runs"),
  ],
  explanation="The DSM's message about a change of status names the node of the object that changed, "
              "here ntsrv05, and carries the new status as its severity. A message record for such "
              "changes therefore names ntsrv05, or no node at all; one that names kpxmgr01 never "
              "matches it.",
  reference="Vantor KPX Agent Technology Guide - The DSM and Event Management",
  )

Q("em.suppress-keeps-colour",
  type="single_answer",
  question="True or false: a message record that suppresses the DSM's state-change messages about "
           "ntsrv05 also keeps the icon of ntsrv05 from changing colour on the 2-D Map.",
  answers=[
      R("False"),
      W("True"),
  ],
  explanation="False. The DSM updates the status of the object in the COR, which WorldView shows, "
              "and sends the state change to Event Management as a message. SUPPRESS only keeps "
              "that message off the Event Console; the icon changes colour all the same.",
  reference="Vantor KPX Enterprise Management Guide - Suppressing Messages",
  )

# Vantor_agent 118, 119: one message for each change of status, on the console whether matched or not
ONE_MESSAGE = ("The DSM sends a message to Event Management when a status changes.\n"
               "A poll that finds the same state sends none.\n"
               "A node that stays Critical for hours gives one message.\n"
               "Like every message, it appears on the Event Console,\n"
               "whether a message record matches it or not.\n"
               "Records only add actions, and SUPPRESS keeps a message off.")

Q("at.messages-per-change",
  fact="dsm-message.once-per-change",
  type="single_answer",
  question="A disk has kept the object of ntsrv05 Critical for three hours, and its rule polls every "
           "60 seconds. How many messages about this status has the DSM sent to Event Management?",
  answers=[
      W("About 180, one for each poll"),
      W("Three, one for each hour"),
      R("One, when the status changed to Critical"),
      W("None, since the DSM reports only by SNMP trap"),
  ],
  explanation=ONE_MESSAGE,
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  )

Q("at.dsm-message-unmatched",
  fact="console.every-message",
  type="single_answer",
  question="No message record on the management server matches the DSM's messages about ntsrv05. "
           "When the DSM sets ntsrv05 to Critical, what shows on the Event Console?",
  answers=[
      W("Nothing, until a message record for ntsrv05 is created"),
      W("Only the red icon of ntsrv05, since the console shows statuses"),
      R("The DSM's message about the change of ntsrv05"),
      W("A problem ticket for ntsrv05, opened by the DSM"),
  ],
  explanation=ONE_MESSAGE,
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  )

# Vantor_agent 136, 137: the DSM's messages and what can act on them
DSM_MESSAGES = ("The DSM sends a message to Event Management each time a status changes.\n"
                "A poll that finds the same state sends none, and the messages are no SNMP traps.\n"
                "The DSM has written the new status into the COR before it sends the message.\n"
                "So SUPPRESS keeps the message off the console, but the icon changes all the same.\n"
                "The message names the node and carries a severity, like any other message.\n"
                "Message records match it by text, node and severity and run their actions.\n"
                "A message trigger of Workload Management can start a job on the same message,\n"
                "and an operator who reads the message can start the job by hand.\n"
                "Policy rules, thresholds and map colours start nothing by themselves.")

Q("at.act-on-critical",
  fact="workload.job-on-dsm-message",
  type="multi_answer",
  question="When the DSM sets db02 to Critical, the job REPORT of Workload Management must start. "
           "Which two of these can start it? (Choose two.)",
  answers=[
      W("A policy rule that names the job REPORT"),
      R("An operator who reads the DSM's message and starts REPORT by hand"),
      W("A threshold in the Agent View of db02 that names the job REPORT"),
      W("A trigger on the change of colour of the db02 icon"),
      R("A message trigger of Workload Management on the DSM's message about db02"),
  ],
  explanation=DSM_MESSAGES,
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  )

Q("at.message-truths",
  fact="dsm-message.suppress-keeps-colour",
  type="multi_answer",
  question="The DSM sets ntsrv05 to Critical, and a message record on the management server "
           "suppresses the DSM's messages about ntsrv05. Which two of these happen? (Choose two.)",
  answers=[
      R("The DSM writes Critical into the COR before it sends the message"),
      W("The message reaches Event Management as an SNMP trap on port 162"),
      W("The icon of ntsrv05 keeps its old colour, since its message was suppressed"),
      W("The DSM sends the message again at every poll until it is shown"),
      R("The icon of ntsrv05 turns red, while the message stays off the Event Console"),
  ],
  explanation=DSM_MESSAGES,
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  )

Q("at.kpxevt-no-status",
  type="single_answer",
  question="To try out a new rule that maps the Critical state of the database agent on db02 to "
           "Critical, an operator runs kpxevt -n db02 -s Critical DBDOWN. What happens to the icon "
           "of db02?",
  answers=[
      W("It turns red, since the message names db02 and Critical"),
      R("Nothing: the message reaches the Event Console, but the DSM never sees it"),
      W("It turns red, but only if kpxdsm -reload was run before"),
      W("It turns grey until the database agent confirms the state"),
  ],
  explanation="kpxevt sends an ordinary message to the event service on port 7702.\n"
              "It reaches the Event Console, and matching message records act on it.\n"
              "The DSM never sees such a message, and no status changes.\n"
              "The DSM sets a status only from the states that agents report to it.\n"
              "So a rule is tried out by making the agent set the state.\n"
              "For a short test, lower the threshold in the Agent View of db02.\n"
              "The agent sets the state, and the DSM applies the rule at its next poll.\n"
              "Put the threshold back after the test.\n"
              "Check first that the rule was loaded with kpxdsm -reload.",
  reference="Vantor KPX Agent Technology Guide - Testing Policy",
  )

# Vantor_agent 149, 150: the node and severity of the DSM's message, and the severities there are
MESSAGE_SEVERITY = ("The DSM's message about a change of status names the node of the object, not the "
                    "management server, and carries the new status as its severity, not the state that "
                    "the agent set: Critical, Major, Warning or Normal from policy, or Unknown when no "
                    "agent answers. Fatal is no status and no severity of Vantor KPX at all.")

Q("at.message-severity",
  fact="dsm-message.severity-is-status",
  type="single_answer",
  question="The log agent of fin01 sets a Warning state, and a rule maps this state to Major. Which "
           "severity does the DSM's message about the change of fin01 carry?",
  answers=[
      W("Warning"),
      W("Critical"),
      W("Normal"),
      R("Major"),
  ],
  explanation=MESSAGE_SEVERITY,
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  )

Q("at.message-severity-fatal",
  fact="severity.no-fatal",
  type="single_answer",
  question="Which of these can never be the severity of a message that the DSM sends about a change "
           "of status?",
  answers=[
      R("Fatal"),
      W("Critical"),
      W("Major"),
      W("Warning"),
      W("Normal"),
      W("Unknown"),
  ],
  explanation=MESSAGE_SEVERITY,
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  )

# Vantor_agent 151, 152: where past changes of status can be seen
STATUS_HISTORY = ("The 2-D Map and the Object Browser show only the current status in the COR, and "
                  "the Node View only the current states of one node's agents. Each change of "
                  "status that the DSM makes is also sent to Event Management as a message, so the "
                  "Event Console shows when db02 turned Critical and when it turned Normal again.")

Q("at.where-past-changes",
  type="single_answer",
  question="db02 turned Critical at 02:10 last night and Normal again at 02:25. Where can the "
           "morning operator see these two changes?",
  answers=[
      W("On the 2-D Map, in the colour of the db02 icon"),
      W("In the Node View of db02"),
      W("In the Object Browser, in the properties of db02"),
      R("On the Event Console, in the DSM's messages about the changes"),
  ],
  explanation=STATUS_HISTORY,
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  )

Q("at.map-shows-now",
  type="single_answer",
  question="Why does the 2-D Map not show the operators that db02 was Critical for a quarter of an "
           "hour during the night?",
  answers=[
      W("The DSM writes no status into the COR at night"),
      W("The icon went back to green because nobody watched the map"),
      R("The map shows only the current status kept in the COR"),
      W("The DSM reports changes at night only as SNMP traps"),
  ],
  explanation=STATUS_HISTORY,
  reference="Vantor KPX WorldView User Guide - 2-D Map",
  )

# Vantor_agent 161, 162: the severity of the DSM's state-change message
MESSAGE_SEVERITY_MAPPED = ("The DSM sends a message for each change of status, to Unknown as well when no "
                           "agent answers. It carries the node and the new status as its severity, not the "
                           "state that the agent set. A record naming node db01 and severity Critical "
                           "matches only the changes to Critical; naming only the node, every change of "
                           "db01, back to Normal included.")

Q("at.message-severity-2",
  type="single_answer",
  question="The agent services of db01 stop, and at its next poll the DSM sets db01 to Unknown. Does "
           "the DSM send a message about this change?",
  answers=[
      R("Yes, with the severity Unknown, as for any change of status"),
      W("No: a node whose agents have stopped can send no message"),
      W("Yes, with the severity Critical, since db01 no longer answers"),
      W("No: Unknown is no status that a rule gives, so no message follows"),
  ],
  explanation=MESSAGE_SEVERITY_MAPPED,
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  )

Q("at.alert-on-critical",
  type="single_answer",
  question="A message record with an ALERT action names the node db01 but no severity. For which of "
           "the DSM's messages about db01 does it alert?",
  answers=[
      W("For the changes of db01 to Critical, the worst severity"),
      W("For none of them: a record for DSM messages must also name a severity"),
      W("For the changes that the agent reports as Warning"),
      W("For the first change of db01 after kpxdsm -reload"),
      R("For every change of status of db01, back to Normal included"),
  ],
  explanation=MESSAGE_SEVERITY_MAPPED,
  reference="Vantor KPX Enterprise Management Guide - Matching State-Change Messages of the DSM by "
            "Node and Severity",
  )

# Vantor_agent 200, 201: how records and actions treat the DSM's messages
DSM_MESSAGE_MATCHING = ("A DSM message is an ordinary message: a record that names the severity Critical "
                        "and no node matches the changes to Critical of every node, and a SEND action can "
                        "put a copy on the Event Console of another server. The DSM sends one per change, "
                        "not per poll; it opens no tickets, and no agent service sends these messages.")

# Vantor_agent 200, 201: one question, two sets of answers
DSM_MESSAGES_QUESTION = ("Which two statements about the messages that the DSM sends to Event "
                         "Management are true? (Choose two.)")

# Vantor_agent 200 and 201 ask the same question with different answers.
Q("at.dsm-messages-a",
  fact=("dsm-message.matched-by-severity", "dsm-message.send-copy"),
  type="multi_answer",
  question=DSM_MESSAGES_QUESTION,
  answers=[
      R("A record that names the severity Critical and no node matches every change to Critical"),
      W("The DSM sends one at every poll, whether the status has changed or not"),
      R("A SEND action can put a copy of one on the Event Console of another server"),
      W("Each of them opens a problem ticket for its node by itself"),
      W("The agent ORB of the node whose status changed sends them"),
  ],
  explanation=DSM_MESSAGE_MATCHING,
  reference="VA310",
  )

Q("at.dsm-messages-b",
  fact=("dsm-message.matched-by-severity", "dsm-message.send-copy"),
  type="multi_answer",
  question=DSM_MESSAGES_QUESTION,
  answers=[
      W("A SUPPRESS action on them keeps the icon from changing colour"),
      R("A SEND action can put a copy of one on the Event Console of another server"),
      W("They are kept in the Object Store of the node"),
      R("A record that names no node and the severity Critical matches such changes of every node"),
  ],
  explanation=DSM_MESSAGE_MATCHING,
  reference="VA310",
  )

Q("at.dbmon-watches-what",
  fact="dbmon.watches",
  type="single_answer",
  question="What does the database agent aws_dbmon watch for each database named in its agent "
           "configuration?",
  answers=[
      W("Its processor load and the memory it uses"),
      W("The messages that it writes to its log file"),
      R("Whether it answers, and the free space of its tablespaces"),
      W("The number of its users and the size of its backups"),
  ],
  explanation="The database agent logs in to each database of its configuration and watches whether it "
              "answers and how much free space its tablespaces hold. Processor and memory are watched by "
              "the system agent and log files by the log agent; users and backups are no attributes of its MIB.",
  reference="Vantor KPX Agent Technology Guide - States and Status",
  )

Q("at.dsm-message-node",
  type="single_answer",
  question="A message record on kpxmgr01 names the node kpxmgr01 and the severity Critical. It is "
           "meant to act when the DSM on kpxmgr01 sets ntsrv05 to Critical, but it never does. Why?",
  answers=[
      R("The DSM's message names ntsrv05, the node whose status changed, not kpxmgr01"),
      W("The DSM sends each of its state changes to port 162 as an SNMP trap, not as a message"),
      W("Message records cannot match messages of severity Critical"),
      W("The DSM sends its messages only to the Event Console of a WorldView client"),
  ],
  explanation="The DSM sends each change of status to Event Management as a message that carries "
              "the node of the changed object, here ntsrv05, and the new status as its severity. A "
              "record acts only when a message meets all its criteria, so one that names kpxmgr01 "
              "never matches. Name ntsrv05, or no node at all.",
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  )

# --- From a state to a status in the COR ----------------------------------------------------------

Q("wv.dsm-stopped-worldview",
  type="single_answer",
  question="The DSM has been stopped for maintenance, while the COR service kpxcor keeps running. "
           "Can WorldView clients still open the 2-D Map and the Object Browser?",
  answers=[
      W("No, WorldView cannot read any object while the DSM is stopped"),
      R("Yes, but the statuses of the objects are no longer brought up to date"),
  ],
  explanation="Yes. WorldView reads objects and properties from the COR, so the maps and the Object "
              "Browser work as long as the COR service runs.\n"
              "The DSM is what turns the states that agents report into object statuses in the COR. "
              "While it is stopped no new status arrives: every icon keeps the status it last had "
              "until the DSM runs again.",
  reference="Vantor KPX WorldView User Guide - WorldView and the COR",
  )

Q("at.dsm-state-change",
  fact="dsm.status-change-leaves-node",
  type="multi_answer",
  question="The DSM finds that the state reported for the disks of ntsrv05 now makes its object "
           "Critical.  Which two of these stay as they were? (Choose two.)",
  answers=[
      W("The status of the ntsrv05 object in the COR"),
      R("The disk thresholds of the system agent on ntsrv05"),
      W("The colour of the ntsrv05 icon on the 2-D Map"),
      R("The agent services running on ntsrv05"),
  ],
  explanation="The DSM maps the new state to Critical and writes that status into the COR, so the "
              "icon of ntsrv05 turns red.  On the node it changes nothing: the thresholds stay in "
              "the Object Store, where only the Agent View changes them, and the agent services keep "
              "running, since the DSM never stops or restarts them.",
  reference="Vantor KPX Agent Technology Guide -State Changes",
  )

Q("wv.folder-needs-no-rule",
  fact="folder.needs-no-rule",
  type="single_answer",
  question="The folder Floor-1 on the 2-D Map holds the agent node fin02, which a rule of management "
           "policy has just set to Critical. What does Floor-1 need so that it turns red as well?",
  answers=[
      W("A rule of management policy that names the folder Floor-1"),
      R("Nothing: no rule and no domain are needed for a folder"),
      W("A place in the domain of the DSM, like any agent node"),
      W("A new run of Auto Discovery on the subnet of fin02"),
  ],
  explanation="Policy gives a status only to the managed objects of agent nodes: the DSM maps the "
              "states that the agents of fin02 report through a rule and writes the resulting status "
              "into the COR.\n"
              "A folder needs no rule and is in no domain. WorldView gives it the worst status among "
              "its members, at every level of folders, so Floor-1 turns red as soon as fin02 is "
              "Critical, and it turns back when fin02 does. Auto Discovery plays no part in status: "
              "it only finds devices and draws their icons and folders.",
  reference="Vantor KPX Getting Started - How Status Reaches WorldView",
  )

Q("at.state-change-form",
  fact="dsm-message.is-a-message",
  type="single_answer",
  question="The DSM has set a database server to Critical.  Name the form in which Event Management "
           "learns of this state change.",
  answers=[
      W("As an SNMP trap that the DSM sends to port 162"),
      R("As a message, which message records can match like any other"),
      W("As a problem ticket that the DSM opens for the node"),
      W("As a new object that the DSM creates in the COR"),
  ],
  explanation=DSM_ROLE,
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  )

Q("em.console-while-cor-stopped",
  fact="console.works-without-cor",
  type="single_answer",
  question="The COR service kpxcor of the management server is stopped for a repair, while the event "
           "service keeps running. What do the operators notice on the Event Console?",
  answers=[
      R("Messages from the nodes still arrive as usual"),
      W("No messages arrive, since the console reads them from the COR"),
      W("The messages of kpxevt arrive, but those of the nodes wait for kpxcor"),
      W("The console shows its last messages again and again until kpxcor runs"),
  ],
  explanation="The Event Console gets its messages from the event service of the management server, on "
              "port 7702, not from the COR.  While kpxcor is stopped, WorldView clients cannot open "
              "the objects of the COR, but messages from the nodes, from kpxevt and from the DSM go on "
              "arriving on the Event Console, and message records go on acting on them.\n"
              "Once kpxcor runs again, WorldView opens the objects as before; no message has to be "
              "sent again. Port 7701 of kpxcor and port 7702 of the event service do not depend on "
              "each other.",
  reference="Vantor KPX Enterprise Management Guide - The Event Console",
  )

Q("wv.dsm-stopped-disk-full",
  type="single_answer",
  question="The DSM was stopped for an hour. During that hour a disk of the agent node ntsrv05 "
           "filled up, and its system agent noticed it. What did the icon of ntsrv05 on the 2-D Map "
           "show during that hour?",
  answers=[
      R("The status it had before the DSM was stopped"),
      W("Critical, as soon as the agent noticed the full disk"),
      W("Unknown, in grey, from the moment the DSM stopped"),
      W("No icon at all, until the DSM was started again"),
  ],
  explanation="The DSM applies policy to what the agents report and updates the status in the COR. "
              "While it is stopped, WorldView still reads the COR, but no status changes there, so "
              "every icon keeps its last status. "
              "Once the DSM runs again, it polls the agent, applies policy, and the icon takes the "
              "status that the full disk calls for.",
  reference="",
  )

# Vantor_agent 98: the way of a state from the agent to the 2-D Map; 99: the ORB's part in it
STATE_PATH = ("The agent sets the state of its attribute on the node.\n"
              "The agent ORB aws_orb carries it off the node to the DSM.\n"
              "The DSM applies policy and writes the status into the COR.\n"
              "WorldView reads the COR and colours the icon on the 2-D Map.\n"
              "The SNMP gateway serves only SNMP managers.\n"
              "The Object Store keeps definitions and configuration.")

Q("at.state-path-order",
  type="single_answer",
  question="A disk of ntsrv05 crosses its threshold. In which order does this news pass the "
           "components of Vantor KPX until the icon of ntsrv05 changes colour on the 2-D Map?",
  answers=[
      W("System agent, SNMP gateway, Event Console, WorldView"),
      W("System agent, Object Store, COR, DSM, WorldView"),
      W("DSM, system agent, agent ORB, WorldView, COR"),
      R("System agent, agent ORB, DSM, COR, WorldView"),
  ],
  explanation=STATE_PATH,
  reference="Vantor KPX Getting Started - Agent Technology",
  )

ORB_CARRIES = ("The database agent aws_dbmon logs in to each database it watches.\n"
               "Its configuration holds the name and an account for each.\n"
               "They are set in the Agent View of the database agent.\n"
               "The agent checks that the database answers, and its free space.\n"
               "The ORB and the Object Store need no such account.\n"
               "Rules name attributes, never accounts.")

Q("at.dbmon-login",
  fact="dbmon.login-in-config",
  type="single_answer",
  question="The database agent of db09 is to watch the database ORDERS. What must its agent configuration "
           "hold for it?",
  answers=[
      R("The name ORDERS and an account with which the agent logs in"),
      W("The poll interval of the rule that maps its states"),
      W("The password of the service account kpxadmin"),
      W("Nothing: it finds every database of db09 by itself"),
  ],
  explanation=ORB_CARRIES,
  reference="Vantor KPX Getting Started - Agent Technology",
  )

# Vantor_agent 112, 113: the state of an attribute and the status of an object
STATE_STATUS = ("An agent compares an attribute with its threshold and sets a state.\n"
                "The Node View shows the states of the agents of one node.\n"
                "The DSM polls a state and maps it through policy to a status.\n"
                "The object's status is kept in the COR.\n"
                "The 2-D Map shows that status as a colour.\n"
                "So Warning in the Node View can be Major (orange) on the map.")

Q("at.state-vs-status",
  type="single_answer",
  question="In Agent Technology, how do the state of an agent attribute and the status of a managed "
           "object differ?",
  answers=[
      W("The DSM sets the state; the agent derives the status from it"),
      R("The agent sets the state; the DSM derives the status from it through policy"),
      W("They are one value, copied from the node into the COR"),
      W("The state is kept in the COR, and the status in the Object Store of the agent node"),
  ],
  explanation=STATE_STATUS,
  reference="Vantor KPX Agent Technology Guide - States and Status",
  )

Q("at.node-view-vs-map",
  type="single_answer",
  question="The system agent of db03 sets a disk attribute to Warning, and a rule of management policy "
           "maps this state to Major. What do the Node View of db03 and the 2-D Map show?",
  answers=[
      W("Major in both"),
      R("Warning in the Node View, Major (orange) on the 2-D Map"),
      W("Warning (yellow) in both"),
      W("Major in the Node View, Warning on the 2-D Map"),
      W("Unknown in the Node View until someone opens the Agent View"),
  ],
  explanation=STATE_STATUS,
  reference="Vantor KPX Agent Technology Guide - States and Status",
  )

# Vantor_agent 116, 117: the DSM while the COR service is stopped
COR_STOPPED = ("The DSM writes each status into the COR through kpxcor.\n"
               "WorldView reads the status from the COR.\n"
               "With kpxcor stopped, no status is written or shown.\n"
               "The DSM still keeps the states of its domain.\n"
               "Its state changes still reach the Event Console.\n"
               "It updates the COR once kpxcor runs again.")

Q("at.dsm-needs-kpxcor",
  type="single_answer",
  question="What must run on the management server for the DSM to update the statuses that WorldView "
           "shows?",
  answers=[
      W("kpxdisc, Auto Discovery"),
      W("kpxlic, the License Manager"),
      W("aws_snmpgw, the SNMP gateway"),
      W("The event service on port 7702"),
      R("kpxcor, the COR service"),
  ],
  explanation=COR_STOPPED,
  reference="Vantor KPX Agent Technology Guide - The DSM and the COR",
  )

Q("at.cor-backup",
  type="single_answer",
  question="For a backup, kpxcor on kpxmgr01 is stopped for ten minutes while the DSM and the event "
           "service keep running. Meanwhile policy makes ntsrv05 Critical. What happens in those "
           "ten minutes?",
  answers=[
      W("The icon of ntsrv05 turns red on the 2-D Map"),
      W("The DSM writes the status into the Object Store of ntsrv05 instead"),
      R("The DSM's message about the state change reaches the Event Console"),
      W("The DSM drops the state change for good"),
  ],
  explanation=COR_STOPPED,
  reference="Vantor KPX Agent Technology Guide - The DSM and the COR",
  )

Q("at.red-needs",
  type="multi_answer",
  question="Which three of these must be running for a new Critical disk state on ntsrv05 to turn its "
           "icon red on the 2-D Map? (Choose three.)",
  answers=[
      W("The SNMP gateway aws_snmpgw on ntsrv05"),
      R("The agent ORB aws_orb on ntsrv05"),
      W("The event service on port 7702"),
      R("The DSM"),
      R("The COR service kpxcor"),
  ],
  explanation="The system agent sets the new state on ntsrv05.\n"
              "The DSM polls it through the agent ORB aws_orb. \n"
              "It maps it to a status and writes it to the COR via kpxcor.\n"
              "WorldView reads the COR and turns the icon red.\n"
              "So aws_orb, the DSM and kpxcor must run.\n"
              "aws_snmpgw only serves SNMP managers.\n"
              "The colour does not wait for the event service.",
  reference="Vantor KPX Getting Started - How Status Reaches WorldView",
  )

Q("at.status-changed-property",
  fact="status.changed-time-property",
  type="single_answer",
  question="The DSM has set db02 to Critical. Where can an operator read the time at which db02 took "
           "this status?",
  answers=[
      R("In the property StatusChanged of db02, in the Object Browser"),
      W("In the Object Store of db02, next to its thresholds"),
      W("On the 2-D Map, in the label of the db02 icon"),
      W("In awservices status, run on db02"),
  ],
  explanation="Each managed object has the property StatusChanged, \n"
              "which the DSM sets with each change of status it writes into the COR.\n"
              "The Object Browser shows it among the properties of db02.\n"
              "The Object Store holds agent configuration, not statuses.\n"
              "An icon shows the status only by its colour.\n"
              "awservices status lists services and agents.",
  reference="",
  )

Q("at.status-kept-cor",
  fact="status.kept-in-cor",
  type="single_answer",
  question="Every WorldView client of the site shows the icon of db03 in the same colour. Where is "
           "the status that they all show kept?",
  answers=[
      W("In the Object Store of db03"),
      W("In the memory of each WorldView client"),
      W("In the .kpol files of the DSM"),
      W("In the MIB of the system agent of db03"),
      R("In the COR on the management server"),
  ],
  explanation="The DSM applies policy to the states of the agents and writes the resulting status of "
              "each object into the COR. Every WorldView client reads the objects from the COR "
              "through kpxcor and keeps no copy of its own, so all show the same colour. The Object "
              "Store, the MIB and the .kpol files hold definitions, configuration and rules.",
  reference="",
  )

# Vantor_agent 238, 240: where the status of an object comes from
STATUS_SOURCE = ("A class defines properties but holds no values: each object keeps its own status, which "
                 "only the DSM sets. It maps the states of an object's agents through rules of policy and "
                 "writes the result into that object in the COR, so ntsrv07 keeps its status when ntsrv05 "
                 "turns Critical. kpxevt messages, message records, discovery and SNMP traps set none.")

Q("at.status-per-object",
  type="single_answer",
  question="ntsrv05 and ntsrv07 are both objects of the class Host. A rule for the disks of ntsrv05 "
           "sets ntsrv05 to Critical. What happens to the status of ntsrv07?",
  answers=[
      W("It turns Critical too, since both belong to the class Host"),
      W("It turns Unknown until a rule names it"),
      W("It takes the worst status of the class Host"),
      R("Nothing: the status is a value of each object"),
  ],
  explanation=STATUS_SOURCE,
  reference="Vantor KPX Agent Technology Guide - The DSM and the COR",
  )

Q("at.what-sets-status",
  fact="status.set-by-dsm",
  type="single_answer",
  question="Which of these can change the status of the ntsrv05 object in the COR?",
  answers=[
      W("A message sent with kpxevt -n ntsrv05 -s Critical"),
      W("A message record with a DISPLAY action for messages from ntsrv05"),
      W("Running Auto Discovery again on the subnet of ntsrv05"),
      R("The DSM, when it maps a state of an agent of ntsrv05 through a rule"),
      W("An SNMP trap that the SNMP gateway of ntsrv05 sends to port 162 of kpxmgr01"),
  ],
  explanation=STATUS_SOURCE,
  reference="Vantor KPX Agent Technology Guide - The DSM and the COR",
  )
