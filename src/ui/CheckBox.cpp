/*
 * Translates between Qt's three check states and the stored values 0, 1 and 2. A user click only
 * toggles between clear and ticked, so only set_value can make the box grayed. With word wrap on,
 * the whole widget takes clicks. The indicator and the caption are then painted separately so the
 * caption can wrap beside the indicator. The size hint becomes the current size, so a layout keeps
 * the box at the size it was given.
 */
#include "CheckBox.h"
#include "rules/VbError.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace kerav {

VbCheckBox::VbCheckBox(const QString &caption, QWidget *parent, bool word_wrap)
    : QCheckBox(caption, parent), word_wrap_(word_wrap)
{
    // Also stored as a dynamic property, so the flag can be read by name through Qt's property
    // system.
    setProperty("word_wrap", word_wrap);
}

int VbCheckBox::value() const
{
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void VbCheckBox::set_value(int v)
{
    if (v < 0 || v > 2)
        throw VbError(380, QStringLiteral("Invalid property value"));
    setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void VbCheckBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    // Qt's setCheckState turns tristate on when it is given PartiallyChecked. Clearing tristate
    // after every click keeps a user from cycling back to grayed.
    setTristate(false);
}

bool VbCheckBox::hitButton(const QPoint &pos) const
{
    return word_wrap_ ? rect().contains(pos) : QCheckBox::hitButton(pos);
}

void VbCheckBox::paintEvent(QPaintEvent *event)
{
    if (!word_wrap_) {
        QCheckBox::paintEvent(event);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    opt.text.clear();
    // The indicator alone, then the caption wrapped in the room beside it.
    p.drawControl(QStyle::CE_CheckBox, opt);
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
    const int gap = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, this);
    // The text starts right of the indicator plus the style's label spacing: an indicator whose
    // right edge is 12 and a gap of 4 start the text at x 17.
    const QRect text_rect = rect().adjusted(indicator.right() + 1 + gap, 0, 0, 0);
    p.drawItemText(text_rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, opt.palette,
                   isEnabled(), caption, QPalette::WindowText);
}

QSize VbCheckBox::sizeHint() const
{
    return word_wrap_ ? QSize(width(), height()) : QCheckBox::sizeHint();
}

} // namespace kerav
