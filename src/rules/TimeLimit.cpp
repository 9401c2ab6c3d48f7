#include "TimeLimit.h"
#include "State.h"

#include <cmath>

namespace kerav {

TimeTick time_tick(const State &s, const QDateTime &now)
{
    TimeTick t;
    if (s.timed_quiz != 1)
        return t;
    t.acts = true;
    // Whole second boundaries passed since the start.
    const qint64 elapsed = now.toSecsSinceEpoch() - s.quiz_started_at.toSecsSinceEpoch();
    const auto tenths = static_cast<qint64>(std::floor(elapsed * 10 / 60.0));
    // Tenths of a minute, exactly: the limit in tenths minus the tenths elapsed.
    const double left = (static_cast<qint64>(s.time_limit_minutes) * 10 - tenths) / 10.0;
    if (elapsed > static_cast<qint64>(s.time_limit_minutes) * 60) {
        t.expired = true;
        return t;
    }
    t.caption = QStringLiteral("Practice Test for ") + s.prod_name + QStringLiteral(" - Question ") + vb::str(s.quiz_position) +
                QStringLiteral(" of") + vb::str(s.questions_to_ask) + QStringLiteral(" ---  Time Left:") + vb::str(left) +
                QStringLiteral(" min.");
    t.lbltime = vb::str(left) + QStringLiteral(" min.");
    return t;
}

} // namespace kerav
