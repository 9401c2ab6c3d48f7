#pragma once
#include "rules/State.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;

namespace kerav {

class Program;
class WebView;

// The guard script put in front of every question and explanation page: script errors are
// swallowed, the context menu and text selection are refused. Fixed text, 1155 characters, CR LF.
QString no_copy_script();

// A click sink: a page element's click calls `HTML_Event`, which calls the method named
// `method_name` of `target` by name with the one argument. Windows give such methods as public
// slots or Q_INVOKABLE taking a QString, e.g. `Q_INVOKABLE void HTML_Click(const QString &which);`.
// The sink holds its window weakly and lets go of it when it is released (destroyed).
class clsHTMLEvent : public QObject {
    Q_OBJECT
public:
    explicit clsHTMLEvent(QObject *parent = nullptr) : QObject(parent) {}
    ~clsHTMLEvent() override; // Class_Terminate

    // Not reachable from the page: only the host sets a sink up.
    void Event_Details(QObject *target, const QString &method_name, const QString &argument);
    QObject *target() const { return target_; }
    const QString &method_name() const { return method_name_; }
    const QString &argument() const { return argument_; }

public slots:
    // The one entry the page reaches. A missing method or a failing call does nothing further;
    // nothing escapes into the event loop.
    void HTML_Event();

private:
    QPointer<QObject> target_;
    QString method_name_;
    QString argument_;
};

// What the host's scripts in the page tell it over the page's channel: a page written into the
// document on show has finished loading, a page has painted its first picture. Each message carries
// the number of the write it belongs to, so a late one of an earlier page is told apart.
class PageSignals : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
public slots:
    void loaded(int write) { emit arrived(QStringLiteral("loaded"), write); }
    void painted(int write) { emit arrived(QStringLiteral("painted"), write); }
signals:
    void arrived(const QString &what, int write);
};

// What the page's form `frm` held when it was read.
struct PageForm {
    bool answered = false;                  // the page answered within the bound
    bool has_form = false;                  // ... and it has a form named frm
    QList<bool> radio1;                     // checked state of each option button radio1, in page order
    std::array<std::optional<bool>, 6> ans; // check boxes ans1..ans6; empty where the page has none
    std::optional<QString> txt_fill;        // the text box's value, exactly as typed; empty when absent

    // Whether the option button of answer i (1-based) is checked; false when it cannot be read.
    bool option_checked(int i) const { return i >= 1 && i <= radio1.size() && radio1[i - 1]; }
    // Whether check box ans<k> is checked; false when it cannot be read.
    bool box_checked(int k) const { return k >= 1 && k <= 6 && ans[static_cast<std::size_t>(k - 1)].value_or(false); }
};

// Stores what Next and Back save of a question, by its kind, into the record r (the table's record,
// not current_question):
// - "Radio_Button", "WinSim": selected(1..answer_count) = 1 for the checked option, else 0; the
//   entries above answer_count stay.
// - "Check_Box": selected(1..6) = 0, then 1 for each checked box ans<k> with k <= answer_count.
// - "Fill_In": typed_answer = the box's value as typed; kept when the box cannot be read.
// - any other kind: nothing.
// Back does not save "WinSim": its caller simply does not call this for that kind.
void store_read_back(const PageForm &form, const QString &question_kind, Integer answer_count, question_record &r);

// The embedded browser of a window and the page-writing sequence around it.
//
// A window owns one host (the test window `quest` for the question page with the method
// "HTML_Click", the answer window `theanswer` for the explanation page with "HTML_Click1") and places
// `widget()` where its browser goes (WebBrowser1, text1): set its geometry, give it focus with
// `focus()`. The browser engine itself is created only when a page is written or printed, so a
// window that never shows a page costs nothing at start-up.
//
// Usage by the test window:
//   load:          host.set_page_host_ready(1);
//   show_quest:    host.write_page(compose_question_page(s)) once the question is set up
//                  (a page that cannot be built is not written);
//   Next / Back:   store_read_back(host.read_form(), s.question_kind, s.answer_count, table record);
// Usage by the answer window (its own host, Sequence::Explanation, method "HTML_Click1"):
//   set_wow_explanation_html: host.write_page(explanation page)
//   Command2_Click:           host.print(this) == Failed -> "Printing Error - 15DEC02."
// The windows' click methods: `Q_INVOKABLE void HTML_Click(const QString &which);` (or a public slot).
//
// Every wait below is a local event loop with a bound that drops the user's clicks and keys
// (platform/InputWait.h); other events (timers, page messages, a close box) run during it. After a wait the caller checks that its window is still
// loaded and its quiz still running before it goes on. Nothing here throws.
class PageHost : public QObject {
    Q_OBJECT
public:
    // Question: the browser is prepared (guard script, "blank.htm", wait) on the first page after
    // each load of the window, i.e. while page_host_ready is not 123. Explanation: it navigates to
    // "blank.htm" and waits before every page, and uses the guard script the question page set up.
    enum class Sequence { Question, Explanation };
    enum class PrintOutcome { Printed, Cancelled, Failed };

    static constexpr int write_bound_ms = 10000; // the "Busy" wait after writing a page
    static constexpr int read_bound_ms = 3000;   // reading the form back
    static constexpr int print_bound_ms = 120000;
    static constexpr int frame_bound_ms = 500;  // a page written off the screen: its first picture

    // target and method_name: the window and its method that exhibit links call.
    // parent: the parent of widget() (the window).
    PageHost(Program &program, QObject *target, QString method_name, Sequence sequence, QWidget *parent = nullptr);
    ~PageHost() override;

    // The browser's place in the window; an empty widget until the engine is created.
    QWidget *widget() const { return placeholder_; }
    bool has_browser() const { return !view_widget_.isNull(); }
    // The browser, created on first use; null when the browser module cannot be loaded.
    QWidget *browser();

    // 123 once the browser has been prepared since the window's load; the load sets it to 1.
    Integer page_host_ready() const { return page_host_ready_; }
    void set_page_host_ready(Integer value) { page_host_ready_ = value; }

    // The page-writing sequence: prepare when the sequence asks for it (page_loaded := 0, navigate
    // to media_folder + "blank.htm", wait for the load, at most until the clock's second has moved
    // on twice); then write html_guard_script + page + "</body></html>" with the media folder as
    // the base address (pictures given by absolute path load), and wait until the browser reports
    // it loaded (at most write_bound_ms). Every loaded page sets page_loaded to -1. The explanation
    // page is written into the document of "blank.htm" just loaded (no navigation of its own, so
    // it shows as soon as it is written); a question page, or an explanation page whose
    // "blank.htm" did not load in time, is loaded as a page of its own.
    // After the load the host does what the page text means but Chromium does not do:
    // - the page's VBScript focus block: the form's first element (or NEXT when that is a button)
    //   gets the focus within the page;
    // - "BODY{font-size: 12 pt}" (dropped by Chromium for the blank): html_font_size becomes the
    //   browser's default size, so body and table text take it;
    // - the exhibit links "Exhibit1".."Exhibit3" on the page are hooked: a click calls target's
    //   method with "1".."3" through a fresh clsHTMLEvent sink per link and page. Hooking happens in
    //   the host's own script world, which page scripts cannot see; it runs only for pages that
    //   carry the word "Exhibit", right after the load (nothing waits for it).
    // Form submissions and back/forward never replace the page; a link click or a new window to a
    // web or mail address opens through the shell instead of the browser, anything else is refused.
    // With set_paint_before_show, a page written while the window is not on the screen is painted
    // first (the window is put up where the screen does not show it, then taken down again).
    void write_page(const QString &page);
    // A window that shows its page: a page written while it is not on the screen is painted
    // before the window comes, so it never shows a blank or stale page.
    void set_paint_before_show(bool on) { paint_before_show_ = on; }
    // Loads "blank.htm" now, without waiting, for the next page's preparation (a window that is
    // put away, or about to be needed): that page then finds it loaded and does not wait again.
    // Writing a page meanwhile cancels it; one loaded or under way already is kept.
    void prepare_ahead();
    // Whether a page has been written into the browser.
    bool page_written() const { return page_written_; }
    // The exhibit links hooked on the page on show (those of "Exhibit1".."Exhibit3" found there),
    // asked of the page within read_bound_ms; empty without a page or when the page does not answer.
    QList<int> hooked_exhibits();

    // Reads the page's form (frm). Answers at most after read_bound_ms; without a page, or when
    // the page does not answer, the result says so (answered false) and every mark reads as unset.
    PageForm read_form();

    // Prints the page on show: the print dialog (Printing::choose_printer), then the browser prints
    // to the chosen printer; works for a browser never shown. Failed when there is no page, the
    // printing fails or does not finish within print_bound_ms.
    PrintOutcome print(QWidget *owner);

    // Empties the browser without waiting, so a page written for an earlier run of its window is
    // never shown again.
    void clear_page();

    // The browser's place gets the keyboard focus.
    void focus();

signals:
    // The view's events, relayed for the host's own waits.
    void view_load_started();
    void view_load_finished(bool ok, const QUrl &url);
    void view_print_finished(bool ok);

private:
    void prepare();
    // Asks the page to tell once it has made its first picture.
    void ask_for_frame();
    // Waits until the page's message has set `arrived` (one of the two below), at most bound_ms.
    bool wait_for_signal(const bool &arrived, int bound_ms);
    // Writes the document into the "blank.htm" document on show instead of loading a new one, and
    // waits until it has loaded (at most write_bound_ms); with frames, the page is asked to tell
    // once it has painted, as ask_for_frame does. False when the page does not answer, and nothing
    // was written.
    bool write_into_document(const QString &document, bool frames);
    QUrl own_address(const QString &file);
    bool wait_for_load(const std::function<void()> &start, const QUrl &url, int bound_ms);
    WebView *view();
    void new_channel();
    void apply_font_size();
    QVariant run_in_host_world(const QString &script, int bound_ms);
    void open_outside(const QUrl &url);

    Program &program_;
    QPointer<QObject> target_;
    QString method_name_;
    Sequence sequence_;
    QPointer<QWidget> placeholder_;
    QPointer<QWidget> view_widget_;       // the view's widget; the view goes with it
    WebView *view_ = nullptr;              // valid while view_widget_ is
    QPointer<QObject> sinks_;              // the exhibit sinks of the page on show
    PageSignals *signals_ = nullptr;       // on every page's channel, as "keravPage"
    int writes_ = 0;                       // pages written, numbering their signals
    bool page_loaded_signal_ = false;      // the page written last has told that it loaded
    bool page_painted_signal_ = false;     // ... that it painted
    QUrl blank_url_;                       // "blank.htm" as loaded by the last preparation, once loaded
    Integer page_host_ready_ = 0;
    bool page_written_ = false;
    quint64 loads_ = 0;
    bool printing_ = false;
    enum class Ahead { None, Loading, Loaded };
    Ahead blank_ahead_ = Ahead::None;
    QUrl ahead_url_;                       // the address of the navigation loaded ahead
    bool paint_before_show_ = false;
    std::shared_ptr<QPrinter> pending_printer_; // kept until a print that outlived its wait finishes
};

} // namespace kerav
