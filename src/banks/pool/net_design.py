# Networking: design and support of small networks (hierarchical design, media and topologies,
# growth and segmentation, documentation and baselines, a method for troubleshooting, the tools of
# support). Terms: NETWORK_GLOSSARY.md.

# --- hierarchical design and topologies ---------------------------------------------------------

Q("net.design.access-layer",
  type="single_answer",
  question="A campus network is planned in the three layers of the hierarchical design. At which layer do "
           "the workstations, printers and wireless access points of each floor connect?",
  answers=[R("The access layer, the switches that end devices plug into"),
           W("The core layer, so that every device is one hop from the backbone"),
           W("The distribution layer, where the floor switches' uplinks meet"),
           W("The network access layer of the TCP/IP model, which the design names"),
           W("The transport layer, which gives each device its own port numbers")],
  explanation="\nThe hierarchical design divides a campus into three layers, each with its own job:\n"
              "access: the switch ports that end devices plug into;\n"
              "distribution: the switches that gather the access switches and apply policy;\n"
              "core: the fast backbone between the distribution blocks.\n\n"
              "The network access and transport layers belong to the models of communication, not to the "
              "design of a campus.",
  reference="http://study.telvane.example.org/notes/hierarchical-design.htm")

Q("net.design.core-layer",
  type="single_answer",
  question="Which layer of the three-layer hierarchical design should move traffic between the parts of "
           "the campus as fast as it can, without access lists or other filtering slowing it down?",
  answers=[W("The access layer, because it sees every frame first"),
           W("The distribution layer, because all uplinks of a building meet there"),
           W("The session layer, because it keeps the dialogues between hosts short"),
           W("The presentation layer, because it compresses the data in transit"),
           W("The data link layer, because switching there needs no addresses"),
           R("The core layer, the backbone between the distribution blocks")],
  explanation="\nThe core is the backbone of the campus: every block's traffic to the others crosses it, so it "
              "is built for speed and reliability and does no filtering.\n\n"
              "Policy, such as access lists and the routing between VLANs, belongs to the distribution "
              "layer, which sits between the core and the access switches.\n\n"
              "Session, presentation and data link are layers of the reference model, not of the design.",
  reference="http://study.telvane.example.org/notes/hierarchical-design.htm#core")

Q("net.design.star-topology",
  type="multi_answer",
  question="A small office replaces its old bus of coaxial cable with a star of twisted-pair cables around a "
           "switch. Which two advantages does the star give? (Choose two.)",
  answers=[W("It needs less cable in all than the bus did"),
           R("A break in one cable cuts off one device, not the whole segment"),
           W("It removes the need for any network addresses on the hosts"),
           R("Devices can be added or moved without interrupting the others")],
  explanation="\n"
              "In a star each device has its own cable to the central switch.\n"
              "\n"
              "A cable fault or a move touches that one link; on a bus, a break or a missing terminator stops every "
              "device on the segment.\n"
              "\n"
              "A star needs more cable than a bus, since every device has a run of its own, and hosts still need "
              "their addresses whatever the topology.",
  reference="http://netprimer.example.com/topics/topologies.html")

Q("net.design.redundant-uplinks",
  type="single_answer",
  question="An access switch serves a floor of 40 users.\n"
           "The design must keep the floor connected when one distribution switch fails. Which design meets that?",
  answers=[R("Uplinks from the access switch to two different distribution switches"),
           W("Two uplinks from the access switch to the same distribution switch"),
           W("A second access switch on the floor, joined to the first by one cable"),
           W("A faster single uplink from the access switch to the distribution switch"),
           W("A hub between the access switch and the distribution layer")],
  explanation="\n"
              "Only a second path through a second device survives the loss of the first device.\n"
              "\n"
              "Two uplinks to one distribution switch protect against a cable fault, not against that switch failing;"
              " a faster uplink adds capacity, not another path.\n"
              "\n"
              "The spanning tree protocol keeps one of the two uplinks blocked while both work, so the redundant "
              "links do not form a loop, and opens it when the other path fails.",
  reference="http://study.telvane.example.org/notes/redundancy.htm")

# the second set (SORVEL_6_1) on planning a switched campus

Q("net.design.vlan-rules",
  type="single_answer",
  question="A floor's three departments are to get a VLAN each, across the floor's four switches.\n"
           "Which three rules belong in the design? (Choose three.)",
  answers=[W("All three VLANs share one IP subnet"),
           W("Each VLAN gets switches of its own"),
           R("Each VLAN gets its own IP subnet"),
           R("A router or layer 3 switch routes between the VLANs"),
           W("The hosts of different VLANs reach each other through the switches alone"),
           R("The links between the switches are trunks that carry the three VLANs")],
  explanation="\nA VLAN is a broadcast domain, and one broadcast domain is one IP subnet: hosts find each other "
              "directly within it and need a router to reach any other.\n"
              "So each VLAN gets its own subnet, traffic between VLANs goes through a router or a layer 3 switch, "
              "and the links between the switches are trunks, so that a VLAN can have members on every switch. "
              "Separate switches per VLAN would waste the very thing VLANs bring.",
  reference="http://www.telvane.example.org/tx0-816/campus-design.htm#vlans")

Q("net.design.distribution-routing",
  type="single_answer",
  question="In the three-layer hierarchical design, where is traffic between the VLANs of a building routed?",
  answers=[W("At the access layer, on every switch that the users plug into"),
           W("At the core layer, which routes every packet of the whole campus"),
           W("On each host, which routes its own packets into the other VLANs"),
           R("At the distribution layer, which also applies the filters between VLANs"),
           W("At the internet edge router, once for the whole campus and its VLANs"),
           W("Nowhere: hosts of different VLANs reach each other through the trunks")],
  explanation="\nThe distribution layer gathers the access switches of a building or a floor: it routes between "
              "their VLANs, applies policy such as access lists, and summarises the building's subnets towards the "
              "core.\n"
              "The access layer connects the end devices, and the core moves traffic between the distribution "
              "blocks as fast as it can, without filtering.",
  reference="http://www.telvane.example.org/tx0-816/campus-design.htm#distribution")

Q("net.design.management-vlan",
  type="single_answer",
  question="Why does a design give the management addresses of switches and routers a VLAN of their own?",
  answers=[W("Because a switch cannot take an address in a users' VLAN"),
           W("So that the spanning tree can run on the network's devices"),
           R("So that management traffic is kept apart and can be filtered"),
           W("Because management traffic needs more bandwidth than the users'"),
           W("So that the devices of the network need no default gateway")],
  explanation="\nWith the devices' management interfaces in a VLAN of their own, users share no broadcast domain with "
              "them, and an access list at the VLAN's router can allow management sessions (SSH, SNMP) from the "
              "administrators' subnet only.\n"
              "A switch could take an address in any VLAN; the separation is a choice for safety and order.",
  reference="")

Q("net.design.oversubscription",
  type="single_answer",
  question="An access switch has 48 ports of 1 Gbit/s for users and two uplinks of 10 Gbit/s. What does its "
           "oversubscription ratio of 2.4 to 1 mean?",
  answers=[W("The uplinks are 2.4 times faster than the user ports need"),
           W("Each user port runs at 2.4 Gbit/s while the uplinks are idle"),
           W("2.4 users share each user port of the switch on average"),
           W("The switch can learn 2.4 MAC addresses on each of its ports"),
           W("The uplinks lose 2.4 percent of the frames that they carry"),
           R("The user ports could send 2.4 times what the uplinks can carry")],
  explanation="\n48 ports at 1 Gbit/s make 48 Gbit/s of \"offered\" load; two uplinks make 20 Gbit/s; 48 to 20 is 2.4 to 1.\n"
              "Users seldom all send at once, so a design accepts a ratio like this at the access layer (ratios of "
              "up to about 20 to 1 are common there) and keeps it lower towards the core, where the traffic of "
              "many switches meets.",
  reference="http://www.telvane.example.org/tx0-816/campus-design.htm#uplinks")


# --- media and links --------------------------------------------------------------------------

Q("net.design.fiber-between-buildings",
  type="single_answer",
  question="Two buildings of a site are 450 m apart, and the cable between them runs past the motors of a "
           "workshop. Which medium suits the link between their switches?",
  answers=[W("Category 6 twisted pair, because it carries a gigabit"),
           W("Category 5e twisted pair run through a metal conduit"),
           W("Coaxial cable, because its metal shield keeps out the noise of the motors"),
           W("A rollover cable between the two switches' console ports"),
           R("Optical fibre, which covers the distance and ignores electrical noise")],
  explanation="\n"
              "Twisted pair reaches 100 m per run, far short of 450 m, and copper picks up the electromagnetic "
              "interference of motors.\n"
              "\n"
              "Optical fibre carries light, so it is immune to that noise, and multimode or single-mode fibre covers "
              "hundreds of metres to kilometres.\n"
              "\n"
              "Fibre between buildings also avoids the ground-potential differences that copper between two buildings"
              " can carry.",
  reference="")

Q("net.design.leased-line",
  type="single_answer",
  question="A remote office needs a permanent, always-on connection of fixed bandwidth to the head office, "
           "with the same charge every month whatever it carries. Which kind of WAN service fits?",
  answers=[W("A dial-up link that is set up only when data is waiting"),
           W("A packet-switched service billed by the volume of data"),
           W("A wireless link between the offices' access points"),
           R("A leased line, a dedicated point-to-point circuit"),
           W("A crossover cable between the two offices' routers"),
           W("A circuit-switched call set up for each session")],
  explanation="\nA leased line is a dedicated circuit between two points: it is always up, its bandwidth "
              "belongs to the customer alone, and it costs the same each month.\n\n"
              "Dial-up and circuit-switched calls exist only while they are set up, packet-switched "
              "services share the provider's network, and neither a crossover cable nor a wireless link "
              "between access points spans the distance between two offices.\n\n"
              "The router ends of a leased line use a serial framing such as HDLC or PPP.",
  reference="http://netprimer.example.com/topics/wan-services.html")

# --- growth and segmentation --------------------------------------------------------------------

Q("net.design.limit-broadcasts",
  type="single_answer",
  question="A flat LAN of one switched segment has grown to 600 hosts, and broadcasts now take a noticeable "
           "share of every link. Which change limits how far a broadcast travels?",
  answers=[W("Replacing the remaining hubs with switches"),
           R("Dividing the hosts into VLANs routed by a router"),
           W("Raising the speed of the uplinks to one gigabit"),
           W("Turning on full duplex on every switch port"),
           W("Giving every host a static address instead of DHCP"),
           W("Adding a second switch and joining it to the first")],
  explanation="\n"
              "A switch floods every broadcast out of all its ports in the VLAN, so adding switches or speed does not"
              " shrink the broadcast domain: it only carries the broadcasts faster.\n"
              "\n"
              "Each VLAN is a broadcast domain of its own, and a router (or a routing switch) joins the VLANs without"
              " passing broadcasts between them.\n"
              "\n"
              "Splitting 600 hosts into VLANs of, say, 100 to 150 keeps each broadcast among the hosts that need it.\n"
              "\n"
              "Replacing hubs with switches splits collision domains, not broadcast domains.",
  reference="http://study.telvane.example.org/notes/broadcast-domains.htm")

Q("net.design.switches-not-hubs",
  type="multi_answer",
  question="A workgroup's hubs are to be replaced by switches. Which two gains does the change bring? "
           "(Choose two.)",
  answers=[W("Each port becomes a broadcast domain of its own"),
           R("Each port becomes a collision domain of its own"),
           W("The hosts no longer need a default gateway"),
           R("Hosts can send and receive at once, in full duplex"),
           W("Frames no longer need a frame check sequence"),
           W("The hosts can be given addresses of different subnets on one port")],
  explanation="\n"
              "A hub repeats every bit to every port, so all its ports share one collision domain and must run half "
              "duplex.\n"
              "\n"
              "A switch forwards each frame only to the port of its destination: every port is a collision domain of "
              "its own, and a port with one device on it can run full duplex, with no collisions at all.\n"
              "\n"
              "Broadcasts still reach every port of the VLAN, so the broadcast domain stays the same, and hosts keep "
              "their gateway and their frame check sequence.",
  reference="http://netprimer.example.com/topics/hubs-and-switches.html")

Q("net.design.router-splits-broadcasts",
  type="single_answer",
  question="Which device joins two LAN segments without passing the broadcasts of one to the other?",
  answers=[W("A repeater"),
           W("A hub"),
           W("A bridge"),
           W("A layer 2 switch"),
           R("A router"),
           W("A media converter")],
  explanation="A router does not pass them on.",
  reference="")

Q("net.design.private-room",
  teaches_addressing=True,
  type="single_answer",
  question="A company wants one private address range with room for more than 500 subnets of 254 hosts "
           "each. Which range gives it that room?",
  answers=[W("192.168.0.0/16, which holds 256 subnets of that size"),
           R("10.0.0.0/8, which holds 65,536 subnets of that size"),
           W("169.254.0.0/16, the link-local range, which holds 256"),
           W("127.0.0.0/8, the loopback range, which holds 65,536"),
           W("172.16.0.0/12 minus its first /16, which holds 240 of them")],
  explanation="\n"
              "A subnet of 254 hosts is a /24. The private ranges hold:\n"
              "10.0.0.0/8: 2 to the power of 16, that is 65,536 subnets of /24;\n"
              "172.16.0.0/12: 2 to the power of 12, that is 4,096;\n"
              "192.168.0.0/16: 256.\n"
              "\n"
              "The link-local and loopback ranges are no private ranges for a company's subnets: 169.254.0.0/16 is "
              "for hosts that found no address server, 127.0.0.0/8 never leaves a host.",
  reference="http://www.subnetting.example.net/drills/private-ranges.htm")

Q("net.design.point-to-point-30",
  type="single_answer",
  question="Why does an address plan give each point-to-point serial link a /30 subnet?",
  answers=[W("A /30 is the only prefix a serial interface accepts"),
           W("A /30 gives each link room for a backup router"),
           W("A /30 hides the link from the routing protocols"),
           R("A /30 holds exactly the two usable addresses a link needs"),
           W("A /30 makes the link's broadcasts reach both offices' LANs")],
  explanation="\n"
              "A point-to-point link joins exactly two interfaces.\n"
              "\n"
              "A /30 has four addresses: the subnet, two usable addresses and the broadcast address, so it wastes "
              "none that a link could use.\n"
              "\n"
              "A /29 would leave four addresses idle on every link.\n"
              "\n"
              "Routing protocols announce the /30 like any other connected network, and a serial interface accepts "
              "any valid mask.",
  reference="")

Q("net.design.traceroute",
  type="single_answer",
  question="A technician runs a traceroute from a branch workstation to a server at the head office and "
           "gets one line for each router on the path. Which ICMP message makes each router show itself?",
  answers=[W("Echo reply, which each router sends for the packets it forwards"),
           R("Time exceeded, which a router sends when a packet's TTL runs out"),
           W("Destination unreachable, which each router sends for the next hop"),
           W("Redirect, which each router sends to point at a better gateway"),
           W("Source quench, which each router sends to slow the sender down")],
  explanation="\n"
              "Traceroute sends packets with a time to live (TTL) of 1, then 2, then 3 and so on.\n"
              "\n"
              "Each router lowers the TTL by one; the router at which it reaches 0 drops the packet and answers with "
              "an ICMP time exceeded message, which names that router.\n"
              "\n"
              "So the first probe reveals the first router, the second probe the second, until the destination itself"
              " answers.\n"
              "\n"
              "A line of asterisks means no answer came for that TTL.",
  reference="http://netprimer.example.com/topics/traceroute.html")

# the second set (SORVEL_6_1) on planning addresses, redundancy and the parts of a network

Q("net.design.vlsm-largest-first",
  teaches_addressing=True,
  type="single_answer",
  question="An address plan with masks of several lengths is cut from one block. Why are the largest subnets "
           "assigned first?",
  answers=[W("Because routers accept large subnets at the start of a block"),
           W("Because the largest subnets carry the most traffic"),
           W("Because the smallest subnets need the most addresses for their routers"),
           R("So that every subnet starts on a boundary of its size and none overlaps another"),
           W("So that the broadcast addresses of the subnets fall together"),
           W("Because the first subnet of a block cannot be used for small LANs")],
  explanation="\nA subnet of a given size must start on a multiple of that size. Taking the large ones first, from "
              "the start of the block, leaves the rest in aligned pieces that the smaller subnets fill without gaps; "
              "the other way round, small subnets scattered through the block would leave no aligned room for a "
              "large one.\n"
              "From 10.20.0.0/22: a /23 at 10.20.0.0, a /24 at 10.20.2.0, then two /25s at 10.20.3.0 and 10.20.3.128.",
  reference="http://www.subnetting.example.net/lessons/vlsm.htm",
  tutor="6")

Q("net.design.full-mesh-links",
  type="single_answer",
  question="Six sites are to be joined in a full mesh, each site with a direct link to every other. How many links "
           "does that take?",
  answers=[W("5"),
           W("6"),
           W("12"),
           R("15"),
           W("30"),
           W("36")],
  explanation="\nEach of the 6 sites needs a link to 5 others, and each link serves two sites: 6 x 5 / 2 = 15 links. "
              "The number grows with the square of the sites (n(n-1)/2), which is why large networks use a partial "
              "mesh or a hub and spokes, with full meshes only among a few core sites.\n"
              "A hub and spokes needs just 5 links here, but every path between branches crosses the hub.",
  reference="http://www.telvane.example.org/tx0-816/wan-design.htm#mesh")

Q("net.design.first-hop-redundancy",
  type="single_answer",
  question="Two routers serve one LAN and run a first-hop redundancy protocol such as VRRP. What does that give "
           "the hosts?",
  answers=[W("Two default gateways, which each host uses in turn"),
           W("Twice the bandwidth towards the rest of the network"),
           R("One virtual gateway address, kept up by whichever router is active"),
           W("A second IP address for every host on the LAN"),
           W("Routes to every network, so that they need no gateway")],
  explanation="\nThe hosts can have only one default gateway. The two routers share a \"virtual\" IP address (and a "
              "virtual MAC address): one of them answers for it, and if it fails, the other takes the address over "
              "within seconds.\n"
              "The hosts keep the same gateway setting throughout and notice no more than a short pause.",
  reference="http://www.telvane.example.org/tx0-816/campus-design.htm#gateway",
  tutor="135")

Q("net.design.twelve-subnets",
  type="single_answer",
  question="198.51.100.0/24 must be cut into at least 12 subnets of the same size, each with room for at least 12 "
           "hosts. Which mask meets both needs?",
  answers=[W("255.255.255.192, giving 4 subnets of 62 hosts"),
           W("255.255.255.224, giving 8 subnets of 30 hosts"),
           W("255.255.255.248, giving 32 subnets of 6 hosts"),
           W("255.255.255.252, giving 64 subnets of 2 hosts"),
           W("255.255.255.128, giving 2 subnets of 126 hosts"),
           R("255.255.255.240, giving 16 subnets of 14 hosts")],
  explanation="\n12 subnets need 4 subnet bits (2^4 = 16; 3 bits give only 8, and 8 < 12). That leaves 4 host bits, 2^4 - 2 = "
              "14 hosts per subnet, enough for 12.\n"
              "Five subnet bits would give 32 subnets of only 6 hosts, and three bits 8 subnets: each of the other "
              "masks fails one of the two needs.",
  reference="")

Q("net.design.dmz",
  type="single_answer",
  question="What is a demilitarised zone (DMZ) in the design of a company's internet connection?",
  answers=[W("A VLAN for visitors that reaches no server at all"),
           W("The part of the LAN where no access list may be applied"),
           R("A separate network for servers the internet reaches, filtered on both sides"),
           W("The link between the company's router and its provider")],
  explanation="\nServers that outsiders must reach (web, mail, name servers) sit in a network of their own between "
              "the internet and the inside LAN. Filters let the internet reach those servers only on their services, "
              "and let the servers reach the inside only as far as needed, so a server taken over from outside "
              "does not open the whole company.",
  reference="")

Q("net.design.vlsm-leftover",
  type="single_answer",
  question="198.51.100.0/24 is cut for three LANs: the first /25 of the block goes to LAN A, then the next /26 to "
           "LAN B. Which block is left for LAN C?",
  answers=[W("198.51.100.64/26"),
           W("198.51.100.128/25"),
           W("198.51.100.160/27"),
           R("198.51.100.192/26"),
           W("198.51.100.224/26"),
           W("198.51.100.0/26")],
  explanation="\nLAN A takes 198.51.100.0 to .127 (a /25 holds 128 addresses). LAN B's /26, 64 addresses, starts at the "
              "next boundary, .128, and runs to .191. What is left is .192 to .255: 198.51.100.192/26, which LAN C "
              "can use whole or cut further.\n"
              "198.51.100.224/26 is no block: a /26 starts on a multiple of 64.",
  reference="",
  clue="http://www.subnetting.example.net/drills/vlsm.htm")

Q("net.design.fixed-addresses",
  type="single_answer",
  question="Which devices should an address plan give fixed addresses, rather than addresses from DHCP?",
  answers=[W("Every workstation, so that users can be traced by address"),
           W("The laptops of staff who travel between offices"),
           W("Visitors' devices, so that they can be filtered"),
           R("Routers, servers and network printers that others must find")],
  explanation="\nA device that others connect to must be found at a known address: the gateways that the hosts are "
              "told about, the servers named in the name server, the printers in the users' settings. The plan sets "
              "those addresses apart and keeps them out of the DHCP pool (or gives them reservations).\n"
              "Workstations, laptops and visitors are the very devices that DHCP is for.",
  reference="http://www.telvane.example.org/tx0-816/address-plan.htm#fixed")

Q("net.design.dhcp-gateway-option",
  type="single_answer",
  question="Hosts of the new subnet 203.0.113.64/26 get their addresses from the company's DHCP server, but their "
           "default gateway is set to 203.0.113.1, and they reach nothing outside their subnet.\n"
           "What must be changed?",
  answers=[W("The hosts' masks, to 255.255.255.0, so that 203.0.113.1 lies in their subnet"),
           W("The router's interface address on the new subnet, to 203.0.113.1"),
           R("The default router option of the new subnet's scope, to the router's address in it"),
           W("The DHCP server's own default gateway, to 203.0.113.65"),
           W("Nothing: the relay agent rewrites the default router option on its way back")],
  explanation="\n203.0.113.1 lies outside 203.0.113.64/26 (.64 to .127), so the hosts cannot reach it. The scope "
              "of the new subnet hands out the default router option, copied, it seems, from another scope: it must "
              "name the router's address in the new subnet, for example 203.0.113.65. A /24 mask would only make "
              "the hosts look for 203.0.113.1 on their own link, where no router has that address.\n"
              "A relay agent forwards the requests but does not change what the server offers.",
  reference="http://study.telvane.example.org/notes/dhcp.htm#options")

# --- documentation, baselines and support ------------------------------------------------------

Q("net.design.baseline",
  type="single_answer",
  question="A support team records the load of every link and the response times of the servers over several "
           "normal weeks, before any complaint.\n"
           "What is this record called, and what is it for?",
  answers=[W("A topology diagram, to show where each cable runs"),
           R("A baseline, to tell later whether a value is unusual"),
           W("An address plan, to show which subnet each building has"),
           W("A change log, to record who altered a configuration"),
           W("A trouble ticket, to track a fault until it is closed")],
  explanation="\n"
              "A \"baseline\" is the measured normal behaviour of a network: utilisation, errors and response times "
              "over ordinary days and weeks.\n"
              "\n"
              "When users later report that the network is slow, the team compares today's values with the baseline "
              "and sees at once what has changed.\n"
              "\n"
              "Diagrams, address plans and change logs document the network's layout and history, and a trouble "
              "ticket follows one fault.",
  reference="http://study.telvane.example.org/notes/baselines.htm")

Q("net.design.documentation",
  type="multi_answer",
  question="Which three items belong in the documentation of a small network? (Choose three.)",
  answers=[R("A diagram of the devices and the links between them"),
           W("The personal passwords that users chose for their mail"),
           R("The address plan: subnets, gateways and fixed addresses"),
           W("A copy of every frame captured during the last month"),
           R("The configuration of each router and switch, with its date")],
  explanation="\nGood documentation lets someone who has never seen the network find their way in it:\n"
              "the physical and logical diagram (what connects to what),\n"
              "the address plan (which subnet lives where, which addresses are fixed),\n"
              "the current configurations of the devices, dated, so a lost device can be rebuilt.\n\n"
              "Users' passwords must never be written down by the support team, and captured traffic is "
              "evidence of a fault, not documentation.",
  reference="http://study.telvane.example.org/notes/documentation.htm")

Q("net.design.bottom-up",
  type="single_answer",
  question="A technician troubleshoots from the bottom of the seven-layer model upwards. What does the "
           "technician check first?",
  answers=[R("Whether the cable is plugged in and the link light is on"),
           W("Whether the host's default gateway answers a ping"),
           W("Whether the application's user name and password are right"),
           W("Whether the name server resolves the server's name")],
  explanation="\n"
              "\"Bottom-up troubleshooting\" starts at the physical layer: cables, connectors, link lights and power.\n"
              "\n"
              "Only when the lower layer works does the technician move up: frames and the switch port, then "
              "addresses and the gateway, then names and the application.\n"
              "\n"
              "The method suits faults that may be physical, such as a user who reports no network at all after a "
              "move.",
  reference="http://study.telvane.example.org/notes/troubleshooting-methods.htm",
  clue="Start where the signal starts.")

Q("net.design.ping-timeout",
  type="single_answer",
  question="From a workstation, a ping to the file server times out four times in a row.\n"
           "What does this result prove on its own?",
  answers=[W("The file server is switched off"),
           W("The cable between the workstation and the switch is broken"),
           W("The file server's network card has failed"),
           R("No echo reply came back within the time allowed")],
  explanation="\n"
              "A ping sends ICMP echo requests and waits for echo replies.\n"
              "\n"
              "A timeout says only that no reply arrived in time: the request may have been lost on the way, the "
              "reply on the way back, a firewall may drop ICMP, or the server may be off.\n"
              "\n"
              "To narrow it down, ping step by step along the path: the workstation's own address, its default "
              "gateway, then hosts beyond it.",
  reference="http://netprimer.example.com/topics/ping.html")

Q("net.design.name-but-not-address",
  type="multi_answer",
  question="A user can open the intranet server by typing its address 192.0.2.80 in the browser, but not by "
           "typing its name. Which two faults would explain this? (Choose two.)",
  answers=[W("The user's default gateway is wrong"),
           R("The user's host names a wrong name server address"),
           W("The server's web service is stopped"),
           R("The name server has no record for the server's name"),
           W("The cable between the user's host and the switch is loose")],
  explanation="\n"
              "Reaching the server by its address proves that the path, the gateway, the cable and the web service "
              "all work.\n"
              "\n"
              "What fails is turning the name into the address: either the host asks the wrong name server, or the "
              "name server it asks has no entry for that name.\n"
              "\n"
              "A test with a name look-up tool from the user's host shows which of the two it is.",
  reference="")

Q("net.design.duplex-mismatch",
  type="single_answer",
  question="A server's link to its switch works but is slow, and the switch port counts many late collisions and "
           "frame check errors.\n"
           "One end runs full duplex. What is the likely cause?",
  answers=[W("The cable is longer than 1000 m"),
           R("The other end runs half duplex: a duplex mismatch"),
           W("The server's address is in the wrong subnet for the LAN"),
           W("The switch port is in the wrong VLAN"),
           W("The spanning tree protocol has blocked the port")],
  explanation="\n"
              "With a duplex mismatch the full-duplex end sends whenever it likes, while the half-duplex end takes "
              "that as a collision, often late in its own frame.\n"
              "\n"
              "The link works, but with many errors and retransmissions, so it is slow.\n"
              "\n"
              "Setting both ends to the same duplex (or both to autonegotiation) cures it.\n"
              "\n"
              "A wrong VLAN or subnet stops traffic altogether, and a blocked port passes no data frames.",
  reference="")

Q("net.design.no-link-light",
  type="single_answer",
  question="After a desk move, a user's workstation shows no network at all, and the link light of its "
           "network card is off. Which check comes first?",
  answers=[W("Renew the workstation's address lease from the DHCP server"),
           W("Clear the switch's table of MAC addresses"),
           W("Check the name server entries of the workstation"),
           W("Ask the router's administrator for a new default route"),
           R("Check the patch cable and the wall port it plugs into"),
           W("Reinstall the workstation's browser")],
  explanation="\n"
              "A dark link light means that no physical link exists: no signal reaches the card.\n"
              "\n"
              "Addresses, names and routes all depend on that link, so nothing higher up can help yet.\n"
              "\n"
              "After a move the usual causes are a patch cable left unplugged, a wall port that is not patched to the"
              " switch in the wiring closet, or a damaged cable.",
  reference="http://study.telvane.example.org/notes/troubleshooting-methods.htm#physical")

# the second set (SORVEL_6_1) on finding faults

Q("net.design.discovery-check",
  type="single_answer",
  question="A new serial link to a branch carries no pings, and the technician wants to know first whether the two "
           "routers hear each other at all, below IP. Which check tells that?",
  answers=[W("A ping of the far router's LAN address"),
           W("A traceroute to a host at the branch"),
           W("The branch's routing table"),
           W("The DHCP server's list of leases"),
           R("The neighbours heard by neighbour discovery on the link"),
           W("The name server's record for the branch router")],
  explanation="\nNeighbour discovery works at the data link layer and needs no IP settings: if the local router lists "
              "the branch router as a neighbour on s0, the cable, the line and the framing work, and the fault lies "
              "in the addresses or the routing.\n"
              "Pings and traceroutes need working IP first, so their failure alone does not tell which layer is at "
              "fault.",
  reference="http://study.telvane.example.org/notes/troubleshooting.htm#layers")

# --- the branch office of the exhibit ------------------------------------------------------------

Q("net.design.branch-collision-domains",
  type="single_answer",
  question="Look at the exhibit. How many collision domains does the branch LAN hold, counting from the "
           "workstations up to the router's e0 port?",
  answers=[W("One, because the LAN is one subnet"),
           W("Two: one for the switch and one for the hub"),
           W("Three, one for each kind of device"),
           R("Five: one per switch port in use"),
           W("Six: one per device"),
           W("Seven: one per cable")],
  explanation="\n"
              "Each switch port is a collision domain of its own. SW1 uses five ports: WS1, WS2, SRV1, the router's "
              "e0 and HUB1.\n"
              "\n"
              "A hub does not split collisions, so WS3, PRN1 and the hub's uplink share the one domain of the switch "
              "port the hub hangs on.\n"
              "\n"
              "That gives five collision domains, all in one broadcast domain, the subnet 192.0.2.0/24.",
  reference="",
  diagram="39126_TELV_branch.jpg")

Q("net.design.branch-broadcast-domains",
  type="single_answer",
  question="Look at the exhibit. How many broadcast domains does the whole picture show, from the branch "
           "LAN to the head office LAN?",
  answers=[R("Three: the branch LAN, the serial link and the HQ LAN"),
           W("One, since the switch forwards broadcasts to every port"),
           W("Two: one per router"),
           W("Four: one per device that is not a host"),
           W("Five: one per switch port in use")],
  explanation="\n"
              "Routers do not forward broadcasts, so every router interface ends a broadcast domain.\n"
              "\n"
              "The picture has three networks joined by the two routers: the branch LAN 192.0.2.0/24, the serial link"
              " 198.51.100.0/30 and the HQ LAN 203.0.113.0/24.\n"
              "\n"
              "The switch and the hub of the branch LAN split collisions (the switch) or nothing (the hub), but both "
              "pass broadcasts.",
  reference="",
  diagram="39126_TELV_branch.jpg")
