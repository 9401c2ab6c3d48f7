# Installation and the management server
#
# KPX Setup and its installation types, the requirements of each computer, the accounts, the
# licence keys, and the commands that start, stop and list the management services.
#
# "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

# --- Installation types and what Setup installs ---------------------------------------------------

Q("pre.installation-types",
  type="multi_answer",
  question="Besides Custom, which three installation types does KPX Setup offer? (Choose three.)",
  answers=[
      W("Server"),
      W("Repository"),
      R("Full"),
      W("Console"),
      R("Client"),
      R("Agent"),
  ],
  explanation="Setup offers four installation types: Full (management server, WorldView client and "
              "the DSM), Client (the WorldView client and the consoles), Agent (the agent services of "
              "an agent node) and Custom, where you pick the components yourself.\n"
              "There is no Server, Repository or Console type:  those parts come with Full, Client "
              "or Custom.",
  reference="Vantor KPX Installation Guide - Choosing an Installation Type",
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

Q("at.agent-install-type",
  type="single_answer",
  question="You run KPX Setup with the installation type Agent on a new server. What does it install "
           "there?",
  answers=[
      W("The agent services and a DSM of its own"),
      W("The agent services and a WorldView client"),
      W("A management server without the COR"),
      R("The agent services, the agents among them, and nothing else"),
  ],
  explanation="The Agent type installs only what an agent node needs: the agent services, started "
              "with awservices, and the agents.  The DSM comes with a Full installation on the "
              "management server, and WorldView with a Full or a Client installation.",
  reference="Vantor KPX Installation Guide - Installation Types",
  )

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

Q("wv.full-install-worldview",
  type="single_answer",
  question="After a Full installation on the management server, can you open WorldView on the "
           "management server itself without installing anything more?",
  answers=[
      W("No"),
      R("Yes"),
  ],
  explanation="Yes.  A Full installation puts the management server, a WorldView client and the DSM "
              "on the server, so WorldView runs there at once.\n"
              "Other workstations get their WorldView client with the Client installation type, which "
              "installs WorldView and the consoles only.",
  reference="Vantor KPX WorldView User Guide - Starting WorldView",
  )

Q("pre.upgrade-keeps",
  fact="setup.upgrade-keeps-data",
  type="multi_answer",
  question="KPX Setup upgrades the management server kpxmgr01 from release 3.1 to release 3.2. Which three "
           "of these does it keep? (Choose three.)",
  answers=[
      R("The COR & the objects in it"),
      R("The message records, calendars and jobs of Enterprise Management"),
      W("The program files of release 3.1"),
      R("The .kpol files of the DSM"),
      W("The release 3.1 WorldView client on kpxmgr01 itself"),
  ],
  explanation="An upgrade replaces the program files of Vantor KPX and keeps the data of the site.\n"
              "The COR and the Enterprise Management definitions in the repository database, and the "
              ".kpol files in KPX_HOME/policy, stay as they were.\n"
              "Each WorldView client is upgraded by running KPX Setup on it.",
  reference="",
  )

Q("pre.operator-workstation",
  type="single_answer",
  question="An operator's workstation needs WorldView and the consoles, but no management services "
           "and no agents. Which installation type installs exactly this, without your picking "
           "components one by one?",
  answers=[
      W("Full"),
      W("Agent"),
      W("Custom"),
      W("Console"),
      R("Client"),
  ],
  explanation="The Client type installs a WorldView client and the consoles only.\nFull adds the "
              "management server and the DSM, Agent installs only the agent services of an agent "
              "node, and Custom is for picking components one by one. There is no Console type.",
  reference="",
  )

Q("pre.server-without-client",
  type="single_answer",
  question="You want the management server and the DSM on a new server, but no WorldView client "
           "there, since the operators work at their own workstations. Which installation type do "
           "you choose?",
  answers=[
      W("Full"),
      W("Client"),
      R("Custom"),
      W("Agent"),
  ],
  explanation="Full always puts a WorldView client on the server with the management server and the "
              "DSM.\nCustom lets you pick the components yourself, so you can leave the client out. "
              "Client installs only WorldView and the consoles, and Agent only the agent services of "
              "an agent node.",
  reference="",
  )

Q("pre.full-components",
  type="multi_answer",
  question="Which four components does a Full installation of KPX Setup put on the management "
           "server? (Choose four.)",
  answers=[
      R("The Central Object Repository (COR) and its service kpxcor"),
      W("The repository database engine"),
      R("The Enterprise Management services"),
      W("The agent services of every agent node"),
      R("A WorldView client"),
      R("The Domain State Manager (DSM)"),
  ],
  explanation="A Full installation sets up the management server, with the COR and the Enterprise "
              "Management services, a WorldView client and the DSM. The repository database engine "
              "must be installed and running before Setup starts, and the agent services come to "
              "each agent node with an Agent installation.",
  reference="",
  )

Q("pre.install-order",
  type="single_answer",
  question="A new Vantor KPX site is built from scratch. In which order are its four parts installed?",
  answers=[
      W("Management server, repository database, Agent Technology, WorldView clients"),
      W("Agent Technology, management server, repository database, WorldView clients"),
      R("Repository database, management server, WorldView clients, Agent Technology"),
      W("WorldView clients, repository database, management server, Agent Technology"),
      W("Repository database, Agent Technology, WorldView clients, management server"),
  ],
  explanation="The repository database must be installed and running first, since Setup creates the COR "
              "in it.  Then come the management server with the COR and Enterprise Management, the "
              "WorldView clients that show the COR, and last Agent Technology: the DSM on the management "
              "server and the agent services on every agent node.",
  reference="https://support.halmer.example.com/kpx/kb/kb3307-order-for-installing-the-parts-of-a-site.html",
  )

Q("pre.add-option",
  type="single_answer",
  question="KPX Web Console is to be added to the management server kpxmgr01, which already runs a Full "
           "installation. What do you do?",
  answers=[
      W("Run an Agent installation on kpxmgr01 and restart its services with awservices"),
      W("Reinstall kpxmgr01 from scratch with the Full type, which brings every option"),
      R("Run KPX Setup with a Custom installation and choose it; add its key with kpxlic"),
      W("Run a Client installation on every operator's desk that is to use the console"),
  ],
  explanation="Options are installed on the management server with a Custom installation of KPX Setup, "
              "which lists them beside the other components, and each runs only once its licence key "
              "has been added with kpxlic.",
  reference="Vantor KPX Installation Guide",
  )

# --- Requirements ---------------------------------------------------------------------------------

Q("pre.setup-prerequisites",
  type="multi_answer",
  question="Which three of the following must be in place before you run KPX Setup for a Full "
           "installation on the management server? (Choose three.)",
  answers=[
      R("The repository database engine, installed and running"),
      W("The DSM, started on the management server"),
      R("A fixed IP address and a host name that resolves forward and reverse"),
      W("The agent ORB, running on every agent node"),
      W("The background maps of the 2-D Map, imported into WorldView"),
      R("At least 8 GB of free disk space for the COR"),
  ],
  explanation="Setup creates the COR inside the repository database, so the database engine must "
              "already run, with 8 GB of free disk for the COR.  The server also needs a fixed IP "
              "address and a host name that resolves both ways.\n"
              "The DSM and the agent services come later in the installation order, and background "
              "maps are added in WorldView after Setup.",
  reference="Vantor KPX Installation Guide - Management Server Requirements",
  )

Q("pre.database-stopped",
  type="single_answer",
  question="You start KPX Setup on a server where the repository database engine is installed but "
           "its service is stopped. What happens when you choose a Full installation?",
  answers=[
      W("Setup starts the database service itself and goes on"),
      R("Setup cannot create the COR and stops; start the database service and run Setup again"),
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

Q("pre.requirement-failures",
  fact="server.setup-stops-on",
  type="single_answer",
  question="Setup stops on a new management server, saying that the server does not meet the "
           "requirements.\n"
           "Which of these findings explain the stop? (Select all that apply.)",
  answers=[
      W("The server has 4 GB of memory"),
      R("The server has 1 GB of memory"),
      W("The server has 20 GB of free disk space"),
      R("The server runs a 32-bit edition of its operating system"),
      W("The repository database engine is running"),
      R("Another program already listens on port 7702 of the server"),
  ],
  explanation="A management server needs at least 2 GB of memory (4 GB recommended) and a 64-bit "
              "edition of its operating system, and the ports of its services, 7701 to 7703, must be "
              "free.  1 GB of memory, a 32-bit system and a program that holds the port of the event "
              "service each break one of these requirements.\n"
              "\n"
              "4 GB of memory and 20 GB of free disk are more than enough, since the COR needs 8 GB, "
              "and a running database engine is exactly what Setup expects to find.",
  reference="",
  )

Q("wv.client-memory",
  type="single_answer",
  question="A workstation has 512 MB of memory and a 1280 x 1024 display. Does it meet the minimum "
           "requirements for a WorldView client?",
  answers=[
      R("No"),
      W("Yes"),
  ],
  explanation="No.  A WorldView client needs at least 1 GB of memory and a display of 1024 x 768 or "
              "more.\n"
              "The display is large enough, but 512 MB is half the minimum memory. 256 MB is the free "
              "memory an agent node needs, not a WorldView client.",
  reference="Vantor KPX Installation Guide - WorldView Client Requirements",
  )

Q("wv.client-display",
  type="single_answer",
  question="What is the smallest display resolution that a WorldView client supports?",
  answers=[
      W("800 x 600"),
      W("1280 x 1024"),
      R("1024 x 768"),
      W("640 x 480"),
  ],
  explanation="A WorldView client needs a display of at least 1024 x 768 and 1 GB of memory.  "
              "800 x 600 and 640 x 480 fall below that minimum, and 1280 x 1024 is supported but is "
              "not the smallest.",
  reference="Vantor KPX Installation Guide - WorldView Client Requirements",
  )

Q("pre.upgrade-two-truths",
  fact=("setup.upgrade-in-place", "setup.upgrade-each-client"),
  type="multi_answer",
  question="The site runs Vantor KPX 3.1: the management server kpxmgr01 with its WorldView client, the "
           "DSM, message records, jobs and .kpol files, three WorldView clients on operators' desks "
           "and forty agent nodes.  It must move to release 3.2 and lose nothing that it now holds, "
           "and you start with KPX Setup on kpxmgr01. Which two statements are true? (Choose two.)",
  answers=[
      W("The COR must be exported with kpxrexp first, since Setup creates a new one"),
      R("Setup upgrades kpxmgr01 in place and keeps the COR, the definitions and the .kpol files"),
      W("The .kpol files must be copied aside, since Setup replaces the folder policy"),
      W("Setup on kpxmgr01 also upgrades the three WorldView clients over the network"),
      R("Each of the three WorldView clients is upgraded by running KPX Setup on it"),
  ],
  explanation="KPX Setup upgrades a management server in place: it replaces the program files, its own "
              "WorldView client included, and keeps the COR and the Enterprise Management definitions "
              "in the repository database and the .kpol files in KPX_HOME/policy. Each other WorldView "
              "client is upgraded by running Setup on it.",
  reference="",
  )

Q("pre.server-memory",
  fact="server.minimum-memory",
  type="single_answer",
  question="A server that is to become the management server has 3 GB of memory and 40 GB of free "
           "disk space. Does it meet the minimum requirements of a Full installation?",
  answers=[
      W("No, it needs at least 4 GB of memory"),
      R("Yes; 2 GB is the minimum and 4 GB the recommended memory"),
      W("No, it needs at least 64 GB of free disk space for the COR"),
      W("No, a management server needs 8 GB of memory"),
  ],
  explanation="A management server needs at least 2 GB of memory, 4 GB recommended, and 8 GB of free "
              "disk for the COR.\n3 GB is above the minimum and 40 GB of disk is plenty, so Setup goes "
              "on. The 8 GB are disk space for the COR, not memory; 1 GB of memory is the minimum of a "
              "WorldView client.",
  reference="",
  )

Q("at.agent-install-needs",
  type="single_answer",
  question="Which of these are requirements of an Agent installation of KPX Setup on a server "
           "that is to become an agent node? (Choose all that apply.)",
  answers=[
      R("256 MB of free memory"),
      R("300 MB of free disk space"),
      R("An installing account with local administrator rights (Windows) or root (UNIX)"),
      W("A running repository database engine"),
      W("A display of 1024 x 768"),
      W("1 GB of memory for WorldView"),
  ],
  explanation="All three are needed: an agent node needs 256 MB of free memory and 300 MB of disk, "
              "and KPX Setup always needs an administrator or root account. The others "
              "are requirements of the management server (a running repository database, 2 GB of "
              "memory) or of a WorldView client (1 GB, a 1024 x 768 display).",
  reference="Vantor KPX Installation Guide - Agent Installation",
  )

# --- Accounts -------------------------------------------------------------------------------------

Q("pre.accounts",
  type="multi_answer",
  question="Which three statements about the accounts that Vantor KPX uses on the management "
           "server are true? (Choose three.)",
  answers=[
      R("The account that runs Setup must be a local administrator on Windows or root on UNIX"),
      W("Setup is run under the kpxadmin account"),
      W("WorldView users log on as kpxadmin"),
      R("Setup creates the service account kpxadmin"),
      W("The kpxadmin account must be created by hand before Setup"),
      R("The management services run under the kpxadmin account"),
  ],
  explanation="Setup needs full rights on the server, so it runs as a local administrator or as "
              "root.  It creates the service account kpxadmin itself, and the management services "
              "run under that account.\n"
              "Since kpxadmin does not exist before Setup, you neither create it by hand nor run "
              "Setup under it; WorldView users log on with their own accounts.",
  reference="Vantor KPX Administrator Guide - Service Accounts",
  )

KPXADMIN_EXPLANATION = (
    "Setup creates the service account kpxadmin, and the management services run under it, so a "
    "COMMAND action runs with its rights too. It is not the account that installs: Setup must run "
    "as a local administrator on Windows or as root on UNIX. kpxcor is the COR service, KPXCOR the "
    "COR, aws_orb the agent ORB.")

Q("pre.kpxadmin-for",
  fact="kpxadmin.service-account",
  type="single_answer",
  question="What is kpxadmin for?",
  answers=[
      R("It is the service account under which the management services run"),
      W("It is the command that administers the classes and objects of the COR"),
      W("It is the account under which you run KPX Setup on the server"),
      W("It is the group of operators who may change the COR in WorldView"),
  ],
  explanation=KPXADMIN_EXPLANATION,
  reference="",
  )

Q("pre.setup-account",
  fact="setup.installing-account",
  type="single_answer",
  question="Under which account do you run KPX Setup on a UNIX management server?",
  answers=[
      W("Administrator"),
      W("kpxcor"),
      W("KPXCOR"),
      W("aws_orb"),
      R("root"),
      W("kpxadmin"),
  ],
  explanation=KPXADMIN_EXPLANATION,
  reference="",
  )

# --- Licence keys ---------------------------------------------------------------------------------

Q("em.licence-grace",
  type="single_answer",
  question="KPX Setup was completed without a licence key. How long do the management services run "
           "without a valid key?",
  answers=[
      W("For 7 days"),
      W("For 90 days"),
      W("They do not start at all until a key is entered"),
      R("For a 30-day grace period"),
  ],
  explanation="Without a valid licence key the management services run for a 30-day grace "
              "period.  Add a key in time with the License Manager, kpxlic, and check it with "
              "kpxlic -list; a key can be entered during Setup or at any time later.",
  reference="Vantor KPX Installation Guide - Licence Keys",
  )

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

Q("pre.licence-add",
  type="single_answer",
  question="Halmer Dynamics has sent a new licence key, and a colleague says he has added it to the "
           "management server. Which command shows you the keys that the server holds?",
  answers=[
      W("kpxstatus -licence"),
      W("kpxsetup -keys"),
      R("kpxlic -list"),
      W("kpxcor -check"),
  ],
  explanation="The License Manager kpxlic adds licence keys after Setup, and kpxlic -list shows every "
              "key the server holds.\nkpxstatus lists the Enterprise Management services, Setup takes a "
              "key only while it installs, and kpxcor -check verifies the repository; none of them "
              "shows keys.",
  reference="",
  )

Q("pre.no-key-yet",
  type="single_answer",
  question="You are about to start a Full installation of KPX Setup on a new server.\n"
           "Must the repository database already be installed and running?",
  answers=[
      R("Yes, since Setup creates the COR in it"),
      W("No, since Setup installs and starts it itself"),
  ],
  explanation="The repository database, a supported database engine, is installed and running "
              "before KPX Setup starts, since Setup creates the COR, named KPXCOR by default, in it. "
              "Setup does not install the database engine. A missing licence key, on the other "
              "hand, does not keep Setup from finishing.",
  reference="",
  )

LICENCE = (
    "Without a valid licence key the management services run for a 30-day grace period; after "
    "that they no longer start. The License Manager, kpxlic, adds a key at any time after Setup "
    "without reinstalling anything, and kpxlic -list shows the keys it holds, so a site set up "
    "without a key needs kpxlic before the 30 days are up.")

Q("pre.licence-added-later",
  type="single_answer",
  question="KPX Setup was completed without a licence key, and the key arrives a week later. How "
           "do you add it?",
  answers=[
      W("By running KPX Setup again as a Full installation"),
      R("With the License Manager, kpxlic"),
      W("By typing it into a property of the management server in the Object Browser"),
      W("By running kpxstart with the key as its argument"),
      W("You need not add it, since keys matter only on agent nodes"),
  ],
  explanation=LICENCE,
  reference="Vantor KPX Installation Guide - Licence Keys - Adding Keys after Setup",
  )

Q("em.grace-period-over",
  type="single_answer",
  question="The management server was installed without a licence key 40 days ago, and nobody has "
           "added one since. What happens to its management services when you run kpxstart?",
  answers=[
      W("They start and run normally: the key is checked during Setup"),
      W("Event Management starts; the other functions stay stopped"),
      W("They start, but the agent services on the nodes stop"),
      R("The Enterprise Management services do not start, because the grace period is over"),
  ],
  explanation=LICENCE,
  reference="Vantor KPX Installation Guide - Licence Keys - Adding Keys after Setup",
  )

Q("pre.agent-node-licences",
  type="single_answer",
  question="40 new agent nodes join the domain of the DSM.  Where are the licence keys for them entered?",
  answers=[
      R("On the management server, with kpxlic"),
      W("On each agent node, with kpxlic"),
      W("In the Agent View of each node"),
      W("In the Object Store of each node"),
      W("Nowhere, since agent nodes count against no key"),
  ],
  explanation="Agent nodes hold no licence keys: every key of the site is entered on the management server "
              "with kpxlic, and kpxlic -list shows for each key how many agent nodes it allows and how many "
              "are \"in use\".",
  reference="",
  )

# --- Setup's log, folders and repository ----------------------------------------------------------

Q("pre.setup-log",
  type="single_answer",
  question="KPX Setup stopped halfway on a new management server. Where do you find the log that it "
           "wrote?",
  answers=[
      W("On the Event Console of the management server"),
      R("In kpxsetup.log in the temporary folder"),
      W("In the COR, under the class ManagedObject"),
      W("In the output of kpxstatus"),
  ],
  explanation="Setup writes its log to kpxsetup.log in the temporary folder, where it stays even when "
              "Setup stops before the end.\n"
              "The Event Console and the COR are not there yet when a first installation fails, and "
              "kpxstatus lists the Enterprise Management services, which an unfinished Setup has not "
              "started.",
  reference="Vantor KPX Installation Guide - Troubleshooting Setup",
  )

Q("pre.site-kpxcor-entry",
  fact="setup.cor-name-kpxcor",
  type="single_answer",
  question="Look at the exhibit. What does the entry \"COR KPXCOR\" in the box of kpxmgr01 tell "
           "you?",
  answers=[
      W("KPXCOR is the service that gives WorldView clients access to the COR on port 7701"),
      W("KPXCOR is the licence key entered during Setup"),
      R("Setup created the COR in the repository database under its default name, KPXCOR"),
      W("KPXCOR is the account under which the management services run"),
  ],
  explanation="A Full installation creates the COR in the running repository database and names it "
              "KPXCOR unless you choose another name, and \"COR KPXCOR\" shows just that.\nThe service "
              "on port 7701 is kpxcor, the management services run under kpxadmin, and licence keys "
              "are listed with kpxlic -list.",
  reference="DedivEzEvez.gif",
  exhibit="DedivEzEvez.gif",
  )

Q("pre.setup-log-2",
  type="single_answer",
  question="KPX Setup stops a Full installation on a new server with a requirements error about the "
           "network. Which of these network setups does a management server need?",
  answers=[
      W("An address from DHCP, with a host name that resolves forward"),
      W("A fixed IP address, with a host name that resolves forward"),
      R("A fixed IP address, with a host name that resolves forward and reverse"),
      W("An address from DHCP, with a host name that resolves forward and reverse"),
  ],
  explanation="A management server needs TCP/IP with a fixed IP address and a host name that resolves "
              "both ways, forward and reverse. Setup checks both before it installs anything and stops "
              "with an error, written to kpxsetup.log in the temporary folder, when one is missing. "
              "Each of the other setups lacks the fixed address, the reverse look-up or both.",
  reference="",
  )

Q("pre.kpx-home",
  fact="setup.kpx-home",
  type="single_answer",
  question="What does the environment variable KPX_HOME hold on a computer where KPX Setup has run?",
  answers=[
      R("The install folder of Vantor KPX"),
      W("The host name of the management server"),
      W("The name of the COR in the repository database"),
      W("The home folder of the service account kpxadmin"),
  ],
  explanation="Setup sets KPX_HOME to the folder where it installed Vantor KPX, so that scripts and "
              "commands find the product's files on every computer. The name of the COR (KPXCOR by "
              "default) is kept in the repository database, and the host name of the server comes "
              "from the name service.",
  reference="",
  )

# --- The management services ----------------------------------------------------------------------

Q("em.kpxstart",
  type="single_answer",
  question=" After maintenance of the management server, which command starts the Enterprise "
           "Management services again?",
  answers=[
      W("kpxstatus"),
      W("awservices start"),
      W("kpxdsm -reload"),
      R("kpxstart"),
      W("kpxcor -check"),
  ],
  explanation="kpxstart starts the Enterprise Management services of the management server, kpxstop "
              "stops them and kpxstatus shows which of them run.  awservices start starts the agent "
              "services of an agent node, kpxdsm -reload makes the DSM read changed policy, and "
              "kpxcor -check verifies the repository.",
  reference="Vantor KPX Command Reference - kpxstart",
  )

Q("em.backup-holds",
  fact="repository.em-definitions",
  type="single_answer",
  question="A cold backup of the repository database of kpxmgr01 is taken while kpxstop has its services "
           "stopped. Name what the backup holds.",
  answers=[
      W("The COR alone, since Enterprise Management keeps its definitions in files"),
      W("The COR and the .kpol files of the DSM"),
      R("The COR and the message records, calendars and jobs of Enterprise Management"),
      W("The COR and the thresholds of every agent node"),
  ],
  explanation="The repository database holds the COR and the definitions of Enterprise Management: "
              "message records, calendars, jobs and jobsets, access rules and problem tickets.  The .kpol "
              "files of the DSM lie in KPX_HOME/policy and are copied as files, and thresholds stay in the "
              "Object Store of each node.",
  reference="Vantor KPX Administrator Guide - Management Services",
  )

Q("em.kpxstatus-running-services",
  fact="kpxstatus.lists-services",
  type="single_answer",
  question="Which command lists the Enterprise Management services of the management server and "
           "shows whether each one is running?",
  answers=[
      W("kpxstart -list"),
      W("awservices status"),
      R("kpxstatus"),
      W("kpxcor -check"),
  ],
  explanation="kpxstatus lists the Enterprise Management services and their state; kpxstart starts "
              "them, kpxstop stops them, and kpxstart has no -list option. awservices status shows "
              "the agent services of an agent node, not the management services, and kpxcor -check "
              "verifies the repository.",
  reference="Vantor KPX Command Reference - kpxstatus",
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

Q("em.kpxstop-stops-workload",
  fact="kpxstop.stops-workload",
  type="single_answer",
  question="Before a cold backup you stop the Enterprise Management services with kpxstop. Do the jobs "
           "of Workload Management that come due while the services are down start?",
  answers=[
      W("Yes: Workload Management keeps running, since kpxstop stops Event Management alone"),
      R("No: Workload Management is one of the services that kpxstop stops"),
      W("Yes, as long as the jobs name no calendar"),
  ],
  explanation="Workload Management is one of the Enterprise Management services of the management "
              "server, like Event, Calendar, Security and Problem Management, and kpxstop stops them "
              "all.  No job starts until kpxstart brings the services back; a calendar only limits "
              "when a job may start. The agent services on the nodes keep running.",
  reference="Vantor KPX Command Reference - kpxstop",
  )

Q("em.kpxstart-after-maintenance",
  type="single_answer",
  question="After maintenance of the management server, an operator is to start the Enterprise "
           "Management services again. Where, and with which rights, does she run kpxstart?",
  answers=[
      W("On any WorldView client, as any user"),
      W("On each agent node, as the service account kpxadmin"),
      W("On the repository database server, as the owner of the database"),
      R("On the management server, as a local administrator or root"),
      W("On the management server, as any user who may open the Event Console"),
  ],
  explanation="kpxstart, kpxstop and kpxstatus act on the Enterprise Management services of the "
              "server they run on, so they are run on the management server, by a local "
              "administrator (Windows) or root (UNIX). The services they start then run under the "
              "service account kpxadmin that Setup created.",
  reference="",
  )

Q("em.services-where",
  fact="em-services.run-on-management-server",
  type="single_answer",
  question="On which computer of a Vantor KPX site do the Enterprise Management services run?",
  answers=[
      W("On every agent node"),
      W("On every WorldView client"),
      W("On whichever WorldView client opens the Event Console first"),
      R("On the management server"),
  ],
  explanation="Event, Calendar, Workload, Security and Problem Management are services of the "
              "management server, started with kpxstart, stopped with kpxstop and listed with "
              "kpxstatus. Agent nodes run the agent services, and WorldView clients only connect "
              "to the server.",
  reference="Vantor KPX Administrator Guide - Management Services",
  )

Q("em.kpxstatus-starts-nothing",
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

# Shared by two records each, word for word.
COMMANDS = (
    "kpxstart starts the management services;\n"
    "kpxstop stops them.\n"
    "kpxstatus lists them: the event service,\n"
    "Security and Problem Management too.\n"
    "kpxevt sends a message.\n"
    "kpxlic handles licence keys.\n"
    "kpxdisc runs Auto Discovery.\n"
    "kpxcor -check verifies the COR.\n"
    "kpxdsm -reload rereads policy.\n"
    "awservices acts on a node's agents.")

Q("em.kpxstatus-lists",
  fact="kpxstatus.lists-services",
  type="multi_answer",
  question="Which three of these does kpxstatus list when it is run on the management server? "
           "(Choose three.)",
  answers=[
      R("The event service"),
      W("The agent ORB of each agent node"),
      W("The repository database engine"),
      W("The SNMP gateway of each agent node"),
      R("Security Management"),
      R("Problem Management"),
  ],
  explanation=COMMANDS,
  reference="Vantor KPX Command Reference - Command Overview",
  )

Q("em.commands-outside-services",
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
  explanation=COMMANDS,
  reference="Vantor KPX Command Reference - Command Overview",
  )

Q("pre.kpxstop-stops",
  type="multi_answer",
  question="Which two of these does kpxstop stop when it is run on the management server? (Choose two.)",
  answers=[
      W("The agent ORBs of the agent nodes"),
      R("The event service"),
      W("The agents of the agent nodes"),
      W("The repository database engine"),
      R("Workload Management"),
      W("The SNMP gateways of the agent nodes"),
  ],
  explanation="kpxstop stops the Enterprise Management services of the server it runs on, the event "
              "service and Workload Management among them, so no message is handled and no job starts "
              "until kpxstart.\n"
              "The agent services and agents on the nodes keep running under awservices, and the "
              "repository database engine is a product of its own.",
  reference="",
  )
