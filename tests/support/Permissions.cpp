/*
 * Helpers that make the kernel refuse writes, removals or replacements, and that drop the
 * superuser's rights. Ids are dropped either in a child or, through AsOrdinaryUser, in this
 * process. Folder modes and the immutable flag are changed only for an object's lifetime: each
 * object records what it changed, and its destructor puts back only that. Undeletable chooses
 * between the immutable flag and ReadOnlyFolder by whether the process is the superuser.
 */
#include "Permissions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kerav::test {

namespace {

bool superuser() { return ::geteuid() == 0; }

QByteArray native(const QString &path) { return QFile::encodeName(path); }

// The permission bits of a file or folder; -1 when it cannot be looked at.
int mode_of(const QString &path)
{
    struct stat st;
    // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file type.
    return ::stat(native(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Sets or clears the immutable flag; false when the file system or the process does not allow it.
bool set_immutable(const QString &file, bool on)
{
    const int fd = ::open(native(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = false;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        // Reads the flags, then writes them back, so that the file's other flags are kept.
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

} // namespace

int in_child_as_ordinary_user(const std::function<int()> &body)
{
    return in_child([&] {
        // Only the superuser changes ids. Groups are cleared first and the group is set before the
        // user, since after setuid the process could no longer change its group. If any step
        // fails, the child gives not_the_ordinary_user instead of running body.
        if (superuser() && (::setgroups(0, nullptr) != 0 || ::setgid(ordinary_user) != 0 || ::setuid(ordinary_user) != 0))
            return not_the_ordinary_user;
        return body();
    });
}

AsOrdinaryUser::AsOrdinaryUser()
{
    if (!superuser())
        return;
    // The first call returns only the count; the second fills the list.
    const int n = ::getgroups(0, nullptr);
    groups_.resize(std::size_t(std::max(n, 0)));
    if (n < 0 || ::getgroups(n, groups_.data()) != n)
        return;
    // This is set before anything changes, so a change that stops halfway is still undone by the
    // destructor.
    active_ = true; // from here on the end puts every id back
    // setresgid and setresuid keep 0 as the saved id, which lets the destructor regain the
    // superuser.
    const bool changed = ::setgroups(0, nullptr) == 0 && ::setresgid(ordinary_user, ordinary_user, 0) == 0 &&
                         ::setresuid(ordinary_user, ordinary_user, 0) == 0;
    QVERIFY2(changed, "the superuser could not become the ordinary user");
}

AsOrdinaryUser::~AsOrdinaryUser()
{
    if (!active_)
        return;
    // The user id comes back first, because restoring the group and the group list needs the
    // superuser's rights. The results are not checked.
    [[maybe_unused]] const int u = ::setresuid(0, 0, 0);
    [[maybe_unused]] const int g = ::setresgid(0, 0, 0);
    [[maybe_unused]] const int s = ::setgroups(groups_.size(), groups_.data());
}

void give_to_ordinary_user(const QString &path)
{
    if (superuser())
        QVERIFY2(::chown(native(path).constData(), ordinary_user, ordinary_user) == 0, qPrintable(path));
}

void make_read_only(const QString &path) { QVERIFY2(::chmod(native(path).constData(), 0444) == 0, qPrintable(path)); }

ReadOnlyFolder::ReadOnlyFolder(const QString &folder)
    : folder_(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())), parent_(QFileInfo(folder_).absolutePath())
{
    const int parent_mode = mode_of(parent_);
    QVERIFY2(parent_mode >= 0, qPrintable(parent_));
    // The ordinary user needs read and enter rights on the folder above (0005). It is changed only
    // when they are missing, and only then is its old mode recorded.
    if ((parent_mode & 0005) != 0005) {
        QVERIFY2(::chmod(native(parent_).constData(), mode_t(parent_mode | 0005)) == 0, qPrintable(parent_));
        parent_mode_ = parent_mode;
    }
    const int folder_mode = mode_of(folder_);
    QVERIFY2(folder_mode >= 0, qPrintable(folder_));
    // folder_mode_ is recorded only after this chmod succeeds. When a check fails, QVERIFY2 leaves
    // the constructor early, so that mode stays -1 and is not put back.
    QVERIFY2(::chmod(native(folder_).constData(), 0555) == 0, qPrintable(folder_));
    folder_mode_ = folder_mode;
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // Restores each mode only if it was recorded, the folder before the folder above it.
    if (folder_mode_ >= 0)
        ::chmod(native(folder_).constData(), mode_t(folder_mode_));
    if (parent_mode_ >= 0)
        ::chmod(native(parent_).constData(), mode_t(parent_mode_));
}

Undeletable::Undeletable(const QString &file) : file_(file)
{
    // For the superuser the immutable flag may be refused, which leaves active() false. Any other
    // user gets a folder that may not be written, which blocks both removing and renaming the file
    // there.
    if (superuser())
        immutable_ = set_immutable(file, true);
    else
        read_only_folder_ = std::make_unique<ReadOnlyFolder>(QFileInfo(file).absolutePath());
}

Undeletable::~Undeletable()
{
    // Clears the flag only if this object set it.
    if (immutable_)
        set_immutable(file_, false);
}

} // namespace kerav::test
