#pragma once
#include <QString>
#include <functional>
#include <sys/resource.h>

namespace kerav::test {

// While this object lives, no file of this process can grow beyond `bytes`: a write past that
// point fails as it would on a full disk (EFBIG), inside the kernel, so every layer above it, Qt's
// included, meets the failure as it really happens. Needs no privileges; only this process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

// Runs body in a child process in which a file system of `bytes` bytes (tmpfs) is mounted on the
// existing folder `mount_point`, so that the disk really fills up (ENOSPC). The mount lives in the
// child's own namespaces (a user namespace when not run as root), so it needs no privileges and
// nobody else sees it. Returns body's result (0 for success), or -1 when this system allows no
// such mount (the caller skips).
int run_on_small_file_system(const QString &mount_point, qint64 bytes, const std::function<int()> &body);

} // namespace kerav::test
