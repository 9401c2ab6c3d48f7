# Pool questions first asked as records 1-20 of private1 (test 41392).
# "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

Q("pre.setup-prerequisites",
  type="multi_answer",
  question="Which three of the following must be in place before you run KPX Setup for a Full "
           "installation on the management server? (Choose three.)",
  answers=[
      R("The repository database engine, installed and running"),
      R("A fixed IP address and a host name that resolves forward and reverse"),
      R("At least 8 GB of free disk space for the COR"),
      W("The DSM, started on the management server"),
      W("The agent ORB, running on every agent node"),
      W("The background maps of the 2-D Map, imported into WorldView"),
  ],
  explanation="Setup creates the COR inside the repository database, so the database engine must "
              "already run, with 8 GB of free disk for the COR.  The server also needs a fixed IP "
              "address and a host name that resolves both ways.\n"
              "The DSM and the agent services come later in the installation order, and background "
              "maps are added in WorldView after Setup.",
  reference="Vantor KPX Installation Guide - Management Server Requirements",
  )

Q("pre.installation-types",
  type="multi_answer",
  question="Besides Custom, which three installation types does KPX Setup offer? (Choose three.)",
  answers=[
      R("Full"),
      R("Client"),
      R("Agent"),
      W("Server"),
      W("Repository"),
      W("Console"),
  ],
  explanation="Setup offers four installation types: Full (management server, WorldView client and "
              "the DSM), Client (the WorldView client and the consoles), Agent (the agent services of "
              "an agent node) and Custom, where you pick the components yourself.\n"
              "There is no Server, Repository or Console type:  those parts come with Full, Client "
              "or Custom.",
  reference="Vantor KPX Installation Guide - Choosing an Installation Type",
  )

Q("pre.database-stopped",
  type="single_answer",
  question="You start KPX Setup on a server where the repository database engine is installed but "
           "its service is stopped. What happens when you choose a Full installation?",
  answers=[
      R("Setup cannot create the COR and stops; start the database service and run Setup again"),
      W("Setup starts the database service itself and goes on"),
      W("Setup keeps the COR in a temporary file and moves it into the database later"),
      W("Setup skips the COR and installs only WorldView and the DSM"),
  ],
  explanation="Setup creates the COR inside the repository database, under the name KPXCOR unless "
              "you choose another. To do that it must connect to a running database engine. If the "
              "engine is installed but stopped, the connection fails and Setup stops before it "
              "changes anything, writing the reason to kpxsetup.log in the temporary folder.\n"
              "Setup never starts or configures the database engine itself, and it has nowhere else "
              "to keep the COR; a Full installation without the COR makes no sense either, because "
              "WorldView and the DSM both work on it. Start the database service, check that you can "
              "log on to it, and run Setup again.",
  reference="",
  )

Q("pre.accounts",
  type="multi_answer",
  question="Which three statements about the accounts that Vantor KPX uses on the management "
           "server are true? (Choose three.)",
  answers=[
      R("The account that runs Setup must be a local administrator on Windows or root on UNIX"),
      R("Setup creates the service account kpxadmin"),
      R("The management services run under the kpxadmin account"),
      W("Setup must be run under the kpxadmin account"),
      W("Every WorldView user must log on as kpxadmin"),
      W("The kpxadmin account must be created by hand before Setup"),
  ],
  explanation="Setup needs full rights on the server, so it runs as a local administrator or as "
              "root.  It creates the service account kpxadmin itself, and the management services "
              "run under that account.\n"
              "Since kpxadmin does not exist before Setup, you neither create it by hand nor run "
              "Setup under it; WorldView users log on with their own accounts.",
  reference="Vantor KPX Administrator Guide - Service Accounts",
  )

Q("wv.after-discovery",
  type="multi_answer",
  question="Auto Discovery has finished on a subnet.\n"
           "Which of the following can you now do in WorldView? (Choose five.)",
  answers=[
      R("Open the 2-D Map and see icons for the devices found"),
      R("Find the new objects under their classes in the Object Browser"),
      R("Edit the properties of a discovered object"),
      R("Add discovered objects to a Business Process View"),
      R("See the status of a discovered object on its icon"),
      W("Read the processor load of every discovered device without installing agents"),
  ],
  explanation="Auto Discovery (kpxdisc) pings the addresses of the subnets you name, queries the "
              "devices it finds with SNMP, and creates an object of the right class in the COR for "
              "each one, with an icon on the 2-D Map.\n"
              "From then on they are ordinary COR objects: the Object Browser lists them under their "
              "classes, their properties can be edited, they can be grouped into Business Process "
              "Views, and their icons show their status.\n"
              "Discovery installs nothing on the devices. Processor load, memory and disk use come "
              "from the system agent aws_sysmon, which runs only on an agent node.",
  reference="Vantor KPX WorldView User Guide - Auto Discovery",
  )

Q("em.message-actions",
  type="multi_answer",
  question="Which three of these are message actions that a message record of Event Management "
           "can run? (Choose three.)",
  answers=[
      R("COMMAND"),
      R("SEND"),
      R("ALERT"),
      W("REBOOT"),
      W("DISCOVER"),
      W("POLICY"),
  ],
  explanation="A message record says which messages it matches; its message actions, numbered and "
              "run in order, say what to do with them:\n"
              "DISPLAY shows the message on the Event Console, highlighted if you wish.\n"
              "SEND puts a copy on the Event Console of another node.\n"
              "COMMAND runs a command.\n"
              "ALERT notifies a person and can open a problem ticket.\n"
              "SUPPRESS keeps the message off the console.\n"
              "There is no REBOOT action:  a restart is a COMMAND that runs a restart command.\n"
              "Discovery is done by kpxdisc in WorldView,\n"
              "and policy is loaded by the DSM of Agent Technology;\n"
              "neither is an action of a message record.\n"
              "Actions may use tokens for parts of the message.",
  reference="Vantor KPX Enterprise Management Guide - Message Actions",
  )

Q("em.pattern-disk",
  type="single_answer",
  question="A message record matches the text pattern DISK* on every node. Which of these message "
           "texts does it NOT match?",
  answers=[
      W("DISKFULL"),
      W("DISK 90% USED"),
      W("DISK"),
      R("LOW DISK SPACE"),
      W("DISK? ERROR"),
      W("DISK_ALERT"),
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

Q("at.orb-stopped",
  type="single_answer",
  question="The agent ORB (aws_orb) of an agent node is stopped. Can the system agent of that node "
           "still report its state to the DSM?",
  answers=[
      W("Yes"),
      R("No"),
  ],
  explanation="No.  Every request between the agents, the DSM and the managers travels through the "
              "agent ORB.\n"
              "With aws_orb stopped, aws_sysmon may still watch its thresholds, but nothing it finds "
              "reaches the DSM until the ORB runs again; that is why awservices starts the ORB first "
              "and stops it last.",
  reference="Vantor KPX Agent Technology Guide - Agent Services",
  )

Q("pre.installation-order",
  type="single_answer",
  question="Which order of installation is right for a new Vantor KPX site?",
  answers=[
      R("1. repository database, 2. management server with the COR\n"
        "3. WorldView clients, 4. DSM and agent nodes"),
      W("1. management server with the COR, 2. repository database\n"
        "3. WorldView clients, 4. DSM and agent nodes"),
      W("1. agent nodes, 2. DSM\n"
        "3. management server with the COR, 4. repository database"),
      W("1. WorldView clients, 2. repository database\n"
        "3. management server with the COR, 4. DSM and agent nodes"),
  ],
  explanation="Each part needs the one before it. Setup creates the COR inside the repository "
              "database, so the database engine comes first and the management server second. "
              "WorldView clients show the content of the COR and need a management server to "
              "connect to.\n"
              "Agent Technology comes last: the DSM keeps the state of the objects of the COR, and "
              "agent nodes report to a DSM, so neither can do its work before the repository and the "
              "management server exist.",
  reference="",
  )

Q("pre.requirement-failures",
  type="single_answer",
  question="Setup stops on a new management server, saying that the server does not meet the "
           "requirements.\n"
           "Which of these findings explain the stop? (Select all that apply.)",
  answers=[
      W("The server has 4 GB of memory"),
      R("The server has 1 GB of memory"),
      W("The server has 20 GB of free disk space"),
      R("The server gets its IP address from DHCP"),
      W("The repository database engine is running"),
      R("The server's host name does not resolve in a reverse look-up"),
  ],
  explanation="A management server needs at least 2 GB of memory (4 GB recommended), a fixed IP "
              "address and a host name that resolves both forward and reverse.  1 GB of memory, an "
              "address from DHCP and a failing reverse look-up each break one of these "
              "requirements.\n"
              "\n"
              "4 GB of memory and 20 GB of free disk are more than enough, since the COR needs 8 GB, "
              "and a running database engine is exactly what Setup expects to find.",
  reference="",
  )

Q("wv.cor-short-name",
  type="fill_in_the_blank",
  question="WorldView shows the objects stored in one database of the management server. Type the "
           "short name of that database.",
  answers=[
      R("COR"),
      W("the COR"),
      W("KPXCOR"),
      W("C.O.R."),
      W("the C.O.R."),
  ],
  explanation="WorldView is a view of the Central Object Repository, the COR, which Setup creates "
              "in the repository database under the default name KPXCOR.\n"
              "COR, the COR, C.O.R., the C.O.R. and the default name KPXCOR are all accepted.",
  reference="Vantor KPX WorldView User Guide - WorldView and the COR",
  )

Q("wv.bpv-red",
  type="single_answer",
  question="The icon of a Business Process View is red. What does that tell you?",
  answers=[
      R("At least one member of the view has the status Critical"),
      W("Every member of the view has the status Critical"),
      W("The view has been deleted from the COR"),
      W("Auto Discovery is running on the subnet of the view"),
      W("The DSM of the view's domain is stopped"),
  ],
  explanation="A Business Process View takes the worst status found among its members (status "
              "propagation).  Red is Critical, so one Critical member turns the whole view red, "
              "whatever the others show.\n"
              "The colour says nothing about deletion, discovery or the DSM.",
  reference="Vantor KPX WorldView User Guide - Business Process Views",
  )

Q("wv.yellow-severity",
  type="single_answer",
  question="Which severity does the 2-D Map show in yellow?",
  answers=[
      R("Warning"),
      W("Major"),
      W("Unknown"),
      W("Normal"),
  ],
  explanation="WorldView colours an icon by the severity of the object's status: Critical red, Major "
              "orange, Warning yellow, Normal green and Unknown grey.\n"
              "Yellow therefore means Warning.",
  reference="Vantor KPX WorldView User Guide - Status Colours",
  )

Q("wv.discover-one-subnet",
  type="single_answer",
  question="You want Auto Discovery to search only the subnet 10.20.30.0. Which command do you run?",
  answers=[
      R("kpxdisc -s 10.20.30.0"),
      W("kpxdisc 10.20.30.0 -all"),
      W("kpxcor -check 10.20.30.0"),
      W("awservices start 10.20.30.0"),
  ],
  explanation="kpxdisc is the Auto Discovery program of WorldView, and its -s option limits a run to "
              "the subnet named after it.  kpxdisc has no -all option.\n"
              "kpxcor -check verifies the repository and awservices manages the agent services of a "
              "node; neither discovers anything.",
  reference="Vantor KPX Command Reference - kpxdisc",
  )

Q("wv.routers-as-hosts",
  type="single_answer",
  question="Auto Discovery found the routers of a subnet but created them as objects of the class "
           "Host. What is the most likely cause?",
  answers=[
      R("The SNMP community name configured for discovery is not the one the routers use"),
      W("The routers do not answer ping"),
      W("The COR has run out of disk space"),
      W("The DSM has no policy for routers"),
  ],
  explanation="Auto Discovery works in two steps. A ping sweep finds every address that answers; "
              "then kpxdisc queries each device with SNMP, using the community name configured for "
              "discovery, to learn what kind of device it is and choose the class of its object.\n"
              "When the SNMP query fails, for instance because the routers use another community "
              "name, kpxdisc knows that something answers at the address but not what it is, so it "
              "creates a plain Host. Routers that did not answer ping would not have been found at "
              "all, a full COR stops discovery with an error, and DSM policy plays no part in "
              "discovery.",
  reference="Vantor KPX WorldView User Guide - Auto Discovery",
  )

Q("wv.browser-class",
  type="single_answer",
  question="In the Object Browser you select the class Router. What does the right pane list?",
  answers=[
      R("Every object of the class Router in the COR"),
      W("Every device that answers ping on the local subnet"),
      W("The agents installed on each router"),
      W("The message records that name a router"),
      W("Only the routers found by the last Auto Discovery run"),
  ],
  explanation="The Object Browser shows the COR as a tree of classes.  Selecting a class lists all "
              "its objects, however they were created, by Auto Discovery or by hand; selecting an "
              "object shows its properties.\n"
              "The browser pings nothing, and agents and message records are not objects of the "
              "class Router.",
  reference="Vantor KPX WorldView User Guide - The Object Browser",
  )

Q("wv.folder-propagation",
  type="single_answer",
  question="A folder on the 2-D Map holds three hosts: one Normal, one Warning and one Major. Which "
           "status does the icon of the folder show?",
  answers=[
      R("Major"),
      W("Warning"),
      W("Normal"),
      W("Unknown"),
  ],
  explanation="Status propagation gives a folder the worst status found among its members.  Of "
              "Normal, Warning and Major the worst is Major, so the folder shows Major, in orange.\n"
              "The folder would show Normal only if all its members were Normal.",
  reference="Vantor KPX WorldView User Guide - Status Propagation",
  )

Q("wv.edit-property",
  type="single_answer",
  question="Which WorldView tool lets you change a property of a managed object, such as its "
           "description?",
  answers=[
      R("The Object Browser"),
      W("Auto Discovery"),
      W("The Event Console"),
      W("The License Manager"),
  ],
  explanation="Properties of an object are edited in the Object Browser.  Auto Discovery creates "
              "objects, the Event Console shows messages, and the License Manager handles licence "
              "keys.",
  reference="Vantor KPX WorldView User Guide",
  )

Q("wv.bpv-definition",
  type="single_answer",
  question="In WorldView, what is a Business Process View?",
  answers=[
      R("A folder that groups the objects serving one business function and shows their worst status"),
      W("A report of the messages of one business day"),
      W("A map of one subnet, drawn by Auto Discovery"),
      W("The class of the COR from which every other class is derived"),
  ],
  explanation="A Business Process View groups objects by the business function they serve, wherever "
              "they sit in the network, and takes the worst status of its members.\n"
              "The root class of the COR is ManagedObject, and the map of a subnet is an ordinary "
              "folder of the 2-D Map.",
  reference="Vantor KPX Glossary",
  )

Q("wv.data-source",
  type="single_answer",
  question="Where does WorldView read the objects and properties that it displays?",
  answers=[
      R("From the COR on the management server"),
      W("Directly from the agents of each node"),
      W("From a local file on each WorldView client"),
      W("From the Event Console"),
  ],
  explanation="WorldView is the graphical view of the COR:  every map, folder and property it shows "
              "is read from the COR on the management server.  Agents report to the DSM, which "
              "updates the COR, and WorldView then shows the change.",
  reference="Vantor KPX Getting Started",
  )
