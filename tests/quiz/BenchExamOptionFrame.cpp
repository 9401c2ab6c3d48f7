#include "PickAQuizFixture.h"
#include "engine/ExamOptionBanks.h"
#include "quiz/ExamOptionFrame.h"

#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace kerav;
using namespace kerav::test;

// A click on an exam option of the quiz options window: the set's bank loaded, the counts and the
// Ask count shown, the category lists refilled. Each row goes from option 1 to another option and
// back, so one iteration is two switches; the banks' parse is cached by the window's load.
class BenchExamOptionFrame : public QObject {
    Q_OBJECT
    QTemporaryDir cwd_;

private slots:
    void initTestCase() { QVERIFY(enter_fixture_folder(cwd_)); }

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
