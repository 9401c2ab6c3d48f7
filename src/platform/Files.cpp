#include "Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kerav::files {

namespace {

QString &folder_setting()
{
    static QString folder;
    return folder;
}

Failure failure_of(int error)
{
    switch (error) {
    case ENOSPC: case EDQUOT: case EFBIG: return Failure::DiskFull;
    case EACCES: case EPERM: case EROFS: case ENOENT: case ENOTDIR: return Failure::NotWritable;
    case ELOOP: return Failure::SymbolicLink;
    default: return Failure::Other;
    }
}

Written failed(Written w, int error)
{
    w.failure = failure_of(error);
    w.reason = qt_error_string(error);
    return w;
}

// Writes everything, then (when asked) syncs; the error number of the first failure, else 0.
int write_all(int fd, const QByteArray &content, bool sync = true)
{
    for (qint64 done = 0; done < content.size();) {
        const ssize_t n = ::write(fd, content.constData() + done, static_cast<size_t>(content.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        done += n;
    }
    return sync && ::fsync(fd) != 0 ? errno : 0;
}

// lstat: the name itself, a link not followed.
bool is_link(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The file a name stands for in the write folder, or the refusal of a name that leads outside it
// or through a linked folder.
Written locate(const QString &name)
{
    Written w;
    w.path = path_in_write_folder(name);
    if (w.path.isEmpty()) {
        w.failure = Failure::Outside;
        w.path = name;
        w.reason = QStringLiteral("outside the folder %1").arg(write_folder());
    } else if (!linked_folder_on_the_way(w.path, write_folder()).isEmpty()) {
        w.failure = Failure::SymbolicLink;
        w.reason = QStringLiteral("a folder on the way to it is a symbolic link");
    }
    return w;
}

// The number that makes each temporary name of this process its own.
std::atomic<quint64> temporary_serial{0};

} // namespace

Written failed_write(const QString &path, int error)
{
    Written w;
    w.path = path;
    return failed(std::move(w), error);
}

void set_write_folder(const QString &folder) { folder_setting() = folder; }

QString write_folder() { return folder_setting().isEmpty() ? QDir::currentPath() : folder_setting(); }

QString path_in_write_folder(const QString &name)
{
    const QString base = QDir::cleanPath(QDir(write_folder()).absolutePath());
    const QString path = QDir::cleanPath(QDir(base).absoluteFilePath(name));
    return path.startsWith(base + QLatin1Char('/')) && path.size() > base.size() + 1 ? path : QString();
}

Written replace(const QString &name, const QByteArray &content)
{
    Replacement r(name);
    r.write(content);
    return r.commit();
}

Replacement::Replacement(const QString &name) : w_(locate(name))
{
    if (!w_.ok())
        return;
    const QByteArray file = QFile::encodeName(w_.path);
    struct stat st;
    const bool exists = ::lstat(file.constData(), &st) == 0;
    if (exists && S_ISLNK(st.st_mode)) {
        w_ = failed(std::move(w_), ELOOP);
        return;
    }
    // A file the user has made read-only stays as it is.
    if (exists && ::access(file.constData(), W_OK) != 0) {
        w_ = failed(std::move(w_), errno);
        return;
    }
    // A name of this process's own, made here and now: an existing name (a link above all) is never
    // opened, only passed over. Until it has the file's mode it is readable by no one else. A file
    // whose name leaves no room for the ending (a student's name can take nearly all of it) gets
    // the ending alone.
    QByteArray stem = file + ".new-";
    for (int tries = 0;; ++tries) {
        temp_ = stem + QByteArray::number(::getpid()) + '-' + QByteArray::number(++temporary_serial);
        fd_ = ::open(temp_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, exists ? 0600 : 0666);
        if (fd_ >= 0)
            break;
        const int error = errno;
        if (error == ENAMETOOLONG && stem.size() > file.lastIndexOf('/') + 6) {
            stem = file.left(file.lastIndexOf('/') + 1) + ".new-";
            continue;
        }
        if (error != EEXIST || tries == 100) {
            temp_.clear();
            w_ = failed(std::move(w_), error);
            return;
        }
    }
    if (exists) {
        // Failing to give it the old file's mode leaves it private, which is the safe side.
        [[maybe_unused]] const int moded = ::fchmod(fd_, st.st_mode & 07777);
    }
}

Replacement::~Replacement() { drop(); }

void Replacement::drop()
{
    if (fd_ < 0)
        return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(temp_.constData());
    temp_.clear();
}

bool Replacement::write(const char *data, qint64 size)
{
    if (fd_ < 0)
        return false;
    // Written straight to the temporary file, without a buffer in between, so every failure (a
    // full disk above all) is seen here, with its cause, before the new file may take the old
    // one's place.
    const int error = write_all(fd_, QByteArray::fromRawData(data, static_cast<qsizetype>(size)), false);
    if (error != 0) {
        drop();
        w_ = failed(std::move(w_), error);
        return false;
    }
    return true;
}

Written Replacement::commit()
{
    if (fd_ < 0)
        return w_;
    // Synced before it takes the file's place: a failure to reach the disk shows here.
    int error = ::fsync(fd_) != 0 ? errno : 0;
    if (::close(fd_) != 0 && error == 0)
        error = errno;
    fd_ = -1;
    if (error == 0 && std::rename(temp_.constData(), QFile::encodeName(w_.path).constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp_.constData());
        w_ = failed(std::move(w_), error);
    }
    temp_.clear();
    return w_;
}

std::optional<TemporaryName> temporary_name(const QString &name)
{
    static const QRegularExpression shape(QStringLiteral("^(.*)\\.new-([0-9]{1,18})-[0-9]{1,18}$"));
    const QRegularExpressionMatch m = shape.match(name);
    if (!m.hasMatch())
        return std::nullopt;
    return TemporaryName{m.captured(1), m.captured(2).toLongLong()};
}

Written append(const QString &name, const QByteArray &content)
{
    Written w = locate(name);
    if (!w.ok())
        return w;
    const QByteArray native = QFile::encodeName(w.path);
    struct stat st;
    if (::lstat(native.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return failed(std::move(w), S_ISLNK(st.st_mode) ? ELOOP : EISDIR);
    const int flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    // A file this append creates is its own: when nothing can be added, it goes again.
    bool created = false;
    int fd = ::open(native.constData(), flags);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(native.constData(), flags | O_CREAT | O_EXCL, 0600);
        created = fd >= 0;
        if (fd < 0 && errno == EEXIST) // made meanwhile by another copy of the program
            fd = ::open(native.constData(), flags);
    }
    if (fd < 0)
        return failed(std::move(w), errno);
    const off_t start = ::fstat(fd, &st) == 0 ? st.st_size : -1;
    int error = write_all(fd, content, false);
    // Content that did not fit is taken back whole (a failure to do so changes nothing reported).
    if (error != 0 && start >= 0) {
        [[maybe_unused]] const int undone = ::ftruncate(fd, start);
    }
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0 && created)
        ::unlink(native.constData());
    return error != 0 ? failed(std::move(w), error) : w;
}

Written remove(const QString &name)
{
    Written w = locate(name);
    if (!w.ok())
        return w;
    struct stat st;
    const QByteArray native = QFile::encodeName(w.path);
    if (::lstat(native.constData(), &st) != 0)
        return errno == ENOENT ? w : failed(w, errno);
    if (S_ISDIR(st.st_mode)) {
        w.failure = Failure::Other;
        w.reason = QStringLiteral("%1 is a folder").arg(w.path);
        return w;
    }
    return ::unlink(native.constData()) == 0 ? w : failed(w, errno);
}

Probe probe_in_write_folder(const QString &name)
{
    const Written w = locate(name);
    Probe p;
    p.path = w.path;
    if (!w.ok()) {
        p.entry = Entry::Refused;
        p.reason = w.reason;
        return p;
    }
    struct stat st;
    if (::lstat(QFile::encodeName(w.path).constData(), &st) != 0) {
        p.entry = errno == ENOENT || errno == ENOTDIR ? Entry::Missing : Entry::Refused;
        p.reason = qt_error_string(errno);
    } else if (S_ISREG(st.st_mode)) {
        p.entry = Entry::Regular;
    } else {
        p.entry = Entry::Refused;
        p.reason = S_ISLNK(st.st_mode) ? QStringLiteral("it is a symbolic link")
                   : S_ISDIR(st.st_mode) ? QStringLiteral("it is a folder")
                                         : QStringLiteral("it is not a regular file");
    }
    return p;
}

RegularFile::RegularFile(const QString &path, bool follow_link)
{
    // A named pipe would wait for a writer for ever, and a device such as /dev/zero never ends.
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow_link ? 0 : O_NOFOLLOW));
    if (fd_ < 0) {
        code_ = errno;
        error_ = code_ == ENOENT ? Read::Error::Missing : code_ == ELOOP && !follow_link ? Read::Error::Link : Read::Error::Unreadable;
        return;
    }
    if (::fstat(fd_, &st_) != 0 || !S_ISREG(st_.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        error_ = Read::Error::NotRegular;
    }
}

RegularFile::~RegularFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

qint64 RegularFile::read(char *to, qint64 size)
{
    for (;;) {
        const ssize_t n = ::read(fd_, to, static_cast<size_t>(size));
        if (n >= 0)
            return n;
        if (errno != EINTR) {
            code_ = errno;
            return -1;
        }
    }
}

Read read_regular(const QString &path, qint64 cap, bool follow_link)
{
    Read r;
    RegularFile f(path, follow_link);
    if (!f.ok()) {
        r.error = f.error();
        r.code = f.code();
        return r;
    }
    r.data.resize(static_cast<qsizetype>(std::min<qint64>(cap, std::max<qint64>(f.info().st_size, 0))));
    qint64 done = 0;
    while (done < cap) {
        if (done == r.data.size()) // the file grew since it was measured
            r.data.resize(static_cast<qsizetype>(std::min<qint64>(cap, done + 64 * 1024)));
        const qint64 n = f.read(r.data.data() + done, r.data.size() - done);
        if (n < 0) {
            r.code = f.code();
            r.error = Read::Error::Unreadable;
        }
        if (n <= 0)
            break;
        done += n;
    }
    if (r.ok())
        r.data.truncate(static_cast<qsizetype>(done));
    else
        r.data.clear();
    return r;
}

QByteArray read_head(const QString &path, qint64 cap, bool *ok)
{
    Read r = read_regular(path, cap);
    if (ok)
        *ok = r.ok();
    return std::move(r.data);
}

QByteArray read_in_write_folder(const QString &name, qint64 cap, bool *ok)
{
    const Written w = locate(name);
    if (!w.ok()) {
        if (ok)
            *ok = false;
        return QByteArray();
    }
    Read r = read_regular(w.path, cap, false);
    if (ok)
        *ok = r.ok();
    return std::move(r.data);
}

QString linked_folder_on_the_way(const QString &path, const QString &base)
{
    const QString top = QDir::cleanPath(QDir(base).absolutePath());
    QString folder = QFileInfo(QDir::cleanPath(QDir(top).absoluteFilePath(path))).path();
    while (folder.size() > top.size() && folder.startsWith(top + QLatin1Char('/'))) {
        if (is_link(folder))
            return QDir::isRelativePath(path) ? QDir(top).relativeFilePath(folder) : folder;
        folder = QFileInfo(folder).path();
    }
    return QString();
}

FolderLock::FolderLock(const QString &folder, int wait_ms)
{
    fd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    for (int waited = 0;; waited += 10) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        error_ = errno;
        if ((error_ != EWOULDBLOCK && error_ != EINTR) || waited >= wait_ms)
            return;
        ::usleep(10 * 1000);
    }
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0)
        ::close(fd_); // lets go of the lock
}

void FolderLock::sync_folder() const
{
    if (fd_ >= 0)
        ::fsync(fd_);
}

} // namespace kerav::files
