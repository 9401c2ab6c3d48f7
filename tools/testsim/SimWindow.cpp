/*
 * Builds the simulator window around one device. The constructor runs the lab's commands through
 * the session before any widget exists, hooks the session's save to save(), and lays out the task,
 * console and buttons. save() writes the device's settings, filtered and ordered by the embedded
 * vocabulary, into one INI section of the result file. The Save button, the session hook and
 * closing the window all go through it.
 */
#include "SimWindow.h"

#include "ProblemWindow.h"
#include "ToolCommon.h"
#include "Vocabulary.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kerav::sim {

SimWindow::SimWindow(const SimSetup &setup, QWidget *parent) : QWidget(parent), setup_(setup)
{
    setWindowTitle(QStringLiteral("Device Simulator"));
    QString status = setup.status;
    if (!setup.lab.isEmpty()) {
        // A non-empty result is the reason the lab failed; it is kept for lab_error() and replaces
        // the status line.
        lab_error_ = session_.run_lab(setup.lab);
        if (!lab_error_.isEmpty()) {
            // Replaces the device with a default-constructed one, dropping whatever the lab's
            // commands set before failing.
            device_ = Device{};
            status = QStringLiteral("The lab could not be set up (%1); the device starts blank.").arg(lab_error_);
        }
    }
    // Lets the session trigger the same save as the Save button; the result is the error text,
    // empty on success.
    session_.save = [this] { return save(); };

    auto *task_box = new QGroupBox(QStringLiteral("Task"));
    auto *task = new QLabel(setup.task);
    task->setObjectName(QStringLiteral("task"));
    // Plain text, so markup left in the task is shown as it stands.
    task->setTextFormat(Qt::PlainText);
    task->setWordWrap(true);
    task->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *task_layout = new QVBoxLayout(task_box);
    task_layout->addWidget(task);

    console_ = new Console(session_);
    status_ = new QLabel(status);
    status_->setObjectName(QStringLiteral("status"));
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);

    auto *show_me = new QPushButton(QStringLiteral("Show &Me"));
    // Disabled when there is no transcript, since the dialog would only show an empty page.
    show_me->setEnabled(!setup.hint.isEmpty());
    show_me->setToolTip(setup.hint.isEmpty() ? QStringLiteral("There is no worked answer for this task.")
                                             : QStringLiteral("Show a console session that solves the task."));
    auto *save_button = new QPushButton(QStringLiteral("&Save"));
    save_button->setToolTip(QStringLiteral("Save the device's settings for grading now (closing also saves them)."));
    auto *exit_button = new QPushButton(QStringLiteral("E&xit"));
    for (QPushButton *b : {show_me, save_button, exit_button})
        b->setFocusPolicy(Qt::TabFocus);  // the console keeps the keyboard
    connect(show_me, &QPushButton::clicked, this, &SimWindow::show_hint);
    connect(save_button, &QPushButton::clicked, this, [this] {
        const QString error = save();
        if (error.isEmpty())
            status_->setText(QStringLiteral("Settings saved."));
        else
            tool::show_warning(this, windowTitle(), QStringLiteral("The settings could not be saved.\n") + error);
        // Returns the keyboard to the console after the warning dialog, if one was shown.
        console_->setFocus();
    });
    connect(exit_button, &QPushButton::clicked, this, &QWidget::close);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1);
    bottom->addWidget(show_me);
    bottom->addWidget(save_button);
    bottom->addWidget(exit_button);
    auto *main = new QVBoxLayout(this);
    main->addWidget(task_box);
    main->addWidget(console_, 1);
    main->addLayout(bottom);
    resize(860, 640);
    console_->setFocus();
}

// Fails only when the INI section cannot be written; keys the vocabulary rejects are left out by
// report() with a warning, not reported here.
QString SimWindow::save()
{
    QString error;
    const Vocabulary &v = Vocabulary::embedded();
    if (!tool::write_ini_section(setup_.result_file, v.section(), v.report(device_.settings()), &error))
        return error;
    return QString();
}

void SimWindow::show_hint()
{
    // Modal and on the stack: exec() blocks until Close, and the dialog and its child widgets are
    // destroyed when the method returns.
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Show Me"));
    auto *text = new QPlainTextEdit(setup_.hint);
    text->setReadOnly(true);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(11);
    text->setFont(mono);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    dialog.resize(620, 420);
    dialog.exec();
    console_->setFocus();
}

void SimWindow::closeEvent(QCloseEvent *e)
{
    const QString error = save();
    if (!error.isEmpty()) {
        tool::show_warning(this, windowTitle(),
                           QStringLiteral("The settings could not be saved, so the task will count as not done.\n") + error);
    }
    // Accepted even when saving failed, so the window always closes; the user is only warned that
    // the task will count as not done.
    e->accept();
}

} // namespace kerav::sim
