#pragma once
#include <QPushButton>

class QPainter;

namespace kerav {

// The focus frame the program's own buttons draw: a dotted line inside the button, light and dark,
// so that it shows on dark and light faces and on any window colour. Drawn however the focus came
// (the style shows its own mark only after a key has moved the focus, and on a coloured window
// hardly at all).
void draw_focus_frame(QPainter &painter, const QRect &button_rect);

// A command button that shows the focus with that frame.
class FocusButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace kerav
