/*
 * Filters the watched object's events, calls the function for the first listed type that matches,
 * and returns false so the event still reaches its target.
 */
#include "EventHook.h"

namespace kerav {

// The watched object becomes the hook's parent, so the hook is deleted with it.
EventHook::EventHook(QObject *watched, std::initializer_list<QEvent::Type> types, std::function<void(QEvent *)> fn)
    : QObject(watched), types_(types), fn_(std::move(fn))
{
    watched->installEventFilter(this);
}

bool EventHook::eventFilter(QObject *, QEvent *event)
{
    for (QEvent::Type t : types_)
        if (event->type() == t) {
            fn_(event);
            break;
        }
    return false;
}

} // namespace kerav
