# Pool questions first asked as records 124-153 of Vantor_agent (test 43749), the Agent Technology
# exam: configuring the DSM (its rules, domain, polling, start and reload, its messages) and one
# question on the agent node. "\n" is a line break. Neighbouring records share an explanation;
# each shared text is written once below and named by both questions.

# --- Explanations shared word for word by two records ----------------------------------------

# Vantor_agent 123 (pool w12.py, W12_STATUS_CHECKLIST) and 124: why a state reported on the node
# does not show. Pool files cannot import each other, so the text is copied here word for word.
W13_STATUS_CHECKLIST = ("A state that an agent sets changes a status only through a rule of the DSM.\n"
                        "When the Node View shows a state that the 2-D Map does not, check the DSM.\n"
                        "The node must be in the DSM's domain, or its icon stays grey.\n"
                        "A loaded rule must name the attribute: after editing a .kpol file, run "
                        "kpxdsm -reload.\n"
                        "A calendar that the rule names must cover the time.\n"
                        "Ports 7703 and 7704 must be open between the DSM and the node.\n"
                        "The SNMP gateway, the event service and Auto Discovery take no part.\n"
                        "They do not set the status of a node that is already known.\n"
                        "Thresholds only decide when the agent sets a state.")

# Vantor_agent 125, 126: what a rule of management policy holds
W13_RULE_PARTS = ("A rule of management policy is written in a .kpol file on the management server.\n"
                  "It names an agent attribute and maps each state of it to a status.\n"
                  "It may name a poll interval; without one the DSM polls every 60 seconds.\n"
                  "It may name a calendar; then the DSM applies it only at the calendar's times.\n"
                  "After a change, kpxdsm -reload makes the DSM read the file again.\n"
                  "A rule holds no threshold: thresholds belong to the agent configuration of a node.\n"
                  "They are set in the Agent View and kept in the Object Store of the node.\n"
                  "A rule holds no message actions either: they belong to message records.\n"
                  "Such a record can match the DSM's message about the change of status.")

# Vantor_agent 127, 128: rules that name nodes and rules that name none
W13_RULE_NODES = ("A rule that names nodes applies to those nodes only.\n"
                  "One that names no node applies to every node of the domain.\n"
                  "When two rules apply to one node, the worse status wins.\n"
                  "A rule naming no node and giving Major makes all nodes orange.\n"
                  "A rule naming db01 and giving Critical then makes db01 red.\n"
                  "Thresholds only decide when a state is set.")

# Vantor_agent 129, 130: which attributes the DSM polls
W13_POLLED = ("The DSM polls only the attributes that its loaded rules name, each at its rule's "
              "interval, on the nodes of its domain. The agents watch all their attributes against "
              "their thresholds in any case, and a new rule changes nothing on the nodes: no "
              "threshold is written and no agent is restarted.")

# Vantor_agent 134, 135: what the DSM does when it starts
W13_DSM_START = ("The DSM loads all its .kpol files each time it starts.\n"
                 "A file changed while it was stopped therefore counts from the start.\n"
                 "kpxdsm -reload is needed only for changes made while the DSM runs.\n"
                 "Once started, the DSM polls the agents of every node in its domain.\n"
                 "It brings each status in the COR up to date and reports the changes.\n"
                 "Meanwhile the agents kept watching their resources on the nodes.\n"
                 "The icons on the 2-D Map kept their last status until then.\n"
                 "The DSM never restarts agent services: awservices does that on each node.\n"
                 "It never runs Auto Discovery either; its domain is part of its configuration.")

# Vantor_agent 136, 137: the DSM's messages and what can act on them
W13_DSM_MESSAGES = ("The DSM sends a message to Event Management each time a status changes.\n"
                    "A poll that finds the same state sends none, and the messages are no SNMP traps.\n"
                    "The DSM has written the new status into the COR before it sends the message.\n"
                    "So SUPPRESS keeps the message off the console, but the icon changes all the same.\n"
                    "The message names the node and carries a severity, like any other message.\n"
                    "Message records match it by text, node and severity and run their actions.\n"
                    "A COMMAND action can run a script such as restart_db.\n"
                    "A message trigger of Workload Management can start a job on the same message.\n"
                    "Policy rules, thresholds and map colours start nothing by themselves.")

# Vantor_agent 141, 142: each rule has its own poll interval
W13_INTERVAL_PER_RULE = ("Each rule names its own poll interval, and the DSM polls the attribute of that "
                         "rule at that interval, whatever the other rules of the same file or node "
                         "name; a rule that names no interval is polled every 60 seconds. There is no "
                         "average and no interval per file or per node.")

# Vantor_agent 143, 144: kpxdsm -reload keeps the states the DSM holds
W13_RELOAD_KEEPS = ("kpxdsm -reload only makes the DSM read its .kpol files again: the states it keeps "
                    "stay as they are, and a changed rule gives a new status at the next poll of its "
                    "attribute, so within that rule's poll interval. Nothing is cleared or restarted, "
                    "and the thresholds on the nodes stay as they were.")

# Vantor_agent 145, 146: a threshold and a poll interval
W13_THRESHOLD_INTERVAL = ("A threshold decides when the agent sets a state: it is changed in the node's "
                          "Agent View, kept in its Object Store and counts at once. A poll interval "
                          "decides how soon the DSM sees that state: a policy rule on the management "
                          "server names it, and it counts after kpxdsm -reload.")

# Vantor_agent 149, 150: the node and severity of the DSM's message
W13_MESSAGE_SEVERITY = ("The DSM's message about a change of status names the managed node, not the "
                        "management server, and its severity is the new status that policy gave, not "
                        "the state that the agent set; a record naming that node and that severity "
                        "matches it. Fatal is no severity at all.")

# Vantor_agent 151, 152: where past changes of status can be seen
W13_STATUS_HISTORY = ("The 2-D Map and the Object Browser show only the current status in the COR, and "
                      "the Node View only the current states of one node's agents. Each change of "
                      "status that the DSM makes is also sent to Event Management as a message, so the "
                      "Event Console shows when db02 turned Critical and when it turned Normal again.")


# --- Troubleshooting the DSM ----------------------------------------------------------------

Q("at.w13-calendar-saturday",
  type="single_answer",
  question="The rule that maps the Critical state of the system agent on app04 to Critical names the "
           "calendar WEEKDAYS (Monday to Friday, all day). app04 is in the DSM's domain and the rule "
           "is loaded. On Saturday the Node View of app04 shows a Critical state, yet app04 stays "
           "green on the 2-D Map. Which of these explains it?",
  answers=[
      W("The SNMP gateway aws_snmpgw of app04 is stopped"),
      W("Auto Discovery has not run on the subnet of app04 since Friday"),
      R("The rule names WEEKDAYS, so the DSM does not apply it on Saturday"),
      W("The threshold of the system agent on app04 is set too high"),
  ],
  explanation=W13_STATUS_CHECKLIST,
  reference="Vantor KPX Agent Technology Guide - Troubleshooting the DSM",
  )


# --- Writing rules --------------------------------------------------------------------------

Q("at.w13-rule-calendar-interval",
  type="single_answer",
  question="The disk rule for the node lab05 must apply only at night, using the calendar NIGHTS, "
           "and must poll every 300 seconds instead of every 60. Where do you set both?",
  answers=[
      W("NIGHTS in the rule, and the poll interval in the Agent View of lab05"),
      W("Both in a message record that names the node lab05"),
      W("Both in the Object Store of lab05, through awservices"),
      R("In the rule itself: name NIGHTS and an interval of 300 seconds, then run kpxdsm -reload"),
  ],
  explanation=W13_RULE_PARTS,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.w13-rule-can-name",
  type="multi_answer",
  question="Besides the agent attribute that it maps, which three of these can a rule of management "
           "policy name? (Choose three.)",
  answers=[
      R("The status that each state of the attribute gives the managed object"),
      W("A threshold for the attribute"),
      R("A poll interval"),
      W("A message action such as ALERT"),
      R("A calendar that limits when the rule is applied"),
  ],
  explanation=W13_RULE_PARTS,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.w13-rule-names-no-node",
  type="single_answer",
  question="A rule in disks.kpol maps the Critical state of the system agent's disk attribute to "
           "Major and names no node. To which nodes does it apply?",
  answers=[
      W("To no node until a node is named in it"),
      R("To every node of the DSM's domain whose system agent has that attribute"),
      W("To every host in the COR, whatever its domain"),
      W("Only to the nodes in the same 2-D Map folder as the management server"),
  ],
  explanation=W13_RULE_NODES,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.w13-rule-one-node-stricter",
  type="single_answer",
  question="A full disk must make the object of every node in the domain Major, but the object of "
           "db01 Critical. How do you write the policy?",
  answers=[
      R("A rule naming no node that maps it to Major, and a rule naming db01 that maps it to "
        "Critical"),
      W("A rule naming no node that maps it to Major, and a lower disk threshold on db01"),
      W("A rule naming db01 that maps it to Critical; the other nodes are Major by default"),
      W("Two rules naming no node, one for Major and one for Critical"),
  ],
  explanation=W13_RULE_NODES,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )


# --- What the DSM polls ---------------------------------------------------------------------

Q("at.w13-polls-named-attributes",
  type="single_answer",
  question="The system agent of app01 has forty attributes in its MIB, and the rules loaded by the "
           "DSM name three of them. Which attributes of app01 does the DSM poll?",
  answers=[
      W("All forty, every 60 seconds"),
      W("Only those whose state is not Normal"),
      W("None: the system agent sends all forty by itself"),
      R("Only the three that the rules name"),
  ],
  explanation=W13_POLLED,
  reference="Vantor KPX Agent Technology Guide - Polling",
  )

Q("at.w13-new-rule-polls",
  type="single_answer",
  question="kpxdsm -reload has loaded a new rule for the memory attribute of the system agent. What "
           "does the DSM do from now on that it did not do before?",
  answers=[
      W("It writes a memory threshold into the Object Store of each node"),
      R("It polls the memory attribute on the nodes of its domain at the rule's interval"),
      W("It restarts the system agent of every node in its domain"),
      W("It has Auto Discovery find the nodes of its domain again"),
  ],
  explanation=W13_POLLED,
  reference="Vantor KPX Agent Technology Guide - Polling",
  )


# --- Domains --------------------------------------------------------------------------------

Q("at.w13-share-load-two-dsms",
  type="single_answer",
  question="The DSM on kpxmgr01 has 600 agent nodes in its domain and can no longer keep up with its "
           "polls. A second management server, kpxmgr02, now runs a DSM as well. How do you share "
           "the load?",
  answers=[
      W("Put every node into both domains, so that each DSM polls half as often"),
      W("Copy the .kpol files of kpxmgr01 to every agent node"),
      R("Move part of the nodes from the domain of the DSM on kpxmgr01 into that of the DSM on "
        "kpxmgr02"),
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

Q("at.w13-move-policy-files",
  type="single_answer",
  question="Management moves from kpxmgr01 to the new server kpxmgr02. You have copied the COR with "
           "kpxrexp and kpxrimp. What else must you copy so that the DSM on kpxmgr02 applies the "
           "same management policy?",
  answers=[
      W("The Object Store of every agent node"),
      R("The .kpol files of the DSM on kpxmgr01"),
      W("The thresholds of every agent, from its Agent View"),
      W("Nothing: kpxrexp has exported the policy with the COR"),
  ],
  explanation="kpxrexp exports the content of the COR as a text file, and kpxrimp imports it.\n"
              "Management policy is no COR content: it is a set of .kpol files.\n"
              "They are kept on the management server, where the DSM loads them.\n"
              "So copy them from kpxmgr01 to kpxmgr02 as files of their own.\n"
              "Then start the DSM on kpxmgr02, or run kpxdsm -reload there, to load them.\n"
              "Assign the agent nodes to the domain of the DSM on kpxmgr02 as well.\n"
              "Thresholds and MIB definitions stay in the Object Store of each node.\n"
              "The agent nodes keep them, so nothing needs copying there.\n"
              "Background pictures of the 2-D Map are copied separately too.",
  reference="Vantor KPX Administrator Guide",
  clue="Policy is in files",
  )

Q("at.w13-rule-node-other-domain",
  type="single_answer",
  question="A rule in a .kpol file of the DSM on kpxmgr01 names the node db07, but db07 is in the "
           "domain of the DSM on kpxmgr02. What does the DSM on kpxmgr01 do with this rule?",
  answers=[
      W("It polls db07 and sends the status to the DSM on kpxmgr02"),
      W("It adds db07 to its own domain"),
      W("It sends the rule to the agent ORB of db07"),
      R("Nothing: it polls and applies policy only to the nodes of its own domain"),
  ],
  explanation="A DSM polls only the agent nodes of its domain.\n"
              "A rule naming db07 does nothing on kpxmgr01: \n"
              "db07 is in the domain of kpxmgr02.\n"
              "Only the DSM on kpxmgr02 polls db07.\n"
              "It applies its own .kpol files to it.\n"
              "Put the rule into a .kpol file there.\n"
              "Then run kpxdsm -reload on kpxmgr02.",
  reference="Vantor KPX Agent Technology Guide",
  )


# --- Starting the DSM -----------------------------------------------------------------------

Q("at.w13-start-reads-policy",
  type="single_answer",
  question="The DSM on kpxmgr01 was stopped over the weekend, and meanwhile a rule of disks.kpol was "
           "changed. No one ran kpxdsm -reload. Which rules does the DSM apply once it is started on "
           "Monday?",
  answers=[
      R("The rules of disks.kpol as changed, read when it started"),
      W("The rules it had loaded before it stopped, until kpxdsm -reload is run"),
      W("No rules until the agent services of every node have been restarted"),
      W("The rules kept in the Object Store of each agent node"),
  ],
  explanation=W13_DSM_START,
  reference="Vantor KPX Agent Technology Guide",
  clue="Starting rereads policy",
  )

Q("at.w13-start-does-two",
  type="multi_answer",
  question="The DSM on kpxmgr01 is started again after an hour of maintenance. Which two of these "
           "does it do? (Choose two.)",
  answers=[
      W("It restarts the agent services of every node in its domain"),
      R("It loads the .kpol files of its management policy"),
      W("It runs Auto Discovery to find the nodes of its domain again"),
      R("It polls the agents of the nodes in its domain and brings their status up to date"),
  ],
  explanation=W13_DSM_START,
  reference="Vantor KPX Agent Technology Guide - Starting the DSM",
  )


# --- Messages from the DSM ------------------------------------------------------------------

Q("at.w13-act-on-critical",
  type="multi_answer",
  question="When the DSM sets db02 to Critical, the script restart_db must run on the management "
           "server and the job REPORT must start. Which two do you set up? (Choose two.)",
  answers=[
      W("A policy rule with a COMMAND action for restart_db"),
      R("A message record that matches the DSM's message, with a COMMAND action for restart_db"),
      W("A threshold in the Agent View of db02 that names the job REPORT"),
      R("A message trigger of Workload Management that starts REPORT on the same message"),
      W("A trigger on the change of colour of the db02 icon"),
  ],
  explanation=W13_DSM_MESSAGES,
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  )

Q("at.w13-message-truths",
  type="multi_answer",
  question="Which two statements about the state-change messages the DSM sends to Event "
           "Management are true? (Choose two.)",
  answers=[
      W("They are SNMP traps that reach port 162"),
      W("They reach Event Management before the DSM writes the status into the COR"),
      R("The DSM sends one each time a status changes, not one for each poll"),
      W("A SUPPRESS action on them keeps the icon from changing colour"),
      R("Message records match them by text, node and severity like any other message"),
  ],
  explanation=W13_DSM_MESSAGES,
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  )


# --- The domain is no folder ----------------------------------------------------------------

Q("at.w13-folder-no-domain",
  type="single_answer",
  question="On the 2-D Map you drag the icon of app04 into the folder Production, whose other nodes "
           "are all in the domain of the DSM. Does the DSM now poll the agents of app04?",
  answers=[
      W("Yes: a node in a folder of watched nodes joins their domain"),
      W("Yes, but only after kpxdsm -reload"),
      R("No: only assigning app04 to the DSM's domain makes the DSM poll it"),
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

Q("at.w13-domain-members",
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


# --- Trying out a rule ----------------------------------------------------------------------

Q("at.w13-kpxevt-no-status",
  type="single_answer",
  question="To try out a new rule that maps the Critical state of the database agent on db02 to "
           "Critical, an operator runs kpxevt -n db02 -s Critical DBDOWN. What happens to the icon "
           "of db02?",
  answers=[
      W("It turns red, since the message names db02 and Critical"),
      W("It turns red, but only if kpxdsm -reload was run before"),
      R("Nothing: the message reaches the Event Console, but the DSM never sees it"),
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


# --- Poll intervals -------------------------------------------------------------------------

Q("at.w13-interval-of-rule",
  type="single_answer",
  question="In disks.kpol the disk rule names a poll interval of 300 seconds. Another rule, for the "
           "database agent of db01, names 30 seconds. How often does the DSM poll the database "
           "agent attribute of db01?",
  answers=[
      W("Every 300 seconds, the longest interval named for the node"),
      W("Every 60 seconds, the default"),
      W("Every 165 seconds, the average of the two"),
      R("Every 30 seconds"),
  ],
  explanation=W13_INTERVAL_PER_RULE,
  reference="Vantor KPX Agent Technology Guide - Poll Intervals",
  )

Q("at.w13-interval-none-named",
  type="single_answer",
  question="A .kpol file holds three rules: two name a poll interval of 120 seconds, the third names "
           "none. How often does the DSM poll the attribute of the third rule?",
  answers=[
      R("Every 60 seconds"),
      W("Every 120 seconds, like the other rules of the file"),
      W("Never, until the rule names an interval"),
      W("Only when its agent sets a new state"),
  ],
  explanation=W13_INTERVAL_PER_RULE,
  reference="Vantor KPX Agent Technology Guide - Poll Intervals",
  )


# --- kpxdsm -reload -------------------------------------------------------------------------

Q("at.w13-reload-next-poll",
  type="single_answer",
  question="The attribute of the database agent on db02 has been Critical for an hour, and its rule "
           "maps this state to Major with a poll interval of 300 seconds. You change the rule to map "
           "it to Critical and run kpxdsm -reload. When does db02 turn red?",
  answers=[
      W("At once, while kpxdsm -reload runs"),
      R("At the next poll of the attribute, within 300 seconds"),
      W("Only when the agent sets the state again after a return to Normal"),
      W("After the agent services of db02 have been restarted"),
  ],
  explanation=W13_RELOAD_KEEPS,
  reference="Vantor KPX Command Reference - kpxdsm",
  )

Q("at.w13-reload-keeps-states",
  type="single_answer",
  question="Does kpxdsm -reload clear the states that the DSM keeps for the nodes of its domain?",
  answers=[
      W("Yes: every node turns grey until its agents are polled again"),
      W("Yes, and the agents must then send their states again"),
      W("No, but it resets the thresholds of the agents"),
      R("No: it keeps them and applies changed rules from each attribute's next poll"),
  ],
  explanation=W13_RELOAD_KEEPS,
  reference="Vantor KPX Command Reference - kpxdsm",
  )


# --- Threshold and poll interval ------------------------------------------------------------

Q("at.w13-threshold-earlier-warning",
  type="single_answer",
  question="The disks of ntsrv07 fill up fast. The operators want its system agent to set a Warning "
           "state at 70 percent used instead of 85. What do you change?",
  answers=[
      W("The poll interval of the disk rule in disks.kpol"),
      R("The disk threshold in the Agent View of ntsrv07"),
      W("The rule of disks.kpol that maps Warning to a status"),
      W("The calendar named by the disk rule"),
  ],
  explanation=W13_THRESHOLD_INTERVAL,
  reference="Vantor KPX Agent Technology Guide - Thresholds",
  )

Q("at.w13-which-needs-reload",
  type="single_answer",
  question="You raise a disk threshold of ntsrv07 in its Agent View and shorten the poll interval of "
           "the disk rule in disks.kpol. Which of the two changes needs kpxdsm -reload before it "
           "counts?",
  answers=[
      W("Only the raised threshold"),
      W("Both of them"),
      W("Neither of them"),
      R("Only the shorter poll interval"),
  ],
  explanation=W13_THRESHOLD_INTERVAL,
  reference="kb3215.htm Polling",
  )


# --- A rule and a node without its agent ----------------------------------------------------

Q("at.w13-rule-agent-missing",
  type="single_answer",
  question="A rule that names no node maps the Critical state of the database agent to Critical. The "
           "file server fs02 in the DSM's domain runs only the system agent. What does this rule do "
           "for fs02?",
  answers=[
      R("Nothing: fs02 has no database agent, so there is nothing to poll"),
      W("It makes fs02 Unknown (grey), since the attribute cannot be read"),
      W("It makes fs02 Critical, since no database answers"),
      W("It installs the database agent on fs02 at the next poll"),
  ],
  explanation="A rule that names no node applies to every node of the domain: \n"
              "the DSM polls its attribute wherever that agent runs.\n"
              "fs02 runs no database agent.\n"
              "So there is no attribute to poll there.\n"
              "The rule gives fs02 no status.\n"
              "Its system agent counts through rules of its own.\n"
              "Only Setup installs agents, never the DSM.",
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )


# --- Which changes need kpxdsm -reload ------------------------------------------------------

Q("at.w13-reload-which-two",
  type="multi_answer",
  question="Which two of these changes take effect only after kpxdsm -reload has run? (Choose two.)",
  answers=[
      W("A disk threshold raised in the Agent View of ntsrv05"),
      R("A new rule added to disks.kpol"),
      W("An hour added to the calendar NIGHTS, which a rule names"),
      R("A poll interval changed in a rule that was loaded before"),
  ],
  explanation="kpxdsm -reload makes the DSM read its .kpol files again.\n"
              "The DSM does not reread them by itself while it runs.\n"
              "So a new rule, or a changed poll interval, counts only after the reload.\n"
              "A threshold is no part of policy: it is kept in the Object Store of the node.\n"
              "Changed in the Agent View, it counts on the node at once.\n"
              "A calendar belongs to Calendar Management, not to the .kpol file.\n"
              "The rule only names it, so a change to the calendar counts at once.\n"
              "Jobs and message records that name it follow the change at once too.\n"
              "Only the .kpol files themselves need the reload.",
  reference="Vantor KPX Command Reference - kpxdsm",
  )


# --- Node and severity of the DSM's message -------------------------------------------------

Q("at.w13-message-severity",
  type="single_answer",
  question="The log agent of fin01 sets a Warning state, and a rule maps this state to Major. Which "
           "severity does the DSM's message about the change of fin01 carry?",
  answers=[
      W("Warning"),
      R("Major"),
      W("Critical"),
      W("Normal"),
  ],
  explanation=W13_MESSAGE_SEVERITY,
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  )

Q("at.w13-alert-record-criteria",
  type="single_answer",
  question="Whenever the DSM sets db02 to Critical, a person must be alerted. Which match criteria "
           "should the message record with the ALERT action name?",
  answers=[
      W("Node kpxmgr01, where the DSM runs, and severity Critical"),
      W("Node db02 and severity Fatal"),
      R("Node db02 and severity Critical"),
      W("Node db02 and severity Warning"),
      W("Node db02 and severity Unknown"),
      W("No node and severity Major"),
  ],
  explanation=W13_MESSAGE_SEVERITY,
  reference="Vantor KPX Enterprise Management Guide - Message Records",
  )


# --- Past changes of status -----------------------------------------------------------------

Q("at.w13-where-past-changes",
  type="single_answer",
  question="db02 turned Critical at 02:10 last night and Normal again at 02:25. Where can the "
           "morning operator see these two changes?",
  answers=[
      W("On the 2-D Map, in the colour of the db02 icon"),
      W("In the Node View of db02"),
      W("In the Object Browser, in the properties of db02"),
      R("On the Event Console, in the DSM's messages about the changes"),
  ],
  explanation=W13_STATUS_HISTORY,
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  )

Q("at.w13-map-shows-now",
  type="single_answer",
  question="Why does the 2-D Map not show the operators that db02 was Critical for a quarter of an "
           "hour during the night?",
  answers=[
      R("The map shows only the current status kept in the COR"),
      W("The DSM writes no status into the COR at night"),
      W("An icon stays red only while someone watches the map"),
      W("The DSM reports changes at night only as SNMP traps"),
  ],
  explanation=W13_STATUS_HISTORY,
  reference="Vantor KPX WorldView User Guide - 2-D Map",
  )


# --- Where kpxdsm -reload acts --------------------------------------------------------------

Q("at.w13-reload-wrong-server",
  type="single_answer",
  question="An operator edits disks.kpol on kpxmgr01 and then runs kpxdsm -reload on kpxmgr02, which "
           "runs a DSM of its own. The DSM on kpxmgr01 keeps applying the old rule. Why?",
  answers=[
      W("kpxdsm -reload needs the agent services of every node stopped first"),
      R("kpxdsm -reload made the DSM on kpxmgr02 read its own files, not the DSM on kpxmgr01"),
      W("The changed rule must also be copied to the Object Store of every node"),
      W("Changed rules count only after Auto Discovery has run again"),
  ],
  explanation="kpxdsm -reload makes the DSM of the server it runs on read that server's .kpol files "
              "again. Run on kpxmgr02, it reloaded the policy of the DSM there; for the changed "
              "disks.kpol, run \"kpxdsm -reload\" on kpxmgr01, where that DSM and its files are.",
  reference="Vantor KPX Command Reference - kpxdsm",
  )
