// The round trip of an exercise question with the real programs: the test window prepares the
// exchange folder, Launch starts the program of the program folder as the student's click does
// (driven here by its test script instead of a person), the program leaves its result, and Next
// grades the question from it and removes the file.
#include "FakePlatform.h"
#include "FileContents.h"
#include "FixtureBanks.h"
#include "QuizFixture.h"
#include "ScriptedRunner.h"
#include "engine/Exercises.h"
#include "engine/quest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <unistd.h>

using namespace kerav;
using namespace kerav::test;

namespace {

// Records 2 to 6: drag and drop 39126Q5, the dialog lab, the second drag and drop, the device
// simulator on a blank device, the device simulator on the lab basicip; 7: the second drag and drop
// named by the record's own command.
BankData round_trip_bank()
{
    BankData b = fixture_bank(QStringLiteral("private1"), BankData::Reset::A, 7, 4, QStringLiteral("39126"));
    make_exercise(b, 2, "xxxdnd", {"5"});
    make_exercise(b, 3, "xxxmssim", {"net-a.lab"});
    make_exercise(b, 4, "xxxmssim2", {"5"});
    make_exercise(b, 5, "xxsim", {"[hostname]Quayside", "e0_ip_address_and_subnet_mask=192.0.2.129 255.255.255.128", "[e0_shutdown_state] false"});
    make_exercise(b, 6, "xxsim", {"hostname=Branch", "[s0_clock_rate]64000"}, {"", "basicip"});
    make_exercise(b, 7, "winsim", {"Done"}, {"", "dnd5 39126Q5.dnd"});
    return b;
}

const QString right_q5 = QStringLiteral(
    "place hub layer1\nplace repeater layer1\nplace switch layer2\nplace bridge layer2\n"
    "place router layer3\nplace multilayer layer3\n");
const QString right_lab = QStringLiteral(
    "set mode manual\nset address 192.0.2.25\nset mask 255.255.255.0\nset gateway 192.0.2.1\n"
    "set dns1 198.51.100.53\nset dns2 198.51.100.54\nset domain branch.example\nok\n");
const QString right_device = QStringLiteral(
    "\nadmin\nconfigure\nset name Quayside\ninterface e0\nset address 192.0.2.129 255.255.255.128\nup\nend\n");

// The program side of exercise_program_ends_with_the_program: starts the drag and drop through the
// program's runner, tells its process id, and ends as the program ends.
[[noreturn]] void start_an_exercise_and_end_at_once()
{
    const std::unique_ptr<ProgramRunner> runner = make_qt_program_runner();
    QString error;
    const int handle = runner->start(app_dir() + QStringLiteral("DragnDrop"), {QStringLiteral("39126Q5")},
                                     qEnvironmentVariable("KERAV_TEST_ENDS_AT_ONCE"), {}, error);
    QFile children(QStringLiteral("/proc/self/task/%1/children").arg(::gettid()));
    QFile pid(qEnvironmentVariable("KERAV_TEST_ENDS_AT_ONCE") + QStringLiteral("/exercise.pid"));
    if (handle && children.open(QIODevice::ReadOnly) && pid.open(QIODevice::WriteOnly))
        pid.write(children.readAll());
    pid.close();
    std::_Exit(0);
}

} // namespace

class TestExerciseRoundTrip : public QObject {
    Q_OBJECT
    QTemporaryDir folder_;

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet("KERAV_TEST_ENDS_AT_ONCE"))
            start_an_exercise_and_end_at_once();
        QVERIFY(folder_.isValid());
        QVERIFY(QDir::setCurrent(folder_.path()));
    }

    // The program ends while an exercise program is open, the way its close box or Exit ends it
    // (no destructor runs): the exercise program ends with it. A copy of this test is that program.
    void exercise_program_ends_with_the_program()
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KERAV_TEST_ENDS_AT_ONCE"), folder_.path());
        program.setProcessEnvironment(env);
        // Its output stays open after it ends, as a terminal's would: the exercise program shares it.
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(program.waitForFinished(30000));
        const pid_t exercise = static_cast<pid_t>(contents("exercise.pid").trimmed().toInt());
        QVERIFY(exercise > 0);
        // Gone, or a zombie that nobody has reaped yet.
        auto running = [exercise] {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(exercise));
            if (!stat.open(QIODevice::ReadOnly))
                return false;
            const QByteArray line = stat.readAll();
            return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
        };
        // A program left running by a failure here is ended all the same.
        const auto end_it = qScopeGuard([&] {
            if (running())
                ::kill(exercise, SIGKILL);
        });
        QTRY_VERIFY_WITH_TIMEOUT(!running(), 10000);
    }

    void round_trip_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("result_file");
        QTest::addColumn<int>("result");
        QTest::newRow("DragnDrop, right") << 2 << "DragnDrop" << right_q5 << "out.ini" << 1;
        QTest::newRow("DragnDrop, nothing placed") << 2 << "DragnDrop" << "" << "out.ini" << 2;
        QTest::newRow("dlgsim, right") << 3 << "Sims/dlgsim" << right_lab << "Sims/OUT.ini" << 1;
        QTest::newRow("dlgsim, cancelled") << 3 << "Sims/dlgsim" << QString(right_lab).replace("ok\n", "cancel\n") << "Sims/OUT.ini" << 2;
        QTest::newRow("dnd5, right") << 4 << "dnd5" << right_q5 << "OUT.ini" << 1;
        QTest::newRow("dnd5, two items swapped") << 4 << "dnd5" << QStringLiteral(
            "place switch layer1\nplace repeater layer1\nplace hub layer2\nplace bridge layer2\nplace router layer3\n"
            "place multilayer layer3\n")
                                                << "OUT.ini" << 2;
        QTest::newRow("testsim, right") << 5 << "testsim" << right_device << "out.ini" << 1;
        QTest::newRow("testsim, e0 left down") << 5 << "testsim" << QString(right_device).replace("up\n", "") << "out.ini" << 2;
        QTest::newRow("testsim, the lab as it is") << 6 << "testsim" << "\n" << "out.ini" << 1;
        QTest::newRow("testsim, the lab's clock cleared") << 6 << "testsim" << "\nadmin\nconfigure\ninterface s0\nclear clock\nend\n"
                                                         << "out.ini" << 2;
        QTest::newRow("the record's command, right") << 7 << "dnd5" << right_q5 << "OUT.ini" << 1;
    }
    void round_trip()
    {
        QFETCH(int, record);
        QFETCH(QString, program);
        QFETCH(QString, script);
        QFETCH(QString, result_file);
        QFETCH(int, result);

        FakeProgram p;
        auto *runner = new ScriptedRunner({{QFileInfo(program).fileName(), script}});
        p->platform().programs.reset(runner);
        keep_program_alive(*p);
        load_fixture_bank(*p, round_trip_bank());
        QuizLayout l;
        l.order = {record, 1};
        l.questions_to_ask = 2;
        quest &w = start_quiz(*p, l);

        w.cmd_buttons_Click(record == 2 ? 3 : 2);
        QCOMPARE(runner->started, QStringList{app_dir() + program});
        QTRY_VERIFY_WITH_TIMEOUT(!w.exercises().program_running(), 20000);
        QVERIFY(QFile::exists(result_file));
        press_next(w);
        QCOMPARE(int(p.s().question_table[record].result), result);
        QVERIFY(!QFile::exists(result_file));
        QCOMPARE(p.dialogs->messages.size(), 0);
        QFile::remove(QFileInfo(program).fileName() + QStringLiteral(".steps"));
    }
};

QTEST_MAIN(TestExerciseRoundTrip)
#include "TestExerciseRoundTrip.moc"
