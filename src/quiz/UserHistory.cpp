#include "UserHistory.h"
#include "ExamOptionFrame.h"
#include "rules/HistoryPage.h"
#include "rules/StudentName.h"
#include "ResultsFile.h"
#include "engine/ErrorLog.h"
#include "engine/Maker.h"
#include "engine/Desktop.h"
#include "engine/Program.h"

#include <QFileInfo>

namespace kerav {

namespace {

// The student's file names, always built from the cleaned name so a typed name cannot point
// outside the current folder.
struct StudentFiles {
    QStringList results; // the loaded set's first, then the test's other sets'
    QString history;
};
StudentFiles student_files(const State &s)
{
    auto named = std::make_unique<State>();
    named->part_number = s.part_number;
    named->test_id = s.test_id;
    named->results_set = s.results_set;
    named->student_name = clean_student_name(s.student_name);
    StudentFiles files{{results_file_name(*named)}, history_page_name(*named)};
    if (s.test_id == ExamOptionFrame::test_id)
        for (int k = 1; k <= 3; ++k) {
            named->results_set = ExamOptionFrame::results_set(k);
            if (!files.results.contains(results_file_name(*named)))
                files.results << results_file_name(*named);
        }
    return files;
}

} // namespace

void reset_user_history(Program &program, QWidget *owner)
{
    State &s = program.state();
    const int answer = program.msgbox(QStringLiteral("Are you sure you want to clear all history for user ") + s.student_name + QLatin1Char('?'),
                                      mb::YesNo, QStringLiteral("Clear History?"), owner);
    if (answer != mb::Yes) {
        program.msgbox(QStringLiteral("History NOT cleared."), mb::OKOnly, QString(), owner);
        return;
    }
    Trap trap(program, QString(), QString(), Trap::Mode::Skip);
    bool removed = true;
    QString why; // the first cause that kept a file, for the student
    trap.step([&] {
        const StudentFiles names = student_files(s);
        // A save of the page that another copy of the program is making finishes first, so it
        // cannot bring the page back once it has been cleared.
        const HistoryLock lock;
        if (!lock.held()) {
            removed = false;
            why = lock.refusal(names.history).reason;
            return;
        }
        auto remove = [&](const QString &name) {
            const files::Written w = files::remove(name);
            if (!w.ok() && removed)
                why = QStringLiteral("%1 cannot be deleted (%2)").arg(QFileInfo(w.path).fileName(), w.reason);
            removed = removed && w.ok();
        };
        for (const QString &results : names.results)
            remove(results);
        remove(names.history);
    });
    trap.step([&] {
        // Flags are read back under the name the quiz start uses.
        const QString typed = s.student_name;
        s.student_name = clean_student_name(typed);
        load_missed_flags(s);
        s.student_name = typed;
    });
    if (removed)
        program.msgbox(s.student_name + QStringLiteral(" history has been cleared."), mb::OKOnly, QString(), owner);
    else
        program.msgbox(QStringLiteral("The history of ") + s.student_name + QStringLiteral(" could not be cleared") +
                           (why.isEmpty() ? QString() : QStringLiteral(": ") + why) + QLatin1Char('.'),
                       mb::Exclamation, QString(), owner);
}

void view_test_score_history(Program &program, QWidget *owner)
{
    Trap trap(program, QString(), QString(), Trap::Mode::Skip);
    trap.step([&] { open_history_page(program, owner, student_files(program.state()).history); });
}

void open_history_page(Program &program, QWidget *owner, const QString &page)
{
    if (!QFileInfo(page).isFile()) {
        program.msgbox(QStringLiteral("No history found for user ") + program.state().student_name +
                           QStringLiteral(".  Please take a quiz first and try again."),
                       mb::OKOnly, QString(), owner);
        return;
    }
    open_document(program, owner, page, 3);
}

void check_for_upgrade(Program &program, QWidget *owner)
{
    guarded([&] {
        State &s = program.state();
        // Only a whole, successful answer counts; an error page or a failure reads as empty. The
        // wait shows and can be cancelled; a cancelled check ends without a word.
        const HttpResult reply =
            program.platform().http->fetch(maker_page(program, QStringLiteral("/Version.txt")), 15000, 64 * 1024, owner);
        if (reply.cancelled)
            return;
        const QString fetched = reply.ok ? QString::fromLatin1(reply.body) : QString();

        // The version file is kept as before; the answer is taken from the text itself, so a file
        // that cannot be written or read back is never mistaken for a missing connection.
        const QString text = QLatin1Char('"') + fetched + QLatin1Char('"') + vb::crlf;
        files::replace(QStringLiteral("Version.txt"), text.toLatin1());
        QString latest;
        {
            // A line ends at a carriage return, alone or with its line feed; a lone line feed
            // stays part of the line.
            QStringList lines;
            QString line;
            for (int i = 0; i < text.size(); ++i) {
                if (text[i] == QLatin1Char('\r')) {
                    lines << line;
                    line.clear();
                    if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                        ++i;
                } else {
                    line += text[i];
                }
            }
            if (!line.isEmpty())
                lines << line;
            if (!lines.isEmpty())
                latest = lines.last().remove(QLatin1Char('"'));
        }

        if (vb::val(latest) > vb::val(s.test_version)) {
            if (program.msgbox(QStringLiteral("There is a update available.  Click OK to download"), mb::OKCancel,
                               QStringLiteral("Update Available"), owner) == mb::OK)
                open_document(program, owner, maker_page(program, QStringLiteral("/eula.htm")).toString(), 1);
        } else if (QString::compare(latest, QStringLiteral("4.0"), Qt::CaseSensitive) > 0) {
            program.msgbox(QStringLiteral("You have the latest version.  Thank you for using Kerav Software."), mb::OKOnly, QString(), owner);
        } else {
            program.msgbox(QStringLiteral("You will need to have an active connection to the Internet to check for updates."), mb::OKOnly,
                           QString(), owner);
        }
    });
}

} // namespace kerav
