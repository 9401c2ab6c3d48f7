# Pool questions first asked as records 91-118 of Vantor_basic1 (test 41507); no other
# first-generation bank asks them. "\n" is a line break (see AUTHORING.md).

# Shared by two records each, word for word.
_COMMANDS = (
    "kpxstart starts the Enterprise Management services.\n"
    "kpxstop stops them.\n"
    "kpxstatus shows which of them run.\n"
    "kpxevt sends a message.\n"
    "kpxlic adds and lists licence keys.\n"
    "kpxdisc runs Auto Discovery.\n"
    "kpxcor -check verifies the COR.\n"
    "kpxdsm -reload makes the DSM read changed policy.\n"
    "awservices works on the agent services\n"
    "of an agent node.")

_KPXEVT_EFFECT = (
    "kpxevt hands a message to Event Management just as a program on the named node would: the "
    "message reaches the Event Console, and every active message record that matches it runs its "
    "actions. It is not an agent state, so the DSM never sees it, and the statuses in the COR, "
    "and with them the icons of the 2-D Map, stay as they were.")

_EVENT_PARTS = (
    "Event Management brings every message, those of kpxevt included, to the Event Console. "
    "Its message records match by text pattern (* and ?), node and severity "
    "and run numbered actions such as SEND or SUPPRESS.\n"
    "Jobsets and triggers are Workload Management, calendars Calendar Management, access rules "
    "Security Management, tickets Problem Management.")

_JOB_STARTS = (
    "A job is started by a schedule, by a trigger (a file that arrives, a message that comes in "
    "or the end of another job) or by an operator, by hand.\n"
    "A predecessor only holds its successor back, a calendar only limits when the job may run, "
    "and a jobset only groups jobs. The DSM and the colours of the 2-D Map start no jobs.")

_LICENCE = (
    "Without a valid licence key the management services run for a 30-day grace period; after "
    "that they no longer start. The License Manager, kpxlic, adds a key at any time after Setup "
    "without reinstalling anything, and kpxlic -list shows the keys it holds, so a site set up "
    "without a key needs kpxlic before the 30 days are up.")

# --- Event Management ------------------------------------------------------------------------

Q("em.w9-pattern-ends-with",
  type="single_answer",
  question="A message record has the text pattern \"*FULL\". Does it match the message text "
           "DISK FULL ON D?",
  answers=[
      W("Yes"),
      R("No"),
  ],
  explanation="No. A text pattern must fit the whole message text, and * stands for any number of "
              "characters, none included. So *FULL fits only texts that end in FULL, such as DISK "
              "FULL or FULL itself, while DISK FULL ON D goes on after FULL. The pattern \"*FULL*\" "
              "would match it, since it allows characters on both sides.",
  reference="",
  )

Q("em.w9-service-commands",
  type="multi_answer",
  question="Which three of these commands start, stop or check the Enterprise Management services "
           "of the management server? (Choose three.)",
  answers=[
      R("kpxstart"),
      W("awservices start"),
      R("kpxstop"),
      W("kpxdsm -reload"),
      R("kpxstatus"),
      W("kpxcor -check"),
  ],
  explanation=_COMMANDS,
  reference="Vantor KPX Command Reference - Command Overview",
  )

Q("em.w9-commands-outside-services",
  type="single_answer",
  question="An operator's task is limited to starting, stopping and checking the Enterprise "
           "Management services. Which of these commands lie outside that task? (Select all that "
           "apply.)",
  answers=[
      R("kpxevt"),
      R("kpxlic -list"),
      W("kpxstart"),
      W("kpxstatus"),
      R("kpxdisc"),
      R("awservices status"),
  ],
  explanation=_COMMANDS,
  reference="Vantor KPX Command Reference - Command Overview",
  )

Q("em.w9-action-number-gap",
  type="single_answer",
  question="The message record for the text pattern \"DISK FULL*\" has two actions, 10 DISPLAY and "
           "20 ALERT. You add a COMMAND action that must run after the DISPLAY and before the "
           "ALERT. Which number do you give it?",
  answers=[
      R("15"),
      W("5"),
      W("25"),
      W("30"),
      W("Any number, since actions run in the order in which they are entered"),
  ],
  explanation="Actions run in the order of their numbers, not in the order of entry, and the "
              "numbers need not follow one another: gaps such as 10, 20, 30 leave room for later "
              "actions. With 15 the record reads \"10 DISPLAY, 15 COMMAND, 20 ALERT\"; 5 would run "
              "the command first, 25 and 30 after the ALERT.",
  reference="",
  )

Q("em.w9-dsm-message-command",
  type="single_answer",
  question="The DSM has set the object of ntsrv05 to Critical and sent the state change to Event "
           "Management.\n"
           "Can a message record run a COMMAND action on this message?",
  answers=[
      R("Yes, as on any other message that it matches"),
      W("No, messages from the DSM bypass the message records"),
  ],
  explanation="Yes. The DSM sends each state change to Event Management as an ordinary message: it "
              "reaches the Event Console, and every active message record that matches its text, "
              "node and severity runs its actions on it, a COMMAND among them. This is how a change "
              "of state on an agent node can start a command or open a ticket.",
  reference="Vantor KPX Agent Technology Guide - The DSM and Event Management",
  )

Q("em.w9-kpxevt-icon",
  type="single_answer",
  question="True or false: a test message sent with kpxevt -n ntsrv05 -s Critical DISKTEST changes "
           "the colour of the icon of ntsrv05 on the 2-D Map.",
  answers=[
      W("True"),
      R("False"),
  ],
  explanation=_KPXEVT_EFFECT,
  reference="Vantor KPX Command Reference - kpxevt",
  )

Q("em.w9-kpxevt-two-effects",
  type="multi_answer",
  question="You run kpxevt -n ntsrv07 -s Major \"PRINT QUEUE FULL\" on the management server. "
           "Which two things happen? (Choose two.)",
  answers=[
      R("The message \"PRINT QUEUE FULL\" reaches the Event Console as a message from ntsrv07"),
      R("Every active message record that matches the message runs its actions"),
      W("The icon of ntsrv07 on the 2-D Map turns orange"),
      W("The DSM opens a problem ticket for ntsrv07"),
  ],
  explanation=_KPXEVT_EFFECT,
  reference="Vantor KPX Command Reference - kpxevt",
  )

Q("em.w9-pattern-backup-done",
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
              "character.\n"
              "The text that begins with COPY fails, BACKUP DONE ON D goes on after DONE, and "
              "BACKUP FAILED has no DONE.",
  reference="Vantor KPX Enterprise Management Guide - Text Patterns",
  )

Q("em.w9-who-reacts-to-message",
  type="multi_answer",
  question="The message STOCK LOW reaches Event Management. Which two of these can react to it by "
           "themselves, without an operator? (Choose two.)",
  answers=[
      R("A message record that matches it, through its actions"),
      W("The DSM, through its management policy"),
      R("A job that has a trigger on this message"),
      W("A calendar named STOCK LOW"),
      W("A Business Process View that holds the node that sent it"),
      W("Security Management, through an access rule in the mode WARN"),
  ],
  explanation="A message can set things going in two places: a matching message record runs its "
              "actions, and Workload Management starts a job that has a trigger on the message. The "
              "DSM applies policy to agent states, not to messages, calendars only limit times, "
              "Business Process Views only show status, and access rules govern rights on assets.",
  reference="",
  )

Q("em.w9-design-qa-db-down",
  type="single_answer",
  question="Whenever the message \"QA DB DOWN\" arrives, the operators want it highlighted on their "
           "Event Console, a copy on the console of the night shift on kpxmgr02, and a problem "
           "ticket for the database administrator. Which message record does all of this?",
  answers=[
      R("Actions 10 DISPLAY highlighted, 20 SEND to kpxmgr02, 30 ALERT to the database "
        "administrator"),
      W("Actions 10 SUPPRESS, 20 SEND to kpxmgr02, 30 ALERT to the database administrator"),
      W("Actions 10 DISPLAY highlighted, 20 SEND to the database administrator, 30 DISPLAY on "
        "kpxmgr02"),
      W("None: a management policy rule for the message, loaded with kpxdsm -reload"),
  ],
  explanation="DISPLAY, highlighted, shows the message on the Event Console so that it stands out. "
              "SEND puts a copy of it on the Event Console of another node, here kpxmgr02 for the "
              "night shift. ALERT notifies a person, the database administrator, and can open a "
              "problem ticket, which stays open until someone closes it.\n"
              "One record can hold all three actions; they run in the order of their numbers.\n"
              "SUPPRESS would keep the message off the operators' console. SEND goes to the console "
              "of a node, not to a person, DISPLAY cannot reach the console of another node, and "
              "neither opens a ticket. A management policy rule maps the states of "
              "agent attributes to statuses and never acts on a message such as \"QA DB DOWN\".",
  reference="",
  )

Q("em.w9-record-any-node",
  type="single_answer",
  question="A message record names the text pattern SPOOLER*, but neither a node nor a severity. "
           "Which messages does it match?",
  answers=[
      R("Every message whose text begins with SPOOLER, from any node and with any severity"),
      W("Only SPOOLER messages that come from the management server itself"),
      W("Only SPOOLER messages with the severity Critical"),
      W("None, because a record must name a node"),
  ],
  explanation="A record acts on a message that meets every criterion it names, and a criterion it "
              "leaves out rules nothing out. So \"SPOOLER STOPPED\" from ntsrv05 with the severity "
              "Warning matches, and so does the same text from ntsrv07 with the severity Critical; "
              "only the text pattern must fit.",
  reference="",
  )

Q("em.w9-event-parts",
  type="multi_answer",
  question="Which of these are part of Event Management? (Choose all that apply.)",
  answers=[
      R("Message records"),
      W("Jobsets"),
      R("The Event Console"),
      R("The SUPPRESS action"),
      R("Text patterns with * and ?"),
      W("Access rules"),
  ],
  explanation=_EVENT_PARTS,
  reference="Vantor KPX Enterprise Management Guide - Event Management",
  )

Q("em.w9-suppress-keeps-colour",
  type="single_answer",
  question="True or false: a message record that suppresses the DSM's state-change messages about "
           "ntsrv05 also keeps the icon of ntsrv05 from changing colour on the 2-D Map.",
  answers=[
      W("True"),
      R("False"),
  ],
  explanation="False. The DSM updates the status of the object in the COR, which WorldView shows, "
              "and sends the state change to Event Management as a message. SUPPRESS only keeps "
              "that message off the Event Console; the icon changes colour all the same.",
  reference="Vantor KPX Enterprise Management Guide - Suppressing Messages",
  )

Q("em.w9-pattern-without-wildcard",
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
              "fits the text DISK FULL alone, not DISK FULL ON E.\n"
              "With the pattern DISK FULL* the record would match and run its command. A record "
              "without a node matches messages from every node.",
  reference="Vantor KPX Enterprise Management Guide - Matching Messages",
  )

# --- Calendar Management ---------------------------------------------------------------------

Q("em.w9-calendar-change-reaches-all",
  type="multi_answer",
  question="The calendar WORKDAYS now ends at 17:00 instead of 19:00. Which three of these are "
           "affected by the change? (Choose three.)",
  answers=[
      R("The message record for PRINTER* that names WORKDAYS"),
      R("The job REPORT, which names WORKDAYS"),
      W("The message record for DISK* that names NIGHTS"),
      R("A management policy for the file servers that names WORKDAYS"),
      W("The job IMPORT, which names no calendar and starts on a file trigger"),
  ],
  explanation="A calendar is defined once in Calendar Management, and every message record, job or "
              "policy that names it follows its days and hours. The change reaches the PRINTER* "
              "record, REPORT and the policy at once, with nothing to edit in them.\n"
              "The DISK* record follows NIGHTS, and IMPORT, naming no calendar, may start at any "
              "hour.",
  reference="Vantor KPX Enterprise Management Guide - Calendar Management",
  )

Q("em.w9-record-without-calendar",
  type="single_answer",
  question="A message record names no calendar. At which times is it active?",
  answers=[
      R("At all times"),
      W("Only Monday to Friday, during office hours"),
      W("Only at the times of the calendar of the Event Console"),
      W("Never, until a calendar is named"),
  ],
  explanation="A calendar only narrows the times at which a record, a job or a policy is active. A "
              "record that names none is active at every hour of every day and acts on each "
              "matching message as it arrives. There is no default office-hours calendar, and the "
              "Event Console has no calendar of its own.",
  reference="",
  )

# --- Workload Management ---------------------------------------------------------------------

Q("em.w9-kpxstop-no-jobs",
  type="single_answer",
  question="The Enterprise Management services of the management server have been stopped with "
           "kpxstop. Can Workload Management start the jobs that come due meanwhile?",
  answers=[
      W("Yes"),
      R("No"),
  ],
  explanation="No. Workload Management is one of the Enterprise Management services of the "
              "management server, and kpxstop stops all of them together. No job starts until "
              "kpxstart brings the services back; the agent services on the nodes are not affected "
              "and keep running.",
  reference="",
  )

Q("em.w9-job-starters",
  type="multi_answer",
  question="Which of these can start a job of Workload Management? (Choose all that apply.)",
  answers=[
      W("The end of its predecessor"),
      R("A schedule"),
      W("The calendar that the job names"),
      R("A trigger on a file"),
      R("A trigger on the end of another job"),
      W("The jobset that holds the job"),
  ],
  explanation=_JOB_STARTS,
  reference="Vantor KPX Enterprise Management Guide - Starting Jobs",
  )

Q("em.w9-two-predecessors",
  type="single_answer",
  question="The job REPORT names two predecessors, EXTRACT and IMPORT. All three jobs are "
           "scheduled for 01:00; EXTRACT ends at 01:40 and IMPORT at 02:05. When does REPORT "
           "start?",
  answers=[
      R("At 02:05, when the last of its predecessors has ended"),
      W("At 01:40, when the first of its predecessors has ended"),
      W("At 01:00, together with the other two jobs"),
      W("Not at all, because a job can name only one predecessor"),
  ],
  explanation="A job may name several predecessors, and it starts only when every one of them has "
              "ended.\n"
              "At 01:00 all three jobs are due. EXTRACT and IMPORT have no predecessor and start at "
              "once, while REPORT waits. The end of EXTRACT at 01:40 is not enough, since IMPORT is "
              "still running; REPORT starts at 02:05, when IMPORT ends.",
  reference="Vantor KPX Enterprise Management Guide - Workload Management - Predecessors",
  )

Q("em.w9-jobset-side-by-side",
  type="single_answer",
  question="The jobset NIGHTLY is scheduled for 23:30. It holds EXTRACT and BACKUP, which have no "
           "predecessor, and TRANSFORM, whose predecessor is EXTRACT. Which jobs start at 23:30?",
  answers=[
      R("EXTRACT and BACKUP"),
      W("EXTRACT only, because the jobs of a jobset run one at a time"),
      W("All three jobs"),
      W("None, because each job needs a schedule of its own"),
  ],
  explanation="The schedule of the jobset makes all three jobs due at 23:30. A job without a "
              "predecessor starts at once, so EXTRACT and BACKUP run side by side: a jobset groups "
              "jobs but does not make them wait for one another. TRANSFORM is held until EXTRACT "
              "has ended.",
  reference="Vantor KPX Enterprise Management Guide - Jobs and Jobsets",
  )

# --- Security Management ---------------------------------------------------------------------

Q("em.w9-asset",
  type="single_answer",
  question="Security Management gives users and groups their rights on assets. What is an asset "
           "here?",
  answers=[
      R("A resource of a node, such as a file or a directory, that access rules protect"),
      W("A managed object of the COR, whose status WorldView shows"),
      W("An agent node in the domain of a DSM"),
      W("A licence key held by the License Manager"),
  ],
  explanation="An asset is a resource that Security Management protects, such as a file or a "
              "directory of a node; its access rules say which users and groups may use it, each "
              "rule in the mode WARN, FAIL or QUIET. Managed objects and their status belong to the "
              "COR and WorldView, agent nodes to the domains of the DSM, licence keys to kpxlic.",
  reference="Vantor KPX Enterprise Management Guide - Assets and Access Rules",
  )

Q("em.w9-group-rule-member",
  type="single_answer",
  question="An access rule in the mode FAIL denies the group Temps write access to the directory "
           "\"/data/payroll\". Anna is a member of Temps and has no rule of her own. Can she write "
           "to the directory?",
  answers=[
      W("Yes"),
      R("No"),
  ],
  explanation="No. A rule written for a group applies to every member of it, so Anna is denied "
              "like the rest of Temps. In the mode FAIL the denial is also logged, so the log shows "
              "her attempt on \"/data/payroll\"; in the mode WARN she could write, and the log "
              "would only record the violation.",
  reference="Vantor KPX Enterprise Management Guide - Access Rules",
  )

# --- Problem Management ----------------------------------------------------------------------

Q("em.w9-who-opens-tickets",
  type="multi_answer",
  question="Which two of these can open a problem ticket? (Choose two.)",
  answers=[
      W("The DSM, when an object turns Critical"),
      R("An operator, by hand in Problem Management"),
      W("The SEND action of a message record"),
      R("The ALERT action of a message record"),
      W("A trigger of Workload Management"),
      W("A rule of management policy"),
  ],
  explanation="Tickets are opened by hand in Problem Management or by an ALERT action, which "
              "notifies a person and can open one; either way a ticket stays open until someone "
              "closes it. The DSM only reports state changes as messages, SEND copies a message to "
              "another console, triggers start jobs, and policy rules map states to statuses.",
  reference="",
  )

Q("em.w9-where-tickets",
  type="single_answer",
  question="Where do operators see the open problem tickets and close a ticket once its problem "
           "is solved?",
  answers=[
      R("In Problem Management"),
      W("On the Event Console"),
      W("In the Node View"),
      W("In the Object Browser"),
  ],
  explanation="Problem tickets are kept by Problem Management, whether an operator opened them by "
              "hand or an ALERT action did, and a ticket stays open there until someone closes it. "
              "The Event Console shows messages, the Node View the states of one node's agents, and "
              "the Object Browser the classes and objects of the COR.",
  reference="Vantor KPX Enterprise Management Guide - Problem Tickets",
  )

# --- Licence keys and the management services --------------------------------------------------

Q("pre.w9-licence-added-later",
  type="single_answer",
  question="KPX Setup was completed without a licence key, and the key arrives a week later. How "
           "do you add it?",
  answers=[
      R("With the License Manager, kpxlic"),
      W("By running KPX Setup again as a Full installation"),
      W("By typing it into a property of the management server in the Object Browser"),
      W("By running kpxstart with the key as its argument"),
      W("You need not add it, since keys matter only on agent nodes"),
  ],
  explanation=_LICENCE,
  reference="Vantor KPX Installation Guide - Licence Keys - Adding Keys after Setup",
  )

Q("em.w9-grace-period-over",
  type="single_answer",
  question="The management server was installed without a licence key 40 days ago, and nobody has "
           "added one since. What happens when you run kpxstart?",
  answers=[
      R("The Enterprise Management services do not start, because the grace period is over"),
      W("They start and run normally, since only Setup checks the key"),
      W("Only Event Management starts; the other functions stay stopped"),
      W("They start, but the agent services on the nodes stop"),
  ],
  explanation=_LICENCE,
  reference="Vantor KPX Installation Guide - Licence Keys - Adding Keys after Setup",
  )
