#pragma once
#include <QString>

namespace kerav {

struct State;

// The per-student results file: "<part_number>.<student_name>.results" in the current folder, one
// line per question id 1..1000 holding its missed flag.
QString results_file_name(const State &s);
// Sets every missed flag to "0", then reads the flags of the student's results file in line order.
void load_missed_flags(State &s);
// Writes the 1000 lines. The file is replaced atomically: when it cannot be written whole, the
// previous file stays as it was. Returns whether the new file was written.
bool save_results_file(const State &s);

} // namespace kerav
