#include "ResultsFile.h"
#include "rules/FileErrors.h"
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

QString unsaved_message(const files::Written &w)
{
    const QString head = QStringLiteral("Your results could not be saved: ");
    const QString file = QFileInfo(w.path).fileName();
    const QString folder = QFileInfo(w.path).absolutePath();
    const QString retry = QStringLiteral(", then press Retry, or press Cancel to go on without saving them.");
    switch (w.failure) {
    case files::Failure::DiskFull:
        return head + QStringLiteral("the disk is full.\n\nFree some space on the disk") + retry;
    case files::Failure::NotWritable:
    case files::Failure::Outside:
        return head + QStringLiteral("the folder %1 cannot be written.\n\nMake sure the folder exists and that you may write in it").arg(folder) + retry;
    case files::Failure::SymbolicLink:
        return head + QStringLiteral("%1 in the folder %2 is a symbolic link, which is never written through.\n\nRemove the link").arg(file, folder) + retry;
    default:
        return head + w.reason + QStringLiteral(".\n\nPress Retry to try again, or Cancel to go on without saving them.");
    }
}

void log_unsaved(Program &program, const files::Written &w)
{
    const VbError e = write_error(w.failure);
    log_error(program, QStringLiteral("end_the_test()"), QStringLiteral("quest3"), e.number,
              e.description + QStringLiteral(": ") + w.path + QStringLiteral(" (") + w.reason + QLatin1Char(')'));
}

} // namespace

void report_unsaved_results(Program &program, QWidget *owner, QList<files::Written> outcomes,
                            const std::function<QList<files::Written>()> &save_again)
{
    for (;;) {
        const files::Written *first = nullptr;
        for (const files::Written &w : outcomes) {
            if (w.ok())
                continue;
            log_unsaved(program, w);
            if (!first)
                first = &w;
        }
        if (!first)
            return;
        if (program.msgbox(unsaved_message(*first), mb::RetryCancel | mb::Exclamation, QString(), owner) != mb::Retry)
            return;
        outcomes = save_again();
    }
}

} // namespace kerav
