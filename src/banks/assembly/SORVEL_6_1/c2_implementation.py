# SORVEL_6_1, category 2 (Implementation and Operations).
P(34, "net.route.floating-static", 2)
P(51, "net.route.passive-interface", 2)
P(55, "net.route.ospf-loopback-id", 2)
P(82, "net.route.next-hop-unreachable", 2)
