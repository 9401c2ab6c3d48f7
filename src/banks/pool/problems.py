# Problem Management
#
# Problem tickets: who opens them, where they are kept and what closes them.
#
# "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

Q("em.ticket-stays-open",
  type="single_answer",
  question="The ALERT action of a message record opens a problem ticket whenever the message QA DB DOWN "
           "arrives. During the night QA DB DOWN arrives three times, and nobody works in Problem "
           "Management. How many of these tickets are open in the morning?",
  answers=[
      W("One: the later messages are added to the first ticket"),
      R("Three, one for each message that the record matched"),
      W("One, since the three messages come from the same node"),
      W("None, since no operator was there to take them on"),
  ],
  explanation="An ALERT action notifies a person and opens a ticket each time its record matches a "
              "message, so three messages give three tickets; Problem Management does not merge "
              "them by text or node, and each stays open until someone closes it. Whoever works on "
              "the fault in the morning closes the two duplicates by hand.",
  reference="Vantor KPX Enterprise Management Guide - Problem Tickets",
  clue="Quality Assurance",
  )

Q("em.agent-problem-ticket",
  type="single_answer",
  question="The operators want a problem ticket to be opened automatically whenever the system agent "
           "of ntsrv05 finds a disk over its threshold. What must be in place, besides the agent "
           "and the DSM?",
  answers=[
      W("An ALERT action in the management policy that the DSM loads"),
      W("A threshold in the Agent View that names Problem Management"),
      R("A message record that matches the DSM's message about the state change and has an ALERT "
        "action"),
      W("A Business Process View that holds ntsrv05"),
      W("Nothing more, since the DSM opens a ticket by itself for every Critical state"),
  ],
  explanation="The agent reports the new state to the DSM through the agent ORB. The DSM applies "
              "policy, updates the status of the object of ntsrv05 in the COR and sends the state "
              "change to Event Management as a message.  From there on it is an ordinary message: "
              "it reaches the Event Console, and a message record that matches it can act on it.\n"
              "A ticket is opened by hand in Problem Management or by the ALERT action of a message "
              "record, so the record with ALERT is what is missing.\n"
              "Policy rules map attribute states to statuses and hold no message actions, a "
              "threshold only decides when the state changes, a Business Process View only shows "
              "the worst status of its members, and the DSM opens no tickets.",
  reference="Vantor KPX Enterprise Management Guide - Problem Management",
  )

# Explanations shared word for word by two questions each.
TICKETS = (
    "Problem Management keeps problem tickets,\n"
    "each with a number of its own.\n"
    "An operator can open one by hand,\n"
    "after a phone call,\n"
    "and the ALERT action of a message record\n"
    "can open one when it notifies a person.\n"
    "A ticket stays open until someone closes it:\n"
    "it does not close itself\n"
    "when the fault is fixed\n"
    "or its message stops.")

Q("em.ticket-stays-open-2",
  fact="ticket.stays-open",
  type="single_answer",
  question="An ALERT action opened a problem ticket when the message DISK FULL arrived from "
           "ntsrv07. The disk has since been cleaned up and the message no longer comes. What "
           "happens to the ticket?",
  answers=[
      W("Problem Management closes it as soon as the message stops"),
      R("It stays open until someone closes it"),
      W("The DSM closes it when the state of the disk is Normal again"),
      W("It is closed when the message is removed from the Event Console"),
  ],
  explanation=TICKETS,
  reference="Vantor KPX Enterprise Management Guide - Problem Tickets",
  )

Q("em.ticket-truths",
  fact=("ticket.kept-in-problem-management", "ticket.numbered"),
  type="multi_answer",
  question="A help desk is moving its fault records to Problem Management.  Which three statements "
           "about problem tickets are true? (Choose three.)",
  answers=[
      R("Problem Management keeps them, whoever opened them"),
      W("The SEND action of a message record can open one"),
      R("Problem Management gives each one a number of its own"),
      R("The ALERT action that opens one also notifies a person"),
  ],
  explanation=TICKETS,
  reference="Vantor KPX Enterprise Management Guide - Problem Tickets",
  )

Q("em.ticket-by-hand",
  fact="ticket.opened-by-hand",
  type="single_answer",
  question="Problem tickets can be opened only by the ALERT action of a message record. True or "
           "false?",
  answers=[
      R("False"),
      W("True"),
  ],
  explanation="False. The ALERT action can open a problem ticket when it notifies a person, but an "
              "operator can also open a ticket by hand in Problem Management, for instance after a "
              "phone call from a user.",
  reference="Vantor KPX Enterprise Management Guide - Problem Management",
  )

Q("em.closed-ticket-kept",
  fact="ticket.closed-kept",
  type="single_answer",
  question="The help desk of the Finance & Payroll team closed the problem ticket for last week's "
           "failed payroll run.\n"
           "Today an auditor asks what was done about that fault. Where does the help desk find the "
           "notes of the ticket?",
  answers=[
      R("In the closed ticket itself, which Problem Management keeps"),
      W("Nowhere: closing a ticket deletes it, its notes included"),
      W("On the Event Console of the management server, next to the message PAYROLL RUN FAILED"),
      W("In the message record whose ALERT action opened the ticket"),
  ],
  explanation="Closing a problem ticket does not delete it.  Problem Management keeps closed tickets "
              "with everything they hold: the node concerned, the description, the time the ticket "
              "was opened and by whom, and the notes that the operators added while they worked on "
              "the fault.\n"
              "So the help desk opens the closed ticket in Problem Management and reads its notes. "
              "The Event Console shows messages, which scroll off in time, and a message record "
              "holds only match criteria and actions; neither keeps any record of the work done on "
              "a fault.",
  reference="Vantor KPX Enterprise Management Guide - Problem Tickets",
  )

Q("em.alert-names-whom",
  fact="alert.names-whom",
  type="single_answer",
  question="A message record for BACKUP FAILED must alert the backup operators and nobody else. "
           "Where is it said whom the ALERT action notifies?",
  answers=[
      W("In the ticket, which Problem Management sends to every operator"),
      W("On the Event Console of each operator, where the message is highlighted"),
      R("In the ALERT action itself, which names the person or group to notify"),
      W("In a management policy rule for the message, loaded with kpxdsm -reload"),
  ],
  explanation="Each ALERT action names whom it notifies, a person or a group, as in 30 ALERT "
              "backupops, and it can open a problem ticket for the fault.\n"
              "The Event Console shows the message to whoever watches it, a ticket records a fault "
              "but notifies nobody, and management policy does not act on messages.",
  reference="Vantor KPX Enterprise Management Guide - The ALERT Action",
  )

Q("em.problem-tickets",
  type="multi_answer",
  question="Which three of these does a problem ticket of Problem Management hold? (Choose three.)",
  answers=[
      W("The thresholds of the agents of the node concerned"),
      R("The node that the problem concerns"),
      W("The .kpol rule that set the status of the node"),
      W("The colour of the node's icon on the 2-D Map"),
      R("The notes that operators add while they work on it"),
      R("The time at which it was opened"),
  ],
  explanation="A problem ticket is the record of one fault in Problem Management: it holds the node "
              "concerned, a description, the time it was opened and by whom, and the notes that "
              "operators add while they work on it.\n"
              "Thresholds belong to the agent nodes, rules to the DSM, and the colour of an icon to "
              "the status in the COR.",
  reference="Vantor KPX Enterprise Management Guide - Problem Tickets",
  )

Q("em.ticket-no-object",
  fact="ticket.no-cor-object",
  type="multi_answer",
  question="Which two statements about problem tickets are true? (Choose two.)",
  answers=[
      W("Each ticket appears as an icon next to its node on the 2-D Map"),
      W("Closing a ticket turns the icon of its node green"),
      W("A Business Process View shows the worst ticket of its members"),
      W("The DSM opens one when an object turns Critical"),
      R("A ticket is no managed object and has no icon in WorldView"),
      R("Opening or closing a ticket changes no status in the COR"),
  ],
  explanation="Problem tickets are kept by Problem Management, not in the COR: a ticket is no managed "
              "object, has no icon and no status, and opening or closing one changes no status. The "
              "status of a node comes only from the DSM, and views and folders show the worst status "
              "of their members. The DSM opens no tickets.",
  reference="",
  )

Q("em.ticket-closed",
  fact="ticket.closed-kept",
  type="single_answer",
  question="An operator closes the problem ticket for DISK FULL on ntsrv07 once the disk has been "
           "cleaned up. What becomes of the ticket?",
  answers=[
      W("Problem Management deletes it at once, with its notes"),
      W("It is moved to the Event Console as a message"),
      R("Problem Management keeps it, closed, with its notes"),
      W("It is deleted at the next run of Auto Discovery"),
  ],
  explanation="Closing a ticket does not delete it: Problem Management keeps closed tickets with the "
              "node, the description, the times and the notes the operators added, so the history of "
              "a fault can be read later. Tickets are no messages and never move to the Event "
              "Console, and neither Auto Discovery nor the DSM deletes or closes them.",
  reference="Vantor KPX Enterprise Management Guide - Problem Tickets",
  )

Q("em.ticket-phone-call",
  fact="ticket.opened-by-hand",
  type="single_answer",
  question="A user phones the help desk: the file server fs02 keeps refusing logons, yet no message "
           "about it has reached the Event Console. How does the help desk get a problem ticket "
           "for the fault?",
  answers=[
      W("It cannot: only the ALERT action of a message record opens tickets"),
      W("The DSM opens one as soon as the object of fs02 turns red"),
      W("It waits until a message about fs02 arrives and an ALERT action opens one"),
      R("An operator opens a ticket by hand in Problem Management"),
  ],
  explanation=TICKETS,
  reference="Vantor KPX Enterprise Management Guide - Problem Tickets",
  )

Q("em.function-problem",
  type="single_answer",
  question="Every fault must be recorded and followed up until someone confirms that it has been "
           "dealt with, whether a message reported it or a user phoned it in. Where is such a "
           "fault kept?",
  answers=[
      W("In a message record of Event Management"),
      W("In a jobset of Workload Management"),
      R("In a problem ticket of Problem Management"),
      W("In an access rule of Security Management"),
      W("In a calendar of Calendar Management"),
  ],
  explanation="A problem ticket of Problem Management records a fault; an operator opens it by hand "
              "or an ALERT action opens it, and it stays open until someone closes it. Message "
              "records say what to do with messages, jobsets group jobs, access rules guard assets "
              "and calendars hold days and hours.",
  reference="Vantor KPX Enterprise Management Guide - Problem Management",
  )
