/*
 * Turns a left press followed by a left release inside the label into clicked(), so a press that
 * is released outside gives no click; every move the label receives emits mouse_moved().
 */
#include "ClickLabel.h"

#include <QMouseEvent>

namespace kerav {

ClickLabel::ClickLabel(QWidget *parent) : QLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        pressed_ = true;
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *e)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    if (click)
        emit clicked();
}

void ClickLabel::mouseMoveEvent(QMouseEvent *e)
{
    e->accept();
    emit mouse_moved();
}

} // namespace kerav
