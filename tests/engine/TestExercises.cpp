// Exercise questions through the real test window: the exchange files before a question shows,
// what Launch starts, the grade from the result file and its removal, one exercise program at a
// time; and the device-setting check of a simulator question as a table.
#include "ErrorLogLines.h"
#include "FakePlatform.h"
#include "FileContents.h"
#include "FixtureBanks.h"
#include "FullDisk.h"
#include "Permissions.h"
#include "QuizFixture.h"
#include "engine/ErrorLog.h"
#include "engine/Exercises.h"
#include "engine/quest.h"
#include "platform/ExerciseEnvironment.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace kerav;
using namespace kerav::test;

namespace {

// One record per exercise kind, after a plain record 1:
//   2 drag and drop (exercise 10)        3 dialog simulator (lab net-a.lab)
//   4 second drag and drop (exercise 5)  5 device simulator (lab basicip, a clue, three answers)
//   6 program named by the record, verdict decides   7 the same with answer 2 flagged correct
//   8 a record naming a program that is none of ours   9 another drag and drop (exercise 11)
//  10 device simulator without clue, its one setting expected empty
//  11 device simulator with a task of 6000 characters, no clue
BankData exercise_bank()
{
    BankData b = fixture_bank(QStringLiteral("private1"), BankData::Reset::A, 11, 4);
    make_exercise(b, 2, "xxxdnd", {"10"});
    make_exercise(b, 3, "xxxmssim", {"net-a.lab"});
    make_exercise(b, 4, "xxxmssim2", {"5"});
    make_exercise(b, 5, "xxsim", {"[hostname]R1", " clock rate = 64000 ", "show running-config"}, {"", "basicip"});
    b.records[4].question_text = QStringLiteral("Name the router R1.<br>Then set the clock.");
    b.records[4].clue = QStringLiteral("Router>admin\r\nRouter#configure");
    make_exercise(b, 6, "winsim", {"Done", "Not done"}, {"", "dnd5 41392Q5.dnd"});
    make_exercise(b, 7, "winsim", {"Done", "Not done"}, {"", "dnd5 41392Q5.dnd"});
    b.records[6].correct = {2};
    make_exercise(b, 8, "winsim", {"Done"}, {"", "/bin/sh -c true"});
    make_exercise(b, 9, "xxxdnd", {"11"});
    make_exercise(b, 10, "xxsim", {"[e0_description]"});
    make_exercise(b, 11, "xxsim", {"[hostname]R1"}, {"", "basicip"});
    b.records[10].question_text = QString(6000, QLatin1Char('t'));
    return b;
}

bool shown(QWidget *w) { return !w->isHidden(); }

// What the test window tells when an exercise program is still open, before what to do then; and
// the end of every refused Launch.
const QString still_open = QStringLiteral("The exercise program is still open. Finish the exercise and close the program, then ");
const QString not_started = QStringLiteral("The exercise program was not started, so this question will count as not answered right.");

QByteArray verdict(const char *value) { return QByteArray("[Answer]\r\nresult=") + value + "\r\n"; }

// One program for all cases (a test window's browser is slow to start): each case resets the
// stand-ins and starts a quiz of its own.
struct Quiz {
    FakeProgram p;
    Quiz()
    {
        keep_program_alive(*p);
        load_fixture_bank(*p, exercise_bank());
    }
    State &s() { return p.s(); }
    void reset()
    {
        *p.runner = FakeRunner();
        p.dialogs->messages.clear();
    }
    // A quiz over the given records, in that order, showing the first.
    quest &start(QList<int> records)
    {
        QuizLayout l;
        records << 1; // one more, so that Next never ends the quiz
        l.order = records;
        l.questions_to_ask = static_cast<Integer>(records.size());
        return start_quiz(*p, l);
    }
    Integer result(int record) { return s().question_table[record].result; }
};

const QStringList exchange_names{"out.ini", "OUT.ini", "Sims/OUT.ini", "sim.txt", "sim_showme.txt", "answers.txt", "error.log"};

} // namespace

class TestExercises : public QObject {
    Q_OBJECT
    QTemporaryDir folder_;
    std::unique_ptr<Quiz> quiz_;
    Quiz &fresh_quiz()
    {
        if (!quiz_)
            quiz_ = std::make_unique<Quiz>();
        quiz_->reset();
        return *quiz_;
    }

private slots:
    void initTestCase()
    {
        // The exchange folder is the current folder, as the per-user folder is in the program.
        QVERIFY(folder_.isValid());
        QVERIFY(QDir::setCurrent(folder_.path()));
    }
    void init()
    {
        for (const QString &name : exchange_names)
            QFile::remove(name);
        if (QFileInfo("Sims").isSymLink())
            QFile::remove("Sims");
        QDir().rmdir("Sims");
    }
    void cleanupTestCase() { quiz_.reset(); }

    // Before a question shows, the result file its program will write is removed, wherever the
    // file came from, and the question's Launch button is shown.
    void preparation_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("stale");
        QTest::addColumn<int>("button");
        QTest::newRow("drag and drop") << 2 << "out.ini" << 3;
        QTest::newRow("dialog simulator") << 3 << "Sims/OUT.ini" << 2;
        QTest::newRow("second drag and drop: its own OUT.ini") << 4 << "OUT.ini" << 2;
        QTest::newRow("device simulator") << 5 << "out.ini" << 2;
        QTest::newRow("program named by the record") << 6 << "OUT.ini" << 2;
    }
    void preparation()
    {
        QFETCH(int, record);
        QFETCH(QString, stale);
        QFETCH(int, button);
        put(stale, verdict("Success"));
        Quiz &q = fresh_quiz();
        quest &w = q.start({record});
        QVERIFY(!QFile::exists(stale));
        QVERIFY(shown(w.cmd_buttons[button]));
        QVERIFY(!shown(w.cmd_buttons[5 - button]));
        QCOMPARE(error_log_lines(), QStringList());
    }

    // The device simulator's input files, in the exchange folder; a question without a clue leaves
    // no hint of an earlier one behind.
    void device_simulator_inputs()
    {
        Quiz &q = fresh_quiz();
        quest &w = q.start({5, 10});
        QCOMPARE(contents("sim.txt"), QByteArray("Name the router R1.<br>Then set the clock.\r\n"));
        QCOMPARE(contents("sim_showme.txt"), QByteArray("Router>admin\r\nRouter#configure\r\n"));
        QCOMPARE(contents("answers.txt"), QByteArray("[hostname]R1\r\nclock rate = 64000\r\nshow running-config\r\n"));
        QVERIFY(!shown(w.cluebutton));
        press_next(w);
        QCOMPARE(q.s().quiz_position, Integer(2));
        QVERIFY(!QFile::exists("sim_showme.txt"));
        QCOMPARE(contents("answers.txt"), QByteArray("[e0_description]\r\n"));
    }

    // What Launch starts: a program of the program folder, an argument list, the exchange folder as
    // its current folder; a lab named by a text file starts nothing.
    void launch_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("drag and drop") << 2 << "DragnDrop" << QStringList{"41392Q10"};
        QTest::newRow("dialog simulator") << 3 << "Sims/dlgsim" << QStringList{"41392Qnet-a.lab"};
        QTest::newRow("second drag and drop") << 4 << "dnd5" << QStringList{"41392Q5.dnd"};
        QTest::newRow("device simulator with its lab") << 5 << "testsim" << QStringList{"basicip"};
        QTest::newRow("device simulator, no lab") << 10 << "testsim" << QStringList{};
        QTest::newRow("program named by the record") << 6 << "dnd5" << QStringList{"41392Q5.dnd"};
    }
    void launch()
    {
        QFETCH(int, record);
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        Quiz &q = fresh_quiz();
        quest &w = q.start({record});
        w.cmd_buttons_Click(record == 2 ? 3 : 2);
        QCOMPARE(q.p.runner->started.size(), 1);
        QCOMPARE(q.p.runner->started[0].program, app_dir() + program);
        QCOMPARE(q.p.runner->started[0].args, args);
        QCOMPARE(QDir(q.p.runner->started[0].work_dir), QDir::current());
        QCOMPARE(q.p.dialogs->messages.size(), 0);
    }

    // The program started is told in its own environment where the test window is and what of it
    // to leave in view (Launch, Back and Next); the test window's own environment, which the web
    // engine's threads share, stays as it was during the start and after it. A program started
    // without a test window on show is told nothing.
    void the_program_is_told_where_the_test_window_is()
    {
        Quiz &q = fresh_quiz();
        quest &w = q.start({2});
        const QProcessEnvironment ours = QProcessEnvironment::systemEnvironment();
        bool unchanged_during = false;
        q.p.runner->on_start = [&](const FakeRunner::Started &) { unchanged_during = QProcessEnvironment::systemEnvironment() == ours; };
        w.cmd_buttons_Click(3);
        QCOMPARE(q.p.runner->started.size(), 1);
        QVERIFY(unchanged_during);
        QVERIFY(QProcessEnvironment::systemEnvironment() == ours);
        const FakeRunner::Environment &told = q.p.runner->started[0].environment;
        QCOMPARE(told.size(), 2);
        QCOMPARE(told[0].first, QStringLiteral("KERAV_TEST_WINDOW"));
        QCOMPARE(told[1].first, QStringLiteral("KERAV_KEEP_VISIBLE"));
        QCOMPARE(exercise_env::rect_from_text(told[0].second), std::optional(w.frameGeometry()));
        const std::optional<QRect> kept = exercise_env::rect_from_text(told[1].second);
        QVERIFY(kept);
        for (int b : {0, 1, 3})
            QVERIFY(kept->contains(QRect(w.cmd_buttons[b]->mapToGlobal(QPoint(0, 0)), w.cmd_buttons[b]->size())));

        q.p.runner->end_all();
        Exercises exercises(*q.p);
        exercises.new_display();
        exercises.launch(*exercise::by_marker(QStringLiteral("xxxdnd")), q.s().current_question, nullptr);
        QCOMPARE(q.p.runner->started.size(), 2);
        QCOMPARE(q.p.runner->started[1].environment,
                 (FakeRunner::Environment{{QStringLiteral("KERAV_TEST_WINDOW"), QString()}, {QStringLiteral("KERAV_KEEP_VISIBLE"), QString()}}));
    }

    // Launch refuses anything but the exercise programs, and a program that cannot start is logged
    // and told; the question stays on show.
    void launch_refused_or_failed()
    {
        Quiz &q = fresh_quiz();
        quest &w = q.start({8, 5, 2});
        w.cmd_buttons_Click(2);
        QCOMPARE(q.p.runner->started.size(), 0);
        QCOMPARE(q.p.dialogs->messages.size(), 1);
        QVERIFY(q.p.dialogs->messages[0].text.contains(QStringLiteral("could not be started")));
        QCOMPARE(error_log_lines().size(), 1);
        QVERIFY(error_log_lines()[0].contains(QStringLiteral(" - launch_MSsim() - quest35 - Not an exercise program: /bin/sh -c true - ")));

        press_next(w); // to the device simulator
        q.s().current_question.exhibits[2] = QStringLiteral("basicip.Txt");
        w.cmd_buttons_Click(2);
        QCOMPARE(q.p.runner->started.size(), 0); // a text file is no lab: nothing, silently
        QCOMPARE(q.p.dialogs->messages.size(), 1);

        press_next(w); // to the drag and drop
        q.p.runner->start_error = QStringLiteral("execve: No such file or directory");
        w.cmd_buttons_Click(3);
        QCOMPARE(q.s().quiz_position, Integer(3));
        QCOMPARE(q.p.dialogs->messages.size(), 2);
        QVERIFY(q.p.dialogs->messages[1].text.contains(app_dir() + QStringLiteral("DragnDrop")));
        QCOMPARE(error_log_lines().size(), 2);
        QVERIFY(error_log_lines()[1].contains(QStringLiteral(" - launch_dnd() - quest3")));
        QVERIFY(error_log_lines()[1].contains(QStringLiteral("execve: No such file or directory")));
    }

    // The grade comes from the result file the program left, which is removed once graded; no file,
    // or any value but "Success", is wrong.
    void grading_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // what the program leaves; empty: nothing
        QTest::addColumn<int>("result");
        const QByteArray success = verdict("Success");
        QTest::newRow("drag and drop, Success") << 2 << "out.ini" << success << 1;
        QTest::newRow("drag and drop, success in lower case") << 2 << "out.ini" << verdict("success") << 2;
        QTest::newRow("drag and drop, Failure") << 2 << "out.ini" << verdict("Failure") << 2;
        QTest::newRow("drag and drop, no result file") << 2 << "out.ini" << QByteArray() << 2;
        QTest::newRow("drag and drop, no result key") << 2 << "out.ini" << QByteArray("[Answer]\r\n") << 2;
        QTest::newRow("dialog simulator, Success") << 3 << "Sims/OUT.ini" << success << 1;
        QTest::newRow("second drag and drop, Success") << 4 << "OUT.ini" << success << 1;
        QTest::newRow("second drag and drop, no result file") << 4 << "OUT.ini" << QByteArray() << 2;
        QTest::newRow("named program, no answer flagged: its verdict") << 6 << "OUT.ini" << success << 1;
        QTest::newRow("named program, no answer flagged, Failure") << 6 << "OUT.ini" << verdict("Failure") << 2;
        QTest::newRow("device simulator, settings right")
            << 5 << "out.ini" << QByteArray("[general]\r\nhostname=r1\r\nclock rate=64000\r\n") << 1;
        QTest::newRow("device simulator, a setting wrong")
            << 5 << "out.ini" << QByteArray("[general]\r\nhostname=R1\r\nclock rate=56000\r\n") << 2;
        QTest::newRow("device simulator, no result file: empty expected setting still wrong") << 10 << "out.ini" << QByteArray() << 2;
        QTest::newRow("device simulator, key missing from the report: empty equals empty")
            << 10 << "out.ini" << QByteArray("[general]\r\nhostname=Router\r\n") << 1;
    }
    void grading()
    {
        QFETCH(int, record);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        Quiz &q = fresh_quiz();
        q.p.runner->ends_at_once = true;
        q.p.runner->on_start = [&](const FakeRunner::Started &) {
            if (!content.isEmpty())
                put(file, content);
        };
        quest &w = q.start({record});
        w.cmd_buttons_Click(record == 2 ? 3 : 2);
        QCOMPARE(q.p.runner->started.size(), 1);
        press_next(w);
        QCOMPARE(int(q.result(record)), result);
        QCOMPARE(q.s().quiz_position, Integer(2));
        QVERIFY(!QFile::exists(file)); // graded once, the device simulator's report too
    }

    // A record that flags an answer is graded by its option buttons alone; the program's file is
    // neither read nor removed.
    void named_program_with_a_flagged_answer()
    {
        Quiz &q = fresh_quiz();
        quest &w = q.start({7});
        put("OUT.ini", verdict("Failure"));
        mark_answer(w, 2);
        press_next(w);
        QCOMPARE(q.result(7), Integer(1));
        QVERIFY(QFile::exists("OUT.ini"));
    }

    // A result file that no program of this display wrote grades nothing: a file dropped after the
    // question showed, or the verdict of a program that ran on another question.
    void result_without_a_launch_is_wrong()
    {
        Quiz &q = fresh_quiz();
        quest &w = q.start({9, 2});
        put("out.ini", verdict("Success"));
        press_next(w);
        QCOMPARE(q.result(9), Integer(2));
        QVERIFY(!QFile::exists("out.ini"));

        // On record 2 the program runs, finishes and closes; its verdict belongs to record 2 alone.
        w.cmd_buttons_Click(3);
        put("out.ini", verdict("Success"));
        q.p.runner->end_all();
        press_back(w);
        QCOMPARE(q.s().current_index, Integer(9));
        put("out.ini", verdict("Success"));
        press_next(w);
        QCOMPARE(q.result(9), Integer(2));
        QVERIFY(!QFile::exists("out.ini"));
    }

    // Back to a finished exercise: Back, like Next and End and Grade, waits while an exercise
    // program is open, and an exercise seen again and left without launching its program keeps
    // the grade it was given; launching it again grades it from the new result.
    void back_keeps_a_finished_exercise()
    {
        Quiz &q = fresh_quiz();
        quest &w = q.start({5, 2});
        q.p.runner->on_start = [&](const FakeRunner::Started &started) {
            if (started.program.endsWith(QLatin1String("testsim")))
                put("out.ini", "[general]\r\nhostname=R1\r\nclock rate=64000\r\n");
            else
                put("out.ini", verdict("Success"));
        };
        w.cmd_buttons_Click(2);
        q.p.runner->end_all();
        press_next(w);
        QCOMPARE(q.result(5), Integer(1));

        // The drag and drop is finished, its program still open.
        w.cmd_buttons_Click(3);
        press_back(w);
        w.menu_quittest_Click();
        QCOMPARE(q.s().quiz_position, Integer(2));
        QCOMPARE(q.p.dialogs->messages.size(), 2);
        QCOMPARE(q.p.dialogs->messages[0].text, still_open + QStringLiteral("press Back."));
        QCOMPARE(q.p.dialogs->messages[1].text, still_open + QStringLiteral("choose End and Grade This Quiz."));
        QCOMPARE(q.p.runner->brought_forward, (QList<int>{2, 2}));
        press_next(w);
        QCOMPARE(q.result(2), Integer(3)); // held too: not graded yet
        QCOMPARE(q.s().quiz_position, Integer(2));

        q.p.runner->end_all();
        press_next(w);
        QCOMPARE(q.result(2), Integer(1));
        QCOMPARE(w.score->text(), QStringLiteral(" 2/ 2"));

        // Back over both and forward again without a launch: both keep their grade.
        press_back(w);
        press_back(w);
        QCOMPARE(q.s().current_index, Integer(5));
        press_next(w);
        press_next(w);
        QCOMPARE(q.result(5), Integer(1));
        QCOMPARE(q.result(2), Integer(1));
        QCOMPARE(w.score->text(), QStringLiteral(" 2/ 2"));

        // Launched again, the new run decides: the student closes it unfinished.
        press_back(w);
        q.p.runner->on_start = [&](const FakeRunner::Started &) { put("out.ini", verdict("Failure")); };
        w.cmd_buttons_Click(3);
        q.p.runner->end_all();
        press_next(w);
        QCOMPARE(q.result(2), Integer(2));
        QCOMPARE(w.score->text(), QStringLiteral(" 1/ 2"));
        QCOMPARE(q.p.dialogs->messages.size(), 3);
    }

    // A "Success" left from an earlier run that cannot be removed (a folder the student cannot
    // write, a file that cannot go) never grades: Launch says why and starts nothing, and the
    // question is wrong, also one seen again with Back after it was graded right. The removal that
    // failed before the question showed is logged by its cause.
    void stale_result_that_cannot_be_removed_data()
    {
        QTest::addColumn<bool>("graded_right_before");
        QTest::newRow("on its first showing") << false;
        QTest::newRow("graded right, seen again with Back") << true;
    }
    void stale_result_that_cannot_be_removed()
    {
        QFETCH(bool, graded_right_before);
        Quiz &q = fresh_quiz();
        q.p.runner->ends_at_once = true;
        std::unique_ptr<Undeletable> stuck;
        // The stale result is there when the question shows.
        auto leave_a_stale_result = [&] {
            put("error.log", ""); // in a folder that cannot be written, the log still takes lines
            put("out.ini", verdict("Success"));
            stuck = std::make_unique<Undeletable>(QStringLiteral("out.ini"));
        };
        quest *w = nullptr;
        if (graded_right_before) {
            w = &q.start({2, 1});
            q.p.runner->on_start = [&](const FakeRunner::Started &) { put("out.ini", verdict("Success")); };
            w->cmd_buttons_Click(3);
            press_next(*w);
            QCOMPARE(q.result(2), Integer(1));
            q.p.runner->on_start = nullptr;
            leave_a_stale_result();
            press_back(*w);
            QCOMPARE(q.s().current_index, Integer(2));
        } else {
            leave_a_stale_result();
            w = &q.start({2});
        }
        if (!stuck->active())
            QSKIP("This system lets this process remove any file.");
        const QString stale = QDir::current().absoluteFilePath("out.ini");
        QVERIFY(QFile::exists(stale));
        const QStringList logged = error_log_lines();
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged[0].contains(QStringLiteral(" - show_quest() - quest370 - Permission denied: ") + stale), qPrintable(logged[0]));

        const qsizetype started = q.p.runner->started.size();
        w->cmd_buttons_Click(3);
        QCOMPARE(q.p.runner->started.size(), started);
        QCOMPARE(q.p.dialogs->messages.size(), 1);
        QVERIFY2(q.p.dialogs->messages[0].text.startsWith(QStringLiteral("An earlier result of this exercise cannot be removed:\n") + stale),
                 qPrintable(q.p.dialogs->messages[0].text));
        QVERIFY(q.p.dialogs->messages[0].text.endsWith(not_started));
        press_next(*w);
        QCOMPARE(q.result(2), Integer(2));
    }

    // The device simulator's files that cannot be written (a full disk, a file or folder that may
    // not be written): before the question shows, the log says why by the cause's number and the
    // earlier task stays whole; at Launch the student is told, the simulator is not started on a
    // task that is not this question's, and the question counts as wrong.
    void device_simulator_task_that_cannot_be_written_data()
    {
        QTest::addColumn<bool>("full_disk");
        QTest::addColumn<QString>("logged"); // the module's label, the number and its description
        QTest::newRow("a full disk") << true << "quest361 - Disk full: ";
        QTest::newRow("may not be written") << false << "quest370 - Permission denied: ";
    }
    void device_simulator_task_that_cannot_be_written()
    {
        QFETCH(bool, full_disk);
        QFETCH(QString, logged);
        Quiz &q = fresh_quiz();
        quest &w = q.start({1, 11});
        put("error.log", "");
        put("sim.txt", "an earlier task\r\n");
        // The log's lines fit under the limit; the task of record 11 does not.
        std::unique_ptr<FileSizeLimit> full;
        std::unique_ptr<Undeletable> stuck;
        if (full_disk) {
            full = std::make_unique<FileSizeLimit>(4096);
        } else {
            stuck = std::make_unique<Undeletable>(QStringLiteral("sim.txt"));
            if (!stuck->active())
                QSKIP("This system lets this process write any file.");
        }
        press_next(w);
        QCOMPARE(q.s().current_index, Integer(11));
        const QString task = QDir::current().absoluteFilePath("sim.txt");
        const QStringList lines = error_log_lines();
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines[0].contains(QStringLiteral(" - show_quest() - ") + logged + task + QStringLiteral(" (")), qPrintable(lines[0]));
        for (const QString &line : lines)
            QVERIFY2(line.contains(logged), qPrintable(line));
        QCOMPARE(contents("sim.txt"), QByteArray("an earlier task\r\n"));

        w.cmd_buttons_Click(2);
        QCOMPARE(q.p.runner->started.size(), 0);
        QCOMPARE(q.p.dialogs->messages.size(), 1);
        QVERIFY2(q.p.dialogs->messages[0].text.startsWith(QStringLiteral("The device simulator's task cannot be written:\n") + task + "\n"),
                 qPrintable(q.p.dialogs->messages[0].text));
        QVERIFY(q.p.dialogs->messages[0].text.endsWith(not_started));
        full.reset();
        stuck.reset();
        press_next(w);
        QCOMPARE(q.result(11), Integer(2));
    }

    // A linked folder or file in the exchange folder: nothing is removed, read or written through
    // it. The dialog simulator's Sims folder links elsewhere: Launch refuses and tells, the file
    // there stays, and the question is wrong. A result file that is a link or a named pipe is not
    // read (Next does not wait on the pipe), and the student is told.
    void links_and_special_files_are_never_followed()
    {
        QTemporaryDir elsewhere;
        put(elsewhere.path() + "/OUT.ini", verdict("Success"));
        QVERIFY(QFile::link(elsewhere.path(), "Sims"));
        Quiz &q = fresh_quiz();
        quest &w = q.start({3, 2, 4});
        w.cmd_buttons_Click(2);
        QCOMPARE(q.p.runner->started.size(), 0);
        QCOMPARE(q.p.dialogs->messages.size(), 1);
        QVERIFY2(q.p.dialogs->messages[0].text.contains(QStringLiteral("a folder on the way to it is a symbolic link")),
                 qPrintable(q.p.dialogs->messages[0].text));
        press_next(w);
        QCOMPARE(q.result(3), Integer(2));
        QCOMPARE(contents(elsewhere.path() + "/OUT.ini"), verdict("Success"));
        QFile::remove("Sims");

        // The drag and drop leaves a link to a verdict elsewhere, the second one a named pipe.
        q.p.runner->ends_at_once = true;
        q.p.runner->on_start = [&](const FakeRunner::Started &) { QFile::link(elsewhere.path() + "/OUT.ini", "out.ini"); };
        w.cmd_buttons_Click(3);
        press_next(w);
        QCOMPARE(q.result(2), Integer(2));
        QCOMPARE(q.p.dialogs->messages.size(), 2);
        QVERIFY2(q.p.dialogs->messages[1].text.contains(QStringLiteral("it is a symbolic link")), qPrintable(q.p.dialogs->messages[1].text));
        QVERIFY(!QFileInfo::exists("out.ini") && !QFileInfo("out.ini").isSymLink());
        QCOMPARE(contents(elsewhere.path() + "/OUT.ini"), verdict("Success"));

        q.p.runner->on_start = [&](const FakeRunner::Started &) { QCOMPARE(::mkfifo("OUT.ini", 0600), 0); };
        w.cmd_buttons_Click(2);
        press_next(w);
        QCOMPARE(q.result(4), Integer(2));
        QCOMPARE(q.p.dialogs->messages.size(), 3);
        QVERIFY2(q.p.dialogs->messages[2].text.contains(QStringLiteral("it is not a regular file")), qPrintable(q.p.dialogs->messages[2].text));
        QVERIFY(!QFileInfo::exists("OUT.ini"));
    }

    // One exercise program at a time: Launch again brings it forward, another exercise's Launch is
    // refused while it is open, and Next waits until it is closed.
    void one_program_at_a_time()
    {
        Quiz &q = fresh_quiz();
        quest &w = q.start({2, 4, 1});
        q.p.runner->on_start = [&](const FakeRunner::Started &) { put("out.ini", verdict("Success")); };
        w.cmd_buttons_Click(3);
        w.cmd_buttons_Click(3);
        QCOMPARE(q.p.runner->started.size(), 1);
        QCOMPARE(q.p.runner->brought_forward, QList<int>{1});
        QCOMPARE(q.p.dialogs->messages.size(), 0);

        press_next(w);
        QCOMPARE(q.s().quiz_position, Integer(1));
        QCOMPARE(q.result(2), Integer(3)); // not graded
        QCOMPARE(q.p.dialogs->messages.size(), 1);
        QCOMPARE(q.p.dialogs->messages[0].text, still_open + QStringLiteral("press Next."));
        QCOMPARE(q.p.runner->brought_forward, (QList<int>{1, 1}));

        q.p.runner->end_all();
        press_next(w);
        QCOMPARE(q.result(2), Integer(1));
        QCOMPARE(q.s().quiz_position, Integer(2));

        // Record 4's program is open; going back and launching record 2's exercise is refused.
        w.cmd_buttons_Click(2);
        QCOMPARE(q.p.runner->started.size(), 2);
        press_back(w);
        w.cmd_buttons_Click(3);
        QCOMPARE(q.p.runner->started.size(), 2);
        QCOMPARE(q.p.dialogs->messages.size(), 2);
        QCOMPARE(q.p.runner->brought_forward.last(), 2);
    }

    // The device-setting check: each answer "[key]value" or "key=value" against the simulator's
    // report, compared trimmed and without letter case.
    void device_settings_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QByteArray>("report"); // out.ini; "<none>": no file
        QTest::addColumn<int>("grade");
        const QByteArray device("[general]\r\nhostname=Quayside\r\nclock rate=64000\r\ne0_shutdown_state=false\r\n"
                                "e0_description=" + QByteArray(70, 'x') + "\r\n");
        QTest::newRow("[key]value") << QStringList{"[hostname]Quayside"} << device << 1;
        QTest::newRow("key=value") << QStringList{"hostname=Quayside"} << device << 1;
        QTest::newRow("[key]value, wrong value") << QStringList{"[hostname]Harbor"} << device << 99;
        QTest::newRow("key with a trailing blank") << QStringList{"clock rate = 64000"} << device << 1;
        QTest::newRow("letter case and blanks of the value") << QStringList{"[HOSTNAME] QUAYSIDE ", "[e0_shutdown_state]FALSE"} << device << 1;
        QTest::newRow("a missing key") << QStringList{"[hostname]Quayside", "[vty_login]true"} << device << 99;
        QTest::newRow("an unchecked answer is skipped") << QStringList{"show running-config", "hostname=Quayside"} << device << 1;
        QTest::newRow("only unchecked answers") << QStringList{"show running-config"} << device << 1;
        QTest::newRow("one wrong among right ones") << QStringList{"[hostname]Quayside", "clock rate=56000", "[e0_shutdown_state]false"}
                                                    << device << 99;
        QTest::newRow("a reported value is cut at 59 characters") << QStringList{"[e0_description]" + QString(59, 'x')} << device << 1;
        QTest::newRow("settings of another section do not count") << QStringList{"[hostname]Quayside"}
                                                                  << QByteArray("[Answer]\r\nhostname=Quayside\r\n") << 99;
        QTest::newRow("no report at all") << QStringList{"[e0_description]"} << QByteArray("<none>") << 99;
    }
    void device_settings()
    {
        QFETCH(QStringList, answers);
        QFETCH(QByteArray, report);
        QFETCH(int, grade);
        FakeProgram p;
        p.runner->ends_at_once = true;
        p.runner->on_start = [&](const FakeRunner::Started &) {
            if (report != "<none>")
                put("out.ini", report);
        };
        question_record q;
        for (int i = 0; i < answers.size(); ++i)
            q.answers[i + 1] = answers[i];
        const exercise::Kind &sim = *exercise::by_marker(QStringLiteral("xxsim"));
        Exercises exercises(*p);
        exercises.new_display();
        exercises.launch(sim, q, nullptr);
        QCOMPARE(int(exercises.grade(sim, q, 3)), grade);
        QVERIFY(!QFile::exists("out.ini"));
    }
};

QTEST_MAIN(TestExercises)
#include "TestExercises.moc"
