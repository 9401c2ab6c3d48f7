#include "FileContents.h"
#include "PickAQuizFixture.h"
#include "ProgramTexts.h"
#include "QuizFixture.h"
#include "WindowInput.h"
#include "rules/ExamOptionBanks.h"
#include "engine/quest.h"
#include "quiz/ExamOptionFrame.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace kerav;
using namespace kerav::test;

namespace {

// The networking test's three question sets, as the frame offers them.
struct ExamSet {
    int option;
    const char *module;
    int count;
    int categories;
};
const ExamSet exam_sets[4] = {{}, {1, "TELV_801_1", 204, 4}, {2, "SORVEL_6_1", 188, 5}, {3, "TELV_COMBO_1", 392, 9}};

// A second-generation set that, like the second and combined sets, keeps the test id it finds.
const QString stand_in_module = QStringLiteral("STAND_IN_SET");
const ExamSet stand_in = {0, "STAND_IN_SET", 22, 2};
const QString absent_module = QStringLiteral("NO_SUCH_SET");

void register_stand_in()
{
    BankData b = fixture_bank(stand_in_module, QStringLiteral("39126"), stand_in.count,
                              {QStringLiteral("Alpha STAND"), QStringLiteral("Beta STAND")}, -1);
    b.reset = BankData::Reset::B;
    for (int i = 1; i <= stand_in.count; ++i) {
        b.records[i - 1].question_text = QStringLiteral("Stand-in question %1").arg(i);
        b.records[i - 1].answers[0] = QStringLiteral("Stand-in answer %1").arg(i);
    }
    b.test_id.reset();
    b.part_number.reset();
    register_bank_data(stand_in_module, b);
}

// A program after start-up with one of the dispatcher's banks, then given the networking test's
// id, as the only way into the frame is.
struct Setup : OptionsWindowSetup {
    explicit Setup(const QString &command_line = QStringLiteral("41392"), bool networking = true)
        : OptionsWindowSetup(command_line)
    {
        if (networking)
            fp.s().test_id = ExamOptionFrame::test_id;
    }
    ExamOptionFrame &frame() { return w().exam_options(); }
};

QStringList entries(const QListWidget *l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

QStringList names(const State &s)
{
    QStringList out;
    for (int j = 1; j <= s.category_count; ++j)
        out << s.category_names[j];
    return out;
}

// What a loaded set leaves in the state and on both frames; with lists, the category lists afresh.
void check_loaded(Setup &t, const ExamSet &set, const char *where, bool lists = true)
{
    const QByteArray at = QByteArray(where) + " (" + set.module + ")";
    const State &s = t.s();
    pick_a_quiz &w = t.w();
    QVERIFY2(s.bank_question_count == set.count, at);
    QVERIFY2(s.total_questions == set.count, at);
    QVERIFY2(s.category_count == set.categories, at);
    QVERIFY2(w.lblHowMany->text() == QString::number(set.count), at);
    QVERIFY2(w.howmany->text() == QString::number(set.count), at);
    // The quiz size of the new bank: a quarter of it.
    QVERIFY2(s.questions_to_ask == set.count / 4, at);
    if (lists) {
        QVERIFY2(entries(w.lst_cats_to_ask) == names(s), at);
        QVERIFY2(w.lst_cats_not_to_ask->count() == 0, at);
    }
    // All sets run under the one id and share one results file.
    QVERIFY2(s.test_id == QLatin1String("39126"), at);
    QVERIFY2(s.part_number == QLatin1String("39126"), at);
    // The start-up's numbering stays.
    QVERIFY2(s.question_table[10].question_id == 10 && s.question_table[10].quiz_group == 2, at);
    if (set.option > 0) {
        QVERIFY2(w.TELV_Select[set.option]->isChecked(), at);
        QVERIFY2(t.frame().chosen_option() == set.option, at);
        // ... but each set keeps its missed questions in a results file of its own.
        QVERIFY2(s.results_set == ExamOptionFrame::results_set(set.option), at);
    }
}

} // namespace

class TestExamOptionFrame : public QObject {
    Q_OBJECT
    OptionsTestCase case_;

private slots:
    void initTestCase()
    {
        QVERIFY(case_.enter());
        register_stand_in();
    }
    void init() { case_.before_each(); }

    // The load of the networking test enters the frame over the quiz choice with the first set.
    void entering_the_frame()
    {
        // Start-up left a bank of 224 records without categories: a quiz size of 56, no category tab.
        Setup t(QStringLiteral("41507"));
        QCOMPARE(t.s().questions_to_ask, Integer(56));
        pick_a_quiz &w = t.load();

        QVERIFY(w.frmTELVSelect->isVisibleTo(w.widget()));
        QVERIFY(!w.Frame3->isVisibleTo(w.widget()));
        QVERIFY(!w.cmdbacktelv->isHidden());
        QCOMPARE(w.frmTELVSelect->geometry(), w.Frame3->geometry());
        check_loaded(t, exam_sets[1], "entered");
        QCOMPARE(w.howmanyq->text(), QStringLiteral("51"));
        // The chosen set is the bank of this load: the command line's bank was not loaded over it.
        QCOMPARE(t.s().prod_name, QStringLiteral("TELV: TX0-801 Test #1"));
        QVERIFY(t.s().use_categories == -1 && w.SSTab1->isTabVisible(2));
        for (int k = 1; k <= 3; ++k) {
            const bool present = has_bank_data(QString::fromLatin1(exam_sets[k].module));
            QCOMPARE(w.TELV_Select[k]->isEnabled(), present);
            QCOMPARE(w.TELV_Select[k]->toolTip(), present ? ExamOptionFrame::option_tooltip : ExamOptionFrame::absent_tooltip);
        }
        QVERIFY(error_log_lines().isEmpty());

        // The captions spell the exams as the sets do: each component exam "NAME (NUMBER)" as the
        // first set's description names it, its name ending every category of its set, and the
        // certification's number in the title that all three sets share.
        const QRegularExpression form(QStringLiteral("^(\\w+) \\((TX0-\\d{3})\\)$"));
        for (int k = 1; k <= 3; ++k)
            QVERIFY2(form.match(ExamOptionFrame::captions[k]).hasMatch(), qPrintable(ExamOptionFrame::captions[k]));
        const State &s = t.s();
        QVERIFY(s.test_description.contains(ExamOptionFrame::captions[1]));
        QVERIFY(s.test_description.contains(ExamOptionFrame::captions[2]));
        const QString whole = form.match(ExamOptionFrame::captions[3]).captured(1);
        const QString number = form.match(ExamOptionFrame::captions[3]).captured(2);
        QCOMPARE(s.prod_name, whole + QStringLiteral(": ") + number + QStringLiteral(" Test #1"));
        QVERIFY(s.test_description.contains(whole + QStringLiteral(" certification exam ") + number));
        const QString first = form.match(ExamOptionFrame::captions[1]).captured(1);
        for (const QString &name : names(s))
            QVERIFY2(name.endsWith(QLatin1Char(' ') + first), qPrintable(name));
        // ... and as the certification's glossary gives them to the question writers.
        const QString text = QString::fromUtf8(contents(source_file(QStringLiteral("src/banks/NETWORK_GLOSSARY.md")))).simplified();
        for (int k = 1; k <= 3; ++k)
            QVERIFY2(text.contains(QLatin1Char('"') + ExamOptionFrame::captions[k] + QLatin1Char('"')),
                     qPrintable(ExamOptionFrame::captions[k]));
    }

    // 1 -> 2 -> 3 -> 1 with the real sets; an option whose set this build lacks is shown disabled,
    // and choosing it anyway loads nothing.
    void option_switch()
    {
        Setup t;
        pick_a_quiz &w = t.load();
        const State &s = t.s();
        check_loaded(t, exam_sets[1], "entered");
        // Quiz B with a lowered Ask count, a category moved away: a switch starts them afresh.
        w.which_quiz[2]->click();
        w.VScroll2->setValue(w.VScroll2->value() + 1);
        QCOMPARE(w.howmanyq->text(), QStringLiteral("50"));
        w.lst_cats_to_ask->item(0)->setSelected(true);
        w.remove_the_cats();

        int loaded = 1;
        bool combined_loaded = false;
        for (int k : {2, 3, 1}) {
            const ExamSet &set = exam_sets[k];
            const QByteArray at = "option " + QByteArray::number(k);
            if (k == 1 && combined_loaded) {
                // "Ask ALL Questions" then follows the new total.
                w.which_quiz[5]->click();
            }
            if (w.TELV_Select[k]->isEnabled()) {
                w.TELV_Select[k]->click();
                check_loaded(t, set, at);
                loaded = k;
                combined_loaded = combined_loaded || k == 3;
                QCOMPARE(w.howmanyq->text(), QString::number(w.which_quiz[5]->isChecked() ? set.count : set.count / 4));
                QVERIFY(w.which_quiz[5]->isChecked() || w.which_quiz[2]->isChecked());
            } else {
                QVERIFY2(!has_bank_data(QString::fromLatin1(set.module)), at);
                const int messages = t.fp.dialogs->messages.size();
                t.frame().TELV_Select_click(k);
                QCOMPARE(t.fp.dialogs->messages.size(), messages + 1);
                QCOMPARE(t.fp.dialogs->messages.last().text, ExamOptionFrame::absent_tooltip);
                check_loaded(t, exam_sets[loaded], at, false);
            }
        }
        if (combined_loaded) {
            // The first set over the combined one: the second set's records and names are cleared.
            QVERIFY(s.category_names[5].isEmpty());
            QVERIFY(s.question_table[300].answers[1].isEmpty());
            QCOMPARE(s.question_table[300].category, Integer(1));
        }
        QVERIFY(error_log_lines().isEmpty());
    }

    // A switch of sets leaves the quiz choice as it was: Start Quiz keeps its caption, and with it
    // its access key.
    void a_switch_keeps_the_quiz_choice()
    {
        QFETCH(int, quiz);
        QFETCH(QString, caption);
        Setup t;
        pick_a_quiz &w = t.show();
        QVERIFY(QTest::qWaitForWindowActive(w.widget()));
        if (quiz != 1) {
            click_through_window(w.cmdNextButton);
            click_through_window(w.which_quiz[quiz]);
            click_through_window(w.cmdbacktelv);
        }
        QCOMPARE(w.Command1->text(), caption);
        for (int k : {2, 3, 1}) {
            if (!w.TELV_Select[k]->isEnabled())
                continue;
            click_through_window(w.TELV_Select[k]);
            QCOMPARE(t.frame().chosen_option(), k);
            QCOMPARE(w.Command1->text(), caption);
            QVERIFY(w.which_quiz[quiz]->isChecked());
        }
        click_through_window(w.cmdNextButton);
        key_through_window(w.widget(), Qt::Key_S, Qt::AltModifier); // the key presses the button a moment later
        if (caption.contains(QLatin1Char('&'))) {
            QTRY_VERIFY(t.fp->forms().is_loaded(quest::name));
        } else {
            QTest::qWait(300);
            QVERIFY(!t.fp->forms().is_loaded(quest::name));
        }
        if (t.fp->forms().is_loaded(quest::name))
            t.fp->forms().get<quest>().widget()->hide();
        w.widget()->hide();
    }
    void a_switch_keeps_the_quiz_choice_data()
    {
        QTest::addColumn<int>("quiz");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Quiz A, as designed") << 1 << "&Start Quiz -A-";
        QTest::newRow("Quiz C") << 3 << "Start Quiz -C-";
    }

    // A set missing from the build, beside one that keeps the test id as the second set does.
    void absent_set_beside_a_present_one()
    {
        Setup t;
        pick_a_quiz &w0 = t.w();
        t.frame().modules[2] = absent_module;
        t.frame().modules[3] = stand_in_module;
        pick_a_quiz &w = t.load();
        QCOMPARE(&w, &w0);
        QVERIFY(!w.TELV_Select[2]->isEnabled());
        QCOMPARE(w.TELV_Select[2]->toolTip(), ExamOptionFrame::absent_tooltip);
        QVERIFY(w.TELV_Select[3]->isEnabled());

        w.TELV_Select[3]->click();
        check_loaded(t, stand_in, "stand-in");
        QCOMPARE(t.frame().chosen_option(), 3);
        t.frame().TELV_Select_click(2);
        QCOMPARE(message_texts(*t.fp.dialogs), QStringList{ExamOptionFrame::absent_tooltip});
        check_loaded(t, stand_in, "after the absent one");
        QVERIFY(w.TELV_Select[3]->isChecked());
        w.TELV_Select[1]->click();
        check_loaded(t, exam_sets[1], "back to the first");
        QVERIFY(t.s().category_names[3].size() > 0 && t.s().category_names[5].isEmpty());
    }

    // Any other test: the frame stays hidden and its options do nothing.
    void other_tests_have_no_exam_options()
    {
        Setup t(QStringLiteral("41392"), false);
        pick_a_quiz &w = t.load();
        QVERIFY(w.frmTELVSelect->isHidden());
        QVERIFY(w.cmdbacktelv->isHidden());
        QVERIFY(w.Frame3->isVisibleTo(w.widget()));
        for (int k = 1; k <= 3; ++k)
            t.frame().TELV_Select_click(k);
        QCOMPARE(t.s().test_id, QStringLiteral("41392"));
        QCOMPARE(t.s().bank_question_count, Integer(206));
        QVERIFY(w.lblHowMany->text().isEmpty());
        QCOMPARE(w.howmany->text(), QStringLiteral("206"));
        QVERIFY(t.fp.dialogs->messages.isEmpty());
    }

    // Next and "Back to Select Test" toggle the frame without loading a bank; Enter presses Next
    // while the frame is up, a focused button takes Enter itself.
    void next_back_and_the_enter_key()
    {
        Setup t;
        pick_a_quiz &w = t.load();
        QMainWindow *win = static_cast<QMainWindow *>(w.widget());
        win->show();
        win->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(win));
        // A mark that a reload would wipe.
        t.s().question_table[1].answers[1] = QStringLiteral("kept");

        w.TELV_Select[1]->setFocus();
        QTest::keyClick(w.TELV_Select[1], Qt::Key_Return);
        QVERIFY(w.frmTELVSelect->isHidden());
        QVERIFY(w.Frame3->isVisible());
        QVERIFY(w.cmdbacktelv->isVisible());
        // With the frame down Enter is no longer Next's: in the name box it does nothing.
        w.txtstudentname->setFocus();
        QTest::keyClick(w.txtstudentname, Qt::Key_Return);
        QVERIFY(!t.fp->forms().is_loaded(quest::name));
        QVERIFY(w.widget()->isVisible());

        w.cmdbacktelv->click();
        QVERIFY(w.frmTELVSelect->isVisible());
        QVERIFY(!w.Frame3->isVisible());
        // A focused button takes Enter: Save Settings saves, the frame stays.
        w.savesettings->setFocus();
        QTest::keyClick(w.savesettings, Qt::Key_Return);
        QCOMPARE(message_texts(*t.fp.dialogs), QStringList{says::settings_saved});
        QVERIFY(w.frmTELVSelect->isVisible());
        // On another tab the frame is not on the screen: Enter does not reach Next.
        w.SSTab1->setCurrentIndex(1);
        w.random_questions->setFocus();
        QTest::keyClick(w.random_questions, Qt::Key_Return);
        w.SSTab1->setCurrentIndex(0);
        QVERIFY(w.frmTELVSelect->isVisible());
        w.cmdNextButton->click();
        QVERIFY(w.frmTELVSelect->isHidden());

        QCOMPARE(t.s().question_table[1].answers[1], QStringLiteral("kept"));
        QCOMPARE(t.s().bank_question_count, Integer(204));
        check_loaded(t, exam_sets[1], "after the toggles");
        win->hide();
    }

    // A new load of the window, and the retake the results window asks for, go on with the set
    // chosen last rather than the first.
    void reload_and_retake_keep_the_chosen_set()
    {
        Setup t;
        t.frame().modules[2] = stand_in_module;
        pick_a_quiz &w = t.load();
        w.TELV_Select[2]->click();
        check_loaded(t, stand_in, "chosen");

        t.fp->forms().unload(pick_a_quiz::name);
        t.load();
        QVERIFY(w.frmTELVSelect->isVisibleTo(w.widget()));
        QVERIFY(w.TELV_Select[2]->isChecked());
        check_loaded(t, stand_in, "reloaded");

        // The retake of two missed questions of "Ask ALL Questions".
        t.fp->forms().unload(pick_a_quiz::name);
        State &s = t.s();
        s.quiz_type = 5;
        s.retake_quiz_type = 5;
        s.wrong_question_count = 2;
        s.wrong_questions[1] = 3;
        s.wrong_questions[2] = 21;
        t.load();
        QCOMPARE(s.retake_mode, Integer(1));
        QCOMPARE(s.bank_question_count, Integer(stand_in.count));
        QCOMPARE(s.questions_to_ask, Integer(2));
        QVERIFY(t.fp->forms().is_loaded(quest::name));
        QCOMPARE(s.current_index, Integer(3));
        QCOMPARE(s.question_table[3].question_text, QStringLiteral("Stand-in question 3"));
        QCOMPARE(s.question_table[21].answers[1], QStringLiteral("Stand-in answer 21"));
        QVERIFY(error_log_lines().isEmpty());
    }
};

QTEST_MAIN(TestExamOptionFrame)
#include "TestExamOptionFrame.moc"
