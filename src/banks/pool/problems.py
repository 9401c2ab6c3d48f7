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
      W("A Business Process View that holds ntsrv05"),
      W("Nothing more, since the DSM opens a ticket by itself for every Critical state"),
      R("A message record that matches the DSM's message about the state change and has an ALERT "
        "action"),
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
    "Problem Management keeps problem tickets.\n"
    "An operator can open one by hand,\n"
    "after a phone call for instance,\n"
    "and the ALERT action of a message record\n"
    "can open one when it notifies a person.\n"
    "A ticket stays open\n"
    "until someone closes it:\n"
    "it does not close itself\n"
    "when the fault is fixed\n"
    "or its message stops.")

Q("em.ticket-stays-open-2",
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
  type="multi_answer",
  question="A help desk is moving its fault records to Problem Management.  Which three statements "
           "about problem tickets are true? (Choose three.)",
  answers=[
      R("An operator can open a ticket by hand"),
      W("A ticket closes itself when its message stops coming"),
      R("The ALERT action of a message record can open a ticket"),
      R("A ticket stays open until someone closes it"),
  ],
  explanation=TICKETS,
  reference="Vantor KPX Enterprise Management Guide - Problem Tickets",
  )

Q("em.ticket-by-hand",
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

Q("em.alert-ticket",
  type="single_answer",
  question="The help desk of the Finance & Payroll team wants to be told, and to have a problem "
           "ticket, whenever the message PAYROLL RUN FAILED arrives.\n"
           "Which message action do you add to the record for this message?",
  answers=[
      R("ALERT"),
      W("SEND"),
      W("DISPLAY"),
      W("COMMAND"),
  ],
  explanation="ALERT notifies a person and can open a problem ticket in Problem Management, so one "
              "ALERT action meets both wishes of the help desk.  The ticket keeps the problem on "
              "record until someone closes it, even after the message has scrolled off the "
              "console.\n"
              "SEND only copies the message to another node's Event Console, DISPLAY only shows it, "
              "highlighted if you like, and COMMAND runs a command; none of them reaches a person "
              "or opens a ticket. They may still stand before the ALERT in the same record, since "
              "the actions run in the order of their numbers.",
  reference="Vantor KPX Enterprise Management Guide - The ALERT Action",
  )

Q("em.ticket-from-message",
  type="single_answer",
  question="You want a problem ticket to be opened automatically whenever the message BACKUP "
           "FAILED reaches Event Management. How do you do it?",
  answers=[
      W("Give the message record that matches the message a SEND action"),
      W("Write a management policy rule for the message and run kpxdsm -reload"),
      R("Give the message record that matches the message an ALERT action"),
      W("Have a DISPLAY action show the message highlighted on the Event Console"),
  ],
  explanation="Problem tickets are opened by hand in Problem Management or by the ALERT action of "
              "a message record, which notifies a person and can open a ticket.\n"
              "SEND only copies the message to the Event Console of another node, and DISPLAY shows "
              "it. Management policy belongs to the DSM and maps agent states to object status; it "
              "does not act on messages.",
  reference="Vantor KPX Enterprise Management Guide - Problem Management",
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

Q("em.who-opens-tickets",
  type="multi_answer",
  question="Which two of these can open a problem ticket? (Choose two.)",
  answers=[
      W("The DSM, when an object turns Critical"),
      W("The SEND action of a message record"),
      W("A trigger of Workload Management"),
      W("A rule of management policy"),
      R("An operator, by hand in Problem Management"),
      R("The ALERT action of a message record"),
  ],
  explanation="Tickets are opened by hand in Problem Management or by an ALERT action, which "
              "notifies a person and can open one; either way a ticket stays open until someone "
              "closes it. The DSM only reports state changes as messages, SEND copies a message to "
              "another console, triggers start jobs, and policy rules map states to statuses.",
  reference="",
  )

Q("em.where-tickets",
  type="single_answer",
  question="Where do operators see the open problem tickets and close a ticket once its problem "
           "is solved?",
  answers=[
      W("On the Event Console"),
      W("In the Node View"),
      R("In Problem Management"),
      W("In the Object Browser"),
  ],
  explanation="Problem tickets are kept by Problem Management, whether an operator opened them by "
              "hand or an ALERT action did, and a ticket stays open there until someone closes it. "
              "The Event Console shows messages, the Node View the states of one node's agents, and "
              "the Object Browser the classes and objects of the COR.",
  reference="Vantor KPX Enterprise Management Guide - Problem Tickets",
  )

Q("em.ticket-phone-call",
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
      W("In an access rule of Security Management"),
      W("In a calendar of Calendar Management"),
      R("In a problem ticket of Problem Management"),
  ],
  explanation="A problem ticket of Problem Management records a fault; an operator opens it by hand "
              "or an ALERT action opens it, and it stays open until someone closes it. Message "
              "records say what to do with messages, jobsets group jobs, access rules guard assets "
              "and calendars hold days and hours.",
  reference="Vantor KPX Enterprise Management Guide - Problem Management",
  )
