# Networking: the models of communication, Ethernet, switching, the spanning tree, VLANs and
# wireless LANs. Terms: NETWORK_GLOSSARY.md. (What each layer does is asked by the drag-and-drop
# exercise 10 of net_exercises.py: do not ask it again here.)

# --- models and encapsulation ---------------------------------------------------------------------

Q("net.lan.transport-pair",
  type="single_answer",
  question="Which pair of protocols works at the transport layer of the TCP/IP model?",
  answers=[W("IP and ICMP"),
           W("ARP and RARP"),
           W("HTTP and SMTP"),
           R("TCP & UDP"),
           W("Ethernet and PPP")],
  explanation="\nThe four layers of the TCP/IP model and some of their protocols:\n"
              "application: HTTP, SMTP, DNS, TFTP;\n"
              "transport: TCP, connection-oriented and reliable, and UDP, connectionless;\n"
              "internet: IP, with ICMP for its messages;\n"
              "network access: Ethernet, PPP and the frames of each kind of link.\n\n"
              "ARP links the internet layer to the network access layer: it finds the MAC address of an IP "
              "address on the local link.",
  reference="http://study.telvane.example.org/notes/tcpip-model.htm")

Q("net.lan.pdu-transport",
  type="single_answer",
  question="What is the unit of data called at the transport layer?",
  answers=[R("A segment"),
           W("A packet"),
           W("A frame"),
           W("A bit")],
  explanation="The transport layer cuts data into segments, the network layer puts each into a packet, the "
              "data link layer a packet into a frame, and the physical layer sends the frame as bits.",
  reference="http://study.telvane.example.org/notes/encapsulation.htm",
  tutor="301")

Q("net.lan.encapsulation-order",
  type="single_answer",
  question="A web page leaves a server. In which order is it wrapped on its way down the layers, before it "
           "goes onto the cable?",
  answers=[W("Data, packets, segments, frames, bits"),
           R("Data, segments, packets, frames, bits"),
           W("Data, frames, packets, segments, bits"),
           W("Data, segments, frames, packets, bits"),
           W("Bits, frames, packets, segments, data")],
  explanation="\n"
              "Each layer adds its own header (the data link layer also a trailer) to what the layer above hands "
              "down:\n"
              "data -> segments: the transport layer adds ports and sequence numbers;\n"
              "segments -> packets: the network layer adds IP addresses;\n"
              "packets -> frames: the data link layer adds MAC addresses and the frame check sequence;\n"
              "frames -> bits: the physical layer sends them as signals.\n"
              "\n"
              "The receiver unwraps in the opposite order.\n"
              "\n"
              "Seen from the receiver: bits -> frames -> packets -> segments -> data.",
  reference="http://study.telvane.example.org/notes/encapsulation.htm#order",
  tutor="303")

Q("net.lan.layered-benefit",
  type="single_answer",
  question="Why are network protocols built in separate layers?",
  answers=[W("So that every protocol can read every other protocol's header"),
           W("So that a packet crosses the network in fewer hops"),
           W("So that a single vendor has to make every part of the network"),
           W("So that data needs no headers at all"),
           R("So that a layer can change without changing the layers around it")],
  explanation="\n"
              "Each layer offers a service to the layer above and uses the one below, through a defined interface.\n"
              "\n"
              "A new kind of cable changes the physical and data link layers only: IP, TCP and the applications go on"
              " as before.\n"
              "\n"
              "Layers also let products of many makers work together, since each keeps to the standards of its own "
              "layer, and they make learning and troubleshooting easier, one layer at a time.",
  reference="http://study.telvane.example.org/notes/reference-model.htm#why")

Q("net.lan.tcpip-application-span",
  type="single_answer",
  question="Look at the exhibit. Which layers of the reference model does the application layer of the "
           "TCP/IP model take in?",
  answers=[W("The application layer alone"),
           W("The application and presentation layers"),
           R("The application, presentation and session layers"),
           W("The session, transport and network layers"),
           W("Every layer above the physical layer")],
  explanation="\nThe TCP/IP model has four layers against the seven of the reference model:\n"
              "its application layer covers application, presentation and session;\n"
              "its transport layer matches the transport layer;\n"
              "its internet layer matches the network layer;\n"
              "its network access layer covers data link and physical.\n\n"
              "So an application protocol such as HTTP also takes care of what the presentation and session "
              "layers would do, such as the coding of the data and the dialogue.",
  reference="http://study.telvane.example.org/notes/tcpip-model.htm#mapping",
  diagram="39126_TELV_layers.jpg")

# --- Ethernet ------------------------------------------------------------------------------------

Q("net.lan.mac-length",
  type="single_answer",
  question="How long is an Ethernet MAC address?",
  answers=[W("32 bits, written as four decimal numbers"),
           W("64 bits, written as sixteen hexadecimal digits"),
           W("128 bits, written as eight groups of four hexadecimal digits"),
           W("24 bits, the maker's part only"),
           R("48 bits, written as twelve hexadecimal digits")],
  explanation="\n"
              "A MAC address has 48 bits, usually written as six pairs of hexadecimal digits such as "
              "00-00-5E-00-53-01.\n"
              "\n"
              "32 bits is the length of an IPv4 address, 128 bits that of an IPv6 address.\n"
              "\n"
              "The address is burnt into the card by its maker, which is why it is also called the \"burned-in "
              "address\".",
  reference="http://netprimer.example.com/topics/ethernet.html#mac")

Q("net.lan.oui",
  type="single_answer",
  question="Which part of a MAC address names the maker of the network card?",
  answers=[R("The first 24 bits, the organisationally unique identifier"),
           W("The last 24 bits, the serial number"),
           W("The first 8 bits, the type field"),
           W("The last 8 bits, the checksum"),
           W("The whole address, which the maker registers as one block")],
  explanation="The first 24 bits are the organisationally unique identifier assigned to the maker; the maker "
              "gives the last 24 bits to each card.",
  reference="http://netprimer.example.com/topics/ethernet.html#oui",
  tutor="306")

Q("net.lan.broadcast-mac",
  type="single_answer",
  question="Which destination MAC address does a frame carry that every host on the LAN must read?",
  answers=[W("00-00-00-00-00-00"),
           W("01-00-5E-00-00-01"),
           W("The MAC address of the default gateway"),
           R("FF-FF-FF-FF-FF-FF"),
           W("The MAC address of the switch")],
  explanation="The broadcast address has all 48 bits set, FF-FF-FF-FF-FF-FF, and every host of the broadcast "
              "domain takes in such a frame.",
  reference="")

Q("net.lan.unknown-destination",
  type="multi_answer",
  question="A switch receives a frame on port 3 for a destination MAC address that is not in its table. "
           "Which two things does the switch do? (Choose two.)",
  answers=[W("It drops the frame and asks the sender to try again"),
           R("It sends the frame out of every port of the VLAN but port 3"),
           W("It sends an ARP request for the destination"),
           R("It records the frame's source MAC address against port 3")],
  explanation="\n"
              "A switch learns from the source address of every frame: the sender is reachable through port 3, and "
              "the table now says so.\n"
              "\n"
              "A destination it does not know yet is \"flooded\" out of every other port of the VLAN, so the frame "
              "reaches it wherever it is.\n"
              "\n"
              "Its reply then teaches the switch that port too, and later frames go to one port only.\n"
              "\n"
              "ARP is a host's business, at the network layer; the switch does not use it to forward frames.",
  reference="http://netprimer.example.com/topics/switching.html#learning")

Q("net.lan.full-duplex",
  type="multi_answer",
  question="A workstation and its switch port both run full duplex. Which two statements about that link "
           "are true? (Choose two.)",
  answers=[R("Both ends can send at the same time"),
           W("The link must be at least 100 m long"),
           W("Only one end may send at a time"),
           R("No collisions can occur, so collision detection is off"),
           W("The link needs a hub between the two ends")],
  explanation="\n"
              "Full duplex uses separate pairs for each direction, so both ends send and receive at once.\n"
              "\n"
              "With one device per switch port there is nobody to collide with, and CSMA/CD is switched off.\n"
              "\n"
              "Half duplex, on a hub or a shared medium, lets one station send at a time and needs collision "
              "detection.\n"
              "\n"
              "The length limit of twisted pair is a maximum of 100 m, not a minimum.",
  reference="")

Q("net.lan.csma-cd",
  type="single_answer",
  question="Two stations on a shared half-duplex Ethernet segment send at the same moment and detect the "
           "collision.\n"
           "What do they do next?",
  answers=[W("The station with the lower MAC address sends first"),
           W("Both stop for ever and report an error"),
           W("Both send their frames again at once"),
           R("Both send a jam signal, then wait a random time before trying again"),
           W("Both ask the switch for permission to send")],
  explanation="\n"
              "Under CSMA/CD a station listens before sending.\n"
              "\n"
              "When two send anyway, both notice the collision, send a short jam signal so that every station notices"
              " it too, and then each waits a random back-off time before trying again.\n"
              "\n"
              "The random wait makes it unlikely that they collide a second time; after repeated collisions the range"
              " of the wait grows.",
  reference="http://netprimer.example.com/topics/ethernet.html#csmacd",
  tutor="308")

Q("net.lan.min-frame",
  type="single_answer",
  question="What is the smallest size of a valid Ethernet frame?",
  answers=[W("46 bytes"),
           W("1500 bytes"),
           W("1518 bytes"),
           W("20 bytes"),
           R("64 bytes")],
  explanation="An Ethernet frame has at least 64 bytes, so that a sender is still sending when a collision at the far"
              " end of the segment reaches it; a shorter frame (< 64 bytes) is taken for a collision fragment.",
  reference="")

Q("net.lan.fcs",
  type="single_answer",
  question="What does the receiver do with the frame check sequence at the end of an Ethernet frame?",
  answers=[W("It corrects the bits that were damaged on the way"),
           W("It reads the sender's IP address from it"),
           W("It uses it to put the frames back in their order"),
           W("It returns it to the sender as an acknowledgement"),
           W("It uses it to choose the port to forward the frame to"),
           R("It checks the frame for errors and drops a damaged frame")],
  explanation="The frame check sequence lets the receiver detect a damaged frame, which it drops; it "
              "corrects nothing, and resending is left to the higher layers.",
  reference="",
  tutor="311")

# --- switching -------------------------------------------------------------------------------

Q("net.lan.store-and-forward",
  type="single_answer",
  question="How does a switch working in store-and-forward mode handle a frame?",
  answers=[R("It receives the whole frame and checks it before forwarding it"),
           W("It forwards the frame after its first 64 bytes"),
           W("It forwards the frame as soon as it has read the destination address"),
           W("It forwards the frame to every port and stores a copy"),
           W("It stores the frame until the destination asks for it")],
  explanation="\n"
              "A \"store-and-forward\" switch takes in the entire frame and checks its frame check sequence before "
              "sending it on, so damaged frames never leave the switch.\n"
              "\n"
              "The price is latency: the longer the frame, the longer it waits.\n"
              "\n"
              "Cut-through switching forwards after the destination address, fragment-free after the first 64 bytes.",
  reference="http://netprimer.example.com/topics/switching.html#modes")

Q("net.lan.cut-through",
  type="single_answer",
  question="Which switching mode forwards a frame with the least delay?",
  answers=[W("Store-and-forward"),
           W("Fragment-free"),
           W("Flooding"),
           W("Spanning tree"),
           R("Cut-through"),
           W("Port mirroring")],
  explanation="\n"
              "\"Cut-through\" starts forwarding as soon as the destination MAC address, the first six bytes after "
              "the preamble, has arrived, so it waits least.\n"
              "\n"
              "It also passes damaged frames on, since it never sees the frame check sequence before forwarding.\n"
              "\n"
              "Fragment-free waits for 64 bytes, which filters out collision fragments; store-and-forward waits for "
              "the whole frame.",
  reference="http://netprimer.example.com/topics/switching.html#latency",
  tutor="313-314")

# the second set (SORVEL_6_1) on switches

Q("net.lan.fragment-free",
  type="single_answer",
  question="A switch works in fragment-free mode. How much of a frame does it read before it starts to forward "
           "the frame?",
  answers=[W("The destination MAC address only, the first 6 bytes"),
           W("The whole frame, up to and including the check sequence"),
           R("The first 64 bytes, where a collision would show"),
           W("The first 14 bytes, the whole Ethernet header"),
           W("Nothing: it forwards each bit as it arrives")],
  explanation="Collisions happen within the first 64 bytes of a frame, so a frame that arrives whole to that point "
              "is no collision fragment. Fragment-free switching waits for those 64 bytes, then forwards: faster "
              "than store-and-forward, which checks the whole frame, and safer than cut-through, which forwards "
              "once it has read the destination address.",
  reference="")

Q("net.lan.mac-flooding",
  type="single_answer",
  question="An attacker on a switch port sends frames from thousands of made-up source MAC addresses. What does "
           "the switch do once its MAC table is full?",
  answers=[R("It floods frames for unknown destinations out of every port"),
           W("It shuts down every port until an administrator clears the table"),
           W("It drops every frame whose destination is not yet in its table"),
           W("It keeps the new addresses and drops its oldest entries at once"),
           W("It stops learning, and forwards all frames by its old table only"),
           W("It reports each new address to the router, which blocks the port")],
  explanation="\nWith no room for new entries, the switch cannot learn where real hosts are, so frames for them are "
              "\"unknown unicasts\" and go out of every port of the VLAN. The attacker then sees traffic that a switch "
              "would normally keep from it.\n"
              "Port security, which limits the addresses a port may learn, stops the attack at its port.",
  reference="http://netprimer.example.com/topics/switch-security.htm#flooding")

Q("net.lan.link-aggregation",
  type="multi_answer",
  question="Two switches are joined by four parallel links bundled into one aggregated link. Which two statements "
           "are true? (Choose two.)",
  answers=[W("The spanning tree blocks three of the four links"),
           R("The spanning tree treats the bundle as one link and blocks none of its members"),
           W("Each link of the bundle belongs to a different VLAN"),
           W("The bundle needs an IP address on each of its links"),
           R("Traffic is spread over the links, and the bundle survives the loss of one")],
  explanation="\nTo the spanning tree the bundle is one logical link, so all its members forward at once and add "
              "up their bandwidth. Traffic is shared out per flow (by addresses), and when a member fails, its flows "
              "move to the others without a new spanning tree.\n"
              "The members carry the same VLANs, as one trunk or one access link.",
  reference="http://netprimer.example.com/topics/link-aggregation.htm",
  tutor="128")

Q("net.lan.bundle-members",
  type="single_answer",
  question="Four switch ports are to form one aggregated link to another switch. Which of these must the four "
           "ports have in common?",
  answers=[W("Their port numbers, which follow one another"),
           W("Their MAC addresses, which the bundle takes over"),
           W("Nothing, since the bundle sets them all itself"),
           R("Their speed, duplex and VLAN settings"),
           W("Their cable lengths, within one metre")],
  explanation="\nA bundle acts as one link, so its members must be alike: the same speed and duplex, and the same "
              "VLAN settings (all access ports of one VLAN, or all trunks carrying the same VLANs). A port that "
              "differs is left out of the bundle or keeps it from forming.\n"
              "The ports need not be next to each other, and each keeps its own MAC address.",
  reference="http://netprimer.example.com/topics/link-aggregation.htm#members",
  tutor="72")


# --- the campus of the exhibit: VLANs ----------------------------------------------------------------

Q("net.lan.campus-broadcast",
  type="single_answer",
  question="Look at the exhibit. PC1 sends a broadcast frame. Which hosts receive it?",
  answers=[W("PC2 only, the other VLAN 10 host on ACC1"),
           R("PC2 and PC4, the other hosts of VLAN 10"),
           W("Every host of the campus"),
           W("PC2, PC4 and R1's hosts of VLAN 20"),
           W("PC2 and PC3, the other hosts on ACC1")],
  explanation="\n"
              "A broadcast stays in its VLAN.\n"
              "\n"
              "The trunks carry VLAN 10 between ACC1, DIST1 and ACC2, so the frame reaches every VLAN 10 port: PC2 on"
              " ACC1 and PC4 on ACC2.\n"
              "\n"
              "PC3, PC5 and PC6 are in VLAN 20, a broadcast domain of their own, and R1 does not forward broadcasts "
              "from one VLAN to another.",
  reference="",
  diagram="39126_TELV_campus.jpg")

Q("net.lan.campus-inter-vlan",
  type="single_answer",
  question="Look at the exhibit. PC3 sends a packet to PC4. Which device moves it from one VLAN to the "
           "other?",
  answers=[R("R1, which routes between the VLANs over its trunk"),
           W("ACC2, because PC4 is plugged into it"),
           W("DIST1, because both trunks meet there"),
           W("ACC1, because PC3 is plugged into it"),
           W("None: hosts of different VLANs cannot reach each other"),
           W("PC4 itself, which accepts frames of every VLAN")],
  explanation="\n"
              "PC3 is in VLAN 20 and PC4 in VLAN 10: different VLANs, different subnets. Switches forward frames only"
              " within a VLAN, so the packet needs a router.\n"
              "\n"
              "PC3 sends it to its default gateway, R1's address in VLAN 20. The frame travels tagged for VLAN 20 "
              "over the trunks from ACC1 through DIST1 to R1.\n"
              "\n"
              "R1 routes the packet and sends it back down, tagged for VLAN 10, through DIST1 to ACC2 and PC4.",
  reference="http://study.telvane.example.org/notes/vlans.htm#routing-example",
  diagram="39126_TELV_campus.jpg")

Q("net.lan.vlan-facts",
  type="multi_answer",
  question="Which two statements about VLANs are true? (Choose two.)",
  answers=[W("A VLAN joins the ports of one switch only"),
           W("Hosts of two VLANs reach each other through the switch alone"),
           R("Each VLAN is a broadcast domain of its own"),
           W("A VLAN needs a port of its own on every router"),
           R("Hosts can share a VLAN while sitting on different switches"),
           W("A VLAN turns every port into a hub")],
  explanation="\nA VLAN is a broadcast domain made in the switches' configuration rather than by cabling:\n"
              "its ports may be spread over several switches, joined by trunks;\n"
              "its broadcasts stay inside it;\n"
              "traffic to another VLAN needs a router, which can serve many VLANs over one trunk.\n\n"
              "Each switch port stays a collision domain of its own, whatever its VLAN.",
  reference="http://study.telvane.example.org/notes/vlans.htm")

Q("net.lan.vlan-id-bits",
  type="single_answer",
  question="How many bits of the tag that a trunk adds to a frame carry the VLAN number?",
  answers=[W("8"),
           W("10"),
           R("12"),
           W("16"),
           W("24"),
           W("32")],
  explanation="\n"
              "The tag adds four bytes to the frame; twelve of its bits are the VLAN identifier.\n"
              "\n"
              "Twelve bits give 4096 values, of which 0 and 4095 are reserved, so a trunk can carry VLANs 1 to 4094.\n"
              "\n"
              "The tag sits between the source address and the type field, so a tagged frame may be up to 1522 bytes "
              "long instead of 1518.",
  reference="http://study.telvane.example.org/notes/vlans.htm#tag")

# --- spanning tree -----------------------------------------------------------------------------

Q("net.lan.stp-learning-state",
  type="single_answer",
  question="A switch port under the spanning tree protocol adds MAC addresses to the switch's table but "
           "forwards no data frames yet. Which state is it in?",
  answers=[W("Blocking"),
           W("Listening"),
           R("Learning"),
           W("Disabled")],
  explanation="\nA port that may become active passes through the states of the spanning tree:\n"
              "blocking: it only receives BPDUs;\n"
              "listening: it takes part in choosing the topology, learns nothing;\n"
              "learning: it fills the MAC table but forwards no data;\n"
              "forwarding: it learns and forwards.\n\n"
              "A disabled port has been shut down and takes no part.",
  reference="http://study.telvane.example.org/notes/spanning-tree.htm#states",
  tutor="316")

Q("net.lan.stp-root-port",
  type="single_answer",
  question="Under the spanning tree protocol, which port of a switch that is not the root bridge becomes its "
           "root port?",
  answers=[W("The port with the highest number"),
           W("The port towards the switch with the highest bridge ID"),
           W("The first port that came up after the restart"),
           R("The port with the lowest cost path to the root bridge"),
           W("Every port that faces another switch"),
           W("The port that carries the most traffic")],
  explanation="\nEvery switch but the root chooses one root port: the port through which the root bridge is "
              "cheapest to reach, adding up the cost of each link on the way (the faster the link, the lower "
              "its cost).\n\n"
              "Where two paths cost the same, the lower bridge ID of the neighbour and then the lower port "
              "number decide.\n\n"
              "The root bridge itself has no root port: all its ports forward.",
  reference="")

Q("net.lan.stp-root-bridge",
  type="single_answer",
  question="Look at the exhibit. Which switch do the three switches choose as the root bridge?",
  answers=[W("SW-A, because it has the lowest MAC address"),
           R("SW-B, because its bridge ID is the lowest"),
           W("SW-C, because it has the highest MAC address"),
           W("All three take turns, one per minute")],
  explanation="\n"
              "The root bridge is the switch with the lowest bridge ID.\n"
              "\n"
              "The bridge ID is the priority followed by the MAC address, so the priority counts first and the MAC "
              "address only breaks a tie.\n"
              "\n"
              "SW-B has priority 4096, the others 32768 (4096 < 32768), so SW-B is the root however its MAC address "
              "compares.\n"
              "\n"
              "Between SW-A and SW-C, which share a priority, the lower MAC address (SW-A's) would decide.",
  reference="http://study.telvane.example.org/notes/spanning-tree.htm#root",
  diagram="39126_TELV_stp.GIF")

Q("net.lan.spanning-tree-name",
  type="fill_in_the_blank",
  question="Which protocol keeps the redundant links between switches from forming loops, by blocking some "
           "ports until they are needed? Type its name in two words.",
  answers=[R("spanning tree")],
  explanation="\n"
              "The spanning tree protocol chooses a root bridge and keeps one path from every switch to it active, "
              "blocking the ports that would close a loop.\n"
              "\n"
              "When an active link fails, a blocked port moves through listening and learning to forwarding and takes"
              " its place.\n"
              "\n"
              "Its messages are called \"bridge protocol data units\", and the switch with the lowest bridge ID "
              "becomes the root.",
  reference="http://study.telvane.example.org/notes/spanning-tree.htm")

Q("net.lan.loop-problems",
  type="multi_answer",
  question="Two switches are joined by two cables, and the spanning tree protocol is turned off. Which three "
           "problems follow? (Choose three.)",
  answers=[R("Broadcasts circle the loop for ever: a broadcast storm"),
           W("The switches stop learning MAC addresses altogether"),
           R("A host receives several copies of the same frame"),
           W("Every port falls back to half duplex"),
           R("The MAC tables keep moving addresses between ports"),
           W("The hosts lose their IP addresses")],
  explanation="\n"
              "Ethernet frames have no time to live, so a frame that meets a loop circles it without end:\n"
              "broadcasts multiply until they fill the links (a \"broadcast storm\");\n"
              "a unicast frame can arrive several times over both cables;\n"
              "a source address is seen on one port and then on the other, so the MAC table changes all the time.\n"
              "\n"
              "The switches keep learning, badly; duplex and the hosts' addresses are not affected.\n"
              "\n"
              "Spanning tree blocks one of the two cables until the other fails.",
  reference="http://study.telvane.example.org/notes/spanning-tree.htm#loops")

Q("net.lan.stp-convergence",
  type="single_answer",
  question="With the timers of the original spanning tree protocol at their defaults, about how long can a "
           "blocked port take to start forwarding after the active path fails?",
  answers=[W("About 1 second"),
           W("About 5 seconds"),
           W("About 15 seconds"),
           R("About 50 seconds"),
           W("About 5 minutes"),
           W("It never does until the switch is restarted")],
  explanation="\n"
              "The blocked port first waits for the stored information to age out (max age, 20 seconds), then spends "
              "one forward delay listening (15 seconds) and one learning (15 seconds).\n"
              "\n"
              "20 + 15 + 15 makes about 50 seconds before it forwards.\n"
              "\n"
              "The rapid version of the protocol does the same in a few seconds or less.",
  reference="",
  tutor="368")

Q("net.lan.bpdu",
  type="single_answer",
  question="What do switches exchange bridge protocol data units for?",
  answers=[W("To learn the MAC addresses of the hosts"),
           W("To tag frames with their VLAN numbers"),
           R("To choose the root bridge and the loop-free topology"),
           W("To hand out IP addresses to the hosts")],
  explanation="Switches send BPDUs to one another to elect the root bridge and to decide which ports forward "
              "and which block.",
  reference="http://study.telvane.example.org/notes/spanning-tree.htm#bpdu")

# the second set (SORVEL_6_1) on the spanning tree

Q("net.lan.stp-hello-time",
  type="single_answer",
  question="How often does the root bridge send its configuration BPDUs, with the spanning tree's timers at their "
           "defaults?",
  answers=[R("Every 2 seconds"),
           W("Every 10 seconds"),
           W("Every 15 seconds"),
           W("Every 20 seconds"),
           W("Every 30 seconds"),
           W("Only when the topology changes")],
  explanation="The root bridge sends a BPDU every hello time, 2 seconds, and the other switches pass it on through "
              "their designated ports. A switch that hears no BPDU on its root port for the max age, 20 seconds, "
              "takes the path as failed; the forward delay, 15 seconds, is spent in each of the listening and "
              "learning states.",
  reference="http://netprimer.example.com/topics/spanning-tree.htm#timers",
  tutor="94")

Q("net.lan.stp-designated-port",
  type="single_answer",
  question="In a spanning tree, each LAN segment has one port that forwards its frames towards the root bridge "
           "and back. What is that port called, and how is it chosen?",
  answers=[W("The root port: the port of the switch with the highest bridge ID there"),
           W("The edge port: the one with the highest port number on the segment"),
           W("The backup port: each port of the segment takes the job in turn"),
           W("The trunk port: the port of the first switch that was switched on"),
           W("The alternate port: the one left over once the segment has converged"),
           R("The designated port: the one on the switch with the lowest cost to the root")],
  explanation="Each segment gets exactly one designated port: the port of the switch with the lowest cost to the "
              "root bridge (ties broken by the lower bridge ID, then the port ID). Every port of the root bridge is "
              "designated. Ports that are neither root nor designated ports are blocked, which breaks the loops.",
  reference="http://netprimer.example.com/topics/spanning-tree.htm#roles",
  tutor="106")

Q("net.lan.stp-listening",
  type="single_answer",
  question="What does a switch port do while it is in the listening state of the original spanning tree?",
  answers=[W("It forwards frames, but learns no MAC addresses yet"),
           W("It learns MAC addresses, but forwards no frames yet"),
           R("It takes part in the BPDU exchange, but learns and forwards nothing"),
           W("It neither sends nor receives anything, BPDUs included"),
           W("It forwards frames and learns MAC addresses, as it will later"),
           W("It receives frames addressed to the switch itself, and nothing else")],
  explanation="\nThe states follow one another: blocking (BPDUs are received, nothing else), listening (the port "
              "takes part in the BPDU exchange, which may still move it back to blocking), learning (it also "
              "fills the MAC table), forwarding.\n"
              "Listening and learning each last one forward delay, 15 seconds, so that the new topology is known "
              "before any frame moves.",
  reference="http://netprimer.example.com/topics/spanning-tree.htm#states",
  tutor="113")

Q("net.lan.rstp-roles",
  type="single_answer",
  question="The original spanning tree knows root ports, designated ports and ports that are simply blocked.\n"
           "Which two port roles does the rapid spanning tree protocol (RSTP) add? (Choose two.)",
  answers=[W("Listening port"),
           W("Edge port"),
           R("Alternate port"),
           W("Trunk port"),
           W("Learning port"),
           R("Backup port")],
  explanation="\nRSTP splits the blocked ports into two roles:\n"
              "an alternate port offers another path to the root bridge and can take over at once when the root "
              "port fails;\n"
              "a backup port is a second connection to a segment that this switch already serves through its "
              "designated port.\n"
              "Listening and learning are states, not roles; an edge port is one that leads to an end device, and "
              "trunk is a VLAN setting.",
  reference="http://netprimer.example.com/topics/spanning-tree.htm#rstp")

Q("net.lan.stp-sw1-root-port",
  type="single_answer",
  question="Look at the exhibit. Which port becomes SW1's root port?",
  answers=[W("Its port towards SW2, the direct link, with a cost of 19"),
           W("Its port towards SW3, with a cost of 23"),
           R("Its port towards SW4, with a cost of 12"),
           W("Its port towards SW2, because SW2 has the lowest MAC address"),
           W("Its port towards SW3, because SW3 has the lowest MAC address"),
           W("None, because SW1 becomes the root bridge")],
  explanation="\nSW2 has the lowest priority, 24576, so it is the root bridge whatever the MAC addresses are.\n"
              "SW1's paths to it: the direct 100 Mbit/s link costs 19; through SW3 it costs 19 + 4 = 23; through SW4 "
              "and SW3 it costs 4 + 4 + 4 = 12. The lowest cost wins, so the root port is the one towards SW4, "
              "although the path crosses two more switches.",
  reference="",
  diagram="39172_SORVEL_stp.jpg")

Q("net.lan.stp-blocked-ports",
  type="single_answer",
  question="Look at the exhibit. Which ports does the spanning tree block?",
  answers=[W("SW4's two ports, towards SW1 and towards SW3"),
           R("Both of SW1's 100 Mbit/s ports, towards SW2 and SW3"),
           W("SW2's port towards SW1, and SW3's port towards SW1"),
           W("No port at all, since every link of the picture is needed")],
  explanation="\nThe root bridge SW2 has only designated ports. The root path costs are SW3 4, SW4 8 (through SW3) "
              "and SW1 12 (through SW4 and SW3), so SW3 and SW4 have their root ports towards SW2 and SW3, and SW1 "
              "towards SW4.\n"
              "On the SW2-SW1 link SW2's port is designated, and SW1's end is not its root port: blocked. On the "
              "SW1-SW3 link SW3 (cost 4) beats SW1 (cost 12) for the designated port, so SW1's end is blocked "
              "there too. Both 100 Mbit/s links are kept in reserve.",
  reference="",
  diagram="39172_SORVEL_stp.jpg")

Q("net.lan.new-switch-root",
  type="single_answer",
  question="A switch with its factory settings was added to a wiring closet. Since then much of the campus traffic "
           "crosses the closet's slow uplinks, and the new switch reports that it is the root bridge.\n"
           "Why did it become the root?",
  answers=[W("A new switch is always root until it has learnt the MAC table"),
           W("It has more ports than the other switches of the campus"),
           R("With every priority at the default, its lower MAC address won"),
           W("Its uplinks are slower, and the slowest switch becomes root")],
  explanation="\nThe root is the switch with the lowest bridge ID, the priority first and the MAC address after it. "
              "When nobody has set a priority, all switches have the same one and the lowest MAC address decides, "
              "often an older or a newer switch by chance.\n"
              "The cure is to give the intended root (a core or distribution switch) a lower priority, and its "
              "neighbour the next one as a backup.",
  reference="http://netprimer.example.com/topics/spanning-tree.htm#root")

Q("net.lan.root-priority-value",
  type="single_answer",
  question="An administrator makes the core switch the root bridge by lowering its bridge priority. Which of these "
           "values can the priority take on switches that add the VLAN number to it?",
  answers=[W("4000"),
           W("100"),
           W("32767"),
           W("1"),
           R("4096")],
  explanation="\nOn switches that run one spanning tree per VLAN, the lower 12 bits of the priority field carry the "
              "VLAN number, so the priority itself is set in steps of 4096: 0, 4096, 8192 and so on up to 61440. "
              "The default is 32768.\n"
              "4096 or 0 on the core switch, with the next step up on its backup, keeps the root where the design "
              "wants it.",
  reference="")

Q("net.lan.root-placement",
  type="single_answer",
  question="Where should the root bridge of a campus's spanning tree be placed?",
  answers=[W("On the access switch with the most users"),
           R("On a core or distribution switch, where the traffic flows meet"),
           W("On the switch with the lowest MAC address, as it comes"),
           W("On the switch nearest to the internet router, whatever its layer"),
           W("On a switch at the edge, so that the core stays free of BPDUs")],
  explanation="\nEvery path the spanning tree keeps leads towards the root, so the root should stand where traffic "
              "goes anyway: a core or distribution switch, with fast links to the rest.\n"
              "Left to chance, the lowest MAC address decides, and an access switch at the edge may end up "
              "carrying the whole campus's traffic over its uplinks. A second switch is given the next priority "
              "as the backup root.",
  reference="http://netprimer.example.com/topics/spanning-tree.htm#design",
  tutor="148")

Q("net.lan.faster-failover",
  type="multi_answer",
  question="Two switches are joined by two links. When the forwarding link fails, the blocked one takes almost a "
           "minute before it carries traffic.\n"
           "Which two changes would shorten the outage? (Choose two.)",
  answers=[R("Running the rapid spanning tree protocol instead of the original one"),
           W("Raising the bridge priority of both switches"),
           R("Bundling both links into one aggregated link"),
           W("Turning the spanning tree off on both switches")],
  explanation="\nThe original spanning tree waits for the max age and two forward delays, about 50 seconds, before a "
              "blocked port forwards. RSTP moves an alternate port to forwarding within a second or two. A link "
              "aggregate carries traffic over both links at once and simply loses one member when it fails.\n"
              "Priorities only choose the root, and without the spanning tree two links between switches make a "
              "loop.",
  reference="")


# --- wireless -----------------------------------------------------------------------------------

Q("net.lan.wireless-facts",
  type="multi_answer",
  question="Which two statements about wireless LANs are true? (Choose two.)",
  answers=[W("Stations detect collisions while they send, as on shared Ethernet"),
           R("Stations avoid collisions before sending, since they cannot hear them on the air"),
           W("Every access point must use the same channel as its neighbours"),
           R("The SSID is the name by which a station finds its wireless network"),
           W("A wireless LAN needs no encryption, since the radio waves stay indoors")],
  explanation="\n"
              "A radio cannot listen while it sends, so a wireless station cannot detect collisions: it avoids them "
              "instead (\"CSMA/CA\"), waiting for a quiet medium and a random time before sending.\n"
              "\n"
              "The SSID names the network; stations choose it from the ones they hear.\n"
              "\n"
              "Neighbouring access points should use channels that do not overlap, and radio waves cross walls and "
              "reach the street, which is why wireless traffic must be encrypted.",
  reference="http://netprimer.example.com/topics/wireless.html")

Q("net.lan.wireless-channels",
  type="single_answer",
  question="Three access points cover neighbouring areas in the 2.4 GHz band. Which channels let them work "
           "side by side without overlapping?",
  answers=[W("1, 2 and 3"),
           W("1, 5 and 9"),
           W("2, 4 and 6"),
           R("1, 6 and 11"),
           W("3, 7 and 12")],
  explanation="\n"
              "A channel in the 2.4 GHz band is about 22 MHz wide, while channels are only 5 MHz apart, so "
              "neighbouring channels overlap.\n"
              "\n"
              "Channels 1, 6 and 11 are far enough apart to share an area without interfering.\n"
              "\n"
              "Channels closer together interfere, and some higher channels are not allowed in every country.",
  reference="http://netprimer.example.com/topics/wireless.html#channels",
  tutor="371")

# --- VLANs and trunks (the second set, SORVEL_6_1) ------------------------------------------------

Q("net.lan.vlan-range",
  type="single_answer",
  question="Which VLAN numbers can an 802.1Q trunk carry for users' traffic?",
  answers=[W("0 to 4095"),
           W("1 to 1024"),
           W("1 to 255"),
           W("2 to 4096"),
           W("1 to 65535"),
           R("1 to 4094")],
  explanation="The tag holds the VLAN number in 12 bits, which gives the values 0 to 4095. 0 marks a frame that "
              "carries only a priority, and 4095 is reserved, so VLANs 1 to 4094 remain. VLAN 1 is the one every "
              "port of a new switch belongs to.",
  reference="http://netprimer.example.com/topics/vlans.htm#numbers",
  tutor="139")

Q("net.lan.layer3-switch",
  type="single_answer",
  question="How does a multilayer (layer 3) switch route between the VLANs it carries, without an external router?",
  answers=[W("It bridges all the VLANs it carries into one broadcast domain"),
           W("It tags every frame with the VLAN of the frame's destination"),
           R("Each VLAN gets a virtual interface with an address, and it routes between them"),
           W("It sends every frame to the nearest router over a trunk, and takes it back"),
           W("It rewrites each frame's destination MAC address to that of the target VLAN"),
           W("It needs no addresses: VLANs reach each other through the spanning tree")],
  explanation="A layer 3 switch has a routing function inside: each VLAN gets a virtual interface (a switched "
              "virtual interface) with an address in the VLAN's subnet, and the hosts use that address as their "
              "default gateway. Packets between VLANs are then routed in the switch's hardware, without a trip to "
              "an external router over a trunk.",
  reference="http://netprimer.example.com/topics/vlans.htm#layer3",
  tutor="145")

Q("net.lan.dot1q-tpid",
  type="fill_in_the_blank",
  question="An 802.1Q tag begins with a value in the place where an untagged frame holds its type field, and that "
           "value tells a receiver that a tag follows. Which value is it? Type it in hexadecimal, beginning with 0x.",
  answers=[R("0x8100")],
  explanation="\nThe tag is inserted after the source MAC address. Its first two bytes, the tag protocol "
              "identifier, are 0x8100; an untagged frame would hold its type field there (0x0800 for IPv4).\n"
              "The next two bytes hold the priority (3 bits), one flag bit and the VLAN number (12 bits).",
  reference="http://netprimer.example.com/topics/vlans.htm#tag")

Q("net.lan.dot1q-tag-length",
  type="fill_in_the_blank",
  question="By how many bytes does an 802.1Q tag lengthen an Ethernet frame? Type the number in digits.",
  answers=[R("4")],
  explanation="\nThe tag is four bytes: two for the tag protocol identifier and two for the priority, a flag and "
              "the VLAN number.\n"
              "A tagged frame can therefore reach 1522 bytes instead of 1518, and the switch that adds or removes "
              "the tag must compute a new frame check sequence, since the frame\u2019s content has changed.",
  reference="http://netprimer.example.com/topics/vlans.htm#tag-size")
