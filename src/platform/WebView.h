#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>

class QObject;
class QPrinter;
class QWidget;

namespace kerav {

class Dialogs;

// One embedded web view. The web engine lives in the browser module (Modules.h), loaded when the
// first view is made: a run that never shows a page never starts the engine.
//
// This header is the whole contract between the program and the module. It sits in the platform
// layer, below everything that shows a page, so the module and the program both reach it; the
// module uses only its inline parts.
class WebView {
public:
    // What the view tells its owner. Calls arrive on the GUI thread from the event loop.
    struct Events {
        std::function<void()> load_started;
        // The address is that of the load that ended (a page written with set_html: its base), which
        // url() may not tell: a page written over a navigation still under way keeps a data: address.
        std::function<void(bool ok, const QUrl &url)> load_finished;
        std::function<void(bool)> print_finished;
        // Guarded views only: a clicked link that would leave the page, or a new window the user
        // asked for. The view never follows it itself; the owner decides.
        std::function<void(const QUrl &)> open_outside;
    };

    // The script worlds: the page's own, and the host's, which page scripts cannot see.
    static constexpr quint32 page_world = 0;
    static constexpr quint32 host_world = 1;

    virtual ~WebView() = default;

    // The view's widget, a child of the parent given when it was made; the view goes with it.
    virtual QWidget *widget() = 0;
    virtual void load(const QUrl &url) = 0;
    virtual void set_html(const QString &html, const QUrl &base) = 0;
    virtual QUrl url() const = 0;
    // The answer comes later through the event loop; it never comes when the view goes first.
    virtual void run_script(const QString &script, quint32 world, std::function<void(const QVariant &)> answer) = 0;
    virtual void run_script(const QString &script, quint32 world) = 0;
    // The default font size, in pixels.
    virtual int default_font_size() const = 0;
    virtual void set_default_font_size(int pixels) = 0;
    // Replaces the objects that host-world scripts reach by name over the page's channel. The view
    // does not own them.
    virtual void set_channel_objects(const QList<QPair<QString, QObject *>> &objects) = 0;
    // A printer for pages, at high resolution.
    virtual std::shared_ptr<QPrinter> new_printer() = 0;
    // Prints the page on show; print_finished tells the outcome. The printer must outlive it.
    virtual void print(QPrinter *printer) = 0;
};

enum class WebViewKind {
    Plain,   // shows what it is told to show, follows links as a browser does
    Guarded, // a form submission or back/forward never replaces the page; clicked links go to the owner
};

// Makes a view in parent, loading the browser module from the program folder (app_dir) on first
// use. Null when the module cannot be loaded: the user is told once, and the caller shows no page.
WebView *make_web_view(const QString &app_dir, Dialogs &dialogs, QWidget *parent, WebViewKind kind, WebView::Events events);

// What the browser module exports under this name.
using MakeWebViewFunction = WebView *(*)(QWidget *parent, WebViewKind kind, WebView::Events events);
inline constexpr char make_web_view_symbol[] = "kerav_make_web_view";

} // namespace kerav
