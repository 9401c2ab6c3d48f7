#pragma once
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <utility>

namespace kerav::sim {

// The key vocabulary of the settings report, read from keys.json (embedded in the program), so
// that the simulator and the question banks' checker use one list.
class Vocabulary {
public:
    static const Vocabulary &embedded();
    explicit Vocabulary(const QByteArray &json);

    const QString &section() const { return section_; }
    int max_value_length() const { return max_value_length_; }
    // The settings as key=value entries in the vocabulary's order: fixed keys where they stand,
    // each family of patterned keys at its place (networks by number, hosts by name). A key the
    // vocabulary does not know, or a value that breaks its form, is a fault of the simulator and
    // is left out with a warning rather than written.
    QList<std::pair<QString, QString>> report(const QMap<QString, QString> &settings) const;

private:
    struct Entry {
        QString key;
        QRegularExpression pattern;  // valid only for a family of keys
        QRegularExpression form;
    };
    bool fits(const Entry &e, const QString &value) const;

    QString section_;
    int max_value_length_ = 0;
    QList<Entry> entries_;
};

} // namespace kerav::sim
