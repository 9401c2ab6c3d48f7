# Networking: TCP and UDP, ports and sockets, the application services that hosts use (DNS, mail,
# the web), ICMP's echo, access lists, and summarising routes. Terms: NETWORK_GLOSSARY.md.

# --- TCP and UDP ----------------------------------------------------------------------------------------

Q("net.tx.udp-facts",
  type="multi_answer",
  question="Which two statements about UDP are true? (Choose two.)",
  answers=[W("It sets up a connection with a three-way handshake"),
           R("It sends each datagram without setting up a connection"),
           W("It numbers its segments so that the receiver can reorder them"),
           W("It resends data that was not acknowledged"),
           R("Its header is smaller than TCP's"),
           W("It controls the sender's rate with a window")],
  explanation="\nUDP is connectionless and keeps out of the way:\n"
              "no handshake, no acknowledgements, no retransmission;\n"
              "no sequence numbers and no window;\n"
              "a header of 8 bytes (ports, length, checksum), against at least 20 for TCP.\n\n"
              "An application that needs reliability on top of UDP must provide it itself; one that prefers "
              "speed to completeness, such as voice or a name look-up, gains from the small overhead.",
  reference="")

Q("net.tx.tcp-only-fields",
  type="multi_answer",
  question="Which two fields does a TCP header have that a UDP header lacks? (Choose two.)",
  answers=[W("Source port"),
           W("Destination port"),
           R("Sequence number"),
           W("Checksum"),
           R("Acknowledgement number"),
           W("Source IP address")],
  explanation="\nBoth headers carry the source and destination ports and a checksum. TCP adds what it needs "
              "for reliable, ordered delivery:\n"
              "the sequence number, which places each byte in the stream;\n"
              "the acknowledgement number, which says what has arrived;\n"
              "the window and the flags (SYN, ACK, FIN ...).\n\n"
              "IP addresses are in the IP header, not in either transport header.",
  reference="http://netprimer.example.com/topics/tcp.html#header")

Q("net.tx.handshake",
  type="multi_answer",
  question="Which two statements about the TCP three-way handshake are true? (Choose two.)",
  answers=[R("The client begins with a segment whose SYN flag is set"),
           W("The server begins by sending the first data segment"),
           W("It is repeated before every data segment"),
           R("The server answers with a segment that has both SYN and ACK set"),
           W("It runs between the two routers of the path"),
           W("UDP uses the same handshake")],
  explanation="\n"
              "A TCP connection begins with three segments between the two hosts:\n"
              "1. SYN from the client, with its first sequence number;\n"
              "2. SYN and ACK from the server, with its own sequence number and the acknowledgement of the client's;\n"
              "3. ACK from the client.\n"
              "\n"
              "Then data flows in both directions until the connection is closed.\n"
              "\n"
              "The routers of the path only forward these segments, and UDP has no handshake at all.",
  reference="http://netprimer.example.com/topics/tcp.html#handshake")

Q("net.tx.voice-udp",
  type="single_answer",
  question="Why does the voice of a telephone call over IP travel over UDP rather than TCP?",
  answers=[W("Because UDP encrypts the voice"),
           W("Because UDP guarantees the order of the samples"),
           W("Because TCP cannot carry more than one call at a time"),
           R("Because a sample resent late is useless, so retransmission would only add delay")],
  explanation="A conversation cannot wait for a lost sample to be resent, so voice takes UDP's small delay and "
              "simply lives with an occasional loss.",
  reference="http://netprimer.example.com/topics/udp.html#voice",
  tutor="333")

Q("net.tx.window",
  type="single_answer",
  question="What does the window size in TCP control?",
  answers=[W("The number of routers a segment may cross before it is dropped"),
           R("How much data may be sent before an acknowledgement must arrive"),
           W("How long a connection may stay idle before either end closes it"),
           W("How many connections a host may keep open to one server at a time"),
           W("The range of source ports the sender may choose for the connection"),
           W("The largest IP packet the link can carry without fragmenting it")],
  explanation="\n"
              "The receiver announces a \"window\": the amount of data it is ready to take.\n"
              "\n"
              "The sender may have that much unacknowledged data on its way, and must then wait for an "
              "acknowledgement.\n"
              "\n"
              "A large window keeps a fast link busy; a receiver that falls behind shrinks the window, and the sender"
              " slows down.\n"
              "\n"
              "This is TCP's flow control. The routers a packet may cross are limited by IP's time to live, and the "
              "largest packet a link carries is its MTU: neither is set by the window.",
  reference="http://netprimer.example.com/topics/tcp.html#window")

Q("net.tx.sequence-numbers",
  type="single_answer",
  question="What do TCP's sequence numbers let the receiver do?",
  answers=[W("Find the sender's MAC address"),
           W("Choose the route of the segments"),
           R("Put the data back in order and notice what is missing"),
           W("Decrypt the data"),
           W("Tell the router which queue to use")],
  explanation="Each segment carries the position of its first byte in the stream, so the receiver can "
              "reorder segments and acknowledge exactly what it has.",
  reference="http://netprimer.example.com/topics/tcp.html#sequence",
  tutor="336")

Q("net.tx.closing",
  type="single_answer",
  question="How does a host end its side of a TCP connection?",
  answers=[W("It stops sending and waits for the connection to time out"),
           W("It sends a segment with the SYN flag set"),
           W("It sends an ICMP echo request"),
           R("It sends a segment with the FIN flag set, which the other side acknowledges"),
           W("It asks the router to drop the connection")],
  explanation="\n"
              "Each side closes its direction of the connection on its own: it sends a segment with FIN set, and the "
              "other side acknowledges it.\n"
              "\n"
              "When both directions are closed, the connection is over.\n"
              "\n"
              "SYN opens a connection; an abrupt end uses the RST flag.\n"
              "\n"
              "Because each direction closes on its own, a connection can stay \"half-closed\" for a while: one side "
              "has finished sending while the other still sends.",
  reference="",
  tutor="381")

Q("net.tx.well-known-range",
  type="single_answer",
  question="Which port numbers are the well-known ports, kept for standard services?",
  answers=[W("1 to 255"),
           R("0 to 1023"),
           W("1024 to 49151"),
           W("49152 to 65535"),
           W("0 to 65535")],
  explanation="Ports 0 to 1023 are the well-known ports of standard services, such as 25 for SMTP and 80 for HTTP. "
              "Ports from 1024 to 49151 are registered for other applications, and clients take short-lived ports "
              "from the range above for their side of a connection.",
  reference="",
  tutor="383")

Q("net.tx.ports",
  type="multi_answer",
  question="Which three of these services are given with their right well-known port? (Choose three.)",
  answers=[R("SMTP: TCP port 25"),
           W("SSH: TCP port 23"),
           R("DNS: port 53"),
           W("POP3: TCP port 143"),
           R("HTTPS: TCP port 443"),
           W("TFTP: TCP port 69")],
  explanation="\n"
              "The well-known ports of these services:\n"
              "SMTP 25 (TCP), DNS 53 (UDP for most queries, TCP for large answers), HTTPS 443 (TCP);\n"
              "SSH is 22, Telnet 23;\n"
              "POP3 is 110;\n"
              "TFTP is 69, but over UDP, not TCP. A client uses a short-lived port of its own for its side of each "
              "connection, so many sessions to port 25 or 443 can run at once.",
  reference="")

Q("net.tx.socket",
  type="single_answer",
  question="What does a socket consist of?",
  answers=[W("A MAC address and a port"),
           W("Two MAC addresses"),
           W("A host name and a domain"),
           W("A port and a protocol number"),
           R("An IP address, a transport protocol and a port")],
  explanation="A socket is an IP address with a TCP or UDP port; a connection is identified by the sockets of "
              "its two ends.",
  reference="")

# --- services -------------------------------------------------------------------------------------

Q("net.tx.ping-icmp",
  type="single_answer",
  question="Which protocol, and which of its messages, does ping use?",
  answers=[W("TCP, with a SYN segment and its acknowledgement"),
           W("UDP, with a datagram sent to port 7"),
           W("ARP, with a request and a reply"),
           R("ICMP, with an echo request and an echo reply")],
  explanation="\n"
              "Ping sends ICMP echo requests \u2013 small packets that ask the target to answer \u2013 and counts the"
              " echo replies and the time each one took.\n"
              "\n"
              "ICMP travels inside IP packets; no TCP connection or port is involved, which is why a host whose "
              "services are all stopped can still answer a ping.\n"
              "\n"
              "A reply proves that the path works in both directions; a firewall that drops ICMP can make a working "
              "host look dead.",
  reference="")

Q("net.tx.dns-facts",
  type="multi_answer",
  question="Which two statements about DNS are true? (Choose two.)",
  answers=[W("It finds the MAC address that belongs to an IP address"),
           R("It turns host names into IP addresses"),
           W("It hands out IP addresses to hosts"),
           W("Its servers listen on port 80"),
           R("Its servers listen on port 53"),
           W("Each host must keep a copy of every name in the world")],
  explanation="\n"
              "DNS resolves names to addresses (and, the other way, addresses to names).\n"
              "\n"
              "Hosts ask their name server on port 53, which answers from its own zones, from its cache, or by asking"
              " other servers of the hierarchy in turn.\n"
              "\n"
              "MAC addresses are ARP's business, addresses are handed out by DHCP, and port 80 is HTTP's.",
  reference="http://netprimer.example.com/topics/dns.html")

Q("net.tx.pop3",
  type="single_answer",
  question="Which protocol does a mail program use to fetch new messages from the user's mailbox on the mail "
           "server?",
  answers=[W("SMTP"),
           W("SNMP"),
           W("FTP"),
           R("POP3"),
           W("DNS"),
           W("HTTP")],
  explanation="POP3 (port 110) lets a mail program download the messages waiting in the mailbox. SMTP (port 25) does "
              "the other half: it sends mail from the program to the server and between mail servers. SNMP manages "
              "network devices, and DNS finds the mail server's address from the domain.",
  reference="")

Q("net.tx.https-port",
  type="single_answer",
  question="Which port does a web browser connect to for a page whose address begins with https?",
  answers=[W("TCP 80"),
           W("TCP 8080"),
           W("UDP 443"),
           W("TCP 25"),
           R("TCP 443"),
           W("TCP 21")],
  explanation="HTTPS, the web over an encrypted session, listens on TCP port 443; plain HTTP uses port 80.",
  reference="http://netprimer.example.com/topics/web.html#ports",
  tutor="373")

# --- access lists ------------------------------------------------------------------------------------

Q("net.tx.standard-acl",
  type="multi_answer",
  question="Which two statements about a standard access list are true? (Choose two.)",
  answers=[W("It can match destination ports"),
           R("It matches packets by their source address only"),
           W("It should be placed as close to the source as possible"),
           R("It should be placed as close to the destination as possible"),
           W("It can match the protocol of a packet"),
           W("It lets through a packet that none of its statements match")],
  explanation="\n"
              "A standard access list looks only at the source address.\n"
              "\n"
              "Placed near the source, it would block that source from every destination behind the router, so it "
              "goes near the destination, where it affects only the traffic meant to be filtered.\n"
              "\n"
              "Destination addresses, protocols and ports are matched by extended access lists.\n"
              "\n"
              "Every list ends with an implicit deny: a packet that none of its statements match is dropped, not "
              "let through.",
  reference="http://study.telvane.example.org/notes/access-lists.htm#standard")

Q("net.tx.implicit-deny",
  type="single_answer",
  question="A packet matches none of the statements of the access list on an interface. What happens to it?",
  answers=[W("It is permitted, since nothing denied it"),
           R("It is denied by the implicit deny at the end of every list"),
           W("It is sent back to its source"),
           W("It is forwarded to the default route")],
  explanation="Every access list ends with an unwritten deny of everything, so a packet that matches no "
              "statement is dropped.",
  reference="http://study.telvane.example.org/notes/access-lists.htm#implicit",
  tutor="363")

Q("net.tx.extended-placement",
  type="single_answer",
  question="Where should an extended access list be placed that keeps one workstation from reaching one "
           "server?",
  answers=[W("As close to the server as possible"),
           W("On the core routers, in the middle of the path"),
           W("On every interface of every router of the path"),
           W("On the server's switch port"),
           W("On the interface towards the internet"),
           R("As close to the workstation as possible")],
  explanation="\n"
              "An extended list can match source and destination together, so it can sit near the source without "
              "blocking anything else: the unwanted packets are dropped before they use any link of the path.\n"
              "\n"
              "A standard list, which sees only the source, has to go near the destination instead.\n"
              "\n"
              "The list is applied inbound on the interface that faces the workstation, so the router drops the "
              "packets as they arrive.",
  reference="")

Q("net.tx.extended-match",
  type="multi_answer",
  question="Which three can an extended access list match that a standard access list cannot? "
           "(Choose three.)",
  answers=[R("The destination address"),
           W("The source address"),
           R("The protocol, such as TCP or UDP"),
           W("The source MAC address"),
           R("The destination port")],
  explanation="\nBoth kinds match the source address. An extended list also looks at:\n"
              "the destination address;\n"
              "the protocol (IP, TCP, UDP, ICMP ...);\n"
              "the source and destination ports, so it can tell web traffic from mail.\n\n"
              "Neither kind of IP access list looks at MAC addresses, which do not cross the router.",
  reference="http://study.telvane.example.org/notes/access-lists.htm#extended")

Q("net.tx.wildcard",
  type="single_answer",
  question="An access list statement names 203.0.113.0 with the wildcard mask 0.0.0.255. Which addresses "
           "does it match?",
  answers=[W("203.0.113.0 only"),
           W("203.0.113.255 only"),
           W("Every address except 203.0.113.0 to 203.0.113.255"),
           W("203.0.113.0 and 203.0.113.255 only"),
           R("203.0.113.0 to 203.0.113.255")],
  explanation="In a wildcard mask a 0 bit must match and a 1 bit may be anything, so 0.0.0.255 matches every "
              "address whose first three octets are 203.0.113.",
  reference="http://study.telvane.example.org/notes/access-lists.htm#wildcards",
  tutor="366")

Q("net.tx.acl-order",
  type="single_answer",
  question="In which order does a router test a packet against the statements of an access list?",
  answers=[W("The most specific statement first, wherever it stands"),
           W("All deny statements first, then the permit statements"),
           W("All statements, and the last match decides"),
           W("The statement added most recently first"),
           R("From the top down, and the first match decides")],
  explanation="Statements are tested in their order from the top, and the first one that matches decides; "
              "the rest are not looked at, so the order of the statements matters.",
  reference="http://study.telvane.example.org/notes/access-lists.htm#order")

# the second set (SORVEL_6_1) on access lists

Q("net.tx.std-acl-pieces",
  type="multi_answer",
  question="A standard access list is to keep the subnet 192.0.2.64/26 from reaching a server LAN. Which two pieces "
           "of information does the administrator need to write and apply it? (Choose two.)",
  answers=[W("The server's destination port"),
           R("The subnet's address with the wildcard mask 0.0.0.63"),
           W("The subnet's mask, 255.255.255.192"),
           W("The MAC addresses of the subnet's hosts"),
           R("The interface and the direction in which the list applies"),
           W("The protocol of the traffic, TCP or UDP")],
  explanation="\nA standard list matches source addresses only, written as an address and a wildcard mask: the "
              "wildcard of a /26 is 0.0.0.63, the inverse of 255.255.255.192. A list does nothing until it is "
              "applied to an interface, inbound or outbound; a standard list goes near the destination, on the "
              "interface towards the server LAN, outbound.\n"
              "Ports and protocols are what extended lists add.",
  reference="http://study.telvane.example.org/notes/access-lists.htm#standard")

Q("net.tx.vty-acl",
  type="single_answer",
  question="The routers must accept remote terminal sessions from the administrators' subnet 192.0.2.96/27 only. "
           "What does that take on each router?",
  answers=[W("An access list on every LAN interface that drops all TCP traffic"),
           W("A second admin password for sessions from other subnets"),
           W("Turning neighbour discovery off on every interface"),
           R("An access list permitting that subnet, applied to the terminal lines"),
           W("A static route to 192.0.2.96/27 with a high administrative distance")],
  explanation="\nAn access list applied to the remote terminal lines themselves checks who opens a session, whatever "
              "interface the session arrives on: permit 192.0.2.96 0.0.0.31, and the implicit deny refuses the "
              "rest.\n"
              "Filters on the interfaces would also drop the traffic that merely passes through the router, and a "
              "password does not tell one subnet from another.",
  reference="http://study.telvane.example.org/notes/access-lists.htm#lines")

Q("net.tx.acl-exhibit-guests",
  type="single_answer",
  question="Look at the picture and at the exhibit, four candidate standard access lists. Which list, applied "
           "outbound on R1's e2, carries out the policy?",
  answers=[R("List 1"),
           W("List 2"),
           W("List 3"),
           W("List 4")],
  explanation="\nThe guests are 192.0.2.128/25, whose wildcard is 0.0.0.127. List 1 denies exactly them and permits "
              "the rest, so the staff LAN still reaches the servers.\n"
              "List 2 denies 192.0.2.0/25, the staff. List 3 permits all of 192.0.2.0/24, guests included. List 4 "
              "pairs 192.0.2.128 with 0.0.0.255, which ignores the whole last octet and so denies both LANs.",
  reference="http://study.telvane.example.org/notes/access-lists.htm#wildcards",
  diagram="39172_SORVEL_acl.gif",
  exhibits=["39172_SORVEL_acl.txt"])

Q("net.tx.guest-filter-placement",
  type="single_answer",
  question="A router joins a guests' VLAN and a staff VLAN by subinterfaces. Guests may reach the internet but not "
           "the staff VLAN. Where does the filter belong?",
  answers=[R("An extended list inbound on the guests' subinterface"),
           W("A standard list inbound on the link to the internet"),
           W("A standard list outbound on the guests' subinterface"),
           W("An extended list outbound on the link to the internet")],
  explanation="\nThe guests' traffic enters the router on their own subinterface. An extended list there, inbound, can "
              "deny packets from the guests' subnet to the staff subnet and permit the rest, before they are "
              "routed at all.\n"
              "A list on the internet link would never see traffic between the VLANs, and an outbound list on the "
              "guests' subinterface filters what goes to the guests, not what comes from them.",
  reference="")

Q("net.tx.wildcard-statements",
  type="single_answer",
  question="Which two statements about the wildcard masks of access lists are true? (Choose two.)",
  answers=[R("A 0 bit means that the address bit must match"),
           R("0.0.0.0 after an address matches that one host"),
           W("A wildcard mask is written exactly like the subnet mask"),
           W("255.255.255.255 after an address matches no address"),
           W("A 1 bit means that the address bit must match")],
  explanation="\nA wildcard mask works bit by bit: 0 means the bit must equal the address's bit, 1 means any value "
              "will do. So 0.0.0.0 matches one host exactly, and 255.255.255.255 matches every address (any).\n"
              "It is the inverse of a subnet mask: 0.0.0.31 goes with 255.255.255.224.",
  reference="")

Q("net.tx.std-acl-exhibit",
  type="single_answer",
  question="Look at the exhibit. The list on R1's e1 is applied outbound, as shown.\n"
           "Which of the three hosts can reach the server?",
  answers=[W("H1 only"),
           R("H1 and H3, but not H2"),
           W("H2 only"),
           W("None of the three")],
  explanation="\ndeny 192.0.2.64 0.0.0.63 matches 192.0.2.64 to 192.0.2.127: H2, at 192.0.2.70, is denied. H1 "
              "(192.0.2.10) and H3 (192.0.2.130) fall outside that range and match permit any.\n"
              "Without the permit any, the implicit deny at the end would have stopped H1 and H3 as well.",
  reference="",
  diagram="39172_SORVEL_stdacl.jpg")

Q("net.tx.one-list-per-direction",
  type="single_answer",
  question="How many access lists can be applied to one router interface for IPv4?",
  answers=[W("One in all, whatever the direction"),
           R("One inbound and one outbound"),
           W("As many as the router's memory allows"),
           W("Two inbound and two outbound")],
  explanation="\nAn interface takes one list per protocol and direction: one for IPv4 traffic coming in and one for "
              "IPv4 traffic going out. Applying a second list in the same direction replaces the first.\n"
              "Whatever several filters should do must therefore be written into one list, in the right order.",
  reference="")

Q("net.tx.acl-own-traffic",
  type="single_answer",
  question="An outbound access list on a router's serial interface denies all ICMP. Does it stop pings that the "
           "router itself sends out of that interface?",
  answers=[R("No: an outbound list filters only packets routed through the router"),
           W("Yes: every packet leaving the interface is checked"),
           W("Only when the list is also applied inbound")],
  explanation="\nAn outbound list checks the packets that the router forwards from one interface to another. Packets "
              "that the router makes itself (its pings, its routing updates, its management traffic) leave "
              "without meeting the outbound list.\n"
              "A ping from the router is therefore no test of its own outbound lists: test from a host behind it.",
  reference="http://study.telvane.example.org/notes/access-lists.htm#own-traffic")

Q("net.tx.ftp-server-plan",
  type="single_answer",
  question="Look at the exhibit. The branches are to reach FS1 and WEB1, but never ADM1. Which two statements about "
           "the plan are true? (Choose two.)",
  answers=[R("An extended list inbound on R3's s0 can name each server by address\nand the port of its service"),
           W("A standard list outbound on R3's e0 can tell the three servers apart"),
           R("ADM1 is kept out by the list's closing deny, with no statement of its own"),
           W("ADM1 needs no protection, since it sits on a private LAN")],
  explanation="\nThe rule depends on the destination (which server) and on the service (its port), so only an "
              "extended list can express it; placed inbound on s0, it stops the branches' unwanted packets as soon as "
              "they reach R3. Its statements permit the file transfer to FS1 and the web to WEB1, and whatever they do "
              "not permit, ADM1 included, meets the deny at the end.\n"
              "A standard list looks at the source alone, so it cannot tell ADM1 from FS1. Being on an inside LAN "
              "protects nothing once a route leads there.",
  reference="",
  diagram="39172_SORVEL_ftp.jpg")

Q("net.tx.ftp-exhibit-web",
  type="single_answer",
  question="Look at the picture and at the exhibit, the access list on R3.\n"
           "Branch users log in to the file transfer service of FS1 and can ping every server of the LAN, but they "
           "cannot open the web pages of WEB1. Why?",
  answers=[W("WEB1's address lies outside the LAN of R3"),
           W("The list is applied to the wrong interface for WEB1"),
           R("No statement permits web traffic to WEB1, so the deny at the end drops it"),
           W("The echo statement takes all the list's matches"),
           W("File transfer and web pages cannot pass one list together"),
           W("The branches' subnet is wrong in the first statement")],
  explanation="\nThe list permits the control connection of file transfer to FS1 (port 21) and echo requests to the "
              "whole LAN, which is why logins and pings work; everything else, web traffic to WEB1 on port 80 included, meets deny ip any any (377 "
              "matches).\n"
              "A statement permitting tcp from 203.0.113.0 0.0.0.255 to 192.0.2.80 on port 80, placed before the "
              "deny, would let the pages through.",
  reference="",
  diagram="39172_SORVEL_ftp.jpg",
  exhibits=["39172_SORVEL_ftpacl.txt"])

Q("net.tx.ftp-statement",
  type="single_answer",
  question="Look at the exhibit. R3 has no list yet. The branches must reach FS1 by file transfer in active "
           "mode, and nothing else on the LAN.\n"
           "Which list, applied inbound on R3's s0, does that?",
  answers=[W("permit tcp 203.0.113.0 0.0.0.255 host 192.0.2.21 eq 80\ndeny ip any any"),
           W("permit ip 203.0.113.0 0.0.0.255 192.0.2.0 0.0.0.255, then deny tcp any any eq 21"),
           R("permit tcp 203.0.113.0 0.0.0.255 host 192.0.2.21 range 20 21, then deny ip any any"),
           W("deny tcp 203.0.113.0 0.0.0.255 host 192.0.2.21 range 20 21, then permit ip any any"),
           W("permit 203.0.113.0 0.0.0.255 as a standard list, with nothing after it")],
  explanation="\nFile transfer uses two connections: the control connection to port 21 and, in active mode, a data "
              "connection that FS1 opens from its port 20, whose packets from the branches come back to port 20. The "
              "first statement permits TCP from the branches' subnet to FS1's address on ports 20 and 21; the deny "
              "ends the list (the implicit deny would do the same, but written out it shows its matches). With port "
              "21 alone, users could log in but move no file.\n"
              "Port 80 is the web, a permit of all IP opens the whole LAN, the reversed list denies exactly what "
              "should pass, and a standard list cannot name FS1 or the ports.",
  reference="",
  diagram="39172_SORVEL_ftp.jpg")


# --- summarising routes ----------------------------------------------------------------------------------

Q("net.tx.summary-benefits",
  type="multi_answer",
  question="A company's routers announce each site's subnets to the core as one summary route per site. "
           "Which four benefits does that bring? (Choose four.)",
  answers=[R("The core routers keep smaller routing tables"),
           R("A link that fails inside a site does not send updates through the whole network"),
           W("Every host needs a default gateway of its own in each site"),
           R("Routing updates across the core are smaller"),
           R("The core routers spend less memory and processor time on routing, and reconverge faster after "
             "a change, because the many subnets of each site hide behind one stable route"),
           W("Packets for the subnets of a site may now take any path")],
  explanation="\n"
              "A \"summary route\" stands for many subnets:\n"
              "the core routers hold one route per site instead of dozens;\n"
              "updates across the core carry fewer routes;\n"
              "a change inside a site stays inside it, since the summary stays the same as long as any of its subnets"
              " is reachable;\n"
              "less to compute means faster convergence.\n"
              "\n"
              "Summaries only work when each site's subnets form a block of addresses, which is why the address plan "
              "hands out one block per site.\n"
              "\n"
              "Hosts and the paths of packets are not affected.",
  reference="http://www.subnetting.example.net/drills/summaries.htm")

# --- the practice router's prompt -------------------------------------------------------------------------

Q("net.tx.prompt-changing-commands",
  type="multi_answer",
  question="Which two of these commands of the practice router change the prompt that it shows? "
           "(Choose two.)",
  answers=[W("set description Office LAN"),
           R("set name Harbor"),
           W("set address 192.0.2.1 255.255.255.0"),
           W("show config"),
           R("interface s0"),
           W("up")],
  explanation="\nThe prompt shows the host name and where you are:\n"
              "set name changes the host name, so Router/config# becomes Harbor/config#;\n"
              "interface s0 enters the serial interface's mode, so Router/config# becomes "
              "Router/config/s0#.\n\n"
              "A description, an address, show config and up change settings or show them, but leave the "
              "prompt as it was.",
  reference="http://study.telvane.example.org/notes/console-modes.htm#prompt")
