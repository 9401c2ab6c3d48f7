# Pool questions first asked as records 34-48 and 51-64 of private1 (test 41392); most of them are
# also asked by Vantor_basic1 (test 41507) or Vantor_agent (test 43749).
# "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

# Shared by two records each, word for word.
_POLICY_RULES = (
    "Management policy is kept in .kpol files of rules that the DSM loads. Each rule maps the "
    "state of an agent attribute to the status of a managed object and says how often the "
    "attribute is polled: every 60 seconds unless the rule names another interval. After you "
    "change a policy file, run kpxdsm -reload so that the DSM reads it again.")

_THRESHOLDS = (
    "An agent compares the attributes of its MIB with thresholds that are kept with the agent "
    "configuration in the Object Store of its own node, not in the COR or in policy files. The "
    "Agent View (kpxagtview) shows one agent's attributes and thresholds and lets you edit them; "
    "the Node View (kpxnodeview) only shows the states of all agents of a node.")

# --- WorldView ------------------------------------------------------------------------------

Q("wv.w4-discovery-folder-per-subnet",
  type="single_answer",
  question="Auto Discovery has just scanned the subnets 10.1.1.0, 10.1.2.0 and 10.1.3.0 for the "
           "first time. How does the 2-D Map show the devices it found?",
  answers=[
      R("In one folder per subnet, with an icon for each device found"),
      W("In one Business Process View per subnet"),
      W("In a single folder named after the management server"),
      W("In one folder per class, such as Host and Router"),
      W("Nowhere, until you drag each object from the Object Browser onto the map"),
  ],
  explanation="For each device that answers its ping sweep, kpxdisc creates an object of the right "
              "class in the COR and an icon on the 2-D Map, and it draws one folder per subnet to "
              "hold those icons.  Each folder shows the worst status of its members.\n"
              "Discovery never creates Business Process Views: you fill them yourself.",
  reference="Vantor KPX WorldView User Guide - Discovered Devices on the Map",
  )

Q("wv.w4-icon-in-two-folders",
  type="single_answer",
  question="The router rt01 must appear both in the folder Floor-1 and in the folder Backbone of "
           "the 2-D Map. How do you do this?",
  answers=[
      R("Put an icon of the same router object into both folders"),
      W("Create a second object for rt01 in the Object Browser"),
      W("Run Auto Discovery again so that it draws a second icon"),
      W("Export rt01 with kpxrexp and import it again with kpxrimp"),
  ],
  explanation="An icon on the 2-D Map is only a link to one COR object, and one object can have "
              "icons in several folders at once, each showing its current status. A second object "
              "would be another object with values of its own, discovery creates objects only for "
              "devices that have none yet, and kpxrexp and kpxrimp copy COR content between "
              "servers.",
  reference="Vantor KPX WorldView User Guide - Folders and Icons",
  )

# --- Agent Technology -----------------------------------------------------------------------

Q("at.w4-object-store",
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

Q("at.w4-dsm-two-truths",
  type="multi_answer",
  question="Which two statements about the Domain State Manager (DSM) are true? (Choose two.)",
  answers=[
      R("It runs on the management server"),
      R("It applies management policy to the states that agents report"),
      W("It runs on every agent node and watches the resources of that node"),
      W("It creates COR objects for the devices it finds on the network"),
  ],
  explanation="The DSM runs on the management server, keeps the state of every managed object of "
              "its domain and applies management policy to the states the agents report.\n"
              "The resources of a node are watched by the agents on that node, and objects for new "
              "devices are created by Auto Discovery.",
  reference="Vantor KPX Agent Technology Guide - The Domain State Manager",
  )

Q("em.w4-event-service-port",
  type="single_answer",
  question="Which TCP port does the event service of the management server use?",
  answers=[
      R("7702"),
      W("7701"),
      W("7703"),
  ],
  explanation="The event service of Enterprise Management uses port 7702.  Port 7701 belongs to "
              "the COR service kpxcor and 7703 to the DSM; the agent ORB of each agent node uses "
              "7704, and SNMP traps arrive on the standard port 162. A firewall between the parts "
              "of a site must let through the ports of the traffic that crosses it.",
  reference="Vantor KPX Installation Guide - Ports",
  )

Q("at.w4-awservices-start",
  type="multi_answer",
  question="Which three services does awservices start on an agent node before it starts the "
           "agents? (Choose three.)",
  answers=[
      R("aws_orb"),
      R("aws_store"),
      R("aws_snmpgw"),
      W("kpxcor"),
      W("The DSM"),
  ],
  explanation="awservices start starts the agent ORB aws_orb first, then the Object Store "
              "aws_store and the SNMP gateway aws_snmpgw, and only then the agents, such as "
              "aws_sysmon and aws_logmon. awservices stop works the other way round and stops the "
              "ORB last.\n"
              "\n"
              "kpxcor and the DSM are services of the management server, which awservices does not "
              "manage.",
  reference="Vantor KPX Agent Technology Guide - Starting the Agent Services",
  )

Q("at.w4-parts-of-agent-technology",
  type="multi_answer",
  question="Which four of these are parts of Agent Technology? (Choose four.)",
  answers=[
      R("The Domain State Manager"),
      R("The agent ORB"),
      R("The SNMP gateway"),
      R("The Node View"),
      W("The Event Console"),
      W("Auto Discovery"),
  ],
  explanation="Agent Technology is made up of the DSM on the management server and, on every agent "
              "node, the agent services (the agent ORB, the Object Store and the SNMP gateway) and "
              "the agents.  The Node View and the Agent View show their states.\n"
              "\n"
              "The Event Console belongs to Event Management and Auto Discovery to WorldView.",
  reference="Vantor KPX Getting Started - Agent Technology",
  )

Q("at.w4-dsm-reload",
  type="single_answer",
  question="You have changed a rule in a management policy file (.kpol) on the management server.  "
           "What must you do so that the DSM applies the changed rule?",
  answers=[
      R("Run kpxdsm -reload"),
      W("Run awservices stop and awservices start on every agent node"),
      W("Run kpxcor -check"),
      W("Nothing, since the DSM reads the file again at every poll"),
  ],
  explanation=_POLICY_RULES,
  reference="Vantor KPX Agent Technology Guide - Loading Management Policy",
  )

Q("at.w4-default-poll-interval",
  type="single_answer",
  question="A rule of management policy names no poll interval. How often does the DSM poll the "
           "agent attribute of that rule?",
  answers=[
      R("Every 60 seconds"),
      W("Every 30 seconds"),
      W("Every 5 minutes"),
      W("Only when kpxdsm -reload is run"),
  ],
  explanation=_POLICY_RULES,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.w4-policy-rule-maps",
  type="single_answer",
  question="What does a rule of management policy map?",
  answers=[
      R("The state of an agent attribute to the status of a managed object"),
      W("The text of a message to the actions of a message record"),
      W("A subnet to a folder of the 2-D Map"),
      W("A user or a group to the assets it may use"),
  ],
  explanation="A policy rule tells the DSM which status a managed object gets when an agent "
              "attribute reaches a given state, and how often to poll that attribute.\n"
              "Message texts are matched by the message records of Event Management, subnets become "
              "folders through Auto Discovery, and users and groups get their rights from Security "
              "Management.",
  reference="Vantor KPX Agent Technology Guide - Management Policy",
  )

Q("at.w4-threshold-store",
  type="single_answer",
  question="The system agent of the agent node ntsrv05 compares its MIB attributes with "
           "thresholds.  Where are these thresholds kept?",
  answers=[
      R("With the agent configuration in the Object Store of ntsrv05"),
      W("In the COR, as objects of a class Threshold"),
      W("In the .kpol policy files of the DSM"),
      W("In the message records of Event Management"),
      W("In the repository database of the management server"),
  ],
  explanation=_THRESHOLDS,
  reference="Vantor KPX Agent Technology Guide - Thresholds",
  )

Q("at.w4-edit-threshold",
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
  explanation=_THRESHOLDS,
  reference="Vantor KPX Agent Technology Guide - The Agent View",
  )

Q("at.w4-node-outside-domain",
  type="single_answer",
  question="Auto Discovery created an object for the server ntsrv07, and its agent services are "
           "running, but ntsrv07 has not been assigned to the domain of any DSM. Which status does "
           "its icon show?",
  answers=[
      R("Unknown (grey)"),
      W("Normal (green)"),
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

Q("at.w4-policy-calendar",
  type="single_answer",
  question="A management policy names the calendar WORKDAYS (Monday to Friday, 07:00 to 19:00). "
           "When does the DSM apply this policy?",
  answers=[
      R("Only on the days and at the hours of WORKDAYS"),
      W("Always, because calendars apply only to message records and jobs"),
      W("Only when kpxdsm -reload is run on a day of WORKDAYS"),
      W("Only outside the hours of WORKDAYS"),
  ],
  explanation="A management policy that names a calendar is applied by the DSM only at the "
              "calendar's times, just as a message record or a job that names a calendar is active "
              "only then. Outside Monday to Friday, 07:00 to 19:00, the DSM does not apply this "
              "policy; kpxdsm -reload only makes it read changed policy files.",
  reference="Vantor KPX Agent Technology Guide - Policy and Calendars",
  )

Q("at.w4-dsm-state-change",
  type="multi_answer",
  question="The DSM finds that the state reported for the disks of ntsrv05 now makes its object "
           "Critical.  Which two things does the DSM do? (Choose two.)",
  answers=[
      R("It updates the status of the object in the COR, so that its icon turns red"),
      R("It sends the state change to Event Management as a message"),
      W("It opens a problem ticket in Problem Management by itself"),
      W("It stops the agent services of ntsrv05 until the disk is cleaned up"),
  ],
  explanation="The DSM updates the status of the managed object in the COR, which WorldView shows "
              "at once, and sends the state change to Event Management as a message that reaches "
              "the Event Console. A ticket is opened only by hand or by the ALERT action of a "
              "message record that matches that message, and the DSM never stops agent services.",
  reference="Vantor KPX Agent Technology Guide -State Changes",
  )

# --- Enterprise Management ------------------------------------------------------------------

Q("em.w4-calendar-record-only",
  type="single_answer",
  question="The message record for the text pattern DISK* names the calendar NIGHTS. True or "
           "false: the jobs of Workload Management that name no calendar now also run only at the "
           "times of NIGHTS.",
  answers=[
      W("True"),
      R("False"),
  ],
  explanation="False. A calendar affects only the message record, job or policy that names it. The "
              "record for DISK* acts only at the times of NIGHTS, but jobs that name no calendar "
              "keep starting by their own schedules and triggers at any hour.",
  reference="",
  )

Q("em.w4-kpxevt-quotes",
  type="single_answer",
  question="You want to send the test message DISK FULL from the command line, as if it came from "
           "ntsrv05 with the severity Critical. Does the command kpxevt -n ntsrv05 -s Critical "
           "DISK FULL do what you want?",
  answers=[
      W("Yes"),
      R("No"),
  ],
  explanation="No.  kpxevt takes the message text last, and a text that holds blanks must be put in "
              "quotes: kpxevt -n ntsrv05 -s Critical \"DISK FULL\".\n"
              "Without the quotes the blank splits the text into two words on the command line, and "
              "kpxevt does not receive DISK FULL as one message text. The options -n and -s are "
              "right as they are.",
  reference="",
  )

Q("em.w4-ticket-stays-open",
  type="single_answer",
  question="The ALERT action of a message record opened a problem ticket when the message QA DB "
           "DOWN arrived. Ten minutes later the QA database is running again and the message QA DB "
           "UP arrives. What becomes of the ticket?",
  answers=[
      R("It stays open until someone closes it"),
      W("Event Management closes it when QA DB UP arrives"),
      W("It is deleted when QA DB DOWN scrolls off the Event Console"),
      W("The DSM closes it at its next poll"),
  ],
  explanation="A problem ticket stays open in Problem Management until someone closes it, whether "
              "it was opened by hand or by an ALERT action. A later message does not close it, the "
              "ticket does not depend on the message staying on the Event Console, and the DSM has "
              "nothing to do with tickets.",
  reference="Vantor KPX Enterprise Management Guide - Problem Tickets",
  clue="Quality Assurance",
  )

Q("em.w4-predecessor-never-starts",
  type="single_answer",
  question="In a jobset, the job EXTRACT has a trigger on the file /data/in/sales.csv. The job "
           "TRANSFORM names EXTRACT as its predecessor and has neither a schedule nor a trigger of "
           "its own. The file arrives at 14:00 and EXTRACT ends at 14:20. When does TRANSFORM "
           "start?",
  answers=[
      R("It does not start, because nothing starts it"),
      W("At 14:20, when EXTRACT ends"),
      W("At 14:00, together with EXTRACT"),
      W("At 14:20, but only if the file is still there"),
  ],
  explanation="It does not start.  A predecessor only holds its successor back: TRANSFORM may not "
              "start while EXTRACT has not ended, but the end of EXTRACT does not start TRANSFORM "
              "either. A job is started by a schedule or by a trigger, and TRANSFORM has neither, "
              "so it goes on waiting.\n"
              "The trigger on sales.csv belongs to EXTRACT alone: it starts EXTRACT at 14:00 and "
              "nothing else.\n"
              "To make TRANSFORM follow EXTRACT every time, give TRANSFORM a trigger on the end of "
              "EXTRACT, or a schedule of its own; keep EXTRACT as its predecessor if TRANSFORM "
              "must also wait for it whenever both jobs are due at the same time.",
  reference="Vantor KPX Enterprise Management Guide - Predecessors and Triggers",
  clue="A predecessor decides when a job may start, never whether it starts.",
  )

Q("em.w4-token-character",
  type="single_answer",
  question="In a message action, a token stands for a part of the message, such as the node that "
           "sent it or the first word of its text. With which character does every token begin?",
  answers=[
      W("$"),
      W("%"),
      W("#"),
      W("*"),
      R("&"),
  ],
  explanation="Every token begins with an ampersand, followed by a name such as NODE, USER or TEXT "
              "or by the number of a word of the message text.\n"
              "The * and the ? are the wildcards of a text pattern, not tokens, and $, % and # "
              "mean nothing special in a message action.",
  reference="Vantor KPX Enterprise Management Guide - Tokens",
  clue="Wildcards * and ? are for patterns.",
  )

Q("em.w4-kpxstart",
  type="single_answer",
  question=" After maintenance of the management server, which command starts the Enterprise "
           "Management services again?",
  answers=[
      R("kpxstart"),
      W("kpxstatus"),
      W("awservices start"),
      W("kpxdsm -reload"),
      W("kpxcor -check"),
  ],
  explanation="kpxstart starts the Enterprise Management services of the management server, kpxstop "
              "stops them and kpxstatus shows which of them run.  awservices start starts the agent "
              "services of an agent node, kpxdsm -reload makes the DSM read changed policy, and "
              "kpxcor -check verifies the repository.",
  reference="Vantor KPX Command Reference - kpxstart",
  )

Q("em.w4-three-records-match",
  type="multi_answer",
  question="The message DISK FULL ON D arrives from the node ntsrv05 with the severity Critical. "
           "Which three of these message records match it? (Choose three.)",
  answers=[
      R("Text pattern DISK*, no node, no severity"),
      R("Text pattern *FULL*, node ntsrv05"),
      R("Text pattern DISK FULL ON ?, severity Critical"),
      W("Text pattern DISK FULL, node ntsrv05"),
      W("Text pattern *FULL*, node ntsrv07"),
  ],
  explanation="A record matches when the message meets every criterion it names. DISK* and *FULL* "
              "fit the text, and in DISK FULL ON ? the ? stands for the one character D. The pattern "
              "DISK FULL has no wildcard and fits only that exact text, and the record for ntsrv07 "
              "names another node, so neither of these two matches.",
  reference="Vantor KPX Enterprise Management Guide - Matching Messages",
  )

Q("em.w4-token-severity",
  type="single_answer",
  question="A COMMAND action passes the severity of the message to a script that decides whom to "
           "call.  Which token do you write in the command?",
  answers=[
      R("&SEVERITY"),
      W("&NODE"),
      W("&USER"),
      W("&TEXT"),
      W("&TIME"),
  ],
  explanation="&NODE stands for the node that sent the message.\n"
              "&USER stands for the user named in the message.\n"
              "&TEXT stands for the whole message text.\n"
              "&TIME stands for the time of the message.\n"
              "\n"
              "&SEVERITY stands for the severity of the message, so the script receives Critical, "
              "Warning or whatever severity the message has.",
  reference="Vantor KPX Enterprise Management Guide - Tokens",
  )

Q("em.w4-token-second-word",
  type="single_answer",
  question="The message BACKUP FAILED ON TAPE2 matches a record whose COMMAND action holds the token "
           "&2. What does the token stand for here?",
  answers=[
      R("FAILED"),
      W("BACKUP"),
      W("TAPE2"),
      W("The second action of the record"),
  ],
  explanation="&1 is the first word of the message text and &2 the second one.",
  reference="Vantor KPX Enterprise Management Guide - Tokens",
  )

Q("em.w4-trigger-events",
  type="single_answer",
  question="A trigger of Workload Management starts a job when something happens. Which of these "
           "events can NOT be the event of a trigger?",
  answers=[
      R("The colour of a folder on the 2-D Map changes"),
      W("A file arrives"),
      W("A message comes in"),
      W("Another job ends"),
      W("Another job that an operator started by hand ends"),
  ],
  explanation="A trigger waits for one of three kinds of event: a file that arrives, a message that "
              "comes in, or the end of another job, however that job was started.  The colours of "
              "the 2-D Map belong to WorldView, and Workload Management does not watch them.",
  reference="Vantor KPX Enterprise Management Guide - Triggers",
  )

Q("em.w4-severity-mismatch",
  type="single_answer",
  question="A message record has the text pattern DB* and the severity Critical; its only action "
           "is an ALERT to the database administrator. The message DB CONNECTION LOST arrives with "
           "the severity Major. Is the administrator notified?",
  answers=[
      R("No, because the message does not have the severity that the record names"),
      W("Yes, because the text matches the pattern"),
      W("Yes, but only after the message has been raised to Critical"),
      W("No, because a record with an ALERT action must also name a node"),
  ],
  explanation="No. A message record acts only on messages that meet every criterion it names, and "
              "this one names the severity Critical. DB CONNECTION LOST fits DB*, but its severity "
              "is Major, so the ALERT does not run.\n"
              "The message still reaches the Event Console. To alert for Major messages too, "
              "leave the severity out of the record; a node is not needed.",
  reference="Vantor KPX Enterprise Management Guide - Message Severity",
  )

Q("em.w4-licence-grace",
  type="single_answer",
  question="KPX Setup was completed without a licence key. How long do the management services run "
           "without a valid key?",
  answers=[
      R("For a 30-day grace period"),
      W("For 7 days"),
      W("For 90 days"),
      W("They do not start at all until a key is entered"),
  ],
  explanation="Without a valid licence key the management services run for a 30-day grace "
              "period.  Add a key in time with the License Manager, kpxlic, and check it with "
              "kpxlic -list; a key can be entered during Setup or at any time later.",
  reference="Vantor KPX Installation Guide - Licence Keys",
  )

Q("em.w4-message-trigger",
  type="single_answer",
  question="The job RESTOCK must start whenever the message STOCK LOW reaches Event Management. What "
           "do you give the job?",
  answers=[
      R("A trigger on the message STOCK LOW"),
      W("A predecessor named STOCK LOW"),
      W("A calendar named STOCK LOW"),
      W("A jobset that holds only RESTOCK"),
  ],
  explanation="A trigger starts a job when something happens, and the arrival of a message is one "
              "of the events it can wait for, besides a file and the end of another job. A "
              "predecessor is always another job and only holds RESTOCK back, a calendar only "
              "limits the times at which a job may run, and a jobset only groups jobs.",
  reference="Vantor KPX Enterprise Management Guide - Message Triggers",
  )

Q("em.w4-agent-problem-ticket",
  type="single_answer",
  question="The operators want a problem ticket to be opened automatically whenever the system agent "
           "of ntsrv05 finds a disk over its threshold. What must be in place, besides the agent "
           "and the DSM?",
  answers=[
      R("A message record that matches the DSM's message about the state change and has an ALERT "
        "action"),
      W("An ALERT action in the management policy that the DSM loads"),
      W("A threshold in the Agent View that names Problem Management"),
      W("A Business Process View that holds ntsrv05"),
      W("Nothing more, since the DSM opens a ticket by itself for every Critical state"),
  ],
  explanation="The agent reports the new state to the DSM through the agent ORB. The DSM applies "
              "policy, updates the status of the object of ntsrv05 in the COR and sends the state "
              "change to Event Management as a message.  From there on it is an ordinary message: "
              "it reaches the Event Console, and a message record that matches it can act on it.\n"
              "A ticket is opened by hand in Problem Management or by the ALERT action of a message "
              "record, so the record with ALERT is what is missing.\n"
              "Policy rules map attribute states to statuses and hold no message actions, a "
              "threshold only decides when the state changes, a Business Process View only shows "
              "the worst status of its members, and the DSM opens no tickets itself.",
  reference="Vantor KPX Enterprise Management Guide - Problem Management",
  )
