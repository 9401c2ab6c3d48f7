#pragma once
#include <QAbstractButton>
#include <QPixmap>

namespace kerav {

// A graphical command button: it shows its picture, and its down picture while pressed.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget *parent);
    QPixmap picture;            // shown when not pressed
    QPixmap down_picture;       // shown while pressed
    QPixmap remembered_picture; // the normal picture, kept to undo a hover
    // A short name drawn when the picture files are missing, and read by screen readers.
    void set_name(const QString &text);

signals:
    void mouse_moved();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
};

} // namespace kerav
