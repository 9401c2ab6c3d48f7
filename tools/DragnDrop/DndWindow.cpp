/*
 * Shows a DndBoard as chips over fixed-size places and turns mouse and keyboard actions into board
 * changes. Chips are children of the board area, not of the places, so they are positioned by
 * hand: after every board change refresh runs lay_out_chips. Geometry events on the places and
 * boxes schedule the same layout. A chip moves by being dragged, or by being clicked to select it
 * and then a place being clicked. finish writes the verdict once, whether it is reached through
 * Done, by closing the window or in script mode.
 */
#include "DndWindow.h"

#include "ProblemWindow.h"
#include "ToolCommon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace kerav::dnd {

namespace {

constexpr int chip_width = 280;
constexpr int chip_height = 54;

// Drawn by hand rather than by a style sheet, which would cost the window's first paint.
void draw_box(QWidget *w, const QColor &fill, const QColor &edge, Qt::PenStyle style, int width)
{
    QPainter p(w);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(edge, width, style));
    p.setBrush(fill);
    // Insetting by half the pen width keeps the whole outline inside the widget. With a 2-pixel
    // pen, the outer pixel would otherwise be cut off.
    const qreal inset = width / 2.0;
    p.drawRoundedRect(QRectF(w->rect()).adjusted(inset, inset, -inset, -inset), 4, 4);
}

} // namespace

// ---------------------------------------------------------------------------------------------

DndChip::DndChip(const QString &item, const QString &text, QWidget *parent) : QLabel(parent), item_(item)
{
    setTextFormat(Qt::PlainText);
    setMargin(4);
    setIndent(4);
    QPalette ink = palette();
    ink.setColor(QPalette::WindowText, Qt::black);
    setPalette(ink);
    setText(text);
    setWordWrap(true);
    setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    // Chips and places share one size, so a chip moved onto a place covers it exactly.
    // set_chip_size later changes both together.
    setFixedSize(chip_width, chip_height);
    setCursor(Qt::OpenHandCursor);
    setToolTip(text);
}

void DndChip::set_selected(bool on)
{
    selected_ = on;
    update();
}

void DndChip::paintEvent(QPaintEvent *e)
{
    if (selected_)
        draw_box(this, QColor(0xff, 0xe9, 0xa8), QColor(0xc0, 0x8a, 0x00), Qt::SolidLine, 2);
    else
        draw_box(this, QColor(0xdb, 0xe8, 0xf7), QColor(0x5b, 0x7f, 0xa8), Qt::SolidLine, 1);
    QLabel::paintEvent(e);
}

void DndChip::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    dragging_ = false;
    press_global_ = e->globalPosition().toPoint();
    // grab_offset_ is where the chip was pressed, so the same point stays under the cursor during
    // a drag.
    grab_offset_ = e->position().toPoint();
}

void DndChip::mouseMoveEvent(QMouseEvent *e)
{
    if (!pressed_ || !(e->buttons() & Qt::LeftButton))
        return;
    const QPoint global = e->globalPosition().toPoint();
    if (!dragging_) {
        // A move shorter than the platform's drag distance is not a drag yet, so a slightly shaky
        // click still counts as a click.
        if ((global - press_global_).manhattanLength() < QApplication::startDragDistance())
            return;
        dragging_ = true;
        // Raising keeps the dragged chip drawn above the other chips it passes over.
        raise();
        setCursor(Qt::ClosedHandCursor);
    }
    // The chip is moved in the board area's coordinates, since that is its parent.
    move(parentWidget()->mapFromGlobal(global) - grab_offset_);
    emit drag_moved(this, global);
}

void DndChip::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    const bool was_dragging = dragging_;
    dragging_ = false;
    setCursor(Qt::OpenHandCursor);
    // A press and release without a drag is a click, which the window uses for selection.
    if (was_dragging)
        emit dropped(this, e->globalPosition().toPoint());
    else
        emit clicked(this);
}

// slot is true for a target's slot and false for a home place in the item list; it decides the
// look in paintEvent.
DndPlace::DndPlace(bool slot, QWidget *parent) : QWidget(parent), slot_(slot)
{
    setFixedSize(chip_width, chip_height);
}

void DndPlace::set_hot(bool on)
{
    hot_ = on;
    update();
}

void DndPlace::paintEvent(QPaintEvent *)
{
    if (hot_)
        draw_box(this, QColor(0xe3, 0xf5, 0xe3), QColor(0x2a, 0x7a, 0x2a), Qt::SolidLine, 2);
    else if (slot_)
        draw_box(this, QColor(0xfa, 0xfa, 0xfa), QColor(0x8a, 0x8a, 0x8a), Qt::DashLine, 2);
    else
        draw_box(this, Qt::transparent, QColor(0xc8, 0xc8, 0xc8), Qt::DotLine, 1);
}

void DndPlace::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit clicked(this);
}

// ---------------------------------------------------------------------------------------------

DndWindow::DndWindow(const Exercise &exercise, const QString &result_file, QWidget *parent)
    : QWidget(parent), board_(exercise), result_file_(result_file)
{
    setWindowTitle(QStringLiteral("Drag and Drop - ") + exercise.title);
    build();
    refresh();
}

void DndWindow::build()
{
    const Exercise &ex = board_.exercise();
    auto *title = new QLabel(ex.title);
    title->setTextFormat(Qt::PlainText);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.25);
    title->setFont(big);
    auto *task = new QLabel(ex.task);
    task->setObjectName(QStringLiteral("task"));
    task->setTextFormat(Qt::PlainText);
    task->setWordWrap(true);

    board_area_ = new QWidget;
    item_box_ = new QGroupBox(QStringLiteral("Items"));
    items_grid_ = new QGridLayout(item_box_);
    items_grid_->setSpacing(6);
    // The list starts in a random order, so the order of the file gives nothing away.
    QList<Item> shuffled = ex.items;
    // A Fisher-Yates shuffle: each position i, from the end, swaps with a random index from 0 to
    // i, so every order is equally likely.
    for (qsizetype i = shuffled.size() - 1; i > 0; --i)
        shuffled.swapItemsAt(i, QRandomGenerator::global()->bounded(i + 1));
    for (const Item &item : std::as_const(shuffled)) {
        auto *home = new DndPlace(false, item_box_);
        // home_order_ keeps the shuffled order for arrange_homes, and homes_ finds an item's own
        // home by its id.
        home_order_ << home;
        homes_.insert(item.id, home);
        connect(home, &DndPlace::clicked, this, &DndWindow::on_place_clicked);
        // Filters on every place and box send their moves, resizes and layout requests to
        // eventFilter, which reschedules the chip layout.
        home->installEventFilter(this);
    }
    arrange_homes(1);
    item_box_->installEventFilter(this);

    auto *target_box = target_box_ = new QGroupBox(ex.ordering ? QStringLiteral("Order (first step at the top)") : QStringLiteral("Places"));
    auto *grid = new QGridLayout(target_box);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    for (int t = 0; t < ex.targets.size(); ++t) {
        const Target &target = ex.targets[t];
        auto *label = new QLabel(target.label);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(!ex.ordering);
        label->setFixedWidth(ex.ordering ? 30 : 170);
        target_labels_ << label;
        auto *slot_grid = new QGridLayout;
        slot_grid->setSpacing(6);
        QList<DndPlace *> places;
        for (int s = 0; s < board_.slot_count(t); ++s) {
            auto *slot = new DndPlace(true, target_box);
            // Slots of one target sit two to a row: slot s goes to row s/2 and column s%2, so four
            // slots make a 2 by 2 block.
            slot_grid->addWidget(slot, s / 2, s % 2);
            places << slot;
            slot_of_.insert(slot, SlotRef{t, s});
            connect(slot, &DndPlace::clicked, this, &DndWindow::on_place_clicked);
            slot->installEventFilter(this);
        }
        slot_places_ << places;
        grid->addWidget(label, t, 0, Qt::AlignVCenter);
        grid->addLayout(slot_grid, t, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The stretching row after the last target keeps the targets packed at the top of the box.
    grid->setRowStretch(ex.targets.size(), 1);
    target_box->installEventFilter(this);

    auto *area = new QHBoxLayout(board_area_);
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(item_box_);
    area->addWidget(target_box, 1);
    board_area_->installEventFilter(this);

    // Created after the boxes, so they lie above every place.
    for (const Item &item : ex.items) {
        // Chips are made in the file's order; where they appear comes only from their homes and
        // slots.
        auto *chip = new DndChip(item.id, item.text, board_area_);
        chips_.insert(item.id, chip);
        connect(chip, &DndChip::drag_moved, this, &DndWindow::on_drag_moved);
        connect(chip, &DndChip::dropped, this, &DndWindow::on_dropped);
        connect(chip, &DndChip::clicked, this, &DndWindow::select);
    }

    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("status"));
    auto *reset = new QPushButton(QStringLiteral("&Reset"));
    done_ = new QPushButton(QStringLiteral("&Done"));
    reset->setAutoDefault(true);
    done_->setAutoDefault(true);
    done_->setDefault(true);
    connect(reset, &QPushButton::clicked, this, [this] {
        // Reset empties every slot and drops the selection; refresh then sends every chip back to
        // its home.
        board_.reset();
        select(nullptr);
        refresh();
    });
    connect(done_, &QPushButton::clicked, this, &DndWindow::on_done);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1);
    bottom->addWidget(reset);
    bottom->addWidget(done_);

    auto *main = new QVBoxLayout(this);
    main->addWidget(title);
    main->addWidget(task);
    main->addSpacing(4);
    main->addWidget(board_area_, 1);
    main->addLayout(bottom);
}

void DndWindow::move_to(const QString &item, std::optional<SlotRef> slot)
{
    if (slot)
        board_.place(item, *slot);
    else
        board_.take_back(item);
    refresh();
}

void DndWindow::refresh()
{
    // For example, targets with 2, 1 and 1 slots give 4 places, and with one slot empty the status
    // reads "3 of 4 places filled".
    const int filled = board_.all_slots() - board_.empty_slots();
    status_->setText(QStringLiteral("%1 of %2 places filled. Drag each item onto its place, or click an item and then a place.")
                         .arg(filled)
                         .arg(board_.all_slots()));
    lay_out_chips();
}

void DndWindow::lay_out_chips()
{
    layout_pending_ = false;
    for (auto it = chips_.cbegin(); it != chips_.cend(); ++it) {
        DndChip *chip = it.value();
        // A chip being dragged stays where the mouse put it; it is laid out again once it is
        // dropped.
        if (chip->dragging())
            continue;
        const auto at = board_.where(it.key());
        QWidget *holder = at ? slot_places_[at->target][at->slot] : homes_.value(it.key());
        // A chip is moved to the top-left corner of its holder, mapped into the board area where
        // chips live.
        chip->move(holder->mapTo(board_area_, QPoint(0, 0)));
        // Raising each chip keeps every chip above all the places.
        chip->raise();
    }
}

void DndWindow::schedule_layout()
{
    // One layout pass can send many geometry events. The flag gathers them into a single queued
    // layout, which runs once the layouts have settled.
    if (layout_pending_)
        return;
    layout_pending_ = true;
    QTimer::singleShot(0, this, &DndWindow::lay_out_chips);
}

bool DndWindow::eventFilter(QObject *watched, QEvent *e)
{
    switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::LayoutRequest:
        schedule_layout();
        break;
    case QEvent::MouseButtonPress:
        // A click on the empty part of the item list takes the selected item back.
        if (watched == item_box_ && selected_) {
            move_to(selected_->item(), std::nullopt);
            select(nullptr);
        }
        break;
    default:
        break;
    }
    // The base result is returned, so every watched widget still gets its events.
    return QWidget::eventFilter(watched, e);
}

DndPlace *DndWindow::place_at(QPoint global) const
{
    for (auto it = slot_of_.cbegin(); it != slot_of_.cend(); ++it) {
        DndPlace *place = it.key();
        // Only target slots are in slot_of_, so homes are never hit. A drop on the item list is
        // handled by on_dropped instead.
        if (place->rect().contains(place->mapFromGlobal(global)))
            return place;
    }
    return nullptr;
}

void DndWindow::select(DndChip *chip)
{
    if (chip && selected_ && chip != selected_) {
        // A click on a placed item while another is selected puts the selected one in its slot.
        if (const auto at = board_.where(chip->item())) {
            DndChip *moving = selected_;
            select(nullptr);
            move_to(moving->item(), *at);
            return;
        }
    }
    // Clicking the selected chip again clears the selection rather than selecting it anew.
    if (chip == selected_)
        chip = nullptr;
    if (selected_)
        selected_->set_selected(false);
    selected_ = chip;
    if (selected_)
        selected_->set_selected(true);
}

void DndWindow::on_drag_moved(DndChip *chip, QPoint global)
{
    // Dragging a chip other than the selected one clears the old selection.
    if (selected_ && selected_ != chip)
        select(nullptr);
    DndPlace *hot = place_at(global);
    if (hot != hot_) {
        if (hot_)
            hot_->set_hot(false);
        hot_ = hot;
        if (hot_)
            hot_->set_hot(true);
    }
}

void DndWindow::on_dropped(DndChip *chip, QPoint global)
{
    if (hot_) {
        hot_->set_hot(false);
        hot_ = nullptr;
    }
    select(nullptr);
    // A target slot is tried first, then the item list box. A chip dropped anywhere else is laid
    // back where the board says it is.
    if (DndPlace *place = place_at(global))
        move_to(chip->item(), slot_of_.value(place));
    else if (item_box_->rect().contains(item_box_->mapFromGlobal(global)))
        move_to(chip->item(), std::nullopt);
    else
        refresh();  // dropped elsewhere: it goes back where it was
}

void DndWindow::on_place_clicked(DndPlace *place)
{
    if (!selected_)
        return;
    const QString item = selected_->item();
    select(nullptr);
    // Homes are not in slot_of_, so a click on any home returns the selected item to the unplaced
    // items, and layout puts it at its own home.
    if (slot_of_.contains(place))
        move_to(item, slot_of_.value(place));
    else
        move_to(item, std::nullopt);
}

void DndWindow::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && selected_) {
        select(nullptr);
        return;
    }
    QWidget::keyPressEvent(e);
}

void DndWindow::on_done()
{
    const int empty = board_.empty_slots();
    // With empty places the student is asked first; any answer but Yes returns to the exercise
    // with nothing written.
    if (empty > 0) {
        const auto answer = QMessageBox::question(
            this, QStringLiteral("Drag and Drop"),
            QStringLiteral("%1 of the places are still empty. Finish the exercise anyway?").arg(empty));
        if (answer != QMessageBox::Yes)
            return;
    }
    finish();
    close();
}

bool DndWindow::finish()
{
    // Done calls finish and then close, whose closeEvent calls finish again. The flag makes that
    // second call return true without writing again.
    if (finished_)
        return true;
    finished_ = true;
    QString error;
    // The only verdict written is whether the board is right. A failed write is shown to the
    // student and returns false.
    if (tool::write_result(result_file_, board_.is_right(), &error))
        return true;
    tool::show_warning(this, QStringLiteral("Drag and Drop"),
                       QStringLiteral("Your answer could not be saved, so it will count as not answered right.\n") + error);
    return false;
}

void DndWindow::closeEvent(QCloseEvent *e)
{
    // Closing the window finishes the exercise as it stands.
    finish();
    e->accept();
}

void DndWindow::arrange_homes(int columns)
{
    // An unchanged column count skips the regrouping, so repeated passes of fit do not rebuild the
    // grid.
    if (columns == home_columns_)
        return;
    home_columns_ = columns;
    for (DndPlace *home : std::as_const(home_order_))
        items_grid_->removeWidget(home);
    // Home i goes to row i/columns and column i%columns; 5 items in 2 columns fill rows 0 to 2.
    for (int i = 0; i < home_order_.size(); ++i)
        items_grid_->addWidget(home_order_[i], i / columns, i % columns);
    // Only the first row past the used ones stretches: for 5 items in 2 columns that is row
    // (5+1)/2 = 3, so the homes stay at the top.
    for (int r = 0; r <= home_order_.size(); ++r)
        items_grid_->setRowStretch(r, r == (home_order_.size() + columns - 1) / columns ? 1 : 0);
}

void DndWindow::set_chip_size(const QSize &size)
{
    for (DndChip *chip : std::as_const(chips_))
        chip->setFixedSize(size);
    for (DndPlace *home : std::as_const(home_order_))
        home->setFixedSize(size);
    for (auto it = slot_of_.cbegin(); it != slot_of_.cend(); ++it)
        it.key()->setFixedSize(size);
}

int DndWindow::chip_height_for(int width) const
{
    // The height the longest text needs at that width: a chip never cuts its text.
    const QFontMetrics metrics(font());
    int needed = 0;
    for (const Item &item : board_.exercise().items)
        needed = std::max(needed, metrics.boundingRect(QRect(0, 0, width - 12, 10000), Qt::TextWordWrap, item.text).height());
    return needed + 10;
}

bool DndWindow::fit(const QSize &client)
{
    // From the design's size down: narrower chips only as tall as their texts need, then the item
    // list in two columns, until the window fits the room.
    struct Form {
        int columns;
        int width;
        bool design_height;
    };
    // The forms are tried in order, from 280-pixel chips of at least the design height down to
    // 170-pixel chips in two columns. The first form that fits is kept, and if none fits, the last
    // one stays in place.
    static constexpr Form forms[] = {{1, chip_width, true}, {1, chip_width, false}, {1, 250, false}, {1, 220, false},
                                     {2, 240, false},       {2, 210, false},        {2, 190, false}, {2, 170, false}};
    // A place's name takes no more room than it needs.
    const QFontMetrics metrics(font());
    if (!board_.exercise().ordering) {
        for (QLabel *label : std::as_const(target_labels_))
            label->setFixedWidth(std::clamp(metrics.horizontalAdvance(label->text()) + 6, 30, 170));
    }
    QSize size;
    for (const Form &f : forms) {
        const int needed = chip_height_for(f.width);
        arrange_homes(f.columns);
        set_chip_size(QSize(f.width, f.design_height ? std::max(chip_height, needed) : std::max(28, needed)));
        // The boxes learn of the new sizes only through posted events: they are told here.
        for (QLayout *l : findChildren<QLayout *>())
            l->invalidate();
        for (QWidget *box : std::initializer_list<QWidget *>{item_box_, target_box_, board_area_})
            box->updateGeometry();
        QLayout *all = layout();
        all->invalidate();
        all->activate();
        const int min_width = all->totalMinimumSize().width();
        // The preferred width is cut down to the room, but never below the layout's minimum.
        const int width = std::clamp(all->totalSizeHint().width(), min_width, std::max(min_width, client.width()));
        // Wrapped labels make the height depend on the width, so the height is asked for at that
        // width when the layout supports it.
        size = QSize(width, all->hasHeightForWidth() ? all->totalHeightForWidth(width) : all->totalSizeHint().height());
        if (size.width() <= client.width() && size.height() <= client.height())
            break;
    }
    // Even when no form fits, the window is clipped to the room, and the return value reports that
    // it did not fit.
    resize(size.boundedTo(client));
    schedule_layout();
    return size.width() <= client.width() && size.height() <= client.height();
}

bool DndWindow::run_script(const QStringList &lines)
{
    const Exercise &ex = board_.exercise();
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The commands are "place <item> <target>", "remove <item>", "reset" and "done". Error
        // messages number the lines as in the file, blank and "#" lines included.
        const QStringList w = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        auto fail = [&](const QString &why) {
            tool::print_error(QStringLiteral("script line %1: %2").arg(n + 1).arg(why));
            return false;
        };
        auto known_item = [&](const QString &id) { return ex.item(id) != nullptr; };
        if (w[0] == QLatin1String("place") && w.size() == 3) {
            if (!known_item(w[1]))
                return fail(QStringLiteral("no item \"%1\"").arg(w[1]));
            const int t = ex.target_index(w[2]);
            if (t < 0)
                return fail(QStringLiteral("no target \"%1\"").arg(w[2]));
            // A place command fills the target's first free slot, and a full target is an error
            // rather than a swap.
            const auto slot = board_.free_slot(t);
            if (!slot)
                return fail(QStringLiteral("target \"%1\" is full").arg(w[2]));
            move_to(w[1], slot);
        } else if (w[0] == QLatin1String("remove") && w.size() == 2) {
            if (!known_item(w[1]))
                return fail(QStringLiteral("no item \"%1\"").arg(w[1]));
            move_to(w[1], std::nullopt);
        } else if (w[0] == QLatin1String("reset") && w.size() == 1) {
            board_.reset();
            refresh();
        } else if (w[0] == QLatin1String("done") && w.size() == 1) {
            // Lines after "done" are not read; the script succeeds as it stands.
            break;
        } else {
            return fail(QStringLiteral("unknown command \"%1\"").arg(line));
        }
    }
    return true;
}

} // namespace kerav::dnd
