#include "LabDialog.h"
#include "ProblemWindow.h"
#include "ToolCommon.h"

#include <QApplication>
#include <QFileInfo>

using namespace kerav;

// The dialog simulator: "dlgsim 39126Qnet-a.lab" opens the lab file of that name beside the
// program; the verdict goes to Sims/OUT.ini under the current folder.
int main(int argc, char *argv[])
{
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    QApplication::setApplicationName(QStringLiteral("dlgsim"));
    const tool::Options options = tool::read_options(argc, argv);
    const bool script_mode = options.script_mode;
    auto problem = [&](const QString &message) {
        return tool::show_problem(QStringLiteral("Dialog Simulator"), message, script_mode);
    };
    if (!options.error.isEmpty())
        return problem(options.error);
    const QString argument = options.arguments.join(QLatin1Char(' ')).trimmed();
    if (argument.isEmpty())
        return problem(QStringLiteral("No lab was named. The practice test starts this program with the test number, "
                                      "the letter Q and the lab's file name, for example 39126Qnet-a.lab."));
    const auto parts = dlg::split_argument(argument);
    if (!parts)
        return problem(QStringLiteral("\"%1\" does not name a lab. A lab is named by the test number, the letter Q and "
                                      "the lab's file name, for example 39126Qnet-a.lab.")
                           .arg(tool::shown_argument(argument)));
    const auto &[test_id, file_name] = *parts;
    QString error;
    QString path = tool::program_folder() + file_name;
    if (!QFileInfo::exists(path))
        path = tool::program_folder() + file_name.toLower();
    const auto bytes = tool::read_small_file(path, 64 * 1024, &error);
    if (!bytes)
        return problem(QStringLiteral("The lab %1 is not installed. %2").arg(file_name, error));
    const auto lab = dlg::parse_lab(*bytes, file_name.toLower(), &error);
    if (!lab)
        return problem(QStringLiteral("The lab %1 cannot be shown: its file is damaged: %2").arg(file_name, error));
    if (lab->test_id != test_id)
        return problem(QStringLiteral("The lab %1 belongs to test %2, not to test %3.").arg(file_name, lab->test_id, test_id));

    dlg::LabDialog dialog(*lab, QStringLiteral("Sims/OUT.ini"));
    if (script_mode) {
        const auto lines = tool::read_script(options.script_file, &error);
        if (!lines)
            return problem(error);
        return dialog.run_script(*lines);
    }
    QObject::connect(&dialog, &QDialog::finished, &app, &QApplication::quit);
    dialog.show();
    return QApplication::exec();
}
