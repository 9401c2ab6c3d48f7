/*
 * Paints the focus frame inset 3 pixels at top and left and 4 at bottom and right. The frame is
 * solid white with a dark dotted line over it, so the white shows in the gaps. The button draws it
 * over its normal face.
 */
#include "FocusButton.h"

#include <QPainter>
#include <QPen>

namespace kerav {

void draw_focus_frame(QPainter &painter, const QRect &button_rect)
{
    const QRect frame = button_rect.adjusted(3, 3, -4, -4);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(QColor(0x1f, 0x3b, 0x63), 1, Qt::DotLine));
    painter.drawRect(frame);
}

void FocusButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        draw_focus_frame(painter, rect());
    }
}

} // namespace kerav
