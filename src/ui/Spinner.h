#pragma once
#include <QScrollBar>

namespace kerav {

// A small vertical scroll bar used as an up-down control; it shows when it has the focus, which a
// scroll bar of the style does not.
class Spinner : public QScrollBar {
public:
    explicit Spinner(QWidget *parent) : QScrollBar(Qt::Vertical, parent) {}

protected:
    void paintEvent(QPaintEvent *e) override;
};

// An up-down control at its designed place (twips), counting 0 to max one step a press.
QScrollBar *spinner(QWidget *parent, int left, int top, int width, int height, int max);

} // namespace kerav
