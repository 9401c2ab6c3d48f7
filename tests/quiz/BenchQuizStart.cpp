// Start Quiz to the first question: in a fresh process, the start screen, then the quiz options
// window, which stays up a moment as a user reads it; from the click on Start Quiz until the first
// question's page has painted on the screen. Against a bare view's first page in a fresh process:
// from making the view until a page of the same size has painted. Each measurement runs in a
// process of its own; the two alternate, so both see the same machine load.
//
//   BenchQuizStart [runs]     (default 10; offscreen like the tests, or under a display)

#include "FakePlatform.h"
#include "PaintProbe.h"
#include "engine/PageHost.h"
#include "engine/Startup.h"
#include "engine/Welcome.h"
#include "engine/quest.h"
#include "quiz/pick_a_quiz.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>

using namespace kerav;
using namespace kerav::test;

namespace {

// A page of plain text of about the first question's size.
QString plain_page()
{
    QString page;
    while (page.size() < 3300)
        page += QStringLiteral("<p>Plain text of a page of the size of a question page, nothing else in it.</p>\r\n");
    return page;
}

int bare_child()
{
    QWidget window;
    window.resize(625, 385);
    window.show();
    wait_until([&] { return window.isVisible(); }, 2000);
    PaintProbe probe([&]() -> QWidget * { return window.findChild<QWebEngineView *>(); });
    QElapsedTimer clock;
    clock.start();
    probe.start();
    auto *view = new QWebEngineView(&window);
    view->resize(window.size());
    view->show();
    view->setHtml(plain_page(), QUrl::fromLocalFile(QDir::tempPath() + QStringLiteral("/blank.htm")));
    wait_until([&] { return probe.painted(); }, 20000);
    std::printf("%.1f\n", probe.painted() ? clock.nsecsElapsed() / 1e6 : -1.0);
    return 0;
}

int quiz_child()
{
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    FakeProgram p(QStringLiteral("41392"));
    Main(*p);
    FormRegistry &forms = p->forms();
    forms.get<Welcome>().start_quiz_click_sub();
    pick_a_quiz &options = forms.get<pick_a_quiz>();
    options.random_questions->set_value(0);
    // The user reads the options for a moment.
    wait_until([] { return false; }, 1500);
    PaintProbe probe([&]() -> QWidget * {
        return forms.is_loaded(quest::name) ? forms.get<quest>().WebBrowser1->widget() : nullptr;
    });
    probe.start();
    options.Command1->click();
    wait_until([&] { return probe.painted(); }, 20000);
    std::printf("%.1f %.1f\n", probe.painted() ? probe.painted_ms() : -1.0, probe.shown_ms());
    std::fflush(stdout);
    std::_Exit(0);
}

QList<double> run_child(const QString &mode)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {mode});
    child.waitForFinished(60000);
    QList<double> figures;
    for (const QByteArray &word : child.readAllStandardOutput().simplified().split(' '))
        if (!word.isEmpty())
            figures << word.toDouble();
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "bare") == 0)
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // a bare web engine program sets it first
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("bare"))
        return bare_child();
    if (mode == QLatin1String("quiz"))
        return quiz_child();
    const int runs = argc > 1 ? std::max(1, mode.toInt()) : 10;

    QList<double> quiz_ms, shown_ms, bare_ms;
    run_child(QStringLiteral("bare"));
    for (int i = 0; i < runs; ++i) {
        const QList<double> b = run_child(QStringLiteral("bare"));
        const QList<double> q = run_child(QStringLiteral("quiz"));
        if (b.value(0, -1) < 0 || q.value(0, -1) < 0) {
            std::fprintf(stderr, "a run never painted its page\n");
            continue;
        }
        bare_ms << b[0];
        quiz_ms << q[0];
        shown_ms << q.value(1, -1);
    }
    std::printf("Start Quiz to the first question painted, %d runs (platform %s):\n", runs, qPrintable(QGuiApplication::platformName()));
    std::printf("  Start Quiz until the first question painted  median %7.1f ms (window on screen after %.1f ms)\n", median(quiz_ms),
                median(shown_ms));
    std::printf("  bare view's first page in a fresh process    median %7.1f ms\n", median(bare_ms));
    std::printf("  ratio of medians %.2f (goal: at most 1.5)\n", median(quiz_ms) / std::max(0.001, median(bare_ms)));
    return 0;
}
