# Pool questions first asked as records 171-188, 190-192 and 194-196 of private1 (test 41392).
# "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

# --- Enterprise Management ------------------------------------------------------------------

Q("em.security-deny-and-log",
  type="single_answer",
  question="An access rule of Security Management must deny a user access to an asset and write "
           "every denied attempt to the log. Which mode do you give the rule?",
  answers=[
      R("FAIL"),
      W("WARN"),
      W("QUIET"),
      W("DENY"),
      W("AUDIT"),
  ],
  explanation="FAIL denies access and logs the attempt. WARN only logs and lets the user in, which "
              "suits a new rule you are still testing, and QUIET denies access without writing "
              "anything to the log. DENY and AUDIT are not modes at all: Security Management knows "
              "only these three.",
  reference="Vantor KPX Enterprise Management Guide - Security Management Modes",
  )

Q("em.predecessor-same-start",
  type="single_answer",
  question="In a jobset, the job BACKUP is the predecessor of the job REPORT, and both jobs are "
           "scheduled for 02:00. What happens at 02:00?",
  answers=[
      R("BACKUP starts, and REPORT waits until BACKUP has ended"),
      W("Both jobs start at the same time, since both are due"),
      W("REPORT starts first, because it is the successor"),
      W("Neither job starts, because two jobs of one jobset cannot share a start time"),
  ],
  explanation="A predecessor must end before its successor starts.  At 02:00 both jobs are due, "
              "but only BACKUP can start; REPORT is held until BACKUP has ended and starts then.\n"
              "This is how Workload Management orders jobs that would otherwise run together, for "
              "instance a report that must read the data of a finished backup.",
  reference="Vantor KPX Enterprise Management Guide - Predecessors",
  )

Q("em.calendar-record-saturday",
  type="single_answer",
  question="A message record names the calendar OFFICEHOURS, which covers Monday to Friday from "
           "08:00 to 18:00. A matching message arrives on Saturday at 10:00. Does the record run "
           "its message actions?",
  answers=[
      W("Yes"),
      R("No"),
  ],
  explanation="No. A message record that names a calendar is active only at the times of that "
              "calendar. Saturday lies outside OFFICEHOURS, so the record does not act on the "
              "message; another record, without a calendar or with a weekend calendar, can handle "
              "the messages of the other times.",
  reference="Vantor KPX Enterprise Management Guide - Calendar Management",
  )

Q("em.kpxstop-agent-nodes",
  type="single_answer",
  question="You run kpxstop on the management server. True or false: this also stops the agent "
           "services on every agent node of the site.",
  answers=[
      W("True"),
      R("False"),
  ],
  explanation="False.  kpxstop stops the Enterprise Management services of the management server "
              "only. The agent services of an agent node are managed on that node with awservices, "
              "so they go on running, and the agents go on watching their resources, while the "
              "management services are down.",
  reference="Vantor KPX Command Reference - kpxstop",
  )

Q("em.ticket-from-message",
  type="single_answer",
  question="You want a problem ticket to be opened automatically whenever the message BACKUP "
           "FAILED reaches Event Management. How do you do it?",
  answers=[
      R("Give the message record that matches the message an ALERT action"),
      W("Give the message record that matches the message a SEND action"),
      W("Write a management policy rule for the message and run kpxdsm -reload"),
      W("Have a DISPLAY action show the message highlighted on the Event Console"),
  ],
  explanation="Problem tickets are opened by hand in Problem Management or by the ALERT action of "
              "a message record, which notifies a person and can open a ticket.\n"
              "SEND only copies the message to the Event Console of another node, and DISPLAY shows "
              "it. Management policy belongs to the DSM and maps agent states to object status; it "
              "does not act on messages.",
  reference="Vantor KPX Enterprise Management Guide - Problem Management",
  )

Q("em.suppress-logon",
  type="single_answer",
  question="A message record has the text pattern LOGON* and one message action, SUPPRESS. Does a "
           "message with the text LOGON OK USER7 appear on the Event Console?",
  answers=[
      W("Yes"),
      R("No"),
  ],
  explanation="No.  LOGON OK USER7 begins with LOGON, so the record matches it, and its SUPPRESS "
              "action keeps the message off the Event Console. Records like this one keep routine "
              "messages from hiding the ones that need attention; to see such messages again, "
              "change the action to DISPLAY.",
  reference="Vantor KPX Enterprise Management Guide - Message Actions",
  )

Q("em.kpxstatus-services",
  type="single_answer",
  question="Which command shows the Enterprise Management services of the management server and "
           "whether each of them is running?",
  answers=[
      R("kpxstatus"),
      W("kpxstart"),
      W("awservices status"),
  ],
  explanation="kpxstatus lists the Enterprise Management services, kpxstart starts them and kpxstop "
              "stops them.  awservices status reports on the agent services of one agent node, such "
              "as aws_orb and aws_store, not on the services of Event, Calendar or Workload "
              "Management.",
  reference="Vantor KPX Command Reference - kpxstatus",
  )

Q("em.file-trigger-orders",
  type="single_answer",
  question="The job LOADORDERS must start as soon as the file /data/in/orders.csv arrives, at "
           "whatever time of day that happens. What do you define for the job?",
  answers=[
      R("A trigger on the file /data/in/orders.csv"),
      W("A schedule that starts the job every minute"),
      W("A predecessor job that copies the file"),
      W("A calendar that covers every hour of the day"),
  ],
  explanation="A trigger starts a job when something happens, and a file trigger fires when the "
              "named file arrives. A schedule every minute would start the job again and again, file "
              "or no file; a calendar only limits the times at which the job may run; and a "
              "predecessor only makes the job wait for another job\u2019s end.",
  reference="Vantor KPX Enterprise Management Guide - Triggers",
  )

Q("em.workload-four-truths",
  type="multi_answer",
  question="Which four statements about Workload Management are true? (Choose four.)",
  answers=[
      R("Jobs are grouped in jobsets"),
      R("A job can be started by a schedule or by a trigger"),
      R("The end of another job can trigger a job"),
      R("A job that names a calendar runs only at the times of that calendar"),
      W("Every job must have a predecessor before it can be scheduled"),
  ],
  explanation="Workload Management groups jobs in jobsets and starts them by schedules or by "
              "triggers: a file, a message or the end of another job.  A job that names a calendar, "
              "like a message record or a policy, is active only at that calendar's times.\n"
              "A predecessor is optional. It only says which job must end before its successor "
              "starts.",
  reference="Vantor KPX Enterprise Management Guide - Workload Management",
  )

# --- Pre-installation -----------------------------------------------------------------------

Q("pre.types-server-and-nodes",
  type="single_answer",
  question="A new site has one management server and forty servers that agents must monitor. Which "
           "installation types do you choose in KPX Setup for the management server and for each "
           "monitored server?",
  answers=[
      R("Full on the management server & Agent on each monitored server"),
      W("Client on the management server & Agent on each monitored server"),
      W("Full on the management server & Client on each monitored server"),
      W("Agent on the management server & Full on each monitored server"),
      W("Full on every server, so that each one can run its own DSM"),
      W("Custom on the management server with the COR only, and nothing on the others"),
  ],
  explanation="Full installs the management server, a WorldView client and the DSM, everything the "
              "management server needs.  Agent installs only the agent services, all that a "
              "monitored node needs. Client brings only WorldView and the consoles, Full everywhere "
              "makes forty needless management servers, and a node without agent services cannot be "
              "monitored at all.",
  reference="Vantor KPX Installation Guide - Choosing an Installation Type",
  )

Q("pre.full-install-two-fixes",
  type="multi_answer",
  question="You prepare a Windows server for a Full installation of Vantor KPX 3.2. It has 4 GB "
           "of memory, 40 GB of free disk and a fixed IP address; the repository database engine "
           "is running. Its host name resolves forward but not in reverse. You mean to run Setup "
           "with a domain account, not a local administrator there. Which two things must you "
           "fix? (Choose two.)",
  answers=[
      R("Add a reverse look-up entry for the server's address in DNS"),
      R("Run Setup under an account that is a local administrator of the server"),
      W("Create the kpxadmin account by hand before Setup"),
      W("Add memory until the server has 8 GB"),
      W("Stop the repository database engine so that Setup can create the COR"),
  ],
  explanation="The host name must resolve both ways and Setup must run as a local administrator, "
              "so both must change.  4 GB is the recommended memory, 40 GB of disk is far more than "
              "the 8 GB the COR needs, Setup creates kpxadmin itself, and it needs the database "
              "engine running to create the COR.",
  reference="",
  )

# --- WorldView and the COR ------------------------------------------------------------------

Q("wv.folder-normal-and-unknown",
  type="single_answer",
  question="A folder on the 2-D Map holds three hosts. Two of them are Normal; the third has not "
           "reported a status yet and is shown in grey. Which status does the folder show?",
  answers=[
      R("Normal"),
      W("Unknown"),
      W("Warning"),
      W("Major"),
      W("Critical"),
  ],
  explanation="Normal.  A folder shows the worst status among its members, and the statuses "
              "rank, worst first, Critical, Major, Warning, Normal, Unknown.\n"
              "Unknown (grey) ranks below Normal, so a member without a status yet does not turn a "
              "green folder grey. Only a Warning, Major or Critical member would change the "
              "folder's colour.",
  reference="Vantor KPX WorldView User Guide - Status Propagation",
  )

# Shared word for word by the two discovery questions that follow.
DISCOVERY_STEPS = (
    "Auto Discovery (kpxdisc) handles each subnet it is given, all configured subnets or only the "
    "one named after -s, in three steps.\n"
    "First comes a ping sweep: every address of the subnet is pinged, and only the addresses that "
    "answer go on to the next step. A device that does not answer, for instance because its "
    "firewall drops ICMP echo requests, is never queried and gets no object.\n"
    "Then each device that answered is queried with SNMP, using the community name configured for "
    "discovery, to learn what kind of device it is. If the query fails, the device still gets an "
    "object, but of the plain class Host.\n"
    "Last, kpxdisc creates the object of the chosen class in the COR and its icon on the 2-D Map."
)

Q("wv.discovery-firewall-servers",
  type="single_answer",
  question="You run kpxdisc -s 192.168.40.0 to discover the subnet of a new office. When the run "
           "ends, the 2-D Map shows the switches and the printers of the subnet as objects of "
           "their own classes, but none of the six file servers, although they are running and "
           "the users reach their shares. The firewall of the file servers drops ICMP echo "
           "requests. Why are the file servers missing?",
  answers=[
      R("They did not answer the ping sweep, so Auto Discovery never queried them with SNMP"),
      W("Their SNMP community name differs, so they were discarded after the SNMP query"),
      W("The -s option limits Auto Discovery to switches and printers"),
      W("The COR has no class for file servers, so no object could be created"),
  ],
  explanation=DISCOVERY_STEPS,
  reference="Vantor KPX WorldView User Guide - Auto Discovery",
  )

Q("wv.discovery-step-order",
  type="single_answer",
  question="Auto Discovery has been started for the subnet 10.12.0.0.  In which order does it do "
           "its work there?",
  answers=[
      R("Ping sweep, then SNMP queries, then objects in the COR and icons on the 2-D Map"),
      W("SNMP queries, then ping sweep, then objects in the COR and icons on the 2-D Map"),
      W("Icons on the 2-D Map, then ping sweep, then objects in the COR"),
      W("Installing the agent services, then SNMP queries, then objects in the COR"),
  ],
  explanation=DISCOVERY_STEPS,
  reference="Vantor KPX WorldView User Guide - How Auto Discovery Works",
  )

Q("wv.bpv-what-it-gives",
  type="multi_answer",
  question="Which two of the following does a Business Process View give you? (Choose two.)",
  answers=[
      R("One folder for the objects that serve one business function, wherever they sit in the "
        "network"),
      R("The worst status among those objects, shown on the icon of the view"),
      W("A way to start and stop the agent services of its members"),
      W("A new Auto Discovery run on the subnets of its members"),
      W("Editable thresholds for the agents of its members"),
  ],
  explanation="A Business Process View is a folder grouping the objects that serve one business "
              "function, whatever their subnet or class.\n"
              "It shows their worst status, so a red view tells you at once that the function is at "
              "risk.\n"
              "It manages nothing on the nodes: agent services are started & stopped with "
              "awservices and thresholds are set in the Agent View.",
  reference="Vantor KPX WorldView User Guide - Business Process Views",
  )

# Records 183 and 184 ask the same question with different answers.
NTSRV04_ICON = ("You select the icon of the host ntsrv04 on the 2-D Map of WorldView and want to "
                "understand what it shows you and where its data come from. Which of these statements "
                "is true?")

Q("wv.ntsrv04-icon-browser",
  type="single_answer",
  question=NTSRV04_ICON,
  answers=[
      W("The object of ntsrv04 is stored on the WorldView client where you opened the map"),
      R("The Object Browser lists ntsrv04 under the class Host and shows its properties"),
      W("The properties of ntsrv04 can be changed only by running Auto Discovery again"),
      W("The colour of the icon shows how many messages ntsrv04 has sent today"),
  ],
  explanation="The map and the Object Browser are two views of the same object in the COR on the "
              "management server: the browser lists it under its class, Host, and lets you edit its "
              "properties. Nothing of the object is kept on the client, no discovery is needed to "
              "change it, and the icon colour shows its status, not a message count.",
  reference="",
  )

Q("wv.ntsrv04-icon-status",
  type="single_answer",
  question=NTSRV04_ICON,
  answers=[
      W("Removing the icon from its folder stops the agents running on ntsrv04"),
      W("Its status is set by hand in WorldView and never changes by itself"),
      W("A grey icon means that ntsrv04 is Critical"),
      R("Its status comes from the COR, where the DSM updates it from what the agents report"),
  ],
  explanation="The icon shows the status that the COR holds for the object.  On an agent node the "
              "DSM keeps that status up to date: it applies management policy to the states the "
              "agents report and writes the result into the COR.\n"
              "Grey means Unknown, while Critical is red, and nothing done to an icon on the map "
              "reaches the agents of the node.",
  reference="",
  )

Q("wv.root-class",
  type="single_answer",
  question="In the Object Browser, which class stands at the root of the class tree of the COR, so "
           "that every other class is derived from it?",
  answers=[
      R("ManagedObject"),
      W("Host"),
      W("BusinessView"),
      W("Segment"),
  ],
  explanation="Every object of the COR is an instance of a class, and every class derives from the "
              "root class ManagedObject. Host, Router, Segment and BusinessView are among its "
              "subclasses, each adding the properties its own kind of object needs, so they sit "
              "below ManagedObject in the tree.",
  reference="Vantor KPX WorldView User Guide - The Object Browser",
  )

Q("wv.office-folder-background",
  type="single_answer",
  question="You want the icons of the servers of the Lyon office to sit together on the 2-D Map, "
           "over a plan of that office. What do you do?",
  answers=[
      R("Create a folder for the office, give it the office plan as its background map and move "
        "the icons into it"),
      W("Create a new class named Lyon in the COR and move the servers into it"),
      W("Run kpxdisc -s with the name of the office"),
      W("Import the office plan into the COR with kpxrimp"),
  ],
  explanation="On the 2-D Map icons are grouped in folders, and each folder can show a background "
              "map.  A folder for the office with its plan behind the icons does exactly this. A "
              "class describes a kind of object, not a place; kpxdisc -s takes a subnet, not a "
              "name; and kpxrimp imports repository content from a text file, not pictures.",
  reference="Vantor KPX WorldView User Guide - Folders and Background Maps",
  )

Q("wv.three-tools",
  type="multi_answer",
  question="Which three of these are tools of WorldView? (Choose three.)",
  answers=[
      R("The 2-D Map"),
      R("The Object Browser"),
      R("The Business Process View"),
      W("The Event Console"),
      W("The Agent View"),
  ],
  explanation="WorldView is the graphical view of the COR and every one of its tools works on COR "
              "objects: the 2-D Map shows them as icons in folders, the Object Browser as a tree of "
              "classes, and the Business Process View groups them by business function.\n"
              "The Event Console belongs to Event Management and shows messages; the Agent View "
              "belongs to Agent Technology.",
  reference="Vantor KPX WorldView User Guide - WorldView Tools",
  )

Q("wv.kpxcor-check-after-discovery",
  type="single_answer",
  question="An administrator runs kpxdisc -s 10.8.0.0 and then types the following command:\n"
           "kpxcor -check\n"
           "What does it do?",
  answers=[
      R("It verifies the repository"),
      W("It runs discovery on 10.8.0.0 again to check the objects found"),
      W("It exports the content of the COR to a text file"),
      W("It deletes the objects that the discovery run could not classify"),
  ],
  explanation="kpxcor -check verifies the repository, a sensible step after a discovery run has "
              "added many objects.  It neither discovers nor deletes anything: discovery is the work "
              "of kpxdisc, and repository content is exported to a text file with kpxrexp.",
  reference="Vantor KPX Command Reference - kpxcor",
  )

Q("wv.copy-cor-test-to-production",
  type="multi_answer",
  question="You have built folders and objects in the COR of a test server and now want the same "
           "content in the COR of the production server. Which two commands do you use? (Choose "
           "two.)",
  answers=[
      R("kpxrexp on the test server"),
      R("kpxrimp on the production server"),
      W("kpxcor -check on the test server"),
      W("kpxdisc -s on the production server"),
  ],
  explanation="kpxrexp exports repository content as a text file, and kpxrimp imports such a file "
              "into another COR.  Export on the test server, copy the file, import on production.\n"
              "kpxcor -check only verifies a repository, and kpxdisc would discover the production "
              "network anew instead of bringing over the folders and objects you built.",
  reference="Vantor KPX Administrator Guide - Exporting and Importing the COR",
  )

Q("wv.discovery-installs-nothing",
  type="single_answer",
  question="True or false: Auto Discovery installs the agent services on every device that it "
           "finds.",
  answers=[
      W("True"),
      R("False"),
  ],
  explanation="False. Auto Discovery only pings devices and queries them with SNMP, then creates "
              "their objects in the COR and their icons on the map. Agent services come with an "
              "Agent installation of KPX Setup on the node, and only such agent nodes report the "
              "state of their resources.",
  reference="Vantor KPX WorldView User Guide - Auto Discovery",
  )

Q("wv.orange-folder-drilldown",
  type="single_answer",
  question="A folder named Branch Offices is orange on the 2-D Map.\n"
           "How do you find the object that makes it orange?",
  answers=[
      R("Open the folder, and any orange folder inside it, until you reach the object whose status "
        "is Major"),
      W("Run kpxcor -check, which lists the objects with a bad status"),
      W("Run Auto Discovery again on the subnets of the branch offices"),
      W("Open the Event Console, which shows the status of each folder"),
  ],
  explanation="Orange is Major, and status propagation gives a folder the worst status of its "
              "members.  Open the folder & look for the orange icon; if it is a folder too, open "
              "that one in turn until you reach the object itself. kpxcor -check verifies the "
              "repository, and neither discovery nor the Event Console shows folder status.",
  reference="Vantor KPX WorldView User Guide - Status Propagation",
  )
