# Auto Discovery
#
# What kpxdisc finds, what it creates in the COR and on the 2-D Map, and what it never does.
#
# "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

Q("wv.discover-one-subnet",
  type="single_answer",
  question="You want Auto Discovery to search only the subnet 192.0.2.0. Which command do you run?",
  answers=[
      W("kpxdisc 192.0.2.0 -all"),
      W("kpxcor -check 192.0.2.0"),
      R("kpxdisc -s 192.0.2.0"),
      W("awservices start 192.0.2.0"),
  ],
  explanation="kpxdisc is the Auto Discovery program of WorldView, and its -s option limits a run to "
              "the subnet named after it.  kpxdisc has no -all option.\n"
              "kpxcor -check verifies the repository and awservices manages the agent services of a "
              "node; neither discovers anything.",
  reference="Vantor KPX Command Reference - kpxdisc",
  )

Q("wv.routers-as-hosts",
  fact="discovery.no-snmp-answer-host",
  type="single_answer",
  question="Auto Discovery found the routers of a subnet but created them as objects of the class "
           "Host. What is the most likely cause?",
  answers=[
      R("The SNMP community name configured for discovery is not the one the routers use"),
      W("The routers do not answer the ping sweep of kpxdisc"),
      W("The COR has run out of the disk space it needs for new objects"),
      W("The DSM has no management policy for the class Router"),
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

Q("wv.discovery-snmp-step",
  fact="discovery.snmp-identifies",
  type="single_answer",
  question="After its ping sweep, Auto Discovery has to learn what kind of device answers at each "
           "address it found. What does kpxdisc use for that?",
  answers=[
      W("A second ping, with a larger packet"),
      W("The agent ORB of each device, on port 7704"),
      W("The COR service, on port 7701"),
      R("SNMP queries, with the community name configured for discovery"),
  ],
  explanation="kpxdisc works in two steps.  A ping sweep finds every address of the subnet that "
              "answers.\n"
              "Then kpxdisc queries each device found with SNMP, using the configured community name, "
              "to learn what it is and choose the class of its object, such as Host or Router.\n"
              "Discovery needs no agent ORB, and the COR service only stores the objects.",
  clue="Ping tells you only that an address answers; a second protocol tells you what answers there.",
  reference="Vantor KPX WorldView User Guide - How Auto Discovery Works",
  )

Q("wv.discovery-not-by-itself",
  fact="discovery.started-not-automatic",
  type="single_answer",
  question="Auto Discovery scanned the subnet 192.0.2.0 last month, and a new server has been connected "
           "there since. Does Auto Discovery find the server by itself, without anyone starting a run?",
  answers=[
      W("Yes, it scans every known subnet again each night"),
      R("No, it runs only when kpxdisc is started, by hand or by a job"),
  ],
  explanation="No.  kpxdisc runs only when someone starts it, with kpxdisc -s or from a WorldView client, "
              "or when a Workload Management job runs it; to find new devices every night, schedule "
              "such a job. Until then the new server has no object and no icon.",
  clue="Auto Discovery is a kpxdisc run that finds IP devices and creates their objects.",
  reference="Vantor KPX WorldView User Guide - Auto Discovery",
  )

Q("wv.discovery-runs-where",
  fact="discovery.runs-on-server",
  type="single_answer",
  question="An operator starts Auto Discovery of the subnet 192.0.2.0 from her WorldView client wvclient1. "
           "From which computer are the ping sweep and the SNMP queries sent to the devices?",
  answers=[
      W("From wvclient1, the client on which the run was started"),
      R("From the management server, where kpxdisc runs"),
      W("From each agent node of the subnet, through its agent ORB"),
      W("From the router of the subnet, which answers for its devices"),
  ],
  explanation="Auto Discovery is the program kpxdisc of the management server. Whether it is started "
              "there with kpxdisc -s or from the WorldView menu of a client, it runs on the server: the "
              "ping sweep and the SNMP queries go out from the management server, and the objects it "
              "creates go straight into the COR there.\n"
              "So a firewall between the server and the subnet must let ICMP echo and the SNMP queries "
              "through, wherever the operator sits. The client only shows the result on its 2-D Map, "
              "and agent nodes take no part in discovery.",
  reference="Vantor KPX WorldView User Guide - Troubleshooting Auto Discovery",
  )

Q("wv.discovery-log",
  fact="discovery.log-file",
  type="single_answer",
  question="Auto Discovery has run overnight on four subnets. You want to know which addresses answered "
           "the ping sweep and how many objects the run created. Where do you find this?",
  answers=[
      W("In the Event Console, which shows one message for each device found"),
      W("In the Object Browser, under the class ManagedObject"),
      R("In kpxdisc.log, in the folder logs under KPX_HOME on the management server"),
      W("In kpxsetup.log, in the temporary folder of the management server"),
      W("In the Node View of the management server"),
  ],
  explanation="kpxdisc writes a report of each run to kpxdisc.log in the folder logs under KPX_HOME: "
              "the addresses that answered, the class chosen for each and the objects created.  The "
              "Object Browser shows the objects, not the run.\n"
              "Discovery sends no messages, and kpxsetup.log only tells about KPX Setup.",
  reference="Vantor KPX WorldView User Guide - Discovered Devices on the Map",
  )

Q("wv.discovery-community-option",
  type="single_answer",
  question="The routers of the subnet 203.0.113.0 answer SNMP queries only for the community name "
           "netmon4, not for the one configured for Auto Discovery. Following the syntax in the "
           "clue, which command discovers them as routers?",
  answers=[
      W("kpxdisc -c 203.0.113.0 -s netmon4"),
      R("kpxdisc -s 203.0.113.0 -c netmon4"),
      W("kpxdisc -s netmon4 203.0.113.0"),
      W("kpxdisc -s 203.0.113.0"),
  ],
  explanation="The option -s names the subnet to search, and -c the community name that the SNMP "
              "queries of this run use instead of the configured one.\n"
              "With the configured name the routers answer the ping sweep but not SNMP, so "
              "kpxdisc -s 203.0.113.0 alone would create them as plain Host objects.",
  reference="Vantor KPX Command Reference - kpxdisc",
  clue="kpxdisc -s a.b.c.d [-c community_name]",
  )

Q("wv.discovery-creates",
  type="single_answer",
  question="What does Auto Discovery create?",
  answers=[
      W("A Business Process View for each subnet it searches"),
      W("The agent services and a system agent on each device it finds"),
      R("An object of the right class in the COR and an icon on the 2-D Map for each new device"),
      W("A management policy file for each new agent node"),
  ],
  explanation="kpxdisc sends a ping sweep over each subnet you name and queries every address that "
              "answers with SNMP, using the configured community name, to learn what kind of "
              "device it is.  For each device that has no object in the COR yet, it creates an "
              "object of the right class, such as Router or Host, and an icon on the 2-D Map, in "
              "one folder per subnet.\n"
              "Auto Discovery installs nothing on the devices: the agent services come from an "
              "Agent installation of KPX Setup. It adds no members to Business Process Views, "
              "which the user fills, and it writes no policy, which is kept in the .kpol files "
              "that the DSM loads.",
  reference="Vantor KPX WorldView User Guide - Auto Discovery",
  )

Q("wv.rediscover-deleted-host",
  type="single_answer",
  question="An operator deleted the host web07 in the Object Browser by mistake. The host is still "
           "running. Will a new Auto Discovery run on its subnet put an object for web07 back into "
           "the COR?",
  answers=[
      W("No"),
      R("Yes"),
  ],
  explanation="Yes.  Auto Discovery creates an object for every device it finds that has none in the "
              "COR, so kpxdisc -s with the subnet of web07 finds the running host by ping, learns "
              "its kind by SNMP and creates a new object with an icon on the map.\n"
              "The new object is not the old one, though. Property values typed by hand, such as its "
              "description, and its membership in Business Process Views are lost, since discovery "
              "knows nothing of them; set them again in the Object Browser and the views.\n"
              "An export of the COR made regularly with kpxrexp keeps a copy of such values.",
  reference="Vantor KPX WorldView User Guide - Auto Discovery \u2013 Objects Deleted from the COR and "
            "Found Once More by a Later Discovery Run",
  )

Q("wv.discovery-keeps-objects",
  fact="discovery.never-deletes",
  type="single_answer",
  question="The file server fs05 was discovered last month and has since been switched off for good. You "
           "run kpxdisc -s on its subnet again. What happens to the object of fs05?",
  answers=[
      W("Auto Discovery deletes it, since fs05 no longer answers"),
      W("It turns Critical, since discovery found the server missing"),
      W("It is moved into a folder for missing devices"),
      R("It stays in the COR as it was; discovery deletes no object"),
  ],
  explanation="Auto Discovery only creates objects for devices that answer and have none in the COR yet; "
              "it never deletes or changes existing objects, whether their devices answer or not.\n"
              "To remove fs05 from the COR and from every folder, delete its object in the Object "
              "Browser.",
  reference="Vantor KPX WorldView User Guide - Auto Discovery",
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
  fact="discovery.no-ping-no-object",
  type="single_answer",
  question="You run kpxdisc -s 198.51.100.0 to discover the subnet of a new office. When the run "
           "ends, the 2-D Map shows the switches and the printers of the subnet as objects of "
           "their own classes, but none of the six file servers, although they are running and "
           "the users reach their shares. The firewall of the file servers drops ICMP echo "
           "requests. Why are the file servers missing?",
  answers=[
      W("Their SNMP community name differs, so they were discarded after the SNMP query"),
      R("They did not answer the ping sweep, so Auto Discovery never queried them with SNMP"),
      W("The -s option limits Auto Discovery to switches and printers"),
      W("The COR has no class for file servers, so no object could be created"),
  ],
  explanation=DISCOVERY_STEPS,
  reference="Vantor KPX WorldView User Guide - Auto Discovery",
  )

Q("wv.discovery-all-subnets",
  fact="discovery.all-configured-subnets",
  type="single_answer",
  question="kpxdisc is started on the management server with no -s option.  Which subnets does Auto "
           "Discovery search in this run?",
  answers=[
      W("Only the subnet of the management server on which kpxdisc runs"),
      W("Every subnet that the management server can reach, found by itself"),
      R("All the subnets configured for Auto Discovery"),
      W("None: kpxdisc refuses to start without the name of a subnet"),
  ],
  explanation=DISCOVERY_STEPS,
  reference="Vantor KPX WorldView User Guide - How Auto Discovery Works",
  )

Q("wv.kpxcor-check-after-discovery",
  fact="cor.check-verifies",
  type="single_answer",
  question="An administrator runs kpxdisc -s 203.0.113.0 and then types the following command:\n"
           "kpxcor -check\n"
           "What does it do?",
  answers=[
      R("It verifies the repository"),
      W("It runs discovery on 203.0.113.0 again to check the objects found"),
      W("It exports the content of the COR to a text file"),
      W("It deletes the objects that the discovery run could not classify"),
  ],
  explanation="kpxcor -check verifies the repository, a sensible step after a discovery run has "
              "added many objects.  It neither discovers nor deletes anything: discovery is the work "
              "of kpxdisc, and repository content is exported to a text file with kpxrexp.",
  reference="Vantor KPX Command Reference - kpxcor",
  )

Q("wv.discovery-folder-per-subnet-2",
  fact="discovery.folder-per-subnet",
  type="single_answer",
  question="Auto Discovery has just scanned the subnets 192.0.2.0, 198.51.100.0 and 203.0.113.0. How does it "
           "arrange the icons of the devices it found on the 2-D Map?",
  answers=[
      W("All in one folder for the whole run"),
      W("In one folder per class, such as Router and Host"),
      R("In one folder per subnet"),
      W("It places no icons: you drag each one onto the map"),
  ],
  explanation="Auto Discovery creates an object of the right class in the COR for each new device and "
              "puts its icon on the 2-D Map in a folder of its subnet, one folder per subnet scanned. "
              "The class shows in the icon, not in the folder, and you can move icons or link them "
              "into other folders afterwards.",
  reference="Vantor KPX WorldView User Guide - Auto Discovery",
  )

Q("wv.discovery-installs-nothing",
  type="single_answer",
  question="True or false: Auto Discovery installs the agent services on every device that it "
           "finds.",
  answers=[
      R("False"),
      W("True"),
  ],
  explanation="False. Auto Discovery only pings devices and queries them with SNMP, then creates "
              "their objects in the COR and their icons on the map. Agent services come with an "
              "Agent installation of KPX Setup on the node, and only such agent nodes report the "
              "state of their resources.",
  reference="Vantor KPX WorldView User Guide - Auto Discovery",
  )

Q("wv.new-agent-node-missing",
  type="single_answer",
  question="The server fin09 has just received an Agent installation, and its agent services are "
           "running. The operators cannot find fin09 on the 2-D Map or in the Object Browser. What "
           "must you do so that fin09 appears in WorldView?",
  answers=[
      W("Restart the agent services of fin09 with awservices"),
      W("Run kpxdsm -reload on the management server"),
      W("Run kpxcor -check on the management server"),
      R("Run Auto Discovery on the subnet of fin09"),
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

Q("wv.rediscover-same-subnet",
  type="single_answer",
  question="Auto Discovery ran on the subnet 203.0.113.0 last week. Nothing has changed on the subnet "
           "since then, and you run kpxdisc -s 203.0.113.0 again. What happens to the objects of that "
           "subnet in the COR?",
  answers=[
      W("They are deleted and created again, losing the values typed by hand"),
      R("They stay as they are, with the values typed by hand"),
      W("A second object is created for every device"),
      W("Their class is reset to Host"),
  ],
  explanation="Auto Discovery creates objects only for devices that have no object in the COR yet. A "
              "second run over an unchanged subnet finds every device already there and leaves the "
              "objects, their property values and their view memberships as they are.",
  reference="Vantor KPX WorldView User Guide - Running Auto Discovery Again",
  )

Q("wv.export-keeps-values",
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

Q("wv.discovery-from-client",
  fact=("discovery.runs-on-server", "discovery.started-not-automatic"),
  type="multi_answer",
  question="An operator starts Auto Discovery of the subnet 198.51.100.0 from the Discovery menu of her "
           "WorldView client wvclient1. Which two statements about the run are true? (Choose two.)",
  answers=[
      R("The ping sweep and the SNMP queries go out from the management server, not from \"wvclient1\""),
      W("The run stops when \"wvclient1\" is shut down, since kpxdisc runs on the client"),
      W("The devices found are added to the Business Process View \"198.51.100.0\""),
      R("To repeat the search every night, a Workload Management job must run \"kpxdisc\""),
  ],
  explanation="Auto Discovery is the program kpxdisc of the management server: started with kpxdisc -s "
              "or from the Discovery menu of a client such as \"wvclient1\", it runs on the server, so "
              "the ping sweep and the SNMP queries go out from there. It never runs by itself; a "
              "Workload Management job runs it regularly. It fills no Business Process View.",
  reference="Vantor KPX WorldView User Guide - Subnet Folders",
  )

Q("wv.discovery-folder-renamed",
  fact="discovery.folder-rename",
  type="single_answer",
  question="True or false: you may rename a folder that Auto Discovery drew for a subnet, and later runs "
           "on that subnet go on placing the new devices they find in the renamed folder.",
  answers=[
      R("True"),
      W("False"),
  ],
  explanation="Auto Discovery knows each folder it drew by its subnet, not by its name. Rename "
              "\"198.51.100.0\" to Building A, and the next run on 198.51.100.0 puts the devices it finds there; "
              "it draws no second folder for the subnet.",
  reference="Vantor KPX WorldView User Guide - Discovered Devices on the Map",
  )

# Auto Discovery as a whole: shared by Vantor_basic1 58, 59 and 60.
DISCOVERY_EXPLANATION = (
    "Auto Discovery works on the subnets you name:\n"
    "1. a ping sweep finds the addresses that answer\n"
    "2. SNMP queries, with the configured community name, tell what each device is\n"
    "3. each device without an object gets one of the right class in the COR and an icon in its subnet's folder\n"
    "A device that answers ping but not SNMP is a plain Host.")

Q("wv.discovery-step-order-basic",
  fact="discovery.step-order",
  type="single_answer",
  question="kpxdisc -s 192.0.2.0 has been started on the management server. In which order does Auto "
           "Discovery work through that subnet?",
  answers=[
      W("SNMP queries to every address, then a ping sweep of the devices that answered, then objects"),
      W("Objects in the COR for every address, then a ping sweep, then SNMP queries for their classes"),
      W("A ping sweep, then the installation of agent services, then objects in the COR"),
      R("A ping sweep, then SNMP queries to the addresses that answered, then objects and icons"),
      W("SNMP queries, then objects in the COR, then a ping sweep to set their status"),
  ],
  explanation=DISCOVERY_EXPLANATION,
  reference="Vantor KPX WorldView User Guide - How Auto Discovery Works",
  )

Q("wv.discovery-subnet-folder-basic",
  fact="discovery.folder-per-subnet",
  type="single_answer",
  question="Auto Discovery has just found twelve new devices on the subnet 198.51.100.0. Where does "
           "WorldView show their icons?",
  answers=[
      W("In one folder per class, such as Router and Host"),
      W("It places no icons: you drag each one onto the map"),
      W("In a new Business Process View named after the subnet"),
      R("In the folder of the 2-D Map that stands for the subnet 198.51.100.0"),
      W("In the Object Browser, with no icon on the 2-D Map"),
  ],
  explanation=DISCOVERY_EXPLANATION,
  reference="Vantor KPX WorldView User Guide - Discovered Devices",
  )

Q("wv.discovery-known-and-ping-only",
  type="single_answer",
  question="Auto Discovery runs on the subnet 192.0.2.0. The server app01 on that subnet already has "
           "an object in the COR. A new network printer there answers the ping sweep but none of "
           "the SNMP queries. What does kpxdisc add to the COR?",
  answers=[
      W("A second object for app01 and an object of the class Host for the printer"),
      W("Nothing for either device, since the printer gives no SNMP answers"),
      W("An object of the class Router for the printer, since its class cannot be told"),
      W("A Host object for the printer, and a new object for app01 that replaces the old one"),
      R("An object of the class Host for the printer, and nothing for app01"),
  ],
  explanation=DISCOVERY_EXPLANATION,
  reference="Vantor KPX WorldView User Guide - How Auto Discovery Works",
  )

Q("wv.discovery-does-not",
  fact=("discovery.installs-nothing", "discovery.fills-no-domain"),
  type="multi_answer",
  question="Auto Discovery finds a new server on the subnet 203.0.113.0 that answers its ping sweep and "
           "its SNMP queries. Which two of these does it NOT do for the server? (Choose two.)",
  answers=[
      W("Create an object for it in the COR, of the class that its SNMP answers show"),
      W("Put its icon into the folder of the 2-D Map that stands for 203.0.113.0"),
      W("Note its address and the class chosen for it in kpxdisc.log"),
      W("Query it with the community name configured for discovery"),
      R("Install the agent services on it"),
      R("Assign it to the domain of a DSM"),
  ],
  explanation="For every device that answers its ping sweep, kpxdisc sends SNMP queries with the "
              "configured community name, creates an object of the class they show, with an icon in "
              "the subnet's folder, and notes it in kpxdisc.log. It installs nothing on the device, "
              "since agent services come from an Agent installation, and it fills no DSM's domain.",
  reference="Vantor KPX WorldView User Guide - How Auto Discovery Works",
  )

Q("wv.router-object-needs",
  type="multi_answer",
  question="Which two things must a router do for Auto Discovery to create a Router object for it? (Choose "
           "two.)",
  answers=[
      W("Run the agent services"),
      R("Answer the ping sweep"),
      W("Belong to the domain of a DSM"),
      R("Answer SNMP queries with the configured community name"),
  ],
  explanation="Auto Discovery pings the subnet and queries the devices that answer with SNMP, using the "
              "configured community name; the SNMP answers tell it that a device is a router.  A device "
              "that answers ping but not SNMP becomes a plain Host.",
  reference="",
  )

Q("wv.rediscovery-truths",
  type="multi_answer",
  question="Auto Discovery runs again on the subnet 198.51.100.0, where nothing has changed since its last run.  "
           "Which two statements are true? (Choose two.)",
  answers=[
      W("It resets the property values typed in by hand"),
      W("It draws a second folder for the subnet"),
      R("It creates no object for a device that already has one"),
      W("It removes the objects of devices that answer slowly"),
      R("It deletes no object"),
  ],
  explanation="Auto Discovery creates objects only for devices that have none in the COR and never deletes "
              "any, so a second run on an unchanged subnet changes nothing: no new folder, no lost values.",
  reference="",
  )
