# Networking: running a network (setting up a router from scratch, reading a routing table, hosts'
# address settings and the services around them: DHCP, ARP, remote access, file transfer for
# backups, management and logging, a device's memories and start-up, switch ports and VLANs).
# Terms: NETWORK_GLOSSARY.md.

# --- setting up a router ------------------------------------------------------------------------

Q("net.ops.riverside-setup",
  type="single_answer",
  question="A new router for the Riverside branch arrives with nothing configured. It needs the host name "
           "Riverside, an encrypted admin password, a console that asks for its own password, e0 at "
           "192.0.2.1/24 and s0 at 198.51.100.6/30 towards the provider, both interfaces up. The provider's "
           "line unit is the DCE.\nWhich plan of work gets all of it done?",
  answers=[R("admin; configure; set name and set admin-secret; access console for its password and "
             "login; interface e0 and interface s0 for address and up"),
           W("configure at once from Router>; set name and set admin-secret; access console for password and "
             "login; set clock on s0; interface e0 and interface s0 for address and up"),
           W("admin; configure; interface e0, then set name, set admin-secret, the console's password and login, "
             "and both addresses and up there, since e0 is the LAN side"),
           W("admin; set name and set admin-secret at Router#, with the console's password and login; then "
             "configure, and interface e0 and interface s0 for address and up")],
  explanation="\nEvery setting has its place, and the prompt shows where you are. The whole job, step by "
              "step:\n\n"
              "1. Press Enter at the greeting. Router> is user mode: only a few show commands work "
              "here.\n"
              "2. admin: Router# is admin mode. No admin password is set yet, so none is asked.\n"
              "3. configure: Router/config# is configuration mode, the place of the device-wide "
              "settings.\n"
              "4. set name Riverside: the prompt now reads as Riverside/config#.\n"
              "5. set admin-secret <password>: the encrypted admin password. From now on admin asks for "
              "it.\n"
              "6. access console, then set password <password> and set login on: the console asks for its "
              "password when a session begins. exit returns to Riverside/config#.\n"
              "7. interface e0, then set address 192.0.2.1 255.255.255.0 and up; exit.\n"
              "8. interface s0, then set address 198.51.100.6 255.255.255.252 and up. No set clock here: "
              "the provider's line unit is the DCE and gives the clock; the router's end is the DTE. The "
              "framing stays HDLC unless the provider asks for PPP.\n"
              "9. end returns to admin mode; show interfaces checks both interfaces, show config the whole "
              "configuration.\n\n"
              "Why the other plans fail:\n"
              "configure is refused at Riverside> or Router>: configuration mode is reached from admin mode "
              "only, and the console answers with an error line that begins with %.\n"
              "set name and the admin passwords are not admin-mode commands: in admin mode the console "
              "knows configure, save, show and exit, and refuses the rest.\n"
              "Typing every setting under interface e0 puts nothing in its place: the host name, the "
              "passwords and the console belong elsewhere, and e0's mode knows only the interface's own "
              "settings (address, description, up and down, discovery, translation).\n\n"
              "Two habits help on every router. Read the prompt before each command, since it names the "
              "mode and the interface. And check with show commands before leaving: a forgotten up leaves "
              "an interface silent however good its address, and a console password without set login on "
              "is never asked.\n\n"
              "Then a ping to the provider's end of the /30, 198.51.100.5, tests the serial link.",
  reference="http://study.telvane.example.org/notes/first-setup.htm")

Q("net.ops.longest-prefix",
  teaches_addressing=True,
  type="single_answer",
  question="Look at the exhibit, the routing table of router R2.\nA packet for 10.8.4.7 arrives at R2. Which "
           "route does R2 forward it by?",
  answers=[W("E 10.8.0.0/16, because its distance of 90 is lower than 110"),
           W("S 0.0.0.0/0, the default route, because it matches every address"),
           W("I 10.9.0.0/16, the route learnt by IGRP"),
           R("O 10.8.4.0/24, because it is the longest prefix that matches"),
           W("C 192.0.2.0/24, the network directly connected to e0"),
           W("R 203.0.113.0/24, because RIP was configured first")],
  explanation="\n"
              "A router forwards a packet by the most specific route that matches its destination: the longest "
              "prefix.\n"
              "\n"
              "10.8.4.7 lies in 10.8.4.0/24, in 10.8.0.0/16 and in 0.0.0.0/0; the /24 is the longest of them, so R2 "
              "uses the OSPF route.\n"
              "\n"
              "Administrative distance only chooses between routes to the same prefix from different sources.\n"
              "\n"
              "The /16 of EIGRP and the /24 of OSPF are different prefixes, so both stay in the table, and the /16 "
              "still serves the rest of 10.8.0.0.\n"
              "\n"
              "10.9.0.0/16, 192.0.2.0/24 and 203.0.113.0/24 do not hold 10.8.4.7 at all.",
  reference="",
  exhibits=["39126_TELV_routes.txt"])

# --- address translation -----------------------------------------------------------------------

Q("net.ops.inside-local",
  teaches_addressing=True,
  type="single_answer",
  question="In address translation, what is the inside local address of a host?",
  answers=[W("The public address that the host appears as on the internet"),
           R("The private address the host has on its own LAN"),
           W("The address of a server on the internet, as the host sees it"),
           W("The address that the provider's router gives the host"),
           W("The address of the router's inside interface"),
           W("The address of the host's default gateway")],
  explanation="\n"
              "Translation names an inside host's addresses by where they are seen:\n"
              "\"inside local\": the host's own address on the LAN, usually private, such as 10.1.1.20;\n"
              "inside global: the public address it is translated to, such as 203.0.113.5.\n"
              "\n"
              "The router keeps the pairs in its translation table and swaps the addresses as packets cross from "
              "inside to outside and back.",
  reference="http://study.telvane.example.org/notes/address-translation.htm#terms")

Q("net.ops.port-translation",
  type="single_answer",
  question="A small office has 40 workstations with private addresses and one public address from its "
           "provider. How can all of them browse the web at the same time?",
  answers=[R("With port address translation, which tells the sessions apart by port numbers"),
           W("By giving the public address to each workstation in turn"),
           W("With static translation, one entry per workstation"),
           W("By routing the private addresses to the provider"),
           W("By setting the public address as every workstation's gateway")],
  explanation="\n"
              "Port address translation (\"overloading\") maps many inside addresses to one public address: each "
              "session gets its own source port on the public side, and the router's table pairs that port with the "
              "inside address and port, so replies find their way back.\n"
              "\n"
              "Static translation needs one public address per inside host, and private addresses are not routed on "
              "the internet.",
  reference="http://study.telvane.example.org/notes/address-translation.htm#pat")

# the second set (SORVEL_6_1) on address translation

Q("net.ops.dynamic-nat",
  type="multi_answer",
  question="A router translates the inside hosts' addresses dynamically, from a pool of eight public addresses, "
           "one address per host. Which three statements are true? (Choose three.)",
  answers=[R("An inside host gets a pool address when it starts sending to the outside"),
           W("Each inside host keeps the same public address for ever"),
           R("A ninth host cannot get out while eight translations are in use"),
           W("Outside hosts can open sessions to any inside host at any time"),
           R("A translation is freed after it has been idle for a while"),
           W("The router tells the hosts apart by their port numbers")],
  explanation="\nDynamic translation hands out pool addresses on demand: the first packet of an inside host towards "
              "the outside creates a translation, which lasts while it is used and is freed after an idle timeout. "
              "With one address per host, the pool's size is the number of hosts that can be outside at once.\n"
              "Outside hosts can reach an inside host only while its translation exists, and telling hosts apart by "
              "ports is port address translation, which lets many hosts share one address.",
  reference="http://netprimer.example.com/topics/address-translation.htm#dynamic")

Q("net.ops.inside-global",
  teaches_addressing=True,
  type="single_answer",
  question="A web server with the private address 10.1.1.20 is reached from the internet as 203.0.113.5. What is "
           "203.0.113.5 in the terms of address translation?",
  answers=[W("The inside local address of the server"),
           W("The outside local address of the server"),
           W("The outside global address of the server"),
           R("The inside global address of the server"),
           W("The server's default gateway on the outside")],
  explanation="\n\"Inside\" names the host that belongs to our network, and \"local\" or \"global\" says where the "
              "address is seen: local inside our network, global on the outside. 10.1.1.20 is the server's inside "
              "local address, and 203.0.113.5, the address the internet sees for it, its inside global address.\n"
              "Outside local and global name the addresses of a host on the far side.",
  reference="http://netprimer.example.com/topics/address-translation.htm#terms")

Q("net.ops.static-for-servers",
  type="single_answer",
  question="Why is a web server that the internet must reach given a static translation rather than an address "
           "from a dynamic pool?",
  answers=[W("A static translation uses no public address at all"),
           W("A static translation makes the server's replies faster"),
           W("Dynamic translation works only for UDP, not for web traffic"),
           W("A static translation hides the server from port scans"),
           W("Dynamic pools cannot hold addresses of the documentation ranges"),
           R("Outsiders must find it at one fixed address, even before it has sent anything")],
  explanation="\nA dynamic translation exists only after the inside host has started a session outwards, and the "
              "public address it gets may change from one time to the next. Clients on the internet need one fixed "
              "address (the one in the name server's record) at which the server is always reachable.\n"
              "So servers get static translations, and workstations share a pool or one address by port "
              "translation.",
  reference="")

Q("net.ops.nat-drawback",
  type="single_answer",
  question="Which drawback does address translation bring?",
  answers=[W("Hosts behind it can no longer use DNS"),
           W("It doubles the bandwidth that each session needs"),
           R("Protocols that carry addresses inside their data may break"),
           W("The inside hosts need public addresses after all"),
           W("It forbids any routing protocol on the outside link"),
           W("Every host behind it needs the same operating system")],
  explanation="\nTranslation rewrites the addresses in the IP header (and the ports, with port translation), but "
              "not addresses that a protocol writes into its own data: such protocols (some file-transfer and "
              "telephony protocols, and security protocols that check the header) need help from the router or "
              "fail.\n"
              "It also costs the router some work per packet and makes end-to-end tracing harder, since the far end "
              "sees the translated address.",
  reference="http://netprimer.example.com/topics/address-translation.htm#limits")

Q("net.ops.nat-no-entries",
  type="multi_answer",
  question="After address translation was set up for the office, the hosts reach nothing on the internet, and the "
           "router lists no translations at all.\n"
           "Which two mistakes could cause it? (Choose two.)",
  answers=[W("The outside interface has a public address"),
           R("The inside and outside sides are swapped on the two interfaces"),
           W("A static translation exists for the web server"),
           R("The rule naming the addresses to translate leaves out the hosts' subnet"),
           W("The hosts use the router's LAN address as their gateway")],
  explanation="\nA translation is made when a packet arrives on an inside interface, from an address the rule covers, "
              "and leaves by an outside interface. With the sides swapped, or with a rule (an access list) that "
              "does not match the hosts' subnet, no packet qualifies and the table stays empty.\n"
              "A public address on the outside, a server's static pair and the router as gateway are all as they "
              "should be.",
  reference="http://netprimer.example.com/topics/address-translation.htm#troubleshooting")


# --- DHCP and a host's address settings ------------------------------------------------------------

Q("net.ops.link-local-address",
  type="single_answer",
  question="A workstation set to take its address from the network shows the address 169.254.17.40 and reaches "
           "nothing beyond its own segment.\n"
           "What does the address tell you?",
  answers=[W("The DHCP server gave it an address from a private range"),
           R("No DHCP server answered, so the workstation gave itself a link-local address"),
           W("The router translated the workstation's address"),
           W("The workstation's address is a multicast address"),
           W("The workstation has a fixed address that someone typed by mistake")],
  explanation="\n"
              "A host that asks for an address and gets no answer may pick one of its own from the link-local range "
              "169.254.0.0/16.\n"
              "\n"
              "Such an address works only on the local segment: it has no default gateway, and routers do not forward"
              " it.\n"
              "\n"
              "Look for what keeps the DHCP server from answering: a cable or switch port, a VLAN, a server that is "
              "down, or a missing relay on the router.",
  reference="http://netprimer.example.com/topics/dhcp.html#no-answer")

Q("net.ops.dhcp-relay",
  type="single_answer",
  question="The DHCP server of a company sits in the server subnet, and the hosts of the new floor are in "
           "another subnet behind a router. They get no address. What must the router do?",
  answers=[R("Relay the hosts' DHCP broadcasts to the server as packets addressed to it"),
           W("Give the hosts fixed addresses in place of the server"),
           W("Translate the hosts' addresses to the server subnet"),
           W("Forward every broadcast of the floor to the server subnet"),
           W("Answer the hosts' ARP requests for the server")],
  explanation="\n"
              "A DHCP discover is a broadcast, and routers do not forward broadcasts.\n"
              "\n"
              "A router acting as a \"DHCP relay\" picks up the discover on the floor's interface and sends it on, "
              "addressed to the server, with its own interface address so the server knows which subnet to serve.\n"
              "\n"
              "Forwarding all broadcasts would undo the routing of the subnets.",
  reference="http://netprimer.example.com/topics/dhcp.html#relay")

Q("net.ops.dhcp-client-messages",
  type="multi_answer",
  question="Which two of these DHCP messages does the client send? (Choose two.)",
  answers=[R("Discover"),
           W("Offer"),
           R("Request")],
  explanation="\n"
              "The four steps of DHCP: the client broadcasts a discover, servers answer with an offer, the client "
              "sends a request for the offer it takes, and the server confirms with an acknowledgement.\n"
              "\n"
              "The offer and the acknowledgement come from the server.\n"
              "\n"
              "The client sends the discover and the request as broadcasts, since it has no address of its own yet; "
              "this is why a router between client and server must relay them.",
  reference="")

Q("net.ops.loopback-ping",
  type="single_answer",
  question="Before looking at cables or the switch, a technician pings 127.0.0.1 on a workstation. What "
           "does a reply show?",
  answers=[W("That the default gateway is reachable"),
           R("That the workstation's own TCP/IP software works"),
           W("That the name server works"),
           W("That the switch port is in the right VLAN"),
           W("That the workstation's address is unique on the LAN"),
           W("That the cable to the switch is good")],
  explanation="\n"
              "127.0.0.1 is the loopback address: the packet never leaves the workstation, so a reply proves only "
              "that its own TCP/IP software runs.\n"
              "\n"
              "The card, the cable and everything beyond are not tested.\n"
              "\n"
              "The next steps are a ping to the workstation's own address, then to its default gateway.\n"
              "\n"
              "Every address from 127.0.0.1 to 127.255.255.254 is a loopback address, but 127.0.0.1 is the one used "
              "by custom.",
  reference="")

Q("net.ops.gateway-outside-subnet",
  type="single_answer",
  question="A host has the address 192.0.2.70 with the mask 255.255.255.192 and the default gateway 192.0.2.1.\n"
           "It reaches the hosts of its own subnet but nothing beyond. What is wrong?",
  answers=[W("The mask is too long for a host address"),
           R("The gateway lies outside the host's subnet 192.0.2.64/26"),
           W("The gateway's address is a network number"),
           W("The host needs a second default gateway"),
           W("The address 192.0.2.70 is a broadcast address"),
           W("The host's address is in a private range")],
  explanation="\n"
              "With the mask 255.255.255.192 the host's subnet is 192.0.2.64 to 192.0.2.127. A default gateway must "
              "be reachable directly, in that subnet.\n"
              "\n"
              "192.0.2.1 lies in the neighbouring subnet, so the host cannot even send the frame to it.\n"
              "\n"
              "Either the gateway setting or the mask is wrong: the router's address in the host's subnet, or the "
              "mask the router uses, puts it right.",
  reference="")

# --- ARP -------------------------------------------------------------------------------------------

Q("net.ops.arp-local",
  type="single_answer",
  question="Host A sends its first packet to host B in the same subnet. Neither knows the other yet. What "
           "does host A send before the packet can go?",
  answers=[R("An ARP request, broadcast, asking for the MAC address of host B's IP address"),
           W("A DHCP request for host B's address"),
           W("An ICMP echo request to host B"),
           W("A DNS query for host B's name"),
           W("A frame to the default gateway, which forwards it to host B"),
           W("A TCP handshake with the switch")],
  explanation="\n"
              "In the same subnet the frame goes straight to host B, so host A needs B's MAC address. It broadcasts "
              "an ARP request naming B's IP address.\n"
              "\n"
              "B answers with its MAC address, and A keeps the pair in its ARP cache for the next packets.\n"
              "\n"
              "The gateway is used only for destinations in other subnets.",
  reference="http://netprimer.example.com/topics/arp.html")

Q("net.ops.arp-remote",
  type="single_answer",
  question="Host A at 192.0.2.20/24 sends its first packet to the server 203.0.113.10. Which MAC address "
           "does host A look up with ARP?",
  answers=[W("The server's MAC address"),
           W("The MAC address of the server's default gateway"),
           W("The broadcast MAC address"),
           W("The MAC address of the switch"),
           W("None: packets to other subnets need no MAC address"),
           R("The MAC address of its own default gateway")],
  explanation="\n"
              "The server is in another subnet, so host A hands the packet to its default gateway.\n"
              "\n"
              "The frame carries the gateway's MAC address, while the packet inside keeps the server's IP address; "
              "host A therefore ARPs for the gateway.\n"
              "\n"
              "The server's MAC address is never seen on host A's LAN: each router builds a new frame for the next "
              "link.",
  reference="")

# --- remote access, file transfer, management --------------------------------------------------

Q("net.ops.ssh-not-telnet",
  type="single_answer",
  question="Why should administrators reach routers with SSH rather than with Telnet?",
  answers=[W("SSH uses UDP and is therefore faster"),
           W("SSH needs no password on the router"),
           W("SSH works without an IP address on the router"),
           W("SSH can only be used from the console port"),
           W("SSH gives admin mode without the admin password"),
           R("SSH encrypts the session, passwords included")],
  explanation="Telnet sends everything as clear text, so anyone who captures the traffic reads the passwords and the "
              "configuration. SSH encrypts the whole session and checks the router's identity. Both run over TCP "
              "(Telnet port 23, SSH port 22) and both still need the router's passwords.",
  reference="http://study.telvane.example.org/notes/remote-access.htm")

Q("net.ops.tftp-backup",
  type="single_answer",
  question="Routers often copy their configurations to a TFTP server for safekeeping. Which statement "
           "about TFTP is true?",
  answers=[W("It runs over TCP port 21 and asks for a user name first"),
           R("It runs over UDP port 69 and asks for no login at all"),
           W("It encrypts each file before sending it"),
           W("It can only copy files between two routers")],
  explanation="\n"
              "TFTP, the trivial file transfer protocol, is small enough to live in a router: it runs over UDP port "
              "69, has no login and no directory listing, and just sends or takes one named file.\n"
              "\n"
              "Because anyone can fetch a file from it, a TFTP server holding configurations belongs on a protected "
              "management network.\n"
              "\n"
              "FTP, on TCP ports 20 and 21, asks for a login.",
  reference="http://netprimer.example.com/topics/tftp.html")

Q("net.ops.snmp-trap",
  type="multi_answer",
  question="A management station polls the routers with SNMP, but a router must also report a failed "
           "interface at once, without waiting to be asked. Which SNMP message does the router send?",
  answers=[W("Get"),
           R("Trap"),
           W("Set"),
           W("GetNext"),
           W("Response")],
  explanation="The agent on the router sends a trap on its own when an event occurs, to UDP port 162 of the "
              "management station. Get, GetNext and Set come from the station (to the agent's port 161), and Response"
              " is the agent's answer to them.",
  reference="http://netprimer.example.com/topics/snmp.html")

Q("net.ops.syslog",
  type="single_answer",
  question="What does a syslog server do for a network's routers and switches?",
  answers=[R("It collects their log messages in one place"),
           W("It keeps their clocks in step"),
           W("It hands out their addresses"),
           W("It stores the operating system images they start from")],
  explanation="\n"
              "Devices send their log messages (an interface going down, a failed login) to the syslog server, "
              "usually on UDP port 514.\n"
              "\n"
              "One place to search all of them makes it possible to see what happened on several devices at the same "
              "time.\n"
              "\n"
              "Clocks are kept in step by NTP, and addresses come from DHCP.",
  reference="http://netprimer.example.com/topics/syslog.html")

Q("net.ops.ntp",
  type="single_answer",
  question="Why do the routers and switches of a network take their time from an NTP server?",
  answers=[W("So that DHCP leases never run out"),
           W("So that routing updates are sent at the same moment"),
           W("So that the switches can learn MAC addresses faster"),
           R("So that the times in their logs can be compared"),
           W("So that passwords expire at the same time everywhere")],
  explanation="\n"
              "When a fault touches several devices, their log messages are read side by side.\n"
              "\n"
              "With every clock taken from the same NTP server, an event at 10:02:15 on one router and at 10:02:16 on"
              " the next really were a second apart.\n"
              "\n"
              "Without it, each device's clock drifts on its own.\n"
              "\n"
              "NTP runs over UDP port 123, and a device can take its time from several servers to guard against one "
              "that is wrong.",
  reference="")

# --- a device's memories and start-up --------------------------------------------------------------

Q("net.ops.running-config-ram",
  type="single_answer",
  question="A router's administrator made changes all morning but never saved them. Where are the changes "
           "kept, and what happens at a power failure?",
  answers=[W("In NVRAM; they survive the power failure"),
           W("In flash; they survive the power failure"),
           W("In ROM; they cannot be changed again"),
           R("In RAM, in the running configuration; they are lost")],
  explanation="\n"
              "The running configuration, the one the router uses at this moment, lives in RAM and is lost when the "
              "power goes.\n"
              "\n"
              "Saving copies it to NVRAM as the startup configuration, which the router loads at its next start.\n"
              "\n"
              "Flash holds the operating system image, and ROM the small start-up program.",
  reference="http://study.telvane.example.org/notes/device-memory.htm")

Q("net.ops.nvram",
  type="single_answer",
  question="In which memory does a router keep the startup configuration that it loads when it starts?",
  answers=[W("RAM"),
           R("NVRAM"),
           W("Flash"),
           W("The cache of the processor"),
           W("ROM"),
           W("The TFTP server")],
  explanation="\n"
              "NVRAM (non-volatile RAM) keeps its content without power and holds the startup configuration.\n"
              "\n"
              "RAM holds the running configuration and loses it at power off; flash holds the operating system image;"
              " ROM holds the bootstrap program.\n"
              "\n"
              "A TFTP server can hold a backup copy, but the router does not start from it unless told to.",
  reference="")

Q("net.ops.flash",
  type="single_answer",
  question="A router's operating system is to be upgraded to a newer image. In which memory is the image "
           "stored?",
  answers=[R("Flash"),
           W("RAM"),
           W("NVRAM"),
           W("ROM"),
           W("The console port's buffer"),
           W("The ARP cache")],
  explanation="\n"
              "The operating system image is stored in flash memory, which keeps it without power and can be "
              "rewritten, so an upgrade copies the new image into flash.\n"
              "\n"
              "At start-up the router loads the image from flash into RAM and runs it there.\n"
              "\n"
              "NVRAM is too small for an image; it holds the startup configuration.",
  reference="http://study.telvane.example.org/notes/device-memory.htm#flash")

Q("net.ops.boot-order",
  type="single_answer",
  question="In which order does a router start?",
  answers=[W("Load the configuration, test the hardware, load the operating system"),
           R("Test the hardware, run the bootstrap, load the operating system, load the configuration"),
           W("Test the hardware, load the configuration, run the bootstrap"),
           W("Run the bootstrap, test the hardware, load the configuration"),
           W("Load the operating system, load the configuration, test the hardware"),
           W("Load the configuration from a TFTP server, then everything else")],
  explanation="\n"
              "At power-on the router first tests its hardware (the power-on self test).\n"
              "\n"
              "The bootstrap program in ROM then finds and loads the operating system, normally from flash. The "
              "operating system then loads the startup configuration from NVRAM.\n"
              "\n"
              "With no startup configuration the router comes up blank, which is what a new router does.",
  reference="http://study.telvane.example.org/notes/device-start.htm")

Q("net.ops.password-recovery",
  type="single_answer",
  question="Nobody knows a router's admin password any more. What does recovering it require?",
  answers=[R("Physical access to the router and its console port"),
           W("An SNMP set from the management station"),
           W("A new image in flash, copied over the network"),
           W("A remote terminal session from the management station")],
  explanation="\n"
              "Password recovery interrupts the router's start-up and tells it to ignore its saved configuration, "
              "which can only be done at the console, during a restart.\n"
              "\n"
              "That is why the console port and the router itself belong in a locked room.\n"
              "\n"
              "Remote ways in all need the password that was lost.",
  reference="http://study.telvane.example.org/notes/passwords.htm#recovery")

# --- switch ports and VLANs ---------------------------------------------------------------------

Q("net.ops.access-port",
  type="single_answer",
  question="What is a switch port called that belongs to one VLAN and carries its frames untagged to the "
           "workstation plugged into it?",
  answers=[W("A trunk port"),
           W("A root port"),
           W("A mirror port"),
           W("A console port"),
           R("An access port"),
           W("A routed port")],
  explanation="\n"
              "An access port belongs to exactly one VLAN, and the device on it sends and receives ordinary untagged "
              "frames without knowing about VLANs.\n"
              "\n"
              "A trunk port carries several VLANs between switches (or to a router), tagging each frame with its "
              "VLAN.\n"
              "\n"
              "A root port is a spanning tree role, and a mirror port copies traffic for analysis.",
  reference="")

Q("net.ops.native-vlan",
  type="single_answer",
  question="How does a trunk link carry the frames of its native VLAN?",
  answers=[W("Tagged with VLAN number 0"),
           W("Tagged twice, once for each switch"),
           R("Untagged"),
           W("Encrypted"),
           W("It does not carry them at all")],
  explanation="\n"
              "On a trunk every VLAN's frames carry a tag with their VLAN number, except those of the \"native "
              "VLAN\", which cross untagged.\n"
              "\n"
              "A frame arriving untagged on the trunk is taken as one of the native VLAN.\n"
              "\n"
              "Both ends of a trunk must therefore agree on the native VLAN, or its frames land in the wrong VLAN on "
              "the other side.",
  reference="http://study.telvane.example.org/notes/vlans.htm#native")

Q("net.ops.router-on-a-stick",
  type="single_answer",
  question="A router with a single Ethernet interface must route between three VLANs of one switch. How is "
           "that done?",
  answers=[W("Three cables from three switch ports to the one router interface"),
           R("A trunk to the router, with one subinterface and address per VLAN"),
           W("Three secondary addresses on the router's interface, without tagging"),
           W("A second switch between the router and the first switch"),
           W("An access port in each VLAN, all bridged together on the switch")],
  explanation="\n"
              "The switch port towards the router is made a trunk, so tagged frames of all three VLANs reach the "
              "router on one cable.\n"
              "\n"
              "The router has one \"subinterface\" per VLAN, each with its VLAN number and an address in that VLAN's "
              "subnet, which the VLAN's hosts use as gateway.\n"
              "\n"
              "Traffic between VLANs then goes up the trunk, through the router and back down.",
  reference="http://study.telvane.example.org/notes/vlans.htm#routing")

Q("net.ops.port-security",
  type="single_answer",
  question="Which switch feature keeps a visitor from unplugging a workstation and connecting a laptop to "
           "its port?",
  answers=[W("The spanning tree protocol"),
           W("A trunk on the port"),
           W("The native VLAN"),
           W("Full duplex on the port"),
           W("A larger MAC address table"),
           R("Port security")],
  explanation="\n"
              "Port security limits which source MAC addresses, and how many, a port accepts.\n"
              "\n"
              "A frame from an unknown address can be dropped or can shut the port down, so the laptop gets nowhere.\n"
              "\n"
              "Spanning tree prevents loops, and trunks and native VLANs are about carrying VLANs between switches.\n"
              "\n"
              "A port that port security has shut down stays down until an administrator brings it up again, so the "
              "violation cannot go unnoticed.",
  reference="")

Q("net.ops.mac-aging",
  type="single_answer",
  question="A switch learnt a printer's MAC address on port 7.\n"
           "The printer was then unplugged and nothing has been heard from it for a long time. What happens to the"
           " entry?",
  answers=[W("It stays until the switch is restarted"),
           W("It moves to every port in turn"),
           W("It is copied to the other switches"),
           R("It is removed after the aging time passes without a frame from it"),
           W("It is kept forever, because entries never expire")],
  explanation="\n"
              "A switch learns a MAC address from the source of each frame and refreshes the entry with every new "
              "frame.\n"
              "\n"
              "An entry that is not refreshed within the aging time, a few minutes, is removed, so the table follows "
              "devices that move or leave.\n"
              "\n"
              "Frames for an address that is not in the table are flooded to all ports of the VLAN.",
  reference="http://netprimer.example.com/topics/switching.html#aging")

Q("net.ops.moved-host-vlan",
  type="single_answer",
  question="A workstation moved to a desk on the same floor and was plugged into another port of the same "
           "switch. It keeps its fixed address but can no longer reach any server. The cable and link are "
           "fine. What is the likely cause?",
  answers=[W("The switch has not yet aged out the old port's entry"),
           W("The workstation needs a new MAC address"),
           W("The default gateway must be changed after every move"),
           R("The new port belongs to another VLAN than the old one"),
           W("The spanning tree protocol blocks every new port for an hour")],
  explanation="\n"
              "Each access port belongs to one VLAN.\n"
              "\n"
              "If the new port is in another VLAN (a different subnet), the workstation's fixed address and gateway "
              "do not fit there, and it reaches nothing.\n"
              "\n"
              "Putting the new port into the workstation's VLAN cures it.\n"
              "\n"
              "A stale table entry is replaced by the first frame from the new port, and spanning tree holds a new "
              "port for seconds, not an hour.",
  reference="http://study.telvane.example.org/notes/vlans.htm#membership",
  clue="Compare the VLAN of the port it uses now with the VLAN of the port it used before")

# the second set (SORVEL_6_1) on VLANs, trunks and switch ports in practice

Q("net.ops.vlan20-across-trunk",
  type="single_answer",
  question="Hosts of VLAN 10 on SW1 reach hosts of VLAN 10 on SW2 over the trunk between the switches, but hosts "
           "of VLAN 20 on SW1 cannot reach those of VLAN 20 on SW2.\n"
           "Which two faults could each explain this? (Choose two.)",
  answers=[W("The trunk's native VLAN is VLAN 10"),
           W("The spanning tree blocks the trunk between the switches"),
           W("The hosts of VLAN 20 have the wrong default gateway"),
           R("VLAN 20 is not in the list of VLANs the trunk allows"),
           W("The router has no subinterface for VLAN 20"),
           R("VLAN 20 has not been created on SW2")],
  explanation="\nThe trunk works, since VLAN 10 crosses it, so the fault is particular to VLAN 20: the trunk does not "
              "carry it (it is missing from the allowed list), or SW2 drops its frames because the VLAN does not exist "
              "there.\n"
              "Hosts of one VLAN talk to each other without any gateway or router, and a blocked trunk would stop "
              "VLAN 10 as well. The native VLAN only decides which VLAN crosses untagged.",
  reference="http://study.telvane.example.org/notes/vlan-troubleshooting.htm")

Q("net.ops.native-mismatch",
  type="single_answer",
  question="Two switches report a native VLAN mismatch on the trunk between them: one uses VLAN 1 as native, the "
           "other VLAN 99.\n"
           "What happens to untagged frames on that trunk?",
  answers=[R("Frames of VLAN 1 on one side arrive in VLAN 99 on the other"),
           W("Both switches drop them, so no untagged frame crosses at all"),
           W("The switches tag them with both VLAN numbers, one after the other"),
           W("The trunk falls back to being an access port of VLAN 1"),
           W("The spanning tree blocks the trunk at both of its ends")],
  explanation="\nEach switch sends its native VLAN untagged and puts every untagged frame it receives into its own "
              "native VLAN. With different natives, traffic leaks from VLAN 1 on one switch into VLAN 99 on the "
              "other and back, which is a fault and a security hole.\n"
              "The tagged VLANs are not affected; the fix is the same native VLAN at both ends.",
  reference="http://study.telvane.example.org/notes/vlan-troubleshooting.htm#native",
  tutor="50")

Q("net.ops.port-security-violation",
  type="single_answer",
  question="An office's switch port allows one MAC address by port security and shuts down on a violation. A user "
           "plugged a small hub into it to add a second computer, and now neither computer has a network.\n"
           "Which three statements are true? (Choose three.)",
  answers=[W("The switch dropped the second computer's frames and kept the port up for the first"),
           R("The second MAC address broke the port's rule"),
           R("The port is disabled until an administrator brings it back"),
           R("The first computer lost its network as well"),
           W("The hub turned the port into a trunk")],
  explanation="\nWith the shutdown action, the first frame from a MAC address the port does not allow disables the "
              "whole port (\"error-disabled\"), and every device behind it loses the network. It stays so until an "
              "administrator re-enables it, after the cause is gone.\n"
              "Dropping only the unknown address's frames is what the protect and restrict actions do; a hub "
              "changes nothing in the port's VLAN settings.",
  reference="")

Q("net.ops.stick-wrong-vlan",
  type="single_answer",
  question="A router routes between VLAN 10 and VLAN 20 over a trunk to the switch, with one subinterface per VLAN. "
           "Hosts of VLAN 10 reach other subnets; hosts of VLAN 20 cannot even reach their gateway, the address of "
           "the second subinterface. What is the likely fault?",
  answers=[W("VLAN 20 needs a physical router interface of its own, not a subinterface"),
           W("The switch port to the router must be an access port of VLAN 20"),
           W("The hosts of VLAN 20 use the gateway address of VLAN 10"),
           R("The second subinterface tags its frames with the wrong VLAN number"),
           W("The router must be the root bridge of VLAN 20 for its frames to arrive")],
  explanation="\nEach subinterface takes the frames whose tag names its VLAN. When the second subinterface is set "
              "for, say, VLAN 30, the frames of VLAN 20 reach the router with a tag that no subinterface accepts, "
              "so the hosts of VLAN 20 find no gateway, while VLAN 10 works.\n"
              "The switch port must stay a trunk, and one physical interface serves all VLANs.",
  reference="",
  clue="Compare the VLAN number that each subinterface tags with the VLANs the switch sends.",
  tutor="182")

Q("net.ops.port-into-vlan",
  type="multi_answer",
  question="A workstation's switch port is to be moved into VLAN 30, which does not exist on the switch yet. "
           "Which two steps are needed? (Choose two.)",
  answers=[W("Make the port a trunk carrying VLAN 30"),
           W("Give the port an IP address in VLAN 30's subnet"),
           R("Create VLAN 30 on the switch"),
           W("Set VLAN 30 as the native VLAN of every trunk"),
           R("Make the port an access port of VLAN 30"),
           W("Restart the switch so that the VLAN is read")],
  explanation="The VLAN must exist on the switch before a port can carry it, and the workstation's port becomes an "
              "access port of that VLAN, which sends and takes its frames untagged. A trunk would tag the frames, "
              "which a workstation does not expect. Ports of a layer 2 switch have no IP addresses, and the change "
              "takes effect at once.",
  reference="http://study.telvane.example.org/notes/vlan-setup.htm",
  tutor="40")

Q("net.ops.where-trunks",
  type="single_answer",
  question="In a switched network with several VLANs, which links should be trunks?",
  answers=[W("Every link in the network, so that any host can join any VLAN"),
           W("The links to the servers, since the servers serve every VLAN"),
           W("The links to the printers, since users of every VLAN print"),
           R("Links between switches, and to a router serving several VLANs"),
           W("No link: each VLAN needs a cable of its own between switches"),
           W("The one link from the core switch to the internet router")],
  explanation="A trunk carries the frames of several VLANs, each with its tag, so it belongs where several VLANs "
              "must cross one link: between switches and to a router (or a routed interface) that serves several "
              "VLANs. End devices, servers and printers included, sit on access ports of their VLAN, as a rule.",
  reference="http://study.telvane.example.org/notes/vlan-setup.htm#trunks",
  tutor="46")

Q("net.ops.default-vlan",
  type="single_answer",
  question="A new switch comes with its factory settings. To which VLAN do all its ports belong?",
  answers=[W("VLAN 0"),
           W("No VLAN until one is set"),
           W("VLAN 1024"),
           R("VLAN 1"),
           W("A VLAN of its own for each port")],
  explanation="Every port of a new switch is an access port of VLAN 1, so the switch behaves as one broadcast "
              "domain until VLANs are set up. Because every switch has VLAN 1, and switch protocols use it, many "
              "designs keep users out of it and move unused ports elsewhere.",
  reference="http://study.telvane.example.org/notes/vlan-setup.htm#defaults")

Q("net.ops.unused-ports",
  type="single_answer",
  question="Why should the unused ports of a switch be shut down and placed in a VLAN that no one uses?",
  answers=[W("To save the switch's power and extend the life of its ports"),
           R("So that a device plugged into one reaches no working network"),
           W("Because the spanning tree cannot run with unused ports up"),
           W("So that the switch learns MAC addresses faster on the ports in use"),
           W("Because an unused port floods broadcasts into its VLAN")],
  explanation="An open port in a working VLAN lets anyone with a cable onto that VLAN. Shut down and placed in a "
              "VLAN with no hosts and no routing, the port gives nothing to whoever plugs in, until an "
              "administrator sets it up on purpose. Port security and turning off automatic trunking on those ports "
              "complete the job.",
  reference="")

Q("net.ops.switch-management",
  type="single_answer",
  question="A layer 2 switch is to be managed over the network from another subnet. Which two settings does it "
           "need? (Choose two.)",
  answers=[W("An IP address on each of its ports"),
           R("An IP address on its management VLAN's interface"),
           W("A routing protocol to learn the other subnets"),
           R("A default gateway")],
  explanation="\nA layer 2 switch forwards frames without any IP address. To be reached for management (SSH, "
              "SNMP), it needs one address, on the interface of its management VLAN, and a default gateway to answer "
              "stations in other subnets.\n"
              "It does not route, so a routing protocol would serve it nothing.",
  reference="http://study.telvane.example.org/notes/switch-setup.htm",
  tutor="209")

Q("net.ops.stick-gateway",
  type="single_answer",
  question="A router routes between the VLANs of a switch over one trunk, with a subinterface per VLAN. What should "
           "the hosts of VLAN 10 use as their default gateway?",
  answers=[W("The address of the switch's management interface"),
           W("The router's address on its link to the provider"),
           R("The address of the router's subinterface for VLAN 10"),
           W("The address of any subinterface, since they all share one port")],
  explanation="Each subinterface has an address in its own VLAN's subnet, and it is that VLAN's gateway: the hosts "
              "of VLAN 10 must use an address of their own subnet, that of the subinterface for VLAN 10. The "
              "switch's management address is no router, and an address of another subnet cannot be a gateway.",
  reference="http://study.telvane.example.org/notes/vlan-setup.htm#routing")
