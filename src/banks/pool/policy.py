# Management policy
#
# Rules in .kpol files: what a rule names, poll intervals, loading and reloading, calendars, and
# how rules turn states into statuses.
#
# "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

# --- Calendars in policy --------------------------------------------------------------------------

Q("at.calendar-server-clock",
  fact="calendar.server-clock",
  type="single_answer",
  question="A rule of the DSM on kpxmgr01 names the calendar WORKDAYS (07:00 to 19:00). The node it names "
           "stands in a branch office whose clocks run three hours behind those of kpxmgr01. By which "
           "clock does the DSM apply the rule?",
  answers=[
      W("By the clock of the agent node, since the agent sets the states"),
      W("By each clock in turn, so that the rule applies at both sets of times"),
      W("By the clock of the WorldView client on which the operator works"),
      R("By the clock of kpxmgr01, the server that keeps WORKDAYS and runs the DSM"),
  ],
  explanation="Calendars are kept in Calendar Management on the management server, and their times "
              "are read by its clock. The DSM on kpxmgr01 applies the rule from 07:00 to 19:00 of "
              "kpxmgr01, which is 04:00 to 16:00 in the branch office; for other hours there, name a "
              "calendar whose times are shifted.",
  reference="Vantor KPX Agent Technology Guide - Policy and Calendars",
  )

Q("em.calendar-holiday",
  fact="calendar.holidays",
  type="single_answer",
  question="The job REPORT is due every day at 10:00 and names the calendar WORKDAYS (Monday to Friday, "
           "07:00 to 19:00). 1 May, a Wednesday, is entered in WORKDAYS as a holiday. What happens on "
           "1 May at 10:00?",
  answers=[
      W("REPORT starts, since holidays count only for message records"),
      W("REPORT starts at 07:00 on 2 May instead, when WORKDAYS opens again"),
      W("REPORT starts, but its messages are held back until 2 May"),
      R("REPORT does not start: WORKDAYS is closed all that day"),
  ],
  explanation="A calendar can list holidays, dates on which it is closed all day whatever their "
              "weekday.  On 1 May WORKDAYS is closed, so REPORT, which may start only at the calendar's "
              "times, does not start and waits for its next due time, 2 May at 10:00. Message records "
              "and policy rules that name WORKDAYS rest that day as well.",
  reference="Vantor KPX Enterprise Management Guide - Calendars and Policy",
  )

Q("at.policy-calendar-sunday",
  fact="policy.calendar-limits-rule",
  type="single_answer",
  question="A management policy rule for the disk attributes of ntsrv05 names the calendar WORKDAYS, "
           "Monday to Friday.\n"
           "On Sunday a disk of ntsrv05 passes its threshold.\n"
           "Does the DSM apply this rule to the new state on Sunday?",
  answers=[
      W("Yes"),
      R("No"),
  ],
  explanation="No.  A management policy that names a calendar is applied by the DSM only at the "
              "calendar's times, and Sunday lies outside WORKDAYS. The agent still watches the disk "
              "and reports it; a rule without a calendar, or with a weekend calendar, can handle "
              "the weekend.",
  reference="Vantor KPX Agent Technology Guide - Policy and Calendars",
  )

# Vantor_agent 123 and 124: why a state reported on the node does not show.
STATUS_CHECKLIST = ("A state that an agent sets changes a status only through a rule of the DSM.\n"
                    "When the Node View shows a state that the 2-D Map does not, check that the DSM runs.\n"
                    "The node must be in the DSM's domain, or its icon stays grey.\n"
                    "A loaded rule must name the attribute as the MIB does: a reload rejects the file "
                    "of a rule that does not.\n"
                    "A calendar that the rule names must cover the time.\n"
                    "Ports 7703 and 7704 must be open between the DSM and the node.\n"
                    "The SNMP gateway, the event service and Auto Discovery take no part.\n"
                    "They do not set the status of a node that is already known.\n"
                    "Thresholds only decide when the agent sets a state.")

Q("at.dsm-stopped-icons-keep",
  fact="dsm.stopped-icons-keep-status",
  type="single_answer",
  question="The Node View of app04 shows a Critical state of the system agent, yet app04 stays green on "
           "the 2-D Map. app04 is in the DSM's domain, a loaded rule with no calendar maps this state to "
           "Critical, and ports 7703 and 7704 are open. Which of these explains it?",
  answers=[
      W("The SNMP gateway aws_snmpgw of app04 is stopped"),
      W("Auto Discovery has not run again on the subnet of app04 since the state changed"),
      R("The DSM on the management server is stopped, so every icon keeps its last status"),
      W("The threshold of the system agent on app04 is set too high"),
  ],
  explanation=STATUS_CHECKLIST,
  reference="Vantor KPX Agent Technology Guide - Troubleshooting the DSM",
  )

# Vantor_agent 125, 126: what a rule of management policy holds, and how many rules are needed
RULE_PARTS = ("A rule of management policy is written in a .kpol file on the management server.\n"
              "It names attributes of one agent and maps each state of them to a status.\n"
              "The attributes of a second agent need a rule of their own.\n"
              "Each rule may name its own poll interval; without one the DSM polls every 60 seconds.\n"
              "Each rule may name its own calendar; then the DSM applies it only at its times.\n"
              "Rules can stand in one .kpol file or in several, in any order: the worst status wins.\n"
              "After a change, kpxdsm -reload makes the DSM read the files again.\n"
              "A rule holds no threshold and no message action:\n"
              "thresholds belong to the Agent View of a node, actions to message records.")

Q("at.rule-order",
  fact="policy.rule-order-free",
  type="single_answer",
  question="In disks.kpol the rule DiskCrit, which maps the disk state of db02 to Critical, stands below "
           "the rule DiskWarn, which maps it to Warning. Does their order in the file decide which status "
           "db02 gets?",
  answers=[
      W("Yes: the first rule that fits is applied, and the others are skipped"),
      W("Yes: the last rule in the file overrides the ones above it"),
      W("Yes, once kpxdsm -reload has sorted the rules by their names"),
      R("No: the order of the rules does not matter, and the worst status wins"),
  ],
  explanation=RULE_PARTS,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

# Vantor_agent 163, 164: a changed rule and a changed calendar
RULE_OR_CALENDAR = ("A changed .kpol file counts only after kpxdsm -reload, since the DSM does not "
                    "reread its policy files by itself; a rule naming a calendar that Calendar Management "
                    "does not know is an error, and its file keeps its old rules. A calendar is no part of "
                    "those files: a change to it counts at once for every record, job and rule naming it.")

Q("at.calendar-change",
  fact="calendar.change-counts-at-once",
  type="single_answer",
  question="The rule for the disks of ntsrv05 names the calendar WORKDAYS. You add Saturdays to "
           "WORKDAYS in Calendar Management. From when does the DSM apply the rule on Saturdays?",
  answers=[
      W("After kpxdsm -reload on the management server"),
      W("After awservices stop and awservices start on ntsrv05"),
      R("At once, with no further step"),
      W("Never, since the DSM copies a calendar only when it first loads the rule"),
  ],
  explanation=RULE_OR_CALENDAR,
  reference="Vantor KPX Agent Technology Guide - Policy and Calendars",
  )

Q("at.rule-unknown-calendar",
  fact="policy.unknown-calendar-error",
  type="single_answer",
  question="You add the calendar NIGHT to the disk rule of ntsrv05 in disks.kpol and run kpxdsm -reload, "
           "but Calendar Management knows only NIGHTS. What happens?",
  answers=[
      W("The DSM creates an empty calendar NIGHT and never applies the rule"),
      R("The reload reports an error, and disks.kpol keeps the rules it had"),
      W("The DSM applies the rule at all times until NIGHT is defined"),
      W("The DSM takes the calendar whose name comes closest, NIGHTS"),
  ],
  explanation=RULE_OR_CALENDAR,
  reference="Vantor KPX Agent Technology Guide - Policy and Calendars",
  )

# Vantor_agent 167: one rule for the day and one for the night; 168 sets them up
DAY_NIGHT = ("A rule that names a calendar is applied only at the calendar's times. With one rule "
             "per calendar, the same state can give a different status by day and by night: at "
             "23:00 only the NIGHTSHIFT rule is applied, so Warning gives Critical, and no average "
             "is taken. The thresholds on the node stay the same; new rules count after kpxdsm "
             "-reload.")

Q("at.night-rule-applies",
  fact="rule.day-night",
  type="single_answer",
  question="Two rules name the disk attribute of ntsrv05: one names the calendar DAYTIME (07:00 to "
           "19:00) and maps Warning to Warning, the other NIGHTSHIFT (19:00 to 07:00) and maps Warning "
           "to Critical. At 23:00 a disk reaches Warning. Which status does ntsrv05 get?",
  answers=[
      R("Critical"),
      W("Warning"),
      W("Major, between the two"),
      W("None until 07:00"),
  ],
  explanation=DAY_NIGHT,
  reference="Vantor KPX Agent Technology Guide - Rules for Day and Night",
  )

Q("at.two-states-one-status",
  fact="rule.several-states-one-status",
  type="single_answer",
  question="The operators want both the Warning and the Critical state of the disk attribute of ntsrv05 "
           "to turn ntsrv05 red. How do you write the disk rule?",
  answers=[
      R("Map Warning and Critical both to Critical in the one rule, then run kpxdsm -reload"),
      W("Map Warning to Critical in the Agent View of ntsrv05, next to the threshold"),
      W("Write two rules of the same name, one for each of the two states"),
      W("Map only Critical; a rule lifts Warning to the next worse status by itself"),
  ],
  explanation="A rule maps each state of its attribute to a status, and several states may map to the "
              "same status: Warning and Critical both mapped to Critical turn ntsrv05 red at either. Load "
              "the change with kpxdsm -reload. The Agent View holds thresholds, not mappings, no two rules "
              "may share a name, and a state that no rule maps changes nothing.",
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

# Vantor_agent 192, 193: a rule that names a calendar
RULE_CALENDAR = ("A rule that names a calendar is applied only at the calendar's times and not on the "
                 "holidays that the calendar lists in Calendar Management; meanwhile the agent still sets "
                 "its states, but the DSM does not map them. A rule that names no calendar is applied at "
                 "all times: there is no default calendar. SUPPRESS never stops a status change.")

Q("at.rule-calendar-holiday",
  fact="calendar.holidays",
  type="single_answer",
  question="The disk rule of db02 names WORKDAYS (Monday to Friday, 07:00 to 19:00). The site is closed "
           "on 1 May, a Wednesday this year, and nobody wants db02 to turn red that day. What do you "
           "change?",
  answers=[
      W("Add the date 1 May to the disk rule of db02 and run kpxdsm -reload"),
      W("Lower the disk thresholds of db02 for that day in its Agent View"),
      W("Give the disk rule a poll interval of one day for that week"),
      R("Enter 1 May as a holiday of WORKDAYS in Calendar Management"),
      W("Add a SUPPRESS action for the DSM's messages about db02"),
  ],
  explanation=RULE_CALENDAR,
  reference="Vantor KPX Agent Technology Guide - Policy and Calendars",
  )

Q("at.rule-without-calendar",
  fact="rule.no-calendar-all-times",
  type="single_answer",
  question="The disk rule of db02 names no calendar. At which times does the DSM apply it?",
  answers=[
      W("From 07:00 to 19:00, the times of the default calendar"),
      W("While an operator is logged on to the Event Console"),
      W("At the times of a calendar named in the configuration of the DSM"),
      R("At all times: no calendar limits it"),
  ],
  explanation=RULE_CALENDAR,
  reference="Vantor KPX Agent Technology Guide - Policy and Calendars",
  )

Q("at.calendar-late-state",
  type="single_answer",
  question="A rule maps the Critical state of the database agent on db07 to Critical and names the "
           "calendar NIGHTSHIFT, whose times begin at 22:00. The database of db07 fails at 15:00 and "
           "is still down at 22:00. What happens to the status of db07?",
  answers=[
      W("Nothing: a state set outside the calendar's times is lost for good"),
      W("db07 turned Critical at 15:00, since the agent watches at all times"),
      R("At the first poll after 22:00 the DSM applies the rule, and db07 turns Critical"),
      W("db07 turns Unknown until the database is started again"),
  ],
  explanation="Outside the times of its calendar the DSM does not apply the rule, but the database "
              "agent keeps watching db07, and its Critical state stays set while the database is "
              "down. From 22:00 the rule applies: at its first poll the DSM finds the Critical "
              "state, and db07 turns red. A state stays set until the value crosses back.",
  reference="Vantor KPX Agent Technology Guide - Policy and Calendars",
  )

Q("at.calendar-where-defined",
  fact="calendar.defined-in-calendar-management",
  type="single_answer",
  question="A rule of the DSM names the calendar NIGHTS. Where are the days and hours of NIGHTS "
           "defined?",
  answers=[
      W("In the .kpol file, next to the rule that names it"),
      R("In Calendar Management, where records and jobs can name NIGHTS too"),
      W("In the Agent View of each node that the rule covers"),
      W("In the configuration of the DSM, together with its domain"),
  ],
  explanation="The rule only names the calendar; its days and hours are kept in Calendar Management, "
              "once for every message record, job and policy that names NIGHTS, and a change there "
              "counts at once for all of them. Neither the .kpol file nor the configuration of the "
              "DSM nor the agent nodes hold calendars.",
  reference="Vantor KPX Enterprise Management Guide - Calendars and Policy",
  )

# --- Poll intervals -------------------------------------------------------------------------------

# Shared by two records each, word for word.
POLICY_RULES = (
    "Management policy is kept in .kpol files of rules that the DSM loads. Each rule maps the "
    "state of an agent attribute to the status of a managed object and says how often the "
    "attribute is polled: every 60 seconds unless the rule names another interval. After you "
    "change a policy file, run kpxdsm -reload so that the DSM reads it again.")

Q("at.default-poll-interval",
  type="single_answer",
  question="A rule of management policy names no poll interval. How often does the DSM poll the "
           "agent attribute of that rule?",
  answers=[
      R("Every 60 seconds"),
      W("Every 30 seconds"),
      W("Every 5 minutes"),
      W("Each time kpxdsm -reload is run"),
  ],
  explanation=POLICY_RULES,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.default-poll-interval-2",
  type="single_answer",
  question="A rule with a poll interval of 60 seconds names no node, and 50 nodes of the DSM's "
           "domain run the agent that it names. How many polls does the rule cost the DSM each "
           "minute?",
  answers=[
      W("1, since one rule makes one poll"),
      W("60, one for each second"),
      W("None: the agents send their states without being polled"),
      R("50, one request to the agent ORB of each node"),
  ],
  explanation="A poll is a request from the DSM to the agent ORB of one node, on port 7704, answered "
              "to the DSM on 7703.  A rule that names no node applies to every node of the domain "
              "that runs the agent, so the DSM sends a request to each of the 50 nodes every 60 "
              "seconds. Short intervals on large domains load the DSM.",
  reference="Vantor KPX Agent Technology Guide - Management Policy",
  )

# private1 140, 141: management policy files, poll interval and kpxdsm -reload
POLICY = ("Management policy is a set of .kpol files of rules that the DSM loads: each rule maps the "
          "state of an agent attribute to the status of a managed object and names its poll "
          "interval in seconds, 60 by default. kpxdsm -reload makes the DSM read changed files; a "
          "file in which it finds an error keeps the rules it had before.")

Q("at.poll-interval",
  type="single_answer",
  question="A rule of management policy is to poll the memory attribute of db01 every two minutes. "
           "Which poll interval does the rule name?",
  answers=[
      R("120, in seconds"),
      W("2, in minutes"),
      W("0.5, in polls per minute"),
      W("2:00, in hours and minutes"),
  ],
  explanation=POLICY,
  reference="Vantor KPX Agent Technology Guide - Management Policy",
  )

Q("at.default-poll",
  type="single_answer",
  question="A rule of management policy names no poll interval. How often is the agent attribute "
           "of that rule polled?",
  answers=[
      W("Every 5 seconds"),
      W("Every 15 minutes"),
      R("Every 60 seconds"),
      W("Each time the agent sends a trap"),
  ],
  explanation="A rule of management policy maps the state of an agent attribute to the status of a "
              "managed object and names the poll interval; when it names none, the default of 60 "
              "seconds applies. Set a shorter interval in the rule only where a faster status is "
              "worth the extra polling.",
  reference="",
  )

Q("at.poll-wait",
  type="single_answer",
  question="A rule of management policy for the disks of ntsrv05 names a poll interval of 300 "
           "seconds. Ten seconds after a poll, a disk of ntsrv05 crosses its threshold. When can "
           "the status of the ntsrv05 object change?",
  answers=[
      W("At once, because the agent sends every new state to the COR itself"),
      R(" At the DSM's next poll, about 290 seconds later"),
      W("After 60 seconds, the default poll interval"),
      W("After someone runs kpxdsm -reload"),
  ],
  explanation="The status of a managed object changes only when the DSM learns the new state, and "
              "it learns it by polling the agent attribute at the interval that the rule names. "
              "The agent sets the new state at once, but the DSM last polled ten seconds before, "
              "so it sees the state at its next poll, 300 seconds after the last one.\n"
              "\n"
              "The default of 60 seconds counts only for rules that name no interval. kpxdsm "
              "-reload reads changed policy files and is not needed for a new state, and the agent "
              "never writes to the COR: the DSM updates the status there after applying the rule.",
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

# Vantor_agent 94-96: what a rule makes count, and how soon
UNMAPPED = ("The DSM polls only the attributes that a policy rule names.\n"
            "A state no rule maps is still watched but changes no status.\n"
            "To make it count, add a rule for it to a .kpol file.\n"
            "A rule may name a poll interval; the default is 60 seconds.\n"
            "A shorter interval shows a new state sooner.\n"
            "Changes to .kpol files count after kpxdsm -reload.")

# Vantor_agent 97: the cost of short poll intervals
POLL_INTERVAL = ("A rule may name a poll interval; the default is 60 seconds.\n"
                 "The agent keeps watching; the DSM sees a new state when it polls.\n"
                 "A shorter interval shows a change sooner.\n"
                 "Thresholds set no interval.\n"
                 "Each poll is a request to the agent ORB of a node.\n"
                 "Short intervals everywhere load the DSM and the network.")

Q("at.faster-status",
  type="single_answer",
  question="The rule for the database agent on db07 names no poll interval. The operators want a "
           "stopped database to show on the 2-D Map within about 15 seconds. What do you do?",
  answers=[
      W("Lower the threshold of the database agent in the Agent View of db07, then restart it"),
      R("Set a poll interval of 15 seconds in the rule and run kpxdsm -reload"),
      W("Run kpxdsm -reload every 15 seconds"),
      W("Nothing: a rule without an interval is polled every 10 seconds"),
  ],
  explanation=UNMAPPED,
  reference="Vantor KPX Agent Technology Guide - Poll Intervals",
  )

Q("at.short-interval-cost",
  type="single_answer",
  question="Why is it unwise to give every rule of management policy a poll interval of a few "
           "seconds?",
  answers=[
      W("The agents stop watching their resources between two polls"),
      W("A short interval lowers the thresholds of the agents"),
      R("Each poll is a request from the DSM to an agent ORB, so the DSM and the network carry far "
        "more load"),
      W("The DSM ignores every interval shorter than 60 seconds and polls the attributes of such rules at the default"),
  ],
  explanation=POLL_INTERVAL,
  reference="Vantor KPX Command Reference - kpxdsm -- loads and applies the rules of management policy",
  )

# Vantor_agent 121, 122: how the DSM polls an agent
POLLING = ("In Agent Technology, only the DSM whose domain holds a node polls its agents.\n"
           "It polls each attribute that a rule names, at the rule's interval, 60 seconds when "
           "the rule names none.\n"
           "Each poll is a request to the agent ORB aws_orb of the node, on port 7704.\n"
           "The agent answers with the state of the attribute, on port 7703 of the DSM.\n"
           "The DSM waits up to 10 seconds for each answer; then the agent counts as silent.\n"
           "The SNMP gateway aws_snmpgw only answers SNMP managers and sends traps to port 162.\n"
           "The Object Store aws_store keeps definitions and configuration.\n"
           "The Event Console receives the DSM's messages but polls nothing.\n"
           "Auto Discovery only finds devices and creates their objects.")

Q("at.poll-timeout",
  fact="dsm.poll-timeout",
  type="single_answer",
  question="Poll answer timeout?",
  answers=[
      W("60 seconds, the default poll interval"),
      W("Until the DSM's next poll of the same attribute"),
      W("5 seconds, the shortest poll interval"),
      R("10 seconds, then the agent counts as silent"),
  ],
  explanation=POLLING,
  reference="Vantor KPX Agent Technology Guide - Polling",
  )

Q("at.poll-port",
  type="single_answer",
  question="The DSM on kpxmgr01 polls the disk attribute of the system agent of ntsrv07 every 60 "
           "seconds. What does the answer to each poll carry back to the DSM?",
  answers=[
      W("The percentage of the disk in use, which the DSM compares with a threshold"),
      W("The threshold of the attribute, so that the DSM can check it"),
      W("The whole MIB of the system agent, with the value of every attribute"),
      R("The state that the system agent has set for the disk attribute"),
  ],
  explanation=POLLING,
  reference="Vantor KPX Agent Technology Guide - Polling",
  )

# Vantor_agent 129, 130: which attributes the DSM polls
POLLED = ("The DSM polls only the attributes that its loaded rules name, each at its rule's "
          "interval, on the nodes of its domain; kpxdsm -status shows how many polls a minute that "
          "makes. The agents watch all their attributes against their thresholds in any case, and a "
          "new rule changes nothing on the nodes.")

Q("at.polls-named-attributes",
  fact="dsm.polls-named-attributes",
  type="single_answer",
  question="The system agent of app01 has forty attributes in its MIB, and the rules loaded by the "
           "DSM name three of them. Which attributes of app01 does the DSM poll?",
  answers=[
      W("All forty, every 60 seconds"),
      W("Only those whose state is not Normal"),
      W("None: the system agent sends all forty by itself"),
      R("Only the three that the rules name"),
  ],
  explanation=POLLED,
  reference="Vantor KPX Agent Technology Guide - Polling",
  )

# Vantor_agent 141, 142: each rule has its own poll interval; 144: a reload keeps the states
INTERVAL_PER_RULE = ("Each rule names its own poll interval, and one that names none is polled "
                     "every 60 seconds; when two rules name the same attribute of a node, the DSM polls it at the "
                     "shorter interval, never at an average. kpxdsm -reload only rereads the .kpol files: the states "
                     "the DSM keeps stay, and a changed rule counts from the next poll of its attribute.")

Q("at.interval-of-rule",
  fact="interval.own-per-rule",
  type="single_answer",
  question="In disks.kpol the disk rule names a poll interval of 300 seconds. Another rule, for the "
           "database agent of db01, names 30 seconds. How often does the DSM poll the database "
           "agent attribute of db01?",
  answers=[
      R("Every 30 seconds"),
      W("Every 300 seconds, the longest interval named for the node"),
      W("Every 60 seconds, the default"),
      W("Every 165 seconds, the average of the two"),
  ],
  explanation=INTERVAL_PER_RULE,
  reference="Vantor KPX Agent Technology Guide - Poll Intervals",
  )

Q("at.interval-none-named",
  type="single_answer",
  question="Two rules name the disk attribute of db02: one names db02 and a poll interval of 20 "
           "seconds, the other names no node and 600 seconds. How often does the DSM poll the disk "
           "attribute of db02?",
  answers=[
      W("Every 600 seconds, the interval of the rule for the whole domain"),
      R("Every 20 seconds"),
      W("Every 60 seconds, the default when two rules disagree"),
      W("Twice in every 600 seconds, once for each rule"),
  ],
  explanation=INTERVAL_PER_RULE,
  reference="Vantor KPX Agent Technology Guide - Poll Intervals",
  )

# Vantor_agent 159, 160: a rule is text in a .kpol file, with its own poll interval and comment lines
RULE_INTERVAL = ("A rule of management policy is a text in a .kpol file that names its attribute and its own "
                 "poll interval, from 5 to 86400 seconds (60 when it names none). A line that begins with "
                 "# is a comment, which the DSM skips: # before the lines of a rule switches it off at the "
                 "next kpxdsm -reload and keeps its text.")

Q("at.rule-commented-out",
  fact="policy.comment-lines",
  type="single_answer",
  question="The disk rule for lab05 in disks.kpol is to be switched off during a week of tests and then "
           "switched on again as it was. What do you do at the start of the week?",
  answers=[
      W("Raise the disk thresholds of lab05 in its Agent View as far as they go"),
      R("Put # before the lines of the rule in disks.kpol, then run kpxdsm -reload"),
      W("Give the rule a poll interval of 0 seconds, then run kpxdsm -reload"),
      W("Stop the agent services of lab05 with awservices stop"),
  ],
  explanation=RULE_INTERVAL,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.longest-interval",
  fact="interval.longest",
  type="single_answer",
  question="What is the longest poll interval that a rule of management policy may name?",
  answers=[
      W("60 seconds, the default"),
      W("600 seconds, ten minutes"),
      W("3600 seconds, one hour"),
      R("86400 seconds, one day"),
      W("There is no limit"),
  ],
  explanation=RULE_INTERVAL,
  reference="Vantor KPX Agent Technology Guide - Poll Intervals",
  )

Q("at.kpxdsm-who-runs",
  fact="kpxdsm.run-by-admin",
  type="single_answer",
  question="An operator without administrator rights wants to run kpxdsm -reload after editing disks.kpol "
           "of the DSM on kpxmgr01. Where, and with which rights, must the command be run?",
  answers=[
      R("On kpxmgr01, as a local administrator (Windows) or root (UNIX)"),
      W("On any WorldView client, under the operator's own account"),
      W("On each agent node of the domain, as the service account kpxadmin"),
      W("On kpxmgr01, under any account that may open disks.kpol"),
  ],
  explanation="kpxdsm acts on the DSM of the server it runs on, \n"
              "so it is run on kpxmgr01 itself.\n"
              "Like kpxstart, it needs a local administrator (Windows) or root (UNIX).\n"
              "A WorldView client has no DSM to reload.\n"
              "Agent nodes hold no policy.\n"
              "The right to edit a .kpol file is not enough.",
  reference="Vantor KPX Command Reference - kpxdsm",
  )

Q("at.second-dsm-load",
  type="single_answer",
  question="The DSM on kpxmgr01 polls 400 agent nodes and can no longer keep up. The disk rules of its "
           "150 test nodes matter only at night, at the times of the calendar NIGHTS (22:00 to 06:00). "
           "Which change saves their polls by day without polling them less often at night?",
  answers=[
      R("Let those rules name the calendar NIGHTS, then run kpxdsm -reload"),
      W("Raise the disk thresholds of the test nodes in each of their Agent Views"),
      W("Give those rules a poll interval of 28800 seconds"),
      W("Stop the SNMP gateway on the test nodes during the day"),
  ],
  explanation="Outside the times of the calendar that a rule names, \n"
              "the DSM neither applies the rule nor polls its attribute.\n"
              "With NIGHTS in those disk rules, their polls stop by day,\n"
              "while at night they are polled as often as before.\n"
              "A longer interval would poll them less often at night too.\n"
              "Thresholds and the SNMP gateway play no part in polls.",
  reference="Vantor KPX Agent Technology Guide - Configuring the DSM",
  )

Q("at.red-sooner",
  fact="policy.confirm-count",
  type="multi_answer",
  question="The disk rule of ntsrv05 maps the disk state to Critical and names confirm 5: a state "
           "counts once five polls in a row find it. The disk threshold is 95 percent used. Which two "
           "changes make ntsrv05 turn red earlier as a disk fills up? (Choose two.)",
  answers=[
      W("Run Auto Discovery on the subnet of ntsrv05 more often"),
      R("Lower the disk threshold to 85 percent in the Agent View of ntsrv05"),
      W("Put ntsrv05 into the Business Process View Orders"),
      R("Lower the confirm count of the rule to 1 and run kpxdsm -reload"),
  ],
  explanation="A filling disk turns the node red in two steps.\n"
              "The agent sets a state when the disk passes its threshold: \n"
              "a lower threshold sets it at a lower fill level.\n"
              "With confirm 5 the DSM maps the state after five polls that find it: \n"
              "confirm 1, the default, maps it at the first.\n"
              "Discovery and views set no status of a node.",
  reference="",
  )

Q("at.peak-between-polls",
  type="single_answer",
  question="The processor rule of app01 maps the state of the processor attribute to Critical and "
           "polls every 60 seconds. The processor load passes its threshold for 20 seconds between "
           "two polls and then falls back. What does the app01 object show?",
  answers=[
      R("No change, since the state is back to normal before the next poll"),
      W("Critical for one poll interval"),
      W("Critical until an operator resets it"),
      W("Warning for a poll interval, since the load passed the threshold briefly"),
  ],
  explanation="The agent sets a new state when the value crosses the threshold \n"
              "and sets it back when the value crosses back.\n"
              "The DSM sees only the state it finds at each poll.\n"
              "Here both changes fall between two polls,\n"
              "so the DSM never sees Critical and the status stays.\n"
              "A shorter poll interval would catch briefer peaks.",
  reference="Vantor KPX Agent Technology Guide - Polling",
  )

Q("at.interval-per-rule",
  fact="interval.shortest",
  type="single_answer",
  question="What is the shortest poll interval that a rule of management policy may name?",
  answers=[
      W("1 second"),
      R("5 seconds"),
      W("30 seconds"),
      W("60 seconds, the default"),
  ],
  explanation="Rules may name 5 seconds or more; a reload rejects less.",
  reference="VA310 4.2",
  )

# --- Loading and reloading policy -----------------------------------------------------------------

Q("at.dsm-reload",
  fact="reload.needed-after-change",
  type="single_answer",
  question="You have changed a rule in a management policy file (.kpol) on the management server.  "
           "What must you do so that the DSM applies the changed rule?",
  answers=[
      R("Run kpxdsm -reload"),
      W("Run awservices stop and awservices start on every agent node"),
      W("Run kpxcor -check"),
      W("Nothing, since the DSM reads the file again at every poll"),
  ],
  explanation=POLICY_RULES,
  reference="Vantor KPX Agent Technology Guide - Loading Management Policy",
  )

Q("at.dsm-reload-policy",
  type="single_answer",
  question="You have changed a rule in disks.kpol on the management server; procs.kpol, the other "
           "policy file of the DSM, is unchanged. Which files does kpxdsm -reload make the DSM read?",
  answers=[
      R("All its .kpol files, disks.kpol and procs.kpol"),
      W("disks.kpol, the file that changed"),
      W("The files named after -reload on the command line"),
      W("None until the DSM itself is restarted"),
  ],
  explanation="kpxdsm -reload makes the DSM read all its .kpol files again, the changed ones and the "
              "others, just as it loads them all when it starts; it takes no file name. The agent "
              "services of the nodes hold no policy, and a restart of the DSM is not needed.",
  reference="Vantor KPX Command Reference - kpxdsm",
  )

Q("at.policy-reload",
  type="single_answer",
  question=" You edit disks.kpol and run kpxdsm -reload, which reports an error in one of the rules "
           "of the file.  Name the rules the DSM applies to the disks from then on.",
  answers=[
      W("None: it stops polling the disks until the file is mended"),
      W("The new rules of the file, without the faulty one"),
      R("The rules that disks.kpol held before the edit"),
      W("A default rule with a poll interval of 60 seconds"),
  ],
  explanation=POLICY,
  reference="Vantor KPX Command Reference - kpxdsm",
  )

Q("at.policy-reload-2",
  type="single_answer",
  question="You have changed a management policy file (.kpol) on the management server. How do you "
           "make the DSM use the new rules?",
  answers=[
      W("Run awservices stop and awservices start on every agent node"),
      W("Run kpxcor -check"),
      R("Run kpxdsm -reload"),
      W("Nothing: the DSM reads the file again at its next poll"),
  ],
  explanation="The DSM loads its policy files and works from what it has loaded; kpxdsm -reload "
              "makes it read changed policy. Restarting the agent services of the nodes does not "
              "touch the DSM, kpxcor -check only verifies the repository, and the poll interval "
              "says how often states are polled, not when policy is read.",
  reference="",
  )

STATE_AND_STATUS = (
    "Each agent compares its MIB attribute with the threshold, set in the node's Agent View, where a "
    "change counts at once, and sets a state.\n"
    "The DSM maps that state to the object's status by a rule of a .kpol file on the management server; "
    "the status sets the colour on the 2-D Map.\n"
    "A changed rule counts after kpxdsm -reload; message records decide what the Event Console shows.")

Q("at.threshold-no-reload",
  fact="reload.not-for-thresholds",
  type="single_answer",
  question="You lower a disk threshold of the system agent on ntsrv07 in its Agent View. Must you "
           "run kpxdsm -reload on the management server for the new threshold to count?",
  answers=[
      W("Yes: the DSM reads every threshold from the policy files"),
      R("No: the threshold belongs to the node's agent configuration and counts on the node"),
      W("Yes, followed by awservices stop and start on ntsrv07"),
      W("No, but it counts after the next Auto Discovery run"),
  ],
  explanation=STATE_AND_STATUS,
  reference="Vantor KPX Agent Technology Guide - Thresholds",
  )

Q("at.reload-leaves-nodes",
  type="single_answer",
  question=" You have changed a rule in disks.kpol and run kpxdsm -reload. What happens to the agent "
           "services and agents of the nodes in the DSM's domain?",
  answers=[
      R("Nothing: they keep running, with their thresholds as they were"),
      W("awservices restarts them one node after the other"),
      W("Their thresholds are reset to the values of the policy"),
      W("They stop polling their resources until the DSM has read every policy file of the server again"),
  ],
  explanation="kpxdsm -reload makes the DSM read its .kpol files again.\n"
              "It touches nothing on the agent nodes: \n"
              "their services and agents keep running.\n"
              "Their thresholds stay in their Object Stores,\n"
              "since policy holds no thresholds.\n"
              "The DSM applies the changed rule from its next poll on,\n"
              "so statuses follow the new rule within one poll interval.",
  reference="Vantor KPX Command Reference - kpxdsm",
  )

Q("at.status-polls-per-minute",
  fact="kpxdsm.status-polls",
  type="single_answer",
  question="kpxdsm -reload has loaded three new rules, and you want to know how many polls a minute the "
           "DSM on kpxmgr01 sends now. Which command shows it?",
  answers=[
      W("kpxdsm -list, run on kpxmgr01"),
      W("awservices status, run on each agent node"),
      R("kpxdsm -status, run on kpxmgr01"),
      W("kpxstatus, run on kpxmgr01"),
  ],
  explanation=POLLED,
  reference="Vantor KPX Agent Technology Guide - Polling",
  )

Q("at.move-policy-files",
  type="single_answer",
  question="Management moves from kpxmgr01 to the new server kpxmgr02. You have copied the COR with "
           "kpxrexp and kpxrimp. What else must you copy so that the DSM on kpxmgr02 applies the "
           "same management policy?",
  answers=[
      W("The Object Store of every agent node"),
      W("The thresholds of every agent, from its Agent View"),
      R("The .kpol files of the DSM on kpxmgr01"),
      W("Nothing: kpxrexp has exported the policy with the COR"),
  ],
  explanation="kpxrexp exports the content of the COR as a text file, and kpxrimp imports it.\n"
              "Management policy is no COR content: it is a set of .kpol files.\n"
              "They are kept on the management server, where the DSM loads them.\n"
              "So copy them from kpxmgr01 to kpxmgr02 as files of their own.\n"
              "Then start the DSM on kpxmgr02, or run kpxdsm -reload there, to load them.\n"
              "Assign the agent nodes to the domain of the DSM on kpxmgr02 as well.\n"
              "Thresholds and MIB definitions stay in the Object Store of each node.\n"
              "The agent nodes keep them, so nothing needs copying there.\n"
              "Background pictures of the 2-D Map are copied separately too.",
  reference="Vantor KPX Administrator Guide",
  clue="Policy is in files",
  )

# Vantor_agent 134, 135: what the DSM does when it starts
DSM_START = ("The DSM loads all its .kpol files each time it starts.\n"
             "A file changed while it was stopped therefore counts from the start.\n"
             "kpxdsm -reload run while it is stopped loads nothing and says so.\n"
             "Once started, the DSM polls the agents of every node in its domain.\n"
             "It brings each status in the COR up to date and reports the changes.\n"
             "Meanwhile the agents kept watching their resources on the nodes.\n"
             "The icons on the 2-D Map kept their last status until then.\n"
             "The DSM never restarts agent services: awservices does that on each node.\n"
             "It never runs Auto Discovery either; its domain is part of its configuration.")

Q("at.reload-while-stopped",
  fact="kpxdsm.reload-needs-running-dsm",
  type="single_answer",
  question="The DSM on kpxmgr01 is stopped for maintenance, and you run kpxdsm -reload there after "
           "editing disks.kpol. What happens?",
  answers=[
      W("The reload starts the DSM, which then loads the files"),
      W("The agents apply the changed rules themselves until the DSM runs again"),
      R("kpxdsm reports that the DSM is not running, and nothing is loaded"),
      W("The reload hands the changed rules to the DSM of another management server"),
  ],
  explanation=DSM_START,
  reference="Vantor KPX Agent Technology Guide",
  clue="Reloading needs running",
  )

Q("at.start-does-two",
  type="multi_answer",
  question="The DSM on kpxmgr01 is started again after an hour of maintenance. Which two of these "
           "does it do? (Choose two.)",
  answers=[
      W("It restarts the agent services of every node in its domain"),
      R("It loads the .kpol files of its management policy"),
      R("It polls the agents of the nodes in its domain and brings their status up to date"),
      W("It runs Auto Discovery to find the nodes of its domain again"),
  ],
  explanation=DSM_START,
  reference="Vantor KPX Agent Technology Guide - Starting the DSM",
  )

# Vantor_agent 143: kpxdsm -reload keeps the states the DSM holds
RELOAD_KEEPS = ("kpxdsm -reload only makes the DSM read its .kpol files again, and the DSM keeps no "
                "earlier versions of them: going back means putting the old file back and reloading. "
                "The states the DSM keeps stay as they are, nothing on the nodes is restarted, and the "
                ".kpol files are no COR content.")

Q("at.policy-no-versions",
  fact="policy.no-versions",
  type="single_answer",
  question="Yesterday you changed disks.kpol and ran kpxdsm -reload, and the new rules turn too many "
           "nodes red. How do you go back to yesterday's rules?",
  answers=[
      W("Run kpxdsm -reload with the option -undo"),
      W("Wait: the DSM keeps each earlier version and falls back to it after a day"),
      W("Restore the COR from its last export with kpxrimp"),
      R("Put the earlier disks.kpol back in the folder policy and run kpxdsm -reload"),
  ],
  explanation=RELOAD_KEEPS,
  reference="Vantor KPX Command Reference - kpxdsm",
  )

Q("at.reload-keeps-states",
  type="single_answer",
  question="Does kpxdsm -reload clear the states that the DSM keeps for the nodes of its domain?",
  answers=[
      R("No: it keeps them and applies changed rules from each attribute's next poll"),
      W("Yes: every node turns grey until its agents are polled again"),
      W("Yes, and the agents then send their states again"),
      W("No, but it resets the thresholds of the agents"),
  ],
  explanation=INTERVAL_PER_RULE,
  reference="Vantor KPX Command Reference - kpxdsm",
  )

# Vantor_agent 145, 146: the Agent View, a threshold and a poll interval
THRESHOLD_INTERVAL = ("The Agent View shows one agent's attributes with their current values and "
                      "thresholds; a threshold changed there is kept in the Object Store and counts at "
                      "once, and Copy to Nodes writes the agent's thresholds into the Object Store of "
                      "each node chosen. The Node View shows only states, and a poll brings the DSM only "
                      "the state.")

Q("at.agent-view-values",
  fact="agent-view.shows-values",
  type="single_answer",
  question="The operators want to see how full each disk of ntsrv07 is right now, in percent. Where do "
           "they find it?",
  answers=[
      R("In the Agent View of the system agent of ntsrv07"),
      W("In the Node View of ntsrv07"),
      W("Among the properties of the ntsrv07 object in the Object Browser"),
      W("In the DSM's messages about ntsrv07 on the Event Console"),
  ],
  explanation=THRESHOLD_INTERVAL,
  reference="Vantor KPX Agent Technology Guide - The Agent View",
  )

Q("at.copy-thresholds",
  fact="agent-view.copy-to-nodes",
  type="single_answer",
  question="The disk thresholds of the system agent on ntsrv07 have been tuned to 80 and 90 percent "
           "used. Thirty other agent nodes of the DSM's domain are to get the same thresholds. What is "
           "the quickest way?",
  answers=[
      W("Write the thresholds into a rule of disks.kpol and run kpxdsm -reload"),
      W("Export them with kpxrexp on ntsrv07 and import them with kpxrimp on each node"),
      W("Set them once in the Node View of the management server"),
      R("Use Copy to Nodes in the Agent View of the system agent on ntsrv07"),
  ],
  explanation=THRESHOLD_INTERVAL,
  reference="kb3215.htm Thresholds",
  )

Q("at.dsm-status",
  fact="dsm.status-command",
  type="multi_answer",
  question="Which two of these does kpxdsm -status show when it is run on kpxmgr01? (Choose two.)",
  answers=[
      R("Whether the DSM of kpxmgr01 is running"),
      W("The current state of each agent in the domain"),
      W("The thresholds of the system agent on each node"),
      R("When the DSM last loaded its .kpol files, and how many rules it loaded"),
  ],
  explanation="kpxdsm -status reports on the DSM of the server where it runs.\n"
              "It shows whether the DSM runs, how many agent nodes its domain holds and its polls a minute.\n"
              "It also shows when the DSM last loaded its .kpol files, with the number of rules.\n"
              "So after kpxdsm -reload it tells you at once whether the new rules are in.\n"
              "It shows no states and no thresholds of the nodes.\n"
              "The states of the agents of one node are in its Node View.\n"
              "The thresholds of one agent are in its Agent View.\n"
              "kpxdsm -list names the nodes of the domain one by one.\n"
              "The errors that a reload finds in the files are written to kpxdsm.log.",
  reference="Vantor KPX Command Reference - kpxdsm",
  )

Q("at.reload-wrong-server",
  type="single_answer",
  question="An operator edits disks.kpol on kpxmgr01 and then runs kpxdsm -reload on kpxmgr02, which "
           "runs a DSM of its own. The DSM on kpxmgr01 keeps applying the old rule. Why?",
  answers=[
      W("kpxdsm -reload needs the agent services of every node stopped first"),
      R("kpxdsm -reload made the DSM on kpxmgr02 read its own files, not the DSM on kpxmgr01"),
      W("The changed rule also has to be copied to the Object Store of every agent node in the domain"),
      W("Changed rules count only after Auto Discovery has run again"),
  ],
  explanation="kpxdsm -reload makes the DSM of the server it runs on read that server's .kpol files "
              "again. Run on kpxmgr02, it reloaded the policy of the DSM there; for the changed "
              "disks.kpol, run \"kpxdsm -reload\" on kpxmgr01, where that DSM and its files are.",
  reference="Vantor KPX Command Reference - kpxdsm",
  )

# Vantor_agent 186-189: log texts that turn a node orange, the disks the system agent finds, a full disk
AGENT_TO_STATUS = ("An agent sets a state as a value passes its threshold or a watched text (its own "
                   "attribute) is in a line added since it began watching (Agent View: last match). "
                   "aws_sysmon finds its local disks at start, each an attribute named by mount point. "
                   "The DSM polls states via aws_orb, maps them by rules; aws_snmpgw, discovery, message "
                   "records take no part.")

# Vantor_agent 186-189 cite the same section
STATE_TO_STATUS_REF = ("Vantor KPX Agent Technology Guide - Implementing Agent Policy - From an Agent "
                       "State to an Object Status")

Q("at.log-text-follows",
  fact="log-agent.last-match",
  type="multi_answer",
  question="The log agent of unxsrv02 watches /var/log/orders.log for ORDER QUEUE FULL, and a loaded "
           "rule maps its state to Major. unxsrv02 is Normal when the line appears in the file. "
           "Which three of these follow? (Choose three.)",
  answers=[
      R("aws_logmon sets a new state for its attribute"),
      W("aws_logmon writes the status Major into the COR"),
      W("The log line itself reaches the Event Console as a message"),
      W("The DSM raises the threshold of aws_logmon so that the state clears"),
      R("The Agent View of aws_logmon shows that line as the last match of the text"),
      R("The icon of unxsrv02 turns orange on the 2-D Map"),
  ],
  explanation=AGENT_TO_STATUS,
  reference=STATE_TO_STATUS_REF,
  )

Q("at.disk-red-no-part",
  type="multi_answer",
  question="The disks of app04 are watched as the operators want: a threshold of 90 percent, app04 "
           "in the DSM's domain and a loaded rule that maps the disk state to Critical. Which three "
           "of these take no part when a full disk turns app04 red? (Choose three.)",
  answers=[
      R("The SNMP gateway aws_snmpgw of app04"),
      W("The agent ORB aws_orb of app04"),
      R("Auto Discovery"),
      R("The message records of Event Management"),
      W("The DSM on the management server"),
  ],
  explanation=AGENT_TO_STATUS,
  reference=STATE_TO_STATUS_REF,
  )

# Vantor_agent 194: when a new policy file counts
RELOAD = ("The DSM reads the .kpol files of the folder policy \n"
          "when it starts and when you run kpxdsm -reload.\n"
          "It loads only the files whose names end in .kpol,\n"
          "so a copy named disks.kpol.bak is ignored.\n"
          "No other part of a file's name matters to it.\n"
          "The reload restarts nothing on the agent nodes,\n"
          "and a changed calendar counts at once for its rules.")

# Vantor_agent 195, 196: what the reload reaches, and what it leaves alone
RELOAD_ONLY = ("kpxdsm -reload rereads all the .kpol files of the DSM and takes no file name: the rules of a "
               "deleted file count until the reload. It touches nothing on the nodes, whose agents go on "
               "watching, nor the COR: a retired node's object stays until you delete it in the Object "
               "Browser, which removes it from every folder.")

Q("at.kpol-extension",
  fact="policy.kpol-extension-only",
  type="single_answer",
  question="Before editing disks.kpol on kpxmgr01, you save a copy of it as disks.kpol.bak in the same "
           "folder policy. What does kpxdsm -reload do with the copy?",
  answers=[
      W("It loads it as well, so every rule is there twice and the reload reports their names"),
      W("It loads it instead of disks.kpol, since it is the newer file"),
      R("It ignores it, since the DSM loads only files whose names end in .kpol"),
      W("It moves it into the folder logs under KPX_HOME"),
  ],
  explanation=RELOAD,
  reference="VA310 - 4.1",
  )

Q("at.which-need-reload",
  type="multi_answer",
  question="You delete the policy file procs.kpol from the management server; its rules were the only "
           "ones that name the process attributes of app01. Which two statements are true? (Choose "
           "two.)",
  answers=[
      R("The DSM applies the rules of procs.kpol until kpxdsm -reload is run"),
      W("The DSM stops applying them at its next poll"),
      R("The system agent of app01 goes on watching its processes"),
      W("The reload needs the name of the deleted file: kpxdsm -reload procs.kpol"),
  ],
  explanation=RELOAD_ONLY,
  reference="Vantor KPX Command Reference - kpxdsm",
  )

Q("at.retire-node",
  type="single_answer",
  question="The agent node lab05 is taken out of service for good. Its agent services are stopped, "
           "and it has been removed from the domain of the DSM, but its icon is still on the 2-D "
           "Map. What removes it from every folder?",
  answers=[
      W("Running Auto Discovery again on its subnet"),
      R("Deleting the lab05 object in the Object Browser"),
      W("Running kpxdsm -reload on the management server"),
      W("Running awservices stop on lab05 once more"),
  ],
  explanation=RELOAD_ONLY,
  reference="Vantor KPX Command Reference - kpxdsm",
  )

Q("at.reload-at-six",
  type="single_answer",
  question="You edited disks.kpol at 14:00, but the changed rules must not count before the night "
           "shift starts at 18:00, when you will not be at work. What do you do?",
  answers=[
      W("Nothing: the DSM reads the changed file by itself at 18:00"),
      W("Run kpxdsm -reload now; it applies the changes from the next full hour"),
      R("Schedule a Workload Management job for 18:00 that runs kpxdsm -reload"),
      W("Restart the agent services of every node at 18:00"),
  ],
  explanation="The DSM does not reread its .kpol files by itself: \n"
              "the changed rules count only after kpxdsm -reload.\n"
              "A Workload Management job scheduled for 18:00\n"
              "can run the command while you are away.\n"
              "A reload counts at once, from the next poll on.\n"
              "Agent services need no restart for a policy change.",
  reference="Vantor KPX Command Reference - kpxdsm",
  )

Q("at.test-new-rule",
  type="single_answer",
  question="You have loaded a new disk rule for lab05 that maps the disk state to Critical. How can "
           "you check that it works without waiting for a disk of lab05 to fill up?",
  answers=[
      W("Send the message DISK FULL as from lab05 with kpxevt and the severity Critical"),
      R("Lower a disk threshold of lab05 below its current use in the Agent View, then set it back"),
      W("Run kpxdsm -reload a second time to set the disk state of lab05 to Critical"),
      W("Run Auto Discovery on the subnet of lab05 with kpxdisc -s"),
  ],
  explanation="A threshold below the current use makes the agent set a state; \n"
              "at its next poll the DSM applies the rule and lab05 turns red.\n"
              "Set the threshold back afterwards.\n"
              "kpxevt sends an ordinary message that the DSM never sees.\n"
              "A second reload or a discovery sets no state.\n"
              "Only a state set by the agent tests the rule.",
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.check-before-reload",
  fact="policy.check-without-loading",
  type="single_answer",
  question="You have edited three .kpol files of the DSM on kpxmgr01. Before the DSM uses them, you "
           "want to know whether they hold errors, while the rules loaded now stay in force. What do "
           "you run on kpxmgr01?",
  answers=[
      W("kpxdsm -reload, which loads every file in which it finds no error"),
      W("kpxcor -check, which reads the policy files along with the COR"),
      W("kpxdsm -list, which lists the rules of each file with their faults"),
      R("kpxdsm -check, which reports the errors of each file without loading it"),
  ],
  explanation="kpxdsm -check reads all the .kpol files of the DSM and reports each error with its file "
              "and line, but loads nothing: the DSM keeps applying the rules it has. Run kpxdsm -reload "
              "once the check is clean. kpxcor -check verifies the COR, and kpxdsm -list lists the nodes "
              "of the domain.",
  reference="Vantor KPX Command Reference - kpxdsm",
  )

Q("at.message-names-rule",
  fact="dsm-message.text-begins-with-rule",
  type="single_answer",
  question="The operators want an ALERT only for the messages that the DSM sends when the rule DiskFull "
           "changes a status, not for those of its other rules. How does a message record pick them out?",
  answers=[
      W("By the severity Critical, which only DiskFull gives"),
      W("By the node kpxmgr01, which the DSM names in each of its messages"),
      W("It cannot, since every DSM message has the same text"),
      R("By the text pattern DiskFull*, since each DSM message begins with its rule's name"),
  ],
  explanation="The text of each state-change message of the DSM begins with the name of the rule that "
              "gave the new status, such as DiskFull, followed by the node and the status, so a record "
              "with the text pattern DiskFull* matches the messages of that rule only. The message names "
              "the node whose status changed, and other rules may give Critical too.",
  reference="Vantor KPX Enterprise Management Guide - Messages from the DSM",
  clue="DSM messages commence with policy rules.",
  )

# --- What a rule names and where policy is kept ---------------------------------------------------

Q("at.policy-rule-maps",
  type="single_answer",
  question="What does a rule of management policy map?",
  answers=[
      W("The text of a message to the actions of a message record"),
      R("The state of an agent attribute to the status of a managed object"),
      W("A subnet to a folder of the 2-D Map"),
      W("A user or a group to the assets it may use"),
  ],
  explanation="A policy rule tells the DSM which status a managed object gets when an agent "
              "attribute reaches a given state, and how often to poll that attribute.\n"
              "Message texts are matched by the message records of Event Management, subnets become "
              "folders through Auto Discovery, and users and groups get their rights from Security "
              "Management.",
  reference="Vantor KPX Agent Technology Guide - Management Policy",
  )

Q("at.policy-maps-status",
  type="single_answer",
  question="The system agent of db03 reports the free space of its SSD as Warning. A rule of "
           "management policy maps Warning on this attribute to the status Major. Which colour does "
           "the icon of db03 show on the 2-D Map?",
  answers=[
      W("Yellow"),
      W("Red"),
      W("Grey"),
      R("Orange"),
  ],
  explanation="Management policy decides the status, not the agent: the DSM applies the rule, sets "
              "db03 to Major in the COR, and WorldView shows Major in orange. Yellow would be "
              "Warning, the state the agent reported, red is Critical and grey is Unknown, the "
              "status of an object on which nothing has been reported.",
  reference="Vantor KPX Agent Technology Guide - Management Policy Rules",
  clue="Solid State Drive",
  )

POLICY_FILES = (
    "Management policy is a set of .kpol files on the management server. The DSM loads them (a file of "
    "only # lines loads without error and adds no rule), polls each attribute that a rule names at its "
    "interval, so a new state counts at the next poll, and applies the rules to the statuses in the "
    "COR. Agent nodes keep only their thresholds, not policy.")

Q("at.who-loads-policy",
  type="single_answer",
  question="Name the component that loads the files of management policy (.kpol) and applies their "
           "rules.",
  answers=[
      W("The agent ORB of each agent node"),
      W("The Object Store aws_store"),
      R("The Domain State Manager (DSM)"),
      W("The COR service kpxcor"),
  ],
  explanation=POLICY_FILES,
  reference="Vantor KPX Agent Technology Guide - Management Policy",
  )

Q("at.policy-file-no-rules",
  fact="policy.file-without-rules",
  type="single_answer",
  question="The file lab.kpol in the folder policy holds only comment lines, each beginning with #. "
           "What does kpxdsm -reload do with it?",
  answers=[
      W("It reports an error, since a .kpol file needs at least one rule"),
      W("It stops, and loads none of the other .kpol files"),
      R("It loads the file without error, and it adds no rule"),
      W("It deletes the file from the folder policy"),
  ],
  explanation=POLICY_FILES,
  reference="Vantor KPX Agent Technology Guide - Management Policy",
  )

Q("at.rule-one-agent",
  fact="rule.one-agent",
  type="multi_answer",
  question="The DSM is to give db07 a status from the disks that its system agent watches and from its "
           "database agent, and the states of the database agent are to count only at night, at the "
           "times of the calendar NIGHTS. Which three statements about the rules are true? (Choose "
           "three.)",
  answers=[
      R("Two rules are needed, one for each agent"),
      W("One rule can name the attributes of both agents, with a calendar for each"),
      R("Only the rule for the database agent names NIGHTS"),
      W("NIGHTS is named in the Agent View of the database agent, next to its thresholds"),
      R("Both rules may stand in the same .kpol file"),
  ],
  explanation=RULE_PARTS,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.rule-contents",
  type="multi_answer",
  question="A rule in disks.kpol names its nodes with the pattern db0?. Which three of these agent "
           "nodes of the DSM's domain, each running the system agent, does it apply to? (Choose "
           "three.)",
  answers=[
      W("db10"),
      R("db01"),
      W("db007"),
      R("db03"),
      R("db07"),
  ],
  explanation="A rule may name its nodes\n"
              "one by one or by a pattern\n"
              "with * and ? as in text\n"
              "patterns.\n"
              "? stands for one character:\n"
              "db0? fits db01, db03, db07,\n"
              "not db10 or db007;\n"
              "the rule covers them.\n"
              "\n"
              "One naming no node\n"
              "applies to every node\n"
              "in the domain running\n"
              "its agent, new ones too.\n"
              "Thresholds are not\n"
              "in rules; agents keep\n"
              "them on the nodes.",
  reference="Vantor KPX Agent Technology Guide",
  )

KPOL_CONTENT = ("A .kpol file holds rules of management policy. Each rule names an agent "
                "attribute, maps its states to statuses such as Critical, and may name a poll "
                "interval in seconds and a calendar. Thresholds and MIB definitions are kept in "
                "the Object Store of each node; the domain's node list, message actions and "
                "discovery settings are kept elsewhere.")

# Vantor_agent 198, 199: one question, two sets of answers
KPOL_QUESTION = ("Which of these can you find in a management policy file (.kpol)? "
                 "(Choose all that apply.)")

# Vantor_agent 198 and 199 ask the same question with different answers.
Q("at.kpol-content-a",
  fact="policy.kpol-contents",
  type="multi_answer",
  question=KPOL_QUESTION,
  answers=[
      R("The name of an agent attribute"),
      R("A status such as Critical that a state maps to"),
      R("A poll interval in seconds"),
      W(" A disk threshold in percent"),
      R("The name of a calendar"),
      W("The SNMP community name of Auto Discovery"),
  ],
  explanation=KPOL_CONTENT,
  reference="VA310",
  )

Q("at.kpol-content-b",
  fact="policy.kpol-contents",
  type="multi_answer",
  question=KPOL_QUESTION,
  answers=[
      W("The list of agent nodes of the DSM's domain"),
      R("The calendar at whose times a rule is applied"),
      R("A poll interval in seconds"),
      W("An ALERT action for the person on call"),
      R("The agent attribute that a rule is about"),
  ],
  explanation=KPOL_CONTENT,
  reference="VA310",
  )

Q("at.rule-statuses",
  type="multi_answer",
  question="Which four statuses can a rule of management policy give a managed object? "
           "(Choose four.)",
  answers=[
      W("Unknown"),
      R("Critical"),
      W("Fatal"),
      R("Major"),
      R("Warning"),
      R("Normal"),
  ],
  explanation="A rule maps each state of an attribute to one of four statuses: \n"
              "Critical (red), Major (orange), Warning (yellow), Normal (green).\n"
              "Unknown (grey) is what an object shows while no status is known,\n"
              "for instance before the DSM has polled it.\n"
              "No rule gives it.\n"
              "Fatal is not a status in Vantor KPX.",
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

# Vantor_agent 219, 220: how a rule of management policy is written
POLICY_EDITOR = ("Management policy is a set of plain text files, the .kpol files of the DSM on the "
                 "management server: you write or change a rule with any text editor, then run kpxdsm "
                 "-reload. The Agent View and the Node View work on agent nodes, the Object Browser on "
                 "COR objects, the Event Console on messages, and kpxdsm -add assigns nodes to a domain.")

POLICY_EDITOR_QUESTION = "With which tool do you write a new rule of management policy?"

Q("at.policy-editor-a",
  fact="policy.written-with-editor",
  type="single_answer",
  question=POLICY_EDITOR_QUESTION,
  answers=[
      W("The Agent View of the agent whose attribute the rule maps"),
      R("A text editor, opening a .kpol file"),
      W("The Object Browser of WorldView"),
      W("The Node View of the node that the rule is for"),
  ],
  explanation=POLICY_EDITOR,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.policy-editor-b",
  fact="policy.written-with-editor",
  type="single_answer",
  question=POLICY_EDITOR_QUESTION,
  answers=[
      W("The Event Console of the management server"),
      W("kpxdsm -add, run on the management server"),
      R("Any text editor"),
      W("The Business Process View that holds the node"),
  ],
  explanation=POLICY_EDITOR,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.policy-truths",
  fact=("policy.read-by-kpxadmin", "policy.no-subfolders", "policy.file-names-free"),
  type="multi_answer",
  question="Which three statements about management policy are true? (Choose three.)",
  answers=[
      R("The DSM must be able to read its .kpol files under the account kpxadmin"),
      W("Its rules set the thresholds of the agents"),
      W("Each agent node keeps a copy of it in its Object Store"),
      W("Its rules can run COMMAND actions"),
      R("Files in a subfolder of the folder policy are not loaded"),
      R("The name of a .kpol file says nothing about the rules it may hold"),
  ],
  explanation="The DSM runs under kpxadmin and loads the .kpol files directly in the folder policy, not "
              "those in subfolders; a file it cannot read is an error at reload. A file may hold rules "
              "for any agent, whatever its name. Thresholds live in the Object Stores of the nodes, "
              "which hold no policy, and actions in message records.",
  reference="VA310 4",
  )

# --- Which objects policy gives a status ----------------------------------------------------------

Q("at.which-object-status",
  fact="status.node-object",
  type="single_answer",
  question="The system agent of ntsrv05 watches its disks, and a rule maps the Critical state of a "
           "disk attribute to Critical. Which managed object takes this status?",
  answers=[
      R("The object of the agent node ntsrv05"),
      W("A Disk object that the DSM creates in the COR for each disk"),
      W("Every agent node of the DSM's domain"),
      W("The object of the management server where the DSM runs"),
  ],
  clue="managed objects",
  explanation="The DSM keeps the state of the managed objects of its domain: \n"
              "the agent nodes, one COR object each.\n"
              "A disk has no object, and the DSM creates none.\n"
              "The rule gives its status to the object of ntsrv05.\n"
              "The other nodes keep their own status,\n"
              "and the server's object is not touched.\n"
              "A folder holding ntsrv05 shows its worst member.",
  reference="Vantor KPX Agent Technology Guide - Managed Objects",
  )

Q("at.status-in-object-browser",
  fact="status.shown-where",
  type="single_answer",
  question="The DSM has just set the object of db07 to Major. Besides the colour of the db07 icons on "
           "the 2-D Map, where in WorldView can an operator read this status?",
  answers=[
      W("In the class Host of the COR, which holds the status of each host"),
      R("Among the properties of the db07 object in the Object Browser"),
      W("In each Business Process View of db07, which keeps a copy of its own"),
      W("In the Node View of db07, which WorldView opens for each object"),
  ],
  explanation="The DSM writes the status into the COR as a property of the db07 object: the Object "
              "Browser shows it there, and every icon of db07 shows its colour. A class holds no values, "
              "a view keeps no copies, and the Node View shows the states of agents. Only a node put "
              "into the domain with kpxdsm -add <node name> gets a status from policy.",
  reference="Vantor KPX Agent Technology Guide",
  )

# Vantor_agent 184, 185: which managed objects get a status from policy
POLICY_OBJECTS = ("Policy sets the status of the objects of agent nodes in a DSM's domain only, with or "
                  "without icons on the map: the DSM maps a state that an agent of the node reports. An "
                  "object without agents, such as the Router rt01, gets no status from policy and stays "
                  "Unknown (grey). Folders and views need no rule: they show the worst status of their "
                  "members.")

Q("at.status-without-icon",
  fact="status.object-not-icon",
  type="single_answer",
  question="The icon of the agent node db09, which is in the DSM's domain, has been removed from every "
           "folder of the 2-D Map. Does policy still set the status of db09?",
  answers=[
      W("No: the DSM polls only nodes that have an icon on the map"),
      W("No: db09 leaves the domain with its last icon"),
      R("Yes: the status is a value of the object, which the Object Browser still shows"),
      W("Yes, but only after Auto Discovery has drawn a new icon"),
      W("Yes, but the status is kept in the Node View instead of the COR"),
  ],
  explanation=POLICY_OBJECTS,
  reference="Vantor KPX Agent Technology Guide - States and Status",
  )

Q("at.router-status",
  fact="status.no-agents-unknown",
  type="single_answer",
  question="Auto Discovery created the Router object rt01 in the COR. The router runs no agent "
           "services. Which status does its icon show on the 2-D Map?",
  answers=[
      W("Normal (green), since it answered the ping sweep of Auto Discovery"),
      R("Unknown (grey), since no agent reports on it and no rule can give it a status"),
      W("The worst status of the agent nodes in the subnets behind it"),
      W("Critical (red), since no agent answers the polls of the DSM for it"),
  ],
  explanation=POLICY_OBJECTS,
  reference="Vantor KPX Agent Technology Guide - States and Status",
  )


# --- Putting policy to work -----------------------------------------------------------------------

Q("at.worst-rule-wins",
  fact="status.worst-rule-wins",
  type="single_answer",
  question="Two rules of management policy apply to the object of ntsrv05. The state of the log "
           "agent maps to Warning, and at the same time the state of the system agent maps to "
           "Critical. Which status does the DSM give the object?",
  answers=[
      R("Critical"),
      W("Warning"),
      W("Major"),
      W("Unknown"),
  ],
  explanation="When several rules apply to one managed object, the DSM gives it the worst status "
              "that any of them yields (worst first: Critical, Major, Warning, Normal, Unknown). "
              "Critical beats Warning, so ntsrv05 turns red; no average such as Major is taken.",
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.make-it-red",
  fact="policy.change-mapping",
  type="single_answer",
  question="When a disk of ntsrv05 passes its threshold, the object of ntsrv05 turns orange "
           "(Major). The operators want it to turn red (Critical) instead. What do you change?",
  answers=[
      R("The rule that maps the state of the disk attribute to a status, then run kpxdsm -reload"),
      W("The disk threshold in the Agent View of ntsrv05"),
      W("The colour of the ntsrv05 icon in the Object Browser"),
      W("A message record for the text \"DISK FULL\" with a DISPLAY action"),
  ],
  explanation=STATE_AND_STATUS,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

# Vantor_agent 94, 95: an attribute that no policy rule names (UNMAPPED, above)

Q("at.state-without-rule",
  type="single_answer",
  question="The log agent of fin01 sets a Critical state for an attribute that no rule of the DSM's "
           "management policy names. What does this do to the status of the fin01 object?",
  answers=[
      R("Nothing: a state that no rule maps changes no status"),
      W("It turns Critical, the state that the agent set"),
      W("It turns Unknown until a rule is written"),
      W("It turns Major, the status given to states without a rule"),
  ],
  explanation=UNMAPPED,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.make-log-agent-count",
  fact="rule.needed-for-status",
  type="single_answer",
  question="You have set up the log agent on fin01 and want its states to change the status of fin01 "
           "on the 2-D Map. What do you do?",
  answers=[
      W("Nothing: every state that an agent sets changes the status by itself"),
      R("Add a rule for its attribute to a .kpol file and run kpxdsm -reload"),
      W("Run Auto Discovery on the subnet of fin01 again"),
      W("Restart the agent services of fin01 with awservices"),
  ],
  explanation=UNMAPPED,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.rule-unknown-attribute",
  fact="policy.unknown-attribute-error",
  type="single_answer",
  question="The Node View of db07 shows its database agent in a Critical state, yet db07 stays Normal on "
           "the 2-D Map. The new rule for it names the attribute dbstate, while the agent's MIB calls it "
           "db_state, and kpxdsm -reload has been run. Which of these explains it?",
  answers=[
      W("The SNMP gateway of db07 is stopped"),
      W("Auto Discovery has not run since the state changed"),
      R("The reload rejected the file of the new rule, since its attribute name is not in the MIB"),
      W("The event service on port 7702 of the management server is stopped, so the DSM cannot write the new status"),
      W("The threshold of the database agent is set too low"),
  ],
  explanation=STATUS_CHECKLIST,
  reference="Vantor KPX Agent Technology Guide - Troubleshooting the DSM",
  )

# Vantor_agent 127, 128: rules that name nodes and rules that name none
RULE_NODES = ("A rule that names nodes applies to those nodes only.\n"
              "It names them one by one in a list (db01, db02, app04) or by a pattern.\n"
              "One that names no node applies to every node of the domain.\n"
              "When two rules apply to one node, the worse status wins.\n"
              "Each rule needs a name of its own; no rule names a view.\n"
              "Thresholds only decide when a state is set.")

Q("at.rule-names-no-node",
  fact="rule.no-node-all-nodes",
  type="single_answer",
  question="A rule in disks.kpol maps the Critical state of the system agent's disk attribute to "
           "Major and names no node. To which nodes does it apply?",
  answers=[
      W("To no node until a node is named in it"),
      W("To every Host object in the COR, whatever the domain that it belongs to"),
      R("To every node of the DSM's domain whose system agent has that attribute"),
      W("Only to the nodes in the same 2-D Map folder as the management server"),
  ],
  explanation=RULE_NODES,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.rule-node-list",
  fact="rule.node-list",
  type="single_answer",
  question="The disk rule is to apply to db01, db02 and app04 only, and to no other node of the domain. "
           "How do you write it?",
  answers=[
      W("Three rules of the same name, one for each node"),
      W("One rule with the pattern db0?, which covers app04 as well"),
      R("One rule that names the three nodes as a list: db01, db02, app04"),
      W("A rule that names no node, with app04 put into a Business Process View beside db01 and db02"),
  ],
  explanation=RULE_NODES,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.rule-unknown-node",
  fact="policy.unknown-node-no-error",
  type="single_answer",
  question="The disk rule in disks.kpol names the node ntsvr05, a typing error for ntsrv05, and kpxdsm "
           "-reload is run. What happens?",
  answers=[
      W("The reload reports an error, and disks.kpol keeps its old rules"),
      R("The rule loads without error but applies to no node, so it gives ntsrv05 no status"),
      W("The DSM applies the rule to ntsrv05, the node whose name comes closest"),
      W("The DSM adds a node ntsvr05 to its domain"),
  ],
  explanation="A rule may name any node, even one not in the domain yet:\n"
              "node names are not checked when the rule is loaded, \n"
              "so a misspelt name is no error.\n"
              "The rule simply applies to no node of the domain,\n"
              "and ntsrv05 gets no status from it.\n"
              "Attribute and calendar names are checked: they give errors.\n"
              "Mend the name and run kpxdsm -reload.",
  reference="Vantor KPX Agent Technology Guide",
  )

Q("at.reload-exit-code",
  fact="kpxdsm.reload-exit-code",
  type="single_answer",
  question="A Workload Management job runs kpxdsm -reload every night. How can the job tell that the "
           "reload found an error in a .kpol file?",
  answers=[
      W("The DSM stops, and the job sees it in the output of kpxstatus"),
      W("Every node turns grey until the error is mended"),
      W("It cannot: kpxdsm -reload ends alike whether it loads or not"),
      R("kpxdsm -reload ends with exit code 1 when a file holds an error, 0 when all loaded"),
  ],
  explanation="kpxdsm -reload ends with exit code 0 when every file loaded \n"
              "and with exit code 1 when a file held an error.\n"
              "The errors are written to kpxdsm.log.\n"
              "A file with an error keeps the rules it had,\n"
              "and the DSM goes on running with them.\n"
              "No node turns grey because of a reload.\n"
              "The job's script can test the exit code.",
  reference="Vantor KPX Agent Technology Guide - Reload Results",
  )

# Vantor_agent 154, 155: the nodes a rule applies to
RULE_NODES_AND_DOMAIN = ("A rule names an agent attribute and maps its states to statuses. A rule that names no "
                         "node applies to every node of the DSM's domain whose agent has that attribute, also "
                         "to nodes added later; one that names nodes applies to those alone. Nodes of other "
                         "domains are out of its reach, and views and folders take their status from their "
                         "members.")

Q("at.rule-without-node",
  type="single_answer",
  question="A rule in disks.kpol names no node. A week later the agent node app04, which runs the "
           "system agent, is added to the domain with kpxdsm -add. Does the rule apply to app04?",
  answers=[
      W("No, until the rule names app04 and kpxdsm -reload is run"),
      W("Yes, but not before kpxdsm -reload has read disks.kpol again"),
      W("No: a rule covers the nodes that were in the domain when it was loaded"),
      R("Yes, from the DSM's first poll of app04, with no reload"),
  ],
  explanation=RULE_NODES_AND_DOMAIN,
  reference="Vantor KPX Agent Technology Guide - Nodes Named by a Rule",
  )

Q("at.rule-for-one-node",
  type="single_answer",
  question="A Critical state of the disk attribute must turn db03 red, while the same state on the "
           "other nodes of the DSM's domain must not change their status. How do you write the rule?",
  answers=[
      W("Leave the node out, since a rule without a node applies to the management server only"),
      R("Name db03 in the rule, so that it applies to db03 only"),
      W("Put db03 into a Business Process View and name the view in the rule"),
      W("Write the rule into the Object Store of db03 instead of a .kpol file"),
  ],
  explanation=RULE_NODES_AND_DOMAIN,
  reference="Vantor KPX Agent Technology Guide - Nodes Named by a Rule",
  )

# Vantor_agent 157, 158: a state that goes back to normal
RECOVERY = ("A state stays until the value crosses the threshold again, in either direction. The agent "
            "sets the new state at once, and the Node View shows it with that time; at its next poll the "
            "DSM maps it to Normal, writes the status into the COR and sends a message that carries the "
            "time of that poll. The DSM never closes problem tickets.")

Q("at.back-to-green",
  fact="status.back-to-normal",
  type="single_answer",
  question="A disk of ntsrv07 passed its threshold, and a rule turned the object of ntsrv07 red. An "
           "operator deletes old files, and the disk falls back below its threshold. What turns the "
           "icon of ntsrv07 green again?",
  answers=[
      W("An operator acknowledges the DSM's Critical message about ntsrv07 on the Event Console"),
      W("Closing the problem ticket that was opened for the disk"),
      W("Running kpxdsm -reload on the management server"),
      W("Restarting the agent services of ntsrv07 with awservices"),
      R("The system agent sets a new state, and at its next poll the DSM maps it to Normal"),
      W("Running Auto Discovery on the subnet of ntsrv07 again"),
  ],
  explanation=RECOVERY,
  reference="Vantor KPX Agent Technology Guide - States and Status",
  )

Q("at.message-poll-time",
  fact="dsm-message.poll-time",
  type="multi_answer",
  question="The disk of ntsrv07 falls back below its threshold at 10:00:05, and the DSM polls the "
           "attribute at 10:00:50. Which two of these are true? (Choose two.)",
  answers=[
      W("The DSM closes the problem ticket that was opened for the disk"),
      W("The DSM's message about the change carries the time 10:00:05"),
      R("The Node View of ntsrv07 shows 10:00:05 as the time of the new state"),
      R("The DSM's message about the change carries the time 10:00:50"),
  ],
  explanation=RECOVERY,
  reference="Vantor KPX Agent Technology Guide - States and Status",
  )

# Vantor_agent 165, 166: a state that should not change the colour
QUIET_WARNING = ("Policy decides what a state means for the status, not which states the agent sets. "
                 "With Warning mapped to Normal, the system agent of lab05 still sets Warning and the "
                 "DSM still polls the attribute, but the status does not change and the DSM sends no message; "
                 "Critical, mapped to Critical, still turns lab05 red. SUPPRESS would not stop the "
                 "colour.")

Q("at.warning-no-message",
  fact="dsm-message.none-without-status-change",
  type="single_answer",
  question="Since yesterday the rule for lab05 maps the Warning state of its processor attribute to "
           "Normal. Today the processor of lab05, Normal until then, reaches its Warning threshold. "
           "What reaches the Event Console of the management server about it?",
  answers=[
      W("A DSM message with the severity Warning, since the agent set Warning"),
      R("No DSM message, since the status of lab05 stays Normal"),
      W("A DSM message with the severity Normal, since the rule maps Warning to Normal"),
      W("A DSM message at every poll for as long as the state stays Warning"),
  ],
  explanation=QUIET_WARNING,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.warning-mapped-normal",
  fact="policy.warning-mapped-to-normal",
  type="multi_answer",
  question="A rule that names lab05 now maps the Warning state of its processor attribute to Normal. "
           "Which three statements are true? (Choose three.)",
  answers=[
      R("The DSM still polls the processor attribute of lab05"),
      W("The system agent of lab05 no longer sets Warning states"),
      R("The processor's Warning state no longer changes the colour of lab05"),
      R("A Critical state of the processor can still turn lab05 red"),
  ],
  explanation=QUIET_WARNING,
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.log-texts-attributes",
  fact="log-agent.text-attribute",
  type="multi_answer",
  question="The log agent of unxsrv02 is to watch /var/log/orders.log for ORDER QUEUE FULL, which must "
           "turn unxsrv02 orange, and for ORDER DB LOST, which must turn it red. Which three statements "
           "are true? (Choose three.)",
  answers=[
      R("Each of the two texts is an attribute of the log agent of its own"),
      R("One rule can map the state of the first text to Major and another that of the second to Critical"),
      W("One message record with the pattern ORDER* sets both statuses"),
      R("The agent looks for the texts only in lines added to the file after it starts watching"),
      W("The log agent needs a disk threshold for each text"),
  ],
  explanation=AGENT_TO_STATUS,
  reference=STATE_TO_STATUS_REF,
  )

Q("at.disk-mounted-later",
  fact="sysmon.disks-found-at-start",
  type="multi_answer",
  question="Two file systems are added to app04 while its system agent runs: a new local disk mounted "
           "as /archive, and /share, mounted over the network from fs02. Which three statements are "
           "true? (Choose three.)",
  answers=[
      W("aws_sysmon starts watching /archive as soon as a rule in a .kpol file names it"),
      W("Auto Discovery creates a Disk object for /archive at its next run"),
      R("aws_sysmon watches /archive once it has been stopped and started on app04"),
      W("The DSM adds an attribute for /share to the MIB of aws_sysmon at its next poll"),
      R("The disk attribute of /archive is named after its mount point in the Agent View"),
      R("No disk attribute of app04 stands for /share, which lies on a disk of fs02"),
  ],
  explanation=AGENT_TO_STATUS,
  reference=STATE_TO_STATUS_REF,
  )

Q("at.rule-attribute-name",
  fact="policy.attribute-names-from-mib",
  type="single_answer",
  question="You are writing a rule for the memory of db02 and need the exact name under which the "
           "system agent knows its memory attribute. Where do you look it up?",
  answers=[
      R("In the Agent View of the system agent on db02, which lists its MIB attributes"),
      W("Among the properties of the db02 object in the Object Browser"),
      W("In the Node View of db02, which names each agent's worst state"),
      W("In kpxdsm.log, which lists every attribute that the DSM polls"),
      W("In the class Host of the COR, which defines the attributes of hosts"),
  ],
  explanation="A rule names an attribute as the agent's MIB defines it.\n"
              "The Agent View of an agent lists the attributes of its MIB, \n"
              "with values and thresholds, so it gives the name.\n"
              "The COR keeps objects and their properties, not attributes.\n"
              "The Node View shows states, and kpxdsm.log holds errors.\n"
              "Write the name into the rule, then reload.",
  reference="",
  )

Q("at.reload-errors-where",
  fact="policy.errors-in-dsm-log",
  type="single_answer",
  question="At night a Workload Management job runs kpxdsm -reload on kpxmgr01. In the morning the new "
           "rule of procs.kpol is not applied, and you suspect an error in the file. Where do you read "
           "the errors that the reload found?",
  answers=[
      R("In kpxdsm.log, in the folder logs under KPX_HOME on kpxmgr01"),
      W("In kpxsetup.log, in the temporary folder of kpxmgr01"),
      W("In the Node View of each node that the new rule names"),
      W("In the Object Browser, among the properties of the DSM"),
  ],
  explanation="The DSM writes its log, kpxdsm.log, in the folder logs under KPX_HOME.\n"
              "kpxdsm -reload and kpxdsm -check write each error they find there, \n"
              "with the file and line, and show it too when run by hand.\n"
              "A file with an error keeps the rules it had.\n"
              "kpxsetup.log only tells about KPX Setup.\n"
              "Node View and Object Browser show no policy.",
  reference="Vantor KPX Agent Technology Guide - Policy Rules",
  )

Q("at.rule-names-unique",
  fact="policy.rule-names-unique",
  type="single_answer",
  question="You copy the rule DiskFull of disks.kpol into the new file lab.kpol, make it name lab05 and "
           "map the disk state to Warning, and run kpxdsm -reload. The reload reports an error in "
           "lab.kpol. What is the most likely cause?",
  answers=[
      W("A node may be named by the rules of one .kpol file only"),
      W("A .kpol file may hold one rule at most"),
      W("Rules for the system agent may stand only in disks.kpol"),
      R("Both files now hold a rule named DiskFull, and each rule needs a name of its own"),
  ],
  explanation="Each rule of a .kpol file begins with its name,\n"
              "which must differ from the names of all the other rules of the DSM.\n"
              "The copy in lab.kpol still says DiskFull, so the reload reports it, \n"
              "and lab.kpol keeps the rules it had before.\n"
              "Rename the copy and reload. A file may hold many rules,\n"
              "and rules of several files may name the same node and agent.",
  reference="Vantor KPX Agent Technology Guide - Writing Rules",
  )

Q("at.new-node-dsm-steps",
  fact="dsm.add-first-poll",
  type="multi_answer",
  question="The agent node db09 runs the database agent and has its object, which is grey. A rule that "
           "names no node maps the states of the database agent. You run kpxdsm -add db09 on kpxmgr01, "
           "and the database of db09 answers. Which three of these follow? (Choose three.)",
  answers=[
      W("The DSM creates a second object for db09 in the COR"),
      R("The DSM polls db09 at once, without waiting for the interval of the rule"),
      R("kpxdsm -list shows db09 with the time of its last answered poll"),
      W("db09 stays grey until Auto Discovery runs on its subnet again"),
      W("The database agent of db09 is restarted by the DSM"),
      R("The DSM sends a message with the severity Normal about db09"),
  ],
  explanation="kpxdsm -add puts db09 into the domain, and the DSM polls it at once instead of waiting "
              "for the interval. The rule that names no node covers db09 with no reload, and kpxdsm "
              "-list shows db09 with its last answered poll. Grey turns Normal, a change of status, so "
              "a Normal message follows. The object stays one; no agent is restarted.",
  reference="Vantor KPX Agent Technology Guide - Adding Agent Nodes",
  )

Q("at.process-rule",
  type="single_answer",
  question="The icon of app01 is to turn red when the process ordersrv on app01 stops. What do you "
           "implement?",
  answers=[
      W("A log agent on app01 that watches the log file of ordersrv, with no rule"),
      W("A database agent on app01, since ordersrv uses a database"),
      R("A process attribute of the system agent for ordersrv, and a rule that maps its Critical "
        "state to Critical"),
      W("A message record that matches ORDERSRV STOPPED and changes the colour of the icon"),
  ],
  explanation="Processes are among the resources of the system agent aws_sysmon, so it sets the "
              "state of ordersrv on app01. Only a rule of management policy turns that state into a "
              "status: map Critical to Critical and run kpxdsm -reload. A state without a rule "
              "changes no status, and message records act on messages but never set a status.",
  reference="Vantor KPX Agent Technology Guide - System Agent",
  )

Q("at.threshold-reset-value",
  fact="threshold.reset-value",
  type="single_answer",
  question="The disk threshold of ntsrv05 is 85 percent used, with a reset value of 80 percent. The disk "
           "was at 87 percent, and files are deleted until it stands at 83 percent. What does the system "
           "agent do?",
  answers=[
      W("It sets Normal, since 83 is below the threshold of 85"),
      W("It sets Normal once the DSM has polled the disk twice"),
      R("Nothing yet: the state goes back to Normal only below 80 percent"),
      W("It sets Unknown until the value settles"),
  ],
  explanation="A threshold may have a reset value below it. The agent sets the state when the value "
              "passes the threshold and sets Normal again only when the value falls below the reset "
              "value, so a disk wavering around 85 percent does not change its state each time. Without "
              "a reset value, the threshold itself is the limit both ways.",
  reference="Vantor KPX Agent Technology Guide - Thresholds",
  )
