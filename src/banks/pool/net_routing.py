# Networking: how routers forward, routing tables, static and default routes, distance-vector and
# link-state protocols (RIP, IGRP, EIGRP, OSPF) and their defences against loops, WAN links (serial
# framing, PPP and its authentication, frame relay, ISDN, leased lines and their faults), and routes in
# practice (floating routes, stub networks, summarising, faults of routing). Terms: NETWORK_GLOSSARY.md.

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
              "the destination network and its prefix length (198.51.100.0/24);\n"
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
           R("All routers agree on the current topology after a change"),
           W("All links carry the same amount of traffic"),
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

# the second set (SORVEL_6_1) on RIP and the defences of distance-vector protocols

Q("net.route.rip2-multicast",
  type="single_answer",
  question="How does a router running RIP version 2 send its periodic updates onto an Ethernet segment?",
  answers=[W("As broadcasts to 255.255.255.255, like version 1"),
           W("As unicasts to each neighbour it has configured"),
           R("To the multicast address 224.0.0.9"),
           W("To the multicast address 224.0.0.5"),
           W("To the subnet's own broadcast address, once a minute")],
  explanation="\nRIP version 1 broadcasts its table, so every host of the segment must read and drop it. Version 2 "
              "sends it to the group address 224.0.0.9, which only RIP routers listen to.\n\n"
              "224.0.0.5 is the group of all OSPF routers. The update interval stays 30 seconds in both versions; "
              "version 2 also carries the mask of each route and can authenticate its updates.",
  reference="http://netprimer.example.com/topics/rip-versions.htm",
  clue="RFC 2453")

Q("net.route.rip-invalid-timer",
  type="single_answer",
  question="A RIP router stops hearing any update for one of its routes. After how long does it mark that route "
           "invalid, when its timers have their defaults?",
  answers=[W("30 seconds, one update interval"),
           W("60 seconds, two update intervals"),
           W("90 seconds, three update intervals"),
           R("180 seconds, six update intervals"),
           W("240 seconds, eight update intervals")],
  explanation="\nA missing update or two is no proof that a route is gone, so RIP waits 180 seconds, six update "
              "intervals, before it marks the route invalid (and announces it as unreachable).\n"
              "The route then stays in the table until the flush timer of 240 seconds ends, so that the neighbours "
              "hear that it is gone.",
  reference="http://study.telvane.example.org/notes/rip.htm#timers")

Q("net.route.poison-reverse",
  type="single_answer",
  question="What does a router that uses poison reverse announce back over the interface on which it learnt a "
           "route?",
  answers=[W("Nothing at all about that route, which is plain split horizon"),
           W("The route with its metric halved, as a hint to the neighbour"),
           R("The route with an unreachable metric, 16 in RIP"),
           W("The route with the metric it learnt, plus one hop"),
           W("A request for the neighbour's whole routing table")],
  explanation="Split horizon keeps quiet about a route on the interface it came from. Poison reverse goes further: "
              "it announces the route back on that interface, but as unreachable. A neighbour that might otherwise "
              "take the route back through this router learns at once that this path leads nowhere.",
  reference="http://study.telvane.example.org/notes/rip.htm#poison-reverse")

Q("net.route.triggered-updates",
  type="multi_answer",
  question="Which two statements about triggered updates of a distance-vector protocol are true? (Choose two.)",
  answers=[W("They replace the periodic updates altogether"),
           R("They are sent as soon as a route changes"),
           W("They carry the whole topology of the area"),
           R("They shorten the time the network needs to converge"),
           W("They are sent to the router that asked for them")],
  explanation="A router that notices a change (a link down, a new metric) does not wait for its next periodic "
              "update: it sends the change at once, so its neighbours learn it sooner and the network converges "
              "faster. The periodic updates go on as before; a map of the whole topology is what link-state "
              "protocols flood, not distance-vector ones.",
  reference="http://study.telvane.example.org/notes/rip.htm#triggered")

Q("net.route.rip1-discontiguous",
  teaches_addressing=True,
  type="single_answer",
  question="Subnets of 172.16.0.0 stand at two sites, and the only link between the sites is addressed in "
           "10.0.0.0/30. Both sites run RIP version 1. Why do the sites fail to reach each other's subnets?",
  answers=[R("Version 1 sends no masks, so each site announces all of 172.16.0.0"),
           W("RIP version 1 cannot cross a serial link between two sites"),
           W("The link's /30 leaves no room for RIP version 1's broadcast updates"),
           W("RIP version 1 counts a link in another network as 16 hops"),
           W("The two sites would have to run two different versions of RIP"),
           W("RIP version 1 refuses to announce networks of the private ranges")],
  explanation="RIP version 1 is classful: its updates carry no mask, so a router summarises at the border of the "
              "classful network. Both border routers announce all of 172.16.0.0 over the 10.0.0.0 link, and each "
              "believes the whole network lies behind the other. The fix is a classless protocol that carries "
              "masks, such as RIP version 2 without automatic summarising, or an address plan that keeps the "
              "network's subnets together.",
  reference="http://netprimer.example.com/topics/classful-routing.htm",
  tutor="53")

Q("net.route.passive-interface",
  type="single_answer",
  question="A router's interface towards a LAN of workstations is made passive for its routing protocol. What "
           "does the router still do with that interface?",
  answers=[R("It announces the LAN's network to its other neighbours"),
           W("It stops forwarding the LAN's packets to other networks"),
           W("It sends its routing updates onto the LAN more often"),
           W("It takes the LAN's network out of its own routing table"),
           W("It learns the routes that the workstations announce to it")],
  explanation="\nA \"passive\" interface sends no routing updates, so the workstations of the LAN are spared traffic "
              "that they cannot use and cannot be fed false routes by a host posing as a router.\n"
              "Its network is still one of the router's connected networks: the router keeps announcing it over "
              "its other interfaces and keeps forwarding the LAN's packets.",
  reference="http://study.telvane.example.org/notes/routing-protocols.htm#passive",
  tutor="110")

Q("net.route.distance-vector-list",
  type="single_answer",
  question="Which two of these routing protocols are distance-vector protocols? (Choose two.)",
  answers=[W("OSPF"),
           R("RIP"),
           R("IGRP"),
           W("IS-IS"),
           W("BGP")],
  explanation="\nRIP and IGRP are distance-vector protocols: each router tells its neighbours the distances it "
              "knows, and nobody sees the whole map.\n"
              "OSPF and IS-IS are link-state protocols, whose routers flood descriptions of their links and compute "
              "the paths themselves. BGP, the protocol between autonomous systems, is a path-vector protocol: it "
              "announces the list of systems a route crosses.",
  reference="http://study.telvane.example.org/notes/routing-protocols.htm#kinds",
  tutor="80")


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

# the second set (SORVEL_6_1) on IGRP, EIGRP and OSPF

Q("net.route.igrp-update-timer",
  type="single_answer",
  question="How often does an IGRP router send its full routing table to its neighbours, with the default "
           "timers?",
  answers=[W("Every 5 seconds"),
           W("Every 10 seconds"),
           W("Every 30 seconds"),
           W("Every 60 seconds"),
           R("Every 90 seconds"),
           W("Only when a route changes")],
  explanation="IGRP is a distance-vector protocol like RIP, but it sends its periodic updates every 90 seconds "
              "rather than every 30, which costs less bandwidth on slow links. Its other timers follow from the "
              "update interval: a route is invalid after 270 seconds without news and flushed after 630.",
  reference="http://netprimer.example.com/topics/igrp.htm#timers",
  tutor="33")

Q("net.route.igrp-hop-limit",
  type="single_answer",
  question="IGRP does not use the hop count as its metric, yet it still limits how many routers a route may "
           "cross. What is that limit with the default settings?",
  answers=[W("15 hops, as in RIP"),
           R("100 hops, which can be raised to 255"),
           W("16 hops, counting the last router"),
           W("255 hops, which can be lowered to 100"),
           W("No limit at all: loops end by timers")],
  explanation="IGRP counts hops only to stop a routing loop from running for ever: a route whose hop count grows "
              "> 100 is dropped, and the limit can be raised as far as 255. Its metric is computed from the "
              "bandwidth and the delay of the path, so IGRP suits networks far larger than RIP's 15 hops.",
  reference="http://netprimer.example.com/topics/igrp.htm#hops")

Q("net.route.eigrp-topology-table",
  type="single_answer",
  question="In which of its tables does an EIGRP router keep every route its neighbours have told it about, "
           "with the successors and feasible successors among them?",
  answers=[W("The neighbour table"),
           R("The topology table"),
           W("The routing table"),
           W("The link-state database"),
           W("The ARP cache"),
           W("The translation table")],
  explanation="EIGRP keeps three tables: the neighbour table (the routers it hears hellos from), the \"topology table\" "
              "(every route learnt from those neighbours, with the reported and feasible distances) and the routing "
              "table, into which only the best routes, the successors, are copied. Feasible successors wait in the "
              "topology table, ready to take over. A link-state database belongs to OSPF.",
  reference="http://netprimer.example.com/topics/eigrp.htm#tables")

Q("net.route.eigrp-feasibility",
  type="single_answer",
  question="When does an EIGRP router accept a neighbour's path to a network as a feasible successor?",
  answers=[W("When the neighbour reaches the network over the same interface as the best path"),
           W("When the neighbour's path crosses fewer routers than the current best path"),
           W("When the neighbour has been heard for longer than its hold time"),
           W("When the neighbour's total metric equals that of the current best path"),
           R("When the neighbour's reported distance is below the feasible distance"),
           W("When the neighbour's router ID is higher than that of the successor")],
  explanation="\nThe feasible distance is the router's own best metric to the network. A neighbour's reported "
              "distance is the metric the neighbour itself has to it.\n"
              "If reported distance < feasible distance, the neighbour is closer to the network than this router "
              "is, so its path cannot lead back through this router: it is loop-free and becomes a feasible "
              "successor. A path whose reported distance is higher may be fine, but EIGRP cannot prove it and "
              "does not keep it as a backup.",
  reference="http://netprimer.example.com/topics/eigrp.htm#feasible",
  tutor="27")

Q("net.route.eigrp-hellos",
  type="single_answer",
  question="Which two statements about EIGRP's hello packets on a fast Ethernet link are true, with the default "
           "timers? (Choose two.)",
  answers=[R("They are sent every 5 seconds"),
           R("A neighbour is taken as down when no hello arrives within the hold time of 15 seconds"),
           W("They carry the router's whole topology table"),
           W("They are sent only when a route changes")],
  explanation="\nEIGRP finds and keeps its neighbours with small hello packets, every 5 seconds on fast links "
              "(every 60 seconds on slow multipoint WAN links). Each hello announces a hold time, three times the "
              "hello interval: when it passes without a hello, the neighbour is taken as down and its routes are "
              "recomputed.\n"
              "Routes themselves travel in update packets, sent when something changes, not in the hellos.",
  reference="http://netprimer.example.com/topics/eigrp.htm#hellos",
  tutor="88")

Q("net.route.ospf-cost-ethernet",
  type="single_answer",
  question="OSPF computes the cost of a link as 100 Mbit/s divided by the link's bandwidth. Which cost does a "
           "10 Mbit/s Ethernet link get?",
  answers=[W("1"),
           W("100"),
           R("10"),
           W("64"),
           W("1000"),
           W("0.1")],
  explanation="100 Mbit/s divided by 10 Mbit/s gives a cost of 10. A 100 Mbit/s link gets 1, and so does every "
              "faster link, since the cost cannot fall below 1; that is why networks with faster links raise the "
              "reference bandwidth. A 64 kbit/s serial line gets 1562.",
  reference="http://study.telvane.example.org/notes/ospf.htm#cost")

Q("net.route.ospf-loopback-id",
  type="single_answer",
  question="Why do administrators often give an OSPF router a loopback interface with an address of its own?",
  answers=[W("OSPF sends its hello packets only out of loopback interfaces"),
           R("The router takes its address as a router ID that no failed link changes"),
           W("A loopback interface makes the router the designated router of every segment"),
           W("OSPF cannot start at all on a router that has no loopback interface"),
           W("The loopback address lets the neighbours skip the dead interval")],
  explanation="\nAn OSPF router needs a router ID. Unless one is set, it takes the highest address of its loopback "
              "interfaces, or, with no loopback, the highest address of an interface that is up.\n"
              "A loopback interface never goes down, so the router ID stays the same whatever happens to the "
              "physical links, and the ID is easy to recognise in the link-state database.",
  reference="http://study.telvane.example.org/notes/ospf.htm#router-id")

Q("net.route.ospf-dr-election",
  type="single_answer",
  question="Five OSPF routers share one Ethernet segment. Which of them becomes the designated router?",
  answers=[R("The one with the highest priority, then the highest router ID"),
           W("The one with the lowest router ID, then the lowest priority value"),
           W("The one with the fastest interface on the segment"),
           W("The one that holds the most routes in its routing table"),
           W("Each router in turn, for one dead interval each"),
           W("The one nearest to the backbone area, counted in hops")],
  explanation="On a multi-access segment OSPF elects a \"designated router\" (DR) and a backup (BDR), so that each "
              "router forms full adjacencies with those two only, not with every other router. The highest "
              "interface priority wins; on a tie, the highest router ID. A DR keeps its role until it fails, even "
              "when a router with a higher priority joins later.",
  reference="http://study.telvane.example.org/notes/ospf.htm#dr",
  tutor="13")

Q("net.route.ospf-priority-zero",
  type="single_answer",
  question="An OSPF router's interface on a shared segment is given the priority 0. What follows for that "
           "router on the segment?",
  answers=[W("It becomes the designated router, since 0 comes first"),
           W("It stops sending hello packets on the segment"),
           W("It becomes the backup designated router whatever the others have"),
           W("It leaves OSPF area 0"),
           W("It forms full adjacencies with every router of the segment"),
           R("It can never be elected designated or backup designated router")],
  explanation="The priority of 0 takes a router out of the election: it still sends hellos and forms adjacencies "
              "with the designated and backup designated routers, but it never becomes either of them. It is the "
              "way to keep a small router, or one with a slow link to the rest of the network, from the job.",
  reference="http://study.telvane.example.org/notes/ospf.htm#priority")

Q("net.route.ospf-abr",
  type="single_answer",
  question="What is an area border router in OSPF?",
  answers=[W("A router that joins OSPF to a network run by another routing protocol"),
           W("The router elected to speak for the other routers of one Ethernet segment"),
           W("A router whose interfaces all lie in the backbone area, area 0"),
           W("The router with the highest router ID among all the routers of its area"),
           W("A router that filters every packet that crosses from one area into another"),
           R("A router with interfaces in the backbone area and in at least one other area")],
  explanation="An \"area border router\" (ABR) keeps one link-state database for each of its areas and passes routes "
              "between them, where it can also summarise them. A router that joins OSPF to another routing "
              "protocol or to another autonomous system is an autonomous system boundary router (ASBR); one that "
              "speaks for a segment is the designated router.",
  reference="http://study.telvane.example.org/notes/ospf.htm#areas")

Q("net.route.ospf-packet-types",
  type="multi_answer",
  question="Which four of these are packet types of OSPF? (Choose four.)",
  answers=[R("Hello"),
           W("Query"),
           R("Link-state request"),
           W("Reply"),
           R("Link-state update"),
           R("Link-state acknowledgement")],
  explanation="OSPF has five packet types: hello (finding and keeping neighbours), database description (the "
              "summary of a database, exchanged when an adjacency forms), link-state request (asking for missing "
              "advertisements), link-state update (carrying advertisements) and link-state acknowledgement. Query "
              "and reply are EIGRP's packets, used when a route is lost and no feasible successor exists.",
  reference="http://study.telvane.example.org/notes/ospf.htm#packets",
  tutor="1")

_OSPF_TIMERS = ("\nOn a broadcast network such as Ethernet, an OSPF router sends a hello packet every 10 seconds.\n"
                "The dead interval is four times as long, 40 seconds: when it passes without a hello from a "
                "neighbour, the neighbour is taken as down and the router floods the change.\n"
                "On non-broadcast networks such as frame relay both timers are longer, 30 and 120 seconds. Two "
                "routers become neighbours only when their hello and dead intervals agree.")

Q("net.route.ospf-hello-interval",
  type="single_answer",
  question="How often does an OSPF router send hello packets on an Ethernet segment, with the default timers?",
  answers=[W("Every 2 seconds"),
           W("Every 5 seconds"),
           W("Every 30 seconds"),
           R("Every 10 seconds"),
           W("Every 40 seconds"),
           W("Every 90 seconds")],
  explanation=_OSPF_TIMERS,
  reference="http://study.telvane.example.org/notes/ospf.htm#timers")

Q("net.route.ospf-dead-interval",
  type="fill_in_the_blank",
  question="OSPF dead interval (secs)?",
  answers=[R("40")],
  explanation=_OSPF_TIMERS,
  reference="")

Q("net.route.igp-egp",
  type="single_answer",
  question="Which kind of routing protocol exchanges routes between autonomous systems, such as between a company "
           "and its providers?",
  answers=[W("An interior gateway protocol, such as OSPF"),
           W("A distance-vector protocol, such as RIP"),
           W("An advanced distance-vector protocol, such as EIGRP"),
           R("An exterior gateway protocol, such as BGP"),
           W("A first-hop redundancy protocol, such as VRRP"),
           W("A link-state protocol, such as IS-IS")],
  explanation="Within one autonomous system, one organisation's network, routers run an interior gateway protocol "
              "(RIP, IGRP, EIGRP, OSPF, IS-IS). Between autonomous systems an exterior gateway protocol is used; "
              "BGP is the one the internet runs. It chooses paths by policy and by the list of autonomous systems "
              "a route crosses, rather than by a metric of links.",
  reference="http://netprimer.example.com/topics/autonomous-systems.htm",
  tutor="75")

Q("net.route.ospf-full",
  type="single_answer",
  question="Two OSPF routers on an Ethernet segment have formed an adjacency, one of them being the designated "
           "router. In which state should each list the other?",
  answers=[W("Two-way"),
           W("Init"),
           W("Exchange"),
           R("Full"),
           W("Loading"),
           W("Down")],
  explanation="Full: the link-state databases agree. Two-way is for non-DR pairs.",
  reference="http://study.telvane.example.org/notes/ospf.htm#states",
  tutor="99")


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
  answers=[W("It gives each end its IP address and the address of a DNS server"),
           W("It carries the routing protocol's updates across the link"),
           W("It sets up each network protocol over the link, such as IP"),
           W("It sets the clock rate of the serial line at the DCE end"),
           W("It maps the link's virtual circuits to frame relay DLCIs"),
           R("It sets up, tests and ends the link, and agrees on options such as authentication")],
  explanation="\n"
              "PPP works in two layers of its own.\n"
              "\n"
              "LCP brings the link up, agrees on its options (the size of frames, authentication by PAP or CHAP, "
              "compression), tests it and takes it down.\n"
              "\n"
              "Then a network control protocol for each network protocol (such as the one for IP) sets that protocol "
              "up over the link, for example the addresses of both ends. The clock rate is a setting of the DCE end, "
              "and DLCIs belong to frame relay.",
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

# the second set (SORVEL_6_1) on WAN services and serial links

Q("net.route.frame-relay-fecn",
  type="single_answer",
  question="A frame relay router receives frames whose FECN bit is set. What does the network tell it with that "
           "bit?",
  answers=[W("That the frames were damaged on the way and are to be sent again"),
           W("That its own frames towards the sender exceed the committed rate"),
           W("That the virtual circuit has been deleted at the far end"),
           W("That the frames may be dropped first when the network is busy"),
           R("That the frames met congestion on their way to it"),
           W("That the local management interface has stopped")],
  explanation="A frame relay switch that is congested sets the forward explicit congestion notification (FECN) in "
              "the frames it passes on towards their destination, and the backward one (BECN) in frames going the "
              "other way, towards the source of the traffic. A router that receives BECN should slow down; FECN "
              "tells the receiver, which may ask its peer to slow down. Frames to be dropped first carry the DE bit.",
  reference="",
  tutor="171")

Q("net.route.frame-relay-de",
  type="multi_answer",
  question="Which two statements about the discard eligible (DE) bit of frame relay are true? (Choose two.)",
  answers=[W("It marks frames that carry routing updates"),
           R("The network may set it on frames sent above the committed information rate"),
           W("It tells the receiver that the frame was damaged"),
           W("It keeps a frame from being dropped whatever happens"),
           W("Only the provider's switches may set it"),
           R("When the network is congested, frames with the bit set are dropped first")],
  explanation="\nA customer may send faster than the committed information rate (CIR), up to the speed of the access "
              "line, but the excess is not guaranteed: the provider marks it \"discard eligible\". A router may also set "
              "the bit itself on traffic it cares less about.\n"
              "Under congestion the switches drop DE frames before any others. Damaged frames are dropped by the "
              "frame check, whatever the bit says.",
  reference="")

Q("net.route.inverse-arp",
  type="single_answer",
  question="How does a frame relay router learn the IP address of the router at the far end of one of its virtual "
           "circuits, when no map has been written by hand?",
  answers=[W("By ARP broadcasts, which the frame relay network floods to every site"),
           W("From the local management interface, which reports each far end's address"),
           W("From the DLCI itself, whose digits encode the far router's address"),
           R("By inverse ARP, which asks over each circuit for the address at its far end"),
           W("By DHCP, which the provider runs on its own switches for each virtual circuit"),
           W("By neighbour discovery, which maps each DLCI to the far router's host name")],
  explanation="A router knows its circuits by their local DLCIs (the management interface lists them) but not who "
              "sits at the far end. Inverse ARP sends a request down each circuit asking for the far end's "
              "network address, and the answer gives the map from next-hop address to DLCI. ARP goes the other "
              "way round, from an IP address to a hardware address, and needs broadcasts, which a frame relay "
              "network does not carry by itself.",
  reference="")

Q("net.route.pvc-svc",
  type="single_answer",
  question="What is the difference between a permanent virtual circuit (PVC) and a switched virtual circuit (SVC)?",
  answers=[W("A PVC runs over copper pairs and an SVC over optical fibre"),
           W("A PVC carries voice calls and an SVC carries data only"),
           R("A PVC is set up once and stays; an SVC is set up for each call"),
           W("A PVC joins two routers of one site, and an SVC joins two sites"),
           W("A PVC needs a DLCI on the access line, and an SVC needs none"),
           W("A PVC is switched by the customer's router, an SVC by the provider")],
  explanation="Both are virtual circuits through a provider's shared network. A PVC is configured in advance and is "
              "always there, like a leased line but cheaper; an SVC is set up on demand, when there is traffic, and "
              "cleared when the call ends, so it suits occasional connections between many sites. Both are named "
              "by DLCIs on the access line; the medium has nothing to do with it.",
  reference="")

Q("net.route.ppp-ncp",
  type="single_answer",
  question="Which two of these are network control protocols that PPP runs on a link, one for each network "
           "protocol it carries? (Choose two.)",
  answers=[R("IPCP, for IPv4"),
           W("LCP, the link control protocol"),
           W("CHAP, the challenge protocol"),
           W("LMI, the local management interface"),
           R("IPv6CP, for IPv6"),
           W("HDLC, the data link control")],
  explanation="PPP works in two steps: the link control protocol (LCP) sets up and tests the link and agrees on "
              "options such as authentication (PAP or CHAP); then a network control protocol (NCP) is run for each "
              "network protocol the link is to carry. IPCP agrees on IPv4 settings, such as the addresses of the two "
              "ends, and IPv6CP does the same for IPv6. LMI belongs to frame relay, and HDLC is another framing.",
  reference="",
  tutor="203")

Q("net.route.isdn-pri",
  type="single_answer",
  question="A company orders an ISDN primary rate interface on a T1 line for its dial-in users. How many calls "
           "can it carry at the same time?",
  answers=[W("2"),
           W("24"),
           W("30"),
           R("23"),
           W("16"),
           W("48")],
  explanation="A T1 line has 24 channels of 64 kbit/s. The primary rate interface uses 23 of them as B channels, "
              "each carrying one call, and the 24th as the D channel, which carries the signalling of all the "
              "calls. On an E1 line, with 32 channels, it is 30 B channels and a D channel (one more channel "
              "carries framing).",
  reference="",
  tutor="257")

Q("net.route.t1-e1",
  type="single_answer",
  question="At which rates do T1 and E1 lines run?",
  answers=[W("T1 at 64 kbit/s, E1 at 128 kbit/s"),
           W("T1 at 2.048 Mbit/s, E1 at 1.544 Mbit/s"),
           W("T1 at 10 Mbit/s, E1 at 100 Mbit/s"),
           W("T1 at 45 Mbit/s, E1 at 34 Mbit/s"),
           W("T1 at 128 kbit/s, E1 at 144 kbit/s"),
           R("T1 at 1.544 Mbit/s, E1 at 2.048 Mbit/s")],
  explanation="A T1 carries 24 channels of 64 kbit/s plus framing, 1.544 Mbit/s in all, and is used in North America "
              "and Japan. An E1 carries 32 channels of 64 kbit/s, 2.048 Mbit/s, and is used in most other countries. "
              "Either can be ordered whole or split into fractions of 64 kbit/s channels.",
  reference="")

Q("net.route.csu-dsu",
  type="single_answer",
  question="What does a CSU/DSU do on a digital leased line?",
  answers=[W("It translates the company's private addresses into public ones for the line"),
           R("It joins the router's serial interface to the digital line and gives the clock"),
           W("It routes the packets between the company's LAN and the provider's WAN"),
           W("It filters the traffic on the line by protocol and port numbers"),
           W("It turns the router's digital signal into tones for an analogue telephone line"),
           W("It multiplexes the LAN's VLANs onto the line as tagged frames")],
  explanation="The channel service unit and data service unit sit between the router (the DTE) and the provider's "
              "digital line: they end the line, frame the signal as the line needs it and, as the DCE, give the "
              "router the clock. On an analogue telephone line a modem does the like; translating addresses and "
              "routing are jobs of the router itself.",
  reference="http://netprimer.example.com/topics/leased-lines.htm#csu-dsu")

Q("net.route.frame-relay-cir",
  type="fill_in_the_blank",
  question="What is the data rate called that a frame relay provider guarantees for one virtual circuit under "
           "normal conditions? Type its abbreviation, or its name in full.",
  answers=[R("CIR"), R("committed information rate")],
  explanation="\nThe committed information rate (CIR) is part of the contract for each virtual circuit: the "
              "provider promises to carry that much, averaged over a short time. The access line may be faster, "
              "and traffic above the CIR is usually carried when there is room, marked discard eligible.\n"
              "Ordering a low CIR on a fast access line is the way frame relay lets a site burst cheaply.",
  reference="http://netprimer.example.com/topics/frame-relay.htm#cir")

Q("net.route.frame-relay-for-branches",
  type="single_answer",
  question="A company joins ten branches to its head office. Why does frame relay suit it better than ten leased "
           "lines?",
  answers=[W("Frame relay needs no router at the branches, only a line unit at each"),
           W("Frame relay guarantees more bandwidth than a leased line of equal speed"),
           W("Frame relay carries no routing updates, which saves bandwidth on every link"),
           W("Frame relay circuits need no IP addresses on the routers' serial interfaces"),
           R("The head office needs one access line, with a virtual circuit to each branch"),
           W("Frame relay joins the branches directly, without any provider in between")],
  explanation="\nWith leased lines the head office needs ten lines and ten serial interfaces, each paid for by its "
              "length. With frame relay every site has one access line to the provider's network, and virtual "
              "circuits to each branch share the head office's line; the price depends on the access speed and "
              "the committed rates, not on distance.\n"
              "The bandwidth is shared, so it is guaranteed only up to each circuit's committed rate.",
  reference="http://netprimer.example.com/topics/frame-relay.htm#design")

Q("net.route.isdn-occasional",
  type="single_answer",
  question="A small depot sends its stock figures to the head office for about an hour each evening and has no "
           "traffic otherwise. Which WAN service fits it best?",
  answers=[W("A leased line, which is up around the clock"),
           W("Frame relay with a high committed information rate, always on"),
           R("A dial-up ISDN connection, paid for the time it is up"),
           W("Two leased lines, one of them kept as a backup"),
           W("A permanent virtual circuit through an ATM network")],
  explanation="\nA circuit-switched service such as ISDN is set up when there is traffic and cleared after it, and the "
              "depot pays for the time it uses. With dial-on-demand routing the router dials by itself when "
              "traffic for the head office appears and hangs up when the line has been idle for a while.\n"
              "A leased line or a permanent circuit would be paid for around the clock and used an hour a day.",
  reference="http://netprimer.example.com/topics/wan-services.htm#circuit-switched",
  tutor="103")

Q("net.route.packet-switched",
  type="multi_answer",
  question="Which two of these WAN services are packet-switched? (Choose two.)",
  answers=[W("A leased line"),
           R("Frame relay"),
           W("Dial-up ISDN"),
           R("X.25")],
  explanation="\nPacket-switched services carry the data of many customers over shared links, in frames or packets "
              "that follow virtual circuits: X.25, frame relay and ATM.\n"
              "A leased line is a dedicated point-to-point circuit, and ISDN sets up a circuit for each call and "
              "keeps it to that call until it ends: circuit switching.",
  reference="http://netprimer.example.com/topics/wan-services.htm")

Q("net.route.wan-choice",
  type="single_answer",
  question="A company chooses the WAN service for a new branch. Which four of these should decide the choice? "
           "(Choose four.)",
  answers=[R("The bandwidth the branch's applications need"),
           R("What the service costs each month and to set up"),
           R("Which services are available at the branch's site"),
           R("Whether the traffic is steady or occasional"),
           W("The numbers of the VLANs at the branch")],
  explanation="The bandwidth the applications need, the money available, what the providers offer at that address "
              "and the pattern of the traffic decide between a leased line, a packet-switched service, an "
              "occasional dial-up link or a broadband line with a tunnel. How the branch numbers its VLANs stays "
              "inside its LAN and plays no part in the WAN link.",
  reference="http://netprimer.example.com/topics/wan-services.htm#choosing",
  tutor="35")

Q("net.route.branch-redundancy",
  type="multi_answer",
  question="A branch must stay connected to the head office when its main WAN link fails. Which two designs "
           "give it that? (Choose two.)",
  answers=[W("A faster main link from the same provider, over the same cable"),
           R("A second link from another provider, over another cable route"),
           W("A second serial interface on the same line, bundled with the first"),
           R("A dial-up ISDN link that comes up only when the main link is down"),
           W("A larger committed rate on the main frame relay circuit"),
           W("Static routes to the head office instead of a routing protocol")],
  explanation="\nRedundancy needs a second, independent path: another provider and another cable route, so that "
              "one digger cannot cut both, or a dial backup that comes up when the main link fails (with a "
              "floating static route, say).\n"
              "A faster or bigger main link still fails with the line, a second interface on the same line "
              "shares its fate, and static routes alone cannot switch to another path.",
  reference="http://www.telvane.example.org/tx0-816/wan-redundancy.htm")

Q("net.route.serial-up-down",
  type="single_answer",
  question="Both ends of the serial link between R1 and R2 report s0 as up, but its line protocol as down.\n"
           "Which four of these could each cause it? (Choose four.)",
  answers=[R("The two ends use different framing protocols"),
           R("No clock is given at the DCE end of a back-to-back cable"),
           R("PPP authentication fails between the two routers"),
           R("The far router is switched off while the provider's line unit still gives the carrier"),
           W("The two ends' addresses lie in different subnets"),
           W("The interface at one end was shut down with the down command")],
  explanation="\nThe first word of the status, up, is the physical layer: the interface sees a carrier from the "
              "cable or from the provider's line unit. The second, line protocol down, is the data link layer: "
              "the framing protocol cannot agree with its peer, or keepalive messages do not come back. So the "
              "fault lies above the cable and below IP.\n\n"
              "Framing: a router running HDLC and one running PPP do not understand each other's frames. Both ends "
              "of a link must use the same framing, and with routers of different makers that means PPP. show "
              "interfaces names the framing of each end.\n\n"
              "Clock: on a back-to-back cable between two routers, the router at the DCE end of the cable must give "
              "the clock with set clock. Without it no bits are timed, the carrier can be there and yet no frame "
              "passes. On a provider's line the line unit gives the clock instead.\n\n"
              "Authentication: PPP brings the link up only after PAP or CHAP has succeeded, when authentication is "
              "set. A wrong password or a wrong user name at one end keeps the line protocol down.\n\n"
              "The far end: the provider's line unit gives a carrier whatever happens behind it. When the router at "
              "the far end is switched off, or its interface is shut down, the keepalives of this end go "
              "unanswered and the line protocol goes down, although this end's cable is fine.\n\n"
              "What does not cause it: addresses in different subnets are a fault of the network layer. The link "
              "comes up, and only IP traffic between the two routers fails, so the line protocol stays up. An "
              "interface shut down with the down command is reported as administratively down, line protocol "
              "down, at the end where the command was typed; the word \"administratively\" tells the two states "
              "apart. A cable that is unplugged or broken gives down, line protocol down: no carrier at all.\n\n"
              "So the order of work: compare the framing of both ends, check which end of a back-to-back cable is "
              "the DCE and whether it gives a clock, check the authentication, and ask the far site "
              "whether its router is powered on.",
  reference="http://study.telvane.example.org/notes/troubleshooting.htm#serial")

Q("net.route.down-down",
  type="multi_answer",
  question="A router reports one of its interfaces as down, line protocol down.\n"
           "Which three could each cause it? (Choose three.)",
  answers=[R("The cable is unplugged or broken"),
           W("The interface was shut down by an administrator"),
           R("The device at the other end of the cable is switched off"),
           W("The two ends use different framing protocols"),
           R("The wrong kind of cable joins the two devices")],
  explanation="\nDown, line protocol down means the physical layer itself is down: the interface sees no carrier. "
              "That happens when the cable is missing, broken or of the wrong kind, or when the port at the other "
              "end is dead or switched off.\n"
              "An administrator's down command shows as administratively down instead, and a framing mismatch leaves "
              "the physical layer up: up, line protocol down.",
  reference="http://study.telvane.example.org/notes/troubleshooting.htm#status",
  tutor="152")

Q("net.route.serial-crc-errors",
  type="single_answer",
  question="Since the provider reworked a line, the serial interface at its end counts more CRC errors and input "
           "errors every minute, and file transfers over it crawl.\n"
           "What is the likely cause?",
  answers=[R("Noise or a fault on the line damages frames in transit"),
           W("The two routers run different routing protocols on the link"),
           W("The serial interface's address has a mask that is too long"),
           W("An access list on the interface drops part of the traffic"),
           W("The router's routing table has grown too large to search")],
  explanation="\nA CRC error is a frame whose check sequence does not match its content: it was damaged on the way. "
              "When the count keeps rising on a serial line, the line itself (or its wiring, or the line unit) is "
              "the suspect, and the provider should test it.\n"
              "Every damaged frame is dropped and must be sent again by TCP, which is why transfers crawl. "
              "Addresses, routing and filters decide where packets go, not whether their bits arrive intact.",
  reference="http://study.telvane.example.org/notes/troubleshooting.htm#errors")

Q("net.route.chap-exhibit",
  type="single_answer",
  question="Look at the exhibit, the interfaces of router R4.\n"
           "No traffic passes over the serial link to the head office. What should be fixed?",
  answers=[W("The mask of s0, which is too long for a serial link"),
           W("The framing of s0, which must be HDLC on a leased line"),
           W("The clock of s0, which R4 itself has to give the line"),
           W("The address of e0, which lies in the wrong subnet"),
           W("The cable of s0, which is not plugged into the line unit yet"),
           R("The CHAP settings, so that the secret agrees at both ends")],
  explanation="\ns0 is up (a carrier is detected and the clock comes from the DCE), the link control protocol is "
              "open, and then CHAP authentication fails: that keeps the line protocol down. R4 and the head office "
              "router must agree on the shared secret (and each must know the other's host name as the user name).\n"
              "A missing cable or clock would show as well in the status, and a /30 is the right mask for a serial "
              "link.",
  reference="",
  exhibits=["39172_SORVEL_interfaces.txt"])

Q("net.route.lmi-inactive",
  type="single_answer",
  question="A branch router's frame relay access line is up, and the local management interface reports the "
           "virtual circuit to the head office as inactive.\n"
           "Where does the fault lie?",
  answers=[W("On the branch's own access line, which carries no signal at all"),
           W("In the branch router's framing, which needs changing to PPP"),
           R("Beyond the branch's switch: at the far end or inside the provider's network"),
           W("In the branch's DLCI, which the provider has never configured on its switch"),
           W("In the branch's routing protocol, which needs changing to RIP version 2")],
  explanation="\nThe management interface reports each circuit as active, inactive or deleted. Active: the circuit "
              "works end to end. Inactive: the local switch knows the circuit, but something beyond it (the far "
              "router, its access line or the provider's network in between) is not working. Deleted: the local "
              "switch does not know the DLCI at all, a fault of the provider's configuration or of the DLCI typed "
              "on the router.\n"
              "A dead access line would take the management interface down with it.",
  reference="http://netprimer.example.com/topics/frame-relay.htm#lmi")

# --- routes in practice: static and floating routes, stub networks, summarising, faults --------------
# (the second set, SORVEL_6_1)

Q("net.route.floating-static",
  type="single_answer",
  question="A router learns 198.51.100.0/24 from RIP over its main link. The administrator adds a static route to "
           "the same network over a backup link, which must carry traffic only while RIP has no route. How must "
           "the static route be set?",
  answers=[W("With a metric of 16, so that RIP counts it as a backup"),
           W("With the administrative distance 1, so that it is tried first"),
           W("With a mask one bit longer than the RIP route's"),
           R("With an administrative distance above 120, RIP's own"),
           W("With the backup link's interface shut down until needed")],
  explanation="\nA static route normally has the administrative distance 1 and would beat the RIP route (120) at "
              "once. Given a distance above 120, say 130 (130 > 120), it stays out of the routing table while the RIP route "
              "exists and drops in as soon as RIP loses the network: a \"floating static route\".\n"
              "A longer mask would win by the longest match, whatever the distance, and a metric of 16 is "
              "RIP's own word for unreachable.",
  reference="http://study.telvane.example.org/notes/static-routes.htm#floating")

Q("net.route.next-hop-unreachable",
  type="single_answer",
  question="An administrator types a static route to 198.51.100.0/24 with the next hop 203.0.113.2, but none of "
           "the router's interfaces lies in a subnet that holds 203.0.113.2, and no other route covers it. What "
           "does the router do with the static route?",
  answers=[W("It uses the route and sends the packets out of every interface"),
           W("It sends the packets to its default gateway, which forwards them to 203.0.113.2"),
           R("It keeps the route out of use, since it cannot reach the next hop"),
           W("It replaces the next hop with the address of its serial interface"),
           W("It asks the neighbours by ARP where 203.0.113.2 is")],
  explanation="\nTo use a route, the router must know how to reach its next hop: it looks the next hop up in its "
              "own table (a recursive lookup). With no connected subnet and no other route holding 203.0.113.2, "
              "that lookup fails and the static route is not used.\n"
              "ARP works only inside a connected subnet, and a router has no default gateway of its own: it has "
              "a default route, which would have covered the next hop.",
  reference="http://study.telvane.example.org/notes/static-routes.htm#next-hop")

Q("net.route.stub-default",
  type="single_answer",
  question="Look at the exhibit. The Brookside router has a single serial link, to its provider. How should it "
           "route the LAN's traffic to the internet?",
  answers=[W("By running RIP with the provider, to learn the internet's routes"),
           W("By a static route for each network of the internet"),
           W("By address translation alone, which needs no route"),
           W("By making the provider's router the hosts' default gateway"),
           R("By one static default route pointing to the provider"),
           W("By turning on neighbour discovery on s0")],
  explanation="\nBrookside is a \"stub network\": whatever does not belong to its own LAN can only leave over the one "
              "link. A static default route (0.0.0.0/0) towards the provider says exactly that, costs no routing "
              "updates and needs no changes when the internet does.\n"
              "Running a routing protocol with the provider would bring nothing but updates, and the hosts' "
              "gateway must be an address on their own LAN, the router's e0.",
  reference="",
  diagram="39172_SORVEL_stub.jpg")

Q("net.route.provider-static",
  type="single_answer",
  question="Look at the exhibit. Quarrybank runs no routing protocol. Which route does the provider's router need "
           "so that replies from the internet reach the Quarrybank LAN?",
  answers=[W("A default route to 203.0.113.6"),
           R("A static route to 198.51.100.128/26 with the next hop 203.0.113.6"),
           W("A static route to 198.51.100.128/26 with the next hop 203.0.113.5"),
           W("A static route to 203.0.113.4/30 with the next hop 198.51.100.129"),
           W("None, because the link's own subnet is enough")],
  explanation="\nWithout a routing protocol, nobody tells the provider where 198.51.100.128/26 lies, so the provider "
              "needs a static route for it. Its next hop is the address of Quarrybank's end of the link, "
              "203.0.113.6; 203.0.113.5 is the provider's own address.\n"
              "The provider knows the /30 of the link already, as a connected network, and a default route "
              "towards the customer would send the whole internet's traffic there.",
  reference="",
  diagram="39172_SORVEL_stub2.jpg")

Q("net.route.summary-borders",
  type="single_answer",
  question="In a hierarchical network, where should routes be summarised?",
  answers=[R("Where a block of subnets leaves its own part of the network"),
           W("On every access switch, once for each of its VLANs"),
           W("On the hosts, in the settings of their default gateway"),
           W("Nowhere at all, since summaries hide failures from the core"),
           W("Only on the one router that connects to the provider"),
           W("On the core routers, after they have received every subnet")],
  explanation="\nA summary is worth most where one part of the network (a site, a distribution block, an OSPF area) "
              "hands its routes to the rest: there one route can stand for the whole block.\n"
              "The rest of the network then keeps smaller tables, and a change inside the block does not travel "
              "beyond the router that sums it up. Summarising on the core is too late: the core routers would "
              "already carry every subnet.",
  reference="")

Q("net.route.summary-plan",
  teaches_addressing=True,
  type="single_answer",
  question="The head office wants one summary route for each branch. What does that demand of the address plan?",
  answers=[W("That every branch uses one and the same mask for all its subnets"),
           R("That each branch gets a contiguous block starting on a boundary of its size"),
           W("That every branch runs the same routing protocol as the head office"),
           W("That the branches use addresses of the private ranges"),
           W("That each branch has exactly one subnet, whatever its size"),
           W("That the subnets alternate between the branches, one of each branch in turn")],
  explanation="\nA summary route is one prefix, so it can stand only for a block of addresses that one prefix "
              "covers: contiguous, a power of two in size and starting on a multiple of that size. "
              "192.168.16.0 to 192.168.23.255 sums up as 192.168.16.0/21; subnets scattered over the plan cannot be "
              "summed up without also covering other sites' subnets.\n"
              "Inside the block, the branch may still use masks of different lengths.",
  reference="")

Q("net.route.ospf-for-large",
  type="single_answer",
  question="A network of 60 routers with links from 64 kbit/s to 1 Gbit/s runs RIP version 1 and is to move to "
           "OSPF. Which three reasons support the move? (Choose three.)",
  answers=[R("OSPF converges faster after a link fails"),
           R("OSPF can divide the network into areas that contain its updates"),
           R("OSPF sends no periodic copies of its whole routing table"),
           W("OSPF needs no addresses on its point-to-point links"),
           W("OSPF needs less memory and processing than RIP")],
  explanation="RIP version 1 sends its whole table every 30 seconds and, after a failure, waits for those updates and "
              "for hold-down timers, so a network of 60 routers converges slowly. OSPF floods a change at once and "
              "sends otherwise only hellos and a refresh of its advertisements every 30 minutes; its areas keep the "
              "flooding and the computation of paths within one part of the network. The price is more memory and "
              "processing, for the link-state database and the computation of the paths, and OSPF's links need "
              "addresses like any other routed link.",
  reference="http://study.telvane.example.org/notes/ospf.htm#why")

Q("net.route.traceroute-loop",
  type="single_answer",
  question="A traceroute from a branch to 203.0.113.50 lists R1, R2 and R3, then R2, R3, R2, R3 and so on until it "
           "reaches its hop limit.\n"
           "What does this show?",
  answers=[W("The server 203.0.113.50 is switched off or not answering"),
           W("R2 and R3 share the load of the traffic between them"),
           W("An access list on R3 drops the traceroute's own packets"),
           W("The link between R2 and R3 is too slow for the traceroute"),
           W("R1 has no route to 203.0.113.50 and keeps asking R2 and R3"),
           R("R2 and R3 send the packets back and forth: a routing loop")],
  explanation="\nEach line of a traceroute is a router whose time-exceeded message came back. When the same two "
              "routers answer in turn, the packets bounce between them: each takes the other as the next hop for "
              "203.0.113.50. Their routing tables for that network must be checked; a wrong static route on one of "
              "them is a common cause.\n"
              "A filter or a dead server would end the list at some point, with no answers after it, rather than "
              "repeat two routers.",
  reference="http://study.telvane.example.org/notes/troubleshooting.htm#loops",
  tutor="38")

Q("net.route.return-route",
  type="single_answer",
  question="A new subnet, 203.0.113.64/26, was set up on R2, which has a default route to the head office router "
           "R1. Hosts of the new subnet ping a server on R1's LAN; the server receives each echo request and sends "
           "its reply to its gateway, R1, but no reply reaches the hosts.\n"
           "What is the likely fault?",
  answers=[W("R2's default route points to the wrong router"),
           W("The hosts of the new subnet have the wrong default gateway"),
           R("R1 has no route to 203.0.113.64/26"),
           W("The server's switch port is in the wrong VLAN"),
           W("R2 has no route to the server's LAN")],
  explanation="\nThe requests arrive, so everything on the way there works: the hosts' gateway, R2's default route "
              "and the server's LAN. The replies are addressed to 203.0.113.64/26, and R1, which gets them from the "
              "server, drops them when it has no route to that subnet. R1 needs a static route to it via R2, or R2 "
              "must announce it with a routing protocol.\n"
              "A new subnet has to be known both ways: on the way out and on the way back.",
  reference="http://study.telvane.example.org/notes/troubleshooting.htm#return-path")

Q("net.route.missing-rip-route",
  type="single_answer",
  question="The branch router runs RIP with the head office router over their serial link, yet the branch's "
           "routing table holds no route to the head office LAN.\n"
           "Which three faults could each explain it? (Choose three.)",
  answers=[R("The head office router does not announce its LAN's network"),
           R("The serial link between the two routers is down"),
           R("An access list on the link drops the RIP updates"),
           W("The branch router uses split horizon on its serial link"),
           W("The hosts of the head office LAN have no default gateway")],
  explanation="\nA RIP route reaches the branch only if the head office router announces the network (its add "
              "network for the LAN), the update can cross the link (the link is up at both ends) and nothing on the "
              "way drops it (an access list, or a passive interface).\n"
              "Split horizon only stops a router from announcing a route back where it came from; the head office's "
              "LAN route comes from the other side. The hosts' gateway matters for their own traffic, never for the "
              "routers' updates.",
  reference="")

Q("net.route.r2-lab-lan",
  type="single_answer",
  question="Look at the exhibits, three listings of router R2.\n"
           "The other routers of the network, which all run RIP, never learn a route to R2's Lab LAN. Why?",
  answers=[W("R2's e0 is shut down, so the Lab LAN is not connected"),
           W("Neighbour discovery is off on R2's serial interface s0"),
           W("R2's serial link runs PPP, which cannot carry RIP's updates"),
           W("The Lab LAN's mask is too long for RIP to announce it"),
           R("R2's RIP announces 198.51.100.0 only, not 203.0.113.0"),
           W("R2 runs RIP and IGRP at once, and IGRP's routes win")],
  explanation="\nshow routing lists RIP with one network, 198.51.100.0, the serial link's. The Lab LAN, "
              "203.0.113.1/24 on e0 by show interfaces, is up, but RIP was never told to announce it: add network "
              "203.0.113.0 under routing rip is missing.\n"
              "Neighbour discovery only tells devices each other's names; it carries no routes. IGRP does not run "
              "at all, and PPP carries RIP like any other traffic.",
  reference="",
  exhibits=["39172_SORVEL_r2routing.txt", "39172_SORVEL_r2interfaces.txt", "39172_SORVEL_r2neighbours.txt"])

Q("net.route.r2-statements",
  type="single_answer",
  question="Look at the exhibits, three listings of router R2.\n"
           "Which two statements about R2 are true? (Choose two.)",
  answers=[R("R2's s0 runs PPP with a clock rate set:\nit is the DCE end of its serial link"),
           R("R2 announces nothing about itself through neighbour discovery on s0"),
           W("R2 announces the Lab LAN through RIP"),
           W("R2 has heard the neighbour at the other end of s0")],
  explanation="\nshow interfaces gives s0 the framing PPP and a clock rate of 64000: only the DCE end of a serial "
              "link gives the clock. Neighbour discovery is off on s0 (show interfaces and show neighbours agree), so "
              "R2 announces nothing there; on e0 it is on, but nobody has been heard on either interface.\n"
              "RIP announces 198.51.100.0 only, so the Lab LAN 203.0.113.0 is not among its networks.",
  reference="",
  exhibits=["39172_SORVEL_r2routing.txt", "39172_SORVEL_r2interfaces.txt", "39172_SORVEL_r2neighbours.txt"])

Q("net.route.frame-relay-split-horizon",
  type="single_answer",
  question="Look at the exhibit. The four routers run RIP, and HQ reaches every branch LAN. Branch A learns the "
           "HQ LAN but never the LANs of Branch B and Branch C.\n"
           "What keeps those routes from Branch A?",
  answers=[W("The branches' DLCIs are not the same as HQ's"),
           W("RIP cannot run over frame relay"),
           R("Split horizon on HQ's single interface s0"),
           W("The frame relay network drops RIP's broadcasts between branches"),
           W("Branch A's hop count to Branch B is above 15")],
  explanation="\nHQ learns the routes of Branch B and Branch C on s0, and all three branches hang off that same "
              "interface. \"Split horizon\" forbids HQ to announce a route out of the interface it was learnt on, so "
              "Branch A never hears of them.\n"
              "The usual cure is a point-to-point subinterface per virtual circuit at HQ: each is an interface of its "
              "own, so a route learnt on one may be announced on the others. DLCIs only name the circuits on each "
              "access line and need not match.",
  reference="",
  diagram="39172_SORVEL_framerelay.jpg")

Q("net.route.dest-unreachable",
  type="single_answer",
  question="A host pings 203.0.113.10 and gets the answer \"Destination host unreachable\" from 192.0.2.1, its "
           "default gateway.\n"
           "What does that answer tell?",
  answers=[R("The router 192.0.2.1 could not forward the packet towards 203.0.113.10"),
           W("The host 203.0.113.10 answered, but too late for the ping to count the reply"),
           W("The network card of the host that sent the ping cannot send at all"),
           W("The ping left the host without a time to live and was dropped at once")],
  explanation="\nAn ICMP destination unreachable message comes from the device that gave up on the packet and names "
              "it: here the gateway, 192.0.2.1. It has no route to 203.0.113.10, a filter of its own drops the packet, "
              "or, on the last router's LAN, the target does not answer ARP.\n"
              "The host's own card works (the gateway answered), and a slow or silent target gives a timeout "
              "rather than this message.",
  reference="")

Q("net.route.ospf-no-neighbours",
  type="multi_answer",
  question="Two routers on one Ethernet segment run OSPF, and their interfaces are addressed in the same "
           "subnet, yet they never become neighbours.\n"
           "Which two mismatches could cause it? (Choose two.)",
  answers=[W("Their router IDs differ"),
           R("Their hello and dead intervals differ"),
           W("Their interface priorities differ"),
           R("Their interfaces are placed in different areas"),
           W("One has a loopback interface and the other has none")],
  explanation="\nIn its hello packets a router states its area, its hello and dead intervals, its authentication "
              "and its subnet mask, and a neighbour must agree on all of them before the two go any further.\n"
              "Router IDs must differ, not agree; priorities only decide the election of the designated router; "
              "and a loopback interface only provides a stable router ID.",
  reference="http://study.telvane.example.org/notes/ospf.htm#neighbours")

Q("net.route.ospf-mtu",
  type="single_answer",
  question="Two OSPF routers see each other's hellos, but their adjacency never goes beyond the exchange of "
           "database descriptions: it starts again and again.\n"
           "Which mismatch is the usual cause?",
  answers=[W("Different hello intervals"),
           W("Different areas"),
           W("Different router priorities"),
           R("Different MTUs on the two interfaces"),
           W("Different costs on the link"),
           W("Different versions of RIP on the routers")],
  explanation="\nHello and area mismatches stop two routers much earlier: they never even list each other as "
              "neighbours. Routers that get as far as exchanging database descriptions agree on those, but a "
              "database description states the interface's MTU, and a router refuses one whose MTU is larger "
              "than its own, so the exchange never completes.\n"
              "Each end may set its own cost; costs only shape the paths.",
  reference="http://study.telvane.example.org/notes/ospf.htm#exstart")

Q("net.route.traceroute-stars",
  type="single_answer",
  question="A traceroute to a server lists R1 and R2, then only lines of stars until it ends, and pings of the "
           "server fail too. Where should the search start?",
  answers=[W("At the client's network card, since the first hops answer"),
           W("At R1, the first router of the path"),
           W("At the server's web service, since the path reaches it"),
           R("After R2: its route onward, its next hop or the link to it"),
           W("At the name server, since the server's name may be wrong"),
           W("Nowhere: stars always mean that the path is busy")],
  explanation="\nR1 and R2 answered, so the path works that far. The packets then get lost after R2: R2 may have no "
              "route onward, its next router may be down, or the link between them may fail (a filter that drops "
              "the probes is possible too). The search starts at R2's routing table and next hop.\n"
              "Stars do not always mean a fault: some routers do not answer probes at all, but a failing ping "
              "confirms it here.",
  reference="http://study.telvane.example.org/notes/troubleshooting.htm#traceroute",
  tutor="131")

Q("net.route.frame-relay-old-map",
  type="single_answer",
  question="The Elmsborough branch (LAN 192.0.2.0/26, router BR1) reaches the head office over a frame relay circuit, "
           "and both routers run RIP version 2. Last night the provider moved the circuit to a new access line, and "
           "the branch's DLCI changed from 102 to 117; the technician set the new DLCI on BR1 and saw the management "
           "interface report the circuit as active. This morning the branch users reach their own servers and "
           "printers but nothing at the head office. BR1's routing table holds only its connected networks, the head "
           "office router no longer lists a route to 192.0.2.0/26, and both routers still show their frame relay "
           "interfaces as up, line protocol up.\n"
           "What is the most likely cause of this?",
  answers=[W("Split horizon on the head office router keeps it from announcing the branch's own network back to the "
             "branch"),
           W("The new access line runs slower than the old one, so the committed rate of the circuit now lies below "
             "what the periodic RIP updates need; the provider's switches mark those updates discard eligible and drop "
             "them at busy times, and after 180 seconds without any update each router times out the routes of the "
             "other"),
           W("RIP version 2 cannot run over a frame relay circuit whose DLCI has more than two digits"),
           W("The management interface reports a circuit as active only while the far router is switched off"),
           R("A static map on BR1 still ties the head office router's address to the old DLCI 102, so the RIP updates "
             "and all other traffic for the head office go to a circuit that no longer exists"),
           W("The branch LAN's addresses now clash with the head office's, since a new DLCI changes the subnets "
             "behind it")],
  explanation="\nThe circuit itself works: the management interface reports it active, which means end to end, and "
              "both interfaces are up. What fails is the step from an IP address to a circuit. A map written by hand "
              "(the head office router's address to DLCI 102) is not updated when the DLCI changes, and it is used "
              "instead of inverse ARP: BR1 sends its RIP updates, and every packet for the head office, into DLCI "
              "102, which the new access line no longer has. So neither router hears the other, and each keeps only "
              "its connected networks.\n"
              "The cure is to map the head office's address to DLCI 117, or to drop the static map and let inverse "
              "ARP learn it.\n\n"
              "RIP's updates are a few hundred bytes every 30 seconds, far below any committed rate; a DLCI's digits "
              "mean nothing to RIP; split horizon stops only announcements back out of the interface a route came "
              "from; and DLCIs name circuits, not subnets.",
  reference="")
