/*
 * Turns a lab file's JSON into a Lab, checking it field by field, and grades the values a dialog
 * holds against the fields' expected values. parse_lab records only the first problem it finds but
 * keeps going, so every later step still runs on whatever defaults the JSON gave. It vets
 * free-form initial and expected values with malformed, the same check the dialog applies when OK
 * is pressed. split_argument takes apart the program's argument, and lab_is_right produces the
 * verdict that goes to the result file.
 */
#include "Lab.h"

#include "Ipv4.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace kerav::dlg {

// Linear search in field order. During parsing it sees only the fields already appended, which is
// what forces "enabled_when" to name a field above.
const Field *Lab::field(const QString &id) const
{
    for (const Field &f : fields) {
        if (f.id == id)
            return &f;
    }
    return nullptr;
}

std::optional<Lab> parse_lab(const QByteArray &json, const QString &file_name, QString *error)
{
    QJsonParseError parse_error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parse_error);
    // A document that parses to an array or a scalar is not null, so it gets the second message;
    // only unparsable text gets the parser's reason.
    if (!doc.isObject()) {
        *error = doc.isNull() ? QStringLiteral("it is not valid JSON (%1).").arg(parse_error.errorString())
                              : QStringLiteral("it does not hold one lab object.");
        return std::nullopt;
    }
    const QJsonObject root = doc.object();
    QString why;
    // Keeps only the first reason. Later checks still run but cannot overwrite it, and the lab is
    // refused at the end if any reason was recorded.
    auto fail = [&why](const QString &text) {
        if (why.isEmpty())
            why = text;
    };
    Lab lab;
    lab.name = root.value(QLatin1String("lab")).toString();
    // main passes the file name in lower case, so the "lab" value must be the lower-case name,
    // such as "net-a.lab".
    if (lab.name != file_name)
        fail(QStringLiteral("it names the lab \"%1\", not %2.").arg(lab.name, file_name));
    lab.test_id = root.value(QLatin1String("test_id")).toString();
    lab.title = root.value(QLatin1String("title")).toString().trimmed();
    lab.task = root.value(QLatin1String("task")).toString().trimmed();
    if (lab.test_id.isEmpty() || lab.title.isEmpty() || lab.task.isEmpty())
        fail(QStringLiteral("\"test_id\", \"title\" and \"task\" must be given."));

    static const QHash<QString, Field::Type> types{{QStringLiteral("choice"), Field::Type::choice},
                                                   {QStringLiteral("address"), Field::Type::address},
                                                   {QStringLiteral("mask"), Field::Type::mask},
                                                   {QStringLiteral("text"), Field::Type::text},
                                                   {QStringLiteral("check"), Field::Type::check}};
    // A lower-case letter followed by up to 31 letters, digits or "_", so ids are 1 to 32
    // characters.
    static const QRegularExpression id_form(QStringLiteral("^[a-z][a-z0-9_]{0,31}$"));
    QSet<QString> ids;
    const QJsonArray fields = root.value(QLatin1String("fields")).toArray();
    if (fields.isEmpty() || fields.size() > 12)
        fail(QStringLiteral("\"fields\" must list 1 to 12 fields."));
    for (int n = 0; n < fields.size(); ++n) {
        const QJsonObject o = fields[n].toObject();
        Field f;
        f.id = o.value(QLatin1String("id")).toString();
        const QString where = QStringLiteral("field %1").arg(n + 1);
        // The duplicate test comes before the insert, so the second of two equal ids fails.
        if (!id_form.match(f.id).hasMatch() || ids.contains(f.id))
            fail(QStringLiteral("%1: the id must be unique: a lower-case letter, then letters, digits or \"_\".").arg(where));
        ids.insert(f.id);
        f.label = o.value(QLatin1String("label")).toString();
        if (f.label.trimmed().isEmpty())
            fail(QStringLiteral("%1: it needs a label.").arg(where));
        const QString type = o.value(QLatin1String("type")).toString();
        if (!types.contains(type))
            fail(QStringLiteral("%1: the type must be choice, address, mask, text or check.").arg(where));
        // For an unknown type, value() yields a default Type. The failure above is already
        // recorded, so that lab is refused.
        f.type = types.value(type);
        for (const QJsonValue v : o.value(QLatin1String("options")).toArray())
            f.options.append({v.toObject().value(QLatin1String("value")).toString(),
                              v.toObject().value(QLatin1String("label")).toString()});
        // values lists what the field may hold: the option values, replaced by "on" and "off" for
        // a check. When it is non-empty, initial and expected must be among them; when it is
        // empty, they are vetted by malformed instead, and an empty value passes.
        QStringList values;
        for (const auto &[value, label] : std::as_const(f.options))
            values << value;
        if (f.type == Field::Type::check)
            values = QStringList{QStringLiteral("on"), QStringLiteral("off")};
        if (f.type == Field::Type::choice && f.options.size() < 2)
            fail(QStringLiteral("%1: a choice needs at least two options.").arg(where));
        f.initial = o.value(QLatin1String("initial")).toString();
        // An absent "expected" leaves the optional empty, so the field is not graded. "expected":
        // "" means the field must be empty.
        if (o.contains(QLatin1String("expected")))
            f.expected = o.value(QLatin1String("expected")).toString();
        if (!values.isEmpty() && !values.contains(f.initial))
            fail(QStringLiteral("%1: the initial value must be one of %2.").arg(where, values.join(QStringLiteral(", "))));
        if (!values.isEmpty() && f.expected && !values.contains(*f.expected))
            fail(QStringLiteral("%1: the expected value must be one of %2.").arg(where, values.join(QStringLiteral(", "))));
        if (values.isEmpty() && !malformed(f, f.initial).isEmpty())
            fail(QStringLiteral("%1: the initial value is malformed.").arg(where));
        if (values.isEmpty() && f.expected && !malformed(f, *f.expected).isEmpty())
            fail(QStringLiteral("%1: the expected value is malformed.").arg(where));
        const QJsonObject when = o.value(QLatin1String("enabled_when")).toObject();
        f.enabled_field = when.value(QLatin1String("field")).toString();
        f.enabled_value = when.value(QLatin1String("value")).toString();
        // lab.field searches only earlier fields, so a reference to this field itself or to a
        // later one fails, which keeps the dependencies free of cycles.
        if (!f.enabled_field.isEmpty() && !lab.field(f.enabled_field))
            fail(QStringLiteral("%1: \"enabled_when\" must name a field above it.").arg(where));
        lab.fields << f;
    }
    if (!why.isEmpty()) {
        *error = why;
        return std::nullopt;
    }
    return lab;
}

std::optional<std::pair<QString, QString>> split_argument(const QString &argument)
{
    // 1 to 9 digits, "Q", then three letters, "-", a letter, "." and three letters, in any case.
    // "39126Qnet-a.lab" gives "39126" and "net-a.lab".
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,9})Q([A-Za-z]{3}-[A-Za-z]\\.[A-Za-z]{3})$"));
    const auto m = form.match(argument);
    if (!m.hasMatch())
        return std::nullopt;
    return std::make_pair(m.captured(1), m.captured(2));
}

QString malformed(const Field &field, const QString &value)
{
    const QString v = value.trimmed();
    // Empty or blank values are never malformed; whether a field may be left empty is decided only
    // by grading.
    if (v.isEmpty())
        return QString();
    switch (field.type) {
    case Field::Type::address:
        if (!tool::parse_address(v))
            return QStringLiteral("\"%1\" is not an address: four numbers from 0 to 255 joined by dots.").arg(v);
        break;
    case Field::Type::mask:
        // Both conditions are needed: a mask must first parse as an address and then pass is_mask.
        if (const auto m = tool::parse_address(v); !m || !tool::is_mask(*m))
            return QStringLiteral("\"%1\" is not a subnet mask.").arg(v);
        break;
    case Field::Type::text:
        // 60 matches the maxLength the dialog gives text edits.
        if (v.size() > 60)
            return QStringLiteral("The text is longer than 60 characters.");
        break;
    default:
        break;
    }
    return QString();
}

bool lab_is_right(const Lab &lab, const Values &values)
{
    for (const Field &f : lab.fields) {
        // Fields without an expected value never affect the verdict.
        if (!f.expected)
            continue;
        QString have;
        // The loop does not stop at the first match, so the last pair with this id wins; a missing
        // id leaves have empty.
        for (const auto &[id, value] : values) {
            if (id == f.id)
                have = value.trimmed();
        }
        const QString want = f.expected->trimmed();
        bool same = false;
        switch (f.type) {
        case Field::Type::address:
        case Field::Type::mask:
            // An expected empty address or mask demands an empty value, as a disabled field gives.
            // Otherwise both sides are parsed and compared as addresses, so a value that does not
            // parse never matches.
            if (want.isEmpty()) {
                same = have.isEmpty();
            } else {
                const auto address = tool::parse_address(have);
                same = address && address == tool::parse_address(want);
            }
            break;
        case Field::Type::text:
            // "Office " and "office" are equal: both sides are trimmed and letter case is ignored.
            same = have.compare(want, Qt::CaseInsensitive) == 0;
            break;
        case Field::Type::choice:
        case Field::Type::check:
            same = (have == want);
            break;
        }
        if (!same)
            return false;
    }
    // Also reached when no field has an expected value, so such a lab always counts as right.
    return true;
}

} // namespace kerav::dlg
