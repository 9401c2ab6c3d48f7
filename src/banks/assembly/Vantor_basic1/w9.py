# Vantor_basic1 (test 41507): records 91-118 (pool file w9.py); no other first-generation bank
# asks them. P(record, pool id, category, **overrides). Categories used here: 1 Configuration,
# 3 Enterprise Management.

P(91, "em.w9-pattern-ends-with", 3)
P(92, "em.w9-service-commands", 3)
P(93, "em.w9-commands-outside-services", 3)
P(94, "em.w9-action-number-gap", 3)
P(95, "em.w9-calendar-change-reaches-all", 3)
P(96, "em.w9-asset", 3)
P(97, "em.w9-group-rule-member", 3)
P(98, "em.w9-dsm-message-command", 3)
P(99, "em.w9-kpxstop-no-jobs", 3)
P(100, "em.w9-kpxevt-icon", 3)
P(101, "em.w9-kpxevt-two-effects", 3)
P(102, "em.w9-pattern-backup-done", 3)
P(103, "em.w9-who-reacts-to-message", 3)
P(104, "em.w9-design-qa-db-down", 3)
P(105, "em.w9-record-without-calendar", 3)
P(106, "em.w9-record-any-node", 3)
P(107, "em.w9-who-opens-tickets", 3)
P(108, "em.w9-event-parts", 3)
# 109 asks the question of 108 again, with another list of answers.
P(109, "em.w9-event-parts", 3,
  answers=[
      R("Message records"),
      W("Triggers"),
      R("The SEND action"),
      R("The kpxevt command"),
      W("Problem tickets"),
      W("Calendars"),
  ])
P(110, "em.w9-job-starters", 3)
# 111 asks the question of 110 again, with another list of answers.
P(111, "em.w9-job-starters", 3,
  answers=[
      W("The end of its predecessor"),
      R("A schedule"),
      R("A trigger on a message"),
      R("An operator, by hand"),
      W("The DSM"),
      W("A change of colour on the 2-D Map"),
  ])
P(112, "em.w9-suppress-keeps-colour", 3)
P(113, "em.w9-two-predecessors", 3)
P(114, "em.w9-jobset-side-by-side", 3)
P(115, "pre.w9-licence-added-later", 1)
P(116, "em.w9-grace-period-over", 3)
P(117, "em.w9-pattern-without-wildcard", 3)
P(118, "em.w9-where-tickets", 3)
