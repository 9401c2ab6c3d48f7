#pragma once
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

// What the test window tells an exercise program it starts, through that program's environment:
// where the test window is (its frame) and the part of it to leave in view (Launch, Back and Next),
// each "x,y,width,height" in global pixels. The program opens its window where it leaves them
// uncovered. The writer (the engine) and the reader (the programs) both use this header.
namespace kerav::exercise_env {

inline constexpr const char *test_window_variable = "KERAV_TEST_WINDOW";
inline constexpr const char *keep_visible_variable = "KERAV_KEEP_VISIBLE";

// "x,y,width,height".
inline QString rect_text(const QRect &r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The rectangle of a text rect_text wrote; nullopt for anything else: not four integers, a width or
// height that is not positive, or a number beyond any screen (the text is the environment's, so
// anyone may have set it).
inline std::optional<QRect> rect_from_text(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    constexpr int limit = 100000;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok || v[i] < -limit || v[i] > limit || (i >= 2 && v[i] <= 0))
            return std::nullopt;
    }
    return QRect(v[0], v[1], v[2], v[3]);
}

} // namespace kerav::exercise_env
