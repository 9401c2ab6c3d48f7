# Pool questions first asked as records 60 and 63-90 of Vantor_basic1 (test 41507); no other
# first-generation bank asks them.
# "\n" is a line break; none of these records has two blanks in a row.

# Shared by records 58, 59 and 60 of Vantor_basic1, word for word (records 58 and 59 are written in
# other batches with this same text).
_DISCOVERY = (
    "Auto Discovery works on the subnets you name:\n"
    "1. a ping sweep finds the addresses that answer\n"
    "2. SNMP queries, with the configured community name, tell what each device is\n"
    "3. each device without an object gets one of the right class in the COR and an icon in the "
    "folder of its subnet\n"
    "A device that answers ping but not SNMP becomes a plain Host.")

# Shared by two records each, word for word.
_ICON_LINKS = (
    "An icon on the 2-D Map is only a link to one COR object, and one object can have icons in "
    "several folders. All its icons show the same object, so a value changed through one icon shows "
    "through every other; removing one icon removes only that link. Only deleting the object in the "
    "Object Browser removes it everywhere.")

_VIEW_MEMBERS = (
    "A Business Process View groups the objects that serve one business function. You choose its "
    "members yourself, as links to their COR objects; neither Auto Discovery nor the DSM adds any. "
    "Its icon shows the worst status among its members, and Unknown ranks below Normal, so a grey "
    "member never makes it look worse than Normal.")

_COLOURS = (
    "WorldView colours each icon by the status of its object, worst first: Critical red, Major "
    "orange, Warning yellow, Normal green, Unknown grey. Grey means that no status is known yet, "
    "not that the device is off. A folder such as \"Servers\" shows the worst status of its "
    "members, and Unknown ranks below Normal.")

_ALL_CRITERIA = (
    "A message record acts only when a message meets every criterion it names. This one asks for a "
    "text that begins with DB, the node db01 and the severity Critical.\n"
    "The * stands for any number of characters, so DB* also fits DBA LOGIN FAILED. A pattern that "
    "must see a blank after DB is DB *.")

_ACCESS_RULES = (
    "An access rule of Security Management names users or groups, the asset it protects and "
    "a mode that says what happens when one of them tries to reach it:\n"
    "FAIL denies the access and logs it, QUIET denies it without a log entry, and WARN lets it go "
    "ahead and only logs it.\n"
    "A rule applies only to the users and groups it names.")

# --- WorldView ------------------------------------------------------------------------------

Q("wv.w8-discovery-known-and-ping-only",
  type="single_answer",
  question="Auto Discovery runs on the subnet 10.6.0.0. The server app01 on that subnet already has "
           "an object in the COR. A new network printer there answers the ping sweep but none of "
           "the SNMP queries. What does kpxdisc add to the COR?",
  answers=[
      R("An object of the class Host for the printer, and nothing for app01"),
      W("A second object for app01 and an object of the class Host for the printer"),
      W("Nothing for either device, since the printer gives no SNMP answers"),
      W("An object of the class Router for the printer, since its class cannot be told"),
      W("A Host object for the printer, and a new object for app01 that replaces the old one"),
  ],
  explanation=_DISCOVERY,
  reference="Vantor KPX WorldView User Guide - How Auto Discovery Works",
  )

Q("wv.w8-class-defines",
  type="single_answer",
  question="What does a class of the Central Object Repository define?",
  answers=[
      R("The properties for which its objects hold values"),
      W("The property values that all of its objects share"),
      W("The colours in which its objects appear on the 2-D Map"),
      W("The subnets in which Auto Discovery looks for its objects"),
  ],
  explanation="A class such as Host defines properties, such as Description; each object of the "
              "class keeps its own values for them, and subclasses inherit them. Colours come from "
              "the status of each object, and the subnets are the ones you name when you run Auto "
              "Discovery.",
  reference="Vantor KPX WorldView User Guide - Classes and Properties",
  )

Q("wv.w8-red-icon-message",
  type="single_answer",
  question="An operator sees the icon of the database server db02 turn red on the 2-D Map and wants "
           "to read the message about this change. Where does she look?",
  answers=[
      R("On the Event Console, where the DSM's state change arrives as a message"),
      W("In the Object Browser, among the properties of db02"),
      W("In the Node View of the management server"),
      W("In the Business Process View that holds db02"),
  ],
  explanation="When the DSM changes the status of db02 it updates the object in the COR, which "
              "turns the icon red, and sends the state change to Event Management as a message, "
              "shown on the Event Console. The map and the Object Browser show status, not "
              "messages, and the Node View shows one node's agents.",
  reference="Vantor KPX Getting Started - How Status Reaches WorldView",
  )

Q("wv.w8-worse-than-warning",
  type="multi_answer",
  question="Which two statuses are worse than Warning? (Choose two.)",
  answers=[
      R("Critical"),
      W("Normal"),
      R("Major"),
      W("Unknown"),
  ],
  explanation="Worst first, the statuses are Critical (red), Major (orange), Warning (yellow), "
              "Normal (green) and Unknown (grey). Only Critical and Major rank above Warning; in "
              "status propagation, Unknown even ranks below Normal, since it only means that no "
              "status is known.",
  reference="Vantor KPX WorldView User Guide - Status and Severity",
  )

Q("wv.w8-change-through-one-icon",
  type="single_answer",
  question="The file server fs02 has icons in the folders Storage and Building A. Through its icon "
           "in Storage you open fs02 and change its Description. What do you see when you open its "
           "icon in Building A?",
  answers=[
      R("The new description, since both icons link to the same object"),
      W("The old description, until you change it there as well"),
      W("The old description, until Auto Discovery runs again on the subnet"),
      W("No description, since each icon keeps values of its own"),
  ],
  explanation=_ICON_LINKS,
  reference="Vantor KPX WorldView User Guide - Folders and Icons",
  )

Q("wv.w8-remove-one-icon",
  type="single_answer",
  question="The file server fs02 has icons in the folders Storage and Building A. You remove its "
           "icon from Storage. Does fs02 still appear in Building A?",
  answers=[
      R("Yes"),
      W("No"),
  ],
  explanation=_ICON_LINKS,
  reference="Vantor KPX WorldView User Guide - Folders and Icons",
  )

Q("wv.w8-view-member-how",
  type="single_answer",
  question="The new server pay02 is to be a member of the Business Process View Payroll. How does it "
           "become one?",
  answers=[
      R("You add it to the view yourself, as a link to its object in the COR"),
      W("Auto Discovery adds it when it scans the subnet of pay02"),
      W("The DSM adds it once a rule of management policy names the view"),
      W("It joins by itself once its icon sits in the same folder as the view"),
      W("kpxrimp adds it the next time the COR content is imported"),
  ],
  explanation=_VIEW_MEMBERS,
  reference="Vantor KPX WorldView User Guide - Members of a Business Process View",
  )

Q("wv.w8-view-normal-and-grey",
  type="single_answer",
  question="The Business Process View Payroll has three members: two Normal servers and one server "
           "with no known status yet, shown in grey. Which status does Payroll show?",
  answers=[
      R("Normal"),
      W("Unknown"),
      W("Warning"),
      W("Critical"),
  ],
  explanation=_VIEW_MEMBERS,
  reference="Vantor KPX WorldView User Guide - Business Process Views",
  )

Q("wv.w8-move-critical-icon",
  type="single_answer",
  question="You move the icon of the Critical host db02 from the folder Test to the folder "
           "Production. Does this change the status of db02?",
  answers=[
      W("Yes"),
      R("No"),
  ],
  explanation="No. The status belongs to the object db02 and is set by the DSM from what the agents "
              "report; an icon only links to the object. Moving it changes which folders db02 "
              "counts in: Production now shows Critical, and Test no longer counts db02.",
  reference="Vantor KPX WorldView User Guide - Status Propagation",
  )

Q("wv.w8-disk-to-map",
  type="multi_answer",
  question="The host ntsrv05 has icons in the folders Servers and Building C of the 2-D Map and is "
           "a member of the Business Process View Orders; every object there is Normal. The system "
           "agent of ntsrv05 finds a disk over its threshold, and a rule of management policy maps "
           "this state to the status Major. Which two of these follow? (Choose two.)",
  answers=[
      R("Both icons of ntsrv05 turn orange"),
      R("The folders Servers and Building C and the view Orders show Major"),
      W("Only the icon in the folder that Auto Discovery drew for the subnet of ntsrv05 turns "
        "orange"),
      W("Orders stays green, since a Business Process View shows only statuses set by hand"),
  ],
  explanation="The status travels in steps:\n"
              "Agent & Object Store \u2013 the system agent aws_sysmon compares the free space of "
              "each disk with the threshold kept in the Object Store of ntsrv05 and reports the new "
              "state through the agent ORB to the DSM.\n"
              "DSM & policy \u2013 the DSM applies the rule of management policy, which maps this "
              "state to Major, updates the status of the object ntsrv05 in the COR and sends the "
              "state change to Event Management as a message.\n"
              "COR & WorldView \u2013 ntsrv05 is one object, and every icon of it is a link to that "
              "object, so both icons turn orange at once, whichever folder Auto Discovery first "
              "drew one of them in.\n"
              "Status propagation then lifts every folder and Business Process View to the worst "
              "status of its members. Servers, Building C and Orders held only Normal objects "
              "before, so each of them now shows Major, and every folder above them shows at least "
              "Major. A "
              "Business Process View follows its members like a folder; only its membership is "
              "chosen by hand.",
  reference="Vantor KPX Getting Started - How Status Reaches WorldView",
  )

Q("wv.w8-router-discovery-needs",
  type="multi_answer",
  question="Auto Discovery is to create an object of the class Router for a new router on the "
           "subnet 10.7.0.0. Which two of these must be true? (Choose two.)",
  answers=[
      R("The router answers the ping sweep"),
      R("The router answers SNMP queries with the community name configured for Auto Discovery"),
      W("The agent services run on the router"),
      W("The router belongs to the domain of a DSM"),
      W("A folder for 10.7.0.0 exists on the 2-D Map before the run"),
      W("The router is a member of a Business Process View"),
  ],
  explanation="A device that does not answer the ping sweep is never queried with SNMP, and only "
              "the SNMP answers tell kpxdisc that the device is a router; without them it becomes a "
              "plain Host.\n"
              "Discovery needs no agents, DSM domain or view, and it draws the subnet folder itself.",
  reference="Vantor KPX WorldView User Guide - How Auto Discovery Works",
  )

Q("wv.w8-delete-object-icon",
  type="single_answer",
  question="You delete the object lab05 in the Object Browser. What happens to the host\u2019s icon "
           "in the folder \"Test Lab\" of the 2-D Map?",
  answers=[
      R("It disappears, like every other icon and view membership of lab05"),
      W("It stays, in grey, until you remove it by hand"),
      W("It stays and turns red, since its object is missing"),
      W("It stays, since icons are kept in the folder and not in the COR"),
  ],
  explanation="Deleting an object in the Object Browser removes it from the COR, and with it every "
              "icon that links to it, the one in \"Test Lab\" included, and every membership of a "
              "Business Process View. Removing one icon, by contrast, leaves the object alone.",
  reference="Vantor KPX WorldView User Guide - The Object Browser",
  )

Q("wv.w8-folder-can-hold",
  type="multi_answer",
  question="Which four of these can stand as icons in the folder \"Branch Offices\" of the 2-D Map? "
           "(Choose four.)",
  answers=[
      R("A host"),
      R("A router"),
      R("Another folder"),
      R("A Business Process View"),
      W("A message record"),
      W("A job of Workload Management"),
  ],
  explanation="A folder such as \"Branch Offices\" holds icons of COR objects: hosts, routers "
              "and Business Process Views, which are objects of the class BusinessView. Folders can "
              "also hold folders.\n"
              "Message records and jobs are definitions of Enterprise Management, not managed "
              "objects, so they have no icons.",
  reference="Vantor KPX WorldView User Guide - The 2-D Map",
  )

Q("wv.w8-grey-icon-status",
  type="single_answer",
  question="In the folder \"Servers\" of the 2-D Map, the icon of the host app04 is grey. Which "
           "status does app04 have?",
  answers=[
      W("Critical"),
      W("Major"),
      W("Warning"),
      W("Normal"),
      R("Unknown"),
  ],
  explanation=_COLOURS,
  reference="Vantor KPX WorldView User Guide - Status Colours",
  )

Q("wv.w8-folder-colour",
  type="single_answer",
  question="The folder \"Servers\" holds one Warning host, two Normal hosts and one host in grey. "
           "Which colour does the icon of the folder show?",
  answers=[
      W("Red"),
      W("Orange"),
      R("Yellow"),
      W("Green"),
      W("Grey"),
  ],
  explanation=_COLOURS,
  reference="",
  )

# --- Enterprise Management ------------------------------------------------------------------

Q("em.w8-event-console-truths",
  type="multi_answer",
  question="Which three statements about the Event Console are true? (Choose three.)",
  answers=[
      R("A message that no message record matches still appears on it"),
      R("The DISPLAY action can highlight a message on it"),
      R("The state changes of the DSM reach it as messages"),
      W(" It shows the status colour of every folder of the 2-D Map"),
      W("A message kept off it by SUPPRESS still appears there, greyed out"),
  ],
  explanation="Every message that reaches Event Management appears on the Event Console, whether a "
              "record matches it or not, unless a SUPPRESS action keeps it off; DISPLAY can "
              "highlight it, and the DSM sends its state changes there as messages.\n"
              "Folder colours belong to the 2-D Map of WorldView: the console shows messages only.",
  reference="Vantor KPX Enterprise Management Guide - The Event Console",
  )

Q("em.w8-two-records-both-act",
  type="single_answer",
  question="Two message records match the message DB DOWN from db01. Record A has the action "
           "DISPLAY, highlighted; record B has the action COMMAND restart_db. What happens?",
  answers=[
      R("The message is shown highlighted, and restart_db runs"),
      W("Only record A acts, since it was defined first"),
      W("Only record B acts, since COMMAND takes precedence over DISPLAY"),
      W(" Neither acts until one of the two records is removed"),
      W("Event Management asks the operator which record to apply"),
  ],
  explanation="Event Management checks a message against every active message record, and each "
              "record that matches runs its own actions in the order of their numbers; one "
              "record\u2019s actions never hold back another\u2019s. A shows DB DOWN highlighted on "
              "the Event Console, and B runs restart_db under the account kpxadmin.",
  reference="Vantor KPX Enterprise Management Guide - Matching Messages",
  )

Q("em.w8-pattern-backup-failed",
  type="single_answer",
  question="A message record must match the texts BACKUP FAILED and BACKUP FAILED ON TAPE2, but not "
           "BACKUP STARTED. Which text pattern do you give it?",
  answers=[
      W("BACKUP*"),
      R("BACKUP FAILED*"),
      W("*FAILED"),
      W(" BACKUP FAILED?"),
      W("BACKUP ?AILED"),
  ],
  explanation="In a text pattern, * stands for any number of characters, none included, and ? for "
              "exactly one. BACKUP FAILED* fits both texts and not BACKUP STARTED.\n"
              "BACKUP* also fits BACKUP STARTED, *FAILED only texts that end with FAILED, BACKUP "
              "FAILED? needs one more character, and BACKUP ?AILED fits BACKUP FAILED alone.",
  reference="Vantor KPX Enterprise Management Guide - Text Patterns",
  )

Q("em.w8-action-runs-script",
  type="single_answer",
  question="Which message action runs a script on the management server when a matching message "
           "arrives?",
  answers=[
      W("DISPLAY"),
      W("SEND"),
      W("ALERT"),
      R(" COMMAND"),
      W("SUPPRESS"),
  ],
  explanation="COMMAND runs a command or script, under the service account kpxadmin. DISPLAY shows "
              "the message on the Event Console, SEND puts a copy on another node's console, ALERT "
              "notifies a person and can open a problem ticket, and SUPPRESS keeps the message off "
              "the console.",
  reference="Vantor KPX Enterprise Management Guide - Message Actions",
  )

Q("em.w8-file-trigger-one-file",
  type="single_answer",
  question="The job LOADSALES has a file trigger on /data/in/sales.csv and no schedule. Tonight the "
           "files stock.csv and sales.csv arrive in /data/in, at 01:10 and at 01:40. When does "
           "LOADSALES start?",
  answers=[
      R("At 01:40, when sales.csv arrives"),
      W("At 01:10, when the first file arrives in /data/in"),
      W("Twice, at 01:10 and at 01:40"),
      W("Not at all, since a job with a trigger also needs a schedule"),
  ],
  explanation="A file trigger names one file and fires when that file arrives. The trigger\u2019s "
              "file is /data/in/sales.csv, so LOADSALES starts at 01:40; stock.csv arriving in the "
              "same folder does not fire it.\n"
              "A job is started by a schedule or by a trigger: it needs no schedule when it has a "
              "trigger.",
  reference="Vantor KPX Enterprise Management Guide - Triggers",
  )

Q("em.w8-message-record-what",
  type="single_answer",
  question="What is a message record in Event Management?",
  answers=[
      R("A definition of the messages to match and of the actions to run for them"),
      W("A copy of one message, kept on the Event Console until an operator clears it"),
      W("A COR object of the class Message, shown with an icon on the 2-D Map"),
      W("The list of the messages that kpxevt has sent from the command line"),
  ],
  explanation="A message record gives the match criteria of a message (a text pattern with * and ?, "
              "a node, a severity) and its numbered message actions, such as DISPLAY, SEND, "
              "COMMAND, ALERT and SUPPRESS, which run in order when a message matches.",
  reference="Vantor KPX Enterprise Management Guide - Message Records",
  )

Q("em.w8-all-criteria-which",
  type="single_answer",
  question="A message record names the text pattern DB*, the node db01 and the severity Critical. "
           "Which of these messages does it match?",
  answers=[
      R("DB DOWN from db01, with the severity Critical"),
      W("DB DOWN from db02, with the severity Critical"),
      W("DB DOWN from db01, with the severity Major"),
      W("LOCAL DB FULL from db01, with the severity Critical"),
      W("DOWN DB from db01, with the severity Warning"),
  ],
  explanation=_ALL_CRITERIA,
  reference="Vantor KPX Enterprise Management Guide - Matching Messages",
  )

Q("em.w8-all-criteria-dba",
  type="single_answer",
  question="A message record names the text pattern DB*, the node db01 and the severity Critical. "
           "The message DBA LOGIN FAILED arrives from db01 with the severity Critical. Does the "
           "record match it?",
  answers=[
      R("Yes: the text begins with DB, and the node and the severity fit"),
      W("No: DB* needs a blank after DB"),
      W("No: a record that names a severity matches only messages of the DSM"),
      W("Only if the record names no node"),
  ],
  explanation=_ALL_CRITERIA,
  reference="Vantor KPX Enterprise Management Guide - Matching Messages",
  )

Q("em.w8-calendar-saturday-three",
  type="multi_answer",
  question="The calendar \"OFFICE\" covers Monday to Friday, 08:00 to 18:00. It is named by the "
           "message record for PRINTER*, by the job REPORT, due daily at 10:00, and by a policy "
           "rule for the disks of fs01. On Saturday at 10:00 the message PRINTER JAM arrives from "
           "ntsrv05. Which three of these are true that day? (Choose three.)",
  answers=[
      R("PRINTER JAM still appears on the Event Console"),
      R("The record for PRINTER* runs none of its actions"),
      R("REPORT does not start at 10:00"),
      W("The actions of the record for PRINTER* run on Monday at 08:00 instead"),
      W("The DSM applies the disk rule to fs01 as on any other day"),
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

Q("em.w8-rule-fail-member",
  type="single_answer",
  question="An access rule of Security Management names the group Temps and the asset payroll.dat, "
           "with the mode FAIL. Anna, a member of Temps, tries to open payroll.dat. What happens?",
  answers=[
      R("The access is denied, and the attempt is logged"),
      W("The access goes ahead, and the attempt is logged"),
      W("The access is denied, and nothing is logged"),
      W("The access goes ahead, since FAIL only marks the rule as failed"),
  ],
  explanation=_ACCESS_RULES,
  reference="Vantor KPX Enterprise Management Guide - Access Rules",
  )

Q("em.w8-rule-not-named",
  type="single_answer",
  question="An access rule of Security Management names the group Temps and the asset payroll.dat, "
           "with the mode FAIL. Paul is not a member of Temps, and no other rule names him. Does "
           "this rule deny Paul access to payroll.dat?",
  answers=[
      R("No: the rule applies only to the users and groups it names"),
      W("Yes: a rule in the mode FAIL closes the asset to every user"),
      W("Yes, but without a log entry, as in the mode QUIET"),
      W("Yes: FAIL denies everyone except the users and groups it names"),
  ],
  explanation=_ACCESS_RULES,
  reference="Vantor KPX Enterprise Management Guide - Access Rules",
  )

Q("em.w8-services-where",
  type="single_answer",
  question="On which computer of a Vantor KPX site do the Enterprise Management services run?",
  answers=[
      R("On the management server"),
      W("On every agent node"),
      W("On every WorldView client"),
      W("On whichever WorldView client opens the Event Console first"),
  ],
  explanation="Event, Calendar, Workload, Security and Problem Management are services of the "
              "management server, started with kpxstart, stopped with kpxstop and listed with "
              "kpxstatus. Agent nodes run the agent services, and WorldView clients only connect "
              "to the server.",
  reference="Vantor KPX Administrator Guide - Management Services",
  )

Q("em.w8-kpxstatus-starts-nothing",
  type="single_answer",
  question="True or false: kpxstatus starts every Enterprise Management service that it finds "
           "stopped.",
  answers=[
      W("True"),
      R("False"),
  ],
  explanation="False. kpxstatus only lists the Enterprise Management services of the management "
              "server and shows whether each one is running; kpxstart starts them and kpxstop "
              "stops them.",
  reference="Vantor KPX Command Reference - kpxstatus",
  )

Q("em.w8-jobset-different-times",
  type="single_answer",
  question="True or false: the jobs of one jobset can start at different times.",
  answers=[
      R("True"),
      W("False"),
  ],
  explanation="True. A jobset groups jobs, but each job can have its own schedule or trigger, such "
              "as a file that arrives or the end of another job, and a predecessor holds its "
              "successor back until it has ended, so the jobs of one jobset need not start "
              "together.",
  reference="",
  )
