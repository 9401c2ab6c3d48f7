#pragma once
#include <QString>

namespace kerav {

// How the answer window presents a page.
enum class AnswerDisplay {
    Modal, // shows the answer window modally and returns once the user has closed it
    Print, // prints the page without showing the window; the window stays loaded, hidden
};

// The windows of a quiz that sit above the engine (the answer window, the two media viewers, the
// results window), as the engine's test window asks for them. The engine names none of those
// windows; the program's wiring (app/Windows.h) answers each request with its window.
class QuizWindows {
public:
    virtual ~QuizWindows() = default;

    // Shows the explanation of the question at current_index in the answer window (from_next:
    // Next started the grading that asks for it).
    virtual void show_answer(bool from_next, AnswerDisplay display) = 0;
    // Shows a file of the media folder in the viewer named "Diagram" or "Exhibit".
    virtual void show_media(const QString &viewer, const QString &file) = 0;
    // The quiz is over and counted: the results file, the results window, the history page, the
    // test window's unload, and a word to the student when a file could not be saved. save_files
    // is false when no bank is loaded, so nothing is written under an empty name.
    virtual void hand_over_to_results(bool save_files) = 0;
    // The time ran out: the results window comes up in place of the quiz.
    virtual void show_results() = 0;
};

} // namespace kerav
