#include "OnePress.h"
#include "ErrorLog.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace kerav::one_press {

namespace {

int depth = 0;

// Eats the user's clicks, keys and wheel turns; shortcuts too, by claiming their keys.
class InputDropper : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::ShortcutOverride:
            e->accept();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }
};

// Delivers the input held back during the command, and drops it. The first pass turns what the
// window system has queued into the program's events, the second delivers them. Should anything
// during this open a window that waits for the user, the dropping ends as soon as that window waits.
void drop_waiting_input()
{
    QCoreApplication *app = QCoreApplication::instance();
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!app || !dispatcher)
        return;
    InputDropper dropper;
    app->installEventFilter(&dropper);
    bool dropping = true;
    const QMetaObject::Connection waits = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &dropper, [&] {
        if (dropping) {
            dropping = false;
            app->removeEventFilter(&dropper);
        }
    });
    for (int pass = 0; pass < 3 && dropping; ++pass)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    QObject::disconnect(waits);
    if (dropping)
        app->removeEventFilter(&dropper);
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
