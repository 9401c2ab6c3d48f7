#include "ToolApplication.h"

#include "ProblemWindow.h"

#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace kerav::tool {

namespace {

// Start-up probe for benchmarks (KERAV_STARTUP_PROBE set): reports the first paint of a window on
// stdout and ends the program at once, writing nothing.
class StartupProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (!reported_ && e->type() == QEvent::Paint && watched->isWidgetType()) {
            reported_ = true;
            QTimer::singleShot(0, [] {
                std::fprintf(stdout, "%s: window shown\n", qPrintable(QCoreApplication::applicationName()));
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool reported_ = false;
};

} // namespace

ToolApplication::ToolApplication(int argc, char **argv, const QString &name, const QString &window_title)
    : app_(qt_argc_, argv), options_(read_options(argc, argv)), window_title_(window_title)
{
    QApplication::setApplicationName(name);
    if (qEnvironmentVariableIsSet("KERAV_STARTUP_PROBE"))
        app_.installEventFilter(new StartupProbe(&app_));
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
