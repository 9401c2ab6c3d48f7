#include "Files.h"
#include "Platform.h"
#include "SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <map>
#include <QMap>
#include <QRegularExpression>
#include <QSettings>
#include <QVariant>

#include <cerrno>
#include <cstdio>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace kerav {

namespace {

using Stored = settings_file::Values; // "section/key" as Qt's settings name it
using settings_file::Identity;
using settings_file::text_of;

QByteArray native(const QString &path) { return QFile::encodeName(path); }

constexpr int write_lock_wait_ms = 10000;
constexpr int cleanup_lock_wait_ms = 2000;

class QtSettingsStore : public SettingsStore {
public:
    explicit QtSettingsStore(QString dir) : dir_(std::move(dir)) {}

    QString get(const QString &app, const QString &section, const QString &key, const QString &def) override
    {
        const settings_file::Reading &f = current(app);
        const QVariant v = settings_file::value(f, path(section, key));
        return v.isValid() ? text_of(v) : def;
    }

    bool save_all(const QString &app, const QString &section, const SettingsStore::Values &values) override
    {
        return change(app, [&](Stored &v) {
            for (const auto &[key, value] : values)
                v.insert(path(section, key), value);
        });
    }

    bool update(const QString &app, const QString &section, const QString &key, const QString &def,
                const std::function<QString(const QString &)> &next) override
    {
        return change(app, [&](Stored &v) {
            const QString k = path(section, key);
            const auto it = v.constFind(k);
            v.insert(k, next(it == v.cend() ? def : text_of(*it)));
        });
    }

    bool remove(const QString &app, const QString &section, const QString &key) override
    {
        return change(app, [&](Stored &v) {
            if (!key.isEmpty()) {
                v.remove(path(section, key));
                return;
            }
            const QString s = section.toLower(), prefix = s + QLatin1Char('/');
            for (auto it = v.begin(); it != v.end();)
                it = it.key() == s || it.key().startsWith(prefix) ? v.erase(it) : std::next(it);
        });
    }

    QString failure() const override { return failure_; }

private:
    // Each settings file as last read: it is read again only when another file stands under its
    // name (every write replaces it), so a window's many keys cost one reading.
    const settings_file::Reading &current(const QString &app)
    {
        settings_file::Reading &f = files_[app.toLower()];
        if (!f.ok || !(f.id == Identity::of(file(app))))
            f = settings_file::read(file(app));
        return f;
    }

    bool change(const QString &app, const std::function<void(Stored &)> &edit)
    {
        failure_.clear();
        return change_file(app, edit);
    }
    bool fail(const QString &why)
    {
        failure_ = why;
        return false;
    }

    // Changes one settings file under the lock: the file as it is now, changed, is written under a
    // name of its own, read back, and only then put in the file's place with one rename, so the
    // file is always whole, old or new, and no other copy's change made meanwhile is lost.
    bool change_file(const QString &app, const std::function<void(Stored &)> &edit)
    {
        if (!QDir().mkpath(dir_))
            return fail(QStringLiteral("The settings folder %1 cannot be made.").arg(dir_));
        const files::FolderLock lock(dir_, write_lock_wait_ms);
        if (!lock.held())
            return fail(lock.error() == EWOULDBLOCK
                            ? QStringLiteral("Another copy of the program kept the settings locked for %1 seconds; try again once it "
                                             "has finished.").arg(write_lock_wait_ms / 1000)
                            : QStringLiteral("The settings folder %1 cannot be opened: %2.").arg(dir_, qt_error_string(lock.error())));
        const QString real = file(app);
        struct stat st;
        if (::lstat(native(real).constData(), &st) == 0) {
            // A link, a pipe or a folder is neither written through nor replaced.
            if (S_ISLNK(st.st_mode))
                return fail(QStringLiteral("The settings file %1 is a symbolic link, which is never written through.").arg(real));
            if (!S_ISREG(st.st_mode))
                return fail(QStringLiteral("The settings file %1 is not a regular file.").arg(real));
        } else if (errno != ENOENT) {
            return fail(QStringLiteral("The settings file %1 cannot be reached: %2.").arg(real, qt_error_string(errno)));
        }
        const settings_file::Reading &f = current(app);
        if (!f.ok)
            return fail(f.problem); // what it holds would be lost
        const Stored now = settings_file::values(f);
        Stored next = now;
        edit(next);
        if (next == now && (f.id.regular || next.isEmpty()))
            return true;

        const QString temp = real + QStringLiteral(".new-%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial_);
        QString why;
        {
            QSettings out(temp, QSettings::IniFormat);
            for (auto it = next.cbegin(); it != next.cend(); ++it)
                out.setValue(it.key(), it.value());
            out.sync();
            if (out.status() != QSettings::NoError)
                why = why_not_written(real, next);
        }
        if (why.isEmpty() && next.isEmpty()) {
            // Nothing to write: Qt leaves no file.
            const int fd = ::open(native(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0)
                why = write_failure(real, errno);
            else
                ::close(fd);
        }
        // Qt renames its file into place even when its write failed (a full disk leaves it short):
        // the file must hold exactly what was asked.
        settings_file::Reading back;
        if (why.isEmpty()) {
            back = settings_file::read(temp);
            if (back.too_large)
                why = QStringLiteral("The settings would take more than %1 MB, more than the program reads, so the file %2 is left "
                                     "as it was.").arg(settings_file::cap / (1024 * 1024)).arg(real);
            else if (!back.ok || !back.file || settings_file::values(back) != next)
                why = why_not_written(real, next);
        }
        if (why.isEmpty()) {
            const int fd = ::open(native(temp).constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0 || ::fsync(fd) != 0)
                why = write_failure(real, errno);
            if (fd >= 0)
                ::close(fd);
        }
        if (why.isEmpty() && std::rename(native(temp).constData(), native(real).constData()) != 0)
            why = write_failure(real, errno);
        if (!why.isEmpty()) {
            for (const QString &left : QDir(dir_).entryList({QFileInfo(temp).fileName() + QLatin1Char('*')},
                                                            QDir::Files | QDir::System | QDir::Hidden))
                QFile::remove(dir_ + QLatin1Char('/') + left);
            return fail(why);
        }
        lock.sync_folder();
        // What was read back is the file now in place.
        back.id = Identity::of(real);
        files_[app.toLower()] = std::move(back);
        return true;
    }

    // Why a write of the settings file failed, from the system's error.
    QString write_failure(const QString &real, int error) const
    {
        switch (error) {
        case ENOSPC: case EDQUOT: case EFBIG:
            return QStringLiteral("The disk is full.");
        case EACCES: case EPERM: case EROFS:
            return QStringLiteral("The settings folder %1 cannot be written: %2.").arg(dir_, qt_error_string(error));
        default:
            return QStringLiteral("The settings file %1 could not be written: %2.").arg(real, qt_error_string(error));
        }
    }
    // Qt tells only that its write failed: the folder, the disk and the limit on a file's size are
    // asked whether the new file could fit.
    QString why_not_written(const QString &real, const Stored &next) const
    {
        const QByteArray folder = native(dir_);
        if (::access(folder.constData(), W_OK | X_OK) != 0)
            return write_failure(real, errno);
        qint64 needed = 0; // at the least: every key and value once
        for (auto it = next.cbegin(); it != next.cend(); ++it)
            needed += it.key().toUtf8().size() + text_of(it.value()).toUtf8().size() + 2;
        struct statvfs disk;
        if (::statvfs(folder.constData(), &disk) == 0 &&
            (disk.f_favail == 0 || qint64(disk.f_bavail) * qint64(disk.f_frsize) < needed + 2 * qint64(disk.f_frsize)))
            return write_failure(real, ENOSPC);
        struct rlimit limit;
        if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && qint64(limit.rlim_cur) < needed)
            return write_failure(real, EFBIG);
        return QStringLiteral("The settings file %1 could not be written whole.").arg(real);
    }

    QString file(const QString &app) const { return settings_file::path_of(dir_, app); }
    // The store ignores case: sections and keys are kept in lower case, and names typed with
    // capitals in a file edited by hand are found all the same (settings_file::value).
    static QString path(const QString &section, const QString &key) { return section.toLower() + QLatin1Char('/') + key.toLower(); }

    QString dir_;
    std::map<QString, settings_file::Reading> files_;
    quint64 serial_ = 0;
    QString failure_;
};

} // namespace

std::unique_ptr<SettingsStore> make_qt_settings_store(const QString &settings_dir)
{
    return std::make_unique<QtSettingsStore>(settings_dir);
}

void remove_interrupted_settings_saves(const QString &settings_dir)
{
    if (!QFileInfo(settings_dir).isDir())
        return;
    // A save in progress holds the lock: once it is ours, every name of a save is a leftover.
    const files::FolderLock lock(settings_dir, cleanup_lock_wait_ms);
    if (!lock.held())
        return;
    // Only the names this program makes beside a settings file: "<app>.ini.new-<pid>-<n>" for a
    // save, with what Qt's writer adds after it (its temporary file and its lock file), and
    // "<app>.ini.read-<pid>-<n>" for a reading. Every other name in the folder is the user's.
    static const QRegularExpression ours(QStringLiteral("^[A-Za-z0-9_]+\\.ini\\.(new|read)-([0-9]+)-[0-9]+(\\..+)?$"));
    const QDir dir(settings_dir);
    // Every name, links included whatever they lead to: a name for reading leads into /proc.
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch m = ours.match(name);
        if (!m.hasMatch())
            continue;
        const QByteArray path = native(dir.filePath(name));
        struct stat st;
        if (::lstat(path.constData(), &st) != 0 || S_ISDIR(st.st_mode))
            continue;
        // A name for reading is a link, in use for as long as the copy that made it runs.
        if (m.captured(1) == QLatin1String("read") &&
            (!S_ISLNK(st.st_mode) || ::kill(static_cast<pid_t>(m.captured(2).toLongLong()), 0) == 0 || errno != ESRCH))
            continue;
        ::unlink(path.constData());
    }
    lock.sync_folder();
}

} // namespace kerav
