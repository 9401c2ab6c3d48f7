# Ports and firewalls
#
# The TCP ports of the services of a site and what a firewall between them must let through.
#
# "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

Q("em.event-service-port",
  type="single_answer",
  question="Which TCP port does the event service of the management server use?",
  answers=[
      R("7702"),
      W("7701"),
      W("7703"),
  ],
  explanation="The event service of Enterprise Management uses port 7702.  Port 7701 belongs to "
              "the COR service kpxcor and 7703 to the DSM; the agent ORB of each agent node uses "
              "7704, and SNMP traps arrive on the standard port 162. A firewall between the parts "
              "of a site must let through the ports of the traffic that crosses it.",
  reference="Vantor KPX Installation Guide - Ports",
  )

Q("wv.cor-port",
  type="single_answer",
  question="WorldView clients in a branch office cannot reach the COR through the firewall of the "
           "head office.\n"
           "Which TCP port must the firewall let through to the management server?",
  answers=[
      R("7701"),
      W("7702"),
      W("7703"),
      W("7704"),
  ],
  explanation="The COR service kpxcor listens on port 7701, and WorldView reads every object from it. "
              "Port 7702 belongs to the event service, 7703 to the DSM and 7704 to the agent ORB; "
              "WorldView needs none of them to open the COR.",
  reference="Vantor KPX Installation Guide - Network Ports",
  )

Q("at.trap-port",
  fact="port.snmp-traps",
  type="single_answer",
  question="The SNMP gateway aws_snmpgw of an agent node sends a trap for one of its agents to the "
           "management server. On which port does the trap arrive there?",
  answers=[
      R("162"),
      W("7701"),
      W("7702"),
      W("7703"),
      W("7704"),
  ],
  explanation="SNMP traps go to the standard port 162 of the managers that receive them, the "
              "management server among them; the SNMP gateway sends them for the agents of its node.\n"
              "7701 belongs to the COR service kpxcor, 7702 to the event service, 7703 to the DSM and "
              "7704 to the agent ORB of each agent node.",
  reference="Vantor KPX Installation Guide - Ports",
  )

Q("at.port-7703-blocked",
  type="single_answer",
  question="The agent node unxsrv03 was installed yesterday with the Agent installation type. On it, "
           "awservices status shows every agent service and the system agent running, and its last "
           "line says that the DSM at kpxmgr01:7703 cannot be reached.\n"
           "On the 2-D Map of WorldView the icon of unxsrv03 has stayed grey since.\n"
           "What is the most likely cause?",
  answers=[
      W("Auto Discovery has not found unxsrv03 yet"),
      W("The COR service kpxcor on kpxmgr01 is stopped"),
      W("The system agent has not been restarted since the installation"),
      R("A firewall between unxsrv03 and kpxmgr01 blocks port 7703"),
  ],
  explanation="The agents of unxsrv03 run, but what they find reaches the DSM only through the agent "
              "ORB and the DSM's port 7703, and the node itself reports that kpxmgr01:7703 cannot be "
              "reached.  A firewall that blocks this port is the likely cause.\n"
              "Without reports the DSM knows no state for unxsrv03, so its icon stays grey: Unknown, "
              "not switched off.\n"
              "The icon exists, so discovery has found the node; with kpxcor stopped WorldView could "
              "not open the map at all; and restarting agents that run changes nothing while 7703 "
              "stays closed.",
  reference="Vantor KPX Agent Technology Guide - Troubleshooting Agent Nodes",
  )

Q("pre.site-firewall-ports",
  type="multi_answer",
  question="A firewall is to be placed between the management server \"kpxmgr01\" and the agent node "
           "\"unxsrv02\". Which three ports must it let through so that the DSM on kpxmgr01 can still poll the "
           "agents of unxsrv02 and the node's SNMP traps still reach the server? (Choose three.)",
  answers=[
      R("7703"),
      W("7701"),
      W("7702"),
      W("7705"),
      R("7704"),
      R("162"),
  ],
  explanation="The DSM on kpxmgr01 polls the agent ORB aws_orb of unxsrv02 on port 7704 and gets the "
              "answers on 7703; the node's SNMP traps go to kpxmgr01 on port 162. 7701 serves the WorldView "
              "clients, which reach kpxcor there, and 7702 the event service: neither is needed between the "
              "server and this node. No component uses 7700 or 7705.",
  reference="DedivEzEvez.gif",
  exhibit="DedivEzEvez.gif",
  )

PORTS_EXPLANATION = (
    "The ports of a Vantor KPX site:\n"
    "7701 the COR service kpxcor, used by WorldView clients\n"
    "7702 the event service\n"
    "7703 the DSM\n"
    "7704 the agent ORB aws_orb of every agent node\n"
    "161 SNMP queries, such as those of Auto Discovery, and 162 SNMP traps, the standard ports\n"
    "The other numbers offered are ports of no Vantor KPX service.")

PORTS_QUESTION = ("Which four of these ports are used by the services of a Vantor KPX site? "
                  "(Choose four.)")

Q("pre.ports-four-a",
  type="multi_answer",
  question=PORTS_QUESTION,
  answers=[
      R("7701"),
      R("7702"),
      W("7700"),
      W("8080"),
      R("7703"),
      R("7704"),
  ],
  explanation=PORTS_EXPLANATION,
  reference="",
  )

Q("pre.ports-snmp-queries",
  fact="port.snmp-queries",
  type="single_answer",
  question="On which port of the devices of a subnet do the SNMP queries of Auto Discovery arrive?",
  answers=[
      W("162"),
      R("161"),
  ],
  explanation=PORTS_EXPLANATION,
  reference="",
  )

Q("pre.ports-four-b",
  type="multi_answer",
  question=PORTS_QUESTION,
  answers=[
      R("7701"),
      R("7703"),
      R("162"),
      W("7705"),
      W("8080"),
      R("7704"),
  ],
  explanation=PORTS_EXPLANATION,
  reference="",
  )

Q("em.console-port",
  type="single_answer",
  question="On the operator workstation wvclient1, a Client installation, the 2-D Map still works, "
           "but the Event Console has received nothing since a firewall was placed between "
           "wvclient1 and kpxmgr01. Which port must the firewall let through?",
  answers=[
      W("7701"),
      R("7702"),
      W("7703"),
      W("162"),
  ],
  explanation="The Event Console gets its messages from the event service of the management server "
              "on port 7702. Port 7701 is open already, since the 2-D Map reaches kpxcor through "
              "it; 7703 is the port of the DSM, used by the agent nodes, and 162 receives SNMP "
              "traps.",
  reference="Vantor KPX Installation Guide - Ports",
  )

# Vantor_agent 104, 105: the ports of Agent Technology and of WorldView
PORTS = ("The DSM on the management server listens on port 7703.\n"
         "The agent ORB of every agent node listens on port 7704.\n"
         "A firewall between them must let both ports through.\n"
         "Otherwise the nodes behind it stay grey (Unknown).\n"
         "WorldView reads the COR on 7701; 7702 is the event service.\n"
         "162 is the standard port of SNMP traps.")

Q("at.cor-port-clients",
  fact="port.cor-for-worldview",
  type="single_answer",
  question="A firewall is placed between the WorldView clients and the management server. Which port "
           "must it let through so that the clients can open the 2-D Map and the Object Browser?",
  answers=[
      W("162"),
      R("7701"),
      W("7702"),
      W("7703"),
      W("7704"),
  ],
  explanation=PORTS,
  reference="Vantor KPX Installation Guide - Ports",
  )

Q("at.firewall-new-subnet",
  fact="port.firewall-dsm-nodes",
  type="single_answer",
  question="A new subnet of agent nodes lies behind a firewall, away from the DSM on kpxmgr01. Which "
           "ports must the firewall let through so that the DSM can watch these nodes?",
  answers=[
      R("7703 and 7704"),
      W("7701 and 7702"),
      W(" 162 only"),
      W(" 7704 only"),
  ],
  explanation=PORTS,
  reference="Vantor KPX Installation Guide - Ports",
  )
