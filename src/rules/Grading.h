#pragma once
#include "State.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace kerav {

class Random;

// The rules of the test window that need no widget: which question is on show, how it is answered,
// how its answers are ordered, how it is graded and how the quiz is scored. The window calls these
// step by step; the tests check them without a window.
namespace grading {

// The quiz letter of the status line: "A".."D" for Quiz A to D, "" for all questions and the final exam.
QString quiz_letter(Integer quiz_type);

// A fill-in question: the first four characters of its upper-cased type are "FILL".
bool is_fill_in(const QString &question_type);

// The question kind an exercise marker in diagrams(1) stands for ("Drag_Drop", "MS_Sim", "MS_Sim2",
// "Sim", "WinSim"; the exercise-kind table, compared exactly); "" for none.
QString marker_kind(const QString &diagram1);

// The table index of the record at quiz position p: (quiz_order(p) - 1) * quiz_stride + quiz_offset.
// A position or index outside the arrays raises the subscript error.
Integer record_index(const State &s, int position);

// Answers 1..6 whose text, trimmed of blanks, is not empty.
Integer count_answers(const question_record &r);
// Answers 1..6 flagged correct (flag 1).
Integer count_correct(const question_record &r);

// The kind of a question: option buttons for single-answer questions when the quiz asks for them,
// else check boxes; fill-in by type; an exercise marker overrides both.
QString question_kind(Integer use_radio_buttons, Integer single_answer, const question_record &q);

// The answer order of one display: order[i] is the bank slot shown at position i (1..6).
using AnswerOrder = std::array<int, 7>;
// Draws the order for a record: with shuffling on, one draw per answer position 1..answer_count
// (a swap with a random partner among them); records of type no_reorder and fill-in records keep
// the bank's order, though the draws are still made.
AnswerOrder draw_answer_order(const question_record &r, Integer answer_count, bool shuffle, Random &random);
// Copies the table's record into the copy on show. On the record's first display its answers and
// correct flags are put in the drawn order, both in the copy and in the table, and the record is
// marked as shown; later displays keep the order it got then.
void take_record_for_show(question_record &table_record, question_record &current, const AnswerOrder &order);

// Grading of option buttons and check boxes: right exactly when the marked set (table record's
// selected == 1) equals the set flagged correct, over all six answers. Appends " A", " C" ... for
// the marked answers to given.
Integer grade_marks(const question_record &table_record, const question_record &current, QString &given);
// Grading of a fill-in question: en dashes in the copy's answers become "-"; the typed text,
// upper-cased and trimmed, must equal one non-empty answer, upper-cased and trimmed.
Integer grade_fill_in(question_record &current, const QString &typed_answer);
// The en dash of fill-in answers.
inline constexpr char16_t en_dash = 0x2013;

// A simulator question: right when every answer that names a setting ("[key]value" or "key=value") matches the simulator's value for that key
// (ignoring case and surrounding blanks). lookup gives the simulator's value of a key.
Integer grade_sim_settings(const question_record &current, const std::function<QString(const QString &)> &lookup);
// The result of an exercise program decides: exactly "Success" is right.
Integer grade_exercise_result(const QString &result);

// Scoring: the quiz's graded positions.
struct Tally {
    int right = 0;
    int wrong = 0;
    int graded() const { return right + wrong; }
};
Tally tally(const State &s);
// category_right from the latest grades of the quiz's positions (category 0 counts as 1).
void recount_category_right(State &s);
// category_asked: the quiz's positions per category 1..category_count.
void count_category_questions(State &s);

// " 3/ 4"
QString score_text(const Tally &t);
// " 75%", " 66.7%", " 6.3%": one decimal rounded half up, computed exactly. None when nothing is graded.
std::optional<QString> percent_text(const Tally &t);
// The red bar's height in twips: the full height times the share answered wrong. None when nothing is graded.
std::optional<float> gauge_height(float full_height, const Tally &t);
// Below this height (twips) the red bar is hidden.
inline constexpr float gauge_min_height = 20.0f;

} // namespace grading
} // namespace kerav
