#pragma once
#include "rules/BankLoader.h"

namespace kerav::test {

// Small banks made in code. Record i asks "Question i of <module>" with answers "<module> i.1" ...,
// answer 1 right, category ((i - 1) % categories) + 1.
BankData fixture_bank(const QString &module, BankData::Reset reset, int records, int categories,
                      const QString &test_id = QStringLiteral("41392"), int answers = 4);
// Makes record r (1-based) an exercise: the marker in diagram slot 1, the answers and exhibits
// given, no answer flagged correct.
void make_exercise(BankData &bank, int r, const char *marker, const QStringList &answers, const QStringList &exhibits = {});
// Registers fixture banks for every module the dispatcher routes to (the ids keep their modules).
void register_fixture_banks(int records = 206);

} // namespace kerav::test
