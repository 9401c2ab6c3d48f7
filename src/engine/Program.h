#pragma once
#include "FormRegistry.h"
#include "rules/State.h"
#include "platform/Platform.h"

#include <memory>

namespace kerav {

class QuizWindows;

// The running program: its state, the desktop services and the windows.
class Program {
public:
    // command_line: the raw text after the program name, as the user gave it.
    Program(Platform platform, QString command_line, QString app_dir);
    ~Program();

    State &state() { return *state_; }
    Platform &platform() { return platform_; }
    FormRegistry &forms() { return *forms_; }
    const QString &command_line() const { return command_line_; }
    void set_command_line(const QString &c) { command_line_ = c; }
    const QString &app_dir() const { return app_dir_; }
    // The quiz windows above the engine, as the program's wiring (app/Windows.h) connects them.
    // Asked for before they are connected, this raises "Object variable not set".
    QuizWindows &quiz_windows();
    void set_quiz_windows(std::unique_ptr<QuizWindows> windows);

    // Message box through the platform; an empty title shows the program's title.
    int msgbox(const QString &text, int style = 0, const QString &title = QString(), QWidget *owner = nullptr);

    // Once the student has been told that the per-user folder cannot be used, the start screen's
    // write check tells the same failure no second time.
    void set_user_folder_problem_told() { user_folder_problem_told_ = true; }
    bool user_folder_problem_told() const { return user_folder_problem_told_; }

private:
    std::unique_ptr<State> state_;
    Platform platform_;
    std::unique_ptr<FormRegistry> forms_;
    QString command_line_;
    QString app_dir_;
    bool user_folder_problem_told_ = false;
    std::unique_ptr<QuizWindows> quiz_windows_;
};

} // namespace kerav
