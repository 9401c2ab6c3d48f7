#pragma once
#include "Results.h"
#include "platform/Files.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace kerav {

struct State;

// "history.<test_id>.<student name trimmed>.htm" in the current folder; the name goes through the
// student-name filter of the quiz start.
QString history_page_name(const State &s);
QString history_header(const State &s);
// One entry line: heading, percentage, counts, date, bar and the category table.
QString history_entry(const State &s, const CategoryLines &categories, const QDateTime &now, const QLocale &loc = QLocale::system());
// Puts a new entry on line 2 of the student's page, creating it with its header when missing.
// "temp.hist" receives the page as it was. The page is replaced whole: a failure leaves it exactly
// as it was. Answers how the page's write went.
files::Written save_history(const State &s, const CategoryLines &categories, const QDateTime &now, const QLocale &loc = QLocale::system());

} // namespace kerav
