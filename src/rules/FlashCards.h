#pragma once
#include "State.h"

#include <QString>

namespace kerav {

class Random;

// The flash-card deck and the texts of a card, shared by the flash cards and the study screensaver.
// No widgets here: the windows put these texts into their controls.
namespace flash_cards {

// The partner position of a shuffle step: a place from `from` to `to`, drawn with r in [0, 1).
// Stays within the bounds for every r the generator can give, its largest value included.
int draw_position(double r, int from, int to);

// Deals `count` cards into card_order: entries 1 to count a permutation of 1 to count, shuffled by
// exchanging each place in turn with a place drawn from the whole deck; every entry above holds its
// own index. A count outside 0 to 1000 raises the subscript error. The generator is not seeded here.
void deal_deck(State &s, Integer count, Random &random);

// A card text as shown: every "<br>" becomes CR LF, then "&gt;" becomes ">", then "&lt;" "<".
// Exact, case-sensitive replacements; no other markup is touched.
QString clean_card_text(QString text);

// The front of a card: "Question # ", the table index with its blank, CR LF and the question.
QString card_front(Integer table_index, const question_record &record);
// What the back adds to the text on show: the accepted answers with their letters, the letters of
// the correct answers and the explanation.
QString card_back(const question_record &record);

// The letter of answer j (1 to 6): "A" to "F".
QString answer_letter(int j);

// What the card says when the test has no question to show.
inline const QString no_cards_text = QStringLiteral("This test has no questions to show as flash cards.");

} // namespace flash_cards
} // namespace kerav
