#pragma once
#include "platform/Files.h"

#include <QStringList>
#include <optional>

namespace kerav {

struct State;

// Percentages in exact integer arithmetic: 29 of 50 is 58, never 57. None when nothing was asked.
std::optional<int> percentage(int right, int asked);

// The per-category lines of the results window: for each category slot 1 to 40 with a name, the
// score text ("  5% (1/20)", " 50% (2/4)", "100% (3/3)") and the category name.
struct CategoryLines {
    QStringList scores;
    QStringList labels;
};
CategoryLines category_lines(const State &s);

// The lines of the results window's question list. mode: 0 missed, 1 every position, 2 right.
// missed receives the number of positions answered wrong, whatever the mode.
QStringList question_list_lines(const State &s, int mode, int *missed = nullptr);

// wrong_questions := the QIDs of the positions answered wrong, in quiz order.
void rebuild_wrong_questions(State &s);

// The diagnostic dump "testing.log": the first half is written anew, the second appended.
files::Written write_testing_log_first_half(const State &s);
files::Written write_testing_log_second_half(const State &s);

} // namespace kerav
