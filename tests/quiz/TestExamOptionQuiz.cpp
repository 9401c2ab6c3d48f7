// A quiz of the networking test's first set with the real windows, the real browser, the real bank
// and the real exercise programs: start screen, the exam-option frame, Quiz D of the questions
// missed last time (a plain question, a drag-and-drop exercise and a device-simulator task), and
// the results. Launch starts each exercise program as the student's click does, driven by its test
// script instead of a person, and Next grades the question from the result the program leaves.
#include "FakePlatform.h"
#include "FileContents.h"
#include "QuizFixture.h"
#include "ScriptedRunner.h"
#include "engine/Exercises.h"
#include "engine/Startup.h"
#include "engine/Welcome.h"
#include "engine/quest.h"
#include "quiz/ExamOptionFrame.h"
#include "quiz/finalscore.h"
#include "quiz/pick_a_quiz.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace kerav;
using namespace kerav::test;

namespace {

// Quiz D holds every fourth record from 4 on: the plain question 4, the drag-and-drop exercise 28
// (exercise 10, the layers and their jobs) and the simulator task 156 (e0 on a /22).
const QList<int> missed = {4, 28, 156};

const QString layers_placed = QStringLiteral(
    "place services application\nplace format presentation\nplace dialogue session\nplace segments transport\n"
    "place paths network\nplace frames datalink\nplace signals physical\ndone\n");
const QString e0_on_a_22 = QStringLiteral("\nadmin\nconfigure\ninterface e0\nset address 172.16.40.1 255.255.252.0\nend\n");

// Launch on the question on show, the exercise worked to its end in its program, then Next.
void launch_and_grade(quest &q, int launch_button)
{
    QVERIFY(q.cmd_buttons[launch_button]->isVisible());
    q.cmd_buttons_Click(launch_button);
    QTRY_VERIFY_WITH_TIMEOUT(!q.exercises().program_running(), 20000);
    press_next(q);
}

// A results file whose missed flags are the given questions.
void write_results(const QString &name, const QList<int> &missed_questions)
{
    QByteArray text;
    for (int i = 1; i <= 1000; ++i)
        text += QStringLiteral(" %1,%2\r\n").arg(missed_questions.contains(i) ? 1 : 0).arg(i).toLatin1();
    put(name, text);
}

// The questions whose flag is set in a results file.
QList<int> missed_in(const QString &name)
{
    QList<int> out;
    const QList<QByteArray> lines = contents(name).split('\n');
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed().startsWith("1,"))
            out << i + 1;
    return out;
}

// Marks answer `pick` alone, or every right answer when pick is 0, and presses Next.
void answer(quest &q, const question_record &r, int pick)
{
    for (int j = 1; j <= 6; ++j)
        if (pick == 0 ? r.correct[j] == 1 : j == pick)
            mark_answer(q, j);
    press_next(q);
}

// One of the networking test's sets as the options window offers it: its results file and the
// questions the student missed there last time, the first to be answered right, the second wrong.
struct SetRun {
    int option;
    QString results;
    int count;
    QString category; // the category of the question answered right, as the results list it
    QList<int> missed;
    int wrong_pick; // a wrong answer of the second question
};

} // namespace

class TestExamOptionQuiz : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(dir_.path())); }

    void quiz_of_the_first_set()
    {
        FakeProgram p(QStringLiteral("41392"));
        auto *runner = new ScriptedRunner({{QStringLiteral("DragnDrop"), layers_placed}, {QStringLiteral("testsim"), e0_on_a_22}});
        p->platform().programs.reset(runner);
        State &s = p.s();
        Main(*p);
        QVERIFY(p->forms().is_loaded(Welcome::name));
        // The networking test: no shortcut starts it, so its id is put in place as start-up would.
        s.test_id = ExamOptionFrame::test_id;
        QByteArray earlier;
        for (int i = 1; i <= 1000; ++i)
            earlier += QStringLiteral(" %1, %2\r\n").arg(missed.contains(i) ? 1 : 0).arg(i).toLatin1();
        put(QStringLiteral("39126.STUDENT.results"), earlier);

        p->forms().get<Welcome>().start_quiz_click_sub();
        pick_a_quiz &options = p->forms().get<pick_a_quiz>();
        QVERIFY(options.widget()->isVisible());
        QVERIFY(options.frmTELVSelect->isVisible());
        QCOMPARE(options.lblHowMany->text(), QStringLiteral("204"));
        options.cmdNextButton->click();
        options.answer_when_wrong->set_value(0);
        options.answer_when_right->set_value(0);
        options.random_questions->set_value(0);
        options.random_answers->set_value(0);
        options.which_quiz[4]->click();
        QCOMPARE(options.howmanyq->text(), QStringLiteral("51"));
        options.askwrong->set_value(1);
        options.Command1->click();

        quest &q = p->forms().get<quest>();
        QCOMPARE(s.questions_to_ask, Integer(3));
        QCOMPARE(s.current_index, Integer(4));
        QCOMPARE(s.question_kind, QStringLiteral("Radio_Button"));
        for (int j = 1; j <= 6; ++j)
            if (s.question_table[4].correct[j] == 1)
                mark_answer(q, j);
        press_next(q);

        QCOMPARE(s.current_index, Integer(28));
        QCOMPARE(s.question_kind, QStringLiteral("Drag_Drop"));
        launch_and_grade(q, 3);
        QCOMPARE(s.question_table[28].result, Integer(1));

        QCOMPARE(s.current_index, Integer(156));
        QCOMPARE(s.question_kind, QStringLiteral("Sim"));
        launch_and_grade(q, 2);
        QCOMPARE(s.question_table[156].result, Integer(1));
        QCOMPARE(runner->started, (QStringList{app_dir() + QStringLiteral("DragnDrop"), app_dir() + QStringLiteral("testsim")}));
        QCOMPARE(p.dialogs->messages.size(), 0);

        // All three right, in the categories of the set.
        QVERIFY(p->forms().is_loaded(QString::fromLatin1(finalscore::name)));
        finalscore &results = p->forms().get<finalscore>();
        QCOMPARE(results.rig->text(), QStringLiteral(" 3"));
        QCOMPARE(results.tot->text(), QStringLiteral(" 3"));
        QCOMPARE(results.per->text(), QStringLiteral(" 100%"));
        QCOMPARE(s.category_asked[3], Integer(2));
        QCOMPARE(s.category_asked[4], Integer(1));
        QCOMPARE(s.category_right[4], Integer(1));
        // The set's results file now holds no missed question.
        const QByteArray flags = contents(QStringLiteral("39126.STUDENT.results"));
        QVERIFY(flags != unreadable && !flags.contains(" 1,"));
    }

    // Each set through the options window, the test window and the results: the questions missed
    // last time come from the set's own results file (the sets share the test id but number their
    // questions from 1 each), the results and the history page show the set's categories, and the
    // retake asks the set's own missed question again after the window loaded that set anew.
    void every_set_keeps_its_own_missed_questions()
    {
        FakeProgram p(QStringLiteral("41392"));
        State &s = p.s();
        Main(*p);
        s.test_id = ExamOptionFrame::test_id;
        const QList<SetRun> runs = {
            {2, QStringLiteral("39126-2.STUDENT.results"), 188, QStringLiteral("Technology SORVEL"), {5, 10}, 1},
            {3, QStringLiteral("39126-3.STUDENT.results"), 392, QStringLiteral("Implementation and Operarion INTRONET"), {7, 302}, 1},
            {1, QStringLiteral("39126.STUDENT.results"), 204, QStringLiteral("Implementation and Operarion INTRONET"), {2, 10}, 2},
        };
        for (const SetRun &run : runs)
            write_results(run.results, run.missed);
        const QString history = QStringLiteral("history.39126.STUDENT.htm");
        const qsizetype entries = contents(history).count("- Results:");
        QMap<QString, QByteArray> before;
        for (const SetRun &run : runs)
            before[run.results] = contents(run.results);

        int shown_option = 1;
        for (const SetRun &run : runs) {
            const QByteArray at = "option " + QByteArray::number(run.option);
            p->forms().get<Welcome>().start_quiz_click_sub();
            pick_a_quiz &options = p->forms().get<pick_a_quiz>();
            QVERIFY2(options.widget()->isVisible() && options.frmTELVSelect->isVisible(), at);
            // The window comes back with the set chosen last.
            QVERIFY2(options.TELV_Select[shown_option]->isChecked(), at);
            options.TELV_Select[run.option]->click();
            QCOMPARE(options.lblHowMany->text(), QString::number(run.count));
            options.cmdNextButton->click();
            options.answer_when_wrong->set_value(0);
            options.answer_when_right->set_value(0);
            options.random_questions->set_value(0);
            options.random_answers->set_value(0);
            options.which_quiz[5]->click();
            QCOMPARE(options.howmanyq->text(), QString::number(run.count));
            options.askwrong->set_value(1);
            options.Command1->click();

            // The missed questions of this set, and only they.
            quest &q = p->forms().get<quest>();
            QVERIFY2(s.questions_to_ask == 2, at);
            QVERIFY2(s.current_index == run.missed[0], at);
            const question_record first = s.question_table[run.missed[0]];
            answer(q, first, 0);
            QVERIFY2(s.current_index == run.missed[1], at);
            const QString second_text = s.question_table[run.missed[1]].question_text;
            QVERIFY2(s.question_table[run.missed[1]].correct[run.wrong_pick] == 0, at);
            answer(q, s.question_table[run.missed[1]], run.wrong_pick);

            QVERIFY2(p->forms().is_loaded(QString::fromLatin1(finalscore::name)), at);
            finalscore &results = p->forms().get<finalscore>();
            QCOMPARE(results.rig->text(), QStringLiteral(" 1"));
            QCOMPARE(results.tot->text(), QStringLiteral(" 2"));
            QCOMPARE(results.per->text(), QStringLiteral(" 50%"));
            // This set's file holds the question missed now; the other sets' files are as they were.
            QCOMPARE(missed_in(run.results), QList<int>{run.missed[1]});
            for (const SetRun &other : runs)
                if (other.option != run.option)
                    QVERIFY2(contents(other.results) == before[other.results], qPrintable(other.results));
            before[run.results] = contents(run.results);
            // The history page's newest entry: this quiz, under the set's own categories.
            const QList<QByteArray> page = contents(history).split('\n');
            QVERIFY2(page.size() >= 2, at);
            QVERIFY2(page[1].contains("Ask ALL Questions") && page[1].contains("(1/2)"), page[1]);
            QVERIFY2(page[1].contains(run.category.toLatin1()), page[1]);

            // The retake: the window loads the chosen set again and asks its missed question.
            results.cmd_retake->click();
            QVERIFY2(p->forms().is_loaded(quest::name), at);
            QVERIFY2(s.bank_question_count == run.count, at);
            QVERIFY2(s.questions_to_ask == 1 && s.current_index == run.missed[1], at);
            QCOMPARE(s.question_table[run.missed[1]].question_text, second_text);
            answer(q, s.question_table[run.missed[1]], 0);
            finalscore &again = p->forms().get<finalscore>();
            QCOMPARE(again.per->text(), QStringLiteral(" 100%"));
            QCOMPARE(missed_in(run.results), QList<int>());
            before[run.results] = contents(run.results);
            p->forms().unload(QString::fromLatin1(finalscore::name));
            shown_option = run.option;
        }
        // Six more entries on the one page of the test.
        QCOMPARE(contents(history).count("- Results:"), entries + 6);
        QVERIFY(p.dialogs->messages.isEmpty());
    }
};

QTEST_MAIN(TestExamOptionQuiz)
#include "TestExamOptionQuiz.moc"
