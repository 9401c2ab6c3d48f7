#include "UserFolder.h"
#include "platform/Files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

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
    // The files the program and its exercise programs replace whole, each followed by a save's
    // temporary ending.
    static const QRegularExpression temporary(QStringLiteral(
        "^(.+\\.results|history\\..+\\.htm|temp\\.hist|Version\\.txt|file\\.wrt|testing\\.log|out\\.ini|OUT\\.ini|sim\\.txt|sim_showme\\.txt|answers\\.txt)"
        "\\.[A-Za-z0-9]{6}$"));
    const QDateTime settled = QDateTime::currentDateTime().addSecs(-60);
    // One exercise program keeps its result file in a sub-folder.
    for (const QString &where : {folder, folder + QStringLiteral("/Sims")}) {
        const QFileInfoList entries = QDir(where).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        for (const QFileInfo &f : entries) {
            if (temporary.match(f.fileName()).hasMatch() && f.lastModified() < settled)
                QFile::remove(f.absoluteFilePath());
        }
    }
}

} // namespace kerav
