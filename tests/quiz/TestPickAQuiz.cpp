/*
 * Drives the quiz options window (pick_a_quiz) through Qt Test. Each private slot builds a fresh
 * Setup, then loads or shows the window and acts on its widgets, menus or handlers. It then checks
 * the widgets, the shared State from t.s(), and what the fixture records: dialogs, settings,
 * random seeds, HTTP replies and the error log. initTestCase enters the shared OptionsTestCase
 * once, and init calls before_each ahead of every slot. Slots with a matching *_data slot run once
 * per row, reading their inputs with QFETCH. Some tests click and type through the real window and
 * wait for it to become active, and one runs the whole program, including its web browser.
 */
#include "PickAQuizFixture.h"
#include "ProgramTexts.h"
#include "QuizFixture.h"
#include "WebViews.h"
#include "WindowInput.h"
#include "ui/Twips.h"
#include "engine/PageHost.h"
#include "engine/Startup.h"
#include "engine/Welcome.h"
#include "engine/quest.h"
#include "quiz/ExamOptionFrame.h"
#include "quiz/Security.h"
#include "quiz/finalscore.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QtTest>

using namespace kerav;
using namespace kerav::test;

namespace {

using Setup = OptionsWindowSetup;

// Collects item texts in list order, so a comparison with a QStringList checks both the contents
// and the order.
QStringList entries(const QListWidget *l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

// Clears any earlier selection, then selects each item whose text equals one of names exactly,
// with case and blanks counting. Every duplicate item is selected, and names not in the list are
// ignored.
void select(QListWidget *l, const QStringList &names)
{
    l->clearSelection();
    for (int i = 0; i < l->count(); ++i)
        if (names.contains(l->item(i)->text()))
            l->item(i)->setSelected(true);
}

// Sends WindowActivate synchronously without really activating the window, so a test decides which
// window counts as the last one activated.
void send_activate(QWidget *w)
{
    QEvent e(QEvent::WindowActivate);
    QCoreApplication::sendEvent(w, &e);
}

// A click on the tab's title, through the window as the user clicks it.
void click_tab(QTabWidget *tabs, int index)
{
    QTabBar *bar = tabs->tabBar();
    QWidget *window = tabs->window();
    // The tab rectangle's centre is mapped from tab-bar to window coordinates, because
    // QTest::mouseClick on a QWindow takes positions relative to that window.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      bar->mapTo(window, bar->tabRect(index).center()));
}

} // namespace

// Each private slot is one test, run in declaration order with init before each. A slot named
// X_data supplies the rows that X fetches.
class TestPickAQuiz : public QObject {
    Q_OBJECT
    OptionsTestCase case_;

private slots:
    // If entering case_ fails, QVERIFY fails initTestCase and Qt Test runs none of the tests.
    void initTestCase() { QVERIFY(case_.enter()); }
    void init() { case_.before_each(); }

    // Loading the window rereads the question bank and wipes every answer trace left by an earlier
    // quiz, while the numbering and quiz size set at start-up stay.
    void load_reloads_bank_and_resets_answer_state()
    {
        Setup t;
        State &s = t.s();
        // The count is 204 before the load, so the 206 afterwards proves the bank was read again
        // rather than kept.
        QCOMPARE(s.bank_question_count, Integer(204));
        // Traces of an earlier quiz: answers kept, a shuffled answer order, odd layout values.
        for (int i : {1, 206, 500, 1000}) {
            question_record &r = s.question_table[i];
            r.typed_answer = QStringLiteral("typed");
            r.answers_shuffled = 1;
            r.result = 2;
            r.selected[1] = 1;
            r.selected[6] = 1;
        }
        // Answers 1 and 3 of question 1 are swapped. Finding "Right 1" back in answers[1] after
        // the load shows the answer texts are reread, not just the flags cleared.
        std::swap(s.question_table[1].answers[1], s.question_table[1].answers[3]);
        // Odd values that the load must replace: the stride comes back as 4 and the total as 206.
        s.quiz_stride = 1;
        s.total_questions = 12;

        pick_a_quiz &w = t.load();

        QCOMPARE(s.bank_question_count, Integer(206));
        QCOMPARE(s.total_questions, Integer(206));
        QCOMPARE(s.quiz_stride, Integer(4));
        QCOMPARE(s.question_table[1].answers[1], QStringLiteral("Right 1"));
        for (int i : {1, 206, 500, 1000}) {
            const question_record &r = s.question_table[i];
            QVERIFY(r.typed_answer.isEmpty());
            QCOMPARE(r.answers_shuffled, Integer(0));
            QCOMPARE(r.result, Integer(0));
            QCOMPARE(r.selected[1], Integer(0));
            QCOMPARE(r.selected[6], Integer(0));
        }
        // The start-up's numbering and quiz size stay.
        QCOMPARE(s.question_table[206].question_id, Integer(206));
        QCOMPARE(s.question_table[206].quiz_group, Integer(2));
        // The Ask count of 51 comes from start-up, and howmanyq shows the same number.
        QCOMPARE(s.questions_to_ask, Integer(51));
        QCOMPARE(w.howmany->text(), QStringLiteral("206"));
        QCOMPARE(w.howmanyq->text(), QStringLiteral("51"));
        // Seeded once from the timer.
        QCOMPARE(t.fp.random->seeds, QList<double>{t.fp.clock->seconds_since_midnight});
        // Nothing saved yet: the design values, the name from its default.
        QCOMPARE(s.student_name, QStringLiteral("STUDENT"));
        // Design values follow: quiz A checked, its caption with the & mnemonic, and the timer box
        // hidden at 30 minutes.
        QCOMPARE(w.txtstudentname->text(), QStringLiteral("STUDENT"));
        QVERIFY(w.which_quiz[1]->isChecked());
        QCOMPARE(w.Command1->text(), QStringLiteral("&Start Quiz -A-"));
        QVERIFY(w.timeamount->isHidden());
        QCOMPARE(w.timeamount->text(), QStringLiteral("30"));
        // 170 matches the 30 minutes. The minutes_spinner rows give minutes = 200 - value, so 200
        // - 170 = 30.
        QCOMPARE(w.VScroll1->value(), 170);
        QCOMPARE(w.Frame1->title(), QStringLiteral("50+ Questions per Quiz"));
        QCOMPARE(w.lbldisplayans->text(), QStringLiteral("3"));
        QCOMPARE(w.lbldisplaycorr->text(), QStringLiteral("6"));
        QCOMPARE(w.chkRandom->value(), 0);
        // chkRadio toggles this between 0 and -1, as timer_radio_and_name_boxes shows.
        QCOMPARE(s.use_radio_buttons, Integer(-1));
        QCOMPARE(s.retake_mode, Integer(0));
        QVERIFY(!w.Kerav_P_A_Q->pixmap().isNull());
        QCOMPARE(w.widget()->windowTitle(), QStringLiteral("Start the QUIZ"));
        // A normal load writes nothing to the error log, unlike the pictures_and_partner_branding
        // rows with missing files.
        QVERIFY(error_log_lines().isEmpty());
    }

    // The test keeps using w after unloading and loading again, so it relies on t.load() returning
    // the same window object with its boxes reset.
    void reload_puts_design_values_back()
    {
        Setup t;
        pick_a_quiz &w = t.load();
        // setChecked alone does not run the choice handler, so which_quiz_click(4) is called as a
        // real click would call it.
        w.which_quiz[4]->setChecked(true);
        w.which_quiz_click(4);
        w.askwrong->set_value(1);
        w.Command2_click(); // Simulator preset changes most boxes
        w.chkEmbed->set_value(1);
        w.txtstudentname->setText(QStringLiteral("Someone"));
        w.SSTab1->setCurrentIndex(1);
        // Unloading first makes the next t.load() run the whole load again instead of finding the
        // window already loaded.
        t.fp->forms().unload(pick_a_quiz::name);
        t.load();
        QVERIFY(w.which_quiz[1]->isChecked());
        QCOMPARE(w.Command1->text(), QStringLiteral("&Start Quiz -A-"));
        QCOMPARE(w.askwrong->value(), 0);
        QCOMPARE(w.timeron->value(), 0);
        QVERIFY(w.timeamount->isHidden());
        QCOMPARE(w.timeamount->text(), QStringLiteral("30"));
        QCOMPARE(w.answer_when_wrong->value(), 1);
        QCOMPARE(w.random_questions->value(), 0);
        QCOMPARE(w.scoregraph->value(), 1);
        QCOMPARE(w.backb->value(), 1);
        QCOMPARE(w.chkEmbed->value(), 0);
        QCOMPARE(w.txtstudentname->text(), QStringLiteral("STUDENT"));
        QCOMPARE(t.s().student_name, QStringLiteral("STUDENT"));
        // The first tab, and its page under it.
        QCOMPARE(w.SSTab1->currentIndex(), 0);
        // The current widget must be the page holding Frame2, so the page on screen and the
        // highlighted tab agree.
        QCOMPARE(w.SSTab1->currentWidget(), w.Frame2->parentWidget());
    }

    // Every visit of the window starts on the "General" page with the focus on Start Quiz, however
    // the last visit was left (a category quiz from "Select Categories", the flash cards from
    // "Advanced Options"): the page on the screen is the highlighted tab's, and Enter starts the quiz.
    void every_visit_starts_on_the_general_page()
    {
        QFETCH(QString, way_out);
        QFETCH(bool, networking);
        Setup t;
        keep_program_alive(*t.fp);
        FormRegistry &forms = t.fp->forms();
        if (networking)
            t.s().test_id = ExamOptionFrame::test_id;
        pick_a_quiz &w = t.show();
        QVERIFY(QTest::qWaitForWindowActive(w.widget()));
        if (networking)
            click_through_window(w.cmdNextButton);
        // The category tab's start button opens quest, and unloading quest also unloads the
        // options window. The other way out opens the flash cards from tab 1, which replace the
        // options window with Security.
        if (way_out == QLatin1String("category quiz")) {
            click_tab(w.SSTab1, 2);
            click_through_window(w.cmd_start_cat_quiz);
            QVERIFY(forms.is_loaded(quest::name));
            forms.unload(quest::name); // the quiz's end takes the options window with it
            QVERIFY(!forms.is_loaded(pick_a_quiz::name));
            forms.show(pick_a_quiz::name);
        } else {
            click_tab(w.SSTab1, 1);
            click_through_window(w.cmd_flashcards);
            // QTRY waits while events are processed, until Security is loaded and the options
            // window is gone.
            QTRY_VERIFY(forms.is_loaded(Security::name) && !forms.is_loaded(pick_a_quiz::name));
            Security &cards = forms.get<Security>();
            QVERIFY(QTest::qWaitForWindowActive(cards.widget()));
            // Exit returns through Welcome's real-start button; the other row ends the deck
            // directly, as if every card were done.
            if (way_out == QLatin1String("flash cards, Exit")) {
                click_through_window(cards.Command3);
                QTRY_VERIFY(forms.is_loaded(Welcome::name));
                click_through_window(forms.get<Welcome>().cmd_start_real);
            } else {
                cards.end_of_deck();
            }
        }
        // Whichever way out was taken, the options window must be loaded and visible again before
        // the checks.
        QTRY_VERIFY(forms.is_loaded(pick_a_quiz::name) && w.widget()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(w.widget()));
        // Messages from the round trip are dropped, so the later check sees only what the Return
        // key causes.
        t.fp.dialogs->messages.clear();

        QCOMPARE(w.SSTab1->currentIndex(), 0);
        // Only page 0 may be visible. A page left over from tab 1 or 2 would show here even with
        // tab 0 highlighted.
        for (int i = 0; i < w.SSTab1->count(); ++i)
            QCOMPARE(w.SSTab1->widget(i)->isVisible(), i == 0);
        if (networking) {
            // The exam-option frame over the quiz choice, Next its default button.
            QVERIFY(w.frmTELVSelect->isVisible());
            // Return goes to the frame's default button, Next, which uncovers the quiz choice.
            key_through_window(w.widget(), Qt::Key_Return);
        }
        QVERIFY(w.Frame3->isVisible());
        // Focus reaches Command1 only after events run, hence QTRY. The Return key below then acts
        // as Start Quiz.
        QTRY_VERIFY(w.Command1->hasFocus());
        key_through_window(w.widget(), Qt::Key_Return);
        // A preset would post a message, so an empty list shows that Return pressed Command1 and
        // not Command2 or restore_defaults.
        QVERIFY(message_texts(*t.fp.dialogs).isEmpty()); // no preset ran
        QVERIFY(forms.is_loaded(quest::name));
        // Hides the quiz window so it does not stay on screen for the tests that follow.
        forms.get<quest>().widget()->hide();
    }
    void every_visit_starts_on_the_general_page_data()
    {
        QTest::addColumn<QString>("way_out");
        QTest::addColumn<bool>("networking");
        QTest::newRow("category quiz") << "category quiz" << false;
        QTest::newRow("flash cards, Exit") << "flash cards, Exit" << false;
        QTest::newRow("flash cards, all completed") << "flash cards, all completed" << false;
        // The networking row reuses the "all completed" way out, with the exam-option frame
        // switched on.
        QTest::newRow("networking test, flash cards") << "flash cards, all completed" << true;
    }

    // A number read from a text ends at a blank or a line feed: a version file of "4.72", a line
    // feed and "5" is no newer version than 4.72; a typed time limit of "1 5" is one minute.
    void numbers_end_at_a_blank_or_a_line_feed()
    {
        Setup t;
        keep_program_alive(*t.fp);
        pick_a_quiz &w = t.show();
        QVERIFY(QTest::qWaitForWindowActive(w.widget()));
        // The program's own version is 4.72. The reply below reads as 4.72 because reading stops
        // at the line feed, so the check reports the latest version.
        QCOMPARE(t.s().test_version, QStringLiteral("4.72"));
        // The fake HTTP reply that the upgrade check receives.
        t.fp.http->reply.ok = true;
        t.fp.http->reply.status = 200;
        t.fp.http->reply.body = "4.72\n5";
        w.mnu_check_for_upgrade123->trigger();
        QCOMPARE(message_texts(*t.fp.dialogs), QStringList{says::latest_version});

        click_tab(w.SSTab1, 1);
        // The timer is switched on from tab 1 so that timeamount shows. Selecting all makes the
        // typing replace the "30".
        click_through_window(w.timeron);
        w.timeamount->selectAll();
        QTest::keyClicks(w.timeamount, QStringLiteral("1 5"));
        // The box keeps the text as typed; it is read as a number only when the quiz starts.
        QCOMPARE(w.timeamount->text(), QStringLiteral("1 5"));
        click_tab(w.SSTab1, 0);
        click_through_window(w.Command1);
        QVERIFY(t.fp->forms().is_loaded(quest::name));
        // "1 5" gives 1 because reading stops at the blank.
        QCOMPARE(t.s().time_limit_minutes, Integer(1));
        quest &q = t.fp->forms().get<quest>();
        // One tick of the quiz timer writes the remaining time, from the 1-minute limit, into the
        // title.
        q.timer1_timer();
        QVERIFY2(q.windowTitle().endsWith(QStringLiteral("Time Left: 1 min.")), qPrintable(q.windowTitle()));
        q.hide();
    }

    void category_tab_follows_the_bank_data()
    {
        QFETCH(QString, command_line);
        QFETCH(bool, tab_shown);
        QFETCH(QString, total);
        // The command line picks the bank. In the rows, 41392 gives 206 questions with categories,
        // and 41507 gives 224 without.
        Setup t(command_line);
        pick_a_quiz &w = t.load();
        // The category tab is hidden with setTabVisible rather than removed, so the indexes of
        // later tabs never shift.
        QCOMPARE(w.SSTab1->isTabVisible(2), tab_shown);
        QCOMPARE(w.howmany->text(), total);
        // The tabs keep their places whether or not the category tab shows.
        QCOMPARE(w.SSTab1->count(), 4);
        QCOMPARE(w.SSTab1->tabText(3), QStringLiteral("Kerav Study Saver"));
        QCOMPARE(w.SSTab1->indexOf(w.Frame13->parentWidget()), 3);
        // A bank with categories loaded after one without shows the tab again.
        t.fp->forms().unload(pick_a_quiz::name);
        t.fp->set_command_line(QStringLiteral("41392"));
        t.load();
        QVERIFY(w.SSTab1->isTabVisible(2));
    }
    void category_tab_follows_the_bank_data_data()
    {
        QTest::addColumn<QString>("command_line");
        QTest::addColumn<bool>("tab_shown");
        QTest::addColumn<QString>("total");
        QTest::newRow("categories") << QStringLiteral("41392") << true << QStringLiteral("206");
        QTest::newRow("no categories") << QStringLiteral("41507") << false << QStringLiteral("224");
    }

    void pictures_and_partner_branding()
    {
        QFETCH(bool, pictures_installed);
        QFETCH(int, partner_flag);
        QFETCH(QString, brand);
        QFETCH(bool, partner_logo);
        QFETCH(int, log_lines);
        // An empty directory, deleted when the test returns; pointing app_dir at it makes every
        // picture file missing.
        QTemporaryDir empty_app_dir;
        Setup t;
        t.s().app_dir = pictures_installed ? app_dir() : empty_app_dir.path(); // the latter without a separator
        t.s().partner_flag = static_cast<Integer>(partner_flag);
        t.s().oem_brand = brand;
        pick_a_quiz &w = t.load();
        // The logo pixmap is null exactly when the pictures are missing, and the load still
        // continues.
        QCOMPARE(w.Kerav_P_A_Q->pixmap().isNull(), !pictures_installed);
        // The partner logo replaces the Kerav logo, which is then hidden.
        QCOMPARE(w.Kerav_P_A_Q->isHidden(), partner_logo);
        // The partner pixmap is loaded only when the partner applies and the pictures exist.
        QCOMPARE(!w.VLM_P_A_Q->pixmap().isNull(), partner_logo && pictures_installed);
        QCOMPARE(w.SSTab1->tabText(3), partner_logo ? QStringLiteral("Velmo Study Saver") : QStringLiteral("Kerav Study Saver"));
        const QStringList log = error_log_lines();
        // One log line per picture that failed: 1 when only the logo is missing, and 2 when the
        // partner picture is tried as well.
        QCOMPARE(log.size(), log_lines);
        for (const QString &line : log)
            QVERIFY2(line.contains(QStringLiteral(" - pick_a_quiz form load() - pick_a_quiz53 - File not found - ")),
                     qPrintable(line));
        // The rest of the load ran.
        QCOMPARE(w.howmany->text(), QStringLiteral("206"));
    }
    // The partner logo needs partner_flag -1 and the brand exactly "vlm". A flag of 0, another
    // brand, or "VLM" in capitals all keep the Kerav branding.
    void pictures_and_partner_branding_data()
    {
        QTest::addColumn<bool>("pictures_installed");
        QTest::addColumn<int>("partner_flag");
        QTest::addColumn<QString>("brand");
        QTest::addColumn<bool>("partner_logo");
        QTest::addColumn<int>("log_lines");
        QTest::newRow("installed") << true << 0 << QString() << false << 0;
        QTest::newRow("logo missing") << false << 0 << QString() << false << 1;
        QTest::newRow("partner B") << true << -1 << QStringLiteral("vlm") << true << 0;
        QTest::newRow("partner B, pictures missing") << false << -1 << QStringLiteral("vlm") << true << 2;
        QTest::newRow("another partner") << true << -1 << QStringLiteral("qlw") << false << 0;
        QTest::newRow("brand without partner flag") << true << 0 << QStringLiteral("vlm") << false << 0;
        QTest::newRow("brand differs in case") << true << -1 << QStringLiteral("VLM") << false << 0;
    }

    void retake_starts_at_once()
    {
        Setup t;
        // With retake_quiz_type and quiz_type both 3, the load starts a retake of quiz C at once.
        t.s().retake_quiz_type = 3;
        t.s().quiz_type = 3;
        t.s().partner_flag = -1;
        t.s().oem_brand = QStringLiteral("vlm");
        pick_a_quiz &w = t.load();
        // The retake sets retake_mode to 1, checks quiz C, and ticks askwrong to ask only
        // questions answered wrong.
        QCOMPARE(t.s().retake_mode, Integer(1));
        QVERIFY(w.which_quiz[3]->isChecked());
        // A click or retake sets the caption without the & mnemonic that the design caption has.
        QCOMPARE(w.Command1->text(), QStringLiteral("Start Quiz -C-"));
        QCOMPARE(w.howmanyq->text(), QStringLiteral("51"));
        QCOMPARE(w.askwrong->value(), 1);
        // No question was answered wrong in this fixture: the retake says so and starts nothing.
        QCOMPARE(message_texts(*t.fp.dialogs), QStringList{says::none_wrong});
        // retake_quiz_type is cleared, so the next load does not retake again.
        QCOMPARE(t.s().retake_quiz_type, Integer(0));
        // The load went on after the start.
        QCOMPARE(w.SSTab1->tabText(3), QStringLiteral("Velmo Study Saver"));
        // The load does not show the window itself.
        QVERIFY(!w.widget()->isVisible());

        // Without a retake the mode is reset on the next load.
        t.fp->forms().unload(pick_a_quiz::name);
        // A load without a pending retake puts retake_mode back to 0 and quiz A back as the
        // choice.
        t.load();
        QCOMPARE(t.s().retake_mode, Integer(0));
        QVERIFY(w.which_quiz[1]->isChecked());
    }

    // While the options window is up, the test window's browser loads "blank.htm" ahead, so Start
    // Quiz writes the first question without another navigation; in the run's second quiz too,
    // when the test window and its browser exist already.
    void start_quiz_finds_the_blank_page_loaded_ahead()
    {
        // Runs the whole program through Main, not Setup, so a real browser loads the pages.
        FakeProgram p{QStringLiteral("41392")};
        keep_program_alive(*p);
        Main(*p);
        quest &q = p->forms().get<quest>();
        // Navigations of the test window's browser to blank.htm (a written page starts as data:),
        // counted once the browser is there.
        int started = 0;
        // Set on the first pass, once the test window's browser exists; the second pass reuses it.
        QWebEnginePage *page = nullptr;
        // Two quizzes: the second starts with the test window and its browser already made.
        for (int quiz = 1; quiz <= 2; ++quiz) {
            // The last quiz emptied the page; its address is noted once the emptying has taken.
            if (page)
                QTRY_VERIFY_WITH_TIMEOUT(page->url().fileName() == QLatin1String("blank.htm")
                                             && run_in_page(q, QStringLiteral("document.body.innerText == ''")).toBool(),
                                         20000);
            // The address after the last quiz emptied the page. The next navigation can only be
            // seen by the address changing from this one.
            const QUrl emptied = page ? page->url() : QUrl();
            // Starting from Welcome opens the options window, which begins loading blank.htm in
            // the test window's browser.
            p->forms().get<Welcome>().start_quiz_click_sub();
            pick_a_quiz &options = p->forms().get<pick_a_quiz>();
            QVERIFY(QTest::qWaitForWindowActive(options.widget()));
            QTRY_VERIFY_WITH_TIMEOUT(q.WebBrowser1->has_browser(), 20000);
            // Connected once, with page as the context object, so the slot goes away with the
            // page. It counts started loads of the local blank.htm.
            if (!page) {
                page = web_view(q.WebBrowser1->browser())->page();
                connect(page, &QWebEnginePage::loadingChanged, page, [&](const QWebEngineLoadingInfo &info) {
                    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus && info.url().isLocalFile()
                        && info.url().fileName() == QLatin1String("blank.htm"))
                        ++started;
                });
            }
            // The first warm-up made the browser and sent it to blank.htm; the second sends it there
            // again (the last quiz emptied it). An emptied page keeps blank.htm as its address, and
            // the engine does not tell the start of a navigation that leaves it, so that one shows
            // by its new address (every load has one). Start Quiz follows once it is there.
            if (quiz == 2)
                QTRY_VERIFY_WITH_TIMEOUT(page->url() != emptied, 20000);
            // Asks the page through JavaScript until it is on blank.htm and fully loaded.
            QTRY_VERIFY_WITH_TIMEOUT(run_in_page(q, QStringLiteral("location.pathname.endsWith('/blank.htm') && document.readyState == 'complete'"))
                                         .toBool(), 20000);

            // Snapshot of the count. The later comparison proves Start Quiz began no further
            // blank.htm load.
            const int before_start = started;
            options.answer_when_wrong->set_value(0);
            options.Command1->click();
            QVERIFY(p->forms().is_loaded(quest::name));
            // "1.)" in the body shows the first question was written into the page loaded ahead.
            QVERIFY(run_in_page(q, QStringLiteral("document.body.innerText")).toString().contains(QStringLiteral("1.)")));
            QCOMPARE(started, before_start);
            // Quitting the test and then choosing Quit to Menu on the score window brings the run
            // back to Welcome for the next pass.
            q.menu_quittest_Click();
            p->forms().get<finalscore>().Command1->click(); // Quit to Menu
        }
    }

    void presets()
    {
        QFETCH(bool, simulator);
        QFETCH(bool, from_menu);
        QFETCH(QString, minutes);
        QFETCH(QList<int>, boxes); // timeron, wrong, right, questions, answers, scoring, back
        QFETCH(QString, message);
        QFETCH(QString, title);
        Setup t;
        pick_a_quiz &w = t.load();
        // Start from the opposite of both presets where they agree, and set what they leave alone.
        w.random_questions->set_value(0);
        w.random_answers->set_value(0);
        w.answer_when_right->set_value(1);
        w.showhowmanyanswers->set_value(0);
        w.chkRadio->set_value(0);
        w.chkEmbed->set_value(1);
        w.askwrong->set_value(1);
        // The timer starts opposite to the preset: the simulator turns it on, so it starts off.
        // timeron_click brings the timer widgets in line with the box.
        w.timeron->set_value(simulator ? 0 : 1);
        w.timeron_click();
        // Quiz B and spinner value 100 are values a preset must leave alone.
        w.which_quiz[2]->setChecked(true);
        w.VScroll1->setValue(100);

        // Each preset is reached both through its button and through its menu entry.
        if (from_menu)
            (simulator ? w.mnu_simulatormode : w.mnu_learningmode)->trigger();
        else
            (simulator ? w.Command2 : w.restore_defaults)->click();

        // The learning preset gives 30 minutes and the simulator 60.
        QCOMPARE(w.timeamount->text(), minutes);
        const QList<int> got = {w.timeron->value(), w.answer_when_wrong->value(), w.answer_when_right->value(),
                                w.random_questions->value(), w.random_answers->value(), w.scoregraph->value(),
                                w.backb->value()};
        QCOMPARE(got, boxes);
        // The timer box and its spinner show only after the simulator preset.
        QCOMPARE(w.timeamount->isHidden(), !simulator);
        QCOMPARE(w.VScroll1->isHidden(), !simulator);
        // Exactly one message is posted, with style 0.
        QCOMPARE(t.fp.dialogs->messages.size(), 1);
        QCOMPARE(t.fp.dialogs->messages[0].text, message);
        QCOMPARE(t.fp.dialogs->messages[0].title, title);
        QCOMPARE(t.fp.dialogs->messages[0].style, 0);
        // Left as they were.
        QCOMPARE(w.showhowmanyanswers->value(), 0);
        QCOMPARE(w.chkRadio->value(), 0);
        QCOMPARE(w.chkEmbed->value(), 1);
        QCOMPARE(w.askwrong->value(), 1);
        QVERIFY(w.which_quiz[2]->isChecked());
        QCOMPARE(w.VScroll1->value(), 100);
        QCOMPARE(w.txtstudentname->text(), QStringLiteral("STUDENT"));
        // Nothing is stored until a save.
        QVERIFY(t.fp.settings->values.isEmpty());
    }
    void presets_data()
    {
        QTest::addColumn<bool>("simulator");
        QTest::addColumn<bool>("from_menu");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        // Box values in the order of the boxes column. The learning preset has the timer off and
        // shows the answer when wrong; the simulator has the timer on and hides the answer, the
        // score graph and the back button.
        const QList<int> learning = {0, 1, 0, 1, 1, 1, 1};
        const QList<int> simulator = {1, 0, 0, 1, 1, 0, 0};
        const QString learning_text = QStringLiteral("User Settings have been changed to enhance learning.");
        const QString simulator_text = QStringLiteral("User Settings have been changed to simulate the actual exam.");
        QTest::newRow("learning button") << false << false << QStringLiteral("30") << learning << learning_text
                                         << says::settings_title;
        QTest::newRow("learning menu") << false << true << QStringLiteral("30") << learning << learning_text
                                       << says::settings_title;
        // The simulator message uses the program title, and the learning message uses the settings
        // title.
        QTest::newRow("simulator button") << true << false << QStringLiteral("60") << simulator << simulator_text
                                          << says::program_title;
        QTest::newRow("simulator menu") << true << true << QStringLiteral("60") << simulator << simulator_text
                                        << says::program_title;
    }

    void minutes_spinner()
    {
        QFETCH(int, value);
        QFETCH(QString, minutes);
        Setup t;
        pick_a_quiz &w = t.load();
        // setValue runs the spinner handler. The minutes are 200 - value, so 0 gives 200 and 199
        // gives 1.
        w.VScroll1->setValue(value);
        QCOMPARE(w.timeamount->text(), minutes);
    }
    void minutes_spinner_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("minutes");
        QTest::newRow("top") << 0 << QStringLiteral("200");
        QTest::newRow("bottom") << 199 << QStringLiteral("1");
        QTest::newRow("one up from design") << 169 << QStringLiteral("31");
        QTest::newRow("one down from design") << 171 << QStringLiteral("29");
    }

    void spinner_after_simulator_counts_from_its_own_place()
    {
        Setup t;
        pick_a_quiz &w = t.load();
        // The simulator sets 60 minutes but leaves the spinner at 170. One step down moves it to
        // 171, and 200 - 171 = 29, so the spinner counts from its own place and not from the 60 in
        // the box.
        w.Command2_click();
        QCOMPARE(w.timeamount->text(), QStringLiteral("60"));
        QCOMPARE(w.VScroll1->value(), 170);
        w.VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd); // the down arrow
        QCOMPARE(w.timeamount->text(), QStringLiteral("29"));
    }

    void timer_radio_and_name_boxes()
    {
        Setup t;
        pick_a_quiz &w = t.load();
        // One click toggles the timer, and the box, its label and the spinner show or hide
        // together.
        w.timeron->click();
        QCOMPARE(w.timeron->value(), 1);
        QVERIFY(!w.timeamount->isHidden() && !w.timeamountlabel->isHidden() && !w.VScroll1->isHidden());
        w.timeron->click();
        QVERIFY(w.timeamount->isHidden() && w.timeamountlabel->isHidden() && w.VScroll1->isHidden());

        // Each click writes use_radio_buttons at once: 0 when unticked, -1 when ticked.
        w.chkRadio->click();
        QCOMPARE(t.s().use_radio_buttons, Integer(0));
        w.chkRadio->click();
        QCOMPARE(t.s().use_radio_buttons, Integer(-1));

        // A grayed box is ticked by a click, never grayed by one.
        w.backb->set_value(2);
        w.backb->click();
        QCOMPARE(w.backb->value(), 1);
        w.backb->click();
        QCOMPARE(w.backb->value(), 0);

        // The name is copied as typed; cleaning it is the quiz start's work.
        w.txtstudentname->setText(QStringLiteral(" ann-marie "));
        QCOMPARE(t.s().student_name, QStringLiteral(" ann-marie "));
    }

    void quiz_choice()
    {
        QFETCH(int, option);
        QFETCH(QString, caption);
        QFETCH(QString, ask);
        Setup t;
        pick_a_quiz &w = t.load();
        // The Ask count is lowered to 7. The choice puts it back to 51 for quizzes A to D and to
        // 206 for options 5 and 6.
        w.howmanyq->setText(QStringLiteral("7")); // a lowered Ask count is reset by the choice
        // which_quiz is indexed from 1, matching the quiz letters A to D and then options 5 and 6.
        w.which_quiz[option]->click();
        QCOMPARE(w.Command1->text(), caption);
        QCOMPARE(w.howmanyq->text(), ask);
    }
    void quiz_choice_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("ask");
        QTest::newRow("A") << 1 << QStringLiteral("Start Quiz -A-") << QStringLiteral("51");
        QTest::newRow("B") << 2 << QStringLiteral("Start Quiz -B-") << QStringLiteral("51");
        QTest::newRow("C") << 3 << QStringLiteral("Start Quiz -C-") << QStringLiteral("51");
        QTest::newRow("D") << 4 << QStringLiteral("Start Quiz -D-") << QStringLiteral("51");
        // Both option 5 and option 6 show "Final Exam" and ask the whole bank.
        QTest::newRow("all") << 5 << QStringLiteral("Final Exam") << QStringLiteral("206");
        QTest::newRow("final") << 6 << QStringLiteral("Final Exam") << QStringLiteral("206");
    }

    void ask_spinner()
    {
        Setup t;
        pick_a_quiz &w = t.load();
        // On this vertical spinner, SingleStepSub raises the count and SingleStepAdd lowers it.
        auto up = [&] { w.VScroll2->triggerAction(QAbstractSlider::SliderSingleStepSub); };
        auto down = [&] { w.VScroll2->triggerAction(QAbstractSlider::SliderSingleStepAdd); };
        // At 51 the count is already at the quiz's cap, so a step up keeps 51.
        up(); // already the whole quiz
        QCOMPARE(w.howmanyq->text(), QStringLiteral("51"));
        // 51 goes to 50 and then to 49; one step up gives 50 again.
        down();
        down();
        QCOMPARE(w.howmanyq->text(), QStringLiteral("49"));
        up();
        QCOMPARE(w.howmanyq->text(), QStringLiteral("50"));
        // Choosing quiz B puts the count back to 51.
        w.which_quiz[2]->click();
        QCOMPARE(w.howmanyq->text(), QStringLiteral("51"));
        // With option 5 the count is 206; down gives 205, then up, up gives 206 and stops there.
        w.which_quiz[5]->click();
        down();
        up();
        up();
        QCOMPARE(w.howmanyq->text(), QStringLiteral("206")); // the cap is the whole bank
        // At 1, a step down keeps 1, so the count never goes below one question.
        w.howmanyq->setText(QStringLiteral("1"));
        down();
        QCOMPARE(w.howmanyq->text(), QStringLiteral("1"));
        // After each step ask_spinner_prev equals the scroll bar's value, and the next step is
        // measured against it.
        QCOMPARE(w.ask_spinner_prev, Integer(w.VScroll2->value()));
    }

    void category_moves()
    {
        Setup t;
        pick_a_quiz &w = t.load();
        // Activating the window fills the to-ask list with every category, including two names
        // that differ only in case and blanks.
        t.fp->forms().activate(pick_a_quiz::name);
        QCOMPARE(entries(w.lst_cats_to_ask), fixture_categories);
        QVERIFY(entries(w.lst_cats_not_to_ask).isEmpty());

        // Non-adjacent names keep their order and follow what the target holds.
        select(w.lst_cats_to_ask, {QStringLiteral("Networking"), QStringLiteral(" NETWORKING ")});
        // The two selected names are not next to each other. They move out in list order, and
        // Storage and Security keep their order.
        w.cmd_remove_cat->click();
        QCOMPARE(entries(w.lst_cats_to_ask), (QStringList{QStringLiteral("Storage"), QStringLiteral("Security")}));
        QCOMPARE(entries(w.lst_cats_not_to_ask),
                 (QStringList{QStringLiteral("Networking"), QStringLiteral(" NETWORKING ")}));
        select(w.lst_cats_to_ask, {QStringLiteral("Security")});
        // remove_the_cats works like the button and appends Security after what the other list
        // already holds.
        w.remove_the_cats();
        QCOMPARE(entries(w.lst_cats_not_to_ask), (QStringList{QStringLiteral("Networking"), QStringLiteral(" NETWORKING "),
                                                              QStringLiteral("Security")}));
        select(w.lst_cats_not_to_ask, {QStringLiteral(" NETWORKING ")});
        // The name moved back goes to the end of the to-ask list, after Storage.
        w.cmd_add_cat->click();
        QCOMPARE(entries(w.lst_cats_to_ask),
                 (QStringList{QStringLiteral("Storage"), QStringLiteral(" NETWORKING ")}));

        // Moving all out and then all back moves four names each way.
        w.cmd_remove_all_cat->click();
        QVERIFY(entries(w.lst_cats_to_ask).isEmpty());
        QCOMPARE(entries(w.lst_cats_not_to_ask).size(), 4);
        w.cmd_add_all_cat->click();
        QCOMPARE(entries(w.lst_cats_to_ask).size(), 4);
        // "<<" on an empty list changes nothing.
        w.cmd_add_all_cat->click();
        QCOMPARE(entries(w.lst_cats_to_ask).size(), 4);
        QVERIFY(entries(w.lst_cats_not_to_ask).isEmpty());
    }

    void category_quiz()
    {
        QFETCH(QStringList, moved_out);
        QFETCH(QList<int>, marked);
        QFETCH(QString, message);
        Setup t;
        pick_a_quiz &w = t.load();
        t.fp->forms().activate(pick_a_quiz::name);
        // The row's names are moved out before the start.
        select(w.lst_cats_to_ask, moved_out);
        w.remove_the_cats();
        // askwrong is ticked so the check below can show that the category start clears it.
        w.askwrong->set_value(1);
        // Marks 1 to 4, 50 and 51 are set to -1 first. Afterwards only the row's marks remain:
        // mark 50 is cleared, and mark 51 always stays.
        for (int j : {1, 2, 3, 4, 50, 51})
            t.s().category_selected[j] = -1;

        // The category start also switches to option 5, "Final Exam" with all 206 questions, and
        // sets category_quiz to -1.
        w.cmd_start_cat_quiz->click();

        QVERIFY(w.which_quiz[5]->isChecked());
        QCOMPARE(w.Command1->text(), QStringLiteral("Final Exam"));
        QCOMPARE(w.howmanyq->text(), QStringLiteral("206"));
        QCOMPARE(w.askwrong->value(), 0);
        QCOMPARE(t.s().category_quiz, Integer(-1));
        QList<int> got;
        // Gathers the marked category numbers from 1 to 51.
        for (int j = 1; j <= 51; ++j)
            if (t.s().category_selected[j] == -1)
                got << j;
        QCOMPARE(got, marked);
        // A message appears only when no category is left, and quest is loaded only when there is
        // no message.
        QCOMPARE(message_texts(*t.fp.dialogs), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(t.fp->forms().is_loaded(QStringLiteral("quest")), message.isEmpty());
    }
    void category_quiz_data()
    {
        QTest::addColumn<QStringList>("moved_out");
        QTest::addColumn<QList<int>>("marked");
        QTest::addColumn<QString>("message");
        const QString start; // the quiz starts: no message
        // Names match without regard to case and surrounding blanks, so twins are both marked; marks
        // beyond 50 are not cleared.
        QTest::newRow("all four") << QStringList{} << QList<int>{1, 2, 3, 4, 51} << start;
        // Only " NETWORKING " stays to be asked, yet marks 1 and 3 are both set: both twins match
        // it.
        QTest::newRow("one twin left") << QStringList{QStringLiteral("Networking"), QStringLiteral("Storage"),
                                                      QStringLiteral("Security")}
                                       << QList<int>{1, 3, 51} << start;
        // Only Storage stays, so only its mark 2 is set, besides the 51 that stays.
        QTest::newRow("storage only") << QStringList{QStringLiteral("Networking"), QStringLiteral(" NETWORKING "),
                                                     QStringLiteral("Security")}
                                      << QList<int>{2, 51} << start;
        // With every category moved out, nothing is marked except 51, and the start is refused
        // with a message.
        QTest::newRow("none") << fixture_categories << QList<int>{51}
                              << QStringLiteral("You must select at least one category");
    }

    void start_button_clears_category_quiz()
    {
        Setup t;
        pick_a_quiz &w = t.load();
        // A category quiz flag left from before; Start Quiz resets it to 0 and starts a normal
        // quiz.
        t.s().category_quiz = -1;
        w.Command1->click();
        QCOMPARE(t.s().category_quiz, Integer(0));
        QVERIFY(message_texts(*t.fp.dialogs).isEmpty());
        QVERIFY(t.fp->forms().is_loaded(QStringLiteral("quest")));
    }

    void activation_after_message_box_keeps_category_choice()
    {
        Setup t;
        // Registers a form named About1 so it can be loaded and activated below.
        add_stand_in(*t.fp, QStringLiteral("About1"));
        pick_a_quiz &w = t.load();
        w.widget()->show();
        // The first activation after showing fills the lists.
        send_activate(w.widget()); // first showing
        QCOMPARE(entries(w.lst_cats_to_ask), fixture_categories);
        select(w.lst_cats_to_ask, {QStringLiteral("Storage"), QStringLiteral("Security")});
        w.remove_the_cats();

        // A message box (or another application) in between is not an activation by the program.
        w.Command2_click();
        send_activate(w.widget());
        QCOMPARE(entries(w.lst_cats_not_to_ask), (QStringList{QStringLiteral("Storage"), QStringLiteral("Security")}));

        // Coming back from another window of the program puts every category back.
        t.fp->forms().load(QStringLiteral("About1"));
        // Activating About1 and then the options window counts as a return from another program
        // window, and the lists are refilled.
        send_activate(t.fp->forms().form(QStringLiteral("About1"))->widget());
        send_activate(w.widget());
        QCOMPARE(entries(w.lst_cats_to_ask), fixture_categories);
        QVERIFY(entries(w.lst_cats_not_to_ask).isEmpty());
        w.widget()->hide();
        // None of these activations may write to the error log.
        QVERIFY(error_log_lines().isEmpty());
    }

    void unload_chain_exit_and_close_box()
    {
        Setup t;
        // Registers a form named Welcome so that unloading the options window can be seen to
        // unload it too.
        add_stand_in(*t.fp, QStringLiteral("Welcome"));
        FormRegistry &forms = t.fp->forms();
        forms.load(QStringLiteral("Welcome"));
        t.load();
        // Unloading the options window also unloads Welcome.
        forms.unload(pick_a_quiz::name);
        QVERIFY(!forms.is_loaded(QStringLiteral("Welcome")));

        // Exit: No changes nothing; Yes ends at once, without unloading anything.
        forms.load(QStringLiteral("Welcome"));
        pick_a_quiz &w = t.load();
        // The queued answer No makes Exit ask and then do nothing.
        t.fp.dialogs->answers = {mb::No};
        w.menu_exit->trigger();
        QCOMPARE(t.fp.ender->ends, 0);
        // The question must use the exit text and title and a Yes/No style.
        QCOMPARE(t.fp.dialogs->messages.last().text, says::exit_the_program);
        QCOMPARE(t.fp.dialogs->messages.last().title, says::exit_title);
        QCOMPARE(t.fp.dialogs->messages.last().style, int(mb::YesNo));
        t.fp.dialogs->answers = {mb::Yes};
        // The handler is called directly, so the ProgramEnd it throws reaches
        // QVERIFY_THROWS_EXCEPTION.
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, w.menu_exit_click());
        // After Yes both windows are still loaded: Exit ends the program without unloading
        // anything.
        QVERIFY(forms.is_loaded(pick_a_quiz::name));
        QVERIFY(forms.is_loaded(QStringLiteral("Welcome")));

        // The close box ends the program after unloading every window.
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, forms.close_box(pick_a_quiz::name));
        // The close box unloads both windows before it ends the program.
        QVERIFY(!forms.is_loaded(pick_a_quiz::name));
        QVERIFY(!forms.is_loaded(QStringLiteral("Welcome")));
    }

    void window_is_never_smaller_than_its_design()
    {
        Setup t;
        pick_a_quiz &w = t.load();
        QWidget *win = w.widget();
        win->show();
        // Resizes far below the design size. The window must grow back to at least the design
        // width and height, given as 9780 and 6795 passed through px.
        win->resize(100, 100);
        // qWaitFor is used because the size limit may take effect only after the window system
        // answers.
        QVERIFY(QTest::qWaitFor([&] { return win->frameGeometry().width() >= px(9780); }));
        QVERIFY(win->frameGeometry().height() >= px(6795));
        // The tab control fits in the smallest window.
        QVERIFY(w.SSTab1->geometry().bottom() < qobject_cast<QMainWindow *>(win)->centralWidget()->height());
        win->hide();
    }
};

// QTEST_MAIN creates the application and runs every slot. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPickAQuiz)
#include "TestPickAQuiz.moc"
