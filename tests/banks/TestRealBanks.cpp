/*
 * Loads the embedded question banks the way the program does: select_question_bank on a
 * FakeProgram for a test id, or load_bank with bank_data for the exam-option sets. Most tests
 * first fill the question table and the category names with marker values and then load. The
 * checks can then tell which fields a load writes, which it resets and which it leaves. Counts,
 * sums of flags and single telling records pin the bank contents byte for byte. Loading twice must
 * give the same state. The combined set is compared with the two sets loaded on their own.
 */
#include "FakePlatform.h"
#include "rules/BankLoader.h"
#include "engine/Dispatcher.h"
#include "rules/ExamOptionBanks.h"

#include "rules/ExerciseKinds.h"
#include "rules/Grading.h"
#include "rules/VbText.h"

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
        // select_question_bank routes by the FakeProgram's test id. The app_dir set above decides
        // where the media folder is looked for.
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
        // Record 300 lies beyond the 206 records but inside the reset, so its marker flag goes
        // from 1 to 0, its category from 9 to 1, and its clue "old" is emptied.
        QCOMPARE(r300.correct[2], Integer(0));
        QCOMPARE(r300.category, Integer(1));
        QCOMPARE(r300.clue, QString());
        QCOMPARE(r300.question_text, QStringLiteral("left over")); // the reset leaves texts alone
        QCOMPARE(s.question_table[501].category, Integer(9));  // not touched at all

        // Telling values of the bank, byte for byte.
        QVERIFY(s.question_table[56].question_text.startsWith(QLatin1Char(' ')));
        // Exactly one leading blank: the bank's text keeps its single leading blank through the
        // load, neither trimmed nor padded.
        QVERIFY(!s.question_table[56].question_text.startsWith(QStringLiteral("  ")));
        // The no-break space U+00A0 at the end must survive, so neither non-ASCII characters nor
        // trailing characters are stripped.
        QVERIFY(s.question_table[200].explanation.endsWith(QChar(0x00A0)));
        QCOMPARE(s.question_table[55].answers[5], QStringLiteral("&"));
        // Each of record 9's four answers holds exactly one CR LF, so answers spanning two lines
        // keep their line break.
        for (int j = 1; j <= 4; ++j)
            QCOMPARE(s.question_table[9].answers[j].count(QStringLiteral("\r\n")), 1);
        QCOMPARE(s.question_table[147].exhibits[1], QStringLiteral("awservices.txt"));
        // The exhibit must exist as a file in the media folder that the load sets, not only as a
        // name in the record.
        QVERIFY(QFile::exists(s.media_folder + QStringLiteral("awservices.txt")));
        QCOMPARE(s.question_table[11].question_type, QStringLiteral("fill_in_the_blank"));
        // Records 183 and 184 share their question text; the load must keep both rather than
        // merging duplicates.
        QCOMPARE(s.question_table[183].question_text, s.question_table[184].question_text);
        int flags = 0;
        for (int i = 1; i <= 206; ++i)
            for (int j = 1; j <= 6; ++j)
                flags += s.question_table[i].correct[j];
        // The sum of every correct flag over records 1 to 206 and slots 1 to 6. Any single flag
        // changed in the bank moves it off 274.
        QCOMPARE(flags, 274);
    }

    // One row per first-generation bank: the test id, its record count, its category count, and
    // the product name where the row checks it (empty means no check).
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
        // Every clue from 1 to 1000 is set to "old", so the end of the reset shows: empty at count
        // + 1 (207 for 41392), kept at 501.
        for (int i = 1; i <= 1000; ++i)
            s.question_table[i].clue = QStringLiteral("old");
        // Slot 6 lies beyond every row's category count (at most 5), so a name there shows whether
        // the load writes past its own categories.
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
        // Within the bank, every record has a category in 1..categories, at least one non-blank
        // answer and at least one flag, and no flag on a blank slot.
        for (int i = 1; i <= count; ++i) {
            const question_record &r = s.question_table[i];
            QVERIFY2(r.category >= 1 && r.category <= categories, qPrintable(QString::number(i)));
            int flags = 0, answers = 0;
            for (int j = 1; j <= 6; ++j) {
                flags += r.correct[j];
                // vb::trim removes only blanks (code 32), so an answer made only of a line break
                // or a tab still counts as present here.
                if (!vb::trim(r.answers[j]).isEmpty())
                    ++answers;
                else
                    QVERIFY2(r.correct[j] == 0, "a flag on an empty slot");
            }
            // The record number is the failure message, so a failing record can be found directly.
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
        // Record 1 of 41507 must equal record 198 of 41392, the first of the shared run of nine.
        QCOMPARE(b.question_table[1].question_text, i.question_table[198].question_text);
        // Adding U+00A0 to the 41507 twin's explanation must give 41392's record 200 exactly, so
        // every other character of the two loads agrees.
        QCOMPARE(b.question_table[3].explanation + QChar(0x00A0), i.question_table[200].explanation);

        FakeProgram agent(QStringLiteral("43749"));
        agent.s().app_dir = app_dir();
        select_question_bank(*agent);
        const State &a = agent.s();
        // The repeated block: 20-25 and 27-44 are asked again as 52-57 and 59-76.
        for (int r = 20; r <= 44; ++r) {
            // Record 26 is not part of the repeated block, so its would-be twin 58 is not
            // compared.
            if (r == 26)
                continue;
            // Offset 32: record 20 is asked again as 52, and 44 as 76.
            QCOMPARE(a.question_table[r + 32].question_text, a.question_table[r].question_text);
            QCOMPARE(a.question_table[r + 32].explanation, a.question_table[r].explanation);
        }
        // Record 26 must contain a run of 27 underscores in its text.
        QVERIFY(a.question_table[26].question_text.contains(QString(27, QLatin1Char('_'))));
        // Record 93 of 43749 repeats record 8 of 41392, a check across two separately loaded
        // banks.
        QCOMPARE(a.question_table[93].question_text, i.question_table[8].question_text);
    }

    // The first networking set, loaded by module name as the quiz options window's exam-option
    // frame loads it (no test id routes to it): header, the reset of records 1-1000 and of the
    // category names, its counts, and the fields of its exercise records.
    void exam_option_bank_TELV_801_1()
    {
        // exam_option_module is 1-based over the three sets. The out-of-range choices 0 and 4 both
        // fall back to the first set.
        QCOMPARE(exam_option_module(1), QStringLiteral("TELV_801_1"));
        QCOMPARE(exam_option_module(2), QStringLiteral("SORVEL_6_1"));
        QCOMPARE(exam_option_module(3), QStringLiteral("TELV_COMBO_1"));
        QCOMPARE(exam_option_module(0), QStringLiteral("TELV_801_1"));
        QCOMPARE(exam_option_module(4), QStringLiteral("TELV_801_1"));
        // The frame's banks, not the dispatcher's: no test id leads to them.
        QCOMPARE(bank_module_for(QStringLiteral("39126")), QString());
        for (const char *module : exam_option_modules)
            for (const BankRoute &route : bank_routes)
                QVERIFY(QLatin1String(route.module) != QLatin1String(module));

        FakeProgram p(QStringLiteral("41392"));
        State &s = p.s();
        s.app_dir = app_dir();
        select_question_bank(*p);            // a first-generation bank, as at start-up
        s.test_id = QStringLiteral("39126"); // what the frame finds
        // Marker values go into records 0 to 1000, both in fields the load resets and in
        // question_id, which it must leave. Each question_id is set to its own index so a moved or
        // renumbered record would show.
        for (int i = 0; i <= 1000; ++i) {
            question_record &r = s.question_table[i];
            r.question_text = QStringLiteral("left over");
            r.answers[6] = QStringLiteral("old answer");
            r.correct[6] = 1;
            r.diagrams[2] = QStringLiteral("old.gif");
            r.exhibits[3] = QStringLiteral("old.txt");
            r.clue = QStringLiteral("old clue");
            r.reference = QStringLiteral("old reference");
            r.tutor_file = QStringLiteral("9");
            r.category = 7;
            r.question_id = static_cast<Integer>(i);
        }
        // Every name from 0 to 150 is marked, so both the unwritten element 0 and the cleared
        // names above the set's 4 can be seen.
        for (int i = 0; i <= 150; ++i)
            s.category_names[i] = QStringLiteral("old name");
        for (int load = 1; load <= 2; ++load) { // loading twice leaves the same values
            load_bank(s, bank_data(exam_option_module(1)));
            // test_id keeps the 39126 set before the load, and part_number matches it.
            QCOMPARE(s.test_id, QStringLiteral("39126"));
            QCOMPARE(s.part_number, QStringLiteral("39126"));
            QCOMPARE(s.test_version, QStringLiteral("5.12"));
            QCOMPARE(s.prod_name, QStringLiteral("TELV: TX0-801 Test #1"));
            QCOMPARE(s.test_title, s.prod_name);
            QCOMPARE(s.contact_email, s.author_email);
            QVERIFY(s.test_description.contains(QStringLiteral("TX0-801")));
            QCOMPARE(int(s.bank_question_count), 204);
            QCOMPARE(int(s.category_count), 4);
            QCOMPARE(int(s.use_categories), -1);
            QCOMPARE(s.category_names[2], QStringLiteral("Implementation and Operarion INTRONET"));
            QCOMPARE(s.category_names[4], QStringLiteral("Simulator Question INTRONET"));
            QCOMPARE(s.category_names[0], QStringLiteral("old name")); // element 0 is never written
            // Names 5 to 150 come back empty: the load clears every name above its own 4
            // categories.
            for (int i = 5; i <= 150; ++i)
                QVERIFY2(s.category_names[i].isEmpty(), qPrintable(QString::number(i)));
        }
        // The reset up to record 1000 and in every record of the bank; texts, types and the
        // engine's fields are never touched by it.
        for (int i : {205, 700, 1000}) {
            const question_record &r = s.question_table[i];
            QCOMPARE(r.question_text, QStringLiteral("left over"));
            QCOMPARE(r.answers[6], QString());
            QCOMPARE(int(r.correct[6]), 0);
            QCOMPARE(r.diagrams[2], QString());
            QCOMPARE(r.exhibits[3], QString());
            QCOMPARE(r.clue, QString());
            QCOMPARE(r.reference, QString());
            QCOMPARE(r.tutor_file, QString());
            // Category 7 is reset to 1 and question_id keeps the index set above, both in record
            // 205 just past the bank and in record 1000.
            QCOMPARE(int(r.category), 1);
            QCOMPARE(int(r.question_id), i);
        }
        // Record 0 keeps its clue: the reset starts at record 1.
        QCOMPARE(s.question_table[0].clue, QStringLiteral("old clue"));

        // Counts of the set.
        int per_category[5] = {}, singles = 0, multis = 0, fills = 0, markers = 0, pictures = 0, lessons = 0,
            references = 0, clues = 0;
        // per_category is indexed directly by the category number 1 to 4, so its slot 0 stays
        // unused.
        for (int i = 1; i <= 204; ++i) {
            const question_record &r = s.question_table[i];
            QVERIFY2(r.category >= 1 && r.category <= 4, qPrintable(QString::number(i)));
            ++per_category[r.category];
            singles += r.question_type == QLatin1String("single_answer");
            multis += r.question_type == QLatin1String("multi_answer");
            fills += r.question_type == QLatin1String("fill_in_the_blank");
            // exercise::is_marker sorts diagrams[1] into exercise markers and pictures. A
            // non-empty name that is not a marker counts as a picture.
            markers += exercise::is_marker(r.diagrams[1]);
            pictures += !r.diagrams[1].isEmpty() && !exercise::is_marker(r.diagrams[1]);
            lessons += !r.tutor_file.isEmpty();
            references += !r.reference.isEmpty();
            clues += !r.clue.isEmpty();
            QVERIFY2(r.diagrams[2].isEmpty() && r.diagrams[3].isEmpty() && r.exhibits[3].isEmpty(), qPrintable(QString::number(i)));
            for (int j = 1; j <= 6; ++j)
                QVERIFY2(!(r.answers[j].isEmpty() && r.correct[j]), "a flag on an empty slot");
            // A picture must be listed in the media folder under exactly its stored name, letter
            // case included. The fileName comparison also fails for a name that has a folder part.
            if (!r.diagrams[1].isEmpty() && !exercise::is_marker(r.diagrams[1])) // pictures under their exact names
                QVERIFY2(QFileInfo(s.media_folder + r.diagrams[1]).fileName() == r.diagrams[1] &&
                             QDir(s.media_folder).entryList().contains(r.diagrams[1]),
                         qPrintable(r.diagrams[1]));
        }
        // The per-category counts add up to the set's 204 records: 21 + 60 + 110 + 13.
        QCOMPARE(per_category[1], 21);
        QCOMPARE(per_category[2], 60);
        QCOMPARE(per_category[3], 110);
        QCOMPARE(per_category[4], 13);
        // 161 + 42 + 1 = 204, so every record has one of the three question types.
        QCOMPARE(singles, 161);
        QCOMPARE(multis, 42);
        QCOMPARE(fills, 1);
        QCOMPARE(markers, 16);
        QCOMPARE(pictures, 10);
        QCOMPARE(lessons, 36);
        QCOMPARE(references, 132);
        QCOMPARE(clues, 11);
        // Record 113's picture ends in upper-case ".GIF", which the case-sensitive listing check
        // above must find as stored.
        QVERIFY(s.question_table[113].diagrams[1].endsWith(QStringLiteral(".GIF")));
        QVERIFY(QFile::exists(s.media_folder + s.question_table[71].exhibits[1]));

        // The exercise records.
        const question_record &dnd = s.question_table[28];
        // A drag-and-drop record: answers[1] holds the exercise number and answers[2] stays empty.
        QCOMPARE(dnd.diagrams[1], QStringLiteral("xxxdnd"));
        QCOMPARE(dnd.answers[1], QStringLiteral("10"));
        QCOMPARE(dnd.answers[2], QString());
        QVERIFY(dnd.reference.startsWith(QStringLiteral("http://")));
        QCOMPARE(int(dnd.category), 3);
        QCOMPARE(s.question_table[163].answers[1], QStringLiteral("11"));
        // A lab record: answers[1] names the lab file, and slot 1 carries a flag.
        const question_record &lab = s.question_table[131];
        QCOMPARE(lab.diagrams[1], QStringLiteral("xxxmssim"));
        QCOMPARE(lab.answers[1], QStringLiteral("net-a.lab"));
        QCOMPARE(int(lab.correct[1]), 1);
        // A simulator record: exhibits[2] names the lab the simulator starts with, and the answers
        // hold key=value settings.
        const question_record &hosts = s.question_table[125];
        QCOMPARE(hosts.diagrams[1], QStringLiteral("xxsim"));
        QCOMPARE(hosts.exhibits[1], QString());
        QCOMPARE(hosts.exhibits[2], QStringLiteral("basicip"));
        QCOMPARE(hosts.answers[2], QStringLiteral("host_hosta1=192.0.2.11"));
        // The text keeps the typographic right quote U+201D, and its length of 558 characters pins
        // the whole text.
        QVERIFY(hosts.question_text.contains(QChar(0x201D)));
        QCOMPARE(hosts.question_text.size(), 558);
        // The clue spans several lines joined by CR LF and has no line end after its last line.
        QVERIFY(hosts.clue.contains(QStringLiteral("\r\n")) && !hosts.clue.endsWith(QStringLiteral("\r\n")));
        QCOMPARE(s.question_table[149].answers[2], QStringLiteral("s0_ip_address_and_subnet_mask=192.0.2.9 255.255.255.252"));
        QCOMPARE(s.question_table[153].answers[3], QStringLiteral("[e0_shutdown_state] false"));
        QCOMPARE(s.question_table[3].clue, QString());
        // The same record writes "<" literally in its clue but as the entity &lt; in its
        // explanation, and both forms are kept.
        QVERIFY(s.question_table[18].clue.contains(QLatin1Char('<'))); // the transcript keeps "<" as it is
        QVERIFY(s.question_table[18].explanation.contains(QStringLiteral("&lt;address&gt;")));
        // These are the 13 simulator records that TestBankExercises also counts for this set. None
        // has a correct flag, a reference or a lesson.
        for (int i : {3, 18, 125, 149, 150, 151, 152, 153, 154, 155, 156, 157, 178}) {
            const question_record &r = s.question_table[i];
            QCOMPARE(r.diagrams[1], QStringLiteral("xxsim"));
            QCOMPARE(r.question_type, QStringLiteral("single_answer"));
            QCOMPARE(int(grading::count_correct(r)), 0);
            QCOMPARE(r.reference, QString());
            QCOMPARE(r.tutor_file, QString());
            QCOMPARE(int(r.category), i == 178 ? 3 : 4);
        }
        // The telling records.
        QCOMPARE(s.question_table[132].question_type, QStringLiteral("multi_answer"));
        QCOMPARE(int(grading::count_correct(s.question_table[132])), 1);
        QCOMPARE(int(s.question_table[132].correct[2]), 1);
        // Record 53 carries five flags.
        QCOMPARE(int(grading::count_correct(s.question_table[53])), 5);
        QCOMPARE(s.question_table[168].question_type, QStringLiteral("fill_in_the_blank"));
        // Records 19 and 148 share both their question and their explanation.
        QCOMPARE(s.question_table[19].question_text, s.question_table[148].question_text);
        QCOMPARE(s.question_table[19].explanation, s.question_table[148].explanation);
        QCOMPARE(s.question_table[111].question_text, s.question_table[112].question_text);
        // The answer holds exactly one "&": the ampersand is neither doubled nor turned into an
        // entity.
        QCOMPARE(s.question_table[1].answers[4].count(QLatin1Char('&')), 1);
        // A run of four blanks inside a reference is kept, so runs of blanks are not collapsed.
        QVERIFY(s.question_table[38].reference.contains(QStringLiteral("    ")));
        QCOMPARE(int(s.question_table[197].category), 4);
    }

    // The second set, loaded by the frame's second option after the first: the test keeps its id and
    // part number (the set writes neither), while the version, description, categories and records change.
    void exam_option_bank_SORVEL_6_1()
    {
        FakeProgram p(QStringLiteral("41392"));
        State &s = p.s();
        s.app_dir = app_dir();
        select_question_bank(*p); // a first-generation bank, as at start-up
        // The first set is loaded before the second, as the frame's options do, so its test id and
        // title are in place for the second set to leave.
        load_bank(s, bank_data(exam_option_module(1)));
        QCOMPARE(s.test_version, QStringLiteral("5.12"));
        const QString title = s.prod_name;
        s.part_number = QStringLiteral("part before"); // whatever the load finds there, it leaves
        for (int load = 1; load <= 2; ++load) {
            load_bank(s, bank_data(exam_option_module(2)));
            QCOMPARE(s.test_id, QStringLiteral("39126"));
            QCOMPARE(s.part_number, QStringLiteral("part before"));
            QCOMPARE(s.test_version, QStringLiteral("5.11"));
            // prod_name and test_title stay the first set's title captured before the loads.
            QCOMPARE(s.prod_name, title);
            QCOMPARE(s.test_title, title);
            QCOMPARE(s.test_description, QStringLiteral("Database for SORVEL."));
            QCOMPARE(s.contact_email, s.author_email);
            QCOMPARE(int(s.bank_question_count), 188);
            QCOMPARE(int(s.category_count), 5);
            QCOMPARE(int(s.use_categories), -1);
            QCOMPARE(s.category_names[1], QStringLiteral("Planning and Design SORVEL"));
            QCOMPARE(s.category_names[5], QStringLiteral("Simulator Question SORVEL"));
            for (int i = 6; i <= 150; ++i)
                QVERIFY2(s.category_names[i].isEmpty(), qPrintable(QString::number(i)));
        }

        // Counts of the set.
        int per_category[6] = {}, singles = 0, multis = 0, fills = 0, sims = 0, dnds = 0, pictures = 0, files = 0,
            lessons = 0, references = 0, clues = 0, flags = 0;
        for (int i = 1; i <= 188; ++i) {
            const question_record &r = s.question_table[i];
            // at is the record number as text, used as the failure message of each QVERIFY2.
            const QByteArray at = QByteArray::number(i);
            QVERIFY2(r.category >= 1 && r.category <= 5, at);
            ++per_category[r.category];
            singles += r.question_type == QLatin1String("single_answer");
            multis += r.question_type == QLatin1String("multi_answer");
            fills += r.question_type == QLatin1String("fill_in_the_blank");
            sims += r.diagrams[1] == QLatin1String("xxsim");
            dnds += r.diagrams[1] == QLatin1String("xxxdnd");
            pictures += !r.diagrams[1].isEmpty() && !exercise::is_marker(r.diagrams[1]);
            files += r.exhibits[1].contains(QStringLiteral(".txt"));
            // Lessons occur only in records 1 to 86.
            QVERIFY2(r.tutor_file.isEmpty() || i <= 86, at);
            lessons += !r.tutor_file.isEmpty();
            references += !r.reference.isEmpty();
            clues += !r.clue.isEmpty();
            flags += grading::count_correct(r);
            QVERIFY2(r.diagrams[2].isEmpty() && r.diagrams[3].isEmpty(), at);
            for (int j = 1; j <= 6; ++j)
                QVERIFY2(!(r.answers[j].isEmpty() && r.correct[j]), "a flag on an empty slot");
            // Checks the diagram (only when j is 1) and the three exhibits. A name with a dot
            // counts as a file and must be listed in the media folder exactly as stored.
            for (int j = 1; j <= 3; ++j) // media under their exact names
                for (const QString &name : {j == 1 ? r.diagrams[1] : QString(), r.exhibits[j]})
                    if (name.contains(QLatin1Char('.')))
                        QVERIFY2(QDir(s.media_folder).entryList().contains(name), qPrintable(name));
        }
        // Categories 1 to 5 hold 45, 39, 27, 56 and 21 records, which add up to 188.
        QCOMPARE(QList<int>(per_category + 1, per_category + 6), QList<int>({45, 39, 27, 56, 21}));
        // 157 + 20 + 11 = 188, so every record has one of the three types.
        QCOMPARE(singles, 157);
        QCOMPARE(multis, 20);
        QCOMPARE(fills, 11);
        QCOMPARE(sims, 22);
        QCOMPARE(dnds, 6);
        QCOMPARE(pictures, 11);
        QCOMPARE(files, 5);
        QCOMPARE(lessons, 37);
        QCOMPARE(references, 108);
        QCOMPARE(clues, 30);
        QCOMPARE(flags, 221);

        // The exercise records.
        for (int i = 1; i <= 188; ++i) {
            const question_record &r = s.question_table[i];
            if (r.diagrams[1] != QLatin1String("xxsim"))
                continue;
            // Simulator records sit in category 5, except 162 in category 4. Record 162 is also
            // the one with no clue.
            QCOMPARE(int(r.category), i == 162 ? 4 : 5);
            QCOMPARE(r.question_type, QLatin1String(i == 122 ? "multi_answer" : "single_answer"));
            QCOMPARE(r.exhibits[2], QLatin1String(i == 154 ? "basicip" : ""));
            QCOMPARE(r.clue.isEmpty(), i == 162);
            QCOMPARE(r.reference, QString());
        }
        // The setting keeps a blank after "=": "rip_enabled= " is 13 characters.
        QCOMPARE(s.question_table[154].answers[1].left(13), QStringLiteral("rip_enabled= "));
        // Record 162 has flags on both of its first two slots.
        QCOMPARE(int(s.question_table[162].correct[1] + s.question_table[162].correct[2]), 2);
        // Each row gives a record, its exercise number in answers[1] and its category. The numbers
        // 6, 1, 2, 3, 4, 5 cover all six drag-and-drop records counted above.
        const int numbers[][3] = {{152, 6, 1}, {165, 1, 2}, {166, 2, 3}, {167, 3, 4}, {168, 4, 4}, {169, 5, 4}};
        for (const auto &[record, number, category] : numbers) {
            const question_record &r = s.question_table[record];
            QCOMPARE(r.diagrams[1], QStringLiteral("xxxdnd"));
            QCOMPARE(r.answers[1], QString::number(number));
            QCOMPARE(r.answers[2], QString());
            QCOMPARE(int(r.category), category);
        }

        // The telling records, as the engine shows and grades them.
        question_record r9 = s.question_table[9]; // single_answer, two flags: check boxes, both must be marked
        QCOMPARE(r9.question_type, QStringLiteral("single_answer"));
        // Two flags make the second argument 0 rather than -1, and question_kind answers Check_Box
        // for this single_answer record.
        QCOMPARE(grading::question_kind(-1, grading::count_correct(r9) == 1 ? -1 : 0, r9), QStringLiteral("Check_Box"));
        QString given;
        // Marking both flagged slots, 4 and 6, grades 1 (right). Clearing slot 6 grades 99
        // (wrong), so a partly marked answer does not pass.
        r9.selected[4] = r9.selected[6] = 1;
        QCOMPARE(grading::grade_marks(r9, s.question_table[9], given), Integer(1));
        r9.selected[6] = 0;
        QCOMPARE(grading::grade_marks(r9, s.question_table[9], given), Integer(99));
        QCOMPARE(s.question_table[109].question_type, QStringLiteral("multi_answer"));
        QCOMPARE(int(grading::count_correct(s.question_table[109])), 1);
        QCOMPARE(int(s.question_table[109].correct[2]), 1);
        QCOMPARE(int(grading::count_answers(s.question_table[163])), 3);
        QCOMPARE(int(s.question_table[163].correct[1]), 1);
        question_record r79 = s.question_table[79];
        // grade_fill_in accepts outer blanks and a different letter case in the typed answer.
        QCOMPARE(grading::grade_fill_in(r79, QStringLiteral("  ROUTING rip ")), Integer(1));
        question_record r32 = s.question_table[32];
        QCOMPARE(int(grading::count_answers(r32)), 5);
        // Record 32 lists five accepted answers. One of them grades 1, and a neighbouring address
        // not among them grades 99.
        QCOMPARE(grading::grade_fill_in(r32, QStringLiteral("192.0.2.4")), Integer(1));
        QCOMPARE(grading::grade_fill_in(r32, QStringLiteral("192.0.2.7")), Integer(99));
        QCOMPARE(s.question_table[32].tutor_file, QStringLiteral("58-59"));
        // Exact lengths pin long texts without quoting them.
        QCOMPARE(s.question_table[120].question_text.size(), 696);
        QCOMPARE(s.question_table[120].answers[2].size(), 313);
        QCOMPARE(s.question_table[160].question_text.size(), 26);
        QCOMPARE(s.question_table[16].explanation.size(), 2025);
        QCOMPARE(s.question_table[48].explanation.size(), 66);
        // Shared explanations and clues are held in full by each record that uses them.
        QCOMPARE(s.question_table[159].explanation, s.question_table[160].explanation);
        for (int r : {171, 172, 173})
            QCOMPARE(s.question_table[r].explanation, s.question_table[170].explanation);
        for (int r : {174, 178, 182, 186})
            QCOMPARE(s.question_table[r].clue, s.question_table[170].clue);
        QCOMPARE(s.question_table[99].clue.size(), 8);
        QVERIFY(s.question_table[146].clue.startsWith(QStringLiteral("http://")));
        QCOMPARE(s.question_table[146].reference, QString());
        QCOMPARE(s.question_table[138].exhibits[3], s.question_table[139].exhibits[3]);
    }

    // The combined set: the two sets' records as they stand there, the second set's categories raised by
    // 4, under the test id and part number the first set wrote.
    void exam_option_bank_TELV_COMBO_1()
    {
        // Three separate States: the two sets loaded alone, used as references, and s, which gets
        // the combined set.
        auto first = std::make_unique<State>(), second = std::make_unique<State>(), s = std::make_unique<State>();
        load_bank(*first, bank_data(exam_option_module(1)));
        load_bank(*second, bank_data(exam_option_module(2)));
        // s gets the first set before the combined one, as the frame would have loaded it.
        load_bank(*s, bank_data(exam_option_module(1)));
        for (int load = 1; load <= 2; ++load) {
            load_bank(*s, bank_data(exam_option_module(3)));
            QCOMPARE(s->test_id, QStringLiteral("39126"));
            QCOMPARE(s->part_number, QStringLiteral("39126"));
            QCOMPARE(s->test_version, QStringLiteral("5.11"));
            QCOMPARE(s->prod_name, first->prod_name);
            QCOMPARE(s->test_title, first->prod_name);
            QCOMPARE(s->test_description, QStringLiteral("Combo database of 39126 and 39172 databases for the TELV exam."));
            QCOMPARE(s->contact_email, first->contact_email);
            // 392 = 204 + 188 records and 9 = 4 + 5 categories.
            QCOMPARE(int(s->bank_question_count), 392);
            QCOMPARE(int(s->category_count), 9);
            QCOMPARE(int(s->use_categories), -1);
        }
        QSet<QString> names;
        for (int c = 1; c <= 9; ++c) {
            // Names 1 to 4 are the first set's, and names 5 to 9 are the second set's names 1 to
            // 5.
            QCOMPARE(s->category_names[c], c <= 4 ? first->category_names[c] : second->category_names[c - 4]);
            names.insert(vb::lcase(vb::trim(s->category_names[c])));
        }
        // After trimming and lower-casing, the nine names are all distinct, so no two categories
        // of the sets coincide.
        QCOMPARE(names.size(), 9);
        QVERIFY(s->category_names[10].isEmpty());
        for (int r = 1; r <= 204; ++r)
            QVERIFY2(s->question_table[r] == first->question_table[r], qPrintable(QString::number(r)));
        int markers = 0;
        for (int r = 1; r <= 188; ++r) {
            question_record want = second->question_table[r];
            // Second-set record r sits at 204 + r with its category raised by 4: record 152 lands
            // at 356.
            want.category += 4;
            QVERIFY2(s->question_table[204 + r] == want, qPrintable(QString::number(204 + r)));
        }
        for (int r = 1; r <= 392; ++r)
            markers += exercise::is_marker(s->question_table[r].diagrams[1]);
        // 44 is the first set's 16 markers plus 28 from the second set's records.
        QCOMPARE(markers, 44);
        QCOMPARE(s->question_table[356].answers[1], second->question_table[152].answers[1]);
        // Record 366 is the second set's 162, whose category 4 plus 4 gives 8.
        QCOMPARE(int(s->question_table[366].category), 8);

        // Switching on: the first set leaves the combined texts above its count; the second set's five
        // categories replace the nine.
        load_bank(*s, bank_data(exam_option_module(1)));
        // Records 205 to 392 keep the combined set's texts and types, which are the second set's.
        // The reset still empties their answers and clues and sets category 1.
        QCOMPARE(int(s->bank_question_count), 204);
        for (int r : {205, 300, 392}) {
            const question_record &q = s->question_table[r];
            QCOMPARE(q.question_text, second->question_table[r - 204].question_text);
            QCOMPARE(q.question_type, second->question_table[r - 204].question_type);
            QCOMPARE(q.answers[1], QString());
            QCOMPARE(q.clue, QString());
            QCOMPARE(int(q.category), 1);
        }
        for (int c = 5; c <= 9; ++c)
            QCOMPARE(s->category_names[c], QString());
        // The switch goes through the combined set again, so the second set must clear names 6 to
        // 9 that the nine categories filled.
        load_bank(*s, bank_data(exam_option_module(3)));
        load_bank(*s, bank_data(exam_option_module(2)));
        QCOMPARE(int(s->bank_question_count), 188);
        QCOMPARE(int(s->category_count), 5);
        for (int c = 6; c <= 9; ++c)
            QCOMPARE(s->category_names[c], QString());
        QCOMPARE(s->question_table[1], second->question_table[1]);
    }

    // One row per second-generation bank: test id, record count, category count, total flags,
    // product name and the name of the last category.
    void every_second_generation_bank_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("categories");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("lastCategory");
        QTest::newRow("43852") << "43852" << 211 << 6 << 285 << "Vantor KPX Advanced Admin and Implementation #1"
                               << "Options";
        QTest::newRow("43857") << "43857" << 222 << 5 << 302 << "Vantor KPX Admin and Implementation Test #1"
                               << "Review of Enterprise Management Concepts";
    }
    // The generation-B contract on the embedded banks: the whole table and every category name are
    // reset first, the engine's own fields survive, records beyond the bank keep their texts.
    void every_second_generation_bank()
    {
        QFETCH(QString, id);
        QFETCH(int, count);
        QFETCH(int, categories);
        QFETCH(int, flags);
        QFETCH(QString, title);
        QFETCH(QString, lastCategory);
        FakeProgram p(id);
        State &s = p.s();
        s.app_dir = app_dir();
        // Every field of records 0 to 1000 is marked. This covers the engine's own fields
        // (question_id, quiz_group, result, selected, typed_answer, answers_shuffled), which the
        // load must leave.
        for (int i = 0; i <= 1000; ++i) {
            question_record &r = s.question_table[i];
            r.question_text = QStringLiteral("left over");
            r.explanation = QStringLiteral("old explanation");
            r.question_type = QStringLiteral("old type");
            for (int j = 0; j <= 6; ++j) {
                r.answers[j] = QStringLiteral("old answer");
                r.correct[j] = 1;
            }
            for (int j = 0; j <= 3; ++j) {
                r.diagrams[j] = QStringLiteral("old diagram");
                r.exhibits[j] = QStringLiteral("old exhibit");
            }
            r.clue = r.reference = r.tutor_file = QStringLiteral("old");
            r.category = 9;
            r.question_id = static_cast<Integer>(i);
            r.quiz_group = 2;
            r.result = 2;
            r.selected[3] = 1;
            r.typed_answer = QStringLiteral("typed");
            r.answers_shuffled = 1;
        }
        for (int i = 0; i <= 150; ++i)
            s.category_names[i] = QStringLiteral("old name");
        select_question_bank(*p);

        QCOMPARE(s.test_id, id);
        QCOMPARE(s.part_number, id);
        QCOMPARE(s.test_version, QStringLiteral("5.12"));
        QCOMPARE(s.prod_name, title);
        QCOMPARE(s.test_title, title);
        QVERIFY(s.test_description.startsWith(QStringLiteral("Covers objectives for the Halmer Dynamics Vantor KPX ")));
        QCOMPARE(s.contact_email, s.author_email);
        QCOMPARE(int(s.bank_question_count), count);
        QCOMPARE(int(s.category_count), categories);
        QCOMPARE(int(s.use_categories), -1);
        // The last category name checks that the list ends where the bank says.
        QCOMPARE(s.category_names[categories], lastCategory);
        for (int i = categories + 1; i <= 150; ++i)
            QCOMPARE(s.category_names[i], QString());
        QCOMPARE(s.category_names[0], QStringLiteral("old name")); // element 0 is never written

        int written_flags = 0;
        for (int i = 1; i <= 1000; ++i) {
            const question_record &r = s.question_table[i];
            const QByteArray at = QByteArray::number(i);
            // the engine's own fields, in and beyond the bank
            QVERIFY2(r.question_id == i && r.quiz_group == 2 && r.result == 2 && r.selected[3] == 1 &&
                         r.typed_answer == QLatin1String("typed") && r.answers_shuffled == 1, at);
            // Diagrams, exhibits and lessons come back empty in every record, inside the bank and
            // past it.
            for (int j = 1; j <= 3; ++j)
                QVERIFY2(r.diagrams[j].isEmpty() && r.exhibits[j].isEmpty(), at);
            QVERIFY2(r.tutor_file.isEmpty(), at);
            if (i <= count) {
                // k counts the filled answer slots from 1 up to the first empty one. The answers
                // must be contiguous, number at least two, and carry flags only in the filled
                // slots.
                int k = 0;
                while (k < 6 && !r.answers[k + 1].isEmpty())
                    ++k;
                QVERIFY2(k >= 2, at);
                for (int j = 1; j <= 6; ++j) {
                    QVERIFY2(j <= k ? !vb::trim(r.answers[j]).isEmpty() : r.answers[j].isEmpty(), at);
                    QVERIFY2(j <= k || r.correct[j] == 0, at);
                    written_flags += r.correct[j];
                }
                QVERIFY2(r.category >= 1 && r.category <= categories, at);
                // Written question texts hold no CR: these banks give line breaks in their HTML
                // form.
                QVERIFY2(r.question_text != QLatin1String("left over") && !r.question_text.contains(QLatin1Char('\r')), at);
            } else {
                // beyond the bank: only the reset
                for (int j = 1; j <= 6; ++j)
                    QVERIFY2(r.answers[j].isEmpty() && r.correct[j] == 0, at);
                QVERIFY2(r.clue.isEmpty() && r.reference.isEmpty() && r.category == 1, at);
                // Past the bank, texts, explanations and types keep their markers: the reset
                // touches answers, flags, clue, reference and category only.
                QVERIFY2(r.question_text == QLatin1String("left over") && r.explanation == QLatin1String("old explanation") &&
                             r.question_type == QLatin1String("old type"), at);
            }
        }
        // The flags counted over the bank's records must match the row's total exactly.
        QCOMPARE(written_flags, flags);
        const question_record &r0 = s.question_table[0]; // record 0 is never touched
        QCOMPARE(r0.answers[1], QStringLiteral("old answer"));
        QCOMPARE(r0.category, Integer(9));
    }

    void telling_values_of_43852_and_43857()
    {
        FakeProgram cue(QStringLiteral("43852"));
        cue.s().app_dir = app_dir();
        select_question_bank(*cue);
        const State &c = cue.s();
        // A category name with a bare "&" is kept as it stands.
        QCOMPARE(c.category_names[4], QStringLiteral("Worldview & COR"));
        // the fill-in term in three letter cases, all flagged
        const question_record &fill = c.question_table[15];
        QCOMPARE(fill.question_type, QStringLiteral("fill_in_the_blank"));
        // The fill-in record lists the term in three letter cases, so each case is accepted as an
        // answer.
        QCOMPARE(QStringList({fill.answers[1], fill.answers[2], fill.answers[3]}), QStringList({"LOGS", "logs", "Logs"}));
        QCOMPARE(fill.correct[1] + fill.correct[2] + fill.correct[3], 3);
        // HTML texts exactly: line breaks as <br>, signs as entities, no bare "&"
        QCOMPARE(c.question_table[50].question_text.count(QStringLiteral("<br>")), 2);
        QCOMPARE(c.question_table[88].explanation.count(QStringLiteral("<br>")), 15);
        QCOMPARE(c.question_table[23].explanation.size(), 600);
        QVERIFY(c.question_table[208].answers[3].contains(QStringLiteral(" &gt; ")));
        QVERIFY(c.question_table[104].explanation.contains(QStringLiteral("&lt;")));
        QVERIFY(c.question_table[1].explanation.contains(QChar(0x2019)));
        QVERIFY(c.question_table[43].explanation.endsWith(QLatin1Char('"')));
        QCOMPARE(c.question_table[132].reference.size(), 94);
        // Record 184's explanation ends with the text of its second answer.
        QVERIFY(c.question_table[184].explanation.endsWith(c.question_table[184].answers[2]));
        // a question with two keys says how many to choose
        const question_record &two = c.question_table[178];
        QVERIFY(two.question_text.endsWith(QStringLiteral("(Choose two.)")));
        // Exactly two flags, matching the "(Choose two.)" the text asks for.
        QCOMPARE(two.correct[1] + two.correct[2] + two.correct[3] + two.correct[4] + two.correct[5] + two.correct[6], 2);
        for (int r : {26, 31, 42, 47})
            QVERIFY(c.question_table[r].question_text.startsWith(QLatin1Char(' ')));
        QCOMPARE(c.question_table[31], c.question_table[47]); // equal in every field

        FakeProgram admin(QStringLiteral("43857"));
        admin.s().app_dir = app_dir();
        select_question_bank(*admin);
        const State &a = admin.s();
        // Reference 46 is the one that keeps CR LF line ends rather than <br>.
        QCOMPARE(a.question_table[46].reference.count(QStringLiteral("\r\n")), 2); // the one CR LF reference
        QCOMPARE(a.question_table[149].answers[5], QStringLiteral("&"));
        QCOMPARE(QStringList({a.question_table[30].answers[1], a.question_table[30].answers[2], a.question_table[30].answers[3]}),
                 QStringList({"processor", "PROCESSOR", "Processor"}));
        QCOMPARE(a.question_table[10].reference, QString());
        QCOMPARE(a.question_table[10].exhibits[1], QString());
        for (int r : {8, 217, 218})
            QCOMPARE(a.question_table[r].category, Integer(5));
        QCOMPARE(a.question_table[3].explanation.size(), 1028);

        // The second editions keep their first editions' texts, in the HTML form.
        FakeProgram basics(QStringLiteral("41507"));
        basics.s().app_dir = app_dir();
        select_question_bank(*basics);
        const State &b = basics.s();
        // The second editions hold the first editions' texts with CR LF turned into <br>. Record
        // 21 of 41507 reappears as record 14 of 43857.
        QCOMPARE(a.question_table[14].question_text, QString(b.question_table[21].question_text).replace(QStringLiteral("\r\n"), QStringLiteral("<br>")));
        QCOMPARE(a.question_table[3].explanation, QString(b.question_table[3].explanation).replace(QStringLiteral("\r\n"), QStringLiteral("<br>")));
        // ">" must become &gt; before CR LF becomes <br>, or the ">" of every new <br> would be
        // escaped as well.
        QCOMPARE(a.question_table[190].explanation, QString(b.question_table[198].explanation)
                                                          .replace(QStringLiteral(">"), QStringLiteral("&gt;"))
                                                          .replace(QStringLiteral("\r\n"), QStringLiteral("<br>")));
        FakeProgram agent(QStringLiteral("43749"));
        agent.s().app_dir = app_dir();
        select_question_bank(*agent);
        // Record 1 of 43852 asks the same question as record 1 of 43749.
        QCOMPARE(c.question_table[1].question_text, agent.s().question_table[1].question_text);
    }

    void second_load_of_a_second_generation_bank()
    {
        FakeProgram p(QStringLiteral("43852"));
        State &s = p.s();
        s.app_dir = app_dir();
        select_question_bank(*p);
        question_record &r = s.question_table[13]; // two answers
        const question_record before = r;
        // Swapped answers and flags, a stray third answer and a stray category name: the reload
        // must restore the bank's order and clear both strays.
        std::swap(r.answers[1], r.answers[2]);
        std::swap(r.correct[1], r.correct[2]);
        r.answers[3] = QStringLiteral("stray");
        r.correct[3] = 1;
        // question_id, quiz_group and answers_shuffled are engine fields and must survive the
        // reload.
        r.question_id = 13;
        r.quiz_group = 1;
        r.answers_shuffled = 1;
        s.category_names[7] = QStringLiteral("stray");
        s.bank_question_count = 208; // start-up's rounding
        select_question_bank(*p);
        QCOMPARE(r.answers[1], before.answers[1]);
        QCOMPARE(r.answers[2], before.answers[2]);
        QCOMPARE(r.correct[1], before.correct[1]);
        QCOMPARE(r.answers[3], QString()); // the reset empties the slots the record does not write
        QCOMPARE(r.correct[3], Integer(0));
        QCOMPARE(int(r.question_id), 13);
        QCOMPARE(int(r.quiz_group), 1);
        QCOMPARE(int(r.answers_shuffled), 1);
        QCOMPARE(s.category_names[7], QString());
        // The reload writes the bank's own count, 211, over the 208 left there.
        QCOMPARE(int(s.bank_question_count), 211);
    }

    void second_load_restores_answers_and_keeps_engine_fields()
    {
        FakeProgram p(QStringLiteral("41392"));
        State &s = p.s();
        s.app_dir = app_dir();
        select_question_bank(*p);
        const question_record before = s.question_table[10];
        question_record &r = s.question_table[10];
        // Slots 1 and 6 are swapped with their flags, and the engine fields are set to values the
        // reload must keep.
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
        // The bank's count, 206, replaces the 204 set before the reload.
        QCOMPARE(int(s.bank_question_count), 206);
    }
};

QTEST_GUILESS_MAIN(TestRealBanks)
#include "TestRealBanks.moc"
