// Start-up speed: from process start to the start screen painted, against a bare Qt window that shows
// one label, measured the same way (each reports its first paint on stdout). Also the in-process
// cost of the start screen's load handler with a 245-record fixture bank.
//
// Run under a display, e.g.:  xvfb-run -a build/tests/BenchStartup [runs] [test id] [program]
// The program (default: the build's) is run with the test id given (default 43749) and loads whatever
// bank it carries; a test id whose bank is not embedded yet costs one logged error instead of the
// bank load.
#include "Median.h"
#include "StartupFixture.h"
#include "engine/Startup.h"
#include "engine/Welcome.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <numeric>

using namespace kerav;

namespace {

struct Figures {
    QList<double> ms;
    double median() const { return test::median(ms); }
    double mean() const { return ms.isEmpty() ? 0 : std::accumulate(ms.begin(), ms.end(), 0.0) / ms.size(); }
    double min() const { return ms.isEmpty() ? 0 : *std::min_element(ms.begin(), ms.end()); }
};

bool run_quiet(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(600000) || p.exitCode() != 0) {
        std::fprintf(stderr, "%s failed:\n%s\n", qPrintable(program), p.readAll().constData());
        return false;
    }
    return true;
}

// Milliseconds from starting the process to its "shown" line; -1 when it never came.
double time_to_shown(const QString &program, const QStringList &args, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    QByteArray out;
    while (!out.contains("shown")) {
        if (!p.waitForReadyRead(20000))
            break;
        out += p.readAllStandardOutput();
    }
    const double ms = out.contains("shown") ? clock.nsecsElapsed() / 1e6 : -1;
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
    }
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 20;
    const QString test_id = args.size() > 2 ? args[2] : QStringLiteral("43749");

    const QString build = QDir::cleanPath(test::app_dir() + QStringLiteral(".."));
    const QString bare_build = build + QStringLiteral("/bench_bare_window");
    const QString bare = bare_build + QStringLiteral("/bare_window");
    if (!QFileInfo(bare).isExecutable()) {
        std::printf("Building the bare-window baseline in %s ...\n", qPrintable(bare_build));
        if (!run_quiet(QStringLiteral("cmake"), {QStringLiteral("-S"), test::source_file(QStringLiteral("tests/engine/bare_window")),
                                                 QStringLiteral("-B"), bare_build, QStringLiteral("-DCMAKE_BUILD_TYPE=RelWithDebInfo")}) ||
            !run_quiet(QStringLiteral("cmake"), {QStringLiteral("--build"), bare_build}))
            return 1;
    }

    // The program writes into a scratch user folder, never the user's own.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("KERAV_STARTUP_PROBE"), QStringLiteral("1"));
    const QString kerav = args.size() > 3 ? args[3] : test::app_dir() + QStringLiteral("kerav");

    // Warm the page cache, then alternate the two so both see the same machine.
    for (int i = 0; i < 3; ++i) {
        time_to_shown(bare, {}, env);
        time_to_shown(kerav, {test_id}, env);
    }
    Figures bare_ms, kerav_ms;
    for (int i = 0; i < runs; ++i) {
        const double b = time_to_shown(bare, {}, env);
        const double k = time_to_shown(kerav, {test_id}, env);
        if (b < 0 || k < 0) {
            std::fprintf(stderr, "A run never reported its window (is there a display?)\n");
            return 1;
        }
        bare_ms.ms << b;
        kerav_ms.ms << k;
    }
    std::printf("Process start to window painted, %d runs (platform %s):\n", runs,
                qPrintable(QGuiApplication::platformName()));
    std::printf("  bare window    median %6.1f ms  mean %6.1f ms  min %6.1f ms\n", bare_ms.median(), bare_ms.mean(), bare_ms.min());
    std::printf("  start screen   median %6.1f ms  mean %6.1f ms  min %6.1f ms  (test id %s)\n", kerav_ms.median(), kerav_ms.mean(),
                kerav_ms.min(), qPrintable(test_id));
    std::printf("  ratio of medians %.2f (goal: at most 1.5)\n", kerav_ms.median() / bare_ms.median());

    // The load handler alone, in this process, with a fixture bank of 245 records.
    register_bank_data(QStringLiteral("Vantor_agent"), test::fixture_bank(245));
    Figures load_ms;
    for (int i = 0; i < runs; ++i) {
        test::TempCurrentFolder cwd;
        test::FakeProgram fp(QStringLiteral("43749"));
        QElapsedTimer clock;
        clock.start();
        Main(*fp);
        load_ms.ms << clock.nsecsElapsed() / 1e6;
    }
    std::printf("Start screen load handler (Main) with a 245-record fixture bank, in process:\n");
    std::printf("  median %6.2f ms  mean %6.2f ms  min %6.2f ms\n", load_ms.median(), load_ms.mean(), load_ms.min());
    return 0;
}
