# Message records: match criteria, text patterns and calendars
#
# What a message record matches (text pattern, node, severity) and when it is active.
#
# "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

# --- What a record matches ------------------------------------------------------------------------

Q("em.three-records-match",
  type="multi_answer",
  question="The message DISK FULL ON D arrives from the node ntsrv05 with the severity Critical. "
           "Which three of these message records match it? (Choose three.)",
  answers=[
      W("Text pattern DISK FULL, node ntsrv05"),
      R("Text pattern DISK*, no node, no severity"),
      R("Text pattern *FULL*, node ntsrv05"),
      W("Text pattern *FULL*, node ntsrv07"),
      R("Text pattern DISK FULL ON ?, severity Critical"),
  ],
  explanation="A record matches when the message meets every criterion it names. DISK* and *FULL* "
              "fit the text, and in DISK FULL ON ? the ? stands for the one character D. The pattern "
              "DISK FULL has no wildcard and fits only that exact text, and the record for ntsrv07 "
              "names another node, so neither of these two matches.",
  reference="Vantor KPX Enterprise Management Guide - Matching Messages",
  )

Q("em.severity-mismatch",
  fact="record.all-criteria",
  type="single_answer",
  question="A message record has the text pattern DB* and the severity Critical; its only action "
           "is an ALERT to the database administrator. The message DB CONNECTION LOST arrives with "
           "the severity Major. Is the administrator notified?",
  answers=[
      R("No, because the message does not have the severity that the record names"),
      W("Yes, because the text matches the pattern"),
      W("Yes, once the record has raised the message to Critical"),
      W("No, because an ALERT action needs a record that names a node"),
  ],
  explanation="No. A message record acts only on messages that meet every criterion it names, and "
              "this one names the severity Critical. DB CONNECTION LOST fits DB*, but its severity "
              "is Major, so the ALERT does not run.\n"
              "The message still reaches the Event Console. To alert for Major messages too, "
              "leave the severity out of the record; a node is not needed.",
  reference="Vantor KPX Enterprise Management Guide - Message Severity",
  )

Q("em.match-criteria",
  type="multi_answer",
  question="Which three of these can a message record use as match criteria for a message? "
           "(Choose three.)",
  answers=[
      R("A text pattern with * and ?"),
      W("The COR class of the sending object"),
      W("The Business Process View that holds the node"),
      W("The poll interval of the DSM policy"),
      R("The node that sent the message"),
      R("The severity of the message"),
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

Q("em.no-node-any-node",
  type="single_answer",
  question="A message record has the text pattern *TIMEOUT* and names no node. Does it match the "
           "message LINK TIMEOUT from the node ntsrv07?",
  answers=[
      W("No"),
      R("Yes"),
  ],
  explanation="Yes. A record that names no node matches its text from any node, and *TIMEOUT* "
              "matches every text that holds TIMEOUT, since each * may stand for any number of "
              "characters, none included.",
  reference="Vantor KPX Enterprise Management Guide - Matching Messages",
  )

Q("em.record-parts",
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
      W("A predecessor job that is to end first"),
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

Q("em.severity-mismatch-2",
  type="single_answer",
  question="The message DISK FULL ON C reached the Event Console at 09:50 and still stands there. At "
           "10:00 you add a message record for DISK FULL* with a COMMAND action. Does the command run "
           "for the message of 09:50?",
  answers=[
      W("Yes, at once, since the message still stands on the Event Console"),
      R("No: the record acts on the messages that arrive from 10:00 on"),
      W("Yes, once an operator opens the message on the Event Console"),
      W("Yes, at the next full hour, when the records are matched again"),
  ],
  explanation="A message record is matched against each message when it arrives.  A record added at "
              "10:00 acts on the messages that come from then on; messages that stand on the Event "
              "Console already are not matched again, and no record acts later on an earlier "
              "message. Send the message again with kpxevt to try the record out.",
  reference="Vantor KPX Enterprise Management Guide - Matching Messages",
  )

Q("em.node-mismatch",
  type="single_answer",
  question="A message record names the node ntsrv04 and the text pattern *FAILED*. The message "
           "BACKUP FAILED arrives from the node ntsrv05. What does the record do?",
  answers=[
      W("It runs its actions, because the text matches the pattern"),
      W("It runs its first action, since one of its criteria matches"),
      R("Nothing, because the message comes from another node"),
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

Q("em.record-no-node",
  type="single_answer",
  question="The text pattern of a message record is written in capitals: BACKUP*. Which of these "
           "message texts does it match?",
  answers=[
      W("backup done"),
      R("BACKUP DONE"),
      W("Backup Done"),
      W("NIGHTLY BACKUP DONE"),
      W("BACK UP DONE"),
  ],
  explanation="A text pattern matches letter case exactly, so BACKUP* matches only texts that begin "
              "with BACKUP in capitals: backup done and Backup Done do not match. NIGHTLY BACKUP "
              "DONE does not begin with BACKUP, and BACK UP DONE has a blank inside the word.",
  reference="Vantor KPX Enterprise Management Guide - Message Records",
  )

Q("em.message-record-what",
  type="single_answer",
  question="What is a message record in Event Management?",
  answers=[
      W("A copy of one message, kept on the Event Console until an operator clears it"),
      R("A definition of the messages to match and of the actions to run for them"),
      W("A COR object of the class Message, shown with an icon on the 2-D Map"),
      W("The list of the messages that kpxevt has sent from the command line"),
  ],
  explanation="A message record gives the match criteria of a message (a text pattern with * and ?, "
              "a node, a severity) and its numbered message actions, such as DISPLAY, SEND, "
              "COMMAND, ALERT and SUPPRESS, which run in order when a message matches.",
  reference="Vantor KPX Enterprise Management Guide - Message Records",
  )

ALL_CRITERIA = (
    "A message record acts only when a message meets every criterion it names; one it leaves out lets "
    "every value through. Here the text must begin with DB and come from db01, with the severity the "
    "record names, if any.\n"
    "The * stands for any number of characters, so DB* also fits DBA LOGIN FAILED. A pattern that "
    "must see a blank after DB is DB *.")

Q("em.no-severity-any",
  fact="record.no-severity-any",
  type="single_answer",
  question="A message record names the text pattern DB* and the node db01, but no severity. Which of "
           "these messages does it match?",
  answers=[
      R("DB DOWN from db01, with the severity Warning"),
      W("DB DOWN from db02, with the severity Critical"),
      W("LOCAL DB FULL from db01, with the severity Critical"),
      W("DOWN DB from db01, with the severity Warning"),
      W("DB DOWN from db07, with the severity Warning"),
  ],
  explanation=ALL_CRITERIA,
  reference="Vantor KPX Enterprise Management Guide - Matching Messages",
  )

Q("em.all-criteria-dba",
  type="single_answer",
  question="A message record names the text pattern DB*, the node db01 and the severity Critical. "
           "The message DBA LOGIN FAILED arrives from db01 with the severity Critical. Does the "
           "record match it?",
  answers=[
      W("No: DB* needs a blank after DB"),
      W("No: a severity in a record is for the messages of the DSM"),
      W("No: DB* matches the texts whose first word is DB"),
      R("Yes: the text begins with DB, and the node and the severity fit"),
  ],
  explanation=ALL_CRITERIA,
  reference="Vantor KPX Enterprise Management Guide - Matching Messages",
  )

Q("em.record-any-node",
  type="single_answer",
  question="The node criterion of a message record is the pattern \"db0?\", and its text pattern is DB*. "
           "From which node does DB SLOW come when the record matches it?",
  answers=[
      W("db10"),
      R("db07"),
      W("app01"),
      W("kpxmgr01, where the record is kept"),
  ],
  explanation="A record may name its node by a pattern, with * and ? as in text patterns: db0? "
              "fits db01 to db09, but not db10 or app01. The message must meet that criterion and "
              "the text pattern DB*, which DB SLOW does; where the record is kept plays no part.",
  reference="",
  )

Q("em.pattern-without-wildcard",
  type="single_answer",
  question="A message record has the text pattern DISK FULL, the severity Major, the calendar "
           "NIGHTS (22:00 to 06:00) and a COMMAND action that deletes old temporary files. On "
           "Wednesday at 23:00 the message DISK FULL ON E arrives from ntsrv05 with the severity "
           "Major and appears on the Event Console, but the command does not run. Why not?",
  answers=[
      R("The pattern DISK FULL has no wildcard, so it matches only the text DISK FULL itself"),
      W("23:00 lies outside the times of NIGHTS"),
      W("The record names no node, so it matches no message"),
      W("A COMMAND action runs only after an ALERT action of the same record"),
      W("A message that appears on the Event Console cannot run a COMMAND as well"),
  ],
  explanation="A record acts only when the message meets every criterion it names. The severity is "
              "Major as named and 23:00 lies inside NIGHTS, but the pattern has no * or ?, so it "
              "fits the text DISK FULL alone, not DISK FULL ON E. "
              "With the pattern DISK FULL* the record would match and run its command. A record "
              "without a node matches messages from every node.",
  reference="Vantor KPX Enterprise Management Guide - Matching Messages",
  )

Q("em.no-fatal-severity",
  fact="severity.no-fatal",
  type="single_answer",
  question="A message record is to name the severity of the messages it acts on. Which of these can it "
           "NOT name, since Vantor KPX has no such severity?",
  answers=[
      W("Major"),
      W("Unknown"),
      W("Warning"),
      R("Fatal"),
  ],
  explanation="The severities, worst first, are Critical (red), Major (orange), Warning (yellow), "
              "Normal (green) and Unknown (grey), the last one for the DSM's messages about nodes whose "
              "agents do not answer. Fatal is no severity of Vantor KPX, so no message carries it.",
  reference="Vantor KPX Glossary - Severity",
  )

Q("em.record-node-any-text",
  type="single_answer",
  question="A message record names the node db01 and the text pattern *, but no severity. Which messages "
           "does it match?",
  answers=[
      W("None, since * alone is no valid text pattern"),
      W("Every message from any node whose text is empty"),
      W("Every message from db01 whose severity is Normal, Warning or Major"),
      R("Every message from db01, whatever its text and severity"),
  ],
  explanation="A record matches a message that meets every criterion it names.  * stands for any text, "
              "none included, and a severity that the record leaves out rules nothing out, so only the "
              "node must be db01.",
  reference="",
  )

Q("em.record-severity-exact",
  type="single_answer",
  question="A message record names the severity Major. A message whose text and node the record matches "
           "arrives with the severity Critical. Does the record act on it?",
  answers=[
      W("Yes, since Critical is worse than Major"),
      W("Yes, since the text and the node match"),
      R("No, since the record names another severity"),
      W("No, since a record that names a severity matches messages from no node"),
      W("Yes, once the message has been sent a second time"),
  ],
  explanation="A severity is a criterion like the text pattern and the node: the message must have the "
              "severity the record names.  A record for Major does not act on a Critical message; to act on "
              "both, write a record for each severity or leave the severity out.",
  reference="",
  )

Q("em.record-criteria",
  type="multi_answer",
  question="Which three of these can a message record name as criteria that a message must meet? (Choose "
           "three.)",
  answers=[
      R("A text pattern for the message text"),
      W("The agent that set the state"),
      R("The node that sent the message"),
      W("The Business Process View of the node"),
      R("The severity of the message"),
      W("The poll interval of the DSM"),
  ],
  explanation="A message record names the messages it matches by their text, with * and ? in a text "
              "pattern, by the node they come from and by their severity;\nit may also name a calendar, "
              "which limits when the record is active.\n"
              "Agents, views and poll intervals belong to Agent Technology and WorldView.",
  reference="",
  )

# --- Text patterns --------------------------------------------------------------------------------

Q("em.pattern-disk",
  type="single_answer",
  question="A message record matches the text pattern DISK* on every node. Which of these message "
           "texts does it NOT match?",
  answers=[
      W("DISKFULL"),
      W("DISK 90% USED"),
      W("DISK"),
      W("DISK? ERROR"),
      W("DISK_ALERT"),
      R("LOW DISK SPACE"),
  ],
  explanation="In the text pattern of a message record, * stands for any number of characters, none "
              "included, and ? for exactly one character. DISK* therefore matches every message text "
              "that begins with DISK: DISKFULL, DISK 90% USED, DISK_ALERT, DISK? ERROR, and DISK "
              "itself, since the * may stand for nothing.\n"
              "LOW DISK SPACE does not begin with DISK, so this record does not match it. A pattern "
              "that matches DISK anywhere in the text is *DISK*, and DISK? would match only texts of "
              "five characters such as DISKS.",
  reference="Vantor KPX Enterprise Management Guide - Message Records",
  )

Q("em.pattern-one-char",
  fact="pattern.question-mark",
  type="single_answer",
  question="In the text pattern of a message record, what stands for exactly one character of the "
           "message text?",
  answers=[
      R("?"),
      W("*"),
      W("??"),
      W("*?"),
  ],
  explanation="In a text pattern ? stands for exactly one character and * for any number of "
              "characters, none included.  Combinations follow from this: ?? stands for exactly two "
              "characters and *? for at least one. So the pattern ERR? matches ERR1 and ERRS, but "
              "neither ERR nor ERR10.",
  reference="Vantor KPX Enterprise Management Guide - Text Patterns",
  )

Q("em.pattern-ends-with",
  type="single_answer",
  question="A message record has the text pattern *ERROR. Which two of these message texts does it "
           "match? (Choose two.)",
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

Q("em.pattern-blank-in-text",
  fact="pattern.blank-is-character",
  type="single_answer",
  question="A message record has the text pattern \"LINK DOWN*\". Which of these message texts does it "
           "match?",
  answers=[
      W("LINKDOWN ON PORT 3"),
      W("LINK-DOWN ON PORT 3"),
      R("LINK DOWN ON PORT 3"),
      W("WAN LINK DOWN ON PORT 3"),
  ],
  explanation="A blank in a text pattern is a character like any other, so LINK DOWN* matches the texts "
              "that begin with LINK, a blank and DOWN.  LINKDOWN ON PORT 3 lacks the blank, LINK-DOWN ON "
              "PORT 3 has a dash in its place, and WAN LINK DOWN ON PORT 3 does not begin with LINK.",
  reference="Vantor KPX Enterprise Management Guide - Text Patterns",
  )

Q("em.pattern-blank-counts",
  fact="pattern.blank-is-character",
  type="single_answer",
  question="A message record must match DISK FULL ON C and DISK FULL ON D, and also DISKFULL, which an "
           "old server sends. Which text pattern do you give it?",
  answers=[
      W("DISK FULL*"),
      R("DISK*FULL*"),
      W("DISKFULL*"),
      W(" DISK?FULL*"),
      W("DISK FULL ON ?"),
  ],
  explanation="A blank in a pattern is a character like any other, so DISK FULL* does not match DISKFULL, "
              "and DISKFULL* does not match DISK FULL ON C. In DISK*FULL* the first * may stand for the "
              "blank or for nothing. DISK?FULL* needs one character between DISK and FULL, and DISK FULL "
              "ON ? fits only the texts that end that way.",
  reference="Vantor KPX Enterprise Management Guide - Text Patterns",
  )

Q("em.pattern-ends-with-2",
  type="single_answer",
  question="A message record has the text pattern \"*ntsrv05*\" and names no node. Does it match the "
           "message DISK FULL from the node ntsrv05?",
  answers=[
      W("Yes"),
      R("No"),
  ],
  explanation="No. The text pattern is compared with the message text alone, and DISK FULL holds no "
              "ntsrv05. The node is a criterion of its own: to match the messages from ntsrv05, the "
              "record names the node ntsrv05, with a pattern such as DISK* for the text.",
  reference="",
  )

Q("em.pattern-backup-done",
  type="multi_answer",
  question="A message record has the text pattern BACKUP*DONE. Which three of these message texts "
           "does it match? (Choose three.)",
  answers=[
      R("BACKUP & VERIFY DONE"),
      R("BACKUP & COPY DONE"),
      W("COPY & BACKUP DONE"),
      R("BACKUPDONE"),
      W("BACKUP DONE ON D"),
      W("BACKUP FAILED"),
  ],
  explanation="BACKUP*DONE fits every text that begins with BACKUP and ends with DONE, with "
              "anything or nothing between. So it matches BACKUPDONE and the two texts "
              "with an ampersand and a word in between: in a message text the ampersand is a plain "
              "character. "
              "The text that begins with COPY fails, BACKUP DONE ON D goes on after DONE, and "
              "BACKUP FAILED has no DONE.",
  reference="Vantor KPX Enterprise Management Guide - Text Patterns",
  )

Q("em.tape-pattern",
  type="single_answer",
  question="The drives TAPE1 to TAPE9 send messages such as TAPE1 FULL and TAPE7 FULL. A message "
           "record must match the message of each of these nine drives, but not the message "
           "TAPE10 FULL of the new tape library. Name the text pattern you give it.",
  answers=[
      W("TAPE* FULL"),
      R("TAPE? FULL"),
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

PATTERNS = (
    "In a text pattern,\n"
    "* stands for any number of characters,\n"
    "none included,\n"
    "and ? for exactly one character;\n"
    "every other character must stand\n"
    "in the text as written.\n"
    "So BACKUP* matches every text\n"
    "that begins with BACKUP,\n"
    "and *FULL* every text that holds FULL anywhere,\n"
    "FULL itself included.")

Q("em.pattern-begins",
  fact="pattern.star-prefix",
  type="single_answer",
  question="A message record must match every message whose text begins with BACKUP, whatever "
           "follows, and no other message. Which text pattern do you give it?",
  answers=[
      W("*BACKUP"),
      W("*BACKUP*"),
      W("BACKUP?"),
      W("?BACKUP*"),
      W("BACKUP"),
      R("BACKUP*"),
  ],
  explanation=PATTERNS,
  reference="Vantor KPX Enterprise Management Guide - Text Patterns",
  )

Q("em.pattern-ends",
  type="single_answer",
  question="Which text pattern matches DISK FULL, FULL DISK and LOG FULL ON C alike?",
  answers=[
      W("FULL*"),
      R("*FULL*"),
      W("*FULL"),
      W("?FULL?"),
  ],
  explanation=PATTERNS,
  reference="Vantor KPX Enterprise Management Guide - Text Patterns",
  )

Q("em.pattern-one-digit",
  type="single_answer",
  question="Which text pattern matches the messages DISK1 FULL and DISK2 FULL but not DISK10 FULL?",
  answers=[
      W("DISK* FULL"),
      W("DISK?? FULL"),
      W("DISK FULL*"),
      R("DISK? FULL"),
      W("*DISK FULL"),
  ],
  explanation="? stands for exactly one character, so DISK? FULL fits DISK1 FULL and DISK2 FULL but not "
              "DISK10 FULL, which has two characters there.\n"
              "DISK* FULL would fit all three, DISK?? FULL only the last, DISK FULL* none of them, and "
              "*DISK FULL only texts that end in DISK FULL.",
  reference="",
  )

# --- Calendars of message records -----------------------------------------------------------------

Q("em.calendar-workhours",
  fact="record.calendar-limits",
  type="multi_answer",
  question="A message record for the text pattern BACKUP FAILED* names the calendar WorkHours "
           "(Monday to Friday, 08:00 to 18:00). Which two statements are true? (Choose two.)",
  answers=[
      W("A matching message on Saturday is kept off the Event Console"),
      R("A matching message on Tuesday at 10:00 runs the actions of the record"),
      R("A matching message on Saturday at 10:00 runs none of the actions of the record"),
      W("The calendar also keeps the backup jobs from running outside its hours"),
  ],
  explanation="A message record that names a calendar is active only at the calendar's times.  On "
              "Tuesday at 10:00 it matches and runs its actions; on Saturday it is inactive and runs "
              "none.\n"
              "\n"
              "The message itself still reaches the Event Console, as every message does, and the "
              "calendar governs only what names it, not the backup jobs.",
  reference="Vantor KPX Enterprise Management Guide - Calendar Management",
  )

Q("em.calendar-record-only",
  type="single_answer",
  question="The message record for the text pattern DISK* names the calendar NIGHTS. True or "
           "false: the jobs of Workload Management that name no calendar now also run only at the "
           "times of NIGHTS.",
  answers=[
      R("False"),
      W("True"),
  ],
  explanation="False. A calendar affects only the message record, job or policy that names it. The "
              "record for DISK* acts only at the times of NIGHTS, but jobs that name no calendar "
              "keep starting by their own schedules and triggers at any hour.",
  reference="",
  )

Q("em.calendar-change-reach",
  fact="calendar.change-reaches-all-users",
  type="single_answer",
  question="The message record for PRINTER* names the calendar NIGHTSHIFT. You widen NIGHTSHIFT "
           "so that it begins at 20:00 instead of 22:00. Which definitions does this change "
           "affect?",
  answers=[
      W("The message record for PRINTER*, the first to name the calendar"),
      R("Every message record, job and policy that names NIGHTSHIFT"),
      W("Every message record of the management server, whether it names a calendar or not"),
      W("Every job of Workload Management that runs at night"),
  ],
  explanation="A calendar is defined in Calendar Management and named by the definitions "
              "that use it, so a change to NIGHTSHIFT reaches every message record, job and "
              "management policy that names it, the record for PRINTER* among them.\n"
              "Definitions that name no calendar or another one are not touched: a night job that "
              "does not name NIGHTSHIFT keeps its times.",
  reference="Vantor KPX Enterprise Management Guide - Calendar Management",
  )

Q("em.job-runs-past-calendar",
  fact="calendar.running-job-continues",
  type="single_answer",
  question="The job BACKUP names the calendar WORKDAYS (Monday to Friday, 07:00 to 19:00) and starts on "
           "Tuesday at 18:30. At 19:00, when WORKDAYS closes, it is still running. Does it go on running?",
  answers=[
      W("No"),
      R("Yes"),
  ],
  explanation="Yes.  A calendar decides when the things that name it may begin: a job may start only at "
              "its calendar's times, and a message record acts only on the messages that arrive at those "
              "times. It does not stop what is already under way. BACKUP started at 18:30, inside "
              "WORKDAYS, so it runs to its end, whenever that is; its successors then start as usual, "
              "whatever their own calendars allow.\n"
              "\n"
              "The same holds for the actions of a message record: a COMMAND started at 18:59 by a "
              "matching message finishes after 19:00. What the calendar changes is the next start: on "
              "Tuesday at 19:10 the job would not start, and it would wait for its next due time inside "
              "WORKDAYS instead of catching up when the calendar opens again. To keep a long job inside "
              "the working hours, give it an earlier schedule, or name a calendar that covers its whole "
              "run.",
  reference="Vantor KPX Enterprise Management Guide - Calendars and Message Records",
  )

Q("em.record-no-calendar-always",
  fact="record.no-calendar-all-times",
  type="single_answer",
  question="A message record for PRINTER* names no calendar. Is it active on Saturday at 03:00?",
  answers=[
      R("Yes"),
      W("No"),
  ],
  explanation="Yes. A calendar only narrows the times at which a message record is active; a record that "
              "names none is active at every hour of every day. There is no default calendar, so the "
              "record acts on every matching message, at the weekend and at night as well.",
  reference="Vantor KPX Enterprise Management Guide - Calendar Management",
  )

Q("em.record-db01-tuesday",
  type="multi_answer",
  question="A message record has the text pattern DB*, names the node db01 and the calendar WORKDAYS "
           "(Monday to Friday, 07:00 to 19:00), and has three actions: 10 DISPLAY highlighted, 20 "
           "COMMAND and 30 ALERT. On Tuesday at 14:00 db01 sends the message DBSPACE LOW. Which three "
           "statements are true? (Choose three.)",
  answers=[
      R("The message appears highlighted on the Event Console"),
      W("Nothing happens, because DB* does not match DBSPACE LOW"),
      R("The command of action 20 runs under the service account kpxadmin"),
      W("The record waits until 19:00 and then runs its actions"),
      R("ALERT runs after DISPLAY and COMMAND"),
  ],
  explanation="The record matches: DB* stands for every text that begins with DB, so DBSPACE LOW fits; the message comes from db01, the node the record names; and the record names no severity, so any severity will do.\n"
              "Tuesday at 14:00 lies inside WORKDAYS, so the record is active and runs its actions in the order of their numbers.\n"
              "10 DISPLAY shows the message highlighted on the Event Console.\n"
              "20 COMMAND runs its command under the service account kpxadmin, as every COMMAND action does.\n"
              "30 ALERT notifies a person, who can then work on a problem ticket.\n"
              "A record never waits for later: outside the calendar's times it simply does nothing, and the message still reaches the Event Console, without highlighting.  Had the same message come on Saturday, or from db02, no action of this record would have run.\n"
              "To try the record out without waiting for a real shortage, send the message yourself with kpxevt, naming db01 as the node and DBSPACE LOW as the text,\n"
              "on any weekday from 07:00 to 19:00, while the record is active.",
  reference="Vantor KPX Enterprise Management Guide - Message Records",
  )

Q("em.calendar-saturday-three",
  type="multi_answer",
  question="The calendar OFFICE covers Monday to Friday, 08:00 to 18:00. It is named by the "
           "message record for PRINTER*, by the job REPORT, due daily at 10:00, and by a policy "
           "rule for the disks of fs01. On Saturday at 10:00 the message PRINTER JAM arrives from "
           "ntsrv05. Which three of these are true that day? (Choose three.)",
  answers=[
      W("The actions of the record for \"PRINTER*\" run on Monday at 08:00 instead"),
      W("The DSM applies the disk rule to fs01 as on any other day"),
      R("\"PRINTER JAM\" still appears on the Event Console"),
      R("The record for \"PRINTER*\" runs none of its actions"),
      R("REPORT does not start at 10:00"),
  ],
  explanation="A message record, a job or a rule of management policy that names a calendar is "
              "active only at the calendar's days and hours, and Saturday is outside \"OFFICE\".\n"
              "The record for PRINTER* therefore does nothing with PRINTER JAM, and it does not "
              "act later on a message of that time either: on Monday the message is long gone. "
              "The message itself still reaches the Event Console, as does every message that "
              "no SUPPRESS action keeps off it.\n"
              "REPORT is due at 10:00 but does not start, and the DSM does not apply the disk rule "
              "to fs01 until the calendar's times come round again.\n"
              "Only what names the calendar is affected: other records, jobs and rules keep working "
              "on Saturday.",
  reference="Vantor KPX Enterprise Management Guide - Using Calendars",
  )

Q("em.record-without-calendar",
  type="single_answer",
  question="A message record names no calendar. At which times is it active?",
  answers=[
      W("Only Monday to Friday, during office hours"),
      W("At the times of the calendar of the Event Console"),
      R("At all times"),
      W("Not before a calendar is named"),
  ],
  explanation="A calendar only narrows the times at which a record, a job or a policy is active. A "
              "record that names none is active at every hour of every day and acts on each "
              "matching message as it arrives. There is no default office-hours calendar, and the "
              "Event Console has no calendar of its own.",
  reference="",
  )

Q("em.record-no-calendar",
  type="single_answer",
  question="The message DB DOWN must appear highlighted for the day shift (calendar DAYTIME), and at "
           "night (calendar NIGHTSHIFT) it must alert the person on call as well. What do you set up?",
  answers=[
      W("One record for DB DOWN that names no calendar, with DISPLAY highlighted and ALERT"),
      W("One record for DB DOWN that names DAYTIME, with DISPLAY highlighted and ALERT"),
      W("A job with a message trigger on DB DOWN that names NIGHTSHIFT"),
      R("Two records for DB DOWN: DAYTIME with DISPLAY highlighted, NIGHTSHIFT with both actions"),
  ],
  explanation="A record that names a calendar acts only at the calendar's times, and every active "
              "record that matches a message runs its own actions.\n"
              "So one record naming DAYTIME highlights DB DOWN by day, and one naming NIGHTSHIFT "
              "highlights it and alerts at night. A record without a calendar would alert by day "
              "too, and a job notifies no one.",
  reference="Vantor KPX Enterprise Management Guide - Records Without a Calendar",
  )

Q("em.record-outside-nights",
  type="single_answer",
  question="A message record names the calendar NIGHTS, which covers 22:00 to 06:00. At 14:00 a message "
           "arrives that the record matches. What happens?",
  answers=[
      R("The record runs no actions, and the message still reaches the Event Console"),
      W("The record runs its actions at 22:00, when NIGHTS begins"),
      W("The message is held back from the Event Console until 22:00"),
      W("The record runs its actions, since calendars limit jobs and not message records"),
  ],
  explanation="A record that names a calendar is active only at the calendar's times.  At 14:00 it does "
              "nothing, and it never acts later on a message of that time; the message itself reaches the "
              "Event Console like any other.",
  reference="",
  )
