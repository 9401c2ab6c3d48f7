#pragma once
#include "DndBoard.h"

#include <QHash>
#include <QLabel>
#include <QList>
#include <QWidget>

class QGridLayout;
class QGroupBox;
class QPushButton;

namespace kerav::dnd {

// A draggable item. It follows the mouse inside the window while the button is held; a click
// without a move selects it for click-and-place.
class DndChip : public QLabel {
    Q_OBJECT
public:
    DndChip(const QString &item, const QString &text, QWidget *parent);
    const QString &item() const { return item_; }
    void set_selected(bool on);
    bool dragging() const { return dragging_; }

signals:
    void drag_moved(DndChip *chip, QPoint global);
    void dropped(DndChip *chip, QPoint global);
    void clicked(DndChip *chip);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QString item_;
    bool selected_ = false;
    QPoint press_global_;
    QPoint grab_offset_;
    bool pressed_ = false;
    bool dragging_ = false;
};

// A place a chip can sit on: a slot of a target, or an item's home in the list of items.
class DndPlace : public QWidget {
    Q_OBJECT
public:
    DndPlace(bool slot, QWidget *parent);
    void set_hot(bool on);

signals:
    void clicked(DndPlace *place);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    bool slot_;
    bool hot_ = false;
};

// The exercise window: the items on the left, the targets on the right, Reset and Done below.
// Done (or closing the window) writes the result file; the test mode makes the same moves from a
// script instead of the mouse.
class DndWindow : public QWidget {
    Q_OBJECT
public:
    DndWindow(const Exercise &exercise, const QString &result_file, QWidget *parent = nullptr);

    // Runs a test script (see README.md). Returns false, with the reason on stderr, when a line
    // cannot be carried out; the result file is then not written.
    bool run_script(const QStringList &lines);
    // Writes the result file once. Returns false when it cannot be written.
    bool finish();
    const DndBoard &board() const { return board_; }
    // Lays the window out within the client size: smaller items, or the item list in two columns,
    // when the design's size does not fit. Returns whether it fits.
    bool fit(const QSize &client);

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void build();
    void move_to(const QString &item, std::optional<SlotRef> slot);  // nullopt: back to the list
    void refresh();
    void lay_out_chips();
    void schedule_layout();
    DndPlace *place_at(QPoint global) const;
    void select(DndChip *chip);
    void on_drag_moved(DndChip *chip, QPoint global);
    void on_dropped(DndChip *chip, QPoint global);
    void on_place_clicked(DndPlace *place);
    void on_done();
    void arrange_homes(int columns);
    void set_chip_size(const QSize &size);
    int chip_height_for(int width) const;

    DndBoard board_;
    QString result_file_;
    bool finished_ = false;
    bool layout_pending_ = false;
    QWidget *board_area_ = nullptr;  // the chips' parent: they move over every place
    QGroupBox *item_box_ = nullptr;
    QGroupBox *target_box_ = nullptr;
    QHash<QString, DndChip *> chips_;
    QHash<QString, DndPlace *> homes_;
    QList<DndPlace *> home_order_;  // in the list's order
    QGridLayout *items_grid_ = nullptr;
    int home_columns_ = 0;
    QList<QLabel *> target_labels_;
    QList<QList<DndPlace *>> slot_places_;
    QHash<DndPlace *, SlotRef> slot_of_;
    DndChip *selected_ = nullptr;
    DndPlace *hot_ = nullptr;
    QLabel *status_ = nullptr;
    QPushButton *done_ = nullptr;
};

} // namespace kerav::dnd
