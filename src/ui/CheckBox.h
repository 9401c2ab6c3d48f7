#pragma once
#include <QCheckBox>

namespace kerav {

// A check box that holds 0 (clear), 1 (ticked) or 2 (grayed) as the quiz options store them. A
// click ticks a clear or grayed box and clears a ticked one; only code sets the grayed state. Long
// captions may wrap onto a second line.
class VbCheckBox : public QCheckBox {
public:
    explicit VbCheckBox(const QString &caption, QWidget *parent = nullptr, bool word_wrap = false);

    int value() const;
    // Values other than 0, 1 and 2 raise "Invalid property value" and leave the box as it was.
    void set_value(int v);

protected:
    void nextCheckState() override;
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;
    QSize sizeHint() const override;

private:
    bool word_wrap_;
};

} // namespace kerav
