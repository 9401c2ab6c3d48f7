#pragma once
#include <QByteArray>
#include <QString>

// The one way the program writes its files. Every file it rewrites is replaced whole or left
// exactly as it was, nothing is written outside the per-user folder, and neither a name there that
// is a symbolic link nor a linked folder on the way to it is ever written through.
namespace kerav::files {

// Why a write did not happen.
enum class Failure {
    None,
    DiskFull,     // no room left: a full disk, a used-up quota or a file-size limit
    NotWritable,  // the folder is missing, read-only or not ours to write
    SymbolicLink, // the name is a symbolic link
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

// The folder that receives every write (the per-user folder); relative names are taken from it.
// Until it is set, the current folder is that folder.
void set_write_folder(const QString &folder);
QString write_folder();
// The absolute path of a name inside the write folder; "" when the name leads outside it.
QString path_in_write_folder(const QString &name);

// Replaces the file with the content: the content goes to a temporary file that is flushed,
// synced and checked before it takes the file's place, so a failure leaves the old file intact.
Written replace(const QString &name, const QByteArray &content);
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

} // namespace kerav::files
