#include "UserFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    const bool existed = QFileInfo(folder).isDir();
    if (!existed && !QDir().mkpath(folder))
        return QStringLiteral("The folder %1 could not be created.").arg(folder);
    if (!existed)
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!QFileInfo(folder).isWritable())
        return QStringLiteral("The folder %1 cannot be written.").arg(folder);
    if (!QDir::setCurrent(folder))
        return QStringLiteral("The folder %1 could not be opened.").arg(folder);
    return QString();
}

} // namespace kerav
