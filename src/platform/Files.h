#pragma once
#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <sys/stat.h>

// The one way the program writes and reads its files. Every file it rewrites is replaced whole or
// left exactly as it was, nothing is written outside the per-user folder, and neither a name there
// that is a symbolic link nor a linked folder on the way to it is ever written through. Only a
// regular file is read, without blocking. A folder is locked against the program's other copies
// the same way everywhere.
namespace kerav::files {

// Why a write did not happen.
enum class Failure {
    None,
    DiskFull,     // no room left: a full disk, a used-up quota or a file-size limit
    NotWritable,  // the folder is missing, read-only or not ours to write
    SymbolicLink, // the name is a symbolic link
    NotRegular,   // a named pipe, a device or a folder stands in the file's place
    TooLarge,     // the file is larger than the program takes
    Busy,         // another copy of the program kept the folder locked for the whole wait
    Outside,      // the name leads outside the write folder
    Other,
};

struct Written {
    Failure failure = Failure::None;
    QString path;   // the file, absolute
    QString reason; // the system's own words, for the error log
    bool ok() const { return failure == Failure::None; }
    explicit operator bool() const { return ok(); }
};

// The outcome of a write to path that the system refused with the error number.
Written failed_write(const QString &path, int error);

// The folder that receives every write (the per-user folder); relative names are taken from it.
// Until it is set, the current folder is that folder.
void set_write_folder(const QString &folder);
QString write_folder();
// The absolute path of a name inside the write folder; "" when the name leads outside it.
QString path_in_write_folder(const QString &name);

// Replaces the file with the content: the content goes to a temporary file that is flushed,
// synced and checked before it takes the file's place, so a failure leaves the old file intact.
// The temporary file is made afresh beside the file, never through a link, under a name of this
// program's own (see temporary_name), with the file's mode, and renamed into its place.
Written replace(const QString &name, const QByteArray &content);
// The same replacement made in pieces, for content too large to hold at once: each piece goes
// straight to the temporary file, which takes the file's place only at commit(). Dropped unless
// committed; after a failed write the other writes do nothing and commit() tells that failure.
class Replacement {
public:
    explicit Replacement(const QString &name);
    ~Replacement();
    Replacement(const Replacement &) = delete;
    Replacement &operator=(const Replacement &) = delete;
    bool write(const char *data, qint64 size);
    bool write(const QByteArray &data) { return write(data.constData(), data.size()); }
    Written commit();
    const Written &outcome() const { return w_; }

private:
    void drop();
    Written w_;
    int fd_ = -1;
    QByteArray temp_; // the temporary file, while it is ours
};
// A replacement is written under "<file>.new-<pid>-<n>" beside the file: the process that writes it
// and a number of that process's own; under ".new-<pid>-<n>" when the file's name is too long to
// take the ending. What such a name tells; nullopt for any other name.
struct TemporaryName {
    QString file;      // the name of the file it was to replace; "" for a name too long to tell
    qint64 writer = 0; // the process that made it
};
std::optional<TemporaryName> temporary_name(const QString &name);
// Adds the content to the end of the file, created when missing; a failure adds nothing.
Written append(const QString &name, const QByteArray &content);
// Deletes a file of the write folder (a link itself, never what it points to; nothing through a
// linked folder). ok when no file of that name is left; otherwise why not.
Written remove(const QString &name);

// Small files are read up to this many bytes: the program never needs more of them.
inline constexpr qint64 small_file_cap = 1024 * 1024;
// A read of at most cap bytes from the start of a file, and why it gave nothing.
struct Read {
    enum class Error { None, Missing, Link, NotRegular, Unreadable };
    QByteArray data;
    Error error = Error::None;
    int code = 0; // the system's error number where there is one
    bool ok() const { return error == Error::None; }
};
// A file opened for reading only when it is a regular file, open while the object lives. Opening
// never blocks: a named pipe (which would wait for a writer for ever) or a device in its place is
// refused at once. follow_link false: a symbolic link in the name's place is refused too.
class RegularFile {
public:
    explicit RegularFile(const QString &path, bool follow_link = true);
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;
    bool ok() const { return error_ == Read::Error::None; }
    Read::Error error() const { return error_; }
    int code() const { return code_; } // the system's error number where there is one
    int handle() const { return fd_; }
    const struct stat &info() const { return st_; } // as opened
    // Reads up to size bytes where the last read ended: their number, 0 at the end, -1 on a failure.
    qint64 read(char *to, qint64 size);

private:
    int fd_ = -1;
    struct stat st_ {};
    Read::Error error_ = Read::Error::None;
    int code_ = 0;
};
// Only a regular file is read, and opening it never blocks: a named pipe or a device gives nothing.
// follow_link false: a symbolic link in the name's place is not followed.
Read read_regular(const QString &path, qint64 cap, bool follow_link = true);
// At most cap bytes from the start of a file (any path), as read_regular. ok: whether it was read.
QByteArray read_head(const QString &path, qint64 cap = small_file_cap, bool *ok = nullptr);
// The same for a file of the write folder that the program and its exercise programs exchange:
// neither the file nor a folder on the way to it may be a symbolic link.
QByteArray read_in_write_folder(const QString &name, qint64 cap = small_file_cap, bool *ok = nullptr);

// What a name of the write folder stands for, looked at without following any link.
enum class Entry {
    Missing, // nothing of that name
    Regular, // a regular file, reached without a link: it may be read
    Refused, // a link, a linked folder on the way, a named pipe, a device, a folder: never read
};
struct Probe {
    Entry entry = Entry::Missing;
    QString path;   // absolute
    QString reason; // for Refused: what it is, in words for the student
};
Probe probe_in_write_folder(const QString &name);

// The first folder on the way from base (itself not counted) down to the file that is a symbolic
// link, the nearest to the file first; "" when there is none. A relative path is taken from base,
// and the folder is then named relative to base too. A linked folder would carry a write, a read or
// a delete somewhere else.
QString linked_folder_on_the_way(const QString &path, const QString &base);

// A folder locked against every other copy of the program for as long as this object lives
// (every copy takes the same lock on the folder itself, which needs no right to write there). A
// holder that never lets go is waited for only so long.
class FolderLock {
public:
    FolderLock(const QString &folder, int wait_ms);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    bool held() const { return held_; }
    // Why it is not held: EWOULDBLOCK when another copy held it for the whole wait, or the
    // system's error on opening the folder.
    int error() const { return error_; }
    // Makes the folder's changed names last.
    void sync_folder() const;

private:
    int fd_ = -1;
    bool held_ = false;
    int error_ = 0;
};

} // namespace kerav::files
