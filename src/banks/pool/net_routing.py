# Networking: how routers forward, routing tables, static and default routes, distance-vector and
# link-state protocols (RIP, IGRP, EIGRP, OSPF) and their defences against loops, and WAN links
# (serial framing, PPP and its authentication, frame relay, ISDN). Terms: NETWORK_GLOSSARY.md.

# --- forwarding a packet ----------------------------------------------------------------------------

_ROUTER_DOES = ("\nWhat a router does with each packet it forwards:\n"
                "it takes the packet out of the frame it arrived in, and drops that frame's MAC addresses;\n"
                "it lowers the time to live by one, and drops the packet if it reaches zero;\n"
                "it looks up the destination network in its routing table (with the default route as the last "
                "resort) and drops the packet if nothing matches;\n"
                "it builds a new frame for the next link, with its own MAC address as the source.\n\n"
                "The destination IP address stays the same all the way; only address translation changes "
                "addresses. Broadcasts are not forwarded at all: each interface ends a broadcast domain.")

_ROUTER_QUESTION = ("Which of these statements about a router that forwards a packet are true? (Choose all that "
                    "apply.)")
_ROUTER_SHARED = [W("It keeps the frame's source MAC address on the next link"),
                  R("It looks up the destination network in its routing table"),
                  W("It changes the packet's destination IP address to that of the next hop")]

Q("net.route.router-steps",
  type="multi_answer",
  question=_ROUTER_QUESTION,
  answers=[W("It forwards the broadcasts of one LAN onto the others"),
           R("It lowers the packet's time to live by one")] + _ROUTER_SHARED,
  explanation=_ROUTER_DOES,
  reference="http://study.telvane.example.org/notes/forwarding.htm")

Q("net.route.router-steps-2",
  type="multi_answer",
  question=_ROUTER_QUESTION,
  answers=[R("It builds a new frame for the next link"),
           W("It forwards the packet even when no route and no default route match")] + _ROUTER_SHARED
          + [R("It drops the packet when the time to live reaches zero")],
  explanation=_ROUTER_DOES,
  reference="http://study.telvane.example.org/notes/forwarding.htm")

Q("net.route.table-entry",
  type="multi_answer",
  question="Which four items does an entry of a router's routing table hold? (Choose four.)",
  answers=[R("The destination network"),
           R("Its mask or prefix length"),
           W("The MAC address of the destination host"),
           R("The next hop or the outgoing interface"),
           W("The time to live of the last packet forwarded"),
           R("The metric of the route")],
  explanation="\nA route says how to reach a network, not a host:\n"
              "the destination network and its prefix length (10.8.4.0/24);\n"
              "where to send the packets: the next router's address or the interface;\n"
              "the metric, and the source of the route with its administrative distance.\n\n"
              "MAC addresses belong to frames and ARP caches, and the time to live belongs to each packet, "
              "not to the table.",
  reference="http://study.telvane.example.org/notes/routing-table.htm")

Q("net.route.default-route",
  type="single_answer",
  question="How is a default route written?",
  answers=[W("255.255.255.255/32"),
           W("127.0.0.0/8"),
           W("0.0.0.0/32"),
           R("0.0.0.0/0"),
           W("224.0.0.0/4")],
  explanation="The default route 0.0.0.0/0 matches every destination with the shortest possible prefix, so "
              "it is used only when no longer prefix matches.",
  reference="http://study.telvane.example.org/notes/routing-table.htm#default",
  tutor="348")

Q("net.route.static-advantages",
  type="multi_answer",
  question="Which two are advantages of static routes over a routing protocol? (Choose two.)",
  answers=[W("They adjust by themselves when a link fails"),
           R("They cause no routing updates on the links"),
           W("They are easier to keep up to date in a large network"),
           R("The router announces nothing about the network to others"),
           W("They choose the fastest path by measuring the links"),
           W("They need no next hop or interface")],
  explanation="\n"
              "A static route is typed by the administrator and stays as typed:\n"
              "no updates use bandwidth or processor time;\n"
              "nothing is announced, so no outsider learns the network from the router;\n"
              "the path is exactly the one chosen.\n"
              "\n"
              "The other side of it: a static route does not react to a failed link, and in a large network keeping "
              "every static route right by hand is a heavy job.\n"
              "\n"
              "Static routes suit stub networks with one way out, often as a default route.",
  reference="")

Q("net.route.admin-distance",
  type="single_answer",
  question="A router knows the network 203.0.113.0/24 from a static route and also from RIP, each with a "
           "different next hop. Which route goes into its routing table?",
  answers=[W("The RIP route, because it is learnt from a neighbour"),
           W("The route with the lower hop count to the network"),
           R("The static route, whose administrative distance is lower"),
           W("Both, and the router sends packets over them in turn"),
           W("Neither, because the two sources disagree")],
  explanation="\n"
              "When two sources offer a route to the same prefix, the router trusts the one with the lower "
              "administrative distance.\n"
              "\n"
              "A static route has 1, RIP has 120, and 1 < 120, so the static route wins.\n"
              "\n"
              "Metrics (hop count, cost) are compared only between routes of the same protocol.\n"
              "\n"
              "A static route given a distance above 120 would serve as a backup: used only when RIP loses its route.",
  reference="")

Q("net.route.convergence",
  type="single_answer",
  question="What does it mean that a routed network has converged?",
  answers=[W("All routers use the same routing protocol"),
           W("All links carry the same amount of traffic"),
           R("All routers agree on the current topology after a change"),
           W("All routes have the same metric")],
  explanation="A network has \"converged\" when every router's table again reflects the topology after a change; "
              "until then, packets may take wrong paths or loop.",
  reference="")

Q("net.route.routed-vs-routing",
  type="single_answer",
  question="Which of these is a routed protocol rather than a routing protocol?",
  answers=[R("IP"),
           W("OSPF"),
           W("RIP"),
           W("EIGRP"),
           W("IGRP")],
  explanation="A routed protocol such as IP carries the users' data in packets; routing protocols such as "
              "RIP, OSPF, IGRP and EIGRP only tell routers where to send those packets.",
  reference="http://study.telvane.example.org/notes/routing-protocols.htm")

Q("net.route.metrics",
  type="multi_answer",
  question="Which four of these are metrics, or parts of metrics, that routing protocols use to compare "
           "paths? (Choose four.)",
  answers=[R("Hop count"),
           R("Bandwidth"),
           W("MAC address"),
           R("Delay"),
           W("Time to live"),
           R("Cost")],
  explanation="\nEach protocol measures a path its own way:\n"
              "RIP counts hops;\n"
              "IGRP and EIGRP combine the bandwidth of the slowest link with the delay along the path;\n"
              "OSPF adds up a cost per link, derived from the bandwidth.\n\n"
              "A MAC address identifies an interface on a link, and the time to live limits a packet's "
              "life; neither says how good a path is.",
  reference="http://study.telvane.example.org/notes/routing-protocols.htm#metrics")

# --- RIP and the defences of distance-vector protocols ---------------------------------------------

Q("net.route.wan-rip-path",
  type="single_answer",
  question="Look at the exhibit. The three routers run RIP. Which path does EAST use for traffic to the LAN "
           "of SOUTH?",
  answers=[W("Through NORTH, because its links are faster"),
           W("Through NORTH, because it is the DCE of both its links"),
           W("Both paths in turn, because they are equal"),
           W("Through NORTH, because the direct link is the slowest"),
           W("None, because RIP cannot run over serial links"),
           R("The direct link to SOUTH, one hop")],
  explanation="\n"
              "RIP's only metric is the \"hop count\". The direct link from EAST to SOUTH is one hop; the way through"
              " NORTH is two hops.\n"
              "\n"
              "RIP chooses the direct link, although it runs at 56 kbit/s and the two links through NORTH at 128 and "
              "64 kbit/s.\n"
              "\n"
              "A protocol that weighs bandwidth, such as OSPF or EIGRP, could prefer the path through NORTH.\n"
              "\n"
              "Which end is DCE decides only who gives the clock on each link.",
  reference="http://study.telvane.example.org/notes/rip.htm#hops",
  diagram="39126_TELV_wanlinks.jpg",
  tutor="58-59")

Q("net.route.rip-15-hops",
  type="single_answer",
  question="What is the largest hop count RIP accepts for a reachable network?",
  answers=[W("1"),
           W("7"),
           R("15"),
           W("16"),
           W("100"),
           W("255")],
  explanation="RIP counts at most 15 hops; a metric of 16 (a hop count > 15) means that the network cannot be "
              "reached, which keeps RIP to small networks.",
  reference="http://study.telvane.example.org/notes/rip.htm#limit",
  tutor="338")

Q("net.route.rip-timer",
  type="single_answer",
  question="How often does a RIP router send its routing table to its neighbours, when nothing changes?",
  answers=[W("Every 5 seconds"),
           W("Every 10 seconds"),
           R("Every 30 seconds"),
           W("Every 90 seconds"),
           W("Only when a link changes")],
  explanation="RIP sends its whole table every 30 seconds, whether anything changed or not.",
  reference="http://study.telvane.example.org/notes/rip.htm#updates",
  tutor="351")

Q("net.route.poisoning",
  type="single_answer",
  question="A RIP router loses a network that it announced. How does route poisoning tell its neighbours?",
  answers=[W("It stops announcing the network and waits"),
           W("It announces the network with a hop count of 0"),
           R("It announces the network with a hop count of 16"),
           W("It sends a broadcast to every host of the network")],
  explanation="\"Route poisoning\" announces the lost network at once with the metric 16, which RIP reads as "
              "unreachable, instead of letting the neighbours wait for the route to age out.",
  reference="http://study.telvane.example.org/notes/rip.htm#poisoning")

Q("net.route.count-to-infinity",
  type="single_answer",
  question="After a network fails, two distance-vector routers keep announcing it to each other, each time "
           "one hop more, until the metric reaches its maximum. What is this problem called?",
  answers=[W("A broadcast storm"),
           W("Split horizon"),
           W("Route summarisation"),
           W("Convergence"),
           W("A routing black hole"),
           R("Counting to infinity")],
  explanation="\n"
              "Each router believes the other still has a path, so the \"route\" bounces between them with a growing "
              "hop count: counting to infinity.\n"
              "\n"
              "Meanwhile packets for the lost network loop between the two.\n"
              "\n"
              "RIP caps the count at 16 (unreachable), and split horizon, route poisoning and hold-down timers keep "
              "the loop from forming in the first place.",
  reference="",
  tutor="341")

Q("net.route.loop-defences",
  type="multi_answer",
  question="Which two mechanisms help distance-vector protocols avoid routing loops? (Choose two.)",
  answers=[W("Link-state advertisements"),
           R("Split horizon"),
           W("The spanning tree protocol"),
           W("Administrative distance"),
           R("Hold-down timers"),
           W("Address translation")],
  explanation="\n"
              "\"Split horizon\": a router never announces a route back out of the interface it learnt it on, so two "
              "neighbours cannot feed a lost route back to each other.\n"
              "\n"
              "Hold-down timers: after a route goes down, the router ignores less good news about it for a while, so "
              "stale information cannot bring it back.\n"
              "\n"
              "Link-state advertisements belong to link-state protocols, the spanning tree protocol to switches, and "
              "administrative distance chooses between sources of routes.",
  reference="http://study.telvane.example.org/notes/rip.htm#loops")

Q("net.route.classless",
  type="multi_answer",
  question="Which two of these routing protocols send the subnet mask with each route, so that a network "
           "can use masks of different lengths? (Choose two.)",
  answers=[W("RIP version 1"),
           W("IGRP"),
           R("OSPF"),
           R("EIGRP"),
           W("ARP")],
  explanation="\n"
              "Classless protocols carry a prefix length with every route, which allows variable-length masks and "
              "summaries on any bit boundary: OSPF, EIGRP and RIP version 2.\n"
              "\n"
              "RIP version 1 and IGRP are classful: they send no mask, and the receiver assumes the class boundary or"
              " its own mask, which breaks networks whose subnets have different masks.\n"
              "\n"
              "ARP is no routing protocol at all.",
  reference="http://study.telvane.example.org/notes/routing-protocols.htm#classless")

# --- IGRP, EIGRP and OSPF ------------------------------------------------------------------------

Q("net.route.igrp-metric",
  type="single_answer",
  question="Which values does IGRP use in its metric by default?",
  answers=[W("Hop count only"),
           W("Cost per link, set by the administrator"),
           W("Load and reliability"),
           R("Bandwidth and delay"),
           W("The number of routers in the autonomous system")],
  explanation="By default IGRP combines the bandwidth of the slowest link of a path with the sum of the "
              "delays along it; load and reliability can be added.",
  reference="http://study.telvane.example.org/notes/igrp.htm#metric",
  tutor="346")

Q("net.route.eigrp-facts",
  type="multi_answer",
  question="Which two statements about EIGRP are true? (Choose two.)",
  answers=[W("It floods link-state advertisements through areas"),
           W("Its administrative distance is 120"),
           R("It computes its routes with the DUAL algorithm"),
           W("It sends its whole table every 30 seconds"),
           W("It counts hops only"),
           R("It keeps a backup route ready, the feasible successor")],
  explanation="\n"
              "EIGRP, an advanced distance-vector protocol, uses the DUAL algorithm.\n"
              "\n"
              "For each network it keeps the best route (the successor) and, where one exists, a loop-free backup "
              "that can take over at once (the feasible successor).\n"
              "\n"
              "It sends updates only when something changes.\n"
              "\n"
              "Its administrative distance is 90 for routes inside the autonomous system; 120 is RIP's. Areas and "
              "link-state advertisements belong to OSPF.",
  reference="http://study.telvane.example.org/notes/eigrp.htm")

Q("net.route.feasible-successor",
  type="single_answer",
  question="An EIGRP router's best route to a network fails, and it had a feasible successor for that "
           "network. What happens?",
  answers=[R("The router uses the feasible successor at once, without asking its neighbours"),
           W("The router floods the failure through the area"),
           W("The router stops routing until an administrator steps in"),
           W("The router waits 30 seconds for the next update"),
           W("The router counts to infinity before choosing a new route")],
  explanation="\n"
              "A \"feasible successor\" is a backup route that DUAL has already proved free of loops.\n"
              "\n"
              "When the successor fails, the router puts the feasible successor in its place straight away, so EIGRP "
              "converges very fast.\n"
              "\n"
              "Only without a feasible successor does the router query its neighbours for a new path.",
  reference="http://study.telvane.example.org/notes/eigrp.htm#fs")

Q("net.route.link-state",
  type="multi_answer",
  question="Which three statements describe link-state routing protocols? (Choose three.)",
  answers=[R("Each router builds a map of the whole topology of its area"),
           W("Each router sends its whole routing table to its neighbours every 30 seconds"),
           R("Each router computes its best paths with the shortest path first algorithm"),
           W("Each router knows only what its neighbours tell it about distances"),
           R("Routers send updates when a link changes, not on a fixed timer"),
           W("Routers count hops only")],
  explanation="\n"
              "Link-state routers flood the state of their links to every router of the area, so each builds the same"
              " map of the topology and runs the \"shortest path first\" algorithm on it to find its own best paths.\n"
              "\n"
              "Updates go out when something changes (with a long refresh now and then).\n"
              "\n"
              "Whole tables every 30 seconds, knowledge by hearsay and hop counts describe distance-vector protocols "
              "such as RIP.",
  reference="http://study.telvane.example.org/notes/routing-protocols.htm#link-state")

Q("net.route.ospf-facts",
  type="multi_answer",
  question="Which three statements about OSPF are true? (Choose three.)",
  answers=[W("It is a distance-vector protocol"),
           R("Its routers find their neighbours with hello packets"),
           W("Its routers belong to autonomous systems numbered in the routing command"),
           R("Its metric is a cost derived from the links' bandwidth"),
           R("Every other area must connect to the backbone area"),
           W("It allows at most 15 routers in a path")],
  explanation="\nOSPF is a link-state protocol:\n"
              "routers discover and keep their neighbours with hello packets;\n"
              "each link has a cost, by default derived from its bandwidth, and the path with the lowest "
              "total cost wins;\n"
              "a large network is divided into areas, which all connect to the backbone area.\n\n"
              "Autonomous-system numbers in the routing command belong to IGRP and EIGRP, and the limit of "
              "15 hops to RIP.",
  reference="http://study.telvane.example.org/notes/ospf.htm")

Q("net.route.ospf-area-0",
  type="single_answer",
  question="Which OSPF area is the backbone area?",
  answers=[R("Area 0"),
           W("Area 1"),
           W("Area 10"),
           W("Area 100"),
           W("The area with the most routers"),
           W("The area that was configured first")],
  explanation="Area 0 is always the backbone, and traffic between two other areas crosses it.",
  reference="")

Q("net.route.ospf-cost",
  type="single_answer",
  question="From what does OSPF derive the cost of a link by default?",
  answers=[W("The delay of the link"),
           W("The number of routers on the link"),
           W("The load measured over five minutes"),
           W("The link's position in the area"),
           R("The bandwidth of the link"),
           W("The order in which the links came up")],
  explanation="By default OSPF divides a reference bandwidth by the link's bandwidth, so faster links cost "
              "less and attract the traffic.",
  reference="http://study.telvane.example.org/notes/ospf.htm#cost",
  tutor="343")

# --- the path of the exhibits -----------------------------------------------------------------------

_PATH_QUESTION = ("Look at the exhibit. Host A cannot reach the server.\nWhich of these faults, shown in the "
                  "exhibit, keep it from reaching the server? (Choose all that apply.)")
_PATH_SHARED = [W("Host A's default gateway is not the address of R1's e0"),
                W("R1's serial interface s0 is shut down"),
                W("Host A's mask does not match the mask of its LAN"),
                W("The server's address lies in a private range")]

Q("net.route.path-gateway",
  type="single_answer",
  question=_PATH_QUESTION,
  answers=[R(_PATH_SHARED[0].text)] + _PATH_SHARED[1:] + [W("SW1 needs an IP address of its own before it forwards frames")],
  explanation="\n"
              "Host A sends every packet for another subnet to its default gateway, 192.0.2.254. No device of the "
              "exhibit has that address: R1's e0 is 192.0.2.1. Host A's ARP requests for 192.0.2.254 go unanswered, "
              "and nothing leaves the LAN.\n"
              "\n"
              "The rest of the path is in order: Host A's mask matches the /24 of its LAN, both serial ends are up, "
              "and the server's address 203.0.113.10 is public.\n"
              "\n"
              "A switch forwards frames without an address of its own; it needs one only to be managed.",
  reference="",
  diagram="39126_TELV_pathA.jpg")

Q("net.route.path-two-faults",
  type="multi_answer",
  question=_PATH_QUESTION,
  answers=[_PATH_SHARED[0], R(_PATH_SHARED[1].text), R(_PATH_SHARED[2].text), _PATH_SHARED[3],
           W("R2's serial interface is down"),
           W("The link between R1 and R2 needs a /24 rather than a /30")],
  explanation="\nTwo faults stop the traffic here:\n"
              "Host A's mask 255.255.255.240 makes its subnet 192.0.2.16/28, while its gateway 192.0.2.1 "
              "lies outside it, so Host A cannot reach the gateway at all;\n"
              "R1's s0 is administratively down, so even a packet that reached R1 could not leave towards "
              "R2.\n\n"
              "The gateway address itself is right (R1's e0 is 192.0.2.1), R2's s0 is up, a /30 is the right "
              "size for a link of two routers, and 203.0.113.10 is not private.",
  reference="http://study.telvane.example.org/notes/troubleshooting-paths.htm",
  diagram="39126_TELV_pathB.gif")

# --- WAN links -----------------------------------------------------------------------------------------

Q("net.route.ppp-between-makers",
  type="single_answer",
  question="A serial link joins routers of two different makers. Which framing should both ends use?",
  answers=[W("HDLC, because every router runs it by default"),
           W("Ethernet framing, because both makers support it"),
           W("No framing at all on a point-to-point link"),
           W("Whichever each maker prefers, since the ends need not agree"),
           W("Frame relay, because it needs no configuration"),
           R("PPP, a standard framing that both ends understand")],
  explanation="\n"
              "HDLC is a standard, but each maker adds its own field to it, so two makers' HDLC versions often cannot"
              " talk.\n"
              "\n"
              "PPP is one standard for everybody, and it adds what HDLC lacks: authentication, the carrying of "
              "several network protocols, and link quality checks.\n"
              "\n"
              "Both ends of a serial link must always use the same framing; frame relay is a service with its own "
              "virtual circuits, not a framing for a plain point-to-point line.",
  reference="http://study.telvane.example.org/notes/ppp.htm",
  tutor="353")

Q("net.route.pap",
  type="single_answer",
  question="What is the weakness of PAP as the authentication of a PPP link?",
  answers=[W("It cannot be used on serial links"),
           W("It asks for the password every two minutes"),
           R("It sends the password as clear text"),
           W("It works only with HDLC framing"),
           W("It needs a server on the internet")],
  explanation="PAP sends the user name and password across the link in clear text, once, where CHAP sends "
              "only a hash.",
  reference="")

Q("net.route.chap",
  type="multi_answer",
  question="Which three statements about CHAP on a PPP link are true? (Choose three.)",
  answers=[R("The authenticating router sends a challenge"),
           W("The password crosses the link in clear text"),
           R("The other router answers with a hash of the challenge and the shared secret"),
           W("Authentication happens once, when the link comes up, and never again"),
           R("The challenge can be repeated while the link is up"),
           W("It works only on Ethernet links")],
  explanation="\n"
              "CHAP is a three-way exchange:\n"
              "1. the authenticator sends a challenge (a random value);\n"
              "2. the peer answers with a one-way hash of the challenge and the shared secret;\n"
              "3. the authenticator computes the same hash and accepts or refuses.\n"
              "\n"
              "The secret itself never crosses the link, and the challenge may come again at any time while the link "
              "is up.\n"
              "\n"
              "PAP, by contrast, sends the password in clear text, once.",
  reference="http://study.telvane.example.org/notes/ppp.htm#chap")

Q("net.route.lcp",
  type="single_answer",
  question="What does PPP's link control protocol (LCP) do?",
  answers=[W("It assigns IP addresses to both ends"),
           W("It carries the routing updates over the link"),
           W("It compresses the packets of each network protocol"),
           W("It chooses the clock rate of the link"),
           W("It maps virtual circuits to DLCIs"),
           R("It sets up, tests and ends the link, and agrees on options such as authentication")],
  explanation="\n"
              "PPP works in two layers of its own.\n"
              "\n"
              "LCP brings the link up, agrees on its options (the size of frames, authentication by PAP or CHAP, "
              "compression), tests it and takes it down.\n"
              "\n"
              "Then a network control protocol for each network protocol (such as the one for IP) sets that protocol "
              "up over the link, for example the addresses of both ends.",
  reference="http://study.telvane.example.org/notes/ppp.htm#lcp",
  tutor="356")

Q("net.route.dlci",
  type="single_answer",
  question="What is a DLCI in a frame relay network?",
  answers=[W("The address of the provider's frame relay switch"),
           W("A worldwide number that names one customer"),
           W("The clock rate of the access line"),
           W("The password of the link"),
           W("The number of the customer's autonomous system"),
           R("A number that names one virtual circuit on the local access line")],
  explanation="\n"
              "A DLCI (data-link connection identifier) names a virtual circuit where it leaves the customer's "
              "router.\n"
              "\n"
              "It is of local significance only: the two ends of one circuit may use different numbers, and the same "
              "number can mean other circuits on other access lines.\n"
              "\n"
              "The router maps each DLCI to the network address of the router at the far end.",
  reference="http://study.telvane.example.org/notes/frame-relay.htm")

Q("net.route.lmi",
  type="single_answer",
  question="What does the local management interface (LMI) of frame relay report to a router?",
  answers=[W("The routes of the far-end routers"),
           W("The passwords of the virtual circuits"),
           W("The bandwidth used by each user"),
           W("The addresses of the hosts behind each circuit"),
           R("The status of the virtual circuits configured on its access line")],
  explanation="The LMI messages between the router and the provider's switch keep the access line alive and "
              "report which virtual circuits exist and whether each is active.",
  reference="",
  tutor="358")

Q("net.route.wan-protocols",
  type="multi_answer",
  question="Which four of these are used on WAN links? (Choose four.)",
  answers=[R("HDLC"),
           R("PPP"),
           W("ARP"),
           R("Frame relay"),
           W("CSMA/CD"),
           R("ISDN")],
  explanation="\n"
              "HDLC and PPP frame the data on serial point-to-point links, frame relay is a packet-switched service "
              "with virtual circuits, and ISDN a digital circuit-switched service.\n"
              "\n"
              "ARP works on LANs, turning IP addresses into MAC addresses, and CSMA/CD is the access method of shared"
              " Ethernet.\n"
              "\n"
              "On the practice router the framing of s0 is chosen with set framing <protocol>: hdlc, ppp or "
              "frame-relay.",
  reference="http://netprimer.example.com/topics/wan-services.html#protocols")

Q("net.route.isdn-bri",
  type="single_answer",
  question="Of which channels does an ISDN basic rate interface (BRI) consist?",
  answers=[W("23 B channels and one D channel"),
           W("30 B channels and one D channel"),
           R("Two B channels and one D channel"),
           W("One B channel and two D channels"),
           W("One B channel only")],
  explanation="A BRI has two 64 kbit/s B channels for data and one 16 kbit/s D channel for signalling, "
              "written 2B+D.",
  reference="http://netprimer.example.com/topics/wan-services.html#isdn",
  tutor="361")
