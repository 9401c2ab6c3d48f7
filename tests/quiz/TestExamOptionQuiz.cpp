// A quiz of the networking test's first set with the real windows, the real browser, the real bank
// and the real exercise programs: start screen, the exam-option frame, Quiz D of the questions
// missed last time (a plain question, a drag-and-drop exercise and a device-simulator task), and
// the results. The exercise programs run in their test mode in the exchange folder, as the student
// would work them, and Next grades each from the result the program leaves.
#include "../tools/ToolRun.h"
#include "FakePlatform.h"
#include "QuizFixture.h"
#include "engine/Startup.h"
#include "engine/Welcome.h"
#include "engine/quest.h"
#include "quiz/ExamOptionFrame.h"
#include "quiz/PickAQuizControls.h"
#include "quiz/finalscore.h"
#include "quiz/pick_a_quiz.h"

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

// The student works the exercise on show in its program; the program leaves its result file in
// the exchange folder.
void work_exercise(const QString &program, QStringList arguments, const QString &script)
{
    write_text(QDir::current().absoluteFilePath(QStringLiteral("steps.txt")), script);
    arguments << QStringLiteral("--script") << QStringLiteral("steps.txt");
    const ToolRun run = run_tool(app_program(program), arguments, QDir::currentPath());
    QVERIFY2(run.exit_code == 0, qPrintable(run.err));
    QFile::remove(QStringLiteral("steps.txt"));
}

} // namespace

class TestExamOptionQuiz : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(dir_.path())); }

    void quiz_of_the_first_set()
    {
        FakeProgram p(QStringLiteral("41392"));
        State &s = p.s();
        Main(*p);
        QVERIFY(p->forms().is_loaded(Welcome::name));
        // The networking test: no shortcut starts it, so its id is put in place as start-up would.
        s.test_id = ExamOptionFrame::test_id;
        {
            QFile results(QStringLiteral("39126.STUDENT.results"));
            QVERIFY(results.open(QIODevice::WriteOnly));
            for (int i = 1; i <= 1000; ++i)
                results.write(QStringLiteral(" %1, %2\r\n").arg(missed.contains(i) ? 1 : 0).arg(i).toLatin1());
        }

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
        QVERIFY(q.cmd_buttons[3]->isVisible());
        work_exercise(QStringLiteral("DragnDrop"), {QStringLiteral("39126Q") + s.question_table[28].answers[1]}, layers_placed);
        press_next(q);
        QCOMPARE(s.question_table[28].result, Integer(1));

        QCOMPARE(s.current_index, Integer(156));
        QCOMPARE(s.question_kind, QStringLiteral("Sim"));
        QVERIFY(q.cmd_buttons[2]->isVisible());
        work_exercise(QStringLiteral("testsim"), {vb::trim(s.question_table[156].exhibits[2])}, e0_on_a_22);
        press_next(q);
        QCOMPARE(s.question_table[156].result, Integer(1));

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
        QFile file(QStringLiteral("39126.STUDENT.results"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains(" 1,"));
    }
};

QTEST_MAIN(TestExamOptionQuiz)
#include "TestExamOptionQuiz.moc"
