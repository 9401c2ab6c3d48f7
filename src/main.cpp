#include "engine/ErrorLog.h"
#include "engine/Program.h"
#include "engine/Startup.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>

#include <cstdlib>

namespace {

// The per-user folder that holds everything the program writes; it becomes the current folder.
QString per_user_folder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/kerav");
}

QString settings_folder()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/kerav");
}

} // namespace

int main(int argc, char **argv)
{
    // The test id belongs to the program alone: Qt receives only the program name.
    QStringList raw;
    for (int i = 1; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    const QString command_line = raw.join(QLatin1Char(' '));

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    int qt_argc = 1;
    char *qt_argv[] = {argv[0], nullptr};
    QApplication app(qt_argc, qt_argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("Kerav Practice Tests"));

    const QString folder = per_user_folder();
    QString folder_problem;
    if (!QDir().mkpath(folder))
        folder_problem = QStringLiteral("The folder %1 could not be created.").arg(folder);
    else {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (!QDir::setCurrent(folder))
            folder_problem = QStringLiteral("The folder %1 could not be opened.").arg(folder);
    }

    kerav::Program program(kerav::make_qt_platform(settings_folder()), command_line, QCoreApplication::applicationDirPath());
    if (!folder_problem.isEmpty())
        program.msgbox(folder_problem + QStringLiteral(" Results and history cannot be saved in this session."),
                       kerav::mb::Exclamation);

    try {
        kerav::Main(program);
    } catch (const kerav::ProgramEnd &e) {
        return e.code;
    } catch (...) {
        // Start-up traps its own errors; nothing else may end the program here.
    }
    return app.exec();
}
