#include "FakePlatform.h"
#include "QuizFixture.h"
#include "engine/Startup.h"
#include "engine/Welcome.h"
#include "engine/quest.h"
#include "quiz/PickAQuizControls.h"
#include "quiz/finalscore.h"
#include "quiz/pick_a_quiz.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace kerav;
using namespace kerav::test;

// The whole main road with the real windows, the real browser and the real bank of test 41392:
// start, options, Quiz A answered, results, history page, retake, Quit to Menu.
class TestMainRoad : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(dir_.path())); }

    void start_options_quiz_results_retake_and_back()
    {
        FakeProgram p(QStringLiteral("41392"));
        State &s = p.s();
        Main(*p);
        QVERIFY(p->forms().is_loaded(Welcome::name));
        QCOMPARE(int(s.bank_question_count), 204); // start-up's rounding

        p->forms().get<Welcome>().start_quiz_click_sub();
        pick_a_quiz &options = p->forms().get<pick_a_quiz>();
        QVERIFY(options.widget()->isVisible());
        QCOMPARE(int(s.bank_question_count), 206); // the options window's own load
        options.answer_when_wrong->set_value(0);
        options.answer_when_right->set_value(0);
        options.random_questions->set_value(0);
        options.random_answers->set_value(0);
        options.which_quiz[1]->click();
        options.Command1->click();

        quest &q = p->forms().get<quest>();
        QCOMPARE(int(s.questions_to_ask), 51);
        // Answer the first two questions right, leave the rest unanswered (wrong).
        for (int position = 1; position <= 51; ++position) {
            if (position <= 2) {
                const question_record &r = s.question_table[s.current_index];
                for (int j = 1; j <= 6; ++j)
                    if (r.correct[j] == 1)
                        mark_answer(q, j);
                if (vb::ucase(r.question_type).startsWith(QStringLiteral("FILL")))
                    type_answer(q, r.answers[1]);
            }
            press_next(q);
        }
        QVERIFY(p->forms().is_loaded(QStringLiteral("finalscore")));
        QCOMPARE(p->forms().loaded_names(), QStringList({"finalscore"}));
        finalscore &results = p->forms().get<finalscore>();
        QCOMPARE(results.rig->text(), QStringLiteral(" 2"));
        QCOMPARE(results.tot->text(), QStringLiteral(" 51"));
        QCOMPARE(results.per->text(), QStringLiteral(" 3%"));
        QCOMPARE(int(s.wrong_question_count), 49);
        QFile page(QStringLiteral("history.41392.STUDENT.htm"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        QVERIFY(page.readAll().contains("<p><b> Quiz A - Results:</b><br> 3%&nbsp;&nbsp;(2/51)"));
        QVERIFY(QFile::exists(QStringLiteral("41392.STUDENT.results")));

        // Retake the missed questions: the options window starts the quiz by itself.
        results.cmd_retake->click();
        QVERIFY(!p->forms().is_loaded(QStringLiteral("finalscore")));
        QVERIFY(p->forms().is_loaded(QStringLiteral("quest")));
        QCOMPARE(int(s.questions_to_ask), 49);
        QCOMPARE(int(s.current_index), 9); // the first missed question of Quiz A
        q.menu_quittest_Click();
        QVERIFY(p->forms().is_loaded(QStringLiteral("finalscore")));

        // Quit to Menu: start-up runs again and the results window goes.
        p->forms().get<finalscore>().Command1->click();
        QVERIFY(p->forms().is_loaded(Welcome::name));
        QVERIFY(!p->forms().is_loaded(QStringLiteral("finalscore")));
        QCOMPARE(int(s.bank_question_count), 204);
    }
};

QTEST_MAIN(TestMainRoad)
#include "TestMainRoad.moc"
