#pragma once
#include <QRect>

namespace kerav {

// The windows are designed in twips, at the program's 15 twips per pixel.
constexpr int twips_per_pixel = 15;
constexpr int px(double twips) { return static_cast<int>(twips / twips_per_pixel + (twips >= 0 ? 0.5 : -0.5)); }
constexpr int to_twips(int pixels) { return pixels * twips_per_pixel; }

// A rectangle of the design, given in twips, in pixels.
inline QRect px_rect(double left, double top, double width, double height)
{
    return QRect(px(left), px(top), px(width), px(height));
}
inline QRect px_rect(const QRect &twips) { return px_rect(twips.x(), twips.y(), twips.width(), twips.height()); }

// A control at its designed place and size, given in twips.
template <class W>
W *place(W *w, double left, double top, double width, double height)
{
    w->setGeometry(px_rect(left, top, width, height));
    return w;
}

} // namespace kerav
