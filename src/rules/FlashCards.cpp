#include "FlashCards.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>

namespace kerav::flash_cards {

int draw_position(double r, int from, int to)
{
    // In single precision the largest r rounds the product up to the next whole number, one past
    // the end: the draw is made in double and held to the range.
    const double span = static_cast<double>(to) - from + 1;
    const int offset = static_cast<int>(std::floor(std::clamp(r, 0.0, 1.0) * span));
    return std::clamp(from + offset, from, to);
}

void deal_deck(State &s, Integer count, Random &random)
{
    if (count < 0 || count > s.card_order.upper)
        throw VbError::subscript();
    for (int i = 1; i <= s.card_order.upper; ++i)
        s.card_order[i] = static_cast<Integer>(i);
    // Each place in turn exchanges its card with one drawn from the whole deck.
    for (int i = 1; i <= count; ++i) {
        const int r = draw_position(random.rnd(), 1, count);
        std::swap(s.card_order[i], s.card_order[r]);
    }
}

QString clean_card_text(QString text)
{
    text.replace(QStringLiteral("<br>"), vb::crlf, Qt::CaseSensitive);
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"), Qt::CaseSensitive);
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"), Qt::CaseSensitive);
    return text;
}

QString answer_letter(int j) { return QString(QChar(u'A' + (j - 1))); }

QString card_front(Integer table_index, const question_record &record)
{
    return QStringLiteral("Question # ") + vb::str(table_index) + vb::crlf + record.question_text;
}

QString card_back(const question_record &record)
{
    // Every answer of a fill-in question is an accepted answer.
    const bool fill_in = vb::ucase(record.question_type).startsWith(QLatin1String("FILL"));
    QString back;
    for (int j = 1; j <= 6; ++j)
        if ((fill_in || record.correct[j] == 1) && !vb::trim(record.answers[j]).isEmpty())
            back += vb::crlf + answer_letter(j) + QStringLiteral(".) ") + record.answers[j];
    back += vb::crlf;
    back += vb::crlf + QStringLiteral("Correct answer(s): ");
    for (int j = 1; j <= 6; ++j)
        if (record.correct[j] == 1)
            back += QLatin1Char(' ') + answer_letter(j);
    back += vb::crlf;
    back += vb::crlf + record.explanation;
    return back;
}

} // namespace kerav::flash_cards
