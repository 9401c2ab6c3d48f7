/*
 * Builds the lab's dialog from its fields and keeps four hashes keyed by field id: the button
 * group, check box or line edit that holds each value, and, in rows_, the widgets enabled and
 * disabled with it. value, set_value and values read and write the widgets through those hashes.
 * update_enabled reruns the "enabled_when" rules whenever a choice or check changes. Both the
 * interactive path (done) and the script path (run_script) grade through check_forms, lab_is_right
 * and write, and written_ allows at most one attempt at the result file.
 */
#include "LabDialog.h"

#include "ProblemWindow.h"
#include "ToolCommon.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kerav::dlg {

LabDialog::LabDialog(const Lab &lab, const QString &result_file, QWidget *parent)
    : QDialog(parent), lab_(lab), result_file_(result_file)
{
    setWindowTitle(lab.title);
    auto *task_box = new QGroupBox(QStringLiteral("Task"));
    auto *task = new QLabel(lab.task);
    task->setObjectName(QStringLiteral("task"));
    task->setTextFormat(Qt::PlainText);
    task->setWordWrap(true);
    (new QVBoxLayout(task_box))->addWidget(task);

    auto *settings = new QGroupBox(QStringLiteral("Settings"));
    auto *form = new QFormLayout(settings);
    for (const Field &f : lab.fields) {
        switch (f.type) {
        case Field::Type::choice: {
            // A QButtonGroup is exclusive by default, so at most one radio is checked. Each radio
            // carries its option value as a property, which value and set_value read.
            auto *group = new QButtonGroup(this);
            auto *box = new QWidget;
            auto *column = new QVBoxLayout(box);
            column->setContentsMargins(0, 0, 0, 0);
            for (const auto &[value, label] : f.options) {
                auto *radio = new QRadioButton(label);
                radio->setProperty("value", value);
                // The parser requires initial to be an option value, so the matching radio starts
                // checked.
                radio->setChecked(value == f.initial);
                group->addButton(radio);
                column->addWidget(radio);
            }
            connect(group, &QButtonGroup::buttonToggled, this, &LabDialog::update_enabled);
            choices_.insert(f.id, group);
            rows_.insert(f.id, box);
            form->addRow(f.label, box);
            break;
        }
        case Field::Type::check: {
            // The check box shows the label itself and is added as a full-width row, so it has no
            // separate label to enable.
            auto *check = new QCheckBox(f.label);
            check->setChecked(f.initial == QLatin1String("on"));
            connect(check, &QCheckBox::toggled, this, &LabDialog::update_enabled);
            checks_.insert(f.id, check);
            rows_.insert(f.id, check);
            form->addRow(check);
            break;
        }
        default: {
            auto *edit = new QLineEdit(f.initial);
            edit->setMaxLength(f.type == Field::Type::text ? 60 : 15);
            if (f.type != Field::Type::text)
                edit->setPlaceholderText(QStringLiteral("0.0.0.0"));
            edits_.insert(f.id, edit);
            rows_.insert(f.id, edit);
            form->addRow(f.label, edit);
            // The form's label is stored under "id:label" so that update_enabled can grey it out
            // along with the edit.
            if (auto *label = form->labelForField(edit))
                rows_.insert(f.id + QStringLiteral(":label"), label);
            break;
        }
        }
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *main = new QVBoxLayout(this);
    main->addWidget(task_box);
    main->addWidget(settings, 1);
    main->addWidget(buttons);
    // Applies the "enabled_when" rules to the initial values before the dialog is shown.
    update_enabled();
    resize(560, sizeHint().height());
}

QString LabDialog::value(const Field &f) const
{
    // Each field id sits in exactly one of choices_, checks_ and edits_, so the last lookup finds
    // an edit.
    if (const QButtonGroup *group = choices_.value(f.id)) {
        const QAbstractButton *checked = group->checkedButton();
        // With no radio checked, the value is empty.
        return checked ? checked->property("value").toString() : QString();
    }
    if (const QCheckBox *check = checks_.value(f.id))
        return check->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    return edits_.value(f.id)->text();
}

Values LabDialog::values() const
{
    Values out;
    for (const Field &f : lab_.fields)
        out.append({f.id, rows_.value(f.id)->isEnabled() ? value(f) : QString()});
    return out;
}

void LabDialog::update_enabled()
{
    for (const Field &f : lab_.fields) {
        if (f.enabled_field.isEmpty())
            continue;
        const Field *when = lab_.field(f.enabled_field);
        // Fields are visited in lab order and enabled_field names an earlier field, so its enabled
        // state is already up to date. A field is on only if its controller is itself enabled and
        // holds the value, so in a chain where A controls B and B controls C, C turns off whenever
        // A turns B off.
        const bool on = rows_.value(when->id)->isEnabled() && value(*when) == f.enabled_value;
        rows_.value(f.id)->setEnabled(on);
        if (QWidget *label = rows_.value(f.id + QStringLiteral(":label")))
            label->setEnabled(on);
    }
}

bool LabDialog::set_value(const Field &f, const QString &v)
{
    if (QButtonGroup *group = choices_.value(f.id)) {
        // A value that matches no option leaves the selection unchanged and reports failure.
        for (QAbstractButton *b : group->buttons()) {
            if (b->property("value").toString() == v) {
                b->setChecked(true);
                return true;
            }
        }
        return false;
    }
    if (QCheckBox *check = checks_.value(f.id)) {
        // Only "on" and "off" are accepted, as in the lab file.
        if (v != QLatin1String("on") && v != QLatin1String("off"))
            return false;
        check->setChecked(v == QLatin1String("on"));
        return true;
    }
    // Enabled state is not consulted, so a disabled field can be set, but values still reports it
    // empty.
    edits_.value(f.id)->setText(v);
    return true;
}

QString LabDialog::check_forms()
{
    for (const Field &f : lab_.fields) {
        QLineEdit *edit = edits_.value(f.id);
        // Disabled edits are skipped: their text is reported as empty, so its form does not
        // matter.
        if (!edit || !edit->isEnabled())
            continue;
        const QString why = malformed(f, edit->text());
        if (!why.isEmpty()) {
            edit->setFocus();
            edit->selectAll();
            return f.label + QLatin1Char(' ') + why;
        }
    }
    return QString();
}

bool LabDialog::write(bool right)
{
    // written_ is set before the attempt, so a later call neither writes again nor reports an
    // earlier failure; only the first verdict can reach the file.
    if (written_)
        return true;
    written_ = true;
    QString error;
    if (tool::write_result(result_file_, right, &error))
        return true;
    tool::show_warning(this, windowTitle(),
                       QStringLiteral("Your settings could not be saved, so the lab will count as not done.\n") + error);
    return false;
}

void LabDialog::done(int r)
{
    // OK with a malformed value returns without calling QDialog::done, which keeps the dialog open
    // and written_ unset, so a corrected OK can still write.
    if (r == QDialog::Accepted) {
        const QString problem = check_forms();
        if (!problem.isEmpty()) {
            tool::show_warning(this, windowTitle(), problem);
            return;
        }
        write(lab_is_right(lab_, values()));
    } else {
        // Cancel, Esc and the close box all arrive here with Rejected and write a failed result.
        write(false);
    }
    QDialog::done(r);
}

int LabDialog::run_script(const QStringList &lines)
{
    for (int n = 0; n < lines.size(); ++n) {
        // n counts every line, blank and comment lines too, so messages give the line number in
        // the file.
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        auto fail = [&](const QString &why) {
            tool::print_error(QStringLiteral("script line %1: %2").arg(n + 1).arg(why));
            return int(tool::exit_script_failed);
        };
        const QString command = line.section(QLatin1Char(' '), 0, 0);
        if (command == QLatin1String("set")) {
            const QString id = line.section(QLatin1Char(' '), 1, 1, QString::SectionSkipEmpty);
            const QString v = line.section(QLatin1Char(' '), 2, -1, QString::SectionSkipEmpty);
            const Field *f = lab_.field(id);
            if (!f)
                return fail(QStringLiteral("no field \"%1\"").arg(id));
            if (!set_value(*f, v))
                return fail(QStringLiteral("\"%1\" cannot take the value \"%2\"").arg(id, v));
        } else if (command == QLatin1String("cancel") && line == command) {
            return write(false) ? tool::exit_ok : tool::exit_problem;
        } else if (command == QLatin1String("ok") && line == command) {
            // Lines after "ok" are not read, and a script that ends without "ok" is graded as if
            // it had one.
            break;
        } else {
            return fail(QStringLiteral("unknown command \"%1\"").arg(line));
        }
    }
    const QString problem = check_forms();
    if (!problem.isEmpty()) {
        tool::print_error(problem);
        return tool::exit_script_failed;
    }
    // exit_problem means the verdict could not be written; the reason went through show_warning.
    return write(lab_is_right(lab_, values())) ? tool::exit_ok : tool::exit_problem;
}

} // namespace kerav::dlg
