#include "Security.h"
#include "rules/FlashCards.h"
#include "engine/ErrorLog.h"
#include "engine/Desktop.h"
#include "ui/Twips.h"
#include "ui/FocusButton.h"
#include "ui/Fonts.h"
#include "engine/Program.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace kerav {

namespace {

const QColor flash_card_blue(46, 118, 171);
// The logo box's picture: its drawing keeps to the top, above the two labels the box carries.
const QString saver_logo_file = QStringLiteral("pictures/saver_logo.png");
const QColor correct_green(0, 204, 0);

QFont arial(double points, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void set_colours(QWidget *w, const QColor &text, const QColor &background)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Window, background);
    w->setPalette(p);
}

void set_text_colour(QWidget *w, const QColor &text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
}

void set_points(QWidget *w, double points)
{
    if (points <= 0)
        return;
    QFont f = w->font();
    f.setPointSizeF(points);
    w->setFont(f);
}

QLabel *saver_label(QWidget *parent, const QFont &font)
{
    auto *l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText); // ampersands and markup show as they are
    l->setFont(font);
    l->setAutoFillBackground(true);
    set_colours(l, Qt::black, Qt::black);
    return l;
}

// A word-wrapping label grows downward with its text.
void fit_height(QLabel *l)
{
    l->resize(l->width(), std::max(l->heightForWidth(l->width()), 1));
}

} // namespace

// The top-level widget. While the saver runs it watches the whole application: any key, and any
// mouse move over the saver (its labels and logo box included), ends it.
class Security::Window : public QWidget {
public:
    explicit Window(Security &form) : QWidget(nullptr, Qt::Window), form_(form) {}
    bool saver = false;
    void forget_paint() { painted_ = false; }

    void watch(bool on)
    {
        if (on == watching_)
            return;
        watching_ = on;
        if (on)
            QCoreApplication::instance()->installEventFilter(this);
        else
            QCoreApplication::instance()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Paint && watched == form_.Frame1 && saver && !painted_) {
            painted_ = true;
            probe();
            QTimer::singleShot(0, this, [this] { guarded([&] { form_.show_start_screen_behind(); }); });
        }
        if (type != QEvent::KeyPress && type != QEvent::MouseMove)
            return false;
        QPointF at;
        if (auto *w = qobject_cast<QWidget *>(watched)) {
            // A key counts wherever it goes (the start screen behind may hold the focus for a moment);
            // a mouse move counts over the saver.
            if (type == QEvent::MouseMove && w->window() != this)
                return false;
            if (type == QEvent::MouseMove)
                at = w->mapTo(this, static_cast<QMouseEvent *>(event)->position());
        } else if (watched == windowHandle() && type == QEvent::MouseMove) {
            at = static_cast<QMouseEvent *>(event)->position();
        } else {
            return false; // a key reaches the focused widget after its window: it counts there
        }
        if (type == QEvent::KeyPress)
            form_.Picture1_key_down();
        else
            form_.Frame1_mouse_move(at.x() * twips_per_pixel, at.y() * twips_per_pixel);
        return true;
    }

    void resizeEvent(QResizeEvent *e) override
    {
        QWidget::resizeEvent(e);
        guarded([&] { form_.form_resize(); });
    }

private:
    // Start-up probe for benchmarks and smoke runs: report the saver's first paint and end. The
    // saver's black frame covers the whole window, so its paint is the one that shows.
    void probe()
    {
        if (qEnvironmentVariableIsSet("KERAV_STARTUP_PROBE")) {
            QTimer::singleShot(0, [] {
                std::fputs("kerav: study saver shown\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
    }

    Security &form_;
    bool watching_ = false;
    bool painted_ = false;
};

namespace {

// Enter turns the card once per press: a held key's repeats are dropped.
class NoAutoRepeat : public QObject {
public:
    explicit NoAutoRepeat(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        return e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->isAutoRepeat();
    }
};

// The logo box: the installation's logo as its background.
class LogoBox : public QFrame {
public:
    using QFrame::QFrame;
    QPixmap logo;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0));
        if (!logo.isNull())
            p.drawPixmap(rect(), logo);
        QFrame::paintEvent(e);
    }
};

} // namespace

Security::Security(Program &program) : Form(program, name), window_(std::make_unique<Window>(*this))
{
    Window *w = window_.get();
    w->setWindowTitle(QStringLiteral("Security"));
    build_flash_card_controls();
    build_saver_controls();
    reset_design_state();
}

Security::~Security()
{
    window_->watch(false);
}

QWidget *Security::widget() { return window_.get(); }

void Security::build_flash_card_controls()
{
    Window *w = window_.get();
    Text1 = place(new QPlainTextEdit(w), 360, 480, 8415, 5655);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(arial(12, true));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The card scrolls but is never edited or selected; the focus stays on the buttons, so Enter or
    // the space bar turns the card.
    Text1->setTextInteractionFlags(Qt::NoTextInteraction);
    Text1->setFocusPolicy(Qt::NoFocus);

    cmd_main = place(new FocusButton(w), 360, 6240, 2655, 495);
    cmd_main->setObjectName(QStringLiteral("cmd_main"));
    Command3 = place(new FocusButton(QStringLiteral("Exit"), w), 7200, 6240, 1575, 495);
    Command3->setObjectName(QStringLiteral("Command3"));
    cmd_next = place(new FocusButton(QStringLiteral("Next"), w), 3240, 6240, 1575, 495);
    cmd_next->setObjectName(QStringLiteral("cmd_next"));
    // On the window's blue the style's focus mark hardly shows: the buttons draw the program's own.
    for (QPushButton *b : {cmd_main, Command3, cmd_next}) {
        b->setFont(arial(12, true));
        b->setAutoDefault(true); // Enter presses the focused button
        b->installEventFilter(new NoAutoRepeat(b));
    }
    QWidget::setTabOrder(cmd_main, Command3);

    const int line_places[3][4] = {{0, 0, 5, 6930}, {9120, 0, 5, 6930}, {0, 6840, 9165, 5}};
    for (int i = 0; i < 3; ++i) {
        auto *line = new QFrame(w);
        line->setGeometry(px(line_places[i][0]), px(line_places[i][1]), line_places[i][2] == 5 ? 5 : px(line_places[i][2]),
                          line_places[i][3] == 5 ? 5 : px(line_places[i][3]));
        line->setAutoFillBackground(true);
        set_colours(line, Qt::black, Qt::black);
        frame_lines[i] = line;
    }

    // A press runs its command once the press is over: the end of the deck opens a message box.
    QObject::connect(cmd_main, &QPushButton::clicked, w, [this] { cmd_main_click(); }, Qt::QueuedConnection);
    QObject::connect(Command3, &QPushButton::clicked, w, [this] { Command3_click(); }, Qt::QueuedConnection);
}

void Security::build_saver_controls()
{
    Window *w = window_.get();
    Frame1 = new QFrame(w);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->installEventFilter(w);
    Frame1->setFrameShape(QFrame::NoFrame);
    Frame1->setAutoFillBackground(true);
    set_colours(Frame1, Qt::black, Qt::black);

    // The saver's labels use the program's own sans face, already loaded for the start screen, in
    // the sizes of the design: loading a second face would hold the saver's first picture back.
    lblQuestnum = saver_label(Frame1, sans_font(26.25, true));
    lblQuestnum->setObjectName(QStringLiteral("lblQuestnum"));
    lblQuestnum->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblQuestnum->resize(px(study_saver::questnum_width), px(660));
    lblQuestion = saver_label(Frame1, sans_font(26.25, true));
    lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
    lblQuestion->setWordWrap(true);
    lblQuestion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int j = 1; j <= 6; ++j) {
        lblAnswer[j] = saver_label(Frame1, sans_font(24));
        lblAnswer[j]->setObjectName(QStringLiteral("lblAnswer(%1)").arg(j));
        lblAnswer[j]->setWordWrap(true);
        lblAnswer[j]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    auto *logo = new LogoBox(Frame1);
    Picture1 = logo;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->resize(px(study_saver::logo_width), px(study_saver::logo_height));
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Label1 = place(new QLabel(QStringLiteral("Showing Questions From:"), Picture1), 480, 960, 1935, 255);
    Label1->setFont(sans_font(8.25));
    set_text_colour(Label1, QColor(255, 0, 0));
    // A long test title wraps onto a second line in the room left below, rather than run out of
    // the box on both sides.
    lblTestinfo = place(new QLabel(Picture1), 120, 1200, 4575, study_saver::logo_height - 1200 - 30);
    lblTestinfo->setObjectName(QStringLiteral("lblTestinfo"));
    lblTestinfo->setFont(sans_font(9.75, true));
    lblTestinfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTestinfo->setWordWrap(true);
    lblTestinfo->setTextFormat(Qt::PlainText);
    Image1 = place(new QLabel(Picture1), 540, 120, 3630, 1380);
    Image1->setScaledContents(true);

    FadeTimer = new QTimer(w);
    FadeTimer->setInterval(1000);
    QObject::connect(FadeTimer, &QTimer::timeout, w, [this] { guarded([&] { FadeTimer_timer(); }); });
    scrolllogo = new QTimer(w);
    scrolllogo->setInterval(20);
    QObject::connect(scrolllogo, &QTimer::timeout, w, [this] { guarded([&] { scrolllogo_timer(); }); });
}

void Security::reset_design_state()
{
    Window *w = window_.get();
    w->watch(false);
    FadeTimer->stop();
    scrolllogo->stop();
    saver_running_ = false;
    ending_ = false;
    w->saver = false;
    w->forget_paint();

    // The flash-card window as designed.
    w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    w->setAutoFillBackground(true);
    set_colours(w, Qt::black, flash_card_blue);
    w->setMinimumSize(0, 0);
    w->resize(px(9165), px(6930));
    Text1->clear();
    card_text.clear();
    w->setWindowState(Qt::WindowNoState);
    cmd_main->setText(QStringLiteral("Question"));
    cmd_next->hide();
    Frame1->hide();

    // The saver's design values.
    Frame1->setGeometry(0, 0, px(9165), px(6930));
    for (QLabel *l : {lblQuestnum, lblQuestion}) {
        l->clear();
        l->setFont(sans_font(26.25, true));
        set_colours(l, Qt::black, Qt::black);
    }
    for (int j = 1; j <= 6; ++j) {
        lblAnswer[j]->clear();
        lblAnswer[j]->setFont(sans_font(24));
        set_colours(lblAnswer[j], Qt::black, Qt::black);
    }
    lblTestinfo->setText(QStringLiteral("Test Info Here"));
    Label1->show();
    Image1->hide();

    card_position = 0;
    answer_next = 0;
    screen_class = 0;
    cycle = study_saver::Cycle{};
    last_mouse = study_saver::MoveWatch{};
    logo_left_twips = 0;
}

void Security::form_load()
{
    if (program().state().saver_mode == 1)
        load_saver();
    else
        load_flash_cards();
}

void Security::form_activate()
{
    State &s = program().state();
    if (s.saver_mode == 1) {
        lblTestinfo->setText(s.test_title);
        if (s.partner_flag == -1 && s.oem_brand == QLatin1String("vlm")) {
            Image1->show();
            Label1->hide();
        }
        return;
    }
    Frame1->hide();
    cmd_next->hide();
}

bool Security::form_query_unload(bool from_close_box)
{
    // The window has no close box of its own; one that the desktop adds does what Exit does.
    if (from_close_box && program().state().saver_mode != 1)
        QTimer::singleShot(0, window_.get(), [this] { guarded([&] { Command3_click(); }); });
    return !from_close_box;
}

void Security::form_unload()
{
    window_->watch(false);
    FadeTimer->stop();
    scrolllogo->stop();
    saver_running_ = false;
    program().platform().screen->set_cursor_visible(true);
}

// ---------------------------------------------------------------------------------------------
// Flash cards

void open_flash_cards(Program &p)
{
    Trap t(p, QString(), QString(), Trap::Mode::Skip);
    t.step([&] {
        p.msgbox(QStringLiteral("Flash Cards are an additional study tool included free with Kerav Tests.  Flash Cards show "
                                "you ONLY the question (no possible answers, exhibits, or diagrams).  NOTE:  Some questions "
                                "may not make sense in this mode, which may require the use of regular testing mode."),
                 mb::OKOnly, QStringLiteral("Kerav Flash Cards"));
    });
    // The cards first, then the options window goes (with the start screen): the program always
    // keeps a window.
    t.step([&] { p.forms().show(Security::name); });
    t.step([&] {
        if (p.forms().is_loaded(Security::name))
            p.forms().unload(QStringLiteral("pick_a_quiz"));
    });
}

void Security::set_flash_card_text(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Text1->setPlainText(shown);
    card_text = text;
}

void Security::load_flash_cards()
{
    Program &p = program();
    State &s = p.state();
    Trap t(p, log_label::security_load);
    t.step([&] { center_form(p, window_.get()); });
    t.step([&] { s.card_count = s.bank_question_count; });
    t.step([&] { flash_cards::deal_deck(s, s.card_count, *p.platform().random); });
    t.step([&] { card_position = 1; });
    if (s.card_count < 1) {
        // Nothing to show: said plainly, and the next press ends the deck.
        t.step([&] {
            answer_next = 0;
            cmd_main->setText(QStringLiteral("Show Next Question"));
            set_flash_card_text(flash_cards::no_cards_text);
        });
        return;
    }
    t.step([&] { show_quest(); });
    t.step([&] { set_flash_card_text(flash_cards::clean_card_text(card_text)); });
    t.step([&] { cmd_main->setFocus(); });
}

void Security::show_quest()
{
    State &s = program().state();
    answer_next = 1;
    cmd_main->setText(QStringLiteral("Show Answer"));
    s.card_question = s.card_order[card_position];
    set_flash_card_text(flash_cards::card_front(s.card_question, s.question_table[s.card_question]));
}

void Security::show_answer()
{
    State &s = program().state();
    answer_next = 0;
    cmd_main->setText(QStringLiteral("Show Next Question"));
    set_flash_card_text(card_text + flash_cards::card_back(s.question_table[s.card_question]));
    card_position = static_cast<Integer>(card_position + 1);
}

void Security::cmd_main_click()
{
    if (!program().forms().is_loaded(name) || ending_)
        return;
    Trap t(program(), QString(), QString(), Trap::Mode::Skip);
    if (answer_next == 1) {
        t.step([&] { show_answer(); });
    } else if (card_position > program().state().card_count) {
        t.step([&] { end_of_deck(); });
        return;
    } else {
        t.step([&] { show_quest(); });
    }
    t.step([&] { set_flash_card_text(flash_cards::clean_card_text(card_text)); });
}

void Security::end_of_deck()
{
    Program &p = program();
    ending_ = true;
    Trap t(p, QString(), QString(), Trap::Mode::Skip);
    t.step([&] {
        p.msgbox(QStringLiteral("All flash cards completed"), mb::OKOnly, QStringLiteral("Flash Cards Completed"), window_.get());
    });
    t.step([&] { p.forms().show(QStringLiteral("pick_a_quiz")); });
    t.step([&] { p.forms().unload(name); });
}

void Security::Command3_click()
{
    Program &p = program();
    if (!p.forms().is_loaded(name) || ending_)
        return;
    ending_ = true;
    Trap t(p, QString(), QString(), Trap::Mode::Skip);
    // The start screen loads anew (the whole start-up runs again) before this window goes.
    t.step([&] { p.forms().show(QStringLiteral("Welcome")); });
    t.step([&] { p.forms().unload(name); });
}

// ---------------------------------------------------------------------------------------------
// The study screensaver

void Security::load_saver()
{
    Program &p = program();
    State &s = p.state();
    Window *w = window_.get();
    Trap t(p, log_label::security_load);
    QRect screen;
    // The screen's class.
    t.step([&] {
        screen = p.platform().screen->geometry();
        screen_class = study_saver::screen_class(screen.width(), screen.height());
    });
    // The whole screen, black, without border.
    t.step([&] {
        w->saver = true;
        w->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        w->setMinimumSize(0, 0);
        w->setGeometry(screen);
        w->setWindowState(Qt::WindowFullScreen);
        set_colours(w, Qt::black, Qt::black);
        for (QWidget *c : {static_cast<QWidget *>(Text1), static_cast<QWidget *>(cmd_main), static_cast<QWidget *>(Command3),
                           static_cast<QWidget *>(cmd_next)})
            c->hide();
        for (QFrame *l : frame_lines)
            l->hide();
        Frame1->show();
        Frame1->raise();
    });
    // The settings: a stored value that is not a number, or beyond any number of seconds, is logged
    // and its default kept; a delay below one second counts as the default too.
    study_saver::Settings settings;
    SettingsStore &store = *p.platform().settings;
    t.step([&] { settings.answer_delay = study_saver::stored_delay(store, study_saver::key::aspeed, study_saver::default_answer_delay); });
    t.step([&] { settings.correct_delay = study_saver::stored_delay(store, study_saver::key::cspeed, study_saver::default_correct_delay); });
    t.step([&] { settings.random_order = study_saver::stored_random_order(store); });
    t.step([&] {
        FadeTimer->start();
        scrolllogo->start();
    });
    // Table or random order.
    t.step([&] { cycle = study_saver::start_cycle(settings, s, *p.platform().random, p.platform().clock->timer()); });
    // The first question, still black on black.
    t.step([&] { show_saver_question(); });
    // No pointer over the saver; every way out shows it again.
    t.step([&] {
        saver_running_ = true;
        w->watch(true);
        p.platform().screen->set_cursor_visible(false);
    });
    t.step([&] {
        auto *logo = static_cast<LogoBox *>(Picture1);
        if (logo->logo.isNull())
            logo->logo.load(s.app_dir + saver_logo_file);
        if (s.partner_flag == -1 && s.oem_brand == QLatin1String("vlm") && Image1->pixmap().isNull())
            Image1->setPixmap(QPixmap(s.app_dir + QStringLiteral("velmopick.jpg")));
    });
    t.step([&] { form_resize(); });
}

void Security::show_start_screen_behind()
{
    Program &p = program();
    if (!saver_running_ || !p.forms().is_loaded(QStringLiteral("Welcome")))
        return;
    p.forms().show(QStringLiteral("Welcome"));
    // The saver stays in front (its logo tick would bring it back within 20 ms anyway).
    window_->raise();
    window_->activateWindow();
    Picture1->setFocus();
}

void Security::form_resize()
{
    if (program().state().saver_mode != 1 || !window_->saver)
        return;
    Window *w = window_.get();
    const QRect screen = program().platform().screen->geometry();
    const study_saver::Layout l = study_saver::layout(to_twips(screen.width()), to_twips(screen.height()), to_twips(w->y() - screen.y()));
    if (w->size() != screen.size())
        w->resize(screen.size());
    Frame1->setGeometry(0, 0, w->width(), w->height());
    lblQuestnum->move(px(l.questnum_left), px(l.questnum_top));
    lblQuestion->setGeometry(px(l.question_left), px(l.question_top), px(l.question_width), lblQuestion->height());
    fit_height(lblQuestion);
    for (int j = 1; j <= 6; ++j) {
        lblAnswer[j]->setGeometry(px(l.answer_left), lblAnswer[j]->y(), px(l.answer_width), lblAnswer[j]->height());
        fit_height(lblAnswer[j]);
    }
    stack_answers();
    Picture1->move(px(l.logo_left), px(l.logo_top));
    logo_left_twips = l.logo_left;
}

void Security::show_saver_question()
{
    State &s = program().state();
    const question_record &r = s.question_table[cycle.saver_question];
    const int length = r.question_text.size() > 50 ? static_cast<int>(r.question_text.size()) : 0;
    const double points = study_saver::font_points(screen_class, length);
    set_points(lblQuestnum, points);
    set_points(lblQuestion, points);
    lblQuestnum->setText(vb::str(cycle.saver_question) + QStringLiteral(". "));
    // A cleaned copy: the bank's own text stays as the bank wrote it.
    lblQuestion->setText(flash_cards::clean_card_text(r.question_text));
    const int screen_w = to_twips(program().platform().screen->geometry().width());
    const int width = study_saver::question_width_within(screen_w, to_twips(lblQuestion->x()), to_twips(lblQuestion->width()));
    lblQuestion->resize(px(width), lblQuestion->height());
    fit_height(lblQuestion);
}

void Security::fade_in()
{
    // The fade runs to its end inside one event: only its last colour is ever seen.
    set_text_colour(lblQuestion, Qt::white);
    set_text_colour(lblQuestnum, Qt::white);
}

void Security::show_saver_answers()
{
    State &s = program().state();
    const question_record &r = s.question_table[cycle.saver_question];
    int shown = 0;
    while (shown < 6 && !r.answers[shown + 1].isEmpty())
        ++shown;
    for (int j = 1; j <= shown; ++j)
        set_text_colour(lblAnswer[j], Qt::white);
    for (int j = 1; j <= shown; ++j)
        lblAnswer[j]->setText(flash_cards::answer_letter(j) + QStringLiteral(". ") + QStringLiteral(" ") +
                              flash_cards::clean_card_text(r.answers[j]));
    int longest = 0;
    for (int j = 1; j <= 6; ++j)
        if (r.answers[j].size() > 50)
            longest = std::max(longest, static_cast<int>(r.answers[j].size()));
    const double points = study_saver::font_points(screen_class, longest);
    for (int j = 1; j <= 6; ++j) {
        set_points(lblAnswer[j], points);
        fit_height(lblAnswer[j]);
    }
    stack_answers();
}

void Security::mark_correct_answers()
{
    const question_record &r = program().state().question_table[cycle.saver_question];
    for (int j = 1; j <= 6; ++j)
        if (r.correct[j] == 1)
            set_colours(lblAnswer[j], lblAnswer[j]->palette().color(QPalette::WindowText), correct_green);
}

void Security::fade_out()
{
    set_text_colour(lblQuestion, Qt::black);
    set_text_colour(lblQuestnum, Qt::black);
    for (int j = 1; j <= 6; ++j)
        set_colours(lblAnswer[j], Qt::black, Qt::black);
}

void Security::stack_answers()
{
    int top = to_twips(lblQuestion->y()) + to_twips(lblQuestion->height()) + study_saver::answers_gap;
    for (int j = 1; j <= 6; ++j) {
        lblAnswer[j]->move(lblAnswer[j]->x(), px(top));
        top += to_twips(lblAnswer[j]->height()) + study_saver::answer_gap;
    }
}

void Security::FadeTimer_timer()
{
    const study_saver::Tick tick = study_saver::advance(cycle, program().state());
    if (tick.next_question) {
        show_saver_question();
        stack_answers();
    }
    switch (tick.event) {
    case study_saver::Event::FadeIn: fade_in(); break;
    case study_saver::Event::ShowAnswers: show_saver_answers(); break;
    case study_saver::Event::MarkCorrect: mark_correct_answers(); break;
    case study_saver::Event::FadeOut: fade_out(); break;
    case study_saver::Event::None: break;
    }
}

void Security::scrolllogo_timer()
{
    Window *w = window_.get();
    // The saver stays in front: it takes the focus back, from the start screen too.
    if (!w->isActiveWindow()) {
        w->raise();
        w->activateWindow();
    }
    Picture1->setFocus();
    logo_left_twips = study_saver::next_logo_left(logo_left_twips, study_saver::logo_width, to_twips(w->width()));
    Picture1->move(px(logo_left_twips), Picture1->y());
}

void Security::Picture1_key_down()
{
    if (!saver_running_)
        return;
    end_saver();
}

void Security::Frame1_mouse_move(double x_twips, double y_twips)
{
    if (!saver_running_)
        return;
    if (last_mouse.ends(x_twips, y_twips))
        end_saver();
}

void Security::end_saver()
{
    Program &p = program();
    saver_running_ = false;
    // Each step on its own: whatever fails, the pointer comes back and the program ends.
    guarded([&] { close_windows_titled(p, study_saver::app); });
    guarded([&] { p.platform().screen->set_cursor_visible(true); });
    guarded([&] { p.forms().unload(name); });
    p.platform().ender->end_now(0);
}

} // namespace kerav
