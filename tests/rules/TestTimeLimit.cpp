/*
 * Checks time_tick on a State set up as a running timed quiz, with "now" given as the start plus a
 * number of seconds, so no row depends on the real clock. Each row gives the limit in minutes, the
 * seconds gone, whether the tick reports expiry, and the time-left text expected in the caption
 * and the label. The rows expect the time gone to be counted in whole tenths of a minute: 7 s of
 * 30 min leaves 29.9, while 5 s still shows 30.
 */
#include "rules/State.h"
#include "rules/TimeLimit.h"

#include <QtTest>

using namespace kerav;

class TestTimeLimit : public QObject {
    Q_OBJECT
private slots:
    void ticks_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<bool>("expired");
        QTest::addColumn<QString>("left");
        QTest::newRow("5 s of 30 min") << 30 << 5 << false << " 30";
        QTest::newRow("7 s of 30 min") << 30 << 7 << false << " 29.9";
        // Reaching the limit exactly is not yet expiry; only one second past it (61 s of 1 min)
        // is.
        QTest::newRow("exactly the limit") << 1 << 60 << false << " 0";
        QTest::newRow("one second over") << 1 << 61 << true << "";
        QTest::newRow("600 minutes, first tick") << 600 << 2 << false << " 600";
        QTest::newRow("29 min 59 s") << 30 << 1799 << false << " .1";
        QTest::newRow("large limit") << 32767 << 120 << false << " 32765";
    }
    void ticks()
    {
        QFETCH(int, limit);
        QFETCH(int, elapsed);
        QFETCH(bool, expired);
        QFETCH(QString, left);
        State s;
        // Mode 1 is a timed quiz in progress; the last test shows that modes 0 and 99 make
        // time_tick do nothing.
        s.timed_quiz = 1;
        s.time_limit_minutes = static_cast<Integer>(limit);
        s.prod_name = QStringLiteral("Test #1");
        s.quiz_position = 3;
        s.questions_to_ask = 51;
        s.quiz_started_at = QDateTime(QDate(2026, 12, 14), QTime(10, 0, 0));
        const TimeTick t = time_tick(s, s.quiz_started_at.addSecs(elapsed));
        QVERIFY(t.acts);
        QCOMPARE(t.expired, expired);
        // After expiry no time-left text is expected, so caption and label are checked only while
        // time remains.
        if (!expired) {
            QCOMPARE(t.caption, QStringLiteral("Practice Test for Test #1 - Question  3 of 51 ---  Time Left:") + left + QStringLiteral(" min."));
            QCOMPARE(t.lbltime, left + QStringLiteral(" min."));
        }
    }

    void untimed_or_ended_quiz_does_nothing()
    {
        State s;
        for (Integer mode : {Integer(0), Integer(99)}) {
            s.timed_quiz = mode;
            const TimeTick t = time_tick(s, QDateTime::currentDateTime());
            QVERIFY(!t.acts);
            QVERIFY(!t.expired);
        }
    }
};

QTEST_GUILESS_MAIN(TestTimeLimit)
#include "TestTimeLimit.moc"
