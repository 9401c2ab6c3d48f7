#include "Files.h"
#include "Platform.h"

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

using Stored = QMap<QString, QVariant>; // "section/key" as Qt's settings name it

QByteArray native(const QString &path) { return QFile::encodeName(path); }

// Which file a name showed: a file replaced by another (every write replaces it) or changed in
// place shows another identity.
struct Identity {
    bool regular = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{}, ctime{};

    static Identity of(const struct stat &st)
    {
        Identity id;
        id.regular = S_ISREG(st.st_mode);
        if (id.regular) {
            id.dev = st.st_dev;
            id.ino = st.st_ino;
            id.size = st.st_size;
            id.mtime = st.st_mtim;
            id.ctime = st.st_ctim;
        }
        return id;
    }
    static Identity of(const QString &path)
    {
        struct stat st;
        return ::stat(native(path).constData(), &st) == 0 ? of(st) : Identity{};
    }
    bool operator==(const Identity &o) const
    {
        if (regular != o.regular)
            return false;
        return !regular || (dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
                            mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec);
    }
};

constexpr int write_lock_wait_ms = 10000;
constexpr int cleanup_lock_wait_ms = 2000;
// A settings file is read only up to this size, as every other file the program reads: the program
// writes none anywhere near it, and Qt would take seconds and gigabytes to parse a file of 200 MB.
// A larger one is neither read nor replaced, so nothing in it is lost.
constexpr qint64 settings_file_cap = files::small_file_cap;

// A settings file as read, kept open for lookups: Qt splits it into sections at once and parses
// a section only when a key of it is asked for, so a large file costs little until it is saved.
// It is read through a name of its own for each reading, because Qt keeps what it read of a file
// under the file's name and answers from that while the file's size and time (to the millisecond)
// stay the same, which a copy of the program writing the file meanwhile can meet.
class Reader {
public:
    struct Read {
        bool ok = false;                 // a regular file that could be read, or no file
        Identity id;                     // the file read
        std::unique_ptr<QSettings> file; // none for a missing file
        QString problem;                 // why a file there was not read, in words for the user
    };
    Read read(const QString &path)
    {
        Read r;
        // Opening never blocks, so a named pipe in the file's place cannot hang the program.
        const files::RegularFile f(path);
        if (!f.ok()) {
            r.ok = f.error() == files::Read::Error::Missing;
            if (!r.ok)
                r.problem = f.error() == files::Read::Error::NotRegular
                                ? QStringLiteral("The settings file %1 is not a regular file, so it was not read.").arg(path)
                                : QStringLiteral("The settings file %1 cannot be read: %2.").arg(path, qt_error_string(f.code()));
            return r;
        }
        r.id = Identity::of(f.info());
        if (f.info().st_size > settings_file_cap) {
            r.problem = QStringLiteral("The settings file %1 is larger than %2 MB, so it was not read; it is left as it is, and "
                                       "nothing in it is lost.").arg(path).arg(settings_file_cap / (1024 * 1024));
            return r;
        }
        // The name leads to the file just opened, whatever happens to the path meanwhile. It
        // stands beside the file for as long as Qt reads it; where the folder cannot take it,
        // the opened file is read by the one name the system gives it.
        const QByteArray opened = "/proc/self/fd/" + QByteArray::number(f.handle());
        const QString alias = path + QStringLiteral(".read-%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial_);
        const bool aliased = ::symlink(opened.constData(), native(alias).constData()) == 0;
        r.file = std::make_unique<QSettings>(aliased ? alias : QFile::decodeName(opened), QSettings::IniFormat);
        r.ok = r.file->status() != QSettings::AccessError;
        if (aliased)
            ::unlink(native(alias).constData());
        if (!r.ok) {
            r.file.reset();
            r.problem = QStringLiteral("The settings file %1 cannot be read.").arg(path);
        }
        return r;
    }
    // Every value of a file as read.
    static Stored values(const Read &r)
    {
        Stored v;
        if (r.file)
            for (const QString &k : r.file->allKeys())
                v.insert(k, r.file->value(k));
        return v;
    }

private:
    quint64 serial_ = 0;
};

QString text_of(const QVariant &v)
{
    // A hand-edited value with a comma reads back as a list.
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

class QtSettingsStore : public SettingsStore {
public:
    explicit QtSettingsStore(QString dir) : dir_(std::move(dir)) {}

    QString get(const QString &app, const QString &section, const QString &key, const QString &def) override
    {
        const Reader::Read &f = current(app);
        const QVariant v = f.file ? f.file->value(path(section, key)) : QVariant();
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
    const Reader::Read &current(const QString &app)
    {
        Reader::Read &f = files_[app.toLower()];
        if (!f.ok || !(f.id == Identity::of(file(app))))
            f = reader_.read(file(app));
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
        const Reader::Read &f = current(app);
        if (!f.ok)
            return fail(f.problem); // what it holds would be lost
        const Stored now = Reader::values(f);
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
        Reader::Read back;
        if (why.isEmpty()) {
            back = reader_.read(temp);
            if (!back.ok && back.id.regular && back.id.size > settings_file_cap)
                why = QStringLiteral("The settings would take more than %1 MB, more than the program reads, so the file %2 is left "
                                     "as it was.").arg(settings_file_cap / (1024 * 1024)).arg(real);
            else if (!back.ok || !back.file || Reader::values(back) != next)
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

    QString file(const QString &app) const { return dir_ + QLatin1Char('/') + app.toLower() + QStringLiteral(".ini"); }
    // The store ignores case: sections and keys are kept in lower case.
    static QString path(const QString &section, const QString &key) { return section.toLower() + QLatin1Char('/') + key.toLower(); }

    QString dir_;
    std::map<QString, Reader::Read> files_;
    Reader reader_;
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
