/*
 * Drives the quiz chooser into a real quiz and ends it, then checks which records are asked, how
 * the timer expires, and what the quiz end leaves in files and settings. Each test runs in a fresh
 * temporary current folder that init makes and cleanup removes. Run starts a quiz by clicking a
 * quiz choice and then Command1, and asked() maps each position to its record. The earlier-file
 * helpers let tests check that a failed save keeps old files whole. FileSizeLimit makes the saves
 * fail as on a full disk, and the fake dialogs answer from a queue and can run while_shown while a
 * box is open.
 */
#include "FileContents.h"
#include "FullDisk.h"
#include "PickAQuizFixture.h"
#include "ProgramTexts.h"
#include "engine/UserFolder.h"
#include "engine/quest.h"
#include "platform/Files.h"
#include "rules/Grading.h"
#include "rules/StudentName.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include "TempFolder.h"

#include <QtTest>

using namespace kerav;
using namespace kerav::test;

namespace {

struct Run : OptionsOnScreen {
    // which indexes which_quiz, so 1 is Quiz A and 5 is all questions in the data below.
    void start(int which)
    {
        options->which_quiz[which]->click();
        options->Command1->click();
    }
    // Asks grading::record_index for positions 1 to questions_to_ask. With random questions off,
    // Quiz A gives 51 records that run from 1 to 201.
    QList<int> asked()
    {
        QList<int> out;
        for (int i = 1; i <= s().questions_to_ask; ++i)
            out << grading::record_index(s(), i);
        return out;
    }
};

// The results file and the history page an earlier quiz of the student left.
QByteArray earlier_results()
{
    QByteArray text;
    for (int i = 1; i <= 1000; ++i)
        text += (i % 7 == 0 ? " 1, " : " 0, ") + QByteArray::number(i) + "\r\n";
    put(QStringLiteral("41392.STUDENT.results"), text);
    return text;
}
QByteArray earlier_history_page()
{
    QByteArray text = "<html><center><h2> History Report for STUDENT </h2></center></html>\r\n";
    for (int i = 0; i < 40; ++i)
        text += "<p><b> Quiz B - Results:</b><br> 85%&nbsp;&nbsp;(17/20)&nbsp;&nbsp;-&nbsp;&nbsp;Date: an earlier day</p>\r\n";
    put(QStringLiteral("history.41392.STUDENT.htm"), text);
    return text;
}

} // namespace

class TestQuizRun : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TempCurrentFolder> folder_;
private slots:
    // Every test starts in an empty folder, so results files, history pages and logs from one test
    // never reach another.
    void init() { folder_ = std::make_unique<test::TempCurrentFolder>(); }
    void cleanup() { folder_.reset(); }

    void quiz_choices_on_the_real_bank_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("positions");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // The columns are the quiz choice, the number of positions asked, and the records asked
        // first and last.
        QTest::newRow("Quiz A") << 1 << 51 << 1 << 201;
        QTest::newRow("Quiz B") << 2 << 51 << 2 << 202;
        QTest::newRow("Quiz D") << 4 << 51 << 4 << 204;
        // Both "all questions" and "final exam" ask every record from 1 to 206.
        QTest::newRow("all questions") << 5 << 206 << 1 << 206;
        QTest::newRow("final exam") << 6 << 206 << 1 << 206;
    }
    void quiz_choices_on_the_real_bank()
    {
        QFETCH(int, which);
        QFETCH(int, positions);
        QFETCH(int, first);
        QFETCH(int, last);
        Run r;
        // Random questions is off so the first and last records are fixed and can be compared.
        r.options->random_questions->set_value(0);
        r.start(which);
        // The quest form is loaded, while the chooser is hidden but stays loaded.
        QVERIFY(r.p->forms().is_loaded(QStringLiteral("quest")));
        QVERIFY(!r.options->widget()->isVisible()); // hidden, still loaded
        QVERIFY(r.p->forms().is_loaded(pick_a_quiz::name));
        QCOMPARE(int(r.s().questions_to_ask), positions);
        const QList<int> asked = r.asked();
        QCOMPARE(asked.first(), first);
        QCOMPARE(asked.last(), last);
        QCOMPARE(int(r.s().quiz_position), 1);
        QCOMPARE(int(r.s().current_index), first);
        // Starting the quiz stores the name from the name box under keravtest, stuff.
        QCOMPARE(r.p.settings->get("keravtest", "stuff", "studentname", ""), QStringLiteral("STUDENT"));
    }

    void missed_last_time_reads_the_previous_results()
    {
        // A previous quiz of Quiz A missed records 5 and 9.
        {
            Run first;
            // The first run clears every missed flag from 1 to 1000 except 5 and 9. Its results
            // file therefore marks only those two records as missed.
            first.options->random_questions->set_value(0);
            first.start(1);
            for (int i = 1; i <= 1000; ++i)
                first.s().missed_flags[i] = QStringLiteral("0");
            first.s().missed_flags[5] = QStringLiteral("1");
            first.s().missed_flags[9] = QStringLiteral("1");
            first.p->forms().get<quest>().end_the_test();
            QVERIFY(QFile::exists(QStringLiteral("41392.STUDENT.results")));
        }
        Run next;
        // Asking only the wrong ones reads the results file that the first run left. Random
        // questions is on, yet the order stays 5, 9.
        next.options->askwrong->set_value(1);
        next.options->random_questions->set_value(1);
        next.start(1);
        QCOMPARE(next.asked(), QList<int>({5, 9})); // in quiz order, never shuffled
    }

    void timed_quiz_expires_once()
    {
        Run r;
        r.options->timeron->set_value(1);
        r.options->timeamount->setText(QStringLiteral("1"));
        r.start(1);
        quest &q = r.p->forms().get<quest>();
        QCOMPARE(int(r.s().timed_quiz), 1);
        // One minute less seven seconds leaves 53 seconds, about 0.88 of a minute, and the title
        // shows it as .9.
        r.p.clock->at = r.p.clock->at.addSecs(7);
        q.timer1_timer();
        QVERIFY(q.windowTitle().endsWith(QStringLiteral(" ---  Time Left: .9 min.")));

        // Expiry while the answer window is up waits for it to close.
        r.p.clock->at = r.p.clock->at.addSecs(60);
        // With the answer window loaded, an expired tick shows no box yet.
        r.p->forms().load(QStringLiteral("theanswer"));
        q.timer1_timer();
        QCOMPARE(r.p.dialogs->messages.size(), 0);
        r.p->forms().unload(QStringLiteral("theanswer"));

        // The first tick after the window closes ends the quiz. A second tick adds no further box.
        q.timer1_timer();
        q.timer1_timer(); // a second tick does nothing more
        QCOMPARE(r.p.dialogs->messages.size(), 1);
        QCOMPARE(r.p.dialogs->messages[0].text, QStringLiteral("Time has expired"));
        QCOMPARE(r.p.dialogs->messages[0].title, says::program_title);
        // timed_quiz becomes 99 once the quiz has expired.
        QCOMPARE(int(r.s().timed_quiz), 99);
        QVERIFY(r.p->forms().is_loaded(QStringLiteral("finalscore")));
        QVERIFY(!r.p->forms().is_loaded(QStringLiteral("quest")));
        // Expiry writes no results file and counts no finished test.
        QVERIFY(!QFile::exists(QStringLiteral("41392.STUDENT.results")));
        QCOMPARE(r.p.settings->get("kerav", "41392", "num_times", "none"), QStringLiteral("none"));
    }

    // The quiz ends on a disk that is full: the student's earlier results file and history page stay
    // whole, the student is told once, and each failed file is logged. Cancel leaves them so.
    void quiz_end_on_a_full_disk_keeps_the_earlier_files()
    {
        const QByteArray results = earlier_results(), page = earlier_history_page();
        Run r;
        r.start(1);
        // The single box is answered with Cancel, so no retry is made.
        r.p.dialogs->answers = {mb::Cancel};
        {
            // The limit lives only inside this block, so the files are read back without it.
            FileSizeLimit full(4096); // the results file and the page need more
            r.p->forms().get<quest>().end_the_test();
        }
        QCOMPARE(contents(QStringLiteral("41392.STUDENT.results")), results);
        QCOMPARE(contents(QStringLiteral("history.41392.STUDENT.htm")), page);
        QCOMPARE(r.p.dialogs->messages.size(), 1);
        const MessageCall &told = r.p.dialogs->messages[0];
        QVERIFY2(told.text.startsWith(says::neither_file_saved(QStringLiteral("the disk is full"))), qPrintable(told.text));
        QVERIFY2(told.text.endsWith(QStringLiteral("\n\n") + says::free_some_space(QStringLiteral("them"))), qPrintable(told.text));
        QCOMPARE(told.style, int(mb::RetryCancel | mb::Exclamation));
        const QString log = QString::fromLocal8Bit(contents(QStringLiteral("error.log")));
        QVERIFY2(log.contains(QStringLiteral(" - end_the_test() - quest361 - Disk full: ") + QDir::currentPath() + "/41392.STUDENT.results"),
                 qPrintable(log));
        QVERIFY(log.contains(QStringLiteral(" - end_the_test() - quest361 - Disk full: ") + QDir::currentPath() + "/history.41392.STUDENT.htm"));
        QVERIFY(r.p->forms().is_loaded(QStringLiteral("finalscore"))); // the results are still shown
        // No file ending in a dot and six letters or digits is left in the folder.
        QCOMPARE(QDir().entryList(QDir::Files).filter(QRegularExpression(QStringLiteral("\\.[A-Za-z0-9]{6}$"))), QStringList());
    }

    // Space is freed while the message is open, and Retry saves both, the history entry once.
    void retry_saves_once_there_is_room()
    {
        earlier_results();
        earlier_history_page();
        Run r;
        r.start(1);
        // The limit is held in a unique_ptr so that while_shown can lift it while the box is open.
        // Retry then finds room.
        auto full = std::make_unique<FileSizeLimit>(4096);
        r.p.dialogs->answers = {mb::Retry};
        r.p.dialogs->while_shown = [&] { full.reset(); };
        r.p->forms().get<quest>().end_the_test();
        QCOMPARE(r.p.dialogs->messages.size(), 1);
        const QList<QByteArray> saved = contents(QStringLiteral("41392.STUDENT.results")).split('\n');
        // There are 1000 lines, each ending in a newline, so splitting gives 1001 pieces, the last
        // one empty.
        QCOMPARE(saved.size(), 1001);
        QCOMPARE(saved[0], QByteArray(" 1, 1\r")); // asked and left unanswered: missed
        const QStringList lines = QString::fromLocal8Bit(contents(QStringLiteral("history.41392.STUDENT.htm"))).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.filter(QStringLiteral("Quiz A - Results:")).size(), 1);
        QVERIFY(lines[1].contains(QStringLiteral("Quiz A - Results:")));
    }

    // A per-user folder that cannot be made: nothing the quiz writes lands anywhere else, and the
    // student is told why.
    void unusable_user_folder_sends_no_file_elsewhere()
    {
        // A plain file named blocker makes blocker/kerav impossible to create.
        put(QStringLiteral("blocker"), QByteArray());
        const QString start = QDir::currentPath();
        const QString user_folder = start + QStringLiteral("/blocker/kerav");
        Run r;
        QVERIFY(!enter_user_folder(user_folder).isEmpty());
        r.start(1);
        r.p.dialogs->answers = {mb::Cancel};
        r.p->forms().get<quest>().end_the_test();
        // The write folder is cleared before the folders are listed.
        files::set_write_folder(QString());
        // The starting folder still holds only blocker, and none of the quiz's files appear in the
        // current folder.
        QCOMPARE(QDir(start).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList({"blocker"}));
        for (const QString &f : {QStringLiteral("41392.STUDENT.results"), QStringLiteral("error.log"), QStringLiteral("testing.log"),
                                 QStringLiteral("temp.hist"), QStringLiteral("history.41392.STUDENT.htm")})
            QVERIFY2(!QFileInfo::exists(QDir::current().filePath(f)), qPrintable(QDir::current().filePath(f)));
        QCOMPARE(r.p.dialogs->messages.size(), 1);
        // Only the first line of the box is compared. It names the folder that cannot be written.
        QCOMPARE(r.p.dialogs->messages[0].text.section(QLatin1Char('\n'), 0, 0),
                 says::neither_file_saved(QStringLiteral("the folder %1 cannot be written").arg(user_folder)));
    }

    void finished_tests_count_from_a_sound_number_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("after");
        QTest::newRow("a count") << "5" << "6";
        QTest::newRow("too large to count on") << "1e999" << "1";
        QTest::newRow("infinity") << "inf" << "1";
        QTest::newRow("negative") << "-3" << "1";
        QTest::newRow("a fraction") << "2.7" << "3";
    }
    void finished_tests_count_from_a_sound_number()
    {
        QFETCH(QString, stored);
        QFETCH(QString, after);
        Run r;
        r.p.settings->save("kerav", "41392", "num_times", stored);
        r.start(1);
        r.p->forms().get<quest>().end_the_test();
        QCOMPARE(r.p.settings->get("kerav", "41392", "num_times", ""), after);
    }

    // A name of 300 letters used to name files no file system takes, and nothing was saved.
    void long_typed_name_still_saves_results()
    {
        Run r;
        r.options->txtstudentname->clear();
        // Typing 300 letters leaves only student_name_max_bytes of them in the box.
        QTest::keyClicks(r.options->txtstudentname, QString(300, QLatin1Char('q')));
        QCOMPARE(r.options->txtstudentname->text().size(), student_name_max_bytes);
        r.start(1);
        r.p->forms().get<quest>().end_the_test();
        // The file names use the name in upper case, so the q's become Q's.
        const QString name(student_name_max_bytes, QLatin1Char('Q'));
        QVERIFY(QFileInfo::exists(QStringLiteral("41392.") + name + QStringLiteral(".results")));
        QVERIFY(QFileInfo::exists(QStringLiteral("history.41392.") + name + QStringLiteral(".htm")));
        QCOMPARE(r.p.dialogs->messages.size(), 0);
    }

    void quiz_end_leaves_the_results_window_alone()
    {
        Run r;
        r.start(1);
        r.p->forms().get<quest>().end_the_test();
        // After the quiz end only finalscore is loaded, the finished count is 1, and the history
        // page exists.
        QCOMPARE(r.p->forms().loaded_names(), QStringList({"finalscore"}));
        QCOMPARE(r.p.settings->get("kerav", "41392", "num_times", ""), QStringLiteral("1"));
        QVERIFY(QFile::exists(QStringLiteral("history.41392.STUDENT.htm")));
    }
};

QTEST_MAIN(TestQuizRun)
#include "TestQuizRun.moc"
