#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kerav::dnd {

// One thing the student drags.
struct Item {
    QString id;
    QString text;
};

// One place the student drops items on. It has as many slots as it has right items; an ordering
// exercise has one target per step, each with one slot.
struct Target {
    QString id;
    QString label;
    QStringList right_items;  // ids; their order inside one target plays no part
};

// A drag-and-drop exercise as its definition file gives it (see README.md for the format).
struct Exercise {
    QString name;   // "39126Q10": the test id, "Q", the exercise number
    bool ordering = false;
    QString title;
    QString task;
    QList<Item> items;       // in the file's order; items that no target wants stay unplaced
    QList<Target> targets;

    const Item *item(const QString &id) const;
    int target_index(const QString &id) const;  // -1 when there is none
};

// Parses and checks a definition. nullopt with the reason in *error when the file breaks a rule,
// so that a broken exercise never reaches the student half-built.
std::optional<Exercise> parse_exercise(const QByteArray &json, const QString &expected_name, QString *error);

// The exercise name of an argument: "39126Q10" (or, with the ".dnd" form, "39126Q10.dnd"), the
// number without leading zeros. nullopt when the argument is not of that form.
std::optional<QString> exercise_name(const QString &argument, bool dnd_form);

// The definition file of an exercise inside the program folder.
QString exercise_file(const QString &program_folder, const QString &name);

} // namespace kerav::dnd
