// The Kerav Study Saver launcher. It reads the test and the program that the options window's
// "Set as DEFAULT Screen Saver" stored (settings file kerav_study_saver.ini, section "settings", keys
// "which_test" and "where_test") and becomes that program, started with "aaaa" and the test id: the
// program then runs as the full-screen study screensaver until a key or a mouse move. A settings file
// that is not a regular file, or is larger than the program reads, is left alone, and said.
//
// Arguments that screen-saver hosts pass (-root, -window-id ...) are ignored; --help says how it works.
#include "platform/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

QString settings_file()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return kerav::settings_file::path_of(base + QStringLiteral("/kerav"), QStringLiteral("kerav_study_saver"));
}

int fail(const QString &text)
{
    std::fprintf(stderr, "kerav_study_saver: %s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("Usage: kerav_study_saver\n"
                        "Starts the Kerav Study Saver for the test chosen with \"Set as DEFAULT Screen Saver\" on the\n"
                        "Kerav Study Saver tab of a practice test's options window. Any key or mouse move ends it.\n");
            return 0;
        }
    }
    QString test_id, program;
    {
        // Read as the program reads its settings files: a named pipe in the file's place cannot
        // hang the launcher, nor a huge file take its memory; names are compared without case.
        const kerav::settings_file::Reading settings = kerav::settings_file::read(settings_file());
        if (!settings.ok)
            return fail(settings.problem);
        test_id = kerav::settings_file::text_of(kerav::settings_file::value(settings, QStringLiteral("settings/which_test"))).trimmed();
        program = kerav::settings_file::text_of(kerav::settings_file::value(settings, QStringLiteral("settings/where_test")));
    }
    if (test_id.isEmpty() || program.isEmpty())
        return fail(QStringLiteral("no test is set up yet: open a practice test, go to the Kerav Study Saver tab of its "
                                   "options window and press \"Set as DEFAULT Screen Saver\"."));
    // Only a test id and the program itself: nothing from the settings reaches a shell.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    if (!digits.match(test_id).hasMatch())
        return fail(QStringLiteral("the stored test id \"%1\" is not a test id.").arg(test_id));
    const QFileInfo exe(program);
    if (!exe.isAbsolute() || !exe.isFile() || !exe.isExecutable())
        return fail(QStringLiteral("the stored program \"%1\" cannot be started.").arg(program));

    const QByteArray path = QFile::encodeName(exe.absoluteFilePath());
    const QByteArray arg = QByteArrayLiteral("aaaa") + test_id.toLatin1();
    char *args[] = {const_cast<char *>(path.constData()), const_cast<char *>(arg.constData()), nullptr};
    ::execv(path.constData(), args);
    return fail(QStringLiteral("\"%1\" could not be started: %2").arg(program, QString::fromLocal8Bit(std::strerror(errno))));
}
