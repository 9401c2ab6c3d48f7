// The study screensaver's rules without its window, driven tick by tick: the schedule, the order of
// the questions, the settings and their ranges, the font table, the layout and the end by a move.
#include "FakePlatform.h"
#include "rules/StudySaver.h"
#include "rules/VbError.h"

#include <QSet>
#include <QtTest>

#include <cmath>

using namespace kerav;
using namespace kerav::test;
using study_saver::Event;

namespace {

// Bundles what one saver run needs. The state is held by pointer so the slots can read its fields
// after start_cycle. The fake random source gets a fixed sequence, so the random order repeats
// from run to run. The cycle is started once, in the constructor, with 4321.5 passed as the timer
// value.
struct Run {
    std::unique_ptr<State> s = std::make_unique<State>();
    FakeRandom random;
    study_saver::Cycle cycle;

    Run(int bank_count, study_saver::Settings settings)
    {
        // The bank size must be in place before start_cycle, which reads it: the random-order run
        // shows card_count equal to this count right after the start.
        s->bank_question_count = static_cast<Integer>(bank_count);
        random.sequence = {0.73, 0.11, 0.52, 0.98, 0.35};
        cycle = study_saver::start_cycle(settings, *s, random, 4321.5);
    }
    // The events of the next n ticks, with the question each one shows.
    QList<std::pair<Event, int>> ticks(int n)
    {
        QList<std::pair<Event, int>> out;
        for (int i = 0; i < n; ++i) {
            // Each call advances the cycle by exactly one tick. The question is read after the
            // tick, so the tick that moves on reports the new question.
            const study_saver::Tick t = study_saver::advance(cycle, *s);
            out.append({t.event, cycle.saver_question});
        }
        return out;
    }
};

// Only the two delays and the order flag are set; every other setting keeps its default.
study_saver::Settings settings(int a, int c, int random = 0)
{
    study_saver::Settings s;
    s.answer_delay = static_cast<Integer>(a);
    s.correct_delay = static_cast<Integer>(c);
    s.random_order = static_cast<Integer>(random);
    return s;
}

} // namespace

class TestStudySaver : public QObject {
    Q_OBJECT

private slots:
    // Each question's events fall at 3, 3 + a, 3 + a + c and a + c + 6 ticks. With the defaults a
    // = 3 and c = 6 that gives 3, 6, 12, 15. The longest row reaches 65540, past 16 bits, so these
    // counts have to be held as int.
    void schedule_data()
    {
        QTest::addColumn<int>("answer_delay");
        QTest::addColumn<int>("correct_delay");
        QTest::addColumn<QList<int>>("event_ticks"); // fade in, answers, correct, fade out
        QTest::newRow("defaults: 16 seconds a question") << 3 << 6 << QList<int>{3, 6, 12, 15};
        QTest::newRow("shortest") << 1 << 1 << QList<int>{3, 4, 5, 8};
        QTest::newRow("a minute each") << 60 << 60 << QList<int>{3, 63, 123, 126};
        QTest::newRow("longest") << 32767 << 32767 << QList<int>{3, 32770, 65537, 65540};
    }

    void schedule()
    {
        QFETCH(int, answer_delay);
        QFETCH(int, correct_delay);
        QFETCH(QList<int>, event_ticks);
        Run run(204, settings(answer_delay, correct_delay));
        // The cycle length is the last event's tick, a + c + 6: 15 for the defaults.
        const int cycle = answer_delay + correct_delay + 6;
        QCOMPARE(run.cycle.cycle_length, cycle);
        QCOMPARE(run.cycle.saver_question, Integer(1));
        // The first question from the load for cycle ticks, then the second for cycle + 1.
        const QList<std::pair<Event, int>> got = run.ticks(2 * cycle + 1);
        const Event order[] = {Event::FadeIn, Event::ShowAnswers, Event::MarkCorrect, Event::FadeOut};
        for (int second = 1; second <= got.size(); ++second) {
            // For the defaults, tick 17 maps to 17 - 16 = 1. Tick 16 maps to 0, which matches no
            // event: it is the extra tick of the second question's longer cycle.
            const int in_cycle = second <= cycle ? second : second - (cycle + 1);
            const int question = second <= cycle ? 1 : 2;
            // Ticks without an event give -1 here and must report Event::None.
            const int at = event_ticks.indexOf(in_cycle);
            QCOMPARE(got[second - 1].first, at < 0 ? Event::None : order[at]);
            QCOMPARE(got[second - 1].second, question);
        }
    }

    void table_order_wraps_after_the_bank()
    {
        Run run(204, settings(1, 1));
        // After the first question, each question lasts cycle_length + 1 ticks, so each call moves
        // on by exactly one question.
        const int cycle = run.cycle.cycle_length + 1;
        QList<int> shown{run.cycle.saver_question};
        for (int q = 0; q < 205; ++q)
            shown << run.ticks(cycle).last().second;
        for (int i = 0; i < 204; ++i)
            QCOMPARE(shown[i], i + 1);
        // With 204 questions in the bank, the 205th shown is question 1 again, then question 2.
        QCOMPARE(shown[204], 1);
        QCOMPARE(shown[205], 2);
        QVERIFY(run.random.seeds.isEmpty()); // the table order draws nothing
    }

    void random_order_shows_each_once_before_repeating()
    {
        // The 206 entries of the first pass must all differ, the second pass must repeat them in
        // the same order, and that order must not be 1..206.
        Run run(206, settings(1, 1, 1));
        QCOMPARE(run.random.seeds, QList<double>{4321.5}); // seeded from the timer
        QCOMPARE(run.s->card_count, Integer(206));
        const int cycle = run.cycle.cycle_length + 1;
        QList<int> shown{run.cycle.saver_question};
        for (int q = 1; q < 2 * 206; ++q)
            shown << run.ticks(cycle).last().second;
        QCOMPARE(QSet<int>(shown.begin(), shown.begin() + 206).size(), 206);
        QCOMPARE(shown.mid(206), shown.mid(0, 206)); // then the same order again
        QVERIFY(shown.mid(0, 206) != [] { QList<int> l; for (int i = 1; i <= 206; ++i) l << i; return l; }());
    }

    void stored_values_data()
    {
        QTest::addColumn<QString>("text"); // "<absent>": no such key
        // The VbError numbers map to these codes: 13 gives -1 and 6 gives -2. -3, for any other
        // number, is expected by no row.
        QTest::addColumn<int>("delay");    // -1: the type-mismatch error, -2: the overflow error
        QTest::addColumn<int>("order");
        QTest::newRow("absent") << "<absent>" << 3 << 0;
        QTest::newRow("plain") << "7" << 7 << 1;
        QTest::newRow("blanks around") << " 12 " << 12 << 1;
        QTest::newRow("lowest") << "1" << 1 << 1;
        QTest::newRow("above a minute") << "61" << 61 << 1;
        QTest::newRow("highest") << "32767" << 32767 << 1;
        QTest::newRow("half to even") << "2.5" << 2 << 1;
        // The two readers differ on 0 and on negatives. A delay below one falls back to 3, while
        // the order flag reads 0 as 0 and -4 as 1.
        QTest::newRow("zero would never show the answers") << "0" << 3 << 0;
        QTest::newRow("negative") << "-4" << 3 << 1;
        QTest::newRow("beyond 16 bits") << "32768" << -2 << -2;
        QTest::newRow("no number") << "soon" << -1 << -1;
        QTest::newRow("a number and more") << "3 s" << -1 << -1;
        QTest::newRow("empty") << "" << -1 << -1;
    }

    // What the saver reads from each key: a whole number, the default for an absent key or a
    // delay below one second, an error for the rest (the saver logs it and keeps the default).
    void stored_values()
    {
        QFETCH(QString, text);
        QFETCH(int, delay);
        QFETCH(int, order);
        FakeSettings store;
        if (text != QLatin1String("<absent>")) {
            // The same text goes under both keys, so each row checks the delay reader and the
            // order reader together.
            store.values[QStringLiteral("kerav_study_saver/settings/aspeed")] = text;
            store.values[QStringLiteral("kerav_study_saver/settings/randquestions")] = text;
        }
        auto outcome = [](const auto &read) {
            try {
                return int(read());
            } catch (const VbError &e) {
                // Any other VbError number is mapped to -3.
                return e.number == 13 ? -1 : e.number == 6 ? -2 : -3;
            }
        };
        QCOMPARE(outcome([&] { return study_saver::stored_delay(store, study_saver::key::aspeed, 3); }), delay);
        QCOMPARE(outcome([&] { return study_saver::stored_random_order(store); }), order);
    }

    void settings_written()
    {
        FakeSettings store;
        QVERIFY(study_saver::write_settings(store, settings(9, 120, 1)));
        const QString base = QStringLiteral("kerav_study_saver/settings/");
        QCOMPARE(store.values.value(base + "aspeed"), QStringLiteral("9"));
        QCOMPARE(store.values.value(base + "cspeed"), QStringLiteral("120"));
        QCOMPARE(store.values.value(base + "randquestions"), QStringLiteral("1"));
        // Reading back the written key yields 120, not the default of 6 passed here.
        QCOMPARE(study_saver::stored_delay(store, study_saver::key::cspeed, 6), Integer(120));

        // With failing writes, both write_settings and write_target must report false rather than
        // throw.
        store.fail_writes = true;
        QVERIFY(!study_saver::write_settings(store, settings(4, 5, 0)));
        QVERIFY(!study_saver::write_target(store, QStringLiteral("41392"), QStringLiteral("/opt/kerav/kerav")));
    }

    void screen_class_and_fonts_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("screen_class");
        QTest::addColumn<double>("points");
        QTest::newRow("640 x 480, short") << 640 << 480 << 0 << 1 << 14.0;
        QTest::newRow("800 x 600, 60 characters") << 800 << 600 << 60 << 2 << 14.0;
        // On the same screen, the points drop from 14 to 12 as the text grows from 60 to 140
        // characters.
        QTest::newRow("800 x 600, 140 characters") << 800 << 600 << 140 << 2 << 12.0;
        QTest::newRow("1024 x 768, 139 characters") << 1024 << 768 << 139 << 3 << 24.0;
        QTest::newRow("1280 x 1024, long") << 1280 << 1024 << 500 << 3 << 18.0;
        // A screen that matches no class, such as 1024 x 600, gets class 0 and 0 points.
        QTest::newRow("1024 x 600: design sizes") << 1024 << 600 << 60 << 0 << 0.0;
    }

    void screen_class_and_fonts()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, length);
        QFETCH(int, screen_class);
        QFETCH(double, points);
        const Integer c = study_saver::screen_class(w, h);
        QCOMPARE(c, Integer(screen_class));
        QCOMPARE(study_saver::font_points(c, length), points);
    }

    void layout_over_a_screen()
    {
        // The sizes are in twips, 15 per pixel, so a 1280 x 1024 screen measures 19200 x 15360.
        const study_saver::Layout l = study_saver::layout(1280 * 15, 1024 * 15);
        QCOMPARE(l.questnum_left, 300);
        QCOMPARE(l.question_left, 300 + 1305 + 30);
        QCOMPARE(l.question_width, 1280 * 15 - 1700);
        // The division truncates: 19200 / 11 = 1745.45 gives 1745.
        QCOMPARE(l.answer_left, 1745); // 19200 / 11 = 1745.45
        QCOMPARE(l.answer_width, 19200 - 2 * 1745);
        QCOMPARE(l.logo_left, 19200 - 4815 - 30);
        QCOMPARE(l.logo_top, 15360 - 1815 - 30);
        QCOMPARE(study_saver::question_width_within(9000, 1635, 8000), 9000 - 1735);
    }

    // The left edge moves 5 twips per step: 20 becomes 15. From -4810, one step further would put
    // it 4815 twips off, and it returns to 19200 instead.
    void logo_scrolls_and_comes_back()
    {
        int left = 20;
        left = study_saver::next_logo_left(left, 4815, 19200);
        QCOMPARE(left, 15);
        left = -4810;
        QCOMPARE(study_saver::next_logo_left(left, 4815, 19200), 19200);
    }

    void a_mouse_move_ends_the_saver()
    {
        study_saver::MoveWatch watch;
        QVERIFY(!watch.ends(6000, 4500));   // the first move only records where the pointer is
        QVERIFY(!watch.ends(6004, 4496));   // less than 5 twips
        // 6019 is 19 twips from the first point, which is at least one pixel of 15. The earlier
        // moves of 4 twips on each axis were not enough.
        QVERIFY(watch.ends(6019, 4496));    // one pixel further
        study_saver::MoveWatch other;
        QVERIFY(!other.ends(300, 300));
        // A move of 15 twips on one axis alone is enough to end the saver.
        QVERIFY(other.ends(300, 315));
    }
};

// The macro runs the tests without a GUI application, and the moc include is needed because the
// class is declared with Q_OBJECT in this .cpp.
QTEST_GUILESS_MAIN(TestStudySaver)
#include "TestStudySaver.moc"
