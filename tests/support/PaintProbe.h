#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace kerav::test {

// What is on the screen in a widget's area, as the user sees it (the window system's picture of
// it, not the widget's own rendering).
inline bool on_screen(QWidget *w)
{
    return w && w->isVisible() && !w->window()->testAttribute(Qt::WA_DontShowOnScreen);
}

inline QImage screen_picture(QWidget *w)
{
    if (!on_screen(w))
        return {};
    QWidget *window = w->window();
    const QPoint at = w->mapTo(window, QPoint(0, 0));
    QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen->grabWindow(window->winId(), at.x(), at.y(), w->width(), w->height()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Dark pixels of a picture: text on a white page.
inline int dark_pixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qGray(line[x]) < 100)
                ++n;
    }
    return n;
}

// Pixels that differ between two pictures of the same size (all of them when the sizes differ).
inline int changed_pixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *la = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (la[x] != lb[x])
                ++n;
    }
    return n;
}

// Watches a widget's area on the screen, every few milliseconds, from start() until a new page
// shows there: text, and a picture other than the one of the page before. Timers run during the
// program's own waits, so the watch goes on inside them.
class PaintProbe {
public:
    // area: the widget whose area shows the page (found anew at each look, so it may come later).
    explicit PaintProbe(std::function<QWidget *()> area) : area_(std::move(area))
    {
        timer_.setInterval(3);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    }

    void start()
    {
        painted_ms_ = -1;
        shown_ms_ = -1;
        // What the area shows now is not the new page.
        if (QWidget *w = area_(); on_screen(w))
            previous_ = screen_picture(w);
        clock_.start();
        timer_.start();
    }
    bool painted() const { return painted_ms_ >= 0; }
    // From start() until the area was first on screen, and until the new page showed in it.
    double shown_ms() const { return shown_ms_; }
    double painted_ms() const { return painted_ms_; }
    // What showed in the area while it was on screen without the new page (blank or stale).
    int looks_without_page() const { return without_page_; }
    // Runs once the new page showed.
    std::function<void()> on_painted;

    void look()
    {
        if (painted())
            return;
        QWidget *w = area_();
        if (!on_screen(w))
            return;
        const QImage now = screen_picture(w);
        if (shown_ms_ < 0)
            shown_ms_ = clock_.nsecsElapsed() / 1e6;
        if (dark_pixels(now) > 40 && changed_pixels(now, previous_) > 40) {
            painted_ms_ = clock_.nsecsElapsed() / 1e6;
            previous_ = now;
            timer_.stop();
            if (on_painted)
                on_painted();
            return;
        }
        ++without_page_;
    }

private:
    std::function<QWidget *()> area_;
    QTimer timer_;
    QElapsedTimer clock_;
    QImage previous_;
    double shown_ms_ = -1;
    double painted_ms_ = -1;
    int without_page_ = 0;
};

// Runs the event loop until done() holds or the bound has passed.
inline void wait_until(const std::function<bool()> &done, int bound_ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < bound_ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

inline double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace kerav::test
