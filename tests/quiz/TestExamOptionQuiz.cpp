// A quiz of the networking test's first set with the real windows, the real browser, the real bank
// and the real exercise programs: start screen, the exam-option frame, Quiz D of the questions
// missed last time (a plain question, a drag-and-drop exercise and a device-simulator task), and
// the results. Launch starts each exercise program as the student's click does, driven by its test
// script instead of a person, and Next grades the question from the result the program leaves.
#include "../tools/ToolRun.h"
#include "FakePlatform.h"
#include "QuizFixture.h"
#include "engine/Exercises.h"
#include "engine/Startup.h"
#include "engine/Welcome.h"
#include "engine/quest.h"
#include "quiz/ExamOptionFrame.h"
#include "quiz/PickAQuizControls.h"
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

// The real runner, with each program's test script added to its command line.
class ScriptedRunner : public ProgramRunner {
public:
    explicit ScriptedRunner(QMap<QString, QString> scripts) : scripts_(std::move(scripts)) {}
    int start(const QString &program, const QStringList &args, const QString &work_dir, QString &error) override
    {
        const QString name = QFileInfo(program).fileName();
        started << name;
        const QString script = QDir(work_dir).absoluteFilePath(name + QStringLiteral(".steps"));
        write_text(script, scripts_.value(name));
        return real_->start(program, QStringList(args) << QStringLiteral("--script") << script, work_dir, error);
    }
    bool running(int handle) override { return real_->running(handle); }
    void bring_forward(int handle) override { real_->bring_forward(handle); }
    QStringList started;

private:
    std::unique_ptr<ProgramRunner> real_ = make_qt_program_runner();
    QMap<QString, QString> scripts_;
};

// Launch on the question on show, the exercise worked to its end in its program, then Next.
void launch_and_grade(quest &q, int launch_button)
{
    QVERIFY(q.cmd_buttons[launch_button]->isVisible());
    q.cmd_buttons_Click(launch_button);
    QTRY_VERIFY_WITH_TIMEOUT(!q.exercises().program_running(), 20000);
    press_next(q);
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
        auto *runner = new ScriptedRunner({{QStringLiteral("DragnDrop"), layers_placed}, {QStringLiteral("testsim"), e0_on_a_22}});
        p->platform().programs.reset(runner);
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
        launch_and_grade(q, 3);
        QCOMPARE(s.question_table[28].result, Integer(1));

        QCOMPARE(s.current_index, Integer(156));
        QCOMPARE(s.question_kind, QStringLiteral("Sim"));
        launch_and_grade(q, 2);
        QCOMPARE(s.question_table[156].result, Integer(1));
        QCOMPARE(runner->started, (QStringList{QStringLiteral("DragnDrop"), QStringLiteral("testsim")}));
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
        QFile file(QStringLiteral("39126.STUDENT.results"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains(" 1,"));
    }
};

QTEST_MAIN(TestExamOptionQuiz)
#include "TestExamOptionQuiz.moc"
