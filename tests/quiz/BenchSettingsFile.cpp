// The options window over a large settings file (11.7 MB: the options and 100,000 other keys): the
// time of its load and of Save Settings, with the real settings store.
//
// Run:  QT_QPA_PLATFORM=offscreen build/tests/BenchSettingsFile [runs]
// Each run starts from the file as another copy of the program left it (the store has not read it
// yet), loads the window, saves, and loads it again.
#include "PickAQuizFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace kerav;
using namespace kerav::test;

namespace {

void write_large_settings(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("[stuff]\nsavesettings=saved\ntimedtest=\" 1\"\ntimedminutes=\" 45\"\nbackb=\" 0\"\nsavedfont=12\n[junk]\n");
    const QByteArray filler(107, 'x');
    for (int i = 0; i < 100000; ++i)
        f.write("key" + QByteArray::number(i) + "=" + filler + "\n");
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir cwd, settings;
    QDir::setCurrent(cwd.path());
    register_options_fixture_banks();
    const QString file = settings.path() + QStringLiteral("/keravtest.ini");
    QList<double> first_load, save, second_load;
    for (int r = 0; r < runs; ++r) {
        write_large_settings(file);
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
        if (fp.dialogs->messages.isEmpty() || fp.dialogs->messages.last().text != QLatin1String("User Settings have been saved."))
            std::printf("the save failed\n");
    }
    std::printf("settings file %.1f MB, %d runs (median ms): load %.0f, Save Settings %.0f, load after the save %.0f\n",
                QFileInfo(file).size() / 1e6, runs, median(first_load), median(save), median(second_load));
    return 0;
}
