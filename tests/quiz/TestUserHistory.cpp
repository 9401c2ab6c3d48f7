/*
 * Tests the update check, the clearing of a student's history and the opening of the history page,
 * each run in a fresh temporary current folder. A FakeProgram records every message shown, hands
 * back scripted dialog answers and records the pages its shell opens. Each test calls
 * check_for_upgrade, reset_user_history or view_test_score_history, then checks those records and
 * the files left in the folder. Some update tests swap in the real HTTP client of the Qt platform
 * against a local FixedAnswerServer, while others script the fake client's reply. One test forks a
 * child that holds the folder lock, so a reset has to wait for it.
 */
#include "ChildProcess.h"
#include "FakePlatform.h"
#include "FileContents.h"
#include "FixedAnswerServer.h"
#include "ProgramTexts.h"
#include "quiz/ExamOptionFrame.h"
#include "quiz/UserHistory.h"
#include "platform/Files.h"

#include <QTemporaryDir>
#include <QWidget>
#include "TempFolder.h"

#include <QtTest>

#include <unistd.h>

using namespace kerav;
using namespace kerav::test;

namespace {

// Every file made this way holds the same three bytes, so a later check of its contents against
// "x\r\n" tells whether the file was left as it was.
void touch(const QString &name) { put(name, "x\r\n"); }

} // namespace

class TestUserHistory : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TempCurrentFolder> folder_;
private slots:
    // Each test function gets its own current folder, so Version.txt, results files and history
    // pages never carry over from one test to the next.
    void init() { folder_ = std::make_unique<test::TempCurrentFolder>(); }
    // Dropping the folder object after each test removes the files that test made.
    void cleanup() { folder_.reset(); }

    void update_check_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("remote");
        QTest::addColumn<QString>("message");
        // The running version is set to 4.72 in update_check, so "5.12" is newer and the update
        // offer is the expected message.
        QTest::newRow("newer") << 200 << QByteArray("5.12") << "There is a update available.  Click OK to download";
        QTest::newRow("same") << 200 << QByteArray("4.72") << says::latest_version;
        // This row, like every row below it, expects the missing connection message rather than
        // the offer or the latest-version message.
        QTest::newRow("older than 4.0 by text") << 200 << QByteArray("3.9") << "You will need to have an active connection to the Internet to check for updates.";
        // A body with a trailing CR LF or a lone CR after "5.12" is not taken as version 5.12: the
        // expected message is the connection one.
        QTest::newRow("ends in CR LF") << 200 << QByteArray("5.12\r\n") << "You will need to have an active connection to the Internet to check for updates.";
        QTest::newRow("ends in CR") << 200 << QByteArray("5.12\r") << "You will need to have an active connection to the Internet to check for updates.";
        // The body of this 404 page contains a version-like number, yet the connection message is
        // expected, so the status decides before the text does.
        QTest::newRow("error page") << 404 << QByteArray("<html>9.99 Not Found</html>") << "You will need to have an active connection to the Internet to check for updates.";
        QTest::newRow("server error") << 500 << QByteArray("5.12") << "You will need to have an active connection to the Internet to check for updates.";
    }
    void update_check()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, remote);
        QFETCH(QString, message);
        FakeProgram p;
        // Replaces the fake HTTP client with the real one, so the request actually reaches the
        // local server.
        p->platform().http = make_qt_platform(folder_->path(), app_dir()).http;
        FixedAnswerServer server;
        server.status = status;
        server.body = remote;
        // The check builds its address from this web_site setting, so pointing it at the server's
        // site sends the request there.
        p.settings->save("kerav", "maker", "web_site", server.site());
        p.s().test_version = QStringLiteral("4.72");
        // The single scripted answer Cancel declines the offer in the "newer" row, so nothing is
        // opened.
        p.dialogs->answers = {mb::Cancel};
        check_for_upgrade(*p, nullptr);
        QCOMPARE(p.dialogs->messages.size(), 1);
        QCOMPARE(p.dialogs->messages[0].text, message);
        QVERIFY(p.shell->opened.isEmpty()); // Cancel, or nothing to download
        // With status 200, Version.txt holds the body in quotes followed by CR LF, body line
        // endings included: "5.12\r\n" becomes "\"5.12\r\n\"\r\n". Any other status leaves an
        // empty quoted value.
        QCOMPARE(contents(QStringLiteral("Version.txt")), status == 200 ? "\"" + remote + "\"\r\n" : QByteArray("\"\"\r\n"));
    }

    void update_accepted_opens_the_download_page()
    {
        FakeProgram p;
        p->platform().http = make_qt_platform(folder_->path(), app_dir()).http;
        FixedAnswerServer server;
        server.body = "5.12";
        // The site is saved with a trailing slash, yet the opened address below has a single slash
        // before eula.htm.
        p.settings->save("kerav", "maker", "web_site", server.site() + "/");
        p.s().test_version = QStringLiteral("4.72");
        // No answers are scripted here, and the offer is taken as accepted, so the download page
        // is opened.
        check_for_upgrade(*p, nullptr);
        QCOMPARE(p.dialogs->messages[0].title, QStringLiteral("Update Available"));
        QCOMPARE(p.shell->opened, QStringList({server.site() + "/eula.htm"}));
        // The shell records open mode 1 for the download page; view_history below expects mode 3
        // for the history page.
        QCOMPARE(p.shell->open_modes, QList<int>({1}));
    }

    void update_check_without_a_server()
    {
        FakeProgram p;
        p->platform().http = make_qt_platform(folder_->path(), app_dir()).http;
        // Listening and then closing yields a local port that nothing serves, so the request to it
        // fails outright.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        const quint16 port = closed.serverPort();
        closed.close();
        p.settings->save("kerav", "maker", "web_site", QStringLiteral("http://127.0.0.1:%1").arg(port));
        p.s().test_version = QStringLiteral("4.72");
        check_for_upgrade(*p, nullptr);
        // value(0) yields an empty message instead of an out-of-range access when nothing was
        // shown, so a missing message fails only this comparison.
        QCOMPARE(p.dialogs->messages.value(0).text, QStringLiteral("You will need to have an active connection to the Internet to check for updates."));
    }

    // The answer comes from the fetched text: a version file that cannot be written or read back
    // (here a folder has its name) is never reported as a missing connection.
    void unreadable_version_file_is_no_missing_connection()
    {
        FakeProgram p;
        QWidget owner;
        QVERIFY(QDir().mkdir(QStringLiteral("Version.txt")));
        // The fake client answers with status 200 and "5.12" without any network.
        p.http->reply.ok = true;
        p.http->reply.status = 200;
        p.http->reply.body = "5.12";
        p.s().test_version = QStringLiteral("4.72");
        p.dialogs->answers = {mb::Cancel};
        check_for_upgrade(*p, &owner);
        QCOMPARE(p.http->waits_shown, QList<bool>({true})); // busy, and cancellable
        QCOMPARE(p.dialogs->messages.size(), 1);
        QCOMPARE(p.dialogs->messages[0].text, QStringLiteral("There is a update available.  Click OK to download"));
    }

    void cancelled_update_check_ends_without_a_word()
    {
        FakeProgram p;
        // A cancelled reply ends the check quietly: no message is shown and Version.txt is never
        // created.
        p.http->reply.cancelled = true;
        check_for_upgrade(*p, nullptr);
        QVERIFY(p.dialogs->messages.isEmpty());
        QVERIFY(!QFile::exists(QStringLiteral("Version.txt")));
    }

    // Two students whose names are written in Chinese keep apart: clearing one's history leaves
    // the other's.
    void names_in_other_scripts_keep_their_own_files()
    {
        FakeProgram p;
        State &s = p.s();
        s.part_number = s.test_id = QStringLiteral("41392");
        // Each name is used in both a results file and a history page below, so both file kinds
        // are checked for keeping apart.
        const QString zhang = QString::fromUtf8("\u5f20\u4f1f"), li = QString::fromUtf8("\u674e\u5a1c");
        for (const QString &name : {zhang, li}) {
            touch(QStringLiteral("41392.") + name + QStringLiteral(".results"));
            touch(QStringLiteral("history.41392.") + name + QStringLiteral(".htm"));
        }
        s.student_name = zhang;
        reset_user_history(*p, nullptr);
        // messages[0] is the confirmation question, which is accepted because no answers are
        // scripted; messages[1] is the outcome.
        QCOMPARE(p.dialogs->messages[1].text, zhang + QStringLiteral(" history has been cleared."));
        QVERIFY(!QFile::exists(QStringLiteral("41392.") + zhang + QStringLiteral(".results")));
        QVERIFY(QFile::exists(QStringLiteral("41392.") + li + QStringLiteral(".results")));
        QVERIFY(QFile::exists(QStringLiteral("history.41392.") + li + QStringLiteral(".htm")));
    }

    void reset_removes_the_students_files()
    {
        FakeProgram p;
        State &s = p.s();
        s.part_number = s.test_id = QStringLiteral("41392");
        // The name as typed has a leading space and an apostrophe. The results file below is
        // "41392. O NEIL.results", with the leading space kept, while the history page is
        // "history.41392.O NEIL.htm", without it. Both take the name upper-cased with the
        // apostrophe turned into a space.
        s.student_name = QStringLiteral(" o'neil");
        touch(QStringLiteral("41392. O NEIL.results"));
        touch(QStringLiteral("history.41392.O NEIL.htm"));
        // Neither temp.hist nor another student's results file for the same test may be removed.
        touch(QStringLiteral("temp.hist"));
        touch(QStringLiteral("41392.OTHER.results"));
        // A missed flag set before the reset must read "0" afterwards.
        s.missed_flags[5] = QStringLiteral("1");
        reset_user_history(*p, nullptr);
        // The question keeps the name as typed, so two spaces follow "user".
        QCOMPARE(p.dialogs->messages[0].text, QStringLiteral("Are you sure you want to clear all history for user  o'neil?"));
        QCOMPARE(p.dialogs->messages[0].title, QStringLiteral("Clear History?"));
        QCOMPARE(p.dialogs->messages[0].style, int(mb::YesNo));
        QCOMPARE(p.dialogs->messages[1].text, QStringLiteral(" o'neil history has been cleared."));
        QVERIFY(!QFile::exists(QStringLiteral("41392. O NEIL.results")));
        QVERIFY(!QFile::exists(QStringLiteral("history.41392.O NEIL.htm")));
        QVERIFY(QFile::exists(QStringLiteral("temp.hist")));
        QVERIFY(QFile::exists(QStringLiteral("41392.OTHER.results")));
        QCOMPARE(s.missed_flags[5], QStringLiteral("0"));
    }

    // The networking test keeps each set's missed flags apart; clearing the student's history
    // clears every set's, whichever set is loaded, and leaves the other students' and tests' files.
    void reset_clears_every_set_of_the_networking_test()
    {
        FakeProgram p;
        State &s = p.s();
        s.part_number = s.test_id = ExamOptionFrame::test_id;
        // Set 2 of the networking test is the one loaded, yet the files of the base name and of
        // the -2 and -3 names must all go.
        s.results_set = ExamOptionFrame::results_set(2);
        s.student_name = QStringLiteral("ann");
        const QStringList cleared = {QStringLiteral("39126.ANN.results"), QStringLiteral("39126-2.ANN.results"),
                                     QStringLiteral("39126-3.ANN.results"), QStringLiteral("history.39126.ANN.htm")};
        // Another student's set-2 file and ANN's file of another test must survive.
        const QStringList kept = {QStringLiteral("39126-2.BOB.results"), QStringLiteral("41392.ANN.results")};
        for (const QString &name : cleared + kept)
            touch(name);
        reset_user_history(*p, nullptr);
        QCOMPARE(p.dialogs->messages[1].text, QStringLiteral("ann history has been cleared."));
        for (const QString &name : cleared)
            QVERIFY2(!QFile::exists(name), qPrintable(name));
        for (const QString &name : kept)
            QVERIFY2(QFile::exists(name), qPrintable(name));
    }

    void reset_declined_or_failing()
    {
        FakeProgram p;
        State &s = p.s();
        s.part_number = s.test_id = QStringLiteral("41392");
        s.student_name = QStringLiteral("ANN");
        touch(QStringLiteral("41392.ANN.results"));
        // Answering No keeps every file and reports that the history was not cleared.
        p.dialogs->answers = {mb::No};
        reset_user_history(*p, nullptr);
        QCOMPARE(p.dialogs->messages[1].text, QStringLiteral("History NOT cleared."));
        QVERIFY(QFile::exists(QStringLiteral("41392.ANN.results")));

        // A history "page" that cannot be removed: the user is not told it was cleared, but which
        // file stayed and why.
        QDir().mkpath(QStringLiteral("history.41392.ANN.htm/inside"));
        // Clearing the record makes messages[1] refer to this second reset's outcome.
        p.dialogs->messages.clear();
        reset_user_history(*p, nullptr);
        // The message names the page by its relative name and gives the absolute path of the
        // folder standing in its place.
        QCOMPARE(p.dialogs->messages[1].text,
                 QStringLiteral("The history of ANN could not be cleared: history.41392.ANN.htm cannot be deleted (%1 is a folder).")
                     .arg(QFileInfo(QStringLiteral("history.41392.ANN.htm")).absoluteFilePath()));
    }

    // Another copy of the program is saving the student's page when the history is cleared: the
    // reset waits for that save and deletes what it wrote, so "cleared" is never shown while the
    // page is back. A copy that keeps the folder locked longer than any save fails the reset,
    // which says why.
    void reset_waits_for_a_save_of_another_copy()
    {
        FakeProgram p;
        State &s = p.s();
        s.part_number = s.test_id = QStringLiteral("41392");
        s.student_name = QStringLiteral("ANN");
        const QString page = QStringLiteral("history.41392.ANN.htm");
        touch(page);
        // ready lets the child tell the test that it holds the lock, and release lets the test
        // free a child that waits.
        int ready[2], release[2];
        QVERIFY(::pipe(ready) == 0);
        QVERIFY(::pipe(release) == 0);
        // Closing the release pipe lets a held copy go even when a check below fails first.
        const auto close_pipes = qScopeGuard([&] {
            for (const int fd : {ready[0], ready[1], release[0], release[1]})
                ::close(fd);
        });
        // Passed as hold_ms, this value makes the child block on the release pipe instead of
        // sleeping.
        constexpr int until_released = -1;
        // The other copy: holds the lock for hold_ms (or until this test writes to the release
        // pipe), writing the page at its end, and tells what it wrote.
        auto other_copy = [&](int hold_ms) -> pid_t {
            const pid_t pid = start_child([&] {
                ::close(release[1]); // else its own copy keeps the pipe open for ever
                // The child exits with 2 if it could not take the lock or signal ready, with 1 if
                // writing the page failed, and with 0 once its page is written.
                const files::FolderLock lock(QDir::currentPath(), 0);
                if (!lock.held() || ::write(ready[1], "s", 1) != 1)
                    return 2;
                char c = 0;
                if (hold_ms == until_released)
                    (void)::read(release[0], &c, 1);
                else
                    ::usleep(hold_ms * 1000);
                return files::replace(page, "<html>an entry saved by the other copy</html>\r\n").ok() ? 0 : 1;
            });
            char c = 0;
            // Blocking on ready until the child reports the lock means each reset below starts
            // while the lock is held. The result is -1 if the fork failed or the child exited
            // without signalling.
            return pid > 0 && ::read(ready[0], &c, 1) == 1 ? pid : -1;
        };

        // The child holds the lock for 400 ms and then writes the page, so the reset has to wait
        // and then delete what the child wrote.
        const pid_t saving = other_copy(400);
        QVERIFY(saving > 0);
        reset_user_history(*p, nullptr);
        // exit_code waits for the child, so its page was written before the existence check that
        // follows.
        QCOMPARE(exit_code(saving), 0); // the other copy's page was written
        QCOMPARE(p.dialogs->messages.value(1).text, QStringLiteral("ANN history has been cleared."));
        QVERIFY(!QFile::exists(page));

        touch(page);
        p.dialogs->messages.clear();
        const pid_t stuck = other_copy(until_released);
        QVERIFY(stuck > 0);
        reset_user_history(*p, nullptr);
        // The reset gave up while the child still held the lock, so the page keeps the contents
        // given by touch.
        QCOMPARE(contents(page), QByteArray("x\r\n")); // left as it was while the other copy holds it
        // Writing to release frees the stuck child only after the reset has returned, so it writes
        // its page and exits with 0.
        QCOMPARE(::write(release[1], "g", 1), 1);
        QCOMPARE(p.dialogs->messages.value(1).text,
                 QStringLiteral("The history of ANN could not be cleared: another copy of the program kept the folder locked for 10 seconds."));
        QCOMPARE(p.dialogs->messages.value(1).style, int(mb::Exclamation));
        QCOMPARE(exit_code(stuck), 0);
    }

    void view_history()
    {
        FakeProgram p;
        State &s = p.s();
        s.test_id = QStringLiteral("41392");
        // The name has two leading spaces, which the message keeps (three spaces after "user").
        // The page looked for is "history.41392.ANN.htm", with the name upper-cased and the spaces
        // gone.
        s.student_name = QStringLiteral("  ann");
        view_test_score_history(*p, nullptr);
        QCOMPARE(p.dialogs->messages.value(0).text, QStringLiteral("No history found for user   ann.  Please take a quiz first and try again."));
        touch(QStringLiteral("history.41392.ANN.htm"));
        view_test_score_history(*p, nullptr);
        QCOMPARE(p.shell->opened, QStringList({"history.41392.ANN.htm"}));
        // Open mode 3 is recorded for the history page, unlike mode 1 for the download page.
        QCOMPARE(p.shell->open_modes, QList<int>({3}));
    }
};

QTEST_MAIN(TestUserHistory)
#include "TestUserHistory.moc"
