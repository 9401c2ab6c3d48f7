#pragma once
#include <QString>
#include <functional>

namespace kerav {

class Program;

struct BankRoute {
    const char *test_id;
    const char *module;
};
// The test ids the program answers to, in the order they are tried. A route leads somewhere only
// when its bank is built into the program (bank_is_built).
extern const BankRoute bank_routes[5];
// Whether a bank module's data is built into the program (a bank still being written is not).
bool bank_is_built(const QString &module);

// The test id that a command line names: trimmed, then every lower-case "a" and "p" removed.
QString test_id_from_command_line(const QString &command_line);
// The bank module that a command line's test id routes to; empty when it names none, or a bank that
// is not built into the program (is_built, bank_is_built by default).
QString bank_module_for(const QString &command_line);
QString bank_module_for(const QString &command_line, const std::function<bool(const QString &module)> &is_built);
// Sets the data-file name and the media folder, then loads the bank the command line names, or
// tells the user to use the shortcuts and ends the program.
void select_question_bank(Program &program);

} // namespace kerav
