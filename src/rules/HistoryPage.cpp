#include "HistoryPage.h"
#include "StudentName.h"
#include "State.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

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

// A holder of the page's lock that never lets go is waited for this long.
constexpr int history_lock_wait_ms = 10000;
// The old page is copied in pieces of this size.
constexpr qint64 history_read_piece = 1024 * 1024;

// The page as it was, copied into the new page with the entry put after its first line. Every line
// of the new page ends with CR LF, as the program writes them; a line of the old page that ends
// with LF alone gets its CR, and one without an end gets both.
class PageCopy {
public:
    explicit PageCopy(QByteArray entry_line) : entry_(std::move(entry_line)) {}
    // The next piece of the old page, in the form the new page takes it.
    const QByteArray &take(const char *data, qint64 size)
    {
        out_.clear();
        const char *at = data, *const end = data + size;
        while (at < end) {
            const char *nl = static_cast<const char *>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
            if (!nl) {
                out_.append(at, end - at);
                last_ = end[-1];
                break;
            }
            const char before = nl > at ? nl[-1] : last_;
            out_.append(at, nl - at);
            end_line(before);
            at = nl + 1;
        }
        return out_;
    }
    // What follows the old page's last byte.
    const QByteArray &finish()
    {
        out_.clear();
        if (!entered_ || last_ != '\n')
            end_line(last_);
        return out_;
    }

private:
    void end_line(char before)
    {
        out_.append(before == '\r' ? "\n" : "\r\n");
        last_ = '\n';
        if (!entered_) {
            out_.append(entry_);
            entered_ = true;
        }
    }
    QByteArray entry_, out_;
    char last_ = 0;
    bool entered_ = false;
};

files::Written refused(const QString &path, files::Failure failure, const QString &reason)
{
    files::Written w;
    w.path = path;
    w.failure = failure;
    w.reason = reason;
    return w;
}

} // namespace

HistoryLock::HistoryLock() : lock_(files::write_folder(), history_lock_wait_ms) {}

files::Written HistoryLock::refusal(const QString &path) const
{
    if (lock_.error() == EWOULDBLOCK)
        return refused(path, files::Failure::Busy,
                       QStringLiteral("another copy of the program kept the folder locked for %1 seconds").arg(history_lock_wait_ms / 1000));
    return files::failed_write(path, lock_.error());
}

files::Written save_history(const State &s, const CategoryLines &categories, const QDateTime &now, const QLocale &loc)
{
    const QString page = history_page_name(s);
    QString path = files::path_in_write_folder(page);
    if (path.isEmpty())
        path = QFileInfo(page).absoluteFilePath();
    // Copies of the program that end quizzes of the same student at once take turns: each reads,
    // extends and replaces the page while no other does, so no entry is lost to another's.
    const HistoryLock lock;
    if (!lock.held())
        return lock.refusal(path);
    // Only a regular file is a page: a named pipe would hang the quiz end, a device would never
    // end. Anything else is left exactly as it is.
    files::RegularFile old(path, false);
    const bool fresh = old.error() == files::Read::Error::Missing;
    if (!old.ok() && !fresh) {
        switch (old.error()) {
        case files::Read::Error::Link:
            return refused(path, files::Failure::SymbolicLink, QStringLiteral("%1 is a symbolic link").arg(page));
        case files::Read::Error::NotRegular:
            return refused(path, files::Failure::NotRegular, QStringLiteral("%1 is not a regular file").arg(page));
        default:
            return refused(path, files::Failure::Other, QStringLiteral("%1 cannot be read: %2").arg(page, qt_error_string(old.code())));
        }
    }
    const QString too_large = QStringLiteral("%1 is larger than %2 MB").arg(page).arg(history_page_cap / (1024 * 1024));
    if (!fresh && old.info().st_size > history_page_cap)
        return refused(path, files::Failure::TooLarge, too_large);

    // The old page goes, a piece at a time, both into the scratch copy "temp.hist" (which the page
    // does not depend on: a failure there changes nothing) and into the new page, so a page of any
    // size within the cap costs the same small memory.
    files::Replacement scratch(QStringLiteral("temp.hist")), next(page);
    if (!next.outcome().ok())
        return next.commit();
    PageCopy copy(history_entry(s, categories, now, loc).toLocal8Bit() + "\r\n");
    auto pass_on = [&](const char *data, qint64 size) {
        scratch.write(data, size);
        return next.write(copy.take(data, size));
    };
    if (fresh) {
        const QByteArray header = (history_header(s) + vb::crlf).toLocal8Bit();
        pass_on(header.constData(), header.size());
    } else {
        QByteArray piece(static_cast<qsizetype>(std::min<qint64>(history_read_piece, std::max<qint64>(old.info().st_size, 1))), Qt::Uninitialized);
        qint64 taken = 0;
        for (;;) {
            const qint64 n = old.read(piece.data(), piece.size());
            if (n < 0)
                return refused(path, files::Failure::Other, QStringLiteral("%1 cannot be read: %2").arg(page, qt_error_string(old.code())));
            if (n == 0)
                break;
            if ((taken += n) > history_page_cap) // it grew meanwhile
                return refused(path, files::Failure::TooLarge, too_large);
            if (!pass_on(piece.constData(), n))
                return next.commit();
        }
    }
    next.write(copy.finish());
    scratch.commit();
    return next.commit();
}

} // namespace kerav
