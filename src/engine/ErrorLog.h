#pragma once
#include "rules/VbError.h"

#include <QString>
#include <exception>
#include <new>

namespace kerav {

class Program;

// The handlers that log their errors, with the procedure and module labels their lines carry.
struct LogLabel {
    const char *procedure;
    const char *module;
};
namespace log_label {
inline constexpr LogLabel welcome_load{"Welcome form load()", "Welcome"};
inline constexpr LogLabel welcome_activate{"Welcome form Activate()", "Welcome"};
inline constexpr LogLabel start_quiz_click{"start_quiz_click_sub()", "Welcome"};
inline constexpr LogLabel quest_load{"quest form Load()", "quest3"};
inline constexpr LogLabel quest_activate{"quest form Activate()", "quest3"};
inline constexpr LogLabel show_quest{"show_quest()", "quest3"};
inline constexpr LogLabel timer1{"timer1_timer()", "quest3"};
inline constexpr LogLabel pick_a_quiz_load{"pick_a_quiz form load()", "pick_a_quiz"};
inline constexpr LogLabel pick_a_quiz_activate{"pick_a_quiz form Activate()", "pick_a_quiz"};
inline constexpr LogLabel security_load{"Security form load()", "sec_form"};
// The results window's module label ends with a blank, so its number stands apart.
inline constexpr LogLabel finalscore_load{"finalscore form Load()", "finalscore "};
} // namespace log_label

// Appends one line to "error.log" in the current folder. A log that cannot be written drops the
// line; logging never ends the program.
void log_error(Program &program, const QString &procedure, const QString &module, int number, const QString &description);
// The line itself, without its CR LF.
QString error_log_line(const QString &when, const QString &procedure, const QString &module, int number, const QString &description);

// The error traps of the handlers. A trapped handler runs each statement as a step: a failing step
// is logged (Mode::Log) or passed over in silence (Mode::Skip), and the handler goes on with its
// next step.
class Trap {
public:
    enum class Mode { Log, Skip };
    Trap(Program &program, QString procedure, QString module, Mode mode = Mode::Log)
        : program_(program), procedure_(std::move(procedure)), module_(std::move(module)), mode_(mode) {}
    Trap(Program &program, const LogLabel &label)
        : Trap(program, QString::fromLatin1(label.procedure), QString::fromLatin1(label.module)) {}

    template <class F>
    bool step(F &&f)
    {
        try {
            f();
            return true;
        } catch (const ProgramEnd &) {
            throw;
        } catch (const VbError &e) {
            failed(e.number, e.description);
        } catch (const std::bad_alloc &) {
            failed(7, QStringLiteral("Out of memory"));
        } catch (const std::exception &e) {
            failed(51, QStringLiteral("Internal error: ") + QString::fromLocal8Bit(e.what()));
        }
        return false;
    }

    int failures() const { return failures_; }

private:
    void failed(int number, const QString &description);
    Program &program_;
    QString procedure_;
    QString module_;
    Mode mode_;
    int failures_ = 0;
};

// A handler without a trap of its own: the first error stops the handler, and nothing more
// happens; the program goes on. Returns false when the handler stopped on an error.
template <class F>
bool guarded(F &&f)
{
    try {
        f();
        return true;
    } catch (const ProgramEnd &) {
        throw;
    } catch (...) {
        return false;
    }
}

} // namespace kerav
