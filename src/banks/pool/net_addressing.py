# Networking: IPv4 addresses and their classes, private ranges, subnetting and summarising, the
# IPv4 header, ARP's job, and IPv6 addresses. Subnetting questions may use the private ranges; every
# other address comes from the documentation ranges. Terms: NETWORK_GLOSSARY.md.

# --- classes, masks and special ranges ------------------------------------------------------------

Q("net.ip.private-addresses",
  teaches_addressing=True,
  type="multi_answer",
  question="Which three of these IPv4 addresses lie in the private ranges, free for any organisation to use "
           "inside its own network? (Choose three.)",
  answers=[R("10.250.1.7"),
           W("172.32.0.5"),
           R("172.20.14.3"),
           W("192.169.1.1"),
           R("192.168.200.9"),
           W("198.51.100.7")],
  explanation="\n"
              "The private ranges are:\n"
              "10.0.0.0/8: 10.0.0.0 to 10.255.255.255;\n"
              "172.16.0.0/12: 172.16.0.0 to 172.31.255.255;\n"
              "192.168.0.0/16: 192.168.0.0 to 192.168.255.255.\n"
              "\n"
              "172.32.0.5 lies just above the second range and 192.169.1.1 just above the third, so both are public.\n"
              "\n"
              "198.51.100.7 belongs to a range kept for documentation, like the examples of this bank: it is not "
              "routed on the internet either, but it is meant for examples, not for use inside a network, so it is "
              "not private.",
  reference="http://www.subnetting.example.net/drills/private-ranges.htm#check")

Q("net.ip.class-b-range",
  type="single_answer",
  question="Which first octets mark an address of class B?",
  answers=[W("1 to 126"),
           R("128 to 191"),
           W("192 to 223"),
           W("224 to 239"),
           W("240 to 255")],
  explanation="Class B addresses begin with the bits 10, which gives first octets from 128 to 191; class A "
              "runs from 1 to 126 and class C from 192 to 223.",
  reference="http://www.subnetting.example.net/drills/classes.htm",
  tutor="318")

Q("net.ip.default-mask-b",
  teaches_addressing=True,
  type="single_answer",
  question="What is the default mask of the address 172.20.5.9?",
  answers=[W("255.0.0.0"),
           W("255.255.255.0"),
           R("255.255.0.0"),
           W("255.255.255.255"),
           W("255.240.0.0")],
  explanation="172 lies between 128 and 191, so the address is of class B, whose default mask is 255.255.0.0 "
              "(/16).",
  reference="http://www.subnetting.example.net/drills/classes.htm#masks",
  tutor="321")

Q("net.ip.class-d",
  teaches_addressing=True,
  type="multi_answer",
  question="Which three statements about the addresses from 224.0.0.0 to 239.255.255.255 are true? "
           "(Choose three.)",
  answers=[W("They are the private addresses of class C"),
           R("They are the class D range"),
           W("A host uses one as the source address of its packets"),
           R("They are used for multicast, one sender to a group of receivers"),
           W("Routers hand them out with DHCP"),
           R("A packet sent to one reaches only the hosts that joined its group")],
  explanation="\nClass D, from 224 to 239 in the first octet, holds the multicast addresses:\n"
              "a multicast address names a group, not a host;\n"
              "a packet sent to the group reaches every host that joined it, and only those;\n"
              "a multicast address appears as a destination, never as a source.\n\n"
              "The private ranges are 10.0.0.0/8, 172.16.0.0/12 and 192.168.0.0/16, and DHCP hands out "
              "ordinary unicast addresses.",
  reference="http://www.subnetting.example.net/drills/classes.htm#classd")

Q("net.ip.valid-masks",
  type="multi_answer",
  question="Which two of these are valid subnet masks? (Choose two.)",
  answers=[R("255.255.255.224"),
           W("255.255.255.226"),
           W("255.0.255.0"),
           R("255.255.240.0")],
  explanation="\nA mask is a run of ones followed by a run of zeros, so every octet is one of 0, 128, 192, "
              "224, 240, 248, 252, 254 or 255, and no octet after a value below 255 may hold a one:\n"
              "255.255.255.224 is /27;\n"
              "255.255.240.0 is /20;\n"
              "226 is 11100010 in binary, ones after zeros;\n"
              "255.0.255.0 has ones after a zero octet.",
  reference="http://www.subnetting.example.net/drills/masks.htm")

# --- subnetting ----------------------------------------------------------------------------------

Q("net.ip.hosts-per-28",
  type="single_answer",
  question="How many usable host addresses does a /28 subnet hold?",
  answers=[W("16"),
           W("28"),
           W("30"),
           R("14"),
           W("6"),
           W("254")],
  explanation="A /28 leaves 4 host bits: 2 to the power of 4 is 16 addresses, minus the subnet number and the "
              "broadcast address, 14 usable.",
  reference="")

Q("net.ip.valid-hosts-27",
  type="multi_answer",
  question="Which three of these addresses can be given to hosts in the subnet 198.51.100.96/27? "
           "(Choose three.)",
  answers=[W("198.51.100.96"),
           R("198.51.100.97"),
           W("198.51.100.127"),
           R("198.51.100.110"),
           W("198.51.100.128"),
           R("198.51.100.126")],
  explanation="\nA /27 has 32 addresses. The subnet that begins at 198.51.100.96 ends at 198.51.100.127:\n"
              "198.51.100.96 is the subnet's own number;\n"
              "198.51.100.97 to 198.51.100.126 are the host addresses;\n"
              "198.51.100.127 is the broadcast address;\n"
              "198.51.100.128 begins the next subnet.\n\n"
              "So 198.51.100.97, 198.51.100.110 and 198.51.100.126 are host addresses.",
  reference="http://www.subnetting.example.net/drills/ranges.htm")

Q("net.ip.same-subnet-29",
  type="multi_answer",
  question="A host has the address 192.0.2.77/29. Which two of these addresses are in its subnet? "
           "(Choose two.)",
  answers=[W("192.0.2.70"),
           R("192.0.2.73"),
           W("192.0.2.80"),
           W("192.0.2.85"),
           R("192.0.2.78"),
           W("192.0.2.65")],
  explanation="\nA /29 has 8 addresses, so its subnets begin at multiples of 8 in the last octet: 64, 72, "
              "80 and so on. 77 lies between 72 and 79:\n"
              "subnet 192.0.2.72;\n"
              "hosts 192.0.2.73 to 192.0.2.78;\n"
              "broadcast 192.0.2.79.\n\n"
              "192.0.2.65 and 192.0.2.70 belong to the subnet 192.0.2.64, and 192.0.2.80 and 192.0.2.85 to "
              "192.0.2.80.",
  reference="http://www.subnetting.example.net/drills/ranges.htm#same")

Q("net.ip.network-of-20",
  teaches_addressing=True,
  type="single_answer",
  question="Which network does the host 172.16.45.130/20 belong to?",
  answers=[W("172.16.0.0"),
           R("172.16.32.0"),
           W("172.16.45.0"),
           W("172.16.45.128"),
           W("172.16.44.0"),
           W("172.16.40.0")],
  explanation="\n"
              "A /20 has the mask 255.255.240.0. The third octet is where the mask ends: 240 leaves blocks of 16, so "
              "the networks begin at 0, 16, 32, 48 and so on in the third octet.\n"
              "\n"
              "45 lies in the block from 32 to 47, so the network is 172.16.32.0, and it runs to 172.16.47.255.\n"
              "\n"
              "The last octet plays no part: with a /20 it is all host bits.",
  reference="http://www.subnetting.example.net/drills/network-numbers.htm",
  tutor="323")

Q("net.ip.broadcast-26",
  type="single_answer",
  question="What is the broadcast address of the subnet that holds 198.51.100.100/26?",
  answers=[W("198.51.100.255"),
           W("198.51.100.64"),
           R("198.51.100.127"),
           W("198.51.100.128"),
           W("198.51.100.101"),
           W("198.51.100.191")],
  explanation="\n"
              "A /26 has blocks of 64: 0, 64, 128, 192 in the last octet.\n"
              "\n"
              "100 lies in the block from 64 to 127, so the subnet is 198.51.100.64 and its broadcast address the "
              "last address of the block, 198.51.100.127.\n"
              "\n"
              "198.51.100.255 would be the broadcast address of the whole /24.\n"
              "\n"
              "Written out: subnet 198.51.100.64, hosts 198.51.100.65 to 198.51.100.126, broadcast 198.51.100.127.",
  reference="")

Q("net.ip.mask-for-500",
  teaches_addressing=True,
  type="single_answer",
  question="A subnet must hold 500 hosts, and no more addresses should be wasted than needed. Which mask "
           "does it take?",
  answers=[W("255.255.255.0"),
           W("255.255.252.0"),
           W("255.255.255.128"),
           R("255.255.254.0"),
           W("255.255.248.0")],
  explanation="\n"
              "500 hosts need 9 host bits: 2 to the power of 9 is 512, less 2, gives 510 usable addresses; 8 bits "
              "would give only 254 (254 < 500).\n"
              "\n"
              "9 host bits leave 23 network bits, the mask 255.255.254.0.\n"
              "\n"
              "A /22 (255.255.252.0) would also hold them, with twice the addresses needed.\n"
              "\n"
              "In prefix notation the subnet is written with /23, for example 10.20.4.0/23, which runs from 10.20.4.0"
              " to 10.20.5.255.",
  reference="http://www.subnetting.example.net/drills/sizing.htm",
  tutor="326")

Q("net.ip.summarise",
  teaches_addressing=True,
  type="single_answer",
  question="A router has the networks 172.16.0.0/24, 172.16.1.0/24, 172.16.2.0/24 and 172.16.3.0/24 behind "
           "it. Which single route summarises all four and nothing else?",
  answers=[W("172.16.0.0/16"),
           W("172.16.0.0/23"),
           W("172.16.0.0/24"),
           W("172.16.4.0/22"),
           R("172.16.0.0/22"),
           W("172.16.3.0/22")],
  explanation="\n"
              "The four networks differ only in the last two bits of the third octet (0, 1, 2, 3 are 000000 followed "
              "by 00, 01, 10, 11).\n"
              "\n"
              "Keeping the 22 bits they share gives 172.16.0.0/22, which covers 172.16.0.0 to 172.16.3.255 exactly.\n"
              "\n"
              "A /23 covers only two of them, a /16 far more, and 172.16.3.0 or 172.16.4.0 are no /22 boundaries that"
              " start the block.",
  reference="")

Q("net.ip.borrow-three",
  type="single_answer",
  question="An administrator borrows 3 host bits of a class C network for subnets. How many subnets does "
           "that give?",
  answers=[W("3"),
           W("6"),
           R("8"),
           W("16"),
           W("32")],
  explanation="\n"
              "Each borrowed bit doubles the number of subnets: 3 bits give 2 to the power of 3, that is 8 subnets, "
              "each a /27 with 30 usable host addresses.\n"
              "\n"
              "Old practice left out the first and the last subnet, which gave 6; today all 8 are used. The mask of "
              "each subnet is then 255.255.255.224: the 24 network bits of class C and the 3 borrowed bits.",
  reference="http://www.subnetting.example.net/drills/borrowing.htm",
  tutor="328")

Q("net.ip.plan-lan-b",
  teaches_addressing=True,
  type="single_answer",
  question="Look at the exhibit. LAN B must hold 50 hosts. Which mask gives it a subnet with the fewest "
           "addresses left unused?",
  answers=[W("255.255.255.0"),
           W("255.255.255.128"),
           W("255.255.255.224"),
           W("255.255.255.240"),
           W("255.255.255.252"),
           R("255.255.255.192")],
  explanation="\n"
              "With variable-length masks each network of the exhibit gets its own size:\n"
              "LAN A, 100 hosts: /25 (126 usable);\n"
              "LAN B, 50 hosts: /26 (62 usable), the mask 255.255.255.192;\n"
              "LAN C, 20 hosts: /27 (30 usable);\n"
              "the link to the provider, 2 addresses: /30.\n"
              "\n"
              "A /27 holds only 30 hosts (30 < 50), too few for LAN B, and a /25 would leave 76 addresses unused.\n"
              "\n"
              "Handing out the largest subnets first keeps the block free of gaps: 192.168.20.0/25 for A, .128/26 for"
              " B, .192/27 for C, .224/30 for the link.",
  reference="http://www.subnetting.example.net/drills/vlsm.htm",
  diagram="39126_TELV_subnets.jpg")

Q("net.ip.stub-free-address",
  type="fill_in_the_blank",
  question="Look at the exhibit. The Brookside LAN is 192.0.2.0/29, and the router's e0 has 192.0.2.1. Type an "
           "address that a new host of the LAN can be given.",
  answers=[R("192.0.2.2"), R("192.0.2.3"), R("192.0.2.4"), R("192.0.2.5"), R("192.0.2.6")],
  explanation="\nA /29 holds 8 addresses, 192.0.2.0 to 192.0.2.7. The first is the subnet itself and the last its "
              "broadcast address, which leaves 192.0.2.1 to 192.0.2.6 for devices; the router has .1, so .2 to .6 "
              "are free.\n"
              "Any one of the five is accepted.",
  reference="",
  diagram="39172_SORVEL_stub.jpg",
  tutor="58-59")


# --- the IPv4 packet and ARP ---------------------------------------------------------------------

Q("net.ip.header-fields",
  type="multi_answer",
  question="Which five of these are fields of the IPv4 header? (Choose five.)",
  answers=[R("Source address"),
           R("Destination address"),
           R("Time to live"),
           W("Source port"),
           R("Protocol"),
           R("Header checksum")],
  explanation="\nThe IPv4 header carries, among others:\n"
              "the source and destination addresses;\n"
              "the time to live, lowered by each router;\n"
              "the protocol of the payload (6 for TCP, 17 for UDP);\n"
              "a checksum of the header itself.\n\n"
              "Ports belong to the TCP and UDP headers, one layer up, inside the payload of the packet.",
  reference="http://netprimer.example.com/topics/ipv4-header.html")

Q("net.ip.protocol-field",
  type="single_answer",
  question="What does the protocol field of an IPv4 header tell the receiving host?",
  answers=[W("Which application the data is for"),
           W("Which version of IP the sender uses"),
           R("Which protocol the payload belongs to, such as TCP or UDP"),
           W("Which routing protocol carried the packet")],
  explanation="\n"
              "The protocol field names the protocol whose data the packet carries: 1 for ICMP, 6 for TCP, 17 for "
              "UDP. The receiving host hands the payload to that protocol.\n"
              "\n"
              "The application is found one layer up, by the port number; the version of IP has a field of its own.\n"
              "\n"
              "In IPv6 the same job is done by the \"next header\" field.",
  reference="http://netprimer.example.com/topics/ipv4-header.html#protocol")

Q("net.ip.mtu",
  type="single_answer",
  question="A router must forward an IPv4 packet of 4000 bytes onto an Ethernet link whose MTU is 1500 bytes. "
           "The packet does not forbid fragmenting. What does the router do?",
  answers=[W("It drops the packet at once"),
           W("It sends the packet whole, since Ethernet takes any size"),
           W("It compresses the packet to 1500 bytes"),
           W("It asks the sender for smaller segments and waits"),
           W("It forwards only the first 1500 bytes"),
           R("It splits the packet into fragments that fit the MTU")],
  explanation="\n"
              "The MTU is the largest packet a link carries; 1500 bytes is the usual value for Ethernet.\n"
              "\n"
              "A larger IPv4 packet is cut into fragments, each with its own IP header, and the destination host puts"
              " them together again.\n"
              "\n"
              "A packet that forbids fragmenting would be dropped instead, with an ICMP message to the sender.",
  reference="http://netprimer.example.com/topics/ipv4-header.html#fragments")

Q("net.ip.arp-resolves",
  type="single_answer",
  question="What does ARP resolve?",
  answers=[W("A host name to an IP address"),
           W("An IP address to a host name"),
           W("A MAC address to an IP address"),
           R("An IP address to a MAC address"),
           W("A port number to an application"),
           W("A private address to a public one")],
  explanation="ARP finds the MAC address that belongs to an IPv4 address on the local link.",
  reference="http://netprimer.example.com/topics/arp.html#purpose")

# --- IPv6 ---------------------------------------------------------------------------------------------

Q("net.ip.v6-shortening",
  type="multi_answer",
  question="Which three are correct ways of writing the IPv6 address "
           "2001:0db8:0000:0000:0008:0800:200c:417a? (Choose three.)",
  answers=[R("2001:db8::8:800:200c:417a"),
           W("2001:db8::8::800:200c:417a"),
           R("2001:db8:0:0:8:800:200c:417a"),
           W("2001:db8:8:800:200c:417a"),
           R("2001:0db8::0008:0800:200c:417a"),
           W("2001:db8::8:8:200c:417a")],
  explanation="\nTwo rules shorten an IPv6 address:\n"
              "leading zeros of a group may be dropped (0db8 becomes db8, 0008 becomes 8, 0800 becomes 800, "
              "but never 8);\n"
              "one run of all-zero groups may be written :: once in the address.\n\n"
              "So 2001:db8::8:800:200c:417a and 2001:db8:0:0:8:800:200c:417a are right, and so is the form "
              "that keeps the leading zeros but writes the zero groups as ::.\n\n"
              "Two :: (2001:db8::8::…) are not allowed, since nobody could tell how many zero groups each "
              "one hides; leaving the zero groups out without :: (2001:db8:8:…) changes the address.",
  reference="http://netprimer.example.com/topics/ipv6.html#notation")

Q("net.ip.v6-facts",
  type="multi_answer",
  question="Which two statements about IPv6 are true? (Choose two.)",
  answers=[W("An address has 64 bits"),
           R("An address has 128 bits"),
           W("Hosts find one another with broadcasts, as in IPv4"),
           R("It has no broadcast addresses; multicast takes their place"),
           W("Every address must be written in full, without shortening")],
  explanation="\nIPv6 addresses are 128 bits long, written as eight groups of four hexadecimal digits that "
              "may be shortened.\n\n"
              "IPv6 has no broadcast: what IPv4 does with broadcasts, such as finding a neighbour's link "
              "address, IPv6 does with multicast to the group of hosts concerned.\n\n"
              "64 bits is the usual length of the interface part of an address.",
  reference="http://netprimer.example.com/topics/ipv6.html")

Q("net.ip.v6-link-local",
  type="single_answer",
  question="With which prefix do IPv6 link-local addresses begin?",
  answers=[W("2001:db8::/32"),
           R("fe80::/10"),
           W("ff00::/8"),
           W("::1/128")],
  explanation="Link-local addresses begin with fe80::/10; every IPv6 interface has one, and routers never "
              "forward packets sent to one.",
  reference="http://netprimer.example.com/topics/ipv6.html#link-local",
  tutor="331")

Q("net.ip.v6-eui64",
  type="single_answer",
  question="A host builds the interface part of its IPv6 address from its MAC address by the EUI-64 method. "
           "What does it insert in the middle of the 48-bit MAC address?",
  answers=[W("0000"),
           W("ffff"),
           R("fffe"),
           W("fe80"),
           W("The host's IPv4 address")],
  explanation="EUI-64 splits the MAC address in two, puts fffe between the halves to make 64 bits, and flips "
              "the seventh bit of the first byte.",
  reference="")

Q("net.ip.v6-loopback",
  type="single_answer",
  question="Which IPv6 address is the loopback address, the counterpart of 127.0.0.1?",
  answers=[W("::"),
           W("fe80::1"),
           W("ff02::1"),
           W("2001:db8::1"),
           R("::1")],
  explanation="The loopback address ::1 is 127 zero bits and a one; :: alone is the unspecified address.",
  reference="",
  tutor="376")

Q("net.ip.v6-global",
  type="single_answer",
  question="Within which prefix are the global unicast addresses of IPv6 handed out today?",
  answers=[W("fe80::/10"),
           W("fc00::/7"),
           R("2000::/3"),
           W("ff00::/8"),
           W("::/128")],
  explanation="\n"
              "Global unicast addresses, routed on the internet, come from 2000::/3: every address whose first "
              "hexadecimal digit is 2 or 3.\n"
              "\n"
              "The documentation prefix 2001:db8::/32 lies inside it.\n"
              "\n"
              "fe80::/10 is link-local, fc00::/7 holds the unique local (private) addresses, ff00::/8 the multicast "
              "addresses.",
  reference="",
  tutor="378")

# the second set (SORVEL_6_1) on IPv6 in practice

Q("net.ip.ipv6-unique-local",
  type="single_answer",
  question="Which IPv6 prefix holds the unique local addresses, meant for use inside a site and not routed on the "
           "internet?",
  answers=[W("fe80::/10"),
           W("2001:db8::/32"),
           R("fc00::/7"),
           W("ff00::/8"),
           W("::1/128")],
  explanation="\nUnique local addresses (fc00::/7, in practice fd00::/8 with a random 40-bit global ID) play the part "
              "that the private ranges play in IPv4, without the need to translate when two sites merge, since "
              "their prefixes are unlikely to clash.\n"
              "fe80::/10 is link-local, ff00::/8 multicast, 2001:db8::/32 the documentation range and ::1 the "
              "loopback address.",
  reference="http://netprimer.example.com/topics/ipv6.htm#unique-local")

Q("net.ip.dual-stack",
  type="single_answer",
  question="What does a dual-stack migration to IPv6 mean?",
  answers=[W("Every packet is sent twice, once in each protocol"),
           W("Two routers share each subnet, one for each protocol"),
           W("IPv6 packets cross the network inside IPv4 packets"),
           R("Hosts and routers run IPv4 and IPv6 side by side"),
           W("A translator turns every IPv4 packet into IPv6")],
  explanation="\nWith \"dual stack\", each device has both an IPv4 and an IPv6 address and uses whichever the other end "
              "supports, IPv6 as a rule when both do. The network carries both protocols until IPv4 can be "
              "switched off.\n"
              "Carrying IPv6 inside IPv4 is tunnelling, and converting between the two is translation: the other "
              "ways of moving to IPv6.",
  reference="")

Q("net.ip.ipv6-tunnel",
  type="single_answer",
  question="Two IPv6 sites are joined only by a backbone that carries IPv4. How can their IPv6 hosts talk to each "
           "other?",
  answers=[R("Through a tunnel that carries IPv6 packets inside IPv4 packets"),
           W("By giving the hosts IPv4-style addresses in IPv6 notation"),
           W("They cannot until the backbone runs IPv6")],
  explanation="\nA \"tunnel\" between the two sites' border routers packs each IPv6 packet into an IPv4 packet (protocol "
              "41) addressed to the far router, which unpacks it. The backbone sees only IPv4.\n"
              "Tunnels let IPv6 spread in islands before every link supports it.",
  reference="http://netprimer.example.com/topics/ipv6.htm#tunnels")

Q("net.ip.slaac",
  type="multi_answer",
  question="A host configures its IPv6 address by stateless autoconfiguration. Which two does it take from the "
           "router advertisements on its link? (Choose two.)",
  answers=[W("Its whole 128-bit address"),
           R("The network prefix of the link"),
           W("The address of its DNS server, always"),
           W("A lease time after which it asks again"),
           R("The address of a default router"),
           W("The MAC address of every host on the link")],
  explanation="\nA router advertisement tells the hosts of a link its prefix (a /64) and that the router can serve as "
              "their default router. The host adds its own 64-bit interface identifier to the prefix, from its MAC "
              "address or at random, and checks that nobody else uses the result.\n"
              "Leases belong to DHCP; the DNS server may come from an advertisement option or from DHCPv6.",
  reference="")

Q("net.ip.ipv6-subnet-plan",
  type="multi_answer",
  question="A company receives the IPv6 prefix 2001:db8:40::/48 for its site. Which three statements about its "
           "subnet plan are true? (Choose three.)",
  answers=[W("Each LAN's prefix length is chosen from its number of hosts"),
           R("Each LAN gets a /64"),
           W("The hosts need address translation to reach the internet"),
           R("The /48 holds 65,536 subnets of /64"),
           W("Each subnet leaves room for a broadcast address"),
           R("The whole site can be announced as the one /48")],
  explanation="\nIn IPv6 a LAN is a /64 whatever its size, since autoconfiguration builds 64-bit interface "
              "identifiers. Between /48 and /64 lie 16 bits for subnets: 65,536 of them, so the plan can follow "
              "buildings and floors freely and still be summed up as the site's /48.\n"
              "Global addresses need no translation, and IPv6 has no broadcast addresses to set aside.",
  reference="http://www.telvane.example.org/tx0-816/ipv6-planning.htm")

Q("net.ip.ipv6-translation",
  type="single_answer",
  question="New hosts of a company have IPv6 addresses only, yet they must reach an old server that speaks IPv4 "
           "only. Which transition method fits?",
  answers=[W("Dual stack on the new hosts, which have no IPv4 address"),
           W("A tunnel of IPv6 in IPv4 between the two"),
           W("Link-local addresses on both sides"),
           W("A larger IPv4 subnet for the server"),
           R("A translator between IPv6 and IPv4 in front of the server")],
  explanation="\nA tunnel only carries one protocol across a network of the other; at each end the hosts must still "
              "speak the same protocol. When the two ends speak different protocols, a translator (such as NAT64, "
              "with DNS64 for the names) rewrites each packet from one to the other.\n"
              "Dual stack would need IPv4 addresses on the new hosts.",
  reference="http://netprimer.example.com/topics/ipv6.htm#translation")

# --- address plans worked through (the second set, SORVEL_6_1): each plan is one explanation, shared by a
# fill-in question and the questions that follow it. A quiz may ask any of them alone, so each question
# states the plan it needs; the facts are declared because that restatement makes their wording alike.

_HINT = "Use dotted decimal notation."

_FLOORS = ("\nThe plan: 172.20.32.0/20 cut into /23 blocks, one per floor.\n"
           "A /20 is 4096 addresses; a /23 is 512, so the /20 holds 4096 / 512 = 8 blocks (3 bits more in the mask).\n"
           "The blocks step by 2 in the third octet: 172.20.32.0, .34.0, .36.0, .38.0, .40.0, .42.0, .44.0 and .46.0.\n"
           "The fifth floor takes 172.20.40.0/23: addresses 172.20.40.0 to 172.20.41.255, the last being its "
           "broadcast address.\n"
           "Each block holds 512 - 2 = 510 host addresses.")

Q("net.ip.floors-fifth-block",
  fact="northgate.fifth-block-address",
  teaches_addressing=True,
  type="fill_in_the_blank",
  question="The Northgate site plan cuts 172.20.32.0/20 into /23 blocks, one per floor, in order from the start of "
           "the block. Type the network address of the fifth floor's block.",
  answers=[R("172.20.40.0")],
  explanation=_FLOORS,
  reference="http://www.subnetting.example.net/drills/blocks.htm",
  clue=_HINT)

Q("net.ip.floors-count",
  fact="northgate.block-count",
  teaches_addressing=True,
  type="single_answer",
  question="In the Northgate plan (172.20.32.0/20 in /23 blocks), how many floors can get a block?",
  answers=[W("4"),
           W("16"),
           R("8")],
  explanation=_FLOORS,
  reference="http://www.subnetting.example.net/drills/blocks.htm#count")

Q("net.ip.floors-broadcast",
  fact="northgate.fifth-block-broadcast",
  teaches_addressing=True,
  type="single_answer",
  question="In the Northgate plan (172.20.32.0/20 in /23 blocks, one per floor in order from the start of the "
           "block), which is the broadcast address of the fifth floor's block?",
  answers=[W("172.20.40.255"),
           R("172.20.41.255"),
           W("172.20.47.255"),
           W("172.20.43.255")],
  explanation=_FLOORS,
  reference="http://www.subnetting.example.net/drills/blocks.htm#broadcast")

Q("net.ip.floors-hosts",
  fact="northgate.block-hosts",
  teaches_addressing=True,
  type="single_answer",
  question="In the Northgate plan, how many hosts can one floor's /23 block hold?",
  answers=[W("254"),
           W("512"),
           W("1022"),
           R("510")],
  explanation=_FLOORS,
  reference="http://www.subnetting.example.net/drills/blocks.htm#hosts")

_EASTBROOK = ("\nThe plan, \"largest subnet first\" from the start of 198.51.100.0/24:\n"
              "Sales, 100 hosts: a /25 (126 hosts), 198.51.100.0 to .127;\n"
              "Support, 50 hosts: a /26 (62 hosts), .128 to .191;\n"
              "Labs, 20 hosts: a /27 (30 hosts), .192 to .223;\n"
              "first serial link: a /30, .224 to .227;\n"
              "second serial link: a /30, .228 to .231, with the usable addresses .229 and .230.\n"
              "That uses 232 addresses; .232 to .255, 24 addresses, stay free for later.")

Q("net.ip.eastbrook-labs",
  fact="eastbrook.labs-subnet",
  type="fill_in_the_blank",
  question="The Eastbrook office cuts 198.51.100.0/24 with masks of several lengths, largest subnet first from the "
           "start of the block: Sales needs 100 hosts, Support 50, Labs 20, then two serial links. Type the network "
           "address of the Labs subnet.",
  answers=[R("198.51.100.192")],
  explanation=_EASTBROOK,
  reference="http://www.subnetting.example.net/drills/vlsm-plans.htm",
  clue=_HINT)

Q("net.ip.eastbrook-sales-broadcast",
  fact="eastbrook.sales-broadcast",
  type="single_answer",
  question="In the Eastbrook plan (Sales 100 hosts, Support 50, Labs 20, two serial links, largest first from "
           "198.51.100.0), which is the broadcast address of the Sales subnet?",
  answers=[R("198.51.100.127"),
           W("198.51.100.255"),
           W("198.51.100.99")],
  explanation=_EASTBROOK,
  reference="http://www.subnetting.example.net/drills/vlsm-plans.htm#sales")

Q("net.ip.eastbrook-second-link",
  fact="eastbrook.second-link-first-host",
  type="single_answer",
  question="In the Eastbrook plan (Sales 100 hosts, Support 50, Labs 20, two serial links, largest first from "
           "198.51.100.0), which is the first usable address of the second serial link's subnet?",
  answers=[W("198.51.100.225"),
           W("198.51.100.228"),
           R("198.51.100.229"),
           W("198.51.100.233")],
  explanation=_EASTBROOK,
  reference="http://www.subnetting.example.net/drills/vlsm-plans.htm#links")

Q("net.ip.eastbrook-free",
  fact="eastbrook.free-addresses",
  type="single_answer",
  question="In the Eastbrook plan (Sales 100 hosts, Support 50, Labs 20, two serial links, largest first from "
           "198.51.100.0), how many addresses of the /24 are left unassigned after the five subnets?",
  answers=[W("0"),
           W("8"),
           W("32"),
           R("24")],
  explanation=_EASTBROOK,
  reference="http://www.subnetting.example.net/drills/vlsm-plans.htm#free")

_WIDE = ("\nThe mask 255.255.224.0 is a /19: the third octet keeps its 3 high bits, so the subnets step by 32 "
         "there (0, 32, 64, 96, 128, 160 \u2026).\n"
         "The third octet of 10.66.130.77 lies in the step from 128 to 160 (128 <= 130 < 160), so the interface "
         "is in 10.66.128.0/19, which runs to 10.66.159.255, its broadcast address.\n"
         "Usable addresses: 10.66.128.1 to 10.66.159.254. 10.66.159.1 is one of them; 10.66.160.1 belongs to the "
         "next subnet.\n"
         "A /19 inside a /8 leaves 11 subnet bits: 2^11 = 2048 subnets of that size.")

Q("net.ip.wide-subnet-number",
  teaches_addressing=True,
  type="fill_in_the_blank",
  question="A router's interface has the address 10.66.130.77 with the mask 255.255.224.0. Type the network address "
           "of the interface's subnet.",
  answers=[R("10.66.128.0")],
  explanation=_WIDE,
  reference="http://www.subnetting.example.net/drills/wide-masks.htm",
  clue=_HINT)

Q("net.ip.wide-last-usable",
  teaches_addressing=True,
  type="single_answer",
  question="The interface 10.66.130.77 has the mask 255.255.224.0. Which is the last usable address of its subnet?",
  answers=[W("10.66.130.254"),
           R("10.66.159.254"),
           W("10.66.255.254")],
  explanation=_WIDE,
  reference="http://www.subnetting.example.net/drills/wide-masks.htm#last")

Q("net.ip.wide-second-router",
  teaches_addressing=True,
  type="single_answer",
  question="A second router joins the subnet of the interface 10.66.130.77/19. Which of these addresses can it take?",
  answers=[W("10.66.160.1"),
           W("10.66.127.1"),
           W("10.66.128.0"),
           R("10.66.159.1")],
  explanation=_WIDE,
  reference="http://www.subnetting.example.net/drills/wide-masks.htm#hosts")

Q("net.ip.wide-count",
  teaches_addressing=True,
  type="single_answer",
  question="How many subnets of the size of 10.66.128.0/19 does the network 10.0.0.0/8 hold?",
  answers=[W("19"),
           W("256"),
           R("2048"),
           W("8192")],
  explanation=_WIDE,
  reference="http://www.subnetting.example.net/drills/wide-masks.htm#count")

_WILDCARD = ("\nAn access-list statement for 172.18.48.0/20 pairs the address with the inverse of the mask: "
             "255.255.255.255 - 255.255.240.0 = 0.0.15.255.\n"
             "The statement then matches 172.18.48.0 to 172.18.63.255 (48 + 15 = 63 in the third octet); "
             "172.18.64.5 lies in the next /20 and does not match.\n"
             "For the first half of the block alone, a /21 (172.18.48.0 to 172.18.55.255), the wildcard is "
             "0.0.7.255.")

Q("net.ip.wildcard-for-20",
  teaches_addressing=True,
  type="fill_in_the_blank",
  question="A filter is planned for the Lindenfield site, whose addresses form the block 172.18.48.0/20. Type the "
           "wildcard mask that an access-list statement needs with 172.18.48.0 to match the whole block.",
  answers=[R("0.0.15.255")],
  explanation=_WILDCARD,
  reference="http://www.subnetting.example.net/drills/wildcards.htm",
  clue=_HINT)

Q("net.ip.wildcard-last-match",
  teaches_addressing=True,
  type="single_answer",
  question="An access-list statement names 172.18.48.0 with the wildcard mask 0.0.15.255. Which is the highest "
           "address it matches?",
  answers=[W("172.18.48.255"),
           W("172.18.15.255"),
           R("172.18.63.255")],
  explanation=_WILDCARD,
  reference="http://www.subnetting.example.net/drills/wildcards.htm#range")

Q("net.ip.wildcard-next-block",
  teaches_addressing=True,
  type="single_answer",
  question="Does the host 172.18.64.5 match a statement that names 172.18.48.0 with the wildcard 0.0.15.255?",
  answers=[W("Yes, since its second octet matches"),
           R("No, since it lies in the next /20"),
           W("Yes, since the wildcard ignores the third octet"),
           W("No, since a wildcard matches one host only")],
  explanation=_WILDCARD,
  reference="http://www.subnetting.example.net/drills/wildcards.htm#outside")

Q("net.ip.wildcard-half",
  teaches_addressing=True,
  type="single_answer",
  question="The Lindenfield filter is to match only the first half of 172.18.48.0/20. Which wildcard mask goes with "
           "172.18.48.0?",
  answers=[W("0.0.15.255"),
           W("255.255.248.0"),
           W("0.0.8.255"),
           R("0.0.7.255")],
  explanation=_WILDCARD,
  reference="http://www.subnetting.example.net/drills/wildcards.htm#half")

_LINKS = ("\nThe links are numbered in /30s from 192.0.2.0: each takes 4 addresses (subnet, two routers, "
          "broadcast), so the n-th link starts at 4 x (n - 1) in the last octet.\n"
          "The seventh link: 192.0.2.24/30, with 192.0.2.25 for the near router, 192.0.2.26 for the \"far end\" and "
          "192.0.2.27 as its broadcast address.\n"
          "A /24 holds 256 / 4 = 64 such links.")

Q("net.ip.links-seventh-far",
  type="fill_in_the_blank",
  question="A company numbers its WAN links from 192.0.2.0/24, one /30 per link, in order. Type the address of the "
           "router at the far end of the seventh link, the subnet's second usable address.",
  answers=[R("192.0.2.26")],
  explanation=_LINKS,
  reference="http://www.subnetting.example.net/drills/links.htm",
  clue=_HINT)

Q("net.ip.links-count",
  type="single_answer",
  question="The WAN links are numbered from 192.0.2.0/24, one /30 each. How many links can the /24 number?",
  answers=[W("128"),
           R("64"),
           W("254")],
  explanation=_LINKS,
  reference="http://www.subnetting.example.net/drills/links.htm#count")

Q("net.ip.links-seventh-broadcast",
  type="single_answer",
  question="In the numbering of the WAN links from 192.0.2.0/24 by /30s, which is the broadcast address of the "
           "seventh link's subnet?",
  answers=[W("192.0.2.28"),
           W("192.0.2.255"),
           R("192.0.2.27"),
           W("192.0.2.31")],
  explanation=_LINKS,
  reference="http://www.subnetting.example.net/drills/links.htm#broadcast")
