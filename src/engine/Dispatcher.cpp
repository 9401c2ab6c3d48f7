/*
 * Routes the command line to a question bank. The command line is trimmed and stripped of
 * lower-case "a" and "p" to form a test id. That id is looked up in bank_routes in order, and a
 * match leads to its module only when the module is listed among the built banks.
 * select_question_bank then loads that bank, or shows a message and ends the program.
 */
#include "Dispatcher.h"
#include "rules/BankLoader.h"
#include "Program.h"

#include <built_banks.h>

namespace kerav {

const BankRoute bank_routes[5] = {
    {"41392", "private1"},
    {"41507", "Vantor_basic1"},
    {"43749", "Vantor_agent"},
    {"43852", "QV_CUE_1"},
    {"43857", "QV_ADMIN_1"},
};

QString test_id_from_command_line(const QString &command_line)
{
    QString id = vb::trim(command_line);
    // Only lower-case letters are removed: " a41392p " gives "41392", but "A41392" keeps its "A"
    // and matches no route.
    id.remove(QLatin1Char('a'), Qt::CaseSensitive);
    id.remove(QLatin1Char('p'), Qt::CaseSensitive);
    return id;
}

bool bank_is_built(const QString &module)
{
    for (const char *built : built_bank_modules)
        if (module == QLatin1String(built))
            return true;
    return false;
}

QString bank_module_for(const QString &command_line) { return bank_module_for(command_line, bank_is_built); }

QString bank_module_for(const QString &command_line, const std::function<bool(const QString &module)> &is_built)
{
    const QString id = test_id_from_command_line(command_line);
    for (const BankRoute &route : bank_routes)
        if (id == QLatin1String(route.test_id))
            return is_built(QLatin1String(route.module)) ? QLatin1String(route.module) : QString();
    return QString();
}

void select_question_bank(Program &program)
{
    State &s = program.state();
    s.data_file_name = QStringLiteral("qv.dat");
    // "qv.dat" becomes "qv/", so media_folder is app_dir followed by "qv/".
    s.media_folder = s.app_dir + QString(s.data_file_name).replace(QStringLiteral(".dat"), QStringLiteral("/"));
    const QString module = bank_module_for(program.command_line());
    if (!module.isEmpty()) {
        load_bank(s, bank_data(module));
        return;
    }
    program.msgbox(QStringLiteral("Please Use the Shortcuts on the Start Menu to run the Practice tests."), 0,
                   QStringLiteral("Kerav Practice Tests"));
    // Without a routed bank, the program ends with code 0 right after the message.
    program.platform().ender->end_now(0);
}

} // namespace kerav
