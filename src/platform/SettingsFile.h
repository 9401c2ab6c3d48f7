#pragma once
#include "Files.h"

#include <QHash>
#include <QMap>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <ctime>
#include <memory>
#include <optional>
#include <sys/stat.h>

// How a settings file (one INI file per settings application) is read, by the settings store and
// by the study saver's launcher: only a regular file, opened without blocking, and only up to a
// size cap. Anything else in its place is left as it is, and why it was not read is told.
namespace kerav::settings_file {

// A settings file is read only up to this size, as every other file the program reads: the program
// writes none anywhere near it, and Qt would take seconds and gigabytes to parse a file of 200 MB.
// A larger one is neither read nor replaced, so nothing in it is lost.
inline constexpr qint64 cap = files::small_file_cap;

// The settings file of a settings application in the settings folder.
QString path_of(const QString &folder, const QString &app);

// Which file a name showed: a file replaced by another (every write replaces it) or changed in
// place shows another identity.
struct Identity {
    bool regular = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{}, ctime{};

    static Identity of(const struct stat &st);
    static Identity of(const QString &path);
    bool operator==(const Identity &o) const;
};

// A settings file as read, kept open for lookups: Qt splits it into sections at once and parses a
// section only when a key of it is asked for, so a large file costs little until it is saved.
struct Reading {
    bool ok = false;                 // a regular file that could be read, or no file
    bool too_large = false;          // a regular file over the cap, not read
    Identity id;                     // the file read
    std::unique_ptr<QSettings> file; // none for a missing file
    QString problem;                 // why a file there was not read, in words for the user
    // The keys of a hand-edited file written with capitals, by their lower-case form; made at the
    // first lookup that the lower-case form misses.
    mutable std::optional<QHash<QString, QString>> capitalised;
};
Reading read(const QString &path);

// Section and key names are compared without case, as the user may have typed them in any case:
// the value of "section/key" (in lower case) in a file as read; an invalid value when absent. A
// name written in lower case wins over the same name with capitals.
QVariant value(const Reading &r, const QString &key);
// Every value of a file as read, by "section/key" as Qt's settings name them, in lower case.
using Values = QMap<QString, QVariant>;
Values values(const Reading &r);
// A value as text: a hand-edited value with a comma reads back as a list.
QString text_of(const QVariant &v);

// Whether a regular file stands at the path that is larger than the cap; it is looked at, not read.
bool too_large(const QString &path);

} // namespace kerav::settings_file
