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
// A page is read up to this size: far more quizzes than anyone takes, far less than the memory.
inline constexpr qint64 history_page_cap = 16 * 1024 * 1024;
// Puts a new entry on line 2 of the student's page, creating it with its header when missing.
// "temp.hist" receives the page as it was. The page is replaced whole: a failure leaves it exactly
// as it was. A page that is not a regular file, or is larger than the cap, is left alone and the
// save fails. Answers how the page's write went.
files::Written save_history(const State &s, const CategoryLines &categories, const QDateTime &now, const QLocale &loc = QLocale::system());

} // namespace kerav
