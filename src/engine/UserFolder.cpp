#include "UserFolder.h"
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <limits>
#include <optional>
#include <sys/stat.h>

namespace kerav {

namespace {
QString xdg(const char *variable, const char *fallback)
{
    QString base = qEnvironmentVariable(variable);
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QLatin1String(fallback);
    return base + QStringLiteral("/kerav");
}
} // namespace

QString per_user_folder() { return xdg("XDG_DATA_HOME", "/.local/share"); }
QString settings_folder() { return xdg("XDG_CONFIG_HOME", "/.config"); }

QString enter_user_folder(const QString &folder)
{
    files::set_write_folder(folder);
    const bool existed = QFileInfo(folder).isDir();
    if (!existed && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!QDir::setCurrent(folder)) {
        QDir::setCurrent(QDir::rootPath());
        return existed ? QStringLiteral("The folder %1 could not be opened.").arg(folder)
                       : QStringLiteral("The folder %1 could not be created.").arg(folder);
    }
    if (!QFileInfo(folder).isWritable())
        return QStringLiteral("The folder %1 cannot be written.").arg(folder);
    return QString();
}

void remove_interrupted_saves(const QString &folder)
{
    // The files the program and its exercise programs replace whole.
    static const QRegularExpression replaced(QStringLiteral(
        "^(.+\\.results|history\\..+\\.htm|temp\\.hist|Version\\.txt|out\\.ini|OUT\\.ini|sim\\.txt|sim_showme\\.txt|answers\\.txt)$"));
    // One exercise program keeps its result file in a sub-folder, never gone into through a link.
    for (const QString &where : {folder, folder + QStringLiteral("/Sims")}) {
        struct stat st;
        if (::lstat(QFile::encodeName(where).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            continue;
        const QDir dir(where);
        for (const QString &name : dir.entryList({QStringLiteral("*.new-*")}, QDir::Files | QDir::Hidden | QDir::System)) {
            const std::optional<files::TemporaryName> t = files::temporary_name(name);
            // A name stays while the copy that made it runs: it may be writing it now. Once that
            // copy has ended, nothing can take the name into the file's place any more.
            if (!t || !(t->file.isEmpty() || replaced.match(t->file).hasMatch()) || t->writer <= 0 || t->writer > std::numeric_limits<pid_t>::max() ||
                ::kill(static_cast<pid_t>(t->writer), 0) == 0 || errno != ESRCH)
                continue;
            const QByteArray path = QFile::encodeName(dir.filePath(name));
            if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode))
                ::unlink(path.constData());
        }
    }
}

} // namespace kerav
