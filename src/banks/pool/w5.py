# Pool questions first asked by private1 (test 41392) as records 65-71, 73-74, 76, 81-83, 92,
# 96-98, 100, 106-112, 114-116, 118-120 and 122. "\n" is a line break; two blanks in a row are
# deliberate (see AUTHORING.md).

# Explanations shared word for word by two questions each.
_TICKETS = (
    "Problem Management keeps problem tickets. An operator can open one by hand, after a phone "
    "call for instance, and the ALERT action of a message record can open one when it notifies a "
    "person.\n"
    "A ticket stays open until someone closes it: it does not close itself when the fault is "
    "fixed or its message stops.")

_KPXEVT = (
    "kpxevt sends a message to Event Management from the command line.  The option -n names the "
    "node the message is to come from, -s its severity, and the text comes last, in quotes when "
    "it holds blanks.\n"
    "Without quotes the blank splits QUEUE FULL into two arguments. The order of -n and -s does "
    "not matter.")

_EM_FUNCTIONS = (
    "Event Management handles messages: message records match them, message actions say what "
    "to do, and the Event Console shows them.\n"
    "Workload Management runs jobs, grouped in jobsets, started by triggers and held back by "
    "predecessors.\n"
    "Access rules and modes such as WARN belong to Security Management, problem tickets to "
    "Problem Management.")


# --- Enterprise Management ------------------------------------------------------------------

Q("em.w5-policy-calendar-night",
  type="single_answer",
  question="A management policy rule for the disks of the backup server names the calendar "
           "DAYTIME, which covers every day from 07:00 to 19:00. At 23:00 a disk of that server "
           "passes its threshold. Does the DSM apply the rule at 23:00?",
  answers=[
      R("No; a policy that names a calendar applies only at the calendar's times"),
      W("Yes; calendars limit message records and jobs, but not policy"),
      W("Yes, but the DSM holds the new status back until 07:00"),
      W("No; the system agent stops watching the disk outside DAYTIME"),
  ],
  explanation="Message records, jobs and management policy can all name a calendar, and each is "
              "active only at its calendar's times.  At 23:00 DAYTIME is closed, so the DSM does "
              "not apply the rule; the calendar limits the policy, not the system agent, which "
              "goes on watching the disk.",
  reference="Vantor KPX Enterprise Management Guide - Calendars and Policy",
  )

Q("em.w5-jobs-start-together",
  type="single_answer",
  question="A jobset is scheduled for 01:00. Its jobs EXTRACT and IMPORT name no predecessor, "
           "TRANSFORM names EXTRACT as its predecessor and LOAD names TRANSFORM. Which jobs start "
           "at 01:00?",
  answers=[
      W("EXTRACT only"),
      W("IMPORT only"),
      W("All four jobs"),
      R("EXTRACT & IMPORT"),
      W("EXTRACT & TRANSFORM"),
      W("TRANSFORM only"),
  ],
  explanation="At 01:00 every job of the jobset is due, but a predecessor must end before its "
              "successor starts.  EXTRACT and IMPORT have none, so both start at once; TRANSFORM "
              "waits for EXTRACT to end and LOAD for TRANSFORM, so the chain runs on after 01:00 "
              "without anyone starting a job by hand.",
  reference="Vantor KPX Enterprise Management Guide - Predecessors",
  )

Q("em.w5-calendar-change-reach",
  type="single_answer",
  question="The message record for PRINTER* names the calendar NIGHTSHIFT. You widen NIGHTSHIFT "
           "so that it begins at 20:00 instead of 22:00. Which definitions does this change "
           "affect?",
  answers=[
      R("Every message record, job and policy that names NIGHTSHIFT"),
      W("Only the message record for PRINTER*, the first to name the calendar"),
      W("Every message record of the management server, whether it names a calendar or not"),
      W("Every job of Workload Management that runs at night"),
  ],
  explanation="A calendar is defined once in Calendar Management and named by the definitions "
              "that use it, so a change to NIGHTSHIFT reaches every message record, job and "
              "management policy that names it, the record for PRINTER* among them.\n"
              "Definitions that name no calendar or another one are not touched: a night job that "
              "does not name NIGHTSHIFT keeps its times.",
  reference="Vantor KPX Enterprise Management Guide - Calendar Management",
  )

Q("em.w5-start-then-status",
  type="single_answer",
  question="After a cold backup of the repository database you want the Enterprise Management "
           "services running again, and you want to see that each of them has started. Which "
           "commands do you run, in this order?",
  answers=[
      R("kpxstart, then kpxstatus"),
      W("kpxstatus, then kpxstart"),
      W("awservices start, then awservices status"),
      W("kpxcor -check, then kpxstop"),
  ],
  explanation="kpxstart starts the Enterprise Management services of the management server and "
              "kpxstatus lists them with their state, so you run them in that order.  awservices "
              "manages the agent services of an agent node, kpxcor -check verifies the repository "
              "and kpxstop stops the services.",
  reference="Vantor KPX Command Reference - kpxstart",
  )

Q("em.w5-ticket-stays-open",
  type="single_answer",
  question="An ALERT action opened a problem ticket when the message DISK FULL arrived from "
           "ntsrv07. The disk has since been cleaned up and the message no longer comes. What "
           "happens to the ticket?",
  answers=[
      R("It stays open until someone closes it"),
      W("Problem Management closes it as soon as the message stops"),
      W("The DSM closes it when the state of the disk is Normal again"),
      W("It is closed when the message is removed from the Event Console"),
  ],
  explanation=_TICKETS,
  reference="Vantor KPX Enterprise Management Guide - Problem Tickets",
  )

Q("em.w5-ticket-truths",
  type="multi_answer",
  question="A help desk is moving its fault records to Problem Management.  Which three statements "
           "about problem tickets are true? (Choose three.)",
  answers=[
      R("An operator can open a ticket by hand"),
      R("The ALERT action of a message record can open a ticket"),
      R("A ticket stays open until someone closes it"),
      W("A ticket closes itself when its message stops coming"),
  ],
  explanation=_TICKETS,
  reference="Vantor KPX Enterprise Management Guide - Problem Tickets",
  )

Q("em.w5-dsm-messages-matched",
  type="single_answer",
  question="The DSM sends a message to Event Management whenever the state of a managed object "
           "changes. True or false: a message record can match such a message and run its actions "
           "for it, like any other message.",
  answers=[
      R("True"),
      W("False"),
  ],
  explanation="True. The DSM sends state changes to Event Management as messages, so they reach "
              "the Event Console and message records match them by text, node and severity like "
              "messages from any other source; an ALERT action can, for instance, notify the "
              "person on call when a server turns Critical.",
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  )

Q("em.w5-message-trigger",
  type="single_answer",
  question="The job PROCESSORDERS of Workload Management must start each time the message ORDERS "
           "READY reaches Event Management, and it must stay a job of its jobset, so that its "
           "successors wait for it. What do you define?",
  answers=[
      R("A message trigger on ORDERS READY for the job PROCESSORDERS"),
      W("A message record for ORDERS READY with a SEND action to the jobset"),
      W("A file trigger named ORDERS READY"),
      W("A predecessor named ORDERS READY for PROCESSORDERS"),
  ],
  explanation="A trigger starts a job when a file arrives, a message arrives or another job "
              "ends.  A message trigger on ORDERS READY starts PROCESSORDERS each time that "
              "message arrives.\n"
              "\n"
              "A file trigger waits for a file, and a predecessor is always a job. SEND copies a "
              "message to the Event Console of another node; it starts no job.",
  reference="Vantor KPX Enterprise Management Guide - Triggers",
  )

Q("em.w5-kpxevt-node-option",
  type="single_answer",
  question="An operator runs kpxevt with the options -n ntsrv05 -s Warning and the message text "
           "QUEUE FULL in quotes. What does the option -n ntsrv05 give?",
  answers=[
      R("The node from which the message is to come"),
      W("The node whose Event Console alone receives the message"),
      W("The name of the message record that must handle the message"),
      W("The node on which the message is stored until an operator reads it"),
  ],
  explanation=_KPXEVT,
  reference="Vantor KPX Command Reference - kpxevt",
  )

Q("em.w5-kpxevt-unquoted",
  type="single_answer",
  question="An operator types the following command, meant to send the message QUEUE FULL with "
           "the severity Warning as if it came from ntsrv05. What is wrong with it?\n"
           "kpxevt -n ntsrv05 -s Warning QUEUE FULL",
  answers=[
      R("The message text holds a blank, so it must be written in quotes"),
      W("The severity must be given before the node"),
      W("kpxevt cannot send a message on behalf of another node"),
      W("The message text must come before the options"),
  ],
  explanation=_KPXEVT,
  reference="Vantor KPX Command Reference - kpxevt",
  )

Q("em.w5-trigger-waits-predecessor",
  type="single_answer",
  question="The job LOAD has a trigger on the file /in/sales.csv and names TRANSFORM as its "
           "predecessor. The file arrives at 02:00, while TRANSFORM runs until 02:30. When does "
           "LOAD start?",
  answers=[
      R("At 02:30, when TRANSFORM has ended"),
      W("At 02:00, when the file arrives"),
      W("Never, since a job with a trigger cannot have a predecessor"),
      W("At the next arrival of the file after 02:30"),
  ],
  explanation="The trigger makes LOAD due at 02:00, but a predecessor must end before its "
              "successor starts.  LOAD therefore waits, and starts at 02:30 when TRANSFORM has "
              "ended.\n"
              "A job can have both: the trigger says when it is due, the predecessor which job "
              "must have ended before it runs.",
  reference="Vantor KPX Enterprise Management Guide - Predecessors and Triggers",
  )

Q("em.w5-no-node-any-node",
  type="single_answer",
  question="A message record has the text pattern *TIMEOUT* and names no node. Does it match the "
           "message LINK TIMEOUT from the node ntsrv07?",
  answers=[
      R("Yes"),
      W("No"),
  ],
  explanation="Yes. A record that names no node matches its text from any node, and *TIMEOUT* "
              "matches every text that holds TIMEOUT, since each * may stand for any number of "
              "characters, none included.",
  reference="Vantor KPX Enterprise Management Guide - Matching Messages",
  )

Q("em.w5-job-calendar-sunday",
  type="single_answer",
  question="The job BACKUP names the calendar WORKDAYS (Monday to Friday, 07:00 to 19:00), and its "
           "schedule makes it due every day at 18:00.\n"
           "Does BACKUP start on Sunday at 18:00?",
  answers=[
      W("Yes"),
      R("No"),
  ],
  explanation="No.  A job that names a calendar starts only at that calendar's times. Sunday lies "
              "outside WORKDAYS, so the schedule comes due but the job does not start; from Monday "
              "to Friday 18:00 lies inside the calendar and the job runs.",
  reference="Vantor KPX Enterprise Management Guide - Using Calendars",
  )

Q("em.w5-record-parts",
  type="multi_answer",
  question="You write a message record for the text pattern PAYROLL FAILED* from the node fin01. "
           "Which four of these can the record hold? (Choose four.)",
  answers=[
      R("10 DISPLAY highlighted\n"
        "\n"
        "20 ALERT helpdesk"),
      R("The severity Critical as a match criterion"),
      R("The calendar OFFICEHOURS"),
      R("A COMMAND action that runs a restart script"),
      W("A predecessor job that must end first"),
      W("A management policy rule with its poll interval"),
  ],
  explanation="A message record holds match criteria (a text pattern and, where needed, a node and "
              "a severity) and numbered message actions that run in order, and it can name a "
              "calendar of Calendar Management.\n"
              "Predecessors belong to the jobs of Workload Management, and poll intervals to the "
              "rules of management policy that the DSM loads, not to message records.",
  reference="Vantor KPX Enterprise Management Guide - Message Records",
  clue="Think of criteria, actions and calendars here.",
  )

Q("em.w5-severity-mismatch",
  type="single_answer",
  question="A message record names the severity Critical and the text pattern DB*, and no node. "
           "The message DB SLOW arrives from ntsrv05 with the severity Warning. What happens?",
  answers=[
      R("The record does not act, and the message reaches the Event Console as usual"),
      W("The record runs its actions, since the text matches"),
      W("The record raises the message to Critical and runs its actions"),
      W("The message is discarded, since no record matched it"),
  ],
  explanation="A message record acts only when a message meets every criterion it names.  The "
              "text matches DB* and any node is accepted, but Warning is not Critical, so the "
              "record does nothing. The message still reaches the Event Console, as every message "
              "does.",
  reference="Vantor KPX Enterprise Management Guide - Matching Messages",
  )

Q("em.w5-calendar-holds",
  type="single_answer",
  question="What does a calendar of Calendar Management hold?",
  answers=[
      R("Days and hours, under a name that records, jobs and policies can use"),
      W("The start times of the jobs of one jobset"),
      W("The messages that reached the Event Console on one day"),
      W("The dates on which problem tickets were opened and closed"),
  ],
  explanation="A calendar is a named set of days and hours. A message record, a job or a "
              "management policy that names it is active only at those times. Start times come "
              "from the schedules of jobs, and messages are shown on the Event Console.",
  reference="Vantor KPX Getting Started - Calendars",
  )

Q("em.w5-renumber-actions",
  type="single_answer",
  question="A message record has the actions 10 DISPLAY, 20 ALERT oncall and 30 COMMAND "
           "restart_db. The database must be restarted before the person on call is notified. "
           "What do you change?",
  answers=[
      R("Renumber the COMMAND action so that it comes before ALERT, as 15 for instance"),
      W("Nothing, since all the actions of a record run at the same time"),
      W("Give the COMMAND action the severity Critical"),
      W("Put ALERT in a jobset that names COMMAND as its predecessor"),
  ],
  explanation="The actions of a message record are numbered and run in the order of their "
              "numbers, whatever the order in which they were entered.\n"
              "Giving COMMAND a number between 10 and 20, such as 15, makes it run after DISPLAY "
              "and before ALERT.  Actions have no severity of their own, and predecessors belong "
              "to the jobs of Workload Management.",
  reference="Vantor KPX Enterprise Management Guide - Message Actions",
  )

Q("em.w5-event-management-parts",
  type="multi_answer",
  question="You sort the terms of a training course by function.  Which three of these belong to "
           "Event Management? (Choose three.)",
  answers=[
      R("Message records"),
      R("Message actions"),
      R("The Event Console"),
      W("Jobsets"),
      W("Access rules"),
  ],
  explanation=_EM_FUNCTIONS,
  reference="Vantor KPX Enterprise Management Guide - Event Management",
  )

Q("em.w5-workload-parts",
  type="multi_answer",
  question="Which three of these belong to Workload Management? (Choose three.)",
  answers=[
      R("Jobsets"),
      R("Triggers"),
      R("Predecessors"),
      W("Message actions"),
      W("Problem tickets"),
      W("Access modes such as WARN"),
  ],
  explanation=_EM_FUNCTIONS,
  reference="Vantor KPX Enterprise Management Guide - Workload Management",
  )

Q("em.w5-pattern-ends-with",
  type="single_answer",
  question="A message record has the text pattern *ERROR. Which of these message texts does it "
           "match?",
  answers=[
      W("ERROR 12"),
      R("DISK ERROR"),
      W("ERRORS"),
      R("ERROR"),
  ],
  explanation="The pattern\u2019s * stands for any number of characters, none included, so *ERROR "
              "matches every message text that ends with ERROR: DISK ERROR, and ERROR itself. "
              "ERROR 12 and ERRORS go on after ERROR, so they do not match; *ERROR* would match "
              "all four.",
  reference="Vantor KPX Enterprise Management Guide - Text Patterns     "
            "http://support.halmer.example.com/kpx/kb/kb3107.htm",
  )


# --- WorldView ------------------------------------------------------------------------------

Q("wv.w5-discovery-community-option",
  type="single_answer",
  question="The routers of the subnet 10.4.0.0 answer SNMP queries only for the community name "
           "netmon4, not for the one configured for Auto Discovery. Following the syntax in the "
           "clue, which command discovers them as routers?",
  answers=[
      R("kpxdisc -s 10.4.0.0 -c netmon4"),
      W("kpxdisc -c 10.4.0.0 -s netmon4"),
      W("kpxdisc -s netmon4 10.4.0.0"),
      W("kpxdisc -s 10.4.0.0"),
  ],
  explanation="The option -s names the subnet to search, and -c the community name that the SNMP "
              "queries of this run use instead of the configured one.\n"
              "With the configured name the routers answer the ping sweep but not SNMP, so "
              "kpxdisc -s 10.4.0.0 alone would create them as plain Host objects.",
  reference="Vantor KPX Command Reference - kpxdisc",
  clue="kpxdisc -s a.b.c.d [-c community_name]",
  )

Q("wv.w5-discovery-creates",
  type="single_answer",
  question="What does Auto Discovery create?",
  answers=[
      R("An object of the right class in the COR and an icon on the 2-D Map for each new device"),
      W("A Business Process View for each subnet it searches"),
      W("The agent services and a system agent on each device it finds"),
      W("A management policy file for each new agent node"),
  ],
  explanation="kpxdisc sends a ping sweep over each subnet you name and queries every address that "
              "answers with SNMP, using the configured community name, to learn what kind of "
              "device it is.  For each device that has no object in the COR yet, it creates an "
              "object of the right class, such as Router or Host, and an icon on the 2-D Map, in "
              "one folder per subnet.\n"
              "Auto Discovery installs nothing on the devices: the agent services come from an "
              "Agent installation of KPX Setup. It adds no members to Business Process Views, "
              "which the user fills, and it writes no policy, which is kept in the .kpol files "
              "that the DSM loads.",
  reference="Vantor KPX WorldView User Guide - Auto Discovery",
  )

Q("wv.w5-client-shows-agent-status",
  type="single_answer",
  question="A WorldView client was set up with a Client installation, so it runs no agent services. "
           "True or false: it can still show the current status of the agent nodes on the 2-D "
           "Map.",
  answers=[
      R("True"),
      W("False"),
  ],
  explanation="True.  WorldView reads statuses from the COR, where the DSM of the management "
              "server writes the status of each managed object after applying policy to the "
              "states that the agents report.\n"
              "The client talks only to kpxcor on port 7701; it needs no agent services of its "
              "own.",
  reference="Vantor KPX Getting Started - How Status Reaches WorldView",
  )


# --- Agent Technology -----------------------------------------------------------------------

Q("at.w5-change-threshold-tool",
  type="single_answer",
  question="The disk-space threshold of the system agent on the agent node ntsrv05 is too low and "
           "raises Warning states all day. Which tool do you use to change it?",
  answers=[
      R("Agent View (kpxagtview)"),
      W("Node View (kpxnodeview)"),
      W("The Object Browser of WorldView"),
      W("awservices on ntsrv05"),
  ],
  explanation="Agent View shows one agent's attributes and thresholds and lets you edit them; the "
              "thresholds are kept with the agent configuration on the node.  Node View only shows "
              "the states of all agents of a node, the Object Browser edits COR objects, and "
              "awservices starts and stops the agent services.",
  reference="Vantor KPX Agent Technology Guide - Agent View",
  )

Q("at.w5-snmp-gateway-fill",
  type="fill_in_the_blank",
  question="On an agent node, the agent service aws_snmpgw answers _____________ requests for the "
           "agents of the node and sends traps for them. Type the name of the protocol.",
  answers=[
      R("SNMP"),
  ],
  explanation="aws_snmpgw is the SNMP gateway of the node: it answers SNMP requests for the agents "
              "and sends their traps to the standard port 162.  It needs the agent ORB, which "
              "starts first.\n"
              "The other agent services are aws_orb, which carries every request between the "
              "agents, the DSM and managers, and aws_store, the Object Store.",
  reference="Vantor KPX Agent Technology Guide - Agent Services",
  )

Q("at.w5-object-store",
  type="single_answer",
  question="Which agent service of an agent node keeps the MIB definitions and the agent "
           "configuration of that node?",
  answers=[
      R("aws_store"),
      W("aws_orb"),
      W("aws_snmpgw"),
      W("aws_sysmon"),
      W("kpxcor"),
  ],
  explanation="aws_store is the Object Store: it holds the MIB definitions and the node's agent "
              "configuration, thresholds included. aws_orb carries the requests, aws_snmpgw "
              "answers SNMP, aws_sysmon is the system agent, and kpxcor is the COR service of the "
              "management server.",
  reference="Vantor KPX Agent Technology Guide - The Object Store",
  )

Q("at.w5-dsm-not-on-nodes",
  type="single_answer",
  question="True or false: every agent node runs a Domain State Manager of its own, which keeps "
           "the state of that node's managed objects.",
  answers=[
      W("True"),
      R("False"),
  ],
  explanation="False.  The DSM runs on the management server, not on the agent nodes, and keeps "
              "the state of every managed object of its domain, the agent nodes assigned to it.\n"
              "An agent node runs only the agent services (aws_orb, aws_store, aws_snmpgw) and its "
              "agents, which report their states through the agent ORB to the DSM.",
  reference="Vantor KPX Agent Technology Guide - Domain State Manager",
  )

Q("at.w5-awservices-status-node",
  type="single_answer",
  question="After a restart of the agent node ntsrv07 you want to make sure that its agent ORB, "
           "Object Store and SNMP gateway are running. Which command do you run on ntsrv07?",
  answers=[
      R("awservices status"),
      W("kpxstatus"),
      W("kpxdsm -reload"),
      W("kpxcor -check"),
  ],
  explanation="Run on the node, awservices status lists its agent services, aws_orb, aws_store "
              "and aws_snmpgw among them, and whether each one runs.  awservices start and stop "
              "act on the same ones.\n"
              "kpxstatus covers the Enterprise Management services of the management server, "
              "kpxdsm -reload makes the DSM read changed policy, and kpxcor -check verifies the "
              "COR.",
  reference="Vantor KPX Command Reference - awservices",
  )

Q("at.w5-dsm-reload-policy",
  type="single_answer",
  question="You have changed the poll interval in a rule of the policy file disks.kpol on the "
           "management server. What makes the DSM use the changed rule?",
  answers=[
      R("Run kpxdsm -reload"),
      W("Run awservices stop and awservices start on every agent node"),
      W("Import the file into the COR with kpxrimp"),
      W("Nothing; the DSM reads its policy files again at every poll"),
  ],
  explanation="The DSM reads management policy when it loads it, and kpxdsm -reload makes it read "
              "changed policy files. The agent services of the nodes hold no policy, and kpxrimp "
              "imports COR content, not .kpol files.",
  reference="Vantor KPX Command Reference - kpxdsm",
  )

Q("at.w5-dsm-domain",
  type="single_answer",
  question="In Agent Technology, what makes up the domain of a Domain State Manager?",
  answers=[
      R("The agent nodes assigned to it"),
      W("The subnets that Auto Discovery has searched"),
      W("The Windows domain of the management server"),
      W("The folders of the 2-D Map"),
  ],
  explanation="The domain of a DSM is the set of agent nodes assigned to it.  The DSM keeps the "
              "state of every managed object of those nodes, applies management policy to the "
              "states their agents report and updates the status in the COR; a node outside its "
              "domain is not watched by it.",
  reference="Vantor KPX Agent Technology Guide - DSM Domains",
  )

Q("at.w5-default-poll-interval",
  type="single_answer",
  question="A rule of management policy names no poll interval. How often does the DSM poll the "
           "agent attribute that the rule is about?",
  answers=[
      R("Every 60 seconds"),
      W("Every 30 seconds"),
      W("Every 5 minutes"),
      W("Only when the agent sends an SNMP trap"),
  ],
  explanation="A rule maps the state of an agent attribute to the status of the managed object and "
              "names the poll interval; when it names none, the DSM uses the default of 60 "
              "seconds.  To poll more or less often, set the interval in the rule and run kpxdsm "
              "-reload.",
  reference="Vantor KPX Agent Technology Guide - Management Policy",
  )


# --- Pre-installation -----------------------------------------------------------------------

Q("pre.w5-where-dsm-installed",
  type="single_answer",
  question="You plan to write management policy for a new site. Where does KPX Setup install the "
           "component that loads the policy files, and with which installation type?",
  answers=[
      R("On the management server, with a Full installation"),
      W("On every agent node, with an Agent installation"),
      W("On a WorldView workstation, with a Client installation"),
      W("On the management server, with a Client installation"),
  ],
  explanation="The DSM loads the .kpol policy files and runs on the management server; a Full "
              "installation puts it there with the management server and a WorldView client.  An "
              "Agent installation brings only the agent services, and a Client installation only "
              "WorldView and the consoles.",
  reference="Vantor KPX Installation Guide - Installation Types",
  )
