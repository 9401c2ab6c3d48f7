/*
 * Turns stored settings text into numbers. number_from_text accepts only a whole-text decimal
 * number and raises type mismatch otherwise, or overflow when the double cannot hold it.
 * integer_from_text rounds that through cint. next_finished_count instead reads only the leading
 * number and never raises.
 */
#include "Settings.h"
#include "VbError.h"

#include <QRegularExpression>

#include <cmath>

namespace kerav::quiz_settings {

double number_from_text(const QString &text)
{
    // Decimal numbers with an optional sign, fraction and exponent, blanks and tabs around them.
    static const QRegularExpression number(
        QStringLiteral("^[ \\t]*([+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eEdD][+-]?[0-9]+)?)[ \\t]*$"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        throw VbError::type_mismatch();
    QString digits = m.captured(1);
    digits.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    bool ok = false;
    const double v = digits.toDouble(&ok);
    // A form that matches the pattern but is beyond double range, such as "1e400", fails the
    // conversion here.
    if (!ok)
        throw VbError::overflow();
    return v;
}

vb::Integer integer_from_text(const QString &text) { return vb::cint(number_from_text(text)); }

} // namespace kerav::quiz_settings

namespace kerav::test_settings {

QString next_finished_count(const QString &stored)
{
    const double read = vb::val(stored);
    // For example, "3.7" gives 3 and returns "4". "-2", "abc" or "1e12" all count as 0 and return
    // "1".
    const double times = std::isfinite(read) && read >= 0 && read < 1e9 ? std::floor(read) : 0;
    return vb::cstr(times + 1);
}

} // namespace kerav::test_settings
