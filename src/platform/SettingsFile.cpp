#include "SettingsFile.h"

#include <QFile>

#include <atomic>
#include <unistd.h>

namespace kerav::settings_file {

namespace {

QByteArray native(const QString &path) { return QFile::encodeName(path); }

// The number that makes each reading name of this process its own.
std::atomic<quint64> reading_serial{0};

} // namespace

QString path_of(const QString &folder, const QString &app) { return folder + QLatin1Char('/') + app.toLower() + QStringLiteral(".ini"); }

Identity Identity::of(const struct stat &st)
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

Identity Identity::of(const QString &path)
{
    struct stat st;
    return ::stat(native(path).constData(), &st) == 0 ? of(st) : Identity{};
}

bool Identity::operator==(const Identity &o) const
{
    if (regular != o.regular)
        return false;
    return !regular || (dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
                        mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec);
}

// The file is read through a name of its own for each reading, because Qt keeps what it read of a
// file under the file's name and answers from that while the file's size and time (to the
// millisecond) stay the same, which a copy of the program writing the file meanwhile can meet.
Reading read(const QString &path)
{
    Reading r;
    // Opening never blocks, so a named pipe in the file's place cannot hang the program.
    const files::RegularFile f(path);
    if (!f.ok()) {
        r.ok = f.error() == files::Read::Error::Missing;
        if (!r.ok)
            r.problem = f.error() == files::Read::Error::NotRegular
                            ? QStringLiteral("The settings file %1 is not a regular file, so it was not read.").arg(path)
                            : QStringLiteral("The settings file %1 cannot be read: %2.").arg(path, qt_error_string(f.code()));
        return r;
    }
    r.id = Identity::of(f.info());
    if (f.info().st_size > cap) {
        r.too_large = true;
        r.problem = QStringLiteral("The settings file %1 is larger than %2 MB, so it was not read; it is left as it is, and "
                                   "nothing in it is lost.").arg(path).arg(cap / (1024 * 1024));
        return r;
    }
    // The name leads to the file just opened, whatever happens to the path meanwhile. It stands
    // beside the file for as long as Qt reads it; where the folder cannot take it, the opened file
    // is read by the one name the system gives it.
    const QByteArray opened = "/proc/self/fd/" + QByteArray::number(f.handle());
    const QString alias = path + QStringLiteral(".read-%1-%2").arg(::getpid()).arg(++reading_serial);
    const bool aliased = ::symlink(opened.constData(), native(alias).constData()) == 0;
    r.file = std::make_unique<QSettings>(aliased ? alias : QFile::decodeName(opened), QSettings::IniFormat);
    r.ok = r.file->status() != QSettings::AccessError;
    if (aliased)
        ::unlink(native(alias).constData());
    if (!r.ok) {
        r.file.reset();
        r.problem = QStringLiteral("The settings file %1 cannot be read.").arg(path);
    }
    return r;
}

QVariant value(const Reading &r, const QString &key)
{
    if (!r.file)
        return QVariant();
    // The program writes its names in lower case: only a miss looks for the name with capitals,
    // and the file is gone through for them once.
    QVariant v = r.file->value(key);
    if (v.isValid())
        return v;
    if (!r.capitalised) {
        r.capitalised.emplace();
        for (const QString &k : r.file->allKeys())
            if (!k.isLower())
                if (const QString lower = k.toLower(); !r.capitalised->contains(lower))
                    r.capitalised->insert(lower, k); // the first of a name's forms holds
    }
    const auto it = r.capitalised->constFind(key);
    return it == r.capitalised->cend() ? QVariant() : r.file->value(*it);
}

Values values(const Reading &r)
{
    Values v;
    if (r.file)
        for (const QString &k : r.file->allKeys()) {
            if (k.isLower())
                v.insert(k, r.file->value(k));
            else if (const QString lower = k.toLower(); !v.contains(lower))
                v.insert(lower, r.file->value(k));
        }
    return v;
}

QString text_of(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

bool too_large(const QString &path)
{
    const files::RegularFile f(path);
    return f.ok() && f.info().st_size > cap;
}

} // namespace kerav::settings_file
