/*
 * Converts the task's HTML fragment to plain text: source line ends become blanks, each <br>
 * becomes a line break, five entities become their characters, and the ends are trimmed.
 */
#include "SimText.h"

#include <QRegularExpression>

namespace kerav::sim {

QString task_text(const QString &html)
{
    QString text = html;
    // Line ends in the file are blanks to HTML; only <br> breaks a line.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    static const QRegularExpression br(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption);
    text.replace(br, QStringLiteral("\n"));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    // Decoded last so that an escaped entity such as "&amp;lt;" ends as the text "&lt;" rather
    // than "<".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text.trimmed();
}

} // namespace kerav::sim
