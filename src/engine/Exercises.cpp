#include "Exercises.h"
#include "ErrorLog.h"
#include "rules/FileErrors.h"
#include "rules/Grading.h"
#include "Program.h"

#include "platform/ExerciseEnvironment.h"
#include "platform/Files.h"

#include <QFileInfo>
#include <QWidget>

namespace kerav {

namespace {

const QString module_label = QStringLiteral("quest3");

// The error of an exchange file that could not be written or removed, raised for the caller's trap
// to log: its number says the cause, its text which file and the system's words.
void raise_unless_done(const files::Written &w)
{
    if (w.ok())
        return;
    VbError e = write_error(w.failure);
    e.description += QStringLiteral(": ") + w.path + QStringLiteral(" (") + w.reason + QLatin1Char(')');
    throw e;
}

void remove_exchange_file(const QString &name) { raise_unless_done(files::remove(name)); }

// Writes an exchange file anew, whole or not at all.
void write_exchange_file(const QString &name, const QString &text) { raise_unless_done(files::replace(name, text.toUtf8())); }

// The device simulator's input files for a question, in the order they are written: its task, its
// hint when it has one (an old hint is removed first), and its expected settings, one per line.
QList<std::pair<QString, QString>> device_inputs(const question_record &q)
{
    QList<std::pair<QString, QString>> inputs{{QLatin1String(exercise::task_file), exercise::task_text(q.question_text)}};
    if (const auto hint = exercise::hint_text(q.clue))
        inputs.append({QLatin1String(exercise::hint_file), *hint});
    QStringList answers;
    for (int i = 1; i <= 6; ++i)
        answers << q.answers[i];
    inputs.append({QLatin1String(exercise::answers_file), exercise::answers_text(answers)});
    return inputs;
}

// Writes the device simulator's input files anew; "" when done, else the file and the reason.
QString write_device_inputs(const question_record &q)
{
    if (const files::Written removed = files::remove(QLatin1String(exercise::hint_file)); !removed.ok())
        return removed.path + QLatin1Char('\n') + removed.reason;
    for (const auto &[name, text] : device_inputs(q)) {
        const files::Written w = files::replace(name, text.toUtf8());
        if (!w.ok())
            return w.path + QLatin1Char('\n') + w.reason;
    }
    return QString();
}

// A value of a result file as the grading sees it: the lookup's buffer holds 60 characters with
// its terminating NUL, so at most 59 come back, cut at a NUL and trimmed.
QString as_read(QString v)
{
    const qsizetype nul = v.indexOf(QChar(0));
    if (nul >= 0)
        v.truncate(nul);
    return vb::trim(v);
}

} // namespace

QString exchange_file(const QString &name) { return name.isEmpty() ? files::write_folder() : files::path_in_write_folder(name); }

void Exercises::prepare(const exercise::Kind &kind, const question_record &q, Trap &t)
{
    const QString result = QLatin1String(kind.result_file);
    if (kind.device_inputs) {
        t.step([&] { remove_exchange_file(QLatin1String(exercise::hint_file)); });
        for (const auto &[name, text] : device_inputs(q))
            t.step([&] { write_exchange_file(name, text); });
    }
    t.step([&] { remove_exchange_file(result); });
}

bool Exercises::program_running()
{
    return handle_ != 0 && program_.platform().programs->running(handle_);
}

void Exercises::launch(const exercise::Kind &kind, const question_record &q, QWidget *owner, const QRect &keep_visible)
{
    const State &s = program_.state();
    const auto command = exercise::command_for(kind, s.test_id, q.answers[1], q.exhibits[2]);
    // One exercise program at a time: they share the exchange folder and two of them one result file.
    if (program_running()) {
        if (!command || *command != command_)
            program_.msgbox(QStringLiteral("Another exercise is still open in its program. Finish it and close its window first."),
                            mb::Information, QString(), owner);
        program_.platform().programs->bring_forward(handle_);
        return;
    }
    if (!command) {
        // A lab named by a text file starts nothing; a command of the bank that names none of the
        // exercise programs is refused.
        if (kind.argument == exercise::Argument::Command)
            start_failed(kind, vb::trim(q.exhibits[2]), 5, QStringLiteral("Not an exercise program: ") + vb::trim(q.exhibits[2]), owner);
        return;
    }
    // What an earlier run of any program left is not this run's result. When it cannot go (a
    // read-only folder, a linked folder), no result of this run could be told from it.
    if (const files::Written removed = files::remove(QLatin1String(kind.result_file)); !removed.ok()) {
        refuse(QStringLiteral("An earlier result of this exercise cannot be removed:\n%1\n%2.").arg(removed.path, removed.reason), owner);
        return;
    }
    // The device simulator must not show the task of another question.
    if (kind.device_inputs) {
        const QString failed = write_device_inputs(q);
        if (!failed.isEmpty()) {
            refuse(QStringLiteral("The device simulator's task cannot be written:\n%1.").arg(failed), owner);
            return;
        }
    }
    const QString path = program_.app_dir() + command->program;
    const QString folder = exchange_file(QString());
    // The program opens its window beside the test window, or at least off its Launch, Back and
    // Next. It is told so in its own environment (ours is shared with the web engine's threads);
    // a window not on show tells nothing, and whatever ours holds under those names is not passed on.
    const QWidget *window = owner ? owner->window() : nullptr;
    const bool on_show = window && window->isVisible();
    const ProgramRunner::Environment environment{
        {QLatin1String(exercise_env::test_window_variable), on_show ? exercise_env::rect_text(window->frameGeometry()) : QString()},
        {QLatin1String(exercise_env::keep_visible_variable),
         on_show && keep_visible.isValid() ? exercise_env::rect_text(keep_visible) : QString()}};
    QString error;
    const int handle = program_.platform().programs->start(path, command->arguments, folder, environment, error);
    if (handle == 0) {
        const bool missing = !QFileInfo::exists(path);
        start_failed(kind, path, missing ? 53 : 5, (missing ? QStringLiteral("File not found") : QStringLiteral("Cannot start the program")) + QStringLiteral(": ") + error,
                     owner);
        return;
    }
    handle_ = handle;
    command_ = *command;
    launched_ = true;
}

void Exercises::refuse(const QString &why, QWidget *owner)
{
    refused_ = true;
    program_.msgbox(why + QStringLiteral("\n\nThe exercise program was not started, so this question will count as not answered right."),
                    mb::Exclamation, QString(), owner);
}

void Exercises::start_failed(const exercise::Kind &kind, const QString &what, int number, const QString &description, QWidget *owner)
{
    log_error(program_, QLatin1String(kind.launch_label ? kind.launch_label : "launch_exercise()"), module_label, number, description);
    program_.msgbox(QStringLiteral("The exercise program could not be started:\n") + what + QStringLiteral("\n\nThe error has been written to the error log."),
                    mb::Exclamation, QString(), owner);
}

bool Exercises::hold(Held what, QWidget *owner)
{
    if (!program_running())
        return false;
    const QString then = what == Held::Next ? QStringLiteral("press Next")
                         : what == Held::Back ? QStringLiteral("press Back")
                                              : QStringLiteral("choose End and Grade This Quiz");
    program_.msgbox(QStringLiteral("The exercise program is still open. Finish the exercise and close the program, then %1.").arg(then),
                    mb::Information, QString(), owner);
    program_.platform().programs->bring_forward(handle_);
    return true;
}

Integer Exercises::grade(const exercise::Kind &kind, const question_record &q, Integer previous_result, QWidget *owner)
{
    const QString name = QLatin1String(kind.result_file);
    // Seen again (Back) and left without launching its program: the grade it was given stands,
    // since the result that gave it was removed once graded.
    if (!launched_ && !refused_ && (previous_result == 1 || previous_result == 2))
        return previous_result == 1 ? 1 : 99;
    Integer grade = 99;
    if (launched_) {
        const files::Probe probe = files::probe_in_write_folder(name);
        if (probe.entry == files::Entry::Regular) {
            // Read once, through no link (the name cannot be swapped for one between the look
            // and the read), and looked up in what was read.
            const QByteArray text = files::read_in_write_folder(name);
            auto value = [&](const QString &key) {
                return as_read(ini_value_in(text, QLatin1String(kind.result_section), key, QString(), exercise::ini_value_cap + 1));
            };
            // The device simulator reports its settings in out.ini.
            if (kind.grading == exercise::Grading::DeviceSettings)
                grade = grading::grade_sim_settings(q, value);
            else
                grade = grading::grade_exercise_result(value(QStringLiteral("result")));
        } else if (probe.entry == files::Entry::Refused) {
            program_.msgbox(QStringLiteral("The result of this exercise was not read:\n%1\n%2.\n\nThe question counts as not answered right.")
                                .arg(probe.path, probe.reason),
                            mb::Exclamation, QString(), owner);
        }
    }
    // Graded once: no later question sees this file.
    guarded([&] { remove_exchange_file(name); });
    return grade;
}

} // namespace kerav
