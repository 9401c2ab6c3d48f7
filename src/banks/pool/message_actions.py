# Message actions and tokens
#
# DISPLAY, SEND, COMMAND, ALERT and SUPPRESS, the order in which actions run, and the tokens that
# stand for parts of a message.
#
# "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

# --- Tokens ---------------------------------------------------------------------------------------

Q("em.token-character",
  type="single_answer",
  question="In a message action, a token stands for a part of the message, such as the node that "
           "sent it or the first word of its text. With which character does every token begin?",
  answers=[
      W("$"),
      W("%"),
      W("#"),
      W("*"),
      R("&"),
  ],
  explanation="Every token begins with an ampersand, followed by a name such as NODE, USER or TEXT "
              "or by the number of a word of the message text.\n"
              "The * and the ? are the wildcards of a text pattern, not tokens, and $, % and # "
              "mean nothing special in a message action.",
  reference="Vantor KPX Enterprise Management Guide - Tokens",
  clue="Wildcards * and ? are for patterns.",
  )

Q("em.token-severity",
  type="single_answer",
  question="A COMMAND action passes the severity of the message to a script that decides whom to "
           "call.  Name the token you write in the command.",
  answers=[
      R("&SEVERITY"),
      W("&NODE"),
      W("&USER"),
      W("&TEXT"),
      W("&TIME"),
  ],
  explanation="&NODE stands for the node that sent the message.\n"
              "&USER stands for the user named in the message.\n"
              "&TEXT stands for the whole message text.\n"
              "&TIME stands for the time of the message.\n"
              "\n"
              "&SEVERITY stands for the severity of the message, so the script receives Critical, "
              "Warning or whatever severity the message has.",
  reference="Vantor KPX Enterprise Management Guide - Tokens",
  )

Q("em.token-second-word",
  type="single_answer",
  question="The message BACKUP FAILED ON TAPE2 matches a record whose COMMAND action holds the token "
           "&2. What does the token stand for here?",
  answers=[
      W("BACKUP"),
      W("TAPE2"),
      W("The second action of the record"),
      R("FAILED"),
  ],
  explanation="&1 is the first word of the message text and &2 the second one.",
  reference="Vantor KPX Enterprise Management Guide - Tokens",
  )

# --- The actions ----------------------------------------------------------------------------------

Q("em.message-actions",
  type="multi_answer",
  question="Which three of these are message actions that a message record of Event Management "
           "can run? (Choose three.)",
  answers=[
      R("COMMAND"),
      W("REBOOT"),
      W("DISCOVER"),
      R("SEND"),
      W("POLICY"),
      R("ALERT"),
  ],
  explanation="A message record says which messages it matches; its message actions, numbered and "
              "run in order, say what to do with them:\n"
              "DISPLAY shows the message on the Event Console, highlighted if you wish.\n"
              "SEND puts a copy on the Event Console of another node.\n"
              "COMMAND runs a command.\n"
              "ALERT notifies a person and can open a problem ticket.\n"
              "SUPPRESS keeps the message off the console.\n"
              "There is no REBOOT action:  a restart is a COMMAND that runs a restart command.\n"
              "Discovery is done by kpxdisc in WorldView,\n"
              "and policy is loaded by the DSM of Agent Technology;\n"
              "neither is an action of a message record.\n"
              "Actions may use tokens for parts of the message.",
  reference="Vantor KPX Enterprise Management Guide - Message Actions",
  )

Q("em.renumber-actions",
  fact="actions.run-by-number",
  type="single_answer",
  question="A message record has the actions 10 DISPLAY, 20 ALERT oncall and 30 COMMAND "
           "restart_db. The database must be restarted before the person on call is notified. "
           "What do you change?",
  answers=[
      W("Nothing, since all the actions of a record run at the same time"),
      W("Give the COMMAND action the severity Critical"),
      R("Renumber the COMMAND action so that it comes before ALERT, as 15 for instance"),
      W("Put ALERT in a jobset that names COMMAND as its predecessor"),
  ],
  explanation="The actions of a message record are numbered and run in the order of their "
              "numbers, whatever the order in which they were entered.\n"
              "Giving COMMAND a number between 10 and 20, such as 15, makes it run after DISPLAY "
              "and before ALERT.  Actions have no severity of their own, and predecessors belong "
              "to the jobs of Workload Management.",
  reference="Vantor KPX Enterprise Management Guide - Message Actions",
  )

Q("em.suppress-others-run",
  fact="suppress.other-actions-run",
  type="single_answer",
  question="A message record for BACKUP STEP* has these actions. What happens when the message BACKUP "
           "STEP 3 OK arrives?\n"
           "10 COMMAND log_step.sh\n"
           "20 SUPPRESS\n"
           "30 ALERT backupops",
  answers=[
      W("Nothing: SUPPRESS cancels the other actions of the record"),
      R("log_step.sh runs and backupops is alerted, while the message stays off the Event Console"),
      W("Only log_step.sh runs, since SUPPRESS stops the actions numbered after it"),
      W("The message is shown, since SUPPRESS cannot stand between other actions"),
  ],
  explanation="SUPPRESS only keeps the messages its record matches off the Event Console; it cancels "
              "none of the record's other actions.  So the COMMAND runs, then the message is kept off "
              "the console, and the ALERT still notifies backupops, in the order of the numbers.",
  reference="Vantor KPX Enterprise Management Guide - Message Actions",
  )

Q("em.send-other-console",
  type="single_answer",
  question="The node ntsrv04 sends the message BACKUP FAILED.\n"
           "A message record for BACKUP* on ntsrv04 has one action: SEND to kpxmgr02.\n"
           "An operator watches the Event Console of kpxmgr02.\n"
           "What does this operator see?",
  answers=[
      R("A copy of BACKUP FAILED on the Event Console of kpxmgr02"),
      W("Nothing, because SEND only returns the message to the Event Console of the node that sent "
        "it, which is ntsrv04 here"),
      W("A problem ticket for the failed backup, opened in Problem Management"),
      W("BACKUP FAILED, as soon as the WorldView icon of ntsrv04 has turned red"),
  ],
  explanation="SEND puts a copy of the message on the Event Console of another node, here "
              "kpxmgr02, so its operator sees BACKUP FAILED there.  The original still reaches the "
              "Event Console of the management server, as every message does.\n"
              "SEND opens no ticket (that is ALERT), does not wait for WorldView, and never returns "
              "a message to the node it came from.",
  reference="Vantor KPX Enterprise Management Guide - The SEND Action",
  )

Q("em.display-highlight",
  type="single_answer",
  question="Operators must not overlook Critical messages from the database servers among the many "
           "others on the Event Console. Which message action makes them stand out?",
  answers=[
      R("DISPLAY, highlighted"),
      W("SEND"),
      W("SUPPRESS"),
      W("COMMAND"),
  ],
  explanation="DISPLAY shows the matching message on the Event Console and can highlight it, so a "
              "record for Critical messages from the database servers with a highlighted DISPLAY "
              "makes them stand out.\n"
              "SEND copies a message to another node's console, SUPPRESS keeps it off the console, "
              "and COMMAND runs a command without changing how the message looks.",
  reference="Vantor KPX Online Help - Message Record Window",
  )

Q("em.suppress-flood",
  fact="suppress.keeps-off-console",
  type="single_answer",
  question="A backup program sends the harmless message BACKUP STEP OK every minute, and the Event "
           "Console is flooded with it. What is the best way to stop the flood?",
  answers=[
      W("Stop the Enterprise Management services with kpxstop"),
      R("Add a message record for BACKUP STEP OK with the action SUPPRESS"),
      W("Add a message record for BACKUP STEP OK with the action DISPLAY"),
      W("Remove the backup server from the domain of the DSM"),
  ],
  explanation="SUPPRESS keeps matching messages off the Event Console, so only this harmless message "
              "disappears.  kpxstop would stop every Enterprise Management service, DISPLAY would "
              "show the message anyway, and the DSM's domain concerns agent states, not messages "
              "from a backup program.",
  reference="Vantor KPX Enterprise Management Guide - Suppressing Messages",
  )

Q("em.command-kpxadmin",
  type="single_answer",
  question="A COMMAND action runs a script that copies a log file to a protected share. The script "
           "works when you run it yourself, but fails with a rights error when the action runs it. "
           "What is the most likely cause?",
  answers=[
      W("COMMAND actions run single programs, not scripts"),
      R("The action runs under the service account kpxadmin, which has no rights on the share"),
      W("The action runs on the node that sent the message, which cannot reach the share"),
      W("The message record names no calendar, so its actions run with reduced rights"),
  ],
  explanation="COMMAND actions run, like the management services, under the service account kpxadmin "
              "that Setup created.  If kpxadmin has no rights on the share, the copy fails although it "
              "works under your own account: give kpxadmin the rights it needs. The action runs scripts "
              "as well as programs, on the management server; a calendar only sets when a record acts.",
  reference="Vantor KPX Administrator Guide - Service Accounts",
  )

Q("em.actions-on-console",
  type="multi_answer",
  question="Which two message actions put a message on an Event Console? (Choose two.)",
  answers=[
      R("DISPLAY"),
      W("SUPPRESS"),
      R("SEND"),
      W("COMMAND"),
  ],
  explanation="DISPLAY shows the message on the Event Console, highlighted if you wish.\u00a0\n"
              "SEND puts a copy of it on the Event Console of another node, for instance the "
              "console of a second operator.\n"
              "\n"
              "SUPPRESS does the opposite and keeps the message off the console, which helps "
              "against harmless messages that arrive every minute.  COMMAND runs a command, for "
              "example to restart a service, and shows nothing by itself.\n"
              "ALERT, not offered here, notifies a person and can open a problem ticket.",
  reference="Vantor KPX Enterprise Management Guide - Message Actions",
  )

Q("em.each-record-acts",
  fact="record.each-runs-own-actions",
  type="single_answer",
  question="Two message records match the message DB DOWN from db01. One has the single action "
           "SUPPRESS, the other a COMMAND action that restarts the database. Does the COMMAND run?",
  answers=[
      W("No"),
      R("Yes"),
  ],
  explanation="Yes.  Every active message record that matches a message runs its own actions, and "
              "records have no priority over one another: the first keeps DB DOWN off the Event Console, "
              "the second restarts the database. SUPPRESS acts only for its own record.",
  reference="Vantor KPX Enterprise Management Guide - Message Actions",
  )

Q("em.two-records-both-act",
  type="single_answer",
  question="Two message records match the message DB DOWN from db01. Record A has the action "
           "DISPLAY, highlighted; record B has the action COMMAND restart_db. What happens?",
  answers=[
      R("The message is shown highlighted, and restart_db runs"),
      W("Record A acts and record B does not, since A was defined first"),
      W("Only record B acts, since COMMAND takes precedence over DISPLAY"),
      W(" Neither acts until one of the two records is removed"),
      W("Event Management asks the operator which record to apply"),
  ],
  explanation="Event Management checks a message against every active message record, and each "
              "record that matches runs its own actions in the order of their numbers; one "
              "record\u2019s actions never hold back those of another. A shows DB DOWN highlighted on "
              "the Event Console, and B runs restart_db under the account kpxadmin.",
  reference="Vantor KPX Enterprise Management Guide - Matching Messages",
  )

Q("em.send-then-suppress",
  fact="suppress.own-console-only",
  type="single_answer",
  question="A message record on kpxmgr01 has the actions 10 SEND kpxmgr02 and 20 SUPPRESS. On which "
           "Event Console does the message that it matches appear?",
  answers=[
      W("On both consoles"),
      W("On the console of kpxmgr01 only"),
      R("On the console of kpxmgr02 only"),
      W(" On neither console"),
      W("On the console of kpxmgr01, highlighted"),
  ],
  explanation="SUPPRESS keeps the message off the Event Console of the server that holds the record, "
              "kpxmgr01; it takes back nothing that another action did. SEND has already put a copy on "
              "the console of kpxmgr02, where it stays. Highlighting is the work of DISPLAY.",
  reference="Vantor KPX Enterprise Management Guide - Message Actions",
  )

Q("em.alert-argument",
  fact="alert.names-whom",
  type="single_answer",
  question="The message record for BACKUP FAILED* has the actions 10 DISPLAY and 30 ALERT backupops. "
           "What does backupops name?",
  answers=[
      R("The person or group that the alert notifies"),
      W("The node on whose Event Console the message is shown"),
      W("The script that the action runs on the management server"),
      W("The calendar that limits when the alert is sent"),
      W("The job that the alert starts in Workload Management"),
  ],
  explanation="ALERT notifies the person or group it names and opens a problem ticket, so \"30 ALERT "
              "backupops\" tells the backup operators. SEND names a node, COMMAND a script; a calendar "
              "belongs to the record as a whole, and jobs are started by triggers.",
  reference="",
  )

Q("em.design-qa-db-down",
  type="single_answer",
  question="Whenever the message QA DB DOWN arrives, the operators want it highlighted on their "
           "Event Console, a copy on the console of the night shift on kpxmgr02, and a problem "
           "ticket for the database administrator. Which message record does all of this?",
  answers=[
      W("Actions 10 SUPPRESS, 20 SEND to kpxmgr02, 30 ALERT to the database administrator"),
      W("Actions 10 DISPLAY highlighted, 20 SEND to the database administrator, 30 DISPLAY on "
        "kpxmgr02"),
      R("Actions 10 DISPLAY highlighted, 20 SEND to kpxmgr02, 30 ALERT to the database "
        "administrator"),
      W("None: a management policy rule for the message, loaded with kpxdsm -reload"),
  ],
  explanation="DISPLAY, highlighted, shows the message on the Event Console so that it stands out. "
              "SEND puts a copy of it on the Event Console of another node, here kpxmgr02 for the "
              "night shift. ALERT notifies a person, the database administrator, and can open a "
              "problem ticket.\n"
              "One record can hold all three actions; they run in the order of their numbers.\n"
              "SUPPRESS would keep the message off the operators' console. SEND goes to the console "
              "of a node, not to a person, DISPLAY cannot reach the console of another node, and "
              "neither opens a ticket. A management policy rule maps the states of "
              "agent attributes to statuses and never acts on a message such as \"QA DB DOWN\".",
  reference="",
  )

SUPPRESS = (
    "SUPPRESS keeps the messages that its record matches off the Event Console. It acts only on "
    "messages that meet every criterion of the record, so the text pattern decides what disappears: "
    "BACKUP* matches BACKUP FAILED as well as BACKUP STEP OK, while BACKUP STEP* matches only the "
    "step messages.\n"
    "SUPPRESS does not cancel the other actions of its record. They all run in the order of their "
    "numbers, so a COMMAND action still runs its script, whether its number is lower or higher.\n"
    "Renumbering the actions or restarting the services with kpxstop and kpxstart changes none of "
    "this, and a calendar would only limit the hours in which BACKUP FAILED disappears.")

Q("em.suppress-command-runs",
  type="single_answer",
  question="A backup program sends BACKUP STEP 4 OK every few minutes. The message record for "
           "BACKUP STEP* has two actions: 10 COMMAND log_step.sh and 20 SUPPRESS. What happens when "
           "the message arrives?",
  answers=[
      W("Nothing runs, because SUPPRESS cancels the other actions of the record"),
      W("The message appears on the Event Console, because COMMAND runs before SUPPRESS"),
      W("log_step.sh does not run, and the message appears on the Event Console"),
      R("log_step.sh runs, and the message does not appear on the Event Console"),
  ],
  explanation=SUPPRESS,
  reference="Vantor KPX Enterprise Management Guide - Suppressing Messages",
  )

DISPLAY_SEND = (
    "DISPLAY shows the message on the Event Console of the server that holds the record, "
    "highlighted if the action says so, and SEND puts a copy on the Event Console of the server it "
    "names, where the copy is only shown: that server's records do not act on it. The actions of a "
    "record all run, in the order of their numbers.")

Q("em.display-send-read",
  fact="send.copy-to-console",
  type="single_answer",
  question="The message record for CLUSTER FAILOVER* on kpxmgr01 has the actions 10 DISPLAY "
           "highlighted and 20 SEND kpxmgr02. The message CLUSTER FAILOVER NODE B reaches kpxmgr01. "
           "What happens?",
  answers=[
      W("It moves to the Event Console of kpxmgr02 and leaves that of kpxmgr01"),
      W("It is shown highlighted on kpxmgr01 only, because a record runs only its first action"),
      W("It is shown on kpxmgr01, but SEND fails, since it passes messages to agent nodes, not to servers"),
      W("The person on call at kpxmgr02 is notified, and a problem ticket is opened"),
      R("It is shown highlighted on the Event Console of kpxmgr01, and a copy goes to the Event "
        "Console of kpxmgr02"),
  ],
  explanation=DISPLAY_SEND,
  reference="Vantor KPX Enterprise Management Guide - Message Actions",
  )

Q("em.suppress-too-wide",
  type="single_answer",
  question="To stop a flood of BACKUP STEP OK messages, a colleague gave the message record for "
           "BACKUP* the action SUPPRESS. Since then the message BACKUP FAILED no longer reaches the "
           "Event Console either. How do you put this right?",
  answers=[
      W("Give SUPPRESS the number 99, so that it runs after every other action"),
      R("Narrow the text pattern of the record to BACKUP STEP*"),
      W("Have the record name the calendar NIGHTS"),
      W("Stop and start the services with kpxstop and kpxstart"),
  ],
  explanation=SUPPRESS,
  reference="Vantor KPX Enterprise Management Guide - Suppressing Messages",
  )

Q("em.send-copy-not-matched",
  fact="send.copy-not-matched",
  type="single_answer",
  question="The message record for DB REPLICA LOST on kpxmgr01 has the actions 10 DISPLAY highlighted "
           "and 20 SEND kpxmgr02. kpxmgr02 holds a record for DB* with an ALERT action. What happens on "
           "kpxmgr02 when the copy arrives?",
  answers=[
      R("The copy shows on its Event Console & no record of kpxmgr02 acts on it"),
      W("The copy shows highlighted & the ALERT of kpxmgr02 runs"),
      W("The ALERT of kpxmgr02 runs, but the copy stays off its console"),
      W("Nothing: a copy shows only on the console of the server that holds the record"),
      W("The copy replaces the original, which leaves the console of kpxmgr01"),
      W("kpxmgr02 sends the copy back to kpxmgr01"),
  ],
  explanation=DISPLAY_SEND,
  reference="Vantor KPX Enterprise Management Guide - DISPLAY & SEND Actions",
  )

ACTIONS = (
    "A message record names the messages it matches (text pattern, node, severity) and lists the "
    "message actions to run for each of them, in the order of their numbers:\n"
    "DISPLAY shows the message on the Event Console, highlighted if you wish, and SEND puts a copy "
    "on the Event Console of another server, such as kpxmgr02.\n"
    "COMMAND runs a command or a script under kpxadmin at once, without waiting for an operator.\n"
    "ALERT notifies a person and can open a problem ticket, which stays open until someone closes "
    "it.\n"
    "SUPPRESS keeps the message off the Event Console.\n"
    "A trigger is no message action but starts a job of Workload Management, and the DSM's policy "
    "only maps agent states to status.")

Q("em.actions-copy-branch",
  type="single_answer",
  question="The branch office watches the Event Console of kpxmgr02. It must see every message BACKUP "
           "FAILED that the node ntsrv05 sends to kpxmgr01. What do you set up on kpxmgr01?",
  answers=[
      W("Nothing, since every message reaches the Event Console of every server"),
      R("A message record for BACKUP FAILED from the node ntsrv05 with a SEND action whose target is "
        "the management server kpxmgr02"),
      W("A message record for BACKUP FAILED with an ALERT action for the operators of the branch"),
      W("A trigger of Workload Management that starts a job on kpxmgr02 each time that the message "
        "BACKUP FAILED comes from ntsrv05"),
  ],
  explanation=ACTIONS,
  reference="Vantor KPX Enterprise Management Guide",
  )

Q("em.actions-restart-spooler",
  fact="action.command-runs-script",
  type="single_answer",
  question="The print spooler of prn01 stops now and then, and the message SPOOLER STOPPED follows "
           "each time. The spooler must be restarted at once, day and night, without waiting for "
           "an operator. What do you set up?",
  answers=[
      W("A management policy rule that restarts the spooler when the object of prn01 turns red"),
      W("A message record for SPOOLER STOPPED from prn01 with an ALERT action, so that the person on "
        "call then restarts the spooler"),
      W("A message record for SPOOLER STOPPED with a SEND action that passes the message to prn01"),
      R("A message record for SPOOLER STOPPED from the node prn01 with a COMMAND action that runs the "
        "restart script of the spooler"),
  ],
  explanation=ACTIONS,
  reference="Vantor KPX Enterprise Management Guide",
  )

Q("em.actions-notify-engineer",
  type="single_answer",
  question="Whenever the node ups01 sends the message UPS ON BATTERY, the facilities engineer on duty "
           "must be told, and the fault must stay on record until someone deals with it. What do "
           "you set up?",
  answers=[
      R("A message record for UPS ON BATTERY from ups01 with an ALERT action for the engineer on duty"),
      W("A message record for UPS ON BATTERY from ups01 with a DISPLAY action that keeps the message "
        "highlighted until it is closed"),
      W("A message record for UPS ON BATTERY with the action SUPPRESS"),
      W("A message trigger on UPS ON BATTERY that starts a job, which writes the message into a file "
        "that the facilities team reads"),
  ],
  explanation=ACTIONS,
  reference="Vantor KPX Enterprise Management Guide",
  )

COMMAND = (
    "A COMMAND action runs its command on the management server that holds the record, under the "
    "service account kpxadmin, never under the account of an operator or of the user named in the "
    "message, so kpxadmin needs every right the command uses. It runs in the order of its number: "
    "numbered 20, it runs after an action numbered 10.")

Q("em.command-two-truths",
  type="single_answer",
  question="The message record for SPOOLER STOPPED has the actions 10 DISPLAY and 20 COMMAND "
           "restart_spooler.sh. Which two statements about its COMMAND action are true? "
           "(Choose two.)",
  answers=[
      R("It runs the script on the management server that holds the record"),
      W("It runs the script on the node that sent the message"),
      R("It runs after the DISPLAY action"),
      W("It runs before DISPLAY, because COMMAND actions come before DISPLAY actions"),
  ],
  explanation=COMMAND,
  reference="Vantor KPX Enterprise Management Guide - The COMMAND Action",
  )

Q("em.command-write-rights",
  fact="command.runs-as-kpxadmin",
  type="single_answer",
  question="The script that a COMMAND action runs must write a report into the folder /data/reports.\n"
           "Which account needs the right to write into that folder?",
  answers=[
      R("The service account kpxadmin"),
      W("The account of the operator logged on to the Event Console"),
      W("The account that ran KPX Setup"),
      W("The account of the user named in the message"),
  ],
  explanation=COMMAND,
  reference="Vantor KPX Administrator Guide - Service Accounts",
  )

Q("em.actions-number-order",
  type="single_answer",
  question="A message record has the actions 30 ALERT, 10 DISPLAY and 20 COMMAND, entered in that order.  "
           "In which order do they run when a message matches?",
  answers=[
      W("30 ALERT, 10 DISPLAY, 20 COMMAND, the order of entry"),
      R("10 DISPLAY, 20 COMMAND, 30 ALERT"),
      W("All three at the same moment"),
      W("20 COMMAND, 10 DISPLAY, 30 ALERT"),
      W("ALERT first, since it notifies a person"),
  ],
  explanation="The actions of a record run in the order of their numbers, whatever the order in which "
              "they were entered, so DISPLAY comes first and ALERT last.\n"
              "Gaps between the numbers leave room for actions added later.",
  reference="",
  )

Q("em.suppress-step-messages",
  type="single_answer",
  question="A message record for BACKUP STEP* has the actions 10 COMMAND log_step.sh and 20 SUPPRESS. The "
           "message BACKUP STEP 2 OK arrives. What happens?",
  answers=[
      W("Nothing runs, because SUPPRESS cancels the other actions"),
      W("log_step.sh runs, and the message appears on the Event Console"),
      W("log_step.sh does not run, but the message appears on the Event Console"),
      R("log_step.sh runs, and the message is kept off the Event Console"),
      W("The message is kept back until log_step.sh has ended, then shown"),
  ],
  explanation="SUPPRESS keeps the messages that its record matches off the Event Console and cancels none "
              "of the record's other actions, so the COMMAND still runs log_step.sh under kpxadmin.\n"
              "Messages of other records are not touched.",
  reference="",
  )

# QV_CUE_1 199, 200: what each message action does
MESSAGE_ACTIONS = ("The message actions of a record:\n"
                   "DISPLAY shows the message on the console of the server holding the record,\n"
                   "SEND puts a copy on the console of the server it names,\n"
                   "COMMAND runs a command under kpxadmin,\n"
                   "ALERT notifies a person,\n"
                   "SUPPRESS keeps the message off the Event Console.\n"
                   "A trigger starts a job; it is no message action.")

Q("em.send-copy",
  type="single_answer",
  question="The message BACKUP FAILED must also appear on the Event Console of kpxmgr02, while the record "
           "that matches it is kept on kpxmgr01. Which action adds the copy?",
  answers=[
      W("DISPLAY"),
      R("SEND, naming kpxmgr02"),
      W("COMMAND"),
      W("ALERT"),
      W("SUPPRESS"),
      W("A trigger on BACKUP FAILED"),
  ],
  explanation=MESSAGE_ACTIONS,
  reference="",
  )

Q("em.suppress-what",
  type="single_answer",
  question="Which message action keeps the messages that its record matches off the Event Console?",
  answers=[
      W("DISPLAY"),
      W("ALERT"),
      R("SUPPRESS"),
      W("SEND"),
  ],
  explanation=MESSAGE_ACTIONS,
  reference="",
  )

# QV_CUE_1 208, 209: the output of a command kept in a file
COMMAND_OUTPUT = ("A COMMAND action runs its command line under kpxadmin on the server that holds the record. "
                  "In that line, > sends the output of the command into the file named after it and replaces "
                  "what the file held. So the line with kpxstatus and /tmp/svc.txt leaves the latest list of "
                  "the services in that file.")

Q("em.command-output-file",
  type="single_answer",
  question="A COMMAND action is to keep the output of kpxstatus in the file /tmp/svc.txt, replacing it each "
           "time the action runs. Which command line do you give the action?",
  answers=[
      W("kpxstatus /tmp/svc.txt"),
      W("kpxstatus -o /tmp/svc.txt"),
      R("kpxstatus > /tmp/svc.txt"),
      W("/tmp/svc.txt > kpxstatus"),
      W("kpxevt kpxstatus /tmp/svc.txt"),
  ],
  explanation=COMMAND_OUTPUT,
  reference="",
  )

Q("em.command-for-day-shift",
  type="single_answer",
  question="Each time BACKUP FAILED arrives, the list of the running services is to be left in a file for "
           "the day shift. Which action of the matching message record does this?",
  answers=[
      W("DISPLAY, highlighted"),
      W("ALERT, naming the operator who starts the day shift"),
      W("SEND, naming kpxmgr02"),
      R("COMMAND, with kpxstatus > /tmp/svc.txt"),
  ],
  explanation=COMMAND_OUTPUT,
  reference="",
  )
