#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kerav::dlg {

// One setting of the lab's dialog.
struct Field {
    enum class Type { choice, address, mask, text, check };
    QString id;
    QString label;
    Type type = Type::text;
    QList<std::pair<QString, QString>> options;  // choice: value, label
    QString initial;                             // check: "on" or "off"
    std::optional<QString> expected;             // not checked when absent
    QString enabled_field;                       // the field is enabled only when this field ...
    QString enabled_value;                       // ... has this value
};

// A dialog lab (see README.md for the file format).
struct Lab {
    QString name;     // the lab file's name, "net-a.lab"
    QString test_id;
    QString title;
    QString task;
    QList<Field> fields;

    const Field *field(const QString &id) const;
};

std::optional<Lab> parse_lab(const QByteArray &json, const QString &file_name, QString *error);

// The parts of the argument "39126Qnet-a.lab": the test id and the lab file name (three letters,
// "-", one letter, ".", three letters). nullopt when the argument is not of that form.
std::optional<std::pair<QString, QString>> split_argument(const QString &argument);

// The values of the fields by id, as the dialog holds them; a disabled field counts as empty.
using Values = QList<std::pair<QString, QString>>;
// Whether every field that has an expected value holds it: addresses compared as addresses, texts
// without blanks around them and without letter case, choices and check boxes exactly.
bool lab_is_right(const Lab &lab, const Values &values);
// Why the value of a field is malformed, or "" when it is fine (an empty value is fine).
QString malformed(const Field &field, const QString &value);

} // namespace kerav::dlg
