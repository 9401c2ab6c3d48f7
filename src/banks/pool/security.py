# Security Management
#
# Access rules on assets for users and groups, and the modes WARN, FAIL and QUIET.
#
# "\n" is a line break; two blanks in a row are deliberate (see AUTHORING.md).

Q("em.fail-names-group",
  fact="security.group-rule-members",
  type="single_answer",
  question="An access rule of Security Management in the mode FAIL names the group Temps.  Anna is a "
           "member of Temps, and no rule names her. Does the rule deny Anna access?",
  answers=[
      R("Yes"),
      W("No"),
  ],
  explanation="Yes. A rule written for a group applies to every member of it, so FAIL denies Anna access "
              "like the rest of Temps and logs the attempt.  A user who is neither named nor a member of "
              "a named group is not touched by the rule.",
  reference="Vantor KPX Enterprise Management Guide - Security Management Modes",
  )

SECURITY_MODES = (
    "Security Management has three modes for its access rules: WARN allows the access and only "
    "logs the violation, FAIL denies the access and logs it, and QUIET denies it without writing "
    "anything to the log.")

Q("em.security-quiet",
  type="single_answer",
  question="In which mode of Security Management is an access that breaks a rule denied without any "
           "entry in the log?",
  answers=[
      R("QUIET"),
      W("WARN"),
      W("FAIL"),
      W("SILENT"),
  ],
  explanation=SECURITY_MODES,
  reference="Vantor KPX Enterprise Management Guide - Security Modes",
  )

Q("em.security-rule-scope",
  type="single_answer",
  question="For whom and on what does Security Management define its access rules?",
  answers=[
      W("For agent nodes, on MIB attributes"),
      W("For message records, on calendars"),
      W("For WorldView clients, on background maps"),
      R("For users and groups, on assets"),
  ],
  explanation="Security Management controls access with rules that give users and groups their "
              "rights on assets, each rule in one of the modes WARN, FAIL or QUIET. MIB attributes "
              "and thresholds belong to the agents, and calendars limit when records, jobs and "
              "policies are active.",
  reference="Vantor KPX Enterprise Management Guide - Security Management",
  )

Q("em.security-warn-trial",
  type="single_answer",
  question="A new access rule must be tried out for a week before it is enforced.  In which mode do "
           "you run it, so that violations are logged but nobody is locked out?",
  answers=[
      W("FAIL"),
      W("QUIET"),
      R("WARN"),
      W("TEST"),
  ],
  explanation=SECURITY_MODES,
  reference="Vantor KPX Enterprise Management Guide - Access Rules",
  )

Q("em.security-deny-and-log",
  type="single_answer",
  question="An access rule of Security Management must deny a user access to an asset and write "
           "every denied attempt to the log. Which mode do you give the rule?",
  answers=[
      W("WARN"),
      W("QUIET"),
      W("DENY"),
      W("AUDIT"),
      R("FAIL"),
  ],
  explanation="FAIL denies access and logs the attempt. WARN only logs and lets the user in, which "
              "suits a new rule you are still testing, and QUIET denies access without writing "
              "anything to the log. DENY and AUDIT are not modes at all: Security Management knows "
              "only these three.",
  reference="Vantor KPX Enterprise Management Guide - Security Management Modes",
  )

ACCESS_RULES = (
    "An access rule of Security Management names users or groups, the asset it protects and "
    "a mode that says what happens when one of them tries to reach it:\n"
    "FAIL denies the access and logs it, QUIET denies it without a log entry, and WARN lets it go "
    "ahead and only logs it.\n"
    "A rule applies only to the users and groups it names.")

Q("em.rule-fail-member",
  fact="security.group-rule-members",
  type="single_answer",
  question="An access rule of Security Management names the group Temps and the asset payroll.dat, "
           "with the mode FAIL. Anna, a member of Temps, tries to open payroll.dat. What happens?",
  answers=[
      R("The access is denied, and the attempt is logged"),
      W("The access goes ahead, and the attempt is logged"),
      W("The access is denied, and nothing is logged"),
      W("The access goes ahead, since FAIL only marks the rule as failed"),
  ],
  explanation=ACCESS_RULES,
  reference="Vantor KPX Enterprise Management Guide - Access Rules",
  )

Q("em.rule-not-named",
  type="single_answer",
  question="An access rule of Security Management names the group Temps and the asset payroll.dat, "
           "with the mode FAIL. Paul is not a member of Temps, and no other rule names him. Does "
           "this rule deny Paul access to payroll.dat?",
  answers=[
      W("Yes: a rule in the mode FAIL closes the asset to every user"),
      W("Yes, but without a log entry, as in the mode QUIET"),
      W("Yes: FAIL denies everyone except the users and groups it names"),
      R("No: the rule applies only to the users and groups it names"),
  ],
  explanation=ACCESS_RULES,
  reference="Vantor KPX Enterprise Management Guide - Access Rules",
  )

Q("em.asset",
  type="single_answer",
  question="Security Management gives users and groups their rights on assets. What is an asset "
           "here?",
  answers=[
      W("A managed object of the COR, whose status WorldView shows"),
      R("A resource of a node, such as a file or a directory, that access rules protect"),
      W("An agent node in the domain of a DSM"),
      W("A licence key held by the License Manager"),
  ],
  explanation="An asset is a resource that Security Management protects, such as a file or a "
              "directory of a node; its access rules say which users and groups may use it, each "
              "rule in the mode WARN, FAIL or QUIET. Managed objects and their status belong to the "
              "COR and WorldView, agent nodes to the domains of the DSM, licence keys to kpxlic.",
  reference="Vantor KPX Enterprise Management Guide - Assets and Access Rules",
  )

Q("em.quiet-not-logged",
  fact="security.quiet-no-log",
  type="single_answer",
  question="An access rule in the mode QUIET denies the user Paul write access to the directory "
           "\"/data/payroll\". Paul tries to write there all the same. Is his attempt written to the "
           "log of Security Management?",
  answers=[
      W("Yes"),
      R("No"),
  ],
  explanation="No. QUIET denies the access and writes nothing to the log, so the attempt leaves no "
              "trace there. FAIL would deny it and log it, and WARN would let Paul write and only log "
              "the violation; choose FAIL when denied attempts must be seen.",
  reference="Vantor KPX Enterprise Management Guide - Access Rules",
  )

Q("em.two-modes-deny",
  type="single_answer",
  question="In which modes does an access rule of Security Management deny the access? "
           "(Choose all that apply.)",
  answers=[
      R("FAIL"),
      W("WARN"),
      W("TRACE"),
      R("QUIET"),
  ],
  explanation="FAIL denies the access and writes it to the log, and QUIET denies it without a log "
              "entry. WARN only logs the access and lets it go ahead, and TRACE is no mode at all: "
              "Security Management has exactly three, WARN, FAIL and QUIET.",
  reference="Vantor KPX Enterprise Management Guide - Security Management Modes",
  )

Q("em.warn-for-trial",
  fact="security.warn-for-trial",
  type="single_answer",
  question="A new access rule of Security Management is to be tried out on fin01 for a week: violations "
           "are to be logged, but nobody is to be locked out yet. Which mode do you give it?",
  answers=[
      R("WARN"),
      W("FAIL"),
      W("QUIET"),
      W("TRACE"),
  ],
  explanation="WARN lets the access go ahead and only logs the violation, which suits a rule you are "
              "still trying out; switch it to FAIL once it is right. FAIL denies and logs, QUIET denies "
              "without a log entry, and TRACE is no mode of Security Management.",
  reference="Vantor KPX Enterprise Management Guide - Security Management Modes",
  )

Q("em.function-security",
  type="single_answer",
  question="The operators of the night shift must be kept from running the payroll programs on "
           "fin01, and every attempt must be logged. Which function of Enterprise Management do "
           "you use?",
  answers=[
      W("Calendar Management"),
      W("Event Management"),
      W("Problem Management"),
      R("Security Management"),
      W("Workload Management"),
  ],
  explanation="Security Management keeps access rules for users and groups on assets, such as "
              "programs and files; a rule in the mode FAIL denies the access and logs it. The other "
              "functions handle messages, days and hours, jobs and problem tickets, and none of "
              "them controls access.",
  reference="Vantor KPX Enterprise Management Guide - Security Management",
  )

Q("em.mode-quiet",
  type="single_answer",
  question="In which mode does an access rule of Security Management deny the access without writing it "
           "to the log?",
  answers=[
      W("WARN"),
      R("QUIET"),
      W("FAIL"),
      W("TRACE"),
      W("DENY"),
  ],
  explanation="QUIET denies the access and writes nothing, FAIL denies it and logs it, and WARN logs it "
              "but lets it go ahead.\n"
              "These are the three modes; TRACE and DENY are none.",
  reference="",
  )
