# Exercise questions of the networking sets: tasks on the practice router (device simulator
# testsim, marker "xxsim"), drag-and-drop exercises ("xxxdnd") and the dialog simulator's lab
# ("xxxmssim"). A simulator task's answers are the settings the simulator must report ("[key]value"
# or "key=value", keys of tools/testsim/keys.json); its clue, where it has one, is the transcript of
# a real session of the simulator that solves it, and its explanation shows that session. A
# drag-and-drop record's answer is the exercise number (tools/DragnDrop/exercises/39126Q<n>.json)
# and its explanation the right matching; the lab record's answer is the lab file
# (tools/dlgsim/labs/). Transcripts are made with: testsim [LAB] --script FILE --transcript.

# --- sessions of the device simulator --------------------------------------------------------

_T3 = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#set name Quayside\n"
    "Quayside/config#")

_T18 = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#interface e0\n"
    "Router/config/e0#set address ?\n"
    "  <address>            An address in dotted decimal, such as 192.0.2.1\n"
    "Router/config/e0#set address 192.0.2.129 255.255.255.128\n"
    "Router/config/e0#up\n"
    "Interface e0 is up.\n"
    "Router/config/e0#end\n"
    "Router#show interfaces e0")

_T125 = (
    "Branch>admin\n"
    "Branch#configure\n"
    "Branch/config#set name Harbor\n"
    "Harbor/config#set host HostA1 192.0.2.11\n"
    "Harbor/config#set host HostA2 192.0.2.12\n"
    "Harbor/config#set host HostB1 203.0.113.21\n"
    "Harbor/config#set host HostB2 203.0.113.22\n"
    "Harbor/config#end\n"
    "Harbor#show hosts\n"
    "Host                     Address\n"
    "HostA1                   192.0.2.11\n"
    "HostA2                   192.0.2.12\n"
    "HostB1                   203.0.113.21\n"
    "HostB2                   203.0.113.22\n"
    "Harbor#")

_T149 = (
    "\n"
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#interface s0\n"
    "Router/config/s0#set description Link to HQ\n"
    "Router/config/s0#set address 198.51.100.9 255.255.255.252\n"
    "Router/config/s0#up\n"
    "Interface s0 is up.\n"
    "Router/config/s0#end\n"
    "Router#")

_T150 = (
    "Press Enter to Begin  \n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#interface e0\n"
    "Router/config/e0#set description Sales LAN\n"
    "Router/config/e0#set address 192.0.2.33 255.255.255.224\n"
    "Router/config/e0#up\n"
    "Interface e0 is up.\n"
    "Router/config/e0#end\n"
    "Router#show interfaces e0")

_T151 = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#set admin-secret KestrelOverFen9\n"
    "Router/config#access console\n"
    "Router/config/console#set password LinnetInTheHedge4\n"
    "Router/config/console#set login on\n"
    "Router/config/console#end\n"
    "Router#")

_T152 = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#set admin-secret OspreyOverTheMarsh7\n"
    "Router/config#interface e0\n"
    "Router/config/e0#set address 10.120.130.1 255.255.255.0\n"
    "Router/config/e0#up\n"
    "Interface e0 is up.\n"
    "Router/config/e0#exit\n"
    "Router/config#access console\n"
    "Router/config/console#set password PloverOnTheSandbar3\n"
    "Router/config/console#set login on\n"
    "Router/config/console#exit\n"
    "Router/config#access terminal\n"
    "Router/config/terminal#set password GreyHeronInTheReeds5\n"
    "Router/config/terminal#set login ?\n"
    "  on                   Ask for the password\n"
    "  off                  Let anyone in\n"
    "Router/config/terminal#set login on\n"
    "Router/config/terminal#end\n"
    "Router#")

_T153 = (
    "Press Enter to Begin \n"
    "\n"
    "Branch>admin\n"
    "Branch#configure\n"
    "Branch/config#set name Lakeshore\n"
    "Lakeshore/config#interface e0\n"
    "Lakeshore/config/e0#set address 203.0.113.1 255.255.255.128\n"
    "Lakeshore/config/e0#up\n"
    "Interface e0 is up.\n"
    "Lakeshore/config/e0#end\n"
    "Lakeshore#")

_T154 = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#set admin-password Finch8\n"
    "Router/config#end\n"
    "Router#")

_T155 = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#set name Depot-North\n"
    "Depot-North/config#end\n"
    "Depot-North#")

_T156 = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#interface e0\n"
    "Router/config/e0#set address 172.16.40.1 255.255.252.0\n"
    "Router/config/e0#end\n"
    "Router#")

_T157 = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#interface e0\n"
    "Router/config/e0#set address 192.168.5.94 255.255.255.224\n"
    "Router/config/e0#end\n"
    "Router#")

_T178 = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#set name Gateway1\n"
    "Gateway1/config#set admin-secret Curlew2\n"
    "Gateway1/config#access terminal\n"
    "Gateway1/config/terminal#set password Dunlin6\n"
    "Gateway1/config/terminal#set login on\n"
    "Gateway1/config/terminal#end\n"
    "Done: the terminal lines now ask for their password.")

# --- the router's identity and passwords ------------------------------------------------------

Q("net.sim.name-quayside",
  type="single_answer",
  question="The new router on the quay has just been unpacked and still answers as Router. Give it the host "
           "name Quayside and leave every other setting as it is.",
  answers=[W("[hostname]Quayside")],
  explanation="\nThe host name is set in configuration mode: enter admin mode with admin, then configuration "
              "mode with configure, then type set name and the new name. The prompt shows the new name at once, "
              "which is the quickest check that the command took.\n\n" + _T3,
  reference="",
  diagram="xxsim")

Q("net.sim.name-depot",
  type="single_answer",
  question="The router of the northern depot must identify itself as Depot-North, in its prompt and in what "
           "its neighbours hear from it. Set that host name.",
  answers=[W("[hostname]Depot-North")],
  explanation="\nA host name begins with a letter and may hold letters, digits and hyphens, so Depot-North is "
              "accepted as typed. Neighbour discovery announces the host name, so the neighbours learn the new "
              "name with their next update.\n\n" + _T155,
  reference="",
  diagram="xxsim")

Q("net.sim.plain-admin-password",
  type="single_answer",
  question="Set the router's plain admin password, the one that is kept as typed, to Finch8. Do not set the "
           "encrypted admin password.",
  answers=[W("[enable_password]Finch8")],
  explanation="\nset admin-password keeps the password as typed, and show config shows it in clear text; "
              "set admin-secret would keep an encrypted form instead, and when both are set the encrypted one "
              "is the one asked for.\n\n" + _T154,
  reference="",
  diagram="xxsim")

Q("net.sim.secret-and-console",
  type="single_answer",
  question="Protect the router's admin mode with the encrypted admin password KestrelOverFen9, and make the "
           "console port ask for the password LinnetInTheHedge4.",
  answers=[W("[secret_password]KestrelOverFen9"), W("[console_password]LinnetInTheHedge4")],
  explanation="\nThe encrypted admin password is set with set admin-secret in configuration mode. The console "
              "port has settings of its own under access console: set password gives its password, and set "
              "login on makes the console ask for it when a session begins.\n\n" + _T151,
  reference="",
  clue=_T151,
  diagram="xxsim")

Q("net.sim.remote-admin",
  type="single_answer",
  question="Make the router ready for remote administration: give it the host name Gateway1, protect admin "
           "mode with the encrypted password Curlew2, and make the remote terminal lines ask for the "
           "password Dunlin6.",
  answers=[W("[hostname]Gateway1"), W("[secret_password]Curlew2"), W("[vty_password]Dunlin6"),
           W("[vty_login]true")],
  explanation="\nRemote sessions come in on the terminal lines, which have their own password under access "
              "terminal. A password alone is not enough: set login on makes the lines ask for it. The "
              "encrypted admin password then protects admin mode for remote and local users alike.\n\n" + _T178,
  reference="",
  clue=_T178,
  diagram="xxsim")

Q("net.sim.eastfield",
  type="single_answer",
  question="Prepare the router for the Eastfield office:\ne0 gets the address 10.120.130.1 with the mask "
           "255.255.255.0 and must be up; admin mode is protected by the encrypted password "
           "OspreyOverTheMarsh7; the console asks for the password PloverOnTheSandbar3; the remote terminal "
           "lines ask for the password GreyHeronInTheReeds5.",
  answers=[W("[secret_password]OspreyOverTheMarsh7"), W("[e0_ip_address_and_subnet_mask]10.120.130.1 255.255.255.0"),
           W("[e0_shutdown_state]false"), W("[vty_password]GreyHeronInTheReeds5"),
           W("[console_password]PloverOnTheSandbar3"), W("[vty_login]true")],
  explanation="\nEach part of the task has its own place: the encrypted admin password in configuration mode, "
              "the address and up under interface e0, the console password under access console and the "
              "terminal lines' password under access terminal. Both ways in need set login on, or they never "
              "ask for their password; the question mark after set login lists the two choices.\n\n" + _T152,
  reference="",
  clue=_T152,
  diagram="xxsim")

# --- interfaces ----------------------------------------------------------------------------

Q("net.sim.westgate-upper-half",
  type="single_answer",
  question="The LAN of the Westgate office uses the upper half of 192.0.2.0/24. Give the router's Ethernet "
           "interface e0 the first usable address of that half, with the matching mask, and make sure the "
           "interface is up.",
  answers=[W("[e0_ip_address]192.0.2.129"), W("[e0_subnet_mask]255.255.255.128"), W("[e0_shutdown_state]false")],
  explanation="\nThe upper half of a /24 is a /25 (mask 255.255.255.128) that begins at 192.0.2.128, so its "
              "first usable address is 192.0.2.129 and its broadcast address 192.0.2.255. A new interface is "
              "down until up is typed.\n\n" + _T18,
  reference="",
  clue=_T18,
  diagram="xxsim")

Q("net.sim.sales-lan",
  type="single_answer",
  question="The sales department's LAN is the subnet 192.0.2.32/27. Configure e0 with the first usable address "
           "of that subnet, describe the interface as Sales LAN, and bring it up.",
  answers=[W("[e0_description]Sales LAN"), W("[e0_ip_address_and_subnet_mask]192.0.2.33 255.255.255.224"),
           W("[e0_shutdown_state]False")],
  explanation="\nA /27 has the mask 255.255.255.224 and 32 addresses: 192.0.2.32 is the subnet itself and "
              "192.0.2.63 its broadcast address, so 192.0.2.33 is the first address a device may use. The "
              "description is free text of up to 40 characters that show interfaces and show config "
              "display.\n\n" + _T150,
  reference="",
  clue=_T150,
  diagram="xxsim")

Q("net.sim.northfield-serial",
  type="single_answer",
  question="The serial link from the Northfield office to the head office has been given the subnet "
           "198.51.100.8/30. Configure the router's serial interface s0 with the first usable address of that "
           "subnet, the description Link to HQ, and bring the interface up.",
  answers=[W("s0_description=Link to HQ"), W("s0_ip_address_and_subnet_mask=198.51.100.9 255.255.255.252"),
           W("s0_shutdown_state=FALSE")],
  explanation="\nA /30 holds four addresses: the subnet 198.51.100.8, the two usable addresses 198.51.100.9 "
              "and 198.51.100.10, one for each end of the link, and the broadcast address 198.51.100.11. The "
              "head office takes the other usable address.\n\n" + _T149,
  reference="",
  clue=_T149,
  diagram="xxsim")

Q("net.sim.workshop-22",
  type="single_answer",
  question="The workshop LAN is 172.16.40.0/22. Give e0 the first usable address of that network, with its "
           "mask.",
  answers=[W("[e0_ip_address]172.16.40.1"), W("[e0_subnet_mask]255.255.252.0")],
  explanation="\nA /22 leaves 10 host bits: the mask is 255.255.252.0 and the network runs from 172.16.40.0 to "
              "172.16.43.255. Its first usable address is 172.16.40.1, and 1022 addresses are usable in "
              "all.\n\n" + _T156,
  reference="",
  diagram="xxsim")

Q("net.sim.annex-printers",
  type="single_answer",
  question="The printers of the Annex sit in the subnet 192.168.5.64/27, and the router must use the last "
           "usable address of that subnet on e0. Configure e0 with that address and the subnet's mask.",
  answers=[W("[e0_ip_address]192.168.5.94"), W("[e0_subnet_mask]255.255.255.224")],
  explanation="\nThe subnet 192.168.5.64/27 runs to 192.168.5.95, its broadcast address; the last address a "
              "device may use is one below it, 192.168.5.94. The mask of a /27 is 255.255.255.224.\n\n" + _T157,
  reference="",
  diagram="xxsim")

# --- tasks on the lab basicip ------------------------------------------------------------------

Q("net.sim.harbor-hosts",
  type="single_answer",
  question="The branch router Branch in the 19\u201d rack of the Harbor office already has its interfaces "
           "addressed (the simulator opens it as the lab basicip).\nRename it Harbor and give it a static host "
           "table, so that the staff can reach four servers by name:\nHostA1 at 192.0.2.11 and HostA2 at "
           "192.0.2.12 on the office LAN,\nHostB1 at 203.0.113.21 and HostB2 at 203.0.113.22 at the head office.\n"
           "The staff will use these names in ping and telnet sessions started from the router itself, so"
           " keep the interfaces, the passwords and anything else of the lab as it is.",
  answers=[W("hostname=Harbor"), W("host_hosta1=192.0.2.11"), W("host_hosta2=192.0.2.12"),
           W("host_hostb1=203.0.113.21"), W("host_hostb2=203.0.113.22")],
  explanation="\nset host adds one entry of the static host table per name; show hosts lists them. The router "
              "then resolves these names itself, without a name server. The interfaces of the lab stay as they "
              "were.\n\n" + _T125,
  reference="",
  clue=_T125,
  exhibits=["", "basicip"],
  diagram="xxsim")

Q("net.sim.lakeshore",
  type="single_answer",
  question="The router Branch (the simulator opens it as the lab basicip) moves to the Lakeshore site, whose "
           "LAN is 203.0.113.0/25. Rename the router Lakeshore and give e0 the first usable address of the new "
           "LAN; e0 must stay up. Leave s0 as it is.",
  answers=[W("[hostname]Lakeshore"), W("[e0_ip_address_and_subnet_mask]203.0.113.1 255.255.255.128"),
           W("[e0_shutdown_state] false")],
  explanation="\nset address on e0 replaces the lab's old address and mask in one step. The /25 that begins at "
              "203.0.113.0 has the mask 255.255.255.128, and its first usable address is 203.0.113.1.\n\n"
              + _T153,
  reference="",
  clue=_T153,
  exhibits=["", "basicip"],
  diagram="xxsim")

# --- drag and drop, and the dialog lab -----------------------------------------------------------

Q("net.dnd.layer-jobs",
  type="single_answer",
  question="Match each job to the layer of the seven-layer reference model that does it.",
  answers=[W("10")],
  explanation="\nEach layer serves the one above it:\n"
              "Offers network services directly to the programs a user runs: Layer 7: Application\n"
              "Translates, compresses or encrypts data into a form both ends understand: Layer 6: Presentation\n"
              "Opens, manages and closes the dialogue between two applications: Layer 5: Session\n"
              "Splits data into segments and can deliver them reliably from end to end: Layer 4: Transport\n"
              "Chooses a path and forwards packets by logical addresses: Layer 3: Network\n"
              "Builds frames and delivers them by hardware address on the local link: Layer 2: Data link\n"
              "Sends bits as electrical, light or radio signals over the medium: Layer 1: Physical",
  reference="http://study.telvane.example.org/notes/reference-model.htm",
  diagram="xxxdnd")

Q("net.dnd.cables",
  type="single_answer",
  question="Match each connection to the kind of twisted-pair cable it needs; the ports do not adjust to the "
           "cable by themselves. Not every connection is used.",
  answers=[W("11")],
  explanation="\nUnlike devices (a workstation or router to a switch) take a straight-through cable, like "
              "devices (switch to switch, workstation to workstation) a crossover cable, and a terminal's "
              "serial port a rollover cable to the console:\n"
              "A workstation's network card to a switch port: Straight-through cable\n"
              "A router's Ethernet port to a switch port: Straight-through cable\n"
              "Two switches joined port to port: Crossover cable\n"
              "Two workstations joined directly, card to card: Crossover cable\n"
              "A terminal's serial port to a router's console port: Rollover (console) cable\n"
              "A router's serial interface to a leased-line modem: none of the three; it takes a serial "
              "cable",
  reference="",
  diagram="xxxdnd")

Q("net.lab.fixed-address",
  type="single_answer",
  question="The branch workstation must stop taking its address settings from the network and use fixed "
           "ones. Open the workstation's address settings in the simulator and enter what the task asks for.",
  answers=[R("net-a.lab")],
  explanation="\nChoose Use these settings, which enables the fields below it, and enter:\n"
              "Address 192.0.2.25 and Subnet mask 255.255.255.0\n"
              "Default gateway 192.0.2.1, the router of the branch LAN\n"
              "Preferred name server 198.51.100.53 and Alternate name server 198.51.100.54\n"
              "Search domain branch.example\n"
              "The check box for registering the name with the name server plays no part; then press OK.",
  reference="",
  diagram="xxxmssim")
