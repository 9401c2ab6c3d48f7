/*
 * Runs one drag-and-drop program from the command line to an exit code. An option error, a missing
 * or malformed argument, an unreadable file or a definition that fails parsing each end in
 * app.problem with a message, before any window is built. Once the exercise loads, one DndWindow
 * serves both the script mode and the interactive window sized to the room.
 */
#include "DndMain.h"

#include "DndWindow.h"
#include "Placement.h"
#include "ToolApplication.h"

namespace kerav::dnd {

int run_dnd_program(int argc, char **argv, const DndProgram &program)
{
    tool::ToolApplication app(argc, argv, program.name, QStringLiteral("Drag and Drop"));
    if (!app.options().error.isEmpty())
        return app.problem(app.options().error);
    const QString argument = app.argument();
    if (argument.isEmpty())
        return app.problem(QStringLiteral("No exercise was named. The practice test starts this program with the name "
                                          "of an exercise, for example %1.").arg(program.example));
    const auto name = exercise_name(argument, program.dnd_form);
    if (!name)
        return app.problem(QStringLiteral("\"%1\" does not name an exercise. An exercise is named by the test number, the "
                                          "letter Q and the exercise number, for example %2.")
                               .arg(tool::shown_argument(argument), program.example));

    const QString file = exercise_file(tool::program_folder(), *name);
    QString error;
    // 256 KiB is the size limit passed for the definition file.
    const auto bytes = tool::read_small_file(file, 256 * 1024, &error);
    if (!bytes)
        return app.problem(QStringLiteral("Exercise %1 is not installed. %2").arg(*name, error));
    // The parsed file must name the exercise it was opened for, so the name from the argument goes
    // along.
    const auto exercise = parse_exercise(*bytes, *name, &error);
    if (!exercise)
        return app.problem(QStringLiteral("Exercise %1 cannot be shown: its file %2 is damaged: %3").arg(*name, file, error));

    DndWindow window(*exercise, program.result_file);
    if (app.script_mode()) {
        const auto lines = tool::read_script(app.options().script_file, &error);
        if (!lines)
            return app.problem(error);
        // A failed script line has its own exit code, apart from a failure to write the result.
        if (!window.run_script(*lines))
            return tool::exit_script_failed;
        // The window is never shown in script mode; finish writes the verdict directly, and a
        // failed write gives exit_problem.
        return window.finish() ? tool::exit_ok : tool::exit_problem;
    }
    tool::place_window(&window, [&window](const QSize &client) { return window.fit(client); });
    window.show();
    return QApplication::exec();
}

} // namespace kerav::dnd
