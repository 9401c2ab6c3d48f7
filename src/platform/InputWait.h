#pragma once
// The program's waits (a page loading, a page's form being read, a page printing, a file being
// fetched) and the input the user gives meanwhile. Header only: the modules use it too.
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

namespace kerav {

// While it is installed on the application, the user's clicks, keys and wheel turns are dropped,
// shortcuts too; everything else goes on, the window manager's close request included. A window
// that opens meanwhile and waits for the user (a message box) gets the user's input.
class UserInputDropper : public QObject {
public:
    UserInputDropper()
    {
        // Without a window system there is no user input to drop.
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return;
        modal_at_start_ = QGuiApplication::modalWindow();
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~UserInputDropper() override
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeEventFilter(this);
    }
    UserInputDropper(const UserInputDropper &) = delete;
    UserInputDropper &operator=(const UserInputDropper &) = delete;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::ShortcutOverride:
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
            break;
        default:
            return false;
        }
        QWindow *modal = QGuiApplication::modalWindow();
        if (modal && modal != modal_at_start_)
            return false;
        if (e->type() == QEvent::ShortcutOverride)
            e->accept(); // the key is claimed, so no shortcut fires; its press is dropped next
        return true;
    }

private:
    QPointer<QWindow> modal_at_start_;
};

// Runs the wait's local event loop until it is quit, dropping the user's input meanwhile. (A loop
// that excludes user input instead would hold back the close box too: the window system counts the
// window manager's close request as user input.)
inline void wait_dropping_input(QEventLoop &loop)
{
    UserInputDropper dropping;
    loop.exec();
}

} // namespace kerav
