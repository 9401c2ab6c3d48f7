#include "PickAQuizFixture.h"
#include "rules/ExamOptionBanks.h"
#include "quiz/ExamOptionFrame.h"

#include <QElapsedTimer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using namespace kerav;
using namespace kerav::test;

// A click on an exam option of the quiz options window: the set's bank loaded, the counts and the
// Ask count shown, the category lists refilled. First the first switch to each set after the frame
// came up; then rows that go from option 1 to another option and back, one iteration two switches.
class BenchExamOptionFrame : public QObject {
    Q_OBJECT
    OptionsTestCase case_;

private slots:
    void initTestCase() { QVERIFY(case_.enter()); }

    // The first switch to each other set after the frame came up, as the user makes it: the sets
    // are read in the background while the frame is on the screen. Each first switch happens once
    // per process, so it is timed here rather than repeated by QBENCHMARK.
    void first_switch()
    {
        OptionsWindowSetup t;
        t.s().test_id = ExamOptionFrame::test_id;
        pick_a_quiz &w = t.load();
        QTest::qWait(1000); // the user reads the frame
        for (int k = 2; k <= 3; ++k) {
            if (!has_bank_data(exam_option_module(k)))
                continue;
            QElapsedTimer clock;
            clock.start();
            w.TELV_Select[k]->click();
            const double ms = clock.nsecsElapsed() / 1e6;
            QCOMPARE(w.exam_options().chosen_option(), k);
            std::printf("first switch to %s: %.2f msecs\n", exam_option_modules[k - 1], ms);
        }
    }

    void switch_and_back_data()
    {
        QTest::addColumn<int>("option");
        for (int k = 1; k <= 3; ++k)
            if (has_bank_data(exam_option_module(k)))
                QTest::newRow(exam_option_modules[k - 1]) << k;
    }
    void switch_and_back()
    {
        QFETCH(int, option);
        OptionsWindowSetup t;
        t.s().test_id = ExamOptionFrame::test_id;
        pick_a_quiz &w = t.load();
        w.TELV_Select[option]->click(); // parsed once, outside the measurement
        QBENCHMARK {
            w.TELV_Select[option]->click();
            w.TELV_Select[1]->click();
        }
        QCOMPARE(t.s().bank_question_count, Integer(204));
    }
};

QTEST_MAIN(BenchExamOptionFrame)
#include "BenchExamOptionFrame.moc"
