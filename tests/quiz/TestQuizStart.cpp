/*
 * Tests quiz start-up: how a typed student name is cleaned for results and history file names, how
 * long those names may grow, how the quiz order is built for each quiz choice and for missed-only,
 * retake, category and shuffled runs, and how the results file of missed flags is written, read
 * back and rejected when damaged. Quiz tests start from prepare, which loads a 206-record fixture
 * bank into a FakeProgram's State. lay_out_quiz then sets the choice, and build_quiz_order fills
 * the order that asked_records reads back as record numbers. File tests run in a temporary current
 * folder, since every file name built is relative.
 */
#include "FakePlatform.h"
#include "FileContents.h"
#include "FixtureBanks.h"
#include "ProgramTexts.h"
#include "TempFolder.h"
#include "engine/Dispatcher.h"
#include "quiz/ExamOptionFrame.h"
#include "rules/HistoryPage.h"
#include "quiz/StudentNameValidator.h"
#include "quiz/QuizStart.h"
#include "rules/Grading.h"
#include "rules/StudentName.h"
#include "quiz/ResultsFile.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace kerav;
using namespace kerav::test;

namespace {

// A 206-record bank, loaded and numbered as start-up and the options window leave it.
void prepare(FakeProgram &p)
{
    State &s = p.s();
    load_bank(s, fixture_bank(QStringLiteral("quiz"), BankData::Reset::A, 206, 4));
    // Numbering runs to 900, past the 206 loaded records, so every table entry a quiz could reach
    // has an id and a group.
    for (int i = 1; i <= 900; ++i) {
        s.question_table[i].question_id = static_cast<Integer>(i);
        // Groups cycle 1,2,3,4, so record r belongs to quiz (r−1)%4+1: record 6 is Quiz B, 7 is
        // Quiz C, 201 is Quiz A.
        s.question_table[i].quiz_group = static_cast<Integer>((i - 1) % 4 + 1);
    }
    s.total_questions = 206;
    s.questions_to_ask = 51;
    // 99 is also the value build_quiz_order restores when a missed-only run finds nothing flagged
    // (see missed_last_time).
    s.ask_wrong_mode = 99;
    // Every flag starts as "0", so no record counts as missed until a test sets one.
    for (int i = 1; i <= 1000; ++i)
        s.missed_flags[i] = QStringLiteral("0");
}

// Maps each quiz position 1..questions_to_ask to the bank record it asks, in quiz order.
QList<int> asked_records(const State &s)
{
    QList<int> out;
    for (int p = 1; p <= s.questions_to_ask; ++p)
        out << grading::record_index(s, p);
    return out;
}

} // namespace

class TestQuizStart : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a typed name and the name clean_student_name must return; only an empty or
    // all-blank name becomes STUDENT.
    void student_names_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("clean");
        QTest::newRow("empty") << "" << "STUDENT";
        QTest::newRow("blanks") << "   " << "STUDENT";
        QTest::newRow("kept blanks") << " ann lee " << " ANN LEE ";
        QTest::newRow("apostrophe hyphen accent") << QString::fromUtf8("o'neil-ren\u00e9e") << QString::fromUtf8("O NEIL REN\u00c9E");
        // Each removed character leaves a blank, so three bangs give three blanks rather than the
        // STUDENT default.
        QTest::newRow("three bangs") << "!!!" << "   ";
        // "../../etc/x": the six dots and slashes become six blanks, then ETC, a blank for the
        // slash, and X.
        QTest::newRow("path tricks") << "../../etc/x" << "      ETC X";
        QTest::newRow("digits") << "Unit 7" << "UNIT 7";
        // The tab and the control character each become a single blank.
        QTest::newRow("tab and control characters") << "a\tb\x01" "c" << "A B C";
        QTest::newRow("sharp s keeps its length") << QString::fromUtf8("stra\u00dfe") << QString::fromUtf8("STRA\u00dfE");
        // The emoji is two UTF-16 units but yields one blank, so the mapping works per character.
        QTest::newRow("character outside the BMP") << QString::fromUtf8("a\U0001F600b") << "A B";
        QTest::newRow("Chinese") << QString::fromUtf8("\u5f20\u4f1f") << QString::fromUtf8("\u5f20\u4f1f");
        QTest::newRow("Cyrillic") << QString::fromUtf8("\u0430\u043d\u043d\u0430") << QString::fromUtf8("\u0410\u041d\u041d\u0410");
        QTest::newRow("Hindi keeps its vowel signs") << QString::fromUtf8("\u0938\u0941\u0930\u0947\u0936") << QString::fromUtf8("\u0938\u0941\u0930\u0947\u0936");
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0663\u0664") << QString::fromUtf8("\u0663\u0664");
        // Fraction slash, fullwidth solidus and one-dot leader are punctuation in their scripts,
        // so each becomes a blank.
        QTest::newRow("slash and dots of other scripts are no letters") << QString::fromUtf8("a\u2215b\uff0fc\u2024") << "A B C ";
    }
    void student_names()
    {
        QFETCH(QString, typed);
        QFETCH(QString, clean);
        QCOMPARE(clean_student_name(typed), clean);
        QCOMPARE(student_name_for_files(clean), clean); // a stored name names the same files again
    }

    // Every name the program could store before is made of these characters: each must still map
    // as it did (a-z raised, A-Z, 0-9 and the blank kept, everything else a blank), so stored names
    // and their results files and history pages keep meeting.
    void ascii_names_map_as_they_always_have()
    {
        // Checks all 127 non-null ASCII characters against the old rule, built independently here.
        for (char16_t c = 1; c < 128; ++c) {
            const QString in(QChar{c});
            QString was = QStringLiteral(" ");
            if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
                was = in;
            else if (c >= u'a' && c <= u'z')
                was = QString(QChar(c - 32));
            QCOMPARE(student_name_for_files(in), was);
        }
        const QString longest(student_name_max_bytes, QLatin1Char('W'));
        QCOMPARE(student_name_for_files(longest), longest);
        // Input longer than student_name_max_bytes is cut back to exactly that many bytes.
        QCOMPARE(clean_student_name(longest + QStringLiteral("XYZ")), longest);
    }

    // The file names a student name builds: two names in another script never share files, and the
    // longest name still gives file names a file system takes, for every test the program has.
    void file_names_from_student_names()
    {
        TempCurrentFolder cwd;
        auto s = std::make_unique<State>();
        s->part_number = s->test_id = QStringLiteral("41392");
        s->student_name = QString::fromUtf8("\u5f20\u4f1f");
        const QString zhang = results_file_name(*s), zhang_page = history_page_name(*s);
        s->student_name = QString::fromUtf8("\u674e\u5a1c");
        QVERIFY(results_file_name(*s) != zhang);
        QVERIFY(history_page_name(*s) != zhang_page);
        // The filter works inside the builders: a name as typed cannot reach another folder.
        s->student_name = QStringLiteral("../../x");
        // "../../x" gives six blanks then X between the part number and the ending, so the name
        // stays in the current folder.
        QCOMPARE(results_file_name(*s), QStringLiteral("41392.      X.results"));

        for (const BankRoute &route : bank_routes) {
            s->part_number = s->test_id = QLatin1String(route.test_id);
            // These letters take 1, 3 and 4 bytes in UTF-8; 300 of each checks that the builders
            // keep names within limits whatever a letter costs.
            for (const QString &letter : {QStringLiteral("W"), QString::fromUtf8("\u5f20"), QString::fromUtf8("\U00020000")}) {
                s->student_name = letter.repeated(300);
                // Flags are reset before each save so every saved file holds a full set of valid
                // flags.
                for (int i = 1; i <= 1000; ++i)
                    s->missed_flags[i] = QStringLiteral("0");
                QVERIFY2(save_results_file(*s).ok(), qPrintable(results_file_name(*s)));
                QVERIFY(QFileInfo::exists(results_file_name(*s)));
                const QString page = history_page_name(*s);
                // 255 bytes is the usual per-name limit of common file systems.
                QVERIFY(page.toUtf8().size() + 7 <= 255); // with a save's temporary ending
                QVERIFY(save_history(*s, {}, QDateTime::currentDateTime()).ok());
                QVERIFY(QFileInfo::exists(page));
            }
        }

        // The networking test's sets share its id but not their missed flags: one file each, the
        // first set's named as the test's own, each within the file system's limit.
        s->part_number = s->test_id = ExamOptionFrame::test_id;
        s->student_name = QStringLiteral("ann");
        QStringList names;
        // Names are recorded with the short name, while each save uses the long Chinese name, so
        // the "-k" set suffix must also fit.
        for (int k = 1; k <= 3; ++k) {
            s->results_set = ExamOptionFrame::results_set(k);
            names << results_file_name(*s);
            s->student_name = QString::fromUtf8("\u5f20").repeated(300);
            QVERIFY2(save_results_file(*s).ok(), qPrintable(results_file_name(*s)));
            QVERIFY(QFileInfo::exists(results_file_name(*s)));
            s->student_name = QStringLiteral("ann");
        }
        QCOMPARE(names, (QStringList{QStringLiteral("39126.ANN.results"), QStringLiteral("39126-2.ANN.results"),
                                     QStringLiteral("39126-3.ANN.results")}));
    }

    // The name box takes what the file names can carry: more Latin letters than Chinese ones.
    void name_box_takes_what_file_names_carry()
    {
        QLineEdit box;
        box.setValidator(new StudentNameValidator(&box));
        // Each typed 'a' passes the validator until the byte limit is reached; the last 20 are
        // refused.
        QTest::keyClicks(&box, QString(student_name_max_bytes + 20, QLatin1Char('a')));
        QCOMPARE(box.text(), QString(student_name_max_bytes, QLatin1Char('a')));
        box.clear();
        box.insert(QString::fromUtf8("\u5f20").repeated(200)); // a paste
        // Each of these characters is 3 bytes in UTF-8, so a paste keeps only
        // student_name_max_bytes / 3 of them.
        QCOMPARE(box.text(), QString::fromUtf8("\u5f20").repeated(student_name_max_bytes / 3));
        QCOMPARE(student_name_for_files(box.text()), box.text());
    }

    void quiz_choices_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("howmanyq");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // Quiz A asks records 1, 5, …, 201, which are 51 positions; record 205 is also group 1 but
        // falls outside the 51.
        QTest::newRow("Quiz A") << 1 << "51" << 51 << 1 << 201;
        QTest::newRow("Quiz B") << 2 << "51" << 51 << 2 << 202;
        QTest::newRow("Quiz D") << 4 << "51" << 51 << 4 << 204;
        // Quiz C asking 10 runs from 3 to 3 + 4×9 = 39.
        QTest::newRow("Quiz C, ask 10") << 3 << "10" << 10 << 3 << 39;
        QTest::newRow("all questions") << 5 << "206" << 206 << 1 << 206;
        QTest::newRow("final exam") << 6 << "206" << 206 << 1 << 206;
        // All questions asks records in bank order, so asking 20 gives records 1 to 20.
        QTest::newRow("all questions, ask 20") << 5 << "20" << 20 << 1 << 20;
    }
    void quiz_choices()
    {
        QFETCH(int, which);
        QFETCH(QString, howmanyq);
        QFETCH(int, count);
        QFETCH(int, first);
        QFETCH(int, last);
        FakeProgram p;
        prepare(p);
        State &s = p.s();
        // The count comes from the same text that is passed to lay_out_quiz.
        s.questions_to_ask = vb::cint(vb::val(howmanyq));
        lay_out_quiz(s, which, QStringLiteral("206"), howmanyq);
        QVERIFY(build_quiz_order(*p));
        QCOMPARE(int(s.questions_to_ask), count);
        const QList<int> asked = asked_records(s);
        QCOMPARE(asked.first(), first);
        QCOMPARE(asked.last(), last);
        for (int r : asked)
            QCOMPARE(s.missed_flags[r], QStringLiteral("1"));
        QCOMPARE(s.question_table[s.quiz_stride * count].result, Integer(3));
        // Only lettered quizzes 1–4 keep to one group; choices 5 and 6 span every group.
        if (which <= 4)
            for (int r : asked)
                QCOMPARE(int(s.question_table[r].quiz_group), which);
    }

    void category_quiz_keeps_chosen_categories()
    {
        FakeProgram p;
        prepare(p);
        State &s = p.s();
        lay_out_quiz(s, 5, QStringLiteral("206"), QStringLiteral("206"));
        // Negative values mark the category quiz and the chosen categories, here 2 and 4.
        s.category_quiz = -1;
        s.category_selected[2] = -1;
        s.category_selected[4] = -1;
        QVERIFY(build_quiz_order(*p));
        // In the fixture bank, categories 2 and 4 together hold 103 of the 206 records.
        QCOMPARE(int(s.questions_to_ask), 103);
        for (int r : asked_records(s))
            QVERIFY(s.question_table[r].category == 2 || s.question_table[r].category == 4);

        // With the category quiz on but no category chosen, the build still succeeds and asks
        // nothing.
        FakeProgram none;
        prepare(none);
        lay_out_quiz(none.s(), 5, QStringLiteral("206"), QStringLiteral("206"));
        none.s().category_quiz = -1;
        QVERIFY(build_quiz_order(*none));
        QCOMPARE(int(none.s().questions_to_ask), 0);
    }

    void missed_last_time()
    {
        FakeProgram p;
        prepare(p);
        State &s = p.s();
        lay_out_quiz(s, 2, QStringLiteral("206"), QStringLiteral("51"));
        s.ask_wrong_mode = 1;
        s.shuffle_questions = 1;
        // A draw of 0.99 would move entries if a shuffle ran, so the unchanged order below shows
        // missed-only runs skip shuffling.
        p.random->sequence = {0.99};
        s.missed_flags[6] = QStringLiteral("1");   // position 2 of Quiz B
        s.missed_flags[202] = QStringLiteral("1"); // position 51
        s.missed_flags[7] = QStringLiteral("1");   // Quiz C: not part of this quiz
        QVERIFY(build_quiz_order(*p));
        QCOMPARE(asked_records(s), QList<int>({6, 202})); // in quiz order, never shuffled

        FakeProgram q;
        prepare(q);
        lay_out_quiz(q.s(), 2, QStringLiteral("206"), QStringLiteral("51"));
        q.s().ask_wrong_mode = 1; // nothing flagged: the whole quiz, without a message
        QVERIFY(build_quiz_order(*q));
        QCOMPARE(int(q.s().questions_to_ask), 51);
        // With no flagged record, missed-only mode is switched back to 99 and the full 51
        // positions are asked.
        QCOMPARE(int(q.s().ask_wrong_mode), 99);
        QCOMPARE(q.dialogs->messages.size(), 0);
    }

    void retake_keeps_the_quiz_group()
    {
        FakeProgram p;
        prepare(p);
        State &s = p.s();
        lay_out_quiz(s, 3, QStringLiteral("206"), QStringLiteral("51"));
        s.retake_mode = 1;
        // Record 11 is group 3 ((11−1)%4+1), as is record 3; record 12 is group 4.
        s.wrong_questions[1] = 11;
        s.wrong_questions[2] = 12; // Quiz D's record: dropped
        s.wrong_questions[3] = 3;
        s.wrong_question_count = 3;
        QVERIFY(build_quiz_order(*p));
        QCOMPARE(asked_records(s), QList<int>({11, 3}));
        // The dropped record is also removed from the wrong-question count, leaving 2 of 3.
        QCOMPARE(int(s.wrong_question_count), 2);

        FakeProgram empty;
        prepare(empty);
        empty.s().retake_mode = 1;
        // A retake with no wrong questions fails the build and tells the student why.
        QVERIFY(!build_quiz_order(*empty));
        // value(0) yields an empty message when none was shown, so the compare fails instead of
        // reading past the list.
        QCOMPARE(empty.dialogs->messages.value(0).text, says::none_wrong);
    }

    void shuffle_partners_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("howmanyq");
        QTest::addColumn<int>("highest_partner");
        QTest::newRow("Quiz B draws from its own 51 positions") << 2 << "51" << 51;
        // With fewer asked than in the bank, the shuffle partners come from all 206 records, not
        // just the first 20.
        QTest::newRow("all questions, ask 20, draws from the whole bank") << 5 << "20" << 206;
    }
    void shuffle_partners()
    {
        QFETCH(int, which);
        QFETCH(QString, howmanyq);
        QFETCH(int, highest_partner);
        FakeProgram p;
        prepare(p);
        State &s = p.s();
        s.questions_to_ask = vb::cint(vb::val(howmanyq));
        lay_out_quiz(s, which, QStringLiteral("206"), howmanyq);
        s.shuffle_questions = 1;
        // A draw of 0.9999 picks the highest possible partner on every swap.
        p.random->sequence = {0.9999};
        QVERIFY(build_quiz_order(*p));
        // Every position swapped with the highest partner in turn: position 1 ends with its entry.
        QCOMPARE(int(s.quiz_order[1]), highest_partner);
        // The position swapped into must still hold a valid, positive entry.
        QVERIFY(s.quiz_order[highest_partner] >= 1);
    }

    void results_file_round_trip()
    {
        TempCurrentFolder cwd;
        auto s = std::make_unique<State>();
        s->part_number = QStringLiteral("41392");
        s->student_name = QStringLiteral(" ANN ");
        for (int i = 1; i <= 1000; ++i)
            s->missed_flags[i] = QStringLiteral("0");
        s->missed_flags[17] = QStringLiteral("1");
        s->missed_flags[1000] = QStringLiteral("1");
        QVERIFY(save_results_file(*s));
        // The stored name keeps its blanks, so the file name has one blank on each side of ANN.
        const QList<QByteArray> lines = contents(QStringLiteral("41392. ANN .results")).split('\n');
        QCOMPARE(lines.size(), 1001); // 1000 lines, each ended by CR LF
        // Each line holds the flag with a leading blank, a comma and blank, then the record
        // number.
        QCOMPARE(lines[0], QByteArray(" 0, 1\r"));
        QCOMPARE(lines[16], QByteArray(" 1, 17\r"));
        QCOMPARE(lines[999], QByteArray(" 1, 1000\r"));

        for (int i = 1; i <= 1000; ++i)
            s->missed_flags[i] = QStringLiteral("x");
        // Flags are first set to "x" so any flag the load leaves untouched would show.
        load_missed_flags(*s);
        QCOMPARE(s->missed_flags[17], QStringLiteral("1"));
        QCOMPARE(s->missed_flags[16], QStringLiteral("0"));

        // A longer hand-made file: only the first 1000 records count.
        QByteArray longer;
        for (int i = 1; i <= 1200; ++i)
            longer += i == 1000 || i == 1001 ? " 1, x\r\n" : "0,y\r\n";
        put(QStringLiteral("41392. ANN .results"), longer);
        load_missed_flags(*s);
        QCOMPARE(s->missed_flags[1000], QStringLiteral("1"));
        QCOMPARE(s->missed_flags[999], QStringLiteral("0"));

        s->student_name = QStringLiteral("NOBODY");
        load_missed_flags(*s); // no file: nothing missed
        QCOMPARE(s->missed_flags[1000], QStringLiteral("0"));
    }

    void damaged_flags_are_not_carried_on()
    {
        TempCurrentFolder cwd;
        // "7", "inf", "-1", "1e999" and "abc" load as 0, "1.0" and " 1" as 1, and record 8, with
        // no line, as 0.
        put(QStringLiteral("41392.STUDENT.results"), "7, 1\r\ninf, 2\r\n-1, 3\r\n1.0, 4\r\n 1, 5\r\n1e999, 6\r\nabc, 7\r\n");
        auto s = std::make_unique<State>();
        s->part_number = QStringLiteral("41392");
        s->student_name = QStringLiteral("STUDENT");
        load_missed_flags(*s);
        QStringList flags;
        for (int i = 1; i <= 8; ++i)
            flags << s->missed_flags[i];
        QCOMPARE(flags, QStringList({"0", "0", "0", "1", "1", "0", "0", "0"}));
        // Saving rewrites the damaged lines in the normal form, so bad values are not carried into
        // the next run.
        QVERIFY(save_results_file(*s).ok());
        const QList<QByteArray> lines = contents(QStringLiteral("41392.STUDENT.results")).split('\n');
        QCOMPARE(lines.mid(0, 7), QList<QByteArray>({" 0, 1\r", " 0, 2\r", " 0, 3\r", " 1, 4\r", " 1, 5\r", " 0, 6\r", " 0, 7\r"}));
    }

    void failed_results_write_is_reported()
    {
        TempCurrentFolder cwd;
        auto s = std::make_unique<State>();
        s->part_number = QStringLiteral("41392");
        s->student_name = QStringLiteral("STUDENT");
        QVERIFY(QDir().mkdir(QStringLiteral("41392.STUDENT.results"))); // cannot be replaced by a file
        QVERIFY(!save_results_file(*s));
        // The failed save leaves the blocking directory in place.
        QVERIFY(QFileInfo(QStringLiteral("41392.STUDENT.results")).isDir());
    }
};

// QTEST_MAIN provides main to run every private slot; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestQuizStart)
#include "TestQuizStart.moc"
