/*
 * Feeds mouse, key and close input into the top-level QWindow through QWindowSystemInterface, not
 * into widgets, so Qt applies modal blocking as it does for a user. The synchronous variants are
 * processed before the call returns; the queued ones wait for the next event processing. Every
 * function first finds the widget's native window and stops the test if there is none. Clicks aim
 * at the widget's centre, mapped into that window's coordinates.
 */
#include "WindowInput.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

namespace kerav::test {

namespace {

QWindow *window_of(QWidget *widget)
{
    // windowHandle is null until the top-level widget has been shown, hence the fatal stop.
    QWindow *w = widget->window()->windowHandle();
    if (!w)
        qFatal("%s has no window: is it shown?", qPrintable(widget->objectName()));
    return w;
}

// Centre of the widget's own rect, mapped to its top-level window, which is the coordinate space
// that window events use.
QPointF middle_in_window(QWidget *widget) { return QPointF(widget->mapTo(widget->window(), widget->rect().center())); }

} // namespace

void close_box(QWidget *widget)
{
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window_of(widget));
}

void queue_close_box(QWidget *widget)
{
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(window_of(widget));
}

void click_through_window(QWidget *widget)
{
    QTest::mouseClick(window_of(widget), Qt::LeftButton, Qt::NoModifier, middle_in_window(widget).toPoint());
}

void key_through_window(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window_of(window), key, modifiers);
}

void queue_click(QWidget *widget)
{
    QWindow *w = window_of(widget);
    const QPointF local = middle_in_window(widget);
    // Asynchronous mouse events need both the window-local and the screen position, so the global
    // point is computed through the window.
    const QPointF global = w->mapToGlobal(local.toPoint());
    using Async = QWindowSystemInterface::AsynchronousDelivery;
    // Each click is a press of its own: spaced by more than the double-click time, so two clicks
    // in a row never become a double-click (a test sends a double-click on purpose where it means one).
    static ulong stamp = 0;
    // The static stamp grows by twice the double-click interval on each call. With an interval of
    // 400 ms, successive clicks carry stamps 800, 1600 and so on.
    stamp += 2 * ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    QWindowSystemInterface::handleMouseEvent<Async>(w, stamp, local, global, Qt::LeftButton, Qt::LeftButton,
                                                    QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Async>(w, stamp, local, global, Qt::NoButton, Qt::LeftButton,
                                                    QEvent::MouseButtonRelease);
}

void queue_key(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWindow *w = window_of(widget);
    using Async = QWindowSystemInterface::AsynchronousDelivery;
    // Return and Space carry text, so widgets that act on the text see them too; any other key is
    // sent with empty text.
    const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QWindowSystemInterface::handleKeyEvent<Async>(w, QEvent::KeyPress, key, modifiers, text);
    QWindowSystemInterface::handleKeyEvent<Async>(w, QEvent::KeyRelease, key, modifiers, text);
}

} // namespace kerav::test
