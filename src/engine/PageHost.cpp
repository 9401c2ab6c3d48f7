#include "PageHost.h"
#include "ErrorLog.h"
#include "Desktop.h"
#include "Program.h"
#include "platform/WebView.h"
#include "platform/InputWait.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLayout>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace kerav {

namespace {

// Hooks the exhibit links of the page on show to their sinks. Runs in the host's own script world,
// which the page's scripts cannot see, and talks to the channel's objects by name over the channel's
// transport; it needs no answer.
const char *const hook_script = R"JS(
(function () {
  'use strict';
  var transport = window.qt && qt.webChannelTransport;
  if (!transport || window.keravHooked) return;
  var calls = 0;
  transport.onmessage = function () {};
  window.keravHooked = [];
  [1, 2, 3].forEach(function (n) {
    var el = document.getElementById('Exhibit' + n);
    if (!el) return;
    window.keravHooked.push(n);
    el.addEventListener('click', function () {
      transport.send(JSON.stringify({ type: 6, object: 'Exhibit' + n, method: 'HTML_Event', args: [], id: ++calls }));
    });
  });
})();
)JS";

// What the question page's VBScript focus block does (Chromium runs no VBScript): the form's first
// element gets the focus, or its NEXT element when the first one is a button. Only on pages that
// carry that block; errors ignored, as there.
const char *const focus_script = R"JS(
(function () {
  try {
    var scripts = document.getElementsByTagName('script'), wanted = false;
    for (var i = 0; i < scripts.length; i++) {
      var lang = (scripts[i].getAttribute('language') || '').toLowerCase();
      if (lang === 'vbscript' && scripts[i].text.indexOf('document.frm.elements(0).focus') >= 0) wanted = true;
    }
    if (!wanted) return;
    var f = document.forms.namedItem('frm');
    var first = f && f.elements[0];
    if (!first) return;
    if (first.type === 'button') { var next = f.elements.namedItem('NEXT'); if (next && next.focus) next.focus(); }
    else if (first.focus) first.focus();
  } catch (e) {}
})();
)JS";

// Tells the host over the page's channel once the page has made its first picture: two animation
// frames after the call, the first one has been drawn.
const char *const frame_script = R"JS(
(function (write) {
  var transport = window.qt && qt.webChannelTransport;
  if (!transport) return;
  if (!transport.onmessage) transport.onmessage = function () {};
  requestAnimationFrame(function () {
    requestAnimationFrame(function () {
      transport.send(JSON.stringify({ type: 6, object: 'keravPage', method: 'painted', args: [write], id: 0 }));
    });
  });
})
)JS";

// Writes a page into the document on show, as a browser's document is written (open, write,
// close), and tells the host over the page's channel once it has loaded, its pictures included
// (a document written from a script may call itself complete before a picture it takes from the
// cache has come); then it runs `painted` (frame_script, or null). Runs in the host's world, where
// page scripts cannot have replaced the document's methods; the page's own scripts run in its
// world as the text is written. The answer: "unwritten" when the page has no channel, else
// "loaded" or "loading".
const char *const write_script = R"JS(
(function (text, write, painted) {
  var d = document, transport = window.qt && qt.webChannelTransport;
  if (!transport) return 'unwritten';
  if (!transport.onmessage) transport.onmessage = function () {};
  d.open();
  d.write(text);
  d.close();
  delete window.keravHooked;
  var loading = function () {
    if (d.readyState !== 'complete') return true;
    for (var i = 0; i < d.images.length; i++) if (!d.images[i].complete) return true;
    return false;
  };
  if (!loading()) {
    if (painted) painted(write);
    return 'loaded';
  }
  var check = function () {
    if (loading()) return;
    ['readystatechange', 'load', 'error'].forEach(function (type) { d.removeEventListener(type, check, true); });
    transport.send(JSON.stringify({ type: 6, object: 'keravPage', method: 'loaded', args: [write], id: 0 }));
    if (painted) painted(write);
  };
  ['readystatechange', 'load', 'error'].forEach(function (type) { d.addEventListener(type, check, true); });
  return 'loading';
})
)JS";

// The form as the read-back needs it; null when the page has no form frm.
const char *const read_form_script = R"JS(
(function () {
  var f = document.forms.namedItem('frm');
  if (!f || f.tagName !== 'FORM') return null;
  var radio = [];
  var options = document.querySelectorAll('input[name="radio1"]');
  for (var i = 0; i < options.length; i++) if (options[i].form === f) radio.push(options[i].checked === true);
  var ans = [];
  for (var k = 1; k <= 6; k++) {
    var box = f.elements.namedItem('ans' + k);
    ans.push(box && typeof box.checked === 'boolean' ? box.checked === true : null);
  }
  var t = f.elements.namedItem('txt_fill');
  return { radio1: radio, ans: ans, txt_fill: (t && typeof t.value === 'string') ? t.value : null };
})()
)JS";

bool is_outside_address(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

// Waits until the widget that draws the engine's pictures inside `view` has drawn again (at most
// bound_ms): the page's own word that it has painted comes from the engine's page process, and the
// picture reaches the view a moment later.
void wait_for_view_picture(QWidget *view, int bound_ms)
{
    QWidget *pictures = nullptr;
    for (QWidget *child : view->findChildren<QWidget *>())
        if (child->inherits("QQuickWidget"))
            pictures = child;
    if (!pictures)
        return;
    struct Watch : QObject {
        QEventLoop loop;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                loop.quit();
            return false;
        }
    } watch;
    pictures->installEventFilter(&watch);
    QTimer::singleShot(bound_ms, &watch.loop, &QEventLoop::quit);
    wait_dropping_input(watch.loop);
    pictures->removeEventFilter(&watch);
}

} // namespace

// ---------------------------------------------------------------------------------------------

QString no_copy_script()
{
    return QStringLiteral(
        "<script language=JavaScript>\r\n"
        "<!--\r\n"
        "\r\n"
        "// Question and answer pages are for reading and answering only: no\r\n"
        "// context menu, no text selection, and no script error messages.\r\n"
        "\r\n"
        "var message=\"Function Disabled!\";\r\n"
        "\r\n"
        "function clickIE4(){\r\n"
        "if (event.button==2){\r\n"
        "//alert(message);\r\n"
        "return false;\r\n"
        "}\r\n"
        "}\r\n"
        "\r\n"
        "function clickNS4(e){\r\n"
        "if (document.layers||document.getElementById&&!document.all){\r\n"
        "if (e.which==2||e.which==3){\r\n"
        "//alert(message);\r\n"
        "return false;\r\n"
        "}\r\n"
        "}\r\n"
        "}\r\n"
        "\r\n"
        "function ErrHandler(){\r\n"
        "return true;\r\n"
        "}\r\n"
        "window.onerror=ErrHandler;\r\n"
        "\r\n"
        "if (document.layers){\r\n"
        "document.captureEvents(Event.MOUSEDOWN);\r\n"
        "document.onmousedown=clickNS4;\r\n"
        "}\r\n"
        "else if (document.all&&!document.getElementById){\r\n"
        "document.onmousedown=clickIE4;\r\n"
        "}\r\n"
        "\r\n"
        "document.oncontextmenu=new Function(\"return false\");\r\n"
        "\r\n"
        "// -->\r\n"
        "</script>\r\n"
        "\r\n"
        "<script language='JavaScript1.2'>\r\n"
        "\r\n"
        "// No text can be selected, however the browser starts a selection.\r\n"
        "\r\n"
        "function disableselect(e){\r\n"
        "return false;\r\n"
        "}\r\n"
        "\r\n"
        "function reEnable(){\r\n"
        "return true;\r\n"
        "}\r\n"
        "\r\n"
        "document.onselectstart=new Function(\"return false\");\r\n"
        "\r\n"
        "if (window.sidebar){\r\n"
        "document.onmousedown=disableselect;\r\n"
        "document.onclick=reEnable;\r\n"
        "}\r\n"
        "\r\n"
        "</script>\r\n"
        "\r\n");
}

// ---------------------------------------------------------------------------------------------

clsHTMLEvent::~clsHTMLEvent()
{
    target_ = nullptr;
}

void clsHTMLEvent::Event_Details(QObject *target, const QString &method_name, const QString &argument)
{
    target_ = target;
    method_name_ = method_name;
    argument_ = argument;
}

void clsHTMLEvent::HTML_Event()
{
    guarded([&] {
        QObject *t = target_;
        if (!t)
            return;
        const QByteArray name = method_name_.toUtf8();
        QMetaObject::invokeMethod(t, name.constData(), Qt::DirectConnection, Q_ARG(QString, argument_));
    });
}

// ---------------------------------------------------------------------------------------------

PageHost::PageHost(Program &program, QObject *target, QString method_name, Sequence sequence, QWidget *parent)
    : program_(program), target_(target), method_name_(std::move(method_name)), sequence_(sequence)
{
    placeholder_ = new QWidget(parent);
    auto *layout = new QVBoxLayout(placeholder_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    signals_ = new PageSignals(this);
    connect(signals_, &PageSignals::arrived, this, [this](const QString &what, int write) {
        if (write != writes_)
            return; // an earlier page's
        (what == QLatin1String("loaded") ? page_loaded_signal_ : page_painted_signal_) = true;
    });
}

PageHost::~PageHost()
{
    delete view_widget_.data();
    if (placeholder_ && !placeholder_->parent())
        delete placeholder_.data();
}

WebView *PageHost::view()
{
    if (!view_widget_)
        view_ = nullptr;
    if (view_ || !placeholder_)
        return view_;
    QPointer<PageHost> self(this);
    WebView::Events events;
    events.load_started = [self] { if (self) emit self->view_load_started(); };
    events.load_finished = [self](bool ok, const QUrl &url) {
        if (!self)
            return;
        self->program_.state().page_loaded = -1;
        emit self->view_load_finished(ok, url);
    };
    events.print_finished = [self](bool ok) { if (self) emit self->view_print_finished(ok); };
    events.open_outside = [self](const QUrl &url) { if (self) self->open_outside(url); };
    view_ = make_web_view(program_.app_dir(), *program_.platform().dialogs, placeholder_, WebViewKind::Guarded, std::move(events));
    if (!view_)
        return nullptr;
    view_widget_ = view_->widget();
    placeholder_->layout()->addWidget(view_widget_);
    placeholder_->setFocusProxy(view_widget_);
    return view_;
}

QWidget *PageHost::browser()
{
    return view() ? view_widget_.data() : nullptr;
}

void PageHost::open_outside(const QUrl &url)
{
    guarded([&] {
        if (!is_outside_address(url))
            return;
        QWidget *owner = placeholder_ ? placeholder_->window() : nullptr;
        open_document(program_, owner, url.toString(QUrl::FullyEncoded), 1);
    });
}

QUrl PageHost::own_address(const QString &file)
{
    // Every load gets an address of its own (the file reads the same), so a wait can tell the end
    // of its own load from the late end of an earlier one: a page written over a navigation still
    // under way may end both with one signal, or end the earlier one after the new one started.
    QUrl url = QUrl::fromLocalFile(program_.state().media_folder + file);
    url.setQuery(QStringLiteral("load=") + QString::number(++loads_));
    return url;
}

bool PageHost::wait_for_load(const std::function<void()> &start, const QUrl &url, int bound_ms)
{
    QEventLoop loop;
    bool finished = false;
    connect(this, &PageHost::view_load_finished, &loop, [&](bool, const QUrl &ended) {
        if (ended != url)
            return;
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(std::max(bound_ms, 0), &loop, &QEventLoop::quit);
    start();
    if (!finished)
        wait_dropping_input(loop);
    return finished;
}

void PageHost::new_channel()
{
    // Three fresh sinks per page; the previous page's sinks are released once nothing runs in them,
    // and so let go of the window.
    QObject *old = sinks_;
    sinks_ = new QObject(this);
    QList<QPair<QString, QObject *>> objects;
    for (int n = 1; n <= 3; ++n) {
        auto *sink = new clsHTMLEvent(sinks_);
        sink->Event_Details(target_, method_name_, QString::number(n));
        objects.append({QStringLiteral("Exhibit") + QString::number(n), sink});
    }
    objects.append({QStringLiteral("keravPage"), signals_});
    view_->set_channel_objects(objects);
    if (old)
        old->deleteLater();
}

QList<int> PageHost::hooked_exhibits()
{
    QList<int> numbers;
    if (!page_written_ || !view())
        return numbers;
    for (const QVariant &v : run_in_host_world(QStringLiteral("window.keravHooked || []"), read_bound_ms).toList())
        numbers << v.toInt();
    return numbers;
}

QVariant PageHost::run_in_host_world(const QString &script, int bound_ms)
{
    auto answer = std::make_shared<std::optional<QVariant>>();
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    view_->run_script(script, WebView::host_world, [answer, waiting](const QVariant &v) {
        *answer = v;
        if (waiting)
            waiting->quit();
    });
    QTimer::singleShot(bound_ms, &loop, &QEventLoop::quit);
    if (!answer->has_value())
        wait_dropping_input(loop);
    return answer->value_or(QVariant());
}

void PageHost::apply_font_size()
{
    // The pages ask for "BODY{font-size: 12 pt}", which Chromium drops for the blank before the
    // unit; the size becomes the browser's default size instead, in pixels, which body and table
    // text take in these pages. A size below 1 counts as 12, as the page builders take it.
    const Integer points = program_.state().html_font_size;
    const int pixels = qRound((points < 1 ? 12 : points) * 4.0 / 3.0);
    if (view_->default_font_size() != pixels)
        view_->set_default_font_size(pixels);
}

void PageHost::prepare()
{
    State &s = program_.state();
    blank_url_.clear();
    if (blank_ahead_ == Ahead::Loaded) {
        // Loaded while the window was put away, and nothing written since: the browser is where
        // the navigation would take it.
        blank_ahead_ = Ahead::None;
        s.page_loaded = -1;
        blank_url_ = ahead_url_;
        return;
    }
    s.page_loaded = 0;
    // Ends at the first load, or once the clock's whole second has moved on twice.
    const int bound = 2000 - QTime::currentTime().msec();
    if (blank_ahead_ == Ahead::Loading) {
        // Under way already: the end of that navigation is the end of the wait.
        blank_ahead_ = Ahead::None;
        if (wait_for_load([] {}, ahead_url_, bound))
            blank_url_ = ahead_url_;
        return;
    }
    const QUrl blank = own_address(QStringLiteral("blank.htm"));
    if (wait_for_load([&] { view_->load(blank); }, blank, bound))
        blank_url_ = blank;
}

void PageHost::prepare_ahead()
{
    guarded([&] {
        if (!view() || printing_ || blank_ahead_ != Ahead::None)
            return;
        blank_ahead_ = Ahead::Loading;
        ahead_url_ = own_address(QStringLiteral("blank.htm"));
        // Marked loaded only by the end of this navigation; a page written meanwhile cancels it.
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(this, &PageHost::view_load_finished, this, [this, once, url = ahead_url_](bool, const QUrl &ended) {
            if (blank_ahead_ != Ahead::Loading || url != ahead_url_) {
                QObject::disconnect(*once);
                return;
            }
            if (ended != url)
                return;
            QObject::disconnect(*once);
            blank_ahead_ = Ahead::Loaded;
        });
        page_written_ = false;
        blank_url_.clear();
        view_->load(ahead_url_);
    });
}

bool PageHost::wait_for_signal(const bool &arrived, int bound_ms)
{
    if (arrived)
        return true;
    QEventLoop loop;
    // Connected after the host's own note of the message, so it sees the flag set.
    connect(signals_, &PageSignals::arrived, &loop, [&] {
        if (arrived)
            loop.quit();
    });
    QTimer::singleShot(std::max(bound_ms, 0), &loop, &QEventLoop::quit);
    wait_dropping_input(loop);
    return arrived;
}

void PageHost::ask_for_frame()
{
    view_->run_script(QString::fromUtf8(frame_script) + QStringLiteral("(%1)").arg(writes_), WebView::host_world);
}

bool PageHost::write_into_document(const QString &document, bool frames)
{
    // The text goes in as a script literal: one JSON array of one string.
    const QString literal = QString::fromUtf8(QJsonDocument(QJsonArray{document}).toJson(QJsonDocument::Compact));
    const QString call = QString::fromUtf8(write_script) + QStringLiteral("(") + literal + QStringLiteral("[0], ")
        + QString::number(writes_) + QStringLiteral(", ") + (frames ? QString::fromUtf8(frame_script) : QStringLiteral("null"))
        + QStringLiteral(")");
    const QString answer = run_in_host_world(call, write_bound_ms).toString();
    if (answer == QLatin1String("loaded"))
        return true;
    if (answer != QLatin1String("loading"))
        return false;
    // Busy until the page's pictures have come.
    wait_for_signal(page_loaded_signal_, write_bound_ms);
    return true;
}

void PageHost::write_page(const QString &page)
{
    guarded([&] { view(); });
    if (!view_)
        return;
    State &s = program_.state();
    guarded([&] {
        if (sequence_ == Sequence::Question) {
            if (page_host_ready_ != 123) {
                page_host_ready_ = 123;
                s.html_guard_script = no_copy_script();
                prepare();
            }
        } else {
            prepare();
        }
    });
    guarded([&] {
        const QString document = s.html_guard_script + page + QStringLiteral("</body></html>");
        const QUrl base = own_address(QStringLiteral("blank.htm"));
        // The explanation page goes into the document of "blank.htm", loaded just before, as the
        // page sequence has it: no new navigation, so the browser keeps its document and its
        // drawing surface, and the page is there as soon as it is written.
        const bool into_document = sequence_ == Sequence::Explanation && !blank_url_.isEmpty() && view_->url() == blank_url_;
        apply_font_size();
        new_channel();
        ++writes_;
        page_loaded_signal_ = false;
        page_painted_signal_ = false;
        page_written_ = true;
        blank_ahead_ = Ahead::None;
        blank_url_.clear();
        // A window that is not on the screen gets its page painted before it comes: it is put up
        // where the screen does not show it (the engine paints only what is shown) until the page
        // has made its first picture, and taken down again. Its showing then has the page at once.
        QWidget *window = view_widget_->window();
        const bool off_screen = paint_before_show_ && !window->isVisible();
        if (off_screen) {
            window->setAttribute(Qt::WA_DontShowOnScreen, true);
            window->show();
        }
        const bool written = into_document && write_into_document(document, off_screen);
        if (!written)
            wait_for_load([&] { view_->set_html(document, base); }, base, write_bound_ms);
        // After the load, in page order: the page's focus step, then the exhibit hooks (a page
        // without any exhibit link needs none). Nothing waits for them; later calls into the
        // page (read-back, the hooks' own check) run after them.
        view_->run_script(QString::fromUtf8(focus_script), WebView::page_world);
        if (document.contains(QLatin1String("Exhibit")))
            view_->run_script(QString::fromUtf8(hook_script), WebView::host_world);
        if (off_screen) {
            // Asked for already by the write into the document.
            if (!written)
                ask_for_frame();
            // Then the picture itself, which the view keeps over the hiding below; shown, the
            // window has it at once. Briefly: a picture that came before the page's word leaves
            // nothing more to wait for.
            if (wait_for_signal(page_painted_signal_, frame_bound_ms))
                wait_for_view_picture(view_widget_.data(), 50);
            window->hide();
            window->setAttribute(Qt::WA_DontShowOnScreen, false);
        }
    });
}

PageForm PageHost::read_form()
{
    PageForm form;
    if (!page_written_ || !view())
        return form;
    // An answer of any kind, null included, means the page answered.
    const QVariant v = run_in_host_world(QString::fromUtf8(read_form_script) + QStringLiteral(" || false"), read_bound_ms);
    if (!v.isValid())
        return form;
    form.answered = true;
    if (v.typeId() != QMetaType::QVariantMap)
        return form;
    const QVariantMap m = v.toMap();
    form.has_form = true;
    for (const QVariant &r : m.value(QStringLiteral("radio1")).toList())
        form.radio1 << r.toBool();
    const QVariantList boxes = m.value(QStringLiteral("ans")).toList();
    for (int k = 0; k < 6 && k < boxes.size(); ++k)
        if (boxes[k].typeId() == QMetaType::Bool)
            form.ans[static_cast<std::size_t>(k)] = boxes[k].toBool();
    const QVariant text = m.value(QStringLiteral("txt_fill"));
    if (text.typeId() == QMetaType::QString)
        form.txt_fill = text.toString();
    return form;
}

PageHost::PrintOutcome PageHost::print(QWidget *owner)
{
    if (!page_written_ || !view() || printing_)
        return PrintOutcome::Failed;
    std::shared_ptr<QPrinter> printer = view_->new_printer();
    bool chosen = false;
    if (!guarded([&] { chosen = program_.platform().printing->choose_printer(owner, printer.get()); }))
        return PrintOutcome::Failed;
    if (!chosen)
        return PrintOutcome::Cancelled;

    printing_ = true;
    pending_printer_ = std::move(printer);
    std::optional<bool> result;
    QEventLoop loop;
    connect(this, &PageHost::view_print_finished, &loop, [&](bool ok) {
        result = ok;
        loop.quit();
    });
    // The printer must live until the browser is done with it, even past the wait.
    connect(this, &PageHost::view_print_finished, this, [this](bool) {
        printing_ = false;
        pending_printer_.reset();
    }, Qt::SingleShotConnection);
    QTimer::singleShot(print_bound_ms, &loop, &QEventLoop::quit);
    view_->print(pending_printer_.get());
    if (!result)
        wait_dropping_input(loop);
    return result.value_or(false) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

void PageHost::clear_page()
{
    if (!view_widget_ || !view_)
        return;
    page_written_ = false;
    blank_ahead_ = Ahead::None; // the emptying ends a navigation loaded ahead
    blank_url_.clear();
    view_->set_html(QString(), own_address(QStringLiteral("blank.htm")));
}

void PageHost::focus()
{
    if (placeholder_)
        placeholder_->setFocus();
}

void store_read_back(const PageForm &form, const QString &question_kind, Integer answer_count, question_record &r)
{
    if (question_kind == QLatin1String("Radio_Button") || question_kind == QLatin1String("WinSim")) {
        for (int i = 1; i <= answer_count; ++i)
            r.selected[i] = form.option_checked(i) ? 1 : 0;
    } else if (question_kind == QLatin1String("Check_Box")) {
        for (int k = 1; k <= 6; ++k)
            r.selected[k] = 0;
        for (int k = 1; k <= 6; ++k)
            if (answer_count >= k && form.box_checked(k))
                r.selected[k] = 1;
    } else if (question_kind == QLatin1String("Fill_In")) {
        if (form.txt_fill)
            r.typed_answer = *form.txt_fill;
    }
}

} // namespace kerav

