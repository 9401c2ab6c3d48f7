#pragma once
#include <QString>

class QWidget;

namespace kerav::tool {

// Tells the student why the exercise cannot start, in a window of its own with a Close button, and
// runs until that window is closed; in the test mode the same text goes to stderr instead. Writes
// no result file. Returns the exit code (exit_problem).
int show_problem(const QString &window_title, const QString &message, bool script_mode);

// A warning box whose text is shown as plain text (it may quote what the student typed), or, when
// the window is not on screen (the test mode), a line on stderr.
void show_warning(QWidget *window, const QString &title, const QString &text);

} // namespace kerav::tool
