#include "ErrorLog.h"
#include "Program.h"
#include "rules/VbText.h"
#include "platform/Files.h"

#include <QtGlobal>

namespace kerav {

QString error_log_line(const QString &when, const QString &procedure, const QString &module, int number, const QString &description)
{
    return when + QStringLiteral(" - ") + procedure + QStringLiteral(" - ") + module + vb::cstr(number) +
           QStringLiteral(" - ") + description + QStringLiteral(" - ");
}

void log_error(Program &program, const QString &procedure, const QString &module, int number, const QString &description)
{
    try {
        const QString line = error_log_line(vb::general_date(program.platform().clock->now()), procedure, module, number, description);
        // A log that cannot take the line (a full disk, an unwritable folder) is the very case the
        // line may describe: it goes to the standard error stream instead.
        if (!files::append(QStringLiteral("error.log"), (line + vb::crlf).toLocal8Bit()).ok())
            qWarning("error.log: %s", qUtf8Printable(line));
    } catch (...) {
        // The line is dropped; the handler still goes on.
    }
}

void Trap::failed(int number, const QString &description)
{
    ++failures_;
    if (mode_ == Mode::Log)
        log_error(program_, procedure_, module_, number, description);
}

} // namespace kerav
