# Pool questions first asked by private1 (test 41392) as records 93-95, 99, 101-105, 113, 144-149
# and 151-170. "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

# Explanations shared word for word by two questions each.
_WORKLOAD_START = (
    "Workload Management starts the jobs of its jobsets by schedules or by triggers. A "
    "trigger starts a job when something happens: a file arrives, a message comes in or another "
    "job ends.\n"
    "A predecessor is a job that must end before its successor may start. It holds the successor "
    "back but never starts it; it is always a job, not a file or a calendar.")

_BUSINESS_VIEWS = (
    "A Business Process View is a folder that groups the managed objects serving one business "
    "function, a web shop for instance, wherever they are: hosts, routers or database servers of "
    "different classes, from different subnets and folders of the 2-D Map. It is a COR object of "
    "the class BusinessView and shows on the map as one icon.\n"
    "Its status is the worst status among its members (status propagation): one Critical member "
    "turns the view red, and it is Normal only when all its members are.\n"
    "Auto Discovery creates no such views: it fills the COR and draws a folder per subnet; you "
    "build the views yourself. A subnet folder or a class of the Object Browser covers just "
    "one place or one kind of object.")

_SECURITY_MODES = (
    "Security Management has three modes for its access rules: WARN allows the access and only "
    "logs the violation, FAIL denies the access and logs it, and QUIET denies it without writing "
    "anything to the log.")


Q("pre.licence-list",
  type="single_answer",
  question=" After Setup you want to see which licence keys the management server holds. Which "
           "command lists them?",
  answers=[
      R("kpxlic -list"),
      W("kpxstatus -licence"),
      W("kpxsetup -keys"),
      W("kpxcor -check"),
  ],
  explanation="The License Manager kpxlic adds licence keys after Setup, and kpxlic -list shows "
              "every key it holds. Without a valid key the management services run for a 30-day "
              "\"grace period\" only. kpxstatus lists the services, kpxsetup installs components "
              "and kpxcor -check verifies the repository.",
  reference="Vantor KPX Installation Guide - Adding Licence Keys",
  )

Q("wv.root-class-property",
  type="single_answer",
  question="You want a new property to appear on every managed object in the COR, whatever its "
           "class.\n"
           "On which class do you define it?",
  answers=[
      R("ManagedObject"),
      W("Host"),
      W("BusinessView"),
      W("Segment"),
  ],
  explanation="Every class of the COR derives from the root class ManagedObject and inherits its "
              "properties.  A property defined on ManagedObject therefore appears on objects of "
              "every class.\n"
              "The class tree of the Object Browser starts at \"ManagedObject\"; Host, BusinessView "
              "and Segment are branches of it, so a property defined there reaches one branch only.",
  reference="Vantor KPX WorldView User Guide - Classes and Properties",
  )

Q("em.functions-four",
  type="multi_answer",
  question="Which four of these are functions of Enterprise Management on the management server? "
           "(Choose four.)",
  answers=[
      R("Event Management"),
      R("Calendar Management"),
      R("Workload Management"),
      R("Problem Management"),
      W("Auto Discovery"),
      W("Domain State Manager"),
  ],
  explanation="Enterprise Management is the set of services of the management server that kpxstart "
              "starts and kpxstop stops. It has five functions:\n"
              "Event Management brings every message to the Event Console and acts on it through "
              "message records.\n"
              "Calendar Management defines the days and hours at which records, jobs and policies "
              "are active.\n"
              "Workload Management runs jobs, grouped in jobsets, by schedules and triggers.\n"
              "Security Management controls the access of users and groups to assets.\n"
              "Problem Management keeps problem tickets.\n"
              "Auto Discovery belongs to WorldView, which uses it to fill the COR, and the Domain "
              "State Manager belongs to Agent Technology.",
  reference="Vantor KPX Getting Started - Enterprise Management",
  )

Q("em.kpxstatus-running-services",
  type="single_answer",
  question="Which command lists the Enterprise Management services of the management server and "
           "shows whether each one is running?",
  answers=[
      R("kpxstatus"),
      W("kpxstart -list"),
      W("awservices status"),
      W("kpxcor -check"),
  ],
  explanation="kpxstatus lists the Enterprise Management services and their state; kpxstart starts "
              "them, kpxstop stops them, and kpxstart has no -list option. awservices status shows "
              "the agent services of an agent node, not the management services, and kpxcor -check "
              "verifies the repository.",
  reference="Vantor KPX Command Reference - kpxstatus",
  )

Q("em.predecessor-definition",
  type="single_answer",
  question="In Workload Management, what is the predecessor of a job?",
  answers=[
      R("A job that must end before this job may start"),
      W("The file whose arrival starts this job"),
      W("The calendar that names the days on which this job may run"),
      W("The jobset to which this job belongs"),
  ],
  explanation=_WORKLOAD_START,
  reference="Vantor KPX Enterprise Management Guide - Predecessors",
  )

Q("em.calendar-weekend-command",
  type="single_answer",
  question="A message record for the text pattern PRINTER* names the calendar WORKDAYS (Monday to "
           "Friday, 07:00 to 19:00) and has a COMMAND action that restarts the print spooler. On "
           "Saturday at 10:00 the message PRINTER OFFLINE arrives. Does the COMMAND action run?",
  answers=[
      W("Yes"),
      R("No"),
  ],
  explanation="No.  A message record that names a calendar is active only at the times of that "
              "calendar. Saturday is not a day of WORKDAYS, so at 10:00 the record is inactive and "
              "none of its actions runs: neither the COMMAND nor any other action it may have.\n"
              "The message itself is not lost. Every message reaches the Event Console, so the "
              "operator still sees PRINTER OFFLINE; only the automatic restart is missing. The "
              "record does not catch up on Monday at 07:00 either: it acts on the messages that "
              "arrive while it is active, not on older ones.\n"
              "\n"
              "If the spooler must also be restarted at the weekend, remove the calendar from the "
              "record or name a calendar that covers the weekend as well. The same rule holds for "
              "jobs and management policies: whatever names a calendar works only at its times, so "
              "when an action that normally runs seems to have been skipped, look at its calendar "
              "first.",
  reference="Vantor KPX Enterprise Management Guide - Calendars and Message Records",
  )

Q("em.trigger-file",
  type="single_answer",
  question="A supplier copies a price file to the server at a different time each night.\n"
           "How do you make the job IMPORT start as soon as the file arrives?",
  answers=[
      R("Give IMPORT a trigger on the arrival of the file"),
      W("Make the price file the predecessor of IMPORT"),
      W("Name the price file in a calendar for IMPORT"),
      W("Put IMPORT in the jobset of the supplier"),
  ],
  explanation=_WORKLOAD_START,
  reference="Vantor KPX Enterprise Management Guide - Triggers",
  )

Q("em.match-criteria",
  type="multi_answer",
  question="Which three of these can a message record use as match criteria for a message? "
           "(Choose three.)",
  answers=[
      R("A text pattern with * and ?"),
      R("The node that sent the message"),
      R("The severity of the message"),
      W("The COR class of the sending object"),
      W("The Business Process View that holds the node"),
      W("The poll interval of the DSM policy"),
  ],
  explanation="A message record describes the messages it is meant for by three criteria: a text "
              "pattern, in which * stands for any number of characters and ? for exactly one, the "
              "node the message comes from, and its severity.  When a message meets them, the "
              "record runs its numbered actions in order.\n"
              "The COR class of an object and the Business Process Views it belongs to are WorldView "
              "matters that a message does not carry, and the poll interval belongs to the "
              "management policy of the DSM in Agent Technology.",
  reference="Vantor KPX Enterprise Management Guide - Message Records",
  )

Q("em.kpxevt-test-message",
  type="single_answer",
  question="You want to test a new message record by sending the message DISKTEST with the "
           "severity Warning as if it came from the node ntsrv04. Which command do you run?",
  answers=[
      R("kpxevt -n ntsrv04 -s Warning DISKTEST"),
      W("kpxstart -n ntsrv04 DISKTEST"),
      W("awservices send ntsrv04 Warning DISKTEST"),
      W("kpxdisc -s ntsrv04 DISKTEST"),
  ],
  explanation="kpxevt sends a message from the command line: -n gives the node, -s the severity, "
              "and the text comes last, quoted when it holds blanks. kpxstart starts the management "
              "services, awservices manages the agent services of a node and has no send command, "
              "and kpxdisc runs Auto Discovery.",
  reference="Vantor KPX Command Reference - kpxevt",
  )

Q("em.event-console-all",
  type="single_answer",
  question="Where does Event Management show the messages it receives from nodes, agents and the "
           "kpxevt command?",
  answers=[
      R("On the Event Console"),
      W("In the Node View"),
      W("On the 2-D Map"),
      W("In the Object Browser"),
  ],
  explanation="Every message reaches the Event Console \u2013 whether it comes from kpxevt, from a "
              "program on a node or from the DSM reporting an agent's state change.  Message "
              "records then decide what else happens. The Node View shows agent states, and the "
              "2-D Map and the Object Browser show COR objects, not messages.",
  reference="Vantor KPX Enterprise Management Guide - The Event Console",
  )

Q("em.action-order",
  type="single_answer",
  question="In which order does Event Management run the actions of this message record, listed "
           "here in the order in which they were entered?\n"
           "30 ALERT helpdesk\n"
           "10 COMMAND restart_spooler\n"
           "20 DISPLAY highlighted",
  answers=[
      R("10 COMMAND, 20 DISPLAY, 30 ALERT"),
      W("30 ALERT, 10 COMMAND, 20 DISPLAY"),
      W("All three at once, in no fixed order"),
      W("Only 30 ALERT, the action entered first"),
  ],
  explanation="Message actions are numbered, and Event Management runs them in the order of their "
              "numbers, not in the order in which they were entered.  So the command runs first, "
              "then the message is displayed highlighted, and last the help desk is alerted.",
  reference="Vantor KPX Enterprise Management Guide - Message Actions",
  )

Q("em.send-other-console",
  type="single_answer",
  question="The node ntsrv04 sends the message BACKUP FAILED.\n"
           "A message record for BACKUP* on ntsrv04 has one action: SEND to kpxmgr02.\n"
           "An operator watches the Event Console of kpxmgr02.\n"
           "What does this operator see?",
  answers=[
      R("A copy of BACKUP FAILED on the Event Console of kpxmgr02"),
      W("Nothing, because SEND only returns the message to the Event Console of the node that sent "
        "it, which is ntsrv04 here"),
      W("Only a problem ticket for the failed backup, opened in Problem Management"),
      W("BACKUP FAILED, but only once the WorldView icon of ntsrv04 has turned red"),
  ],
  explanation="SEND puts a copy of the message on the Event Console of another node, here "
              "kpxmgr02, so its operator sees BACKUP FAILED there.  The original still reaches the "
              "Event Console of the management server, as every message does.\n"
              "SEND opens no ticket (that is ALERT), does not wait for WorldView, and never returns "
              "a message to the node it came from.",
  reference="Vantor KPX Enterprise Management Guide - The SEND Action",
  )

Q("em.pattern-link-question-mark",
  type="single_answer",
  question="A message record has the text pattern \"LINK?DOWN\". Which of these message texts does "
           "it match?",
  answers=[
      R("LINK1DOWN"),
      W("LINKDOWN"),
      W("LINK12DOWN"),
      W("LINK IS DOWN"),
  ],
  explanation="In a text pattern ? stands for exactly one character.  LINK1DOWN has one character "
              "between LINK and DOWN, so it matches; LINKDOWN has none, LINK12DOWN two and LINK IS "
              "DOWN four, so none of them matches. The pattern LINK*DOWN would match all four.",
  reference="Vantor KPX Enterprise Management Guide - Text Patterns",
  )

Q("at.awservices-exhibit",
  type="single_answer",
  question="Look at the exhibit, the output of awservices status on the agent node ntsrv04. Which "
           "statement is true?",
  answers=[
      R("The log files of ntsrv04 are not being watched"),
      W("No agent of ntsrv04 can reach the DSM, because the agent ORB is stopped"),
      W("The database agent is installed but has not been started"),
      W("The DSM on kpxmgr01 cannot be reached on port 7703"),
  ],
  explanation="The log agent aws_logmon has been Stopped since 09:41:50, so nobody watches the "
              "node's log files. aws_orb runs, as do aws_store, aws_snmpgw and aws_sysmon; aws_dbmon "
              "is not installed at all, and the last line says that the DSM at kpxmgr01:7703 is "
              "reachable.",
  reference="Vantor KPX Agent Technology Guide - Agent Services",
  exhibit="awservices.txt",
  )

Q("wv.nested-folder-no-softening",
  type="single_answer",
  question="On the 2-D Map the folder Site-A holds the folder Floor-2 and ten hosts, all of them "
           "Normal. Floor-2 holds one host with the status Critical; its other hosts are Normal. "
           "Which status does Site-A show?",
  answers=[
      R("Critical"),
      W("Normal"),
      W("Major"),
      W("Warning"),
  ],
  explanation="Status propagation gives a folder the worst status found among its members, and a "
              "folder inside a folder is one of those members.  The Critical host makes Floor-2 "
              "Critical, and Floor-2 in turn makes Site-A Critical, shown in red.\n"
              "Propagation does not soften a status on its way up: Site-A shows Normal again only "
              "when that host is back to Normal.",
  reference="Vantor KPX WorldView User Guide - Status Propagation",
  )

Q("em.calendar-function",
  type="single_answer",
  question="The Sales & Marketing team works Monday to Friday, 08:00 to 17:00. Which function of "
           "Enterprise Management lets you define these days and hours once, so that message "
           "records, jobs and policies can all refer to them?",
  answers=[
      R("Calendar Management"),
      W("Workload Management"),
      W("Security Management"),
      W("Problem Management"),
  ],
  explanation="Calendar Management keeps named calendars of days and hours; a message record, a "
              "job or a policy that names a calendar is active only at its times. Workload "
              "Management runs jobs, Security Management controls access and Problem Management "
              "keeps tickets.",
  reference="Vantor KPX Enterprise Management Guide - Calendar Management",
  )

Q("em.display-highlight",
  type="single_answer",
  question="Operators must not overlook Critical messages from the database servers among the many "
           "others on the Event Console. Which message action makes them stand out?",
  answers=[
      R("DISPLAY, highlighted"),
      W("SEND"),
      W("SUPPRESS"),
      W("COMMAND"),
  ],
  explanation="DISPLAY shows the matching message on the Event Console and can highlight it, so a "
              "record for Critical messages from the database servers with a highlighted DISPLAY "
              "makes them stand out.\n"
              "SEND copies a message to another node's console, SUPPRESS keeps it off the console, "
              "and COMMAND runs a command without changing how the message looks.",
  reference="Vantor KPX Online Help - Message Record Window",
  )

Q("em.suppress-flood",
  type="single_answer",
  question="A backup program sends the harmless message BACKUP STEP OK every minute, and the Event "
           "Console is flooded with it. What is the best way to stop the flood?",
  answers=[
      R("Add a message record for BACKUP STEP OK with the action SUPPRESS"),
      W("Stop the Enterprise Management services with kpxstop"),
      W("Add a message record for BACKUP STEP OK with the action DISPLAY"),
      W("Remove the backup server from the domain of the DSM"),
  ],
  explanation="SUPPRESS keeps matching messages off the Event Console, so only this harmless message "
              "disappears.  kpxstop would stop every Enterprise Management service, DISPLAY would "
              "show the message anyway, and the DSM's domain concerns agent states, not messages "
              "from a backup program.",
  reference="Vantor KPX Enterprise Management Guide - Suppressing Messages",
  )

Q("em.ticket-by-hand",
  type="single_answer",
  question="Problem tickets can be opened only by the ALERT action of a message record. True or "
           "false?",
  answers=[
      W("True"),
      R("False"),
  ],
  explanation="False. The ALERT action can open a problem ticket when it notifies a person, but an "
              "operator can also open a ticket by hand in Problem Management, for instance after a "
              "phone call from a user.",
  reference="Vantor KPX Enterprise Management Guide - Problem Management",
  )

Q("em.jobset-definition",
  type="single_answer",
  question="What is a jobset in Workload Management?",
  answers=[
      R("A group of jobs that are defined and managed together"),
      W("A named list of the days and hours at which jobs may run"),
      W("A file or message whose arrival starts a job"),
      W("The command that the COMMAND action of a message record runs"),
  ],
  explanation="Workload Management groups its jobs in jobsets, so that related jobs, such as the "
              "steps of a nightly batch, are defined and managed together.  Jobs are started by "
              "schedules or triggers, and a predecessor holds a job back until another job ends.\n"
              "A named list of days and hours is a calendar, and a file or message that starts a "
              "job is a trigger.",
  reference="Vantor KPX Enterprise Management Guide - Jobs and Jobsets",
  )

Q("em.kpxstop-backup",
  type="single_answer",
  question="Before a cold backup of the repository database, every Enterprise Management service of "
           "the management server must be stopped. Which command stops them?",
  answers=[
      R("kpxstop"),
      W("awservices stop"),
      W("kpxdsm -reload"),
      W("kpxlic -stop"),
  ],
  explanation="kpxstop stops the Enterprise Management services of the management server, kpxstart "
              "starts them again after the backup, and kpxstatus shows their state. awservices stop "
              "stops the agent services of an agent node, kpxdsm -reload makes the DSM read changed "
              "policy, and kpxlic manages licence keys.",
  reference="Vantor KPX Administrator Guide - Backing Up the Repository",
  )

Q("em.unmatched-message",
  type="single_answer",
  question="No message record matches the message QUEUE LENGTH 42 from the node ntsrv07. Does the "
           "message appear on the Event Console?",
  answers=[
      R("Yes"),
      W("No"),
  ],
  explanation="Yes.  Every message reaches the Event Console; a message record only adds actions to "
              "the messages it matches, such as a highlighted DISPLAY, a SEND or a COMMAND. Only a "
              "matching record with SUPPRESS keeps a message off the console.",
  reference="Vantor KPX Online Help - Event Console",
  )

Q("wv.discovery-no-ping",
  type="single_answer",
  question="Auto Discovery scanned a subnet but did not find a server on it that is switched on and "
           "working. The server's firewall blocks ping but allows SNMP. What is the most likely "
           "reason?",
  answers=[
      R("The ping sweep got no answer from the server, so discovery never queried it with SNMP"),
      W("The class of the server is missing from the COR"),
      W("The DSM of the domain was stopped during the scan"),
      W("Auto Discovery finds only routers, not servers"),
  ],
  explanation="Auto Discovery first sweeps the subnet with ping, and then queries only the addresses "
              "that answered, with SNMP and the configured community name.\n"
              "A server that does not answer ping is never queried, so no object and no icon are "
              "created for it, although SNMP would have answered. Discovery needs no DSM, and it "
              "creates hosts as well as routers.",
  reference="Vantor KPX WorldView User Guide - Auto Discovery",
  )

Q("wv.bpv-web-shop",
  type="single_answer",
  question="A web shop runs on two web servers, a database server and a router, spread over three "
           "subnets.  Which WorldView feature shows the status of the whole web shop as one icon?",
  answers=[
      R("A Business Process View that holds the four objects"),
      W("The 2-D Map folder of the subnet of the web servers"),
      W("The class Host in the Object Browser"),
      W("A new subclass of Host for the servers of the web shop"),
  ],
  explanation=_BUSINESS_VIEWS,
  reference="Vantor KPX WorldView User Guide - Business Process Views",
  )

Q("em.security-quiet",
  type="single_answer",
  question="In which mode of Security Management is an access that breaks a rule denied without any "
           "entry in the log?",
  answers=[
      R("QUIET"),
      W("WARN"),
      W("FAIL"),
      W("SILENT"),
  ],
  explanation=_SECURITY_MODES,
  reference="Vantor KPX Enterprise Management Guide - Security Modes",
  )

Q("em.alert-ticket",
  type="single_answer",
  question="The help desk of the Finance & Payroll team wants to be told, and to have a problem "
           "ticket, whenever the message PAYROLL RUN FAILED arrives.\n"
           "Which message action do you add to the record for this message?",
  answers=[
      R("ALERT"),
      W("SEND"),
      W("DISPLAY"),
      W("COMMAND"),
  ],
  explanation="ALERT notifies a person and can open a problem ticket in Problem Management, so one "
              "ALERT action meets both wishes of the help desk.  The ticket keeps the problem on "
              "record until someone closes it, even after the message has scrolled off the "
              "console.\n"
              "SEND only copies the message to another node's Event Console, DISPLAY only shows it, "
              "highlighted if you like, and COMMAND runs a command; none of them reaches a person "
              "or opens a ticket. They may still stand before the ALERT in the same record, since "
              "the actions run in the order of their numbers.",
  reference="Vantor KPX Enterprise Management Guide - The ALERT Action",
  )

Q("em.agent-state-message",
  type="single_answer",
  question="On an agent node the system agent finds that a disk has passed its threshold. How does "
           "this reach the Event Console?",
  answers=[
      R("The agent reports the new state to the DSM, which sends the state change to Event "
        "Management as a message"),
      W("Auto Discovery notices the full disk at its next scan and writes a message"),
      W("WorldView writes a message when the icon of the node changes colour"),
      W("The Object Store of the node writes the message straight into the COR"),
  ],
  explanation="The system agent aws_sysmon compares the disk attributes of its MIB with their "
              "thresholds and reports the new state through the agent ORB to the DSM of its "
              "domain.  The DSM applies its management policy, updates the object's status in the "
              "COR, so that WorldView shows the change, and sends the state change to Event "
              "Management as a message. From there it reaches the Event Console like every message, "
              "and message records can act on it.\n"
              "Auto Discovery only finds devices, WorldView only shows the COR, and the Object Store "
              "keeps the MIB definitions and agent configuration of its node.",
  reference="Vantor KPX Agent Technology Guide - The DSM and Event Management",
  )

Q("em.node-mismatch",
  type="single_answer",
  question="A message record names the node ntsrv04 and the text pattern *FAILED*. The message "
           "BACKUP FAILED arrives from the node ntsrv05. What does the record do?",
  answers=[
      R("Nothing, because the message comes from another node"),
      W("It runs its actions, because the text matches the pattern"),
      W("It runs only its first action, because only one criterion matches"),
      W("It runs its actions for ntsrv04 instead of ntsrv05"),
  ],
  explanation="A message record acts only on a message that meets all of its match criteria: the "
              "text pattern, and the node and severity where the record names them.\u00a0\n"
              "BACKUP FAILED fits *FAILED*, since * may stand for any number of characters, none "
              "included. But the message comes from ntsrv05 and the record names ntsrv04, so the "
              "record does not match and none of its actions runs.  The message still reaches the "
              "Event Console, as every message does.\n"
              "To act on this text from every node, leave the node out of the record.",
  reference="Vantor KPX Enterprise Management Guide - Matching Messages",
  )

Q("em.predecessor-chain",
  type="single_answer",
  question="A jobset is scheduled for 01:00. Its job EXTRACT takes 40 minutes; TRANSFORM takes 30 "
           "minutes and names EXTRACT as its predecessor; LOAD names TRANSFORM as its predecessor. "
           "At what time can LOAD start at the earliest?",
  answers=[
      R("At 02:10"),
      W("At 01:00"),
      W("At 01:40"),
      W("At 01:30"),
  ],
  explanation="At 02:10. A predecessor must end before its successor may start, and predecessors "
              "form a chain.\n"
              "At 01:00 the schedule makes all three jobs due. EXTRACT has no predecessor, so it "
              "starts at once and ends at 01:40. TRANSFORM has waited for EXTRACT; it starts at "
              "01:40 and ends at 02:10. Only then may LOAD start, because its predecessor TRANSFORM "
              "has ended.\n"
              "01:00 ignores both predecessors, 01:40 forgets that LOAD waits for TRANSFORM rather "
              "than for EXTRACT, and 01:30 assumes that TRANSFORM started at 01:00 as if it had no "
              "predecessor.\n"
              "The chain is what keeps the batch safe: LOAD never reads data that TRANSFORM is "
              "still writing. If EXTRACT runs late one night, TRANSFORM and LOAD move back with it "
              "by themselves, without any change to the schedule of the jobset.\u00a0",
  reference="Vantor KPX Enterprise Management Guide - Predecessors",
  )

Q("em.command-kpxadmin",
  type="single_answer",
  question="A COMMAND action runs a script that copies a log file to a protected share. The script "
           "works when you run it yourself, but fails with a rights error when the action runs it. "
           "What is the most likely cause?",
  answers=[
      R("The action runs under the service account kpxadmin, which has no rights on the share"),
      W("COMMAND actions cannot run scripts, only single programs"),
      W("The message record names no calendar"),
      W("The DSM blocks scripts that write to the network"),
  ],
  explanation="The management services, and with them the COMMAND actions of message records, run "
              "under the service account kpxadmin that Setup created.  If kpxadmin has no rights on "
              "the share, the copy fails although it works under your own account: give kpxadmin "
              "the rights it needs.",
  reference="Vantor KPX Administrator Guide - Service Accounts",
  )

Q("em.calendar-users",
  type="single_answer",
  question="Which of these can name a calendar of Calendar Management, so that it is active only at "
           "the calendar's days and hours?",
  answers=[
      R("A message record, a job or a management policy"),
      W("Only a job of Workload Management"),
      W("Only a message record of Event Management"),
      W("A folder or a Business Process View of the 2-D Map"),
  ],
  explanation="Calendar Management keeps named calendars of days and hours, and three kinds of "
              "definitions can name one.\n"
              "A message record that names a calendar acts on matching messages only at the "
              "calendar's times.\n"
              "A job that names a calendar is started only at those times, even when its schedule "
              "or trigger comes due outside them.\n"
              "A management policy that names a calendar is applied by the DSM only at those times.\n"
              "Folders and Business Process Views of the 2-D Map name no calendar: they always show "
              "the current status of their members.",
  reference="Vantor KPX Enterprise Management Guide - Using Calendars",
  )

Q("em.actions-on-console",
  type="multi_answer",
  question="Which two message actions put a message on an Event Console? (Choose two.)",
  answers=[
      R("DISPLAY"),
      R("SEND"),
      W("SUPPRESS"),
      W("COMMAND"),
  ],
  explanation="DISPLAY shows the message on the Event Console, highlighted if you wish.\u00a0\n"
              "SEND puts a copy of it on the Event Console of another node, for instance the "
              "console of a second operator.\n"
              "\n"
              "SUPPRESS does the opposite and keeps the message off the console, which helps "
              "against harmless messages that arrive every minute.  COMMAND runs a command, for "
              "example to restart a service, and shows nothing by itself.\n"
              "ALERT, not offered here, notifies a person and can open a problem ticket.",
  reference="Vantor KPX Enterprise Management Guide - Message Actions",
  )

Q("em.security-rule-scope",
  type="single_answer",
  question="For whom and on what does Security Management define its access rules?",
  answers=[
      R("For users and groups, on assets"),
      W("For agent nodes, on MIB attributes"),
      W("For message records, on calendars"),
      W("For WorldView clients, on background maps"),
  ],
  explanation="Security Management controls access with rules that give users and groups their "
              "rights on assets, each rule in one of the modes WARN, FAIL or QUIET. MIB attributes "
              "and thresholds belong to the agents, and calendars limit when records, jobs and "
              "policies are active.",
  reference="Vantor KPX Enterprise Management Guide - Security Management",
  )

Q("em.trigger-job-end",
  type="single_answer",
  question="Job B must start every time job A ends, even when A was started by hand outside its "
           "schedule. What do you define for job B?",
  answers=[
      R("A trigger on the end of job A"),
      W("Job A as the predecessor of job B"),
      W("The calendar of job A"),
      W("A second jobset that holds only job B"),
  ],
  explanation="A trigger starts a job when something happens, and the end of another job is one of "
              "the events a trigger can wait for.  With a trigger on the end of A, B starts each "
              "time A ends, whether A was started by its schedule, by a trigger or by hand.\n"
              "A predecessor works the other way round: it holds B back until A has ended, but it "
              "never starts B, so B would still wait for its own schedule. A calendar only limits "
              "when B may run, and a jobset only groups jobs.",
  reference="Vantor KPX Enterprise Management Guide - Triggers",
  )

Q("wv.bpv-statements",
  type="multi_answer",
  question="Which three statements about Business Process Views in WorldView are true? "
           "(Choose three.)",
  answers=[
      R("Its members may come from different subnets and folders"),
      R("It is stored in the COR as an object of the class BusinessView"),
      R("It shows the worst status found among its members"),
      W("It shows Normal as long as at least one member is Normal"),
      W("Auto Discovery creates one for every subnet it scans"),
      W("All its members must be of the same class"),
  ],
  explanation=_BUSINESS_VIEWS,
  reference="Vantor KPX Glossary - Business Process View",
  )

Q("em.security-warn-trial",
  type="single_answer",
  question="A new access rule must be tried out for a week before it is enforced.  In which mode do "
           "you run it, so that violations are logged but nobody is locked out?",
  answers=[
      R("WARN"),
      W("FAIL"),
      W("QUIET"),
      W("TEST"),
  ],
  explanation=_SECURITY_MODES,
  reference="Vantor KPX Enterprise Management Guide - Access Rules",
  )
