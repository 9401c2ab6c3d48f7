#pragma once
// Input as the window system delivers it, for tests of what a user can and cannot reach. Widget
// events sent with QTest go straight to a widget; these go through the window, so a modal window
// blocks them as it blocks the user.
#include <QPoint>
#include <Qt>

class QWidget;

namespace kerav::test {

// The window manager's close box on the widget's window.
void close_box(QWidget *widget);
// The same request, waiting in the window system's queue as a click of the user does (the window
// system counts it as user input).
void queue_close_box(QWidget *widget);
// A left click on the middle of the widget, delivered at once; a modal window in the way drops it.
void click_through_window(QWidget *widget);
// A key press and release on the focused window, delivered at once; a modal window in the way drops it.
void key_through_window(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A left click on the middle of the widget that waits in the window system's queue as a click of
// the user does: a wait that excludes user input leaves it there, the next event processing
// delivers it.
void queue_click(QWidget *widget);
// A key press and release on the widget's window that waits in the queue the same way.
void queue_key(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace kerav::test
