#include "Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QVariant>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace kerav {

namespace {

class QtSettingsStore : public SettingsStore {
public:
    explicit QtSettingsStore(QString dir) : dir_(std::move(dir)) {}

    QString get(const QString &app, const QString &section, const QString &key, const QString &def) override
    {
        QSettings s(file(app), QSettings::IniFormat);
        const QVariant v = s.value(path(section, key));
        if (!v.isValid())
            return def;
        if (v.metaType().id() == QMetaType::QStringList)
            return v.toStringList().join(QLatin1Char(','));
        return v.toString();
    }

    bool save(const QString &app, const QString &section, const QString &key, const QString &value) override
    {
        return change(app, [&](QSettings &s) { s.setValue(path(section, key), value); });
    }

    bool remove(const QString &app, const QString &section, const QString &key) override
    {
        return change(app, [&](QSettings &s) { s.remove(key.isEmpty() ? section.toLower() : path(section, key)); });
    }

private:
    using Values = QMap<QString, QVariant>;

    // Changes one settings file so that it never ends half-written. Qt 6.4 renames a settings file
    // into place even when its last write failed (a full disk empties it), so the file as it was is
    // kept under a second name while Qt rewrites it; the new file is read back, and the file as it
    // was is put back when the new one is not what was asked.
    bool change(const QString &app, const std::function<void(QSettings &)> &edit)
    {
        if (!QDir().mkpath(dir_))
            return false;
        const QString real = file(app);
        const QByteArray real_native = QFile::encodeName(real);
        const QString kept = real + QStringLiteral(".old");
        const QByteArray kept_native = QFile::encodeName(kept);
        // What an interrupted change left behind goes first.
        const QString leftovers = QFileInfo(real).fileName() + QStringLiteral(".check-*");
        for (const QString &f : QDir(dir_).entryList({leftovers}, QDir::Files | QDir::System | QDir::Hidden))
            QFile::remove(dir_ + QLatin1Char('/') + f);
        if (QFileInfo(real).isSymLink() || (::unlink(kept_native.constData()) != 0 && errno != ENOENT))
            return false;
        // A second name for the file as it is: Qt writes a new file and renames it over the old
        // one, so the old one stays whole under this name. A copy where the folder has no links.
        bool existed = ::link(real_native.constData(), kept_native.constData()) == 0;
        if (!existed && errno != ENOENT) {
            if (!QFile::copy(real, kept))
                return false;
            existed = true;
        }
        bool ok = false;
        {
            QSettings s(real, QSettings::IniFormat);
            if (s.isWritable()) {
                edit(s);
                const Values expected = values(s);
                s.sync();
                ok = s.status() == QSettings::NoError && written_as(real, expected);
            }
        }
        if (ok || !existed)
            ::unlink((ok ? kept_native : real_native).constData()); // a failed first write leaves no file
        else
            std::rename(kept_native.constData(), real_native.constData());
        return ok;
    }

    static Values values(const QSettings &s)
    {
        Values v;
        for (const QString &k : s.allKeys())
            v.insert(k, s.value(k));
        return v;
    }

    // Whether the file on disk holds exactly these values. Qt answers from its own picture of a
    // file it has just written, so the file is read through a second name.
    bool written_as(const QString &f, const Values &expected)
    {
        static int serial = 0;
        const QString look = f + QStringLiteral(".check-%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial);
        if (::symlink(QFile::encodeName(QFileInfo(f).fileName()).constData(), QFile::encodeName(look).constData()) != 0)
            return true; // a folder without links: the file is taken as written
        Values found;
        {
            QSettings s(look, QSettings::IniFormat);
            found = values(s);
        }
        QFile::remove(look);
        return found == expected;
    }

    QString file(const QString &app) const { return dir_ + QLatin1Char('/') + app.toLower() + QStringLiteral(".ini"); }
    // The store ignores case: sections and keys are kept in lower case.
    static QString path(const QString &section, const QString &key) { return section.toLower() + QLatin1Char('/') + key.toLower(); }
    QString dir_;
};

} // namespace

std::unique_ptr<SettingsStore> make_qt_settings_store(const QString &settings_dir)
{
    return std::make_unique<QtSettingsStore>(settings_dir);
}

} // namespace kerav
