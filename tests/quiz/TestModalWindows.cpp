// The two modal windows (the answer window over the test window, the About box over the test window
// and over the quiz options window) give input back to the window below, however they are closed.
#include "PickAQuizFixture.h"
#include "QuizFixture.h"
#include "TempFolder.h"
#include "WindowInput.h"
#include "engine/About1.h"
#include "engine/quest.h"
#include "quiz/theanswer.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace kerav;
using namespace kerav::test;

namespace {

struct Run : OptionsOnScreen {
    quest &start_quiz()
    {
        options->answer_when_wrong->set_value(1);
        options->random_answers->set_value(0);
        options->Command1->click();
        return p->forms().get<quest>();
    }
};

// Runs `open`, which returns once the modal window `name` has gone; `close` runs as soon as that
// window is on screen. Returns whether it ever was.
bool while_modal(Program &p, const QString &name, const std::function<void()> &open, const std::function<void(QWidget *)> &close)
{
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *w = p.forms().form(name)->widget();
        if (seen || !w->isVisible() || QGuiApplication::modalWindow() != w->windowHandle())
            return;
        seen = true;
        poll.stop();
        close(w);
    });
    poll.start(20);
    open();
    return seen;
}

} // namespace

class TestModalWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<TempCurrentFolder> folder_;
private slots:
    void init() { folder_ = std::make_unique<TempCurrentFolder>(); }
    void cleanup() { folder_.reset(); }

    void input_returns_to_the_window_below_data()
    {
        QTest::addColumn<QString>("window"); // the modal window and the window it opens over
        QTest::addColumn<QString>("how");
        for (const char *window : {"answer over test", "About over test", "About over options"})
            for (const char *how : {"its button", "close box", "Esc, then its button", "unloaded"})
                QTest::newRow(QByteArray(window) + ", " + how) << QString::fromLatin1(window) << QString::fromLatin1(how);
    }
    void input_returns_to_the_window_below()
    {
        QFETCH(QString, window);
        QFETCH(QString, how);
        Run run;
        const bool answer = window.startsWith(QLatin1String("answer"));
        const bool over_options = window.endsWith(QLatin1String("options"));
        const QString name = answer ? theanswer::name : About1::name;
        quest *test_window = over_options ? nullptr : &run.start_quiz();

        auto close = [&](QWidget *w) {
            QPushButton *own = answer ? run.p->forms().get<theanswer>().Closeb : run.p->forms().get<About1>().Command1;
            if (how == QLatin1String("its button")) {
                own->click();
            } else if (how == QLatin1String("close box")) {
                close_box(w);
            } else if (how == QLatin1String("unloaded")) {
                run.p->forms().unload(name);
            } else {
                key_through_window(w, Qt::Key_Escape);
                QVERIFY2(w->isVisible(), "Esc does not close the window (it has no cancel button)");
                QCOMPARE(QGuiApplication::modalWindow(), w->windowHandle());
                own->click();
            }
        };
        const bool seen = while_modal(*run.p, name, [&] {
            if (answer)
                press_next(*test_window); // the first question unanswered is wrong: its answer shows
            else if (over_options)
                run.options->menu_about_click();
            else
                test_window->menu_about_Click();
        }, close);
        QVERIFY(seen);
        QVERIFY(!run.p->forms().form(name)->widget()->isVisible());
        QCOMPARE(QGuiApplication::modalWindow(), nullptr);

        // A click through the window system reaches the window below.
        if (over_options) {
            QRadioButton *quiz_b = run.options->which_quiz[2];
            click_through_window(quiz_b);
            QVERIFY(quiz_b->isChecked());
        } else {
            QPushButton *next = test_window->cmd_buttons[0];
            QVERIFY(next->isEnabled());
            const Integer position = run.p.s().quiz_position;
            test_window->answer_window_opener = [] {}; // the next grading opens no window
            click_through_window(next);
            QCOMPARE(run.p.s().quiz_position, Integer(position + 1));
        }
    }
};

QTEST_MAIN(TestModalWindows)
#include "TestModalWindows.moc"
