#pragma once
#include "platform/Files.h"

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

// How the two files of a finished quiz were saved.
struct QuizFilesSaved {
    files::Written results; // the results file
    files::Written history; // the history page
};

// Tells the student once which file of the quiz that just ended could not be saved, why, and what
// to do, and logs each failed file. Where trying again can help (a full disk, a folder that cannot
// be written, another copy's lock), Retry saves the failed files again (save_again answers the new
// outcomes) as often as the student asks; where it cannot (a link, a named pipe, a device or a
// folder in the file's place, a page over its cap) the box has OK alone. Nothing is shown when
// every save succeeded.
void report_unsaved_results(Program &program, QWidget *owner, QuizFilesSaved saved,
                            const std::function<QuizFilesSaved()> &save_again);

} // namespace kerav
