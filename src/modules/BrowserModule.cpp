// The browser module: the web engine behind the program's page views, and page printing. Built as
// a library of its own and loaded on first use, so the program itself never links the engine.
#include "platform/WebView.h"
#include "platform/Modules.h"

#include <QEvent>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebChannel>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace kerav {

namespace {

static_assert(WebView::page_world == QWebEngineScript::MainWorld);
static_assert(WebView::host_world == QWebEngineScript::ApplicationWorld);

// The guarded page: form submissions and going back or forward never replace the page on show; a
// clicked link that would leave it goes to the owner instead.
class GuardedPage : public QWebEnginePage {
public:
    GuardedPage(std::function<void(const QUrl &)> open_outside, QObject *parent)
        : QWebEnginePage(parent), open_outside_(std::move(open_outside)) {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool is_main_frame) override
    {
        switch (type) {
        case NavigationTypeFormSubmitted:
        case NavigationTypeBackForward:
            return false;
        case NavigationTypeLinkClicked:
            if (!is_main_frame)
                return true;
            if (url.hasFragment() && url.adjusted(QUrl::RemoveFragment) == this->url().adjusted(QUrl::RemoveFragment))
                return true;
            if (open_outside_)
                open_outside_(url);
            return false;
        default:
            return true;
        }
    }

private:
    std::function<void(const QUrl &)> open_outside_;
};

class EngineView : public QWebEngineView, public WebView {
public:
    EngineView(QWidget *parent, WebViewKind kind, Events events) : QWebEngineView(parent), events_(std::move(events))
    {
        if (kind == WebViewKind::Guarded) {
            auto *page = new GuardedPage(events_.open_outside, this);
            setPage(page);
            connect(page, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest &request) {
                // Never a second browser window: one the user asked for goes to the owner.
                if (request.isUserInitiated() && events_.open_outside)
                    events_.open_outside(request.requestedUrl());
            });
        }
        connect(page(), &QWebEnginePage::loadStarted, this, [this] {
            if (events_.load_started)
                events_.load_started();
        });
        // The end of each load, with the address it was for (loadFinished tells no address).
        connect(page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
            if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus || !events_.load_finished)
                return;
            events_.load_finished(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus, info.url());
        });
        connect(this, &QWebEngineView::printFinished, this, [this](bool ok) {
            if (events_.print_finished)
                events_.print_finished(ok);
        });
        connect(page(), &QWebEnginePage::pdfPrintingFinished, this, [this](const QString &, bool ok) {
            if (events_.print_finished)
                events_.print_finished(ok);
        });
    }

    ~EngineView() override
    {
        // Nothing the page tells while the base class takes it down may reach this view.
        *alive_ = false;
        page()->disconnect(this);
    }

    QWidget *widget() override { return this; }

protected:
    // A window whose page is painted before it comes on the screen is taken down once more just
    // before its showing (the page host does it). The engine is not told of that hiding: told, it
    // lets go of the page's picture, and the window would come up blank until the engine has
    // drawn the page anew.
    bool hidden_before_showing() const { return window()->testAttribute(Qt::WA_DontShowOnScreen); }
    void hideEvent(QHideEvent *event) override
    {
        if (hidden_before_showing())
            QWidget::hideEvent(event);
        else
            QWebEngineView::hideEvent(event);
    }
    // The engine's picture is drawn by a widget of its own inside the view, which may be replaced
    // as pages come; it is watched from the time it is complete.
    void childEvent(QChildEvent *event) override
    {
        QWebEngineView::childEvent(event);
        if (event->polished() && event->child()->isWidgetType())
            event->child()->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched->inherits("QQuickWidget") && hidden_before_showing())
            return true;
        return QWebEngineView::eventFilter(watched, event);
    }

public:
    void load(const QUrl &url) override { page()->setUrl(url); } // url() tells it at once
    void set_html(const QString &html, const QUrl &base) override { page()->setHtml(html, base); }
    QUrl url() const override { return page()->url(); }

    void run_script(const QString &script, quint32 world, std::function<void(const QVariant &)> answer) override
    {
        // The answer is dropped when the view is gone by the time the page answers, or going:
        // the engine answers pending scripts while it takes the page down inside the view's
        // destructor, when the view is no longer whole.
        page()->runJavaScript(script, world, [alive = alive_, answer = std::move(answer)](const QVariant &v) {
            if (*alive && answer)
                answer(v);
        });
    }
    void run_script(const QString &script, quint32 world) override { page()->runJavaScript(script, world); }

    int default_font_size() const override { return page()->settings()->fontSize(QWebEngineSettings::DefaultFontSize); }
    void set_default_font_size(int pixels) override
    {
        page()->settings()->setFontSize(QWebEngineSettings::DefaultFontSize, pixels);
    }

    void set_channel_objects(const QList<QPair<QString, QObject *>> &objects) override
    {
        // A fresh channel each time; the previous one goes once nothing runs in it.
        QWebChannel *old = channel_;
        channel_ = new QWebChannel(page());
        for (const auto &[name, object] : objects)
            channel_->registerObject(name, object);
        page()->setWebChannel(channel_, QWebEngineScript::ApplicationWorld);
        if (old)
            old->deleteLater();
    }

    std::shared_ptr<QPrinter> new_printer() override { return std::make_shared<QPrinter>(QPrinter::HighResolution); }
    void print(QPrinter *printer) override
    {
        // A PDF file is written by the engine itself, so it keeps the page's text; the view's
        // own printing sends pictures of the pages, which suits a printer but makes a PDF of
        // one large image per page.
        if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
            page()->printToPdf(printer->outputFileName(), printer->pageLayout(), printer->pageRanges());
        else
            QWebEngineView::print(printer);
    }

private:
    Events events_;
    QPointer<QWebChannel> channel_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Set before the engine starts (with the first view). The program's pages are its own: the
// question and answer pages are written with a file address as their base, and the answer page
// goes to "blank.htm" before each page it writes. By default the engine moves a page to a new
// renderer process whenever it goes between a file and a written page, which costs a process
// start (a quarter of a second and more) each time; one renderer for all pages never does.
void configure_engine()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--renderer-process-limit"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --renderer-process-limit=1").trimmed());
}

} // namespace

} // namespace kerav

extern "C" Q_DECL_EXPORT kerav::WebView *kerav_make_web_view(QWidget *parent, kerav::WebViewKind kind, kerav::WebView::Events events)
{
    kerav::configure_engine();
    return new kerav::EngineView(parent, kind, std::move(events));
}

extern "C" Q_DECL_EXPORT bool kerav_choose_printer(QWidget *owner, QPrinter *printer)
{
    QPrintDialog dialog(printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

static_assert(std::is_same_v<decltype(&kerav_make_web_view), kerav::MakeWebViewFunction>);
static_assert(std::is_same_v<decltype(&kerav_choose_printer), kerav::ChoosePrinterFunction>);
