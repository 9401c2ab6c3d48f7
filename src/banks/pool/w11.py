# Pool questions first asked by Vantor_agent (test 43749) as records 26, 49-51 and 77-92, most of
# them also asked by Vantor_basic1 (test 41507). "\n" is a line break.

# Explanations shared word for word by several questions each.
_THRESHOLDS = (
    "A threshold is a condition on one attribute of an agent's MIB, such as disk space used > 85 "
    "percent: when the value crosses it, the agent sets a new state for the attribute, which stays "
    "until the value crosses back; the DSM reads it at its next poll.\n"
    "Every node keeps its own thresholds in its agent configuration, changed in its Agent View.")

_VIEWS = (
    "The Node View (kpxnodeview) shows the states of all the agents of one agent node together, so "
    "you see at once which agent reports a bad state.\n"
    "The Agent View (kpxagtview) opens one agent and shows its MIB attributes and thresholds, which "
    "you can edit there; the 2-D Map shows only the overall status of the node.")

_POLICY_FILES = (
    "Management policy is a set of .kpol files kept on the management server. The DSM loads them, "
    "applies their rules to the states that the agents report and updates the status of the "
    "managed objects in the COR; the agent nodes keep only their thresholds, not policy.")

_STATE_AND_STATUS = (
    "Two settings decide what the operators see. The agent on the node compares its MIB attribute "
    "with the threshold and sets the attribute's state; the threshold belongs to the node's agent "
    "configuration and is changed in the Agent View (kpxagtview), where it counts on that node at "
    "once, with no step on the management server.\n"
    "The DSM then applies management policy: a rule of a .kpol file on the management server maps "
    "that state to the status of the managed object, which sets its colour on the 2-D Map.\n"
    "A changed rule counts only after kpxdsm -reload, because the DSM does not reread its policy "
    "files by itself; message records only decide what the Event Console shows.")

_DOMAINS = (
    "A DSM polls and applies its management policy only to the agent nodes of its own domain, and "
    "an agent node is in the domain of at most one DSM: that DSM alone keeps its state and updates its "
    "status in the COR.\n"
    "A DSM never acts on the nodes of another domain, and the agents apply no policy themselves.")


# --- Agent Technology Architecture ----------------------------------------------------------

Q("at.w11-what-is-mib",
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

Q("at.w11-database-agent",
  type="single_answer",
  question="The operators want Agent Technology to watch the databases that run on the server "
           "fin01. Which agent does fin01 need?",
  answers=[
      R("aws_dbmon"),
      W("aws_logmon"),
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

Q("at.w11-threshold-fill",
  type="fill_in_the_blank",
  question="An agent compares each attribute of its MIB with a ____________________ and sets a new "
           "state for the attribute when the value crosses it. Type the missing word.",
  answers=[
      R("threshold"),
  ],
  explanation="The word is threshold. The thresholds of a node's agents are kept in its agent "
              "configuration and edited in the Agent View (kpxagtview); when a value crosses one, "
              "the agent sets a new state, and the DSM maps that state to a status through "
              "management policy.",
  reference="",
  )


# --- Configuring the Agent Node -------------------------------------------------------------

Q("at.w11-threshold-crossed",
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
  explanation=_THRESHOLDS,
  reference="Vantor KPX Agent Technology Guide - Thresholds",
  )

Q("at.w11-threshold-per-node",
  type="single_answer",
  question="In the Agent View of ntsrv05 you raise the disk threshold of the system agent from 85 to "
           "90 percent used.\n"
           "The node ntsrv07 runs the system agent as well, with a disk threshold of 85 percent.\n"
           "Which disk threshold does ntsrv07 use afterwards?",
  answers=[
      R("85 percent, because every node keeps its own thresholds"),
      W("90 percent, because the Agent View changes the threshold on every node"),
      W("90 percent, but only after kpxdsm -reload"),
      W("None until its agent services are restarted"),
  ],
  explanation=_THRESHOLDS,
  reference="Vantor KPX Agent Technology Guide - Thresholds",
  )

Q("at.w11-node-view",
  type="single_answer",
  question="Which tool shows the states of all the agents of one agent node together?",
  answers=[
      R("kpxnodeview"),
      W("kpxagtview"),
      W("kpxstatus"),
      W("kpxcor -check"),
  ],
  explanation=_VIEWS,
  reference="Vantor KPX Agent Technology Guide - Node View and Agent View",
  )

Q("at.w11-state-stays",
  type="single_answer",
  question="A disk of ntsrv07 passes its threshold of 85 percent used at 13:00 and stays at 95 "
           "percent used all afternoon. When does the system agent set a new state for that disk?",
  answers=[
      R("Once, when the value crosses the threshold; the state then stays until it crosses back"),
      W("Every 60 seconds, for as long as the disk stays above the threshold"),
      W("Never, because the DSM sets the states of agent attributes"),
      W("Only when an operator opens the Agent View of ntsrv07"),
  ],
  explanation=_THRESHOLDS,
  reference="Vantor KPX Agent Technology Guide - Thresholds",
  )

Q("at.w11-which-agent-complains",
  type="single_answer",
  question="An operator asks: \"ntsrv07 is orange on the 2-D Map; which of its agents reports the "
           "problem?\" Which tool shows this at a glance?",
  answers=[
      R("The Node View of ntsrv07"),
      W("The Business Process View that holds ntsrv07"),
      W("The kpxstatus command on the management server"),
      W("The License Manager"),
  ],
  explanation=_VIEWS,
  reference="Vantor KPX Agent Technology Guide - Node View and Agent View",
  )

Q("at.w11-node-vs-agent-view",
  type="single_answer",
  question="What is the difference between the Node View and the Agent View?",
  answers=[
      R("The Node View shows the states of all agents of a node; the Agent View one agent's "
        "attributes and thresholds"),
      W("The Node View shows one agent's attributes and thresholds; the Agent View the states of "
        "all agents of a node"),
      W("The Node View edits management policy; the Agent View edits the classes of the COR"),
      W("None: they are two names for the same window"),
  ],
  explanation=_VIEWS,
  reference="Vantor KPX Agent Technology Guide - Node View and Agent View",
  )

Q("at.w11-snmp-gateway-stopped",
  type="single_answer",
  question="On the agent node ntsrv05, awservices status shows that the SNMP gateway aws_snmpgw has "
           "stopped, while aws_orb, aws_store and the system agent run. What does this mean for "
           "the DSM?",
  answers=[
      R("The DSM still gets the states of the node's agents, because they travel through the "
        "agent ORB"),
      W("The DSM gets no more states from the node, because every state travels as an SNMP trap"),
      W("The DSM stops polling the node until the gateway runs again and kpxdsm -reload is run"),
      W("The DSM removes ntsrv05 from its domain"),
  ],
  explanation="Every request between the agents, the DSM and the managers travels through the "
              "agent ORB aws_orb, so with the ORB, the Object Store and the system agent running, "
              "the DSM keeps polling the states of ntsrv05 as before and WorldView shows them.\n"
              "The SNMP gateway serves another purpose: it answers SNMP requests for the agents "
              "and sends their traps to the standard port 162, so only SNMP tools lose their view "
              "of the node until aws_snmpgw runs again.\n"
              "A DSM never changes its domain by itself, and kpxdsm -reload reads policy files; "
              "neither has anything to do with the gateway.",
  reference="Vantor KPX Agent Technology Guide -The SNMP Gateway",
  )

Q("at.w11-agent-install-needs",
  type="single_answer",
  question="Which of these is a requirement of an Agent installation of KPX Setup on a server that "
           "is to become an agent node?",
  answers=[
      R("256 MB of free memory"),
      R("300 MB of free disk space"),
      R("An installing account with local administrator rights (Windows) or root (UNIX)"),
      W("A running repository database engine"),
      W("A display of 1024 x 768"),
      W("1 GB of memory for WorldView"),
  ],
  explanation="Three answers are right, any one of them: an agent node needs 256 MB of free memory and 300 "
              "MB of disk, and KPX Setup always needs an administrator or root account. The others "
              "are requirements of the management server (a running repository database, 2 GB of "
              "memory) or of a WorldView client (1 GB, a 1024 x 768 display).",
  reference="Vantor KPX Installation Guide - Agent Installation",
  )


# --- Managed Objects and Management Policy --------------------------------------------------

Q("at.w11-poll-wait",
  type="single_answer",
  question="A rule of management policy for the disks of ntsrv05 names a poll interval of 300 "
           "seconds. Ten seconds after a poll, a disk of ntsrv05 crosses its threshold. When can "
           "the status of the ntsrv05 object change?",
  answers=[
      W("At once, because the agent sends every new state to the COR itself"),
      R(" At the DSM's next poll, about 290 seconds later"),
      W("After 60 seconds, the default poll interval"),
      W("Only after someone runs kpxdsm -reload"),
  ],
  explanation="The status of a managed object changes only when the DSM learns the new state, and "
              "it learns it by polling the agent attribute at the interval that the rule names. "
              "The agent sets the new state at once, but the DSM last polled ten seconds before, "
              "so it sees the state at its next poll, 300 seconds after the last one.\n"
              "\n"
              "The default of 60 seconds counts only for rules that name no interval. kpxdsm "
              "-reload reads changed policy files and is not needed for a new state, and the agent "
              "never writes to the COR: the DSM updates the status there after applying the rule.",
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.w11-who-loads-policy",
  type="single_answer",
  question="Which component loads the files of management policy (.kpol) and applies their rules?",
  answers=[
      R("The Domain State Manager (DSM)"),
      W("The agent ORB of each agent node"),
      W("The Object Store aws_store"),
      W("The COR service kpxcor"),
  ],
  explanation=_POLICY_FILES,
  reference="Vantor KPX Agent Technology Guide - Management Policy",
  )

Q("at.w11-where-policy-kept",
  type="single_answer",
  question="Where are the .kpol files of management policy kept?",
  answers=[
      R("On the management server, where the DSM loads them"),
      W("On every agent node, in its Object Store"),
      W("In the COR, as objects of the class BusinessView"),
      W("On each WorldView client"),
  ],
  explanation=_POLICY_FILES,
  reference="Vantor KPX Agent Technology Guide - Management Policy",
  )

Q("at.w11-worst-rule-wins",
  type="single_answer",
  question="Two rules of management policy apply to the object of ntsrv05. The state of the log "
           "agent maps to Warning, and at the same time the state of the system agent maps to "
           "Critical. Which status does the DSM give the object?",
  answers=[
      R("Critical"),
      W("Warning"),
      W("Major"),
      W("Unknown"),
  ],
  explanation="When several rules apply to one managed object, the DSM gives it the worst status "
              "that any of them yields (worst first: Critical, Major, Warning, Normal, Unknown). "
              "Critical beats Warning, so ntsrv05 turns red; no average such as Major is taken.",
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.w11-make-it-red",
  type="single_answer",
  question="When a disk of ntsrv05 passes its threshold, the object of ntsrv05 turns orange "
           "(Major). The operators want it to turn red (Critical) instead. What do you change?",
  answers=[
      R("The rule that maps the state of the disk attribute to a status, then run kpxdsm -reload"),
      W("The disk threshold in the Agent View of ntsrv05"),
      W("The colour of the ntsrv05 icon in the Object Browser"),
      W("A message record for the text \"DISK FULL\" with a DISPLAY action"),
  ],
  explanation=_STATE_AND_STATUS,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.w11-threshold-no-reload",
  type="single_answer",
  question="You lower a disk threshold of the system agent on ntsrv07 in its Agent View. Must you "
           "run kpxdsm -reload on the management server for the new threshold to count?",
  answers=[
      R("No: the threshold belongs to the node's agent configuration and counts on the node"),
      W("Yes: the DSM reads every threshold from the policy files"),
      W("Yes, and the agent services of ntsrv07 must be restarted as well"),
      W("No, but the node must be found again by Auto Discovery"),
  ],
  explanation=_STATE_AND_STATUS,
  reference="Vantor KPX Agent Technology Guide - Thresholds",
  )

Q("at.w11-two-dsms",
  type="single_answer",
  question="The management servers kpxmgr01 and kpxmgr02 each run a DSM. The agent node ntsrv05 is "
           "in the domain of the DSM on kpxmgr02. Which DSM polls ntsrv05 and applies policy to "
           "its states?",
  answers=[
      R("The DSM on kpxmgr02 only"),
      W("The DSM on kpxmgr01 only"),
      W("Both DSMs, each with its own policy"),
      W("Whichever DSM answers first on port 7703"),
      W("Neither: the agents of ntsrv05 apply the policy themselves"),
  ],
  explanation=_DOMAINS,
  reference="Vantor KPX Agent Technology Guide - DSM Domains",
  )

Q("at.w11-node-moves-domain",
  type="single_answer",
  question="The agent node ntsrv07 is moved from the domain of the DSM on kpxmgr01 to the domain of "
           "the DSM on kpxmgr02. Whose management policy applies to ntsrv07 afterwards?",
  answers=[
      R("The policy of the DSM on kpxmgr02"),
      W("The policy of the DSM on kpxmgr01"),
      W("The policy of both DSMs together"),
      W("No policy until ntsrv07 is discovered again"),
  ],
  explanation=_DOMAINS,
  reference="Vantor KPX Agent Technology Guide - DSM Domains",
  )
