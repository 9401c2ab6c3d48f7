#include "Platform.h"

#include <QStringDecoder>

namespace kerav {

// The INI lookup that exercise results are read with, in the text of a file already read: section
// and key compared without case, blanks around names and values ignored, a value in matching
// quotes unquoted, comment lines (";") skipped, the value cut to max_len - 1 characters (the
// caller's buffer), the default when the section or key is missing.
QString ini_value_in(const QByteArray &raw, const QString &section, const QString &key, const QString &def, int max_len)
{
    auto cap = [max_len](const QString &v) { return max_len > 0 ? v.left(max_len - 1) : QString(); };
    auto decoder = QStringDecoder(QStringDecoder::Latin1);
    QString text = raw.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(raw.mid(3)) : decoder(raw);
    const QString want_section = section.trimmed().toLower();
    const QString want_key = key.trimmed().toLower();
    bool in_section = false;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
            continue;
        if (t.startsWith(QLatin1Char('['))) {
            const int close = t.indexOf(QLatin1Char(']'));
            const QString name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed().toLower();
            in_section = (name == want_section);
            continue;
        }
        if (!in_section)
            continue;
        const int eq = t.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        if (t.left(eq).trimmed().toLower() != want_key)
            continue;
        QString value = t.mid(eq + 1).trimmed();
        if (value.size() >= 2 && ((value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'))) ||
                                  (value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\'')))))
            value = value.mid(1, value.size() - 2);
        return cap(value);
    }
    return cap(def);
}

} // namespace kerav
