#pragma once

namespace kerav {

class Program;

// The end of a quiz, where the test window hands over to the results window.

// The results window comes up afresh (unloaded first, so its load handler computes the results).
void show_results_window(Program &program);
// Writes the results file, brings up the results window, adds the quiz to the student's history
// page, unloads the test window and tells the student once about a file that could not be saved.
// Each step that fails is skipped. save_files false writes no file.
void hand_over_to_results(Program &program, bool save_files);

} // namespace kerav
