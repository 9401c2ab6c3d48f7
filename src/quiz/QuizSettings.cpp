#include "QuizSettings.h"
#include "engine/Program.h"
#include "engine/VbError.h"

#include <QRegularExpression>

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
    if (!ok)
        throw VbError::overflow();
    return v;
}

vb::Integer integer_from_text(const QString &text) { return vb::cint(number_from_text(text)); }

QString get(Program &program, const QString &key, const QString &def)
{
    return program.platform().settings->get(app, section, key, def);
}

bool has(Program &program, const QString &key)
{
    // The store answers with the default for an absent key: two different defaults tell it apart.
    const QString a = QStringLiteral("\x01absent-a"), b = QStringLiteral("\x01absent-b");
    return get(program, key, a) != a || get(program, key, b) != b;
}

bool put(Program &program, const QString &key, const QString &value)
{
    return program.platform().settings->save(app, section, key, value);
}

} // namespace kerav::quiz_settings
