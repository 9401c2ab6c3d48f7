# Vantor_agent (test 43749), record 93: the twin of private1 8, asked unchanged.
P(93, "at.orb-stopped", 1)
