#pragma once
#include <QRect>
#include <functional>
#include <optional>

class QWidget;

namespace kerav::tool {

// Where the test window is, as the engine tells a program it starts (platform/ExerciseEnvironment.h):
// its frame, and the part of it the student needs while the exercise is open (Launch, Back and
// Next). nullopt when not told.
struct TestWindow {
    QRect frame;
    QRect keep_visible; // may be empty: then the whole test window
};
std::optional<TestWindow> test_window_from_environment();

// The part of the available area (outer rectangles) where a window of the wanted outer size goes:
// beside the test window when it fits there, else above or below what must stay visible, else the
// whole area. fits(room) tells whether the window can be laid out within a room (outer size).
QRect choose_room(const QRect &available, const std::optional<TestWindow> &test_window, const QSize &wanted,
                  const std::function<bool(const QSize &)> &fits);

// Lays a top-level window out for the screen it opens on (the test window's) and places it where it
// leaves the test window's Launch, Back and Next visible. fit(client) lays the window out within that
// client size and says whether it fits; without it, the window fits when its minimum size does and
// is made no larger than the room.
void place_window(QWidget *window, const std::function<bool(const QSize &)> &fit = {});

} // namespace kerav::tool
