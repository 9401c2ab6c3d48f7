#pragma once
#include "VbError.h"

#include <QString>
#include <exception>
#include <new>

namespace kerav {

class Program;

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
