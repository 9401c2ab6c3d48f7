#pragma once
// Files as the tests set them up and look at them: written whole, read whole.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTest>

namespace kerav::test {

// What contents() gives for a file it cannot read (missing, a folder, no permission): no file of
// the tests holds it, so a missing file never passes for an empty one.
inline const QByteArray unreadable = QByteArrayLiteral("<unreadable>");

// The whole file, for a comparison.
inline QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : unreadable;
}

// The lines of a text file, each without its CR LF; none when there is no file.
inline QStringList lines_of(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLocal8Bit(f.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Makes the file hold exactly these bytes, making its folder when it is missing. A file that cannot
// be written whole fails the test.
inline void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path + QStringLiteral(": ") + f.errorString()));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
    QVERIFY2(f.flush(), qPrintable(path + QStringLiteral(": ") + f.errorString()));
}

// Makes a file of `size` bytes that holds `head` and zeros after it, sparse: as large as a test needs
// without taking the disk's room or the time to write it.
inline void put_sparse(const QString &path, qint64 size, const QByteArray &head = QByteArray())
{
    put(path, head);
    QVERIFY2(QFile::resize(path, size), qPrintable(path));
}

// Gives the file the time of its last change, as a file left there long ago.
inline void set_changed_at(const QString &path, const QDateTime &when)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}

// Makes the file hold these bytes and dates its last change a month back: a file left there long
// ago, so that a clearing that went by age would take it.
inline void put_aged(const QString &path, const QByteArray &bytes)
{
    put(path, bytes);
    set_changed_at(path, QDateTime::currentDateTime().addDays(-30));
}

// The names in a folder, whatever they are (hidden files, links, pipes and folders too), sorted.
inline QStringList names_in(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace kerav::test
