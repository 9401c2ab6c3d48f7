#include "ToolApplication.h"

#include "ProblemWindow.h"

namespace kerav::tool {

ToolApplication::ToolApplication(int argc, char **argv, const QString &name, const QString &window_title)
    : app_(qt_argc_, argv), options_(read_options(argc, argv)), window_title_(window_title)
{
    QApplication::setApplicationName(name);
}

QString ToolApplication::argument() const
{
    return options_.arguments.join(QLatin1Char(' ')).trimmed();
}

int ToolApplication::problem(const QString &message) const
{
    return show_problem(window_title_, message, options_.script_mode);
}

} // namespace kerav::tool
