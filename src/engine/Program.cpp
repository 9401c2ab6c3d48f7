/*
 * Builds the running program from its platform services, command line and folder, and hands out
 * its state, window registry and quiz windows. The quiz windows must be connected with
 * set_quiz_windows before quiz_windows() is asked for.
 */
#include "Program.h"
#include "OnePress.h"
#include "ui/Fonts.h"
#include "QuizWindows.h"
#include "rules/VbError.h"

namespace kerav {

Program::Program(Platform platform, QString command_line, QString app_dir)
    : state_(std::make_unique<State>()), platform_(std::move(platform)), forms_(std::make_unique<FormRegistry>(*this)),
      command_line_(std::move(command_line)), app_dir_(std::move(app_dir))
{
    // A trailing slash is added so callers can append file names directly, e.g. "/opt/q" becomes
    // "/opt/q/".
    if (!app_dir_.endsWith(QLatin1Char('/')))
        app_dir_ += QLatin1Char('/');
    use_design_fonts();
    one_press::treat_double_clicks_as_one_press();
}

Program::~Program() = default;

QuizWindows &Program::quiz_windows()
{
    if (!quiz_windows_)
        throw VbError::object_not_set();
    return *quiz_windows_;
}

void Program::set_quiz_windows(std::unique_ptr<QuizWindows> windows) { quiz_windows_ = std::move(windows); }

int Program::msgbox(const QString &text, int style, const QString &title, QWidget *owner)
{
    return platform_.dialogs->message(owner, text, style, title);
}

} // namespace kerav
