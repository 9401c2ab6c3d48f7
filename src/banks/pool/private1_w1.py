# Pool questions first asked as records 21-33, 49-50, 72, 75, 77-80 and 84-91 of private1
# (test 41392). "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

Q("wv.cor-root-class",
  type="single_answer",
  question="Every class of the COR is derived, directly or through other classes, from one root "
           "class. Which one?",
  answers=[
      R("ManagedObject"),
      W("Host"),
      W("BusinessView"),
      W("Segment"),
  ],
  explanation="ManagedObject is the root class of the COR: every other class, such as Host, Router, "
              "Segment or BusinessView, is one of its subclasses and inherits the properties it "
              "defines. Host, Segment and BusinessView are the classes of hosts, network segments and "
              "Business Process Views, so none of them can be the root.",
  reference="Vantor KPX WorldView User Guide - Classes and Objects",
  )

Q("wv.discovery-snmp-step",
  type="single_answer",
  question="After its ping sweep, Auto Discovery has to learn what kind of device answers at each "
           "address it found. What does kpxdisc use for that?",
  answers=[
      R("SNMP queries, with the community name configured for discovery"),
      W("A second ping, with a larger packet"),
      W("The agent ORB of each device, on port 7704"),
      W("The COR service, on port 7701"),
  ],
  explanation="kpxdisc works in two steps.  A ping sweep finds every address of the subnet that "
              "answers.\n"
              "Then kpxdisc queries each device found with SNMP, using the configured community name, "
              "to learn what it is and choose the class of its object, such as Host or Router.\n"
              "Discovery needs no agent ORB, and the COR service only stores the objects.",
  clue="Ping tells you only that an address answers; a second protocol tells you what answers there.",
  reference="Vantor KPX WorldView User Guide - How Auto Discovery Works",
  )

Q("wv.remove-icon-from-view",
  type="single_answer",
  question="The host \"db01\" appears on the 2-D Map in the folder \"Datacenter\" and in the Business "
           "Process View \"Web Shop\".\n"
           "You remove its icon from the view. What becomes of the host?",
  answers=[
      R("It leaves the view but stays in the COR and keeps its icon in the folder Datacenter"),
      W("It is deleted from the COR and disappears from every folder and view"),
      W("Nothing: an object added to a Business Process View cannot be removed from it"),
      W("It leaves the view, and Auto Discovery puts it back there on its next run"),
  ],
  explanation="An icon on the 2-D Map is only a link to an object of the COR, and one object can have "
              "icons in several folders and Business Process Views. Removing the icon of \"db01\" "
              "from \"Web Shop\" takes away that one link: the host stays in the COR with all its "
              "properties, and its icon in \"Datacenter\" is untouched.\n"
              "From then on the view no longer takes the status of db01 into account.\n"
              "To delete the object itself you delete it in the Object Browser; only then does it "
              "leave the COR and every folder and view. Auto Discovery creates objects for devices "
              "that have none in the COR; it never adds members to a Business Process View, which "
              "you fill yourself.",
  reference="",
  )

Q("wv.object-in-several-views",
  type="single_answer",
  question="The database server sql03 serves both the payroll and the online shop. Can its object be "
           "a member of two Business Process Views at the same time?",
  answers=[
      R("Yes"),
      W("No"),
  ],
  explanation="Yes.  A Business Process View groups the objects that serve one business function, "
              "and one object may serve several; each view holds its own link to the same COR "
              "object. If sql03 turns Critical, both views turn red, since each shows the worst "
              "status of its members.",
  reference="Vantor KPX WorldView User Guide - Business Process Views",
  )

Q("wv.dsm-stopped-worldview",
  type="single_answer",
  question="The DSM has been stopped for maintenance, while the COR service kpxcor keeps running. "
           "Can WorldView clients still open the 2-D Map and the Object Browser?",
  answers=[
      R("Yes, but the statuses of the objects are no longer brought up to date"),
      W("No, WorldView cannot read any object while the DSM is stopped"),
  ],
  explanation="Yes. WorldView reads objects and properties from the COR, so the maps and the Object "
              "Browser work as long as the COR service runs.\n"
              "The DSM is what turns the states that agents report into object statuses in the COR. "
              "While it is stopped no new status arrives: every icon keeps the status it last had "
              "until the DSM runs again.",
  reference="Vantor KPX WorldView User Guide - WorldView and the COR",
  )

Q("wv.ping-only-device",
  type="single_answer",
  question="During Auto Discovery a network printer answers the ping sweep but not the SNMP query. "
           "Does kpxdisc create an object for the printer in the COR?",
  answers=[
      R("Yes, an object of the class Host"),
      W("No, a device that does not answer SNMP is skipped"),
  ],
  explanation="Yes.  The ping sweep shows that a device answers at the address, so kpxdisc creates "
              "an object for it. Without an SNMP answer it cannot tell what the device is, so it uses "
              "the general class Host, as it does for routers queried with the wrong community name.",
  clue="A ping sweep sends a ping to each address of a subnet and notes which answer it.",
  reference="Vantor KPX WorldView User Guide - Auto Discovery",
  )

Q("wv.object-browser-tasks",
  type="multi_answer",
  question="Which three of these tasks do you carry out in the Object Browser of WorldView? "
           "(Choose three.)",
  answers=[
      R("Listing every object of a class"),
      R("Changing the description of an object"),
      W("Running a ping sweep of a subnet"),
      W("Changing an agent\u2019s thresholds"),
      R("Deleting an object from the COR"),
      W("Reading the messages of the Event Console"),
  ],
  explanation="The Object Browser shows the COR as a tree of classes: select a class to list its "
              "objects, select an object to edit its properties or delete it from the COR. A ping "
              "sweep is part of Auto Discovery (kpxdisc), an agent\u2019s thresholds are edited in the "
              "Agent View (kpxagtview), and messages are read on the Event Console.",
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

Q("wv.cor-classes-four",
  type="multi_answer",
  question="Which four are classes of a COR?",
  answers=[
      R("Host"),
      R("Router"),
      R("Segment"),
      W("Threshold"),
      R("BusinessView"),
  ],
  explanation="Host, Router, Segment and BusinessView are subclasses of ManagedObject, the root class "
              "of the COR. A threshold is not a class of the COR: it belongs to an attribute of an "
              "agent's MIB and is kept with the agent configuration on the agent node.",
  reference="Vantor KPX WorldView User Guide - Classes and Objects",
  )

Q("wv.grey-icon",
  type="single_answer",
  question="The icon of a host on the 2-D Map is grey. Does this tell you that the host is switched "
           "off?",
  answers=[
      R("No"),
      W("Yes"),
  ],
  explanation="No.  Grey is the colour of Unknown: WorldView has no status for the object, for "
              "instance because no agent reports on the host or its DSM has not yet polled it. A host "
              "known to have a problem shows Warning, Major or Critical instead.",
  reference="Vantor KPX WorldView User Guide - Status Colours",
  )

Q("wv.discovery-firewall",
  type="single_answer",
  question="Auto Discovery of the subnet 10.8.1.0 ends without finding a single device, although the "
           "hosts of that subnet are running. A firewall stands between the management server and "
           "the subnet. What is the most likely cause?",
  answers=[
      R("The firewall blocks the ping (ICMP echo) of the ping sweep"),
      W("The SNMP community name configured for discovery is wrong"),
      W("The hosts of the subnet have no agent services installed"),
      W("The WorldView client has a display smaller than 1024 x 768"),
  ],
  explanation="Auto Discovery begins with a ping sweep: kpxdisc pings every address of the subnet, "
              "and only the addresses that answer go on to the second step, the SNMP query that "
              "decides the class of each object. If a firewall drops ICMP echo, no address answers, "
              "so discovery finds nothing at all.\n"
              "A wrong community name gives another symptom: the devices are found by ping and "
              "created as plain Host objects. Agents play no part in discovery, and the display of "
              "the client only affects how WorldView is shown.\n"
              "Let ICMP echo from the management server through the firewall, then run "
              "kpxdisc -s 10.8.1.0 again.",
  reference="Vantor KPX WorldView User Guide - Troubleshooting Auto Discovery",
  )

Q("wv.map-tool",
  type="single_answer",
  question="Which WorldView tool shows the icons of managed objects on background maps, grouped in "
           "folders?",
  answers=[
      R("The 2-D Map"),
      W("The Object Browser"),
      W("The Node View"),
      W("The Event Console"),
  ],
  explanation="The 2-D Map draws an icon for each object on a background map and groups icons in "
              "folders, each showing the worst status of its members.  The Object Browser shows the "
              "same objects as a tree of classes, the Node View shows the agents of one node, and the "
              "Event Console shows messages.",
  reference="Vantor KPX WorldView User Guide - The 2-D Map",
  )

Q("wv.cor-service-name",
  type="single_answer",
  question="Which service of the management server gives WorldView clients access to the Central "
           "Object Repository?",
  answers=[
      R("kpxcor"),
      W("kpxdisc"),
      W("aws_store"),
      W("kpxlic"),
  ],
  explanation="The COR service is kpxcor, and kpxcor -check verifies the repository it serves.  "
              "kpxdisc is Auto Discovery, aws_store is the Object Store of an agent node, which keeps "
              "MIB definitions and agent configuration, and kpxlic is the License Manager.",
  reference="Vantor KPX Administrator Guide - Management Services",
  )

Q("em.calendar-workhours",
  type="multi_answer",
  question="A message record for the text pattern BACKUP FAILED* names the calendar WorkHours "
           "(Monday to Friday, 08:00 to 18:00). Which two statements are true? (Choose two.)",
  answers=[
      R("A matching message on Tuesday at 10:00 runs the actions of the record"),
      R("A matching message on Saturday at 10:00 runs none of the actions of the record"),
      W("A matching message on Saturday never reaches the Event Console"),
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

Q("em.security-warn",
  type="single_answer",
  question="A Security Management rule is set to the mode WARN. Is a user who breaks the rule denied "
           "access?",
  answers=[
      R("No"),
      W("Yes"),
  ],
  explanation="No.  WARN only logs the violation and lets the access go ahead, which is useful for "
              "trying out new rules. FAIL denies the access and logs it, and QUIET denies it without "
              "writing a log entry.",
  reference="Vantor KPX Enterprise Management Guide - Security Management Modes",
  )

Q("em.pattern-one-char",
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

Q("wv.cor-export-import",
  type="multi_answer",
  question="You want to copy the content of the COR of a test server into a text file and load it "
           "into the COR of a new server.\n"
           "Which two commands do you use? (Choose two.)",
  answers=[
      R("kpxrexp"),
      R("kpxrimp"),
      W("kpxcor -check"),
      W("kpxdisc -s"),
  ],
  explanation="kpxrexp exports repository content as a text file, and kpxrimp imports such a file "
              "into a repository. kpxcor -check only verifies the repository, and kpxdisc -s runs "
              "Auto Discovery on one subnet, which creates objects for the devices it finds but "
              "copies nothing from the test server.",
  reference="Vantor KPX Administrator Guide - Exporting and Importing the COR",
  )

Q("wv.object-property-values",
  type="single_answer",
  question="True or false: the class Host defines the property Description, and every object of the "
           "class Host keeps its own value for it.",
  answers=[
      R("True"),
      W("False"),
  ],
  explanation="True. A class of the COR defines which properties its objects have, and each object "
              "stores its own values for them. That is why every host can have a different "
              "description in the Object Browser, while the class Host itself holds no value.",
  reference="Vantor KPX WorldView User Guide - Classes and Objects",
  )

Q("wv.bpv-class",
  type="single_answer",
  question="Is a Business Process View stored in the COR as an object of the class BusinessView?",
  answers=[
      R("Yes"),
      W("No"),
  ],
  explanation="Yes.  Like everything WorldView shows, a Business Process View is an object of the "
              "COR, of the class BusinessView, a subclass of ManagedObject. It has properties like "
              "any other object, its members are links to other objects, and its status is the "
              "worst status among those members.",
  reference="Vantor KPX WorldView User Guide - Business Process Views",
  )

Q("wv.status-path",
  type="single_answer",
  question="The system agent of the agent node fin02 finds that a disk of the node is full. How does "
           "the icon of fin02 on the 2-D Map come to change colour?",
  answers=[
      R("The DSM receives the agent's state, applies policy and updates the object's status in the COR"),
      W("The agent writes the new status into the COR itself"),
      W("WorldView polls the agent through the SNMP gateway every 60 seconds"),
      W("Auto Discovery notices the full disk on its next run"),
  ],
  explanation="The system agent aws_sysmon compares the disk attributes of its MIB with their "
              "thresholds and reports the new state through the agent ORB to the DSM of its "
              "domain.\n"
              "The DSM applies management policy: a rule maps the state of the attribute to a status "
              "of the managed object, Critical for instance. The DSM updates that status in the COR, "
              "and WorldView, which shows the COR, changes the colour of the icon. The DSM also "
              "sends the state change to Event Management as a message.\n"
              "Agents never write to the COR, WorldView does not poll agents, and Auto Discovery "
              "only finds devices; it does not watch them.",
  reference="Vantor KPX Getting Started - How Status Reaches WorldView",
  )

Q("wv.nested-folder-status",
  type="single_answer",
  question="The folder Europe on the 2-D Map holds the folder Paris and two Normal hosts. Paris holds "
           "one Critical router and one Normal host. Which status does Europe show?",
  answers=[
      R("Critical"),
      W("Normal"),
      W("Major"),
      W("Warning"),
  ],
  explanation="Status propagation works at every level.  Paris takes the worst status of its "
              "members, Critical, and Europe takes the worst of its own members, one of which is "
              "Paris, so Europe shows Critical too, in red. The number of Normal members makes no "
              "difference.",
  reference="Vantor KPX WorldView User Guide - Status Propagation",
  )

Q("wv.rediscover-deleted-host",
  type="single_answer",
  question="An operator deleted the host web07 in the Object Browser by mistake. The host is still "
           "running. Will a new Auto Discovery run on its subnet put an object for web07 back into "
           "the COR?",
  answers=[
      R("Yes"),
      W("No"),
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

Q("wv.browser-and-map",
  type="single_answer",
  question="Which two statements about the Object Browser & the 2-D Map are true? (Choose two.)",
  answers=[
      W("The 2-D Map shows objects of the class Host only"),
      R("Both show the same objects, read from the COR"),
      R("The Object Browser arranges objects by class, the 2-D Map by folder"),
      W("A change made in the Object Browser reaches the 2-D Map only after kpxdisc runs again"),
  ],
  explanation="Both tools are views of the one COR: the Object Browser shows its objects in the tree "
              "of classes, the 2-D Map as icons in folders.\n"
              "The map shows routers, segments and Business Process Views as well as hosts, and a "
              "property changed in the Object Browser is changed in the COR at once, so no new "
              "discovery run is needed.",
  reference="",
  )

Q("wv.client-display",
  type="single_answer",
  question="What is the smallest display resolution that a WorldView client supports?",
  answers=[
      R("1024 x 768"),
      W("800 x 600"),
      W("1280 x 1024"),
      W("640 x 480"),
  ],
  explanation="A WorldView client needs a display of at least 1024 x 768 and 1 GB of memory.  "
              "800 x 600 and 640 x 480 fall below that minimum, and 1280 x 1024 is supported but is "
              "not the smallest.",
  reference="Vantor KPX Installation Guide - WorldView Client Requirements",
  )

Q("wv.severity-after-critical",
  type="single_answer",
  question="WorldView ranks statuses by severity. Which status comes directly after Critical, the "
           "worst?",
  answers=[
      R("Major"),
      W("Warning"),
      W("Unknown"),
      W("Normal"),
  ],
  explanation="From worst to least severe the statuses are Critical (red), Major (orange), Warning "
              "(yellow), Normal (green) and Unknown (grey). Major is therefore second, and a folder "
              "with one Major and several Warning members shows Major.",
  reference="Vantor KPX WorldView User Guide - Status and Severity",
  )

Q("wv.cor-check-after-failure",
  type="single_answer",
  question="After a power failure of the management server, WorldView reports errors when it opens "
           "some objects.\n"
           "Which command do you run first to find out whether the repository is damaged?",
  answers=[
      R("kpxcor -check"),
      W("kpxdisc"),
      W("kpxrimp"),
      W("awservices start"),
  ],
  explanation="kpxcor -check verifies the COR and reports what it finds, so it tells you whether the "
              "repository is damaged before you change anything.  kpxdisc only adds objects for "
              "devices it finds, and kpxrimp imports content into the repository.\n"
              "awservices start starts the agent services of an agent node; none of the three "
              "checks the COR.",
  reference="Vantor KPX Command Reference - kpxcor",
  )

Q("wv.cor-port",
  type="single_answer",
  question="WorldView clients in a branch office cannot reach the COR through the firewall of the "
           "head office.\n"
           "Which TCP port must the firewall let through to the management server?",
  answers=[
      R("7701"),
      W("7702"),
      W("7703"),
      W("7704"),
  ],
  explanation="The COR service kpxcor listens on port 7701, and WorldView reads every object from it. "
              "Port 7702 belongs to the event service, 7703 to the DSM and 7704 to the agent ORB; "
              "WorldView needs none of them to open the COR.",
  reference="Vantor KPX Installation Guide - Network Ports",
  )

Q("wv.bpv-online-shop",
  type="single_answer",
  question="You want one icon that turns red as soon as any server or router of the online shop "
           "becomes Critical.\n"
           "What do you create in WorldView?",
  answers=[
      R("A Business Process View holding the objects of the online shop"),
      W("A message record with the action DISPLAY"),
      W("A new subclass of Host"),
      W("A calendar named OnlineShop"),
  ],
  explanation="A Business Process View groups the objects that serve one business function and shows "
              "the worst status of its members.  One Critical member turns it red. A message record "
              "acts on messages, a subclass changes no status, and a calendar only limits when "
              "records, jobs and policies are active.",
  reference="Vantor KPX WorldView User Guide - Creating a Business Process View",
  )

Q("wv.shared-description",
  type="single_answer",
  question="On one WorldView client you change the description of a host in the Object Browser.\n"
           "Does a colleague who opens the same host on another WorldView client see the new "
           "description?",
  answers=[
      R("Yes"),
      W("No"),
  ],
  explanation="Yes. WorldView keeps no copy of the objects on the client: every client reads objects "
              "and properties from the COR on the management server.\n"
              "The change is written to the COR, so every client that opens the host reads the new "
              "value.",
  reference="Vantor KPX WorldView User Guide - Editing Properties",
  )
