#pragma once
#include "engine/QuizWindows.h"

namespace kerav {

class Program;

// Shows the explanation of the question at current_index in the answer window. Needs only the
// shared state: the test window asks for it from its grading (from_next when Next started the
// grading, so Next stays disabled until the window closes), the results window to review a
// question after the test window is gone, and Print Question with AnswerDisplay::Print, unloading
// the answer window afterwards. Every step that fails is skipped.
void show_answer(Program &program, bool from_next = false, AnswerDisplay display = AnswerDisplay::Modal);

} // namespace kerav
