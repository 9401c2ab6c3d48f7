/*
 * Makes a web view through the factory that the browser module exports. When the module or its
 * symbol cannot be loaded, it tells the user once per run, with the reason, and returns null.
 */
#include "WebView.h"
#include "Modules.h"
#include "Platform.h"

namespace kerav {

WebView *make_web_view(const QString &app_dir, Dialogs &dialogs, QWidget *parent, WebViewKind kind, WebView::Events events)
{
    QString problem;
    if (auto make = reinterpret_cast<MakeWebViewFunction>(module_function(app_dir, browser_module_file, make_web_view_symbol, &problem)))
        return make(parent, kind, std::move(events));
    // The flag is static, so every later failure in the same run returns null without another
    // dialog.
    static bool told = false;
    if (!told) {
        told = true;
        dialogs.message(nullptr,
                        QStringLiteral("The page viewer could not be started, so questions and answers cannot be shown. "
                                       "Please reinstall the program.\r\n\r\n") + problem,
                        mb::Critical, QString());
    }
    return nullptr;
}

} // namespace kerav
