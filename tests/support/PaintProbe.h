#pragma once
#include "Median.h"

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
#include <cstring>
#include <limits>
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
    const int w = image.width(), h = image.height();
    int n = 0;
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qGray(line[x]) < 100)
                ++n;
    }
    return n;
}

// Pixels that differ between two pictures of the same size (all of them when the sizes differ),
// counted up to `enough`: the watch below asks only whether a picture changed.
inline int changed_pixels(const QImage &a, const QImage &b, int enough = std::numeric_limits<int>::max())
{
    if (a.size() != b.size())
        return a.width() * a.height();
    const int w = a.width(), h = a.height();
    int n = 0;
    for (int y = 0; y < h && n <= enough; ++y) {
        const auto *la = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        if (std::memcmp(la, lb, sizeof(QRgb) * std::size_t(w)) == 0)
            continue;
        for (int x = 0; x < w; ++x)
            if (la[x] != lb[x])
                ++n;
    }
    return n;
}

// Watches a widget's area on the screen, every few milliseconds, from start() until a new page
// shows there and stays: text, a picture other than the one of the page before, unchanged for
// settle_ms. The page counts as painted at the first look that already showed that picture, so
// whatever showed before it (a blank or stale page, or the window below showing through a window
// that has not drawn yet) counts as a look without the page, however much text it held. Timers run
// during the program's own waits, so the watch goes on inside them.
class PaintProbe {
public:
    static constexpr int settle_ms = 120;
    // A blinking text cursor changes a few pixels; the page is the same.
    static constexpr int same_page_pixels = 40;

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
        seen_.clear();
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
    // Looks at the area while it was on screen without the new page, over all rounds: all of them,
    // and those that showed a blank area (no text: white, or only the window's own colour) or the
    // page before. The rest showed something else, such as the window below showing through a
    // window the window system has put up but the program has not drawn yet.
    int looks_without_page() const { return without_page_; }
    int looks_blank_or_stale() const { return blank_or_stale_; }
    // Runs once the new page showed and stayed.
    std::function<void()> on_painted;

    void look()
    {
        if (painted())
            return;
        QWidget *w = area_();
        if (!on_screen(w))
            return;
        const QImage now = screen_picture(w);
        const double at = clock_.nsecsElapsed() / 1e6;
        if (shown_ms_ < 0)
            shown_ms_ = at;
        // One entry per picture that differs from the one before it: when it first showed, how
        // many looks saw it. (Each look is kept short: the watch runs on the thread that draws
        // the windows.)
        if (seen_.isEmpty() || changed_pixels(now, seen_.last().picture, same_page_pixels) > same_page_pixels)
            seen_.append({at, at, 1, now, dark_pixels(now)});
        else {
            seen_.last().last_ms = at;
            ++seen_.last().looks;
        }
        const Seen &last = seen_.last();
        if (last.last_ms - last.first_ms < settle_ms || last.dark <= 40 ||
            changed_pixels(last.picture, previous_, same_page_pixels) <= same_page_pixels)
            return;
        timer_.stop();
        painted_ms_ = last.first_ms;
        for (const Seen &s : seen_) {
            if (&s == &last)
                break;
            without_page_ += s.looks;
            if (s.dark <= 40 || changed_pixels(s.picture, previous_, same_page_pixels) <= same_page_pixels)
                blank_or_stale_ += s.looks;
        }
        previous_ = last.picture;
        seen_.clear();
        if (on_painted)
            on_painted();
    }

private:
    struct Seen {
        double first_ms;
        double last_ms;
        int looks;
        QImage picture;
        int dark;
    };
    std::function<QWidget *()> area_;
    QTimer timer_;
    QElapsedTimer clock_;
    QImage previous_;
    QList<Seen> seen_;
    double shown_ms_ = -1;
    double painted_ms_ = -1;
    int without_page_ = 0;
    int blank_or_stale_ = 0;
};

// Runs the event loop until done() holds or the bound has passed.
inline void wait_until(const std::function<bool()> &done, int bound_ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < bound_ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Runs the event loop until the widget's area on the screen has stayed the same for a while, or
// the bound has passed.
inline void wait_until_still(QWidget *w, int bound_ms)
{
    QElapsedTimer t, still;
    t.start();
    still.start();
    QImage before = screen_picture(w);
    while (t.elapsed() < bound_ms && still.elapsed() < 100) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const QImage now = screen_picture(w);
        if (changed_pixels(now, before, 0) > 0) {
            before = now;
            still.restart();
        }
    }
}

} // namespace kerav::test
