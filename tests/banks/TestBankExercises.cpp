// The exercise records of the exam-option banks against the real exercise programs, started as the
// engine starts them: every simulator task's transcript (its clue, and the session its explanation
// shows) replays in the device simulator to the same console text, and the settings that session
// leaves grade the record right, while the device as the task finds it grades it wrong; every
// drag-and-drop and lab record names an exercise that its program opens.

#include "../tools/ToolRun.h"
#include "TempFolder.h"
#include "rules/BankLoader.h"
#include "rules/ExamOptionBanks.h"
#include "rules/Grading.h"
#include "platform/Platform.h"

#include <QRegularExpression>
#include <QtTest>

using namespace kerav;
using namespace kerav::test;

namespace {

const QString greeting = QStringLiteral("Press Enter to Begin");

// The device's prompt at the start of a console line, and what was typed after it.
const QRegularExpression &prompt()
{
    static const QRegularExpression re(QStringLiteral("^([A-Za-z][A-Za-z0-9-]*(?:>|#|/config(?:/[a-z0-9-]+)?#))(.*)$"));
    return re;
}

// A transcript as a session: the console lines from the greeting on (a greeting with blanks around
// it, an empty line or a sentence before it, or a transcript that begins with the first command
// all stand for the greeting), and the typed lines of the test script that replays it. A closing
// sentence after the last prompt is no console line.
struct Session {
    QStringList console;
    QStringList script;
};

std::optional<Session> session_of(const QStringList &lines)
{
    Session s;
    int start = -1;
    for (int i = 0; i < std::min<int>(3, lines.size()); ++i)
        if (lines[i].trimmed() == greeting)
            start = i;
    if (start >= 0) {
        s.console << greeting << lines.mid(start + 1);
    } else {
        if (lines.isEmpty() || !prompt().match(lines[0]).hasMatch())
            return std::nullopt;
        s.console << greeting << QString() << lines;
    }
    if (!prompt().match(s.console.last()).hasMatch())
        s.console.removeLast();
    s.script << QString(); // the Enter at the greeting
    QString kept;          // what a line ending in "?" left at the prompt
    for (const QString &line : s.console.mid(2)) {
        const auto m = prompt().match(line);
        if (!m.hasMatch())
            continue;
        const QString typed = m.captured(2);
        s.script << (!kept.isEmpty() && typed.startsWith(kept) ? typed.mid(kept.size()) : typed);
        kept = typed.endsWith(QLatin1Char('?')) ? typed.chopped(1) : QString();
    }
    if (prompt().match(s.console.last()).captured(2).isEmpty())
        s.script.removeLast(); // the bare prompt after the last command: nothing typed there
    return s;
}

ToolRun run_session(const QString &folder, const QString &lab, const QStringList &script)
{
    put(folder + QStringLiteral("/session.txt"), (script.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    QStringList arguments;
    if (!lab.isEmpty())
        arguments << lab;
    arguments << QStringLiteral("--script") << QStringLiteral("session.txt") << QStringLiteral("--transcript");
    return run_tool(app_program(QStringLiteral("testsim")), arguments, folder);
}

// The engine's grade of a simulator record from the out.ini of a folder.
Integer grade_in(const QString &folder, const question_record &r)
{
    const QByteArray text = contents(folder + QStringLiteral("/out.ini"));
    return grading::grade_sim_settings(r, [&](const QString &key) {
        return ini_value_in(text, QStringLiteral("general"), key, QString(), 60).left(59).trimmed();
    });
}

State &loaded(const QString &module)
{
    static std::map<QString, std::unique_ptr<State>> states;
    auto &s = states[module];
    if (!s) {
        s = std::make_unique<State>();
        load_bank(*s, bank_data(module));
    }
    return *s;
}

QString shown(QString html)
{
    return html.replace(QStringLiteral("<br>"), QStringLiteral("\r\n"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
}

} // namespace

class TestBankExercises : public QObject {
    Q_OBJECT
private slots:
    void simulator_sessions_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("transcript");
        // the two sets; the combined bank holds their records unchanged
        for (const auto &[set, count] : {std::pair{0, 13}, std::pair{1, 22}}) {
            const QString module = QLatin1String(exam_option_modules[set]);
            const State &s = loaded(module);
            int tasks = 0;
            for (int r = 1; r <= s.bank_question_count; ++r) {
                const question_record &q = s.question_table[r];
                if (q.diagrams[1] != QLatin1String("xxsim"))
                    continue;
                ++tasks;
                if (!q.clue.isEmpty())
                    QTest::addRow("%s %d clue", qPrintable(module), r) << module << r << q.clue;
                // the explanation shows the session from the greeting (or the first prompt) on; one
                // task explains its solution in words alone
                const QStringList lines = shown(q.explanation).split(QStringLiteral("\r\n"));
                int from = 0;
                while (from < lines.size() && lines[from].trimmed() != greeting && !prompt().match(lines[from]).hasMatch())
                    ++from;
                int to = lines.size();
                while (to > from && !prompt().match(lines[to - 1]).hasMatch())
                    --to;
                if (to > from)
                    QTest::addRow("%s %d explanation", qPrintable(module), r)
                        << module << r << lines.mid(from, to - from).join(QStringLiteral("\r\n"));
                else
                    QVERIFY2(q.clue.isEmpty(), qPrintable(QStringLiteral("%1 %2: no session shown").arg(module).arg(r)));
            }
            QCOMPARE(tasks, count);
        }
    }
    void simulator_sessions()
    {
        QFETCH(QString, module);
        QFETCH(int, record);
        QFETCH(QString, transcript);
        const question_record &q = loaded(module).question_table[record];
        const auto session = session_of(transcript.split(QStringLiteral("\r\n")));
        QVERIFY2(session, "no session in the transcript");
        TempCurrentFolder folder;
        const QString lab = q.exhibits[2].trimmed();

        const ToolRun run = run_session(folder.path(), lab, session->script);
        QCOMPARE(run.exit_code, 0);
        const QStringList console = run.out.split(QStringLiteral("\r\n"));
        QCOMPARE(console.mid(0, session->console.size()), session->console);
        for (const QString &after : console.mid(session->console.size()))
            QVERIFY2(prompt().match(after).captured(2).isEmpty(), qPrintable("a command after the transcript: " + after));
        QCOMPARE(grade_in(folder.path(), q), Integer(1));

        // The device as the task finds it does not pass the checks.
        const ToolRun untouched = run_session(folder.path(), lab, {QString()});
        QCOMPARE(untouched.exit_code, 0);
        QCOMPARE(grade_in(folder.path(), q), Integer(99));
    }

    void exercise_programs_open_the_records_exercises_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("result_file");
        // the second set writes no test id: its exercises are named under the one the first set wrote
        const QString test_id = loaded(QLatin1String(exam_option_modules[0])).test_id;
        for (const auto &[set, count] : {std::pair{0, 3}, std::pair{1, 6}}) {
            const State &s = loaded(QLatin1String(exam_option_modules[set]));
            int exercises = 0;
            for (int r = 1; r <= s.bank_question_count; ++r) {
                const question_record &q = s.question_table[r];
                const QString argument = test_id + QLatin1Char('Q') + q.answers[1].trimmed();
                if (q.diagrams[1] == QLatin1String("xxxdnd")) {
                    QTest::addRow("%s %d", exam_option_modules[set], r) << "DragnDrop" << argument << "done\n" << "out.ini";
                    QTest::addRow("%s %d dnd5", exam_option_modules[set], r)
                        << "dnd5" << argument + QStringLiteral(".dnd") << "done\n" << "OUT.ini";
                } else if (q.diagrams[1] == QLatin1String("xxxmssim")) {
                    QTest::addRow("%s %d", exam_option_modules[set], r) << "Sims/dlgsim" << argument << "cancel\n" << "Sims/OUT.ini";
                } else {
                    continue;
                }
                ++exercises;
            }
            QCOMPARE(exercises, count);
        }
    }
    void exercise_programs_open_the_records_exercises()
    {
        QFETCH(QString, program);
        QFETCH(QString, argument);
        QFETCH(QString, script);
        QFETCH(QString, result_file);
        TempCurrentFolder folder;
        put(folder.path() + QStringLiteral("/moves.txt"), script.toUtf8());
        const ToolRun run = run_tool(app_program(program), {argument, QStringLiteral("--script"), QStringLiteral("moves.txt")},
                                     folder.path());
        QVERIFY2(run.exit_code == 0, qPrintable(run.err));
        QVERIFY(QFileInfo(folder.path() + QLatin1Char('/') + result_file).isFile());
    }

    // The transcript reader itself, on the shapes a clue takes.
    void session_shapes_data()
    {
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<QStringList>("script");
        const QString body = QStringLiteral("Router>admin\r\nRouter#configure\r\nRouter/config#set name ?\r\n"
                                            "  <name>  A name\r\nRouter/config#set name R1\r\nR1/config#");
        const QStringList script{QString(), "admin", "configure", "set name ?", "R1"};
        QTest::newRow("greeting") << "Press Enter to Begin\r\n\r\n" + body << script;
        QTest::newRow("greeting with blanks") << "Press Enter to Begin  \r\n\r\n" + body << script;
        QTest::newRow("empty line first") << "\r\nPress Enter to Begin\r\n\r\n" + body << script;
        QTest::newRow("no greeting") << body << script;
        QTest::newRow("closing sentence") << "Press Enter to Begin\r\n\r\n" + body + "\r\nThe name is set." << script;
    }
    void session_shapes()
    {
        QFETCH(QString, transcript);
        QFETCH(QStringList, script);
        const auto s = session_of(transcript.split(QStringLiteral("\r\n")));
        QVERIFY(s);
        QCOMPARE(s->script, script);
        QCOMPARE(s->console.first(), greeting);
        QCOMPARE(s->console.last(), QStringLiteral("R1/config#"));
    }
};

QTEST_GUILESS_MAIN(TestBankExercises)
#include "TestBankExercises.moc"
