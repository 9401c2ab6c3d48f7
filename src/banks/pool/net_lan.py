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
  answers=[W("A frame"),
           W("A packet"),
           R("A segment"),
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
