#include "FileContents.h"
#include "FullDisk.h"
#include "Permissions.h"
#include "PickAQuizFixture.h"
#include "ProgramTexts.h"
#include "TempFolder.h"
#include "engine/quest.h"
#include "platform/Files.h"
#include "quiz/ResultsFile.h"
#include "quiz/finalscore.h"
#include "rules/HistoryPage.h"

#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace kerav;
using namespace kerav::test;

namespace {

struct Run : OptionsOnScreen {
    void start()
    {
        options->which_quiz[1]->click();
        options->Command1->click();
    }
    void end() { fp->forms().get<quest>().end_the_test(); }
};

} // namespace

class TestQuizEndFiles : public QObject {
    Q_OBJECT
    std::unique_ptr<TempCurrentFolder> folder_;

private slots:
    void init() { folder_ = std::make_unique<TempCurrentFolder>(); }
    void cleanup()
    {
        files::set_write_folder(QString());
        folder_.reset();
    }

    // A history page that is a named pipe used to leave the quiz end waiting for ever behind a
    // black results window; a link to a device filled the memory. The quiz ends, the results file
    // is saved, the page is left alone, and the student is told once which file was not saved and
    // why, with OK alone: saving again cannot help.
    void a_page_that_cannot_be_extended_is_left_alone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::newRow("named pipe") << "pipe" << "is not a regular file";
        QTest::newRow("link to /dev/zero") << "device" << "is a symbolic link, which is never written through";
        QTest::newRow("larger than the cap") << "large" << "is larger than 256 MB";
    }
    void a_page_that_cannot_be_extended_is_left_alone()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        const QString page = QStringLiteral("history.41392.STUDENT.htm");
        if (kind == QLatin1String("pipe"))
            QVERIFY(::mkfifo(QFile::encodeName(page).constData(), 0600) == 0);
        else if (kind == QLatin1String("device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), page));
        else
            put_sparse(page, history_page_cap + 1);
        Run r;
        r.start();
        ::alarm(30); // a quiz end that waits would hang the test
        r.end();
        ::alarm(0);
        QVERIFY(r.fp->forms().get<finalscore>().isVisible());
        QCOMPARE(contents(QStringLiteral("41392.STUDENT.results")).count('\n'), 1000);
        const QFileInfo after(page);
        QCOMPARE(after.isSymLink(), kind == QLatin1String("device"));
        QCOMPARE(after.isFile(), kind == QLatin1String("large"));
        if (kind == QLatin1String("large"))
            QCOMPARE(after.size(), history_page_cap + 1);
        QCOMPARE(r.fp.dialogs->messages.size(), 1);
        QCOMPARE(r.fp.dialogs->messages[0].text,
                 QStringLiteral("Your history page could not be saved: %1 in the folder %2 %3. Your results file was saved.\n\n"
                                "It is left as it is; once it is moved out of the folder, the next quiz saves a new one.")
                     .arg(page, QDir::currentPath(), cause));
        QCOMPARE(r.fp.dialogs->messages[0].style, int(mb::OKOnly | mb::Exclamation));
        const QString log = QString::fromLocal8Bit(contents(QStringLiteral("error.log")));
        QVERIFY2(log.contains(QStringLiteral(" - Path/File access error: ") + QDir::current().absoluteFilePath(page)), qPrintable(log));
        QCOMPARE(log.count(QStringLiteral("\r\n")), 1);
    }

    // The disk is full for the results file while the page is over its cap: both are told in one
    // box, with Retry for the results file; once it is saved the page is not told again.
    void a_full_disk_and_a_page_over_the_cap_are_told_once()
    {
        const QString page = QStringLiteral("history.41392.STUDENT.htm");
        put_sparse(page, history_page_cap + 1);
        Run r;
        r.start();
        auto full = std::make_unique<FileSizeLimit>(4096);
        r.fp.dialogs->answers = {mb::Retry};
        r.fp.dialogs->while_shown = [&] { full.reset(); };
        r.end();
        QCOMPARE(message_texts(*r.fp.dialogs),
                 QStringList{QStringLiteral("Your results file could not be saved: the disk is full.\n"
                                            "Your history page could not be saved: %1 in the folder %2 is larger than 256 MB.\n\n")
                                 .arg(page, QDir::currentPath()) +
                             says::free_some_space(QStringLiteral("it"))});
        QCOMPARE(r.fp.dialogs->messages[0].style, int(mb::RetryCancel | mb::Exclamation));
        QCOMPARE(contents(QStringLiteral("41392.STUDENT.results")).count('\n'), 1000);
        QCOMPARE(QFileInfo(page).size(), history_page_cap + 1);
    }

    // Another copy of the program holds the folder for longer than the page's save waits (ten
    // seconds): the results file is saved, the page waits for Retry, which saves it once the other
    // copy has let go.
    void a_page_held_by_another_copy_is_saved_on_retry()
    {
        Run r;
        r.start();
        auto other_copy = std::make_unique<files::FolderLock>(QDir::currentPath(), 0);
        QVERIFY(other_copy->held());
        r.fp.dialogs->answers = {mb::Retry};
        r.fp.dialogs->while_shown = [&] { other_copy.reset(); };
        r.end();
        QCOMPARE(message_texts(*r.fp.dialogs),
                 QStringList{QStringLiteral("Your history page could not be saved: another copy of the program is saving in the folder %1 "
                                            "and has not finished. Your results file was saved.\n\n"
                                            "Wait a moment, then press Retry, or press Cancel to go on without saving it.")
                                 .arg(QDir::currentPath())});
        QCOMPARE(r.fp.dialogs->messages[0].style, int(mb::RetryCancel | mb::Exclamation));
        const QList<QByteArray> lines = contents(QStringLiteral("history.41392.STUDENT.htm")).split('\n');
        QCOMPARE(lines.size(), 3); // the header, the entry, and the end of the last line
        QVERIFY(lines[1].contains(" - Results:"));
    }

    // What the student is told for each pair of outcomes, and how often: a box with Retry for a
    // failure that saving again can mend, shown again after each Retry; OK alone where it cannot,
    // and a file that cannot be mended is told once, not after each Retry.
    void the_box_after_unsaved_files_data()
    {
        QTest::addColumn<int>("results");
        QTest::addColumn<int>("history");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("saves_again");
        using F = files::Failure;
        const int retry = mb::RetryCancel | mb::Exclamation, ok_only = mb::OKOnly | mb::Exclamation;
        QTest::newRow("both saved") << int(F::None) << int(F::None) << QList<int>{} << QStringList{} << 0 << 0;
        QTest::newRow("results on a full disk, page saved, Retry then Cancel")
            << int(F::DiskFull) << int(F::None) << QList<int>{mb::Retry, mb::Cancel}
            << QStringList(2, QStringLiteral("Your results file could not be saved: the disk is full. Your history page was saved.\n\n"
                                             "Free some space on the disk, then press Retry, or press Cancel to go on without saving it."))
            << retry << 1;
        QTest::newRow("results outside, page saved")
            << int(F::Outside) << int(F::None) << QList<int>{}
            << QStringList{QStringLiteral("Your results file could not be saved: it would lie outside the folder /home/student/kerav. "
                                          "Your history page was saved.\n\n"
                                          "It is left as it is; once it is moved out of the folder, the next quiz saves a new one.")}
            << ok_only << 0;
        QTest::newRow("both outside")
            << int(F::Outside) << int(F::Outside) << QList<int>{}
            << QStringList{QStringLiteral("Your results file and your history page could not be saved: it would lie outside the folder "
                                          "/home/student/kerav.\n\n"
                                          "They are left as they are; once they are moved out of the folder, the next quiz saves new ones.")}
            << ok_only << 0;
        QTest::newRow("a link and a pipe")
            << int(F::SymbolicLink) << int(F::NotRegular) << QList<int>{}
            << QStringList{QStringLiteral("Your results file could not be saved: 41392.STUDENT.results in the folder /home/student/kerav "
                                          "is a symbolic link, which is never written through.\n"
                                          "Your history page could not be saved: history.41392.STUDENT.htm in the folder "
                                          "/home/student/kerav is not a regular file.\n\n"
                                          "They are left as they are; once they are moved out of the folder, the next quiz saves new ones.")}
            << ok_only << 0;
        QTest::newRow("results retried, the linked page told once")
            << int(F::Other) << int(F::SymbolicLink) << QList<int>{mb::Retry, mb::Cancel}
            << QStringList{QStringLiteral("Your results file could not be saved: Input/output error.\n"
                                          "Your history page could not be saved: history.41392.STUDENT.htm in the folder "
                                          "/home/student/kerav is a symbolic link, which is never written through.\n\n"
                                          "Press Retry to try again, or Cancel to go on without saving it."),
                           QStringLiteral("Your results file could not be saved: Input/output error.\n\n"
                                          "Press Retry to try again, or Cancel to go on without saving it.")}
            << retry << 1;
    }
    void the_box_after_unsaved_files()
    {
        QFETCH(int, results);
        QFETCH(int, history);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, texts);
        QFETCH(int, style);
        QFETCH(int, saves_again);
        // Each save fails the same way again: the words alone are under test here.
        const auto written = [](int failure, const QString &name) {
            files::Written w;
            w.failure = static_cast<files::Failure>(failure);
            w.path = QStringLiteral("/home/student/kerav/") + name;
            if (!w.ok())
                w.reason = QStringLiteral("Input/output error");
            return w;
        };
        const QuizFilesSaved saved{written(results, QStringLiteral("41392.STUDENT.results")),
                                   written(history, QStringLiteral("history.41392.STUDENT.htm"))};
        FakeProgram p;
        p.dialogs->answers.assign(answers.begin(), answers.end());
        int saved_again = 0;
        report_unsaved_results(*p, nullptr, saved, [&] {
            ++saved_again;
            return saved;
        });
        QCOMPARE(message_texts(*p.dialogs), texts);
        for (const MessageCall &box : p.dialogs->messages)
            QCOMPARE(box.style, style);
        QCOMPARE(saved_again, saves_again);
        QVERIFY(p.dialogs->answers.empty());
    }

    // A per-user folder that may not be written: the results box says so in the program's words,
    // the log names the permission error, and the earlier files stay as they were.
    void a_folder_that_cannot_be_written_is_named_so()
    {
        const QString folder = QDir::current().absoluteFilePath(QStringLiteral("kerav"));
        QVERIFY(QDir().mkdir(folder));
        const QByteArray results = "an earlier results file\r\n", page = "<html>an earlier page</html>\r\n";
        // Everything in it is read-only but the error log, which can still take its lines.
        for (const auto &[name, text] : {std::pair{QStringLiteral("41392.STUDENT.results"), results},
                                         std::pair{QStringLiteral("history.41392.STUDENT.htm"), page},
                                         std::pair{QStringLiteral("error.log"), QByteArray()}}) {
            const QString path = folder + QLatin1Char('/') + name;
            put(path, text);
            give_to_ordinary_user(path);
            if (name != QLatin1String("error.log"))
                make_read_only(path);
        }
        give_to_ordinary_user(folder);
        ReadOnlyFolder read_only(folder);
        QVERIFY(QDir::setCurrent(folder));
        files::set_write_folder(folder);

        Run r;
        r.start();
        r.fp.dialogs->answers = {mb::Cancel};
        {
            AsOrdinaryUser user;
            r.end();
        }
        QVERIFY(r.fp->forms().get<finalscore>().isVisible());
        QCOMPARE(contents(QStringLiteral("41392.STUDENT.results")), results);
        QCOMPARE(contents(QStringLiteral("history.41392.STUDENT.htm")), page);
        QCOMPARE(r.fp.dialogs->messages.size(), 1);
        QCOMPARE(r.fp.dialogs->messages[0].text,
                 says::neither_file_saved(QStringLiteral("the folder %1 cannot be written").arg(folder)) +
                     QStringLiteral("\n\nMake sure the folder exists and that you may write in it, then press Retry, or press Cancel to go "
                                    "on without saving them."));
        // The number follows the module's label in the log.
        const QStringList lines = error_log_lines();
        // The results window's own testing log could not be written either, for the same reason.
        const QStringList dump = lines.filter(QStringLiteral(" - finalscore form Load() - "));
        QCOMPARE(dump.size(), 2);
        for (const QString &line : dump)
            QVERIFY2(line.endsWith(QStringLiteral(" - finalscore form Load() - finalscore 70 - Permission denied - ")), qPrintable(line));
        const QStringList log = lines.filter(QStringLiteral(" - end_the_test() - "));
        QCOMPARE(log.size(), 2);
        QVERIFY2(log[0].contains(QStringLiteral(" - end_the_test() - quest370 - Permission denied: ") + folder + QStringLiteral("/41392.STUDENT.results")),
                 qPrintable(log[0]));
        QVERIFY2(log[1].contains(QStringLiteral(" - end_the_test() - quest370 - Permission denied: ") + folder + QStringLiteral("/history.41392.STUDENT.htm")),
                 qPrintable(log[1]));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"41392.STUDENT.results", "error.log", "history.41392.STUDENT.htm"}));
    }
};

QTEST_MAIN(TestQuizEndFiles)
#include "TestQuizEndFiles.moc"
