#pragma once
#include "State.h"

#include <QByteArray>
#include <QStringList>
#include <optional>
#include <vector>

namespace kerav {

// One record as a bank writes it: a field that is absent is not written (it keeps the reset value).
struct BankRecord {
    QString question_text;
    QString explanation;
    std::optional<QString> clue;
    QString question_type;
    QString reference;
    QStringList answers;          // written into slots 1..n
    QList<int> correct;           // slots whose flag is set to 1
    QStringList exhibits;         // written into slots 1..n
    QStringList diagrams;         // written into slots 1..n
    std::optional<QString> tutor_file;
    Integer category = 1;
};

// A bank's data, parsed once from its embedded data file.
struct BankData {
    enum class Reset { A, B }; // A: records 1-500, answers kept; B: records 1-1000, answers and names cleared
    QString module;
    Reset reset = Reset::A;
    QString contact_email;
    QString author_email;
    QString test_description;
    std::optional<QString> part_number; // absent: the bank keeps the id already loaded
    std::optional<QString> test_id;
    QString prod_name;
    QString test_version;
    QString test_title;
    QStringList category_names;
    Integer use_categories = -1;
    QString count_text;               // the count as the bank writes it, e.g. "206"
    std::vector<BankRecord> records;
};

// Parses and validates bank data; throws VbError (number 13) naming the first fault.
BankData parse_bank(const QByteArray &json);
// The embedded data of a bank module, parsed on first use; throws VbError 53 when it has none.
const BankData &bank_data(const QString &module);
// Whether a module has data to load (embedded, or put in place by register_bank_data).
bool has_bank_data(const QString &module);
// Starts parsing a module's embedded data on a worker thread, so that it is ready when bank_data
// asks for it; a fault in the data is reported by that call. GUI thread only, once the application
// object exists.
void prefetch_bank_data(const QString &module);
// Puts data in place of a module's embedded data (fixture banks in tests).
void register_bank_data(const QString &module, BankData data);
// Writes a bank into the state exactly as the bank contract says.
void load_bank(State &s, const BankData &bank);

} // namespace kerav
