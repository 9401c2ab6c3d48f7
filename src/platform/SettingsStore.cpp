#include "Platform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <map>
#include <QMap>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>
#include <QVariant>

#include <cerrno>
#include <cstdio>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

// The settings folder locked against every other copy of the program for as long as this object
// lives; a holder that never lets go is waited for only so long.
class FolderLock {
public:
    FolderLock(const QString &dir, int wait_ms)
    {
        fd_ = ::open(native(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0)
            return;
        for (int waited = 0;; waited += 10) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                held_ = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR)
                return;
            if (waited >= wait_ms)
                return;
            QThread::msleep(10);
        }
    }
    ~FolderLock()
    {
        if (fd_ >= 0)
            ::close(fd_); // lets go of the lock
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    bool held() const { return held_; }
    // Makes the folder's changed names last.
    void sync_folder() const { ::fsync(fd_); }

private:
    int fd_ = -1;
    bool held_ = false;
};

constexpr int write_lock_wait_ms = 10000;
constexpr int cleanup_lock_wait_ms = 2000;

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
    };
    // Opening never blocks, so a named pipe in the file's place cannot hang the program.
    Read read(const QString &path)
    {
        Read r;
        const int fd = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            r.ok = errno == ENOENT;
            return r;
        }
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            r.id = Identity::of(st);
            // The name leads to the file just opened, whatever happens to the path meanwhile. It
            // stands beside the file for as long as Qt reads it; where the folder cannot take it,
            // the opened file is read by the one name the system gives it.
            const QByteArray opened = "/proc/self/fd/" + QByteArray::number(fd);
            const QString alias = path + QStringLiteral(".read-%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial_);
            const bool aliased = ::symlink(opened.constData(), native(alias).constData()) == 0;
            r.file = std::make_unique<QSettings>(aliased ? alias : QFile::decodeName(opened), QSettings::IniFormat);
            r.ok = r.file->status() != QSettings::AccessError;
            if (aliased)
                ::unlink(native(alias).constData());
        }
        ::close(fd);
        if (!r.ok)
            r.file.reset();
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

    // Changes one settings file under the lock: the file as it is now, changed, is written under a
    // name of its own, read back, and only then put in the file's place with one rename, so the
    // file is always whole, old or new, and no other copy's change made meanwhile is lost.
    bool change(const QString &app, const std::function<void(Stored &)> &edit)
    {
        if (!QDir().mkpath(dir_))
            return false;
        const FolderLock lock(dir_, write_lock_wait_ms);
        if (!lock.held())
            return false;
        const QString real = file(app);
        struct stat st;
        if (::lstat(native(real).constData(), &st) == 0) {
            if (!S_ISREG(st.st_mode))
                return false; // a link, a pipe or a folder is neither written through nor replaced
        } else if (errno != ENOENT) {
            return false;
        }
        const Reader::Read &f = current(app);
        if (!f.ok)
            return false; // what it holds would be lost
        const Stored now = Reader::values(f);
        Stored next = now;
        edit(next);
        if (next == now && (f.id.regular || next.isEmpty()))
            return true;

        const QString temp = real + QStringLiteral(".new-%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial_);
        bool ok = false;
        {
            QSettings out(temp, QSettings::IniFormat);
            for (auto it = next.cbegin(); it != next.cend(); ++it)
                out.setValue(it.key(), it.value());
            out.sync();
            ok = out.status() == QSettings::NoError;
        }
        if (ok && next.isEmpty()) {
            QFile empty(temp); // nothing to write: Qt leaves no file
            ok = empty.open(QIODevice::WriteOnly);
        }
        // Qt renames its file into place even when its write failed (a full disk leaves it short):
        // the file must hold exactly what was asked.
        Reader::Read back;
        if (ok) {
            back = reader_.read(temp);
            ok = back.ok && back.file && Reader::values(back) == next;
        }
        if (ok) {
            const int fd = ::open(native(temp).constData(), O_RDONLY | O_CLOEXEC);
            ok = fd >= 0 && ::fsync(fd) == 0;
            if (fd >= 0)
                ::close(fd);
        }
        ok = ok && std::rename(native(temp).constData(), native(real).constData()) == 0;
        if (!ok) {
            for (const QString &left : QDir(dir_).entryList({QFileInfo(temp).fileName() + QLatin1Char('*')},
                                                            QDir::Files | QDir::System | QDir::Hidden))
                QFile::remove(dir_ + QLatin1Char('/') + left);
            return false;
        }
        lock.sync_folder();
        // What was read back is the file now in place.
        back.id = Identity::of(real);
        files_[app.toLower()] = std::move(back);
        return true;
    }

    QString file(const QString &app) const { return dir_ + QLatin1Char('/') + app.toLower() + QStringLiteral(".ini"); }
    // The store ignores case: sections and keys are kept in lower case.
    static QString path(const QString &section, const QString &key) { return section.toLower() + QLatin1Char('/') + key.toLower(); }

    QString dir_;
    std::map<QString, Reader::Read> files_;
    Reader reader_;
    quint64 serial_ = 0;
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
    // A save in progress holds the lock: once it is ours, every file of a save of this program is
    // a leftover.
    const FolderLock lock(settings_dir, cleanup_lock_wait_ms);
    if (!lock.held())
        return;
    // "<app>.ini." followed by: "new-..." (this program's saves), "read-<pid>-..." (a name for
    // reading, in use while that copy runs), or what earlier versions left:
    // Qt's temporary file (six letters or digits) and lock file, a kept copy ("old") and a second
    // name for reading back ("check-..."). Those may still be in use by an earlier version running
    // now, so they go only when untouched for a minute.
    static const QRegularExpression leftover(QStringLiteral("^([A-Za-z0-9_]+\\.ini)\\.(new-.+|read-.+|check-.+|old|lock|[A-Za-z0-9]{6})$"));
    const time_t settled = QDateTime::currentDateTime().addSecs(-60).toSecsSinceEpoch();
    const QDir dir(settings_dir);
    // Every name, links included whatever they lead to: a name for reading leads into /proc.
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch m = leftover.match(name);
        if (!m.hasMatch())
            continue;
        const QByteArray path = native(dir.filePath(name));
        struct stat st;
        if (::lstat(path.constData(), &st) != 0 || S_ISDIR(st.st_mode))
            continue;
        const QString kind = m.captured(2);
        // A name for reading is in use only while the copy that made it runs.
        const bool reader_gone = kind.startsWith(QLatin1String("read-")) &&
                                 ::kill(static_cast<pid_t>(kind.section(QLatin1Char('-'), 1, 1).toLongLong()), 0) != 0 && errno == ESRCH;
        // The age of a kept second name is that of the file it names; a name for reading leads
        // into the reading copy's own /proc, so its own age counts.
        struct stat named;
        const time_t age = !kind.startsWith(QLatin1String("read-")) && ::stat(path.constData(), &named) == 0 ? named.st_mtime : st.st_mtime;
        if (!kind.startsWith(QLatin1String("new-")) && !reader_gone && age >= settled)
            continue;
        const QByteArray real = native(dir.filePath(m.captured(1)));
        if (kind == QLatin1String("old") && ::lstat(real.constData(), &st) != 0 && errno == ENOENT)
            std::rename(path.constData(), real.constData()); // the only whole copy left
        else
            ::unlink(path.constData());
    }
    lock.sync_folder();
}

} // namespace kerav
