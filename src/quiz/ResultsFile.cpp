#include "ResultsFile.h"
#include "rules/FileErrors.h"
#include "rules/HistoryPage.h"
#include "rules/Results.h"
#include "rules/StudentName.h"
#include "engine/ErrorLog.h"
#include "engine/Program.h"

#include <QFileInfo>

namespace kerav {

QString results_file_name(const State &s)
{
    // A set of its own keeps its own flags: the line of question 10 means another question in each
    // set. The filtered name holds no "-", so no student's file of the test's own set can be meant.
    const QString key = s.results_set.isEmpty() ? s.part_number : s.part_number + QLatin1Char('-') + s.results_set;
    // Not trimmed: a name with blanks around it keeps them here.
    return key + QLatin1Char('.') + student_name_for_files(s.student_name) + QStringLiteral(".results");
}

void load_missed_flags(State &s)
{
    for (int i = 1; i <= 1000; ++i)
        s.missed_flags[i] = QStringLiteral("0");
    const QString name = results_file_name(s);
    if (!QFileInfo(name).isFile())
        return;
    bool ok = false;
    const QByteArray text = files::read_head(name, files::small_file_cap, &ok);
    if (!ok)
        return;
    int n = 0;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        QByteArray line = text.mid(at, end - at);
        at = end + 1;
        while (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() && at >= text.size())
            break;
        if (++n > 1000)
            break; // the reader stops at its first error: no flag beyond the array
        const int comma = line.indexOf(',');
        const QString first = QString::fromLatin1(comma < 0 ? line : line.left(comma));
        // Only a missed question is carried on; a damaged flag is not written back again.
        s.missed_flags[n] = vb::val(vb::trim(first)) == 1 ? QStringLiteral("1") : QStringLiteral("0");
    }
}

files::Written save_results_file(const State &s)
{
    QByteArray text;
    text.reserve(1000 * 12);
    for (int i = 1; i <= 1000; ++i)
        text += (vb::str(vb::val(s.missed_flags[i])) + QLatin1Char(',') + vb::str(i) + vb::crlf).toLatin1();
    return files::replace(results_file_name(s), text);
}

namespace {

// Whether saving again can succeed without the file's place being cleared first: a disk can get
// room, a folder the right to write, another copy can let go of its lock. A link, a named pipe, a
// device or a folder in the file's place, or a page over its cap, stays what it is.
bool worth_retrying(files::Failure failure)
{
    switch (failure) {
    case files::Failure::DiskFull:
    case files::Failure::NotWritable:
    case files::Failure::Busy:
    case files::Failure::Other:
        return true;
    default:
        return false;
    }
}

// Why a file was not saved, in words for the student.
QString cause(const files::Written &w)
{
    const QString file = QFileInfo(w.path).fileName();
    const QString folder = QFileInfo(w.path).absolutePath();
    switch (w.failure) {
    case files::Failure::DiskFull:
        return QStringLiteral("the disk is full");
    case files::Failure::NotWritable:
        return QStringLiteral("the folder %1 cannot be written").arg(folder);
    case files::Failure::SymbolicLink:
        return QStringLiteral("%1 in the folder %2 is a symbolic link, which is never written through").arg(file, folder);
    case files::Failure::NotRegular:
        return QStringLiteral("%1 in the folder %2 is not a regular file").arg(file, folder);
    case files::Failure::TooLarge:
        return QStringLiteral("%1 in the folder %2 is larger than %3 MB").arg(file, folder).arg(history_page_cap / (1024 * 1024));
    case files::Failure::Busy:
        return QStringLiteral("another copy of the program is saving in the folder %1 and has not finished").arg(folder);
    case files::Failure::Outside:
        return QStringLiteral("it would lie outside the folder %1").arg(folder);
    default:
        return w.reason;
    }
}

// What the student can do, for the failure that decides the box.
QString advice(files::Failure failure, bool both)
{
    const QString rest = QStringLiteral(", then press Retry, or press Cancel to go on without saving %1.").arg(both ? "them" : "it");
    switch (failure) {
    case files::Failure::DiskFull:
        return QStringLiteral("Free some space on the disk") + rest;
    case files::Failure::NotWritable:
        return QStringLiteral("Make sure the folder exists and that you may write in it") + rest;
    case files::Failure::Busy:
        return QStringLiteral("Wait a moment") + rest;
    case files::Failure::Other:
        return QStringLiteral("Press Retry to try again, or Cancel to go on without saving %1.").arg(both ? "them" : "it");
    default:
        return both ? QStringLiteral("They are left as they are; once they are moved out of the folder, the next quiz saves new ones.")
                    : QStringLiteral("It is left as it is; once it is moved out of the folder, the next quiz saves a new one.");
    }
}

void log_unsaved(Program &program, const files::Written &w)
{
    const VbError e = write_error(w.failure);
    log_error(program, QStringLiteral("end_the_test()"), QStringLiteral("quest3"), e.number,
              e.description + QStringLiteral(": ") + w.path + QStringLiteral(" (") + w.reason + QLatin1Char(')'));
}

} // namespace

void report_unsaved_results(Program &program, QWidget *owner, QuizFilesSaved saved,
                            const std::function<QuizFilesSaved()> &save_again)
{
    // A failure that trying again cannot mend is told once, not again after each Retry.
    bool told_results = false, told_history = false;
    for (;;) {
        const files::Written &r = saved.results, &h = saved.history;
        for (const files::Written *w : {&r, &h})
            if (!w->ok())
                log_unsaved(program, *w);
        const bool tell_results = !r.ok() && (worth_retrying(r.failure) || !told_results);
        const bool tell_history = !h.ok() && (worth_retrying(h.failure) || !told_history);
        if (!tell_results && !tell_history)
            return;
        told_results = told_results || tell_results;
        told_history = told_history || tell_history;
        QString text;
        if (tell_results && tell_history && cause(r) == cause(h))
            text = QStringLiteral("Your results file and your history page could not be saved: %1.").arg(cause(r));
        else if (tell_results && tell_history)
            text = QStringLiteral("Your results file could not be saved: %1.\nYour history page could not be saved: %2.").arg(cause(r), cause(h));
        else if (tell_results)
            text = QStringLiteral("Your results file could not be saved: %1.").arg(cause(r)) +
                   (h.ok() ? QStringLiteral(" Your history page was saved.") : QString());
        else
            text = QStringLiteral("Your history page could not be saved: %1.").arg(cause(h)) +
                   (r.ok() ? QStringLiteral(" Your results file was saved.") : QString());
        // The failure that decides the box: the first one that trying again can mend, if any.
        const files::Failure first = tell_results && worth_retrying(r.failure) ? r.failure
                                     : tell_history && worth_retrying(h.failure) ? h.failure
                                     : tell_results ? r.failure : h.failure;
        const bool both = tell_results && tell_history;
        text += QStringLiteral("\n\n") + advice(first, both && (worth_retrying(r.failure) == worth_retrying(h.failure)));
        if (!worth_retrying(first)) {
            program.msgbox(text, mb::OKOnly | mb::Exclamation, QString(), owner);
            return;
        }
        if (program.msgbox(text, mb::RetryCancel | mb::Exclamation, QString(), owner) != mb::Retry)
            return;
        saved = save_again();
    }
}

} // namespace kerav
