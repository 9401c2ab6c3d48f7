#pragma once
#include <QString>

class QWidget;

namespace kerav {

class Program;

// A named window of the program. The object lives for the whole run; Load and Unload are state
// changes that run its handlers. The registry calls these; windows never call them on themselves.
class Form {
public:
    Form(Program &program, QString name) : program_(program), name_(std::move(name)) {}
    virtual ~Form() = default;
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    virtual QWidget *widget() = 0;
    const QString &form_name() const { return name_; }
    Program &program() { return program_; }

    // Puts the controls back into their design state; runs at every load, before form_load.
    virtual void reset_design_state() {}
    virtual void form_load() {}
    // False keeps the window loaded (asked before an unload through the close box).
    virtual bool form_query_unload(bool /*from_close_box*/) { return true; }
    virtual void form_unload() {}
    // Activation coming from another window of this program.
    virtual void form_activate() {}
    // Whether closing this window with its close box ends the program.
    virtual bool close_box_ends_program() const { return false; }

private:
    Program &program_;
    QString name_;
};

} // namespace kerav
