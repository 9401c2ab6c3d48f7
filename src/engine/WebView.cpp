/*
 * Makes the page viewer through a function looked up by symbol in the browser module in the
 * program folder. When the lookup fails, it returns null and shows the reason in a critical
 * message.
 */
#include "WebView.h"
#include "Program.h"
#include "platform/Modules.h"

namespace kerav {

WebView *make_web_view(Program &program, QWidget *parent, WebViewKind kind, WebView::Events events)
{
    QString problem;
    if (auto make = reinterpret_cast<MakeWebViewFunction>(module_function(program.app_dir(), browser_module_file, make_web_view_symbol, &problem)))
        return make(parent, kind, std::move(events));
    // This flag is static, so the message is shown once per run however many viewers fail.
    static bool told = false;
    if (!told) {
        told = true;
        program.msgbox(QStringLiteral("The page viewer could not be started, so questions and answers cannot be shown. "
                                      "Please reinstall the program.\r\n\r\n") + problem,
                       mb::Critical);
    }
    return nullptr;
}

} // namespace kerav
