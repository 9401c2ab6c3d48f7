# Vantor_basic1 (test 41507): the twins of Vantor_agent records 49-51 and 77-92, as records 35-37
# and 198-213. P(record, pool id, category, **overrides)
# Categories: 4 Agent Technology.

P(35, "at.w11-what-is-mib", 4)
P(36, "at.w11-database-agent", 4)
P(37, "at.w11-threshold-fill", 4)
P(198, "at.w11-threshold-crossed", 4,
  answers=[
      R("It sets a new state for the disk attribute, which the DSM reads at its next poll"),
      W("It deletes old files until the disk is below 85 percent used"),
      W("It changes the colour of the ntsrv05 icon in the COR by itself"),
      W("Nothing until someone runs kpxdsm -reload on the management server"),
      W("It stops watching the disk until an operator clears the state"),
  ])
P(199, "at.w11-threshold-per-node", 4)
P(200, "at.w11-node-view", 4,
  question="Which tool do you open to see at a glance the states of every agent on the agent node "
           "ntsrv05?")
P(201, "at.w11-state-stays", 4)
P(202, "at.w11-which-agent-complains", 4)
P(203, "at.w11-node-vs-agent-view", 4)
P(204, "at.w11-snmp-gateway-stopped", 4)
P(205, "at.w11-poll-wait", 4)
P(206, "at.w11-who-loads-policy", 4)
P(207, "at.w11-where-policy-kept", 4)
P(208, "at.w11-worst-rule-wins", 4)
P(209, "at.w11-make-it-red", 4)
P(210, "at.w11-threshold-no-reload", 4)
P(211, "at.w11-two-dsms", 4,
  explanation=lambda t: t.replace("its management policy", "its Management Policy"))
P(212, "at.w11-node-moves-domain", 4,
  question="You move the agent node ntsrv07 from the domain of the DSM on kpxmgr01 into the domain "
           "of the DSM on kpxmgr02. Which management policy applies to ntsrv07 from then on?",
  explanation=lambda t: t.replace("its management policy", "its Management Policy"))
P(213, "at.w11-agent-install-needs", 4,
  answers=[
      R("256 MB of free memory"),
      R("300 MB of free disk space"),
      R("An installing account with local administrator rights (Windows) or root (UNIX)"),
      W("2 GB of memory"),
      W("A display of 1024 x 768"),
      W("1 GB of memory for WorldView"),
  ])
