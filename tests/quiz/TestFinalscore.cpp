/*
 * Tests the quiz results window. finish_quiz fills the shared State as a finished Quiz A would
 * leave it, and load_results shows the window over that State; most tests then check its figures,
 * lists, layout and mouse handling. The test that goes through Main, the options window and the
 * test window checks the keyboard path back to the start screen instead. init and cleanup give
 * each test its own temporary current folder, so the error.log and testing.log checks see only
 * that test's files.
 */
#include "ErrorLogLines.h"
#include "FakePlatform.h"
#include "ProgramTexts.h"
#include "QuizFixture.h"
#include "WindowInput.h"
#include "app/QuizEnd.h"
#include "engine/Startup.h"
#include "engine/Welcome.h"
#include "engine/quest.h"
#include "quiz/finalscore.h"
#include "quiz/pick_a_quiz.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTimer>
#include "TempFolder.h"

#include <QtTest>

using namespace kerav;
using namespace kerav::test;

namespace {

// Collects each recorded message's text in order, so one comparison checks both the number of
// boxes and their wording.
QStringList message_texts(const FakeDialogs &d)
{
    QStringList out;
    for (const MessageCall &m : d.messages)
        out << m.text;
    return out;
}

// A finished Quiz A of n positions over records 1, 5, 9, ...; the first `right` answered right.
void finish_quiz(State &s, int n, int right, int unanswered = 0)
{
    s.prod_name = QStringLiteral("Fixture Test");
    s.test_id = s.part_number = QStringLiteral("41392");
    s.student_name = QStringLiteral("TESTER");
    s.quiz_type = 1;
    s.quiz_stride = 4;
    s.quiz_offset = 1;
    s.questions_to_ask = static_cast<Integer>(n);
    s.use_categories = -1;
    s.category_count = 2;
    s.category_names[1] = QStringLiteral("Pre-Installation");
    s.category_names[2] = QStringLiteral("WorldView");
    // Position p stands on record (p - 1) * 4 + 1, matching stride 4 and offset 1: position 1 is
    // record 1 and position 3 is record 9.
    for (int p = 1; p <= n; ++p) {
        s.quiz_order[p] = static_cast<Integer>(p);
        question_record &r = s.question_table[(p - 1) * 4 + 1];
        r.question_id = static_cast<Integer>((p - 1) * 4 + 1);
        r.question_text = QStringLiteral("Question %1").arg(r.question_id);
        // Result 1 is right, 2 wrong and 3 unanswered: with n 4, right 2 and unanswered 1,
        // positions 1 and 2 get 1, position 3 gets 2 and position 4 gets 3.
        r.result = p <= right ? 1 : p <= n - unanswered ? 2 : 3;
        // Categories alternate: odd positions count under category 2, even ones under category 1,
        // so four positions with the first two right give each category one right of two.
        const int c = p % 2 + 1;
        ++s.category_asked[c];
        if (r.result == 1)
            ++s.category_right[c];
    }
    // right_count comes from the argument, not from a count of the results set above.
    s.right_count = static_cast<Integer>(right);
}

// Shows the window by its registered name and then returns the instance the registry loaded.
finalscore &load_results(FakeProgram &p)
{
    p->forms().show(QStringLiteral("finalscore"));
    return p->forms().get<finalscore>();
}

} // namespace

class TestFinalscore : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TempCurrentFolder> folder_;
private slots:
    void init() { folder_ = std::make_unique<test::TempCurrentFolder>(); }
    void cleanup() { folder_.reset(); }

    void finished_quizzes_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("per");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("retake");
        // The percentages are whole numbers: 17 of 20 gives 85, 1 of 3 gives 33 and 29 of 50 gives
        // 58.
        QTest::newRow("17 of 20") << 20 << 17 << " 85%" << "Take this test until you get 100%" << true;
        QTest::newRow("perfect") << 20 << 20 << " 100%" << "Congratulations, you scored perfect!" << false;
        QTest::newRow("1 of 3") << 3 << 1 << " 33%" << "Take this test until you get 100%" << true;
        QTest::newRow("29 of 50") << 50 << 29 << " 58%" << "Take this test until you get 100%" << true;
    }
    void finished_quizzes()
    {
        QFETCH(int, asked);
        QFETCH(int, right);
        QFETCH(QString, per);
        QFETCH(QString, message);
        QFETCH(bool, retake);
        FakeProgram p;
        finish_quiz(p.s(), asked, right);
        finalscore &w = load_results(p);
        QCOMPARE(w.windowTitle(), QStringLiteral("Practice Test Results for: Fixture Test"));
        QCOMPARE(w.rig->text(), vb::str(right));
        QCOMPARE(w.tot->text(), vb::str(asked));
        QCOMPARE(w.per->text(), per);
        QCOMPARE(w.Label4->text(), message);
        QCOMPARE(w.cmd_retake->isVisibleTo(&w), retake);
        // The bar scales by the whole-number percentage, not the exact fraction: 1 of 3 gives 33 *
        // total width / 100.
        QCOMPARE(w.right_score->width(), right * 100 / asked * w.total_score->width() / 100);
        QCOMPARE(w.List1->count(), asked);
        // Row 2 is position 3, record 9, written as position, record number in brackets, two
        // blanks and the text.
        QCOMPARE(w.List1->item(2)->text(), QStringLiteral(" 3.) [9]  Question 9"));
        // Loading the window leaves timed_quiz at 99 and wrong_question_count at the number not
        // answered right.
        QCOMPARE(int(p.s().timed_quiz), 99);
        QCOMPARE(int(p.s().wrong_question_count), asked - right);
        // A normal load writes no error log but does write the testing log.
        QVERIFY(!QFile::exists(QStringLiteral("error.log")));
        QVERIFY(QFile::exists(QStringLiteral("testing.log")));
    }

    // A fixed frame with only the close box, and the window's picture behind its controls.
    void window_as_designed()
    {
        FakeProgram p;
        finish_quiz(p.s(), 4, 2);
        finalscore &w = load_results(p);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const Qt::WindowFlags flags = w.windowFlags();
        QVERIFY(flags & Qt::CustomizeWindowHint); // only the buttons asked for
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(w.minimumSize(), w.maximumSize());

        // The picture must match the window size exactly, which the equal minimum and maximum
        // sizes above keep fixed.
        QImage picture(app_dir() + QStringLiteral("pictures/results_background.png"));
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), w.size());
        // Where no control stands, the window shows its picture: the logo beside the figures and
        // the band along the bottom.
        const QImage shown = w.grab().toImage();
        // Each point is first shown to have no control on it; the white check keeps two blank
        // images from passing as a match.
        for (const QPoint at : {QPoint(520, 88), QPoint(500, 60), QPoint(20, 428), QPoint(600, 420)}) {
            QVERIFY2(!w.childAt(at), qPrintable(QStringLiteral("a control at %1,%2").arg(at.x()).arg(at.y())));
            QCOMPARE(shown.pixelColor(at), picture.pixelColor(at));
            QVERIFY(shown.pixelColor(at) != QColor(Qt::white));
        }
    }

    void categories_and_lists()
    {
        FakeProgram p;
        finish_quiz(p.s(), 4, 2, 1); // positions: right, right, wrong, unanswered
        finalscore &w = load_results(p);
        QCOMPARE(w.list_cat->count(), 2);
        // Both categories read 1 of 2, as finish_quiz's alternation gives; the wrong and the
        // unanswered position fall one in each.
        QCOMPARE(w.list_cat->item(0)->text(), QStringLiteral(" 50% (1/2) Pre-Installation"));
        QCOMPARE(w.list_cat->item(1)->text(), QStringLiteral(" 50% (1/2) WorldView"));
        QCOMPARE(w.category_lines_kept().labels, QStringList({"Pre-Installation", "WorldView"}));
        // The three choices give one, two and all four lines over the same four positions.
        w.whichq[0]->click();
        QCOMPARE(w.List1->count(), 1);
        w.whichq[2]->click();
        QCOMPARE(w.List1->count(), 2);
        w.whichq[1]->click();
        QCOMPARE(w.List1->count(), 4);
        QCOMPARE(w.missed_count(), 1);
        // Record 9 is position 3, the one answered wrong; position 4's record 13 is unanswered and
        // is not listed here.
        QCOMPARE(int(p.s().wrong_questions[1]), 9); // the unanswered one is not a wrong answer
    }

    void a_question_with_line_breaks_is_one_row()
    {
        FakeProgram p;
        finish_quiz(p.s(), 4, 2);
        // Records 5 and 9 are positions 2 and 3; one text uses CR LF breaks and the other LF
        // alone.
        p.s().question_table[5].question_text = QStringLiteral("Which two\r\nof these\r\nare right?");
        p.s().question_table[9].question_text = QStringLiteral("Line one\nline two");
        finalscore &w = load_results(p);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.List1->count(), 4);
        // The entry keeps its text, line breaks included; the review reads its position from it.
        QCOMPARE(w.List1->item(1)->text(), QStringLiteral(" 2.) [5]  Which two\r\nof these\r\nare right?"));
        // The first row holds plain text, so its height is the single-row height the others must
        // match.
        const int row = w.List1->visualItemRect(w.List1->item(0)).height();
        for (int i = 1; i < 4; ++i)
            QCOMPARE(w.List1->visualItemRect(w.List1->item(i)).height(), row);
        // Drawn on one row, each line break as a blank.
        QStyleOptionViewItem option;
        option.initFrom(w.List1);
        // The delegate's own size hint is checked too, so the row height does not depend only on
        // the view's layout.
        QCOMPARE(w.List1->itemDelegate()->sizeHint(option, w.List1->model()->index(1, 0)).height(), row);
    }

    void nothing_asked_divides_nothing()
    {
        FakeProgram p;
        // With nothing asked the percentage would divide by zero: the window leaves it blank and
        // the bar at width 0.
        finish_quiz(p.s(), 0, 0);
        finalscore &w = load_results(p);
        QCOMPARE(w.per->text(), QString());
        QCOMPARE(w.right_score->width(), 0);
        QCOMPARE(w.Label4->text(), QStringLiteral("Take this test until you get 100%"));
        QCOMPARE(w.rig->text(), QStringLiteral(" 0"));
        QCOMPARE(w.tot->text(), QStringLiteral(" 0"));
        // The two steps that need the percentage are logged; the rest of the load ran.
        const QStringList log = error_log_lines();
        // Exactly two log lines, one for each step that needs the percentage.
        QCOMPARE(log.size(), 2);
        for (const QString &line : log)
            QVERIFY2(line.endsWith(says::results_window_overflow), qPrintable(line));
        QVERIFY(QFile::exists(QStringLiteral("testing.log")));
    }

    // Enter on a results window quits to the menu, whatever button was pressed on the one before:
    // a retake, or the history page.
    void enter_quits_to_the_menu_on_every_results_window()
    {
        QFETCH(bool, retake);
        FakeProgram p(QStringLiteral("41392"));
        // Saved options without the answer window, so the quiz and its retake run straight through.
        p.settings->values[QStringLiteral("keravtest/stuff/savesettings")] = QStringLiteral("saved");
        p.settings->values[QStringLiteral("keravtest/stuff/answerwhenwrong")] = QStringLiteral(" 0");
        FormRegistry &forms = p->forms();
        Main(*p);
        forms.get<Welcome>().start_quiz_click_sub();
        pick_a_quiz &options = forms.get<pick_a_quiz>();
        // Two questions keep both the quiz and its retake short.
        options.howmanyq->setText(QStringLiteral("2"));
        options.Command1->click();
        for (int i = 0; i < 2; ++i)
            press_next(forms.get<quest>()); // unanswered: missed
        finalscore &w = forms.get<finalscore>();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        if (retake) {
            // The retake starts the test window again over the questions missed.
            click_through_window(w.cmd_retake);
            QVERIFY(forms.is_loaded(quest::name));
            for (int i = 0; i < 2; ++i)
                press_next(forms.get<quest>()); // missed again: the retake button stays
            QVERIFY(w.cmd_retake->isVisible());
        } else {
            // The second button opens the history page through the shell, which counts each page
            // opened.
            click_through_window(w.Command2);
            QCOMPARE(p.shell->opened.size(), 1);
            show_results_window(*p); // the next quiz's end
        }
        QVERIFY(forms.is_loaded(QString::fromLatin1(finalscore::name)));
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The count before Enter shows that Return opens no further page.
        const qsizetype opened = p.shell->opened.size();
        key_through_window(&w, Qt::Key_Return);
        QVERIFY(forms.is_loaded(Welcome::name));
        QVERIFY(!forms.is_loaded(quest::name));
        QVERIFY(!forms.is_loaded(QString::fromLatin1(finalscore::name)));
        QCOMPARE(p.shell->opened.size(), opened);
    }
    void enter_quits_to_the_menu_on_every_results_window_data()
    {
        QTest::addColumn<bool>("retake");
        QTest::newRow("after a retake") << true;
        QTest::newRow("after the history page") << false;
    }

    // A double-click on the question list where no line is (below the lines, or in a list with
    // none) asks for a line.
    void double_click_without_a_line_asks_for_one()
    {
        QFETCH(int, right);
        QFETCH(int, option);
        FakeProgram p;
        finish_quiz(p.s(), 4, right);
        finalscore &w = load_results(p);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.whichq[option]->click();
        // Precondition for the click: the strip at the viewport's bottom is empty, as the list has
        // fewer than four lines or its fourth ends more than 10 pixels above the bottom.
        QVERIFY(w.List1->count() < 4 || w.List1->visualItemRect(w.List1->item(3)).bottom() < w.List1->viewport()->height() - 10);
        const QPoint empty(w.List1->viewport()->width() / 2, w.List1->viewport()->height() - 5);
        QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, w.List1->viewport()->mapTo(&w, empty));
        // Waits with QTRY, as the message may only come once the event loop has run.
        QTRY_COMPARE(message_texts(*p.dialogs), QStringList{QStringLiteral("You must select a question")});
        QCOMPARE(p.dialogs->messages[0].title, says::program_title);
        // No review window opens for a click on no line.
        QVERIFY(!p->forms().is_loaded(QStringLiteral("theanswer")));
    }
    void double_click_without_a_line_asks_for_one_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("option");
        // Option 1 lists all four positions with room below them; with all four right, option 0
        // leaves the list empty.
        QTest::newRow("below the lines") << 2 << 1;
        QTest::newRow("no missed question after a perfect score") << 4 << 0;
    }

    void double_click_on_a_line_reviews_it_and_close_box_ends()
    {
        FakeProgram p;
        finish_quiz(p.s(), 4, 2);
        finalscore &w = load_results(p);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        bool shown = false;
        // The review is modal: close the answer window once it is up.
        QTimer closer;
        // Polls, since the modal review blocks the double-click call until the answer window is
        // unloaded.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (p->forms().is_loaded(QStringLiteral("theanswer"))) {
                shown = true;
                p->forms().unload(QStringLiteral("theanswer"));
            }
        });
        closer.start(50);
        // Row 2 is record 9, so the review must set current_index to 9 and load its text.
        const QRect line = w.List1->visualItemRect(w.List1->item(2));
        QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, w.List1->viewport()->mapTo(&w, line.center()));
        QTRY_VERIFY(shown);
        closer.stop();
        QVERIFY(p.dialogs->messages.isEmpty());
        // The review shows the answer window only; the test window stays unloaded.
        QVERIFY(!p->forms().is_loaded(QStringLiteral("quest")));
        QCOMPARE(int(p.s().current_index), 9);
        QCOMPARE(p.s().current_question.question_text, QStringLiteral("Question 9"));

        QCloseEvent close;
        // The close box ends the program: the close event throws ProgramEnd out of sendEvent.
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, QCoreApplication::sendEvent(&w, &close));
    }
};

QTEST_MAIN(TestFinalscore)
#include "TestFinalscore.moc"
