#include "OnePress.h"
#include "ErrorLog.h"
#include "platform/InputWait.h"

#include <QAbstractEventDispatcher>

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

} // namespace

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
