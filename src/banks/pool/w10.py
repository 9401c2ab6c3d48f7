# Pool questions first asked as records 122-123, 130-141, 149-152, 165-171 and 220-224 of
# Vantor_basic1 (test 41507), all of them on Enterprise Management. "\n" is a line break.

# Explanations shared word for word by several questions.

# Word for word the explanation _TICKETS of pool/w5.py (Vantor_basic1 120-122 share it; pool files
# do not see each other's names, so it is written out again here).
_W10_TICKETS = (
    "Problem Management keeps problem tickets. An operator can open one by hand, after a phone "
    "call for instance, and the ALERT action of a message record can open one when it notifies a "
    "person.\n"
    "A ticket stays open until someone closes it: it does not close itself when the fault is "
    "fixed or its message stops.")

_W10_SUPPRESS = (
    "SUPPRESS keeps the messages that its record matches off the Event Console. It acts only on "
    "messages that meet every criterion of the record, so the text pattern decides what disappears: "
    "BACKUP* matches BACKUP FAILED as well as BACKUP STEP OK, while BACKUP STEP* matches only the "
    "step messages.\n"
    "SUPPRESS does not cancel the other actions of its record. They all run in the order of their "
    "numbers, so a COMMAND action still runs its script, whether its number is lower or higher.\n"
    "Renumbering the actions or restarting the services with kpxstop and kpxstart changes none of "
    "this, and a calendar would only limit the hours in which BACKUP FAILED disappears.")

_W10_DISPLAY_SEND = (
    "DISPLAY shows the message on the Event Console of the server that holds the record, "
    "highlighted if the action says so, and SEND puts a copy on the Event Console of the server it "
    "names; ALERT notifies a person instead. The actions of a record all run, in the order of their "
    "numbers, so one record can do both for the same message.")

_W10_ACTIONS = (
    "A message record names the messages it matches (text pattern, node, severity) and lists the "
    "message actions to run for each of them, in the order of their numbers:\n"
    "DISPLAY shows the message on the Event Console, highlighted if you wish, and SEND puts a copy "
    "on the Event Console of another server, such as kpxmgr02.\n"
    "COMMAND runs a command or a script under kpxadmin at once, without waiting for an operator.\n"
    "ALERT notifies a person and can open a problem ticket, which stays open until someone closes "
    "it.\n"
    "SUPPRESS keeps the message off the Event Console.\n"
    "A trigger is no message action but starts a job of Workload Management, and the DSM's policy "
    "only maps agent states to status.")

_W10_PATTERNS = (
    "In a text pattern, * stands for any number of characters, none included, and ? for exactly "
    "one character; every other character must stand in the text as written.\n"
    "So BACKUP* matches every text that begins with BACKUP, and *DISK FULL every text that ends "
    "with DISK FULL, DISK FULL itself included.")

_W10_COMMAND = (
    "A COMMAND action runs its command under the service account kpxadmin, never under the account "
    "of an operator or of the user named in the message, so kpxadmin needs every right the command "
    "uses. It runs in the order of its number among the actions of its record: numbered 20, it "
    "runs after an action numbered 10.")

# --- Problem Management -----------------------------------------------------------------------

Q("em.w10-ticket-phone-call",
  type="single_answer",
  question="A user phones the help desk: the file server fs02 keeps refusing logons, yet no message "
           "about it has reached the Event Console. How does the help desk get a problem ticket "
           "for the fault?",
  answers=[
      R("An operator opens a ticket by hand in Problem Management"),
      W("It cannot: only the ALERT action of a message record opens tickets"),
      W("The DSM opens one as soon as the object of fs02 turns red"),
      W("It must wait until a message about fs02 arrives and an ALERT action opens one"),
  ],
  explanation=_W10_TICKETS,
  reference="Vantor KPX Enterprise Management Guide - Problem Tickets",
  )

# --- Messages, severities and the Event Console ------------------------------------------------

Q("em.w10-most-severe",
  type="single_answer",
  question="A message record must act only on messages of the worst severity that Vantor KPX knows. "
           "Which severity does the record name?",
  answers=[
      R("Critical"),
      W("Major"),
      W("Warning"),
      W("Fatal"),
  ],
  explanation="The severities, worst first, are Critical (red), Major (orange), Warning (yellow), "
              "Normal (green) and Unknown (grey). A record that names Critical acts only on Critical "
              "messages; Major and Warning rank below it, and Fatal is no severity of Vantor KPX.",
  reference="Vantor KPX Glossary - Severity",
  )

Q("em.w10-record-no-calendar",
  type="single_answer",
  question="A message record for the text pattern *LINK DOWN* names no calendar. When does it act "
           "on the messages it matches?",
  answers=[
      R("On every day and at every hour"),
      W("Only at the times of the calendar WORKDAYS, the default calendar"),
      W("Only while an operator is logged on to the Event Console"),
      W("Only from Monday to Friday, on working days"),
  ],
  explanation="A calendar limits only the records, jobs and policies that name it: a record that "
              "names one acts only at the calendar's times.\n"
              "A record that names no calendar acts on every message it matches, day and night. "
              "There is no default calendar, and the operators at the Event Console play no part "
              "in matching.",
  reference="Vantor KPX Enterprise Management Guide - Records Without a Calendar",
  )

Q("em.w10-console-without-cor",
  type="single_answer",
  question="The COR service kpxcor of kpxmgr01 is stopped for a repair, while the event service keeps "
           "running. True or false: messages from the nodes still reach the Event Console.",
  answers=[
      R("True"),
      W("False"),
  ],
  explanation="True. The Event Console gets its messages through the event service, port 7702, not "
              "through the COR. While kpxcor is stopped, WorldView clients cannot open objects of "
              "the COR, but messages go on arriving on the Event Console.",
  reference="Vantor KPX Administrator Guide - Stopping the COR Service",
  )

Q("em.w10-console-port",
  type="single_answer",
  question="On the operator workstation wvclient1, a Client installation, the 2-D Map still works, "
           "but the Event Console has received nothing since a firewall was placed between "
           "wvclient1 and kpxmgr01. Which port must the firewall let through?",
  answers=[
      R("7702"),
      W("7701"),
      W("7703"),
      W("162"),
  ],
  explanation="The Event Console gets its messages from the event service of the management server "
              "on port 7702. Port 7701 is open already, since the 2-D Map reaches kpxcor through "
              "it; 7703 is the port of the DSM, used by the agent nodes, and 162 receives SNMP "
              "traps.",
  reference="Vantor KPX Installation Guide - Ports",
  )

Q("em.w10-dsm-not-em",
  type="single_answer",
  question="Which of these runs on the management server but belongs to Agent Technology, not to "
           "Enterprise Management?",
  answers=[
      R("The Domain State Manager (DSM)"),
      W("The Event Console"),
      W("Workload Management"),
      W("Calendar Management"),
  ],
  explanation="Enterprise Management is the set of services of the management server for events, "
              "calendars, workload, security and problems; the Event Console belongs to its Event "
              "Management.\n"
              "The DSM runs on the management server too, but it is part of Agent Technology: it "
              "keeps the states that the agents report and applies management policy to them.",
  reference="Vantor KPX Getting Started - Enterprise Management",
  )

Q("em.w10-tape-pattern",
  type="single_answer",
  question="The drives TAPE1 to TAPE9 send messages such as TAPE1 FULL and TAPE7 FULL. A message "
           "record must match the message of each of these nine drives, but not the message "
           "TAPE10 FULL of the new tape library. Which text pattern do you give it?",
  answers=[
      R("TAPE? FULL"),
      W("TAPE* FULL"),
      W("TAPE?? FULL"),
      W("TAPE FULL*"),
  ],
  explanation="In a text pattern, ? stands for exactly one character and * for any number of "
              "characters, none included.\n"
              "\n"
              "TAPE? FULL matches TAPE1 FULL to TAPE9 FULL, because the number of each of these "
              "drives is a single character. It does not match \"TAPE10 FULL\", where two "
              "characters stand between TAPE and the blank.\n"
              "TAPE* FULL would match TAPE10 FULL as well, and TAPE?? FULL matches only numbers of "
              "two characters, such as 10. TAPE FULL* matches only texts that begin with TAPE FULL, "
              "and none of these messages does.",
  reference="Vantor KPX Enterprise Management Guide - Text Patterns",
  )

Q("em.w10-suppress-command-runs",
  type="single_answer",
  question="A backup program sends BACKUP STEP 4 OK every few minutes. The message record for "
           "BACKUP STEP* has two actions: 10 COMMAND log_step.sh and 20 SUPPRESS. What happens when "
           "the message arrives?",
  answers=[
      R("log_step.sh runs, and the message does not appear on the Event Console"),
      W("Nothing runs, because SUPPRESS cancels the other actions of the record"),
      W("The message appears on the Event Console, because COMMAND runs before SUPPRESS"),
      W("log_step.sh does not run, and the message appears on the Event Console"),
  ],
  explanation=_W10_SUPPRESS,
  reference="Vantor KPX Enterprise Management Guide - Suppressing Messages",
  )

Q("em.w10-display-send-read",
  type="single_answer",
  question="The message record for CLUSTER FAILOVER* on kpxmgr01 has the actions 10 DISPLAY "
           "highlighted and 20 SEND kpxmgr02. The message CLUSTER FAILOVER NODE B reaches kpxmgr01. "
           "What happens?",
  answers=[
      R("It is shown highlighted on the Event Console of kpxmgr01, and a copy goes to the Event "
        "Console of kpxmgr02"),
      W("It is shown only on kpxmgr02, because SEND moves the message away from kpxmgr01"),
      W("It is shown highlighted on kpxmgr01 only, because a record runs only its first action"),
      W("It is shown on kpxmgr01 only, because SEND passes messages to agent nodes, not to servers"),
      W("The person on call at kpxmgr02 is notified, and a problem ticket is opened"),
  ],
  explanation=_W10_DISPLAY_SEND,
  reference="Vantor KPX Enterprise Management Guide - Message Actions",
  )

Q("em.w10-suppress-too-wide",
  type="single_answer",
  question="To stop a flood of BACKUP STEP OK messages, a colleague gave the message record for "
           "BACKUP* the action SUPPRESS. Since then the message BACKUP FAILED no longer reaches the "
           "Event Console either. How do you put this right?",
  answers=[
      R("Narrow the text pattern of the record to BACKUP STEP*"),
      W("Give SUPPRESS the number 99, so that it runs after every other action"),
      W("Have the record name the calendar NIGHTS"),
      W("Stop and start the services with kpxstop and kpxstart"),
  ],
  explanation=_W10_SUPPRESS,
  reference="Vantor KPX Enterprise Management Guide - Suppressing Messages",
  )

Q("em.w10-display-send-write",
  type="single_answer",
  question="The day shift watches the Event Console of kpxmgr01, which holds the message record for "
           "DB REPLICA LOST; the night shift watches the Event Console of kpxmgr02. Both shifts must "
           "see the message, and the day shift must see it highlighted. Which actions do you give "
           "the record?",
  answers=[
      R("DISPLAY highlighted & SEND kpxmgr02"),
      W("DISPLAY & ALERT kpxmgr02"),
      W("SEND kpxmgr02 only"),
      W("DISPLAY highlighted only"),
      W("SUPPRESS, then SEND kpxmgr02"),
      W("COMMAND kpxstart on kpxmgr02"),
  ],
  explanation=_W10_DISPLAY_SEND,
  reference="Vantor KPX Enterprise Management Guide - DISPLAY & SEND Actions",
  )

Q("em.w10-script-sends-message",
  type="single_answer",
  question="A nightly script on kpxmgr01 copies the orders of the day to the archive. When the copy "
           "fails, the script must tell Event Management, so that a message record can alert the "
           "operator on call. Which command does the script run then?",
  answers=[
      R("kpxevt"),
      W("kpxstatus"),
      W("kpxstart"),
      W("kpxdisc"),
      W("kpxlic"),
      W("awservices"),
  ],
  explanation="kpxevt sends a message to Event Management from the command line or from a script, "
              "with -n for the node, -s for the severity and the text last. kpxstatus lists the "
              "services, kpxstart starts them, kpxdisc runs Auto Discovery, kpxlic adds licence "
              "keys and awservices manages the agent services of a node.",
  reference="Vantor KPX Command Reference - kpxevt",
  )

# --- Security Management ----------------------------------------------------------------------

Q("em.w10-two-modes-deny",
  type="single_answer",
  question="In which two modes does an access rule of Security Management deny the access? "
           "(Choose two.)",
  answers=[
      R("FAIL"),
      W("WARN"),
      W("TRACE"),
      R("QUIET"),
  ],
  explanation="FAIL denies the access and writes it to the log, and QUIET denies it without a log "
              "entry. WARN only logs the access and lets it go ahead, and TRACE is no mode at all: "
              "Security Management has exactly three, WARN, FAIL and QUIET.",
  reference="Vantor KPX Enterprise Management Guide - Security Management Modes",
  )

Q("em.w10-fail-group-member",
  type="single_answer",
  question="An access rule of Security Management in the mode FAIL protects the salary files on fin01 "
           "from the group CLERKS. A member of CLERKS tries to open one of the files. What happens?",
  answers=[
      R("The access is denied, and the attempt is written to the log"),
      W("The access goes ahead, and the attempt is written to the log"),
      W("The access is denied, and nothing is written to the log"),
      W("The access goes ahead, because the rule names a group and not the user"),
  ],
  explanation="FAIL denies the access and logs it, and a rule that names a group applies to every "
              "member of the group. WARN would let the access go ahead and log it, and QUIET would "
              "deny it without writing anything to the log.",
  reference="Vantor KPX Enterprise Management Guide - Security Management Modes",
  )

# --- Message actions at work (answers 2 and 4 are the longest of the bank, 122 characters) ----

Q("em.w10-actions-copy-branch",
  type="single_answer",
  question="The branch office watches the Event Console of kpxmgr02. It must see every message BACKUP "
           "FAILED that the node ntsrv05 sends to kpxmgr01. What do you set up on kpxmgr01?",
  answers=[
      W("Nothing, since every message reaches the Event Console of every server"),
      R("A message record for BACKUP FAILED from the node ntsrv05 with a SEND action whose target is "
        "the management server kpxmgr02"),
      W("A message record for BACKUP FAILED with an ALERT action for the operators of the branch"),
      W("A trigger of Workload Management that starts a job on kpxmgr02 each time that the message "
        "BACKUP FAILED comes from ntsrv05"),
  ],
  explanation=_W10_ACTIONS,
  reference="Vantor KPX Enterprise Management Guide",
  )

Q("em.w10-actions-restart-spooler",
  type="single_answer",
  question="The print spooler of prn01 stops now and then, and the message SPOOLER STOPPED follows "
           "each time. The spooler must be restarted at once, day and night, without waiting for "
           "an operator. What do you set up?",
  answers=[
      W("A management policy rule that restarts the spooler when the object of prn01 turns red"),
      W("A message record for SPOOLER STOPPED from prn01 with an ALERT action, so that the person on "
        "call then restarts the spooler"),
      W("A message record for SPOOLER STOPPED with a SEND action that passes the message to prn01"),
      R("A message record for SPOOLER STOPPED from the node prn01 with a COMMAND action that runs the "
        "restart script of the spooler"),
  ],
  explanation=_W10_ACTIONS,
  reference="Vantor KPX Enterprise Management Guide",
  )

Q("em.w10-actions-notify-engineer",
  type="single_answer",
  question="Whenever the node ups01 sends the message UPS ON BATTERY, the facilities engineer on duty "
           "must be told, and the fault must stay on record until someone deals with it. What do "
           "you set up?",
  answers=[
      R("A message record for UPS ON BATTERY from ups01 with an ALERT action for the engineer on duty"),
      W("A message record for UPS ON BATTERY from ups01 with a DISPLAY action that keeps the message "
        "highlighted until it is closed"),
      W("A message record for UPS ON BATTERY with the action SUPPRESS"),
      W("A message trigger on UPS ON BATTERY that starts a job, which writes the message into a file "
        "that the facilities team reads"),
  ],
  explanation=_W10_ACTIONS,
  reference="Vantor KPX Enterprise Management Guide",
  )

# --- Text patterns ----------------------------------------------------------------------------

Q("em.w10-pattern-begins",
  type="single_answer",
  question="A message record must match every message whose text begins with BACKUP, whatever "
           "follows, and no other message. Which text pattern do you give it?",
  answers=[
      R("BACKUP*"),
      W("*BACKUP"),
      W("*BACKUP*"),
      W("BACKUP?"),
      W("?BACKUP*"),
      W("BACKUP"),
  ],
  explanation=_W10_PATTERNS,
  reference="Vantor KPX Enterprise Management Guide - Text Patterns",
  )

Q("em.w10-pattern-ends",
  type="single_answer",
  question="Which text pattern matches both DISK FULL and LOG DISK FULL, but not DISK FULL ON C?",
  answers=[
      R("*DISK FULL"),
      W("DISK FULL*"),
      W("?DISK FULL"),
      W("*DISK FULL?"),
  ],
  explanation=_W10_PATTERNS,
  reference="Vantor KPX Enterprise Management Guide - Text Patterns",
  )

# --- Workload Management ----------------------------------------------------------------------

Q("em.w10-start-four-ways",
  type="single_answer",
  question="Which four of these can start a job of Workload Management? (Choose four.)",
  answers=[
      R("Its schedule"),
      R("The arrival of the file that its trigger names"),
      W("The end of its predecessor, when no schedule or trigger makes the job due"),
      R("A message that its message trigger names"),
      W("The beginning of the times of the calendar it names"),
      R("The end of another job that its trigger names"),
  ],
  explanation="A job starts by its schedule or by a trigger, and a trigger fires on the arrival of "
              "a file, on a message or on the end of another job. A predecessor only holds its "
              "successor back and never starts it, and a calendar only limits the times at which "
              "a job may start.",
  reference="Vantor KPX Enterprise Management Guide - Triggers",
  )

Q("em.w10-schedule-calendar-predecessor",
  type="single_answer",
  question="The job INVOICING must start at 18:00 from Monday to Friday only, and never before the "
           "job TIMESHEETS has ended. The calendar WEEKDAYS covers Monday to Friday, all day. "
           "What do you give INVOICING?",
  answers=[
      R("A schedule for 18:00, the calendar WEEKDAYS & TIMESHEETS as its predecessor"),
      W("A trigger on the end of TIMESHEETS, and the calendar WEEKDAYS"),
  ],
  explanation="The schedule makes INVOICING due at 18:00, the calendar WEEKDAYS lets it start only "
              "from Monday to Friday, and the predecessor TIMESHEETS holds it back until TIMESHEETS "
              "has ended: schedule & calendar give the time, the predecessor the order.\n"
              "A trigger on the end of TIMESHEETS would start INVOICING whenever TIMESHEETS ends, "
              "at 16:00 as readily as at 18:00, so the job would not keep to its time.\n"
              "A predecessor never starts its successor by itself either, which is why INVOICING "
              "needs its schedule & its predecessor together.",
  reference="Vantor KPX Enterprise Management Guide - Schedules",
  )

# --- The COMMAND action -------------------------------------------------------------------------

Q("em.w10-command-two-truths",
  type="single_answer",
  question="The message record for SPOOLER STOPPED has the actions 10 DISPLAY and 20 COMMAND "
           "restart_spooler.sh. Which two statements about its COMMAND action are true? "
           "(Choose two.)",
  answers=[
      R("It runs the script under the service account kpxadmin"),
      W("It runs the script under the account of the operator logged on to the Event Console"),
      R("It runs after the DISPLAY action"),
      W("It runs before DISPLAY, because COMMAND actions always come first"),
  ],
  explanation=_W10_COMMAND,
  reference="Vantor KPX Enterprise Management Guide - The COMMAND Action",
  )

Q("em.w10-command-write-rights",
  type="single_answer",
  question="The script that a COMMAND action runs must write a report into the folder /data/reports.\n"
           "Which account needs the right to write into that folder?",
  answers=[
      R("The service account kpxadmin"),
      W("The account of the operator logged on to the Event Console"),
      W("The account that ran KPX Setup"),
      W("The account of the user named in the message"),
  ],
  explanation=_W10_COMMAND,
  reference="Vantor KPX Administrator Guide - Service Accounts",
  )

# --- What reaches the Event Console -------------------------------------------------------------

Q("em.w10-console-two-sources",
  type="single_answer",
  question="Which two of these reach the Event Console as messages? (Choose two.)",
  answers=[
      W("A change of colour of a folder on the 2-D Map"),
      R("A message sent with kpxevt from the command line"),
      R("A state change that the DSM sends to Event Management"),
      W("A new property value typed into the Object Browser"),
  ],
  explanation="The Event Console shows messages: those sent with kpxevt, the state changes that the "
              "DSM sends to Event Management, and every other message that Event Management "
              "receives. The colours of the 2-D Map and the property values of the Object Browser "
              "come from the COR and are no messages.",
  reference="Vantor KPX Online Help - Event Console",
  )

Q("em.w10-trigger-message-stays",
  type="single_answer",
  question="The job RESTOCK has a message trigger on STOCK LOW, and no message record matches STOCK "
           "LOW. The message arrives and starts RESTOCK. Does it still appear on the Event Console?",
  answers=[
      R("Yes"),
      W("No"),
  ],
  explanation="Yes. A message trigger only starts its job each time the message arrives; it does not "
              "take the message away. Like every message that no record keeps off with SUPPRESS, "
              "STOCK LOW reaches the Event Console.",
  reference="Vantor KPX Enterprise Management Guide - Message Triggers",
  )

# --- Calendars ----------------------------------------------------------------------------------

Q("em.w10-calendar-truths",
  type="multi_answer",
  question="Which three statements about the calendars of Calendar Management are true? "
           "(Choose three.)",
  answers=[
      R("A calendar holds days and hours under a name"),
      R("One calendar can be named by message records, jobs and policies at the same time"),
      R("A message record that names a calendar does nothing outside the calendar's times"),
      W("A calendar starts the jobs that name it when its times begin"),
      W("A message record acts later on the messages that arrived outside its calendar's times"),
      W("A calendar applies to every message record, even to those that do not name it"),
  ],
  explanation="A calendar is a named set of days and hours, and message records, jobs and policies "
              "can all name the same one. It only limits what names it: a record does nothing "
              "outside its times and never catches up later, a calendar starts no job, and records "
              "that do not name it are not affected.",
  reference="Vantor KPX Enterprise Management Guide - Calendar Management",
  )

# --- The functions of Enterprise Management -----------------------------------------------------

Q("em.w10-function-security",
  type="single_answer",
  question="The operators of the night shift must be kept from running the payroll programs on "
           "fin01, and every attempt must be logged. Which function of Enterprise Management do "
           "you use?",
  answers=[
      R("Security Management"),
      W("Event Management"),
      W("Calendar Management"),
      W("Workload Management"),
      W("Problem Management"),
  ],
  explanation="Security Management keeps access rules for users and groups on assets, such as "
              "programs and files; a rule in the mode FAIL denies the access and logs it. The other "
              "functions handle messages, days and hours, jobs and problem tickets, and none of "
              "them controls access.",
  reference="Vantor KPX Enterprise Management Guide - Security Management",
  )

Q("em.w10-function-problem",
  type="single_answer",
  question="Every fault must be recorded and followed up until someone confirms that it has been "
           "dealt with, whether a message reported it or a user phoned it in. Where is such a "
           "fault kept?",
  answers=[
      R("In a problem ticket of Problem Management"),
      W("In a message record of Event Management"),
      W("In a jobset of Workload Management"),
      W("In an access rule of Security Management"),
      W("In a calendar of Calendar Management"),
  ],
  explanation="A problem ticket of Problem Management records a fault; an operator opens it by hand "
              "or an ALERT action opens it, and it stays open until someone closes it. Message "
              "records say what to do with messages, jobsets group jobs, access rules guard assets "
              "and calendars hold days and hours.",
  reference="Vantor KPX Enterprise Management Guide - Problem Management",
  )

Q("em.w10-kpxevt-event-service",
  type="single_answer",
  question="Which service of the management server receives the messages that kpxevt sends?",
  answers=[
      R("The event service"),
      W("The COR service kpxcor"),
      W("The Domain State Manager"),
      W("The agent ORB aws_orb"),
  ],
  explanation="kpxevt hands its message to the event service of the management server, port 7702, "
              "and Event Management matches it against its message records. kpxcor serves the COR "
              "on 7701, the DSM keeps agent states on 7703, and aws_orb runs on the agent nodes, on "
              "7704.",
  reference="Vantor KPX Administrator Guide - Management Services",
  )

Q("em.w10-function-workload",
  type="single_answer",
  question="Which function of Enterprise Management starts programs at set times or when something "
           "happens, such as the arrival of a file, in an order that you define?",
  answers=[
      R("Workload Management"),
      W("Event Management"),
      W("Calendar Management"),
      W("Security Management"),
      W("Problem Management"),
  ],
  explanation="Workload Management runs programs as jobs, grouped in jobsets: schedules and triggers "
              "start them and predecessors set their order. Calendar Management only names the days "
              "and hours that a job may use, and Event Management acts on messages, not on "
              "schedules.",
  reference="Vantor KPX Enterprise Management Guide - Workload Management",
  )
