#pragma once
#include <QString>
#include <optional>

class QWidget;

namespace kerav {

class Program;
struct State;

// The body of the explanation page of the question at current_index: the result line, the
// question with its lettered answers, the explanation and the reference, or for an exercise
// question only the explanation and the reference.
//
// Makes current_question a fresh copy of the record, sets grade_result from the record's result
// (1 right, 99 wrong) and, when the body holds a web address, web_link to the last one. A question
// that was never graded (result neither 1 nor 2) gets a neutral result line: grade_result belongs
// to the last graded question and says nothing about this one.
QString build_answer_body(State &s);

// The last "http://" address of a body (matched in any case, kept in the body's case), up to the
// first CR, LF, blank or "<"; nothing when the body holds none.
std::optional<QString> find_web_link(const QString &body);

// A media name the program may open: a plain file name of the media folder, never a path.
bool is_plain_media_name(const QString &name);
// media_folder followed by the name; nothing when the name is not a plain file name.
std::optional<QString> media_file(const State &s, const QString &name);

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
