#include "OnePress.h"
#include "ErrorLog.h"
#include "platform/InputWait.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>

namespace kerav::one_press {

namespace {

int depth = 0;

// Delivers the input still held back when a command ends, and drops it. The first pass turns what
// the window system has queued into the program's events, the next ones deliver them.
void drop_waiting_input()
{
    if (!QAbstractEventDispatcher::instance())
        return;
    UserInputDropper dropping;
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

class DoubleClickAsOnePress : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::MouseButtonDblClick && qobject_cast<QAbstractButton *>(watched);
    }
};

} // namespace

void treat_double_clicks_as_one_press()
{
    // Any application will do: a program without windows (a tool, a test) has a core application
    // only, and double-clicks never reach it.
    static QPointer<QObject> filter;
    QCoreApplication *app = QCoreApplication::instance();
    if (filter || !app)
        return;
    filter = new DoubleClickAsOnePress(app);
    app->installEventFilter(filter);
}

bool running() { return depth > 0; }

bool run_once(const std::function<void()> &command)
{
    if (depth > 0)
        return false;
    struct Running {
        Running() { ++depth; }
        ~Running() { --depth; }
    } running;
    guarded(command);
    drop_waiting_input();
    return true;
}

} // namespace kerav::one_press
