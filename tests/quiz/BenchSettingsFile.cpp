// The options window over large settings files, with the real settings store: the time of its load
// and of Save Settings. Sizes: just under 1 MB (far more than the program writes, and as large as
// it reads), 11.7 MB, and any more sizes in MB given after the number of runs (199 for the largest
// file tried by hand).
//
// Run:  QT_QPA_PLATFORM=offscreen build/tests/BenchSettingsFile [runs [MB ...]]
// Each run starts from the file as another copy of the program left it (the store has not read it
// yet), loads the window, saves, and loads it again.
#include "Median.h"
#include "PickAQuizFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using namespace kerav;
using namespace kerav::test;

namespace {

// The options, then filler keys of 107 letters up to the size.
void write_large_settings(const QString &path, qint64 bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("[stuff]\nsavesettings=saved\ntimedtest=\" 1\"\ntimedminutes=\" 45\"\nbackb=\" 0\"\nsavedfont=12\n[junk]\n");
    const QByteArray filler(107, 'x');
    for (int i = 0; f.size() < bytes - 130; ++i)
        f.write("key" + QByteArray::number(i) + "=" + filler + "\n");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QList<qint64> sizes{1024 * 1024 - 200, 11'700'000};
    for (int i = 2; i < argc; ++i)
        sizes << qint64(atof(argv[i]) * 1e6);
    QTemporaryDir cwd, settings;
    QDir::setCurrent(cwd.path());
    register_options_fixture_banks();
    const QString file = settings.path() + QStringLiteral("/keravtest.ini");
    for (const qint64 size : sizes) {
        QList<double> first_load, save, second_load;
        QString told;
        for (int r = 0; r < runs; ++r) {
            write_large_settings(file, size);
            FakeProgram fp(QStringLiteral("41392"));
            fp->platform().settings = std::move(make_qt_platform(settings.path(), app_dir()).settings);
            fp.settings = nullptr;
            simulate_start_up(*fp);
            QElapsedTimer t;
            t.start();
            fp->forms().load(pick_a_quiz::name);
            first_load << t.nsecsElapsed() / 1e6;
            t.restart();
            fp->forms().get<pick_a_quiz>().savesettings_click();
            save << t.nsecsElapsed() / 1e6;
            fp->forms().unload(pick_a_quiz::name);
            t.restart();
            fp->forms().load(pick_a_quiz::name);
            second_load << t.nsecsElapsed() / 1e6;
            fp->forms().unload(pick_a_quiz::name);
            told = fp.dialogs->messages.isEmpty() ? QStringLiteral("nothing") : fp.dialogs->messages.last().text.section(QLatin1Char('\n'), 0, 0);
        }
        rusage use{};
        getrusage(RUSAGE_SELF, &use);
        std::printf("settings file %.1f MB, %d runs (median ms): load %.0f, Save Settings %.0f (\"%s\"), load after the save %.0f; "
                    "peak memory so far %.0f MB\n",
                    size / 1e6, runs, median(first_load), median(save), qPrintable(told), median(second_load), use.ru_maxrss / 1024.0);
    }
    return 0;
}
