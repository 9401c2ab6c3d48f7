#include "FakePlatform.h"
#include "FileContents.h"
#include "QuizFixture.h"
#include "engine/Startup.h"
#include "engine/Welcome.h"
#include "engine/quest.h"
#include "quiz/finalscore.h"
#include "quiz/pick_a_quiz.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace kerav;
using namespace kerav::test;

// The whole main road with the real windows, the real browser and the real banks: start,
// options, Quiz A answered, results, history page, retake, Quit to Menu.
class TestMainRoad : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // From the start screen through the options window into Quiz A, in bank order.
    static quest &start_quiz_a(FakeProgram &p, int rounded, int count)
    {
        State &s = p.s();
        Main(*p);
        if (!p->forms().is_loaded(Welcome::name))
            qFatal("no start screen");
        QTest::qCompare(int(s.bank_question_count), rounded, "count", "rounded", __FILE__, __LINE__);

        p->forms().get<Welcome>().start_quiz_click_sub();
        pick_a_quiz &options = p->forms().get<pick_a_quiz>();
        QTest::qVerify(options.widget()->isVisible(), "options shown", "", __FILE__, __LINE__);
        QTest::qCompare(int(s.bank_question_count), count, "count", "count", __FILE__, __LINE__);
        options.answer_when_wrong->set_value(0);
        options.answer_when_right->set_value(0);
        options.random_questions->set_value(0);
        options.random_answers->set_value(0);
        options.which_quiz[1]->click();
        options.Command1->click();
        return p->forms().get<quest>();
    }

    // Marks the flagged answers (or types the answer of a fill-in question) of the question on show.
    static void answer_right(quest &q, const State &s)
    {
        const question_record &r = s.question_table[s.current_index];
        for (int j = 1; j <= 6; ++j)
            if (r.correct[j] == 1)
                mark_answer(q, j);
        if (vb::ucase(r.question_type).startsWith(QStringLiteral("FILL")))
            type_answer(q, r.answers[1]);
    }


    // The results window of a finished Quiz A: its three figures, the wrong count, the history
    // page's line and the results file of the student.
    static finalscore &check_results(FakeProgram &p, const QString &id, int right, int total, int percent)
    {
        const State &s = p.s();
        QTest::qVerify(p->forms().is_loaded(QStringLiteral("finalscore")), "results shown", "", __FILE__, __LINE__);
        finalscore &results = p->forms().get<finalscore>();
        QTest::qCompare(results.rig->text(), QStringLiteral(" %1").arg(right), "right", "", __FILE__, __LINE__);
        QTest::qCompare(results.tot->text(), QStringLiteral(" %1").arg(total), "total", "", __FILE__, __LINE__);
        QTest::qCompare(results.per->text(), QStringLiteral(" %1%").arg(percent), "percent", "", __FILE__, __LINE__);
        QTest::qCompare(int(s.wrong_question_count), total - right, "wrong", "", __FILE__, __LINE__);
        const QString line = QStringLiteral("Quiz A - Results:</b><br> %1%&nbsp;&nbsp;(%2/%3)").arg(percent).arg(right).arg(total);
        QTest::qVerify(QString::fromUtf8(contents(QStringLiteral("history.%1.STUDENT.htm").arg(id))).contains(line), "history line", "", __FILE__,
                       __LINE__);
        QTest::qVerify(QFile::exists(QStringLiteral("%1.STUDENT.results").arg(id)), "results file", "", __FILE__, __LINE__);
        return results;
    }

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(dir_.path())); }

    void start_options_quiz_results_retake_and_back()
    {
        FakeProgram p(QStringLiteral("41392"));
        State &s = p.s();
        quest &q = start_quiz_a(p, 204, 206); // start-up rounds the count; the options window does not
        QCOMPARE(int(s.questions_to_ask), 51);
        // Answer the first two questions right, leave the rest unanswered (wrong).
        for (int position = 1; position <= 51; ++position) {
            if (position <= 2)
                answer_right(q, s);
            press_next(q);
        }
        finalscore &results = check_results(p, QStringLiteral("41392"), 2, 51, 3);
        QCOMPARE(p->forms().loaded_names(), QStringList({"finalscore"}));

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

    // The HTML bank of test 43852: Quiz A takes every fourth of the 208 records that the rounding
    // leaves, shows their "<br>" and entities in the page, and grades them all right.
    void quiz_a_of_the_html_bank_43852()
    {
        FakeProgram p(QStringLiteral("43852"));
        State &s = p.s();
        quest &q = start_quiz_a(p, 208, 211);
        QCOMPARE(int(s.questions_to_ask), 52);
        QCOMPARE(s.test_version, QStringLiteral("5.12"));
        for (int position = 1; position <= 52; ++position) {
            QCOMPARE(int(s.current_index), 4 * position - 3);
            if (s.current_index == 33) { // a question text with a line break of its own: a break, not "<br>" shown
                const QString first = s.question_table[33].question_text.section(QStringLiteral("<br>"), 0, 0);
                QVERIFY(first.size() > 20 && !first.contains(QLatin1Char('\'')));
                QCOMPARE(run_in_page(q, QStringLiteral("document.body.innerText.indexOf('<br>') < 0 && "
                                                       "document.body.innerText.indexOf('%1\\n') >= 0").arg(first.right(20)))
                             .toBool(),
                         true);
            }
            answer_right(q, s);
            press_next(q);
        }
        check_results(p, QStringLiteral("43852"), 52, 52, 100);
    }
};

QTEST_MAIN(TestMainRoad)
#include "TestMainRoad.moc"
