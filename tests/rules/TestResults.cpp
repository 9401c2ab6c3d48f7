#include "rules/HistoryPage.h"
#include "rules/Results.h"
#include "rules/State.h"

#include <QTemporaryDir>
#include "TempFolder.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace kerav;

namespace {

// A finished Quiz B of 20 positions over records 2, 6, ..., 78.
std::unique_ptr<State> finished_quiz(int right)
{
    auto s = std::make_unique<State>();
    s->test_id = QStringLiteral("41392");
    s->part_number = s->test_id;
    s->prod_name = QStringLiteral("QV Introduction to Vantor KPX Test #1");
    s->student_name = QStringLiteral("TESTER");
    s->quiz_type = 2;
    s->quiz_stride = 4;
    s->quiz_offset = 2;
    s->questions_to_ask = 20;
    for (int p = 1; p <= 20; ++p) {
        s->quiz_order[p] = static_cast<Integer>(p);
        const int j = (p - 1) * 4 + 2;
        s->question_table[j].question_id = static_cast<Integer>(j);
        s->question_table[j].question_text = QStringLiteral("Question %1").arg(j);
        s->question_table[j].result = p <= right ? 1 : 2;
    }
    s->right_count = static_cast<Integer>(right);
    return s;
}

QStringList file_lines(const QString &name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLocal8Bit(f.readAll()).split(QStringLiteral("\r\n"));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

const QLocale us(QLocale::English, QLocale::UnitedStates);
const QDateTime when(QDate(2026, 12, 14), QTime(9, 30, 15));

} // namespace

class TestResults : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TempCurrentFolder> folder_;
private slots:
    void init() { folder_ = std::make_unique<test::TempCurrentFolder>(); }
    void cleanup() { folder_.reset(); }

    void percentages_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("pct");
        QTest::newRow("17 of 20") << 17 << 20 << 85;
        QTest::newRow("all right") << 20 << 20 << 100;
        QTest::newRow("1 of 3") << 1 << 3 << 33;
        QTest::newRow("29 of 50 is exact") << 29 << 50 << 58;
        QTest::newRow("57 of 100") << 57 << 100 << 57;
        QTest::newRow("none right") << 0 << 20 << 0;
    }
    void percentages()
    {
        QFETCH(int, right);
        QFETCH(int, asked);
        QFETCH(int, pct);
        QCOMPARE(percentage(right, asked).value(), pct);
        QVERIFY(!percentage(3, 0).has_value());
    }

    void category_lines_line_up()
    {
        State s;
        const int asked[] = {20, 4, 3, 0, 7};
        const int right[] = {1, 2, 3, 0, 0};
        for (int i = 1; i <= 5; ++i) {
            s.category_names[i] = QStringLiteral("Cat %1").arg(i);
            s.category_asked[i] = static_cast<Integer>(asked[i - 1]);
            s.category_right[i] = static_cast<Integer>(right[i - 1]);
        }
        s.category_names[41] = QStringLiteral("beyond the forty slots");
        const CategoryLines lines = category_lines(s);
        QCOMPARE(lines.scores, QStringList({"  5% (1/20)", " 50% (2/4)", "100% (3/3)", "  0% (0/0)", "  0% (0/7)"}));
        QCOMPARE(lines.labels, QStringList({"Cat 1", "Cat 2", "Cat 3", "Cat 4", "Cat 5"}));
    }

    void question_list_and_wrong_questions()
    {
        auto s = finished_quiz(17);
        s->question_table[10].result = 3; // position 3 left unanswered
        int missed = -1;
        const QStringList all = question_list_lines(*s, 1, &missed);
        QCOMPARE(all.size(), 20);
        QCOMPARE(all[2], QStringLiteral(" 3.) [10]  Question 10"));
        QCOMPARE(missed, 3);
        QCOMPARE(question_list_lines(*s, 0).size(), 3);
        QCOMPARE(question_list_lines(*s, 2).size(), 16);
        rebuild_wrong_questions(*s);
        QCOMPARE(int(s->wrong_question_count), 3);
        QCOMPARE(int(s->wrong_questions[1]), 18 * 4 - 2);
        QCOMPARE(int(s->wrong_questions[3]), 20 * 4 - 2);
    }

    void testing_log_layout()
    {
        auto s = finished_quiz(2);
        s->category_count = 1;
        s->category_names[1] = QStringLiteral("WorldView");
        s->category_asked[1] = 20;
        rebuild_wrong_questions(*s);
        QVERIFY(write_testing_log_first_half(*s));
        QVERIFY(write_testing_log_second_half(*s));
        const QStringList lines = file_lines(QStringLiteral("testing.log"));
        QCOMPARE(lines.size(), 3 + 1001 + 2 + 1001 + 1 + 2);
        QCOMPARE(lines[1], QStringLiteral("WorldView:  20"));
        QCOMPARE(lines[3 + 2], QStringLiteral(" 1 ")); // record 2
        QCOMPARE(lines[3 + 1001], QStringLiteral("NUMBER WRONG: 18"));
        QCOMPARE(lines[3 + 1002], QStringLiteral("Wrong Questions: "));
        QCOMPARE(lines.last(), QStringLiteral(" 6 "));
    }

    void history_page_first_and_second_save()
    {
        auto s = finished_quiz(17);
        QVERIFY(save_history(*s, {}, when, us));
        const QString page = QStringLiteral("history.41392.TESTER.htm");
        QStringList lines = file_lines(page);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("<html><center><h2> History Report for TESTER </h2><h3> QV Introduction to Vantor KPX Test #1 </h3></center>"
                                          "Best Possible Result 100%<hr align=left width=100% size=15 NOSHADE COLOR=RED><hr><p>&nbsp;</p></html>"));
        const QString date = QStringLiteral("Monday ") + vb::general_date(when, us);
        QCOMPARE(lines[1], QStringLiteral("<p><b> Quiz B - Results:</b><br> 85%&nbsp;&nbsp;(17/20)&nbsp;&nbsp;-&nbsp;&nbsp;Date: ") + date +
                               QStringLiteral("<hr align=left width=85% size=15 NOSHADE COLOR=NAVY>"));
        const QStringList before = lines;

        auto second = finished_quiz(0);
        second->quiz_type = 6;
        CategoryLines cats{{" 50% (2/4)"}, {"WorldView"}};
        QVERIFY(save_history(*second, cats, when, us));
        lines = file_lines(page);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], before[0]);
        QCOMPARE(lines[2], before[1]);
        QVERIFY(lines[1].startsWith(QStringLiteral("<p><b> Final Exam - Results:</b><br> 0%&nbsp;&nbsp;(0/20)")));
        QVERIFY(lines[1].contains(QStringLiteral("<hr align=left width=0% size=15 NOSHADE COLOR=NAVY><b> Module Results:</b><table border=0 cellpadding=0 cellspacing=0 "
                                                 "style=\"border-collapse: collapse\" bordercolor=#111111 width=50% id=AutoNumber1> <tr> <td width=50 align=center>"
                                                 "<u>&nbsp;% </u></td>   <td><u>&nbsp;Exam Module </u></td></tr><tr><td  align=center> 50% (2/4)</td><td>WorldView</td></tr>"
                                                 "</table><p>&nbsp;</p>")));
        QCOMPARE(file_lines(QStringLiteral("temp.hist")), before); // the page as it was
    }

    void history_headings_name_the_quiz()
    {
        auto s = finished_quiz(1);
        s->quiz_type = 5;
        QVERIFY(history_entry(*s, {}, when, us).startsWith(QStringLiteral("<p><b> Ask ALL Questions - Results:</b><br> 5%")));
        s->questions_to_ask = 0; // nothing asked: no heading, no bar
        QCOMPARE(history_entry(*s, {}, when, us), QString());
    }

    void trailing_blank_names_the_file_without_it()
    {
        auto s = finished_quiz(1);
        s->student_name = QStringLiteral("ANN ");
        QCOMPARE(history_page_name(*s), QStringLiteral("history.41392.ANN.htm"));
        QVERIFY(save_history(*s, {}, when, us));
        QVERIFY(file_lines(QStringLiteral("history.41392.ANN.htm"))[0].contains(QStringLiteral("History Report for ANN  </h2>")));
    }

    // Only a regular file within the cap is a page: a named pipe used to hang the quiz end, a
    // link to a device to fill the memory. Anything else is left alone, and so is the scratch file.
    void unreadable_page_is_left_alone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("link to /dev/zero") << "device";
        QTest::newRow("larger than any page") << "large";
    }
    void unreadable_page_is_left_alone()
    {
        QFETCH(QString, kind);
        auto s = finished_quiz(1);
        const QString page = QStringLiteral("history.41392.TESTER.htm");
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(page));
        } else if (kind == QLatin1String("pipe")) {
            QVERIFY(::mkfifo(QFile::encodeName(page).constData(), 0600) == 0);
        } else if (kind == QLatin1String("device")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), page));
        } else {
            QFile big(page);
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(history_page_cap + 1)); // sparse
        }
        QFile scratch(QStringLiteral("temp.hist"));
        QVERIFY(scratch.open(QIODevice::WriteOnly));
        scratch.write("another student's page\r\n");
        scratch.close();
        ::alarm(20); // a page read that waits would hang the test
        const files::Written w = save_history(*s, {}, when, us);
        ::alarm(0);
        QVERIFY(!w.ok());
        QVERIFY2(w.reason.startsWith(page + QStringLiteral(" is ")), qPrintable(w.reason));
        const QFileInfo after(page);
        QCOMPARE(after.isDir(), kind == QLatin1String("folder"));
        QCOMPARE(after.isSymLink(), kind == QLatin1String("device"));
        if (kind == QLatin1String("large"))
            QCOMPARE(after.size(), history_page_cap + 1);
        QCOMPARE(file_lines(QStringLiteral("temp.hist")), QStringList({"another student's page"}));
    }
};

QTEST_GUILESS_MAIN(TestResults)
#include "TestResults.moc"
