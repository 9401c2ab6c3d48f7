#include "Welcome.h"
#include "Dispatcher.h"
#include "ErrorLog.h"
#include "Loading.h"
#include "Maker.h"
#include "rules/Settings.h"
#include "Desktop.h"
#include "ui/Twips.h"
#include "ui/Fonts.h"
#include "Program.h"
#include "Startup.h"
#include "platform/Files.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <future>
#include <optional>

namespace kerav {

// ---------------------------------------------------------------------------------------------
// The window

namespace {

const QString module_label = QString::fromLatin1(log_label::welcome_load.module);

// Loads a picture: a missing file (53) and a file that is no picture (481) raise errors rather
// than show nothing.
QPixmap load_picture(const QString &path)
{
    if (!QFileInfo::exists(path))
        throw VbError::file_not_found();
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        throw VbError(481, QStringLiteral("Invalid picture"));
    return QPixmap::fromImage(image);
}

const char *const design_picture_files[] = {"welcome_background.png", "start.png", "start_down.png", "help.png",
                                            "help_down.png", "about.png", "about_down.png", "exit.png", "exit_down.png"};

// The start screen's picture that the installation carries; an OEM's own in the user's folder wins.
const QString oem_picture = QStringLiteral("oemsplash.jpg");

// Decodes a design picture into the form a pixmap keeps, so that making the pixmap is a copy.
QImage read_design_picture(const QString &path, const char *format = "png")
{
    // Our own pictures are PNG: naming the format spares loading every image plugin to ask it.
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

using DecodedPictures = QHash<QString, QImage>;
std::future<DecodedPictures> &decoding_pictures()
{
    static std::future<DecodedPictures> pending;
    return pending;
}

// A picture decoded ahead, taken once; a null image when it was not.
QImage take_decoded(const QString &path)
{
    static DecodedPictures decoded;
    if (decoding_pictures().valid())
        decoded = decoding_pictures().get();
    return decoded.take(path);
}

QPixmap design_picture(const QString &app_dir, const QString &file)
{
    const QString path = app_dir + QStringLiteral("pictures/") + file;
    const QImage ahead = take_decoded(path);
    return QPixmap::fromImage(ahead.isNull() ? read_design_picture(path) : ahead);
}

// The start screen's picture, looked for as the About box looks for its own: in the user's folder
// (the current folder), then in the program folder. The first one that loads is taken; when none
// does, the error of the last file tried is raised (none there at all: file not found).
QPixmap oem_background(const QString &app_dir)
{
    const QString installed = app_dir + oem_picture;
    std::optional<VbError> failed;
    for (const QString &path : {oem_picture, installed}) {
        if (!file_exists(path))
            continue;
        const QImage ahead = path == installed ? take_decoded(path) : QImage();
        if (!ahead.isNull())
            return QPixmap::fromImage(ahead);
        try {
            return load_picture(path);
        } catch (const VbError &e) {
            failed = e;
        }
    }
    throw failed.value_or(VbError::file_not_found());
}

QLabel *label(QWidget *parent, const char *name, int x, int y, int w, int h, Qt::Alignment align = Qt::AlignLeft)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(px(x), px(y), px(w), px(h));
    l->setAlignment(align | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    // Text wraps where the label holds more than one line; in a one-line label a long word such as
    // a mail address is cut at the edge instead of showing half of a second line.
    l->setWordWrap(h > 400);
    l->setAutoFillBackground(true); // labels are opaque unless designed transparent
    return l;
}

void set_font(QWidget *w, double points, bool bold, bool underline = false, const QString &family = QString())
{
    QFont f = family.isEmpty() ? sans_font(points, bold) : design_font(family, points, bold);
    f.setUnderline(underline);
    w->setFont(f);
}

void set_text_colour(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

} // namespace

// The top-level widget; the registry sees its close requests and activations.
class Welcome::Window : public QWidget {
public:
    Window() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {}

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QWidget::paintEvent(e);
        // Start-up probe for benchmarks and smoke runs: report the first paint and end.
        if (!probed && qEnvironmentVariableIsSet("KERAV_STARTUP_PROBE")) {
            probed = true;
            QTimer::singleShot(0, [] {
                std::fputs("kerav: start screen shown\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
    }

public:
    bool probed = false;
};

void Welcome::prefetch_design_pictures(const QString &app_dir)
{
    if (decoding_pictures().valid())
        return;
    decoding_pictures() = std::async(std::launch::async, [app_dir] {
        DecodedPictures decoded;
        for (const char *file : design_picture_files) {
            const QString path = app_dir + QStringLiteral("pictures/") + QLatin1String(file);
            decoded.insert(path, read_design_picture(path));
        }
        decoded.insert(app_dir + oem_picture, read_design_picture(app_dir + oem_picture, "jpeg"));
        return decoded;
    });
}

Welcome::Welcome(Program &program) : Form(program, name), window_(std::make_unique<Window>())
{
    QWidget *w = window_.get();
    w->setObjectName(name);
    w->setFixedSize(px(9165), px(7395));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::white);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
    w->setFont(sans_font(8.25));

    // Back to front, as the design stacks them.
    Image1 = new ClickLabel(w);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, px(11250), px(8745));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setMouseTracking(true);

    Image2 = new QLabel(w);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(px(1080), px(120), px(7155), px(2355));
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image2->setFrameShape(QFrame::Box);
    Image2->setLineWidth(1);

    lblOEMGreeting = label(w, "lblOEMGreeting", 480, 0, 8415, 315, Qt::AlignHCenter);
    lblOEMGreeting->setAutoFillBackground(false);
    set_font(lblOEMGreeting, 12, true);

    Label5 = label(w, "Label5", 8160, 2040, 975, 255, Qt::AlignHCenter);
    lRelease = label(w, "lRelease", 8160, 2280, 975, 255, Qt::AlignHCenter);
    set_font(lRelease, 8.25, true);
    Label6 = label(w, "Label6", 480, 2880, 8415, 375, Qt::AlignHCenter);
    test_name = label(w, "test_name", 480, 3240, 8415, 855, Qt::AlignHCenter);
    set_font(test_name, 18, true);
    set_text_colour(test_name, QColor(0, 0, 255));
    txtTestDescription = label(w, "txtTestDescription", 480, 4080, 8295, 735, Qt::AlignHCenter);
    lblLabels_2 = label(w, "lblLabels(2)", 3240, 4920, 1095, 255);
    author_name2 = label(w, "author_name2", 4320, 4920, 2535, 255);

    lblFeedback = new ClickLabel(w);
    lblFeedback->setObjectName(QStringLiteral("lblFeedback"));
    lblFeedback->setGeometry(px(7080), px(5160), px(855), px(495));
    lblFeedback->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblFeedback->setTextFormat(Qt::PlainText);
    lblFeedback->setWordWrap(true);
    // The two links lie on the picture's lower band: drawn on it, without a box of their own.
    lblFeedback->setAutoFillBackground(false);
    lblFeedback->setMouseTracking(true);
    set_font(lblFeedback, 8.25, true, true);
    set_text_colour(lblFeedback, QColor(0, 0, 255));

    lblEULALink = new ClickLabel(w);
    lblEULALink->setObjectName(QStringLiteral("lblEULALink"));
    // The designed width ran past the window's right edge; the label keeps to the window.
    lblEULALink->setGeometry(px(8280), px(6960), px(9165 - 8280), px(255));
    lblEULALink->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblEULALink->setTextFormat(Qt::PlainText);
    lblEULALink->setAutoFillBackground(false);
    set_font(lblEULALink, 8.25, true, true, QStringLiteral("Verdana"));
    set_text_colour(lblEULALink, QColor(0, 0, 255));

    Label7 = new ClickLabel(w);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setGeometry(px(120), px(5520), px(2535), px(1935));

    auto button = [&](const char *name, const QString &text, int x, int y, int wd, int ht) {
        auto *b = new PictureButton(w);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(px(x), px(y), px(wd), px(ht));
        b->set_name(text);
        QObject::connect(b, &PictureButton::mouse_moved, b, [this, b] { picture_button_mouse_move(b); });
        return b;
    };
    cmd_start_real = button("cmd_start_real", QStringLiteral("Start"), 3840, 6000, 1815, 735);
    help_command = button("help_command", QStringLiteral("Help"), 8040, 5400, 975, 375);
    About = button("About", QStringLiteral("About"), 8040, 5880, 975, 375);
    Command1 = button("Command1", QStringLiteral("Exit"), 8040, 6360, 975, 375);
    // Tab order as the user meets the buttons.
    QWidget::setTabOrder(cmd_start_real, help_command);
    QWidget::setTabOrder(help_command, About);
    QWidget::setTabOrder(About, Command1);

    QObject::connect(cmd_start_real, &QAbstractButton::clicked, w, [this] { cmd_start_real_click(); });
    QObject::connect(About, &QAbstractButton::clicked, w, [this] { About_click(); });
    // The pictures last: they may still be decoding.
    const QString dir = program.app_dir();
    design_background_ = design_picture(dir, QStringLiteral("welcome_background.png"));
    design_start_ = {design_picture(dir, QStringLiteral("start.png")), design_picture(dir, QStringLiteral("start_down.png"))};
    design_help_ = {design_picture(dir, QStringLiteral("help.png")), design_picture(dir, QStringLiteral("help_down.png"))};
    design_about_ = {design_picture(dir, QStringLiteral("about.png")), design_picture(dir, QStringLiteral("about_down.png"))};
    design_exit_ = {design_picture(dir, QStringLiteral("exit.png")), design_picture(dir, QStringLiteral("exit_down.png"))};

    QObject::connect(help_command, &QAbstractButton::clicked, w, [this] { help_command_click(); });
    QObject::connect(Command1, &QAbstractButton::clicked, w, [this] { Command1_click(); });
    QObject::connect(lblEULALink, &ClickLabel::clicked, w, [this] { lblEULALink_click(); });
    QObject::connect(Label7, &ClickLabel::clicked, w, [this] { Label7_click(); });
    QObject::connect(lblFeedback, &ClickLabel::clicked, w, [this] { lblFeedback_click(); });
    QObject::connect(lblFeedback, &ClickLabel::mouse_moved, w, [this] { lblFeedback_mouse_move(); });
    QObject::connect(Image1, &ClickLabel::mouse_moved, w, [this] { Image1_mouse_move(); });
}

Welcome::~Welcome() = default;

void Welcome::reset_design_state()
{
    QWidget *w = window_.get();
    w->hide();
    w->setWindowTitle(QString());
    w->unsetCursor();
    Image1->setPixmap(design_background_);
    Image2->clear();
    Image2->hide();
    lblOEMGreeting->clear();
    lblOEMGreeting->show();
    Label5->setText(QStringLiteral("Release"));
    lRelease->clear();
    Label6->setText(QStringLiteral("Practice test for:"));
    test_name->clear();
    txtTestDescription->clear();
    lblLabels_2->setText(QStringLiteral("Written by"));
    author_name2->clear();
    lblFeedback->setText(QStringLiteral("Submit Feedback"));
    lblFeedback->unsetCursor();
    lblFeedback->hide();
    lblEULALink->setText(QStringLiteral("EULA"));
    Label7->clear();
    const std::pair<PictureButton *, const ButtonPictures *> buttons[] = {
        {cmd_start_real, &design_start_}, {help_command, &design_help_}, {About, &design_about_}, {Command1, &design_exit_}};
    for (auto [b, pics] : buttons) {
        b->picture = pics->normal;
        b->down_picture = pics->down;
        b->remembered_picture = QPixmap();
        b->setDown(false);
        b->show();
        b->update();
    }
    cmd_start_real->hide();
}

void Welcome::form_load()
{
    Program &p = program();
    State &s = p.state();
    FormRegistry &forms = p.forms();
    QWidget *w = window_.get();
    Trap t(p, log_label::welcome_load);

    // The splash.
    t.step([&] {
        forms.load(QStringLiteral("loading"));
        QWidget *splash = forms.form(QStringLiteral("loading"))->widget();
        center_form(p, splash);
        forms.show(QStringLiteral("loading"));
        forms.get<Loading>().paint_now();
    });
    // The program folder.
    t.step([&] {
        s.app_dir = p.app_dir();
        if (!s.app_dir.endsWith(QLatin1Char('/')))
            s.app_dir += QLatin1Char('/');
    });
    // The bank (an unknown test id ends the program in here).
    t.step([&] { select_question_bank(p); });
    // The quality-control mailbox.
    t.step([&] {
        QString stem = s.data_file_name;
        stem.remove(QStringLiteral(".dat"));
        s.qc_email = QStringLiteral("qc_") + stem + QLatin1Char('@') + maker_mail_domain(p);
    });
    // The background picture: an OEM's own, else the one installed with the program.
    t.step([&] { Image1->setPixmap(oem_background(p.app_dir())); });
    // The OEM tag file.
    t.step([&] { s.oem_flag = 0; });
    bool tag_file = false;
    t.step([&] { tag_file = file_exists(QStringLiteral("oem.oem")); });
    if (tag_file) {
        std::optional<TextLineReader> f;
        t.step([&] { f.emplace(QStringLiteral("oem.oem")); });
        t.step([&] {
            if (!f)
                throw VbError(52, QStringLiteral("Bad file name or number"));
            s.oem_brand = f->read_line();
        });
        t.step([&] {
            if (!f)
                throw VbError(52, QStringLiteral("Bad file name or number"));
            s.oem_contact = f->read_line();
        });
        t.step([&] { f.reset(); });
        t.step([&] {
            if (vb::ucase(vb::trim(s.oem_contact)) != QLatin1String("KERAV"))
                s.oem_flag = 1;
        });
    }
    // The results window, when start-up runs again from it.
    t.step([&] { forms.unload(QStringLiteral("finalscore")); });
    // Hidden and busy while the rest is set up.
    t.step([&] { w->hide(); });
    t.step([&] { p.platform().screen->set_busy(w, true); });
    // Whole quizzes of four.
    t.step([&] { round_question_count(s); });
    t.step([&] { s.part_number = s.test_id; });
    t.step([&] { txtTestDescription->setText(s.test_description); });
    t.step([&] { lRelease->setText(s.test_version); });
    // Quiz A to D take every fourth record.
    t.step([&] { number_question_table(s); });
    // The test window and the splash go.
    t.step([&] { forms.unload(QStringLiteral("quest")); });
    t.step([&] { forms.hide(QStringLiteral("loading")); });
    t.step([&] { forms.unload(QStringLiteral("loading")); });
    t.step([&] { cmd_start_real->show(); });
    t.step([&] { find_partner_code(p); });
    // Partner branding.
    t.step([&] { lblOEMGreeting->hide(); });
    if (s.partner_flag == -1) {
        if (s.oem_brand == QLatin1String("qlw")) {
            t.step([&] { lblOEMGreeting->setText(QStringLiteral("Jointly Offered with Quillet Weekly")); });
            t.step([&] { lblOEMGreeting->show(); });
        } else {
            t.step([&] { Image2->setPixmap(load_picture(p.app_dir() + QStringLiteral("velmologo.jpg"))); });
            t.step([&] { Image2->show(); });
        }
    }
    // The brand prefix.
    QString prefix;
    t.step([&] {
        if (s.oem_flag != 0 && vb::ucase(s.oem_brand) == QLatin1String("ETALLOWEN"))
            prefix = QStringLiteral("Tallowen");
    });
    // Captions.
    t.step([&] { test_name->setText(s.test_title); });
    t.step([&] { w->setWindowTitle(prefix + QStringLiteral(" ") + QStringLiteral("Practice Test for: ") + s.test_title); });
    t.step([&] { author_name2->setText(s.author_email); });
    t.step([&] { Label6->setText(prefix + QStringLiteral(" ") + QStringLiteral("Practice Test for:")); });
    // The feedback link, after a few finished tests.
    double finished = 0;
    t.step([&] { finished = vb::val(p.platform().settings->get(test_settings::app, s.test_id, test_settings::key::num_times, QStringLiteral("0"))); });
    if (finished > 3) {
        t.step([&] { lblFeedback->show(); });
        QString done;
        t.step([&] { done = p.platform().settings->get(test_settings::app, s.test_id, test_settings::key::survey_done, QStringLiteral("no")); });
        if (done == QLatin1String("yes"))
            t.step([&] { lblFeedback->setText(QStringLiteral("Update Feedback")); });
    }
    // One quiz of four.
    t.step([&] { s.questions_to_ask = vb::to_integer(static_cast<long long>(std::floor(s.bank_question_count / 4.0))); });
    // Shown, centred.
    t.step([&] { w->repaint(); });
    t.step([&] { p.platform().screen->set_busy(w, false); });
    t.step([&] { center_form(p, w); });
    t.step([&] { w->show(); });
    t.step([&] { cmd_start_real->setFocus(); });
    // Can this user write where the program keeps its files?
    bool probe = false;
    t.step([&] { probe = file_exists(QStringLiteral("file.wrt")); });
    if (!probe) {
        // Created through the file service (never through a link, never elsewhere); a failure is
        // logged as opening, then writing, would fail.
        files::Written written;
        t.step([&] {
            written = files::append(QStringLiteral("file.wrt"), QByteArrayLiteral("TEST\r\n"));
            if (!written.ok() && written.failure != files::Failure::DiskFull)
                throw VbError::path_access();
        });
        t.step([&] {
            if (written.failure == files::Failure::DiskFull)
                throw VbError(61, QStringLiteral("Disk full"));
            if (!written.ok())
                throw VbError(52, QStringLiteral("Bad file name or number"));
        });
        t.step([&] {
            if (!file_exists(QStringLiteral("file.wrt")) && !p.user_folder_problem_told())
                p.msgbox(QStringLiteral("You do not appear to have file system permissions.  Please log off and log on as administrator."),
                         mb::OKOnly, QStringLiteral("File Permissions"), w);
        });
    }
    // The study screensaver.
    if (p.command_line().left(4) == QLatin1String("aaaa")) {
        t.step([&] { s.saver_mode = 1; });
        t.step([&] { w->hide(); });
        // The saver's first paint, not the start screen's, is what a start-up probe reports.
        t.step([&] { static_cast<Window *>(w)->probed = true; });
        t.step([&] {
            forms.load(QStringLiteral("Security"));
            forms.show(QStringLiteral("Security"));
        });
    }
    // The hover rule puts these pictures back.
    for (PictureButton *b : {cmd_start_real, Command1, About, help_command})
        t.step([&] { b->remembered_picture = b->picture; });
}

void Welcome::form_activate()
{
    Trap t(program(), log_label::welcome_activate);
    t.step([&] {
        if (QApplication::activeWindow() == window_.get() && cmd_start_real->isVisible())
            cmd_start_real->setFocus();
    });
}

void Welcome::form_unload()
{
    Program &p = program();
    Trap t(p, QString(), QString(), Trap::Mode::Skip);
    for (const char *other : {"quest", "pick_a_quiz", "finalscore", "Exhibit", "Diagram"})
        t.step([&] { p.forms().unload(QLatin1String(other)); });
    t.step([&] { p.platform().screen->set_busy(window_.get(), false); });
}

void Welcome::start_quiz_click_sub()
{
    Program &p = program();
    FormRegistry &forms = p.forms();
    const QString pick = QStringLiteral("pick_a_quiz");
    Trap t(p, log_label::start_quiz_click);
    // Touching the unloaded window loads it (its load handler loads the bank again).
    t.step([&] {
        forms.load(pick);
        forms.hide(pick);
    });
    t.step([&] { forms.load(pick); });
    t.step([&] { center_form(p, forms.form(pick)->widget()); });
    t.step([&] { forms.show(pick); });
    // The start screen goes only once the quiz options window is really there, so a failure never
    // leaves the user without a window.
    t.step([&] {
        if (forms.is_loaded(pick) && forms.form(pick)->widget()->isVisible())
            window_->hide();
    });
}

void Welcome::cmd_start_real_click()
{
    Trap t(program(), QString(), QString(), Trap::Mode::Skip);
    t.step([&] { start_quiz_click_sub(); });
}

void Welcome::About_click()
{
    Program &p = program();
    Trap t(p, QString(), QString(), Trap::Mode::Skip);
    t.step([&] { p.forms().unload(QStringLiteral("About1")); });
    t.step([&] { p.forms().show(QStringLiteral("About1")); });
}

void Welcome::help_command_click()
{
    Program &p = program();
    Trap t(p, QString(), QString(), Trap::Mode::Skip);
    t.step([&] { open_document(p, window_.get(), help_file_target(p), 1); });
}

void Welcome::Command1_click()
{
    Program &p = program();
    Trap t(p, QString(), QString(), Trap::Mode::Skip);
    t.step([&] { unload_all_and_end(p); });
}

void Welcome::lblEULALink_click()
{
    Program &p = program();
    guarded([&] {
        const QString target = QUrl::fromLocalFile(p.state().app_dir + QStringLiteral("EULA.txt")).toString(QUrl::FullyEncoded);
        open_document(p, window_.get(), target, 3);
    });
}

void Welcome::Label7_click()
{
    Program &p = program();
    guarded([&] {
        open_document(p, window_.get(), maker_page(p, QStringLiteral("/legal/money_back_guaran.htm")).toString(QUrl::FullyEncoded), 1);
    });
}

void Welcome::lblFeedback_click()
{
    Program &p = program();
    guarded([&] {
        State &s = p.state();
        SettingsStore &settings = *p.platform().settings;
        const int answer = p.msgbox(QStringLiteral("We will now launch a web browser to connect to our site.") + vb::crlf +
                                        QStringLiteral("You will need a internet connection to do this."),
                                    mb::OKCancel, QStringLiteral("Submit Feedback"), window_.get());
        if (answer != mb::OK)
            return;
        QString email = settings.get(mail_settings::app, mail_settings::section, mail_settings::key::email, QString());
        if (email.isEmpty())
            email = p.platform().dialogs->input(window_.get(), QStringLiteral("Please Enter your Email Address."),
                                                QStringLiteral("Web Based Mail"), QString());
        settings.save(mail_settings::app, mail_settings::section, mail_settings::key::email, email);
        const QString address = page_link(maker_page(p, QStringLiteral("/survey/survey.asp")),
                                         {{QStringLiteral("prodid"), s.test_id},
                                          {QStringLiteral("email"), email},
                                          {QStringLiteral("name"), s.prod_name}});
        open_document(p, window_.get(), address, 3);
        settings.save(test_settings::app, s.test_id, test_settings::key::survey_done, QStringLiteral("yes"));
    });
}

void Welcome::lblFeedback_mouse_move()
{
    guarded([&] { lblFeedback->setCursor(Qt::PointingHandCursor); });
}

void Welcome::picture_button_mouse_move(PictureButton *button)
{
    Trap t(program(), QString(), QString(), Trap::Mode::Skip);
    t.step([&] {
        if (button->picture.cacheKey() != button->down_picture.cacheKey()) {
            button->picture = button->down_picture;
            button->update();
        }
    });
}

void Welcome::Image1_mouse_move()
{
    guarded([&] {
        for (PictureButton *b : {cmd_start_real, help_command, About, Command1}) {
            if (b->picture.cacheKey() != b->remembered_picture.cacheKey()) {
                b->picture = b->remembered_picture;
                b->update();
            }
        }
    });
}

} // namespace kerav
