// The answer window after Next: from the click on Next of a question answered wrong (the options
// show the answer when wrong) until the answer window's page has painted on the screen, against a
// bare setHtml of the same page into a view that already exists, on screen at the same size,
// until it has painted. Rounds alternate between the two, so both see the same machine load. Also
// tells how long the answer window stood on the screen without its page (blank or stale).
//
//   BenchAnswerWindow [rounds]     (default 30; offscreen like the tests, or under a display)

#include "FakePlatform.h"
#include "FixtureBanks.h"
#include "PaintProbe.h"
#include "QuizFixture.h"
#include "rules/AnswerBody.h"
#include "ui/Twips.h"
#include "engine/PageHost.h"
#include "engine/quest.h"
#include "quiz/theanswer.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>

using namespace kerav;
using namespace kerav::test;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 30;
    const int warmup = 3;
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());

    FakeProgram p;
    keep_program_alive(*p);
    BankData bank = fixture_bank(QStringLiteral("private1"), BankData::Reset::A, rounds + warmup + 2, 4);
    for (BankRecord &r : bank.records)
        r.explanation = QStringLiteral("The relay keeps the queue of agent messages until the site server takes them; the "
                                       "console only shows what the site server holds.");
    load_fixture_bank(*p, bank);
    QuizLayout l;
    l.questions_to_ask = static_cast<Integer>(rounds + warmup + 1);
    l.show_answer_when_wrong = 1;
    quest &w = start_quiz(*p, l);
    State &s = p.s();
    wait_until([&] { return w.isVisible(); }, 5000);

    FormRegistry &forms = p->forms();
    PaintProbe answer([&]() -> QWidget * {
        return forms.is_loaded(QStringLiteral("theanswer")) ? forms.get<theanswer>().text1 : nullptr;
    });
    answer.on_painted = [&] { forms.get<theanswer>().Closeb->click(); };

    QWidget holder;
    holder.resize(px(9255), px(5415));
    QWebEngineView bare(&holder);
    bool bare_loaded = false;
    QObject::connect(&bare, &QWebEngineView::loadFinished, [&] { bare_loaded = true; });
    bare.resize(holder.size());
    holder.move(w.geometry().topLeft() + QPoint(40, 40));
    holder.show();
    PaintProbe bare_probe([&] { return static_cast<QWidget *>(&bare); });
    const QUrl base = QUrl::fromLocalFile(s.media_folder + QStringLiteral("blank.htm"));
    bare.setHtml(QStringLiteral("<p>warm</p>"), base);
    wait_until([] { return false; }, 500);

    QList<double> next_ms, shown_ms, bare_ms;
    int without_page = 0, unpainted = 0;
    qint64 page_chars = 0;
    for (int i = 0; i < rounds + warmup; ++i) {
        // The page the answer window gets for this question, for the bare view.
        State copy = s;
        copy.question_table[copy.current_index].result = 2;
        const QString document = copy.html_guard_script + build_explanation_page(copy, build_answer_body(copy)) + QStringLiteral("</body></html>");
        page_chars = document.size();

        // The bare view's load has ended, so the round starts on a browser with nothing to do.
        wait_until([&] { return bare_loaded; }, 2000);
        holder.lower();
        answer.start();
        press_next(w);
        if (!answer.painted()) {
            ++unpainted;
            continue;
        }
        // The bare view comes up over the others first: the measure starts once the screen shows
        // its page as it stands.
        holder.raise();
        wait_until_still(&bare, 2000);
        bare_probe.start();
        bare_loaded = false;
        bare.setHtml(document, base);
        wait_until([&] { return bare_probe.painted(); }, 10000);
        if (i >= warmup) {
            next_ms << answer.painted_ms();
            shown_ms << answer.shown_ms();
            bare_ms << bare_probe.painted_ms();
        }
    }
    without_page = answer.looks_without_page();
    std::printf("Answer window after Next, %d rounds (platform %s), page %lld characters:\n", rounds,
                qPrintable(QGuiApplication::platformName()), static_cast<long long>(page_chars));
    std::printf("  Next until the answer page painted   median %7.1f ms (window on screen after %.1f ms)\n", median(next_ms),
                median(shown_ms));
    std::printf("  bare setHtml until painted           median %7.1f ms\n", median(bare_ms));
    std::printf("  ratio of medians %.2f (goal: at most 1.5)\n", median(next_ms) / std::max(0.001, median(bare_ms)));
    std::printf("  looks at the window on screen without its page: %d, of which blank or the page before: %d; rounds never painted: %d\n",
                without_page, answer.looks_blank_or_stale(), unpainted);
    return 0;
}
