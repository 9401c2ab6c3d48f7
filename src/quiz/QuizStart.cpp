/*
 * Turns the chosen quiz and the student's options into the list of questions to ask. lay_out_quiz
 * sets quiz_type, quiz_offset and quiz_stride, which map a question position to its record.
 * build_quiz_order reads those values and several mode flags, fills quiz_order and
 * questions_to_ask, and may shuffle the list. It finally sets each asked question's missed flag to
 * "1".
 */
#include "QuizStart.h"
#include "engine/Program.h"
#include "rules/Grading.h"

namespace kerav {

void lay_out_quiz(State &s, int which_quiz, const QString &howmany_caption, const QString &howmanyq_caption)
{
    s.quiz_type = vb::to_integer(which_quiz);
    s.quiz_offset = vb::to_integer(which_quiz);
    // With stride 4, position i maps to record 4*(i-1)+offset; quiz 2, position 3 gives record 10.
    s.quiz_stride = 4;
    if (which_quiz == 5 || which_quiz == 6) {
        s.quiz_stride = 1;
        s.quiz_offset = 1;
        // The captions are compared as numbers, so the whole bank is asked only when the Ask count
        // equals the total.
        if (vb::val(howmany_caption) == vb::val(howmanyq_caption))
            s.questions_to_ask = s.total_questions;
    }
}

bool build_quiz_order(Program &program)
{
    State &s = program.state();
    enum class Mode { All, Categories, SavedWrong, ImmediateWrong };
    // The loop runs more than once only when a saved-wrong quiz finds nothing to ask.
    for (;;) {
        if (s.ask_wrong_mode != 1)
            for (int i = 1; i <= s.total_questions; ++i)
                s.quiz_order[i] = static_cast<Integer>(i);
        Mode mode = Mode::All;
        // Later checks override earlier ones: retake beats saved-wrong, which beats categories.
        if (s.category_quiz == -1)
            mode = Mode::Categories;
        if (s.ask_wrong_mode == 1)
            mode = Mode::SavedWrong;
        if (s.retake_mode == 1)
            mode = Mode::ImmediateWrong;

        if (mode == Mode::Categories) {
            int kept = 0;
            for (int i = 1; i <= s.questions_to_ask; ++i) {
                int n = s.question_table[s.quiz_order[i]].category;
                // Category 0 is treated as category 1.
                if (n == 0)
                    n = 1;
                if (s.category_selected[n] == -1) {
                    ++kept;
                    // kept never passes i, so the list is compacted in place without overwriting
                    // an unread entry.
                    s.quiz_order[kept] = s.quiz_order[i];
                }
            }
            s.questions_to_ask = vb::to_integer(kept);
        } else if (mode == Mode::SavedWrong) {
            int kept = 0;
            for (int i = 1; i <= s.questions_to_ask; ++i) {
                if (vb::val(s.missed_flags[s.quiz_stride * (i - 1) + s.quiz_offset]) == 1) {
                    ++kept;
                    s.quiz_order[kept] = static_cast<Integer>(i);
                }
            }
            if (kept == 0) {
                // Nothing was missed: the whole quiz is asked, without a word.
                s.ask_wrong_mode = 99;
                continue;
            }
            s.questions_to_ask = vb::to_integer(kept);
        } else if (mode == Mode::ImmediateWrong) {
            if (s.wrong_question_count == 0) {
                program.msgbox(QStringLiteral("You did not get any wrong."));
                return false;
            }
            const int type = s.quiz_type;
            s.quiz_stride = 1;
            s.quiz_offset = 1;
            int kept = 0;
            for (int j = 1; j <= s.wrong_question_count; ++j) {
                ++kept;
                s.quiz_order[kept] = s.wrong_questions[j];
                // The slot is taken first and given back when the question's quiz_group differs,
                // so the next wrong question overwrites it.
                if (type >= 1 && type <= 4 && s.question_table[s.quiz_order[kept]].quiz_group != type)
                    --kept;
            }
            s.wrong_question_count = vb::to_integer(kept);
            s.questions_to_ask = vb::to_integer(kept);
        }
        break;
    }

    for (int i = 1; i <= s.quiz_stride * s.questions_to_ask; ++i)
        s.question_table[i].result = 3;

    if (s.shuffle_questions == 1 && s.ask_wrong_mode != 1) {
        Random &random = *program.platform().random;
        for (int i = 1; i <= s.questions_to_ask; ++i) {
            const double r = random.rnd();
            int partner;
            // Example: quiz 1 with 40 questions and r = 0.5 gives floor(10*0.5)+1 = 6.
            if (s.category_quiz != 0)
                partner = static_cast<int>(vb::int_floor(s.questions_to_ask * r)) + 1;
            else if (s.quiz_type == 5 || s.quiz_type == 6)
                partner = static_cast<int>(vb::int_floor(s.total_questions * r)) + 1;
            else
                partner = static_cast<int>(vb::int_floor(vb::int_floor(s.total_questions / 4.0) * r)) + 1;
            std::swap(s.quiz_order[i], s.quiz_order[partner]);
        }
    }

    for (int p = 1; p <= s.questions_to_ask; ++p)
        s.missed_flags[grading::record_index(s, p)] = QStringLiteral("1");
    return true;
}

} // namespace kerav
