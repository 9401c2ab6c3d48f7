#pragma once
#include <QString>

class QWidget;

namespace kerav {

class Program;

// An exhibit link of a page was clicked: "1", "2" or "3" opens that exhibit of the question on
// show through the shell, in a normal window; anything else, or a name that is not a plain file
// name, does nothing.
void open_exhibit(Program &program, QWidget *owner, const QString &which);

// How show_answer presents the page.
enum class AnswerDisplay {
    Modal, // shows the answer window modally and returns once the user has closed it
    Print, // prints the page without showing the window; the window stays loaded, hidden
};

// Shows the explanation of the question at current_index in the answer window. Needs only the
// shared state: the test window calls it from its grading (from_next when Next started the
// grading, so Next stays disabled until the window closes), the results window calls it to review
// a question after the test window is gone, and Print Question calls it with AnswerDisplay::Print
// and unloads the answer window afterwards. Every step that fails is skipped.
void show_answer(Program &program, bool from_next = false, AnswerDisplay display = AnswerDisplay::Modal);

} // namespace kerav
