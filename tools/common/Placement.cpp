#include "Placement.h"
#include "platform/ExerciseEnvironment.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kerav::tool {

namespace {

std::optional<QRect> rect_from(const char *variable) { return exercise_env::rect_from_text(qEnvironmentVariable(variable)); }

// The window manager's frame round a window not yet shown: generous, so that a title bar never
// ends up off screen.
const QMargins frame_guess(8, 32, 8, 8);

bool within(const QSize &size, const QSize &room) { return size.width() <= room.width() && size.height() <= room.height(); }

} // namespace

std::optional<TestWindow> test_window_from_environment()
{
    const auto frame = rect_from(exercise_env::test_window_variable);
    if (!frame)
        return std::nullopt;
    return TestWindow{*frame, rect_from(exercise_env::keep_visible_variable).value_or(QRect()).intersected(*frame)};
}

QRect choose_room(const QRect &available, const std::optional<TestWindow> &test_window, const QSize &wanted,
                  const std::function<bool(const QSize &)> &fits)
{
    if (!test_window)
        return available;
    const QRect tw = test_window->frame.intersected(available);
    const QRect keep = (test_window->keep_visible.isEmpty() ? test_window->frame : test_window->keep_visible).adjusted(0, -4, 0, 4);
    const QRect right(QPoint(tw.right() + 1, available.top()), available.bottomRight());
    const QRect left(available.topLeft(), QPoint(tw.left() - 1, available.bottom()));
    const QRect above(available.topLeft(), QPoint(available.right(), keep.top() - 1));
    const QRect below(QPoint(available.left(), keep.bottom() + 1), available.bottomRight());
    // Beside the test window first (all of it stays in view), the wider side first; then off its
    // buttons, the taller part first.
    QList<QRect> rooms{right.width() >= left.width() ? right : left, right.width() >= left.width() ? left : right,
                       above.height() >= below.height() ? above : below, above.height() >= below.height() ? below : above};
    rooms.removeIf([](const QRect &r) { return r.width() < 200 || r.height() < 150; });
    for (const QRect &r : rooms)
        if (within(wanted, r.size()))
            return r;
    // Laid out smaller: the room that shows the most of it.
    QRect best;
    qint64 best_area = 0;
    for (const QRect &r : rooms) {
        if (!fits(r.size()))
            continue;
        const qint64 area = qint64(std::min(wanted.width(), r.width())) * std::min(wanted.height(), r.height());
        if (area > best_area) {
            best = r;
            best_area = area;
        }
    }
    return best_area > 0 ? best : available;
}

void place_window(QWidget *window, const std::function<bool(const QSize &)> &fit)
{
    const auto tw = test_window_from_environment();
    QScreen *screen = tw ? QGuiApplication::screenAt(tw->frame.center()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    auto client = [](const QSize &outer) { return outer.shrunkBy(frame_guess); };
    auto outer = [](const QSize &inner) { return inner.grownBy(frame_guess); };
    auto lay_out = [&](const QSize &room) {
        if (fit)
            return fit(client(room));
        return within(window->minimumSizeHint().expandedTo(window->minimumSize()), client(room));
    };
    // As it would be on a screen without limits.
    if (fit)
        fit(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    const QSize natural = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
    const QRect room = choose_room(available, tw, outer(natural), lay_out);
    lay_out(room.size());
    // A window laid out by its fit has its size; any other is made no larger than the room.
    const QSize size = fit ? window->size()
                           : natural.boundedTo(client(room.size())).expandedTo(window->minimumSizeHint().boundedTo(client(room.size())));
    window->resize(size);
    const QSize frame = outer(size);
    // Next to the test window inside the room, else centred in it.
    QPoint at(room.left() + (room.width() - frame.width()) / 2, room.top() + (room.height() - frame.height()) / 2);
    if (tw) {
        if (room.left() > tw->frame.right())
            at.setX(room.left());
        else if (room.right() < tw->frame.left())
            at.setX(room.right() - frame.width() + 1);
        if (room.bottom() < available.bottom() && room.top() == available.top() && room.width() == available.width())
            at.setY(room.bottom() - frame.height() + 1); // just above the buttons
        else if (room.top() > available.top() && room.width() == available.width())
            at.setY(room.top());
        else
            at.setY(std::clamp(tw->frame.top(), room.top(), std::max(room.top(), room.bottom() - frame.height() + 1)));
    }
    at.setX(std::clamp(at.x(), available.left(), std::max(available.left(), available.right() - frame.width() + 1)));
    at.setY(std::clamp(at.y(), available.top(), std::max(available.top(), available.bottom() - frame.height() + 1)));
    window->move(at);
}

} // namespace kerav::tool
