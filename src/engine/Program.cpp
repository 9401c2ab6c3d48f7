#include "Program.h"
#include "Module1.h"
#include "Windows.h"

namespace kerav {

Program::Program(Platform platform, QString command_line, QString app_dir)
    : state_(std::make_unique<State>()), platform_(std::move(platform)), forms_(std::make_unique<FormRegistry>(*this)),
      command_line_(std::move(command_line)), app_dir_(std::move(app_dir))
{
    if (!app_dir_.endsWith(QLatin1Char('/')))
        app_dir_ += QLatin1Char('/');
    register_windows(*forms_);
    use_design_fonts();
}

Program::~Program() = default;

int Program::msgbox(const QString &text, int style, const QString &title, QWidget *owner)
{
    return platform_.dialogs->message(owner, text, style, title);
}

} // namespace kerav
