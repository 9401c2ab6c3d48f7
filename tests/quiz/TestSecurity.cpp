// The flash-card and screensaver window: the flash cards from the options window's button through a
// whole deck to its end, and Exit, as the keyboard drives them; the study screensaver started as the
// program starts it, over the real bank of test 41392, driven tick by tick, and its end by a key or
// by a mouse move anywhere on it.
#include "PickAQuizFixture.h"
#include "ProgramTexts.h"
#include "TempFolder.h"
#include "WindowInput.h"
#include "engine/Startup.h"
#include "engine/Welcome.h"
#include "rules/FlashCards.h"
#include "quiz/Security.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace kerav;
using namespace kerav::test;

namespace {

const QString crlf = QStringLiteral("\r\n");

// A bank of test 41507 with the given records: text, type, answers and the right ones.
struct Card {
    QString text;
    QString type;
    QStringList answers;
    QList<int> correct;
    QString explanation;
};

void register_cards(const QList<Card> &cards)
{
    BankData b = fixture_bank(QStringLiteral("Vantor_basic1"), QStringLiteral("41507"), 0, {QStringLiteral("One")}, -1);
    for (const Card &c : cards) {
        BankRecord r;
        r.question_text = c.text;
        r.question_type = c.type;
        r.answers = c.answers;
        r.correct = c.correct;
        r.explanation = c.explanation;
        b.records.push_back(r);
    }
    b.count_text = QString::number(cards.size());
    register_bank_data(QStringLiteral("Vantor_basic1"), b);
}

const QList<Card> two_cards = {
    {QStringLiteral("Which port does <b>SSH</b> use?<br>Pick one."), QStringLiteral("single_answer"),
     {QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("23")}, {2}, QStringLiteral("SSH listens on 22 &lt;by default&gt;.")},
    {QStringLiteral("Name the loopback address."), QStringLiteral("fill_in_the_blank"),
     {QStringLiteral("127.0.0.1"), QStringLiteral("localhost")}, {1}, QStringLiteral("RFC 1122.")},
};

// The options window loaded over a start-up, as the user meets it.
struct Options {
    FakeProgram fp{QStringLiteral("41507")};
    Options()
    {
        simulate_start_up(*fp);
        fp->forms().show(pick_a_quiz::name);
    }
    FormRegistry &forms() { return fp->forms(); }
    Security &cards() { return forms().get<Security>(); }
};

void settle() { QCoreApplication::processEvents(); }

// The error-log lines of this window's load.
QStringList window_errors() { return error_log_lines().filter(QStringLiteral("Security form load() - sec_form")); }

// Whether two looks of a control differ where the eye sees it: a line of strong contrast, not a
// shade of the outline on the window's blue.
bool plainly_different(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return true;
    int strong = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())}) > 80)
                ++strong;
        }
    return strong >= a.width() / 2;
}

void press(QPushButton *b, Qt::Key key)
{
    QTest::keyClick(b, key);
    settle();
}

} // namespace

class TestSecurity : public QObject {
    Q_OBJECT
    TempCurrentFolder cwd_;

private slots:
    void a_two_card_deck_to_its_end_by_keyboard()
    {
        register_cards(two_cards);
        Options o;
        o.fp.random->sequence = {0.9}; // the second card first: the deck is 2, 1
        o.forms().get<pick_a_quiz>().cmd_flashcards->click();
        QVERIFY(o.fp.dialogs->messages.isEmpty()); // the notice waits until the press is over
        settle();

        QCOMPARE(o.fp.dialogs->messages.size(), 1);
        QCOMPARE(o.fp.dialogs->messages[0].title, says::flash_cards_title);
        QCOMPARE(o.fp.dialogs->messages[0].text,
                 QStringLiteral("Flash Cards are an additional study tool included free with Kerav Tests.  Flash Cards show you "
                                "ONLY the question (no possible answers, exhibits, or diagrams).  NOTE:  Some questions may not "
                                "make sense in this mode, which may require the use of regular testing mode."));
        // The cards stand alone: the options window and the start screen have gone.
        QCOMPARE(o.forms().loaded_names(), QStringList{Security::name});
        Security &w = o.cards();
        QVERIFY(w.widget()->isVisible());
        QCOMPARE(o.fp.s().card_count, Integer(2)); // the bank's own count, not rounded down to 0
        QCOMPARE(o.fp.s().bank_question_count, Integer(2));

        const QString front2 = "Question #  2" + crlf + "Name the loopback address.";
        const QString back2 = crlf + "A.) 127.0.0.1" + crlf + "B.) localhost" + crlf + crlf + "Correct answer(s):  A" + crlf + crlf +
                              "RFC 1122.";
        const QString front1 = "Question #  1" + crlf + "Which port does <b>SSH</b> use?" + crlf + "Pick one.";
        const QString back1 = crlf + "B.) 22" + crlf + crlf + "Correct answer(s):  B" + crlf + crlf + "SSH listens on 22 <by default>.";
        QCOMPARE(w.card_text, front2);
        QCOMPARE(w.cmd_main->text(), QStringLiteral("Show Answer"));
        QCOMPARE(w.Text1->toPlainText(), QString(front2).replace(crlf, "\n"));

        press(w.cmd_main, Qt::Key_Return);
        QCOMPARE(w.card_text, front2 + back2);
        QCOMPARE(w.cmd_main->text(), QStringLiteral("Show Next Question"));
        press(w.cmd_main, Qt::Key_Space);
        QCOMPARE(w.card_text, front1);
        // Markup is text: the tags show as typed, never rendered.
        QCOMPARE(w.Text1->toPlainText(), QString(front1).replace(crlf, "\n"));
        press(w.cmd_main, Qt::Key_Enter);
        QCOMPARE(w.card_text, front1 + back1);
        QCOMPARE(o.fp.dialogs->messages.size(), 1);

        // Past the last card: the message, then the options window anew, then the cards go.
        w.cmd_main->click();
        settle();
        QCOMPARE(o.fp.dialogs->messages.size(), 2);
        QCOMPARE(o.fp.dialogs->messages[1].text, QStringLiteral("All flash cards completed"));
        QCOMPARE(o.fp.dialogs->messages[1].title, says::flash_cards_done_title);
        QCOMPARE(o.forms().loaded_names(), QStringList{pick_a_quiz::name});
        QVERIFY(o.forms().get<pick_a_quiz>().widget()->isVisible());
        settle();
        QCOMPARE(o.fp.ender->ends, 0);
    }

    // The button that Enter or the space bar would press shows it plainly, from the start and after
    // a Tab: a stray Tab never moves the focus to Exit unseen.
    void the_focused_button_shows_it()
    {
        register_cards(two_cards);
        Options o;
        open_flash_cards(*o.fp);
        Security &w = o.cards();
        QVERIFY(QTest::qWaitForWindowActive(w.widget()));
        QVERIFY(w.cmd_main->hasFocus());
        const QImage main_focused = w.cmd_main->grab().toImage();
        const QImage exit_unfocused = w.Command3->grab().toImage();
        key_through_window(w.widget(), Qt::Key_Tab);
        QVERIFY(w.Command3->hasFocus());
        QVERIFY2(plainly_different(w.Command3->grab().toImage(), exit_unfocused), "Exit hardly changes with the focus");
        QVERIFY2(plainly_different(w.cmd_main->grab().toImage(), main_focused), "Show Answer hardly changes without the focus");
        key_through_window(w.widget(), Qt::Key_Tab);
        QVERIFY(w.cmd_main->hasFocus());
        QCOMPARE(w.cmd_main->grab().toImage(), main_focused);
    }

    // The deck as the cards come: each place exchanged with one drawn from the whole deck. With
    // every draw the lowest, the third card comes first, then the first and the second.
    void the_deck_comes_in_the_order_of_its_exchanges()
    {
        register_cards(two_cards + QList<Card>{{QStringLiteral("Which layer routes?"), QStringLiteral("single_answer"),
                                                {QStringLiteral("network"), QStringLiteral("link")}, {1}, QString()}});
        Options o;
        o.fp.random->sequence = {0.0};
        open_flash_cards(*o.fp);
        Security &w = o.cards();
        QStringList fronts;
        for (int card = 0; card < 3; ++card) {
            fronts << w.Text1->toPlainText().section(QLatin1Char('\n'), 0, 0);
            press(w.cmd_main, Qt::Key_Return); // the back
            press(w.cmd_main, Qt::Key_Return); // the next card
        }
        QCOMPARE(fronts, (QStringList{"Question #  3", "Question #  1", "Question #  2"}));
        QCOMPARE(o.fp.dialogs->messages.last().text, QStringLiteral("All flash cards completed"));
    }

    void a_held_key_turns_one_card()
    {
        register_cards(two_cards);
        Options o;
        open_flash_cards(*o.fp);
        Security &w = o.cards();
        const QString front = w.card_text;
        QTest::keyPress(w.cmd_main, Qt::Key_Return);
        for (int i = 0; i < 3; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(w.cmd_main, &repeat);
        }
        settle();
        // One press, one turn: the key's repeats add nothing.
        QVERIFY(w.card_text.startsWith(front));
        QVERIFY(w.card_text.contains(QStringLiteral("Correct answer(s):")));
        QCOMPARE(w.cmd_main->text(), QStringLiteral("Show Next Question"));
    }

    void exit_returns_to_the_start_screen_data()
    {
        QTest::addColumn<bool>("close_box");
        QTest::newRow("Exit, by Enter") << false;
        QTest::newRow("a close box the desktop adds") << true;
    }

    void exit_returns_to_the_start_screen()
    {
        QFETCH(bool, close_box);
        register_cards(two_cards);
        Options o;
        open_flash_cards(*o.fp);
        Security &w = o.cards();
        if (close_box) {
            QCloseEvent close;
            QCoreApplication::sendEvent(w.widget(), &close);
            settle();
        } else {
            w.Command3->setFocus();
            press(w.Command3, Qt::Key_Return);
        }
        QVERIFY(!o.forms().is_loaded(Security::name));
        QVERIFY(o.forms().is_loaded(Welcome::name));
        QVERIFY(o.forms().get<Welcome>().widget()->isVisible());
        settle();
        QCOMPARE(o.fp.ender->ends, 0); // the start screen keeps the program
    }

    void window_as_drawn()
    {
        register_cards(two_cards);
        Options o;
        open_flash_cards(*o.fp);
        Security &w = o.cards();
        QWidget *win = w.widget();
        QCOMPARE(win->windowTitle(), QStringLiteral("Security"));
        QCOMPARE(win->size(), QSize(611, 462));
        QVERIFY(!(win->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(win->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(win->palette().color(QPalette::Window), QColor(46, 118, 171));
        QCOMPARE(w.Text1->geometry(), QRect(24, 32, 561, 377));
        QCOMPARE(w.cmd_main->geometry(), QRect(24, 416, 177, 33));
        QCOMPARE(w.Command3->geometry(), QRect(480, 416, 105, 33));
        QCOMPARE(w.Command3->text(), QStringLiteral("Exit"));
        QCOMPARE(w.Text1->font().pointSizeF(), 12.0);
        QVERIFY(w.Text1->font().bold());
        QVERIFY(!w.Frame1->isVisible());
        QVERIFY(!w.cmd_next->isVisible());
        QVERIFY(w.cmd_main->hasFocus() || QApplication::focusWidget() == nullptr);
        QCOMPARE(w.Text1->focusPolicy(), Qt::NoFocus);
    }

    void a_bank_without_questions_says_so()
    {
        register_cards({});
        Options o;
        open_flash_cards(*o.fp);
        Security &w = o.cards();
        QCOMPARE(w.card_text, flash_cards::no_cards_text);
        press(w.cmd_main, Qt::Key_Return);
        QCOMPARE(o.fp.dialogs->messages.last().text, QStringLiteral("All flash cards completed"));
        QVERIFY(!o.forms().is_loaded(Security::name));
        QVERIFY(window_errors().isEmpty());
    }

    // The saver as start-up opens it, over the real bank.
    void saver_over_the_real_bank()
    {
        FakeProgram fp(QStringLiteral("aaaa41392"));
        fp.screen->rect = QRect(0, 0, 1280, 1024);
        fp.settings->values[QStringLiteral("kerav_study_saver/settings/aspeed")] = QStringLiteral("2");
        Main(*fp);
        State &s = fp.s();
        QCOMPARE(s.saver_mode, Integer(1));
        QCOMPARE(s.bank_question_count % 4, 0);
        Security &w = fp->forms().get<Security>();
        QWidget *win = w.widget();
        QVERIFY(win->isVisible());
        QCOMPARE(win->geometry(), QRect(0, 0, 1280, 1024));
        QVERIFY(win->windowState() & Qt::WindowFullScreen);
        QVERIFY(win->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(w.Frame1->isVisible());
        QCOMPARE(w.Frame1->size(), QSize(1280, 1024));
        QCOMPARE(w.Frame1->palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(!w.Text1->isVisible());
        QVERIFY(!fp.screen->cursor_visible);
        QVERIFY(w.FadeTimer->isActive());
        QCOMPARE(w.FadeTimer->interval(), 1000);
        QVERIFY(w.scrolllogo->isActive());
        QCOMPARE(w.scrolllogo->interval(), 20);
        QCOMPARE(w.screen_class, Integer(3));
        QCOMPARE(w.cycle.cycle_length, 2 + 6 + 6);
        fp->forms().activate(Security::name);
        QCOMPARE(w.lblTestinfo->text(), s.test_title);
        QVERIFY(window_errors().isEmpty());

        // The first question, black on black until it fades in.
        QCOMPARE(w.lblQuestnum->text(), QStringLiteral(" 1. "));
        QCOMPARE(w.lblQuestion->text(), flash_cards::clean_card_text(s.question_table[1].question_text));
        QCOMPARE(w.lblQuestion->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(w.lblQuestnum->geometry().topLeft(), QPoint(20, 12));
        QCOMPARE(w.lblQuestion->x(), 109);
        QCOMPARE(w.Picture1->geometry(), QRect(1280 - 321 - 2, 1024 - 121 - 2, 321, 121));
        // Once the saver is on the screen, the start screen comes up behind it.
        QTRY_VERIFY(fp->forms().get<Welcome>().widget()->isVisible());
        QVERIFY(win->isVisible());

        auto tick = [&](int n) {
            for (int i = 0; i < n; ++i)
                w.FadeTimer_timer();
        };
        tick(3);
        QCOMPARE(w.lblQuestion->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(w.lblQuestnum->palette().color(QPalette::WindowText), QColor(Qt::white));
        tick(2); // second 5 = aspeed + 3
        const question_record &r1 = s.question_table[1];
        QVERIFY(!r1.answers[1].isEmpty());
        QCOMPARE(w.lblAnswer[1]->text(), "A.  " + flash_cards::clean_card_text(r1.answers[1]));
        QCOMPARE(w.lblAnswer[1]->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(w.lblAnswer[1]->y(), w.lblQuestion->y() + w.lblQuestion->height() + 33);
        QCOMPARE(w.lblAnswer[2]->y(), w.lblAnswer[1]->y() + w.lblAnswer[1]->height() + 20);
        tick(6); // second 11: the correct ones turn green
        for (int j = 1; j <= 6; ++j)
            QCOMPARE(w.lblAnswer[j]->palette().color(QPalette::Window),
                     r1.correct[j] == 1 ? QColor(0, 204, 0) : QColor(Qt::black));
        tick(3); // second 14: everything fades out
        for (int j = 1; j <= 6; ++j) {
            QCOMPARE(w.lblAnswer[j]->palette().color(QPalette::Window), QColor(Qt::black));
            QCOMPARE(w.lblAnswer[j]->palette().color(QPalette::WindowText), QColor(Qt::black));
        }
        // The next question is shown from a cleaned copy: the bank keeps its own text.
        s.question_table[2].question_text = QStringLiteral("First line<br>second &lt;line&gt;");
        tick(1);
        QCOMPARE(w.lblQuestnum->text(), QStringLiteral(" 2. "));
        QCOMPARE(w.lblQuestion->text(), QStringLiteral("First line\r\nsecond <line>"));
        QCOMPARE(s.question_table[2].question_text, QStringLiteral("First line<br>second &lt;line&gt;"));

        // The logo box creeps left, 5 twips a tick.
        const int logo_x = w.Picture1->x();
        for (int i = 0; i < 30; ++i)
            w.scrolllogo_timer();
        QCOMPARE(w.Picture1->x(), logo_x - 10);

        // Any key ends it: the launcher's windows, the pointer back, the program at its end.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, QCoreApplication::sendEvent(w.Picture1, &key));
        QCOMPARE(fp.closer->fragments, QStringList{QStringLiteral("kerav_study_saver")});
        QVERIFY(fp.screen->cursor_visible);
        QVERIFY(!fp->forms().is_loaded(Security::name));
        QCOMPARE(fp.ender->ends, 1);
    }

    void saver_ends_on_a_mouse_move_anywhere_data()
    {
        QTest::addColumn<QString>("over");
        QTest::newRow("the question label") << "lblQuestion";
        QTest::newRow("an answer label") << "lblAnswer(3)";
        QTest::newRow("the logo box") << "Picture1";
        QTest::newRow("the black frame") << "Frame1";
        QTest::newRow("the window itself") << "window";
    }

    void saver_ends_on_a_mouse_move_anywhere()
    {
        QFETCH(QString, over);
        FakeProgram fp(QStringLiteral("aaaa41392"));
        Main(*fp);
        Security &w = fp->forms().get<Security>();
        QObject *target = over == QLatin1String("window") ? static_cast<QObject *>(w.widget()->windowHandle())
                                                          : w.widget()->findChild<QWidget *>(over);
        QVERIFY(target);
        auto move = [&](QPointF at) {
            QMouseEvent e(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &e);
        };
        move(QPointF(40, 30));    // only recorded
        move(QPointF(40.2, 30.1)); // less than 5 twips
        QCOMPARE(fp.ender->ends, 0);
        QVERIFY(!fp.screen->cursor_visible);
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, move(QPointF(41, 30)));
        QVERIFY(fp.screen->cursor_visible);
        QCOMPARE(fp.closer->fragments, QStringList{QStringLiteral("kerav_study_saver")});
    }

    // A stored value the saver cannot take falls back to its default: a text that is no number, or
    // a number too large for it, with a line in the error log; a delay below one second without one.
    void saver_settings_it_cannot_take()
    {
        QFETCH(QString, aspeed);
        QFETCH(QString, cspeed);
        QFETCH(QString, order);
        QFETCH(int, answer_delay);
        QFETCH(int, correct_delay);
        QFETCH(int, random_order);
        QFETCH(QStringList, logged);
        QFile::remove(QStringLiteral("error.log"));
        FakeProgram fp(QStringLiteral("aaaa41392"));
        fp.settings->values[QStringLiteral("kerav_study_saver/settings/aspeed")] = aspeed;
        fp.settings->values[QStringLiteral("kerav_study_saver/settings/cspeed")] = cspeed;
        fp.settings->values[QStringLiteral("kerav_study_saver/settings/randquestions")] = order;
        Main(*fp);
        Security &w = fp->forms().get<Security>();
        QCOMPARE(w.cycle.settings.answer_delay, Integer(answer_delay));
        QCOMPARE(w.cycle.settings.correct_delay, Integer(correct_delay));
        QCOMPARE(w.cycle.settings.random_order, Integer(random_order));
        QCOMPARE(w.cycle.cycle_length, answer_delay + correct_delay + 6);
        if (random_order) {
            QCOMPARE(w.cycle.saver_question, fp.s().card_order[1]);
            QCOMPARE(fp.s().card_count, fp.s().bank_question_count);
        }
        QStringList errors;
        for (const QString &line : window_errors())
            errors << line.section(QStringLiteral(" - "), 2);
        QCOMPARE(errors, logged);
        QVERIFY(w.FadeTimer->isActive());
    }
    void saver_settings_it_cannot_take_data()
    {
        QTest::addColumn<QString>("aspeed");
        QTest::addColumn<QString>("cspeed");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("answer_delay");
        QTest::addColumn<int>("correct_delay");
        QTest::addColumn<int>("random_order");
        QTest::addColumn<QStringList>("logged");
        const QString mismatch = QStringLiteral("sec_form13 - Type mismatch - ");
        const QString overflow = QStringLiteral("sec_form6 - Overflow - ");
        QTest::newRow("no numbers") << "soon" << "" << "yes" << 3 << 6 << 0 << QStringList{mismatch, mismatch, mismatch};
        QTest::newRow("too large") << "40000" << "6" << "99999" << 3 << 6 << 0 << QStringList{overflow, overflow};
        QTest::newRow("below a second") << "0" << "-4" << "1" << 3 << 6 << 1 << QStringList{};
        QTest::newRow("the longest the tab gives") << "32767" << "32767" << " -1" << 32767 << 32767 << 1 << QStringList{};
    }
};

QTEST_MAIN(TestSecurity)
#include "TestSecurity.moc"
