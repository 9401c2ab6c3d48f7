// The commands that move a quiz act once per press, through the real windows and browser: input the
// user gives while a command still runs (a double-click, a key typed while the next page loads)
// never reaches the next question, and a new quiz never shows the last quiz's page.
#include "FixtureBanks.h"
#include "PickAQuizFixture.h"
#include "QuizFixture.h"
#include "TempFolder.h"
#include "WebViews.h"
#include "WindowInput.h"
#include "engine/OnePress.h"
#include "engine/PageHost.h"
#include "engine/Startup.h"
#include "engine/Welcome.h"
#include "engine/quest.h"
#include "rules/Grading.h"
#include "quiz/finalscore.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QWebEnginePage>
#include <QtTest>

using namespace kerav;
using namespace kerav::test;

namespace {

// A quiz of four questions of a fixture bank on screen, no answer window after a grade.
struct Quiz {
    FakeProgram p{QStringLiteral("41392")};
    quest *window = nullptr;
    Quiz()
    {
        keep_program_alive(*p);
        load_fixture_bank(*p, fixture_bank(QStringLiteral("private1"), BankData::Reset::A, 8, 2));
        QuizLayout layout;
        layout.questions_to_ask = 4;
        window = &start_quiz(*p, layout);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    State &s() { return p.s(); }
    QPushButton *next() { return window->cmd_buttons[0]; }
    question_record &at(int position) { return s().question_table[grading::record_index(s(), position)]; }
    // Lets queued input through until every command it started has ended.
    void settle()
    {
        QCoreApplication::processEvents();
        QVERIFY(QTest::qWaitFor([] { return !one_press::running(); }, 20000));
        QCoreApplication::processEvents();
    }
};

} // namespace

class TestOnePress : public QObject {
    Q_OBJECT
    std::unique_ptr<TempCurrentFolder> folder_;
private slots:
    void init() { folder_ = std::make_unique<TempCurrentFolder>(); }
    void cleanup() { folder_.reset(); }

    void next_moves_once_per_press_data()
    {
        QTest::addColumn<QString>("second"); // what follows the first click on Next
        QTest::newRow("double-click") << "double-click";
        QTest::newRow("a click while the next page loads") << "click";
        QTest::newRow("Enter while the next page loads") << "Enter";
    }
    void next_moves_once_per_press()
    {
        QFETCH(QString, second);
        Quiz q;
        QWebEnginePage *page = web_view(q.window->WebBrowser1->browser())->page();
        bool sent = false;
        if (second != QLatin1String("double-click")) {
            QObject::connect(page, &QWebEnginePage::loadStarted, q.window, [&] {
                if (sent)
                    return;
                sent = true;
                if (second == QLatin1String("Enter"))
                    queue_key(q.window, Qt::Key_Return);
                else
                    queue_click(q.next());
            });
        }
        queue_click(q.next());
        if (second == QLatin1String("double-click"))
            queue_click(q.next());
        q.settle();
        QVERIFY(second == QLatin1String("double-click") || sent);

        QCOMPARE(int(q.s().quiz_position), 2);
        QCOMPARE(int(q.at(1).result), 2); // the first question, unanswered: graded wrong
        QCOMPARE(int(q.at(2).result), 3); // the second is on show, never graded

        // A press once the page is there counts.
        queue_click(q.next());
        q.settle();
        QCOMPARE(int(q.s().quiz_position), 3);
        QCOMPARE(int(q.at(2).result), 2);
    }

    void a_double_click_is_one_press_when_the_page_is_quick()
    {
        // The next page may be there before the second press of a double-click arrives; the window
        // system then delivers that press as a double-click, which must not press Next again.
        Quiz q;
        queue_click(q.next());
        q.settle();
        QCOMPARE(int(q.s().quiz_position), 2);
        const QPointF middle(q.next()->width() / 2.0, q.next()->height() / 2.0);
        QMouseEvent second(QEvent::MouseButtonDblClick, middle, q.next()->mapToGlobal(middle), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, middle, q.next()->mapToGlobal(middle), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(q.next(), &second);
        QApplication::sendEvent(q.next(), &release);
        q.settle();
        QCOMPARE(int(q.s().quiz_position), 2);
        QCOMPARE(int(q.at(2).result), 3); // on show, never graded
    }

    void close_box_during_a_page_wait_ends_the_program_at_once()
    {
        // The page does not answer (its script runs forever), so reading its form waits out the
        // whole bound: the close box clicked meanwhile ends the program there and then, before
        // Next goes on to grade.
        Quiz q;
        run_in_page(*q.window, QStringLiteral("setTimeout(function () { for (;;) {} }, 50); true"));
        QTest::qWait(100);
        queue_close_box(q.window);
        bool ended = false;
        try {
            press_next(*q.window);
        } catch (const ProgramEnd &) {
            ended = true;
        }
        QVERIFY(ended);
        QCOMPARE(int(q.s().quiz_position), 1); // Next never graded the question
        QCOMPARE(int(q.at(1).result), 3);
    }

    void start_quiz_starts_once_per_press()
    {
        // The quiz options window goes once the quiz is on: the second click of a double-click on
        // Start Quiz, held back meanwhile, must not start it again.
        auto seeds_of_a_start = [](bool twice) {
            FakeProgram p{QStringLiteral("41392")};
            register_fixture_banks(206);
            simulate_start_up(*p);
            p->forms().show(pick_a_quiz::name);
            pick_a_quiz &options = p->forms().get<pick_a_quiz>();
            options.answer_when_wrong->set_value(0);
            [&] { QVERIFY(QTest::qWaitForWindowExposed(options.widget())); }();
            const qsizetype before = p.random->seeds.size();
            queue_click(options.Command1);
            if (twice)
                queue_click(options.Command1);
            QCoreApplication::processEvents();
            [&] { QVERIFY(QTest::qWaitFor([] { return !one_press::running(); }, 20000)); }();
            QCoreApplication::processEvents();
            [&] { QVERIFY(p->forms().is_loaded(quest::name)); }();
            return p.random->seeds.size() - before;
        };
        const qsizetype once = seeds_of_a_start(false);
        QVERIFY(once > 0);
        QCOMPARE(seeds_of_a_start(true), once);
    }

    void a_new_quiz_never_shows_the_last_quizs_page()
    {
        // Quiz A twice in one run: its first question is the same record both times, with its
        // answers shuffled anew. Until the second quiz's first page is there, the test window must
        // not show the first quiz's page (its answer order is no longer the table's).
        FakeProgram p{QStringLiteral("41392")};
        register_fixture_banks(206);
        Main(*p);
        p->forms().get<Welcome>().start_quiz_click_sub();
        pick_a_quiz *options = &p->forms().get<pick_a_quiz>();
        options->answer_when_wrong->set_value(0);
        options->Command1->click();
        quest &q = p->forms().get<quest>();
        QVERIFY(run_in_page(q, QStringLiteral("document.body.innerText")).toString().contains(QStringLiteral("Question 1 of")));
        q.menu_quittest_Click();
        p->forms().get<finalscore>().Command1->click(); // Quit to Menu: the start-up again
        QTest::qWait(200);

        p->forms().get<Welcome>().start_quiz_click_sub();
        options = &p->forms().get<pick_a_quiz>();
        QWebEnginePage *page = web_view(q.WebBrowser1->browser())->page();
        QString shown = QStringLiteral("(not asked)");
        bool answered = false;
        // What the window shows the moment it comes up again, before its first page is written.
        struct OnShow : QObject {
            std::function<void()> f;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Show && f) {
                    f();
                    f = nullptr;
                }
                return false;
            }
        } on_show;
        on_show.f = [&] { page->toPlainText([&](const QString &t) { shown = t; answered = true; }); };
        q.installEventFilter(&on_show);
        options->Command1->click();
        q.removeEventFilter(&on_show);
        QVERIFY(QTest::qWaitFor([&] { return answered; }, 5000));
        QVERIFY2(!shown.contains(QStringLiteral("Question")), qPrintable(shown));
    }
};

QTEST_MAIN(TestOnePress)
#include "TestOnePress.moc"
