# Pool questions first asked as records 94-123 of Vantor_agent (test 43749), the Agent Technology
# exam: management policy, polling, the agent node and the configuration of the DSM.
# "\n" is a line break. Neighbouring records share an explanation; each shared text is written once
# below and named by both questions.

# --- Explanations shared word for word by two neighbouring records --------------------------

# Vantor_agent 94, 95: an attribute that no policy rule names
W12_UNMAPPED = ("The DSM polls only the attributes that a policy rule names.\n"
                "Each rule maps the state of its attribute to a status.\n"
                "An attribute that no rule names is still watched on its node.\n"
                "Its states, Critical included, change no status in the COR.\n"
                "To make them count, add a rule for it to a .kpol file.\n"
                "Then run kpxdsm -reload; nothing changes on the node.")

# Vantor_agent 96, 97: choosing a poll interval
W12_POLL_INTERVAL = ("A rule may name a poll interval; the default is 60 seconds.\n"
                     "The agent keeps watching; the DSM sees a new state when it polls.\n"
                     "For a faster status, shorten the interval in the rule.\n"
                     "Then run kpxdsm -reload; thresholds set no interval.\n"
                     "Each poll is a request to the agent ORB of a node.\n"
                     "Short intervals everywhere load the DSM and the network.")

# Vantor_agent 98, 99: the way of a state from the agent to the 2-D Map
W12_STATE_PATH = ("The agent sets the state of its attribute on the node.\n"
                  "The agent ORB aws_orb carries it off the node to the DSM.\n"
                  "The DSM applies policy and writes the status into the COR.\n"
                  "WorldView reads the COR and colours the icon on the 2-D Map.\n"
                  "The SNMP gateway serves only SNMP managers.\n"
                  "The Object Store keeps definitions and configuration.")

# Vantor_agent 100, 101: thresholds kept in the Object Store of the node
W12_STORE_CONFIG = ("Thresholds set in the Agent View are saved on the node itself.\n"
                    "They are kept with the agent configuration in the Object Store.\n"
                    "A reboot or awservices stop and start leaves them as they were.\n"
                    "awservices starts aws_store before the agents.\n"
                    "Each agent reads its configuration there when it starts.\n"
                    "The DSM and its .kpol files hold no thresholds.")

# Vantor_agent 102, 103: policy and Business Process Views
W12_VIEW_STATUS = ("Policy gives a status to the managed objects of agent nodes.\n"
                   "The DSM writes that status into the COR.\n"
                   "A Business Process View shows the worst status of its members.\n"
                   "When db01 turns Critical, Payroll turns red as well.\n"
                   "No average such as Major is taken, and no rule is needed.\n"
                   "A view is no agent node and is in no DSM's domain.")

# Vantor_agent 104, 105: the ports of Agent Technology
W12_PORTS = ("The DSM on the management server listens on port 7703.\n"
             "The agent ORB of every agent node listens on port 7704.\n"
             "A firewall between them must let both ports through.\n"
             "Otherwise the nodes behind it stay grey (Unknown).\n"
             "7701 is the port of the COR service, 7702 of the event service.\n"
             "162 is the standard port of SNMP traps.")

# Vantor_agent 106, 107: what the configuration of a DSM holds
W12_DSM_CONFIG = ("A DSM is configured on the management server: its domain, the agent nodes assigned to "
                  "it, and its management policy, the .kpol rules with their poll intervals. "
                  "Thresholds, MIB definitions and the start order of awservices belong to the agent "
                  "nodes; message records, map backgrounds, discovery settings and licence keys to "
                  "other parts of Vantor KPX.")

# Vantor_agent 108, 109: a new agent node, from Setup to its first status
W12_NEW_NODE = ("An Agent installation creates no object in the COR.\n"
                "Auto Discovery finds the node and creates its object and icon.\n"
                "The icon stays grey until the node is in a DSM's domain.\n"
                "Once the DSM has polled its agents, policy sets its status.\n"
                "The DSM never creates objects; discovery again adds nothing.\n"
                "A view or a COR check does not make a node watched.")

# Vantor_agent 110, 111: what the SNMP gateway needs to answer
W12_SNMP_ANSWER = ("The SNMP gateway aws_snmpgw answers SNMP requests for the agents.\n"
                   "It looks up the attribute in the MIB definitions of aws_store.\n"
                   "It gets the value from the agent through the agent ORB aws_orb.\n"
                   "So these three agent services must run for an answer.\n"
                   "The COR, the DSM and its policy are on the management server.\n"
                   "They play no part in an SNMP answer.")

# Vantor_agent 112, 113: the state of an attribute and the status of an object
W12_STATE_STATUS = ("An agent compares an attribute with its threshold and sets a state.\n"
                    "The Node View shows the states of the agents of one node.\n"
                    "The DSM polls a state and maps it through policy to a status.\n"
                    "The object's status is kept in the COR.\n"
                    "The 2-D Map shows that status as a colour.\n"
                    "So Warning in the Node View can be Major (orange) on the map.")

# Vantor_agent 114, 115: where the log agent runs and how it is set up
W12_LOG_AGENT = ("An agent runs on the node whose resources it watches.\n"
                 "The log agent aws_logmon reads the log files of its own node.\n"
                 "The files and texts it watches are its agent configuration.\n"
                 "That configuration is kept in the Object Store of the node.\n"
                 "You change it in the Agent View of the log agent.\n"
                 "Policy only maps the states it sets to a status.")

# Vantor_agent 116, 117: the DSM while the COR service is stopped
W12_COR_STOPPED = ("The DSM writes each status into the COR through kpxcor.\n"
                   "WorldView reads the status from the COR.\n"
                   "With kpxcor stopped, no status is written or shown.\n"
                   "The DSM still keeps the states of its domain.\n"
                   "Its state changes still reach the Event Console.\n"
                   "It updates the COR once kpxcor runs again.")

# Vantor_agent 118, 119: one message for each change of status
W12_ONE_MESSAGE = ("The DSM sends a message to Event Management when a status changes.\n"
                   "A poll that finds the same state sends none.\n"
                   "A node that stays Critical for hours gives one message.\n"
                   "A message record with an ALERT action can match it.\n"
                   "Policy rules and the Agent View have no message actions.\n"
                   "Colour changes on the 2-D Map are no trigger events.")

# Vantor_agent 121, 122: who polls an agent, and how
W12_POLLING = ("In Agent Technology, only the DSM whose domain holds a node polls its agents.\n"
               "It polls each attribute that a rule names, at the rule's interval, 60 seconds when "
               "the rule names none.\n"
               "Each poll is a request to the agent ORB aws_orb of the node, on port 7704.\n"
               "The ORB passes it to the agent, and the answer reaches the DSM on port 7703.\n"
               "A node that is in no DSM's domain is never polled, and its icon stays grey.\n"
               "The SNMP gateway aws_snmpgw only answers SNMP managers and sends traps to port 162.\n"
               "The Object Store aws_store keeps definitions and configuration.\n"
               "The Event Console receives the DSM's messages but polls nothing.\n"
               "Auto Discovery only finds devices and creates their objects.")

# Vantor_agent 123 and its neighbour 124: why a state reported on the node does not show
W12_STATUS_CHECKLIST = ("A state that an agent sets changes a status only through a rule of the DSM.\n"
                        "When the Node View shows a state that the 2-D Map does not, check the DSM.\n"
                        "The node must be in the DSM's domain, or its icon stays grey.\n"
                        "A loaded rule must name the attribute: after editing a .kpol file, run "
                        "kpxdsm -reload.\n"
                        "A calendar that the rule names must cover the time.\n"
                        "Ports 7703 and 7704 must be open between the DSM and the node.\n"
                        "The SNMP gateway, the event service and Auto Discovery take no part.\n"
                        "They do not set the status of a node that is already known.\n"
                        "Thresholds only decide when the agent sets a state.")


# --- Implementing agent policy ------------------------------------------------------------

Q("at.w12-state-without-rule",
  type="single_answer",
  question="The log agent of fin01 sets a Critical state for an attribute that no rule of the DSM's "
           "management policy names. What does this do to the status of the fin01 object?",
  answers=[
      R("Nothing: a state that no rule maps changes no status"),
      W("It turns Critical, the state that the agent set"),
      W("It turns Unknown until a rule is written"),
      W("It turns Major, the status given to states without a rule"),
  ],
  explanation=W12_UNMAPPED,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.w12-make-log-agent-count",
  type="single_answer",
  question="You have set up the log agent on fin01 and want its states to change the status of fin01 "
           "on the 2-D Map. What do you do?",
  answers=[
      W("Nothing: every state that an agent sets changes the status by itself"),
      W("Run Auto Discovery on the subnet of fin01 again"),
      R("Add a rule for its attribute to a .kpol file and run kpxdsm -reload"),
      W("Restart the agent services of fin01 with awservices"),
  ],
  explanation=W12_UNMAPPED,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.w12-faster-status",
  type="single_answer",
  question="The rule for the database agent on db07 names no poll interval. The operators want a "
           "stopped database to show on the 2-D Map within about 15 seconds. What do you do?",
  answers=[
      W("Lower the threshold of the database agent in the Agent View of db07"),
      R("Set a poll interval of 15 seconds in the rule and run kpxdsm -reload"),
      W("Run kpxdsm -reload every 15 seconds"),
      W("Nothing: a rule without an interval is polled every 10 seconds"),
  ],
  explanation=W12_POLL_INTERVAL,
  reference="Vantor KPX Agent Technology Guide - Poll Intervals",
  )

Q("at.w12-short-interval-cost",
  type="single_answer",
  question="Why is it unwise to give every rule of management policy a poll interval of a few "
           "seconds?",
  answers=[
      W("The agents stop watching their resources between two polls"),
      W("A short interval lowers the thresholds of the agents"),
      W("The DSM ignores every interval shorter than 60 seconds"),
      R("Each poll is a request from the DSM to an agent ORB, so the DSM and the network carry far "
        "more load"),
  ],
  explanation=W12_POLL_INTERVAL,
  reference="Vantor KPX Agent Technology Guide - Poll Intervals",
  )


# --- Agent Technology architecture ----------------------------------------------------------

Q("at.w12-state-path-order",
  type="single_answer",
  question="A disk of ntsrv05 crosses its threshold. In which order does this news pass the "
           "components of Vantor KPX until the icon of ntsrv05 changes colour on the 2-D Map?",
  answers=[
      W("System agent, SNMP gateway, Event Console, WorldView"),
      W("System agent, Object Store, COR, DSM, WorldView"),
      R("System agent, agent ORB, DSM, COR, WorldView"),
      W("DSM, system agent, agent ORB, WorldView, COR"),
  ],
  explanation=W12_STATE_PATH,
  reference="Vantor KPX Getting Started - Agent Technology",
  )

Q("at.w12-state-leaves-node",
  type="single_answer",
  question="The system agent of ntsrv05 has set a new state for one of its disks. Which agent service "
           "carries this state off the node to the DSM?",
  answers=[
      W("aws_snmpgw, the SNMP gateway"),
      W("aws_store, the Object Store"),
      W("aws_logmon, the log agent"),
      R("aws_orb, the agent ORB"),
  ],
  explanation=W12_STATE_PATH,
  reference="Vantor KPX Getting Started - Agent Technology",
  )


# --- The agent node -------------------------------------------------------------------------

Q("at.w12-thresholds-after-reboot",
  type="single_answer",
  question="You raised two disk thresholds in the Agent View of ntsrv05. Then ntsrv05 is rebooted "
           "and its agent services start again. Which thresholds does its system agent use?",
  answers=[
      R("The raised ones, kept in the Object Store of ntsrv05"),
      W("The defaults written by the Agent installation"),
      W("Those of the DSM's .kpol files, sent at the first poll"),
      W("None until someone opens the Agent View of ntsrv05 again"),
  ],
  explanation=W12_STORE_CONFIG,
  reference="Vantor KPX Agent Technology Guide - The Object Store",
  )

Q("at.w12-agents-read-store",
  type="single_answer",
  question="The agents of a node read their thresholds from one agent service when they start. "
           "Which one?",
  answers=[
      W("aws_snmpgw"),
      R("aws_store"),
      W("aws_sysmon"),
      W("kpxcor"),
  ],
  explanation=W12_STORE_CONFIG,
  reference="Vantor KPX Agent Technology Guide - The Object Store",
  )


# --- Policy and Business Process Views ------------------------------------------------------

Q("at.w12-view-turns-red",
  type="single_answer",
  question="A rule of management policy maps the Critical state of the database agent on db01 to the "
           "status Critical. db01 is a member of the Business Process View Payroll, whose other "
           "members are Normal. Which status does Payroll show when the database of db01 fails?",
  answers=[
      W("Normal (green), the status of most of its members"),
      W("Major (orange), an average of its members"),
      W("Unknown (grey), since no rule names Payroll"),
      R("Critical (red)"),
  ],
  explanation=W12_VIEW_STATUS,
  reference="Vantor KPX WorldView User Guide - Business Process Views",
  )

Q("at.w12-view-needs-no-rule",
  type="single_answer",
  question="Does the Business Process View Payroll need a rule of management policy of its own to "
           "show the status of its members?",
  answers=[
      W("Yes: every view needs a rule of its own"),
      R("No: a view shows the worst status among its members"),
      W("Yes, and the view must also be put into a DSM's domain"),
      W("No: the agents of its members report to the view directly"),
  ],
  explanation=W12_VIEW_STATUS,
  reference="",
  )


# --- Ports --------------------------------------------------------------------------------

Q("at.w12-dsm-port",
  type="single_answer",
  question="On which port does the Domain State Manager listen for the states that the agents send?",
  answers=[
      W("7701"),
      W("7702"),
      R("7703"),
      W("7704"),
      W("162"),
  ],
  explanation=W12_PORTS,
  reference="Vantor KPX Installation Guide - Ports",
  )

Q("at.w12-firewall-new-subnet",
  type="single_answer",
  question="A new subnet of agent nodes lies behind a firewall, away from the DSM on kpxmgr01. Which "
           "ports must the firewall let through so that the DSM can watch these nodes?",
  answers=[
      R("7703 and 7704"),
      W("7701 and 7702"),
      W(" 162 only"),
      W(" 7704 only"),
  ],
  explanation=W12_PORTS,
  reference="Vantor KPX Installation Guide - Ports",
  )


# --- Configuring the DSM --------------------------------------------------------------------

# Vantor_agent 106 asks it as a single answer, 107 as a multi answer with other answers.
W12_DSM_CONFIG_QUESTION = "Which of these belongs to the configuration of a Domain State Manager?"

Q("at.w12-dsm-config-single",
  type="single_answer",
  question=W12_DSM_CONFIG_QUESTION,
  answers=[
      W("The thresholds of the system agent of a node"),
      W("The MIB definitions of an agent node"),
      W("The message records of Event Management"),
      W("The order in which awservices starts the agent services"),
      R("Its management policy files (.kpol)"),
  ],
  explanation=W12_DSM_CONFIG,
  reference="Vantor KPX Agent Technology Guide - Configuring the DSM",
  )

Q("at.w12-dsm-config-multi",
  type="multi_answer",
  question=W12_DSM_CONFIG_QUESTION,
  answers=[
      R("The list of agent nodes of its domain"),
      W("The background maps of the 2-D Map folders"),
      W("The licence keys that kpxlic -list shows"),
      W("The SNMP community name of Auto Discovery"),
      R("The poll interval named by each policy rule"),
  ],
  explanation=W12_DSM_CONFIG,
  reference="Vantor KPX Agent Technology Guide - Configuring the DSM",
  )

Q("at.w12-new-node-no-icon",
  type="single_answer",
  question="The new agent node unxsrv03 was installed with the Agent installation type, and "
           "awservices status shows all its services running. What must happen before unxsrv03 "
           "has an icon on the 2-D Map?",
  answers=[
      W("The DSM creates its object at its first poll"),
      W("KPX Setup must be run on it again with the Client type"),
      R("Auto Discovery must find it and create its object in the COR"),
      W("kpxrimp must import its MIB definitions into the COR"),
      W("Nothing: the Agent installation has created the object already"),
  ],
  explanation=W12_NEW_NODE,
  reference="Vantor KPX Agent Technology Guide - Adding Agent Nodes",
  )

Q("at.w12-new-node-grey",
  type="single_answer",
  question="Auto Discovery has created the object of the new agent node unxsrv03, whose agents run, "
           "but its icon stays grey. What is still to be done on the side of the DSM?",
  answers=[
      W("Run kpxcor -check on the management server"),
      W("Put unxsrv03 into a Business Process View"),
      W("Run Auto Discovery again on the subnet of unxsrv03"),
      R("Assign unxsrv03 to the domain of the DSM"),
  ],
  explanation=W12_NEW_NODE,
  reference="Vantor KPX Agent Technology Guide - Adding Agent Nodes",
  )


# --- The SNMP gateway -----------------------------------------------------------------------

Q("at.w12-snmp-answer-needs",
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
  explanation=W12_SNMP_ANSWER,
  reference="Vantor KPX Agent Technology Guide - SNMP Gateway",
  )

Q("at.w12-snmp-looks-up",
  type="single_answer",
  question="When the SNMP gateway of an agent node answers a request for an agent attribute, where "
           "does it look up the definition of that attribute?",
  answers=[
      W("In the COR on the management server"),
      W("In the .kpol files of the DSM"),
      R("In the MIB definitions kept by the Object Store"),
      W("In the Node View of the node"),
  ],
  explanation=W12_SNMP_ANSWER,
  reference="Vantor KPX Agent Technology Guide - SNMP Gateway",
  )


# --- States and status ----------------------------------------------------------------------

Q("at.w12-state-vs-status",
  type="single_answer",
  question="In Agent Technology, how do the state of an agent attribute and the status of a managed "
           "object differ?",
  answers=[
      W("The DSM sets the state; the agent derives the status from it"),
      R("The agent sets the state; the DSM derives the status from it through policy"),
      W("They are one value, copied from the node into the COR"),
      W("The state is kept in the COR and the status on the agent node"),
  ],
  explanation=W12_STATE_STATUS,
  reference="Vantor KPX Agent Technology Guide - States and Status",
  )

Q("at.w12-node-view-vs-map",
  type="single_answer",
  question="The system agent of db03 sets a disk attribute to Warning, and a rule of management policy "
           "maps this state to Major. What do the Node View of db03 and the 2-D Map show?",
  answers=[
      W("Major in both"),
      W("Warning (yellow) in both"),
      W("Major in the Node View, Warning on the 2-D Map"),
      R("Warning in the Node View, Major (orange) on the 2-D Map"),
      W("Unknown in the Node View until someone opens the Agent View"),
  ],
  explanation=W12_STATE_STATUS,
  reference="Vantor KPX Agent Technology Guide - States and Status",
  )


# --- The log agent --------------------------------------------------------------------------

Q("at.w12-log-agent-new-file",
  type="single_answer",
  question="The log agent aws_logmon of unxsrv02 must also watch the new log file "
           "/var/log/orders.log. Where do you set this up?",
  answers=[
      W("In a .kpol file on the management server"),
      W("In a message record of Event Management"),
      R("In the agent configuration of aws_logmon, through its Agent View"),
      W("In the Object Browser, as a property of the unxsrv02 object"),
      W("In the Node View of the management server"),
  ],
  explanation=W12_LOG_AGENT,
  reference="Vantor KPX Agent Technology Guide - Log Agent",
  )

Q("at.w12-log-agent-runs-where",
  type="single_answer",
  question="On which computer does the log agent that watches the log files of unxsrv02 run?",
  answers=[
      R("On unxsrv02 itself"),
      W("On the management server, next to the DSM"),
      W("On the WorldView client of the operator"),
      W("On any agent node of the same DSM domain"),
  ],
  explanation=W12_LOG_AGENT,
  reference="Vantor KPX Agent Technology Guide - Log Agent",
  )


# --- The DSM and the COR --------------------------------------------------------------------

Q("at.w12-dsm-needs-kpxcor",
  type="single_answer",
  question="What must run on the management server for the DSM to update the statuses that WorldView "
           "shows?",
  answers=[
      W("kpxdisc, Auto Discovery"),
      W("kpxlic, the License Manager"),
      R("kpxcor, the COR service"),
      W("aws_snmpgw, the SNMP gateway"),
      W("The event service on port 7702"),
  ],
  explanation=W12_COR_STOPPED,
  reference="Vantor KPX Agent Technology Guide - The DSM and the COR",
  )

Q("at.w12-cor-backup",
  type="single_answer",
  question="For a backup, kpxcor on kpxmgr01 is stopped for ten minutes while the DSM and the event "
           "service keep running. Meanwhile policy makes ntsrv05 Critical. What happens in those "
           "ten minutes?",
  answers=[
      W("The icon of ntsrv05 turns red on the 2-D Map"),
      W("The DSM writes the status into the Object Store of ntsrv05 instead"),
      W("The DSM drops the state change for good"),
      R("The DSM's message about the state change reaches the Event Console"),
  ],
  explanation=W12_COR_STOPPED,
  reference="Vantor KPX Agent Technology Guide - The DSM and the COR",
  )


# --- Messages from the DSM ------------------------------------------------------------------

Q("at.w12-messages-per-change",
  type="single_answer",
  question="A disk has kept the object of ntsrv05 Critical for three hours, and its rule polls every "
           "60 seconds. How many messages about this status has the DSM sent to Event Management?",
  answers=[
      W("About 180, one for each poll"),
      R("One, when the status changed to Critical"),
      W("Three, one for each hour"),
      W("None, since the DSM reports only by SNMP trap"),
  ],
  explanation=W12_ONE_MESSAGE,
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  )

Q("at.w12-alert-once",
  type="single_answer",
  question="The operators want a person notified once when the DSM sets ntsrv05 to Critical, and not "
           "again for as long as it stays Critical. What do you set up?",
  answers=[
      W("A rule of management policy with an ALERT action"),
      W("An ALERT action on the threshold in the Agent View of ntsrv05"),
      W("A Workload Management trigger on the red icon of ntsrv05"),
      R("A message record with an ALERT action that matches the DSM's state-change message"),
  ],
  explanation=W12_ONE_MESSAGE,
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  )


# --- kpxdsm -reload and the agent nodes -----------------------------------------------------

Q("at.w12-reload-leaves-nodes",
  type="single_answer",
  question=" You have changed a rule in disks.kpol and run kpxdsm -reload. What happens to the agent "
           "services and agents of the nodes in the DSM's domain?",
  answers=[
      W("awservices restarts them one node after the other"),
      W("Their thresholds are reset to the values of the policy"),
      R("Nothing: they keep running, and the DSM applies the changed rule from its next poll"),
      W("They stop until the DSM has read every policy file"),
  ],
  explanation="kpxdsm -reload makes the DSM read its .kpol files again.\n"
              "It touches nothing on the agent nodes: \n"
              "their services and agents keep running.\n"
              "Their thresholds stay in their Object Stores,\n"
              "since policy holds no thresholds.\n"
              "The DSM applies the changed rule from its next poll on,\n"
              "so statuses follow the new rule within one poll interval.",
  reference="Vantor KPX Command Reference - kpxdsm",
  )


# --- Polling --------------------------------------------------------------------------------

Q("at.w12-what-polls",
  type="single_answer",
  question="What polls an agent?",
  answers=[
      W("The SNMP gateway of its node"),
      W("The Event Console"),
      R("The DSM whose domain holds its node"),
      W("Auto Discovery"),
  ],
  explanation=W12_POLLING,
  reference="Vantor KPX Agent Technology Guide - Polling",
  )

Q("at.w12-poll-port",
  type="single_answer",
  question="The DSM on kpxmgr01 polls the system agent of ntsrv07 every 60 seconds. Which agent "
           "service of ntsrv07 receives these polls, and on which port?",
  answers=[
      W("The SNMP gateway aws_snmpgw, on port 162"),
      R("The agent ORB aws_orb, on port 7704"),
      W("The Object Store aws_store, on port 7701"),
      W("The agent ORB aws_orb, on port 7702"),
  ],
  explanation=W12_POLLING,
  reference="Vantor KPX Agent Technology Guide - Polling",
  )


# --- Troubleshooting the DSM ----------------------------------------------------------------

Q("at.w12-rule-not-reloaded",
  type="single_answer",
  question="The Node View of db07 shows its database agent in a Critical state, yet the db07 object "
           "stays Normal on the 2-D Map. Which of these explains it?",
  answers=[
      W("The SNMP gateway of db07 is stopped"),
      W("Auto Discovery has not run since the state changed"),
      R("A rule for the database agent was added to a .kpol file, but kpxdsm -reload has not been "
        "run since"),
      W("The event service on port 7702 of the management server is stopped"),
      W("The threshold of the database agent is set too low"),
  ],
  explanation=W12_STATUS_CHECKLIST,
  reference="Vantor KPX Agent Technology Guide - Troubleshooting the DSM",
  )
