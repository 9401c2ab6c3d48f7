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
// A page is taken up to this size: entries of one or two kilobytes each make room for a hundred
// thousand quizzes and more, far beyond a lifetime of study. It is read and copied a piece at a
// time, so its size costs time (a second or so at the cap) but never memory.
inline constexpr qint64 history_page_cap = 256 * 1024 * 1024;
// Copies of the program take turns at the students' history pages: saving an entry and clearing a
// student's history each hold this lock (on the write folder) while they work. A copy that keeps
// it is waited for only so long.
class HistoryLock {
public:
    HistoryLock();
    bool held() const { return lock_.held(); }
    // Why it is not held, as the failure of a write of the file at path.
    files::Written refusal(const QString &path) const;

private:
    files::FolderLock lock_;
};
// Puts a new entry on line 2 of the student's page, creating it with its header when missing.
// "temp.hist" receives the page as it was. The page is replaced whole: a failure leaves it exactly
// as it was. Copies of the program take turns for the whole save, so none loses another's entry.
// A page that is not a regular file (a link, a named pipe, a device, a folder), or is larger than
// the cap, is left alone and the save fails. Answers how the page's write went.
files::Written save_history(const State &s, const CategoryLines &categories, const QDateTime &now, const QLocale &loc = QLocale::system());

} // namespace kerav
