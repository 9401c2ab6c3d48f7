#include "rules/HistoryPage.h"
#include "rules/Results.h"
#include "rules/State.h"

#include <QTemporaryDir>
#include "ChildProcess.h"
#include "FileContents.h"
#include "FinishedQuiz.h"
#include "TempFolder.h"

#include <QtTest>

#include <QElapsedTimer>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kerav;
using namespace kerav::test;

Q_DECLARE_METATYPE(kerav::files::Failure)

namespace {

// The memory this process holds now, in kilobytes.
qint64 resident_kb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Whether the process has the file open.
bool has_open(pid_t pid, const QString &path)
{
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString &fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (QFile::symLinkTarget(fds + QLatin1Char('/') + fd) == path)
            return true;
    return false;
}

const QLocale us(QLocale::English, QLocale::UnitedStates);
const QDateTime when(QDate(2026, 12, 14), QTime(9, 30, 15));

} // namespace

class TestResults : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TempCurrentFolder> folder_;
private slots:
    void init() { folder_ = std::make_unique<test::TempCurrentFolder>(); }
    void cleanup() { folder_.reset(); }

    void percentages_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("pct");
        QTest::newRow("17 of 20") << 17 << 20 << 85;
        QTest::newRow("all right") << 20 << 20 << 100;
        QTest::newRow("1 of 3") << 1 << 3 << 33;
        QTest::newRow("29 of 50 is exact") << 29 << 50 << 58;
        QTest::newRow("57 of 100") << 57 << 100 << 57;
        QTest::newRow("none right") << 0 << 20 << 0;
    }
    void percentages()
    {
        QFETCH(int, right);
        QFETCH(int, asked);
        QFETCH(int, pct);
        QCOMPARE(percentage(right, asked).value(), pct);
        QVERIFY(!percentage(3, 0).has_value());
    }

    void category_lines_line_up()
    {
        State s;
        const int asked[] = {20, 4, 3, 0, 7};
        const int right[] = {1, 2, 3, 0, 0};
        for (int i = 1; i <= 5; ++i) {
            s.category_names[i] = QStringLiteral("Cat %1").arg(i);
            s.category_asked[i] = static_cast<Integer>(asked[i - 1]);
            s.category_right[i] = static_cast<Integer>(right[i - 1]);
        }
        s.category_names[41] = QStringLiteral("beyond the forty slots");
        const CategoryLines lines = category_lines(s);
        QCOMPARE(lines.scores, QStringList({"  5% (1/20)", " 50% (2/4)", "100% (3/3)", "  0% (0/0)", "  0% (0/7)"}));
        QCOMPARE(lines.labels, QStringList({"Cat 1", "Cat 2", "Cat 3", "Cat 4", "Cat 5"}));
    }

    void question_list_and_wrong_questions()
    {
        auto s = finished_quiz(17);
        s->question_table[10].result = 3; // position 3 left unanswered
        int missed = -1;
        const QStringList all = question_list_lines(*s, 1, &missed);
        QCOMPARE(all.size(), 20);
        QCOMPARE(all[2], QStringLiteral(" 3.) [10]  Question 10"));
        QCOMPARE(missed, 3);
        QCOMPARE(question_list_lines(*s, 0).size(), 3);
        QCOMPARE(question_list_lines(*s, 2).size(), 16);
        rebuild_wrong_questions(*s);
        QCOMPARE(int(s->wrong_question_count), 3);
        QCOMPARE(int(s->wrong_questions[1]), 18 * 4 - 2);
        QCOMPARE(int(s->wrong_questions[3]), 20 * 4 - 2);
    }

    void testing_log_layout()
    {
        auto s = finished_quiz(2);
        s->category_count = 1;
        s->category_names[1] = QStringLiteral("WorldView");
        s->category_asked[1] = 20;
        rebuild_wrong_questions(*s);
        QVERIFY(write_testing_log_first_half(*s));
        QVERIFY(write_testing_log_second_half(*s));
        const QStringList lines = lines_of(QStringLiteral("testing.log"));
        QCOMPARE(lines.size(), 3 + 1001 + 2 + 1001 + 1 + 2);
        QCOMPARE(lines[1], QStringLiteral("WorldView:  20"));
        QCOMPARE(lines[3 + 2], QStringLiteral(" 1 ")); // record 2
        QCOMPARE(lines[3 + 1001], QStringLiteral("NUMBER WRONG: 18"));
        QCOMPARE(lines[3 + 1002], QStringLiteral("Wrong Questions: "));
        QCOMPARE(lines.last(), QStringLiteral(" 6 "));
    }

    void history_page_first_and_second_save()
    {
        auto s = finished_quiz(17);
        QVERIFY(save_history(*s, {}, when, us));
        const QString page = QStringLiteral("history.41392.TESTER.htm");
        QStringList lines = lines_of(page);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("<html><center><h2> History Report for TESTER </h2><h3> QV Introduction to Vantor KPX Test #1 </h3></center>"
                                          "Best Possible Result 100%<hr align=left width=100% size=15 NOSHADE COLOR=RED><hr><p>&nbsp;</p></html>"));
        const QString date = QStringLiteral("Monday ") + vb::general_date(when, us);
        QCOMPARE(lines[1], QStringLiteral("<p><b> Quiz B - Results:</b><br> 85%&nbsp;&nbsp;(17/20)&nbsp;&nbsp;-&nbsp;&nbsp;Date: ") + date +
                               QStringLiteral("<hr align=left width=85% size=15 NOSHADE COLOR=NAVY>"));
        const QStringList before = lines;

        auto second = finished_quiz(0);
        second->quiz_type = 6;
        CategoryLines cats{{" 50% (2/4)"}, {"WorldView"}};
        QVERIFY(save_history(*second, cats, when, us));
        lines = lines_of(page);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], before[0]);
        QCOMPARE(lines[2], before[1]);
        QVERIFY(lines[1].startsWith(QStringLiteral("<p><b> Final Exam - Results:</b><br> 0%&nbsp;&nbsp;(0/20)")));
        QVERIFY(lines[1].contains(QStringLiteral("<hr align=left width=0% size=15 NOSHADE COLOR=NAVY><b> Module Results:</b><table border=0 cellpadding=0 cellspacing=0 "
                                                 "style=\"border-collapse: collapse\" bordercolor=#111111 width=50% id=AutoNumber1> <tr> <td width=50 align=center>"
                                                 "<u>&nbsp;% </u></td>   <td><u>&nbsp;Exam Module </u></td></tr><tr><td  align=center> 50% (2/4)</td><td>WorldView</td></tr>"
                                                 "</table><p>&nbsp;</p>")));
        QCOMPARE(lines_of(QStringLiteral("temp.hist")), before); // the page as it was
    }

    void history_headings_name_the_quiz()
    {
        auto s = finished_quiz(1);
        s->quiz_type = 5;
        QVERIFY(history_entry(*s, {}, when, us).startsWith(QStringLiteral("<p><b> Ask ALL Questions - Results:</b><br> 5%")));
        s->questions_to_ask = 0; // nothing asked: no heading, no bar
        QCOMPARE(history_entry(*s, {}, when, us), QString());
    }

    void trailing_blank_names_the_file_without_it()
    {
        auto s = finished_quiz(1);
        s->student_name = QStringLiteral("ANN ");
        QCOMPARE(history_page_name(*s), QStringLiteral("history.41392.ANN.htm"));
        QVERIFY(save_history(*s, {}, when, us));
        QVERIFY(lines_of(QStringLiteral("history.41392.ANN.htm"))[0].contains(QStringLiteral("History Report for ANN  </h2>")));
    }

    // Only a regular file within the cap is a page: a named pipe used to hang the quiz end, a
    // link to a device to fill the memory. Anything else is left alone, and so is the scratch file.
    void unreadable_page_is_left_alone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<files::Failure>("failure");
        QTest::newRow("folder") << "folder" << files::Failure::NotRegular;
        QTest::newRow("named pipe") << "pipe" << files::Failure::NotRegular;
        QTest::newRow("link to /dev/zero") << "device" << files::Failure::SymbolicLink;
        QTest::newRow("link to a page elsewhere") << "link" << files::Failure::SymbolicLink;
        QTest::newRow("larger than any page") << "large" << files::Failure::TooLarge;
    }
    void unreadable_page_is_left_alone()
    {
        QFETCH(QString, kind);
        QFETCH(files::Failure, failure);
        auto s = finished_quiz(1);
        const QString page = QStringLiteral("history.41392.TESTER.htm");
        QTemporaryDir elsewhere;
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(page));
        } else if (kind == QLatin1String("pipe")) {
            QVERIFY(::mkfifo(QFile::encodeName(page).constData(), 0600) == 0);
        } else if (kind == QLatin1String("device")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), page));
        } else if (kind == QLatin1String("link")) {
            put(elsewhere.path() + QStringLiteral("/page.htm"), "another page\r\n");
            QVERIFY(QFile::link(elsewhere.path() + QStringLiteral("/page.htm"), page));
        } else {
            put_sparse(page, history_page_cap + 1);
        }
        put(QStringLiteral("temp.hist"), "another student's page\r\n");
        ::alarm(20); // a page read that waits would hang the test
        const files::Written w = save_history(*s, {}, when, us);
        ::alarm(0);
        QCOMPARE(w.failure, failure);
        QCOMPARE(w.path, QDir::current().absoluteFilePath(page));
        QVERIFY2(w.reason.startsWith(page + QStringLiteral(" is ")), qPrintable(w.reason));
        const QFileInfo after(page);
        QCOMPARE(after.isDir(), kind == QLatin1String("folder"));
        QCOMPARE(after.isSymLink(), kind == QLatin1String("device") || kind == QLatin1String("link"));
        if (kind == QLatin1String("large"))
            QCOMPARE(after.size(), history_page_cap + 1);
        if (kind == QLatin1String("link"))
            QCOMPARE(contents(elsewhere.path() + QStringLiteral("/page.htm")), QByteArray("another page\r\n"));
        QCOMPARE(lines_of(QStringLiteral("temp.hist")), QStringList({"another student's page"}));
        QCOMPARE(names_in(QDir::currentPath()), QStringList({"history.41392.TESTER.htm", "temp.hist"}));
    }

    // The old page's lines are carried over as they are, each ended with CR LF as the program
    // writes them: one that ends with LF alone gets its CR, one without an end gets both, and a CR LF
    // that falls between two read blocks of the copy stays one line end. The scratch copy is the old
    // page byte for byte.
    void line_ends_of_the_old_page_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QByteArray>("after"); // E stands for the new entry
        QTest::newRow("CR LF") << QByteArray("H\r\nA\r\n") << QByteArray("H\r\nE\r\nA\r\n");
        QTest::newRow("LF alone") << QByteArray("H\nA\nB") << QByteArray("H\r\nE\r\nA\r\nB\r\n");
        QTest::newRow("header without an end") << QByteArray("H") << QByteArray("H\r\nE\r\n");
        QTest::newRow("empty page") << QByteArray() << QByteArray("\r\nE\r\n");
        QTest::newRow("CR at the very end") << QByteArray("H\r\nA\r") << QByteArray("H\r\nE\r\nA\r\n");
        QTest::newRow("blank lines") << QByteArray("H\r\n\r\n\nA\r\n") << QByteArray("H\r\nE\r\n\r\n\r\nA\r\n");
        const QByteArray long_header(1024 * 1024 - 1, 'H'); // its CR ends the first block read
        QTest::newRow("CR LF between two read blocks") << long_header + "\r\nA\r\n" << long_header + "\r\nE\r\nA\r\n";
    }
    void line_ends_of_the_old_page()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, after);
        auto s = finished_quiz(1);
        const QString page = QStringLiteral("history.41392.TESTER.htm");
        put(page, old);
        QVERIFY(save_history(*s, {}, when, us));
        const QByteArray entry = history_entry(*s, {}, when, us).toLocal8Bit();
        QCOMPARE(contents(page), QByteArray(after).replace("\r\nE\r\n", "\r\n" + entry + "\r\n"));
        QCOMPARE(contents(QStringLiteral("temp.hist")), old);
    }

    // A page larger than the program ever read whole before (64 MB, four times the old cap) is
    // extended whole, every old line kept, without the memory growing by anything like its size.
    void a_large_page_is_extended_whole_in_little_memory()
    {
        auto s = finished_quiz(9);
        const QString page = QStringLiteral("history.41392.TESTER.htm");
        const QByteArray header = (history_header(*s) + QStringLiteral("\r\n")).toLocal8Bit();
        const QByteArray line = "<p><b> Quiz A - Results:</b><br> 50%&nbsp;&nbsp;(10/20) an older entry " + QByteArray(600, '.') + "\r\n";
        const qint64 old_lines = put_history_page(page, *s, line, 64LL * 1024 * 1024);
        QVERIFY(old_lines > 0);
        const qint64 old_size = QFileInfo(page).size();
        const qint64 before_kb = resident_kb();
        const pid_t child = start_child([&] { return save_history(*s, {}, when, us).ok() ? 0 : 1; });
        int status = 0;
        rusage use{};
        QCOMPARE(::wait4(child, &status, 0, &use), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
#ifndef __SANITIZE_ADDRESS__
        // The address sanitizer keeps freed memory aside to catch its later use, so there the
        // process's peak says nothing about what the save holds at once.
        QVERIFY2(use.ru_maxrss - before_kb < 16 * 1024, qPrintable(QStringLiteral("the save took %1 MB more").arg((use.ru_maxrss - before_kb) / 1024)));
#endif
        const QByteArray entry = history_entry(*s, {}, when, us).toLocal8Bit() + "\r\n";
        QCOMPARE(QFileInfo(page).size(), old_size + entry.size());
        QCOMPARE(QFileInfo(QStringLiteral("temp.hist")).size(), old_size);
        QFile f(page);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readLine(), header);
        QCOMPARE(f.readLine(), entry);
        qint64 lines = 0;
        while (!f.atEnd()) {
            const QByteArray l = f.readLine();
            QCOMPARE(l, line);
            ++lines;
        }
        QCOMPARE(lines, old_lines);
    }

    // Two copies of the program end quizzes of the same student at once: the second begins its save
    // while the first is still copying the page (a large one, so that the copy takes a while). Each
    // copy reads, extends and replaces the page while the other waits, so both entries are kept,
    // the second's above the first's.
    void copies_saving_at_once_keep_every_entry()
    {
        auto s = finished_quiz(0);
        const QString page = QStringLiteral("history.41392.TESTER.htm");
        QVERIFY(put_history_page(page, *s, "<p> an older entry </p>\r\n", 96LL * 1024 * 1024) > 0);
        const qint64 old_size = QFileInfo(page).size();
        struct stat before;
        QVERIFY(::stat(QFile::encodeName(page).constData(), &before) == 0);
        int started[2];
        QVERIFY(::pipe(started) == 0);
        // A copy that has begun its save: it says so just before.
        auto copy = [&](int right) -> pid_t {
            const pid_t pid = start_child([&] {
                s->right_count = static_cast<Integer>(right);
                if (::write(started[1], "s", 1) != 1)
                    return 3;
                return save_history(*s, {}, when, us).ok() ? 0 : 1;
            });
            char c = 0;
            return pid > 0 && ::read(started[0], &c, 1) == 1 ? pid : -1;
        };
        const pid_t first = copy(7);
        QVERIFY(first > 0);
        // The first copy's save is under way once it has the page open.
        QElapsedTimer waited;
        waited.start();
        while (!has_open(first, QDir::current().absoluteFilePath(page)) && waited.elapsed() < 20000)
            ::usleep(200);
        const pid_t second = copy(13);
        QVERIFY(second > 0);
        // The second began before the first replaced the page: one save made after the other's
        // reading would have lost an entry.
        struct stat meanwhile;
        QVERIFY(::stat(QFile::encodeName(page).constData(), &meanwhile) == 0);
        const bool overlapped = meanwhile.st_ino == before.st_ino;
        QCOMPARE(exit_code(first), 0);
        QCOMPARE(exit_code(second), 0);
        ::close(started[0]);
        ::close(started[1]);
        QVERIFY2(overlapped, "the first copy had replaced the page before the second began: nothing was tried");
        const QByteArray first_entry = [&] { s->right_count = 7; return history_entry(*s, {}, when, us).toLocal8Bit() + "\r\n"; }();
        const QByteArray second_entry = [&] { s->right_count = 13; return history_entry(*s, {}, when, us).toLocal8Bit() + "\r\n"; }();
        QCOMPARE(QFileInfo(page).size(), old_size + first_entry.size() + second_entry.size());
        QFile f(page);
        QVERIFY(f.open(QIODevice::ReadOnly));
        f.readLine();
        QCOMPARE(f.readLine(), second_entry);
        QCOMPARE(f.readLine(), first_entry);
        QCOMPARE(f.readLine(), QByteArray("<p> an older entry </p>\r\n"));
        // The scratch copy is the page as the second found it, the first's entry in it.
        QCOMPARE(QFileInfo(QStringLiteral("temp.hist")).size(), old_size + first_entry.size());
    }
};

QTEST_GUILESS_MAIN(TestResults)
#include "TestResults.moc"
