/*
 * Tests how the command line picks a question bank. test_id_from_command_line extracts the id.
 * select_question_bank either loads the matching bank into the state, or shows one message and
 * throws ProgramEnd. bank_module_for maps ids to built-in modules, optionally filtered by a
 * predicate saying which modules are built. Fixture banks of 12 questions are registered once for
 * the whole class. Each case makes its own FakeProgram, whose dialogs record messages rather than
 * show them.
 */
#include "FakePlatform.h"
#include "FixtureBanks.h"
#include "ProgramTexts.h"
#include "engine/Dispatcher.h"

#include <QFile>
#include <QtTest>

using namespace kerav;
using namespace kerav::test;

class TestDispatcher : public QObject {
    Q_OBJECT
private slots:
    // The 12 here is the count checked by bank_question_count in command_lines.
    void initTestCase() { register_fixture_banks(12); }

    void command_lines_data()
    {
        QTest::addColumn<QString>("command_line");
        QTest::addColumn<QString>("loaded"); // test id of the loaded bank, "" = the message and the end
        QTest::newRow("id alone") << "41392" << "41392";
        QTest::newRow("blanks around") << "   41392  " << "41392";
        QTest::newRow("saver prefix") << "aaaa41392" << "41392";
        QTest::newRow("letters among digits") << "41a39p2" << "41392";
        QTest::newRow("letters after") << "41392ap" << "41392";
        QTest::newRow("second bank") << "41507" << "41507";
        QTest::newRow("third bank") << "43749" << "43749";
        QTest::newRow("html bank") << "43852" << "43852";
        QTest::newRow("last bank") << "p43857a" << "43857";
        // The rows above drop lower-case 'a' and 'p' anywhere. Upper-case letters, other letters,
        // tabs and a blank left after a prefix all end the program instead.
        QTest::newRow("upper-case A") << "A41392" << "";
        QTest::newRow("upper-case P") << "41392P" << "";
        QTest::newRow("blank after prefix") << "aaaa 41392" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blanks only") << "     " << "";
        QTest::newRow("tab before") << "\t41392" << "";
        QTest::newRow("other letters") << "41392x" << "";
        QTest::newRow("exam-option id") << "39126" << "";
        // A long run of digits is refused, but 50000 letters before a valid id still load it, so
        // length alone does not reject.
        QTest::newRow("very long") << QString(100000, QLatin1Char('9')) << "";
        QTest::newRow("long letters") << QString(50000, QLatin1Char('a')) + "41392" << "41392";
        // Arabic-Indic and full-width digits are not accepted as digits.
        QTest::newRow("non-ascii") << QString::fromUtf8("\u0664\u0661392") << "";
        QTest::newRow("full-width digits") << QString::fromUtf8("\uff14\uff11\uff13\uff19\uff12") << "";
    }
    void command_lines()
    {
        QFETCH(QString, command_line);
        QFETCH(QString, loaded);
        FakeProgram p(command_line);
        p.s().app_dir = app_dir();
        // The row's expectation picks the branch. A normal return must mean a bank loaded, and a
        // ProgramEnd must mean the message path.
        try {
            select_question_bank(*p);
            QVERIFY2(!loaded.isEmpty(), "expected the message and the end");
            QCOMPARE(p.s().test_id, loaded);
            QCOMPARE(p.dialogs->messages.size(), 0);
            QCOMPARE(p.s().bank_question_count, Integer(12));
        } catch (const ProgramEnd &end) {
            QVERIFY2(loaded.isEmpty(), "a valid id ended the program");
            QCOMPARE(end.code, 0);
            QCOMPARE(p.dialogs->messages.size(), 1);
            QCOMPARE(p.dialogs->messages[0].text, says::use_the_shortcuts);
            QCOMPARE(p.dialogs->messages[0].title, says::program_title);
            QCOMPARE(p.dialogs->messages[0].style, 0);
            // An empty test id shows the program ended before any bank was chosen.
            QCOMPARE(p.s().test_id, QString()); // no bank ran
        }
    }

    // Every test id leads to its bank, built into the program; a bank that is not built (one still
    // being written) leaves its id without a route, and the others as they are.
    void routes_lead_to_built_banks_only()
    {
        const struct { const char *id, *module; } routes[] = {
            {"41392", "private1"}, {"41507", "Vantor_basic1"}, {"43749", "Vantor_agent"}, {"43852", "QV_CUE_1"}, {"43857", "QV_ADMIN_1"},
        };
        for (const auto &route : routes) {
            const QString module = QLatin1String(route.module);
            // Each routed module must exist as the resource :/banks/<module>.json.
            QVERIFY2(QFile::exists(QStringLiteral(":/banks/") + module + QStringLiteral(".json")), route.module);
            QCOMPARE(bank_module_for(QLatin1String(route.id)), module);
        }
        QCOMPARE(bank_module_for(QStringLiteral("39126")), QString()); // the exam-option sets have no route

        // The predicate stands in for which modules are built. Modules it rejects lose their ids'
        // routes.
        auto only_first_generation = [](const QString &module) {
            return module != QLatin1String("QV_CUE_1") && module != QLatin1String("QV_ADMIN_1");
        };
        QCOMPARE(bank_module_for(QStringLiteral("43852"), only_first_generation), QString());
        QCOMPARE(bank_module_for(QStringLiteral("p43857a"), only_first_generation), QString());
        // Ids whose modules pass the filter still route as before.
        QCOMPARE(bank_module_for(QStringLiteral("41392"), only_first_generation), QStringLiteral("private1"));
        QCOMPARE(bank_module_for(QStringLiteral("43749"), only_first_generation), QStringLiteral("Vantor_agent"));
    }

    void folders()
    {
        FakeProgram p(QStringLiteral("41392"));
        // The media folder is app_dir with "qv/" appended, so app_dir keeps its trailing slash.
        p.s().app_dir = QStringLiteral("/opt/kerav/");
        select_question_bank(*p);
        QCOMPARE(p.s().data_file_name, QStringLiteral("qv.dat"));
        QCOMPARE(p.s().media_folder, QStringLiteral("/opt/kerav/qv/"));
    }

    void id_extraction()
    {
        QCOMPARE(test_id_from_command_line(QStringLiteral(" aaaa41392 ")), QStringLiteral("41392"));
        // The blank after the stripped prefix stays in the result. That is why the "blank after
        // prefix" row loads nothing.
        QCOMPARE(test_id_from_command_line(QStringLiteral("aaaa 41392")), QStringLiteral(" 41392"));
    }
};

QTEST_GUILESS_MAIN(TestDispatcher)
#include "TestDispatcher.moc"
