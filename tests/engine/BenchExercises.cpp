// Exercise questions:
//  - Launch: from the click on the Launch button until the exercise program's window is painted,
//    against a bare Qt window started the same way (both report their first paint and end, under
//    KERAV_STARTUP_PROBE). Run under a display: xvfb-run -a build/tests/BenchExercises. The bare
//    window is the one BenchStartup builds (build/bench_bare_window/bare_window).
//  - Grading at Next: check_answer on an exercise question (its result file read and removed)
//    against the same on a plain question.
#include "FakePlatform.h"
#include "FixtureBanks.h"
#include "PaintProbe.h"
#include "QuizFixture.h"
#include "engine/Exercises.h"
#include "engine/quest.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <algorithm>

using namespace kerav;
using namespace kerav::test;

namespace {

// A six-record fixture bank in which records 2 to 5 become exercise questions, one per program
// kind, each given its program name and a list of expected entries. Record 1 stays a plain
// question, which grading_against_plain_question times as its baseline.
BankData bench_bank()
{
    BankData b = fixture_bank(QStringLiteral("private1"), BankData::Reset::A, 6, 4, QStringLiteral("39126"));
    // The "xxxdnd" kind is the one launch_against_bare_window starts with button 3; every other
    // kind here starts with button 2.
    make_exercise(b, 2, "xxxdnd", {"5"});
    make_exercise(b, 3, "xxxmssim", {"net-a.lab"});
    make_exercise(b, 4, "xxxmssim2", {"5"});
    // The simulator result file written in grading_against_plain_question holds these six values
    // among other keys, and the test expects that file to be graded right.
    make_exercise(b, 5, "xxsim", {"[hostname]Quayside", "[e0_ip_address]192.0.2.129", "[e0_subnet_mask]255.255.255.128",
                          "[e0_shutdown_state]false", "[e0_description]Sales LAN", "clock rate = 64000"});
    return b;
}

// Milliseconds until the program behind the check has ended (the probe ends it at its first paint).
double wait_until_ended(QElapsedTimer &clock, const std::function<bool()> &running)
{
    // Each pass processes events so the runner can notice the process ending, then sleeps 200
    // microseconds. After 20 s it gives up with -1, which both callers treat as a failed run.
    while (running()) {
        QCoreApplication::processEvents();
        QThread::usleep(200);
        if (clock.elapsed() > 20000)
            return -1;
    }
    // Fractional milliseconds: for example, 12,345,678 ns becomes 12.345678 ms.
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

// folder_ is made the current folder before any test, so relative result files such as "out.ini"
// are written and read there. It is also the working folder of the bare window process.
class BenchExercises : public QObject {
    Q_OBJECT
    QTemporaryDir folder_;

private slots:
    // Every later relative path resolves inside the temporary folder. If this fails, the whole
    // test case stops here.
    void initTestCase() { QVERIFY(QDir::setCurrent(folder_.path())); }

    void launch_against_bare_window()
    {
        // The path is built from the test binary's folder, and cleanPath folds the "..". When the
        // binary is missing, the test is skipped instead of failing.
        const QString bare = QDir::cleanPath(app_dir() + QStringLiteral("../bench_bare_window/bare_window"));
        if (!QFileInfo(bare).isExecutable())
            QSKIP("Run BenchStartup first: it builds the bare window.");
        // This is set in this process before any launch, so both child programs inherit it. It is
        // unset at the end so later code runs without the probe.
        qputenv("KERAV_STARTUP_PROBE", "1");
        // A positive BENCH_ROUNDS replaces the default of 20 rounds. Zero, a negative value or no
        // variable at all keeps 20.
        const int rounds = qEnvironmentVariableIntValue("BENCH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 20;

        FakeProgram p;
        // The real Qt runner starts real processes. Both bare_run and the exercise launches go
        // through this one runner.
        p->platform().programs = make_qt_program_runner();
        ProgramRunner &runner = *p->platform().programs;
        keep_program_alive(*p);
        load_fixture_bank(*p, bench_bank());
        QuizLayout l;
        // This order puts the four exercise records at positions 1 to 4, one kind per position.
        l.order = {2, 3, 4, 5};
        quest &w = start_quiz(*p, l);
        auto bare_run = [&] {
            QElapsedTimer clock;
            clock.start();
            QString error;
            // A zero handle means the start failed. The run then counts as -1, and the error text
            // is not used.
            const int h = runner.start(bare, {}, folder_.path(), {}, error);
            return h ? wait_until_ended(clock, [&] { return runner.running(h); }) : -1;
        };
        for (int position = 1; position <= 4; ++position) {
            const QString program = p.s().current_question.diagrams[1];
            const int button = program == QLatin1String("xxxdnd") ? 3 : 2;
            auto launch_run = [&] {
                QElapsedTimer clock;
                clock.start();
                w.cmd_buttons_Click(button);
                // The clock stops once the exercise object reports its program has ended, which
                // under the probe happens at the program's first paint.
                return wait_until_ended(clock, [&] { return w.exercises().program_running(); });
            };
            for (int i = 0; i < 3; ++i) { // warm the page cache
                bare_run();
                launch_run();
            }
            QList<double> bare_ms, launch_ms;
            // Each round times a bare run and then a launch, so both see the same machine load.
            for (int i = 0; i < rounds; ++i) {
                const double b = bare_run();
                const double k = launch_run();
                QVERIFY2(b > 0 && k > 0, "a program never painted its window (is there a display?)");
                bare_ms << b;
                launch_ms << k;
            }
            // The ratio goal is only printed. No check fails when it is missed.
            qInfo("%-10s Launch to window painted: median %6.1f ms; bare window: median %6.1f ms; ratio %.2f (goal: at most 1.5)",
                  qPrintable(program), median(launch_ms), median(bare_ms), median(launch_ms) / median(bare_ms));
            w.cmd_buttons_Click(0); // the probe left no result: graded wrong, on to the next kind
        }
        qunsetenv("KERAV_STARTUP_PROBE");
    }

    void grading_against_plain_question()
    {
        // With BENCH_ROUNDS set, the round count is 50 times that value (BENCH_ROUNDS=4 gives
        // 200). Otherwise it is 2000.
        const int rounds = qEnvironmentVariableIntValue("BENCH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("BENCH_ROUNDS") * 50 : 2000;
        FakeProgram p;
        keep_program_alive(*p);
        load_fixture_bank(*p, bench_bank());
        p.runner->ends_at_once = true;
        QuizLayout l;
        // Positions 1, 2 and 3 hold the plain record 1, the drag-and-drop record 2 and the
        // simulator record 5. The later checks of question_table[2] and [5] match this order.
        l.order = {1, 2, 5};
        l.questions_to_ask = 3;
        quest &w = start_quiz(*p, l);
        State &s = p.s();
        // Only check_answer is timed. For an exercise, each round first starts the program on a
        // fresh display and rewrites the result file, because check_answer reads and removes it.
        // For the plain question, the round just marks answer 1 as selected.
        auto time_check = [&](const QByteArray &result_file, const QByteArray &content, int button) {
            QList<double> ms;
            for (int i = 0; i < rounds; ++i) {
                if (!result_file.isEmpty()) {
                    w.exercises().new_display();
                    w.cmd_buttons_Click(button); // started and ended at once by the stand-in
                    QFile f(QString::fromLatin1(result_file));
                    f.open(QIODevice::WriteOnly);
                    f.write(content);
                } else {
                    s.question_table[s.current_index].selected[1] = 1;
                }
                QElapsedTimer t;
                t.start();
                w.check_answer();
                ms << t.nsecsElapsed() / 1e6;
            }
            return median(ms);
        };
        const double plain = time_check({}, {}, 0);
        // Setting quiz_position to 1 and calling show_quest brings up the drag-and-drop question,
        // as the check of question_table[2] after the timing confirms.
        s.quiz_position = 1;
        w.show_quest();
        const double dnd = time_check("out.ini", "[Answer]\r\nresult=Success\r\n", 3);
        // The last round's grading of the "result=Success" file leaves the record graded right.
        QCOMPARE(s.question_table[2].result, Integer(1));
        s.quiz_position = 2;
        w.show_quest();
        const double sim = time_check("out.ini",
                                      "[general]\r\nhostname=Quayside\r\nenable_password=\r\nsecret_password=\r\nconsole_password=\r\n"
                                      "vty_password=\r\nvty_login=false\r\ne0_ip_address=192.0.2.129\r\ne0_subnet_mask=255.255.255.128\r\n"
                                      "e0_ip_address_and_subnet_mask=192.0.2.129 255.255.255.128\r\ne0_shutdown_state=false\r\n"
                                      "e0_description=Sales LAN\r\ne0_cdp_enabled=true\r\nclock rate=64000\r\n",
                                      2);
        // The simulator file, whose values match the six expected settings, is graded right as
        // well.
        QCOMPARE(s.question_table[5].result, Integer(1));
        // Each exercise cost is printed against the plain median, for example 0.450 − 0.300 =
        // +0.150 ms. The goal is not checked.
        qInfo("check_answer, %d rounds: plain question median %.3f ms; drag and drop %.3f ms (+%.3f); device simulator, six settings %.3f ms (+%.3f); goal: under +2 ms",
              rounds, plain, dnd, dnd - plain, sim, sim - plain);
    }
};

QTEST_MAIN(BenchExercises)
#include "BenchExercises.moc"
