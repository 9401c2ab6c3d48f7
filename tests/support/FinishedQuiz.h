#pragma once
#include "rules/HistoryPage.h"
#include "rules/State.h"

#include <QFile>
#include <QString>

#include <algorithm>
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

// Writes the student's history page as the program begins it, then `line` (an older entry, CR LF
// at its end) as often as it takes the page to reach `size` bytes: whole lines, so the page may
// end a little past it. Returns how many lines follow the header, or -1 when the page could not
// be written.
inline qint64 put_history_page(const QString &path, const State &s, const QByteArray &line, qint64 size)
{
    QFile f(path);
    if (line.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    const QByteArray header = (history_header(s) + QStringLiteral("\r\n")).toLocal8Bit();
    const qint64 lines = std::max<qint64>(0, (size - header.size() + line.size() - 1) / line.size());
    if (f.write(header) != header.size())
        return -1;
    // Many lines to a write, so that a page of many megabytes is made quickly.
    constexpr qint64 per_write = 1024;
    const QByteArray full = line.repeated(per_write);
    for (qint64 left = lines; left > 0; left -= per_write) {
        const QByteArray block = left >= per_write ? full : line.repeated(left);
        if (f.write(block) != block.size())
            return -1;
    }
    return f.flush() ? lines : -1;
}

} // namespace kerav::test
