# Networking: the console of the practice router (modes and prompts, help and abbreviations, errors,
# passwords and the ways in, interfaces, the host table, routing processes, address translation,
# neighbour discovery). Commands: NETWORK_GLOSSARY.md and tools/testsim/README.md.

# --- modes, prompts and help ------------------------------------------------------------------

Q("net.cli.config-mode-settings",
  type="single_answer",
  question="Which of these does the practice router let you set directly in configuration mode, at the "
           "prompt Router/config#, without first entering an interface or a way in?",
  answers=[W("An interface's address and mask"),
           W("The clock rate of the serial link"),
           W("The framing protocol of the serial link"),
           R("The host name & the static host table"),
           W("The neighbour discovery of e0"),
           W("The password of the console port")],
  explanation="\n"
              "Configuration mode holds the settings of the whole device: the host name (set name), the admin "
              "passwords, the static host table (set host) and the static translation.\n"
              "\n"
              "Settings of one interface are made after interface e0 or interface s0, and those of a way in after "
              "access console or access terminal.\n"
              "\n"
              "The prompt always says where you are, so Router/config/s0# is the place for the serial link's clock "
              "and framing.",
  reference="")

Q("net.cli.prompt-serial-mode",
  type="single_answer",
  question="The practice router is named Edge1. Which prompt does it show while you configure its serial "
           "interface?",
  answers=[W("Edge1>"),
           W("Edge1#"),
           W("Edge1/config#"),
           R("Edge1/config/s0#"),
           W("Edge1(s0)#"),
           W("s0/config/Edge1#")],
  explanation="\nThe prompt begins with the host name and shows the path to where you are:\n"
              "Edge1> user mode,\n"
              "Edge1# admin mode,\n"
              "Edge1/config# configuration mode,\n"
              "Edge1/config/s0# the serial interface, reached with interface s0.\n\n"
              "Reading the prompt before typing avoids setting a value in the wrong place.",
  reference="http://study.telvane.example.org/notes/console-modes.htm")

Q("net.cli.enter-admin",
  type="single_answer",
  question="The console shows Router> after you pressed Enter at the greeting. Which command takes you to "
           "admin mode?",
  answers=[R("admin"),
           W("enable"),
           W("login"),
           W("configure")],
  explanation="\n"
              "Router> is user mode, where only a few show commands work. admin enters admin mode (Router#) and asks "
              "for the admin password first when one is set.\n"
              "\n"
              "configure works only in admin mode, never at Router>; enable and login are no commands of the practice"
              " router, so the console answers them with an error line beginning with %.",
  reference="http://study.telvane.example.org/notes/console-modes.htm#admin")

Q("net.cli.end-to-admin",
  type="single_answer",
  question="You are at the prompt Router/config/e0#. Which single command takes you straight back to admin "
           "mode?",
  answers=[W("exit, typed once"),
           W("quit"),
           W("logout"),
           W("disable"),
           W("return"),
           R("end")],
  explanation="\n"
              "end leaves every configuration level at once and returns to admin mode (Router#). exit goes back one "
              "level only: from Router/config/e0# to Router/config#, and a second exit to Router#.\n"
              "\n"
              "quit, logout, disable and return are no commands of the practice router.\n"
              "\n"
              "From Router# a further exit leads to user mode, Router>, and exit there ends the session.",
  reference="")

Q("net.cli.question-mark",
  type="single_answer",
  question="In configuration mode you type set followed by a blank and a question mark. What does the "
           "console do?",
  answers=[R("It lists the words that can follow set here and keeps set on the line"),
           W("It erases the line and shows the help text of the whole console instead"),
           W("It lists every command of every mode of the router"),
           W("It runs set with empty values and reports an error"),
           W("It shows the settings that set has changed so far"),
           W("It repeats the last set command that was typed")],
  explanation="\n"
              "The question mark is context help: it lists what may be typed at that point, each word with a short "
              "note, and puts the line back as typed, so you can go on.\n"
              "\n"
              "After set it lists name, admin-password, admin-secret, host and the other words that set accepts here.\n"
              "\n"
              "After part of a word (se?) it lists the words that begin so. help, by contrast, explains how the "
              "console works.\n"
              "\n"
              "At Router> the question mark lists the few commands of user mode.",
  reference="http://study.telvane.example.org/notes/console-help.htm")

Q("net.cli.abbreviation",
  type="single_answer",
  question="At the prompt Router# you type conf and press Enter. What happens?",
  answers=[R("The console runs configure, since conf can only mean that word here"),
           W("The console asks which command you meant"),
           W("The console treats it as a new command and stores it"),
           W("The console refuses it: commands must be typed in full"),
           W("The console runs configure only after you press Tab twice"),
           W("The console runs it as the show config command")],
  explanation="\n"
              "A word may be shortened as long as it stays unique where it is typed.\n"
              "\n"
              "In admin mode the only word beginning with conf is configure, so conf runs it and the prompt becomes "
              "Router/config# (at Router> the same word would be refused).\n"
              "\n"
              "Tab completes the shortened word on the line, but it is not needed for the command to run.",
  reference="http://study.telvane.example.org/notes/console-help.htm#abbreviations")

Q("net.cli.ambiguous",
  type="single_answer",
  question="At the prompt Router/config# you type s and press Enter. The console answers:\n"
           "% \"s\" is ambiguous: it could be set, show.\n"
           "What should you do?",
  answers=[R("Type enough letters to make the word unique, such as se or sh"),
           W("Turn on abbreviations with a configuration command"),
           W("Enter admin mode again, because the command was typed in the wrong mode"),
           W("Save the configuration, then repeat the command"),
           W("Type the command in capital letters"),
           W("Press Enter again to accept the first word offered")],
  explanation="\n"
              "Both set and show begin with s in configuration mode, so the console cannot tell which one you meant "
              "and refuses the line.\n"
              "\n"
              "Two letters (se, sh) are enough here; the question mark after the letters shows the words they can "
              "become.\n"
              "\n"
              "A refused command changes nothing, so you can simply type it again.",
  reference="http://study.telvane.example.org/notes/console-help.htm#ambiguous")

Q("net.cli.percent-lines",
  type="single_answer",
  question="After a command, the console prints a line beginning with %. What does such a line tell you?",
  answers=[W("The command worked and saved the settings"),
           W("The command is still running in the background"),
           R("The command was refused and nothing was changed"),
           W("The command worked but needs a restart to take effect")],
  explanation="\n"
              "Every error message of the console begins with %: an unknown or ambiguous word, a value that is not "
              "allowed, a command typed in the wrong mode.\n"
              "\n"
              "The command is refused as a whole, so the settings stay as they were.\n"
              "\n"
              "Read the line: it names what was wrong, for example \"A description is at most 40 characters.\"\n"
              "\n"
              "Even a command typed at the wrong prompt, such as configure at Router>, gets such a line.",
  reference="http://study.telvane.example.org/notes/console-errors.htm")

Q("net.cli.name-rule",
  type="single_answer",
  question="In configuration mode the command set name 1stFloor is refused. Why?",
  answers=[W("A host name may not hold capital letters"),
           R("A host name must begin with a letter"),
           W("A host name can only be set in admin mode"),
           W("A host name must be at least ten characters long"),
           W("A host name must end with a digit"),
           W("A host name must first be cleared with clear name")],
  explanation="\n"
              "A host name of the practice router begins with a letter, followed by up to 23 letters, digits or "
              "hyphens.\n"
              "\n"
              "1stFloor begins with a digit, so the console refuses it; Floor1 or First-Floor would be accepted.\n"
              "\n"
              "Capital letters are kept as typed, and set name replaces the old name without a clear first.\n"
              "\n"
              "After set name the prompt changes at once, as in Floor1/config#; after two exit commands it reads "
              "Floor1>.",
  reference="")

# --- passwords and the ways in ----------------------------------------------------------------

Q("net.cli.secret-wins",
  type="single_answer",
  question="A router has both an admin-password and an admin-secret set, to different words. Which word does "
           "the admin command ask for?",
  answers=[W("Either of the two; both are accepted"),
           R("The admin-secret, which takes the place of the plain one"),
           W("The admin-password, because it was the first to be set"),
           W("Neither: with two passwords set, admin mode is locked")],
  explanation="\n"
              "When both are set, admin asks for the encrypted one, the admin-secret; the plain admin-password is "
              "then ignored.\n"
              "\n"
              "Removing the secret (clear admin-secret) makes the plain one count again.\n"
              "\n"
              "The plain password shows in clear text in show config, which is why the secret is the one to use.\n"
              "\n"
              "Typed at the prompt Router>, admin then answers with \"Password:\" and waits for the secret.",
  reference="http://study.telvane.example.org/notes/passwords.htm",
  tutor="313-314")

Q("net.cli.console-login",
  type="single_answer",
  question="An administrator gave the console port a password under access console, but people who connect "
           "to the console are never asked for it. What is missing?",
  answers=[W("A second password under access terminal"),
           W("An admin-secret, which the console needs first"),
           R("set login on under access console"),
           W("A restart of the router to load the password"),
           W("The up command on the console port")],
  explanation="\n"
              "A way in asks for its password only when login is on. set password gives the console its password; set"
              " login on, under access console too, makes the console ask for it when a session begins.\n"
              "\n"
              "The terminal lines have settings of their own, and no restart is needed: the next session asks.\n"
              "\n"
              "The same pair of settings, set password <password> and set login on, serves the terminal lines under "
              "access terminal.",
  reference="http://netprimer.example.com/topics/console-access.html    see the examples")

Q("net.cli.why-secret",
  type="single_answer",
  question="Why should admin mode be protected with set admin-secret rather than with set "
           "admin-password?",
  answers=[R("The secret is kept encrypted, so show config shows only a hash"),
           W("The secret may hold blanks and the plain password may not"),
           W("The secret also protects the console port and the terminal lines"),
           W("The secret is asked for in user mode as well"),
           W("The secret is the only one that survives a restart")],
  explanation="\n"
              "The plain admin-password is kept as typed, and anyone who sees the output of show config, or a printed"
              " copy of it, can read it.\n"
              "\n"
              "The admin-secret is kept encrypted: show config prints a hash from which the word cannot simply be "
              "read.\n"
              "\n"
              "Neither password may hold blanks, and each protects admin mode only: the ways in have their own "
              "passwords.",
  reference="http://study.telvane.example.org/notes/passwords.htm#secret")

Q("net.cli.terminal-lines",
  type="single_answer",
  question="Users will reach the router over the network with remote terminal sessions. Where are the "
           "password and the login setting for those sessions configured?",
  answers=[R("Under access terminal"),
           W("Under interface e0, the interface they come in on"),
           W("With set admin-secret in configuration mode"),
           W("Under access console"),
           W("With set host in configuration mode")],
  explanation="\n"
              "Remote sessions come in on the terminal lines, whose settings are under access terminal: set password "
              "and set login on.\n"
              "\n"
              "The console port, under access console, serves only the cable plugged into it.\n"
              "\n"
              "The interface a session arrives on does not matter; the admin-secret protects admin mode after the "
              "login.\n"
              "\n"
              "A remote user who logs in lands at Router>, like a user at the console.",
  reference="")

Q("net.cli.admin-asks-password",
  type="single_answer",
  question="An admin-secret has been set. A user at the prompt Router> types admin. What happens next?",
  answers=[W("The router enters admin mode at once, since the user is already logged in"),
           R("The router asks \"Password:\" and enters admin mode only for the secret"),
           W("The router shows the secret's hash and asks the user to confirm it"),
           W("The router asks for the console password again"),
           W("The router refuses admin until the user ends the session"),
           W("The router enters configuration mode directly")],
  explanation="\n"
              "With an admin password set, admin asks for it before Router> becomes Router#.\n"
              "\n"
              "What is typed after \"Password:\" is not shown. A wrong word leaves the user in user mode.\n"
              "\n"
              "The console password (when login is on) is asked at the start of a session, not by admin.\n"
              "\n"
              "The secret is set with set admin-secret <password> in configuration mode; show config then shows only "
              "its hash.",
  reference="http://study.telvane.example.org/notes/passwords.htm#admin")

Q("net.cli.exit-user-mode",
  type="single_answer",
  question="A user at the console types exit at the prompt Router>. The console's password is set and "
           "login is on. What does the next user at that console see?",
  answers=[W("The prompt Router#, since the session stayed open"),
           W("The prompt Router/config#"),
           W("The prompt Router> without any question"),
           W("A message that the console is locked until a restart"),
           W("The admin password being asked at once"),
           R("The greeting, then the console password being asked")],
  explanation="\n"
              "exit in user mode ends the session: the console goes back to its greeting.\n"
              "\n"
              "The next session begins with the console's password, because login is on; only then does Router> "
              "appear.\n"
              "\n"
              "Ending the session this way keeps the next person at the console from using the one left open.\n"
              "\n"
              "The greeting \"Press Enter to Begin\" marks the start of a new session; after the password comes "
              "Router>.",
  reference="http://study.telvane.example.org/notes/console-access.htm")

# --- interfaces ------------------------------------------------------------------------------

Q("net.cli.subnet-number-refused",
  type="single_answer",
  question="On e0 the command set address 192.0.2.64 255.255.255.192 is refused with the message:\n"
           "% 192.0.2.64 is the number of its subnet, not a host address.\n"
           "Which address of that subnet would be accepted?",
  answers=[W("192.0.2.127"),
           R("192.0.2.65"),
           W("192.0.2.128"),
           W("192.0.2.63")],
  explanation="\n"
              "The mask 255.255.255.192 is a /26, and 192.0.2.64 is the first address of the subnet 192.0.2.64 to "
              "192.0.2.127: the subnet's own number.\n"
              "\n"
              "Host addresses run from 192.0.2.65 to 192.0.2.126; 192.0.2.127 is the broadcast address.\n"
              "\n"
              "192.0.2.63 and 192.0.2.128 belong to the neighbouring subnets.",
  reference="")

Q("net.cli.interface-starts-down",
  type="single_answer",
  question="On a new router, e0 has just been given its address and mask, and the cable to the switch is "
           "plugged in. show interfaces still reports e0 as down. What is missing?",
  answers=[W("A description, without which the interface stays down"),
           W("A clock rate on e0"),
           W("A routing process that announces e0's network"),
           W("A second address on the same interface"),
           W("The save command"),
           R("The up command under interface e0")],
  explanation="\n"
              "On a new router every interface is down (shut down) until someone types up under it.\n"
              "\n"
              "Setting an address does not bring it up by itself, so the interface stays silent however good its "
              "cable is.\n"
              "\n"
              "A clock rate is a matter of the serial link's DCE end, and routing needs the interface up, not the "
              "other way round.",
  reference="")

Q("net.cli.serial-only",
  type="multi_answer",
  question="Which two settings of the practice router can be made on the serial interface s0 but not on the "
           "Ethernet interface e0? (Choose two.)",
  answers=[W("set description"),
           R("set clock"),
           W("set address"),
           R("set framing")],
  explanation="\n"
              "The clock rate and the framing protocol belong to serial links: the DCE end gives the clock, and both "
              "ends must use the same framing (HDLC, PPP or frame relay).\n"
              "\n"
              "Ethernet has neither.\n"
              "\n"
              "Every interface takes an address and a description.\n"
              "\n"
              "On the practice router the two commands read set clock <rate> and set framing <protocol>, both at the "
              "prompt Router/config/s0#.",
  reference="http://study.telvane.example.org/notes/serial-links.htm")

Q("net.cli.clock-rates",
  type="single_answer",
  question="On the DCE end of a serial link you set the clock rate with set clock. Which of these values "
           "does the practice router accept?",
  answers=[W("64001"),
           W("60000"),
           W("100000"),
           R("64000"),
           W("65536")],
  explanation="\n"
              "The clock rate is set with set clock <rate>, and only standard rates are accepted, among them 56000, "
              "64000, 128000 and 2000000 bits per second.\n"
              "\n"
              "Any other value is refused with a message that lists the accepted rates.\n"
              "\n"
              "The rate is given in bits per second, so 64000 is 64 kbit/s, the rate of one digital telephone "
              "channel.",
  reference="http://study.telvane.example.org/notes/serial-links.htm#clock",
  clue="Think of 64 kbit lines")

# asked by both sets (TELV_801_1 63, SORVEL_6_1 47), with answers and explanations of their own
_DCE_CLOCK = ("Two routers are joined back to back by a serial cable with a DCE end and a DTE end. On which "
              "router must set clock be typed?")

Q("net.cli.dce-clock",
  type="single_answer",
  question=_DCE_CLOCK,
  answers=[R("On the router at the DCE end"),
           W("On both routers, with the same rate"),
           W("On the router at the DTE end"),
           W("On neither: serial links take their clock from the Ethernet")],
  explanation="\n"
              "On a serial link one end gives the clock and the other takes it.\n"
              "\n"
              "The end that gives it is the DCE (normally the provider's modem or line unit); in a back-to-back lab "
              "the router plugged into the DCE end of the cable plays that part and needs set clock.\n"
              "\n"
              "The DTE end takes the clock it receives, so a rate set there has no effect.",
  reference="http://study.telvane.example.org/notes/serial-links.htm#dce")

Q("net.cli.dce-clock-2",
  type="single_answer",
  question=_DCE_CLOCK,
  answers=[W("On the router at the DTE end"),
           W("On both routers, with the same rate"),
           W("On the router whose serial address is the higher one"),
           R("On the router at the DCE end"),
           W("On whichever router was set up first")],
  explanation="\nThe cable decides: its DCE end gives the clock that times every bit on the link, so the router "
              "plugged into that end needs set clock, and the DTE end follows it. The ends of a lab cable are "
              "marked, and a router can tell which end it holds.\n"
              "Without a clock at the DCE end the interfaces come up, but the line protocol stays \"down\". On a "
              "provider's line the line unit is the DCE, and neither router sets a clock.",
  reference="http://www.telvane.example.org/tx0-816/practice-router.htm#clock")

Q("net.cli.framing-mismatch",
  type="single_answer",
  question="A serial link between two routers is cabled, addressed and up at both ends, yet no data passes. "
           "One router's s0 uses HDLC and the other's PPP. What is the fix?",
  answers=[W("Give both ends a clock rate"),
           W("Give both ends of the link the same address"),
           W("Turn off neighbour discovery on both ends"),
           W("Swap the DCE and DTE ends of the cable"),
           R("Set the same framing protocol on both ends"),
           W("Give the link a /24 instead of a /30")],
  explanation="\n"
              "The framing protocol decides how frames are built on the serial line.\n"
              "\n"
              "An HDLC end cannot read PPP frames, nor the other way round, so the link carries nothing however well "
              "the rest is set up.\n"
              "\n"
              "set framing ppp on the HDLC end (or hdlc on the PPP end) cures it. The practice router uses HDLC until"
              " told otherwise.",
  reference="")

Q("net.cli.description-length",
  type="single_answer",
  question="The command set description Link to the warehouse loading dock, second floor is refused. What is "
           "wrong with it?",
  answers=[W("A description may not hold blanks"),
           W("A description can only be set on the serial interface"),
           R("A description is at most 40 characters long"),
           W("A description must be set in admin mode")],
  explanation="\n"
              "The description is free text of up to 40 characters; this one is longer, so the console refuses it "
              "with \"A description is at most 40 characters.\" Blanks inside are fine, and every interface takes a "
              "description.\n"
              "\n"
              "A short description such as \"Warehouse dock link\" says the same.\n"
              "\n"
              "The command takes the form set description <text>, and clear description removes the text again.",
  reference="http://study.telvane.example.org/notes/interfaces.htm#description")

Q("net.cli.administratively-down",
  type="single_answer",
  question="A diagram of a path shows a router's serial interface as \"administratively down\". What does that "
           "state mean?",
  answers=[W("The cable of the interface is unplugged"),
           W("The router at the far end of the link has failed"),
           W("The interface has no address yet"),
           R("Someone shut the interface down with a command")],
  explanation="\n"
              "An interface is administratively down when it has been shut down on purpose, with down on the practice"
              " router (or because a new interface starts that way).\n"
              "\n"
              "It sends and receives nothing until up is typed.\n"
              "\n"
              "A missing cable or a failed far end leaves the interface up but without a working link, which is a "
              "different state.",
  reference="http://study.telvane.example.org/notes/interfaces.htm#states")

# --- host table, routing processes, translation, neighbours -----------------------------------------

Q("net.cli.host-table",
  type="single_answer",
  question="An administrator types set host fileserver 192.0.2.9 in configuration mode. What can the "
           "router do afterwards?",
  answers=[W("Hand out 192.0.2.9 to a host called fileserver by DHCP"),
           W("Register fileserver with the name servers of the network"),
           W("Forward packets for fileserver to the next router"),
           W("Translate 192.0.2.9 into a public address"),
           R("Use the name fileserver in its own commands instead of 192.0.2.9"),
           W("Answer the hosts of the LAN that ask it for the address of fileserver")],
  explanation="\n"
              "set host <name> <address> adds an entry to the router's static host table: the router itself can then "
              "use the name where it would use the address, for example in a ping. show hosts lists the entries.\n"
              "\n"
              "The table serves the router only.\n"
              "\n"
              "Hosts of the LAN still ask their name server, and nothing is registered or translated.",
  reference="http://study.telvane.example.org/notes/host-table.htm")

Q("net.cli.show-hosts",
  type="single_answer",
  question="Which command lists the entries of the practice router's static host table?",
  answers=[W("show config hosts"),
           W("show names"),
           R("show hosts"),
           W("show table")],
  explanation="\n"
              "show hosts prints one line per entry of the static host table, with the name and the address, or says "
              "that the table is empty.\n"
              "\n"
              "show config shows the entries too, as the set host commands that made them, among all the other "
              "settings.\n"
              "\n"
              "Each entry comes from one command of the form set host <name> <address>, and clear host <name> removes"
              " it again. show hosts also works in user mode, at Router>.",
  reference="")

Q("net.cli.rip-network",
  teaches_addressing=True,
  type="single_answer",
  question="The router's e0 has the address 10.1.2.1/24, and RIP must announce that network. Which value "
           "does add network take, at the prompt Router/config/rip#?",
  answers=[W("10.1.2.1, the interface's own address"),
           W("255.255.255.0, the interface's mask"),
           W("10.1.2.255, the broadcast address of the interface's subnet"),
           R("10.0.0.0, the classful network that holds the interface"),
           W("e0, the name of the interface")],
  explanation="\n"
              "add network <network> names a network that is directly connected to the router; RIP then runs on the "
              "interfaces in it and announces it.\n"
              "\n"
              "The value is the network number in dotted decimal, and RIP, a classful protocol, takes the class "
              "boundary: 10.1.2.1 lies in the class A network 10.0.0.0.\n"
              "\n"
              "An interface name or a mask is no network number.",
  reference="")

Q("net.cli.igrp-same-as",
  type="single_answer",
  question="Two neighbouring routers run IGRP, one with routing igrp 100 and the other with routing igrp 200.\n"
           "Both announce their networks correctly. What is the result?",
  answers=[W("They exchange routes, because the numbers only label the processes"),
           W("They exchange routes, but each adds 100 to the other's metrics"),
           W("They elect the router with the lower number to send all updates"),
           W("They exchange routes only for the networks both have added"),
           W("They merge into one process numbered 300"),
           R("They exchange no routes: IGRP neighbours need the same AS number")],
  explanation="\n"
              "The number after routing igrp is the autonomous-system number, and IGRP updates are exchanged only "
              "between routers of the same autonomous system.\n"
              "\n"
              "With 100 on one side and 200 on the other, each router ignores the other's updates.\n"
              "\n"
              "EIGRP behaves the same way; RIP has no AS number at all.",
  reference="http://study.telvane.example.org/notes/igrp.htm")

Q("net.cli.as-range",
  type="single_answer",
  question="The command routing igrp 70000 is refused. Why?",
  answers=[R("An AS number is a whole number from 1 to 65535"),
           W("IGRP can only run on the serial interface"),
           W("IGRP needs its networks added before the process starts"),
           W("IGRP cannot run while RIP is running"),
           W("IGRP is started in admin mode, not in configuration mode")],
  explanation="\n"
              "The autonomous-system number is a 16-bit value, so it runs from 1 to 65535.\n"
              "\n"
              "70000 is out of range, and the console says so in its error line.\n"
              "\n"
              "A router may run RIP and IGRP side by side, each process with its own networks.\n"
              "\n"
              "The syntax is routing igrp <as> or routing eigrp <as>, and the prompt then shows the number, as in "
              "Router/config/igrp-100#.",
  reference="")

Q("net.cli.show-routing",
  type="single_answer",
  question="Which command shows which routing protocols the practice router runs and which networks each "
           "one announces?",
  answers=[W("show interfaces"),
           W("show neighbours"),
           W("show hosts"),
           R("show routing"),
           W("show version")],
  explanation="\n"
              "show routing lists RIP, IGRP and EIGRP, each as running (with its networks and, for IGRP and EIGRP, "
              "its AS number) or not running.\n"
              "\n"
              "show neighbours lists the devices heard by neighbour discovery, and show interfaces the state and "
              "addresses of the interfaces.\n"
              "\n"
              "The networks it lists are those given with add network <network> under each protocol.\n"
              "\n"
              "It is not available at Router>: show routing needs admin mode.",
  reference="http://study.telvane.example.org/notes/routing-commands.htm")

Q("net.cli.nat-inside",
  teaches_addressing=True,
  type="single_answer",
  question="A router joins a private LAN on e0 to the provider on s0. For a static translation of the LAN "
           "server 10.1.1.20 to the public address 203.0.113.5, which interface is marked inside?",
  answers=[W("s0, because the public address lives there"),
           W("Both e0 and s0"),
           W("Neither: a static translation needs no sides"),
           R("e0, the interface towards the private LAN")],
  explanation="\n"
              "The inside is the side of the private addresses, here the LAN on e0 (set translation inside); the "
              "outside is the side towards the provider, s0 (set translation outside).\n"
              "\n"
              "Then set static-translation <inside> <outside> maps 10.1.1.20 to 203.0.113.5.\n"
              "\n"
              "Packets crossing from inside to outside get the public address; replies crossing back get the private "
              "one.",
  reference="")

Q("net.cli.neighbours",
  type="single_answer",
  question="What does show neighbours report on the practice router?",
  answers=[W("The hosts in the static host table"),
           W("The routers from which RIP has received routing updates"),
           W("The addresses in the router's ARP cache"),
           W("The users logged in on the console and the terminal lines"),
           R("The devices heard by neighbour discovery on each interface")],
  explanation="\n"
              "Neighbour discovery announces the router on each interface where it is on and listens for the "
              "announcements of directly connected devices. show neighbours lists what was heard and which interfaces"
              " take part.\n"
              "\n"
              "On an interface that faces a network you do not trust, set discovery off keeps the router from telling"
              " strangers its name and model.\n"
              "\n"
              "Like show routing, it needs admin mode; at Router> it is refused.",
  reference="http://study.telvane.example.org/notes/neighbour-discovery.htm")

# --- recalling and completing ------------------------------------------------------------------

Q("net.cli.history",
  type="single_answer",
  question="You want to type again a long set address command that you entered a few lines ago. What is the "
           "quickest way?",
  answers=[W("Type repeat and the number of the line it was typed on"),
           W("Press the Down key until the command is back on the line, then Enter"),
           W("Press Tab at an empty prompt to bring back the last command"),
           R("Press the Up key until the command is back on the line, then Enter"),
           W("Type a question mark to list the lines typed so far")],
  explanation="\n"
              "The console keeps the lines typed earlier: Up recalls them one by one, at Router> as in every other "
              "mode, Down goes back towards the newest. A recalled line can be edited before Enter.\n"
              "\n"
              "Tab completes a word that is typed in part, the question mark shows what can be typed, and the "
              "console knows no repeat command.",
  reference="")

Q("net.cli.tab",
  type="single_answer",
  question="At the prompt Router/config# you type inter and press Tab. What happens?",
  answers=[W("The console runs interface e0"),
           W("The console lists every command of configuration mode"),
           W("The console refuses the line as too short"),
           W("The console moves the cursor to the next field"),
           W("The console recalls the last command that began with inter"),
           R("The console completes the word to interface on the line")],
  explanation="\n"
              "Tab completes a word typed in part, as long as only one word can follow: inter becomes interface, and "
              "you go on typing e0 or s0.\n"
              "\n"
              "Nothing runs until Enter.\n"
              "\n"
              "Where several words share the beginning, the question mark lists them.\n"
              "\n"
              "At Router> as at any other prompt, a word typed in full needs no Tab: Tab only saves typing, and the "
              "line runs the same either way when Enter is pressed.",
  reference="http://study.telvane.example.org/notes/console-help.htm#tab")

# --- routing processes, translation and discovery in practice (the second set, SORVEL_6_1) -----------

Q("net.cli.igrp-second-as",
  type="single_answer",
  question="IGRP already runs on the practice router as AS 100. At the prompt Router/config# you type routing igrp "
           "200. What happens?",
  answers=[W("A second IGRP process starts for AS 200, beside the first"),
           W("The process is renumbered to AS 200 and keeps its networks"),
           R("The command is refused until IGRP is stopped with clear routing igrp"),
           W("The console enters the mode of AS 100 and ignores the number"),
           W("IGRP stops, and RIP starts in its place"),
           W("The command is taken once save has been typed")],
  explanation="\nThe practice router runs at most one process per routing protocol. While IGRP runs as AS 100, the "
              "console answers:\n"
              "\"% IGRP already runs as AS 100. Stop it first: clear routing igrp\"\n"
              "and nothing changes. Typing routing igrp 100 again simply enters the mode of the running process.",
  reference="http://www.telvane.example.org/tx0-816/practice-router.htm#routing",
  tutor="4")

Q("net.cli.clear-network",
  type="single_answer",
  question="Under routing rip you added the network 198.51.100.0 by mistake; RIP must go on announcing its other "
           "networks. Which command, typed at Router/config/rip#, removes that network and nothing else?",
  answers=[W("clear routing rip"),
           W("down"),
           W("add network 0.0.0.0"),
           W("clear address"),
           R("clear network 198.51.100.0"),
           W("set network 198.51.100.0 off")],
  explanation="In a routing protocol's mode, add network and clear network add and remove one announced network "
              "each. clear routing rip, typed in configuration mode, would stop RIP altogether and forget all its "
              "networks; clear address and down belong to an interface.",
  reference="http://www.telvane.example.org/tx0-816/practice-router.htm#networks")

Q("net.cli.eight-networks",
  type="single_answer",
  question="How many networks can one routing process of the practice router announce?",
  answers=[W("2, one for each interface"),
           W("4"),
           R("8"),
           W("16, as many as the host table holds"),
           W("255"),
           W("As many as the routing table can hold")],
  explanation="A routing process takes at most eight networks; a ninth add network is refused with \"At most 8 "
              "networks can be announced.\" With only two interfaces of its own, the practice router seldom needs "
              "more than two, but the limit holds for each of RIP, IGRP and EIGRP.",
  reference="http://www.telvane.example.org/tx0-816/practice-router.htm#limits")

Q("net.cli.second-static-translation",
  teaches_addressing=True,
  type="single_answer",
  question="The practice router translates 10.1.1.20 to 203.0.113.5. An administrator now types set "
           "static-translation 10.1.1.21 203.0.113.6. What does the router hold afterwards?",
  answers=[W("Both translations, one for each server"),
           W("Only the first one, since the second command is refused"),
           W("One translation of 10.1.1.20 and 10.1.1.21 to 203.0.113.5"),
           W("No translation at all, since the two conflict"),
           W("Both, once the first one is cleared by hand"),
           R("Only the new one: the router keeps one static translation")],
  explanation="The practice router holds a single static translation, so set static-translation replaces whatever was "
              "there: 10.1.1.20 is no longer reachable from outside as 203.0.113.5. show translations lists the one "
              "pair that remains, and clear static-translation removes it.",
  reference="http://www.telvane.example.org/tx0-816/practice-router.htm#translation",
  tutor="25")

Q("net.cli.show-translations",
  teaches_addressing=True,
  type="single_answer",
  question="Which command of the practice router lists the inside and the outside interfaces of address "
           "translation, with the static translation?",
  answers=[W("show interfaces"),
           W("show routing"),
           W("show hosts"),
           W("show neighbours"),
           R("show translations")],
  explanation="\nshow translations answers in three lines, for instance:\n"
              "Inside interfaces: e0\n"
              "Outside interfaces: s0\n"
              "Static: 10.1.1.20 (inside) becomes 203.0.113.5 (outside)\n"
              "show interfaces also shows each interface's side, one interface at a time, but not the static pair.",
  reference="http://www.telvane.example.org/tx0-816/practice-router.htm#show")

Q("net.cli.show-serial-framing",
  type="single_answer",
  question="On the practice router, which command confirms the framing protocol and the clock rate of the serial "
           "interface?",
  answers=[R("show interfaces s0"),
           W("show routing"),
           W("show neighbours"),
           W("show hosts"),
           W("show translations")],
  explanation="show interfaces s0 lists the interface's state, address and mask, description, framing and clock rate "
              "(\"not set\" when there is none), and its neighbour discovery and translation settings. The other "
              "commands report the routing processes, the neighbours heard, the host table and address "
              "translation.",
  reference="")

Q("net.cli.routing-mode-commands",
  type="single_answer",
  question="Which two of these commands can be typed at the prompt Router/config/igrp-45#? (Choose two.)",
  answers=[R("add network 192.0.2.0"),
           W("set address 192.0.2.1 255.255.255.0"),
           W("routing rip"),
           W("set name Ashford"),
           R("show routing")],
  explanation="\nA routing mode knows add network and clear network, the show commands, exit, end and help.\n"
              "set address belongs to an interface, and routing rip and set name to configuration mode: typed here, "
              "they are refused with \"% Unknown word\". exit leads back to Router/config#, where they can be typed.",
  reference="http://www.telvane.example.org/tx0-816/practice-router.htm#modes",
  clue="A routing mode knows its networks, the show commands, exit and end.")

Q("net.cli.overlap-refused",
  type="single_answer",
  question="e0 has the address 198.51.100.1/24. On s0, set address 198.51.100.5 255.255.255.252 is refused. Why?",
  answers=[W("198.51.100.5 is the broadcast address of its /30"),
           W("A serial interface needs a /24 mask like the Ethernet one"),
           R("The /30 lies inside the subnet of e0"),
           W("s0 takes no address while it is up"),
           W("198.51.100.5 is the number of its subnet")],
  explanation="\n198.51.100.4/30 is a part of 198.51.100.0/24, e0's subnet, and a router cannot tell which interface "
              "leads to an address that both would cover. The console says so:\n"
              "% 198.51.100.5/30 overlaps the subnet of e0.\n"
              "198.51.100.5 is a host address of 198.51.100.4/30 (subnet .4, broadcast .7).",
  reference="")

Q("net.cli.discovery-off",
  type="single_answer",
  question="After set discovery off under interface e0, what changes on the practice router?",
  answers=[W("e0 stops forwarding frames until discovery is back on"),
           W("The router forgets the neighbours it heard on s0 as well"),
           W("The router stops announcing its networks to RIP neighbours on e0"),
           R("The router neither announces itself on e0 nor lists neighbours heard there"),
           W("e0 is shut down, as with the down command"),
           W("Every device on e0's LAN stops sending discovery messages")],
  explanation="\nNeighbour discovery is set per interface and is on at first. Turned off on e0, the router no longer "
              "tells the devices on that LAN its name and addresses, and it no longer listens for theirs; show "
              "neighbours and show interfaces e0 say \"off\".\n"
              "Traffic and routing updates go on as before, and the other devices' own settings are theirs.",
  reference="")

Q("net.cli.serial-default-framing",
  type="single_answer",
  question="The serial interface s0 of a new practice router has never had set framing typed. Which framing does "
           "it use?",
  answers=[W("PPP"),
           W("Frame relay"),
           W("None: s0 stays down until a framing is set"),
           R("HDLC"),
           W("Ethernet framing, like e0")],
  explanation="\ns0 starts with HDLC, the usual default of serial interfaces, and show interfaces s0 reports it as "
              "\"Framing HDLC\".\n"
              "set framing ppp or set framing frame-relay changes it; to return to the default, set framing hdlc is "
              "typed, since there is no clear command for the framing.",
  reference="",
  tutor="188")

Q("net.cli.routing-rip-command",
  type="fill_in_the_blank",
  question="Which command, typed at the prompt Router/config#, starts RIP on the practice router and enters its "
           "mode? Type the whole command.",
  answers=[R("routing rip"), R("ROUTING RIP"), R("Routing Rip"), R("Routing rip"), R("routing RIP")],
  explanation="\nrouting rip starts the RIP process (it takes no number: there is one RIP process) and enters its "
              "mode, Router/config/rip#, where add network names the networks to announce.\n"
              "IGRP and EIGRP are started the same way, with their AS number after the name: routing igrp 100, "
              "routing eigrp 10. The console does not care about letter case.",
  reference="")

Q("net.cli.user-mode-show",
  type="multi_answer",
  question="Which two of these commands does the practice router accept at the prompt Router>, before admin? "
           "(Choose two.)",
  answers=[R("show interfaces"),
           W("show routing"),
           W("show config"),
           R("show version")],
  explanation="\nUser mode, at the prompt Router>, offers a few harmless show commands: show interfaces, show hosts and "
              "show version, and exit and help.\n"
              "show config, show routing, show translations, show neighbours and show settings need admin mode, since "
              "they reveal how the router is set up.",
  reference="")

Q("net.cli.per-interface-settings",
  type="multi_answer",
  question="Which of these settings does the practice router keep separately for e0 and for s0? (Choose all that "
           "apply.)",
  answers=[W("The host name"),
           R("Neighbour discovery"),
           W("The encrypted admin password"),
           W("The static translation"),
           W("The networks that RIP announces")],
  explanation="\nNeighbour discovery is set under each interface (set discovery on or off), as are the address, the "
              "description, up or down and the side in address translation.\n"
              "The host name, the admin passwords and the static translation belong to the whole device and are set "
              "in configuration mode; the networks of RIP are set in its own mode.",
  reference="http://www.telvane.example.org/tx0-816/practice-router.htm#interfaces")

Q("net.cli.serial-to-terminal",
  type="single_answer",
  question="You are at the prompt Router/config/s0# and must now set the password of the remote terminal lines. "
           "Which of these takes you where that password is set?",
  answers=[W("end\naccess terminal"),
           W("access terminal, typed right where you are"),
           R("exit, then access terminal"),
           W("interface terminal, then set password"),
           W("admin, then access terminal")],
  explanation="\naccess terminal is a command of configuration mode. exit leads from the interface one level up, to "
              "Router/config#, where access terminal is accepted and opens Router/config/terminal#.\n"
              "end goes all the way back to admin mode (Router#, one step above Router>), where access is an unknown "
              "word, and typed at the interface, access terminal is refused too. The terminal lines are a way in, "
              "not an interface.",
  reference="")

Q("net.cli.show-config-content",
  type="multi_answer",
  question="Which three of these does show config list on the practice router? (Choose three.)",
  answers=[W("The neighbours heard by neighbour discovery"),
           R("The host name"),
           W("The routes learnt from other routers"),
           R("Each interface's address and whether it is up or down"),
           W("The plain text of the encrypted admin password"),
           R("The networks each running routing process announces")],
  explanation="\nshow config writes the configuration as the commands that make it: set name, the interfaces with "
              "their set address and up or down, the ways in, each running routing process with its add network "
              "lines, the host table and the static translation.\n"
              "An admin-secret appears as a hash, never as typed, and neighbours and learnt routes are state, "
              "not configuration.",
  reference="")

Q("net.cli.clear-routing",
  type="single_answer",
  question="At the prompt Router/config# an administrator types clear routing igrp. What does it do?",
  answers=[W("It removes the last network added to IGRP"),
           W("It empties the routing table but keeps IGRP running"),
           W("It restarts IGRP with the same networks"),
           R("It stops IGRP and forgets its AS number and networks"),
           W("It clears IGRP's counters shown by show routing")],
  explanation="\nclear routing stops the named protocol altogether: show routing then reports \"IGRP: not running\", "
              "and starting it again takes routing igrp with an AS number and every add network anew.\n"
              "It is also the way to change IGRP's AS number, since a second process is refused.",
  reference="")

_NAT_STEPS = ("\nThe four pieces of a static translation on the practice router:\n"
              "each interface needs its address (set address under interface e0 and interface s0);\n"
              "e0, towards the private LAN, is the inside: set translation inside under interface e0;\n"
              "s0, towards the provider, is the outside: set translation outside under interface s0;\n"
              "the pair itself is set in configuration mode, inside address first: set static-translation "
              "10.1.1.20 203.0.113.5.\n\n"
              "Marking s0 as the inside would turn the translation round, and the reversed pair would make the "
              "public address the inside one.")

Q("net.cli.static-nat-steps",
  teaches_addressing=True,
  type="multi_answer",
  question="The server 10.1.1.20 on the LAN behind e0 is to be reached from the internet, behind s0, as 203.0.113.5. "
           "Which four are part of setting that up on the practice router? (Choose four.)",
  answers=[R("interface e0\nset translation inside"),
           W("set translation inside under interface s0"),
           R("set translation outside under interface s0"),
           W("set static-translation 203.0.113.5 10.1.1.20"),
           R("set static-translation 10.1.1.20 203.0.113.5"),
           R("An address on each interface, in its own subnet")],
  explanation=_NAT_STEPS,
  reference="")
