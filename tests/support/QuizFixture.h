#pragma once
#include "FakePlatform.h"
#include "rules/BankLoader.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace kerav {
class quest;
}

namespace kerav::test {

// What the quiz options window hands the test window when it starts a quiz.
struct QuizLayout {
    Integer quiz_type = 5;      // 1..4 Quiz A to D, 5 all questions, 6 final exam
    Integer quiz_stride = 1;    // 4 for Quiz A to D
    Integer quiz_offset = 1;    // quiz_type for Quiz A to D
    QList<int> order;           // quiz_order(1..n); empty: 1..questions_to_ask
    Integer questions_to_ask = 4;

    Integer shuffle_answers = 0;
    Integer use_radio_buttons = -1;
    Integer live_scoring = 1;
    Integer back_button_allowed = 1;
    Integer show_answer_count = 1;
    Integer show_answer_when_right = 0;
    Integer show_answer_when_wrong = 0;
    Integer embed_tutor = 0;
    Integer timed_quiz = 0;
    Integer time_limit_minutes = 30;
    QString student_name = QStringLiteral("STUDENT");

    // Quiz A to D of the bank (stride 4, offset = letter) with n positions.
    static QuizLayout quiz_letter(Integer type, Integer n)
    {
        QuizLayout l;
        l.quiz_type = type;
        l.quiz_stride = 4;
        l.quiz_offset = type;
        l.questions_to_ask = n;
        return l;
    }
};

// Loads a bank into the state as start-up does: the bank itself, the program and media folders,
// and the numbering of records 1 to 900 (question id and quiz group).
void load_fixture_bank(Program &program, const BankData &bank);

// Starts a quiz as the quiz options window does: layout and options into the shared values,
// progress reset, the quiz's records marked pending, the test window shown, then show_quest from
// position 0. Returns the test window, which shows the first question.
quest &start_quiz(Program &program, const QuizLayout &layout);

// Runs a script in the question page's own world and returns its value (waits at most 5 s).
QVariant run_in_page(quest &window, const QString &script);
// Marks answer i (1-based) of the page: the option button or check box at that place.
void mark_answer(quest &window, int i, bool checked = true);
// Types into the fill-in box.
void type_answer(quest &window, const QString &text);
// Presses Next / Back as the user does (the buttons' click handler).
void press_next(quest &window);
void press_back(quest &window);

// Loads a window under the given name that only stays loaded: it stands for the window that opened
// the one under test, so that the program does not end when that one unloads.
void load_stand_in(Program &program, const QString &name);
// A window that only stays loaded, so the program does not end when the test window unloads.
void keep_program_alive(Program &program);

} // namespace kerav::test
