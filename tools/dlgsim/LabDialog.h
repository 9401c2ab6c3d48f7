#pragma once
#include "Lab.h"

#include <QDialog>
#include <QHash>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace kerav::dlg {

// The lab's settings dialog. OK checks the form of what was typed (a malformed address keeps the
// dialog open), grades the settings and writes the result file; Cancel, Esc and the close box
// write a failed result. The test mode sets the fields from a script instead of the keyboard.
class LabDialog : public QDialog {
    Q_OBJECT
public:
    LabDialog(const Lab &lab, const QString &result_file, QWidget *parent = nullptr);

    // Runs a test script (see README.md) and returns the exit code: exit_script_failed, with the
    // reason on stderr, when a line cannot be carried out or OK finds a malformed value (the result
    // file is then not written).
    int run_script(const QStringList &lines);
    void done(int r) override;

private:
    QString value(const Field &f) const;
    Values values() const;
    void update_enabled();
    bool set_value(const Field &f, const QString &value);
    // The first malformed value, with its field focused, or "".
    QString check_forms();
    bool write(bool right);

    Lab lab_;
    QString result_file_;
    bool written_ = false;
    QHash<QString, QButtonGroup *> choices_;
    QHash<QString, QLineEdit *> edits_;
    QHash<QString, QCheckBox *> checks_;
    QHash<QString, QWidget *> rows_;  // what is enabled and disabled with the field
};

} // namespace kerav::dlg
