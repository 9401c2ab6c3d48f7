/*
 * Turns the quiz state into result figures and text. percentage gives a right/asked share rounded
 * down. category_lines and question_list_lines build the per-category and per-question lines, and
 * rebuild_wrong_questions refreshes the list of missed question ids. The two testing-log writers
 * dump the state into "testing.log": the first half replaces the file and the second appends to
 * it, so they must run in that order.
 */
#include "Results.h"
#include "Grading.h"
#include "State.h"
#include "platform/Files.h"

namespace kerav {

// No share exists for zero questions. The product is taken in long long so right * 100 cannot
// overflow int; 7 of 9 gives 700 / 9 = 77, and -700 / 9 rounds down to -78.
std::optional<int> percentage(int right, int asked)
{
    if (asked == 0)
        return std::nullopt;
    const long long p = static_cast<long long>(right) * 100;
    // Rounded down, also for a (never expected) negative quotient.
    return static_cast<int>(p >= 0 ? p / asked : -((-p + asked - 1) / asked));
}

CategoryLines category_lines(const State &s)
{
    CategoryLines out;
    // Slots 1 to 40 with an empty name are skipped, so scores[i] and labels[i] always belong to
    // the same category.
    for (int i = 1; i <= 40; ++i) {
        if (s.category_names[i].isEmpty())
            continue;
        const int asked = s.category_asked[i], right = s.category_right[i];
        const int c = asked == 0 ? 0 : *percentage(right, asked);
        // Padding lines the percentages up: 1/20 gives "  5% (1/20)", 15/20 gives " 75% (15/20)",
        // and a category with nothing asked shows "  0% (0/0)".
        const QString pad = c < 10 ? QStringLiteral("  ") : c < 100 ? QStringLiteral(" ") : QString();
        out.scores << pad + QString::number(c) + QStringLiteral("% (") + QString::number(right) + QLatin1Char('/') +
                          QString::number(asked) + QLatin1Char(')');
        out.labels << s.category_names[i];
    }
    return out;
}

// Mode 1 lists every question, mode 0 the missed ones (result 2) and mode 2 the right ones (result
// 1). Positions without a positive record index are skipped. missed counts every result-2 record
// whatever the mode, and is written only when the pointer is given.
QStringList question_list_lines(const State &s, int mode, int *missed)
{
    QStringList lines;
    int n = 0;
    for (int p = 1; p <= s.questions_to_ask; ++p) {
        const int j = grading::record_index(s, p);
        if (j <= 0)
            continue;
        const question_record &r = s.question_table[j];
        const bool listed = mode == 1 || (mode == 0 && r.result == 2) || (mode == 2 && r.result == 1);
        if (listed)
            lines << vb::str(p) + QStringLiteral(".) [") + QString::number(r.question_id) + QStringLiteral("]  ") + r.question_text;
        if (r.result == 2)
            ++n;
    }
    if (missed)
        *missed = n;
    return lines;
}

// The list is refilled from index 1 in quiz order with the question ids of result-2 records;
// entries past the new count keep their old values.
void rebuild_wrong_questions(State &s)
{
    s.wrong_question_count = 0;
    for (int p = 1; p <= s.questions_to_ask; ++p) {
        const question_record &r = s.question_table[grading::record_index(s, p)];
        if (r.result == 2) {
            s.wrong_question_count = vb::to_integer(s.wrong_question_count + 1);
            s.wrong_questions[s.wrong_question_count] = r.question_id;
        }
    }
}

namespace {
// A number on a line of its own: sign position, digits, one blank after.
QString number_line(long long v) { return vb::str(static_cast<double>(v)) + QLatin1Char(' '); }

enum class Log { Anew, Append };
files::Written write_lines(const QStringList &lines, Log how)
{
    QByteArray text;
    for (const QString &l : lines)
        text += (l + vb::crlf).toLocal8Bit();
    const QString name = QStringLiteral("testing.log");
    return how == Log::Anew ? files::replace(name, text) : files::append(name, text);
}
} // namespace

// The first half replaces testing.log, then writes one result line for each of the 1001
// question_table entries from 0 to 1000, whatever questions_to_ask is.
files::Written write_testing_log_first_half(const State &s)
{
    QStringList lines{QStringLiteral("Category Information")};
    for (int i = 1; i <= s.category_count; ++i)
        lines << s.category_names[i] + QStringLiteral(": ") + vb::str(s.category_asked[i]);
    lines << QStringLiteral("Question History");
    for (int i = 0; i <= 1000; ++i)
        lines << number_line(s.question_table[i].result);
    return write_lines(lines, Log::Anew);
}

// Two appends are made, and the second runs even when the first fails; the answer is the first
// failure, else the second write's outcome. The correct list holds record indices, not question
// ids.
files::Written write_testing_log_second_half(const State &s)
{
    QStringList wrong{QStringLiteral("NUMBER WRONG: ") + QString::number(s.wrong_question_count), QStringLiteral("Wrong Questions: ")};
    for (int i = 0; i <= 1000; ++i)
        wrong << number_line(s.wrong_questions[i]);
    const files::Written a = write_lines(wrong, Log::Append);
    QStringList right{QStringLiteral("Correct Questions")};
    for (int p = 1; p <= s.questions_to_ask; ++p) {
        const int j = grading::record_index(s, p);
        if (j > 0 && s.question_table[j].result == 1)
            right << number_line(j);
    }
    const files::Written b = write_lines(right, Log::Append);
    return a.ok() ? b : a;
}

} // namespace kerav
