#pragma once
#include "platform/Files.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace kerav {

class Program;
struct State;

// The per-student results file: "<part_number>.<student name>.results" in the current folder, one
// line per question id 1..1000 holding its missed flag; "<part_number>-<results_set>.<name>.results"
// for a question set of the test's own (an exam option other than the first). The name goes through
// the student-name filter of the quiz start.
QString results_file_name(const State &s);
// Sets every missed flag to "0", then reads the flags of the student's results file in line order.
// A flag is "1" (missed) or "0": anything else read from the file counts as not missed.
void load_missed_flags(State &s);
// Writes the 1000 lines. The file is replaced whole: when it cannot be written whole, the previous
// file stays as it was.
files::Written save_results_file(const State &s);

// Tells the student once that the results of the quiz that just ended could not be saved, why,
// and what to do, and logs each failed file. Retry saves again (save_again answers the new
// outcomes), as often as the student asks; nothing is shown when every save succeeded.
void report_unsaved_results(Program &program, QWidget *owner, QList<files::Written> outcomes,
                            const std::function<QList<files::Written>()> &save_again);

} // namespace kerav
