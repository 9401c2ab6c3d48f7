// The dialog simulator in Sims/ of the program folder, run as the engine runs it and driven by its
// test script: the verdict file Sims/OUT.ini under the exchange folder, byte for byte.

#include "TempFolder.h"
#include "ToolRun.h"

#include <QtTest>

using namespace kerav::test;

namespace {

// The dialog entries that every verdict row starts from. Each row either appends a final command
// or replaces one entry in a copy.
const QString right_settings = QStringLiteral(
    "set mode manual\nset address 192.0.2.25\nset mask 255.255.255.0\nset gateway 192.0.2.1\n"
    "set dns1 198.51.100.53\nset dns2 198.51.100.54\nset domain branch.example\n");

// The script is written into the folder and passed by a relative name, which resolves because that
// folder is the tool's working folder.
ToolRun run_lab(const QString &folder, const QString &argument, const QString &script)
{
    put(folder + "/steps.txt", script.toUtf8());
    return run_tool(app_program("Sims/dlgsim"), {argument, "--script", "steps.txt"}, folder);
}

} // namespace

class TestDlgsim : public QObject {
    Q_OBJECT

private slots:
    void verdicts_data();
    void verdicts();
    void malformed_address_keeps_the_dialog_open();
    void bad_arguments_start_nothing_data();
    void bad_arguments_start_nothing();
    void nothing_is_written_through_a_linked_folder();
};

void TestDlgsim::verdicts_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("right");

    const QString lab = QStringLiteral("39126Qnet-a.lab");
    // Ending the script without ok is judged like ok, while cancel is judged wrong even when the
    // entries are right.
    QTest::newRow("right settings, OK") << lab << right_settings + "ok\n" << true;
    QTest::newRow("right settings, script ends without ok") << lab << right_settings << true;
    QTest::newRow("right settings, Cancel") << lab << right_settings + "cancel\n" << false;
    QTest::newRow("wrong gateway") << lab << QString(right_settings).replace("gateway 192.0.2.1", "gateway 192.0.2.254") << false;
    QTest::newRow("alternate name server left empty") << lab << QString(right_settings).replace("set dns2 198.51.100.54\n", "")
                                                      << false;
    QTest::newRow("settings typed but left on automatic")
        << lab << QString(right_settings).replace("set mode manual", "set mode automatic") << false;
    // Capital letters in the domain and a leading zero in an address part are both accepted as
    // right.
    QTest::newRow("domain in capitals, address with a leading zero")
        << lab << QString(right_settings).replace("branch.example", "BRANCH.Example").replace("192.0.2.25", "192.0.2.025")
        << true;
    QTest::newRow("the check box plays no part") << lab << right_settings + "set register off\n" << true;
    QTest::newRow("nothing changed") << lab << "" << false;
    // The lab argument is matched without regard to letter case.
    QTest::newRow("lab name in capitals") << "39126QNET-A.LAB" << right_settings << true;
}

void TestDlgsim::verdicts()
{
    QFETCH(QString, argument);
    QFETCH(QString, script);
    QFETCH(bool, right);
    TempCurrentFolder folder;
    const ToolRun r = run_lab(folder.path(), argument, script);
    // Exit code 0 is expected for right and wrong rows alike; only the verdict file tells them
    // apart.
    QVERIFY2(r.exit_code == 0, qPrintable(r.err));
    // The Sims folder is made when it is missing.
    QCOMPARE(contents(folder.path() + "/Sims/OUT.ini"), verdict_file(right));
}

void TestDlgsim::malformed_address_keeps_the_dialog_open()
{
    TempCurrentFolder folder;
    // Only the mask changes, to one whose set bits are not contiguous. The tool exits with 1,
    // names the bad entry and writes no verdict.
    const ToolRun r = run_lab(folder.path(), "39126Qnet-a.lab", QString(right_settings).replace("255.255.255.0", "255.0.255.0"));
    QCOMPARE(r.exit_code, 1);
    QVERIFY2(r.err.contains("Subnet mask: \"255.0.255.0\" is not a subnet mask."), qPrintable(r.err));
    QVERIFY(!QFile::exists(folder.path() + "/Sims/OUT.ini"));
}

void TestDlgsim::bad_arguments_start_nothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // Each row must end with exit code 2 and no verdict file. The path row and the row without a
    // test id are refused as not naming a lab at all.
    QTest::newRow("no argument") << QStringList{} << "No lab was named";
    QTest::newRow("lab not shipped") << QStringList{"39126Qnet-b.lab"} << "The lab net-b.lab is not installed";
    QTest::newRow("lab of another test") << QStringList{"41392Qnet-a.lab"} << "belongs to test 39126, not to test 41392";
    QTest::newRow("name of another form") << QStringList{"39126Qnetwork.lab"} << "does not name a lab";
    QTest::newRow("a path") << QStringList{"39126Q../net-a.lab"} << "does not name a lab";
    QTest::newRow("no test id") << QStringList{"Qnet-a.lab"} << "does not name a lab";
}

void TestDlgsim::bad_arguments_start_nothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    TempCurrentFolder folder;
    put(folder.path() + "/steps.txt", right_settings.toUtf8());
    // The script option is appended to the fetched list, so every row runs with a valid script and
    // only the lab argument is at fault.
    const ToolRun r = run_tool(app_program("Sims/dlgsim"), arguments << "--script" << "steps.txt", folder.path());
    QCOMPARE(r.exit_code, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(!QFile::exists(folder.path() + "/Sims/OUT.ini"));
}

// Sims in the exchange folder is a link to a folder elsewhere: the verdict is not written there, and
// the student (here stderr) is told why.
void TestDlgsim::nothing_is_written_through_a_linked_folder()
{
    TempCurrentFolder folder;
    QTemporaryDir elsewhere;
    // Makes Sims in the exchange folder a symbolic link to the other temporary folder.
    QVERIFY(QFile::link(elsewhere.path(), folder.path() + "/Sims"));
    const ToolRun r = run_lab(folder.path(), "39126Qnet-a.lab", right_settings + "ok\n");
    QCOMPARE(r.exit_code, 2);
    QVERIFY2(r.err.contains("is a symbolic link; nothing is written through it"), qPrintable(r.err));
    // Hidden entries are listed too, so not even a hidden temporary file may appear in the link's
    // target.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

QTEST_GUILESS_MAIN(TestDlgsim)
#include "TestDlgsim.moc"
