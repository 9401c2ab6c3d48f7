// Flash cards and the study screensaver over the real bank of test 41392: turning a card, from the
// key press until the card's new text is set, and one saver tick (each kind of tick apart, with the
// heaviest, the one that shows the answers, on its own). Goal: each under 2 ms.
//
// The saver's start against a bare window is measured by BenchStartup with the test id aaaa41392.
// Run: QT_QPA_PLATFORM=offscreen build/tests/BenchSecurity [rounds]
#include "FakePlatform.h"
#include "TempFolder.h"
#include "engine/Startup.h"
#include "quiz/Security.h"
#include "quiz/pick_a_quiz.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cstdio>

using namespace kerav;
using namespace kerav::test;

namespace {

struct Figures {
    QList<double> ms;
    void print(const char *what) const
    {
        QList<double> s = ms;
        std::sort(s.begin(), s.end());
        double sum = 0;
        for (double v : s)
            sum += v;
        std::printf("  %-34s median %6.3f ms  mean %6.3f ms  max %6.3f ms  (%lld runs)\n", what, s.isEmpty() ? 0 : s[s.size() / 2],
                    s.isEmpty() ? 0 : sum / s.size(), s.isEmpty() ? 0 : s.last(), static_cast<long long>(s.size()));
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 400;
    TempCurrentFolder cwd;

    // Flash cards: the options window's button, then key presses on the card button.
    {
        FakeProgram fp(QStringLiteral("41392"));
        Main(*fp);
        fp->forms().show(pick_a_quiz::name);
        open_flash_cards(*fp);
        Security &w = fp->forms().get<Security>();
        Figures turn;
        for (int i = 0; i < rounds && fp->forms().is_loaded(Security::name); ++i) {
            if (w.card_position > fp.s().card_count && w.answer_next == 0)
                break; // the deck's end: a message, not a turn
            QElapsedTimer t;
            t.start();
            QTest::keyClick(w.cmd_main, i % 2 ? Qt::Key_Space : Qt::Key_Return);
            QCoreApplication::sendPostedEvents(); // the press's command runs once the press is over
            turn.ms << t.nsecsElapsed() / 1e6;
        }
        std::printf("Flash cards over the bank of 41392 (%d cards):\n", fp.s().card_count);
        turn.print("turn a card (key to text)");
    }

    // The saver: ticks of its one-second clock and of its logo scroll.
    {
        FakeProgram fp(QStringLiteral("aaaa41392"));
        fp.screen->rect = QRect(0, 0, 1280, 1024);
        Main(*fp);
        Security &w = fp->forms().get<Security>();
        Figures any_tick, answers_tick, new_question_tick, logo;
        for (int i = 0; i < rounds * 4; ++i) {
            const int next = w.cycle.tick + 1;
            QElapsedTimer t;
            t.start();
            w.FadeTimer_timer();
            const double ms = t.nsecsElapsed() / 1e6;
            any_tick.ms << ms;
            if (next == w.cycle.settings.answer_delay + 3)
                answers_tick.ms << ms;
            if (next > w.cycle.cycle_length)
                new_question_tick.ms << ms;
        }
        for (int i = 0; i < rounds; ++i) {
            QElapsedTimer t;
            t.start();
            w.scrolllogo_timer();
            logo.ms << t.nsecsElapsed() / 1e6;
        }
        std::printf("Study saver over the bank of 41392, 1280 x 1024:\n");
        any_tick.print("one tick, any");
        answers_tick.print("the tick that shows the answers");
        new_question_tick.print("the tick that brings a question");
        logo.print("one logo tick");
    }
    return 0;
}
