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
    "Router/config/s0#set description Northfield-HQ\n"
    "Router/config/s0#set address 192.0.2.9 255.255.255.252\n"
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
    "Router/config/e0#set address 198.51.100.1 255.255.255.0\n"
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
    "Lakeshore/config/e0#set address 192.0.2.65 255.255.255.192\n"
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
    "Router/config/e0#set address 203.0.113.94 255.255.255.224\n"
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

# asked by both sets (TELV_801_1 178, SORVEL_6_1 123), each with a session of its own
_REMOTE_ADMIN = ("Make the router ready for remote administration: give it the host name Gateway1, protect admin "
                 "mode with the encrypted password Curlew2, and make the remote terminal lines ask for the "
                 "password Dunlin6.")
_REMOTE_ADMIN_CHECKS = [W("[hostname]Gateway1"), W("[secret_password]Curlew2"), W("[vty_password]Dunlin6"),
                        W("[vty_login]true")]

Q("net.sim.remote-admin",
  type="single_answer",
  question=_REMOTE_ADMIN,
  answers=_REMOTE_ADMIN_CHECKS,
  explanation="\nRemote sessions come in on the terminal lines, which have their own password under access "
              "terminal. A password alone is not enough: set login on makes the lines ask for it. The "
              "encrypted admin password then protects admin mode for remote and local users alike.\n\n" + _T178,
  reference="",
  clue=_T178,
  diagram="xxsim")

Q("net.sim.eastfield",
  type="single_answer",
  question="Prepare the router for the Eastfield office:\ne0 gets the address 198.51.100.1 with the mask "
           "255.255.255.0 and must be up; admin mode is protected by the encrypted password "
           "OspreyOverTheMarsh7; the console asks for the password PloverOnTheSandbar3; the remote terminal "
           "lines ask for the password GreyHeronInTheReeds5.",
  answers=[W("[secret_password]OspreyOverTheMarsh7"), W("[e0_ip_address_and_subnet_mask]198.51.100.1 255.255.255.0"),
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
           "192.0.2.8/30. Configure the router's serial interface s0 with the first usable address of that "
           "subnet, the description Northfield-HQ, and bring the interface up.",
  answers=[W("s0_description=Northfield-HQ"), W("s0_ip_address_and_subnet_mask=192.0.2.9 255.255.255.252"),
           W("s0_shutdown_state=FALSE")],
  explanation="\nA /30 holds four addresses: the subnet 192.0.2.8, the two usable addresses 192.0.2.9 "
              "and 192.0.2.10, one for each end of the link, and the broadcast address 192.0.2.11. The "
              "head office takes the other usable address.\n\n" + _T149,
  reference="",
  clue=_T149,
  diagram="xxsim")

Q("net.sim.workshop-22",
  teaches_addressing=True,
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
  question="The printers of the Annex sit in the subnet 203.0.113.64/27, and the router must use the last "
           "usable address of that subnet on e0. Configure e0 with that address and the subnet's mask.",
  answers=[W("[e0_ip_address]203.0.113.94"), W("[e0_subnet_mask]255.255.255.224")],
  explanation="\nThe subnet 203.0.113.64/27 runs to 203.0.113.95, its broadcast address; the last address a "
              "device may use is one below it, 203.0.113.94. The mask of a /27 is 255.255.255.224.\n\n" + _T157,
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
           "LAN is 192.0.2.64/26. Rename the router Lakeshore and give e0 the first usable address of the new "
           "LAN; e0 must stay up. Leave s0 as it is.",
  answers=[W("[hostname]Lakeshore"), W("[e0_ip_address_and_subnet_mask]192.0.2.65 255.255.255.192"),
           W("[e0_shutdown_state] false")],
  explanation="\nset address on e0 replaces the lab's old address and mask in one step. The /26 that begins at "
              "192.0.2.64 has the mask 255.255.255.192, and its first usable address is 192.0.2.65.\n\n"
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


# --- the second set (SORVEL_6_1): sessions of the device simulator ------------------------------------
# Each transcript is a real session (testsim [basicip] --script FILE --transcript) in one of the shapes
# the set's plan lists: the greeting with blanks before or after it, an empty line or a sentence
# before it, or the first command; the last command typed or the bare prompt at the end.

_S89 = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#routing igrp 120\n"
    "Router/config/igrp-120#add network 198.51.100.0\n"
    "Router/config/igrp-120#end\n"
    "Router#show routing")

_S90 = (
    "Press Enter to Begin  \n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#routing igrp ?\n"
    "  <as>                 An autonomous-system number, 1 to 65535\n"
    "Router/config#routing igrp 45\n"
    "Router/config/igrp-45#add network 172.16.0.0\n"
    "Router/config/igrp-45#end\n"
    "Router#")

_S91 = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#routing rip\n"
    "Router/config/rip#add network 192.0.2.0\n"
    "Router/config/rip#end\n"
    "Router#show settings")

_S92 = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#routing rip\n"
    "Router/config/rip#add network ?\n"
    "  <network>            A network number in dotted decimal, such as 192.0.2.0\n"
    "Router/config/rip#add network 203.0.113.0\n"
    "Router/config/rip#end\n"
    "Router#show routing")

_S93 = (
    "  Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#interface s0\n"
    "Router/config/s0#set discovery off\n"
    "Router/config/s0#exit\n"
    "Router/config#show neighbours")

_S94 = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#interface e0\n"
    "Router/config/e0#set discovery ?\n"
    "  on                   Announce this device and listen\n"
    "  off                  Stay silent\n"
    "Router/config/e0#set discovery off\n"
    "Router/config/e0#end\n"
    "Router#")

_S122 = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#set name Millbrook\n"
    "Millbrook/config#set admin-secret Sandpiper42\n"
    "Millbrook/config#interface s0\n"
    "Millbrook/config/s0#set address 198.51.100.13 255.255.255.252\n"
    "Millbrook/config/s0#up\n"
    "Interface s0 is up.\n"
    "Millbrook/config/s0#end\n"
    "Millbrook#show interfaces s0")

_S123 = (
    " Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#set name Gateway1\n"
    "Gateway1/config#set admin-secret Curlew2\n"
    "Gateway1/config#access terminal\n"
    "Gateway1/config/terminal#set login ?\n"
    "  on                   Ask for the password\n"
    "  off                  Let anyone in\n"
    "Gateway1/config/terminal#set login on\n"
    "Gateway1/config/terminal#set password Dunlin6\n"
    "Gateway1/config/terminal#end")

_S124 = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#set name Oakridge\n"
    "Oakridge/config#set admin-secret Redshank7\n"
    "Oakridge/config#routing rip\n"
    "Oakridge/config/rip#add network 192.0.2.0\n"
    "Oakridge/config/rip#end\n"
    "Oakridge#show routing")

_S125 = (
    "Pinecrest, as the installers set it up from its console:\n"
    "\n"
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#set name Pinecrest\n"
    "Pinecrest/config#set admin-secret Lapwing9\n"
    "Pinecrest/config#routing rip\n"
    "Pinecrest/config/rip#add network 198.51.100.0\n"
    "Pinecrest/config/rip#exit\n"
    "Pinecrest/config#access terminal\n"
    "Pinecrest/config/terminal#set password Nightjar6\n"
    "Pinecrest/config/terminal#set login on")

_S126 = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#routing eigrp 25\n"
    "Router/config/eigrp-25#add network 203.0.113.0\n"
    "Router/config/eigrp-25#add network 198.51.100.0\n"
    "Router/config/eigrp-25#exit\n"
    "Router/config#access terminal\n"
    "Router/config/terminal#set password Shelduck2\n"
    "Router/config/terminal#set login on\n"
    "Router/config/terminal#end\n"
    "Router#")

_S127 = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#set name Redhill\n"
    "Redhill/config#set admin-secret Whimbrel8\n"
    "Redhill/config#interface s0\n"
    "Redhill/config/s0#set address 203.0.113.18 255.255.255.252\n"
    "Redhill/config/s0#up\n"
    "Interface s0 is up.\n"
    "Redhill/config/s0#exit\n"
    "Redhill/config#access terminal\n"
    "Redhill/config/terminal#set password Godwit4\n"
    "Redhill/config/terminal#set login on")

_S128 = (
    "Press Enter to Begin \n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#interface e0\n"
    "Router/config/e0#set address 203.0.113.65 255.255.255.192\n"
    "Router/config/e0#up\n"
    "Interface e0 is up.\n"
    "Router/config/e0#exit\n"
    "Router/config#interface s0\n"
    "Router/config/s0#set framing frame-relay\n"
    "Router/config/s0#set address 198.51.100.6 255.255.255.248\n"
    "Router/config/s0#up")

_S129 = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#set name Ashford\n"
    "Ashford/config#set admin-secret Avocet11\n"
    "Ashford/config#routing igrp 210\n"
    "Ashford/config/igrp-210#add network 192.0.2.0\n"
    "Ashford/config/igrp-210#add network 198.51.100.0\n"
    "Ashford/config/igrp-210#end\n"
    "Ashford#show routing")

_S130 = (
    "\n"
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#set name Westmoor\n"
    "Westmoor/config#set admin-secret Skylark5\n"
    "Westmoor/config#routing rip\n"
    "Westmoor/config/rip#add network 203.0.113.0\n"
    "Westmoor/config/rip#exit\n"
    "Westmoor/config#access terminal\n"
    "Westmoor/config/terminal#set password Teal3\n"
    "Westmoor/config/terminal#set login on\n"
    "Westmoor/config/terminal#")

_S131 = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#routing igrp 300\n"
    "Router/config/igrp-300#add network 203.0.113.0\n"
    "Router/config/igrp-300#exit\n"
    "Router/config#interface s0\n"
    "Router/config/s0#set framing ppp\n"
    "Router/config/s0#set clock 56000\n"
    "Router/config/s0#end\n"
    "Router#show interfaces s0")

_S132 = (
    "Press Enter to Begin  \n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#set name Kingsway\n"
    "Kingsway/config#set admin-secret WrenInTheGorse8\n"
    "Kingsway/config#interface s0\n"
    "Kingsway/config/s0#set address 192.0.2.21 255.255.255.252\n"
    "Kingsway/config/s0#exit\n"
    "Kingsway/config#access terminal\n"
    "Kingsway/config/terminal#set password Godwit5\n"
    "Kingsway/config/terminal#set login on\n"
    "Kingsway/config/terminal#")

_S133 = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#interface s0\n"
    "Router/config/s0#set address 198.51.100.33 255.255.255.252\n"
    "Router/config/s0#set framing hdlc\n"
    "Router/config/s0#set clock ?\n"
    "  <rate>               Bits per second, 1200 to 8000000\n"
    "Router/config/s0#set clock 128000\n"
    "Router/config/s0#up\n"
    "Interface s0 is up.\n"
    "Router/config/s0#end\n"
    "Router#show interfaces s0")

_S134 = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#interface e0\n"
    "Router/config/e0#set address 10.1.1.1 255.255.255.0\n"
    "Router/config/e0#set translation inside\n"
    "Router/config/e0#exit\n"
    "Router/config#interface s0\n"
    "Router/config/s0#set address 192.0.2.5 255.255.255.252\n"
    "Router/config/s0#set translation outside\n"
    "Router/config/s0#exit\n"
    "Router/config#set static-translation 10.1.1.20 203.0.113.5")

_S135 = (
    "Press Enter to Begin \n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#set static-translation 172.16.10.25 203.0.113.25\n"
    "Router/config#interface e0\n"
    "Router/config/e0#set address 172.16.10.1 255.255.255.0\n"
    "Router/config/e0#set translation inside\n"
    "Router/config/e0#exit\n"
    "Router/config#interface s0\n"
    "Router/config/s0#set address 192.0.2.9 255.255.255.252\n"
    "Router/config/s0#set translation outside\n"
    "Router/config/s0#")

_S154 = (
    "Branch>admin\n"
    "Branch#configure\n"
    "Branch/config#routing rip\n"
    "Branch/config/rip#add network 192.0.2.0\n"
    "Branch/config/rip#add network 198.51.100.0\n"
    "Branch/config/rip#show routing")

_FERNHILL = (
    "Press Enter to Begin\n"
    "\n"
    "Router>admin\n"
    "Router#configure\n"
    "Router/config#interface e0\n"
    "Router/config/e0#set address 203.0.113.65 255.255.255.192\n"
    "Router/config/e0#up\n"
    "Interface e0 is up.\n"
    "Router/config/e0#exit\n"
    "Router/config#interface s0\n"
    "Router/config/s0#set framing frame-relay\n"
    "Router/config/s0#set address 198.51.100.6 255.255.255.248\n"
    "Router/config/s0#up\n"
    "Interface s0 is up.\n"
    "Router/config/s0#exit\n"
    "Router/config#routing eigrp 25\n"
    "Router/config/eigrp-25#add network 203.0.113.0\n"
    "Router/config/eigrp-25#add network 198.51.100.0\n"
    "Router/config/eigrp-25#exit\n"
    "Router/config#access terminal\n"
    "Router/config/terminal#set password Shelduck2\n"
    "Router/config/terminal#set login on\n"
    "Router/config/terminal#end\n"
    "Router#")

# --- the second set: routing protocols ---------------------------------------------------------------

Q("net.sim.seaview-igrp",
  type="single_answer",
  question="The router of the Seaview depot joins the company's IGRP routing domain, autonomous system 120. Start "
           "IGRP with that number and make it announce the network 198.51.100.0.",
  answers=[W("[igrp_enabled]true"), W("[igrp_network_1]198.51.100.0"), W("[igrp_as_number]120")],
  explanation="\nrouting igrp takes the autonomous-system number at once and opens the mode of that IGRP process, "
              "where add network names each network the router announces. show routing then reports IGRP as "
              "running, with its number and its networks.\n\n" + _S89,
  reference="",
  clue=_S89,
  diagram="xxsim")

Q("net.sim.millpond-igrp",
  teaches_addressing=True,
  type="single_answer",
  question="Start IGRP on the router of the Millpond warehouse for autonomous system 45, and make it announce the "
           "warehouse network 172.16.0.0. If you are not sure what routing igrp expects after its name, let the "
           "console tell you.",
  answers=[W("[igrp_enabled]true"), W("[igrp_network_1]172.16.0.0"), W("[igrp_as_number]45")],
  explanation="\nA question mark typed after routing igrp lists what may follow: an autonomous-system number from 1 "
              "to 65535, and the words typed so far stay on the line. Once the number is given, the prompt names the "
              "process (igrp-45), and add network puts the class B network 172.16.0.0 into its "
              "announcements.\n\n" + _S90,
  reference="",
  clue=_S90,
  diagram="xxsim")

Q("net.sim.rip-check-settings",
  type="single_answer",
  question="Start RIP on this router and let it announce the network 192.0.2.0. Before you leave the console, read "
           "the result in the settings report that is saved for grading.",
  answers=[W("[rip_enabled]True"), W("[rip_network_1]192.0.2.0")],
  explanation="\nrouting rip takes no number, since the router runs a single RIP process; add network then names "
              "the network to announce. show settings prints the report exactly as it is saved, so rip_enabled=true "
              "and rip_network_1=192.0.2.0 can be read there before the session ends.\n\n" + _S91,
  reference="",
  clue=_S91,
  diagram="xxsim")

Q("net.sim.harbour-street-rip",
  type="single_answer",
  question="The router of the Harbour Street office must run RIP and announce the network 203.0.113.0. Ask the "
           "console in the middle of the command if you are unsure of the form that add network expects.",
  answers=[W("[rip_enabled]true"), W("[rip_network_1]203.0.113.0")],
  explanation="\nTyped after add network, the question mark lists what may follow, a network number in dotted "
              "decimal, and leaves the command on the line to be finished. show routing then lists RIP as running, "
              "with 203.0.113.0 among its networks.\n\n" + _S92,
  reference="",
  clue=_S92,
  diagram="xxsim")

# --- the second set: neighbour discovery --------------------------------------------------------------

Q("net.sim.discovery-provider-line",
  type="single_answer",
  question="The technicians rely on neighbour discovery on the office LAN (e0), but the router must stop "
           "announcing itself over the provider's line on s0. Change only what is needed.",
  answers=[W("[s0_cdp_enabled] false"), W("[e0_cdp_enabled]true")],
  explanation="\nDiscovery is set per interface and runs from the start, so only s0 needs set discovery off; e0 "
              "goes on announcing the router and listening. show neighbours gives the setting of each interface. "
              "Announcements over a line to another organisation would tell outsiders the router's name and "
              "addresses for nothing.\n\n" + _S93,
  reference="",
  clue=_S93,
  diagram="xxsim")

Q("net.sim.discovery-visitors",
  type="single_answer",
  question="This router's e0 serves the visitors' network of a conference centre, and s0 leads to the router of "
           "the main building. Turn neighbour discovery off towards the visitors and keep it running on the link "
           "to the main building.",
  answers=[W("[e0_cdp_enabled]false"), W("[s0_cdp_enabled]true")],
  explanation="\nset discovery followed by a question mark lists its two values: on announces the router and "
              "listens, off keeps the interface silent. Only e0 changes; s0 keeps the setting it has from the "
              "start.\n\n" + _S94,
  reference="",
  clue=_S94,
  diagram="xxsim")

# --- the second set: a router prepared from scratch -----------------------------------------------------

Q("net.sim.millbrook",
  type="multi_answer",
  question="A new branch router is prepared before it is shipped to the Millbrook office. Give it the host name "
           "Millbrook, protect admin mode with the encrypted password Sandpiper42, and address its serial interface "
           "s0 with 198.51.100.13/30, the branch end of the link to the head office, ready for use.",
  answers=[W("[hostname]Millbrook"), W("[secret_password]Sandpiper42"), W("[s0_ip_address]198.51.100.13"),
           W("[s0_subnet_mask]255.255.255.252")],
  explanation="\nThe host name and the encrypted admin password belong to configuration mode itself; the address "
              "is set under interface s0, where the prefix /30 is written as the mask 255.255.255.252, and up puts "
              "the interface into service. show interfaces s0 confirms the address, the mask and the "
              "state.\n\n" + _S122,
  reference="",
  clue=_S122,
  diagram="xxsim")

Q("net.sim.remote-admin-2",
  type="single_answer",
  question=_REMOTE_ADMIN,
  answers=_REMOTE_ADMIN_CHECKS,
  explanation="\nAll four settings are made in one visit to configuration mode. The question mark after set login "
              "shows its two values; with on, the terminal lines ask for the password given under access terminal. "
              "Whether set login or set password comes first makes no difference, as long as both are set.\n\n"
              + _S123,
  reference="",
  clue=_S123,
  diagram="xxsim")

Q("net.sim.oakridge",
  type="single_answer",
  question="Get the Oakridge branch router ready for the routed network: it needs the host name Oakridge and the "
           "encrypted admin password Redshank7, and RIP must announce the branch network 192.0.2.0.",
  answers=[W("[hostname]Oakridge"), W("[secret_password]Redshank7"), W("[rip_enabled]true"),
           W("[rip_network_1]192.0.2.0")],
  explanation="\nThe name and the encrypted password are set in configuration mode; routing rip opens the RIP "
              "mode, where add network names the network. The prompt shows the new name at once, and show routing "
              "lists the network RIP announces.\n\n" + _S124,
  reference="",
  clue=_S124,
  diagram="xxsim")

Q("net.sim.pinecrest",
  type="single_answer",
  question="The support team will look after the Pinecrest router over the network. Set it up: host name "
           "Pinecrest, encrypted admin password Lapwing9, RIP announcing 198.51.100.0, and remote terminal lines "
           "that ask for the password Nightjar6.",
  answers=[W("[hostname]Pinecrest"), W("[secret_password]Lapwing9"), W("[rip_enabled]true"),
           W("[rip_network_1]198.51.100.0"), W("[vty_password]Nightjar6"), W("[vty_login]true")],
  explanation="\nThree places of the console are visited: configuration mode for the name and the encrypted "
              "password, the RIP mode for the network, and access terminal for the password of the remote lines and "
              "set login on, without which the lines would never ask for it. exit leads from the RIP mode back to "
              "configuration mode.\n\n" + _S125,
  reference="",
  clue=_S125,
  diagram="xxsim")

_FERNHILL_EXPLAINED = ("\nThe Fernhill router is set up in two tasks: its interfaces (e0 on the office LAN, s0 on the "
                       "frame relay network with frame relay framing) and its routing with the remote terminal lines "
                       "(EIGRP for autonomous system 25, announcing the office network first, and the terminal "
                       "password). The session below does both; each task is graded on its own settings.\n\n"
                       + _FERNHILL)

Q("net.sim.fernhill-routing",
  type="single_answer",
  question="The Fernhill router is set up in two tasks, and this is the routing one. Start EIGRP for autonomous "
           "system 25 and let it announce the office network 203.0.113.0 first and the frame relay network "
           "198.51.100.0 after it; then make the remote terminal lines ask for the password Shelduck2.",
  answers=[W("[eigrp_network_1]203.0.113.0"), W("[eigrp_enabled]true"), W("[eigrp_as_number]25"),
           W("[vty_password]Shelduck2"), W("[vty_login] true")],
  explanation=_FERNHILL_EXPLAINED,
  reference="",
  clue=_S126,
  diagram="xxsim")

Q("net.sim.fernhill-interfaces",
  type="single_answer",
  question="The Fernhill router is set up in two tasks, and this is the interface one. Give e0 the address "
           "203.0.113.65/26 on the office LAN and s0 the address 198.51.100.6/29 on the frame relay network, use "
           "frame relay framing on s0, and bring both interfaces up.",
  answers=[W("[e0_ip_address]203.0.113.65"), W("[e0_subnet_mask]255.255.255.192"), W("[s0_ip_address]198.51.100.6"),
           W("[s0_subnet_mask]255.255.255.248"), W("[s0_encap]FRAME-RELAY")],
  explanation=_FERNHILL_EXPLAINED,
  reference="",
  clue=_S128,
  diagram="xxsim")

Q("net.sim.redhill",
  type="single_answer",
  question="Before the Redhill router goes to its site, give it the host name Redhill and the encrypted admin "
           "password Whimbrel8, put s0 into service with the address 203.0.113.18/30, and make the remote "
           "terminal lines ask for the password Godwit4.",
  answers=[W("[hostname]Redhill"), W("[secret_password]Whimbrel8"), W("[s0_ip_address]203.0.113.18"),
           W("[s0_subnet_mask]255.255.255.252"), W("[vty_password]Godwit4"), W("[vty_login]true")],
  explanation="\nThe serial interface needs both its address and up; the mask of a /30 is 255.255.255.252. exit "
              "leads from the interface back to configuration mode, where access terminal opens the settings of the "
              "remote lines: their password, and set login on so that they ask for it.\n\n" + _S127,
  reference="",
  clue=_S127,
  diagram="xxsim")

Q("net.sim.ashford",
  type="single_answer",
  question="The Ashford router joins IGRP autonomous system 210. Give it the host name Ashford and the encrypted "
           "admin password Avocet11, and make IGRP announce its LAN network 192.0.2.0 first and its WAN network "
           "198.51.100.0 second.",
  answers=[W("[hostname]Ashford"), W("[secret_password]Avocet11"), W("[igrp_network_1]192.0.2.0"),
           W("[igrp_network_2]198.51.100.0"), W("[igrp_enabled]true"), W("[igrp_as_number]210")],
  explanation="\nOne IGRP process announces as many networks as add network names, in the order they are added; "
              "show routing lists them with the process's autonomous-system number.\n\n" + _S129,
  reference="",
  clue=_S129,
  diagram="xxsim")

Q("net.sim.westmoor",
  type="single_answer",
  question="Westmoor's router is to be run remotely from the head office. Name it Westmoor, protect admin mode "
           "with the encrypted password Skylark5, have RIP announce 203.0.113.0, and let the remote terminal lines "
           "ask for the password Teal3.",
  answers=[W("[hostname]Westmoor"), W("[secret_password]Skylark5"), W("[rip_enabled]true"),
           W("[rip_network_1]203.0.113.0"), W("[vty_password]Teal3"), W("[vty_login]true")],
  explanation="\nRemote administration needs both parts of access terminal: the password and set login on. RIP "
              "runs as one process, started with routing rip. The session may end where it stands: the settings "
              "are saved when the simulator closes.\n\n" + _S130,
  reference="",
  clue=_S130,
  diagram="xxsim")

Q("net.sim.training-room-igrp",
  type="single_answer",
  question="Two routers of the training room are joined back to back by a serial cable, and this router holds "
           "its DCE end. Give the link a clock of 56000 bit/s and PPP framing on s0, and start IGRP for autonomous "
           "system 300 announcing the network 203.0.113.0.",
  answers=[W("[igrp_network_1]203.0.113.0"), W("[igrp_enabled] true"), W("[igrp_as_number]300"),
           W("[s0_encap]PPP"), W("[s0_clock_rate]56000")],
  explanation="\nset clock belongs to the interface at the DCE end of the cable, and set framing ppp must match "
              "the framing of the other router. IGRP is started with its autonomous-system number and told which "
              "network to announce; show interfaces s0 confirms the framing and the clock.\n\n" + _S131,
  reference="",
  clue=_S131,
  diagram="xxsim")

Q("net.sim.kingsway",
  type="single_answer",
  question="Prepare the Kingsway router: host name Kingsway, encrypted admin password WrenInTheGorse8, remote "
           "terminal lines asking for the password Godwit5, and s0 addressed with 192.0.2.21/30. The provider "
           "delivers the line next week, so leave s0 shut down.",
  answers=[W("[hostname]Kingsway"), W("[secret_password]WrenInTheGorse8"), W("[s0_ip_address]192.0.2.21"),
           W("[s0_subnet_mask]255.255.255.252"), W("[vty_password]Godwit5"), W("[vty_login]true")],
  explanation="\nAn interface can be addressed while it is shut down: set address stores the address and mask, "
              "and the interface stays down because up is not typed. The remote terminal lines get their password "
              "and set login on under access terminal.\n\n" + _S132,
  reference="",
  clue=_S132,
  diagram="xxsim")

Q("net.sim.laboratory-link",
  type="single_answer",
  question="This router's s0 is the DCE end of a new serial link to the laboratory. Address it with "
           "198.51.100.33/30, give the link a clock of 128000 bit/s, state HDLC framing explicitly to match the "
           "router at the other end, and bring the interface up.",
  answers=[W("[s0_clock_rate]128000"), W("[s0_ip_address]198.51.100.33"), W("[s0_subnet_mask]255.255.255.252"),
           W("[s0_encap]HDLC")],
  explanation="\nThe question mark after set clock gives the range of rates that the interface takes; 128000 is "
              "one of them. HDLC is the framing a serial interface starts with, so set framing hdlc changes nothing "
              "here but states the choice in the configuration.\n\n" + _S133,
  reference="",
  clue=_S133,
  diagram="xxsim")

# --- the second set: address translation ---------------------------------------------------------------

Q("net.sim.publish-web-server",
  teaches_addressing=True,
  type="single_answer",
  question="The office publishes its web server to the internet. Configure address translation: e0, "
           "10.1.1.1/24, is the inside interface; s0, 192.0.2.5/30, the outside one; and the web server 10.1.1.20 "
           "appears outside as 203.0.113.5. Leave the interfaces shut down until tonight's cut-over.",
  answers=[W("e0_ip_address_and_subnet_mask=10.1.1.1 255.255.255.0"),
           W("s0_ip_address_and_subnet_mask=192.0.2.5 255.255.255.252"), W("e0_nat_inside=true"),
           W("s0_nat_outide=true"), W("ip_nat_inside_source_static=10.1.1.20_203.0.113.5")],
  explanation="\nEach interface takes its address and its side of the translation; the static translation itself "
              "is set in configuration mode, with the inside address first and the outside address second. Packets "
              "from the server that leave through s0 then carry 203.0.113.5, and packets sent to 203.0.113.5 reach "
              "the server.\n\n" + _S134,
  reference="",
  clue=_S134,
  diagram="xxsim")

Q("net.sim.publish-mail-server",
  teaches_addressing=True,
  type="single_answer",
  question="A mail server at 172.16.10.25 must be reachable from the internet as 203.0.113.25. Add that static "
           "translation, then make e0 (172.16.10.1/24, the office LAN) the inside interface and s0 (192.0.2.9/30, "
           "the provider link) the outside one. Keep both interfaces down until the change window opens.",
  answers=[W("e0_ip_address_and_subnet_mask=172.16.10.1 255.255.255.0"),
           W("s0_ip_address_and_subnet_mask=192.0.2.9 255.255.255.252"), W("e0_nat_inside= True"),
           W("s0_nat_outide=true"), W("ip_nat_inside_source_static=172.16.10.25_203.0.113.25")],
  explanation="\nThe static translation may be set before the interfaces get their sides: it takes effect for "
              "packets that pass from an inside to an outside interface. show translations would list e0 as inside, "
              "s0 as outside and the one static pair.\n\n" + _S135,
  reference="",
  clue=_S135,
  diagram="xxsim")

# --- the second set: tasks on the lab basicip, and in words ----------------------------------------------

Q("net.sim.branch-rip",
  type="single_answer",
  question="The router Branch (the simulator opens it as the lab basicip) must share its routes with the head "
           "office over RIP. Start RIP, announce the network of the branch LAN first and then that of the serial "
           "link, and keep every other setting of the lab.",
  answers=[W("rip_enabled= true"), W("rip_network_1=192.0.2.0")],
  explanation="\nThe lab's e0 is 192.0.2.1/24 and its s0 198.51.100.1/30, so RIP announces the networks 192.0.2.0 "
              "and 198.51.100.0, in that order. show routing works in the RIP mode too.\n\n" + _S154,
  reference="",
  clue=_S154,
  exhibits=["", "basicip"],
  diagram="xxsim")

Q("net.sim.prefix-to-mask",
  type="single_answer",
  question="The lab LAN on e0 has been given a /28, and the router takes the address 203.0.113.20 in it. Configure "
           "e0 with that address and the mask that matches the prefix.",
  answers=[R("[e0_ip_address]203.0.113.20"), R("[e0_subnet_mask]255.255.255.240")],
  explanation="A /28 sets the first 28 of the 32 bits of the mask, leaving 4 host bits, so the last octet is 11110000 "
              "in binary, 240, and the mask is 255.255.255.240. The subnet runs from 203.0.113.16 to 203.0.113.31, so "
              "203.0.113.20 is a host address in it and set address under interface e0 accepts it with this mask.",
  reference="",
  diagram="xxsim")

# --- the second set: drag and drop ------------------------------------------------------------------

Q("net.dnd.address-classes",
  type="single_answer",
  question="Match each first-octet range and each default mask to its IPv4 address class. Two items belong to no "
           "class of the exercise.",
  answers=[W("6")],
  explanation="\nThe first octet alone gives the class of an address, and classes A to C each have a default "
              "mask:\n"
              "First octet 1 to 126: Class A\n"
              "Default mask 255.0.0.0: Class A\n"
              "First octet 128 to 191: Class B\n"
              "Default mask 255.255.0.0: Class B\n"
              "First octet 192 to 223: Class C\n"
              "Default mask 255.255.255.0: Class C\n"
              "First octet 224 to 239: Class D\n"
              "Addresses a multicast group, not a single host: Class D\n"
              "First octet 127, kept for loopback tests: none; it is set apart for testing a host's own software\n"
              "First octet 240 to 255, kept for experiments: none; it lies above the multicast range",
  reference="",
  diagram="xxxdnd")

Q("net.dnd.tcp-connection",
  type="single_answer",
  question="Put in order the steps by which a client and a server open, use and close a TCP connection. One of the "
           "items is no step of TCP.",
  answers=[W("1")],
  explanation="\nIn the order they happen:\n"
              "The client sends a segment with SYN set and its first sequence number\n"
              "The server answers with SYN and ACK set, acknowledging the client's number\n"
              "The client acknowledges the server's sequence number with ACK\n"
              "Both sides send data and acknowledge what they receive\n"
              "One side sends FIN to close its direction of the connection\n"
              "Left out: The server broadcasts the client's address to the whole segment. A TCP connection "
              "concerns its two hosts only.",
  reference="",
  diagram="xxxdnd")

Q("net.dnd.fault-layers",
  type="single_answer",
  question="Match each network problem to the layer in which its cause lies.",
  answers=[W("2")],
  explanation="\nWorking up from the cable:\n"
              "The link light stays off after the cable is plugged in: Physical layer\n"
              "A copper run is far longer than the medium allows; signals arrive too weak: Physical layer\n"
              "The two ends of a serial link use different framing protocols: Data link layer\n"
              "Two hosts on one segment have the same hardware address: Data link layer\n"
              "A workstation reaches its own subnet but nothing beyond it: wrong default gateway: Network layer\n"
              "Two hosts on one subnet were given the same IP address: Network layer\n"
              "Ping to a server works, but a filter drops everything sent to its web port: Transport layer",
  reference="",
  diagram="xxxdnd")

Q("net.dnd.service-ports",
  type="single_answer",
  question="Match each port to the service that listens on it by default. One port belongs to none of the services "
           "shown.",
  answers=[W("3")],
  explanation="\nThe well-known ports of these services:\n"
              "TCP 21: File transfer (FTP), control connection\n"
              "TCP 23: Remote terminal (Telnet)\n"
              "TCP 25: Sending mail (SMTP)\n"
              "UDP 53: Name lookups (DNS)\n"
              "UDP 69: Trivial file transfer (TFTP)\n"
              "TCP 80: Web pages (HTTP)\n"
              "TCP 110: none of these; it is where a mail program fetches its messages (POP3)",
  reference="",
  diagram="xxxdnd")

Q("net.dnd.data-units",
  type="single_answer",
  question="A host sends a web page. Put the units its data becomes in the order the sending host makes them, from "
           "the application down to the wire.",
  answers=[W("4")],
  explanation="\nEach layer wraps what the layer above hands it:\n"
              "Data, as the application writes it\n"
              "Segments, once the transport layer adds its header with the ports\n"
              "Packets, once the network layer adds the IP addresses\n"
              "Frames, once the data link layer adds hardware addresses and a check sequence\n"
              "Bits, as the physical layer puts them on the medium",
  reference="",
  diagram="xxxdnd")

Q("net.dnd.device-layers",
  type="single_answer",
  question="Match each device to the layer at which it makes its forwarding decisions.",
  answers=[W("5")],
  explanation="\nBy what each device reads before it forwards:\n"
              "Hub: Layer 1: Physical, since it repeats bits to every port\n"
              "Repeater: Layer 1: Physical, since it only regenerates the signal\n"
              "Switch: Layer 2: Data link, since it reads MAC addresses\n"
              "Bridge: Layer 2: Data link, as a switch with few ports does\n"
              "Router: Layer 3: Network, since it reads IP addresses\n"
              "Multilayer switch routing between VLANs: Layer 3: Network, since it routes as a router does",
  reference="",
  diagram="xxxdnd")
