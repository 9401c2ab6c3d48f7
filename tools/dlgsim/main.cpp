/*
 * Entry point of the dialog simulator. It checks the options and the argument, splits the argument
 * into a test id and a lab file name, reads and parses the lab from the program's "labs" folder,
 * and checks that the lab belongs to the named test. Every failure before the dialog exists leaves
 * through app.problem. The dialog then either runs the test script and returns its exit code, or
 * is shown while the event loop runs until the dialog finishes.
 */
#include "LabDialog.h"
#include "Placement.h"
#include "ToolApplication.h"

#include <QFileInfo>

using namespace kerav;

// The dialog simulator: "dlgsim 39126Qnet-a.lab" opens the lab file of that name in the "labs"
// folder beside the program; the verdict goes to Sims/OUT.ini under the current folder.
int main(int argc, char *argv[])
{
    tool::ToolApplication app(argc, argv, QStringLiteral("dlgsim"), QStringLiteral("Dialog Simulator"));
    if (!app.options().error.isEmpty())
        return app.problem(app.options().error);
    const QString argument = app.argument();
    if (argument.isEmpty())
        return app.problem(QStringLiteral("No lab was named. The practice test starts this program with the test number, "
                                          "the letter Q and the lab's file name, for example 39126Qnet-a.lab."));
    const auto parts = dlg::split_argument(argument);
    if (!parts)
        return app.problem(QStringLiteral("\"%1\" does not name a lab. A lab is named by the test number, the letter Q and "
                                          "the lab's file name, for example 39126Qnet-a.lab.")
                               .arg(tool::shown_argument(argument)));
    const auto &[test_id, file_name] = *parts;
    QString error;
    const QString labs = tool::program_folder() + QStringLiteral("labs/");
    QString path = labs + file_name;
    // When the name as given is missing, the lower-case spelling is tried, so "NET-A.lab" finds
    // "net-a.lab" on a case-sensitive file system.
    if (!QFileInfo::exists(path))
        path = labs + file_name.toLower();
    const auto bytes = tool::read_small_file(path, 64 * 1024, &error);
    if (!bytes)
        return app.problem(QStringLiteral("The lab %1 is not installed. %2").arg(file_name, error));
    // The lower-case name is what the lab's "lab" value must equal.
    const auto lab = dlg::parse_lab(*bytes, file_name.toLower(), &error);
    if (!lab)
        return app.problem(QStringLiteral("The lab %1 cannot be shown: its file is damaged: %2").arg(file_name, error));
    if (lab->test_id != test_id)
        return app.problem(QStringLiteral("The lab %1 belongs to test %2, not to test %3.").arg(file_name, lab->test_id, test_id));

    // A relative path, resolved against the current folder; write_ini_section makes "Sims" if it
    // is missing.
    dlg::LabDialog dialog(*lab, QStringLiteral("Sims/OUT.ini"));
    if (app.script_mode()) {
        const auto lines = tool::read_script(app.options().script_file, &error);
        if (!lines)
            return app.problem(error);
        // In script mode the dialog is never shown; run_script's result becomes the exit code.
        return dialog.run_script(*lines);
    }
    // Without this, the event loop would keep running after OK or Cancel closed the dialog.
    QObject::connect(&dialog, &QDialog::finished, qApp, &QApplication::quit);
    tool::place_window(&dialog);
    dialog.show();
    return QApplication::exec();
}
