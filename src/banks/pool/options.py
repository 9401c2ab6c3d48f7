# Options
#
# The options of Vantor KPX, sold and licensed one by one: KPX Web Console, KPX Service Desk, KPX
# Reporter and KPX Remote Control (the KPX Cluster option is in fault_tolerance.py), and how an
# option is installed and licensed.
#
# "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

# --- Installing and licensing an option -----------------------------------------------------------

Q("opt.install-custom",
  type="single_answer",
  question="The management server kpxmgr01 runs a Full installation. How do you add the KPX Reporter "
           "option to it?",
  answers=[
      W("Copy kpxreport into KPX_HOME on kpxmgr01 and restart the services with kpxstart"),
      R("Run KPX Setup again with a Custom installation and choose the option"),
      W("Run an Agent installation on kpxmgr01"),
      W("Import the option into the COR with kpxrimp"),
  ],
  explanation="Options are installed on the management server with KPX Setup: a Custom installation lists "
              "them beside the other components, and you choose those you have bought.\n"
              "Then add the option's licence key with kpxlic.",
  reference="",
  )

Q("opt.no-grace",
  type="single_answer",
  question="KPX Service Desk has been installed on the management server, but its licence key has not "
           "arrived yet. What does the option do meanwhile?",
  answers=[
      W("It runs for 30 days, like the management services without a key"),
      W("It runs, but sends no e-mail notices"),
      R("It does not start until its key has been added with kpxlic"),
      W("It runs on the key of the base product"),
  ],
  explanation="The 30-day grace period belongs to the management services of the base product. An option "
              "has no grace period: it does not start until its own key has been added with kpxlic, "
              "which you can do at any time.",
  reference="",
  )

Q("opt.licence-truths",
  type="multi_answer",
  question="Which three statements about the licence keys of the Vantor KPX options are true? (Choose "
           "three.)",
  answers=[
      R("Each option has a key of its own"),
      W("Option keys are entered on the agent nodes"),
      R("kpxlic adds the key of an option at any time"),
      W("One key unlocks every option of the site"),
      W("The key of an option ends the grace period of the base product"),
      R("kpxlic -list shows the keys of the options"),
  ],
  explanation="Every option is sold and licensed on its own, and its key, like every key of the site, is "
              "entered on the management server with kpxlic, before or after Setup; kpxlic -list shows them "
              "all.\nAgent nodes hold no keys, and the key of the base product is a key of its own.",
  reference="",
  )

# QV_CUE_1 192: the options of the family
Q("opt.which-are-options",
  type="multi_answer",
  question="Which four of these are options of Vantor KPX, each sold with a licence key of its own? "
           "(Choose four.)",
  answers=[
      W("The Domain State Manager"),
      W("Auto Discovery"),
      R("KPX Web Console"),
      R("KPX Service Desk"),
      R("KPX Reporter"),
      R("KPX Remote Control"),
  ],
  explanation="Vantor KPX sells five options, each with a key of its own:\n"
              "the Web Console shows the 2-D Map and the messages in a web browser;\n"
              "Service Desk adds priorities, groups and e-mail notices to problem tickets;\n"
              "Reporter keeps the status history and writes availability reports;\n"
              "Remote Control opens sessions on the desktops of hosts;\n"
              "the Cluster option runs the management server on two nodes.\n"
              "The DSM and Auto Discovery are parts of the base product itself.",
  reference="",
  )

# --- KPX Web Console ------------------------------------------------------------------------------

Q("opt.web-service",
  type="single_answer",
  question="Which service of the management server serves the pages of the KPX Web Console, and what "
           "starts it?",
  answers=[
      W("The event service, started by the first browser that asks for a page"),
      W("aws_orb, started with awservices start"),
      W("kpxcor, started with kpxcor -check"),
      R("kpxweb, started with the other management services by kpxstart"),
      W("The DSM, started with kpxdsm -reload"),
  ],
  explanation="The Web Console option adds the service kpxweb to the management server. kpxstart starts "
              "it with the other management services, kpxstop stops it, and kpxstatus lists it.",
  reference="",
  )

Q("opt.web-shows",
  type="multi_answer",
  question="Which two of these does the KPX Web Console show in a web browser? (Choose two.)",
  answers=[
      W("The Agent View of a node, with its thresholds"),
      W("The .kpol files of the DSM"),
      R("The 2-D Map, with the statuses of the COR"),
      W("The log of KPX Setup"),
      R("The messages of the Event Console"),
      W("The Object Browser, with editing of property values"),
  ],
  explanation="The Web Console brings the 2-D Map and the messages of the Event Console to a browser.\n"
              "It edits nothing in the COR and shows no agent configuration: thresholds stay with the "
              "Agent View,  and .kpol files with the DSM.",
  reference="",
  )

Q("opt.web-login",
  type="single_answer",
  question="An operator is to log in to the KPX Web Console. Where is her account kept?",
  answers=[
      W("In the access rules of Security Management, as a user of the group Operators"),
      W("In the Object Store of her desk"),
      W("In the COR, as an object of the class Host"),
      R("In the user list of the Web Console, added with kpxweb -adduser"),
  ],
  explanation="The Web Console keeps a user list of its own, and kpxweb -adduser adds an account to it "
              "with its role, viewer or operator.\n"
              "Access rules of Security Management protect assets of nodes, and the COR holds managed "
              "objects, not users.",
  reference="",
  )

Q("opt.web-reads",
  type="multi_answer",
  question="Which two services of the management server does the KPX Web Console read from? (Choose two.)",
  answers=[
      R("The COR service kpxcor"),
      W("The agent ORB of each agent node"),
      W("The License Manager kpxlic"),
      R("The event service"),
      W("The Object Store of each agent node"),
  ],
  explanation="The Web Console reads the objects and their statuses from the COR through kpxcor, as "
              "WorldView does, and the messages from the event service, as the Event Console does.\n"
              "It asks no agent node anything.",
  reference="",
  )

Q("opt.web-desk-needs",
  type="single_answer",
  question="The operators of the night shift are to use the KPX Web Console from their own desks. What must "
           "be installed on those desks?",
  answers=[
      W("A WorldView client from a Client installation"),
      W("The agent services, from an Agent installation"),
      W("kpxweb and its licence key"),
      R("A web browser, with no KPX software"),
  ],
  explanation="kpxweb runs on the management server and serves the pages,  so a desk needs nothing but a "
              "web browser that reaches port 7710 of the server.\n"
              "The option's key is entered once, on the management server.",
  reference="",
  )

Q("opt.web-address",
  type="single_answer",
  question="The KPX Web Console runs on the management server kpxmgr01.example.com. Which address do the "
           "operators open in their browsers?",
  answers=[
      W("http://kpxmgr01.example.com:7701/kpx/"),
      R("http://kpxmgr01.example.com:7710/kpx/"),
      W("http://kpxmgr01.example.com:7702/kpx/"),
      W("http://kpxmgr01.example.com:7710/wv/"),
      W("ftp://kpxmgr01.example.com:7710/kpx/"),
      W("http://kpxmgr01.example.com/kpx:7710/"),
  ],
  explanation="kpxweb answers on port 7710 of the management server and serves its pages under the path "
              "/kpx/; 7701 and 7702 are the ports of kpxcor and the event service. So the operators open "
              "http://kpxmgr01.example.com:7710/kpx/",
  reference="",
  )

Q("opt.web-operator-role",
  type="multi_answer",
  question="Which three of these may a user with the operator role do in the KPX Web Console? (Choose "
           "three.)",
  answers=[
      R("Look at the 2-D Map"),
      W("Change a threshold of an agent"),
      R("Read the messages of the Event Console"),
      W("Edit a rule of a .kpol file"),
      W("Add users to the Web Console"),
      R("Acknowledge a message"),
  ],
  explanation="Both roles of the Web Console may look at the 2-D Map and the messages; the operator role may "
              "also acknowledge a message.\n"
              "Thresholds stay with the Agent View and rules with the .kpol files, and users are added on "
              "the server with kpxweb -adduser.",
  reference="",
  )

# --- KPX Service Desk -----------------------------------------------------------------------------

Q("opt.sd-needs-problem-mgmt",
  type="single_answer",
  question="Which function of Enterprise Management must be in use for the KPX Service Desk option to "
           "work?",
  answers=[
      W("Calendar Management"),
      W("Security Management"),
      W("Workload Management"),
      W("Auto Discovery"),
      R("Problem Management"),
  ],
  explanation="Service Desk builds on Problem Management: it gives its problem tickets a priority, an "
              "assignment group and e-mail notices, and the ALERT action still opens them.",
  reference="",
  )

Q("opt.sd-adds",
  type="multi_answer",
  question="Which three of these does KPX Service Desk add to problem tickets? (Choose three.)",
  answers=[
      W("Tickets that close themselves when their message stops"),
      R("A priority from 1, the highest, to 4"),
      W("Tickets that the DSM opens for every Critical status"),
      R("An assignment group that works on the ticket"),
      R("E-mail notices when the ticket changes"),
      W("A ticket number kept in the COR"),
  ],
  explanation="Service Desk gives each ticket a priority, 1 highest and 4 lowest, an assignment group "
              "that works on it, and e-mail notices when it changes.\n"
              "A ticket still stays open until someone closes it, and the DSM still opens none.",
  reference="",
  )

Q("opt.sd-escalation",
  type="multi_answer",
  question="A KPX Service Desk ticket is not accepted by its assignment group within its escalation time. "
           "Which two of these follow? (Choose two.)",
  answers=[
      W("The ticket closes itself"),
      R("The ticket passes to the next assignment group"),
      W("The priority of the ticket drops to 4"),
      R("The next group gets an e-mail notice"),
  ],
  explanation="The escalation time, 30 minutes unless set otherwise, is how long a group may leave a new "
              "ticket unaccepted.  Then Service Desk passes the ticket to the next group and sends it an "
              "e-mail notice;\nthe ticket keeps its priority and stays open.",
  reference="",
  )

Q("opt.sd-default-priority",
  type="single_answer",
  question="An ALERT action opens a KPX Service Desk ticket and names no priority. Which priority does the "
           "ticket get?",
  answers=[
      W("1"),
      W("2"),
      R("3"),
      W("4"),
      W("None, until an operator sets one"),
      W("The severity of the message"),
  ],
  explanation="Priorities run from 1, the highest, to 4.\n"
              "The ALERT action may name one; where it names none, the ticket gets 3.\n"
              "The severity of the message is no priority.",
  reference="",
  )

Q("opt.sd-smtp",
  type="single_answer",
  question="Through what does KPX Service Desk send its e-mail notices?",
  answers=[
      W("The event service on port 7702"),
      R("The SMTP server named in the settings of Service Desk"),
      W("The SNMP gateways of the agent nodes"),
      W("The ALERT action of every message record"),
      W("A SEND action to the management server"),
  ],
  explanation="Service Desk hands its notices to the SMTP server named in its settings, which delivers "
              "them.\n"
              "SEND copies a message to the console of another server, and SNMP traps go to managers, not "
              "to people.",
  reference="",
  )

# Options that send e-mail
Q("opt.send-mail",
  type="multi_answer",
  question="Which two of these send e-mail? (Choose two.)",
  answers=[
      W("The KPX Web Console option, for its user accounts"),
      R("The KPX Service Desk option, for its ticket notices"),
      W("The DSM, for the state changes it finds at its polls"),
      R("The KPX Reporter option, for its scheduled reports"),
      W("The Event Console, for the messages it shows"),
  ],
  explanation="Of these, two send e-mail: Service Desk sends notices about its tickets, and Reporter can "
              "send the reports it writes.\n"
              "The Web Console only serves pages, the DSM sends its state changes to Event Management as "
              "messages, and the Event Console shows them.",
  reference="",
  )

# --- KPX Reporter ---------------------------------------------------------------------------------

Q("opt.report-scope",
  type="multi_answer",
  question="Which four of these can a report of KPX Reporter cover? (Choose four.)",
  answers=[
      W("One threshold of an agent"),
      R("One managed object"),
      R("A folder of the 2-D Map"),
      R("A Business Process View"),
      R("Every object of the COR"),
      W("One rule of a .kpol file"),
  ],
  explanation="Reporter reports on the status history of managed objects: of one object, of the members "
              "of a folder or a Business Process View, or of the whole COR.\n"
              "Thresholds and rules have no status and no history.",
  reference="",
  )

Q("opt.report-history-days",
  type="single_answer",
  question="For how long does KPX Reporter keep the status history of the managed objects, unless it is "
           "set otherwise?",
  answers=[
      W("30 days"),
      W("As long as the object is in the domain of a DSM"),
      R("400 days"),
      W("Until the next backup of the repository database"),
  ],
  explanation="Reporter keeps 400 days of status history unless it is set otherwise, so that a report can "
              "compare a month with the same month of the year before.",
  reference="",
  )

# QV_CUE_1 186, 188: where Reporter keeps its history, and how a report is scheduled
REPORTER = ("Reporter records every status change of the managed objects\n"
            "in the repository database,\n"
            "where its history lives with the COR.\n"
            "kpxreport writes a report from that history;\n"
            "to have one every Monday at 06:00,\n"
            "give a job of Workload Management that schedule\n"
            "and let it run kpxreport.")

Q("opt.report-history-where",
  type="single_answer",
  question="Where does KPX Reporter keep the status history of the managed objects?",
  answers=[
      W("In the Object Store of each agent node"),
      W("In the log of the Event Console"),
      W("In the .kpol files of the DSM"),
      R("In the repository database of the management server"),
      W("In the HTML files of its last reports"),
  ],
  explanation=REPORTER,
  reference="",
  )

Q("opt.report-schedule",
  type="single_answer",
  question="An availability report of KPX Reporter is to be written every Monday at 06:00. How do you set "
           "this up?",
  answers=[
      W("A message record for the message REPORT with a COMMAND action that runs kpxreport"),
      R("A job of Workload Management, scheduled for Monday at 06:00, that runs kpxreport"),
      W("A rule of management policy with a calendar for Mondays"),
      W("A trigger on the end of the last backup job of the week"),
      W("A setting in the Web Console that names Monday"),
  ],
  explanation=REPORTER,
  reference="",
  )

Q("opt.report-output",
  type="single_answer",
  question="In which form does kpxreport write the reports of KPX Reporter?",
  answers=[
      R("As HTML files in KPX_HOME/reports"),
      W("As messages on the Event Console of the server"),
      W("As objects of the COR"),
      W("As problem tickets"),
  ],
  explanation="kpxreport writes each report as an HTML file in KPX_HOME/reports, where a browser opens "
              "it, and can send it by e-mail as well.",
  reference="",
  )

Q("opt.report-availability",
  type="single_answer",
  question="A report of KPX Reporter gives the Business Process View Payroll an availability of 99.5 percent "
           "for June. What does the figure mean?",
  answers=[
      W("99.5 percent of the members of Payroll were Normal at the end of June"),
      W("Payroll was polled at 99.5 percent of the polls of the DSM"),
      W("Payroll answered 99.5 percent of the ping sweeps of Auto Discovery"),
      R("The status of Payroll was Normal for 99.5 percent of the time in June"),
  ],
  explanation="Availability is the share of the time in which the status was Normal, taken from the "
              "status history. For a view, that is the status the view showed: the worst status of its "
              "members.",
  reference="",
  )

# --- KPX Remote Control ---------------------------------------------------------------------------

Q("opt.remote-needs",
  type="multi_answer",
  question="An operator is to open Remote Control sessions on the host app04 from the 2-D Map. Which three "
           "of these are needed? (Choose three.)",
  answers=[
      W("A WorldView client on app04"),
      R("The remote-control service aws_rcs on app04"),
      W("app04 in a Business Process View"),
      R("The licence key of KPX Remote Control"),
      W("A rule of management policy that names app04"),
      R("An object of app04 in the COR, with its icon on the map"),
  ],
  explanation="A session is opened from the icon of the host, so app04 needs its object and icon, and it "
              "needs the service aws_rcs, which the Agent installation adds when the option is chosen.\n"
              "The option runs only with its key.  Views and policy rules play no part.",
  reference="",
  )

Q("opt.remote-session",
  type="multi_answer",
  question="An operator opens a Remote Control session on fs02 from its icon on the 2-D Map. Which three "
           "of these are true? (Choose three.)",
  answers=[
      R("The session shows the desktop of fs02"),
      W("The DSM polls fs02 more often during the session"),
      R("A message about the session reaches the Event Console"),
      W("The session runs through the agent ORB on port 7704"),
      R("The session uses port 7720 of fs02"),
      W("fs02 turns grey for as long as the session lasts"),
  ],
  explanation="Remote Control opens a session on the desktop of the host through port 7720, where aws_rcs "
              "listens, and reports every session to the Event Console as a message, so that the "
              "operators can see who worked on which host.\n"
              "The DSM and the status of fs02 take no part.",
  reference="",
  )
