#pragma once
#include <QString>

class QObject;
class QPrinter;
class QUrl;
class QWidget;

namespace kerav {

struct HttpResult;

// Parts of the program that sit in libraries of their own in the program folder and are loaded
// the first time they are needed, so that start-up does not pay for what a run may never use:
// the web engine with page printing, and the network.
inline constexpr char browser_module_file[] = "libkerav_browser.so";
inline constexpr char network_module_file[] = "libkerav_network.so";

// What the modules export besides the page views (WebView.h).
using ChoosePrinterFunction = bool (*)(QWidget *owner, QPrinter *printer); // the print dialog
inline constexpr char choose_printer_symbol[] = "kerav_choose_printer";
// cancel_source, when given, ends the fetch with its signal canceled(); the wait then lets user input
// through (the caller shows a modal window that blocks the others).
using HttpFetchFunction = HttpResult (*)(const QUrl &url, int timeout_ms, qint64 max_bytes, QObject *cancel_source);
inline constexpr char http_fetch_symbol[] = "kerav_http_fetch";

// The function `symbol` of module `file` in `folder` (ending in "/"). A module is loaded once and
// stays loaded. Null when it cannot be loaded or lacks the function; `problem` then says why.
void *module_function(const QString &folder, const char *file, const char *symbol, QString *problem = nullptr);

} // namespace kerav
