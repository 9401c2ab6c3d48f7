#include "ResultsFile.h"
#include "engine/State.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kerav {

QString results_file_name(const State &s)
{
    // The student name is used as it stands, blanks included: the quiz start has already cleaned it.
    return s.part_number + QLatin1Char('.') + s.student_name + QStringLiteral(".results");
}

void load_missed_flags(State &s)
{
    for (int i = 1; i <= 1000; ++i)
        s.missed_flags[i] = QStringLiteral("0");
    const QString name = results_file_name(s);
    if (!QFileInfo(name).isFile())
        return;
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return;
    int n = 0;
    while (!f.atEnd()) {
        QByteArray line = f.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() && f.atEnd())
            break;
        if (++n > 1000)
            break; // the reader stops at its first error: no flag beyond the array
        const int comma = line.indexOf(',');
        const QString first = QString::fromLatin1(comma < 0 ? line : line.left(comma));
        s.missed_flags[n] = vb::cstr(vb::val(vb::trim(first)));
    }
}

bool save_results_file(const State &s)
{
    QByteArray text;
    text.reserve(1000 * 12);
    for (int i = 1; i <= 1000; ++i)
        text += (vb::str(vb::val(s.missed_flags[i])) + QLatin1Char(',') + vb::str(i) + vb::crlf).toLatin1();
    QSaveFile f(results_file_name(s));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(text) != text.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace kerav
