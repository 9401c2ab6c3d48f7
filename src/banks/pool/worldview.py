# WorldView
#
# The 2-D Map with its folders and icons, the Object Browser, Business Process Views, and how
# statuses show and pass upward.
#
# "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

# --- The tools of WorldView and the Object Browser ------------------------------------------------

Q("wv.after-discovery",
  type="multi_answer",
  question="Auto Discovery has finished on a subnet.\n"
           "Which of the following can you now do in WorldView? (Choose five.)",
  answers=[
      R("Open the 2-D Map and see icons for the devices found"),
      R("Find the new objects under their classes in the Object Browser"),
      W("Read the processor load of every discovered device without installing agents"),
      R("Edit the properties of a discovered object"),
      R("Add discovered objects to a Business Process View"),
      R("See the status of a discovered object on its icon"),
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

Q("wv.edit-property",
  type="single_answer",
  question="Which tool of Vantor KPX lets you change a property of a managed object, such as its "
           "description?",
  answers=[
      W("Auto Discovery"),
      W("The Event Console"),
      R("The Object Browser"),
      W("The License Manager"),
  ],
  explanation="Properties of an object are edited in the Object Browser.  Auto Discovery creates "
              "objects, the Event Console shows messages, and the License Manager handles licence "
              "keys.",
  reference="Vantor KPX WorldView User Guide",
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

Q("wv.map-tool",
  type="single_answer",
  question="Which WorldView tool shows the icons of managed objects on background maps, grouped in "
           "folders?",
  answers=[
      W("The Object Browser"),
      W("The Node View"),
      W("The Event Console"),
      R("The 2-D Map"),
  ],
  explanation="The 2-D Map draws an icon for each object on a background map and groups icons in "
              "folders, each showing the worst status of its members.  The Object Browser shows the "
              "same objects as a tree of classes, the Node View shows the agents of one node, and the "
              "Event Console shows messages.",
  reference="Vantor KPX WorldView User Guide - The 2-D Map",
  )

Q("wv.client-shows-agent-status",
  type="single_answer",
  question="A WorldView client was set up with a Client installation, so it runs no agent services. "
           "True or false: it can still show the current status of the agent nodes on the 2-D "
           "Map.",
  answers=[
      W("False"),
      R("True"),
  ],
  explanation="True.  WorldView reads statuses from the COR, where the DSM of the management "
              "server writes the status of each managed object after applying policy to the "
              "states that the agents report.\n"
              "The client talks only to kpxcor on port 7701; it needs no agent services of its "
              "own.",
  reference="Vantor KPX Getting Started - How Status Reaches WorldView",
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

Q("wv.shared-description",
  type="single_answer",
  question="On one WorldView client you change the description of a host in the Object Browser.\n"
           "Does a colleague who opens the same host on another WorldView client see the new "
           "description?",
  answers=[
      W("No"),
      R("Yes"),
  ],
  explanation="Yes. WorldView keeps no copy of the objects on the client: every client reads objects "
              "and properties from the COR on the management server.\n"
              "The change is written to the COR, so every client that opens the host reads the new "
              "value.",
  reference="Vantor KPX WorldView User Guide - Editing Properties",
  )

Q("wv.three-tools",
  type="multi_answer",
  question="Which three of these are tools of WorldView? (Choose three.)",
  answers=[
      W("The Event Console"),
      R("The 2-D Map"),
      R("The Object Browser"),
      R("The Business Process View"),
      W("The Agent View"),
  ],
  explanation="WorldView is the graphical view of the COR and every one of its tools works on COR "
              "objects: the 2-D Map shows them as icons in folders, the Object Browser as a tree of "
              "classes, and the Business Process View groups them by business function.\n"
              "The Event Console belongs to Event Management and shows messages; the Agent View "
              "belongs to Agent Technology.",
  reference="Vantor KPX WorldView User Guide - WorldView Tools",
  )

Q("wv.delete-object-icon",
  fact="object.delete-removes-everywhere",
  type="single_answer",
  question="You delete the object lab05 in the Object Browser. What happens to the host\u2019s icon "
           "in the folder Test Lab of the 2-D Map?",
  answers=[
      W("It stays in \"Test Lab\", in grey, until you remove it by hand"),
      W("It stays in \"Test Lab\" and turns red, since its object is missing"),
      W("It stays in \"Test Lab\", since icons are kept in the folders of the 2-D Map, not in the COR"),
      R("It disappears from \"Test Lab\", like every other icon and view membership of lab05"),
  ],
  explanation="Deleting an object in the Object Browser removes it from the COR, and with it every "
              "icon that links to it, the one in \"Test Lab\" included, and every membership of a "
              "Business Process View. Removing one icon, by contrast, leaves the object alone.",
  reference="Vantor KPX WorldView User Guide - The Object Browser",
  )

Q("wv.object-browser-can",
  type="multi_answer",
  question="Which three of these can you do in the Object Browser of WorldView? (Choose three.)",
  answers=[
      W("Change a threshold of an agent"),
      R("Browse the classes of the COR and the objects below them"),
      W("Send a message to the Event Console"),
      R("Edit the property values of an object"),
      W("Load changed .kpol files into the DSM"),
      R("Delete an object from the COR"),
  ],
  explanation="The Object Browser shows the COR as a tree of classes with their objects, lets you edit "
              "the values of their properties and deletes objects.\n"
              "Thresholds are changed in the Agent View, messages are sent with kpxevt, and kpxdsm -reload "
              "loads policy.",
  reference="",
  )

# --- Icons, folders and the objects behind them ---------------------------------------------------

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

Q("wv.icon-in-two-folders",
  fact="icon.one-object-many-folders",
  type="single_answer",
  question="The router rt01 must appear both in the folder Floor-1 and in the folder Backbone of "
           "the 2-D Map. How do you do this?",
  answers=[
      R("Put an icon of the same router object into both folders"),
      W("Create a second object for rt01 in the Object Browser"),
      W("Run Auto Discovery again so that it draws a second icon"),
      W("Export rt01 with kpxrexp and import it again with kpxrimp"),
  ],
  explanation="An icon on the 2-D Map is only a link to one COR object, and one object can have "
              "icons in several folders at once, each showing its current status. A second object "
              "would be another object with values of its own, discovery creates objects only for "
              "devices that have none yet, and kpxrexp and kpxrimp copy COR content between "
              "servers.",
  reference="Vantor KPX WorldView User Guide - Folders and Icons",
  )

# Records 183 and 184 ask the same question with different answers.
NTSRV04_ICON = ("You select the icon of the host ntsrv04 on the 2-D Map of WorldView and want to "
                "understand what it shows you and where its data come from. Which of these statements "
                "is true?")

Q("wv.ntsrv04-icon-browser",
  fact="ob.lists-by-class",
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
      W("Its status is set by hand in WorldView and stays until someone changes it"),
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

Q("wv.office-folder-background",
  type="single_answer",
  question="You want the icons of the servers of the Lyon office to sit together on the 2-D Map, "
           "over a plan of that office. What do you do?",
  answers=[
      R("Create a folder with the office plan as its background map and move the icons into it"),
      W("Create a new class named Lyon in the COR and move the servers into it"),
      W("Run kpxdisc -s with the name of the office to gather its servers on the map"),
      W("Import the office plan into the COR with kpxrimp and drop the icons on it"),
  ],
  explanation="On the 2-D Map icons are grouped in folders, and each folder can show a background "
              "map.  A folder for the office with its plan behind the icons does exactly this. A "
              "class describes a kind of object, not a place; kpxdisc -s takes a subnet, not a "
              "name; and kpxrimp imports repository content from a text file, not pictures.",
  reference="Vantor KPX WorldView User Guide - Folders and Background Maps",
  )

Q("wv.value-through-any-icon",
  fact="icon.values-of-one-object",
  type="single_answer",
  question="The host old01 has icons in three folders of the 2-D Map. Through its icon in the folder "
           "Servers you change its description. What do its icons in the other two folders show?",
  answers=[
      W("The old description, until you change it through each icon as well"),
      W("No description, since a value belongs to the icon it was typed in"),
      R("The new description, since all three icons show the one object old01"),
      W("The new description, but only after Auto Discovery has run again"),
  ],
  explanation="Icons & view members are links to one COR object, and the values belong to the object. "
              "A description changed through any icon is stored in old01 itself, so every icon and the "
              "Object Browser show it at once; discovery plays no part.",
  reference="Vantor KPX WorldView User Guide - Objects & Icons",
  )

STATUS_EXPLANATION = (
    "WorldView shows five statuses, worst first:\n"
    "Critical in red\n"
    "Major in orange\n"
    "Warning in yellow\n"
    "Normal in green\n"
    "Unknown in grey, when no status is known yet\n"
    "A status is a value of the object in the COR, shown by each of its icons; a folder or a Business "
    "Process View takes the worst status of its members, Unknown below Normal.")

Q("wv.status-kept-where",
  fact="status.kept-in-cor",
  type="single_answer",
  question="Every icon of the host db02 on the 2-D Map is orange. Where is the status kept that gives "
           "them this colour?",
  answers=[
      W("In each icon, which keeps the colour it was given when it was placed"),
      R("In the COR, as a value of the object db02"),
      W("In the Object Store of db02, where its agents keep their thresholds"),
      W("On each WorldView client, which works it out from the messages it receives"),
      W("In the folder that Auto Discovery drew for the subnet of db02"),
  ],
  explanation=STATUS_EXPLANATION,
  reference="Vantor KPX WorldView User Guide - Status and Severity\r\n\r\n"
            "The guides of Vantor KPX may be copied for use at licensed sites only. Halmer Dynamics keeps "
            "all other rights, and may change the guides without notice.",
  )

Q("wv.map-current-only",
  fact="map.current-status-only",
  type="single_answer",
  question="db02 turned red at 02:10 last night and green again at 02:25. Can the morning operator see "
           "on the 2-D Map that db02 was red during the night?",
  answers=[
      R("No: the map shows only the status that the COR holds now"),
      W("Yes: the icon of db02 keeps a red frame until an operator clears it"),
      W("Yes: the folder of db02 stays red until the next Auto Discovery run"),
      W("No: the DSM writes no status into the COR at night"),
  ],
  explanation="The 2-D Map and the Object Browser show only the status that the COR holds now, so db02 "
              "is green again. Each change of status is also sent by the DSM to Event Management as a "
              "message, so the Event Console shows when db02 turned red and when it turned green. "
              "Icons keep no frames, and Auto Discovery sets no status.",
  reference="Vantor KPX Getting Started - How Status Reaches WorldView",
  )

# Shared by two records each, word for word.
ICON_LINKS = (
    "An icon on the 2-D Map is only a link to one COR object; one object can have icons in several "
    "folders, and the Object Browser shows the same object below its class. Removing one icon "
    "removes only that link; only deleting the object in the Object Browser removes it everywhere.")

Q("wv.icon-object-in-browser",
  fact="ob.lists-by-class",
  type="single_answer",
  question="The file server fs02 has icons in the folders Storage and Building A. Where else in "
           "WorldView can you open the object fs02?",
  answers=[
      R("In the Object Browser, below its class Host"),
      W("Nowhere else: an object exists only through its icons"),
      W("In a folder of its own that Auto Discovery keeps for every object"),
      W("In the Agent View, which lists the objects of the COR"),
  ],
  explanation=ICON_LINKS,
  reference="Vantor KPX WorldView User Guide - Folders and Icons",
  )

Q("wv.remove-one-icon",
  fact="icon.remove-one-link",
  type="single_answer",
  question="The file server fs02 has icons in the folders Storage and Building A. You remove its "
           "icon from Storage. Does fs02 still appear in Building A?",
  answers=[
      W("No"),
      R("Yes"),
  ],
  explanation=ICON_LINKS,
  reference="Vantor KPX WorldView User Guide - Folders and Icons",
  )

Q("wv.move-critical-icon",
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

Q("wv.folder-can-hold",
  type="multi_answer",
  question="Which four of these can stand as icons in the folder Branch Offices of the 2-D Map? "
           "(Choose four.)",
  answers=[
      W("A message record"),
      R("A host"),
      W("A job of Workload Management"),
      R("A router"),
      R("Another folder"),
      R("A Business Process View"),
  ],
  explanation="A folder such as \"Branch Offices\" holds icons of COR objects: hosts, routers "
              "and Business Process Views, which are objects of the class BusinessView. Folders can "
              "also hold folders. "
              "Message records and jobs are definitions of Enterprise Management, not managed "
              "objects, so they have no icons.",
  reference="Vantor KPX WorldView User Guide - The 2-D Map",
  )

# Vantor_basic1 81, 82: what a grey icon tells, and a folder's own background map
GREY_AND_BACKGROUND = (
    "Grey is the colour of Unknown, \"no status known yet\": no agent reports on the object or no DSM "
    "has polled it, which does not mean that it is switched off. Each folder of the 2-D Map, such as "
    "\"Servers\", can have a background map of its own, a floor plan for instance, behind its icons.")

Q("wv.grey-icon-status",
  fact="grey.unknown-not-off",
  type="single_answer",
  question="In the folder Servers of the 2-D Map, the icon of the host app04 is grey. What does "
           "this tell you?",
  answers=[
      W("app04 is switched off"),
      W("app04 has the status Critical"),
      R("No status is known for app04 yet"),
      W("app04 has been deleted from the COR"),
      W("The DSM on the management server has been stopped"),
  ],
  explanation=GREY_AND_BACKGROUND,
  reference="Vantor KPX WorldView User Guide - Status Colours",
  )

Q("wv.background-per-folder",
  type="single_answer",
  question="The folder Building A of the 2-D Map is to show its icons on the office plan of that building. "
           "What do you set up?",
  answers=[
      R("A background map of its own for the folder Building A"),
      W("One background map for the whole 2-D Map"),
      W("A Business Process View named Building A"),
      W("A property Plan on the class Host"),
      W("A new subnet for Auto Discovery"),
  ],
  explanation="Each folder of the 2-D Map can have a background map of its own, such as an office plan, "
              "behind its icons.  Other folders keep theirs.",
  reference="",
  )

Q("wv.move-icon",
  type="single_answer",
  question="You move the icon of app04 from the folder Test to the folder Production. What changes?",
  answers=[
      W("app04 gets a second object in the COR, kept in the folder Production"),
      R("Production now counts app04 for its status, and Test no longer does"),
      W("app04 loses its property values"),
      W("app04 leaves the domain of its DSM"),
  ],
  explanation="An icon is a link to the one object of app04, so moving it changes only which folder counts "
              "that object: Production shows the worst status among its members with app04 in them.  The "
              "object, its values and its domain stay as they were.",
  reference="",
  )

# --- Severities and colours -----------------------------------------------------------------------

Q("wv.yellow-severity",
  fact="severity.colours",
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

Q("wv.severity-after-critical",
  type="single_answer",
  question="WorldView ranks statuses by severity. Which status comes directly after Critical, the "
           "worst?",
  answers=[
      W("Warning"),
      W("Unknown"),
      W("Normal"),
      R("Major"),
  ],
  explanation="From worst to least severe the statuses are Critical (red), Major (orange), Warning "
              "(yellow), Normal (green) and Unknown (grey). Major is therefore second, and a folder "
              "with one Major and several Warning members shows Major.",
  reference="Vantor KPX WorldView User Guide - Status and Severity",
  )

Q("wv.best-to-worst",
  fact="status.ranking",
  type="single_answer",
  question="Leaving Unknown aside, which list runs from the best status to the worst?",
  answers=[
      W("Normal, Major, Warning, Critical"),
      W("Warning, Normal, Major, Critical"),
      R("Normal, Warning, Major, Critical"),
      W("Normal, Warning, Critical, Major"),
      W("Critical, Major, Warning, Normal"),
  ],
  explanation=STATUS_EXPLANATION,
  reference="Vantor KPX Getting Started - Status and Severity",
  )

Q("wv.status-shown-where",
  fact="status.shown-where",
  type="multi_answer",
  question="In which two places can an operator read the current status of the host fs02? (Choose "
           "two.)",
  answers=[
      W("On the Event Console, which lists the status of every object"),
      W("In the Node View of kpxmgr01"),
      R("In the colour of the icons of fs02 on the 2-D Map"),
      R("Among the properties of fs02 in the Object Browser"),
  ],
  explanation="The status is a value of the object fs02 in the COR. The 2-D Map shows it as the colour "
              "of each icon of fs02, and the Object Browser lists it with the other properties of "
              "fs02. The Event Console shows messages, not the status of objects, and the Node View "
              "shows the states of the agents of one node.",
  reference="Vantor KPX WorldView User Guide - Status and Severity",
  )

# --- Status propagation in folders ----------------------------------------------------------------

Q("wv.folder-no-record-icon",
  fact="folder.holds-object-icons",
  type="single_answer",
  question="Which of these can NOT have an icon in a folder of the 2-D Map?",
  answers=[
      W("The router rt01"),
      R("The message record for DISK FULL*"),
      W("The Business Process View Payroll"),
      W("The folder Floor-1"),
  ],
  explanation="A folder holds icons of COR objects: hosts, routers, Business Process Views, which are "
              "objects of the class BusinessView, and other folders.  A message record is a definition "
              "of Event Management, not a managed object, so it has no icon.\n"
              "The same goes for jobs and calendars.",
  reference="Vantor KPX WorldView User Guide - The 2-D Map",
  )

Q("wv.nested-folder-status",
  fact="status.nested-folders",
  type="single_answer",
  question="The folder Europe on the 2-D Map holds the folder Paris and two Normal hosts. Paris holds "
           "one Critical server and one Normal host. Which status does Europe show?",
  answers=[
      W("Normal"),
      W("Major"),
      W("Warning"),
      R("Critical"),
  ],
  explanation="Status propagation works at every level.  Paris takes the worst status of its "
              "members, Critical, and Europe takes the worst of its own members, one of which is "
              "Paris, so Europe shows Critical too, in red. The number of Normal members makes no "
              "difference.",
  reference="Vantor KPX WorldView User Guide - Status Propagation",
  )

Q("wv.nested-folder-no-softening",
  fact="status.view-icon-in-folder",
  type="single_answer",
  question="The folder Finance on the 2-D Map holds two Normal hosts and the icon of the Business "
           "Process View Payroll, whose member db07 has turned Critical. db07 itself has no icon "
           "in Finance. Which status does Finance show?",
  answers=[
      W("Normal: only icons of hosts count for the status of a folder"),
      R("Critical: the view's icon is a member of Finance and passes it up"),
      W("Normal: db07 has no icon of its own in Finance"),
      W("Unknown: a folder cannot show the status of a Business Process View"),
  ],
  explanation="A Business Process View shows the worst status of its members, so Payroll is Critical "
              "while db07 is.  Its icon in Finance is a member of the folder like any other icon, "
              "and status propagation passes the worst status up through it: Finance turns red.\n"
              "db07 needs no icon of its own in the folder for that.",
  reference="Vantor KPX WorldView User Guide - Status Propagation",
  )

Q("wv.folder-normal-and-unknown",
  type="single_answer",
  question="A folder on the 2-D Map holds three hosts. Two of them are Normal; the third has not "
           "reported a status yet and is shown in grey. Which status does the folder show?",
  answers=[
      W("Critical"),
      W("Major"),
      W("Warning"),
      R("Normal"),
      W("Unknown"),
  ],
  explanation="Normal.  A folder shows the worst status among its members, and the statuses "
              "rank, worst first, Critical, Major, Warning, Normal, Unknown.\n"
              "Unknown (grey) ranks below Normal, so a member without a status yet does not turn a "
              "green folder grey. Only a Warning, Major or Critical member would change the "
              "folder's colour.",
  reference="Vantor KPX WorldView User Guide - Status Propagation",
  )

Q("wv.background-picture-files",
  fact="map.background-files",
  type="single_answer",
  question="The folder Lyon of the 2-D Map shows an office plan behind its icons.\n"
           "Where is the picture of that plan kept?",
  answers=[
      W("In the COR, as a property of the folder Lyon, like any other value"),
      W("On each WorldView client, which draws it from a copy of its own"),
      W("In the Object Store of the management server, with the MIB definitions"),
      R("As a picture file in the folder maps under KPX_HOME on the management server"),
  ],
  explanation="Background maps are picture files, GIF or JPEG, in the folder maps under KPX_HOME on the "
              "management server.  The COR only names the picture of each folder & the clients load it "
              "from the server, so kpxrexp and kpxrimp do not carry the pictures themselves; the Object "
              "Store belongs to agent nodes.",
  reference="Vantor KPX WorldView User Guide - Folders and Background Maps",
  )

Q("wv.client-requirements",
  fact="worldview.client-requirements",
  type="single_answer",
  question="Which of these workstations meets the minimum requirements of a WorldView client?",
  answers=[
      W("512 MB of memory and a 1280 x 1024 display"),
      R("1 GB of memory and a 1024 x 768 display"),
      W("2 GB of memory and an 800 x 600 display"),
      W("256 MB of memory and a 1024 x 768 display"),
  ],
  explanation="A WorldView client needs at least 1 GB of memory and a display of 1024 x 768 or more, "
              "and both must be met: more memory does not make up for a smaller display. 256 MB of free "
              "memory is the minimum of an agent node, and 2 GB that of a management server.",
  reference="Vantor KPX WorldView User Guide - The 2-D Map",
  )

Q("wv.disk-to-map",
  fact="status.object-to-all-icons",
  type="multi_answer",
  question="The host ntsrv05 has icons in the folders Servers and Building C of the 2-D Map and is "
           "a member of the Business Process View Orders; every object there is Normal. The system "
           "agent of ntsrv05 finds a disk over its threshold, and a rule of management policy maps "
           "this state to the status Major. Which two of these follow? (Choose two.)",
  answers=[
      W("Only the icon in the folder that Auto Discovery drew for the subnet of ntsrv05 turns "
        "orange"),
      W("Orders stays green, since a Business Process View shows statuses set by hand"),
      R("Both icons of ntsrv05 turn orange"),
      R("The folders Servers and Building C and the view Orders show Major"),
  ],
  explanation="The status takes four steps \u2013 agent to map:\n"
              "Agent & Object Store: the system agent aws_sysmon compares the free space of each disk with the threshold kept in the Object Store of ntsrv05 and reports the new state through the agent ORB to the DSM.\n"
              "DSM & policy: the DSM applies the rule of management policy, which maps this state to Major, updates the status of the object ntsrv05 in the COR and sends the state change to Event Management as a message.\n"
              "COR & WorldView: ntsrv05 is one object, and every icon of it is a link to that object,\n"
              "so both icons turn orange at once, whichever folder Auto Discovery first drew one of them in.\n"
              "Folders & views: status propagation then lifts every folder and Business Process View to the worst status of its members.\n"
              "Servers, Building C & Orders held only Normal objects before, so each of them now shows Major,\n"
              "and every folder above them shows at least Major.\n"
              "A Business Process View follows its members like a folder;\n"
              "only its membership is chosen by hand.",
  reference="Vantor KPX Getting Started - How Status Reaches WorldView",
  )

Q("wv.folder-background",
  fact="folder.background-map",
  type="single_answer",
  question="The operators want the icons of the folder Servers to stand over the floor plan of the "
           "server room. What do you do?",
  answers=[
      W("Create a Business Process View named after the room"),
      W("Run Auto Discovery on the subnet of the servers again"),
      W("Import the floor plan into the COR with kpxrimp"),
      W("Create a subclass of Host for the server room"),
      R("Give the folder the floor plan as its background map"),
  ],
  explanation=GREY_AND_BACKGROUND,
  reference="",
  )

Q("at.description-through-icon",
  fact="icon.values-of-one-object",
  type="single_answer",
  question="The object of ntsrv05 has an icon in the folder Floor-1 and another in the folder Servers. "
           "Through the icon in Floor-1 an operator changes the Description of ntsrv05. What does the "
           "icon in Servers show?",
  answers=[
      W("The old description, since each icon keeps the values typed through it"),
      W("The old description, until Auto Discovery refreshes the icons"),
      W("No description, since a value belongs to the folder where it was typed"),
      R("The new description, since both icons are links to the one object"),
  ],
  explanation="Each icon is a link to the one ntsrv05 object in the COR, and its property values belong "
              "to that object, so a description changed through any icon shows through every icon and in "
              "the Object Browser at once. Auto Discovery never changes values, and a folder holds only "
              "links.",
  reference="Vantor KPX Getting Started - How Status Reaches WorldView",
  )

Q("at.router-unknown-folder",
  type="single_answer",
  question="The folder Backbone holds the router rt01, which runs no agents, and the agent node "
           "ntsrv05, which policy keeps Normal. Which status does Backbone show?",
  answers=[
      R("Normal (green)"),
      W("Unknown (grey), the status of rt01"),
      W("Warning (yellow), since one member has no status"),
      W("Critical (red), since rt01 is not watched"),
  ],
  explanation="No agent reports on rt01 and no DSM applies policy to it, so it keeps the status "
              "Unknown that Auto Discovery gave it. A folder shows the worst status among its "
              "members, but Unknown ranks below Normal, so Backbone shows the Normal status of "
              "ntsrv05. A member without a status does not make a folder look worse.",
  reference="VA310 5",
  )

Q("wv.unknown-below-normal",
  type="single_answer",
  question="The folder Branch Offices holds three Normal hosts and one router whose status is Unknown. "
           "Which colour does the folder show?",
  answers=[
      W("Grey, since one member is Unknown"),
      W("Yellow, between green and grey"),
      R("Green, since Unknown ranks below Normal"),
      W("No colour until the router is known"),
  ],
  explanation="A folder shows the worst status among its members, and in that order Unknown ranks below "
              "Normal.  Three Normal hosts and one Unknown router therefore give a Normal folder, shown "
              "green.",
  reference="",
  )

Q("wv.nested-folders",
  fact="status.nested-folders",
  type="single_answer",
  question="The folder Servers lies in the folder Building A, which lies in the folder Site.  A host in "
           "Servers turns Critical, and every other object is Normal. Which folders turn red?",
  answers=[
      W("Servers alone"),
      W("Servers and Building A"),
      R("Servers, Building A and Site"),
      W("Site alone, as the top folder"),
      W("None, since folders keep the colour they were drawn with"),
  ],
  explanation="Folders can hold folders, and status passes upward through every level: Servers shows the "
              "Critical host, Building A shows Servers, and Site shows Building A.",
  reference="",
  )

# --- Business Process Views -----------------------------------------------------------------------

Q("wv.delete-view-members-stay",
  fact="view.delete-leaves-members",
  type="single_answer",
  question="The Business Process View Web Shop is no longer needed, and you delete its object in the "
           "Object Browser. What happens to its members, the hosts app01 and db02?",
  answers=[
      W("They are deleted with the view, since a view owns its members"),
      W("They stay, but lose their icons in every folder"),
      W("They move into a folder named Web Shop on the 2-D Map"),
      R("They stay in the COR and in their folders; only the view and its links go"),
      W("They turn grey until they join another view"),
  ],
  explanation="A Business Process View is an object of the class BusinessView whose members are links "
              "to other objects.  Deleting it removes the view, its icon and those links.\n"
              "app01 and db02 keep their objects, icons, statuses and their other views.",
  reference="Vantor KPX WorldView User Guide - Business Process Views",
  )

Q("wv.bpv-definition",
  fact="bpv.definition",
  type="single_answer",
  question="In WorldView, what is a Business Process View?",
  answers=[
      R("A folder that groups the objects serving one business function and shows their worst status"),
      W("A report of the messages that reached the Event Console during one business day"),
      W("A map of one subnet, drawn by Auto Discovery"),
      W("The class of the COR from which every other class is derived"),
  ],
  explanation="A Business Process View groups objects by the business function they serve, wherever "
              "they sit in the network, and takes the worst status of its members.\n"
              "The root class of the COR is ManagedObject, the map of a subnet is an ordinary folder of "
              "the 2-D Map, and messages are shown on the Event Console, not in a view.",
  reference="Vantor KPX Glossary",
  )

Q("wv.remove-icon-from-view",
  type="single_answer",
  question="The host \"db01\" appears on the 2-D Map in the folder \"Datacenter\" and in the Business "
           "Process View \"Web Shop\".\n"
           "You remove its icon from the view. What becomes of the host?",
  answers=[
      W("It is deleted from the COR and disappears from every folder and view"),
      W("Nothing: an object added to a Business Process View cannot be removed from it"),
      W("It leaves the view, and Auto Discovery puts it back there on its next run"),
      R("It leaves the view but stays in the COR and keeps its icon in the folder Datacenter"),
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

Q("wv.status-in-browser",
  fact="status.shown-where",
  type="single_answer",
  question="The icon of the host web07 on the 2-D Map is orange.\n"
           "Where else in WorldView can you read the status of web07?",
  answers=[
      W("On the Event Console, which lists the status of each object"),
      W("In the Node View of kpxmgr01"),
      R("Among the properties of web07 in the Object Browser"),
      W("In the output of kpxstatus on the management server"),
  ],
  explanation="The status is a value of the object web07 in the COR.  The 2-D Map shows it as the "
              "colour of each icon, and the Object Browser lists it among the properties of web07. "
              "The Event Console shows messages, the Node View the states of agents, and kpxstatus "
              "the services of the management server.",
  reference="Vantor KPX WorldView User Guide - The Object Browser",
  )

BUSINESS_VIEWS = (
    "A Business Process View is a folder that groups the managed objects serving one business "
    "function, a web shop for instance, wherever they are: objects of different classes, from "
    "different subnets and folders of the 2-D Map, even another view. It is a COR object of the "
    "class BusinessView, one icon on the map, and needs no rule.\n"
    "Its status is the worst status among its members (status propagation): one Critical member "
    "turns the view red, and it is Normal only when all its members are.\n"
    "Auto Discovery creates no such views: it fills the COR and draws a folder per subnet; you "
    "build the views yourself. A subnet folder or a class of the Object Browser covers just "
    "one place or one kind of object.")

Q("wv.bpv-who-fills",
  fact="bpv.filled-by-user",
  type="single_answer",
  question="A web shop runs on two web servers, a database server and a router, spread over three "
           "subnets.  Who puts these four objects into the Business Process View of the web shop?",
  answers=[
      W("Auto Discovery, when it scans the three subnets"),
      R("You do, one by one, since discovery fills no views"),
      W("The DSM, once a rule of management policy names the view"),
      W("kpxrimp, the next time COR content is imported"),
  ],
  explanation=BUSINESS_VIEWS,
  reference="Vantor KPX WorldView User Guide - Business Process Views",
  )

Q("wv.bpv-statements",
  fact=("bpv.members-from-anywhere", "bpv.members-any-class", "bpv.view-in-view"),
  type="multi_answer",
  question="Which three statements about a Business Process View of WorldView are true? "
           "(Choose three.)",
  answers=[
      W("It shows Normal as long as at least one member is Normal"),
      W("Auto Discovery creates one for every subnet it scans"),
      W("It needs a rule of management policy to show a status"),
      R("Its members may come from different subnets and folders"),
      R("Its members may be objects of different classes, hosts and routers alike"),
      R("Another Business Process View can be one of its members"),
  ],
  explanation=BUSINESS_VIEWS,
  reference="Vantor KPX Glossary - Business Process View",
  )

Q("wv.move-icon-folders",
  fact="icon.move-changes-counting",
  type="multi_answer",
  question="You move the icon of the host db02, which is Critical, from the folder Test to the folder "
           "Production. Which two of these follow? (Choose two.)",
  answers=[
      W("db02 turns Normal, since it has left the folder where it turned Critical"),
      R("Production now counts db02 and shows at least Critical"),
      W("Auto Discovery draws a new icon for db02 in Test"),
      W("The agents of db02 move to the domain of the DSM of Production"),
      R("Test no longer counts db02 for its status"),
  ],
  explanation="The status belongs to the object db02: the DSM sets it from the agents' states & its "
              "policy, and an icon is only a link to that object.\n"
              "Moving the icon changes only which folders count db02: Production takes Critical from "
              "it, and Test shows the worst status of the members it still has. Discovery and "
              "domains take no part.",
  reference="Vantor KPX WorldView User Guide - Folders and Icons",
  )

Q("wv.bpv-member-deleted",
  type="single_answer",
  question="The Business Process View Payroll is red because its member db07 is Critical; its other "
           "members are Normal. An operator deletes the object db07 in the Object Browser. Which "
           "status does Payroll show afterwards?",
  answers=[
      W("Critical, until someone resets the view"),
      W("Unknown"),
      W("Major"),
      W("None, because the view disappears with db07"),
      R("Normal"),
  ],
  explanation="Deleting an object in the Object Browser removes it from the COR and from every folder "
              "and Business Process View that held it, so db07 is no longer a member of Payroll.\n"
              "The view shows the worst status among the members it still has, and they are all "
              "Normal, so Payroll turns green; a view keeps no memory of a member that is gone.\n"
              "The view is a COR object of its own and stays. Removing only the icon of db07 from "
              "the view would have had the same effect on Payroll and kept db07 in the COR.",
  reference="Vantor KPX WorldView User Guide - Business Process Views",
  )

Q("wv.bpv-orange-router",
  fact="status.view-worst-of-members",
  type="single_answer",
  question="The Business Process View Web Shop has three members: a Normal web server, a database "
           "server with the status Warning and a payment server. Its icon is orange. Which status does "
           "the payment server have?",
  answers=[
      W("Critical"),
      R("Major"),
      W("Warning"),
      W("Normal"),
      W("Unknown"),
  ],
  explanation="A Business Process View shows the worst status of its members, and orange stands for "
              "Major.  Neither the Normal web server nor the Warning database server can make the "
              "view orange, so the payment server is Major; were it Critical, the view would be red.",
  reference="Vantor KPX WorldView User Guide - Status Propagation",
  )

Q("wv.view-inside-folder",
  fact="status.view-icon-in-folder",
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

Q("wv.view-stored-as",
  fact="bpv.class-businessview",
  type="single_answer",
  question="The Business Process View Payroll has its own icon on the 2-D Map. How is Payroll stored "
           "in the COR?",
  answers=[
      R("As an object of the class BusinessView, whose members are links to other objects"),
      W("As a folder of the 2-D Map, which is no object of the COR"),
      W("As a copy of each of its members, kept below the class Host"),
      W("Not at all: WorldView works it out from the statuses whenever the map opens"),
  ],
  explanation="A Business Process View is a COR object of the class BusinessView, a subclass of "
              "ManagedObject, with one icon on the map. Its members are links to their own objects, so "
              "nothing is copied, and the view stays in the COR until someone deletes it.",
  reference="",
  )

Q("wv.property-on-root-class",
  fact="class.root-property-everywhere",
  type="single_answer",
  question="You add the property Rack to the class ManagedObject of the COR. Which objects show the "
           "new property?",
  answers=[
      W("Only the objects created from now on"),
      W("Only the objects whose class is ManagedObject itself"),
      R("The objects of every class"),
  ],
  explanation="Every class of the COR derives from the root class \"ManagedObject\" and inherits the "
              "properties defined on it, so Rack appears on the objects of every class, old and new "
              "alike.\nEach object keeps its own value for it.",
  reference="",
  )

VIEW_MEMBERS = (
    "A Business Process View groups the objects that serve one business function. You choose its "
    "members yourself, as links to their COR objects; neither Auto Discovery nor the DSM adds any. "
    "Its icon shows the worst status among its members, and Unknown ranks below Normal, so a grey "
    "member never makes it look worse than Normal.")

Q("wv.view-member-how",
  fact="view.members-added-by-hand",
  type="single_answer",
  question="The new server pay02 is to be a member of the Business Process View Payroll. How does it "
           "become one?",
  answers=[
      W("Auto Discovery adds it when it scans the subnet of pay02"),
      W("The DSM adds it once a rule of management policy names the view"),
      W("It joins by itself once its icon sits in the same folder as the view"),
      W("kpxrimp adds it the next time the COR content is imported"),
      R("You add it to the view yourself, as a link to its object in the COR"),
  ],
  explanation=VIEW_MEMBERS,
  reference="Vantor KPX WorldView User Guide - Members of a Business Process View",
  )

Q("wv.view-normal-and-grey",
  type="single_answer",
  question="The Business Process View Payroll has three members: two Normal servers and one server "
           "with no known status yet, shown in grey. Which status does Payroll show?",
  answers=[
      W("Unknown"),
      R("Normal"),
      W("Warning"),
      W("Critical"),
  ],
  explanation=VIEW_MEMBERS,
  reference="Vantor KPX WorldView User Guide - Business Process Views",
  )

# Vantor_agent 102, 103: policy and Business Process Views
VIEW_STATUS = ("Policy gives a status to the managed objects of agent nodes.\n"
               "The DSM writes that status into the COR.\n"
               "A Business Process View is a COR object of class BusinessView.\n"
               "It shows the worst status of its members: db01 Critical turns Payroll red.\n"
               "No average is taken, and no rule is needed.\n"
               "A view is no agent node and is in no DSM's domain.")

Q("at.view-turns-red",
  fact="status.view-worst-of-members",
  type="single_answer",
  question="A rule of management policy maps the Critical state of the database agent on db01 to the "
           "status Critical. db01 is a member of the Business Process View Payroll, whose other "
           "members are Normal. Which status does Payroll show when the database of db01 fails?",
  answers=[
      R("Critical (red)"),
      W("Normal (green), the status of most of its members"),
      W("Major (orange), an average of its members"),
      W("Unknown (grey), since no rule names Payroll"),
  ],
  explanation=VIEW_STATUS,
  reference="Vantor KPX Command Reference - kpxdsm -- writes the status that policy gives into the COR",
  )

Q("at.view-class",
  fact="bpv.class-businessview",
  type="single_answer",
  question="db01 is a member of the Business Process View Payroll. Of which class of the COR is the "
           "object Payroll?",
  answers=[
      W("Host, the class of its first member"),
      W("ManagedObject itself, since a view has no class of its own"),
      R("BusinessView"),
      W("Segment, since a view groups a part of the network"),
  ],
  explanation=VIEW_STATUS,
  reference="",
  )

Q("wv.bpv-two-truths",
  type="multi_answer",
  question="Which two statements about a Business Process View are true? (Choose two.)",
  answers=[
      W("Auto Discovery adds the members of its subnet to it"),
      R("It is an object of the class BusinessView"),
      W("It shows the average status of its members"),
      R("Its status is the worst status among its members"),
  ],
  explanation="A Business Process View is an object of the class BusinessView that groups the objects "
              "serving one business function, and it shows the worst status among them.\n"
              "Users choose its members; Auto Discovery never adds any.",
  reference="",
  )
