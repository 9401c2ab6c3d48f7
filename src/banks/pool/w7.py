# Pool questions first asked as records 10-34 and 44-58 of Vantor_basic1 (test 41507).
# "\n" is a line break. Records 10-12 show the picture DedivEzEvez.gif (the site configuration).

# --- The site configuration picture ----------------------------------------------------------

Q("pre.w7-site-firewall-ports",
  type="multi_answer",
  question="Look at the exhibit. A firewall is to be placed between kpxmgr01 and the agent node "
           "\"unxsrv02\". Which three ports must it let through so that the connections shown keep "
           "working? (Choose three.)",
  answers=[
      R("7703"),
      R("7704"),
      R("162"),
      W("7701"),
      W("7702"),
      W("7705"),
  ],
  explanation="The line labelled \"7703 / 7704\" joins the server and the node: the DSM listens on "
              "7703 and the agent ORB aws_orb of the node on 7704. The node's SNMP traps go to "
              "kpxmgr01 on port 162.\n"
              "7701 serves only the WorldView client wvclient1, which reaches kpxcor there; no line "
              "of the picture leads to the event service on 7702, and no component uses 7705.",
  reference="DedivEzEvez.gif",
  exhibit="DedivEzEvez.gif",
  )

Q("at.w7-site-agents",
  type="multi_answer",
  question="Look at the exhibit. Which two statements about the agents of this site are true? "
           "(Choose two.)",
  answers=[
      R("Both agent nodes run the system agent aws_sysmon"),
      R("The database agent aws_dbmon runs only on unxsrv02"),
      W("The log files of unxsrv02 are watched by the log agent aws_logmon"),
      W("The agents of ntsrv04 report to a DSM that runs on unxsrv02"),
  ],
  explanation="Each agent node lists its agents: ntsrv04 runs aws_sysmon and aws_logmon, unxsrv02 "
              "runs aws_sysmon and aws_dbmon. So both nodes have the system agent, only unxsrv02 has "
              "the database agent, and no log agent watches unxsrv02. The DSM runs on the management "
              "server kpxmgr01, port 7703, not on an agent node.",
  reference="DedivEzEvez.gif",
  exhibit="DedivEzEvez.gif",
  )

Q("pre.w7-site-kpxcor-entry",
  type="single_answer",
  question="Look at the exhibit. What does the entry \"COR KPXCOR\" in the box of kpxmgr01 tell "
           "you?",
  answers=[
      R("Setup created the COR in the repository database under its default name, KPXCOR"),
      W("KPXCOR is the service that gives WorldView clients access to the COR on port 7701"),
      W("KPXCOR is the licence key entered during Setup"),
      W("KPXCOR is the account under which the management services run"),
  ],
  explanation="A Full installation creates the COR in the running repository database and names it "
              "KPXCOR unless you choose another name, and \"COR KPXCOR\" shows just that. The service "
              "on port 7701 is kpxcor, the management services run under kpxadmin, and licence keys "
              "are listed with kpxlic -list.",
  reference="DedivEzEvez.gif",
  exhibit="DedivEzEvez.gif",
  )

# --- Setup, installation types, licences -----------------------------------------------------

Q("pre.w7-full-setup-does",
  type="multi_answer",
  question="Which three of these does KPX Setup do during a Full installation on the management "
           "server? (Choose three.)",
  answers=[
      R("Creates the COR in the repository database & names it KPXCOR by default"),
      R("Creates the service account kpxadmin"),
      R("Sets the environment variable KPX_HOME to the install folder"),
      W("Installs and starts the repository database engine"),
      W("Installs the agent services on every agent node of the network"),
  ],
  explanation="Setup needs the repository database installed & running before it starts; it then "
              "creates the COR in it (KPXCOR by default), creates kpxadmin & sets KPX_HOME. It never "
              "installs the database engine, and agent nodes get their agent services from an Agent "
              "installation run on each node.",
  reference="",
  )

Q("pre.w7-setup-log",
  type="single_answer",
  question="KPX Setup ends with an error halfway through a Full installation. Where do you find the "
           "details of what went wrong?",
  answers=[
      R("In kpxsetup.log in the temporary folder"),
      W("On the Event Console of the management server"),
      W("In the output of kpxstatus"),
      W("In the output of kpxcor -check"),
  ],
  explanation="Setup writes its log to kpxsetup.log in the temporary folder, so the log is there "
              "even when the install folder was never completed. The Event Console and kpxstatus "
              "belong to the Enterprise Management services, which a failed Setup may not have "
              "installed, and kpxcor -check verifies an existing COR.",
  reference="",
  )

Q("pre.w7-kpx-home",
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

Q("pre.w7-licence-add",
  type="single_answer",
  question="Your site grows, and Halmer Dynamics sends you a new licence key for the management "
           "server. How do you add it?",
  answers=[
      R("With the License Manager, kpxlic"),
      W("By running KPX Setup again with a Full installation"),
      W("By importing it with kpxrimp"),
      W("By typing it into a property of the server's object in the Object Browser"),
  ],
  explanation="Setup takes a licence key only during the installation; keys that come later are "
              "added with the License Manager (kpxlic), and kpxlic -list then shows every key the "
              "server holds. Running Setup again would reinstall the server, kpxrimp imports COR "
              "content, and licence keys are no properties of COR objects.",
  reference="",
  )

Q("at.w7-threshold-agent-view",
  type="single_answer",
  question="The system agent of the agent node ntsrv05 must warn when a disk is 85 percent full, "
           "not at its current threshold. Which tool do you use to change the threshold?",
  answers=[
      R("The Agent View (kpxagtview)"),
      W("The Node View (kpxnodeview)"),
      W("The Object Browser of WorldView"),
      W("The License Manager (kpxlic)"),
  ],
  explanation="The Agent View shows one agent's MIB attributes with their thresholds and lets you "
              "edit them; the change is kept with the agent configuration on the node. The Node "
              "View only shows the states of all agents of a node, and the Object Browser edits "
              "properties of COR objects, where no threshold is kept.",
  reference="",
  )

Q("pre.w7-agent-node-disk",
  type="single_answer",
  question="A server that is to become an agent node has 512 MB of free memory and 200 MB of free "
           "disk space. Does it meet the minimum requirements of an Agent installation?",
  answers=[
      R("No, it needs at least 300 MB of free disk space"),
      W("Yes, it meets them"),
      W("No, it needs at least 1 GB of memory"),
      W("No, it needs at least 2 GB of memory and 8 GB of free disk space"),
  ],
  explanation="An agent node needs 256 MB of free memory and 300 MB of disk. The memory is enough, "
              "but the disk falls 100 MB short. 1 GB of memory is the minimum of a WorldView client, "
              "and 2 GB of memory with 8 GB of free disk that of the management server, which holds "
              "the COR.",
  reference="",
  )

Q("at.w7-dsm-domain",
  type="single_answer",
  question="What is the domain of a Domain State Manager?",
  answers=[
      R("The agent nodes assigned to that DSM"),
      W("The DNS domain of the management server"),
      W("The subnets that Auto Discovery searches"),
      W("The Business Process Views whose status the DSM computes"),
  ],
  explanation="A DSM keeps the state of the managed objects of its domain, the agent nodes assigned "
              "to it, and applies management policy to what their agents report. The domain has "
              "nothing to do with DNS names or with the subnets of Auto Discovery, and a Business "
              "Process View takes its status from its members.",
  reference="",
  )

Q("at.w7-three-agent-services",
  type="multi_answer",
  question="Which three of these agent services run on every agent node? (Choose three.)",
  answers=[
      R("aws_orb"),
      R("aws_store"),
      R("aws_snmpgw"),
      W("kpxcor"),
      W("kpxdsm"),
      W("kpxlic"),
  ],
  explanation="Every agent node runs three agent services, managed with awservices, besides its "
              "agents:\n"
              "aws_orb, the agent ORB, which carries every request\n"
              "aws_store, the Object Store, with the MIB definitions and the agent configuration\n"
              "aws_snmpgw, the SNMP gateway\n"
              "kpxcor and the DSM run on the management server, and kpxlic is the License Manager.",
  reference="",
  )

Q("pre.w7-no-key-yet",
  type="single_answer",
  question="During a Full installation you leave the licence key blank in KPX Setup, because the key "
           "has not arrived yet.\n"
           "Will the management services run?",
  answers=[
      R("Yes, for a 30-day grace period"),
      W("No, Setup cannot finish without a key"),
  ],
  explanation="Without a valid licence key the management services run for 30 days. Add the key "
              "with the License Manager (kpxlic) before that period ends; kpxlic -list then shows "
              "it. A missing key does not keep Setup from finishing.",
  reference="",
  )

Q("pre.w7-operator-workstation",
  type="single_answer",
  question="An operator's workstation needs WorldView and the consoles, but no management services "
           "and no agents. Which installation type installs exactly this, without your picking "
           "components one by one?",
  answers=[
      R("Client"),
      W("Full"),
      W("Agent"),
      W("Custom"),
      W("Console"),
  ],
  explanation="The Client type installs a WorldView client and the consoles only. Full adds the "
              "management server and the DSM, Agent installs only the agent services of an agent "
              "node, and Custom is for picking components one by one. There is no Console type.",
  reference="",
  )

Q("pre.w7-server-without-client",
  type="single_answer",
  question="You want the management server and the DSM on a new server, but no WorldView client "
           "there, since the operators work at their own workstations. Which installation type do "
           "you choose?",
  answers=[
      R("Custom"),
      W("Full"),
      W("Client"),
      W("Agent"),
  ],
  explanation="Full always puts a WorldView client on the server with the management server and the "
              "DSM. Custom lets you pick the components yourself, so you can leave the client out. "
              "Client installs only WorldView and the consoles, and Agent only the agent services of "
              "an agent node.",
  reference="",
  )

Q("at.w7-orb-starts-first",
  type="single_answer",
  question="You run awservices start on an agent node. Which agent service starts first?",
  answers=[
      R("aws_orb"),
      W("aws_store"),
      W("aws_snmpgw"),
      W("aws_sysmon"),
  ],
  explanation="The agent ORB aws_orb carries every request between the agents, the DSM and the "
              "managers, so awservices starts it first and stops it last. The Object Store "
              "aws_store, the SNMP gateway aws_snmpgw and then the agents, such as aws_sysmon, "
              "follow: none of them can reach the others without the ORB.",
  reference="",
  )

Q("em.w7-kpxstart-after-maintenance",
  type="single_answer",
  question="After maintenance of the management server, the Enterprise Management services must run "
           "again. Which command starts them?",
  answers=[
      R("kpxstart"),
      W("kpxstop"),
      W("kpxstatus"),
      W("awservices start"),
      W("kpxcor -check"),
  ],
  explanation="kpxstart starts the Enterprise Management services of the management server, kpxstop "
              "stops them, and kpxstatus lists them with their state, a good check afterwards. "
              "awservices start starts the agent services of an agent node, and kpxcor -check "
              "verifies the repository.",
  reference="",
  )

# --- Ports: records 26, 27 and 29 share one explanation; 26 and 29 one question -------------

W7_PORTS_EXPLANATION = (
    "The ports of a Vantor KPX site:\n"
    "7701 the COR service kpxcor, used by WorldView clients\n"
    "7702 the event service\n"
    "7703 the DSM\n"
    "7704 the agent ORB aws_orb of every agent node\n"
    "162 SNMP traps, the standard port\n"
    "The other numbers offered are ports of no Vantor KPX service.")

W7_PORTS_QUESTION = ("Which four of these ports are used by the services of a Vantor KPX site? "
                     "(Choose four.)")

Q("pre.w7-ports-four-a",
  type="multi_answer",
  question=W7_PORTS_QUESTION,
  answers=[
      R("7701"),
      R("7702"),
      W("7700"),
      W("8080"),
      R("7703"),
      R("7704"),
  ],
  explanation=W7_PORTS_EXPLANATION,
  reference="",
  )

Q("pre.w7-ports-orb",
  type="single_answer",
  question="On which port does the agent ORB of an agent node listen?",
  answers=[
      R("7704"),
      W("7703"),
  ],
  explanation=W7_PORTS_EXPLANATION,
  reference="",
  )

Q("pre.w7-ports-four-b",
  type="multi_answer",
  question=W7_PORTS_QUESTION,
  answers=[
      R("7701"),
      R("7703"),
      R("162"),
      W("7705"),
      W("8080"),
      R("7704"),
  ],
  explanation=W7_PORTS_EXPLANATION,
  reference="",
  )

Q("pre.w7-full-components",
  type="multi_answer",
  question="Which four components does a Full installation of KPX Setup put on the management "
           "server? (Choose four.)",
  answers=[
      R("The Central Object Repository (COR) and its service kpxcor"),
      R("The Enterprise Management services"),
      R("A WorldView client"),
      R("The Domain State Manager (DSM)"),
      W("The repository database engine"),
      W("The agent services of every agent node"),
  ],
  explanation="A Full installation sets up the management server, with the COR and the Enterprise "
              "Management services, a WorldView client and the DSM. The repository database engine "
              "must be installed and running before Setup starts, and the agent services come to "
              "each agent node with an Agent installation.",
  reference="",
  )

# --- The service account: records 30 and 31 share one explanation ---------------------------

W7_KPXADMIN_EXPLANATION = (
    "Setup creates the service account kpxadmin, and the management services run under it, so a "
    "COMMAND action runs with its rights too. It is not the account that installs: Setup must run "
    "as a local administrator on Windows or as root on UNIX. kpxcor is the COR service, KPXCOR the "
    "COR, aws_orb the agent ORB.")

Q("pre.w7-kpxadmin-for",
  type="single_answer",
  question="What is kpxadmin for?",
  answers=[
      R("It is the service account under which the management services run"),
      W("It is the command that administers the COR"),
      W("It is the account that must run KPX Setup"),
      W("It is the console of the License Manager"),
  ],
  explanation=W7_KPXADMIN_EXPLANATION,
  reference="",
  )

Q("pre.w7-account-setup-creates",
  type="single_answer",
  question="Which account does KPX Setup create on the management server?",
  answers=[
      R("kpxadmin"),
      W("root"),
      W("Administrator"),
      W("kpxcor"),
      W("KPXCOR"),
      W("aws_orb"),
  ],
  explanation=W7_KPXADMIN_EXPLANATION,
  reference="",
  )

# --- DSM policy --------------------------------------------------------------------------------

Q("at.w7-policy-reload",
  type="single_answer",
  question="You have changed a management policy file (.kpol) on the management server. How do you "
           "make the DSM use the new rules?",
  answers=[
      R("Run kpxdsm -reload"),
      W("Run awservices stop and awservices start on every agent node"),
      W("Run kpxcor -check"),
      W("Nothing: the DSM reads the file again at its next poll"),
  ],
  explanation="The DSM loads its policy files and works from what it has loaded; kpxdsm -reload "
              "makes it read changed policy. Restarting the agent services of the nodes does not "
              "touch the DSM, kpxcor -check only verifies the repository, and the poll interval "
              "says how often states are polled, not when policy is read.",
  reference="",
  )

Q("at.w7-default-poll",
  type="single_answer",
  question="A rule of management policy names no poll interval. How often is the agent attribute "
           "of that rule polled?",
  answers=[
      R("Every 60 seconds"),
      W("Every 5 seconds"),
      W("Every 15 minutes"),
      W("Only when the agent sends a trap"),
  ],
  explanation="A rule of management policy maps the state of an agent attribute to the status of a "
              "managed object and names the poll interval; when it names none, the default of 60 "
              "seconds applies. Set a shorter interval in the rule only where a faster status is "
              "worth the extra polling.",
  reference="",
  )

# --- WorldView -------------------------------------------------------------------------------

Q("wv.w7-new-agent-node-missing",
  type="single_answer",
  question="The server fin09 has just received an Agent installation, and its agent services are "
           "running. The operators cannot find fin09 on the 2-D Map or in the Object Browser. What "
           "must you do so that fin09 appears in WorldView?",
  answers=[
      R("Run Auto Discovery on the subnet of fin09"),
      W("Restart the agent services of fin09 with awservices"),
      W("Run kpxdsm -reload on the management server"),
      W("Run kpxcor -check on the management server"),
  ],
  explanation="WorldView shows what the COR holds, and devices come into the COR through Auto "
              "Discovery: kpxdisc sweeps the subnets you name with ping, queries the devices that "
              "answer with SNMP and creates an object of the right class, with an icon on the 2-D "
              "Map, for every device that has none yet. An Agent installation puts agent services "
              "on the node but creates no COR object, so run kpxdisc -s with the subnet of fin09.\n"
              "Restarting the agent services changes nothing in the COR, kpxdsm -reload only reads "
              "changed management policy, and kpxcor -check only verifies the repository.\n"
              "Once the object exists, its icon stays grey until fin09 is in the domain of a DSM and "
              "that DSM has polled it.",
  reference="Vantor KPX WorldView User Guide - Adding Devices to the COR",
  )

Q("wv.w7-dsm-stopped-disk-full",
  type="single_answer",
  question="The DSM was stopped for an hour. During that hour a disk of the agent node ntsrv05 "
           "filled up, and its system agent noticed it. What did the icon of ntsrv05 on the 2-D Map "
           "show during that hour?",
  answers=[
      R("The status it had before the DSM was stopped"),
      W("Critical, as soon as the agent noticed the full disk"),
      W("Unknown, in grey, from the moment the DSM stopped"),
      W("No icon at all, until the DSM was started again"),
  ],
  explanation="The DSM applies policy to what the agents report and updates the status in the COR. "
              "While it is stopped, WorldView still reads the COR, but no status changes there, so "
              "every icon keeps its last status.\n"
              "Once the DSM runs again, it polls the agent, applies policy, and the icon takes the "
              "status that the full disk calls for.",
  reference="",
  )

Q("wv.w7-import-no-background",
  type="single_answer",
  question="You copy the COR of a test server to a new server with kpxrexp and kpxrimp. The folders "
           "and their icons arrive, but the office plans behind the icons of some folders are "
           "missing. Why?",
  answers=[
      R("kpxrimp imports text content only, so the background pictures must be copied on their own"),
      W("kpxrexp exports only the folders that Auto Discovery created"),
      W("The DSM of the new server has not polled the objects yet"),
      W("The new WorldView clients need a larger display to show background maps"),
  ],
  explanation="kpxrexp writes the content of the COR to a text file and kpxrimp loads text content "
              "into the other COR; pictures such as background maps are not part of it, so copy "
              "the picture files to the new server yourself. The DSM only affects status, and the "
              "display of a client has nothing to do with it.",
  reference="",
  )

Q("wv.w7-retire-host-everywhere",
  type="single_answer",
  question="The host old01 has been retired. Its icon sits in three folders of the 2-D Map, and it "
           "is a member of two Business Process Views. How do you remove it from all of them in "
           "one step?",
  answers=[
      R("Delete the object old01 in the Object Browser"),
      W("Remove its icon from one folder; the other icons follow"),
      W("Run Auto Discovery again on its subnet"),
      W("Stop the agent services of old01 with awservices stop"),
  ],
  explanation="Icons & view members are links to one COR object. Deleting the object in the Object "
              "Browser removes it from the COR, and so from every folder and view.\n"
              "Removing one icon removes only that link, Auto Discovery never deletes objects, and "
              "stopping the agent services leaves the object in the COR.",
  reference="Vantor KPX WorldView User Guide - Deleting Objects & Icons",
  )

Q("wv.w7-view-inside-folder",
  type="single_answer",
  question="The icon of the Business Process View Payroll sits in the folder Finance of the 2-D "
           "Map, next to two Normal hosts. A member of Payroll becomes Critical. Which status does "
           "the folder Finance show?",
  answers=[
      R("Critical"),
      W("Major"),
      W("Warning"),
      W("Normal"),
      W("Unknown"),
  ],
  explanation="Payroll shows the worst status of its members, Critical, and its icon is a member of "
              "Finance just like the two hosts. A folder shows the worst status among its members, "
              "so Finance turns Critical too: status passes upward through every level, folder or "
              "view.",
  reference="",
  )

Q("wv.w7-rediscover-same-subnet",
  type="single_answer",
  question="Auto Discovery ran on the subnet 10.3.0.0 last week. Nothing has changed on the subnet "
           "since then, and you run kpxdisc -s 10.3.0.0 again. What happens to the objects of that "
           "subnet in the COR?",
  answers=[
      R("They stay as they are, with the values typed by hand"),
      W("They are deleted and created again, losing the values typed by hand"),
      W("A second object is created for every device"),
      W("Their class is reset to Host"),
  ],
  explanation="Auto Discovery creates objects only for devices that have no object in the COR yet. A "
              "second run over an unchanged subnet finds every device already there and leaves the "
              "objects, their property values and their view memberships as they are.",
  reference="Vantor KPX WorldView User Guide - Running Auto Discovery Again",
  )

Q("wv.w7-folder-at-a-glance",
  type="single_answer",
  question="An operator wants to see at a glance whether any object in the folder Datacenter has a "
           "problem. Where does she look?",
  answers=[
      R("At the icon of the folder Datacenter on the 2-D Map"),
      W("At the Event Console, which shows the status of every folder"),
      W("At the output of kpxstatus on the management server"),
      W("At the Agent View of the management server"),
  ],
  explanation="A folder on the 2-D Map shows the worst status found among its members, at every "
              "level below it, so the colour of its icon answers the question at once. The Event "
              "Console shows messages, not the status of folders; kpxstatus lists services, and the "
              "Agent View shows one agent's attributes.",
  reference="Vantor KPX WorldView User Guide - Reading the 2-D Map",
  )

Q("wv.w7-export-keeps-values",
  type="single_answer",
  question="An operator deleted the host web07 by mistake, and the next Auto Discovery run created "
           "it again. The description typed by hand is gone. Which regular task would have kept a "
           "copy of it?",
  answers=[
      R("Exporting the COR with kpxrexp"),
      W("Running kpxcor -check every night"),
      W("Placing the icon of web07 in a second folder"),
      W("Running kpxdisc -s on its subnet every night"),
  ],
  explanation="An object created again after a deletion is a new object, without the hand-typed "
              "values and view memberships of the old one. A regular kpxrexp export keeps them in a "
              "text file. kpxcor -check only verifies the repository, a second icon is one more link "
              "to the same object, and discovery never restores values.",
  reference="",
  )

Q("wv.w7-one-object-two-places",
  type="single_answer",
  question="The database server sql03 sits in the folder Datacenter of the 2-D Map and is a member "
           "of the Business Process View Payroll. sql03 becomes Critical. Which of them turn red?",
  answers=[
      R("Both the folder Datacenter and the view Payroll"),
      W("Only the folder Datacenter, where the icon of sql03 was placed first"),
      W("Only the view Payroll, because views take precedence over folders"),
      W("Neither: only the icon of sql03 itself turns red"),
  ],
  explanation="sql03 is one COR object with one status; its icon in the folder and its membership "
              "in the view are both links to it. The folder and the view each show the worst status "
              "among their members, so both turn red at once.",
  reference="",
  )

Q("wv.w7-subnet-folder",
  type="multi_answer",
  question="Auto Discovery of the subnet 10.4.2.0 drew the folder \"10.4.2.0\" on the 2-D Map. Which "
           "two statements about this folder are true? (Choose two.)",
  answers=[
      R("It holds the icons of the devices found on that subnet"),
      R("Its icon shows the worst status among the devices in it"),
      W("It is a Business Process View of the class BusinessView"),
      W("It turns grey as soon as one of its devices has the status Unknown"),
  ],
  explanation="Auto Discovery draws one folder per subnet and puts there the icons of the devices it "
              "found, so \"10.4.2.0\" holds that subnet's devices and, like every folder, shows their "
              "worst status. It is no Business Process View, since users fill those, and Unknown "
              "ranks below Normal.",
  reference="Vantor KPX WorldView User Guide - Subnet Folders",
  )

Q("wv.w7-object-count",
  type="single_answer",
  question="The host \"mail01\" is placed in the folder Servers, in the folder Building B and in the "
           "Business Process View Mail. How many objects for mail01 does the COR hold?",
  answers=[
      R("One"),
      W("Three"),
      W("Two: one for the folders and one for the view"),
  ],
  explanation="Each icon on the 2-D Map and each member of a view is a link to one COR object, so "
              "\"mail01\" is stored once, with one status and one set of property values, however "
              "many folders and views show it. A change made through any of its icons shows in all "
              "of them.",
  reference="",
  )

# --- Status colours: records 54 and 55 share one explanation ----------------------------------

W7_STATUS_EXPLANATION = (
    "WorldView shows five statuses, worst first:\n"
    "Critical in red\n"
    "Major in orange\n"
    "Warning in yellow\n"
    "Normal in green\n"
    "Unknown in grey, when no status is known yet\n"
    "A folder or a Business Process View takes the worst status of its members; Unknown ranks "
    "below Normal there.")

Q("wv.w7-yellow-to-orange",
  type="single_answer",
  question="An icon on the 2-D Map turns from yellow to orange. What has happened to the status of "
           "its object?",
  answers=[
      R("It has become worse, from Warning to Major"),
      W("It has improved, from Major to Warning"),
      W("It has become worse, from Warning to Critical"),
      W("It has become worse, from Normal to Warning"),
      W("It has become Unknown, because the DSM stopped"),
  ],
  explanation=W7_STATUS_EXPLANATION,
  reference="Vantor KPX WorldView User Guide - Status and Severity\n\n"
            "See also the chapter Status Propagation, which explains how the status of a folder or "
            "of a Business Process View comes from the statuses of its members.",
  )

Q("wv.w7-best-to-worst",
  type="single_answer",
  question="Leaving Unknown aside, which list runs from the best status to the worst?",
  answers=[
      R("Normal, Warning, Major, Critical"),
      W("Normal, Major, Warning, Critical"),
      W("Warning, Normal, Major, Critical"),
      W("Normal, Warning, Critical, Major"),
      W("Critical, Major, Warning, Normal"),
  ],
  explanation=W7_STATUS_EXPLANATION,
  reference="Vantor KPX Getting Started - Status and Severity",
  )

Q("wv.w7-kpxcor-stopped",
  type="single_answer",
  question="On the management server the COR service kpxcor has stopped, while the DSM and the "
           "event service still run. What do the operators at the WorldView clients notice?",
  answers=[
      R("WorldView cannot read the COR, so the 2-D Map and the Object Browser cannot show its objects"),
      W("Nothing, because each WorldView client keeps its own copy of the COR"),
      W("Only the statuses stop changing; the objects can still be opened"),
      W("The Event Console stops showing messages"),
  ],
  explanation="WorldView reads everything it shows from the COR, through kpxcor on port 7701; "
              "without that service the clients cannot open the objects. Statuses that merely "
              "freeze are the sign of a stopped DSM, and the Event Console is fed by the event "
              "service, which still runs.",
  reference="Vantor KPX Administrator Guide - The COR Service",
  )

Q("wv.w7-discovery-no-view-members",
  type="single_answer",
  question="True or false: when Auto Discovery finds a new web server on the subnet of the web "
           "shop, it adds the server to the Business Process View \"Web Shop\".",
  answers=[
      R("False"),
      W("True"),
  ],
  explanation="Business Process Views are filled by the user: Auto Discovery creates the object and "
              "an icon in the folder of its subnet, but never adds members to a view. Add the new "
              "server to \"Web Shop\" yourself, or the view will not reflect its status.",
  reference="Vantor KPX WorldView User Guide - Members of a Business Process View",
  )

# Record 58's explanation is shared with records 59 and 60 of the same bank: it describes Auto
# Discovery as a whole.
W7_DISCOVERY_EXPLANATION = (
    "Auto Discovery works on the subnets you name:\n"
    "1. a ping sweep finds the addresses that answer\n"
    "2. SNMP queries, with the configured community name, tell what each device is\n"
    "3. each device without an object gets one of the right class in the COR and an icon in the "
    "folder of its subnet\n"
    "A device that answers ping but not SNMP becomes a plain Host.")

Q("wv.w7-router-found",
  type="single_answer",
  question="Auto Discovery finds a router that answers both the ping sweep and the SNMP query. What "
           "does kpxdisc create for it?",
  answers=[
      R("An object of the class Router in the COR, with an icon in the folder of its subnet"),
      W("An object of the class Host, as for every device it finds"),
      W("An object of the class Router, but no icon until you place one by hand"),
      W("A member of every Business Process View that covers its subnet"),
      W("Nothing, until agent services are installed on the router"),
  ],
  explanation=W7_DISCOVERY_EXPLANATION,
  reference="Vantor KPX WorldView User Guide - How Auto Discovery Works",
  )
