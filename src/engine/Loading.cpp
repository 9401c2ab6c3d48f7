/*
 * Builds the splash as a frameless, fixed-size tool frame holding two centred plain-text labels,
 * one in each half. paint_now then waits up to 250 ms for the window system to expose the window,
 * handling events but not user input, and repaints it at once.
 */
#include "Loading.h"
#include "ui/Twips.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QThread>
#include <QWindow>

namespace kerav {

Loading::Loading(Program &program) : Form(program, name)
{
    // A captionless fixed tool window: no title bar, no task-bar entry.
    auto *frame = new QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    // window_ owns the frame; the labels are its children and go with it.
    window_.reset(frame);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    frame->setFixedSize(px(3810), px(2205));
    frame->setFont(sans_font(18, true));

    auto line = [&](const char *object, const QString &text, int top) {
        auto *l = new QLabel(text, frame);
        l->setObjectName(QLatin1String(object));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        // Each label is half the frame minus px(240) high, so Label1, starting at px(240), ends
        // exactly where Label2 begins.
        l->setGeometry(0, top, frame->width(), frame->height() / 2 - px(240));
        return l;
    };
    Label1 = line("Label1", QStringLiteral("Please Wait,"), px(240));
    Label2 = line("Label2", QStringLiteral("Loading ......"), frame->height() / 2);
}

Loading::~Loading() = default;

void Loading::paint_now()
{
    QWidget *w = window_.get();
    if (!w->isVisible())
        return;
    const auto flags = QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers | QEventLoop::ExcludeSocketNotifiers;
    QElapsedTimer waited;
    waited.start();
    // The loop ends on exposure or after 250 ms. It sleeps 1 ms only while still unexposed.
    while (!(w->windowHandle() && w->windowHandle()->isExposed()) && waited.elapsed() < 250) {
        QCoreApplication::processEvents(flags);
        if (!(w->windowHandle() && w->windowHandle()->isExposed()))
            QThread::msleep(1);
    }
    w->repaint();
}

} // namespace kerav
