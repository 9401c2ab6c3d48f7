/*
 * Builds question banks in code for the tests and registers one for each dispatcher route.
 * fixture_bank derives every header field and record from the module name and the counts it is
 * given; make_exercise then reworks one record of such a bank; register_fixture_banks picks the
 * reset kind and category count from each route's test id and hands the bank to
 * register_bank_data.
 */
#include "FixtureBanks.h"
#include "engine/Dispatcher.h"

namespace kerav::test {

BankData fixture_bank(const QString &module, BankData::Reset reset, int records, int categories, const QString &test_id, int answers)
{
    BankData b;
    b.module = module;
    b.reset = reset;
    b.contact_email = QStringLiteral("author@example.com");
    b.author_email = b.contact_email;
    b.test_description = QStringLiteral("Fixture bank ") + module + QLatin1Char('.');
    b.part_number = test_id;
    b.test_id = test_id;
    b.prod_name = QStringLiteral("Fixture Test ") + module;
    b.test_title = b.prod_name;
    // The version text depends on the reset kind alone: A gives "4.72", B gives "5.12".
    b.test_version = reset == BankData::Reset::A ? QStringLiteral("4.72") : QStringLiteral("5.12");
    for (int c = 1; c <= categories; ++c)
        b.category_names << QStringLiteral("Category %1").arg(c);
    b.use_categories = -1;
    b.count_text = QString::number(records);
    for (int i = 1; i <= records; ++i) {
        BankRecord r;
        r.question_text = QStringLiteral("Question %1 of %2").arg(i).arg(module);
        r.explanation = QStringLiteral("Because answer 1 of question %1 is right.").arg(i);
        r.question_type = QStringLiteral("single_answer");
        r.reference = QStringLiteral("Fixture Guide - Chapter %1").arg(i);
        // A Reset A record always has six answer slots, and those past `answers` hold empty
        // strings; Reset B has exactly `answers`. For example, A with 4 answers leaves slots 5 and
        // 6 as "".
        const int slot_count = reset == BankData::Reset::A ? 6 : answers;
        for (int j = 1; j <= slot_count; ++j)
            r.answers << (j <= answers ? QStringLiteral("%1 %2.%3").arg(module).arg(i).arg(j) : QString(""));
        r.correct << 1;
        // Categories cycle: with 4 of them, records 1 to 5 get 1, 2, 3, 4, 1. The max(1, ...)
        // keeps a zero count from dividing by zero and puts every record in category 1.
        r.category = static_cast<Integer>(((i - 1) % std::max(1, categories)) + 1);
        b.records.push_back(r);
    }
    return b;
}

void make_exercise(BankData &bank, int r, const char *marker, const QStringList &answers, const QStringList &exhibits)
{
    // r counts from 1, so record r sits at index r - 1.
    BankRecord &rec = bank.records.at(r - 1);
    rec.diagrams = QStringList{QLatin1String(marker)};
    rec.answers = answers;
    rec.correct = {};
    rec.exhibits = exhibits;
}

void register_fixture_banks(int records)
{
    for (const BankRoute &route : bank_routes) {
        // Ids that begin with "438" get Reset B and six categories; every other id gets Reset A
        // and four.
        const bool gen_b = QLatin1String(route.test_id).startsWith(QLatin1String("438"));
        register_bank_data(QLatin1String(route.module),
                           fixture_bank(QLatin1String(route.module), gen_b ? BankData::Reset::B : BankData::Reset::A, records,
                                        gen_b ? 6 : 4, QLatin1String(route.test_id)));
    }
}

} // namespace kerav::test
