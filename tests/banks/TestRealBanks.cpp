#include "FakePlatform.h"
#include "engine/BankLoader.h"
#include "engine/Dispatcher.h"

#include <QtTest>

using namespace kerav;
using namespace kerav::test;

// The embedded banks, loaded through the dispatcher as the program loads them.
class TestRealBanks : public QObject {
    Q_OBJECT
private slots:
    void bank_41392_contract()
    {
        FakeProgram p(QStringLiteral("41392"));
        State &s = p.s();
        s.app_dir = app_dir();
        // Marks beyond the bank, so the reset can be seen.
        for (int i = 207; i <= 1000; ++i) {
            s.question_table[i].question_text = QStringLiteral("left over");
            s.question_table[i].correct[2] = 1;
            s.question_table[i].category = 9;
            s.question_table[i].clue = QStringLiteral("old");
        }
        select_question_bank(*p);
        QCOMPARE(s.test_id, QStringLiteral("41392"));
        QCOMPARE(s.part_number, QStringLiteral("41392"));
        QCOMPARE(s.prod_name, QStringLiteral("QV Introduction to Vantor KPX Test #1"));
        QCOMPARE(s.test_title, s.prod_name);
        QCOMPARE(s.test_description, QStringLiteral("Covers objectives for the Halmer Dynamics Vantor exam 415-306."));
        QCOMPARE(s.test_version, QStringLiteral("4.72"));
        QCOMPARE(s.contact_email, s.author_email);
        QCOMPARE(int(s.bank_question_count), 206);
        QCOMPARE(int(s.category_count), 4);
        QCOMPARE(s.category_names[1], QStringLiteral("Pre-Installation"));
        QCOMPARE(s.category_names[4], QStringLiteral("Agent Technology"));

        const question_record &r300 = s.question_table[300];
        QCOMPARE(r300.correct[2], Integer(0));
        QCOMPARE(r300.category, Integer(1));
        QCOMPARE(r300.clue, QString());
        QCOMPARE(r300.question_text, QStringLiteral("left over")); // the reset leaves texts alone
        QCOMPARE(s.question_table[501].category, Integer(9));  // not touched at all

        // Telling values of the bank, byte for byte.
        QVERIFY(s.question_table[56].question_text.startsWith(QLatin1Char(' ')));
        QVERIFY(!s.question_table[56].question_text.startsWith(QStringLiteral("  ")));
        QVERIFY(s.question_table[200].explanation.endsWith(QChar(0x00A0)));
        QCOMPARE(s.question_table[55].answers[5], QStringLiteral("&"));
        for (int j = 1; j <= 4; ++j)
            QCOMPARE(s.question_table[9].answers[j].count(QStringLiteral("\r\n")), 1);
        QCOMPARE(s.question_table[147].exhibits[1], QStringLiteral("awservices.txt"));
        QVERIFY(QFile::exists(s.media_folder + QStringLiteral("awservices.txt")));
        QCOMPARE(s.question_table[11].question_type, QStringLiteral("fill_in_the_blank"));
        QCOMPARE(s.question_table[183].question_text, s.question_table[184].question_text);
        int flags = 0;
        for (int i = 1; i <= 206; ++i)
            for (int j = 1; j <= 6; ++j)
                flags += s.question_table[i].correct[j];
        QCOMPARE(flags, 274);
    }

    void every_first_generation_bank_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("categories");
        QTest::addColumn<QString>("title");
        QTest::newRow("41392") << "41392" << 206 << 4 << "QV Introduction to Vantor KPX Test #1";
        QTest::newRow("41507") << "41507" << 224 << 4 << "";
        QTest::newRow("43749") << "43749" << 245 << 5 << "";
    }
    void every_first_generation_bank()
    {
        QFETCH(QString, id);
        QFETCH(int, count);
        QFETCH(int, categories);
        QFETCH(QString, title);
        FakeProgram p(id);
        State &s = p.s();
        s.app_dir = app_dir();
        for (int i = 1; i <= 1000; ++i)
            s.question_table[i].clue = QStringLiteral("old");
        s.category_names[6] = QStringLiteral("kept");
        select_question_bank(*p);
        QCOMPARE(s.test_id, id);
        QCOMPARE(s.part_number, id);
        QCOMPARE(s.test_version, QStringLiteral("4.72"));
        QCOMPARE(int(s.bank_question_count), count);
        QCOMPARE(int(s.category_count), categories);
        QCOMPARE(int(s.use_categories), -1);
        if (!title.isEmpty())
            QCOMPARE(s.prod_name, title);
        QCOMPARE(s.test_title, s.prod_name);
        QCOMPARE(s.category_names[6], QStringLiteral("kept")); // names beyond the bank's are not written
        QCOMPARE(s.question_table[count + 1].clue, QString()); // reset up to 500
        QCOMPARE(s.question_table[501].clue, QStringLiteral("old"));
        for (int i = 1; i <= count; ++i) {
            const question_record &r = s.question_table[i];
            QVERIFY2(r.category >= 1 && r.category <= categories, qPrintable(QString::number(i)));
            int flags = 0, answers = 0;
            for (int j = 1; j <= 6; ++j) {
                flags += r.correct[j];
                if (!vb::trim(r.answers[j]).isEmpty())
                    ++answers;
                else
                    QVERIFY2(r.correct[j] == 0, "a flag on an empty slot");
            }
            QVERIFY2(flags >= 1 && answers >= 1, qPrintable(QString::number(i)));
        }
    }

    void telling_values_of_41507_and_43749()
    {
        FakeProgram basics(QStringLiteral("41507"));
        basics.s().app_dir = app_dir();
        select_question_bank(*basics);
        const State &b = basics.s();
        // The picture exhibit of the Basics bank is installed in the media folder.
        QCOMPARE(b.question_table[10].exhibits[1], QStringLiteral("DedivEzEvez.gif"));
        QVERIFY(QFile::exists(b.media_folder + QStringLiteral("DedivEzEvez.gif")));
        // Records 1-9 ask the questions of 41392's 198-206 (the no-break space of 200 is not in its twin).
        FakeProgram intro(QStringLiteral("41392"));
        intro.s().app_dir = app_dir();
        select_question_bank(*intro);
        const State &i = intro.s();
        QCOMPARE(b.question_table[1].question_text, i.question_table[198].question_text);
        QCOMPARE(b.question_table[3].explanation + QChar(0x00A0), i.question_table[200].explanation);

        FakeProgram agent(QStringLiteral("43749"));
        agent.s().app_dir = app_dir();
        select_question_bank(*agent);
        const State &a = agent.s();
        // The repeated block: 20-25 and 27-44 are asked again as 52-57 and 59-76.
        for (int r = 20; r <= 44; ++r) {
            if (r == 26)
                continue;
            QCOMPARE(a.question_table[r + 32].question_text, a.question_table[r].question_text);
            QCOMPARE(a.question_table[r + 32].explanation, a.question_table[r].explanation);
        }
        QVERIFY(a.question_table[26].question_text.contains(QString(27, QLatin1Char('_'))));
        QCOMPARE(a.question_table[93].question_text, i.question_table[8].question_text);
    }

    void second_load_restores_answers_and_keeps_engine_fields()
    {
        FakeProgram p(QStringLiteral("41392"));
        State &s = p.s();
        s.app_dir = app_dir();
        select_question_bank(*p);
        const question_record before = s.question_table[10];
        question_record &r = s.question_table[10];
        std::swap(r.answers[1], r.answers[6]);
        std::swap(r.correct[1], r.correct[6]);
        r.question_id = 10;
        r.quiz_group = 2;
        r.answers_shuffled = 1;
        r.result = 2;
        r.typed_answer = QStringLiteral("typed");
        s.bank_question_count = 204;
        select_question_bank(*p);
        for (int j = 1; j <= 6; ++j) {
            QCOMPARE(r.answers[j], before.answers[j]);
            QCOMPARE(r.correct[j], before.correct[j]);
        }
        QCOMPARE(int(r.question_id), 10);
        QCOMPARE(int(r.quiz_group), 2);
        QCOMPARE(int(r.answers_shuffled), 1);
        QCOMPARE(int(r.result), 2);
        QCOMPARE(r.typed_answer, QStringLiteral("typed"));
        QCOMPARE(int(s.bank_question_count), 206);
    }
};

QTEST_GUILESS_MAIN(TestRealBanks)
#include "TestRealBanks.moc"
