#include "Exercises.h"
#include "ErrorLog.h"
#include "rules/Grading.h"
#include "Program.h"

#include "platform/Files.h"

#include <QFileInfo>

namespace kerav {

namespace {

const QString module_label = QStringLiteral("quest3");

// Removes an exchange file; a failure raises the error that the caller's trap logs.
void remove_exchange_file(const QString &name)
{
    if (!files::remove(name))
        throw VbError::path_access();
}

// Writes an exchange file anew, whole or not at all.
void write_exchange_file(const QString &name, const QString &text)
{
    const files::Written w = files::replace(name, text.toUtf8());
    if (!w.ok())
        throw VbError(75, QStringLiteral("Path/File access error: ") + w.reason);
}

} // namespace

QString exchange_file(const QString &name) { return name.isEmpty() ? files::write_folder() : files::path_in_write_folder(name); }

QString read_ini(const QString &section, const QString &key, const QString &file)
{
    // The lookup's buffer holds 60 characters with its terminating NUL: at most 59 come back.
    QString v = read_ini_value(file, section, key, QString(), exercise::ini_value_cap + 1);
    const qsizetype nul = v.indexOf(QChar(0));
    if (nul >= 0)
        v.truncate(nul);
    return vb::trim(v);
}

QString read_out_ini(const QString &section, const QString &key)
{
    return read_ini(section, key, exchange_file(QStringLiteral("out.ini")));
}

void Exercises::prepare(const exercise::Kind &kind, const question_record &q, Trap &t)
{
    const QString result = QLatin1String(kind.result_file);
    if (kind.device_inputs) {
        t.step([&] { remove_exchange_file(QLatin1String(exercise::hint_file)); });
        t.step([&] { write_exchange_file(QLatin1String(exercise::task_file), exercise::task_text(q.question_text)); });
        t.step([&] {
            if (const auto hint = exercise::hint_text(q.clue))
                write_exchange_file(QLatin1String(exercise::hint_file), *hint);
        });
        t.step([&] {
            QStringList answers;
            for (int i = 1; i <= 6; ++i)
                answers << q.answers[i];
            write_exchange_file(QLatin1String(exercise::answers_file), exercise::answers_text(answers));
        });
    }
    t.step([&] { remove_exchange_file(result); });
}

bool Exercises::program_running()
{
    return handle_ != 0 && program_.platform().programs->running(handle_);
}

void Exercises::launch(const exercise::Kind &kind, const question_record &q, QWidget *owner)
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
    const QString path = program_.app_dir() + command->program;
    const QString folder = exchange_file(QString());
    // What an earlier run of any program left is not this run's result.
    guarded([&] { remove_exchange_file(QLatin1String(kind.result_file)); });
    QString reason;
    const int handle = program_.platform().programs->start(path, command->arguments, folder, reason);
    if (handle == 0) {
        const bool missing = !QFileInfo::exists(path);
        start_failed(kind, path, missing ? 53 : 5, (missing ? QStringLiteral("File not found") : QStringLiteral("Cannot start the program")) + QStringLiteral(": ") + reason,
                     owner);
        return;
    }
    handle_ = handle;
    command_ = *command;
    launched_ = true;
}

void Exercises::start_failed(const exercise::Kind &kind, const QString &what, int number, const QString &description, QWidget *owner)
{
    log_error(program_, QLatin1String(kind.launch_label ? kind.launch_label : "launch_exercise()"), module_label, number, description);
    program_.msgbox(QStringLiteral("The exercise program could not be started:\n") + what + QStringLiteral("\n\nThe error has been written to the error log."),
                    mb::Exclamation, QString(), owner);
}

bool Exercises::hold_next(QWidget *owner)
{
    if (!program_running())
        return false;
    program_.msgbox(QStringLiteral("The exercise program is still open. Finish the exercise and close the program, then press Next."),
                    mb::Information, QString(), owner);
    program_.platform().programs->bring_forward(handle_);
    return true;
}

Integer Exercises::grade(const exercise::Kind &kind, const question_record &q)
{
    const QString file = exchange_file(QLatin1String(kind.result_file));
    Integer grade = 99;
    if (launched_ && QFileInfo::exists(file)) {
        // The device simulator reports its settings in out.ini.
        if (kind.grading == exercise::Grading::DeviceSettings)
            grade = grading::grade_sim_settings(q, [&](const QString &key) { return read_out_ini(QLatin1String(kind.result_section), key); });
        else
            grade = grading::grade_exercise_result(read_ini(QLatin1String(kind.result_section), QStringLiteral("result"), file));
    }
    // Graded once: no later question sees this file.
    guarded([&] { remove_exchange_file(QLatin1String(kind.result_file)); });
    return grade;
}

} // namespace kerav
