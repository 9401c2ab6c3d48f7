#pragma once
#include <QString>

namespace kerav {

class Program;
struct State;

// The layout of the chosen quiz (1-4 Quiz A to D, 5 all questions, 6 final exam). howmany and
// howmanyq are the captions of the total and the Ask count.
void lay_out_quiz(State &s, int which_quiz, const QString &howmany_caption, const QString &howmanyq_caption);

// Builds the question order of a starting quiz (all, chosen categories, missed last time or the
// retake list), shuffles it when asked and marks the asked questions pending. Reads
// ask_wrong_mode, category_quiz, retake_mode and shuffle_questions. Returns false when a retake
// finds no wrong question (the user is told; the start ends there).
bool build_quiz_order(Program &program);

} // namespace kerav
