/*
 * Tests the error log and the Trap handler. A Trap runs steps one by one, catches what each
 * throws, writes one line per failure to error.log in the current folder, and goes on to the next
 * step. init moves into a temporary folder and deletes error.log, so every case starts without a
 * log. cleanup restores the earlier folder. The cases also cover the line layout, Skip mode, a log
 * that cannot be written, and guarded.
 */
#include "ErrorLogLines.h"
#include "FakePlatform.h"
#include "engine/ErrorLog.h"
#include "rules/State.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace kerav;
using namespace kerav::test;


class TestErrorLog : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Restored in cleanup so that later cases and tests do not run inside the temporary folder.
    QString old_dir_;
private slots:
    void init()
    {
        old_dir_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_.path()));
        QFile::remove(QStringLiteral("error.log"));
    }
    void cleanup() { QDir::setCurrent(old_dir_); }

    void line_layout_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("line");
        // The module and number are joined without a separator: "quest3" and 91 give "quest391". A
        // trailing blank in the module stays ("finalscore 9"), and -5 gives "Welcome-5".
        QTest::newRow("show_quest") << "show_quest()" << "quest3" << 91 << "T - show_quest() - quest391 - D - ";
        QTest::newRow("results window") << "finalscore form Load()" << "finalscore " << 9 << "T - finalscore form Load() - finalscore 9 - D - ";
        QTest::newRow("negative number") << "Welcome form load()" << "Welcome" << -5 << "T - Welcome form load() - Welcome-5 - D - ";
    }
    void line_layout()
    {
        QFETCH(QString, procedure);
        QFETCH(QString, module);
        QFETCH(int, number);
        QFETCH(QString, line);
        QCOMPARE(error_log_line(QStringLiteral("T"), procedure, module, number, QStringLiteral("D")), line);
    }

    void trap_logs_each_failing_step_and_goes_on()
    {
        FakeProgram p;
        State &s = p.s();
        Trap trap(*p, log_label::show_quest);
        QStringList ran;
        // Index 1001 lies past the array while 1000 is inside it. The failed write stores nothing,
        // as the final check shows.
        trap.step([&] { ran << "1"; s.quiz_order[1001] = 1; });            // subscript error
        trap.step([&] { ran << "2"; });
        // cint of 1e6 throws rather than storing, so this step fails too.
        trap.step([&] { ran << "3"; s.bank_question_count = vb::cint(1e6); }); // overflow
        trap.step([&] { ran << "4"; });
        QCOMPARE(ran, QStringList({"1", "2", "3", "4"}));
        // Only the two throwing steps count. The steps after each failure still ran.
        QCOMPARE(trap.failures(), 2);
        const QStringList lines = error_log_lines();
        QCOMPARE(lines.size(), 2);
        // The fake clock fixes the time, so whole lines can be compared.
        const QString when = vb::general_date(p.clock->at);
        // The number after the label follows the error: 9 with "Subscript out of range" and 6 with
        // "Overflow".
        QCOMPARE(lines[0], when + " - show_quest() - quest39 - Subscript out of range - ");
        QCOMPARE(lines[1], when + " - show_quest() - quest36 - Overflow - ");
        // The array outside its bounds was never touched.
        QCOMPARE(s.quiz_order[1000], Integer(0));
    }

    void skip_mode_writes_nothing()
    {
        FakeProgram p;
        Trap trap(*p, QStringLiteral("x"), QStringLiteral("y"), Trap::Mode::Skip);
        bool next_ran = false;
        // step returns false when its step throws, in Skip mode as in the logging one.
        QVERIFY(!trap.step([] { throw VbError::file_not_found(); }));
        trap.step([&] { next_ran = true; });
        QVERIFY(next_ran);
        QVERIFY(!QFile::exists(QStringLiteral("error.log")));
    }

    // A line the log cannot take goes to the standard error stream, and the handler goes on.
    void unwritable_log_goes_to_the_error_stream()
    {
        FakeProgram p;
        // A folder named error.log makes opening the log as a file fail.
        QVERIFY(QDir().mkdir(QStringLiteral("error.log"))); // a folder where the file should be
        Trap trap(*p, QStringLiteral("x"), QStringLiteral("y"));
        // ignoreMessage also makes the case fail if this warning never appears. The warning is
        // "error.log: " followed by the full log line.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^error\\.log: .* - x - y91 - Object variable or With block variable not set - $")));
        bool next_ran = false;
        trap.step([] { throw VbError::object_not_set(); });
        trap.step([&] { next_ran = true; });
        QVERIFY(next_ran);
        // init only removes files, so the folder must go here or it would block later logs.
        QDir().rmdir(QStringLiteral("error.log"));
    }

    void guarded_handler_stops_but_program_goes_on()
    {
        int reached = 0;
        // guarded returns false for a thrown standard exception, and stops at the throw, so
        // reached stays 1.
        QVERIFY(!guarded([&] {
            reached = 1;
            throw std::runtime_error("boom");
            reached = 2;
        }));
        QCOMPARE(reached, 1);
        // ProgramEnd passes through guarded unchanged, so ending the program still works inside
        // it.
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, guarded([] { throw ProgramEnd{0}; }));
    }
};

QTEST_GUILESS_MAIN(TestErrorLog)
#include "TestErrorLog.moc"
