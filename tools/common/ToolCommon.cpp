/*
 * Helpers shared by the exercise programs: parsing their own command line, reading small files
 * from the program folder or the exchange folder with a size cap, decoding text, and writing INI
 * results. Both readers go through read_regular_file, which turns each files::Read error into a
 * message in *error. write_ini_section checks the path for linked folders, makes the parent folder
 * and then replaces the file whole. The read and write functions report failure only through their
 * return value and *error, so callers must pass a non-null error pointer.
 */
#include "ToolCommon.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cstdio>

namespace kerav::tool {

Options read_options(int argc, char **argv)
{
    Options o;
    // Starts at 1 to skip the program name. Each argument is matched whole, so "--script=x" or
    // "-style" becomes a positional argument.
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--script")) {
            o.script_mode = true;
            // A trailing "--script" leaves script_mode set, records the error and stops. Whatever
            // follows "--script" is taken as the file name, even another option.
            if (i + 1 >= argc) {
                o.error = QStringLiteral("The option --script needs the name of a script file.");
                break;
            }
            o.script_file = QString::fromLocal8Bit(argv[++i]);
        } else if (a == QLatin1String("--transcript")) {
            o.transcript = true;
        } else {
            o.arguments << a;
        }
    }
    return o;
}

QString shown_argument(const QString &argument)
{
    QString s;
    // Only the first 60 characters are kept, and each non-printable one (a tab, a line break) is
    // shown as "?". A 70-character argument comes back as 60 characters plus "...".
    for (QChar c : argument.left(60))
        s += c.isPrint() ? c : QChar(u'?');
    return argument.size() > 60 ? s + QStringLiteral("...") : s;
}

QString program_folder()
{
    QString dir = QCoreApplication::applicationDirPath();
    // Callers append relative names such as "labs/" directly.
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

namespace {

std::optional<QByteArray> read_regular_file(const QString &path, qint64 cap, QString *error, bool follow_link)
{
    const QString shown = QDir::toNativeSeparators(path);
    // One byte past the cap is read, so a file of exactly the cap is accepted and a longer one is not.
    files::Read r = files::read_regular(path, cap + 1, follow_link);
    switch (r.error) {
    case files::Read::Error::None: break;
    case files::Read::Error::Missing: *error = QStringLiteral("The file %1 is missing.").arg(shown); return std::nullopt;
    case files::Read::Error::Link: *error = QStringLiteral("The file %1 is a symbolic link, so it was not read.").arg(shown); return std::nullopt;
    case files::Read::Error::NotRegular: *error = QStringLiteral("The file %1 is not a plain file, so it was not read.").arg(shown); return std::nullopt;
    case files::Read::Error::Unreadable:
        *error = QStringLiteral("The file %1 cannot be read: %2").arg(shown, qt_error_string(r.code));
        return std::nullopt;
    }
    // With a cap of 65536, a 65536-byte file is returned and a file of 65537 bytes or more is
    // refused.
    if (r.data.size() > cap) {
        *error = QStringLiteral("The file %1 is too large.").arg(shown);
        return std::nullopt;
    }
    return std::move(r.data);
}

} // namespace

std::optional<QByteArray> read_small_file(const QString &path, qint64 cap, QString *error)
{
    // true lets the program's own installed files be symbolic links.
    return read_regular_file(path, cap, error, true);
}

std::optional<QByteArray> read_exchange_file(const QString &name, qint64 cap, QString *error)
{
    // Folders between the current folder and the file are checked first; then the file itself is
    // read without following a link.
    const QString linked = files::linked_folder_on_the_way(name, QDir::currentPath());
    if (!linked.isEmpty()) {
        *error = QStringLiteral("The folder %1 is a symbolic link, so %2 was not read.")
                     .arg(QDir::toNativeSeparators(linked), QDir::toNativeSeparators(name));
        return std::nullopt;
    }
    return read_regular_file(name, cap, error, false);
}

QString decode_text(const QByteArray &bytes)
{
    // A UTF-8 byte order mark is dropped before decoding, and it is also kept out of the Latin-1
    // fallback.
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(body);
    // One invalid sequence anywhere makes the whole body fall back to Latin-1, which accepts every
    // byte.
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(body);
}

std::optional<QStringList> read_script(const QString &path, QString *error)
{
    // Scripts are capped at 1 MiB (1048576 bytes).
    const auto bytes = read_small_file(path, 1024 * 1024, error);
    if (!bytes)
        return std::nullopt;
    // Splitting on "\n" and then dropping a trailing "\r" accepts both LF and CR LF line ends.
    // "a\r\nb\r\n" gives "a", "b" and a final "", which the next step removes.
    QStringList lines = decode_text(*bytes).split(QLatin1Char('\n'));
    for (QString &l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    // Only the one empty last line left by a final line end is removed. Blank lines inside the
    // script stay, so script line numbers match the file.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool write_ini_section(const QString &path, const QString &section,
                       const QList<std::pair<QString, QString>> &entries, QString *error)
{
    // For write_result this builds "[Answer]\r\nresult=Success\r\n".
    QByteArray text = "[" + section.toLatin1() + "]\r\n";
    for (const auto &[key, value] : entries)
        text += key.toLatin1() + '=' + value.toLatin1() + "\r\n";

    const QFileInfo info(path);
    // Checked before mkpath so that no folder is created through a linked folder.
    const QString linked = files::linked_folder_on_the_way(path, QDir::currentPath());
    if (!linked.isEmpty()) {
        *error = QStringLiteral("The folder %1 is a symbolic link; nothing is written through it.").arg(QDir::toNativeSeparators(linked));
        return false;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        *error = QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(info.absolutePath()));
        return false;
    }
    // A link in the file's place is taken away, never written through: the exchange folder must
    // only ever get a plain file of ours.
    if (info.isSymLink() && !QFile::remove(path)) {
        *error = QStringLiteral("The link %1 cannot be replaced.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    // Replaced as the test engine replaces its files, under a temporary name that its next start
    // knows to clear should this program be ended in the middle.
    const files::Written w = files::replace(path, text);
    if (!w.ok()) {
        *error = QStringLiteral("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), w.reason);
        return false;
    }
    return true;
}

bool write_result(const QString &path, bool right, QString *error)
{
    return write_ini_section(path, QStringLiteral("Answer"),
                             {{QStringLiteral("result"), right ? QStringLiteral("Success") : QStringLiteral("Failure")}},
                             error);
}

void print_error(const QString &text)
{
    // Flushed at once so the message is out before the program exits with its code.
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace kerav::tool
