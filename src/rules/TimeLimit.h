#pragma once
#include <QDateTime>
#include <QString>

namespace kerav {

struct State;

// One tick of the test window's 2-second timer in a timed quiz.
struct TimeTick {
    bool acts = false;    // a timed quiz is running
    bool expired = false; // the time is up: the caller tells the user and ends the quiz
    QString caption;      // the window caption with the time left (when not expired)
    QString lbltime;      // the hidden time label
};
TimeTick time_tick(const State &s, const QDateTime &now);

} // namespace kerav
