// The rectangles the test window hands an exercise program in its environment: what the writer
// makes, the reader gives back, and the reader refuses any text the writer cannot have made.
#include "platform/ExerciseEnvironment.h"

#include <QtTest>

using namespace kerav;

class TestExerciseEnvironment : public QObject {
    Q_OBJECT

private slots:
    void rect_round_trip_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::newRow("a test window") << QRect(176, 104, 676, 512);
        QTest::newRow("left of and above the primary screen") << QRect(-1280, -40, 800, 600);
        QTest::newRow("one pixel") << QRect(0, 0, 1, 1);
        QTest::newRow("at the limits") << QRect(-100000, 100000, 100000, 100000);
    }
    void rect_round_trip()
    {
        QFETCH(QRect, rect);
        QCOMPARE(exercise_env::rect_from_text(exercise_env::rect_text(rect)), std::optional(rect));
    }

    // The text itself, as the exercise programs read it: "x,y,width,height", not only what the
    // reader makes of what the writer wrote.
    void rect_as_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("a test window") << "176,104,676,512" << QRect(176, 104, 676, 512);
        QTest::newRow("left of and above the primary screen") << "-1280,-40,800,600" << QRect(-1280, -40, 800, 600);
    }
    void rect_as_text()
    {
        QFETCH(QString, text);
        QFETCH(QRect, rect);
        QCOMPARE(exercise_env::rect_text(rect), text);
        QCOMPARE(exercise_env::rect_from_text(text), std::optional(rect));
    }

    void malformed_text_is_refused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("three numbers") << "1,2,3";
        QTest::newRow("five numbers") << "1,2,3,4,5";
        QTest::newRow("a number missing") << "1,,3,4";
        QTest::newRow("not a number") << "1,2,wide,4";
        QTest::newRow("a fraction") << "1,2,3.5,4";
        QTest::newRow("other separators") << "1;2;3;4";
        QTest::newRow("zero width") << "1,2,0,4";
        QTest::newRow("negative height") << "1,2,3,-4";
        QTest::newRow("beyond any screen") << "100001,2,3,4";
        QTest::newRow("the smallest integer") << "-2147483648,2,3,4";
        QTest::newRow("beyond an integer") << "1,2,3,99999999999";
    }
    void malformed_text_is_refused()
    {
        QFETCH(QString, text);
        QCOMPARE(exercise_env::rect_from_text(text), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestExerciseEnvironment)
#include "TestExerciseEnvironment.moc"
