#include "ToolApplication.h"

#include "ProblemWindow.h"

#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace kerav::tool {

namespace {

// Start-up probe for benchmarks and tests (KERAV_STARTUP_PROBE set): reports the first paint of a
// window, and where the window is, on stdout and ends the program at once, writing nothing.
class StartupProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (!reported_ && e->type() == QEvent::Paint && watched->isWidgetType()) {
            reported_ = true;
            const QRect frame = static_cast<QWidget *>(watched)->window()->frameGeometry();
            QTimer::singleShot(0, [frame] {
                std::fprintf(stdout, "%s: window shown, frame %d,%d,%d,%d\n", qPrintable(QCoreApplication::applicationName()), frame.x(),
                             frame.y(), frame.width(), frame.height());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool reported_ = false;
};

// The engine that started the program keeps a pipe to its standard input; a line "raise" on it
// asks for the program's window to come forward (the student pressed Launch again, or Next while
// the exercise is still open).
class RaiseListener : public QObject {
public:
    explicit RaiseListener(QObject *parent) : QObject(parent), notifier_(STDIN_FILENO, QSocketNotifier::Read, this)
    {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { read(); });
    }

    // Only a pipe is listened to: a terminal's input is the user's, not the engine's.
    static bool stdin_is_pipe()
    {
        struct stat st {};
        return fstat(STDIN_FILENO, &st) == 0 && S_ISFIFO(st.st_mode);
    }

private:
    void read()
    {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) { // the engine has ended
            notifier_.setEnabled(false);
            return;
        }
        pending_.append(buffer, n);
        qsizetype end;
        while ((end = pending_.indexOf('\n')) >= 0) {
            if (pending_.left(end).trimmed() == "raise")
                raise_windows();
            pending_.remove(0, end + 1);
        }
        if (pending_.size() > 1024)
            pending_.clear();
    }

    static void raise_windows()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
                continue;
            if (w->isMinimized())
                w->showNormal();
            w->raise();
            w->activateWindow();
        }
    }

    QSocketNotifier notifier_;
    QByteArray pending_;
};

} // namespace

ToolApplication::ToolApplication(int argc, char **argv, const QString &name, const QString &window_title)
    : app_(qt_argc_, argv), options_(read_options(argc, argv)), window_title_(window_title)
{
    QApplication::setApplicationName(name);
    if (qEnvironmentVariableIsSet("KERAV_STARTUP_PROBE"))
        app_.installEventFilter(new StartupProbe(&app_));
    if (!options_.script_mode && RaiseListener::stdin_is_pipe())
        new RaiseListener(&app_);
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
