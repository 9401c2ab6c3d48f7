/*
 * Turns a drag-and-drop definition in JSON into an Exercise, and maps a command-line argument to
 * an exercise name and its file path. A Reader keeps the first broken rule while parsing goes on,
 * so every field is still read, yet an exercise is returned only when no rule was broken. A match
 * exercise takes its targets from "targets", and each item names the target it belongs on. An
 * ordering exercise turns each "order" step into a target of its own with one slot.
 */
#include "DndExercise.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace kerav::dnd {

namespace {

// These caps bound what one window shows: the text of one chip, the items in the list, and the
// targets or ordering steps.
constexpr int max_text = 90;   // a chip holds two short lines
constexpr int max_items = 12;
constexpr int max_targets = 8;

bool valid_id(const QString &id)
{
    // The first character must be a letter or a digit, followed by up to 31 more, so an id has 1
    // to 32 characters. Upper-case letters never match.
    static const QRegularExpression re(QStringLiteral("^[a-z0-9][a-z0-9_-]{0,31}$"));
    return re.match(id).hasMatch();
}

bool plain_text(const QString &text, int max)
{
    // The length is checked before trimming, so surrounding blanks count toward the limit, while a
    // text of blanks only is refused. Tabs and line breaks are control characters and fail the
    // loop below.
    if (text.trimmed().isEmpty() || text.size() > max)
        return false;
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// The reader keeps the first rule an exercise breaks.
struct Reader {
    QString error;
    // Later reasons are dropped, so the message always names the first rule the file breaks.
    bool fail(const QString &why)
    {
        if (error.isEmpty())
            error = why;
        return false;
    }
    QString text(const QJsonObject &o, const char *key, int max, const QString &where)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isString() || !plain_text(v.toString(), max))
            fail(QStringLiteral("%1: \"%2\" must be a text of 1 to %3 characters.").arg(where, QLatin1String(key)).arg(max));
        // The text is returned even when it failed the check, trimmed, or empty for a value that
        // is not a string. Parsing goes on, and the recorded error alone decides the outcome.
        return v.toString().trimmed();
    }
};

} // namespace

const Item *Exercise::item(const QString &id) const
{
    for (const Item &i : items) {
        if (i.id == id)
            return &i;
    }
    return nullptr;
}

int Exercise::target_index(const QString &id) const
{
    for (int t = 0; t < targets.size(); ++t) {
        if (targets[t].id == id)
            return t;
    }
    return -1;
}

std::optional<Exercise> parse_exercise(const QByteArray &json, const QString &expected_name, QString *error)
{
    QJsonParseError parse_error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parse_error);
    // A JSON array or a bare value parses but is not an object, so it gets its own message.
    if (doc.isNull() || !doc.isObject()) {
        *error = doc.isNull() ? QStringLiteral("it is not valid JSON (%1).").arg(parse_error.errorString())
                              : QStringLiteral("it does not hold one exercise object.");
        return std::nullopt;
    }
    const QJsonObject root = doc.object();
    Reader r;
    Exercise ex;
    ex.name = root.value(QLatin1String("exercise")).toString();
    // The file must name the very exercise it was loaded for, for example "39126Q10".
    if (ex.name != expected_name)
        r.fail(QStringLiteral("it names the exercise \"%1\", not %2.").arg(ex.name, expected_name));
    const QString kind = root.value(QLatin1String("kind")).toString();
    if (kind != QLatin1String("match") && kind != QLatin1String("order"))
        r.fail(QStringLiteral("\"kind\" must be \"match\" or \"order\"."));
    // After an error, any kind other than "order" is treated as match so the remaining checks
    // still run.
    ex.ordering = (kind == QLatin1String("order"));
    ex.title = r.text(root, "title", 60, QStringLiteral("the exercise"));
    ex.task = r.text(root, "task", 400, QStringLiteral("the exercise"));

    QSet<QString> item_ids;
    QHash<QString, QString> wanted_by;  // item id -> target id of a match exercise
    const QJsonArray items = root.value(QLatin1String("items")).toArray();
    if (items.size() < 2 || items.size() > max_items)
        r.fail(QStringLiteral("\"items\" must list 2 to %1 items.").arg(max_items));
    for (int i = 0; i < items.size(); ++i) {
        const QJsonObject o = items[i].toObject();
        const QString where = QStringLiteral("item %1").arg(i + 1);
        Item item;
        item.id = o.value(QLatin1String("id")).toString();
        if (!valid_id(item.id))
            r.fail(QStringLiteral("%1: the id must be 1 to 32 lower-case letters, digits, \"_\" or \"-\".").arg(where));
        else if (item_ids.contains(item.id))
            r.fail(QStringLiteral("%1: the id \"%2\" is used twice.").arg(where, item.id));
        item_ids.insert(item.id);
        item.text = r.text(o, "text", max_text, where);
        const QJsonValue target = o.value(QLatin1String("target"));
        // In a match exercise a string records where the item belongs and an explicit null leaves
        // the item unused. A missing "target" is undefined, not null, so it fails. In an ordering
        // exercise the key must be absent; even null fails.
        if (!ex.ordering && target.isString())
            wanted_by.insert(item.id, target.toString());
        else if (!ex.ordering && !target.isNull())
            r.fail(QStringLiteral("%1: \"target\" must be a target id, or null for an item that is not used.").arg(where));
        else if (ex.ordering && !target.isUndefined())
            r.fail(QStringLiteral("%1: the items of an ordering exercise have no \"target\".").arg(where));
        ex.items << item;
    }

    if (ex.ordering) {
        if (root.contains(QLatin1String("targets")))
            r.fail(QStringLiteral("an ordering exercise has \"order\", not \"targets\"."));
        const QJsonArray order = root.value(QLatin1String("order")).toArray();
        // Each step becomes one target, so the step count shares the target cap.
        if (order.size() < 2 || order.size() > max_targets)
            r.fail(QStringLiteral("\"order\" must list 2 to %1 item ids.").arg(max_targets));
        QSet<QString> seen;
        for (int k = 0; k < order.size(); ++k) {
            const QString id = order[k].toString();
            if (!item_ids.contains(id) || seen.contains(id))
                r.fail(QStringLiteral("\"order\" step %1 must name an item once.").arg(k + 1));
            seen.insert(id);
            // Step k gets the id "k", the label "k." and the named item as its only right item.
            // Items left out of "order" stay unplaced in every right answer.
            ex.targets << Target{QString::number(k + 1), QString::number(k + 1) + QLatin1Char('.'), {id}};
        }
    } else {
        const QJsonArray targets = root.value(QLatin1String("targets")).toArray();
        if (targets.isEmpty() || targets.size() > max_targets)
            r.fail(QStringLiteral("\"targets\" must list 1 to %1 targets.").arg(max_targets));
        QSet<QString> target_ids;
        for (int t = 0; t < targets.size(); ++t) {
            const QJsonObject o = targets[t].toObject();
            const QString where = QStringLiteral("target %1").arg(t + 1);
            Target target;
            target.id = o.value(QLatin1String("id")).toString();
            if (!valid_id(target.id) || target_ids.contains(target.id))
                r.fail(QStringLiteral("%1: the id must be unique: 1 to 32 lower-case letters, digits, \"_\" or \"-\".").arg(where));
            target_ids.insert(target.id);
            target.label = r.text(o, "label", 40, where);
            // Right items are gathered in the file's item order by looking up each item's wanted
            // target. An item naming a target that does not exist is caught after this loop.
            for (const Item &item : std::as_const(ex.items)) {
                if (wanted_by.value(item.id) == target.id)
                    target.right_items << item.id;
            }
            if (target.right_items.isEmpty())
                r.fail(QStringLiteral("%1: no item belongs on \"%2\".").arg(where, target.id));
            if (target.right_items.size() > 4)
                r.fail(QStringLiteral("%1: at most 4 items may belong on one target.").arg(where));
            ex.targets << target;
        }
        // This runs after all targets are read, because only then is the full set of target ids
        // known.
        for (auto it = wanted_by.cbegin(); it != wanted_by.cend(); ++it) {
            if (!target_ids.contains(it.value()))
                r.fail(QStringLiteral("item \"%1\" names the unknown target \"%2\".").arg(it.key(), it.value()));
        }
    }
    // The fields are filled even after a failure, but only an empty error lets the exercise out.
    if (!r.error.isEmpty()) {
        *error = r.error;
        return std::nullopt;
    }
    return ex;
}

std::optional<QString> exercise_name(const QString &argument, bool dnd_form)
{
    // Test numbers have 1 to 9 digits and exercise numbers 1 to 4 digits. Only the ".dnd" form
    // ignores case, so "39126q10.DND" matches but "39126q10" does not.
    static const QRegularExpression plain(QStringLiteral("^([0-9]{1,9})Q([0-9]{1,4})$"));
    static const QRegularExpression with_suffix(QStringLiteral("^([0-9]{1,9})Q([0-9]{1,4})\\.dnd$"),
                                                QRegularExpression::CaseInsensitiveOption);
    const auto m = (dnd_form ? with_suffix : plain).match(argument);
    if (!m.hasMatch())
        return std::nullopt;
    // The exercise number is rebuilt through toInt, so "39126Q010" becomes "39126Q10", while the
    // test number keeps its leading zeros.
    return m.captured(1) + QLatin1Char('Q') + QString::number(m.captured(2).toInt());
}

QString exercise_file(const QString &program_folder, const QString &name)
{
    // program_folder is joined without a separator, so it must already end in one.
    return program_folder + QStringLiteral("dnd/") + name + QStringLiteral(".json");
}

} // namespace kerav::dnd
