# Workload and Calendar Management
#
# Jobs, jobsets, schedules, triggers and predecessors; calendars and what names them.
#
# "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

# --- Calendars ------------------------------------------------------------------------------------

Q("em.job-calendar-no-catch-up",
  fact="job.calendar-no-catch-up",
  type="single_answer",
  question="The job BACKUP names the calendar WORKDAYS (Monday to Friday, 07:00 to 19:00), and its "
           "schedule makes it due every day at 18:00.\n"
           "It comes due on Sunday at 18:00. Does it start on Monday at 07:00, when WORKDAYS begins?",
  answers=[
      W("Yes"),
      R("No"),
  ],
  explanation="No.  A job that names a calendar starts only at the calendar's times, and a due time "
              "that falls outside them is not made up later: BACKUP came due on Sunday at 18:00, "
              "outside WORKDAYS, so it waits for its next due time inside the calendar, Monday at "
              "18:00.",
  reference="Vantor KPX Enterprise Management Guide - Using Calendars",
  )

Q("em.calendar-holds",
  fact="calendar.definition",
  type="single_answer",
  question="What does a calendar of Calendar Management hold?",
  answers=[
      W("The start times of the jobs of one jobset"),
      W("The messages that reached the Event Console on one day"),
      R("Days and hours, under a name that records, jobs and policies can use"),
      W("The dates on which problem tickets were opened and closed"),
  ],
  explanation="A calendar is a named set of days and hours. A message record, a job or a "
              "management policy that names it is active only at those times. Start times come "
              "from the schedules of jobs, and messages are shown on the Event Console.",
  reference="Vantor KPX Getting Started - Calendars",
  )

Q("em.calendar-function",
  type="single_answer",
  question="The Sales & Marketing team works Monday to Friday, 08:00 to 17:00. Which function of "
           "Enterprise Management lets you define these days and hours once, so that message "
           "records, jobs and policies can all refer to them?",
  answers=[
      R("Calendar Management"),
      W("Workload Management"),
      W("Security Management"),
      W("Problem Management"),
  ],
  explanation="Calendar Management keeps named calendars of days and hours; a message record, a "
              "job or a policy that names a calendar is active only at its times. Workload "
              "Management runs jobs, Security Management controls access and Problem Management "
              "keeps tickets.",
  reference="Vantor KPX Enterprise Management Guide - Calendar Management",
  )

Q("em.calendar-delete-refused",
  fact="calendar.delete-refused-while-named",
  type="single_answer",
  question="You want to delete the calendar NIGHTSHIFT from Calendar Management, but the message "
           "record for PRINTER* still names it. What happens?",
  answers=[
      W("The calendar is deleted, and the record becomes active at all times"),
      R("Calendar Management refuses while a message record or a job names NIGHTSHIFT"),
      W("The calendar is deleted, and the record stops acting until it names another one"),
      W("The record is deleted together with the calendar"),
  ],
  explanation="Calendar Management refuses to delete a calendar that a message record or a job still "
              "names; change those definitions first.\n"
              "Rules of management policy are files that it cannot see: after NIGHTSHIFT is gone, "
              "kpxdsm -reload reports a rule that still names it as an error, and its file keeps its old "
              "rules.\n"
              "So look for every record, job and rule that names a calendar before you delete it, or "
              "change the calendar's days and hours instead, which counts at once for all of them.",
  reference="Vantor KPX Enterprise Management Guide - Using Calendars",
  )

Q("em.job-calendar-weekdays",
  type="single_answer",
  question="The job PAYROLL has a daily schedule for 22:00 and names the calendar WEEKDAYS (Monday to "
           "Friday, all day). On which days does PAYROLL run?",
  answers=[
      W("Every day of the week"),
      R("Monday to Friday"),
      W("Saturday and Sunday"),
      W("Once a week, on Mondays"),
      W("On no day, since a job cannot have both a schedule and a calendar"),
  ],
  explanation="A job that names a calendar starts only at the calendar's times.  The schedule makes "
              "PAYROLL due at 22:00 every day, but WEEKDAYS lets it start only from Monday to "
              "Friday, so schedule and calendar work together and the job does not run at the "
              "weekend.",
  reference="Vantor KPX Enterprise Management Guide - Workload Calendars",
  )

Q("em.calendar-three-truths",
  fact=("calendar.server-clock", "calendar.running-job-continues", "calendar.delete-refused-while-named"),
  type="multi_answer",
  question="The calendar WORKDAYS of kpxmgr01 covers Monday to Friday, 07:00 to 19:00, and is named by "
           "message records and jobs. Which three of these are true? (Choose three.)",
  answers=[
      W("A record that names WORKDAYS acts at 20:00 on the messages that came in at 19:30"),
      R("Its times are read by the clock of kpxmgr01, wherever the nodes stand"),
      R("A job that starts under it at 18:30 and runs until 19:20 is not stopped at 19:00"),
      W("A job that names no calendar also waits for the times of WORKDAYS"),
      R("It cannot be deleted while a record or a job names it"),
  ],
  explanation="A calendar is kept in Calendar Management on the management server and read by its clock. "
              "It decides when what names it may start or act, never stops what runs, and cannot be "
              "deleted while a record or job names it. Records do not catch up, and what names no "
              "calendar is not limited.",
  reference="Vantor KPX Enterprise Management Guide - Calendar Management",
  )

Q("em.schedule-calendar-predecessor",
  type="single_answer",
  question="The job INVOICING must start at 18:00 from Monday to Friday only, and never before the "
           "job TIMESHEETS has ended. The calendar WEEKDAYS covers Monday to Friday, all day. "
           "What do you give INVOICING?",
  answers=[
      R("A schedule for 18:00, the calendar WEEKDAYS & TIMESHEETS as its predecessor"),
      W("A trigger on the end of TIMESHEETS, and the calendar WEEKDAYS"),
  ],
  explanation="The schedule makes INVOICING due at 18:00, the calendar WEEKDAYS lets it start only "
              "from Monday to Friday, and the predecessor TIMESHEETS holds it back until TIMESHEETS "
              "has ended: schedule & calendar give the time, the predecessor the order.\n"
              "A trigger on the end of TIMESHEETS would start INVOICING whenever TIMESHEETS ends, "
              "at 16:00 as readily as at 18:00, so the job would not keep to its time.\n"
              "A predecessor never starts its successor by itself either, which is why INVOICING "
              "needs its schedule & its predecessor together.",
  reference="Vantor KPX Enterprise Management Guide - Schedules",
  )

Q("em.calendar-truths",
  fact=("calendar.past-midnight", "policy.unknown-calendar-error", "job.hand-start-ignores-calendar"),
  type="multi_answer",
  question="Which three statements about the calendars of Calendar Management are true? "
           "(Choose three.)",
  answers=[
      W("A calendar starts the jobs that name it when its times begin"),
      R("A calendar's hours may run past midnight, as 22:00 to 06:00"),
      W("A message record acts later on the messages that arrived outside its calendar's times"),
      W("A calendar applies to every message record, even to those that do not name it"),
      R("A policy rule that names an unknown calendar is an error at kpxdsm -reload"),
      R("An operator can start a job by hand even outside the times of its calendar"),
  ],
  explanation="A calendar's hours may run past midnight, as 22:00 to 06:00.\n"
              "It only limits what names it: a record does nothing outside its times and never catches up later; a calendar starts no job by itself.\n"
              "A rule naming a calendar that Calendar Management does not know makes kpxdsm -reload report an error.\n"
              "An operator may start a job by hand at any time.",
  reference="Vantor KPX Enterprise Management Guide - Calendar Management",
  )

# QV_CUE_1 204, 206: what a calendar is, and when a change to it counts
CALENDAR_NAMED = ("A calendar of Calendar Management is a named set of days and hours.\n"
                  "Message records, jobs and rules of policy name it\n"
                  "and are active only at its times.\n"
                  "A change to the calendar counts at once\n"
                  "for everything that names it,\n"
                  "with nothing to reload or restart.")

Q("em.calendar-extended-at-once",
  type="single_answer",
  question="The calendar OFFICE is named by three message records and by the job REPORT. It is extended "
           "to Saturday. When does the change count for them?",
  answers=[
      W("After kpxstop and kpxstart"),
      R("At once, for all of them"),
      W("For the job at once, for the records after kpxdsm -reload"),
      W("From the next Monday on"),
  ],
  explanation=CALENDAR_NAMED,
  reference="",
  )

Q("em.calendar-is",
  type="single_answer",
  question="What is a calendar of Calendar Management?",
  answers=[
      W("The list of the jobs due on one day"),
      W("The schedule of one job"),
      W("A record of the messages of one day"),
      R("A named set of days and hours"),
      W("A poll interval of the DSM"),
      W("The opening hours of the Event Console"),
  ],
  explanation=CALENDAR_NAMED,
  reference="",
  )

# --- Triggers -------------------------------------------------------------------------------------

Q("em.trigger-while-running",
  fact="trigger.fires-while-running",
  type="single_answer",
  question="The job IMPORT has a file trigger on /data/in/prices.csv. A new prices.csv arrives at "
           "02:10, while IMPORT is still running for the file that came at 02:00; that run ends at "
           "02:25. What does Workload Management do?",
  answers=[
      W("It ignores the second file, since IMPORT was running when it came"),
      W("It starts a second IMPORT at 02:10, beside the running one"),
      R("It starts IMPORT again at 02:25, when the running one ends"),
      W("It stops the running IMPORT and starts it again at 02:10"),
      W("It waits for the next scheduled time of IMPORT"),
  ],
  explanation="A job never runs twice at once. When its trigger fires while the job runs, Workload "
              "Management keeps the event and starts the job again as soon as the running one ends, "
              "here at 02:25.  No event is lost, and the running job is not stopped for it.",
  reference="Vantor KPX Enterprise Management Guide - Triggers",
  )

Q("em.message-trigger",
  fact="trigger.message",
  type="single_answer",
  question="The job RESTOCK must start whenever the message STOCK LOW reaches Event Management. What "
           "do you give the job?",
  answers=[
      W("A predecessor named STOCK LOW"),
      R("A trigger on the message STOCK LOW"),
      W("A calendar named STOCK LOW"),
      W("A jobset named STOCK LOW that holds RESTOCK"),
  ],
  explanation="A trigger starts a job when something happens, and the arrival of a message is one "
              "of the events it can wait for, besides a file and the end of another job. A "
              "predecessor is always another job and only holds RESTOCK back, a calendar only "
              "limits the times at which a job may run, and a jobset only groups jobs.",
  reference="Vantor KPX Enterprise Management Guide - Message Triggers",
  )

Q("em.message-trigger-pattern",
  fact="trigger.message-pattern",
  type="single_answer",
  question="The job PROCESSORDERS is to start each time a message beginning with ORDERS READY arrives, "
           "such as ORDERS READY EAST or ORDERS READY WEST. Which message trigger do you give it?",
  answers=[
      W("A message trigger on ORDERS READY, which fires for every text that begins with it"),
      W("A message trigger on ORDERS READY?, since ? stands for the rest of the text"),
      R("A message trigger on ORDERS READY*"),
      W("A message trigger on *ORDERS READY"),
  ],
  explanation="A message trigger names its message as a text pattern, as a message record does: * "
              "stands for any run of characters and ? for exactly one.  ORDERS READY* fires for both "
              "texts.\n"
              "\n"
              "ORDERS READY alone fires only for that exact text, ORDERS READY? only for one more "
              "character, and *ORDERS READY only for texts that end with it.",
  reference="Vantor KPX Enterprise Management Guide - Triggers",
  )

# Explanations shared word for word by two questions each.
WORKLOAD_START = (
    "Workload Management starts the jobs of its jobsets by schedules or by triggers. A "
    "trigger starts a job when something happens: a file arrives, a message comes in or another "
    "job ends.\n"
    "A predecessor is a job that must end before its successor may start. It holds the successor "
    "back but never starts it; it is always a job, not a file or a calendar.")

Q("em.trigger-file",
  type="single_answer",
  question="A supplier copies a price file to the server at a different time each night.\n"
           "How do you make the job IMPORT start as soon as the file arrives?",
  answers=[
      W("Make the price file the predecessor of IMPORT"),
      W("Name the price file in a calendar for IMPORT"),
      W("Put IMPORT in the jobset of the supplier"),
      R("Give IMPORT a trigger on the arrival of the file"),
  ],
  explanation=WORKLOAD_START,
  reference="Vantor KPX Enterprise Management Guide - Triggers",
  )

Q("em.trigger-job-end",
  type="single_answer",
  question="Job B must start every time job A ends, even when A was started by hand outside its "
           "schedule. What do you define for job B?",
  answers=[
      W("Job A as the predecessor of job B"),
      W("The calendar of job A"),
      W("A second jobset that holds only job B"),
      R("A trigger on the end of job A"),
  ],
  explanation="A trigger starts a job when something happens, and the end of another job is one of "
              "the events a trigger can wait for.  With a trigger on the end of A, B starts each "
              "time A ends, whether A was started by its schedule, by a trigger or by hand.\n"
              "A predecessor works the other way round: it holds B back until A has ended, but it "
              "never starts B, so B would still wait for its own schedule. A calendar only limits "
              "when B may run, and a jobset only groups jobs.",
  reference="Vantor KPX Enterprise Management Guide - Triggers",
  )

Q("em.predecessors-all-end",
  fact="predecessor.several",
  type="single_answer",
  question="The job INVOICING names TIMESHEETS and EXPENSES as its predecessors, and all three jobs are "
           "due at 18:00. TIMESHEETS ends at 18:10 and EXPENSES at 18:25. When does INVOICING start?",
  answers=[
      W("At 18:10, when the first of its predecessors has ended"),
      R("At 18:25, when both of its predecessors have ended"),
      W("At 18:00, together with the two other jobs"),
      W("Not at all, since a job can name a single predecessor at most"),
  ],
  explanation="A job may name several predecessors and starts when every one of them has ended. At "
              "18:00 all three jobs are due; INVOICING waits for TIMESHEETS and for EXPENSES, and the "
              "end of TIMESHEETS at 18:10 is not enough while EXPENSES still runs, so INVOICING\u2019s "
              "start comes at 18:25.",
  reference="Vantor KPX Enterprise Management Guide - Predecessors",
  )

Q("em.file-trigger-one-file",
  type="single_answer",
  question="The job LOADSALES has a file trigger on /data/in/sales.csv and no schedule. Tonight the "
           "files stock.csv and sales.csv arrive in /data/in, at 01:10 and at 01:40. When does "
           "LOADSALES start?",
  answers=[
      W("At 01:10, when the first file arrives in /data/in"),
      W("Twice, at 01:10 and at 01:40"),
      W("Not at all, since a job with a trigger also needs a schedule"),
      R("At 01:40, when sales.csv arrives"),
  ],
  explanation="A file trigger names one file and fires when that file arrives. The trigger\u2019s "
              "file is /data/in/sales.csv, so LOADSALES starts at 01:40; stock.csv arriving in the "
              "same folder does not fire it. "
              "A job is started by a schedule or by a trigger: it needs no schedule when it has a "
              "trigger.",
  reference="Vantor KPX Enterprise Management Guide - Triggers",
  )

Q("em.trigger-message-stays",
  type="single_answer",
  question="The job RESTOCK has a message trigger on STOCK LOW, and no message record matches STOCK "
           "LOW. The message arrives and starts RESTOCK. Does it still appear on the Event Console?",
  answers=[
      R("Yes"),
      W("No"),
  ],
  explanation="Yes. A message trigger only starts its job each time the message arrives; it does not "
              "take the message away. Like every message that no record keeps off with SUPPRESS, "
              "STOCK LOW reaches the Event Console.",
  reference="Vantor KPX Enterprise Management Guide - Message Triggers",
  )

Q("em.file-trigger-which-file",
  type="single_answer",
  question="The file trigger of the job IMPORT names /data/in/sales.csv. Which of these starts IMPORT?",
  answers=[
      W("Any new file in the folder /data/in"),
      W("A file named sales.csv in any folder of the server"),
      W("The end of the job that wrote the file"),
      R("The arrival of /data/in/sales.csv"),
  ],
  explanation="A file trigger names one file and fires when that file arrives; other files of the folder, "
              "or a file of the same name elsewhere, do not fire it.\n"
              "A trigger on the end of a job is another kind of trigger.",
  reference="",
  )

Q("em.trigger-hand-start",
  type="single_answer",
  question="The job VERIFY has no schedule and a trigger on the end of the job BACKUP. An operator starts "
           "BACKUP by hand at 15:00, and it ends at 15:40. When does VERIFY start?",
  answers=[
      W("Not at all, since a job without a schedule never starts"),
      W("At 15:00, together with BACKUP"),
      R("At 15:40, when BACKUP ends"),
      W("At the next scheduled run of BACKUP"),
      W("Not at all, since BACKUP was started by hand"),
  ],
  explanation="A trigger on the end of another job fires whenever that job ends, however it was started, "
              "and a job with a trigger needs no schedule of its own.  So VERIFY starts at 15:40.",
  reference="",
  )

# --- Predecessors and jobsets ---------------------------------------------------------------------

Q("em.predecessor-never-starts",
  type="single_answer",
  question="In a jobset, the job EXTRACT has a trigger on the file /data/in/sales.csv. The job "
           "TRANSFORM names EXTRACT as its predecessor and has neither a schedule nor a trigger of "
           "its own. The file arrives at 14:00 and EXTRACT ends at 14:20. When does TRANSFORM "
           "start?",
  answers=[
      W("At 14:20, when EXTRACT ends"),
      W("At 14:00, together with EXTRACT"),
      R("It does not start, because nothing starts it"),
      W("At 14:20, if the file is still there by then"),
  ],
  explanation="It does not start.  A predecessor only holds its successor back: TRANSFORM may not "
              "start while EXTRACT has not ended, but the end of EXTRACT does not start TRANSFORM "
              "either. A job is started by a schedule or by a trigger, and TRANSFORM has neither, "
              "so it goes on waiting.\n"
              "The trigger on sales.csv belongs to EXTRACT alone: it starts EXTRACT at 14:00 and "
              "nothing else.\n"
              "To make TRANSFORM follow EXTRACT every time, give TRANSFORM a trigger on the end of "
              "EXTRACT, or a schedule of its own; keep EXTRACT as its predecessor if TRANSFORM "
              "must also wait for it whenever both jobs are due at the same time.",
  reference="Vantor KPX Enterprise Management Guide - Predecessors and Triggers",
  clue="A predecessor decides when a job may start, never whether it starts.",
  )

Q("em.jobs-start-together",
  fact="jobset.no-predecessor-start-together",
  type="single_answer",
  question="A jobset is scheduled for 01:00. Its jobs EXTRACT and IMPORT name no predecessor, "
           "TRANSFORM names EXTRACT as its predecessor and LOAD names TRANSFORM. Which jobs start "
           "at 01:00?",
  answers=[
      W("EXTRACT"),
      W("IMPORT"),
      W("All four jobs"),
      R("EXTRACT & IMPORT"),
      W("EXTRACT & TRANSFORM"),
      W("TRANSFORM"),
  ],
  explanation="At 01:00 every job of the jobset is due, but a predecessor must end before its "
              "successor starts.  EXTRACT and IMPORT have none, so both start at once; TRANSFORM "
              "waits for EXTRACT to end and LOAD for TRANSFORM, so the chain runs on after 01:00 "
              "without anyone starting a job by hand.",
  reference="Vantor KPX Enterprise Management Guide - Predecessors",
  )

Q("em.predecessor-definition",
  fact="predecessor.definition",
  type="single_answer",
  question="In Workload Management, what is the predecessor of a job?",
  answers=[
      W("The file whose arrival starts this job"),
      R("A job that must end before this job may start"),
      W("The calendar that names the days on which this job may run"),
      W("The jobset to which this job belongs"),
  ],
  explanation=WORKLOAD_START,
  reference="Vantor KPX Enterprise Management Guide - Predecessors",
  )

Q("em.trigger-waits-predecessor",
  type="single_answer",
  question="The job LOAD has a trigger on the file /in/sales.csv and names TRANSFORM as its "
           "predecessor. The file arrives at 02:00, while TRANSFORM runs until 02:30. When does "
           "LOAD start?",
  answers=[
      W("At 02:00, when the file arrives"),
      W("It does not start, since a job with a trigger cannot have a predecessor"),
      W("At the next arrival of the file after 02:30"),
      R("At 02:30, when TRANSFORM has ended"),
  ],
  explanation="The trigger makes LOAD due at 02:00, but a predecessor must end before its "
              "successor starts.  LOAD therefore waits, and starts at 02:30 when TRANSFORM has "
              "ended.\n"
              "A job can have both: the trigger says when it is due, the predecessor which job "
              "must have ended before it runs.",
  reference="Vantor KPX Enterprise Management Guide - Predecessors and Triggers",
  )

Q("em.jobset-definition",
  type="single_answer",
  question="What is a jobset in Workload Management?",
  answers=[
      W("A named list of the days and hours at which jobs may run"),
      R("A group of jobs that are defined and managed together"),
      W("A file or message whose arrival starts a job"),
      W("The command that the COMMAND action of a message record runs"),
  ],
  explanation="Workload Management groups its jobs in jobsets, so that related jobs, such as the "
              "steps of a nightly batch, are defined and managed together.  Jobs are started by "
              "schedules or triggers, and a predecessor holds a job back until another job ends.\n"
              "A named list of days and hours is a calendar, and a file or message that starts a "
              "job is a trigger.",
  reference="Vantor KPX Enterprise Management Guide - Jobs and Jobsets",
  )

Q("em.predecessor-chain",
  type="single_answer",
  question="A jobset is scheduled for 01:00. Its job EXTRACT takes 40 minutes; TRANSFORM takes 30 "
           "minutes and names EXTRACT as its predecessor; LOAD names TRANSFORM as its predecessor. "
           "At what time can LOAD start at the earliest?",
  answers=[
      W("At 01:00"),
      W("At 01:40"),
      R("At 02:10"),
      W("At 01:30"),
  ],
  explanation="At 02:10. A predecessor must end before its successor may start, and predecessors "
              "form a chain.\n"
              "At 01:00 the schedule makes all three jobs due. EXTRACT has no predecessor, so it "
              "starts at once and ends at 01:40. TRANSFORM has waited for EXTRACT; it starts at "
              "01:40 and ends at 02:10. Only then may LOAD start, because its predecessor TRANSFORM "
              "has ended.\n"
              "01:00 ignores both predecessors, 01:40 forgets that LOAD waits for TRANSFORM rather "
              "than for EXTRACT, and 01:30 assumes that TRANSFORM started at 01:00 as if it had no "
              "predecessor.\n"
              "The chain is what keeps the batch safe: LOAD never reads data that TRANSFORM is "
              "still writing. If EXTRACT runs late one night, TRANSFORM and LOAD move back with it "
              "by themselves, without any change to the schedule of the jobset.\u00a0",
  reference="Vantor KPX Enterprise Management Guide - Predecessors",
  )

Q("em.trigger-leaves-message",
  fact="trigger.message-stays",
  type="single_answer",
  question="The job RESTOCK has a message trigger on STOCK LOW, and no message record matches STOCK LOW. "
           "The message arrives. What happens?",
  answers=[
      W("RESTOCK starts, and the trigger takes the message off the Event Console"),
      W("RESTOCK does not start, since no message record matches the message"),
      R("RESTOCK starts, and the message appears on the Event Console as well"),
      W("The message is held back until RESTOCK has ended, and then shown"),
  ],
  explanation="A message trigger starts its job each time its message arrives and takes nothing away: "
              "the message goes on to Event Management like any other and appears on the Event "
              "Console.  A trigger needs no message record.\n"
              "A record for STOCK LOW with SUPPRESS would keep it off the console.",
  reference="Vantor KPX Enterprise Management Guide - Triggers",
  )

Q("em.jobset-different-times",
  type="single_answer",
  question="True or false: the jobs of one jobset can start at different times.",
  answers=[
      R("True"),
      W("False"),
  ],
  explanation="True. A jobset groups jobs, but each job can have its own schedule or trigger, such "
              "as a file that arrives or the end of another job, and a predecessor holds its "
              "successor back until it has ended, so the jobs of one jobset need not start "
              "together.",
  reference="",
  )

Q("em.two-predecessors",
  type="single_answer",
  question="The job REPORT names two predecessors, EXTRACT and IMPORT. All three jobs are "
           "scheduled for 01:00; EXTRACT ends at 01:40 and IMPORT at 02:05. When does REPORT "
           "start?",
  answers=[
      W("At 01:40, when the first of its predecessors has ended"),
      W("At 01:00, together with the other two jobs"),
      W("Not at all, because a job can name only one predecessor"),
      R("At 02:05, when the last of its predecessors has ended"),
  ],
  explanation="A job may name several predecessors, and it starts only when every one of them has "
              "ended. "
              "At 01:00 all three jobs are due. EXTRACT and IMPORT have no predecessor and start at "
              "once, while REPORT waits. The end of EXTRACT at 01:40 is not enough, since IMPORT is "
              "still running; REPORT starts at 02:05, when IMPORT ends.",
  reference="Vantor KPX Enterprise Management Guide - Workload Management - Predecessors",
  )

Q("em.predecessor-must-succeed",
  fact="predecessor.must-succeed",
  type="single_answer",
  question="TRANSFORM names EXTRACT as its predecessor. Tonight EXTRACT ends at 23:50 with an error. When "
           "does TRANSFORM start?",
  answers=[
      W("At 23:50, since EXTRACT has ended"),
      W("At once, since a failed predecessor no longer counts"),
      W("At its next due time, tomorrow night, whatever EXTRACT does"),
      R("Only after EXTRACT has run again and ended without an error"),
  ],
  explanation="A successor starts only when its predecessor has ended without an error. A failed "
              "EXTRACT holds TRANSFORM until EXTRACT has been run again, by hand or at its next due time, "
              "and has ended well; so no step works on the data of a failed one.",
  reference="Vantor KPX Enterprise Management Guide - Jobs and Jobsets",
  )

Q("em.predecessors-in-a-row",
  type="single_answer",
  question="LOAD names TRANSFORM as its predecessor, and TRANSFORM names EXTRACT. All three are due at "
           "02:00. EXTRACT ends at 02:30 and TRANSFORM at 03:10. When does LOAD start?",
  answers=[
      W("At 02:00"),
      W("At 02:30, when EXTRACT ends"),
      R("At 03:10, when TRANSFORM ends"),
      W("Not at all, since predecessors do not chain"),
      W("At 02:00 for one step, then again at 02:30"),
  ],
  explanation="Predecessors chain: TRANSFORM waits for EXTRACT and starts at 02:30, and LOAD waits for its "
              "own predecessor, TRANSFORM, and starts when it ends at 03:10.\n"
              "A predecessor holds its successor back but never starts it.",
  reference="",
  )

# --- Workload Management as a whole ---------------------------------------------------------------

Q("em.workload-four-truths",
  fact=("job.hold-release", "job.cancel", "trigger.needs-no-schedule"),
  type="multi_answer",
  question="Which four statements about Workload Management are true? (Choose four.)",
  answers=[
      R("An operator can hold a job, so that it does not start when it comes due"),
      R("A held job starts at its next due time once it is released"),
      W("A job needs a predecessor before it can be scheduled"),
      R("An operator can cancel a job while it runs"),
      R("A job that has a trigger needs no schedule"),
  ],
  explanation="Besides starting a job by hand, an operator can hold a job or a whole jobset, so that it "
              "does not start when it comes due, release it again, after which it starts at its next due "
              "time, and cancel a job that runs.  A trigger starts its job by itself, so the job needs no "
              "schedule.\n"
              "A predecessor is optional.",
  reference="Vantor KPX Enterprise Management Guide - Workload Management",
  )

Q("em.kpxstop-no-jobs",
  type="single_answer",
  question="The Enterprise Management services of the management server have been stopped with "
           "kpxstop. Can Workload Management start the jobs that come due meanwhile?",
  answers=[
      W("Yes"),
      R("No"),
  ],
  explanation="No. Workload Management is one of the Enterprise Management services of the management server, and kpxstop stops all of them together.\n"
              "No job starts until kpxstart brings the services back, and a job that came due meanwhile does not start late by itself.\n"
              "The agent services on the nodes are not affected:\n"
              "awservices keeps them running as before.",
  reference="",
  )

JOB_STARTS = (
    "A job is started by a schedule, by a trigger (a file that arrives, a message that comes in "
    "or the end of another job) or by an operator, by hand.\n"
    "A predecessor only holds its successor back, a calendar only limits when the job may run, "
    "and a jobset only groups jobs. The DSM and the colours of the 2-D Map start no jobs.")

Q("em.job-starters",
  type="multi_answer",
  question="Which of these can start a job of Workload Management? (Choose all that apply.)",
  answers=[
      W("The end of its predecessor"),
      R("A schedule"),
      W("The calendar that the job names"),
      R("A trigger on a file"),
      R("A trigger on the end of another job"),
      W("The jobset that holds the job"),
  ],
  explanation=JOB_STARTS,
  reference="Vantor KPX Enterprise Management Guide - Starting Jobs",
  )

Q("em.start-four-ways",
  type="single_answer",
  question="Besides starting a job by hand, which four of these can an operator do in Workload "
           "Management? (Choose four.)",
  answers=[
      R("Hold a job, so that it does not start when it comes due"),
      R("Release a held job again"),
      W("Give a job a severity, so that Critical jobs run first"),
      R("Cancel a job while it runs"),
      W("Name a calendar that starts a job when its times begin"),
      R("Hold a whole jobset at once"),
  ],
  explanation="An operator can hold a job or a whole jobset, so that it does not start when it comes "
              "due, release it again, and cancel a job that runs; a released job starts at its next "
              "due time. Jobs have no severity, and a calendar limits the times at which a job may "
              "start but never starts one.",
  reference="Vantor KPX Enterprise Management Guide - Workload Management",
  )

Q("em.function-workload",
  type="single_answer",
  question="Which function of Enterprise Management starts programs at set times or when something "
           "happens, such as the arrival of a file, in an order that you define?",
  answers=[
      W("Event Management"),
      W("Calendar Management"),
      W("Security Management"),
      W("Problem Management"),
      R("Workload Management"),
  ],
  explanation="Workload Management runs programs as jobs, grouped in jobsets: schedules and triggers "
              "start them and predecessors set their order. Calendar Management only names the days "
              "and hours that a job may use, and Event Management acts on messages, not on "
              "schedules.",
  reference="Vantor KPX Enterprise Management Guide - Workload Management",
  )
