/*
 * Checks how a parsed BankData reaches State: which fields load_bank writes, which it resets and
 * which it leaves as they were, and how parse_bank rejects malformed JSON. scribble() first marks
 * every field of every record and every category name, so after a load a test can tell written,
 * reset and untouched fields apart. engine_fields_kept() then confirms that the per-record fields
 * the engine keeps for itself survived. The two reset kinds differ in reach: A resets records up
 * to 500 and keeps category names past the bank, while B resets records up to 1000 and empties
 * names up to 150. Further tests cover parsing a bank ahead of time and the error numbers for bad
 * data (13) and a missing module (53).
 */
#include "FakePlatform.h"
#include "FileContents.h"
#include "FixtureBanks.h"
#include "rules/BankLoader.h"

#include <QtTest>

using namespace kerav;
using namespace kerav::test;

namespace {

// Puts marks in every field of every record, so a test can see what a load touched.
void scribble(State &s, const QString &mark)
{
    // Covers indices 0 to 1000, answer slots 0 to 6, diagram and exhibit slots 0 to 3 and names 0
    // to 150, the full ranges the tests below check; the mark shows where each field's text came
    // from.
    for (int i = 0; i <= 1000; ++i) {
        question_record &r = s.question_table[i];
        r.question_text = mark + QStringLiteral(" text");
        r.explanation = mark + QStringLiteral(" explanation");
        r.question_type = mark + QStringLiteral(" type");
        r.clue = mark + QStringLiteral(" clue");
        r.reference = mark + QStringLiteral(" reference");
        r.tutor_file = mark + QStringLiteral(" tutor");
        r.category = 77;
        for (int j = 0; j <= 6; ++j) {
            r.answers[j] = mark + QStringLiteral(" answer %1").arg(j);
            r.correct[j] = 1;
            r.selected[j] = 1;
        }
        for (int j = 0; j <= 3; ++j) {
            r.diagrams[j] = mark + QStringLiteral(" diagram");
            r.exhibits[j] = mark + QStringLiteral(" exhibit");
        }
        // The id is the record's own index, so engine_fields_kept can check it against i.
        r.question_id = static_cast<Integer>(i);
        r.quiz_group = 3;
        r.result = 2;
        r.typed_answer = mark + QStringLiteral(" typed");
        r.answers_shuffled = 1;
    }
    for (int i = 0; i <= 150; ++i)
        s.category_names[i] = mark + QStringLiteral(" category");
}

// Compares with the values scribble writes; selected is checked at both ends of its slots, 1 and
// 6.
bool engine_fields_kept(const question_record &r, int i, const QString &mark)
{
    return r.question_id == i && r.quiz_group == 3 && r.result == 2 && r.typed_answer == mark + QStringLiteral(" typed") &&
           r.answers_shuffled == 1 && r.selected[1] == 1 && r.selected[6] == 1;
}

// Two records, two category names and a question count given as text that must match the record
// count. correct holds slot numbers counted from 1, and category is an index into category_names
// counted from 1. The CRLF, leading blank and non-ASCII escapes check that texts are kept exactly.
// Each corrupt row below edits one spot of this text.
const char *valid_json = R"({
  "module": "tiny", "reset": "A",
  "contact_email": "a@example.com", "author_email": "a@example.com",
  "test_description": "Tiny.", "part_number": "41392", "test_id": "41392",
  "prod_name": "Tiny Test", "test_version": "4.72", "test_title": "Tiny Test",
  "category_names": ["One", "Two"], "use_categories": -1, "bank_question_count": "2",
  "records": [
    {"question_text": "Q1\r\nline 2", "explanation": "E1", "clue": "C1", "question_type": "single_answer",
     "reference": "", "answers": ["\u2013a", "b", "", "", "", ""], "correct": [2], "exhibits": ["x.txt"], "category": 2},
    {"question_text": " Q2", "explanation": "E2\u00a0", "question_type": "multi_answer",
     "reference": "R", "answers": ["a", "b", "c", "", "", ""], "correct": [1, 3], "category": 1}
  ]})";

} // namespace

class TestBankLoader : public QObject {
    Q_OBJECT
private slots:
    void first_generation_contract()
    {
        auto s = std::make_unique<State>();
        scribble(*s, QStringLiteral("old"));
        // Reset A with 10 records and 4 categories; the scribbled state shows which parts the load
        // reaches.
        const BankData bank = fixture_bank(QStringLiteral("genA"), BankData::Reset::A, 10, 4);
        load_bank(*s, bank);

        QCOMPARE(s->test_id, QStringLiteral("41392"));
        QCOMPARE(s->part_number, QStringLiteral("41392"));
        // The title and product name, and the two addresses, must come out equal.
        QCOMPARE(s->prod_name, s->test_title);
        QCOMPARE(s->contact_email, s->author_email);
        QCOMPARE(s->test_version, QStringLiteral("4.72"));
        QCOMPARE(s->bank_question_count, Integer(10));
        QCOMPARE(s->category_count, Integer(4));
        QCOMPARE(s->use_categories, Integer(-1));
        // Names 1 to 4 are written; under reset A, index 0 and the names past the bank keep their
        // old text.
        QCOMPARE(s->category_names[4], QStringLiteral("Category 4"));
        QCOMPARE(s->category_names[5], QStringLiteral("old category")); // beyond the bank: untouched
        QCOMPARE(s->category_names[0], QStringLiteral("old category"));

        // A written record: answers fill from slot 1, slots the bank leaves out come back empty,
        // and the flagged slot holds 1.
        const question_record &r3 = s->question_table[3];
        QCOMPARE(r3.question_text, QStringLiteral("Question 3 of genA"));
        QCOMPARE(r3.answers[1], QStringLiteral("genA 3.1"));
        QCOMPARE(r3.answers[5], QString());
        QCOMPARE(r3.correct[1], Integer(1));
        QCOMPARE(r3.correct[2], Integer(0));
        QCOMPARE(r3.clue, QString());          // no clue written: the reset's ""
        QCOMPARE(r3.exhibits[1], QString());
        QCOMPARE(r3.diagrams[1], QString());
        QCOMPARE(r3.tutor_file, QString());
        QCOMPARE(r3.category, Integer(3));
        QCOMPARE(r3.answers[0], QStringLiteral("old answer 0")); // element 0 is never written
        QVERIFY(engine_fields_kept(r3, 3, QStringLiteral("old")));

        // Beyond the count, up to 500: only the reset.
        const question_record &r11 = s->question_table[11];
        QCOMPARE(r11.correct[1], Integer(0));
        QCOMPARE(r11.category, Integer(1));
        QCOMPARE(r11.clue, QString());
        QCOMPARE(r11.reference, QString());
        QCOMPARE(r11.exhibits[2], QString());
        // For unused records the reset leaves text, answers, explanation and type as they were;
        // only flags, clue, reference, exhibits and category are reset.
        QCOMPARE(r11.question_text, QStringLiteral("old text"));
        QCOMPARE(r11.answers[2], QStringLiteral("old answer 2"));
        QCOMPARE(r11.explanation, QStringLiteral("old explanation"));
        QCOMPARE(r11.question_type, QStringLiteral("old type"));
        QCOMPARE(s->question_table[500].category, Integer(1));
        // 501 and above, and record 0: not touched at all.
        QCOMPARE(s->question_table[501].category, Integer(77));
        QCOMPARE(s->question_table[501].clue, QStringLiteral("old clue"));
        QCOMPARE(s->question_table[0].category, Integer(77));
        QCOMPARE(s->question_table[0].correct[1], Integer(1));
    }

    void second_generation_contract()
    {
        auto s = std::make_unique<State>();
        scribble(*s, QStringLiteral("old"));
        // Reset B with 5 records and 6 categories.
        load_bank(*s, fixture_bank(QStringLiteral("genB"), BankData::Reset::B, 5, 6, QStringLiteral("43852"), 3));
        QCOMPARE(s->category_names[6], QStringLiteral("Category 6"));
        QCOMPARE(s->category_names[7], QString()); // emptied even though it held a name
        QCOMPARE(s->category_names[150], QString());
        QCOMPARE(s->category_names[0], QStringLiteral("old category"));
        QCOMPARE(s->question_table[2].answers[3], QStringLiteral("genB 2.3"));
        QCOMPARE(s->question_table[2].answers[4], QString()); // cleared by the reset, not written
        // Reset B reaches record 1000 and answer slot 6, clearing answers and flags but not texts,
        // and leaves record 0 alone.
        QCOMPARE(s->question_table[1000].answers[6], QString());
        QCOMPARE(s->question_table[1000].correct[6], Integer(0));
        QCOMPARE(s->question_table[1000].question_text, QStringLiteral("old text"));
        QCOMPARE(s->question_table[1000].explanation, QStringLiteral("old explanation"));
        QVERIFY(engine_fields_kept(s->question_table[1000], 1000, QStringLiteral("old")));
        QCOMPARE(s->question_table[0].answers[1], QStringLiteral("old answer 1"));
    }

    // A bank whose test id and part number are absent leaves the earlier values in place, while
    // other fields such as prod_name are still overwritten.
    void bank_without_ids_keeps_them()
    {
        auto s = std::make_unique<State>();
        s->test_id = QStringLiteral("39126");
        s->part_number = QStringLiteral("39126");
        BankData b = fixture_bank(QStringLiteral("second exam"), BankData::Reset::B, 3, 5);
        b.test_id.reset();
        b.part_number.reset();
        load_bank(*s, b);
        QCOMPARE(s->test_id, QStringLiteral("39126"));
        QCOMPARE(s->part_number, QStringLiteral("39126"));
        QCOMPARE(s->prod_name, QStringLiteral("Fixture Test second exam"));
    }

    // Models a quiz run on record 5, with answers and flags swapped and engine fields set. A
    // second load of the same bank must put the answers back in bank order and the count back to
    // 8, without touching those engine fields.
    void second_load_restores_bank_order()
    {
        auto s = std::make_unique<State>();
        const BankData bank = fixture_bank(QStringLiteral("genA"), BankData::Reset::A, 8, 4);
        load_bank(*s, bank);
        question_record &r = s->question_table[5];
        std::swap(r.answers[1], r.answers[4]);
        std::swap(r.correct[1], r.correct[4]);
        r.question_id = 5;
        r.answers_shuffled = 1;
        r.result = 1;
        s->bank_question_count = 4; // start-up's rounding
        load_bank(*s, bank);
        QCOMPARE(r.answers[1], QStringLiteral("genA 5.1"));
        QCOMPARE(r.correct[1], Integer(1));
        QCOMPARE(r.correct[4], Integer(0));
        QCOMPARE(r.question_id, Integer(5));
        QCOMPARE(r.answers_shuffled, Integer(1));
        QCOMPARE(r.result, Integer(1));
        QCOMPARE(s->bank_question_count, Integer(8));
    }

    // The two records of valid_json load into slots 1 and 2 with their texts kept as written: no
    // trimming and no change of line endings.
    void parses_exact_texts()
    {
        const BankData b = parse_bank(valid_json);
        auto s = std::make_unique<State>();
        load_bank(*s, b);
        const question_record &r1 = s->question_table[1];
        QCOMPARE(r1.question_text, QStringLiteral("Q1\r\nline 2"));
        QCOMPARE(r1.answers[1], QString::fromUtf8("\u2013a"));
        QCOMPARE(r1.correct[2], Integer(1));
        QCOMPARE(r1.correct[1], Integer(0));
        QCOMPARE(r1.clue, QStringLiteral("C1"));
        QCOMPARE(r1.exhibits[1], QStringLiteral("x.txt"));
        QCOMPARE(r1.category, Integer(2));
        QCOMPARE(s->question_table[2].question_text, QStringLiteral(" Q2"));
        QCOMPARE(s->question_table[2].explanation, QString::fromUtf8("E2\u00a0"));
        QCOMPARE(s->question_table[2].correct[3], Integer(1));
        QCOMPARE(s->bank_question_count, Integer(2));
    }

    // Each row swaps the first occurrence of find for replace in valid_json, so that exactly one
    // thing becomes invalid. The faults are a bad reset, a count that disagrees or is not a
    // number, a category outside 1 to the name count, a correct slot of 0 or 7, seven answers or
    // four exhibits, a missing field, a wrong JSON type or a fraction.
    void rejects_corrupt_data_data()
    {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replace");
        QTest::newRow("not json") << "{" << "[";
        QTest::newRow("unknown reset") << R"("reset": "A")" << R"("reset": "C")";
        QTest::newRow("count mismatch") << R"("bank_question_count": "2")" << R"("bank_question_count": "3")";
        QTest::newRow("count not a number") << R"("bank_question_count": "2")" << R"("bank_question_count": "two")";
        QTest::newRow("category above the names") << R"("category": 2})" << R"("category": 3})";
        QTest::newRow("category zero") << R"("category": 1})" << R"("category": 0})";
        QTest::newRow("flag on slot 7") << R"("correct": [2])" << R"("correct": [7])";
        QTest::newRow("flag on slot 0") << R"("correct": [2])" << R"("correct": [0])";
        QTest::newRow("seven answers") << R"(["a", "b", "c", "", "", ""])" << R"(["a", "b", "c", "", "", "", "g"])";
        QTest::newRow("four exhibits") << R"(["x.txt"])" << R"(["x.txt", "y", "z", "w"])";
        QTest::newRow("missing question text") << R"("question_text": " Q2",)" << "";
        QTest::newRow("number as text") << R"("reference": "R")" << R"("reference": 5)";
        QTest::newRow("fractional category") << R"("category": 1})" << R"("category": 1.5})";
    }
    void rejects_corrupt_data()
    {
        QFETCH(QString, find);
        QFETCH(QString, replace);
        QString json = QString::fromUtf8(valid_json);
        // Guards the row itself: if find were not in the text, the unchanged valid JSON would be
        // parsed and the failure would mislead.
        QVERIFY2(json.contains(find), qPrintable(find));
        json.replace(json.indexOf(find), find.size(), replace);
        try {
            parse_bank(json.toUtf8());
            QFAIL("corrupt bank data was accepted");
        } catch (const VbError &e) {
            // Every rejection carries error number 13.
            QCOMPARE(e.number, 13);
        }
    }

    void rejects_more_than_1000_records()
    {
        QString json = QString::fromUtf8(valid_json);
        const QString one = QStringLiteral(R"({"question_text": "q", "explanation": "e", "question_type": "t", "reference": "", "answers": [], "correct": [], "category": 1})");
        QStringList many;
        for (int i = 0; i < 1001; ++i)
            many << one;
        // Keeps everything before the records key and replaces the array with 1001 copies of a
        // minimal record.
        json = json.left(json.indexOf(QStringLiteral("\"records\""))) + QStringLiteral("\"records\": [") + many.join(',') + QStringLiteral("]}");
        // The count is raised to match, so the only fault left is the record limit.
        json.replace(QStringLiteral(R"("bank_question_count": "2")"), QStringLiteral(R"("bank_question_count": "1001")"));
        QVERIFY_THROWS_EXCEPTION(VbError, parse_bank(json.toUtf8()));
    }

    // A bank parsed ahead on a worker thread is the bank a direct parse gives; a fault found there
    // is reported when the bank is asked for.
    void bank_parsed_ahead_is_the_same_bank()
    {
        // The reference bank is parsed straight from the resource file.
        const BankData direct = parse_bank(contents(QStringLiteral(":/banks/private1.json")));
        prefetch_bank_data(QStringLiteral("private1"));
        const BankData &ahead = bank_data(QStringLiteral("private1"));
        QCOMPARE(ahead.records.size(), direct.records.size());
        QCOMPARE(ahead.test_title, direct.test_title);
        for (std::size_t i = 0; i < direct.records.size(); ++i) {
            QCOMPARE(ahead.records[i].question_text, direct.records[i].question_text);
            QCOMPARE(ahead.records[i].correct, direct.records[i].correct);
        }

        // Prefetching a module that has no data does not throw; file error 53 appears only when
        // bank_data is asked for it.
        prefetch_bank_data(QStringLiteral("no_such_module_ahead"));
        try {
            bank_data(QStringLiteral("no_such_module_ahead"));
            QFAIL("a module without data loaded");
        } catch (const VbError &e) {
            QCOMPARE(e.number, 53);
        }
    }

    void bank_without_data_is_a_file_error()
    {
        try {
            // Without a prefetch, a missing module fails the same way.
            bank_data(QStringLiteral("no_such_module"));
            QFAIL("a module without data loaded");
        } catch (const VbError &e) {
            QCOMPARE(e.number, 53);
        }
    }
};

QTEST_GUILESS_MAIN(TestBankLoader)
#include "TestBankLoader.moc"
