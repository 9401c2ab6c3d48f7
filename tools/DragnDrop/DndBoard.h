#pragma once
#include "DndExercise.h"

#include <QHash>
#include <QList>
#include <optional>

namespace kerav::dnd {

// A slot of a target: the target's index and the slot's index inside it.
struct SlotRef {
    int target = 0;
    int slot = 0;
    friend bool operator==(const SlotRef &, const SlotRef &) = default;
};

// Where the student has put the items. Every item starts unplaced; each slot holds at most one
// item. The verdict is the board's alone, so the window and the test mode grade alike.
class DndBoard {
public:
    explicit DndBoard(const Exercise &exercise);

    const Exercise &exercise() const { return exercise_; }
    int slot_count(int target) const { return slots_[target].size(); }
    QString item_at(SlotRef slot) const { return slots_[slot.target][slot.slot]; }
    std::optional<SlotRef> where(const QString &item) const;

    // Puts the item into the slot. An item already there moves to where the placed one came
    // from (back to the unplaced items when it came from there).
    void place(const QString &item, SlotRef slot);
    // The first empty slot of a target, or nullopt when the target is full.
    std::optional<SlotRef> free_slot(int target) const;
    void take_back(const QString &item);
    void reset();

    int empty_slots() const;
    int all_slots() const;
    // Right when every target holds exactly its right items and every other item is unplaced.
    bool is_right() const;

private:
    Exercise exercise_;
    QList<QStringList> slots_;  // per target, per slot: an item id or ""
};

} // namespace kerav::dnd
