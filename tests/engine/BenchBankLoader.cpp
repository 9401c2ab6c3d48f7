#include "FixtureBanks.h"
#include "engine/BankLoader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace kerav;

// One load of a 250-record bank, the operation that runs twice before every quiz, after the first
// parse has been cached.
class BenchBankLoader : public QObject {
    Q_OBJECT
private slots:
    void load_250_records_generation_a()
    {
        auto s = std::make_unique<State>();
        const BankData bank = test::fixture_bank(QStringLiteral("bench"), BankData::Reset::A, 250, 5);
        QBENCHMARK { load_bank(*s, bank); }
    }
    void load_250_records_generation_b()
    {
        auto s = std::make_unique<State>();
        const BankData bank = test::fixture_bank(QStringLiteral("bench"), BankData::Reset::B, 250, 6, QStringLiteral("43852"));
        QBENCHMARK { load_bank(*s, bank); }
    }
    // The first networking set as the exam-option frame loads it: 204 records, the reset of
    // records 1-1000 and of the category names.
    void load_exam_option_bank_telv_801_1()
    {
        auto s = std::make_unique<State>();
        const BankData &bank = bank_data(QStringLiteral("TELV_801_1"));
        load_bank(*s, bank);
        QBENCHMARK { load_bank(*s, bank); }
    }
};

QTEST_GUILESS_MAIN(BenchBankLoader)
#include "BenchBankLoader.moc"
