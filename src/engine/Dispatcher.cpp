#include "Dispatcher.h"
#include "BankLoader.h"
#include "Program.h"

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
    id.remove(QLatin1Char('a'), Qt::CaseSensitive);
    id.remove(QLatin1Char('p'), Qt::CaseSensitive);
    return id;
}

void select_question_bank(Program &program)
{
    State &s = program.state();
    s.data_file_name = QStringLiteral("qv.dat");
    const QString id = test_id_from_command_line(program.command_line());
    s.media_folder = s.app_dir + QString(s.data_file_name).replace(QStringLiteral(".dat"), QStringLiteral("/"));
    for (const BankRoute &route : bank_routes) {
        if (id == QLatin1String(route.test_id)) {
            load_bank(s, bank_data(QLatin1String(route.module)));
            return;
        }
    }
    program.msgbox(QStringLiteral("Please Use the Shortcuts on the Start Menu to run the Practice tests."), 0,
                   QStringLiteral("Kerav Practice Tests"));
    program.platform().ender->end_now(0);
}

} // namespace kerav
