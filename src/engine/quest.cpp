/*
 * Runs the quiz window: it builds the page view, score panel, bottom bar and menus at design
 * twips, and form_load fills them from saved settings and shared program state. show_quest then
 * shows one question at a time, and each Next reads the page's marks back, grades them in
 * check_answer (which also refreshes the score panel) and shows the following question. Back
 * rewinds the position before the same show. A load serial is taken before any call that can open
 * a window or run events and is rechecked through quiz_alive, so later steps stop once the quiz
 * has ended or been loaded again. Timer1 drives the time display and the end of a timed quiz. An
 * application-wide event filter sends Alt keys to the page and Enter to Next.
 */
#include "quest.h"
#include "ErrorLog.h"
#include "Exercises.h"
#include "Maker.h"
#include "Desktop.h"
#include "ui/Twips.h"
#include "ui/Fonts.h"
#include "OnePress.h"
#include "PageHost.h"
#include "Program.h"
#include "QuizWindows.h"
#include "platform/Files.h"
#include "rules/AnswerBody.h"
#include "rules/Grading.h"
#include "rules/QuestionPage.h"
#include "rules/Settings.h"
#include "rules/TimeLimit.h"
#include "rules/VbText.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QWindow>

#include <cmath>
#include <cstdio>

namespace kerav {

namespace {


// Every panel label and the clue, tutor, exhibit and diagram buttons use this face through
// design_font, at a point size taken from the design.
QFont arial(double points, bool bold) { return design_font(QStringLiteral("Arial"), points, bold); }

// Sets the palette's Window colour and turns on background filling; a plain QWidget does not paint
// that colour without autoFill, so the gauge bars would not show.
void fill(QWidget *w, const QColor &c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// The line a page is replaced with when it cannot be built. It has no form and no inputs, so the
// read-back finds no marks and the previous question's marks can never be graded again.
const QString unbuildable_page = QStringLiteral(
    "<p align=center><b>This question cannot be shown.</b></p>"
    "<p align=center>The error has been written to the error log. Press Next to go on.</p></BODY>");

} // namespace

// Builds every control and menu at once. The timer is set up here, but only the last step of
// form_load starts it, so no tick arrives before the settings are read.
quest::quest(Program &program) : QMainWindow(nullptr), Form(program, name), exercises_(std::make_unique<Exercises>(program))
{
    setObjectName(name);
    // Closing this window does not quit the application by itself; menu_exit_Click ends the
    // program explicitly.
    setAttribute(Qt::WA_QuitOnClose, false);
    build_controls();
    build_menus();
    Timer1.setObjectName(QStringLiteral("Timer1"));
    // The interval is in milliseconds: one tick every two seconds.
    Timer1.setInterval(2000);
    connect(&Timer1, &QTimer::timeout, this, [this] { guarded([&] { timer1_timer(); }); });
    // The design size is that of the client area, so the menu bar's height is added to get the
    // window's height.
    resize(px(design_client_width), px(design_client_height) + menuBar()->sizeHint().height());
}

quest::~quest()
{
    // The filter is installed on the whole application in form_load and is removed here as well as
    // in form_unload, so the application never keeps a filter pointing at a destroyed window.
    qApp->removeEventFilter(this);
}

void quest::build_controls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("quest_client"));
    fill(client, QColor(46, 118, 171));
    setCentralWidget(client);

    // The page host gets the program, this window and the handler name "HTML_Click". Its view
    // starts at 9375 by 5775 twips, and lay_out resizes it whenever the window is resized.
    WebBrowser1 = new PageHost(program(), this, QStringLiteral("HTML_Click"), PageHost::Sequence::Question, client);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->set_paint_before_show(true);
    WebBrowser1->widget()->setObjectName(QStringLiteral("WebBrowser1_view"));
    place(WebBrowser1->widget(), 0, 0, 9375, 5775);

    // The score panel. Labels first: they lie below the bars.
    Frame1 = new QFrame(client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::NoFrame);
    fill(Frame1, Qt::white);
    place(Frame1, 9360, 0, 735, 5775);
    // Each panel label is bold, centred at the top and placed in twips. Its size defaults to 8.25
    // points, and only the question number passes a larger one.
    auto label = [&](const char *object, double l, double t, double w, double h, const QString &caption, double points = 8.25) {
        auto *lab = new QLabel(caption, Frame1);
        lab->setObjectName(QLatin1String(object));
        lab->setFont(arial(points, true));
        lab->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        place(lab, l, t, w, h);
        return lab;
    };
    Label3 = label("Label3", 0, 120, 735, 255, QStringLiteral("QUEST #"));
    question_number = label("question_number", 0, 360, 735, 375, QString(), 13.5);
    // The navy Gauge1 and the red the_gauge start on the same rectangle, 2175 twips high from top
    // 960. the_gauge is made later, so it lies on top, and set_gauge_height changes only its
    // height, letting the navy show below wherever the red is shorter.
    Gauge1 = new QWidget(Frame1);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    fill(Gauge1, QColor(0, 0, 128));
    place(Gauge1, 120, 960, 495, 2175);
    the_gauge = new QWidget(Frame1);
    the_gauge->setObjectName(QStringLiteral("the_gauge"));
    fill(the_gauge, QColor(255, 0, 0));
    place(the_gauge, 120, 960, 495, 2175);
    Percent_Right = label("Percent_Right", 120, 3240, 615, 255, QStringLiteral("0%"));
    Percent_Right->setAutoFillBackground(true);
    // Each rule is one pixel high and runs from 120 to 720 twips. Its width is the difference of
    // the two converted edges, so it ends at the same pixel as a 720-twip edge would.
    auto line = [&](double y) {
        auto *l = new QFrame(Frame1);
        l->setFrameShape(QFrame::HLine);
        l->setFrameShadow(QFrame::Plain);
        l->setGeometry(px(120), px(y), px(720) - px(120), 1);
    };
    line(3600);
    // "SCORE:" is a little wider in the bold face that stands in for Arial than the 615 twips the
    // design gives it: it starts 60 twips further left, so its colon shows inside the panel.
    Label2 = label("Label2", 60, 3600, 675, 255, QStringLiteral("SCORE:"));
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The score of a whole bank (" 244/ 245") is wider than the 615 twips the design gives it: it
    // is centred over the panel's whole width, as the quiz number above is.
    score = label("score", 0, 3840, 735, 255, QStringLiteral("0/0"));
    line(4080);
    Label4 = label("Label4", 120, 4080, 495, 255, QStringLiteral("QID:"));
    qid = label("qid", 120, 4320, 495, 255, QString());
    lbltimeleft = label("lbltimeleft", 0, 4560, 735, 255, QString());
    lbltime = label("lbltime", 0, 4800, 735, 255, QString());

    // The bottom bar.
    Frame2 = new QFrame(client);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::NoFrame);
    // lay_out moves this bar so that it stays centred and a fixed distance above the client's
    // bottom; its width never changes.
    place(Frame2, 0, 5880, 10095, 975);
    whatdoin = new QLabel(Frame2);
    whatdoin->setObjectName(QStringLiteral("whatdoin"));
    whatdoin->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    {
        QPalette pal = whatdoin->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        whatdoin->setPalette(pal);
    }
    place(whatdoin, 120, 0, 7740, 375);
    // Every bottom-bar button is 375 twips high with auto-default off; eventFilter handles Enter
    // by clicking the focused button or Next.
    auto button = [&](const QString &object, const QString &caption, double l, double t, double w, const QFont &font) {
        auto *b = new QPushButton(caption, Frame2);
        b->setObjectName(object);
        b->setFont(font);
        b->setAutoDefault(false);
        place(b, l, t, w, 375);
        return b;
    };
    cluebutton = button(QStringLiteral("cluebutton"), QStringLiteral("CLUE"), 120, 240, 735, arial(8.25, true));
    cmdtutor = button(QStringLiteral("cmdtutor"), QStringLiteral("Online Tutor"), 840, 240, 1215, arial(8.25, true));
    // cmd_buttons is indexed by role: 0 is Next, 1 is Back, and 2 and 3 are the launch buttons.
    // cmd_buttons_Click switches on the same index, and an exercise kind's launch_button picks one
    // by it.
    cmd_buttons[2] = button(QStringLiteral("cmd_buttons_2"), QStringLiteral("Launch Simulator"), 2040, 240, 1935, sans_font(8.25, true));
    cmd_buttons[3] = button(QStringLiteral("cmd_buttons_3"), QStringLiteral("Launch Drag and Drop"), 3960, 240, 2175, sans_font(8.25, true));
    // The & marks the mnemonic letter, so Alt+K presses Back and Alt+N presses Next; the event
    // filter lets Alt keys go on for this.
    cmd_buttons[1] = button(QStringLiteral("cmd_buttons_1"), QStringLiteral("<- Bac&k"), 7800, 360, 1095, sans_font(8.25, true));
    cmd_buttons[0] = button(QStringLiteral("cmd_buttons_0"), QStringLiteral("&Next ->"), 8880, 360, 1095, sans_font(8.25, true));
    // Next is the default button, and it is the target of Enter in eventFilter unless another
    // button in this window has the focus.
    cmd_buttons[0]->setDefault(true);
    // Example: i = 1 puts Exhibit 2 at 1080 twips and Diagram 2 at 3960. Button i opens exhibits[i
    // + 1] or diagrams[i + 1], because those lists start at 1.
    for (int i = 0; i < 3; ++i) {
        exhibitbutton[i] = button(QStringLiteral("exhibitbutton_%1").arg(i), QStringLiteral("Exhibit %1").arg(i + 1), 120 + 960 * i, 600, 975, arial(8.25, true));
        diagrambutton[i] = button(QStringLiteral("diagrambutton_%1").arg(i), QStringLiteral("Diagram %1").arg(i + 1), 3000 + 960 * i, 600, 975, arial(8.25, true));
    }

    // i is captured by value, so each button reports its own index; every handler runs inside
    // guarded.
    for (int i = 0; i < 4; ++i)
        connect(cmd_buttons[i], &QPushButton::clicked, this, [this, i] { guarded([&] { cmd_buttons_Click(i); }); });
    connect(cluebutton, &QPushButton::clicked, this, [this] { guarded([&] { cluebutton_Click(); }); });
    for (int i = 0; i < 3; ++i) {
        connect(exhibitbutton[i], &QPushButton::clicked, this, [this, i] { guarded([&] { exhibitbutton_Click(i); }); });
        connect(diagrambutton[i], &QPushButton::clicked, this, [this, i] { guarded([&] { diagrambutton_Click(i); }); });
    }
}

void quest::build_menus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("quest_menus"));
    // Adds an action with an object name to look it up by and connects it to the handler. For
    // checkable items the connection first undoes Qt's own toggle, so a handler that flips a value
    // and sets the mark from it ends with the mark matching the value.
    auto item = [&](QMenu *menu, const char *object, const QString &caption, bool checkable, std::function<void()> handler) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QLatin1String(object));
        a->setCheckable(checkable);
        connect(a, &QAction::triggered, this, [this, a, handler](bool checked) {
            // A menu item's check mark is the handler's to set, as when the handler is called directly.
            if (a->isCheckable()) {
                QSignalBlocker block(a);
                // Example: clicking an unchecked item arrives with checked true. This line sets it
                // back to unchecked without re-emitting the signal, and menu_showwrong_Click then
                // checks it once its flag becomes 1.
                a->setChecked(!checked);
            }
            guarded(handler);
        });
        return a;
    };
    auto menu = [&](QMenu *parent, const char *object, const QString &caption) {
        // With no parent the menu goes on the bar. Its menu action gets the same object name, so
        // it can be found through either object.
        QMenu *m = parent ? parent->addMenu(caption) : bar->addMenu(caption);
        m->setObjectName(QLatin1String(object));
        m->menuAction()->setObjectName(QLatin1String(object));
        return m;
    };

    menu_file = menu(nullptr, "menu_file", QStringLiteral("F&ile"));
    menu_printquestion = item(menu_file, "menu_printquestion", QStringLiteral("&Print Question"), false, [this] { menu_printquestion_Click(); });
    menu_quittest = item(menu_file, "menu_quittest", QStringLiteral("&End and Grade This Quiz"), false, [this] { menu_quittest_Click(); });
    mnuBack = item(menu_file, "mnuBack", QStringLiteral("Back to Options Menu (Quit Test)"), false, [] {});
    mnuBack->setVisible(false);
    menu_exit = item(menu_file, "menu_exit", QStringLiteral("E&xit Program"), false, [this] { menu_exit_Click(); });

    menu_fontsize = menu(nullptr, "menu_fontsize", QStringLiteral("For&mat Font"));
    // menufont and menusize are indexed from 1, matching the indices that their click handlers and
    // the loops in form_load use.
    menufont[1] = item(menu_fontsize, "menufont_1", QStringLiteral("Times New Roman"), true, [this] { menufont_Click(1); });
    menufont[2] = item(menu_fontsize, "menufont_2", QStringLiteral("Arial"), true, [this] { menufont_Click(2); });
    menu_fontsize->addSeparator();
    for (int i = 1; i <= 6; ++i) {
        const QByteArray object = "menusize_" + QByteArray::number(i);
        // The caption is built from size_table, so an item's label and the size that
        // menusize_Click stores always agree.
        menusize[i] = item(menu_fontsize, object.constData(), QStringLiteral("Size %1").arg(size_table[i]), true, [this, i] { menusize_Click(i); });
    }

    menu_options = menu(nullptr, "menu_options", QStringLiteral("&Options"));
    mnuSavefont = item(menu_options, "mnuSavefont", QStringLiteral("Save Current Font Settings"), false, [this] { mnuSavefont_Click(); });
    menu_showwrong = item(menu_options, "menu_showwrong", QStringLiteral("Show Answer when Wrong"), true, [this] { menu_showwrong_Click(); });
    menu_showright = item(menu_options, "menu_showright", QStringLiteral("Show Answer when Right"), true, [this] { menu_showright_Click(); });
    menu_shownumanswer = item(menu_options, "menu_shownumanswer", QStringLiteral("Show # of Answers"), true, [this] { menu_shownumanswer_Click(); });
    menu_backbutton = item(menu_options, "menu_backbutton", QStringLiteral("Back Button"), true, [this] { menu_backbutton_Click(); });
    mnuEmbed = item(menu_options, "mnuEmbed", QStringLiteral("Embed Media Player (for online tutor)"), true, [this] { mnuEmbed_Click(); });
    mnu_show_answer = menu(menu_options, "mnu_show_answer", QStringLiteral("When Showing Answer"));
    // The two answer-position items act as a pair: each handler checks its own item and unchecks
    // the other.
    mnu_answer_at_top = item(mnu_show_answer, "mnu_answer_at_top", QStringLiteral("Put Correct Answer near top"), true, [this] { mnu_answer_at_top_Click(); });
    mnu_answer_at_bottom = item(mnu_show_answer, "mnu_answer_at_bottom", QStringLiteral("Put Correct Answer near bottom"), true, [this] { mnu_answer_at_bottom_Click(); });

    mnu_emailsettings = menu(nullptr, "mnu_emailsettings", QStringLiteral("Email Se&ttings"));
    mnu_outlookexpress = item(mnu_emailsettings, "mnu_outlookexpress", QStringLiteral("Outlook (Express)"), true, [this] { mnu_outlookexpress_Click(); });
    mnu_webmail = item(mnu_emailsettings, "mnu_webmail", QStringLiteral("Web Based Email"), true, [this] { mnu_webmail_Click(); });
    mnu_changeemailadd = item(mnu_emailsettings, "mnu_changeemailadd", QStringLiteral("Change Email Address"), false, [this] { mnu_changeemailadd_Click(); });

    menu_help = menu(nullptr, "menu_help", QStringLiteral("&Help"));
    menu_contents = item(menu_help, "menu_contents", QStringLiteral("&Contents"), false, [this] { menu_contents_Click(); });
    menu_about = item(menu_help, "menu_about", QStringLiteral("&About"), false, [this] { menu_about_Click(); });
}

// Returns every control to the look build_controls and build_menus gave it, except that only the
// answer-at-top position is checked, so each load starts from the same look.
void quest::reset_design_state()
{
    State &s = program().state();
    (void)s;
    setWindowTitle(QString());
    question_number->clear();
    qid->clear();
    Percent_Right->setText(QStringLiteral("0%"));
    score->setText(QStringLiteral("0/0"));
    whatdoin->clear();
    lbltime->clear();
    lbltimeleft->hide();
    lbltime->hide();
    Gauge1->hide();
    the_gauge->show();
    // The red bar gets its full height until calculate_score sets one from the tally.
    set_gauge_height(gauge_full_height);
    Label2->show();
    score->show();
    Percent_Right->show();
    cluebutton->show();
    cmdtutor->hide();
    for (int i = 0; i < 4; ++i) {
        cmd_buttons[i]->show();
        cmd_buttons[i]->setEnabled(true);
    }
    for (int i = 0; i < 3; ++i) {
        exhibitbutton[i]->hide();
        diagrambutton[i]->hide();
    }
    for (QAction *a : {menufont[1], menufont[2], menusize[1], menusize[2], menusize[3], menusize[4], menusize[5], menusize[6],
                       menu_showwrong, menu_showright, menu_shownumanswer, menu_backbutton, mnuEmbed, mnu_answer_at_bottom,
                       mnu_outlookexpress, mnu_webmail})
        a->setChecked(false);
    mnu_answer_at_top->setChecked(true);
    resize(px(design_client_width), px(design_client_height) + menuBar()->sizeHint().height());
    // showEvent reads this flag and centres the window the next time it appears.
    centre_pending_ = true;
}

void quest::form_load()
{
    Program &p = program();
    State &s = p.state();
    SettingsStore &settings = *p.platform().settings;
    // Each load gets a new serial. A call that captured the old one sees quiz_alive fail
    // afterwards, even if the window has since been loaded again.
    ++load_serial_;
    Trap t(p, log_label::quest_load);

    t.step([&] { WebBrowser1->set_page_host_ready(1); });
    // The browser is made before the window first shows: made in a window already on screen, it
    // has the desktop window made anew (the window vanishes and comes back, and a click on its
    // close box meanwhile is lost).
    t.step([&] { WebBrowser1->browser(); });
    t.step([&] {
        // Example: i = 1 gives "A.\t" and i = 6 gives "F.\t"; the list starts at index 1.
        for (int i = 1; i <= 6; ++i)
            s.answer_labels[i] = QString(QChar(u'A' + i - 1)) + QStringLiteral(".\t");
    });
    t.step([&] {
        // The window has its design size at load; the resize handler keeps these distances.
        bar_offset_ = static_cast<float>(design_client_height - 5880);
        browser_margin_ = static_cast<float>(design_client_height - 5775);
        panel_width_ = vb::cint(735);
    });
    t.step([&] {
        // The saved size is read as text, trimmed and parsed, and a missing entry gives "12". Text
        // that does not parse, a value above largest_page_font_size, or NaN (which fails the <=
        // test) throws before html_font_size is assigned, so it keeps its earlier value.
        const QString text = vb::trim(settings.get(quiz_settings::app, quiz_settings::section, quiz_settings::key::savedfont, QStringLiteral("12")));
        bool ok = false;
        const double v = text.toDouble(&ok);
        if (!ok || !(v <= largest_page_font_size)) // "inf" or 30000 too
            throw VbError::type_mismatch();
        s.html_font_size = vb::cint(v);
    });
    t.step([&] { s.html_font_name = settings.get(quiz_settings::app, quiz_settings::section, quiz_settings::key::savedfontname, QStringLiteral("Times New Roman")); });
    t.step([&] {
        for (int i = 1; i <= 6; ++i)
            menusize[i]->setChecked(false);
        for (int i = 1; i <= 2; ++i)
            menufont[i]->setChecked(false);
        // Only a size equal to a table entry gets a check mark; a saved size that matches no entry
        // leaves every size item unchecked.
        for (int i = 1; i <= 6; ++i)
            if (size_table[i] == s.html_font_size)
                menusize[i]->setChecked(true);
    });
    t.step([&] {
        bool found = false;
        for (int i = 1; i <= 2; ++i)
            if (menufont[i]->text() == s.html_font_name) {
                menufont[i]->setChecked(true);
                found = true;
            }
        if (!found) {
            s.html_font_name = QStringLiteral("Times New Roman");
            settings.save(quiz_settings::app, quiz_settings::section, quiz_settings::key::savedfontname, s.html_font_name);
            menufont[1]->setChecked(true);
        }
    });
    t.step([&] {
        // These steps only set marks for flags equal to 1; they never clear a mark.
        if (s.embed_tutor == 1)
            mnuEmbed->setChecked(true);
    });
    t.step([&] { s.retake_quiz_type = 0; });
    t.step([&] {
        if (s.show_answer_when_right == 1)
            menu_showright->setChecked(true);
        if (s.show_answer_when_wrong == 1)
            menu_showwrong->setChecked(true);
        if (s.show_answer_count == 1)
            menu_shownumanswer->setChecked(true);
        if (s.back_button_allowed == 1)
            menu_backbutton->setChecked(true);
    });
    t.step([&] {
        // A mail type other than the two known words changes no mark.
        s.mail_type = settings.get(quiz_settings::app, quiz_settings::section, quiz_settings::key::mailtype, QStringLiteral("outlook"));
        if (s.mail_type == QLatin1String("outlook")) {
            mnu_outlookexpress->setChecked(true);
            mnu_webmail->setChecked(false);
        } else if (s.mail_type == QLatin1String("web")) {
            mnu_outlookexpress->setChecked(false);
            mnu_webmail->setChecked(true);
        }
    });
    t.step([&] {
        whatdoin->setText(QStringLiteral("Practice test engine") + QStringLiteral("   -Quiz ") + grading::quiz_letter(s.quiz_type) +
                          QStringLiteral("-   ") + s.prod_name + QStringLiteral(" v") + s.test_version);
    });
    t.step([&] {
        // The filter and the timer start last, after every setting above is in place.
        qApp->installEventFilter(this);
        Timer1.start();
    });
}

void quest::form_unload()
{
    // The timer and the filter stop first, so no tick or key reaches the window while it is taken
    // down.
    Timer1.stop();
    qApp->removeEventFilter(this);
    // The next quiz never shows this quiz's last page while its own first page loads.
    guarded([&] { WebBrowser1->clear_page(); });
    guarded([&] { program().forms().unload(QStringLiteral("pick_a_quiz")); });
}

void quest::form_activate()
{
    Trap t(program(), log_label::quest_activate);
    t.step([&] { program().forms().load(QStringLiteral("pick_a_quiz")); });
}

bool quest::quiz_alive(quint64 serial)
{
    // True only while this is the same load the caller started in and the window is still loaded.
    // Callers capture load_serial_ before anything that can open a window or run events.
    return serial == load_serial_ && program().forms().is_loaded(name);
}

// ---------------------------------------------------------------------------------------------
// Showing a question.

void quest::show_quest() { show_quest(ShowMode::Normal); }

// Normal mode starts a new exercise display and prepares the exercise; Reshow keeps whatever the
// exercise has left so far.
void quest::show_quest(ShowMode mode)
{
    Program &p = program();
    State &s = p.state();
    Trap t(p, log_label::show_quest);

    // show_answer treats -1 as "opened by Next". The value is reset here, so an answer window
    // opened later from the print menu is not treated that way.
    t.step([&] { s.answer_from_next = 0; });
    t.step([&] { cmd_buttons[0]->setEnabled(true); });
    t.step([&] { cmd_buttons[2]->hide(); });
    t.step([&] { cmd_buttons[3]->hide(); });
    for (int i = 0; i < 3; ++i) {
        t.step([&] { exhibitbutton[i]->hide(); });
        t.step([&] { diagrambutton[i]->hide(); });
    }
    t.step([&] { cmd_buttons[0]->setFocus(); });
    // single_answer starts at -1 and becomes 0 below when more than one answer is correct;
    // question_kind reads it.
    t.step([&] { s.single_answer = -1; });
    // The random source is reseeded from the clock before the answer order is drawn.
    t.step([&] { p.platform().random->randomize(p.platform().clock->timer()); });
    // The position advances before anything reads it. go_back and reshow_question subtract from it
    // beforehand so that this increment lands on the question they want.
    t.step([&] { s.quiz_position = vb::to_integer(static_cast<long long>(s.quiz_position) + 1); });
    t.step([&] {
        setWindowTitle(QStringLiteral("Kerav Practice Test for ") + s.prod_name + QStringLiteral(" - Question ") + vb::str(s.quiz_position) +
                       QStringLiteral(" of") + vb::str(s.questions_to_ask));
    });
    t.step([&] {
        if (s.oem_flag != 0 && vb::ucase(s.oem_brand) == QLatin1String("ETALLOWEN"))
            setWindowTitle(QStringLiteral("Tallowen") + QLatin1Char(' ') + QStringLiteral("Practice Test for: ") + s.prod_name +
                           QStringLiteral(" - Question ") + vb::str(s.quiz_position) + QStringLiteral(" of") + vb::str(s.questions_to_ask));
    });
    t.step([&] {
        // A live_scoring of zero hides the whole score display; any other value shows both bars,
        // the percentage and the score.
        if (s.live_scoring == 0) {
            the_gauge->hide();
            Gauge1->hide();
            Percent_Right->hide();
            score->hide();
            Label2->hide();
        } else {
            Gauge1->show();
            the_gauge->show();
            Percent_Right->show();
            score->show();
            Label2->show();
        }
    });
    t.step([&] {
        // This step only hides Back; reset_design_state and menu_backbutton_Click are what show it
        // again.
        if (s.back_button_allowed == 0)
            cmd_buttons[1]->hide();
    });

    bool past_the_end = false;
    // Example: with 20 questions, Next on question 20 moves the position to 21, which is past the
    // end; end_the_test then steps it back to 20.
    t.step([&] { past_the_end = s.quiz_position > s.questions_to_ask; });
    if (past_the_end) {
        t.step([&] { end_the_test(); });
        return;
    }

    // record_index maps the quiz position to a row of question_table. R reads current_index on
    // each call, so it follows the row chosen here.
    t.step([&] { s.current_index = grading::record_index(s, s.quiz_position); });
    auto R = [&]() -> question_record & { return s.question_table[s.current_index]; };
    t.step([&] { qid->setText(vb::str(R().question_id)); });
    t.step([&] { question_number->setText(vb::str(s.quiz_position)); });
    t.step([&] { s.answer_count = grading::count_answers(R()); });
    // The order starts as the identity 0 to 6 and keeps it unless the draw step assigns a new one;
    // answers are shuffled only when shuffle_answers is 1.
    grading::AnswerOrder order{0, 1, 2, 3, 4, 5, 6};
    t.step([&] { order = grading::draw_answer_order(R(), s.answer_count, s.shuffle_answers == 1, *p.platform().random); });
    // take_record_for_show fills current_question from the record in the drawn order. Grading and
    // the page work from current_question, while results go to the record through R.
    t.step([&] { grading::take_record_for_show(R(), s.current_question, order); });
    t.step([&] { cmd_buttons[0]->setFocus(); });
    t.step([&] {
        s.correct_count = grading::count_correct(s.current_question);
        if (s.correct_count > 1)
            s.single_answer = 0;
    });
    t.step([&] { s.question_kind = grading::question_kind(s.use_radio_buttons, s.single_answer, s.current_question); });
    // A re-show after a font change keeps what the exercise program has left so far.
    if (mode == ShowMode::Normal)
        exercises_->new_display();
    // The exercise kind is found from the question kind. Its launch button is shown, and in Normal
    // mode the exercise is prepared for this question.
    if (const exercise::Kind *kind = exercise::by_question_kind(s.question_kind)) {
        if (mode == ShowMode::Normal)
            exercises_->prepare(*kind, s.current_question, t);
        t.step([&] { cmd_buttons[kind->launch_button]->show(); });
    }
    t.step([&] {
        cluebutton->hide();
        if (!vb::trim(s.current_question.clue).isEmpty())
            cluebutton->show();
        if (s.question_kind == QLatin1String("Sim"))
            cluebutton->hide();
    });
    // Exhibit i is at exhibits[i] but its button is i - 1. Example: "Notes.txt" gets a button
    // because its upper-case name contains ".TXT"; a blank name or any other kind of file does
    // not.
    for (int i = 1; i <= 3; ++i)
        t.step([&] {
            const QString &e = s.current_question.exhibits[i];
            if (!vb::trim(e).isEmpty() && vb::ucase(e).contains(QLatin1String(".TXT")))
                exhibitbutton[i - 1]->show();
        });
    for (int i = 1; i <= 3; ++i)
        t.step([&] {
            const QString &d = s.current_question.diagrams[i];
            // Diagram entries that are exercise markers get no button; launch_exercise reads the
            // marker from diagrams[1].
            if (!vb::trim(d).isEmpty() && !exercise::is_marker(d))
                diagrambutton[i - 1]->show();
        });
    t.step([&] {
        const QString &d2 = s.current_question.diagrams[2];
        if (d2 == QLatin1String("1900") || d2 == QLatin1String("2950"))
            diagrambutton[1]->hide();
    });
    t.step([&] { cmdtutor->hide(); });
    // The serial is taken before the page is written. If the write ends the quiz, neither the
    // fallback page nor the focus step runs.
    const quint64 serial = load_serial_;
    const bool built = t.step([&] { set_wow_question_html(compose_question_page(s)); });
    // If building fails but the quiz lives on, the fixed unbuildable page replaces the page, so
    // the previous question's form is never read back.
    if (!built && quiz_alive(serial))
        guarded([&] { set_wow_question_html(unbuildable_page); });
    if (!quiz_alive(serial))
        return;
    // The keyboard goes to the page, where its focus step put the first answer: the student types
    // or moves among the options at once; Enter there still presses Next (the default button).
    t.step([&] { WebBrowser1->focus(); });
}

void quest::go_next()
{
    State &s = program().state();
    const quint64 serial = load_serial_;
    Trap t(program(), QStringLiteral("go_next"), QStringLiteral("quest3"), Trap::Mode::Skip);
    t.step([&] {
        whatdoin->setText(QStringLiteral("Quiz ") + grading::quiz_letter(s.quiz_type) + QStringLiteral("      ") + s.prod_name +
                          QStringLiteral(" v") + s.test_version);
    });
    // check_answer may open the answer window, and the time limit can end the quiz while that
    // window is up.
    t.step([&] { check_answer(); });
    // The answer window may have stayed open while the quiz ended; then nothing is left to show.
    if (!quiz_alive(serial))
        return;
    t.step([&] { show_quest(); });
}

void quest::set_wow_question_html(const QString &page)
{
    WebBrowser1->write_page(page);
}

void quest::warm_up()
{
    // Until the next quiz's first question is prepared (this window is not loaded, or not prepared
    // since its load), "blank.htm" is loaded ahead, and that preparation finds it there.
    const bool next_prepares = !program().forms().is_loaded(name) || WebBrowser1->page_host_ready() != 123;
    // prepare_ahead runs only when browser() yields a browser.
    if (next_prepares && WebBrowser1->browser())
        WebBrowser1->prepare_ahead();
}

void quest::HTML_Click(const QString &which)
{
    open_exhibit(program(), this, which);
}

// ---------------------------------------------------------------------------------------------
// Exercise questions: the steps are the exercises' own (Exercises.cpp), by the kind table.

void quest::launch_exercise()
{
    if (const exercise::Kind *kind = exercise::by_marker(program().state().current_question.diagrams[1]))
        exercises_->launch(*kind, program().state().current_question, this, launch_back_next_area());
}

void quest::launch_as(const char *marker)
{
    // Unlike launch_exercise, which reads the marker from the question's diagrams[1], this looks
    // the kind up by a fixed marker.
    guarded([&] { exercises_->launch(*exercise::by_marker(QLatin1String(marker)), program().state().current_question, this, launch_back_next_area()); });
}

QRect quest::launch_back_next_area() const
{
    // The buttons of the bottom bar that the student needs while an exercise is open: Launch (to
    // bring it forward again), Back and Next.
    QRect r;
    // A null rect adds nothing to the union, so the result covers only the visible command buttons
    // and stays null when none of them shows.
    for (QPushButton *b : cmd_buttons)
        if (b && b->isVisible())
            r |= QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
    return r;
}

void quest::launch_dnd() { launch_as("xxxdnd"); }
void quest::launch_MSsim() { launch_as("xxxmssim"); }
void quest::launch_MSsim2() { launch_as("xxxmssim2"); }
void quest::launch_WinSim() { launch_as("winsim"); }

// ---------------------------------------------------------------------------------------------
// Read-back and navigation.

void quest::read_back(bool from_next)
{
    State &s = program().state();
    const QString &kind = s.question_kind;
    // Example: a Check_Box question is read back on both Next and Back, while a WinSim question is
    // read only on Next.
    const bool reads = kind == QLatin1String("Radio_Button") || kind == QLatin1String("Check_Box") || kind == QLatin1String("Fill_In") ||
                       (from_next && kind == QLatin1String("WinSim"));
    if (!reads)
        return;
    const quint64 serial = load_serial_;
    // read_form can run events, so the serial is checked again before anything is stored into the
    // record.
    const PageForm form = WebBrowser1->read_form();
    if (!quiz_alive(serial))
        return;
    guarded([&] { store_read_back(form, kind, s.answer_count, s.question_table[s.current_index]); });
}

void quest::cmd_buttons_Click(int index)
{
    one_press::run_once([&] {
        State &s = program().state();
        const quint64 serial = load_serial_;
        switch (index) {
        case 0:
            // An exercise still open in its program has not left its result yet.
            if (exercises_->hold(Exercises::Held::Next, this))
                break;
            // Marks the answer window that may follow as opened by Next; show_answer reads this to
            // keep Next disabled while that window is up.
            guarded([&] { s.answer_from_next = -1; });
            guarded([&] { WebBrowser1->focus(); });
            guarded([&] { read_back(true); });
            // go_next runs only if reading the page back did not end the quiz.
            if (quiz_alive(serial))
                guarded([&] { go_next(); });
            break;
        case 1:
            // Going back would leave the open exercise to be graded on another question's showing.
            if (exercises_->hold(Exercises::Held::Back, this))
                break;
            go_back();
            break;
        case 2:
        case 3:
            guarded([&] { launch_exercise(); });
            break;
        default:
            break;
        }
    });
}

void quest::go_back()
{
    State &s = program().state();
    FormRegistry &forms = program().forms();
    const quint64 serial = load_serial_;
    guarded([&] { WebBrowser1->focus(); });
    guarded([&] { read_back(false); });
    if (!quiz_alive(serial))
        return;
    guarded([&] {
        // Example: at position 5, Back sets 3 and show_quest adds 1, so question 4 shows. At
        // position 1 the result -1 is clamped to 0, and question 1 shows again.
        s.quiz_position = vb::to_integer(static_cast<long long>(s.quiz_position) - 2);
        if (s.quiz_position < 0)
            s.quiz_position = 0;
    });
    // Open diagram and exhibit viewers belong to the question being left, so both are unloaded
    // before the previous question shows.
    for (const QString &viewer : {QStringLiteral("Diagram"), QStringLiteral("Exhibit")})
        guarded([&] { forms.unload(viewer); });
    guarded([&] { show_quest(); });
}

void quest::cluebutton_Click()
{
    guarded([&] { program().msgbox(program().state().current_question.clue, mb::OKOnly, QStringLiteral("Clue"), this); });
}

void quest::diagrambutton_Click(int index)
{
    // Button index 0 reads diagrams[1]; an empty name does nothing.
    const QString file = program().state().current_question.diagrams[index + 1];
    if (file.isEmpty())
        return;
    guarded([&] { program().quiz_windows().show_media(QStringLiteral("Diagram"), file); });
}

void quest::exhibitbutton_Click(int index)
{
    const QString file = program().state().current_question.exhibits[index + 1];
    if (file.isEmpty())
        return;
    guarded([&] { program().quiz_windows().show_media(QStringLiteral("Exhibit"), file); });
}

// ---------------------------------------------------------------------------------------------
// Grading and scoring.

void quest::check_answer()
{
    Program &p = program();
    State &s = p.state();
    const quint64 serial = load_serial_;
    Trap t(p, QStringLiteral("check_answer"), QStringLiteral("quest3"), Trap::Mode::Skip);
    auto R = [&]() -> question_record & { return s.question_table[s.current_index]; };

    // grade_result starts at 1 (right), and any path below that finds a wrong answer sets it to
    // 99.
    t.step([&] { s.grade_result = 1; });
    t.step([&] { s.given_answers[s.current_index] = QString(); });
    t.step([&] {
        const exercise::Kind *kind = exercise::by_marker(s.current_question.diagrams[1]);
        // For kinds whose grading is not MarksThenVerdict, the verdict is left wholly to the
        // exercise. Every other question is graded from its typed text or its marks first.
        if (kind && kind->grading != exercise::Grading::MarksThenVerdict) {
            if (exercises_->grade(*kind, s.current_question, R().result, this) == 99)
                s.grade_result = 99;
        } else {
            if (grading::is_fill_in(s.current_question.question_type)) {
                // For a fill-in question the typed text itself is kept as the given answer.
                s.given_answers[s.current_index] = R().typed_answer;
                if (grading::grade_fill_in(s.current_question, R().typed_answer) == 99)
                    s.grade_result = 99;
            } else {
                QString given;
                const Integer grade = grading::grade_marks(R(), s.current_question, given);
                s.given_answers[s.current_index] = given;
                if (grade == 99)
                    s.grade_result = 99;
            }
            // With no answer flagged correct, the program's verdict decides alone.
            if (kind && grading::count_correct(s.current_question) == 0)
                s.grade_result = exercises_->grade(*kind, s.current_question, R().result, this);
        }
    });
    // Only 1 and 99 change the flags and the record: 1 writes missed flag "0" and result 1, and 99
    // writes "1" and result 2. Any other verdict from an exercise leaves both as they were.
    if (s.grade_result == 1) {
        t.step([&] { s.missed_flags[s.current_question.question_id] = QStringLiteral("0"); });
        t.step([&] { R().result = 1; });
        t.step([&] {
            if (s.show_answer_when_right == 1)
                show_answer();
        });
    }
    if (s.grade_result == 99) {
        t.step([&] { s.missed_flags[s.current_question.question_id] = QStringLiteral("1"); });
        t.step([&] { R().result = 2; });
        t.step([&] {
            if (s.show_answer_when_wrong == 1)
                show_answer();
        });
    }
    // The quiz may have ended while the answer window was open (the time limit): its window and
    // score are gone, and nothing here may touch them.
    if (!quiz_alive(serial))
        return;
    // Totals are recomputed after every answer: category rights first, then the score, then the
    // category counts.
    t.step([&] { grading::recount_category_right(s); });
    t.step([&] { calculate_score(); });
    t.step([&] { count_category_questions(); });
}

void quest::calculate_score()
{
    State &s = program().state();
    Trap t(program(), QStringLiteral("calculate_score"), QStringLiteral("quest3"), Trap::Mode::Skip);
    grading::Tally tally;
    t.step([&] { tally = grading::tally(s); });
    // The score text is always set, while the percentage and the bar change only when their
    // helpers return a value.
    t.step([&] { score->setText(grading::score_text(tally)); });
    // With nothing graded the percentage and the bar keep what they showed.
    t.step([&] {
        if (const auto text = grading::percent_text(tally))
            Percent_Right->setText(*text);
    });
    t.step([&] {
        if (const auto h = grading::gauge_height(gauge_full_height, tally))
            set_gauge_height(*h);
    });
    t.step([&] { the_gauge->show(); });
    t.step([&] {
        // A bar shorter than gauge_min_height is hidden rather than drawn.
        if (the_gauge_height_ < grading::gauge_min_height)
            the_gauge->hide();
    });
    t.step([&] { s.right_count = vb::to_integer(tally.right); });
}

void quest::count_category_questions() { grading::count_category_questions(program().state()); }

void quest::set_gauge_height(float twips)
{
    // The height is kept so that calculate_score can compare it with the minimum. The top stays at
    // 960 twips, matching Gauge1.
    the_gauge_height_ = twips;
    the_gauge->setGeometry(px(120), px(960), px(495), px(twips));
}

void quest::show_answer()
{
    // When answer_window_opener is set, it replaces the whole path below, including the disabling
    // of Next.
    if (answer_window_opener) {
        answer_window_opener();
        return;
    }
    Program &p = program();
    const bool from_next = p.state().answer_from_next == -1;
    const quint64 serial = load_serial_;
    // Next stays disabled while the answer window that Next opened is up.
    if (from_next)
        cmd_buttons[0]->setEnabled(false);
    // print_mode 99, set by menu_printquestion_Click, asks for the print display; otherwise the
    // answer shows in a modal window.
    p.quiz_windows().show_answer(from_next, print_mode == 99 ? AnswerDisplay::Print : AnswerDisplay::Modal);
    // Next is enabled again only if the quiz outlived the window; otherwise its buttons belong to
    // a quiz that has been unloaded.
    if (from_next && quiz_alive(serial))
        cmd_buttons[0]->setEnabled(true);
}

void quest::end_the_test()
{
    Program &p = program();
    State &s = p.state();
    Trap t(p, QStringLiteral("end_the_test"), QStringLiteral("quest3"), Trap::Mode::Skip);
    // Without a test id (no bank was loaded) nothing is counted or written under an empty name.
    const bool named = !vb::trim(s.test_id).isEmpty() && !vb::trim(s.part_number).isEmpty();
    t.step([&] {
        if (!named)
            return;
        // Read and written under the store's lock: another copy of the program ending a quiz of the
        // same test at the same time loses no count.
        p.platform().settings->update(test_settings::app, s.test_id, test_settings::key::num_times, QStringLiteral("0"),
                                      test_settings::next_finished_count);
    });
    // The position stands one past the last question here, put there by show_quest's end check or
    // by menu_quittest_Click, so this brings it back to questions_to_ask.
    t.step([&] { s.quiz_position = vb::to_integer(s.quiz_position - 1); });
    // The results file, the results window and the history page; this window unloads on the way.
    t.step([&] { p.quiz_windows().hand_over_to_results(named); });
}

void quest::timer1_timer()
{
    Program &p = program();
    State &s = p.state();
    Trap t(p, log_label::timer1);
    TimeTick tick;
    // time_tick works out from the state and the clock whether this tick acts, whether the time
    // has expired, and the new caption and time text.
    t.step([&] { tick = time_tick(s, p.platform().clock->now()); });
    if (!tick.acts)
        return;
    if (tick.expired) {
        // An answer window that is up finishes first: its grading must not meet a closed quiz.
        if (p.forms().is_loaded(QStringLiteral("theanswer")))
            return;
        // The quiz is over before the message shows, so ticks meanwhile do nothing.
        t.step([&] { s.timed_quiz = 99; });
        t.step([&] { p.msgbox(QStringLiteral("Time has expired"), mb::OKOnly, QStringLiteral("Kerav Practice Tests"), this); });
        t.step([&] { p.quiz_windows().show_results(); });
        return;
    }
    t.step([&] { setWindowTitle(tick.caption); });
    t.step([&] { lbltime->setText(tick.lbltime); });
}

// ---------------------------------------------------------------------------------------------
// Frame: resize and keys.

void quest::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // lay_out may call resize, which re-enters this handler; the flag makes that nested call
    // return at once.
    if (in_resize_)
        return;
    in_resize_ = true;
    guarded([&] { lay_out(); });
    in_resize_ = false;
}

void quest::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Centred on the screen when it first shows after a load.
    if (centre_pending_) {
        centre_pending_ = false;
        guarded([&] { center_form(program(), this); });
    }
}

void quest::lay_out()
{
    update();
    // A minimized window is repainted but nothing is placed, since its client has no usable size.
    if (isMinimized())
        return;
    // The outer size counts, frame included; below the minimum the window snaps back.
    const QRect outer = frameGeometry();
    // Example: an outer width of 500 pixels against a 600-pixel minimum grows the window by 100;
    // the height grows only when it too is short.
    const int min_w = px(min_outer_width), min_h = px(min_outer_height);
    if (outer.height() < min_h || outer.width() < min_w) {
        const int grow_h = std::max(0, min_h - outer.height());
        const int grow_w = std::max(0, min_w - outer.width());
        resize(width() + grow_w, height() + grow_h);
    }
    QWidget *client = centralWidget();
    // The window's measures are those of its client area; the layout works from the outer width,
    // which is 120 twips of border wider.
    const double h = client->height() * static_cast<double>(twips_per_pixel);
    const double w = client->width() * static_cast<double>(twips_per_pixel) + 120;
    QWidget *browser = WebBrowser1->widget();
    const double bh = h - browser_margin_;
    // Example: a client 10095 twips wide gives w = 10215 and bw = 10215 - 735 - 140 = 9340, so the
    // panel starts at 9340 and the bar at (10215 - 120 - 10095) / 2 = 0.
    const double bw = std::nearbyint(w - panel_width_ - 140);
    place(browser, 0, 10, std::max(0.0, bw), std::max(0.0, bh));
    // The page and the panel share one height, which is clamped to 0 when the client is shorter
    // than browser_margin_.
    place(Frame1, 0 + std::max(0.0, bw), 10, 735, std::max(0.0, bh));
    const double bar_width = 10095;
    place(Frame2, (w - 120 - bar_width) / 2, h - bar_offset_, bar_width, 975);
}

bool quest::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses and shortcut overrides are looked at. The filter sees them for the whole
    // application, so keys meant for other windows pass on untouched.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || w->window() != this)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // The window sees keys before its controls: an Alt combination takes the focus to the page,
    // and the key goes on as usual.
    if ((key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == Qt::AltModifier) {
        guarded([&] { WebBrowser1->focus(); });
        return false;
    }
    // Keypad Enter counts, because the keypad modifier is masked out; any other modifier lets the
    // key pass.
    if (event->type() == QEvent::KeyPress && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Enter presses the default button, Next, unless another button has the focus.
        auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
        QPushButton *target = (focused && focused->window() == this) ? focused : cmd_buttons[0];
        if (target->isVisible() && target->isEnabled())
            target->click();
        // The key is consumed even when its target is hidden or disabled, so Enter never reaches
        // the page itself.
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Menus.

void quest::reshow_question()
{
    State &s = program().state();
    // Stepping back one first makes show_quest's increment land on the same question; Reshow mode
    // keeps the exercise's state.
    guarded([&] { s.quiz_position = vb::to_integer(static_cast<long long>(s.quiz_position) - 1); });
    guarded([&] { show_quest(ShowMode::Reshow); });
}

void quest::menu_printquestion_Click()
{
    // The answer shows in print form, then print_mode returns to 1 and the answer window is
    // unloaded.
    guarded([&] { print_mode = 99; });
    guarded([&] { show_answer(); });
    guarded([&] { print_mode = 1; });
    guarded([&] { program().forms().unload(QStringLiteral("theanswer")); });
}

void quest::menu_quittest_Click()
{
    one_press::run_once([&] {
        State &s = program().state();
        // An open exercise holds the end of the quiz just as it holds Next and Back.
        if (exercises_->hold(Exercises::Held::End, this))
            return;
        // This puts the position one past the end, as after the last Next; end_the_test steps it
        // back.
        guarded([&] { s.quiz_position = vb::to_integer(static_cast<long long>(s.questions_to_ask) + 1); });
        guarded([&] { end_the_test(); });
    });
}

void quest::menu_exit_Click()
{
    // answer starts at No, so a failed message box leaves the program running.
    int answer = mb::No;
    guarded([&] {
        answer = program().msgbox(QStringLiteral("Are you sure you want to exit the program?"), mb::YesNo, QStringLiteral("Exit Program?"), this);
    });
    if (answer == mb::Yes)
        program().platform().ender->end_now(0);
}

void quest::menufont_Click(int index)
{
    State &s = program().state();
    SettingsStore &settings = *program().platform().settings;
    // The menu caption is the face name the page uses.
    guarded([&] { s.html_font_name = menufont[index]->text(); });
    guarded([&] { settings.save(quiz_settings::app, quiz_settings::section, quiz_settings::key::savedfontname, s.html_font_name); });
    guarded([&] {
        menufont[1]->setChecked(false);
        menufont[2]->setChecked(false);
        menufont[index]->setChecked(true);
    });
    // reshow_question renders the current question again with the new face.
    reshow_question();
}

void quest::menusize_Click(int index)
{
    State &s = program().state();
    SettingsStore &settings = *program().platform().settings;
    // at() checks the bounds of index, which is 1 to 6 from the menu.
    guarded([&] { s.html_font_size = static_cast<Integer>(size_table.at(index)); });
    guarded([&] { settings.save(quiz_settings::app, quiz_settings::section, quiz_settings::key::savedfont, vb::cstr(s.html_font_size)); });
    guarded([&] {
        for (int i = 1; i <= 6; ++i)
            menusize[i]->setChecked(false);
        menusize[index]->setChecked(true);
    });
    reshow_question();
}

void quest::mnuSavefont_Click()
{
    State &s = program().state();
    SettingsStore &settings = *program().platform().settings;
    // Size and face together, with one replacement of the settings file.
    guarded([&] {
        settings.save_all(quiz_settings::app, quiz_settings::section,
                          {{quiz_settings::key::savedfont, vb::cstr(s.html_font_size)}, {quiz_settings::key::savedfontname, s.html_font_name}});
    });
}

void quest::menu_showwrong_Click()
{
    State &s = program().state();
    // 1 - x turns 0 into 1 and 1 into 0. The mark is set from the value after the item's
    // connection has undone Qt's own toggle.
    s.show_answer_when_wrong = static_cast<Integer>(1 - s.show_answer_when_wrong);
    menu_showwrong->setChecked(s.show_answer_when_wrong == 1);
}

void quest::menu_showright_Click()
{
    State &s = program().state();
    s.show_answer_when_right = static_cast<Integer>(1 - s.show_answer_when_right);
    menu_showright->setChecked(s.show_answer_when_right == 1);
}

void quest::menu_shownumanswer_Click()
{
    State &s = program().state();
    s.show_answer_count = static_cast<Integer>(1 - s.show_answer_count);
    menu_shownumanswer->setChecked(s.show_answer_count == 1);
}

void quest::menu_backbutton_Click()
{
    State &s = program().state();
    s.back_button_allowed = static_cast<Integer>(1 - s.back_button_allowed);
    // Back is hidden first and shown again only when allowed, so it ends up visible exactly when
    // back_button_allowed is 1.
    cmd_buttons[1]->hide();
    // The check mark follows the value both ways, so the menu never claims a Back button that is off.
    menu_backbutton->setChecked(s.back_button_allowed == 1);
    if (s.back_button_allowed == 1)
        cmd_buttons[1]->show();
}

void quest::mnuEmbed_Click()
{
    State &s = program().state();
    // The mark flips from the state that the item's connection restored. Separately, embed_tutor
    // turns 0 into 1 and any other value into 0.
    mnuEmbed->setChecked(!mnuEmbed->isChecked());
    s.embed_tutor = s.embed_tutor == 0 ? 1 : 0;
}

void quest::mnu_answer_at_top_Click()
{
    mnu_answer_at_top->setChecked(true);
    mnu_answer_at_bottom->setChecked(false);
    // "top" is saved to the settings, and the state follows it.
    program().platform().settings->save(quiz_settings::app, quiz_settings::section, quiz_settings::key::putanswer, QStringLiteral("top"));
    program().state().answer_position = QStringLiteral("top");
}

void quest::mnu_answer_at_bottom_Click()
{
    program().platform().settings->save(quiz_settings::app, quiz_settings::section, quiz_settings::key::putanswer, QStringLiteral("bottom"));
    program().state().answer_position = QStringLiteral("bottom");
    mnu_answer_at_top->setChecked(false);
    mnu_answer_at_bottom->setChecked(true);
}

void quest::mnu_outlookexpress_Click()
{
    guarded([&] {
        mnu_outlookexpress->setChecked(true);
        mnu_webmail->setChecked(false);
    });
    guarded([&] { program().platform().settings->save(quiz_settings::app, quiz_settings::section, quiz_settings::key::mailtype, QStringLiteral("outlook")); });
    guarded([&] { program().state().mail_type = QStringLiteral("outlook"); });
}

void quest::mnu_webmail_Click()
{
    SettingsStore &settings = *program().platform().settings;
    mnu_outlookexpress->setChecked(false);
    mnu_webmail->setChecked(true);
    settings.save(quiz_settings::app, quiz_settings::section, quiz_settings::key::mailtype, QStringLiteral("web"));
    // The address is asked for only when none is stored, and the prompt repeats until a non-empty
    // answer comes back.
    if (settings.get(mail_settings::app, mail_settings::section, mail_settings::key::email, QString()).isEmpty()) {
        QString address;
        while (address.isEmpty())
            address = program().platform().dialogs->input(this, QStringLiteral("Please Enter your Email Address."), QStringLiteral("Web Based Mail"),
                                                          QString());
        settings.save(mail_settings::app, mail_settings::section, mail_settings::key::email, address);
    }
    program().state().mail_type = QStringLiteral("web");
}

void quest::mnu_changeemailadd_Click()
{
    SettingsStore &settings = *program().platform().settings;
    const QString stored = settings.get(mail_settings::app, mail_settings::section, mail_settings::key::email, QString());
    QString address = program().platform().dialogs->input(this, QStringLiteral("Please Enter your Email Address."),
                                                          QStringLiteral("Web Based Mail"), stored);
    // An empty answer keeps the stored address, which is then saved again unchanged.
    if (address.isEmpty())
        address = stored;
    settings.save(mail_settings::app, mail_settings::section, mail_settings::key::email, address);
}

void quest::menu_contents_Click()
{
    guarded([&] { open_document(program(), this, help_file_target(program()), 1); });
}

void quest::menu_about_Click()
{
    program().forms().show_modal(QStringLiteral("About1"));
}

} // namespace kerav
