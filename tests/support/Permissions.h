#pragma once
// Files and folders that may not be written or removed, and steps run as an ordinary user. The
// suite may run as the superuser, who may write and remove anything: a step that must meet a
// refusal runs as the ordinary user, or the file is made immutable, which binds the superuser too.
// Everything changed here is put back, so that the temporary folders can be removed.
#include "ChildProcess.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace kerav::test {

// The ordinary user (and group) the superuser becomes for such steps: nobody.
inline constexpr uid_t ordinary_user = 65534;

// What a child of in_child_as_ordinary_user gives when it could not become that user.
inline constexpr int not_the_ordinary_user = 125;
// Runs body in a child process as the ordinary user, for whom permissions hold, and gives body's
// result. A process that is not the superuser is such a user already: its child stays itself.
int in_child_as_ordinary_user(const std::function<int()> &body);

// While it lives, this process is the ordinary user (real and effective, its groups too): for a
// step that needs this process, such as one in its windows, which a child cannot carry. The
// superuser is kept as the saved user, to come back to. Without the superuser's rights it does
// nothing: the process is an ordinary user already.
class AsOrdinaryUser {
public:
    AsOrdinaryUser();
    ~AsOrdinaryUser();
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

private:
    bool active_ = false;
    std::vector<gid_t> groups_; // the superuser's own, to come back to
};

// Hands a file or folder of the superuser to the ordinary user, so that a step run as that user
// acts as its owner. As any other user the path is that user's already and nothing changes.
void give_to_ordinary_user(const QString &path);

// Lets its owner and everyone else read the file but nobody write it (the superuser aside).
void make_read_only(const QString &path);

// While it lives, a folder that everyone may read and enter but nobody may write (the superuser
// aside: a step that must be refused runs as the ordinary user). The folder above it is opened
// for others to enter, so that the ordinary user reaches it. Both modes are put back after.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

private:
    QString folder_, parent_;
    int folder_mode_ = -1, parent_mode_ = -1; // the modes to put back; -1: unchanged
};

// While it lives, a file that this process can neither remove nor replace: immutable for the
// superuser, else in a folder that may not be written. active() tells whether the system allowed
// either.
class Undeletable {
public:
    explicit Undeletable(const QString &file);
    ~Undeletable();
    Undeletable(const Undeletable &) = delete;
    Undeletable &operator=(const Undeletable &) = delete;
    bool active() const { return immutable_ || read_only_folder_; }

private:
    QString file_;
    bool immutable_ = false;
    std::unique_ptr<ReadOnlyFolder> read_only_folder_;
};

} // namespace kerav::test
