/*
 * Builds and runs the answer window, where a page host shows the explanation page of one question
 * above a fixed row of buttons for feedback mail, the web link, printing and closing. The free
 * functions turn State into the feedback address and check a web link before it is opened.
 * form_load records the browser's origin and the margins around it while the window is at its
 * design size, and lay_out keeps those margins on every later resize, so load must run before any
 * layout takes effect. Both Close and unload clear answer_from_next, the flag the test window uses
 * to keep Next disabled.
 */
#include "theanswer.h"
#include "engine/Maker.h"
#include "rules/Settings.h"
#include "rules/AnswerBody.h"
#include "engine/ErrorLog.h"
#include "engine/Desktop.h"
#include "ui/Twips.h"
#include "engine/OnePress.h"
#include "engine/PageHost.h"
#include "engine/Program.h"
#include "rules/QuestionPage.h"
#include "rules/State.h"
#include "rules/VbText.h"

#include <QFrame>
#include <QPushButton>
#include <QResizeEvent>

namespace kerav {

QString feedback_subject(const State &s)
{
    // The parts are joined with single blanks, except for a doubled blank before "(v" and a
    // trailing blank, which stay in the subject as sent. For example, part "X1", title "Nets", ID
    // 42 and version "2" give "X1 Nets QuestionID=42  (v2) ".
    return s.part_number + QStringLiteral(" ") + s.test_title + QStringLiteral(" ") + QStringLiteral("QuestionID=")
        + vb::cstr(s.current_question.question_id) + QStringLiteral(" ") + QStringLiteral(" (v") + s.test_version
        + QStringLiteral(") ");
}

QUrl author_feedback_url(const State &s, const QString &user_email, const QUrl &maker_site)
{
    const QString subject = feedback_subject(s);
    // The mail-link form sends the mail to the author, copies the QC address and adds a fixed
    // reminder body. StrictMode turns a malformed link into an invalid QUrl, and Command1_Click
    // then does not open it.
    if (s.mail_type == QLatin1String("outlook"))
        return QUrl(mail_link(s.author_email, {{QStringLiteral("subject"), subject},
                                               {QStringLiteral("cc"), s.qc_email},
                                               {QStringLiteral("BODY"), QStringLiteral("Remember that answers are listed in random order.")}}),
                    QUrl::StrictMode);
    // The web-mail page has always received "_" for "#".
    const auto no_hash = [](QString v) { return v.replace(QLatin1Char('#'), QLatin1Char('_')); };
    // Every other mail type goes to the maker's web-mail page. The site's scheme and host are kept
    // and only the path is replaced, and the author, the user's address and the subject go in as
    // query values.
    QUrl page = maker_site;
    page.setPath(QStringLiteral("/promo/email/keravmail.asp"));
    return QUrl(page_link(page, {{QStringLiteral("author"), no_hash(s.author_email)},
                                 {QStringLiteral("email"), no_hash(user_email)},
                                 {QStringLiteral("subj"), no_hash(subject)}}),
                QUrl::StrictMode);
}

bool is_web_address(const QString &link)
{
    const QUrl url(link, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

// Positions come from px_rect in the layout's own units. The design client size is both the
// minimum size and the starting size, so the window never shrinks below its design, and
// reset_design_state returns to it.
theanswer::theanswer(Program &program) : QWidget(nullptr, Qt::Window), Form(program, name)
{
    setWindowTitle(QStringLiteral("The Answer"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(46, 118, 171));
    setPalette(pal);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::NoFrame);
    Frame1->setGeometry(px_rect(98, 5520, 9255, 1095));

    // Every button is a child of Frame1, so moving the frame in lay_out moves the whole row with
    // it.
    const auto button = [this](const char *object, const QString &text, QRect r) {
        auto *b = new QPushButton(text, Frame1);
        b->setObjectName(QLatin1String(object));
        b->setGeometry(r);
        return b;
    };
    Command1 = button("Command1", QStringLiteral("&E-mail feedback to author"), px_rect(120, 240, 3615, 375));
    webcmd = button("webcmd", QStringLiteral("&Jump to WEB Link"), px_rect(120, 600, 3615, 375));
    Command2 = button("Command2", QStringLiteral("&Print"), px_rect(4080, 360, 1095, 495));
    cmdtutor = button("cmdtutor", QStringLiteral("Online Tutor"), px_rect(5280, 360, 1695, 495));
    Closeb = button("Closeb", QStringLiteral("&Close"), px_rect(7080, 360, 2055, 495));
    QFont bold = Closeb->font();
    bold.setBold(true);
    Closeb->setFont(bold);
    enter_presses_focused_buttons(this);

    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
    connect(webcmd, &QPushButton::clicked, this, [this] { guarded([&] { webcmd_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { guarded([&] { Command2_Click(); }); });
    connect(Closeb, &QPushButton::clicked, this, [this] { guarded([&] { Closeb_Click(); }); });

    // The host calls HTML_Click1 by name for exhibit links, which is why that method is
    // Q_INVOKABLE.
    host_ = new PageHost(program, this, QStringLiteral("HTML_Click1"), PageHost::Sequence::Explanation, this);
    host_->set_paint_before_show(true);
    // text1 is the host's placeholder widget. The browser is made inside it on the first page, so
    // the geometry set here is the browser's place.
    text1 = host_->widget();
    text1->setObjectName(QStringLiteral("text1"));
    text1->setGeometry(px_rect(120, 120, 9255, 5415));

    const QSize client(px(9450), px(6645));
    setMinimumSize(client);
    resize(client);
}

QWidget *theanswer::browser() { return host_->browser(); }

void theanswer::warm_up()
{
    // has_browser is checked first, so browser() only runs while no browser exists yet. On a
    // second call nothing happens, and a null browser also skips loading the blank page ahead.
    if (!host_->has_browser() && host_->browser())
        host_->prepare_ahead();
}

void theanswer::reset_design_state()
{
    resize(minimumSize());
    cmdtutor->hide();
    webcmd->show();
}

void theanswer::form_load()
{
    Trap t(program(), QString(), QString(), Trap::Mode::Skip);
    t.step([&] { cmdtutor->hide(); });
    // An answer window opened by Next keeps answer_from_next at -1 while it is up: the test window
    // keeps Next disabled until Close clears it.
    t.step([&] {
        // The margins are measured at design size: the width margin is the window width minus the
        // browser width, the height margin is the window height minus the browser height, and the
        // panel offset is the panel's distance up from the bottom. At 9450 by 6645 units these
        // come to about 195, 1230 and 1125 units, converted to pixels. A nonzero width margin also
        // tells lay_out that load has run.
        browser_origin_ = QPoint(px(120), px(120));
        width_margin_ = width() - px(9255);
        height_margin_ = height() - px(5415);
        panel_offset_ = height() - px(5520);
    });
    t.step([&] { center_form(program(), this); });
}

void theanswer::form_unload()
{
    // However the window goes, Next must not stay disabled behind it.
    program().state().answer_from_next = 0;
    // The next answer's page starts from "blank.htm": loaded now, while the user reads on, it is
    // there when that page is written.
    host_->prepare_ahead();
}

void theanswer::set_wow_explanation_html(const QString &body)
{
    State &s = program().state();
    Trap t(program(), QString(), QString(), Trap::Mode::Skip);
    QString page;
    // The page is built from current_question in State, so build_answer_body must already have set
    // it for the same question.
    t.step([&] { page = build_explanation_page(s, body); });
    t.step([&] { host_->write_page(page); });
}

void theanswer::HTML_Click1(const QString &which)
{
    // which is the link's exhibit number as text, and it is passed on unchanged together with this
    // window.
    open_exhibit(program(), this, which);
}

void theanswer::Command2_Click()
{
    // A cancelled print dialog is the user's choice, not a failure.
    if (host_->print(this) == PageHost::PrintOutcome::Failed)
        program().msgbox(QStringLiteral("Printing Error - 15DEC02."), mb::OKOnly, QStringLiteral("Printing Error"), this);
}

void theanswer::show_web_link_button(bool visible) { webcmd->setVisible(visible); }

void theanswer::Command1_Click()
{
    State &s = program().state();
    Trap t(program(), QString(), QString(), Trap::Mode::Skip);
    QString user_email;
    // Only the web-mail form uses the user's own address, so the settings store is read only for
    // that form. For the mail-link form, user_email stays empty.
    if (s.mail_type != QLatin1String("outlook"))
        t.step([&] { user_email = program().platform().settings->get(mail_settings::app, mail_settings::section,
                                                                     mail_settings::key::email, QString()); });
    QUrl url;
    t.step([&] { url = author_feedback_url(s, user_email, maker_web_site(program())); });
    t.step([&] {
        // An address that failed strict parsing is dropped with no message to the user.
        if (url.isValid())
            open_document(program(), this, url.toString(QUrl::FullyEncoded), 1);
    });
}

void theanswer::webcmd_Click()
{
    const QString &link = program().state().web_link;
    // web_link is the address build_answer_body found in the body. Anything other than an http or
    // https address with a host is ignored silently.
    if (!is_web_address(link))
        return;
    // The link is parsed again in strict mode and passed on fully encoded, so raw characters such
    // as blanks reach the opener percent-encoded.
    open_document(program(), this, QUrl(link, QUrl::StrictMode).toString(QUrl::FullyEncoded), 1);
}

void theanswer::Closeb_Click()
{
    auto close = [&] {
        Trap t(program(), QString(), QString(), Trap::Mode::Skip);
        // Lets the test window enable Next again; during a review it is not loaded and stays so.
        t.step([&] { program().state().answer_from_next = 0; });
        t.step([&] { program().forms().hide(name); });
    };
    // Opened by Next, this window is what Next waits for: its Close is part of that press.
    if (one_press::running())
        close();
    else
        one_press::run_once(close);
}

void theanswer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    lay_out();
}

void theanswer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each answer opens with the focus on Close, the button that moves the quiz on: Enter closes
    // the window, whatever had the focus when it was up last.
    Closeb->setFocus(Qt::OtherFocusReason);
}

void theanswer::lay_out()
{
    // Before form_load the width margin is still 0, so the resizes made by the constructor lay
    // nothing out, and a minimized window is skipped. For example, if the window grows 100 pixels
    // wider, the browser gains 100 pixels of width and the panel's left edge moves 50 pixels, so
    // the panel stays centred.
    if (isMinimized() || width_margin_ == 0)
        return;
    Trap t(program(), QString(), QString(), Trap::Mode::Skip);
    t.step([&] { text1->setGeometry(QRect(browser_origin_, QSize(width() - width_margin_, height() - height_margin_))); });
    t.step([&] { Frame1->move((width() - Frame1->width()) / 2, height() - panel_offset_); });
}

} // namespace kerav
