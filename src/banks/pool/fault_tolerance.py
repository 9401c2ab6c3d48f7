# Fault tolerance
#
# Keeping a Vantor KPX site working through failures: the KPX Cluster option, backups of the
# management server, and the watch of awservices on the agent nodes.
#
# "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

# --- The KPX Cluster option -----------------------------------------------------------------------

Q("ft.cluster-virtual-name",
  type="single_answer",
  question="The management server of a site runs with the KPX Cluster option on the cluster nodes kpxclu1 "
           "and kpxclu2. Which name do the agent nodes and the WorldView clients use to reach it?",
  answers=[
      W("kpxclu1, the node that was installed first"),
      R("kpxmgr, the virtual host name of the cluster"),
      W("Both node names, kpxclu1 and kpxclu2, one after the other"),
      W("The name of the node that ran the services at the last start of the agents"),
      W("Whatever name Auto Discovery gave the management server"),
  ],
  explanation="With the KPX Cluster option the management services run on one node at a time, under the "
              "virtual host name kpxmgr and its IP address, which move with them.\n"
              "Agent nodes, WorldView clients and Event Consoles name kpxmgr,  so they reach the services on "
              "whichever node runs them and need no change after a failover.",
  reference="",
  )

Q("ft.cluster-failover",
  type="single_answer",
  question="kpxclu1, the cluster node that runs the management services of a KPX cluster, fails. What "
           "happens to the services?",
  answers=[
      W("They stay down until kpxclu1 has been repaired"),
      W("The DSMs of the agent nodes take over until kpxclu1 is back"),
      W("kpxclu2 has run them all along, so nothing changes"),
      R("The cluster service starts them on kpxclu2, the other node"),
  ],
  explanation="A KPX cluster is active and passive: one node runs the COR service, the event service, "
              "Workload Management, the DSM and the options, and the other stands by.\n"
              "When the active node fails, the cluster service starts every management service on the "
              "other node.  This failover takes about two minutes.\n"
              "There is no DSM on the agent nodes.",
  reference="",
  )

Q("ft.cluster-failover-time",
  type="single_answer",
  question="In a KPX cluster, the node that runs the management services fails at 10:00. About when do "
           "the services run again?",
  answers=[
      W("At once, since both nodes run them side by side"),
      W("After an administrator has run kpxclu -move to move the services by hand"),
      W("After the failed node has been restarted"),
      W("After the next Auto Discovery of the subnet"),
      R("About two minutes later, once they have started on the other node"),
  ],
  explanation="On a failure the cluster service starts the management services on the other node, as at "
              "any start of the services: the failover takes about two minutes, and no one has to act.\n"
              "kpxclu -move is for planned maintenance,  when you move the services yourself.",
  reference="",
  )

Q("ft.cluster-shares",
  type="multi_answer",
  question="Which two of these do the two nodes of a KPX cluster share? (Choose two.)",
  answers=[
      W("The agent services of every agent node"),
      W("A DSM of its own on each node, both running"),
      R("The disk that holds the repository database"),
      W("The Event Consoles of the operators"),
      R("The virtual host name and its IP address"),
      W("A licence key typed on each node"),
  ],
  explanation="Both nodes reach the disk of the repository database, so the one that runs the services finds the COR there.\n"
              "The virtual host name and IP address move with the services.\n"
              "Only one node runs the DSM and the other services at a time, and licence keys are kept with the data of the management server.",
  reference="",
  )

Q("ft.cluster-move",
  type="single_answer",
  question="The active node of a KPX cluster is to get new memory this evening. What does kpxclu -move do "
           "for this?",
  answers=[
      R("It moves the management services to the other node, so that the first can be shut down"),
      W("It copies the repository database onto a disk of the other node, so that both nodes hold it"),
      W("It moves the agent nodes into the domain of a second DSM"),
      W("It stops the management services on both nodes until it is run again"),
  ],
  explanation="kpxclu -move stops the management services on the active node and starts them on the "
              "other one, under the same virtual host name.\n"
              "So planned work on a node costs the two minutes of a move, and the repository database "
              "stays on its shared disk.",
  reference="",
  )

Q("ft.cluster-what-moves",
  type="multi_answer",
  question="Which three of these move to kpxclu2 when the KPX cluster fails over from kpxclu1? (Choose "
           "three.)",
  answers=[
      R("The COR service kpxcor"),
      W("The agent ORBs of the agent nodes"),
      R("The event service"),
      W("The WorldView clients of the operators"),
      R("The DSM"),
      W("The repository database engine of each client"),
  ],
  explanation="A failover moves the services of the management server: the COR service, the event "
              "service, Workload Management, the DSM and the options.\n"
              "The agent ORBs stay on their agent nodes, and WorldView clients stay on the desks; both "
              "reconnect to the virtual host name.",
  reference="",
  )

Q("ft.consoles-after-failover",
  type="single_answer",
  question="After a failover of the KPX cluster, the Event Consoles on the operators' desks have lost their "
           "connection. What do the operators have to do?",
  answers=[
      W("Install the Event Console again on each desk with a Client installation"),
      W("Enter the name of kpxclu2 in every console"),
      R("Nothing: the consoles reconnect to the virtual host name by themselves"),
      W("Run kpxstart on each desk"),
  ],
  explanation="Event Consoles and WorldView clients name the virtual host of the cluster. Once the "
              "services run on the other node, the consoles reconnect to it by themselves.",
  reference="",
  )

Q("ft.cluster-one-active",
  type="single_answer",
  question="True or false: with the KPX Cluster option, both cluster nodes run the management services "
           "at the same time and share the work.",
  answers=[
      R("False"),
      W("True"),
  ],
  explanation="False. A KPX cluster is active and passive: one node runs the management services and the "
              "other stands by to take them over in a failover or with kpxclu -move.",
  reference="",
  )

# --- Backups of the management server -------------------------------------------------------------

# QV_CUE_1 165-167: what a backup of the repository database covers
BACKUP = ("The repository database holds the COR\n"
          "and the definitions of Enterprise Management:\n"
          "message records, calendars, jobs,\n"
          "access rules and problem tickets.\n"
          "A cold backup needs the services stopped with kpxstop,\n"
          "and kpxstart brings them back.\n"
          "The DSM's .kpol files lie in KPX_HOME/policy,  outside the database:\n"
          "copy them as files.")

Q("ft.backup-stop-first",
  type="single_answer",
  question="A cold backup of the repository database is due on kpxmgr01. Which command do you run first?",
  answers=[
      R("kpxstop"),
      W("kpxdsm -reload"),
      W("awservices stop, on every agent node"),
      W("kpxcor -check"),
      W("kpxrexp"),
  ],
  explanation=BACKUP,
  reference="",
  )

Q("ft.backup-covers",
  type="single_answer",
  question="Which of these does a backup of the repository database of a management server save?",
  answers=[
      W("The thresholds of the agent nodes"),
      W("The .kpol files of the DSM"),
      W("The COR, but none of the message records, calendars or jobs of Enterprise Management"),
      W("The Object Stores of the agent nodes"),
      W("The kpxsetup.log of the first installation"),
      R("The COR and the message records, calendars and jobs of Enterprise Management"),
  ],
  explanation=BACKUP,
  reference="",
  )

Q("ft.backup-kpol",
  type="single_answer",
  question="You have a backup of the repository database of kpxmgr01. Which of these must you still copy "
           "on its own, so that a new server can take over?",
  answers=[
      W("The message records"),
      W("The calendars"),
      W("The problem tickets"),
      W("The objects of the COR"),
      R("The .kpol files of the DSM"),
      W("The jobs and jobsets"),
  ],
  explanation=BACKUP,
  reference="",
  )

# --- The watch of awservices ----------------------------------------------------------------------

# QV_CUE_1 193-195: awservices restarts agent services that stop by themselves
WATCH = ("With awservices -watch on,\n"
         "awservices restarts an agent service or agent\n"
         "that stops by itself,\n"
         "at most three times an hour;\n"
         "after that it leaves it stopped,\n"
         "and awservices status shows it so.\n"
         "A service stopped with awservices stop\n"
         "is not restarted,\n"
         "and awservices -watch off ends the watch.")

Q("ft.watch-on",
  type="single_answer",
  question="The SNMP gateway of ntsrv05 sometimes stops by itself. Which command makes awservices start it "
           "again each time without an administrator?",
  answers=[
      W("awservices start, run every minute by a job"),
      W("kpxdsm -add ntsrv05"),
      W("kpxclu -move"),
      R("awservices -watch on, run on ntsrv05"),
      W("kpxstart, run on the management server"),
  ],
  explanation=WATCH,
  reference="",
  )

Q("ft.watch-limit",
  type="single_answer",
  question="The watch of awservices is on for ntsrv05, and its SNMP gateway stops by itself for the fourth "
           "time within one hour. What happens?",
  answers=[
      R("awservices leaves it stopped, and awservices status shows it stopped"),
      W("awservices restarts it once more, as it did the three times before in that hour"),
      W("awservices stops every agent service of ntsrv05"),
      W("The DSM restarts the gateway at its next poll"),
  ],
  explanation=WATCH,
  reference="",
  )

Q("ft.watch-manual-stop",
  type="single_answer",
  question="The watch of awservices is on for unxsrv02. An administrator stops the log agent there with "
           "awservices stop for maintenance. What does the watch do?",
  answers=[
      R("Nothing: a service stopped with awservices stop is not restarted"),
      W("It restarts the log agent within a minute"),
      W("It restarts the log agent after one hour"),
      W("It turns itself off for every service of unxsrv02"),
      W("It stops the other agents of unxsrv02 as well"),
      W("It opens a problem ticket for the stopped agent"),
  ],
  explanation=WATCH,
  reference="",
  )
