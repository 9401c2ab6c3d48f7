/*
 * The quiz options window: a main window with four tabs (quiz choice, advanced options, categories
 * and study saver) and a menu bar, all placed in twips, with every control wired to a handler that
 * runs guarded. Most work is split into Trap steps, each run on its own by the trap. form_load
 * fills the controls from the shared State and the saved settings, and reloads the question bank
 * unless the exam-option frame already loaded one. It clears earlier answers and, when the results
 * window asked for a retake, starts that quiz at once. Starting a quiz copies the controls into
 * State, loads the test window, builds the question order and hides this window;
 * reset_design_state puts the design values back with all signals silenced.
 */
#include "pick_a_quiz.h"
#include "ExamOptionFrame.h"
#include "QuizSettings.h"
#include "QuizStart.h"
#include "rules/StudentName.h"
#include "ResultsFile.h"
#include "Security.h"
#include "StudySaverTab.h"
#include "UserHistory.h"
#include "theanswer.h"
#include "engine/quest.h"
#include "engine/Dispatcher.h"
#include "engine/ErrorLog.h"
#include "engine/Maker.h"
#include "engine/Desktop.h"
#include "ui/Twips.h"
#include "ui/Fonts.h"
#include "StudentNameValidator.h"
#include "ui/EventHook.h"
#include "ui/Spinner.h"
#include "engine/OnePress.h"
#include "engine/Program.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

#include <cmath>

namespace kerav {

namespace {

// The module name every handler trap in this window reports, taken from the load label so the load
// and the handlers name the same module.
const QString module_label = QString::fromLatin1(log_label::pick_a_quiz_load.module);

// The outer size below which the window is never made.
constexpr int min_width_twips = 9780;
// Both sizes include the title bar and borders; form_resize takes the frame off before it sets the
// client minimum.
constexpr int min_height_twips = 6795;
// The tab row of the tab control: the places of the tabs' frames count from the control's top.
constexpr int tab_row_twips = 360;

// Labels wrap and sit top-left by default; callers that need a single line (lbl1, Label13,
// Label12) turn wrapping off afterwards.
QLabel *label(QWidget *parent, const QString &caption, int left, int top, int width, int height)
{
    auto *l = place(new QLabel(caption, parent), left, top, width, height);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// A sunken panel with centred text, used for the number readouts such as howmany, howmanyq,
// lbldisplayans and lbldisplaycorr.
QLabel *bordered_label(QWidget *parent, int left, int top, int width, int height)
{
    auto *l = place(new QLabel(parent), left, top, width, height);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// A group box; an empty caption gives a plain bordered frame.
QGroupBox *frame(QWidget *parent, const QString &caption, int left, int top, int width, int height)
{
    return place(new QGroupBox(caption, parent), left, top, width, height);
}

// A sunken horizontal rule 30 twips high.
QFrame *line(QWidget *parent, int left, int top, int width)
{
    auto *l = place(new QFrame(parent), left, top, width, 30);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// Makes a folder usable as a path prefix: "/opt/app" becomes "/opt/app/", while "/opt/app/" is
// returned unchanged. Only a forward slash counts as a separator here.
QString folder_with_separator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The two errors tell an absent file from one that cannot be read as a picture. On either error
// the label keeps its previous pixmap and the error goes to the calling trap step; on success the
// picture is shown at its own size.
void load_picture(QLabel *target, const QString &file)
{
    if (!QFileInfo(file).isFile())
        throw VbError::file_not_found();
    QPixmap picture;
    if (!picture.load(file))
        throw VbError(481, QStringLiteral("Invalid picture"));
    target->setPixmap(picture);
}

// A list entry is moved to the end of the other list; the walk goes on with the entry that took
// its place, so moved names keep their order.
void move_entries(QListWidget *from, QListWidget *to, bool selected_only)
{
    // i only advances past unselected entries, because takeItem shifts the next entry down to i.
    // Example: from [a*, b, c*] with a and c selected: a is moved and the list becomes [b, c*]
    // with i still 0; b is skipped (i = 1); c is moved; the target gains a then c. Only the text
    // is copied, and the taken item is deleted.
    int i = 0;
    while (i < from->count()) {
        QListWidgetItem *item = from->item(i);
        if (selected_only && !item->isSelected()) {
            ++i;
            continue;
        }
        to->addItem(item->text());
        delete from->takeItem(i);
    }
}

// A button caption too long for one line wraps onto a second line, which the button's height has
// room for (a push button draws one line only): a label over the button shows it, while the button
// keeps its caption and access key.
void wrap_button_caption(QPushButton *button)
{
    // The access-key caption becomes HTML: "Reset &User History" turns into "Reset <u>U</u>ser
    // History", "&&" turns into a literal ampersand, and a lone "&" at the end is shown as text.
    // Every other character is escaped, so characters such as < and > appear literally.
    QString shown;
    const QString caption = button->text();
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
            shown += caption[i] == QLatin1Char('&') ? QStringLiteral("&amp;")
                                                    : QStringLiteral("<u>") + QString(caption[i]).toHtmlEscaped() + QStringLiteral("</u>");
        } else {
            shown += QString(caption[i]).toHtmlEscaped();
        }
    }
    // As a child of the button the label moves and hides with it, and with mouse events passing
    // through, a click still presses the button. Its size is taken once from the button's current
    // rect, 4 pixels in at the sides and 2 at top and bottom.
    auto *overlay = new QLabel(shown, button);
    overlay->setTextFormat(Qt::RichText);
    overlay->setWordWrap(true);
    overlay->setAlignment(Qt::AlignCenter);
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay->setGeometry(button->rect().adjusted(4, 2, -4, -2));
    overlay->setProperty("wrapped_caption", true);
    button->setProperty("wrapped_caption", true);
    // Transparent text hides the button's own one-line caption while text() and the access key
    // stay with the button. This replaces any earlier style sheet on the button.
    button->setStyleSheet(QStringLiteral("QPushButton { color: transparent; }"));
}

} // namespace

// The QMainWindow is owned by window_ and has no parent; widget() hands it out as this form's
// window. Every control exists before the exam frame and the saver tab are made, since both take
// the form by reference, and reset_design_state comes last because it also resets the exam frame.
pick_a_quiz::pick_a_quiz(Program &program) : Form(program, name), window_(std::make_unique<QMainWindow>())
{
    QMainWindow *w = window_.get();
    w->setWindowTitle(QStringLiteral("Start the QUIZ"));
    w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowCloseButtonHint);
    w->setFont(sans_font(8.25));

    auto *central = new QWidget(w);
    central->setObjectName(QStringLiteral("pick_a_quiz_client"));
    central->setStyleSheet(QStringLiteral("QWidget#pick_a_quiz_client { background-color: rgb(46, 118, 171); }"));
    // The tab control's offset plus its size plus a 120-twip margin: 143 + 9375 + 120 = 9638 twips
    // wide and 165 + 5775 + 120 = 6060 high.
    central->setMinimumSize(px(143 + 9375 + 120), px(165 + 5775 + 120));
    w->setCentralWidget(central);

    // The pages are created without a parent; addTab makes the tab control their parent.
    SSTab1 = place(new QTabWidget(central), 143, 165, 9375, 5775);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    const QStringList captions = {QStringLiteral("General"), QStringLiteral("Advanced Options"),
                                  QStringLiteral("Select Categories"), QStringLiteral("Kerav Study Saver")};
    std::array<QWidget *, 4> pages{};
    for (int i = 0; i < 4; ++i) {
        pages[i] = new QWidget;
        SSTab1->addTab(pages[i], captions[i]);
    }
    build_general_tab(pages[0]);
    build_advanced_tab(pages[1]);
    build_categories_tab(pages[2]);
    build_saver_tab(pages[3]);
    build_menus();
    connect_handlers();
    exam_frame_ = std::make_unique<ExamOptionFrame>(program, *this);
    exam_frame_->connect_handlers();
    saver_tab_ = std::make_unique<StudySaverTab>(program, *this);
    saver_tab_->connect_handlers();
    enter_presses_focused_buttons(w);

    // Both Resize and Show rerun form_resize, because the frame size it subtracts is only known
    // once the window is on screen; the first resize below uses outer measures that form_resize
    // then corrects.
    new EventHook(w, {QEvent::Resize, QEvent::Show}, [this](QEvent *) { guarded([&] { form_resize(); }); });
    w->resize(px(min_width_twips), px(min_height_twips));
    reset_design_state();
}

pick_a_quiz::~pick_a_quiz() = default;

QWidget *pick_a_quiz::widget() { return window_.get(); }

void pick_a_quiz::build_general_tab(QWidget *page)
{
    // The design counted 480 twips from the tab control's top; less the 360-twip tab row, the
    // frame sits 120 twips down the page.
    Frame2 = frame(page, QString(), 240, 480 - tab_row_twips, 8895, 5055);

    Frame3 = frame(Frame2, QStringLiteral("Select a Quiz"), 240, 240, 8415, 2175);
    const QStringList quiz_captions = {QStringLiteral("Quiz &A"), QStringLiteral("Quiz &B"), QStringLiteral("Quiz &C"),
                                       QStringLiteral("Quiz &D")};
    // which_quiz is indexed 1 to 6 and slot 0 stays empty; quizzes A to D are stacked 360 twips
    // apart, from 240 down to 1320.
    for (int k = 1; k <= 4; ++k) {
        which_quiz[k] = place(new QRadioButton(quiz_captions[k - 1], Frame3), 360, 240 + (k - 1) * 360, 1935, 360);
        which_quiz[k]->setFont(sans_font(13.5, true));
    }
    which_quiz[5] = place(new QRadioButton(QStringLiteral("Ask ALL Questions"), Frame3), 2640, 960, 2535, 300);
    which_quiz[5]->setFont(sans_font(9.75, true));
    which_quiz[6] = place(new QRadioButton(QStringLiteral("Final Exam"), Frame3), 360, 1680, 2175, 360);
    which_quiz[6]->setFont(sans_font(13.5, true));
    // Only buttons 1 to 5 get this tip; Final Exam has none.
    for (int k = 1; k <= 5; ++k)
        which_quiz[k]->setToolTip(QStringLiteral("Each Quiz contains 50+ Questions"));

    Label6 = label(Frame3, QStringLiteral("Total Questions:"), 3120, 360, 1575, 255);
    // A little lower than designed: the frame's caption line runs lower here than in the design,
    // and the box's border drawn across it looked cut.
    howmany = bordered_label(Frame3, 2520, 300, 495, 285);
    Label1 = label(Frame3, QStringLiteral("Ask"), 2640, 1680, 375, 255);
    howmanyq = bordered_label(Frame3, 3120, 1680, 345, 285);
    // The spinner's value is only compared with ask_spinner_prev in VScroll2_change; the count
    // itself lives in the howmanyq text.
    VScroll2 = spinner(Frame3, 3480, 1680, 255, 375, 32767);
    Label5 = label(Frame3, QStringLiteral("&Questions"), 3840, 1680, 1095, 255);
    // With the buddy set, the label's access key moves the focus to the spinner.
    Label5->setBuddy(VScroll2);
    Label2 = label(Frame3, QStringLiteral("OR"), 3600, 1320, 375, 255);

    // The caption follows the chosen quiz: which_quiz_click rewrites it.
    Command1 = place(new QPushButton(QStringLiteral("&Start Quiz -A-"), Frame3), 5820, 240, 2235, 855);
    Command1->setFont(sans_font(13.5, true));
    Command1->setToolTip(QStringLiteral("Starts the actual quiz"));
    askwrong = place(new VbCheckBox(QStringLiteral("Only ask qu&estions answered incorrectly last time."), Frame3, true),
                     5820, 1080, 2475, 615);
    askwrong->setToolTip(QStringLiteral(
        "If you have taken this quiz before, this option will only ask the questions you got wrong last time."));
    cmdbacktelv = place(new QPushButton(QStringLiteral("Back to Select Test"), Frame3), 5940, 1800, 2055, 315);

    // The exam-option frame covers the quiz choice at the same place and size.
    frmTELVSelect = frame(Frame2, QStringLiteral("Select an Exam Option"), 240, 240, 8415, 2175);
    // Widths of exam options 1 to 3, whose buttons sit 540 twips apart.
    const int exam_widths[] = {3795, 3915, 3855};
    for (int k = 1; k <= 3; ++k) {
        TELV_Select[k] = place(new QRadioButton(ExamOptionFrame::captions[k], frmTELVSelect), 480, 300 + (k - 1) * 540,
                               exam_widths[k - 1], 360);
        TELV_Select[k]->setFont(sans_font(13.5, true));
        TELV_Select[k]->setToolTip(ExamOptionFrame::option_tooltip);
    }
    Label16 = label(frmTELVSelect, QStringLiteral("Total Questions:"), 4740, 360, 1935, 375);
    Label16->setFont(sans_font(12, true));
    lblHowMany = bordered_label(frmTELVSelect, 6840, 360, 855, 375);
    lblHowMany->setFont(sans_font(12, true));
    cmdNextButton = place(new QPushButton(QStringLiteral("&Next"), frmTELVSelect), 5580, 1200, 1815, 795);
    cmdNextButton->setFont(sans_font(13.5, true));
    cmdNextButton->setToolTip(QStringLiteral("Starts the actual quiz"));
    // The window's default button, drawn as one; the frame routes Enter to it.
    cmdNextButton->setDefault(true);

    Frame6 = frame(Frame2, QString(), 240, 2400, 3255, 2535);
    Label7 = label(Frame6, QStringLiteral("Enter Your Name:"), 720, 480, 2295, 375);
    Label7->setFont(sans_font(12));
    txtstudentname = place(new QLineEdit(Frame6), 360, 960, 2535, 405);
    txtstudentname->setAlignment(Qt::AlignCenter);
    txtstudentname->setFont(sans_font(9.75));
    txtstudentname->setToolTip(QStringLiteral("Type your name here to keep a record of your scores"));
    // The validator limits what can be typed; the name is cleaned again with clean_student_name
    // when a quiz starts.
    txtstudentname->setValidator(new StudentNameValidator(txtstudentname));
    savesettings = place(new QPushButton(QStringLiteral("Sa&ve Settings"), Frame6), 120, 1680, 1455, 615);
    savesettings->setToolTip(QStringLiteral("This will remember your settings for next time."));
    cmd_reset_user_history = place(new QPushButton(QStringLiteral("Reset &User History"), Frame6), 1680, 1680, 1455, 615);
    cmd_reset_user_history->setToolTip(QStringLiteral("This will clear the students history."));
    // The caption is too long for one line at this width, so it is drawn by an overlay label.
    wrap_button_caption(cmd_reset_user_history);

    Frame4 = frame(Frame2, QString(), 3600, 2400, 5055, 2535);
    // The two logo labels overlap in Frame4; form_load hides Kerav_P_A_Q only when the partner
    // picture is loaded into VLM_P_A_Q.
    Kerav_P_A_Q = place(new QLabel(Frame4), 120, 120, 4815, 1620);
    Kerav_P_A_Q->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    VLM_P_A_Q = place(new QLabel(Frame4), 720, 480, 3615, 1455);
    VLM_P_A_Q->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label11 = place(new QLabel(QStringLiteral("Take every quiz until the real exam feels familiar."), Frame4),
                    0, 2280, 5055, 255);
    Label11->setAlignment(Qt::AlignCenter);
}

void pick_a_quiz::build_advanced_tab(QWidget *page)
{
    Frame5 = frame(page, QString(), 120, 600 - tab_row_twips, 9015, 5055);

    Frame8 = frame(Frame5, QString(), 240, 240, 2775, 2055);
    restore_defaults = place(new QPushButton(QStringLiteral("&Learning Mode (default)"), Frame8), 360, 240, 2295, 495);
    restore_defaults->setToolTip(QStringLiteral("Shows full answer, allows back button and is not timed."));
    Command2 = place(new QPushButton(QStringLiteral("Simulator &Mode"), Frame8), 360, 840, 2295, 495);
    Command2->setToolTip(QStringLiteral("Simulates the real exam environment."));
    cmd_flashcards = place(new QPushButton(QStringLiteral("Flash Cards"), Frame8), 360, 1440, 2295, 495);
    cmd_flashcards->setFont(sans_font(8.25, true));
    cmd_flashcards->setToolTip(
        QStringLiteral("This presents the question in a flash card format, without displaying the answers."));

    Frame11 = frame(Frame5, QString(), 3120, 240, 2775, 2055);
    Label10 = label(Frame11, QStringLiteral("Show Correct Answers When I'm"), 120, 240, 2535, 735);
    Label10->setFont(sans_font(12));
    Label10->setAlignment(Qt::AlignCenter);
    answer_when_wrong = place(new VbCheckBox(QStringLiteral("&Wrong"), Frame11), 840, 1080, 1455, 255);
    answer_when_wrong->setToolTip(QStringLiteral("Displays answer and explanation when question is answered wrong."));
    answer_when_right = place(new VbCheckBox(QStringLiteral("&Right"), Frame11), 840, 1440, 1455, 255);
    answer_when_right->setToolTip(QStringLiteral("Displays answer and explanation when question is answered right."));

    Frame9 = frame(Frame5, QString(), 6000, 240, 2775, 2055);
    Label8 = label(Frame9, QStringLiteral("Timer Options:"), 120, 240, 2535, 375);
    Label8->setFont(sans_font(12));
    Label8->setAlignment(Qt::AlignCenter);
    timeron = place(new VbCheckBox(QStringLiteral("&Timed Quiz"), Frame9), 720, 720, 1575, 255);
    timeron->setToolTip(QStringLiteral("Limits the amount of time you have to take the quiz."));
    timeamount = place(new QLineEdit(Frame9), 600, 1320, 495, 270);
    timeamount->setAlignment(Qt::AlignCenter);
    timeamount->setToolTip(QStringLiteral("Limits the amount of time you have to take the quiz."));
    {
        // The box takes the button colour as its base, so the minutes look like a readout rather
        // than a field.
        QPalette p = timeamount->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        timeamount->setPalette(p);
    }
    // VScroll1_change shows 200 minus the value, so the design value 170 gives the designed 30
    // minutes.
    VScroll1 = spinner(Frame9, 1200, 1320, 255, 255, 199);
    timeamountlabel = label(Frame9, QStringLiteral("min."), 1560, 1320, 615, 255);

    Frame12 = frame(Frame5, QString(), 240, 2400, 2775, 2415);
    Label9 = label(Frame12, QStringLiteral("Randomization Options"), 120, 240, 2535, 615);
    Label9->setFont(sans_font(12));
    Label9->setAlignment(Qt::AlignCenter);
    random_questions = place(new VbCheckBox(QStringLiteral("Q&uestions"), Frame12), 720, 960, 1455, 255);
    random_questions->setToolTip(QStringLiteral("Randomizes the order in which the questions are asked."));
    random_answers = place(new VbCheckBox(QStringLiteral("A&nswers"), Frame12), 720, 1320, 1455, 255);
    random_answers->setToolTip(QStringLiteral("Randomizes the order that the answers are displayed."));

    Frame18 = frame(Frame5, QString(), 3120, 2400, 2775, 2415);
    Label15 = label(Frame18, QStringLiteral("Use Radio Buttons for Single Answer Questions"), 120, 240, 2535, 1095);
    Label15->setFont(sans_font(12));
    Label15->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Frame19 = place(new QFrame(Frame18), 120, 960, 2535, 1455);
    cmdSaveSet = place(new QPushButton(QStringLiteral("Sa&ve Settings"), Frame19), 0, 840, 2295, 615);
    chkRadio = place(new VbCheckBox(QStringLiteral("Yes"), Frame18), 1080, 1440, 855, 255);
    // Frame19 spans 960 to 2415 twips down Frame18 and so covers the box's place at 1440; raising
    // the box keeps it above that frame.
    chkRadio->raise();

    Frame10 = frame(Frame5, QString(), 6000, 2400, 2775, 2415);
    Label3 = label(Frame10, QStringLiteral("Other Options"), 120, 240, 2535, 375);
    Label3->setFont(sans_font(12));
    Label3->setAlignment(Qt::AlignCenter);
    line(Frame10, 120, 660, 2535);
    scoregraph = place(new VbCheckBox(QStringLiteral("L&ive Scoring"), Frame10), 360, 960, 2295, 240);
    scoregraph->setToolTip(QStringLiteral("Shows you your percentage correct as you take the quiz."));
    backb = place(new VbCheckBox(QStringLiteral("Bac&k Button"), Frame10), 360, 1200, 2295, 240);
    backb->setToolTip(QStringLiteral("Allows you to review previously asked questions."));
    showhowmanyanswers = place(new VbCheckBox(QStringLiteral("Show &# of Answers"), Frame10), 360, 1440, 2295, 240);
    showhowmanyanswers->setToolTip(QStringLiteral("Tells you the number of correct answers for a question."));
    chkEmbed = place(new VbCheckBox(QStringLiteral("&Embed Media Player for Online Tutor Files"), Frame10, true), 360,
                     1680, 2295, 495);
}

void pick_a_quiz::build_categories_tab(QWidget *page)
{
    Frame7 = frame(page, QString(), 240, 480 - tab_row_twips, 8895, 5055);
    lbl_cats_to_ask = label(Frame7, QStringLiteral("Categories to Ask:"), 840, 360, 2895, 315);
    lbl_cats_to_ask->setFont(sans_font(9.75, true));
    lbl_Cats_not_ask = label(Frame7, QStringLiteral("Categories NOT to Ask:"), 5040, 360, 2895, 315);
    lbl_Cats_not_ask->setFont(sans_font(9.75, true));
    lst_cats_to_ask = place(new QListWidget(Frame7), 840, 720, 2895, 3180);
    lst_cats_not_to_ask = place(new QListWidget(Frame7), 5040, 720, 2895, 3180);
    for (QListWidget *l : {lst_cats_to_ask, lst_cats_not_to_ask})
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // ">" moves entries from the to-ask list to the not-to-ask list, and "<" moves them back; the
    // double-headed buttons move every entry.
    cmd_remove_cat = place(new QPushButton(QStringLiteral(">"), Frame7), 4080, 1320, 615, 375);
    cmd_remove_all_cat = place(new QPushButton(QStringLiteral(">>"), Frame7), 4080, 1800, 615, 375);
    cmd_add_cat = place(new QPushButton(QStringLiteral("<"), Frame7), 4080, 2520, 615, 375);
    cmd_add_all_cat = place(new QPushButton(QStringLiteral("<<"), Frame7), 4080, 3000, 615, 375);
    cmd_start_cat_quiz = place(
        new QPushButton(QStringLiteral("Start Quiz, Asking Only Questions in Selected Categories"), Frame7), 3360, 4080,
        2175, 735);
    // Like the reset button, this caption needs two lines.
    wrap_button_caption(cmd_start_cat_quiz);
    Label4 = label(Frame7, QStringLiteral("Note:  Questions will be asked from all quizzes."), 840, 4080, 2415, 495);
}

void pick_a_quiz::build_saver_tab(QWidget *page)
{
    Frame13 = frame(page, QString(), 120, 480 - tab_row_twips, 9135, 5055);
    Label12 = label(Frame13, QStringLiteral("Make This Test Your Screensaver"), 600, 240, 7935, 615);
    Label12->setWordWrap(false);
    Label12->setFont(sans_font(24, true));
    Label12->setAlignment(Qt::AlignCenter);
    line(Frame13, 600, 900, 7935);
    cmdSet = place(new QPushButton(QStringLiteral(" Set as &DEFAULT Screen Saver "), Frame13), 2880, 1080, 3015, 855);

    Frame1 = frame(Frame13, QString(), 360, 2040, 8415, 2895);
    Label14 = label(Frame1, QStringLiteral("Configure Your Kerav Study Saver"), 240, 300, 7935, 375);
    Label14->setFont(sans_font(13.5, true));
    chkRandom = place(new VbCheckBox(QStringLiteral("Randomize Questions"), Frame1), 480, 840, 3015, 375);
    chkRandom->setFont(sans_font(12));
    // The delays reach five digits (up to 32767): their boxes are wide enough for that, and the
    // captions beside them start further right by as much, keeping their right edges.
    VScroll4 = spinner(Frame1, 480, 1440, 255, 375, 32767);
    lbldisplayans = bordered_label(Frame1, 840, 1485, 540, 285);
    lbl1 = label(Frame1, QStringLiteral("seconds before displaying answers"), 1485, 1500, 3690, 255);
    lbl1->setWordWrap(false);
    VScroll3 = spinner(Frame1, 480, 2040, 255, 375, 32767);
    lbldisplaycorr = bordered_label(Frame1, 840, 2085, 540, 285);
    Label13 = label(Frame1, QStringLiteral("seconds before displaying correct answer(s)"), 1485, 2100, 3690, 255);
    Label13->setWordWrap(false);
    Frame17 = frame(Frame1, QStringLiteral("Click Here to Save Your Configuration"), 5280, 840, 2895, 1815);
    cmdok = place(new QPushButton(QStringLiteral("Save Configuration"), Frame17), 240, 720, 2415, 615);
}

void pick_a_quiz::build_menus()
{
    QMenuBar *bar = window_->menuBar();
    menu_file = bar->addMenu(QStringLiteral("&File"));
    mnu_savesettings = menu_file->addAction(QStringLiteral("Save Settings"));
    menu_exit = menu_file->addAction(QStringLiteral("E&xit Program"));
    mnu_history = bar->addMenu(QStringLiteral("Histor&y"));
    mnu_viewtestscorehistory = mnu_history->addAction(QStringLiteral("View Test Score History"));
    mnu_resetuserhistory = mnu_history->addAction(QStringLiteral("Reset User History"));
    mnu_testingmode = bar->addMenu(QStringLiteral("Testing M&ode"));
    mnu_simulatormode = mnu_testingmode->addAction(QStringLiteral("Simulator Mode"));
    mnu_learningmode = mnu_testingmode->addAction(QStringLiteral("Learning Mode (default)"));
    // Access keys: Start Quiz keeps Alt+S, the name box's Reset User History and the Questions
    // box Alt+U, so these two menu-bar titles take letters of their own.
    mnu_update123 = bar->addMenu(QStringLiteral("U&pdate"));
    mnu_check_for_upgrade123 = mnu_update123->addAction(QStringLiteral("Check for Upgrade"));
    // An action placed directly on the menu bar: a clickable title with no menu under it.
    cmd_save_settings = bar->addAction(QStringLiteral("Save Settin&gs"));
    menu_help = bar->addMenu(QStringLiteral("&Help"));
    menu_contents = menu_help->addAction(QStringLiteral("&Contents"));
    menu_about = menu_help->addAction(QStringLiteral("&About"));
}

void pick_a_quiz::connect_handlers()
{
    // Using the window as the context ties every connection to its lifetime.
    QObject *ctx = window_.get();
    // Every handler runs guarded: nothing may unwind into the event loop.
    auto on = [ctx](auto *sender, auto signal, std::function<void()> fn) {
        // The handler is copied into the slot, so it stays valid after connect_handlers returns.
        QObject::connect(sender, signal, ctx, [fn] { guarded(fn); });
    };
    for (int k = 1; k <= 6; ++k)
        on(which_quiz[k], &QRadioButton::clicked, [this, k] { which_quiz_click(k); });
    on(VScroll2, &QScrollBar::valueChanged, [this] { VScroll2_change(); });
    on(Command1, &QPushButton::clicked, [this] { Command1_click(); });
    on(cmd_add_cat, &QPushButton::clicked, [this] { add_the_cats(); });
    on(cmd_remove_cat, &QPushButton::clicked, [this] { remove_the_cats(); });
    // A double-click moves every selected entry, which includes the clicked one since the click
    // selects it.
    on(lst_cats_not_to_ask, &QListWidget::itemDoubleClicked, [this] { add_the_cats(); });
    on(lst_cats_to_ask, &QListWidget::itemDoubleClicked, [this] { remove_the_cats(); });
    on(cmd_add_all_cat, &QPushButton::clicked, [this] { cmd_add_all_cat_click(); });
    on(cmd_remove_all_cat, &QPushButton::clicked, [this] { cmd_remove_all_cat_click(); });
    on(cmd_start_cat_quiz, &QPushButton::clicked, [this] { cmd_start_cat_quiz_click(); });

    on(restore_defaults, &QPushButton::clicked, [this] { restore_defaults_click(); });
    // Menu entries share their handlers with the matching buttons.
    on(mnu_learningmode, &QAction::triggered, [this] { restore_defaults_click(); });
    on(Command2, &QPushButton::clicked, [this] { Command2_click(); });
    on(mnu_simulatormode, &QAction::triggered, [this] { Command2_click(); });
    on(timeron, &QCheckBox::clicked, [this] { timeron_click(); });
    on(VScroll1, &QScrollBar::valueChanged, [this] { VScroll1_change(); });
    on(chkRadio, &QCheckBox::clicked, [this] { chkRadio_click(); });
    // textChanged also fires on setText, so form_load's setText puts the box's text back into
    // student_name; in reset_design_state the signal is blocked.
    on(txtstudentname, &QLineEdit::textChanged, [this] { txtstudentname_change(); });

    on(savesettings, &QPushButton::clicked, [this] { savesettings_click(); });
    on(cmdSaveSet, &QPushButton::clicked, [this] { savesettings_click(); });
    on(mnu_savesettings, &QAction::triggered, [this] { savesettings_click(); });
    on(cmd_save_settings, &QAction::triggered, [this] { savesettings_click(); });
    on(menu_exit, &QAction::triggered, [this] { menu_exit_click(); });
    on(menu_contents, &QAction::triggered, [this] { menu_contents_click(); });
    on(menu_about, &QAction::triggered, [this] { menu_about_click(); });

    // The student's history, the upgrade check and the flash cards.
    on(cmd_reset_user_history, &QPushButton::clicked, [this] { reset_user_history(program(), window_.get()); });
    on(mnu_resetuserhistory, &QAction::triggered, [this] { reset_user_history(program(), window_.get()); });
    on(mnu_viewtestscorehistory, &QAction::triggered, [this] { view_test_score_history(program(), window_.get()); });
    on(mnu_check_for_upgrade123, &QAction::triggered, [this] { check_for_upgrade(program(), window_.get()); });
    // The notice box opens once the press is over.
    on(cmd_flashcards, &QPushButton::clicked, [this] {
        // A zero-delay timer lets the button's click finish before the notice box opens.
        QTimer::singleShot(0, window_.get(), [this] { guarded([&] { open_flash_cards(program()); }); });
    });
}

void pick_a_quiz::reset_design_state()
{
    // Every visit starts on the first page. The tab control changes its page through its own
    // signals, so this comes before the rest is silenced: silenced, its tab row would show "General"
    // over the page the last visit left.
    SSTab1->setTabVisible(2, true);
    // Tab 2 may have been hidden by the last form_load; it is shown again before the page is
    // reset.
    SSTab1->setCurrentIndex(0);
    SSTab1->setTabText(3, QStringLiteral("Kerav Study Saver"));

    // Design values go in without running any handler.
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    // Every child object, actions and menus included, is blocked until quiet goes out of scope at
    // the end of this method. Blocked signals are dropped, so timeron_click and chkRadio_click do
    // not run; that is why show_minutes_box is called directly, and why use_radio_buttons is left
    // as it was.
    for (QObject *o : window_->findChildren<QObject *>())
        quiet.push_back(std::make_unique<QSignalBlocker>(o));

    which_quiz[1]->setChecked(true);
    howmany->clear();
    howmanyq->clear();
    // The spinner and ask_spinner_prev both start at 1000, so the first move is compared with the
    // design value.
    VScroll2->setValue(1000);
    Command1->setText(QStringLiteral("&Start Quiz -A-"));
    askwrong->set_value(0);
    exam_frame_->reset_design_state();
    txtstudentname->setText(QStringLiteral("STUDENT"));
    Kerav_P_A_Q->clear();
    Kerav_P_A_Q->show();
    VLM_P_A_Q->clear();

    answer_when_wrong->set_value(1);
    answer_when_right->set_value(0);
    timeron->set_value(0);
    timeamount->setText(QStringLiteral("30"));
    VScroll1->setValue(170);
    show_minutes_box(true);
    random_questions->set_value(0);
    random_answers->set_value(1);
    chkRadio->set_value(1);
    scoregraph->set_value(1);
    backb->set_value(1);
    showhowmanyanswers->set_value(1);
    chkEmbed->set_value(0);
    // Each box is made two-state after its value is set.
    for (VbCheckBox *b : {askwrong, answer_when_wrong, answer_when_right, timeron, random_questions, random_answers, chkRadio,
                          scoregraph, backb, showhowmanyanswers, chkEmbed})
        b->setTristate(false);

    lst_cats_to_ask->clear();
    lst_cats_not_to_ask->clear();

    Frame1->setTitle(QString());
    chkRandom->set_value(0);
    chkRandom->setTristate(false);
    VScroll4->setValue(1000);
    VScroll3->setValue(1000);
    lbldisplayans->setText(QStringLiteral("3"));
    lbldisplaycorr->setText(QStringLiteral("6"));

    ask_spinner_prev = 1000;
    // Emptying held_ drops the last visit's saved marker, so nothing is restored unless this load
    // reads the marker again.
    held_ = Held{};
}

void pick_a_quiz::form_load()
{
    Program &p = program();
    State &s = p.state();
    Trap t(p, log_label::pick_a_quiz_load);

    // The study-saver tab starts from its design values at every visit.
    saver_tab_->load(t);
    // The installation's logo.
    t.step([&] { load_picture(Kerav_P_A_Q, folder_with_separator(s.app_dir) + QStringLiteral("oemsplash.gif")); });
    // The exam-option frame comes first for the test that has exam options.
    t.step([&] {
        if (s.test_id == ExamOptionFrame::test_id)
            exam_frame_->enter();
    });
    // The bank again: its own answer order and its unrounded count. Where the frame has just
    // loaded the chosen set, that is the bank of this load: reloading the command line's
    // bank would put another test's records under the chosen set's counts.
    t.step([&] { s.quiz_stride = 4; });
    // The check reads a flag the exam frame sets during enter(), so the exam-frame step must stay
    // before this one.
    t.step([&] {
        if (!exam_frame_->bank_loaded_by_frame())
            select_question_bank(p);
    });
    // Taken after the bank step, so the count belongs to the bank just loaded.
    t.step([&] { s.total_questions = s.bank_question_count; });
    // A bank without categories has no category tab; the tabs after it keep their index.
    t.step([&] {
        if (s.use_categories == 0)
            SSTab1->setTabVisible(2, false);
    });
    // No answer is kept from an earlier quiz.
    t.step([&] {
        // Records 1 to 1000 and answer slots 1 to 6 are cleared; index 0 of each is left alone.
        for (int i = 1; i <= 1000; ++i) {
            question_record &r = s.question_table[i];
            r.typed_answer.clear();
            r.answers_shuffled = 0;
            r.result = 0;
            for (int j = 1; j <= 6; ++j)
                r.selected[j] = 0;
        }
    });
    // The random generator is seeded from the clock's timer.
    t.step([&] { p.platform().random->randomize(p.platform().clock->timer()); });
    // The student's name.
    t.step([&] { s.student_name = quiz_settings::get(p, quiz_settings::key::studentname, quiz_settings::default_student); });
    t.step([&] { txtstudentname->setText(s.student_name); });
    // Keeps the spinner's reference equal to its value, so the count is not nudged by the first
    // change.
    t.step([&] { ask_spinner_prev = 1000; });
    // Settings that take effect on every load.
    read_saved_settings(t);
    t.step([&] { howmanyq->setText(vb::cstr(s.questions_to_ask)); });
    t.step([&] { howmany->setText(vb::cstr(s.total_questions)); });
    // The saved options.
    t.step([&] {
        // Only a store that was saved once holds the marker, and only then do the held values go
        // into the boxes.
        if (held_.savesettings == quiz_settings::saved_marker)
            restore_saved_settings(t);
    });
    // Minutes box.
    t.step([&] { show_minutes_box(timeron->value() == 1); });
    t.step([&] { Frame1->setTitle(QStringLiteral("50+ Questions per Quiz")); });
    // A retake asked for by the results window starts at once.
    t.step([&] { s.retake_mode = 0; });
    // retake_quiz_type is set by the results window's retake button to the last quiz type. The
    // type picks the radio button through which_quiz_option, so a type outside 1 to 6 makes that
    // step throw. The "only missed" box is set before the start, and the type is cleared
    // afterwards, so the next load does not retake again.
    if (s.retake_quiz_type > 0) {
        t.step([&] { s.retake_mode = 1; });
        t.step([&] {
            which_quiz_option(s.quiz_type)->setChecked(true);
            which_quiz_click(s.quiz_type);
        });
        t.step([&] { askwrong->set_value(1); });
        t.step([&] { start_the_quiz_from_command1(); });
        t.step([&] { s.retake_quiz_type = 0; });
    }
    // Partner B's logo and saver name.
    t.step([&] {
        // The nested steps run on the same trap, so a missing picture is recorded without stopping
        // the tab rename.
        if (s.partner_flag == -1 && s.oem_brand == QLatin1String("vlm")) {
            t.step([&] { load_picture(VLM_P_A_Q, folder_with_separator(s.app_dir) + QStringLiteral("velmopick.jpg")); });
            t.step([&] { Kerav_P_A_Q->hide(); });
            t.step([&] { SSTab1->setTabText(3, QStringLiteral("Velmo Study Saver")); });
        }
    });
}

// Some values go straight into State; the others wait in held_ as text until
// restore_saved_settings puts them into the boxes. The answer position falls back to "top" when no
// value is stored.
void pick_a_quiz::read_saved_settings(Trap &t)
{
    Program &p = program();
    State &s = p.state();
    using namespace quiz_settings;
    t.step([&] { held_.savesettings = get(p, key::savesettings); });
    t.step([&] { s.show_answer_when_wrong = vb::cint(vb::val(get(p, key::answerwhenwrong))); });
    t.step([&] { s.show_answer_when_right = vb::cint(vb::val(get(p, key::answerwhenright))); });
    t.step([&] { held_.timedtest = get(p, key::timedtest); });
    t.step([&] { s.answer_position = get(p, key::putanswer, QStringLiteral("top")); });
    t.step([&] { held_.timedminutes = get(p, key::timedminutes); });
    t.step([&] { held_.randomanswers1 = get(p, key::randomanswers1); });
    // Kept as a number, so the restore only needs to round it.
    t.step([&] { held_.randomquestions1 = vb::val(get(p, key::randomquestions1)); });
    t.step([&] { held_.scoregraph1 = get(p, key::scoregraph1); });
    t.step([&] { held_.backb = get(p, key::backb); });
    // An absent key leaves the box as designed, without a log line.
    t.step([&] {
        if (has(p, key::show_answers))
            showhowmanyanswers->set_value(integer_from_text(get(p, key::show_answers)));
    });
    t.step([&] { s.embed_tutor = integer_from_text(get(p, key::embed, QStringLiteral("0"))); });
    // Only a trimmed "1" turns the box on, and an absent key counts as "1". chkRadio_click is
    // called directly so use_radio_buttons follows: a set box gives -1.
    t.step([&] {
        const bool radio = vb::trim(get(p, key::radio, QStringLiteral("1"))) == QLatin1String("1");
        chkRadio->set_value(radio ? 1 : 0);
        chkRadio_click();
    });
}

void pick_a_quiz::restore_saved_settings(Trap &t)
{
    State &s = program().state();
    t.step([&] {
        // A stored limit that no quiz could take (not a number, or beyond any count of minutes)
        // leaves the box as it is.
        const double minutes = vb::val(held_.timedminutes);
        // Example: a stored "45" shows as "45"; a stored "40000" is beyond 32767, so the box keeps
        // its text.
        if (std::isfinite(minutes) && std::fabs(minutes) <= 32767)
            timeamount->setText(vb::cstr(minutes));
    });
    t.step([&] {
        timeron->set_value(vb::cint(vb::val(held_.timedtest)));
        // Called directly so the minutes box shows or hides with the restored value.
        timeron_click();
    });
    t.step([&] { answer_when_wrong->set_value(s.show_answer_when_wrong); });
    t.step([&] { answer_when_right->set_value(s.show_answer_when_right); });
    t.step([&] { random_questions->set_value(vb::cint(held_.randomquestions1)); });
    t.step([&] { random_answers->set_value(vb::cint(vb::val(held_.randomanswers1))); });
    t.step([&] { backb->set_value(vb::cint(vb::val(held_.backb))); });
    t.step([&] { scoregraph->set_value(vb::cint(vb::val(held_.scoregraph1))); });
    t.step([&] { chkEmbed->set_value(s.embed_tutor); });
}

// The category lists are rebuilt from State at every activation, so all categories start again in
// the to-ask list and earlier moves are lost. After warm_up_delay_ms the test and answer windows
// are warmed up, but only if this window is still loaded and visible, as the user may already have
// started or left.
void pick_a_quiz::form_activate()
{
    Trap t(program(), log_label::pick_a_quiz_activate);
    t.step([&] { lst_cats_to_ask->clear(); });
    t.step([&] { lst_cats_not_to_ask->clear(); });
    t.step([&] { fill_category_lists(); });
    t.step([&] { Command1->setFocus(); });
    // While the user chooses, the page views of the quiz start, once this window is on the screen.
    QTimer::singleShot(warm_up_delay_ms, window_.get(), [this] {
        guarded([&] {
            if (program().forms().is_loaded(name) && window_->isVisible()) {
                program().forms().get<quest>().warm_up();
                program().forms().get<theanswer>().warm_up();
            }
        });
    });
}

void pick_a_quiz::fill_category_lists()
{
    const State &s = program().state();
    // Names 1 to category_count are added in order; slot 0 is not used.
    for (int j = 1; j <= s.category_count; ++j)
        lst_cats_to_ask->addItem(s.category_names[j]);
}

void pick_a_quiz::form_unload()
{
    // The middle link of the unload chain: the start screen goes with this window.
    guarded([&] { program().forms().unload(QStringLiteral("Welcome")); });
}

// Example: with a frame of 16 by 39 pixels, the client minimum is px(9780) − 16 wide and px(6795)
// − 39 high, raised to the layout's size hint where that is larger. The window is only ever grown
// to the minimum, never shrunk.
void pick_a_quiz::form_resize()
{
    QMainWindow *w = window_.get();
    // The limits are for the outer window; the frame is known once the window is shown.
    const QSize frame = w->frameGeometry().size() - w->size();
    const QSize client_min(px(min_width_twips) - frame.width(), px(min_height_twips) - frame.height());
    w->setMinimumSize(client_min.expandedTo(w->minimumSizeHint()));
    if (w->height() < w->minimumHeight())
        w->resize(w->width(), w->minimumHeight());
    if (w->width() < w->minimumWidth())
        w->resize(w->minimumWidth(), w->height());
}

// Indexes 1 to 6 are the only buttons; anything else throws before the array is read.
QRadioButton *pick_a_quiz::which_quiz_option(int index) const
{
    if (index < 1 || index > 6)
        throw VbError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    return which_quiz[index];
}

// Captions 5 and 6 are both "Final Exam"; entry 0 is never used, because which_quiz_option rejects
// index 0 first.
void pick_a_quiz::which_quiz_click(int index)
{
    Trap t(program(), QStringLiteral("which_quiz_Click"), module_label, Trap::Mode::Skip);
    static const char *const start_captions[] = {"", "Start Quiz -A-", "Start Quiz -B-", "Start Quiz -C-",
                                                 "Start Quiz -D-", "Final Exam", "Final Exam"};
    t.step([&] {
        which_quiz_option(index);
        Command1->setText(QLatin1String(start_captions[index]));
    });
    // Ask ALL and Final Exam show the whole bank's count; the others show questions_to_ask.
    t.step([&] { show_chosen_quiz_size(index == 5 || index == 6); });
}

void pick_a_quiz::show_chosen_quiz_size(bool whole_bank)
{
    howmanyq->setText(whole_bank ? howmany->text() : vb::cstr(program().state().questions_to_ask));
}

// Works out the same choice from the radio buttons when no index is at hand.
void pick_a_quiz::show_chosen_quiz_size() { show_chosen_quiz_size(which_quiz[5]->isChecked() || which_quiz[6]->isChecked()); }

// The count steps against the spinner's direction. Example: howmanyq "50", prev 1000: value 1001
// gives 49; value 999 gives 51, cut to questions_to_ask (or total_questions for Ask ALL and Final
// Exam). A step down from 1 that reaches 0 is set back to 1.
void pick_a_quiz::VScroll2_change()
{
    State &s = program().state();
    Trap t(program(), QStringLiteral("VScroll2_Change"), module_label, Trap::Mode::Skip);
    vb::Integer n = 0;
    t.step([&] { n = vb::cint(vb::val(howmanyq->text())); });
    t.step([&] {
        if (VScroll2->value() > ask_spinner_prev) {
            n = vb::to_integer(n - 1LL);
            if (n == 0)
                n = 1;
        }
    });
    t.step([&] {
        if (VScroll2->value() < ask_spinner_prev) {
            n = vb::to_integer(n + 1LL);
            const bool whole_bank = which_quiz[5]->isChecked() || which_quiz[6]->isChecked();
            const vb::Integer cap = whole_bank ? s.total_questions : s.questions_to_ask;
            if (n > cap)
                n = cap;
        }
    });
    t.step([&] {
        howmanyq->setText(vb::cstr(n));
        howmanyq->repaint();
    });
    // Updated last, so each change is compared with the value just before it.
    t.step([&] { ask_spinner_prev = vb::to_integer(VScroll2->value()); });
}

void pick_a_quiz::Command1_click()
{
    one_press::run_once([&] {
        Trap t(program(), QStringLiteral("Command1_Click"), module_label, Trap::Mode::Skip);
        // A plain start is not a category quiz; the category start sets -1 and calls
        // start_the_quiz_from_command1 without going through here.
        t.step([&] { program().state().category_quiz = 0; });
        t.step([&] { start_the_quiz_from_command1(); });
    });
}

void pick_a_quiz::start_the_quiz_from_command1()
{
    Program &p = program();
    State &s = p.state();
    Trap t(p, QStringLiteral("start_the_quiz_from_command1"), module_label, Trap::Mode::Skip);
    t.step([&] {
        // Category tallies 1 to 100 are cleared and typed answers dropped before a new order is
        // laid out.
        for (int k = 1; k <= 100; ++k) {
            s.category_asked[k] = 0;
            s.category_right[k] = 0;
        }
    });
    t.step([&] {
        for (int i = 1; i <= 1000; ++i)
            s.question_table[i].typed_answer.clear();
    });
    t.step([&] { p.platform().random->randomize(p.platform().clock->timer()); });
    t.step([&] { s.timed_quiz = vb::to_integer(timeron->value()); });
    // The busy cursor is cleared again on both ways out below.
    t.step([&] { p.platform().screen->set_busy(window_.get(), true); });
    // A limit that does not fit keeps the previous value; a limit below one minute is one minute.
    t.step([&] { s.time_limit_minutes = vb::cint(vb::val(timeamount->text())); });
    // Read from the readout, so a count changed with the spinner or set by a quiz choice is what
    // the quiz asks.
    t.step([&] { s.questions_to_ask = vb::cint(vb::val(howmanyq->text())); });
    t.step([&] {
        if (s.time_limit_minutes < 1)
            s.time_limit_minutes = 1;
    });
    t.step([&] { s.quiz_started_at = p.platform().clock->now(); });
    // The typed name is cleaned before it is stored and saved; the history files use this cleaned
    // form.
    t.step([&] { s.student_name = clean_student_name(txtstudentname->text()); });
    t.step([&] { quiz_settings::put(p, quiz_settings::key::studentname, s.student_name); });
    // The missed flags from the last attempt are loaded before the quiz is laid out.
    t.step([&] { load_missed_flags(s); });
    t.step([&] {
        // The radio buttons share Frame3, so at most one is checked and lay_out_quiz runs at most
        // once.
        for (int k = 1; k <= 6; ++k)
            if (which_quiz[k]->isChecked())
                lay_out_quiz(s, k, howmany->text(), howmanyq->text());
    });
    t.step([&] { s.right_count = 0; });
    t.step([&] {
        s.show_answer_when_right = answer_when_right->value() == 1 ? 1 : 0;
        s.show_answer_when_wrong = answer_when_wrong->value() == 1 ? 1 : 0;
        s.shuffle_questions = random_questions->value() == 1 ? 1 : 0;
        s.shuffle_answers = random_answers->value() == 1 ? 1 : 0;
        // Here any non-zero box value counts as on, while the other options need exactly 1; the
        // back-button and live-scoring values are copied as they are.
        s.show_answer_count = showhowmanyanswers->value() == 0 ? 0 : 1;
        s.embed_tutor = chkEmbed->value() == 1 ? 1 : 0;
        s.back_button_allowed = vb::to_integer(backb->value());
        s.live_scoring = vb::to_integer(scoregraph->value());
    });
    // The test window is loaded here and comes on the screen with its first question painted.
    t.step([&] { p.forms().load(quest::name); });
    // 1 asks only the questions missed last time; 99 asks as normal.
    t.step([&] { s.ask_wrong_mode = askwrong->value() == 1 ? 1 : 99; });
    bool go_on = true;
    t.step([&] { go_on = build_quiz_order(p); });
    if (!go_on) {
        // A retake with nothing missed: the start ends here.
        t.step([&] { p.forms().show(quest::name); });
        t.step([&] { p.platform().screen->set_busy(window_.get(), false); });
        return;
    }
    t.step([&] {
        s.current_index = 0;
        s.quiz_position = 0;
        s.right_count = 0;
    });
    t.step([&] { p.forms().get<quest>().show_quest(); });
    // Shown only if the test window is still loaded after show_quest.
    t.step([&] {
        if (p.forms().is_loaded(quest::name))
            p.forms().show(quest::name);
    });
    t.step([&] { s.wrong_question_count = 0; });
    t.step([&] { p.platform().screen->set_busy(window_.get(), false); });
    // This window is hidden but stays loaded.
    t.step([&] { p.forms().hide(name); });
}

void pick_a_quiz::add_the_cats()
{
    Trap t(program(), QStringLiteral("add_the_cats"), module_label, Trap::Mode::Skip);
    // Moves the selected categories to the to-ask list and returns the focus to the list they came
    // from.
    t.step([&] { move_entries(lst_cats_not_to_ask, lst_cats_to_ask, true); });
    t.step([&] { lst_cats_not_to_ask->setFocus(); });
}

void pick_a_quiz::remove_the_cats()
{
    Trap t(program(), QStringLiteral("remove_the_cats"), module_label, Trap::Mode::Skip);
    t.step([&] { move_entries(lst_cats_to_ask, lst_cats_not_to_ask, true); });
    t.step([&] { lst_cats_to_ask->setFocus(); });
}

void pick_a_quiz::cmd_add_all_cat_click()
{
    Trap t(program(), QStringLiteral("cmd_add_all_cat_Click"), module_label, Trap::Mode::Skip);
    // Moves every entry, selected or not, keeping their order.
    t.step([&] { move_entries(lst_cats_not_to_ask, lst_cats_to_ask, false); });
    t.step([&] { lst_cats_to_ask->setFocus(); });
}

void pick_a_quiz::cmd_remove_all_cat_click()
{
    Trap t(program(), QStringLiteral("cmd_remove_all_cat_Click"), module_label, Trap::Mode::Skip);
    t.step([&] { move_entries(lst_cats_to_ask, lst_cats_not_to_ask, false); });
    t.step([&] { lst_cats_not_to_ask->setFocus(); });
}

void pick_a_quiz::cmd_start_cat_quiz_click()
{
    one_press::run_once([&] { start_category_quiz(); });
}

// A category quiz asks from the whole bank: Ask ALL is checked and its click run, so the readout
// shows the full count and "only missed" is cleared. With no category chosen, the user is told and
// nothing starts. Each chosen entry is matched to the category names trimmed and without regard to
// case, and every name that matches is flagged -1.
void pick_a_quiz::start_category_quiz()
{
    State &s = program().state();
    Trap t(program(), QStringLiteral("cmd_start_cat_quiz_Click"), module_label, Trap::Mode::Skip);
    t.step([&] {
        which_quiz[5]->setChecked(true);
        which_quiz_click(5);
    });
    t.step([&] { askwrong->set_value(0); });
    t.step([&] { s.category_quiz = -1; });
    t.step([&] {
        // Flags 1 to 50 are cleared before the chosen ones are set.
        for (int j = 1; j <= 50; ++j)
            s.category_selected[j] = 0;
    });
    bool none_chosen = false;
    t.step([&] { none_chosen = lst_cats_to_ask->count() == 0; });
    if (none_chosen) {
        t.step([&] { program().msgbox(QStringLiteral("You must select at least one category")); });
        return;
    }
    t.step([&] {
        for (int i = 0; i < lst_cats_to_ask->count(); ++i) {
            const QString entry = vb::lcase(vb::trim(lst_cats_to_ask->item(i)->text()));
            for (int j = 1; j <= s.category_count; ++j)
                if (vb::lcase(vb::trim(s.category_names[j])) == entry)
                    s.category_selected[j] = -1;
        }
    });
    t.step([&] { start_the_quiz_from_command1(); });
}

// Simulator: 60 minutes timed, no answer shown on a wrong reply, no back button, no live scoring.
// Learning: 30 minutes untimed, answers shown on a wrong reply, back button and live scoring on.
// Both turn off answers on a right reply and shuffle questions and answers. The minutes text is
// set before the timer box, so it is in place when the box shows.
void pick_a_quiz::apply_preset(bool simulator)
{
    Trap t(program(), simulator ? QStringLiteral("Command2_Click") : QStringLiteral("restore_defaults_Click"),
           module_label, Trap::Mode::Skip);
    t.step([&] { timeamount->setText(simulator ? QStringLiteral("60") : QStringLiteral("30")); });
    t.step([&] {
        timeron->set_value(simulator ? 1 : 0);
        timeron_click();
    });
    t.step([&] { answer_when_wrong->set_value(simulator ? 0 : 1); });
    t.step([&] { answer_when_right->set_value(0); });
    t.step([&] { random_questions->set_value(1); });
    t.step([&] { random_answers->set_value(1); });
    if (simulator) {
        t.step([&] { backb->set_value(0); });
        t.step([&] { scoregraph->set_value(0); });
        t.step([&] { program().msgbox(QStringLiteral("User Settings have been changed to simulate the actual exam.")); });
    } else {
        t.step([&] { scoregraph->set_value(1); });
        t.step([&] { backb->set_value(1); });
        t.step([&] {
            program().msgbox(QStringLiteral("User Settings have been changed to enhance learning."), mb::OKOnly,
                             QStringLiteral("User Settings"));
        });
    }
}

void pick_a_quiz::restore_defaults_click() { apply_preset(false); }

void pick_a_quiz::Command2_click() { apply_preset(true); }

// The minutes text, its caption and its spinner always show or hide together.
void pick_a_quiz::show_minutes_box(bool visible)
{
    timeamount->setVisible(visible);
    timeamountlabel->setVisible(visible);
    VScroll1->setVisible(visible);
}

void pick_a_quiz::timeron_click()
{
    Trap t(program(), QStringLiteral("timeron_Click"), module_label, Trap::Mode::Skip);
    t.step([&] { show_minutes_box(timeron->value() == 1); });
}

void pick_a_quiz::VScroll1_change()
{
    Trap t(program(), QStringLiteral("VScroll1_Change"), module_label, Trap::Mode::Skip);
    // The value is turned into minutes: 170 gives 30, 140 gives 60 and 199 gives 1.
    t.step([&] { timeamount->setText(vb::cstr(std::abs(200 - VScroll1->value()))); });
}

void pick_a_quiz::chkRadio_click()
{
    Trap t(program(), QStringLiteral("chkRadio_Click"), module_label, Trap::Mode::Skip);
    // -1 means on, as State's other flags use it.
    t.step([&] { program().state().use_radio_buttons = chkRadio->value() == 1 ? -1 : 0; });
}

void pick_a_quiz::txtstudentname_change()
{
    Trap t(program(), QStringLiteral("txtstudentname_Change"), module_label, Trap::Mode::Skip);
    // The name is kept as typed; it is cleaned only when a quiz starts.
    t.step([&] { program().state().student_name = txtstudentname->text(); });
}

void pick_a_quiz::savesettings_click()
{
    Program &p = program();
    State &s = p.state();
    using namespace quiz_settings;
    Trap t(p, QStringLiteral("savesettings_Click"), module_label, Trap::Mode::Skip);
    // The values go to the store together, with one replacement of the settings file, so a save
    // that is cut short leaves the old settings whole; only when they reached it is the user told so.
    SettingsStore::Values values;
    auto write = [&](const QString &key, const QString &value) { values.append({key, value}); };
    t.step([&] { write(key::savesettings, saved_marker); });
    t.step([&] { write(key::answerwhenwrong, checkbox_form(answer_when_wrong->value())); });
    t.step([&] { write(key::answerwhenright, checkbox_form(answer_when_right->value())); });
    t.step([&] { write(key::timedtest, checkbox_form(timeron->value())); });
    // A minutes text that is not a number is not written; the key keeps what it held.
    t.step([&] { write(key::timedminutes, vb::str(number_from_text(timeamount->text()))); });
    t.step([&] { write(key::randomanswers1, checkbox_form(random_answers->value())); });
    t.step([&] { write(key::randomquestions1, checkbox_form(random_questions->value())); });
    t.step([&] { write(key::scoregraph1, checkbox_form(scoregraph->value())); });
    t.step([&] { write(key::backb, checkbox_form(backb->value())); });
    t.step([&] { write(key::show_answers, checkbox_form(showhowmanyanswers->value())); });
    t.step([&] { write(key::radio, checkbox_form(chkRadio->value())); });
    t.step([&] { write(key::embed, embed_form(chkEmbed->value())); });
    t.step([&] {
        // The page font size is read back from the store, "12" when absent; a size above
        // largest_page_font_size throws, so html_font_size is not taken from it.
        const Integer size = integer_from_text(get(p, key::savedfont, QStringLiteral("12")));
        if (size > largest_page_font_size)
            throw VbError::type_mismatch();
        s.html_font_size = size;
    });
    // A size that is not positive is saved as "12".
    t.step([&] { write(key::savedfont, s.html_font_size > 0 ? vb::cstr(s.html_font_size) : QStringLiteral("12")); });
    bool stored = false;
    // put_all reports whether the store took the values, and the message below depends on that.
    t.step([&] { stored = put_all(p, values); });
    t.step([&] {
        if (stored) {
            p.msgbox(QStringLiteral("User Settings have been saved."));
            return;
        }
        // The store says why: the settings file, its folder, the disk, or another copy's lock.
        p.msgbox(p.platform().settings->told_with_failure(QStringLiteral("User Settings could not be saved.")), mb::Exclamation);
    });
}

// Any answer other than Yes leaves the program running.
void pick_a_quiz::menu_exit_click()
{
    Program &p = program();
    Trap t(p, QStringLiteral("menu_exit_Click"), module_label, Trap::Mode::Skip);
    int answer = mb::No;
    t.step([&] {
        answer = p.msgbox(QStringLiteral("Are you sure you want to exit the program?"), mb::YesNo,
                          QStringLiteral("Exit Program?"));
    });
    // Yes ends the program at once, without any window's unload handling.
    if (answer == mb::Yes)
        p.platform().ender->end_now(0);
}

void pick_a_quiz::menu_contents_click()
{
    Trap t(program(), QStringLiteral("menu_contents_Click"), module_label, Trap::Mode::Skip);
    // The help target is opened with the window as its owner.
    t.step([&] { open_document(program(), window_.get(), help_file_target(program()), 1); });
}

void pick_a_quiz::menu_about_click()
{
    Trap t(program(), QStringLiteral("menu_about_Click"), module_label, Trap::Mode::Skip);
    // The About window is shown modally over this one.
    t.step([&] { program().forms().show_modal(QStringLiteral("About1")); });
}

} // namespace kerav
