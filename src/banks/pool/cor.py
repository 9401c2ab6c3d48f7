# The Central Object Repository (COR)
#
# Classes, properties and managed objects, the COR service kpxcor, and export and import of
# repository content.
#
# "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

Q("wv.cor-short-name",
  fact="worldview.shows-cor",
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

Q("wv.segment-class",
  fact="class.segment-meaning",
  type="single_answer",
  question="In the Object Browser you select the class Segment. What do the objects listed below it "
           "stand for?",
  answers=[
      W("The folders of the 2-D Map, one for each subnet"),
      W("The parts of the repository database that hold the COR"),
      W("The groups of objects that serve one business function"),
      W("The agent nodes that one DSM polls"),
      R("The network segments of the site"),
  ],
  explanation="Segment is a subclass of ManagedObject, like Host and Router, and each of its objects "
              "stands for one network segment.  Folders of the 2-D Map group icons, a Business Process "
              "View (class BusinessView) groups the objects of one business function, and the agent "
              "nodes of a DSM form its domain.\n"
              "The repository database holds the COR; it is no class.",
  reference="Vantor KPX WorldView User Guide - The Object Browser",
  )

Q("wv.no-local-copy",
  fact="worldview.reads-cor-no-copy",
  type="single_answer",
  question="The COR service kpxcor of the management server is stopped for a repair. What can the "
           "operators do on their WorldView clients until it runs again?",
  answers=[
      W("Work on from the copy of the COR that each WorldView client keeps"),
      W("Open every object, but change no property until kpxcor runs"),
      W("Open the objects of the folders they had open before kpxcor stopped"),
      R("Open no object, either on the 2-D Map or in the Object Browser"),
  ],
  explanation="WorldView keeps no copy of the COR:  every map, folder and property it shows is read "
              "from the COR on the management server through kpxcor, so while kpxcor is stopped no "
              "client can open an object, whatever it showed before.  The Event Console is fed by the "
              "event service and goes on working.",
  reference="Vantor KPX Getting Started",
  )

Q("wv.cor-root-class",
  type="single_answer",
  question="Every class of the COR is derived, directly or through other classes, from one root "
           "class. Which one?",
  answers=[
      W("Host"),
      R("ManagedObject"),
      W("BusinessView"),
      W("Segment"),
  ],
  explanation="ManagedObject is the root class of the COR: every other class, such as Host, Router, "
              "Segment or BusinessView, is one of its subclasses and inherits the properties it "
              "defines. Host, Segment and BusinessView are the classes of hosts, network segments and "
              "Business Process Views, so none of them can be the root.",
  reference="Vantor KPX WorldView User Guide - Classes and Objects",
  )

Q("wv.cor-classes-four",
  type="multi_answer",
  question="Classes of a COR? (Choose four.)",
  answers=[
      R("Host"),
      W("Threshold"),
      R("Router"),
      R("Segment"),
      R("BusinessView"),
  ],
  explanation="Host, Router, Segment and BusinessView are subclasses of ManagedObject, the root class "
              "of the COR. A threshold is not a class of the COR: it belongs to an attribute of an "
              "agent's MIB and is kept with the agent configuration on the agent node.",
  reference="Vantor KPX WorldView User Guide - Classes and Objects",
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

Q("wv.cor-export-import",
  type="multi_answer",
  question="You want to copy the content of the COR of a test server into a text file and load it "
           "into the COR of a new server.\n"
           "Which two commands do you use? (Choose two.)",
  answers=[
      W("kpxcor -check"),
      R("kpxrexp"),
      R("kpxrimp"),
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
      W("False"),
      R("True"),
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

Q("wv.map-no-history",
  fact="map.current-status-only",
  type="single_answer",
  question="The host app04 was Critical for twenty minutes during the night and is Normal again.\n"
           "What does the 2-D Map show the morning shift about app04?",
  answers=[
      W("A red mark beside its icon, until an operator acknowledges it"),
      R("Only its current status, Normal: the map keeps no history"),
      W("The worst status of the last 24 hours, Critical"),
      W("A grey icon, since its status changed while nobody watched"),
  ],
  explanation="The 2-D Map shows the status that the COR holds now, so the icon of app04 is green "
              "again.  Past changes are kept elsewhere: the DSM sent a message to Event Management "
              "for each change of status, and the Event Console keeps those messages with their "
              "times.\n"
              "Grey only means that no status is known for an object.",
  reference="Vantor KPX WorldView User Guide - Status on the 2-D Map",
  )

Q("wv.root-class-property",
  type="single_answer",
  question="You want a new property to appear on every managed object in the COR, whatever its "
           "class.\n"
           "On which class do you define it?",
  answers=[
      W("Host"),
      W("BusinessView"),
      R("ManagedObject"),
      W("Segment"),
  ],
  explanation="Every class of the COR derives from the root class ManagedObject and inherits its "
              "properties.  A property defined on ManagedObject therefore appears on objects of "
              "every class.\n"
              "The class tree of the Object Browser starts at \"ManagedObject\"; Host, BusinessView "
              "and Segment are branches of it, so a property defined there reaches one branch only.",
  reference="Vantor KPX WorldView User Guide - Classes and Properties",
  )

Q("wv.renamed-subnet-folder",
  fact="discovery.folder-rename",
  type="single_answer",
  question="Auto Discovery drew the folder 198.51.100.0 for a subnet, and an operator renamed it "
           "Building A. Where does the next run on that subnet put the icons of the new devices it "
           "finds?",
  answers=[
      W("In a new folder named 198.51.100.0, drawn next to Building A"),
      W("Nowhere: renaming the folder ends the discovery of that subnet"),
      R("In Building A, the folder that stands for that subnet"),
      W("In the folder of the management server on which kpxdisc runs"),
  ],
  explanation="Auto Discovery knows each folder it drew by its subnet, not by its name. Renaming the "
              "folder changes only the label that the operators see: later runs on 198.51.100.0 go on "
              "placing the devices they find in Building A, and no second folder is drawn for the "
              "subnet.",
  reference="Vantor KPX WorldView User Guide - Discovered Devices on the Map",
  )

Q("wv.cor-copy-leaves-out",
  fact="cor-copy.leaves-pictures-and-policy",
  type="multi_answer",
  question="You copy the COR of kpxmgr01 to the new server kpxmgr02 with kpxrexp and kpxrimp.  Which two "
           "of these must you copy to kpxmgr02 on their own? (Choose two.)",
  answers=[
      R("The pictures of the background maps of the 2-D Map"),
      W("The objects of the COR with their property values"),
      R("The .kpol files of management policy"),
      W("The folders of the 2-D Map and the icons in them"),
  ],
  explanation="kpxrexp writes the content of the COR to a text file, and kpxrimp loads it into the other "
              "COR: objects, property values, folders and icons travel this way.\n"
              "Pictures such as background maps are no text content, and management policy is no COR "
              "content at all but the .kpol files of the DSM, so both are copied as files of their own.",
  reference="Vantor KPX Administrator Guide - Exporting and Importing the COR",
  )

Q("wv.import-no-background",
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

Q("wv.kpxcor-stopped",
  fact="worldview.reads-cor-no-copy",
  type="single_answer",
  question="On the management server the COR service kpxcor has stopped, while the DSM and the "
           "event service still run. What do the operators at the WorldView clients notice?",
  answers=[
      W("Nothing, because each WorldView client keeps its own copy of the COR"),
      W("The statuses stop changing, but the objects can still be opened"),
      W("The Event Console stops showing messages"),
      R("WorldView cannot read the COR, so the 2-D Map and the Object Browser cannot show its objects"),
  ],
  explanation="WorldView reads everything it shows from the COR, through kpxcor on port 7701; "
              "without that service the clients cannot open the objects. Statuses that merely "
              "freeze are the sign of a stopped DSM, and the Event Console is fed by the event "
              "service, which still runs.",
  reference="Vantor KPX Administrator Guide - The COR Service",
  )

Q("wv.class-defines",
  type="single_answer",
  question="What does a class of the Central Object Repository define?",
  answers=[
      W("The property values that all of its objects share"),
      W("The colours in which its objects appear on the 2-D Map"),
      R("The properties for which its objects hold values"),
      W("The subnets in which Auto Discovery looks for its objects"),
  ],
  explanation="A class such as Host defines properties, such as Description; each object of the "
              "class keeps its own values for them, and subclasses inherit them. Colours come from "
              "the status of each object, and the subnets are the ones you name when you run Auto "
              "Discovery.",
  reference="Vantor KPX WorldView User Guide - Classes and Properties",
  )

Q("at.which-is-object",
  type="single_answer",
  question="Which of these is a managed object kept in the COR?",
  answers=[
      R("The Host object of the agent node ntsrv05"),
      W("A threshold of the system agent of ntsrv05"),
      W("A rule of the policy file disks.kpol"),
      W("The state that the log agent of ntsrv05 has set"),
  ],
  explanation="Managed objects are instances of the classes of the COR, such as Host, Router or "
              "BusinessView, with a value for each property, their status included. ntsrv05 is a "
              "Host object that Auto Discovery created. Thresholds and states belong to the agents "
              "on the node, and rules to the .kpol files of the DSM on the management server.",
  reference="Vantor KPX Command Reference - kpxcor -- serves the managed objects of the COR",
  )

# QV_CUE_1 145, 146: the commands that look after the COR
COR_TOOLS = ("The COR lives in the repository database and is served by kpxcor. kpxcor -check verifies it.  "
             "kpxrexp writes COR content to a text file, and kpxrimp reads that file into the COR of another "
             "server; neither carries pictures or .kpol files, and kpxcor itself exports nothing.")

Q("wv.kpxcor-check",
  type="single_answer",
  question="After a power failure you want to make sure that the COR in the repository database is sound. "
           "Which command do you run?",
  answers=[
      W("kpxrexp"),
      W("kpxstatus"),
      W("kpxdsm -list"),
      R("kpxcor -check"),
      W("awservices status"),
  ],
  explanation=COR_TOOLS,
  reference="Vantor KPX Command Reference - kpxcor -- serves the managed objects of the COR",
  )

Q("wv.kpxrexp-export",
  type="single_answer",
  question="The content of the COR of kpxmgr01 is to be copied to the new server kpxmgr02. Which command "
           "writes it to a text file on kpxmgr01?",
  answers=[
      W("kpxrimp"),
      W("kpxcor -check"),
      R("kpxrexp"),
      W("kpxdisc -s"),
  ],
  explanation=COR_TOOLS,
  reference="Vantor KPX Command Reference - kpxrexp -- writes the content of the COR to a text file",
  )

Q("wv.property-to-root",
  type="single_answer",
  question="You add the property Location to the class ManagedObject, the root class of the COR. The "
           "objects of which classes show it?",
  answers=[
      R("Objects of every class, since every class is a subclass of ManagedObject"),
      W("Objects of ManagedObject alone, since the property was added to that class"),
      W("Host objects alone"),
      W("Objects created after the change, whatever their class"),
      W("No objects, until each object has been edited"),
      W("Objects with an icon in a folder of the 2-D Map"),
  ],
  explanation="A subclass inherits the properties of its class, and every class of the COR descends from "
              "ManagedObject.  So the property appears on every object, old and new, each with a value "
              "of its own, while the class itself holds no value.",
  reference="",
  )

Q("wv.subclasses-of-root",
  type="multi_answer",
  question="Which two of these are classes of the COR below ManagedObject? (Choose two.)",
  answers=[
      W("MIB"),
      R("Host"),
      W("Threshold"),
      R("Router"),
  ],
  explanation="Host, Router, Segment and BusinessView are subclasses of the root class ManagedObject, and "
              "their objects stand below them in the Object Browser.\n"
              "A MIB and its thresholds belong to an agent and are kept in the Object Store of its node; "
              "they are no classes of the COR.",
  reference="",
  )

Q("wv.kpxrimp-carries",
  type="multi_answer",
  question="kpxrimp reads into the COR of kpxmgr02 a text file that kpxrexp wrote on kpxmgr01. Which three "
           "of these does it bring over? (Choose three.)",
  answers=[
      R("The managed objects with their property values"),
      W("The background pictures of the folders"),
      R("The folders of the 2-D Map"),
      W("The .kpol files of the DSM"),
      R("The Business Process Views and their members"),
  ],
  explanation="kpxrexp and kpxrimp carry COR content as text: objects and their values, folders and "
              "Business Process Views with their members.\n"
              "\n"
              "Pictures are no text: copy the background maps to the new server yourself.  The .kpol files "
              "are not COR content either; copy them as files.",
  reference="",
  )
