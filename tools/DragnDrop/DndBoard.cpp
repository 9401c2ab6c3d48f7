/*
 * Keeps the student's placements as one list of item ids per target, with an empty string for an
 * empty slot. An item found in no slot counts as unplaced, so no separate list of unplaced items
 * exists. place, take_back and reset change the lists; the other methods only read them.
 */
#include "DndBoard.h"

#include <algorithm>

namespace kerav::dnd {

DndBoard::DndBoard(const Exercise &exercise) : exercise_(exercise)
{
    reset();
}

void DndBoard::reset()
{
    slots_.clear();
    for (const Target &t : std::as_const(exercise_.targets))
        slots_ << QStringList(t.right_items.size(), QString());
}

std::optional<SlotRef> DndBoard::where(const QString &item) const
{
    for (int t = 0; t < slots_.size(); ++t) {
        const int s = slots_[t].indexOf(item);
        if (s >= 0)
            return SlotRef{t, s};
    }
    return std::nullopt;
}

void DndBoard::place(const QString &item, SlotRef slot)
{
    const std::optional<SlotRef> from = where(item);
    if (from == slot)
        return;
    const QString displaced = item_at(slot);
    // A swap: if the item came from slot A and slot B held X, X goes to A, or A empties when B was
    // empty. If the item was unplaced, X is overwritten and so becomes unplaced.
    if (from)
        slots_[from->target][from->slot] = displaced;
    slots_[slot.target][slot.slot] = item;
}

std::optional<SlotRef> DndBoard::free_slot(int target) const
{
    const int s = slots_[target].indexOf(QString());
    if (s < 0)
        return std::nullopt;
    return SlotRef{target, s};
}

void DndBoard::take_back(const QString &item)
{
    if (const auto at = where(item))
        slots_[at->target][at->slot].clear();
}

int DndBoard::empty_slots() const
{
    int n = 0;
    for (const QStringList &t : slots_)
        n += static_cast<int>(std::count(t.cbegin(), t.cend(), QString()));
    return n;
}

int DndBoard::all_slots() const
{
    int n = 0;
    for (const QStringList &t : slots_)
        n += t.size();
    return n;
}

bool DndBoard::is_right() const
{
    for (int t = 0; t < slots_.size(); ++t) {
        // Sorting copies makes order inside a target irrelevant, so {b, a} matches {a, b}; an
        // empty slot leaves an empty string that matches no item.
        QStringList have = slots_[t];
        QStringList want = exercise_.targets[t].right_items;
        have.sort();
        want.sort();
        if (have != want)
            return false;
    }
    // Every slot is then full of right items, so no unused item can be placed anywhere.
    return true;
}

} // namespace kerav::dnd
