#include "PictureButton.h"
#include "FocusButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kerav {

PictureButton::PictureButton(QWidget *parent) : QAbstractButton(parent)
{
    setMouseTracking(true); // the hover rule needs moves without a pressed button
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::set_name(const QString &text)
{
    setText(text);
    setAccessibleName(text);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPixmap &shown = isDown() ? down_picture : picture;
    if (!shown.isNull()) {
        p.drawPixmap(rect(), shown);
    } else {
        // Without its picture files the button still reads as a button.
        p.fillRect(rect(), isDown() ? QColor(0xc8, 0xd4, 0xe4) : QColor(0xe4, 0xea, 0xf2));
        p.setPen(QColor(0x1f, 0x3b, 0x63));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.drawText(rect(), Qt::AlignCenter, text());
    }
    if (hasFocus())
        draw_focus_frame(p, rect());
}

void PictureButton::mouseMoveEvent(QMouseEvent *e)
{
    emit mouse_moved();
    QAbstractButton::mouseMoveEvent(e);
}

void PictureButton::keyPressEvent(QKeyEvent *e)
{
    // A command button is pressed with Enter as well as with the space bar.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

} // namespace kerav
