# Event Management: messages, the Event Console and kpxevt
#
# The functions of Enterprise Management, the messages that reach the Event Console, and test
# messages sent with kpxevt. Message records and their actions have files of their own.
#
# "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

Q("em.kpxevt-quotes",
  type="single_answer",
  question="You want to send the test message DISK FULL from the command line, as if it came from "
           "ntsrv05 with the severity Critical. Say whether the command kpxevt -n ntsrv05 -s "
           "Critical DISK FULL does what you want.",
  answers=[
      R("No"),
      W("Yes"),
  ],
  explanation="No.  kpxevt takes the message text last, and a text that holds blanks must be put in "
              "quotes: kpxevt -n ntsrv05 -s Critical \"DISK FULL\".\n"
              "Without the quotes the blank splits the text into two words on the command line, and "
              "kpxevt does not receive DISK FULL as one message text. The options -n and -s are "
              "right as they are.",
  reference="",
  )

Q("em.functions-four",
  type="multi_answer",
  question="Which four of these are functions of Enterprise Management on the management server? "
           "(Choose four.)",
  answers=[
      W("Auto Discovery"),
      R("Event Management"),
      R("Calendar Management"),
      R("Workload Management"),
      W("Domain State Manager"),
      R("Problem Management"),
  ],
  explanation="Enterprise Management is the set of services of the management server that kpxstart "
              "starts and kpxstop stops. It has five functions:\n"
              "Event Management brings every message to the Event Console and acts on it through "
              "message records.\n"
              "Calendar Management defines the days and hours at which records, jobs and policies "
              "are active.\n"
              "Workload Management runs jobs, grouped in jobsets, by schedules and triggers.\n"
              "Security Management controls the access of users and groups to assets.\n"
              "Problem Management keeps problem tickets.\n"
              "Auto Discovery belongs to WorldView, which uses it to fill the COR, and the Domain "
              "State Manager belongs to Agent Technology.",
  reference="Vantor KPX Getting Started - Enterprise Management",
  )

KPXEVT = (
    "kpxevt sends a message to Event Management from the command line.  The option -n names the "
    "node the message is to come from, by default the node where kpxevt runs, -s its severity, and "
    "the text comes last, in quotes when it holds blanks.\n"
    "The order of -n and -s does not matter.")

Q("em.kpxevt-default-node",
  fact="kpxevt.default-node",
  type="single_answer",
  question="A script on kpxmgr01 runs kpxevt -s Warning TAPELOW with no -n option. Which node does the "
           "message name as the one it comes from?",
  answers=[
      W("None, so no message record that names a node can match it"),
      W("The node of the last message that kpxmgr01 received"),
      R("kpxmgr01, the node on which kpxevt runs"),
      W("Every agent node of the domain of the DSM"),
  ],
  explanation=KPXEVT,
  reference="Vantor KPX Command Reference - kpxevt",
  )

Q("em.kpxevt-option-order",
  fact="kpxevt.option-order",
  type="single_answer",
  question="An operator types the following command to send the message QUEUEFULL with the severity "
           "Warning as if it came from ntsrv05, giving the severity first. Does it work?\n"
           "kpxevt -s Warning -n ntsrv05 QUEUEFULL",
  answers=[
      W("No: the node is to be given before the severity"),
      W("No: the text is to stand before the options"),
      R("Yes: the order of -n and -s does not matter"),
      W("No: kpxevt cannot send a message on behalf of another node"),
  ],
  explanation=KPXEVT,
  reference="Vantor KPX Command Reference - kpxevt",
  )

Q("em.kpxevt-test-message",
  type="single_answer",
  question="You want to test a new message record by sending the message DISKTEST with the "
           "severity Warning as if it came from the node ntsrv04. Which command do you run?",
  answers=[
      W("kpxstart -n ntsrv04 DISKTEST"),
      W("awservices send ntsrv04 Warning DISKTEST"),
      W("kpxdisc -s ntsrv04 DISKTEST"),
      R("kpxevt -n ntsrv04 -s Warning DISKTEST"),
  ],
  explanation="kpxevt sends a message from the command line: -n gives the node, -s the severity, "
              "and the text comes last, quoted when it holds blanks. kpxstart starts the management "
              "services, awservices manages the agent services of a node and has no send command, "
              "and kpxdisc runs Auto Discovery.",
  reference="Vantor KPX Command Reference - kpxevt",
  )

Q("em.event-console-all",
  type="single_answer",
  question="Where does Event Management show the messages it receives from nodes, agents and the "
           "kpxevt command?",
  answers=[
      W("In the Node View"),
      W("On the 2-D Map"),
      R("On the Event Console"),
      W("In the Object Browser"),
  ],
  explanation="Every message reaches the Event Console \u2013 whether it comes from kpxevt, from a "
              "program on a node or from the DSM reporting an agent's state change.  Message "
              "records then decide what else happens. The Node View shows agent states, and the "
              "2-D Map and the Object Browser show COR objects, not messages.",
  reference="Vantor KPX Enterprise Management Guide - The Event Console",
  )

EM_FUNCTIONS = (
    "Event Management handles messages: message records match them, message actions say what "
    "to do, and the Event Console shows them.\n"
    "Workload Management runs jobs, grouped in jobsets, started by triggers and held back by "
    "predecessors.\n"
    "Access rules and modes such as WARN belong to Security Management, problem tickets to "
    "Problem Management.")

Q("em.event-management-parts",
  type="multi_answer",
  question="You sort the terms of a training course by function.  Which three of these belong to "
           "Event Management? (Choose three.)",
  answers=[
      R("Message records"),
      W("Jobsets"),
      W("Access rules"),
      R("Message actions"),
      R("The Event Console"),
  ],
  explanation=EM_FUNCTIONS,
  reference="Vantor KPX Enterprise Management Guide - Event Management",
  )

Q("em.workload-parts",
  type="multi_answer",
  question="Which three of these belong to Workload Management? (Choose three.)",
  answers=[
      R("Jobsets"),
      W("Message actions"),
      W("Problem tickets"),
      W("Access modes such as WARN"),
      R("Triggers"),
      R("Predecessors"),
  ],
  explanation=EM_FUNCTIONS,
  reference="Vantor KPX Enterprise Management Guide - Workload Management",
  )

Q("em.unmatched-message",
  type="single_answer",
  question="No message record matches the message QUEUE LENGTH 42 from the node ntsrv07. Does the "
           "message appear on the Event Console?",
  answers=[
      W("No"),
      R("Yes"),
  ],
  explanation="Yes.  Every message reaches the Event Console; a message record only adds actions to "
              "the messages it matches, such as a highlighted DISPLAY, a SEND or a COMMAND. Only a "
              "matching record with SUPPRESS keeps a message off the console.",
  reference="Vantor KPX Online Help - Event Console",
  )

Q("em.kpxevt-options",
  fact="kpxevt.options",
  type="multi_answer",
  question="Which three of these can you give on the command line of kpxevt? (Choose three.)",
  answers=[
      W("The message record that is to handle the message"),
      W("The Event Console that is to show the message"),
      R("The node that the message is to come from"),
      R("The severity of the message"),
      R("The text of the message"),
  ],
  explanation="kpxevt -n node -s severity followed by the text sends a message as if that node had "
              "sent it.  Which record handles it follows from the records' match criteria, and where "
              "it shows follows from their actions, never from the command.",
  reference="Vantor KPX Command Reference - kpxevt",
  )

Q("em.event-console-truths",
  type="multi_answer",
  question="Which three statements about the Event Console are true? (Choose three.)",
  answers=[
      R("A message that no message record matches still appears on it"),
      R("The DISPLAY action can highlight a message on it"),
      R("The state changes of the DSM reach it as messages"),
      W(" It shows the status colour of every folder of the 2-D Map"),
      W("A message kept off it by SUPPRESS still appears there, greyed out"),
  ],
  explanation="Every message that reaches Event Management appears on the Event Console, whether a "
              "record matches it or not, unless a SUPPRESS action keeps it off; DISPLAY can "
              "highlight it, and the DSM sends its state changes there as messages. "
              "Folder colours belong to the 2-D Map of WorldView: the console shows messages only.",
  reference="Vantor KPX Enterprise Management Guide - The Event Console",
  )

KPXEVT_EFFECT = (
    "kpxevt hands a message to Event Management just as a program on the named node would: the "
    "message reaches the Event Console, and every active message record that matches it runs its "
    "actions. It is not an agent state, so the DSM never sees it, and the statuses in the COR, "
    "and with them the icons of the 2-D Map, stay as they were.")

Q("em.kpxevt-icon",
  type="single_answer",
  question="True or false: a test message sent with kpxevt -n ntsrv05 -s Critical DISKTEST changes "
           "the colour of the icon of ntsrv05 on the 2-D Map.",
  answers=[
      W("True"),
      R("False"),
  ],
  explanation=KPXEVT_EFFECT,
  reference="Vantor KPX Command Reference - kpxevt",
  )

Q("em.kpxevt-two-effects",
  type="multi_answer",
  question="You run kpxevt -n ntsrv07 -s Major \"PRINT QUEUE FULL\" on the management server. "
           "Which two things happen? (Choose two.)",
  answers=[
      R("The message PRINT QUEUE FULL reaches the Event Console as a message from ntsrv07"),
      R("Every active message record that matches the message runs its actions"),
      W("The icon of ntsrv07 on the 2-D Map turns orange"),
      W("The DSM opens a problem ticket for ntsrv07"),
  ],
  explanation=KPXEVT_EFFECT,
  reference="Vantor KPX Command Reference - kpxevt",
  )

Q("em.clear-message",
  fact="console.clearing-undoes-nothing",
  type="multi_answer",
  question="A message record for STOCK LOW has run its actions 10 DISPLAY and 20 ALERT stockroom. An "
           "operator then clears the message from the Event Console. Which two statements are true? "
           "(Choose two.)",
  answers=[
      W("The record runs its actions once more"),
      W("The record is deleted together with the message"),
      W("The message is sent again at the next full hour"),
      W("The node that sent STOCK LOW turns green on the 2-D Map"),
      R("The notification that the ALERT sent is not taken back"),
      R("No status of any object changes"),
  ],
  explanation="Clearing a message only removes it from that Event Console. The actions that a record "
              "has run are not taken back and do not run again: the ALERT has notified the stockroom, "
              "and the record stays as it is. A message sets no status, so no icon changes; a status "
              "comes only from the DSM.",
  reference="",
  )

EVENT_PARTS = (
    "Event Management brings every message, those of kpxevt included, to the Event Console. "
    "Its message records match by text pattern (* and ?), node and severity "
    "and run numbered actions such as SEND or SUPPRESS.\n"
    "Jobsets and triggers are Workload Management, calendars Calendar Management, access rules "
    "Security Management, tickets Problem Management.")

Q("em.event-parts",
  type="multi_answer",
  question="Which of these are part of Event Management? (Choose all that apply.)",
  answers=[
      R("Message records"),
      W("Jobsets"),
      R("The Event Console"),
      R("The SUPPRESS action"),
      R("Text patterns with * and ?"),
      W("Access rules"),
  ],
  explanation=EVENT_PARTS,
  reference="Vantor KPX Enterprise Management Guide - Event Management",
  )

Q("em.console-without-cor",
  type="single_answer",
  question="The COR service kpxcor of kpxmgr01 is stopped for a repair, while the event service keeps "
           "running. True or false: messages from the nodes still reach the Event Console.",
  answers=[
      R("True"),
      W("False"),
  ],
  explanation="True. The Event Console gets its messages through the event service, port 7702, not "
              "through the COR. While kpxcor is stopped, WorldView clients cannot open objects of "
              "the COR, but messages go on arriving on the Event Console.",
  reference="Vantor KPX Administrator Guide - Stopping the COR Service",
  )

Q("em.dsm-not-em",
  type="single_answer",
  question="Which of these runs on the management server but belongs to Agent Technology, not to "
           "Enterprise Management?",
  answers=[
      R("The Domain State Manager (DSM)"),
      W("The Event Console"),
      W("Workload Management"),
      W("Calendar Management"),
  ],
  explanation="Enterprise Management is the set of services of the management server for events, "
              "calendars, workload, security and problems; the Event Console belongs to its Event "
              "Management.\n"
              "The DSM runs on the management server too, but it is part of Agent Technology: it "
              "keeps the states that the agents report and applies management policy to them.",
  reference="Vantor KPX Getting Started - Enterprise Management",
  )

Q("em.script-sends-message",
  type="single_answer",
  question="A nightly script on kpxmgr01 copies the orders of the day to the archive. When the copy "
           "fails, the script must tell Event Management, so that a message record can alert the "
           "operator on call. Which command does the script run then?",
  answers=[
      W("kpxstatus"),
      W("kpxstart"),
      R("kpxevt"),
      W("kpxdisc"),
      W("kpxlic"),
      W("awservices"),
  ],
  explanation="kpxevt sends a message to Event Management from the command line or from a script, "
              "with -n for the node, -s for the severity and the text last. kpxstatus lists the "
              "services, kpxstart starts them, kpxdisc runs Auto Discovery, kpxlic adds licence "
              "keys and awservices manages the agent services of a node.",
  reference="Vantor KPX Command Reference - kpxevt",
  )

Q("em.console-two-sources",
  fact="console.messages-not-status",
  type="single_answer",
  question="Which two of these reach the Event Console as messages? (Choose two.)",
  answers=[
      W("A change of colour of a folder on the 2-D Map"),
      R("A message sent with kpxevt from the command line"),
      R("A message that a program on the print server prn01 sends to Event Management"),
      W("A new property value typed into the Object Browser"),
  ],
  explanation="The Event Console shows messages: those that programs on the nodes send to Event "
              "Management, those sent with kpxevt from a command line or a script, and every other "
              "message that Event Management receives. The colours of the 2-D Map and the property "
              "values of the Object Browser come from the COR and are no messages.",
  reference="Vantor KPX Online Help - Event Console",
  )

Q("em.kpxevt-event-service",
  type="single_answer",
  question="Which service of the management server receives the messages that kpxevt sends?",
  answers=[
      W("The COR service kpxcor"),
      R("The event service"),
      W("The Domain State Manager"),
      W("The agent ORB aws_orb"),
  ],
  explanation="kpxevt hands its message to the event service of the management server, port 7702, "
              "and Event Management matches it against its message records. kpxcor serves the COR "
              "on 7701, the DSM keeps agent states on 7703, and aws_orb runs on the agent nodes, on "
              "7704.",
  reference="Vantor KPX Administrator Guide - Management Services",
  )

Q("em.which-function-messages",
  fact="em.event-management-function",
  type="single_answer",
  question="Which function of Enterprise Management matches the messages with message records and runs "
           "their actions?",
  answers=[
      W("Calendar Management"),
      R("Event Management"),
      W("Workload Management"),
      W("Problem Management"),
      W("Security Management"),
  ],
  explanation="Enterprise Management has five functions:\n"
              "Event Management matches messages with records and runs their actions,\n"
              "Calendar Management keeps calendars,\n"
              "Workload Management starts jobs,\n"
              "Security Management guards assets,\n"
              "Problem Management keeps problem tickets.\n"
              "The Event Console belongs to Event Management.",
  reference="Vantor KPX Enterprise Management Guide",
  )

Q("em.which-function-calendars",
  fact="em.calendar-management-function",
  type="single_answer",
  question="Which function of Enterprise Management keeps the named days and hours that message records, "
           "jobs and rules of policy can name?",
  answers=[
      W("Event Management"),
      W("Security Management"),
      W("Workload Management"),
      R("Calendar Management"),
  ],
  explanation="Calendar Management keeps the calendars, each a named set of days and hours that records, "
              "jobs and rules can name. Workload Management starts jobs and Event Management handles messages.",
  reference="Vantor KPX Enterprise Management Guide",
  )

Q("em.kpxevt-node-severity",
  type="single_answer",
  question="Which command sends the test message TESTMSG to Event Management as if it came from the node "
           "ntsrv05 with the severity Critical?",
  answers=[
      W("kpxevt -s ntsrv05 -n Critical TESTMSG"),
      W("kpxdsm -n ntsrv05 -s Critical TESTMSG"),
      R("kpxevt -n ntsrv05 -s Critical TESTMSG"),
      W("awservices -n ntsrv05 -s Critical TESTMSG"),
  ],
  explanation="kpxevt sends a message as if the node named with -n had sent it, with the severity named "
              "with -s and the text last.\n"
              "kpxdsm works on the DSM and awservices on the agent services of a node; neither sends "
              "messages.",
  reference="Vantor KPX Command Reference - kpxevt -- sends a message to Event Management",
  )
