/*
 * Checks the grading rules: how a question's kind is picked from its radio option, correct flags,
 * type and first diagram, how answers are counted and shuffled, and how marks, typed answers and
 * simulator settings grade to 1 for right or 99 for wrong. It also checks how tallies, score and
 * percent texts, the gauge height, category counts and quiz positions are derived. Small helpers
 * build question records with 1-based answer slots and correct flags, and a State whose quiz
 * positions map straight onto records. Shuffling runs against a fake random source fed a fixed
 * list of draws, so each expected order can be traced by hand.
 */
#include "FakePlatform.h"
#include "rules/ExerciseKinds.h"
#include "rules/Grading.h"

#include <QtTest>
#include <memory>

using namespace kerav;
using namespace kerav::grading;

namespace {

// Builds a record whose answers fill slots 1 upward in the given order and whose listed slots get
// a correct flag of 1. For example, record({"a","b"}, {2}) puts a in slot 1 and b in slot 2, and
// flags slot 2.
question_record record(const QStringList &answers, const QList<int> &correct, const QString &type = QStringLiteral("single_answer"))
{
    question_record r;
    r.question_type = type;
    for (int i = 0; i < answers.size(); ++i)
        r.answers[i + 1] = answers[i];
    for (int c : correct)
        r.correct[c] = 1;
    return r;
}

// Writes positions 1 to 6 of the order as digits, leaving out index 0. An untouched order reads
// 123456, and a swap of the first two reads 213456.
QString order_text(const AnswerOrder &o)
{
    QString s;
    for (int i = 1; i <= 6; ++i)
        s += QString::number(o[i]);
    return s;
}

// A quiz of n positions over records 1..n (stride 1), each with the given result and category.
std::unique_ptr<State> quiz_state(const QList<int> &results, const QList<int> &categories, int category_count)
{
    auto s = std::make_unique<State>();
    // Stride 1 and offset 1 make record_index return the order entry itself, so position p reads
    // question_table[p]; quiz_layout_picks_records shows the general mapping.
    s->quiz_stride = 1;
    s->quiz_offset = 1;
    s->questions_to_ask = static_cast<Integer>(results.size());
    s->category_count = static_cast<Integer>(category_count);
    for (int p = 1; p <= results.size(); ++p) {
        s->quiz_order[p] = static_cast<Integer>(p);
        s->question_table[p].result = static_cast<Integer>(results[p - 1]);
        s->question_table[p].category = static_cast<Integer>(categories[p - 1]);
    }
    return s;
}

} // namespace

// Each private slot is a test case run by QtTest; a slot with a _data partner runs once per row
// added there and fetches the row's columns by name.
class TestGrading : public QObject {
    Q_OBJECT
private slots:
    void kinds_data()
    {
        QTest::addColumn<int>("use_radio");
        QTest::addColumn<int>("correct_flags");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("diagram1");
        QTest::addColumn<QString>("kind");
        // Only -1 in the radio column means yes, so 0 and 1 both give check boxes. Two correct
        // flags make the kind multiple even with radio buttons on. A marker in the first diagram
        // overrides the type, and markers match exactly, so XXSIM leaves the plain radio kind.
        QTest::newRow("single with radio buttons") << -1 << 1 << "single_answer" << "" << "Radio_Button";
        QTest::newRow("single with check boxes") << 0 << 1 << "single_answer" << "" << "Check_Box";
        QTest::newRow("no flag counts as single") << -1 << 0 << "single_answer" << "" << "Radio_Button";
        QTest::newRow("multi with radio option") << -1 << 2 << "multi_answer" << "" << "Check_Box";
        QTest::newRow("radio option of 1 is not yes") << 1 << 1 << "single_answer" << "" << "Check_Box";
        QTest::newRow("fill in") << -1 << 1 << "fill_in_the_blank" << "" << "Fill_In";
        QTest::newRow("fill in any case") << 0 << 1 << "Fill me" << "" << "Fill_In";
        QTest::newRow("marker beats fill in") << -1 << 1 << "fill_in_the_blank" << "xxsim" << "Sim";
        QTest::newRow("drag and drop") << -1 << 1 << "single_answer" << "xxxdnd" << "Drag_Drop";
        QTest::newRow("dialog simulator") << -1 << 1 << "single_answer" << "xxxmssim" << "MS_Sim";
        QTest::newRow("second drag and drop") << -1 << 1 << "single_answer" << "xxxmssim2" << "MS_Sim2";
        QTest::newRow("winsim") << -1 << 1 << "single_answer" << "winsim" << "WinSim";
        QTest::newRow("marker in capitals is a diagram") << -1 << 1 << "single_answer" << "XXSIM" << "Radio_Button";
    }
    void kinds()
    {
        QFETCH(int, use_radio);
        QFETCH(int, correct_flags);
        QFETCH(QString, type);
        QFETCH(QString, diagram1);
        QFETCH(QString, kind);
        question_record q = record({"a", "b", "c"}, correct_flags == 2 ? QList<int>{1, 2} : correct_flags == 1 ? QList<int>{1} : QList<int>{}, type);
        q.diagrams[1] = diagram1;
        // Single is -1 for at most one correct flag and 0 for two or more, the same yes/no
        // convention as the radio column, so a row with no flag still counts as single.
        const Integer single = count_correct(q) > 1 ? 0 : -1;
        QCOMPARE(question_kind(static_cast<Integer>(use_radio), single, q), kind);
    }

    void answer_counts()
    {
        // Blank and all-space slots are not counted, so four slots with two filled give 2;
        // count_correct counts the flagged slots, here 1 and 3.
        QCOMPARE(count_answers(record({"a", "", "c", "  "}, {})), Integer(2));
        QCOMPARE(count_answers(record({}, {})), Integer(0));
        QCOMPARE(count_correct(record({"a", "b", "c"}, {1, 3})), Integer(2));
    }

    void answer_order_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("draws_made");
        // i = 1 swaps with floor(0.99 * 4) + 1 = 4 (4 2 3 1), i = 2 with 1 (2 4 3 1), i = 3 with 3,
        // i = 4 with 2 (2 1 3 4).
        QTest::newRow("four answers") << QStringList{"a", "b", "c", "d"} << "single_answer" << QList<double>{0.99, 0.0, 0.5, 0.3} << "213456" << 4;
        // 3 2 1 4, 3 4 1 2, 1 4 3 2, 2 4 3 1.
        QTest::newRow("four answers, other draws") << QStringList{"a", "b", "c", "d"} << "single_answer" << QList<double>{0.5, 0.75, 0.0, 0.0} << "243156" << 4;
        // With no answers there is nothing to swap and no draw is taken, even though one is
        // queued.
        QTest::newRow("no answers makes no draws") << QStringList{} << "single_answer" << QList<double>{0.7} << "123456" << 0;
        // One answer takes a draw but can only swap slot 1 with itself: floor(0.99 * 1) + 1 = 1.
        QTest::newRow("one answer draws 1") << QStringList{"a"} << "single_answer" << QList<double>{0.99} << "123456" << 1;
        // Answers 1 and 3 filled: count 2, only positions 1 and 2 take part; answer 3 stays.
        QTest::newRow("blank among answers") << QStringList{"a", "", "c"} << "single_answer" << QList<double>{0.9, 0.9} << "213456" << 2;
        // NO_REORDER matches in any case, and fill-in types keep the order too; both still use one
        // draw per answer while leaving the order alone.
        QTest::newRow("no_reorder in capitals") << QStringList{"a", "b", "c"} << "NO_REORDER" << QList<double>{0.9, 0.0, 0.0} << "123456" << 3;
        QTest::newRow("fill in keeps order") << QStringList{"a", "b"} << "FiLL_in" << QList<double>{0.9, 0.0} << "123456" << 2;
    }
    void answer_order()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, type);
        QFETCH(QList<double>, draws);
        QFETCH(QString, order);
        QFETCH(int, draws_made);
        test::FakeRandom random;
        random.sequence = draws;
        const question_record r = record(answers, {}, type);
        // The drawn order is compared as text, and the fake's next must equal the number of draws
        // the row expects.
        QCOMPARE(order_text(draw_answer_order(r, count_answers(r), true, random)), order);
        QCOMPARE(random.next, draws_made);
        // With shuffling switched off the order stays 123456, and a fresh fake must show that no
        // draw was taken.
        test::FakeRandom untouched;
        QCOMPARE(order_text(draw_answer_order(r, count_answers(r), false, untouched)), QStringLiteral("123456"));
        QCOMPARE(untouched.next, 0);
    }

    void first_display_keeps_its_order()
    {
        question_record table = record({"a", "b", "c", "d"}, {2});
        table.selected[1] = 1;
        question_record current;
        // Entry 0 of the order is filler; entries 1 to 6 say which table slot is shown at each
        // position. Position 1 therefore shows slot 2 (b) and carries b's correct flag with it.
        take_record_for_show(table, current, AnswerOrder{0, 2, 1, 4, 3, 5, 6});
        // Shown order b, a, d, c: written back into the table with the flags following the answers.
        QCOMPARE(current.answers[1], QStringLiteral("b"));
        QCOMPARE(current.correct[1], Integer(1));
        QCOMPARE(table.answers[1], QStringLiteral("b"));
        QCOMPARE(table.answers[3], QStringLiteral("d"));
        QCOMPARE(table.correct[1], Integer(1));
        QCOMPARE(table.correct[2], Integer(0));
        QCOMPARE(table.answers_shuffled, Integer(1));
        QCOMPARE(table.selected[1], Integer(1)); // marks stay with the shown positions

        // A second display takes the table's order as it is, whatever is drawn.
        take_record_for_show(table, current, AnswerOrder{0, 4, 3, 2, 1, 5, 6});
        QCOMPARE(current.answers[1], QStringLiteral("b"));
        QCOMPARE(table.answers[1], QStringLiteral("b"));
        // After the first display answers_shuffled is 1, so the second order is ignored and the
        // shown record equals the table field for field.
        QVERIFY(current == table);
    }

    void marks_data()
    {
        QTest::addColumn<QList<int>>("correct");
        QTest::addColumn<QList<int>>("marked");
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("given");
        // Grades are 1 for right and 99 for wrong. Given lists each marked slot as a space
        // followed by its letter, A for slot 1 through F for slot 6.
        QTest::newRow("right option 2") << QList<int>{2} << QList<int>{2} << 1 << " B";
        QTest::newRow("wrong option") << QList<int>{1} << QList<int>{2} << 99 << " B";
        QTest::newRow("nothing marked") << QList<int>{1} << QList<int>{} << 99 << "";
        // Check boxes need exactly the flagged set, so a subset or a superset is wrong; with no
        // flag at all, marking nothing is right.
        QTest::newRow("check boxes partly marked") << QList<int>{1, 3} << QList<int>{1} << 99 << " A";
        QTest::newRow("check boxes all marked") << QList<int>{1, 3} << QList<int>{1, 3} << 1 << " A C";
        QTest::newRow("one too many") << QList<int>{1, 3} << QList<int>{1, 3, 6} << 99 << " A C F";
        QTest::newRow("no flag, nothing marked") << QList<int>{} << QList<int>{} << 1 << "";
        QTest::newRow("no flag, something marked") << QList<int>{} << QList<int>{4} << 99 << " D";
    }
    void marks()
    {
        QFETCH(QList<int>, correct);
        QFETCH(QList<int>, marked);
        QFETCH(int, grade);
        QFETCH(QString, given);
        // Six answers, so every letter from A to F can be marked.
        question_record table = record({"a", "b", "c", "d", "e", "f"}, correct);
        for (int m : marked)
            table.selected[m] = 1;
        table.selected[5] = marked.contains(5) ? 1 : -1; // only 1 is a mark
        // The same record serves as table and shown copy, so no shuffle separates their slots.
        const question_record current = table;
        QString got;
        QCOMPARE(int(grade_marks(table, current, got)), grade);
        QCOMPARE(got, given);
    }

    void fill_in_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("grade");
        // Typed text is trimmed of spaces and compared, ignoring case, with every filled answer. A
        // tab is not trimmed, and blank typed text never matches, not even an empty slot.
        QTest::newRow("case and blanks") << QStringList{"ROUTER"} << "  router " << 1;
        QTest::newRow("any filled answer counts") << QStringList{"alpha", "beta", "gamma"} << "Gamma" << 1;
        QTest::newRow("no match") << QStringList{"alpha"} << "alphabet" << 99;
        QTest::newRow("empty never matches an empty slot") << QStringList{"alpha", ""} << "" << 99;
        QTest::newRow("blank typed text") << QStringList{"alpha"} << "   " << 99;
        // An en dash in the stored answer is treated as a hyphen.
        QTest::newRow("en dash matches hyphen") << QStringList{QStringLiteral("10\u20132")} << "10-2" << 1;
        QTest::newRow("tab is not trimmed") << QStringList{"alpha"} << "alpha\t" << 99;
    }
    void fill_in()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, typed);
        QFETCH(int, grade);
        question_record current = record(answers, {1}, QStringLiteral("fill_in_the_blank"));
        QCOMPARE(int(grade_fill_in(current, typed)), grade);
        // Grading must leave no en dash in any of the six answer slots of the record it was given.
        for (int i = 1; i <= 6; ++i)
            QVERIFY(!current.answers[i].contains(QChar(en_dash)));
    }

    void simulator_settings()
    {
        // A setting has the shape [key]value or key = value. The key loses its leading space but
        // keeps a trailing one, the value keeps its leading space, and text in neither shape
        // yields no setting.
        const auto hostname = exercise::parse_setting(QStringLiteral("[hostname]R1"));
        QVERIFY(hostname);
        QCOMPARE(hostname->key, QStringLiteral("hostname"));
        QCOMPARE(hostname->expected, QStringLiteral("R1"));
        const auto clock = exercise::parse_setting(QStringLiteral(" clock rate = 64000"));
        QVERIFY(clock);
        QCOMPARE(clock->key, QStringLiteral("clock rate "));
        QCOMPARE(clock->expected, QStringLiteral(" 64000"));
        QVERIFY(!exercise::parse_setting(QStringLiteral("show running-config")));

        // The third answer holds no setting and is skipped. The device's " r1 " still matches R1,
        // so values are trimmed and compared ignoring case, while the lookup uses the key exactly
        // as parsed, trailing space included.
        question_record q = record({"[hostname]R1", "clock rate = 64000", "no setting here"}, {});
        QMap<QString, QString> device{{"hostname", " r1 "}, {"clock rate ", "64000"}};
        auto lookup = [&](const QString &k) { return device.value(k); };
        QCOMPARE(grade_sim_settings(q, lookup), Integer(1));
        device["hostname"] = QStringLiteral("R2");
        // One wrong setting makes the whole question wrong.
        QCOMPARE(grade_sim_settings(q, lookup), Integer(99));
        device.clear(); // no result file: every setting reads ""
        QCOMPARE(grade_sim_settings(q, lookup), Integer(99));

        // An exercise result needs the exact text Success; any other case, or an empty string, is
        // wrong.
        QCOMPARE(grade_exercise_result(QStringLiteral("Success")), Integer(1));
        QCOMPARE(grade_exercise_result(QStringLiteral("success")), Integer(99));
        QCOMPARE(grade_exercise_result(QString()), Integer(99));
    }

    void score_texts_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("percent");
        // Score text puts a space before each number. Percent is right over right plus wrong,
        // rounded half up to one decimal with any .0 dropped: 2 of 3 is 66.67 giving 66.7, 1 of 16
        // is 6.25 giving 6.3, and 3 of 4 is 75.
        QTest::newRow("3 of 4") << 3 << 1 << " 3/ 4" << " 75%";
        QTest::newRow("2 of 3") << 2 << 1 << " 2/ 3" << " 66.7%";
        QTest::newRow("1 of 8") << 1 << 7 << " 1/ 8" << " 12.5%";
        QTest::newRow("1 of 16 rounds half up") << 1 << 15 << " 1/ 16" << " 6.3%";
        QTest::newRow("1 of 3") << 1 << 2 << " 1/ 3" << " 33.3%";
        QTest::newRow("29 of 50") << 29 << 21 << " 29/ 50" << " 58%";
        QTest::newRow("none right") << 0 << 5 << " 0/ 5" << " 0%";
        QTest::newRow("all right") << 7 << 0 << " 7/ 7" << " 100%";
        QTest::newRow("1 of 80 is one eighth of a percent") << 1 << 79 << " 1/ 80" << " 1.3%";
        // With nothing graded percent_text gives no value, read here as an empty string.
        QTest::newRow("nothing graded") << 0 << 0 << " 0/ 0" << "";
    }
    void score_texts()
    {
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(QString, score);
        QFETCH(QString, percent);
        const Tally t{right, wrong};
        QCOMPARE(score_text(t), score);
        QCOMPARE(percent_text(t).value_or(QString()), percent);
    }

    void gauge()
    {
        // Height is the full 2175 scaled by wrong over graded. 3 right and 1 wrong give 2175 / 4 =
        // 543.75; all right gives 0 and all wrong gives the full height.
        QCOMPARE(gauge_height(2175, {5, 0}).value(), 0.0f);
        QCOMPARE(gauge_height(2175, {0, 3}).value(), 2175.0f);
        QCOMPARE(gauge_height(2175, {3, 1}).value(), 543.75f);
        // One wrong among 108 graded still shows the bar; among 109 it falls below 20 twips.
        QVERIFY(gauge_height(2175, {107, 1}).value() >= gauge_min_height);
        QVERIFY(gauge_height(2175, {108, 1}).value() < gauge_min_height);
        // No graded questions give no height at all, rather than 0.
        QVERIFY(!gauge_height(2175, {0, 0}));
    }

    void tallies_and_categories()
    {
        // Results: right, wrong, pending, right, cleared; categories 1, 2, 2, 0, 3.
        auto s = quiz_state({1, 2, 3, 1, 0}, {1, 2, 2, 0, 3}, 3);
        // Only results 1 and 2 are tallied; pending 3 and cleared 0 count in neither.
        const Tally t = tally(*s);
        QCOMPARE(t.right, 2);
        QCOMPARE(t.wrong, 1);

        s->category_right[7] = 9; // stale entries are cleared
        recount_category_right(*s);
        QCOMPARE(s->category_right[1], Integer(2)); // category 0 counts under 1
        QCOMPARE(s->category_right[2], Integer(0));
        QCOMPARE(s->category_right[7], Integer(0));

        // Asked counts every position by its category, pending and cleared ones included, so
        // category 2 has 2 and category 3 has 1.
        count_category_questions(*s);
        QCOMPARE(s->category_asked[1], Integer(1)); // but category 0 is asked in none
        QCOMPARE(s->category_asked[2], Integer(2));
        QCOMPARE(s->category_asked[3], Integer(1));

        // Re-graded after Back: the latest grade counts once.
        s->question_table[1].result = 2;
        // Recounting reads the current results, so the wrong grade at position 1 leaves category 1
        // with only the right answer of the category 0 question at position 4.
        recount_category_right(*s);
        QCOMPARE(s->category_right[1], Integer(1));
        QCOMPARE(tally(*s).right, 1);
    }

    void quiz_layout_picks_records()
    {
        State s;
        // Quiz B of a 206-record bank: stride 4, offset 2; position p is record 4p - 2.
        s.quiz_stride = 4;
        s.quiz_offset = 2;
        for (int p = 1; p <= 51; ++p)
            s.quiz_order[p] = static_cast<Integer>(p);
        // The record is stride times (order entry - 1) plus offset: 4 * 0 + 2 = 2 and 4 * 50 + 2 =
        // 202.
        QCOMPARE(record_index(s, 1), Integer(2));
        QCOMPARE(record_index(s, 51), Integer(202));
        s.quiz_order[3] = 10;
        // Changing the order entry moves the position to another record: 4 * 9 + 2 = 38.
        QCOMPARE(record_index(s, 3), Integer(38));
        // Position 1001 raises VbError instead of returning an index.
        QVERIFY_THROWS_EXCEPTION(VbError, record_index(s, 1001));
        // Quiz number 2 gives the letter B, while numbers 5 and 6 give an empty string.
        QCOMPARE(quiz_letter(2), QStringLiteral("B"));
        QCOMPARE(quiz_letter(5), QString());
        QCOMPARE(quiz_letter(6), QString());
    }
};

// QTEST_MAIN creates the application object and runs every slot of TestGrading.
QTEST_MAIN(TestGrading)
#include "TestGrading.moc"
