// The two drag-and-drop programs, run as the engine runs them (argument list, exchange folder as
// current folder) and driven by their test scripts: the verdict file they leave, byte for byte.

#include "FullDisk.h"
#include "TempFolder.h"
#include "ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace kerav::test;

namespace {

// The placing that solves exercise 39126Q5, with two items on each of three layers. Rows append to
// it or use it unchanged as the script of a right run.
const QString right_q5 = QStringLiteral(
    "place hub layer1\nplace repeater layer1\nplace switch layer2\nplace bridge layer2\n"
    "place router layer3\nplace multilayer layer3\n");

// The moves that solve an exercise, from its definition's recorded answer.
QStringList solving_moves(const QJsonObject &ex)
{
    // Order exercises place each listed id at its 1-based step, so order ["x", "y"] gives place x
    // 1 and place y 2.
    QStringList moves;
    if (ex.value(QLatin1String("kind")).toString() == QLatin1String("order")) {
        const QJsonArray order = ex.value(QLatin1String("order")).toArray();
        for (int k = 0; k < order.size(); ++k)
            moves << QStringLiteral("place %1 %2").arg(order[k].toString()).arg(k + 1);
    } else {
        // Other exercises place each item on its target. An item whose target is not a string,
        // such as null, belongs nowhere and gets no move.
        for (const QJsonValue v : ex.value(QLatin1String("items")).toArray()) {
            const QJsonObject item = v.toObject();
            if (item.value(QLatin1String("target")).isString())
                moves << QStringLiteral("place %1 %2").arg(item.value(QLatin1String("id")).toString(),
                                                          item.value(QLatin1String("target")).toString());
        }
    }
    return moves;
}

} // namespace

class TestDragnDrop : public QObject {
    Q_OBJECT

private slots:
    void verdicts_data();
    void verdicts();
    void every_shipped_exercise_is_solved_by_its_recorded_answer();
    void bad_arguments_start_nothing_data();
    void bad_arguments_start_nothing();
    void damaged_definitions_start_nothing_data();
    void damaged_definitions_start_nothing();
    void result_file_replaces_a_link_instead_of_following_it();
    void full_disk_keeps_the_previous_result_file();
    void exercise_file_that_is_not_a_plain_file();
};

void TestDragnDrop::verdicts_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("result_file");
    QTest::addColumn<bool>("right");

    // DragnDrop takes the bare exercise name and writes out.ini; dnd5 takes the name with .dnd
    // added and writes OUT.ini.
    const QString dnd = QStringLiteral("DragnDrop");
    const QString dnd5 = QStringLiteral("dnd5");
    const QString out = QStringLiteral("out.ini");
    const QString OUT = QStringLiteral("OUT.ini");
    QTest::newRow("DragnDrop, right") << dnd << "39126Q5" << right_q5 << out << true;
    QTest::newRow("DragnDrop, two items on each other's place")
        << dnd << "39126Q5"
        << "place switch layer1\nplace repeater layer1\nplace hub layer2\nplace bridge layer2\nplace router layer3\n"
           "place multilayer layer3\n"
        << out << false;
    QTest::newRow("DragnDrop, places left empty") << dnd << "39126Q5" << "place hub layer1\nplace router layer3\n" << out << false;
    QTest::newRow("DragnDrop, nothing moved") << dnd << "39126Q5" << "" << out << false;
    // Reset, or removing an item after the right moves, gives a wrong verdict. Moves after done
    // are ignored, so that row stays right.
    QTest::newRow("DragnDrop, reset after the right moves") << dnd << "39126Q5" << right_q5 + "reset\n" << out << false;
    QTest::newRow("DragnDrop, an item taken back") << dnd << "39126Q5" << right_q5 + "remove router\n" << out << false;
    QTest::newRow("DragnDrop, moves after done are not made") << dnd << "39126Q5" << right_q5 + "done\nremove router\n" << out << true;
    QTest::newRow("DragnDrop, an unused item instead of a used one")
        << dnd << "39126Q11"
        << "place pc-switch straight\nplace router-switch straight\nplace switch-switch crossover\nplace pc-pc crossover\n"
           "place serial-modem rollover\n"
        << out << false;
    QTest::newRow("DragnDrop, order right") << dnd << "39126Q4"
                                            << "place data 1\nplace segments 2\nplace packets 3\nplace frames 4\nplace bits 5\n" << out << true;
    QTest::newRow("DragnDrop, order reversed") << dnd << "39126Q4"
                                               << "place bits 1\nplace frames 2\nplace packets 3\nplace segments 4\nplace data 5\n" << out << false;
    // A leading zero in the exercise number is read as the same exercise.
    QTest::newRow("DragnDrop, number with a leading zero") << dnd << "39126Q05" << right_q5 << out << true;
    QTest::newRow("dnd5, right") << dnd5 << "39126Q5.dnd" << right_q5 << OUT << true;
    QTest::newRow("dnd5, wrong") << dnd5 << "39126Q5.dnd" << "place hub layer3\n" << OUT << false;
}

void TestDragnDrop::verdicts()
{
    QFETCH(QString, program);
    QFETCH(QString, argument);
    QFETCH(QString, script);
    QFETCH(QString, result_file);
    QFETCH(bool, right);
    TempCurrentFolder folder;
    // A stale verdict of an earlier run must be replaced, never kept.
    put(folder.path() + "/" + result_file, "[Answer]\r\nresult=Success\r\n");
    put(folder.path() + "/moves.txt", script.toUtf8());
    // The script name is relative and resolves in the temporary folder, which is the program's
    // working folder.
    const ToolRun r = run_tool(app_program(program), {argument, "--script", "moves.txt"}, folder.path());
    QCOMPARE(r.exit_code, 0);
    QCOMPARE(contents(folder.path() + "/" + result_file), verdict_file(right));
    // Each program writes its own file name and no other.
    const QString other = result_file == "out.ini" ? "OUT.ini" : "out.ini";
    QVERIFY(!QFile::exists(folder.path() + "/" + other));
}

void TestDragnDrop::every_shipped_exercise_is_solved_by_its_recorded_answer()
{
    // Every .json file in the shipped dnd folder is one exercise, named by the file name without
    // its extension.
    const QDir dnd(QStringLiteral(KERAV_TEST_APP_DIR "dnd"));
    QStringList names;
    for (const QString &file : dnd.entryList({"*.json"}, QDir::Files)) {
        const QString name = QFileInfo(file).completeBaseName();
        names << name;
        const QJsonObject ex = QJsonDocument::fromJson(contents(dnd.filePath(file))).object();
        const QStringList moves = solving_moves(ex);
        // At least two moves are needed, because the wrong run below swaps the places of the first
        // and last moves.
        QVERIFY2(moves.size() >= 2, qPrintable(name));
        TempCurrentFolder folder;
        put(folder.path() + "/right.txt", moves.join('\n').toUtf8());
        ToolRun r = run_tool(app_program("DragnDrop"), {name, "--script", "right.txt"}, folder.path());
        QVERIFY2(r.exit_code == 0, qPrintable(name + ": " + r.err));
        // The right moves go to DragnDrop, whose success verdict must land in out.ini.
        QVERIFY2(contents(folder.path() + "/out.ini") == verdict_file(true), qPrintable(name));

        // The first two placed items swapped: they belong on different places in every exercise.
        QStringList swapped = moves;
        // section(' ', 2) is the place, and section(' ', 0, 1) is the command plus the item. With
        // right_q5, place hub layer1 and place multilayer layer3 become place hub layer3 and place
        // multilayer layer1.
        const QString first_place = moves[0].section(' ', 2), second_place = moves.last().section(' ', 2);
        swapped[0] = moves[0].section(' ', 0, 1) + ' ' + second_place;
        swapped.last() = moves.last().section(' ', 0, 1) + ' ' + first_place;
        put(folder.path() + "/wrong.txt", swapped.join('\n').toUtf8());
        // The swapped moves go to dnd5 in the same folder. It writes OUT.ini, so the out.ini from
        // the first run cannot stand in for its verdict.
        r = run_tool(app_program("dnd5"), {name + ".dnd", "--script", "wrong.txt"}, folder.path());
        QVERIFY2(r.exit_code == 0, qPrintable(name + ": " + r.err));
        QVERIFY2(contents(folder.path() + "/OUT.ini") == verdict_file(false), qPrintable(name));
    }
    // The exercises the question banks name.
    for (const char *needed : {"39126Q1", "39126Q2", "39126Q3", "39126Q4", "39126Q5", "39126Q6", "39126Q10", "39126Q11"})
        QVERIFY2(names.contains(QLatin1String(needed)), needed);
}

void TestDragnDrop::bad_arguments_start_nothing_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("no argument") << "DragnDrop" << QStringList{} << "No exercise was named";
    QTest::newRow("empty argument") << "DragnDrop" << QStringList{""} << "No exercise was named";
    // Two arguments are refused as a single name joined by a space, as the expected message shows.
    QTest::newRow("two arguments") << "DragnDrop" << QStringList{"39126Q5", "39126Q6"} << "\"39126Q5 39126Q6\" does not name";
    QTest::newRow("exercise not shipped") << "DragnDrop" << QStringList{"39126Q99"} << "Exercise 39126Q99 is not installed";
    QTest::newRow("other test id") << "DragnDrop" << QStringList{"41392Q5"} << "Exercise 41392Q5 is not installed";
    QTest::newRow("no number") << "DragnDrop" << QStringList{"39126Q"} << "does not name an exercise";
    QTest::newRow("a path") << "DragnDrop" << QStringList{"../dnd/39126Q5"} << "does not name an exercise";
    QTest::newRow("a toolkit option") << "DragnDrop" << QStringList{"-style=fusion"} << "does not name an exercise";
    QTest::newRow("the .dnd form to DragnDrop") << "DragnDrop" << QStringList{"39126Q5.dnd"} << "does not name an exercise";
    QTest::newRow("the plain form to dnd5") << "dnd5" << QStringList{"39126Q5"} << "for example 39126Q5.dnd";
    QTest::newRow("script option without its file") << "dnd5" << QStringList{"39126Q5.dnd", "--script"} << "needs the name of a script";
    QTest::newRow("missing script file") << "DragnDrop" << QStringList{"39126Q5", "--script", "nowhere.txt"} << "nowhere.txt is missing";
}

void TestDragnDrop::bad_arguments_start_nothing()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    TempCurrentFolder folder;
    put(folder.path() + "/moves.txt", right_q5.toUtf8());
    // Rows that test the script option keep their own arguments; all others get the valid moves
    // file, so only the exercise argument is at fault.
    if (!arguments.contains("--script"))
        arguments << "--script" << "moves.txt";
    const ToolRun r = run_tool(app_program(program), arguments, folder.path());
    QCOMPARE(r.exit_code, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // Neither result file may appear, whichever program the row runs.
    QVERIFY(!QFile::exists(folder.path() + "/out.ini"));
    QVERIFY(!QFile::exists(folder.path() + "/OUT.ini"));
}

void TestDragnDrop::damaged_definitions_start_nothing_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("message");

    // A valid definition for exercise 7Q1; each damaged row changes one part of it by text
    // replacement.
    const QString good = R"({"exercise": "7Q1", "kind": "match", "title": "T", "task": "Do it.",
        "targets": [{"id": "a", "label": "A"}, {"id": "b", "label": "B"}],
        "items": [{"id": "x", "text": "X", "target": "a"}, {"id": "y", "text": "Y", "target": "b"}]})";
    QTest::newRow("not JSON") << "{\"exercise\": " << "not valid JSON";
    QTest::newRow("another exercise's file") << QString(good).replace("7Q1", "7Q2") << "names the exercise \"7Q2\"";
    QTest::newRow("unknown kind") << QString(good).replace("\"match\"", "\"sort\"") << "\"kind\" must be";
    QTest::newRow("item on an unknown target")
        << QString(good).replace("\"target\": \"b\"}", "\"target\": \"b\"}, {\"id\": \"z\", \"text\": \"Z\", \"target\": \"c\"}")
        << "unknown target \"c\"";
    // Setting y's target to null leaves target b with no item that belongs on it.
    QTest::newRow("target nothing belongs on") << QString(good).replace("\"target\": \"b\"", "\"target\": null")
                                               << "no item belongs on \"b\"";
    QTest::newRow("one id twice") << QString(good).replace("\"id\": \"y\"", "\"id\": \"x\"") << "used twice";
    QTest::newRow("empty item text") << QString(good).replace("\"text\": \"Y\"", "\"text\": \" \"") << "\"text\" must be";
    QTest::newRow("order step naming no item")
        << R"({"exercise": "7Q1", "kind": "order", "title": "T", "task": "Do it.",
              "items": [{"id": "x", "text": "X"}, {"id": "y", "text": "Y"}], "order": ["x", "z"]})"
        << "step 2 must name an item";
}

void TestDragnDrop::damaged_definitions_start_nothing()
{
    QFETCH(QString, definition);
    QFETCH(QString, message);
    // A program folder of its own: the program reads its definitions beside itself.
    QTemporaryDir app;
    // DragnDrop is copied into a folder of its own with a dnd subfolder beside it, so the damaged
    // 7Q1.json is the definition it reads. Owner read, write and execute are set so the copy can
    // run.
    QVERIFY(QFile::copy(app_program("DragnDrop"), app.path() + "/DragnDrop"));
    QFile(app.path() + "/DragnDrop").setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    put(app.path() + "/dnd/7Q1.json", definition.toUtf8());
    TempCurrentFolder folder;
    put(folder.path() + "/moves.txt", "place x a\nplace y b\n");
    const ToolRun r = run_tool(app.path() + "/DragnDrop", {"7Q1", "--script", "moves.txt"}, folder.path());
    QCOMPARE(r.exit_code, 2);
    // The error must say the definition is damaged and must also name the fault of the row.
    QVERIFY2(r.err.contains("is damaged") && r.err.contains(message), qPrintable(r.err));
    QVERIFY(!QFile::exists(folder.path() + "/out.ini"));
}

void TestDragnDrop::result_file_replaces_a_link_instead_of_following_it()
{
    TempCurrentFolder folder;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.path() + "/precious.txt";
    put(target, "keep me");
    // out.ini is a link to a file outside the exchange folder. After the run the target keeps its
    // bytes, and out.ini is a plain file holding the success verdict.
    QVERIFY(QFile::link(target, folder.path() + "/out.ini"));
    put(folder.path() + "/moves.txt", right_q5.toUtf8());
    const ToolRun r = run_tool(app_program("DragnDrop"), {"39126Q5", "--script", "moves.txt"}, folder.path());
    QCOMPARE(r.exit_code, 0);
    QCOMPARE(contents(target), QByteArray("keep me"));
    QVERIFY(!QFileInfo(folder.path() + "/out.ini").isSymLink());
    QCOMPARE(contents(folder.path() + "/out.ini"), verdict_file(true));
}

// The disk fills up while the verdict is written: the result file is replaced whole or not at all,
// and no half-written file is left in the exchange folder.
void TestDragnDrop::full_disk_keeps_the_previous_result_file()
{
    TempCurrentFolder folder;
    const QByteArray before = verdict_file(false);
    // The previous verdict is in place before the run, so its survival can be checked byte for
    // byte.
    put(folder.path() + "/out.ini", before);
    put(folder.path() + "/moves.txt", right_q5.toUtf8());
    ToolRun r;
    {
        // The limit is half the size of the previous verdict file. The block ends before the
        // checks, so the limit covers only the program run inside it.
        FileSizeLimit full(before.size() / 2); // the program started now inherits the limit
        r = run_tool(app_program("DragnDrop"), {"39126Q5", "--script", "moves.txt"}, folder.path());
    }
    QVERIFY2(r.err.contains("could not be saved"), qPrintable(r.err));
    QCOMPARE(contents(folder.path() + "/out.ini"), before);
    // Hidden files are listed too, so a temporary file left behind by the failed write would fail
    // this check.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"moves.txt", "out.ini"}));
}

// An exercise file that is a named pipe is never opened for reading (the program would wait for a
// writer for ever): the exercise cannot start, and says why.
void TestDragnDrop::exercise_file_that_is_not_a_plain_file()
{
    QTemporaryDir app;
    QVERIFY(QFile::copy(app_program("DragnDrop"), app.path() + "/DragnDrop"));
    QFile(app.path() + "/DragnDrop").setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The dnd folder has to exist before mkfifo can put the pipe where the definition is looked
    // up.
    QVERIFY(QDir(app.path()).mkdir("dnd"));
    // mkfifo returns 0 on success; the pipe takes the definition file's name, with owner read and
    // write.
    QCOMPARE(::mkfifo(QFile::encodeName(app.path() + "/dnd/7Q1.json").constData(), 0600), 0);
    TempCurrentFolder folder;
    put(folder.path() + "/moves.txt", "place x a\n");
    // The moves file is valid, so exit code 2 and the message can only come from the pipe.
    const ToolRun r = run_tool(app.path() + "/DragnDrop", {"7Q1", "--script", "moves.txt"}, folder.path());
    QCOMPARE(r.exit_code, 2);
    QVERIFY2(r.err.contains("is not a plain file"), qPrintable(r.err));
    QVERIFY(!QFile::exists(folder.path() + "/out.ini"));
}

QTEST_GUILESS_MAIN(TestDragnDrop)
#include "TestDragnDrop.moc"
