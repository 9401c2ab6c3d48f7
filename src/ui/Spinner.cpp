#include "Spinner.h"
#include "Twips.h"

#include <QPainter>

namespace kerav {

void Spinner::paintEvent(QPaintEvent *e)
{
    QScrollBar::paintEvent(e);
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

QScrollBar *spinner(QWidget *parent, int left, int top, int width, int height, int max)
{
    auto *s = place(new Spinner(parent), left, top, width, height);
    s->setRange(0, max);
    s->setSingleStep(1);
    s->setPageStep(1);
    // An up-down control: it takes the focus (Tab, a click, its label's access key) and the arrow keys.
    s->setFocusPolicy(Qt::StrongFocus);
    return s;
}

} // namespace kerav
