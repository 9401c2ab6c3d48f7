/*
 * Reads question banks stored as JSON resources under ":/banks/", checking every field while
 * parsing, and copies a parsed bank into State. Parsing stops with VbError 13 at the first bad
 * field, and a missing resource gives file-not-found. Parsed banks are cached by module name:
 * bank_data returns the cached copy, else waits on a worker started by prefetch_bank_data, else
 * parses on the spot, and register_bank_data puts a bank in directly. The worker only reads and
 * parses, and both maps are changed only by these functions on the calling thread. load_bank then
 * resets the question table in the way the bank's reset mode says and writes the header,
 * categories and records.
 */
#include "BankLoader.h"
#include "VbError.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <future>
#include <map>

namespace kerav {

namespace {

[[noreturn]] void bad(const QString &what) { throw VbError(13, QStringLiteral("Bank data: ") + what); }

// A missing key and a non-string value both fail, because value() returns Undefined for a missing
// key.
QString text(const QJsonObject &o, const char *key, const QString &where)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString())
        bad(where + QStringLiteral(": ") + QLatin1String(key) + QStringLiteral(" must be a text"));
    return v.toString();
}

std::optional<QString> optional_text(const QJsonObject &o, const char *key, const QString &where)
{
    // An absent key gives nothing, but a key that is present with a null or non-string value still
    // fails.
    if (!o.contains(QLatin1String(key)))
        return std::nullopt;
    return text(o, key, where);
}

QStringList text_list(const QJsonObject &o, const char *key, int max, const QString &where)
{
    QStringList out;
    const QJsonValue v = o.value(QLatin1String(key));
    // A missing list counts as empty. A list longer than max, or one holding any non-string item,
    // fails.
    if (v.isUndefined())
        return out;
    if (!v.isArray())
        bad(where + QStringLiteral(": ") + QLatin1String(key) + QStringLiteral(" must be a list"));
    const QJsonArray a = v.toArray();
    if (a.size() > max)
        bad(where + QStringLiteral(": more than %1 ").arg(max) + QLatin1String(key));
    for (const QJsonValue &item : a) {
        if (!item.isString())
            bad(where + QStringLiteral(": ") + QLatin1String(key) + QStringLiteral(" holds a non-text"));
        out << item.toString();
    }
    return out;
}

int whole(const QJsonValue &v, int lo, int hi, const QString &what)
{
    // The number must come back unchanged through long long, so 2.5 fails and 3.0 gives 3. The
    // range is then checked on that integer.
    if (!v.isDouble() || v.toDouble() != static_cast<double>(static_cast<long long>(v.toDouble())))
        bad(what + QStringLiteral(" must be a whole number"));
    const long long n = static_cast<long long>(v.toDouble());
    if (n < lo || n > hi)
        bad(what + QStringLiteral(" out of range"));
    return static_cast<int>(n);
}

} // namespace

BankData parse_bank(const QByteArray &json)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    // Both malformed JSON and valid JSON that is not an object, such as a top-level array, fail
    // here.
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        bad(QStringLiteral("not a JSON object (%1)").arg(err.errorString()));
    const QJsonObject o = doc.object();
    BankData b;
    b.module = text(o, "module", QStringLiteral("header"));
    // Only "A" and "B" are accepted, and the match is case-sensitive.
    const QString reset = text(o, "reset", QStringLiteral("header"));
    if (reset == QLatin1String("A"))
        b.reset = BankData::Reset::A;
    else if (reset == QLatin1String("B"))
        b.reset = BankData::Reset::B;
    else
        bad(QStringLiteral("reset must be A or B"));
    // Errors in the module and reset fields are labelled "header". From here on, the module name
    // labels errors.
    b.contact_email = text(o, "contact_email", b.module);
    b.author_email = text(o, "author_email", b.module);
    b.test_description = text(o, "test_description", b.module);
    b.part_number = optional_text(o, "part_number", b.module);
    b.test_id = optional_text(o, "test_id", b.module);
    b.prod_name = text(o, "prod_name", b.module);
    b.test_version = text(o, "test_version", b.module);
    b.test_title = text(o, "test_title", b.module);
    b.category_names = text_list(o, "category_names", 150, b.module);
    // use_categories must be a whole number in the 16-bit Integer range, from -32768 to 32767.
    b.use_categories = static_cast<Integer>(whole(o.value(QLatin1String("use_categories")), -32768, 32767, QStringLiteral("use_categories")));
    b.count_text = text(o, "bank_question_count", b.module);

    const QJsonValue recs = o.value(QLatin1String("records"));
    if (!recs.isArray())
        bad(QStringLiteral("records must be a list"));
    const QJsonArray arr = recs.toArray();
    if (arr.size() > 1000)
        bad(QStringLiteral("more than 1000 records"));
    // Categories are numbered from 1 up to the number of names, and 1 is allowed even when there
    // are no names. For example, 12 names allow categories 1 to 12.
    const int max_category = std::max<int>(1, static_cast<int>(b.category_names.size()));
    b.records.reserve(arr.size());
    for (int i = 0; i < arr.size(); ++i) {
        const QString where = QStringLiteral("record %1").arg(i + 1);
        if (!arr[i].isObject())
            bad(where + QStringLiteral(" must be an object"));
        const QJsonObject r = arr[i].toObject();
        BankRecord rec;
        rec.question_text = text(r, "question_text", where);
        rec.explanation = text(r, "explanation", where);
        rec.clue = optional_text(r, "clue", where);
        rec.question_type = text(r, "question_type", where);
        rec.reference = text(r, "reference", where);
        rec.answers = text_list(r, "answers", 6, where);
        rec.exhibits = text_list(r, "exhibits", 3, where);
        rec.diagrams = text_list(r, "diagrams", 3, where);
        rec.tutor_file = optional_text(r, "tutor_file", where);
        const QJsonValue flags = r.value(QLatin1String("correct"));
        if (!flags.isArray())
            bad(where + QStringLiteral(": correct must be a list of slots"));
        // Each entry of correct is the slot number, 1 to 6, of a right answer rather than a flag.
        // A repeated slot just sets the same flag again in load_bank.
        for (const QJsonValue &slot : flags.toArray())
            rec.correct << whole(slot, 1, 6, where + QStringLiteral(": a correct slot"));
        rec.category = static_cast<Integer>(whole(r.value(QLatin1String("category")), 1, max_category, where + QStringLiteral(": category")));
        b.records.push_back(std::move(rec));
    }
    bool ok = false;
    // The count stays as text and must parse as an integer equal to the number of records. For
    // example, "40" with 39 records fails.
    const int count = b.count_text.toInt(&ok);
    if (!ok || count != static_cast<int>(b.records.size()))
        bad(QStringLiteral("bank_question_count \"%1\" does not match %2 records").arg(b.count_text).arg(b.records.size()));
    return b;
}

namespace {
QHash<QString, BankData> &bank_cache()
{
    static QHash<QString, BankData> cache;
    return cache;
}

// Parses started ahead of need; each is taken over by the first bank_data call for its module.
std::map<QString, std::future<BankData>> &pending_banks()
{
    static std::map<QString, std::future<BankData>> pending;
    return pending;
}

BankData read_bank_data(const QString &module)
{
    // For example, module "net1" reads ":/banks/net1.json".
    QFile f(QStringLiteral(":/banks/") + module + QStringLiteral(".json"));
    if (!f.open(QIODevice::ReadOnly))
        throw VbError::file_not_found();
    return parse_bank(f.readAll());
}
} // namespace

void register_bank_data(const QString &module, BankData data)
{
    // Erasing a future from std::async waits for its worker to finish, so bank_data never picks up
    // that parse after this call. QHash::insert replaces any copy already cached.
    pending_banks().erase(module);
    bank_cache().insert(module, std::move(data));
}

bool has_bank_data(const QString &module)
{
    // This is also true for a resource that would fail to parse, since nothing is parsed here.
    return bank_cache().contains(module) || pending_banks().count(module) != 0 ||
           QFile::exists(QStringLiteral(":/banks/") + module + QStringLiteral(".json"));
}

void prefetch_bank_data(const QString &module)
{
    // Empty names, cached banks and parses already running are skipped, so each module has at most
    // one worker.
    if (module.isEmpty() || bank_cache().contains(module) || pending_banks().count(module))
        return;
    // std::launch::async starts the parse on a new thread at once.
    pending_banks().emplace(module, std::async(std::launch::async, read_bank_data, module));
}

const BankData &bank_data(const QString &module)
{
    QHash<QString, BankData> &cache = bank_cache();
    auto it = cache.constFind(module);
    if (it != cache.constEnd())
        return *it;
    // extract takes the entry out of the map, so get() is called only once on each future, and it
    // waits while the worker is still running. If get() or the read throws, nothing is cached, and
    // the next call for the module reads the resource again.
    auto pending = pending_banks().extract(module);
    // A fault found on the worker is thrown here, as if parsed now.
    return *cache.insert(module, pending ? pending.mapped().get() : read_bank_data(module));
}

void load_bank(State &s, const BankData &bank)
{
    // Header values, in the bank's order.
    s.contact_email = bank.contact_email;
    s.author_email = bank.author_email;
    s.test_description = bank.test_description;
    if (bank.part_number)
        s.part_number = *bank.part_number;
    if (bank.test_id)
        s.test_id = *bank.test_id;
    s.prod_name = bank.prod_name;
    s.test_version = bank.test_version;
    s.test_title = bank.test_title;

    // Reset of the question table; the engine's own fields are never touched.
    const QString empty;
    // Reset A clears slots 1 to 500 and reset B clears slots 1 to 1000. B also empties the answer
    // texts and, further down, all 150 category names, while A keeps old answer texts.
    const int reset_last = bank.reset == BankData::Reset::A ? 500 : 1000;
    for (int i = 1; i <= reset_last; ++i) {
        question_record &r = s.question_table[i];
        if (bank.reset == BankData::Reset::B)
            for (int j = 1; j <= 6; ++j) {
                r.answers[j] = empty;
                r.correct[j] = 0;
            }
        for (int j = 1; j <= 3; ++j) {
            r.diagrams[j] = empty;
            r.exhibits[j] = empty;
        }
        r.clue = empty;
        r.reference = empty;
        if (bank.reset == BankData::Reset::A)
            for (int j = 1; j <= 6; ++j)
                r.correct[j] = 0;
        r.category = 1;
        r.tutor_file = empty;
    }
    if (bank.reset == BankData::Reset::B)
        for (int i = 1; i <= 150; ++i)
            s.category_names[i] = empty;

    // Categories.
    for (int i = 0; i < bank.category_names.size(); ++i)
        s.category_names[i + 1] = bank.category_names[i];
    s.use_categories = bank.use_categories;
    // category_count is the number of the bank's names. Under reset A, names past that count keep
    // their old values.
    s.category_count = vb::to_integer(bank.category_names.size());

    // Records in ascending order, then the count last.
    for (std::size_t k = 0; k < bank.records.size(); ++k) {
        const BankRecord &b = bank.records[k];
        // Record k goes to table slot k+1, so slots start at 1. Correct flags are only set to 1
        // here and never cleared, so within the reset range they start from 0.
        question_record &r = s.question_table[static_cast<long long>(k) + 1];
        r.question_text = b.question_text;
        r.explanation = b.explanation;
        if (b.clue)
            r.clue = *b.clue;
        r.question_type = b.question_type;
        r.reference = b.reference;
        for (int slot : b.correct)
            r.correct[slot] = 1;
        for (int j = 0; j < b.answers.size(); ++j)
            r.answers[j + 1] = b.answers[j];
        for (int j = 0; j < b.diagrams.size(); ++j)
            r.diagrams[j + 1] = b.diagrams[j];
        for (int j = 0; j < b.exhibits.size(); ++j)
            r.exhibits[j + 1] = b.exhibits[j];
        if (b.tutor_file)
            r.tutor_file = *b.tutor_file;
        r.category = b.category;
    }
    // The count is set last, from the same text that parse_bank checked against the number of
    // records. vb::val and then vb::cint turn "40" into 40.
    s.bank_question_count = vb::cint(vb::val(bank.count_text));
}

} // namespace kerav
