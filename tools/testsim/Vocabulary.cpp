/*
 * Loads the settings-report vocabulary from JSON once and uses it to filter and order a device's
 * settings. Each entry is a fixed key or a pattern for a family of keys, plus a form regex for
 * values. report() walks the entries in file order, checks each matching value with fits(), and
 * warns about settings no entry claimed.
 */
#include "Vocabulary.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>

namespace kerav::sim {

namespace {

QByteArray embedded_json()
{
    QFile f(QStringLiteral(":/testsim/keys.json"));
    // If the resource cannot be opened, readAll gives empty data, the vocabulary has no entries,
    // and report() leaves every setting out with a warning.
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// rip_network_2 before rip_network_10; names by letters.
bool key_less(const QString &a, const QString &b)
{
    // Length of the trailing digit run: for "rip_network_10" the last non-digit is at index 11 of
    // 14 characters, so da = 14 - 11 - 1 = 2.
    const int da = a.size() - static_cast<int>(a.lastIndexOf(QRegularExpression(QStringLiteral("[^0-9]")))) - 1;
    const int db = b.size() - static_cast<int>(b.lastIndexOf(QRegularExpression(QStringLiteral("[^0-9]")))) - 1;
    // Numeric order applies only when both names end in digits after the same prefix, so
    // "rip_network_2" precedes "rip_network_10"; anything else uses plain string order.
    if (da > 0 && db > 0 && a.chopped(da) == b.chopped(db))
        return a.right(da).toInt() < b.right(db).toInt();
    return a < b;
}

} // namespace

const Vocabulary &Vocabulary::embedded()
{
    static const Vocabulary v(embedded_json());
    return v;
}

Vocabulary::Vocabulary(const QByteArray &json)
{
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    section_ = root.value(QLatin1String("section")).toString();
    max_value_length_ = root.value(QLatin1String("max_value_length")).toInt();
    const QJsonObject forms = root.value(QLatin1String("forms")).toObject();
    for (const QJsonValue v : root.value(QLatin1String("keys")).toArray()) {
        const QJsonObject o = v.toObject();
        Entry e;
        e.key = o.value(QLatin1String("key")).toString();
        if (o.contains(QLatin1String("pattern")))
            e.pattern.setPattern(o.value(QLatin1String("pattern")).toString());
        const QString form = o.value(QLatin1String("form")).toString();
        e.form.setPattern(forms.value(form).toObject().value(QLatin1String("regex")).toString());
        entries_ << e;
    }
}

bool Vocabulary::fits(const Entry &e, const QString &value) const
{
    if (value.size() > max_value_length_) {
        qWarning("Settings report: the value of %s is too long", qPrintable(e.key));
        return false;
    }
    // An empty value skips the form check and always fits.
    if (!value.isEmpty() && !e.form.match(value).hasMatch()) {
        qWarning("Settings report: the value of %s breaks its form", qPrintable(e.key));
        return false;
    }
    return true;
}

QList<std::pair<QString, QString>> Vocabulary::report(const QMap<QString, QString> &settings) const
{
    QList<std::pair<QString, QString>> out;
    QSet<QString> used;
    for (const Entry &e : entries_) {
        QStringList keys;
        if (e.pattern.pattern().isEmpty()) {
            if (settings.contains(e.key))
                keys << e.key;
        } else {
            for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
                if (e.pattern.match(it.key()).hasMatch())
                    keys << it.key();
            }
            std::sort(keys.begin(), keys.end(), key_less);
        }
        for (const QString &k : std::as_const(keys)) {
            // Marked used even when fits() rejects the value, so the key gets only the form
            // warning, not also the unknown-key one.
            used.insert(k);
            if (fits(e, settings.value(k)))
                out.append({k, settings.value(k)});
        }
    }
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        if (!used.contains(it.key()))
            qWarning("Settings report: %s is not in the key vocabulary", qPrintable(it.key()));
    }
    return out;
}

} // namespace kerav::sim
