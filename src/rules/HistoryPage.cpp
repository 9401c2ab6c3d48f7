#include "HistoryPage.h"
#include "StudentName.h"
#include "State.h"

#include <QFile>
#include <QFileInfo>

namespace kerav {

QString history_page_name(const State &s)
{
    return QStringLiteral("history.") + s.test_id + QLatin1Char('.') + vb::trim(student_name_for_files(s.student_name)) + QStringLiteral(".htm");
}

QString history_header(const State &s)
{
    return QStringLiteral("<html><center><h2> History Report for ") + s.student_name + QStringLiteral(" </h2><h3> ") + s.prod_name +
           QStringLiteral(" </h3></center>Best Possible Result 100%<hr align=left width=100% size=15 NOSHADE COLOR=RED><hr><p>&nbsp;</p></html>");
}

QString history_entry(const State &s, const CategoryLines &categories, const QDateTime &now, const QLocale &loc)
{
    QString entry;
    if (const std::optional<int> pct = percentage(s.right_count, s.questions_to_ask)) {
        static const char *const letters[] = {"A", "B", "C", "D"};
        QString heading;
        if (s.quiz_type >= 1 && s.quiz_type <= 4)
            heading = QStringLiteral("<p><b> Quiz ") + QLatin1String(letters[s.quiz_type - 1]);
        else if (s.quiz_type == 5)
            heading = QStringLiteral("<p><b> Ask ALL Questions");
        else if (s.quiz_type == 6)
            heading = QStringLiteral("<p><b> Final Exam");
        else
            heading = QStringLiteral("<p><b> Quiz ");
        entry = heading + QStringLiteral(" - Results:</b><br>") + vb::str(*pct) + QStringLiteral("%&nbsp;&nbsp;") + QLatin1Char('(') +
                QString::number(s.right_count) + QLatin1Char('/') + QString::number(s.questions_to_ask) + QLatin1Char(')') +
                QStringLiteral("&nbsp;&nbsp;-&nbsp;&nbsp;Date: ") + loc.dayName(now.date().dayOfWeek(), QLocale::LongFormat) +
                QLatin1Char(' ') + vb::general_date(now, loc) + QStringLiteral("<hr align=left width=") + QString::number(*pct) +
                QStringLiteral("% size=15 NOSHADE COLOR=NAVY>");
    }
    if (!categories.scores.isEmpty()) {
        entry += QStringLiteral("<b> Module Results:</b><table border=0 cellpadding=0 cellspacing=0 style=\"border-collapse: collapse\""
                                " bordercolor=#111111 width=50% id=AutoNumber1> <tr> <td width=50 align=center><u>&nbsp;% </u></td>   "
                                "<td><u>&nbsp;Exam Module </u></td></tr>");
        for (int i = 0; i < categories.scores.size(); ++i)
            entry += QStringLiteral("<tr><td  align=center>") + categories.scores[i] + QStringLiteral("</td><td>") +
                     categories.labels.value(i) + QStringLiteral("</td></tr>");
        entry += QStringLiteral("</table><p>&nbsp;</p>");
    }
    return entry;
}

namespace {
// Splits a page into its lines; the CR LF ends are dropped.
QList<QByteArray> page_lines(const QByteArray &page)
{
    QList<QByteArray> lines = page.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}
} // namespace

files::Written save_history(const State &s, const CategoryLines &categories, const QDateTime &now, const QLocale &loc)
{
    const QString page = history_page_name(s);
    // Only a regular file within the cap is a page: a named pipe would hang the quiz end, a device
    // would fill the memory, and a page cut at the cap would lose its older entries. Anything else
    // is left exactly as it is.
    files::Read read = files::read_regular(page, history_page_cap + 1, false);
    QByteArray old = std::move(read.data);
    if (read.error == files::Read::Error::Missing) {
        old = (history_header(s) + vb::crlf).toLocal8Bit();
    } else if (!read.ok() || old.size() > history_page_cap) {
        files::Written w;
        w.failure = files::Failure::Other;
        w.path = QFileInfo(page).absoluteFilePath();
        w.reason = read.ok() ? QStringLiteral("%1 is larger than %2 MB").arg(page).arg(history_page_cap / (1024 * 1024))
                             : QStringLiteral("%1 is not a file that can be read").arg(page);
        return w;
    }
    // The scratch copy of the page as it was before this save; the page does not depend on it.
    files::replace(QStringLiteral("temp.hist"), old);
    QList<QByteArray> lines = page_lines(old);
    const QByteArray first = lines.isEmpty() ? QByteArray() : lines.takeFirst();
    QByteArray text = first + "\r\n" + history_entry(s, categories, now, loc).toLocal8Bit() + "\r\n";
    for (const QByteArray &l : lines)
        text += l + "\r\n";
    return files::replace(page, text);
}

} // namespace kerav
