// The flash-card deck and card texts, without a window: the deal over every size the bank table
// allows, its exchange rule, the cleaning rule and the front and back of a card.
#include "FakePlatform.h"
#include "rules/FlashCards.h"

#include <QSet>
#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(kerav::question_record)

using namespace kerav;
using namespace kerav::test;

namespace {

const QString crlf = QStringLiteral("\r\n");

// Answers fill slots from 1 in list order and each number in correct flags that slot; the text and
// explanation defaults appear in the expected card texts.
question_record record(const QString &type, const QStringList &answers, const QList<int> &correct,
                       const QString &text = QStringLiteral("Which port?"), const QString &explanation = QStringLiteral("Because."))
{
    question_record r;
    r.question_text = text;
    r.question_type = type;
    r.explanation = explanation;
    for (int j = 0; j < answers.size(); ++j)
        r.answers[j + 1] = answers[j];
    for (int j : correct)
        r.correct[j] = 1;
    return r;
}

// Reads card_order 1 to n; slot 0 is not part of a deck.
QList<int> deck(const State &s, int n)
{
    QList<int> out;
    for (int i = 1; i <= n; ++i)
        out << s.card_order[i];
    return out;
}

} // namespace

class TestFlashCards : public QObject {
    Q_OBJECT

private slots:
    void deck_is_a_permutation_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<double>>("draws");
        // The largest double below 1.0; a one-value list stands for that draw every time, as the
        // row names say.
        const double largest = std::nextafter(1.0, 0.0);
        // Sizes run up to 1000, the largest deck the table allows.
        for (int n : {1, 2, 120, 256, 392, 1000}) {
            QTest::addRow("%d cards, the largest draw every time", n) << n << QList<double>{largest};
            QTest::addRow("%d cards, smallest and largest draws", n) << n << QList<double>{0.0, largest, 0.5, 0.9999999};
        }
        QTest::newRow("no cards") << 0 << QList<double>{largest};
    }

    // Every deal is a permutation of 1 to n, the entries above n hold their own index, and no draw,
    // the generator's largest value included, reaches past the deck.
    void deck_is_a_permutation()
    {
        QFETCH(int, count);
        QFETCH(QList<double>, draws);
        FakeRandom random;
        random.sequence = draws;
        auto s = std::make_unique<State>();
        s->card_order[1000] = 7; // traces of an earlier deal
        flash_cards::deal_deck(*s, static_cast<Integer>(count), random);
        QList<int> cards = deck(*s, count);
        std::sort(cards.begin(), cards.end());
        for (int i = 1; i <= count; ++i)
            QCOMPARE(cards[i - 1], i);
        // Places past the deck are reset to their own index, erasing the preset 7.
        for (int i = count + 1; i <= 1000; ++i)
            QCOMPARE(s->card_order[i], Integer(i));
        QCOMPARE(random.next, count);   // one draw per card
        QVERIFY(random.seeds.isEmpty()); // the deal does not seed the generator
    }

    // Each place in turn exchanges its card with a place drawn from the whole deck: with every draw
    // the lowest, the first place takes each card in turn and keeps the last.
    void exchanges_over_the_whole_deck_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QList<int>>("order");
        // With n = 3 every draw of 0.0 picks place 1: place 1 swaps with itself, place 2 with 1
        // giving 2 1 3, and place 3 with 1 giving 3 1 2. Draws of 0.99 pick place 3 each time and
        // end in the same order.
        QTest::newRow("lowest draws") << 3 << QList<double>{0.0} << QList<int>{3, 1, 2};
        QTest::newRow("highest draws") << 3 << QList<double>{0.99} << QList<int>{3, 1, 2};
        // Draws 0.3, 0.6, 0.9 and 0.0 pick places 2, 3, 4 and 1: from 1 2 3 4 the swaps give 2 1 3
        // 4, then 2 3 1 4, then 2 3 4 1, then 1 3 4 2.
        QTest::newRow("each place with the next, the last with the first") << 4 << QList<double>{0.3, 0.6, 0.9, 0.0}
                                                                           << QList<int>{1, 3, 4, 2};
        // The same rule on 206 cards puts the last card in front, with the rest following in
        // order.
        QTest::newRow("lowest draws, 206 cards") << 206 << QList<double>{0.0} << [] {
            QList<int> l{206};
            for (int i = 1; i < 206; ++i)
                l << i;
            return l;
        }();
    }
    void exchanges_over_the_whole_deck()
    {
        QFETCH(int, count);
        QFETCH(QList<double>, draws);
        QFETCH(QList<int>, order);
        FakeRandom random;
        random.sequence = draws;
        auto s = std::make_unique<State>();
        flash_cards::deal_deck(*s, static_cast<Integer>(count), random);
        QCOMPARE(deck(*s, count), order);
    }

    // Every order of the deck can come out of the exchanges.
    void every_order_can_be_dealt()
    {
        const int n = 4;
        QSet<QList<int>> orders;
        // 256 runs, one per choice of place at each of the 4 steps.
        for (int c = 0; c < 4 * 4 * 4 * 4; ++c) {
            FakeRandom random;
            for (int i = 0, rest = c; i < n; ++i, rest /= n)
                random.sequence << ((rest % n) + 0.5) / n;
            auto s = std::make_unique<State>();
            flash_cards::deal_deck(*s, static_cast<Integer>(n), random);
            orders.insert(deck(*s, n));
        }
        // All 24 orders, 4!, appear.
        QCOMPARE(orders.size(), 24);
    }

    void deck_beyond_the_table_is_refused()
    {
        FakeRandom random;
        auto s = std::make_unique<State>();
        // A size past 1000 or below 0 is refused with VbError.
        QVERIFY_THROWS_EXCEPTION(VbError, flash_cards::deal_deck(*s, 1001, random));
        QVERIFY_THROWS_EXCEPTION(VbError, flash_cards::deal_deck(*s, -1, random));
    }

    void draw_stays_in_range()
    {
        // The rows fit lo + floor(u × (hi − lo + 1)), held at hi. For example, 0.5 on 1 to 2 gives
        // 2 and 0.49 gives 1, while u = 1.0 on 5 to 7 would give 8 but returns 7.
        QCOMPARE(flash_cards::draw_position(0.0, 1, 1000), 1);
        QCOMPARE(flash_cards::draw_position(std::nextafter(1.0, 0.0), 1, 1000), 1000);
        QCOMPARE(flash_cards::draw_position(1.0, 5, 7), 7);
        QCOMPARE(flash_cards::draw_position(0.5, 1, 2), 2);
        QCOMPARE(flash_cards::draw_position(0.49, 1, 2), 1);
    }

    void cleaning_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");
        // Only lower-case <br> becomes CRLF, and only &lt; and &gt; are decoded; upper-case forms
        // and &amp; stay as written. The break is replaced before the entities are decoded, so an
        // escaped &lt;br&gt; ends as visible <br> text.
        QTest::newRow("line break") << "one<br>two<br>" << "one\r\ntwo\r\n";
        QTest::newRow("entities") << "a &lt;b&gt; c &lt;" << "a <b> c <";
        QTest::newRow("upper-case tags stay") << "one<BR>two&GT;" << "one<BR>two&GT;";
        QTest::newRow("escaped br shows as text") << "&lt;br&gt;" << "<br>";
        QTest::newRow("other markup stays") << "<b>bold</b> &amp;" << "<b>bold</b> &amp;";
    }

    void cleaning()
    {
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        QCOMPARE(flash_cards::clean_card_text(text), cleaned);
    }

    void card_texts_data()
    {
        QTest::addColumn<question_record>("r");
        QTest::addColumn<QString>("back");
        // The back lists each correct answer with its letter, then the heading with the letters,
        // each after one blank, then the explanation.
        QTest::newRow("single answer, C right")
            << record("single_answer", {"80", "443", "22", "25"}, {3})
            << crlf + "C.) 22" + crlf + crlf + "Correct answer(s):  C" + crlf + crlf + "Because.";
        QTest::newRow("multiple answers")
            << record("multi_answer", {"one", "two", "three", "four", "five", "six"}, {1, 4, 6})
            << crlf + "A.) one" + crlf + "D.) four" + crlf + "F.) six" + crlf + crlf + "Correct answer(s):  A D F" + crlf + crlf +
                   "Because.";
        // Fill-in lists every non-blank answer with its slot letter, printed untrimmed, while the
        // heading names only the flagged slots.
        QTest::newRow("fill-in: every answer listed, only the flagged ones lettered")
            << record("Fill_in_the_blank", {"ping", " PING ", "", "echo"}, {1})
            << crlf + "A.) ping" + crlf + "B.)  PING " + crlf + "D.) echo" + crlf + crlf + "Correct answer(s):  A" + crlf + crlf +
                   "Because.";
        // A flagged answer made only of blanks is left out of the list, but its letter B still
        // appears in the heading.
        QTest::newRow("a blank answer flagged right is not listed, its letter is")
            << record("single_answer", {"x", "   ", "z"}, {2})
            << crlf + crlf + "Correct answer(s):  B" + crlf + crlf + "Because.";
        // With nothing flagged the heading ends in its single blank, and an empty explanation
        // still leaves the two line breaks before it.
        QTest::newRow("no correct answer, no explanation")
            << record("single_answer", {"x", "y"}, {}, "Q", "") << crlf + crlf + "Correct answer(s): " + crlf + crlf;
    }

    void card_texts()
    {
        QFETCH(question_record, r);
        QFETCH(QString, back);
        // The front is the number after "Question #" and two blanks, then CRLF and the question
        // text unchanged.
        QCOMPARE(flash_cards::card_front(57, r), "Question #  57" + crlf + r.question_text);
        QCOMPARE(flash_cards::card_back(r), back);
    }
};

QTEST_GUILESS_MAIN(TestFlashCards)
#include "TestFlashCards.moc"
