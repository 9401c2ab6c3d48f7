#pragma once
#include <QLabel>

namespace kerav {

// A label that reports clicks and mouse moves (link labels, click areas, pictures).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent);

signals:
    void clicked();
    void mouse_moved();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    bool pressed_ = false;
};

} // namespace kerav
