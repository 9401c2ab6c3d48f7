#include "app/Windows.h"
#include "engine/Dispatcher.h"
#include "engine/Desktop.h"
#include "engine/Program.h"
#include "engine/Startup.h"
#include "engine/UserFolder.h"
#include "engine/Welcome.h"
#include "rules/BankLoader.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QFontDatabase>

#include <future>

int main(int argc, char **argv)
{
    // The test id belongs to the program alone: Qt receives only the program name.
    QStringList raw;
    for (int i = 1; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    const QString command_line = raw.join(QLatin1Char(' '));

    int qt_argc = 1;
    char *qt_argv[] = {argv[0], nullptr};
    // The program writes nothing outside its own folders; the toolkit's cache of compiled
    // shaders would otherwise go to the user's cache folder.
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    QApplication app(qt_argc, qt_argv);
    // The bank is parsed and the start screen's pictures are decoded while the start screen is built.
    const QString app_dir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    kerav::prefetch_bank_data(kerav::bank_module_for(command_line));
    kerav::Welcome::prefetch_design_pictures(app_dir);
    // The font database (fontconfig's set-up) is read on a worker too; it is thread-safe, and the
    // first paint would otherwise wait for it.
    auto fonts = std::async(std::launch::async, [] { QFontDatabase::families(); });
    QApplication::setQuitOnLastWindowClosed(false);
    kerav::set_program_identity(app_dir);

    const QString folder_problem = kerav::enter_user_folder(kerav::per_user_folder());
    if (folder_problem.isEmpty())
        kerav::remove_interrupted_saves(kerav::per_user_folder());
    kerav::remove_interrupted_settings_saves(kerav::settings_folder());

    kerav::Program program(kerav::make_qt_platform(kerav::settings_folder(), app_dir), command_line, app_dir);
    kerav::wire_windows(program);
    kerav::tell_start_problems(program, folder_problem, kerav::settings_folder());

    try {
        kerav::Main(program);
    } catch (...) {
        // Start-up traps its own errors; nothing else may end the program here.
    }
    return app.exec();
}
