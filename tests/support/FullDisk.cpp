/*
 * Makes writes fail the way they do on a full disk, in two ways. FileSizeLimit lowers the soft
 * file-size limit for its lifetime, and its destructor puts back both the limit and the SIGXFSZ
 * handler. run_on_small_file_system forks. The child takes namespaces of its own, mounts a sized
 * tmpfs, runs body and exits with its result, while the parent turns that exit status into the
 * returned value.
 */
#include "FullDisk.h"

#include <QFile>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kerav::test {

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    // The destructor restores these saved limits. Only rlim_cur changes, so the hard limit stays
    // and the soft one can always be raised back.
    getrlimit(RLIMIT_FSIZE, &old_);
    // A write past the limit also raises SIGXFSZ, which would end the process.
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
}

namespace {

bool write_proc_file(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A short write counts as failure, since the whole text must go in one call.
    const bool ok = ::write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size();
    ::close(fd);
    return ok;
}

// In the child: namespaces of its own, then the small file system on the mount point.
bool mount_small_file_system(const QByteArray &mount_point, qint64 bytes)
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    // The superuser can take a mount namespace directly. Anyone else needs a user namespace,
    // inside which they are mapped to id 0.
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return false;
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        // This result is not checked; the gid_map write that follows is.
        write_proc_file("/proc/self/setgroups", "deny");
        // Maps only the caller's own id onto 0 inside: "0 <uid> 1".
        if (!write_proc_file("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1") ||
            !write_proc_file("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"))
            return false;
    }
    // Nothing mounted here may reach the namespace the test was started in.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    return ::mount("tmpfs", mount_point.constData(), "tmpfs", 0, options.constData()) == 0;
}

} // namespace

int run_on_small_file_system(const QString &mount_point, qint64 bytes, const std::function<int()> &body)
{
    // Flushes stdio buffers before the fork, so pending output is not written twice, once by each
    // process.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    // In the child, _exit leaves atexit handlers and static destructors to the parent.
    if (child == 0) {
        if (!mount_small_file_system(QFile::encodeName(mount_point), bytes))
            ::_exit(255);
        const int result = body();
        std::fflush(nullptr);
        ::_exit(result);
    }
    int status = 0;
    // A failed wait or a child ended by a signal gives 254.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 254;
    // 255 is the child's code for a failed mount, so it becomes -1. A body that itself returns 255
    // also yields -1.
    return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

} // namespace kerav::test
