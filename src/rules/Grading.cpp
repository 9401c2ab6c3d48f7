/*
 * Implements the test window's widget-free rules over State and question records. A display finds
 * the record at a quiz position through record_index, picks its kind, draws an answer order, and
 * fixes that order into the table on first show through take_record_for_show. Grading returns 1
 * for right and 99 for wrong, from the marks, the typed text, the simulator settings or an
 * exercise verdict. Scoring reads each position's stored result, where 1 counts as right and 2 as
 * wrong, and formats the score, the percent and the gauge height from the tally.
 */
#include "Grading.h"
#include "VbError.h"
#include "rules/ExerciseKinds.h"
#include "platform/Platform.h"

#include <cmath>
#include <utility>

namespace kerav::grading {

QString quiz_letter(Integer quiz_type)
{
    // Any other value, 0 and 5 included, gives an empty string.
    if (quiz_type >= 1 && quiz_type <= 4)
        return QString(QChar(u'A' + quiz_type - 1));
    return QString();
}

// Only the first four characters are compared, so "fill_in" and "Fill" both qualify.
bool is_fill_in(const QString &question_type) { return vb::ucase(question_type.left(4)) == QLatin1String("FILL"); }

QString marker_kind(const QString &diagram1)
{
    const exercise::Kind *k = exercise::by_marker(diagram1);
    return k ? QLatin1String(k->question_kind) : QString();
}

Integer record_index(const State &s, int position)
{
    const long long order = s.quiz_order[position];
    // Question positions are 16-bit: a layout that leaves that range is an overflow, not a wrap.
    return vb::to_integer((order - 1) * s.quiz_stride + s.quiz_offset);
}

Integer count_answers(const question_record &r)
{
    Integer n = 0;
    for (int i = 1; i <= 6; ++i)
        if (!vb::trim(r.answers[i]).isEmpty())
            ++n;
    return n;
}

Integer count_correct(const question_record &r)
{
    Integer n = 0;
    for (int i = 1; i <= 6; ++i)
        if (r.correct[i] == 1)
            ++n;
    return n;
}

QString question_kind(Integer use_radio_buttons, Integer single_answer, const question_record &q)
{
    // Option buttons need both flags at -1. The later checks overwrite the kind, so a marker wins
    // over fill-in, and fill-in wins over either.
    QString kind = (use_radio_buttons == -1 && single_answer == -1) ? QStringLiteral("Radio_Button") : QStringLiteral("Check_Box");
    if (is_fill_in(q.question_type))
        kind = QStringLiteral("Fill_In");
    const QString marked = marker_kind(q.diagrams[1]);
    if (!marked.isEmpty())
        kind = marked;
    return kind;
}

AnswerOrder draw_answer_order(const question_record &r, Integer answer_count, bool shuffle, Random &random)
{
    // Index 0 is unused; starts as the identity order of slots 1 to 6.
    AnswerOrder order{0, 1, 2, 3, 4, 5, 6};
    if (shuffle) {
        for (int i = 1; i <= answer_count; ++i) {
            // For r in [0, 1) the partner is in 1 to answer_count, so positions above answer_count
            // never move.
            const int partner = static_cast<int>(std::floor(random.rnd() * answer_count)) + 1;
            std::swap(order[i], order[partner]);
        }
    }
    // The draws are made all the same, so the generator moves on as it always did.
    if (vb::lcase(r.question_type) == QLatin1String("no_reorder") || is_fill_in(r.question_type))
        order = AnswerOrder{0, 1, 2, 3, 4, 5, 6};
    return order;
}

void take_record_for_show(question_record &table_record, question_record &current, const AnswerOrder &order)
{
    current = table_record;
    // A record already shuffled keeps its stored order for later displays, and the order argument
    // is then ignored.
    if (table_record.answers_shuffled != 0)
        return;
    table_record.answers_shuffled = 1;
    for (int i = 1; i <= 6; ++i) {
        // Example: order {0,3,1,2,4,5,6} puts bank slot 3 at position 1; each correct flag moves
        // with its text.
        current.answers[i] = table_record.answers[order[i]];
        current.correct[i] = table_record.correct[order[i]];
    }
    for (int i = 1; i <= 6; ++i) {
        // Written back so that later displays and grade_marks see the shuffled slots.
        table_record.answers[i] = current.answers[i];
        table_record.correct[i] = current.correct[i];
    }
}

Integer grade_marks(const question_record &table_record, const question_record &current, QString &given)
{
    Integer grade = 1;
    for (int i = 1; i <= 6; ++i) {
        // Any selected value other than 1 counts as unmarked. A mismatch in any slot gives 99, but
        // the loop goes on so that given lists every marked letter.
        const int marked = table_record.selected[i] == 1 ? 1 : 0;
        if (marked == 1)
            given += QLatin1Char(' ') + QChar(u'A' + i - 1);
        if (marked != current.correct[i])
            grade = 99;
    }
    return grade;
}

Integer grade_fill_in(question_record &current, const QString &typed_answer)
{
    const QString typed = vb::ucase(vb::trim(typed_answer));
    bool matched = false;
    for (int i = 1; i <= 6; ++i) {
        // The replacement changes the copy on show, not only the comparison.
        current.answers[i].replace(QChar(en_dash), QLatin1Char('-'));
        const QString a = vb::ucase(vb::trim(current.answers[i]));
        // Any filled answer slot counts, whatever its flag.
        if (!a.isEmpty() && a == typed)
            matched = true;
    }
    // Empty typed text never matches, because empty slots are skipped.
    return matched ? 1 : 99;
}

Integer grade_sim_settings(const question_record &current, const std::function<QString(const QString &)> &lookup)
{
    Integer grade = 1;
    for (int i = 1; i <= 6; ++i) {
        const QString &answer = current.answers[i];
        // Empty or unparseable answers are skipped, so a question with no setting answers grades
        // right.
        if (answer.isEmpty())
            continue;
        const auto setting = exercise::parse_setting(answer);
        if (!setting)
            continue;
        if (!exercise::setting_matches(lookup(setting->key), setting->expected))
            grade = 99;
    }
    return grade;
}

// Exact and case-sensitive, so "SUCCESS" or " Success" grades wrong.
Integer grade_exercise_result(const QString &result) { return result == QLatin1String("Success") ? 1 : 99; }

Tally tally(const State &s)
{
    Tally t;
    // Any result other than 1 or 2 counts in neither total.
    for (int p = 1; p <= s.questions_to_ask; ++p) {
        try {
            const Integer result = s.question_table[record_index(s, p)].result;
            if (result == 1)
                ++t.right;
            else if (result == 2)
                ++t.wrong;
        } catch (const VbError &) {
            // A position outside the table counts in neither.
        }
    }
    return t;
}

void recount_category_right(State &s)
{
    s.category_right.fill(0);
    for (int p = 1; p <= s.questions_to_ask; ++p) {
        try {
            const question_record &r = s.question_table[record_index(s, p)];
            if (r.result == 1) {
                // Category 0 is filed under 1 here, whereas count_category_questions skips it.
                const Integer category = r.category == 0 ? 1 : r.category;
                ++s.category_right[category];
            }
        } catch (const VbError &) {
            // A position or category outside the arrays is passed over.
        }
    }
}

void count_category_questions(State &s)
{
    // Only slots 1 to category_count are cleared; higher slots keep their values.
    for (int k = 1; k <= s.category_count; ++k)
        s.category_asked[k] = 0;
    for (int p = 1; p <= s.questions_to_ask; ++p) {
        try {
            const Integer category = s.question_table[record_index(s, p)].category;
            // Out-of-range categories are skipped by this check, not by the catch.
            if (category >= 1 && category <= s.category_count)
                ++s.category_asked[category];
        } catch (const VbError &) {
        }
    }
}

QString score_text(const Tally &t) { return vb::str(t.right) + QLatin1Char('/') + vb::str(t.graded()); }

std::optional<QString> percent_text(const Tally &t)
{
    const long long n = t.graded();
    if (n <= 0)
        return std::nullopt;
    // Tenths of a percent, half rounded up, in whole numbers: binary fractions would turn
    // 6.25 into 6.2.
    const long long tenths = (2000LL * t.right + n) / (2 * n);
    return vb::str(static_cast<double>(tenths) / 10.0) + QLatin1Char('%');
}

std::optional<float> gauge_height(float full_height, const Tally &t)
{
    const int n = t.graded();
    if (n <= 0)
        return std::nullopt;
    // Example: full height 1000 with 3 right of 4 gives 1000 * 0.25 = 250; all right gives 0.
    return static_cast<float>(full_height * (1.0 - static_cast<double>(t.right) / n));
}

} // namespace kerav::grading
