#include "VbText.h"
#include "VbError.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdio>

namespace kerav::vb {

namespace {

// Shortest decimal form with up to 15 significant digits, no exponent for the program's ranges.
QString number_digits(double v)
{
    if (v == 0)
        return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    QString s = QString::fromLatin1(buf);
    if (s.contains(QLatin1Char('e'))) {
        // Very large or small values: the exponent form with a capital E ("1E+20").
        s = s.toUpper();
        return s;
    }
    return s;
}

} // namespace

QString str(double v)
{
    QString s = number_digits(std::fabs(v));
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    return (v < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + s;
}

QString cstr(double v)
{
    QString s = number_digits(std::fabs(v));
    return v < 0 ? QStringLiteral("-") + s : s;
}

double val(const QString &text)
{
    // The number at the start: blanks before it are skipped; a sign, digits with one point, and an
    // exponent follow; the first character that cannot belong to the number ends it (a blank or a
    // line feed inside it too).
    const int n = text.size();
    int i = 0;
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    auto digit = [&](int at) { return at < n && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9'); };
    QString number;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        number += text[i++];
    bool seen_digit = false, seen_point = false;
    for (; i < n; ++i) {
        if (digit(i)) {
            number += text[i];
            seen_digit = true;
        } else if (text[i] == QLatin1Char('.') && !seen_point) {
            number += text[i];
            seen_point = true;
        } else {
            break;
        }
    }
    if (!seen_digit)
        return 0;
    if (i < n && QStringLiteral("eEdD").contains(text[i])) {
        int j = i + 1;
        QString exponent;
        if (j < n && (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+')))
            exponent += text[j++];
        const int first = j;
        while (digit(j))
            exponent += text[j++];
        if (j > first)
            number += QLatin1Char('e') + exponent;
    }
    return number.toDouble();
}

Integer cint(double v)
{
    if (std::isnan(v))
        throw VbError::overflow();
    const double r = std::nearbyint(v); // the default rounding mode is half to even
    if (r < -32768.0 || r > 32767.0)
        throw VbError::overflow();
    return static_cast<Integer>(r);
}

Integer to_integer(long long v)
{
    if (v < -32768 || v > 32767)
        throw VbError::overflow();
    return static_cast<Integer>(v);
}

double int_floor(double v) { return std::floor(v); }

QString ltrim(const QString &s)
{
    int i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

QString rtrim(const QString &s)
{
    int j = s.size();
    while (j > 0 && s[j - 1] == QLatin1Char(' '))
        --j;
    return s.left(j);
}

QString trim(const QString &s) { return ltrim(rtrim(s)); }

QString ucase(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        c = c.toUpper();
    return r;
}

QString lcase(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        c = c.toLower();
    return r;
}

QString ucase_ascii(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return r;
}

bool same_text(const QString &a, const QString &b) { return ucase(a) == ucase(b); }

int instr_text(const QString &hay, const QString &needle, int start)
{
    if (start < 1)
        throw VbError::invalid_call();
    const int at = ucase(hay).indexOf(ucase(needle), start - 1);
    return at < 0 ? 0 : at + 1;
}

QString replace_text(const QString &s, const QString &find, const QString &with)
{
    if (find.isEmpty())
        return s;
    QString out;
    const QString us = ucase(s), uf = ucase(find);
    int from = 0;
    for (;;) {
        const int at = us.indexOf(uf, from);
        if (at < 0)
            break;
        out += s.mid(from, at - from) + with;
        from = at + find.size();
    }
    return out + s.mid(from);
}

QString short_date(const QDate &d, const QLocale &loc)
{
    QString fmt = loc.dateFormat(QLocale::ShortFormat);
    // Desktop regional settings show the full year in the short date.
    if (!fmt.contains(QLatin1String("yyyy")))
        fmt.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return loc.toString(d, fmt);
}

QString long_time(const QTime &t, const QLocale &loc)
{
    QString fmt = loc.timeFormat(QLocale::LongFormat);
    // No time zone in the text: drop the zone field and the blank before it.
    fmt.remove(QRegularExpression(QStringLiteral("\\s*t+")));
    return loc.toString(t, fmt.trimmed());
}

QString general_date(const QDateTime &dt, const QLocale &loc)
{
    return short_date(dt.date(), loc) + QLatin1Char(' ') + long_time(dt.time(), loc);
}

QString to_crlf(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

} // namespace kerav::vb
