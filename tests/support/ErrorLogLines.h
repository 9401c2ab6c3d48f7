#pragma once
#include <QFile>
#include <QStringList>

namespace kerav::test {

// The lines of the error log in the current folder; none when there is no log.
inline QStringList error_log_lines()
{
    QFile f(QStringLiteral("error.log"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLocal8Bit(f.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace kerav::test
