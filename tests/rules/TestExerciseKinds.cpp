// The exercise-kind table: what each kind's Launch starts, and that a command taken from bank
// data starts nothing but one of the exercise programs.
#include "rules/ExerciseKinds.h"

#include <QtTest>

using namespace kerav::exercise;

class TestExerciseKinds : public QObject {
    Q_OBJECT

private slots:
    // Rows give a marker, the text of answer 1 and of exhibit 2, and the program and arguments
    // command_for must produce from them.
    void commands_data()
    {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("answer1");
        QTest::addColumn<QString>("exhibit2");
        QTest::addColumn<QString>("program"); // "": nothing is started
        QTest::addColumn<QStringList>("args");
        // Drag and drop starts its program with the test id, Q and answer 1 trimmed of blanks,
        // giving 39126Q10 here.
        QTest::newRow("drag and drop") << "xxxdnd" << "10" << "" << "DragnDrop" << QStringList{"39126Q10"};
        QTest::newRow("drag and drop, blanks trimmed") << "xxxdnd" << "10  " << "" << "DragnDrop" << QStringList{"39126Q10"};
        QTest::newRow("dialog simulator") << "xxxmssim" << "net-a.lab" << "" << "Sims/dlgsim" << QStringList{"39126Qnet-a.lab"};
        // The second drag-and-drop kind adds .dnd to the same kind of argument.
        QTest::newRow("second drag and drop") << "xxxmssim2" << "5" << "" << "dnd5" << QStringList{"39126Q5.dnd"};
        // The device simulator ignores answer 1 and passes exhibit 2, trimmed, as its one
        // argument. No exhibit gives no argument, and a .txt exhibit in any letter case starts
        // nothing.
        QTest::newRow("device simulator, lab") << "xxsim" << "[hostname]R1" << " basicip " << "testsim" << QStringList{"basicip"};
        QTest::newRow("device simulator, no lab") << "xxsim" << "" << "" << "testsim" << QStringList{};
        QTest::newRow("device simulator, a text file") << "xxsim" << "" << "notes.tXt" << "" << QStringList{};
        // For winsim the whole command comes from exhibit 2. It is accepted only when its first
        // word names one of the exercise programs in exact case, with a backslash path and .EXE
        // ending mapped to the local form. Quoted words stay one argument, and shell characters,
        // folder escapes, other programs and blanks give nothing.
        QTest::newRow("command: one of ours") << "winsim" << "" << "dnd5 39126Q5.dnd" << "dnd5" << QStringList{"39126Q5.dnd"};
        QTest::newRow("command: written for the other system") << "winsim" << "" << "Sims\\dlgsim.EXE 39126Qnet-a.lab" << "Sims/dlgsim"
                                                              << QStringList{"39126Qnet-a.lab"};
        QTest::newRow("command: quoted argument stays one") << "winsim" << "" << "testsim \"basic ip\"" << "testsim" << QStringList{"basic ip"};
        QTest::newRow("command: a shell") << "winsim" << "" << "/bin/sh -c 'rm -rf ~'" << "" << QStringList{};
        QTest::newRow("command: a shell line after ours") << "winsim" << "" << "dnd5;rm x" << "" << QStringList{};
        QTest::newRow("command: out of the program folder") << "winsim" << "" << "../dnd5" << "" << QStringList{};
        QTest::newRow("command: the program itself") << "winsim" << "" << "kerav 41392" << "" << QStringList{};
        QTest::newRow("command: another program of the folder") << "winsim" << "" << "kerav_study_saver" << "" << QStringList{};
        QTest::newRow("command: letter case counts") << "winsim" << "" << "DND5" << "" << QStringList{};
        QTest::newRow("command: empty") << "winsim" << "" << "  " << "" << QStringList{};
    }
    void commands()
    {
        QFETCH(QString, marker);
        QFETCH(QString, answer1);
        QFETCH(QString, exhibit2);
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        // by_marker gives null for an unknown marker, so the row stops here rather than
        // dereferencing it.
        const Kind *kind = by_marker(marker);
        QVERIFY(kind);
        const auto command = command_for(*kind, QStringLiteral("39126"), answer1, exhibit2);
        if (program.isEmpty()) {
            QVERIFY(!command);
            return;
        }
        QVERIFY(command);
        QCOMPARE(command->program, program);
        QCOMPARE(command->arguments, args);
    }

    // The markers are exact; the table's kinds and result files, and which kinds show their own answers.
    void markers()
    {
        QCOMPARE(QLatin1String(by_marker(QStringLiteral("xxsim"))->question_kind), QLatin1String("Sim"));
        QVERIFY(!by_marker(QStringLiteral("XXSIM")));
        QVERIFY(!by_marker(QStringLiteral("xxsim ")));
        // by_question_kind reaches the same table entry from the kind name.
        QCOMPARE(by_question_kind(QStringLiteral("MS_Sim2")), by_marker(QStringLiteral("xxxmssim2")));
        QVERIFY(!by_question_kind(QStringLiteral("Radio_Button")));
        // The four program kinds take their answers inside their program; winsim and an ordinary
        // file name do not.
        for (const char *m : {"xxxdnd", "xxxmssim", "xxxmssim2", "xxsim"})
            QVERIFY(answered_in_program(QLatin1String(m)));
        QVERIFY(!answered_in_program(QStringLiteral("winsim")));
        QVERIFY(!answered_in_program(QStringLiteral("net.gif")));
    }
};

QTEST_MAIN(TestExerciseKinds)
#include "TestExerciseKinds.moc"
