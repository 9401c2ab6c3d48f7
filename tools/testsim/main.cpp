#include "SimText.h"
#include "SimWindow.h"
#include "Placement.h"
#include "ToolApplication.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>

using namespace kerav;

namespace {

constexpr qint64 text_cap = 64 * 1024;

// The lab named by the argument: its commands, or an empty list and a note for a blank device.
QStringList lab_lines(const QString &name, QString *status)
{
    static const QRegularExpression plain_name(QStringLiteral("^[A-Za-z0-9_-]{1,32}$"));
    if (name.isEmpty()) {
        *status = QStringLiteral("A blank device.");
        return {};
    }
    QString error;
    const auto bytes = plain_name.match(name).hasMatch()
                           ? tool::read_small_file(tool::program_folder() + QStringLiteral("labs/") + name.toLower() +
                                                       QStringLiteral(".lab"),
                                                   text_cap, &error)
                           : std::nullopt;
    if (!bytes) {
        *status = QStringLiteral("There is no lab named \"%1\"; the device starts blank.").arg(name.left(40));
        return {};
    }
    *status = QStringLiteral("Lab: %1").arg(name.toLower());
    return tool::decode_text(*bytes).split(QLatin1Char('\n'));
}

} // namespace

// The device simulator: "testsim [lab]" in the exchange folder, which holds sim.txt (the task) and
// sim_showme.txt (a worked session). The device's settings go to out.ini there when it closes.
int main(int argc, char *argv[])
{
    tool::ToolApplication app(argc, argv, QStringLiteral("testsim"), QStringLiteral("Device Simulator"));
    if (!app.options().error.isEmpty())
        return app.problem(app.options().error);

    sim::SimSetup setup;
    setup.result_file = QStringLiteral("out.ini");
    setup.lab = lab_lines(app.argument(), &setup.status);
    QString error;
    // The exchange files are read only as plain files of the current folder, never through a link.
    const auto task = tool::read_exchange_file(QStringLiteral("sim.txt"), text_cap, &error);
    setup.task = task ? sim::task_text(tool::decode_text(*task)) : QString();
    if (const QFileInfo file(QStringLiteral("sim.txt")); !task && (file.exists() || file.isSymLink()))
        setup.task = QStringLiteral("The task cannot be shown. ") + error;
    if (setup.task.isEmpty())
        setup.task = QStringLiteral("No task was given. Configure the device as you like; its settings are saved "
                                    "when the simulator closes.");
    if (const auto hint = tool::read_exchange_file(QStringLiteral("sim_showme.txt"), text_cap, &error))
        setup.hint = tool::decode_text(*hint).trimmed();

    sim::SimWindow window(setup);
    if (!app.script_mode()) {
        tool::place_window(&window);
        window.show();
        return QApplication::exec();
    }

    // The test mode: each script line is typed and Enter pressed, except after a line that ends
    // in "?" (the help shows and the typed text stays at the prompt, as at the keyboard).
    if (!window.lab_error().isEmpty())
        tool::print_error(QStringLiteral("lab: ") + window.lab_error());
    const auto lines = tool::read_script(app.options().script_file, &error);
    if (!lines)
        return app.problem(error);
    for (const QString &line : *lines) {
        window.console().type_text(line);
        if (!line.endsWith(QLatin1Char('?')))
            window.console().press_enter();
    }
    if (app.options().transcript) {
        std::fputs(window.console().transcript().toUtf8().constData(), stdout);
        std::fflush(stdout);
    }
    error = window.save();
    if (!error.isEmpty()) {
        tool::print_error(error);
        return tool::exit_problem;
    }
    return tool::exit_ok;
}
