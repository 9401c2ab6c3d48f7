#pragma once
#include <QFile>
#include <QList>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

namespace kerav::test {

// What happens to the files of one folder while this object lives, as the kernel reports it: how
// often a file was opened, or put in place by a rename (a replacement).
class FolderWatch {
public:
    explicit FolderWatch(const QString &folder)
    {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0)
            ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN | IN_MOVED_TO | IN_CREATE);
    }
    ~FolderWatch()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FolderWatch(const FolderWatch &) = delete;
    FolderWatch &operator=(const FolderWatch &) = delete;
    bool valid() const { return fd_ >= 0; }

    // Times the named file was opened since the watch began or was last reset.
    int opened(const QString &name) { return count(IN_OPEN, name); }
    // Times a file was renamed onto the name since then.
    int replaced(const QString &name) { return count(IN_MOVED_TO, name); }
    void reset()
    {
        drain();
        seen_.clear();
    }

private:
    struct Event {
        uint32_t mask;
        QString name;
    };
    int count(uint32_t mask, const QString &name)
    {
        drain();
        int n = 0;
        for (const Event &e : seen_)
            n += (e.mask & mask) && e.name == name;
        return n;
    }
    void drain()
    {
        alignas(inotify_event) char buf[64 * 1024];
        for (;;) {
            const ssize_t len = ::read(fd_, buf, sizeof buf);
            if (len <= 0)
                return;
            for (char *p = buf; p < buf + len;) {
                const auto *e = reinterpret_cast<const inotify_event *>(p);
                seen_.append({e->mask, e->len ? QFile::decodeName(e->name) : QString()});
                p += sizeof(inotify_event) + e->len;
            }
        }
    }
    int fd_ = -1;
    QList<Event> seen_;
};

} // namespace kerav::test
