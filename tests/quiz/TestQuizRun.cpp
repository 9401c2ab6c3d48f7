#include "PickAQuizFixture.h"
#include "engine/quest.h"
#include "quiz/PickAQuizControls.h"
#include "quiz/QuizStart.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include "TempFolder.h"

#include <QtTest>

using namespace kerav;
using namespace kerav::test;

namespace {

// The real bank of test 41392, after start-up, with the quiz options window open.
struct Run {
    FakeProgram p{QStringLiteral("41392")};
    pick_a_quiz *options = nullptr;
    Run()
    {
        simulate_start_up(*p);
        p->forms().show(pick_a_quiz::name);
        options = &p->forms().get<pick_a_quiz>();
    }
    State &s() { return p.s(); }
    void start(int which)
    {
        options->which_quiz[which]->click();
        options->Command1->click();
    }
    QList<int> asked()
    {
        QList<int> out;
        for (int i = 1; i <= s().questions_to_ask; ++i)
            out << record_at_position(s(), i);
        return out;
    }
};

} // namespace

class TestQuizRun : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TempCurrentFolder> folder_;
private slots:
    void init() { folder_ = std::make_unique<test::TempCurrentFolder>(); }
    void cleanup() { folder_.reset(); }

    void quiz_choices_on_the_real_bank_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("positions");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("Quiz A") << 1 << 51 << 1 << 201;
        QTest::newRow("Quiz B") << 2 << 51 << 2 << 202;
        QTest::newRow("Quiz D") << 4 << 51 << 4 << 204;
        QTest::newRow("all questions") << 5 << 206 << 1 << 206;
        QTest::newRow("final exam") << 6 << 206 << 1 << 206;
    }
    void quiz_choices_on_the_real_bank()
    {
        QFETCH(int, which);
        QFETCH(int, positions);
        QFETCH(int, first);
        QFETCH(int, last);
        Run r;
        r.options->random_questions->set_value(0);
        r.start(which);
        QVERIFY(r.p->forms().is_loaded(QStringLiteral("quest")));
        QVERIFY(!r.options->widget()->isVisible()); // hidden, still loaded
        QVERIFY(r.p->forms().is_loaded(pick_a_quiz::name));
        QCOMPARE(int(r.s().questions_to_ask), positions);
        const QList<int> asked = r.asked();
        QCOMPARE(asked.first(), first);
        QCOMPARE(asked.last(), last);
        QCOMPARE(int(r.s().quiz_position), 1);
        QCOMPARE(int(r.s().current_index), first);
        QCOMPARE(r.p.settings->get("keravtest", "stuff", "studentname", ""), QStringLiteral("STUDENT"));
    }

    void missed_last_time_reads_the_previous_results()
    {
        // A previous quiz of Quiz A missed records 5 and 9.
        {
            Run first;
            first.options->random_questions->set_value(0);
            first.start(1);
            for (int i = 1; i <= 1000; ++i)
                first.s().missed_flags[i] = QStringLiteral("0");
            first.s().missed_flags[5] = QStringLiteral("1");
            first.s().missed_flags[9] = QStringLiteral("1");
            first.p->forms().get<quest>().end_the_test();
            QVERIFY(QFile::exists(QStringLiteral("41392.STUDENT.results")));
        }
        Run next;
        next.options->askwrong->set_value(1);
        next.options->random_questions->set_value(1);
        next.start(1);
        QCOMPARE(next.asked(), QList<int>({5, 9})); // in quiz order, never shuffled
    }

    void timed_quiz_expires_once()
    {
        Run r;
        r.options->timeron->set_value(1);
        r.options->timeamount->setText(QStringLiteral("1"));
        r.start(1);
        quest &q = r.p->forms().get<quest>();
        QCOMPARE(int(r.s().timed_quiz), 1);
        r.p.clock->at = r.p.clock->at.addSecs(7);
        q.timer1_timer();
        QVERIFY(q.windowTitle().endsWith(QStringLiteral(" ---  Time Left: .9 min.")));

        // Expiry while the answer window is up waits for it to close.
        r.p.clock->at = r.p.clock->at.addSecs(60);
        r.p->forms().load(QStringLiteral("theanswer"));
        q.timer1_timer();
        QCOMPARE(r.p.dialogs->messages.size(), 0);
        r.p->forms().unload(QStringLiteral("theanswer"));

        q.timer1_timer();
        q.timer1_timer(); // a second tick does nothing more
        QCOMPARE(r.p.dialogs->messages.size(), 1);
        QCOMPARE(r.p.dialogs->messages[0].text, QStringLiteral("Time has expired"));
        QCOMPARE(r.p.dialogs->messages[0].title, QStringLiteral("Kerav Practice Tests"));
        QCOMPARE(int(r.s().timed_quiz), 99);
        QVERIFY(r.p->forms().is_loaded(QStringLiteral("finalscore")));
        QVERIFY(!r.p->forms().is_loaded(QStringLiteral("quest")));
        // Expiry writes no results file and counts no finished test.
        QVERIFY(!QFile::exists(QStringLiteral("41392.STUDENT.results")));
        QCOMPARE(r.p.settings->get("kerav", "41392", "num_times", "none"), QStringLiteral("none"));
    }

    void quiz_end_leaves_the_results_window_alone()
    {
        Run r;
        r.start(1);
        r.p->forms().get<quest>().end_the_test();
        QCOMPARE(r.p->forms().loaded_names(), QStringList({"finalscore"}));
        QCOMPARE(r.p.settings->get("kerav", "41392", "num_times", ""), QStringLiteral("1"));
        QVERIFY(QFile::exists(QStringLiteral("history.41392.STUDENT.htm")));
    }
};

QTEST_MAIN(TestQuizRun)
#include "TestQuizRun.moc"
