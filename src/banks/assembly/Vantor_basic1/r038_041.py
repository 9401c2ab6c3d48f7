# Vantor_basic1 (test 41507), records 38-41: the twins of private1 12-15, asked unchanged.
P(38, "wv.bpv-red", 2)
P(39, "wv.yellow-severity", 2)
P(40, "wv.discover-one-subnet", 2)
P(41, "wv.routers-as-hosts", 2)
