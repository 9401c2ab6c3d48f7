#include "FixtureBanks.h"
#include "rules/BankLoader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace kerav;

// One load of a bank, the operation that runs twice before every quiz, after the first parse has been
// cached: fixture banks of 250 records of either generation, and the embedded banks.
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
    // The embedded banks themselves, as the dispatcher (or, for the networking set, the exam-option
    // frame) loads them; the parse is cached by the first call.
    void load_real_bank_data()
    {
        QTest::addColumn<QString>("module");
        for (const char *module : {"private1", "Vantor_basic1", "Vantor_agent", "QV_CUE_1", "QV_ADMIN_1", "TELV_801_1", "SORVEL_6_1",
                                   "TELV_COMBO_1"})
            QTest::newRow(module) << QString::fromLatin1(module);
    }
    void load_real_bank()
    {
        QFETCH(QString, module);
        auto s = std::make_unique<State>();
        const BankData &bank = bank_data(module);
        QBENCHMARK { load_bank(*s, bank); }
    }
};

QTEST_GUILESS_MAIN(BenchBankLoader)
#include "BenchBankLoader.moc"
