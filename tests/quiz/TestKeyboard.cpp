// The windows by keyboard, as the window system delivers the keys: Enter presses the focused button,
// the spinners take the focus and the arrow keys, a label's access key reaches its control, the start
// screen shows where its focus is, and no spinner opens a message box.
#include "PickAQuizFixture.h"
#include "QuizFixture.h"
#include "TempFolder.h"
#include "WindowInput.h"
#include "engine/Startup.h"
#include "engine/Welcome.h"
#include "engine/quest.h"
#include "quiz/Diagram.h"
#include "quiz/finalscore.h"
#include "quiz/theanswer.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

using namespace kerav;
using namespace kerav::test;

namespace {

// The quiz options window of test 41392 on screen, activated as the user meets it.
struct Options {
    FakeProgram p{QStringLiteral("41392")};
    pick_a_quiz *w = nullptr;
    Options()
    {
        register_fixture_banks();
        simulate_start_up(*p);
        p->forms().show(pick_a_quiz::name);
        w = &p->forms().get<pick_a_quiz>();
        QVERIFY(QTest::qWaitForWindowActive(w->widget()));
    }
    QWidget *window() { return w->widget(); }
};

// Gives the widget the focus as the Tab key does, from the control before it.
bool tab_to(QWidget *before, QWidget *target)
{
    before->setFocus(Qt::OtherFocusReason);
    key_through_window(target, Qt::Key_Tab);
    return target->hasFocus();
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
    std::unique_ptr<TempCurrentFolder> folder_;
private slots:
    void init() { folder_ = std::make_unique<TempCurrentFolder>(); }
    void cleanup() { folder_.reset(); }

    void enter_on_start_quiz_starts_the_quiz()
    {
        Options o;
        QTRY_VERIFY(o.w->Command1->hasFocus()); // the window's activation puts it there
        o.w->answer_when_wrong->set_value(0);
        key_through_window(o.window(), Qt::Key_Return);
        QVERIFY(o.p->forms().is_loaded(quest::name));
        QCOMPARE(int(o.p.s().quiz_position), 1);
    }

    // The answer window that Next opens has the focus on Close, the button that moves the quiz on:
    // Enter closes it and sends no mail, also after the student tabbed to another of its buttons in
    // the answer window before.
    void enter_closes_the_answer_window()
    {
        Options o;
        QTRY_VERIFY(o.w->Command1->hasFocus());
        key_through_window(o.window(), Qt::Key_Return); // Start Quiz
        QVERIFY(o.p->forms().is_loaded(quest::name));
        quest &q = o.p->forms().get<quest>();
        QList<QString> focused;
        for (const bool by_mouse : {true, false}) {
            bool up = false;
            QTimer poll;
            connect(&poll, &QTimer::timeout, [&] {
                if (up || !o.p->forms().is_loaded(theanswer::name))
                    return;
                theanswer &a = o.p->forms().get<theanswer>();
                if (!a.isVisible() || a.testAttribute(Qt::WA_DontShowOnScreen) || !QTest::qWaitForWindowActive(&a))
                    return;
                up = true;
                poll.stop();
                QWidget *f = QApplication::focusWidget();
                focused << (f ? f->objectName() : QStringLiteral("(none)"));
                if (by_mouse) {
                    a.Command1->setFocus(Qt::TabFocusReason);
                    click_through_window(a.Closeb);
                } else {
                    key_through_window(&a, Qt::Key_Return);
                }
            });
            poll.start(20);
            const int position = o.p.s().quiz_position;
            click_through_window(q.cmd_buttons[0]); // Next, unanswered: the answer window shows
            QVERIFY(up);
            QTRY_VERIFY(!o.p->forms().get<theanswer>().isVisible());
            QTRY_COMPARE(int(o.p.s().quiz_position), position + 1);
            // The window manager hands the activation back to the test window.
            q.widget()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(q.widget()));
        }
        QCOMPARE(focused, QList<QString>({"Closeb", "Closeb"}));
        QCOMPARE(o.p.shell->opened, QStringList());
    }

    // Each access key of the options window reaches one control: the menu bar's titles, the tabs'
    // titles and the controls of the tab in view among themselves, and the items of each menu.
    void access_keys_do_not_clash()
    {
        Options o;
        QStringList clashes;
        using Seen = QMap<QString, QString>;
        auto add = [&](Seen &seen, const QString &text) {
            const QString key = QKeySequence::mnemonic(text).toString();
            if (key.isEmpty())
                return;
            if (seen.contains(key))
                clashes << key + QStringLiteral(": ") + seen[key] + QStringLiteral(" / ") + text;
            else
                seen.insert(key, text);
        };
        QMenuBar *bar = o.window()->findChild<QMenuBar *>();
        QVERIFY(bar);
        Seen titles;
        for (QAction *a : bar->actions()) {
            add(titles, a->text());
            if (a->menu()) {
                Seen items;
                for (QAction *item : a->menu()->actions())
                    add(items, item->text());
            }
        }
        for (int t = 0; t < o.w->SSTab1->count(); ++t)
            add(titles, o.w->SSTab1->tabText(t));
        for (int tab = 0; tab < o.w->SSTab1->count(); ++tab) {
            o.w->SSTab1->setCurrentIndex(tab);
            Seen seen = titles;
            for (QAbstractButton *b : o.window()->findChildren<QAbstractButton *>())
                if (b->isVisibleTo(o.window()))
                    add(seen, b->text());
            for (QLabel *l : o.window()->findChildren<QLabel *>())
                if (l->buddy() && l->isVisibleTo(o.window()))
                    add(seen, l->text());
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
        // Alt+S is Start Quiz's alone.
        o.w->SSTab1->setCurrentIndex(0);
        o.w->answer_when_wrong->set_value(0);
        key_through_window(o.window(), Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(o.p->forms().is_loaded(quest::name));
    }

    void ask_spinner_by_its_labels_access_key()
    {
        Options o;
        QCOMPARE(o.w->howmanyq->text(), QStringLiteral("51"));
        key_through_window(o.window(), Qt::Key_Q, Qt::AltModifier); // "&Questions"
        QVERIFY(o.w->VScroll2->hasFocus());
        key_through_window(o.window(), Qt::Key_Down);
        key_through_window(o.window(), Qt::Key_Down);
        QCOMPARE(o.w->howmanyq->text(), QStringLiteral("49"));
        key_through_window(o.window(), Qt::Key_Up);
        QCOMPARE(o.w->howmanyq->text(), QStringLiteral("50"));
    }

    void minutes_spinner_takes_the_focus_and_the_arrows()
    {
        Options o;
        o.w->SSTab1->setCurrentIndex(1);
        o.w->timeron->click();
        QVERIFY(tab_to(o.w->timeamount, o.w->VScroll1));
        key_through_window(o.window(), Qt::Key_Up); // a minute more
        QCOMPARE(o.w->timeamount->text(), QStringLiteral("31"));
        key_through_window(o.window(), Qt::Key_Down);
        key_through_window(o.window(), Qt::Key_Down);
        QCOMPARE(o.w->timeamount->text(), QStringLiteral("29"));
    }

    void saver_spinners_open_no_box()
    {
        Options o;
        o.w->SSTab1->setCurrentIndex(3);
        QList<bool> focused;
        for (QScrollBar *spinner : {o.w->VScroll4, o.w->VScroll3}) {
            click_through_window(spinner);
            focused << spinner->hasFocus();
            key_through_window(o.window(), Qt::Key_Up);
            key_through_window(o.window(), Qt::Key_Down);
        }
        QVERIFY2(o.p.dialogs->messages.isEmpty(), qPrintable(message_texts(*o.p.dialogs).join(QLatin1Char('|'))));
        QCOMPARE(focused, QList<bool>({true, true}));
    }

    void enter_presses_the_focused_button_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("answer window, feedback") << "theanswer" << "Command1";
        QTest::newRow("answer window, print") << "theanswer" << "Command2";
        QTest::newRow("results, history") << "finalscore" << "Command2";
        QTest::newRow("results, retake") << "finalscore" << "cmd_retake";
        QTest::newRow("diagram viewer, close") << "Diagram" << "Command1";
    }
    void enter_presses_the_focused_button()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        FakeProgram p{QStringLiteral("41392")};
        register_fixture_banks();
        keep_program_alive(*p);
        p.printing->accept = false;
        p->forms().show(window);
        QWidget *w = p->forms().form(window)->widget();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QPushButton *target = w->findChild<QPushButton *>(button);
        if (window == QLatin1String("finalscore")) {
            finalscore &results = p->forms().get<finalscore>();
            target = button == QLatin1String("cmd_retake") ? results.cmd_retake : results.Command2;
        }
        QVERIFY(target);
        target->show();
        QList<std::pair<QPushButton *, std::shared_ptr<QSignalSpy>>> clicks;
        for (QPushButton *b : w->findChildren<QPushButton *>())
            clicks.append({b, std::make_shared<QSignalSpy>(b, &QAbstractButton::clicked)});
        target->setFocus(Qt::TabFocusReason);
        key_through_window(w, Qt::Key_Return);
        for (const auto &[b, spy] : clicks)
            QVERIFY2(spy->count() == (b == target ? 1 : 0), qPrintable(b->objectName() + QStringLiteral(" clicked %1 times").arg(spy->count())));
    }

    void start_screen_shows_its_focus()
    {
        FakeProgram p{QStringLiteral("41392")};
        register_fixture_banks();
        Main(*p);
        Welcome &welcome = p->forms().get<Welcome>();
        QVERIFY(QTest::qWaitForWindowActive(welcome.widget()));
        QVERIFY(welcome.cmd_start_real->hasFocus()); // the start-up puts it there, no key involved
        const QImage focused = welcome.cmd_start_real->grab().toImage();
        welcome.help_command->setFocus(Qt::OtherFocusReason);
        const QImage unfocused = welcome.cmd_start_real->grab().toImage();
        QVERIFY2(focused != unfocused, "the start button looks the same with and without the focus");
        QVERIFY(welcome.help_command->grab().toImage() != welcome.About->grab().toImage());
    }
};

QTEST_MAIN(TestKeyboard)
#include "TestKeyboard.moc"
