#include "DndMain.h"

#include "DndWindow.h"
#include "ProblemWindow.h"
#include "ToolCommon.h"

#include <QApplication>

namespace kerav::dnd {

int run_dnd_program(int argc, char **argv, const DndProgram &program)
{
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    QApplication::setApplicationName(program.name);
    const tool::Options options = tool::read_options(argc, argv);
    const bool script_mode = options.script_mode;
    const QString title = QStringLiteral("Drag and Drop");
    auto problem = [&](const QString &message) { return tool::show_problem(title, message, script_mode); };

    if (!options.error.isEmpty())
        return problem(options.error);
    const QString argument = options.arguments.join(QLatin1Char(' ')).trimmed();
    if (argument.isEmpty())
        return problem(QStringLiteral("No exercise was named. The practice test starts this program with the name of "
                                      "an exercise, for example %1.").arg(program.example));
    const auto name = exercise_name(argument, program.dnd_form);
    if (!name)
        return problem(QStringLiteral("\"%1\" does not name an exercise. An exercise is named by the test number, the "
                                      "letter Q and the exercise number, for example %2.")
                           .arg(tool::shown_argument(argument), program.example));

    const QString file = exercise_file(tool::program_folder(), *name);
    QString error;
    const auto bytes = tool::read_small_file(file, 256 * 1024, &error);
    if (!bytes)
        return problem(QStringLiteral("Exercise %1 is not installed. %2").arg(*name, error));
    const auto exercise = parse_exercise(*bytes, *name, &error);
    if (!exercise)
        return problem(QStringLiteral("Exercise %1 cannot be shown: its file %2 is damaged: %3").arg(*name, file, error));

    DndWindow window(*exercise, program.result_file);
    if (script_mode) {
        const auto lines = tool::read_script(options.script_file, &error);
        if (!lines)
            return problem(error);
        if (!window.run_script(*lines))
            return tool::exit_script_failed;
        return window.finish() ? tool::exit_ok : tool::exit_problem;
    }
    window.show();
    return QApplication::exec();
}

} // namespace kerav::dnd
