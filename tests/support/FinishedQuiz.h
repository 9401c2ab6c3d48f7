#pragma once
#include "rules/State.h"

#include <QString>

#include <memory>

namespace kerav::test {

// A finished Quiz B of 41392 for TESTER: 20 positions over records 2, 6, ..., 78, the first `right`
// of them graded right.
inline std::unique_ptr<State> finished_quiz(int right)
{
    auto s = std::make_unique<State>();
    s->test_id = QStringLiteral("41392");
    s->part_number = s->test_id;
    s->prod_name = QStringLiteral("QV Introduction to Vantor KPX Test #1");
    s->student_name = QStringLiteral("TESTER");
    s->quiz_type = 2;
    s->quiz_stride = 4;
    s->quiz_offset = 2;
    s->questions_to_ask = 20;
    for (int p = 1; p <= 20; ++p) {
        s->quiz_order[p] = static_cast<Integer>(p);
        const int j = (p - 1) * 4 + 2;
        s->question_table[j].question_id = static_cast<Integer>(j);
        s->question_table[j].question_text = QStringLiteral("Question %1").arg(j);
        s->question_table[j].result = p <= right ? 1 : 2;
    }
    s->right_count = static_cast<Integer>(right);
    return s;
}

} // namespace kerav::test
