#include "finalscore.h"
#include "rules/FileErrors.h"
#include "rules/HistoryPage.h"
#include "rules/Grading.h"
#include "UserHistory.h"
#include "engine/QuizWindows.h"
#include "rules/AnswerBody.h"
#include "engine/ErrorLog.h"
#include "engine/Desktop.h"
#include "ui/Twips.h"
#include "ui/EventHook.h"
#include "ui/Fonts.h"
#include "engine/OnePress.h"
#include "engine/Program.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTimer>

namespace kerav {

namespace {

// Each entry of the question list is one row: a question's line breaks stay in the entry's text
// (the review reads it) but are drawn as blanks, so no entry looks like several.
class OneRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The base has made each LF a line separator already.
        static const QRegularExpression line_break(QStringLiteral("\\r[\\n\\x{2028}]|[\\r\\n\\x{2028}]"));
        option->text.replace(line_break, QStringLiteral(" "));
    }
};

// The quiz's percentage, rounded down. Without questions there is none: the error tells which
// case it was, overflow (6) for nothing over nothing and division by zero (11) for anything else
// over nothing, and the caller's trap logs it.
int quiz_percentage(int right, int asked)
{
    if (const std::optional<int> pct = percentage(right, asked))
        return *pct;
    throw right == 0 ? VbError::overflow() : VbError(11, QStringLiteral("Division by zero"));
}

} // namespace

finalscore::finalscore(Program &program) : QDialog(nullptr), Form(program, QString::fromLatin1(name))
{
    // A fixed frame with the close box only: no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(px(9165), px(6480));
    // White, with the window's picture over it (paintEvent); a missing picture leaves it white.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    background_.load(program.app_dir() + background_file);

    total_score = place(new QFrame(this), 120, 0, 9015, 495);
    total_score->setAutoFillBackground(true);
    total_score->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0);"));
    right_score = place(new QFrame(total_score), 0, 0, 0, 495);
    right_score->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 192);"));

    auto label = [this](const QString &text, int l, int t, int w, int h, double pts, bool right) {
        QLabel *lab = place(new QLabel(text, this), l, t, w, h);
        lab->setFont(sans_font(pts, true));
        if (right)
            lab->setAlignment(Qt::AlignRight | Qt::AlignTop);
        return lab;
    };
    Label1 = label(QStringLiteral("Total Right:"), 120, 600, 1665, 300, 12, true);
    rig = label(QString(), 1800, 600, 975, 375, 13.5, false);
    Label2 = label(QStringLiteral("Total Questions:"), 2880, 600, 2025, 300, 12, true);
    tot = label(QString(), 4920, 600, 975, 375, 13.5, false);
    Label3 = label(QStringLiteral("Your Score:"), 600, 960, 2505, 300, 12, true);
    per = label(QString(), 3360, 960, 975, 375, 13.5, false);

    list_cat = place(new QListWidget(this), 240, 1440, 5415, 1950);
    QFont mono = design_font(QStringLiteral("Courier New"), 8.25);
    mono.setStyleHint(QFont::Monospace);
    list_cat->setFont(mono);

    Command2 = place(new QPushButton(QStringLiteral("View/Print Your Score History"), this), 6000, 1440, 3015, 495);
    cmd_retake = place(new QPushButton(QStringLiteral("Retake Quiz Using Incorrect Answers"), this), 6000, 2040, 3015, 495);
    Command1 = place(new QPushButton(QStringLiteral("&Quit to Menu"), this), 6000, 2640, 3015, 495);
    Command1->setDefault(true);
    // Enter presses the focused button; elsewhere in the window it presses Quit to Menu.
    enter_presses_focused_buttons(this);

    Label4 = label(QString(), 480, 3600, 5415, 495, 9.75, false);
    whichq[0] = place(new QRadioButton(QStringLiteral("Show &Missed Questions"), this), 240, 4200, 3255, 255);
    whichq[1] = place(new QRadioButton(QStringLiteral("Show &All Questions"), this), 3480, 4200, 3135, 255);
    whichq[2] = place(new QRadioButton(QStringLiteral("Show &Correct Questions"), this), 6600, 4200, 2415, 255);
    List1 = place(new QListWidget(this), 120, 4440, 9015, 1425);
    List1->setItemDelegate(new OneRowDelegate(List1));
    Label5 = place(new QLabel(QStringLiteral("Double-click a line above to view question details."), this), 2760, 5880, 4215, 375);

    for (QRadioButton *b : whichq)
        connect(b, &QRadioButton::clicked, this, [this] { guarded([&] { calc_list(); }); });
    // A double-click anywhere on the list reviews its selected line, or asks for one: also below
    // the lines, and in a list without any. The review opens once the click is over.
    new EventHook(List1->viewport(), {QEvent::MouseButtonDblClick}, [this](QEvent *) {
        QTimer::singleShot(0, this, [this] { guarded([&] { review_selected_question(); }); });
    });
    connect(cmd_retake, &QPushButton::clicked, this, [this] { guarded([&] { retake_click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { quit_to_menu_click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { guarded([&] { history_click(); }); });
}

void finalscore::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!background_.isNull())
        painter.drawPixmap(0, 0, background_);
    QDialog::paintEvent(event);
}

void finalscore::reset_design_state()
{
    setWindowTitle(QStringLiteral("Test Results"));
    right_score->resize(0, right_score->height());
    rig->clear();
    tot->clear();
    per->clear();
    Label4->clear();
    list_cat->clear();
    list_cat->show();
    List1->clear();
    whichq[1]->setChecked(true);
    cmd_retake->show();
    // The focus starts on Quit to Menu, not on the button the last results window was left with.
    Command1->setFocus();
    categories_ = {};
    missed_count_ = 0;
}

void finalscore::form_load()
{
    Program &p = program();
    State &s = p.state();
    Trap trap(p, log_label::finalscore_load);
    auto log_write = [](const files::Written &w) {
        if (!w.ok())
            throw write_error(w.failure);
    };
    trap.step([&] { s.timed_quiz = 99; });
    trap.step([&] { log_write(write_testing_log_first_half(s)); });
    trap.step([&] { cmd_retake->show(); });
    trap.step([&] { setWindowTitle(QStringLiteral("Practice Test Results for: ") + s.prod_name); });
    // Unloading the test window closes the other quiz windows; this window is loading, so the
    // chain passes over it and it is left standing alone.
    trap.step([&] { p.forms().unload(QStringLiteral("quest")); });
    trap.step([&] { center_form(p, this); });
    // A quiz of no questions has no percentage: the two steps that need it are logged, the text
    // stays empty and the bar without width.
    int pct = 0;
    trap.step([&] {
        rig->setText(vb::str(s.right_count));
        tot->setText(vb::str(s.questions_to_ask));
    });
    trap.step([&] {
        pct = quiz_percentage(s.right_count, s.questions_to_ask);
        per->setText(vb::str(pct) + QLatin1Char('%'));
    });
    trap.step([&] {
        right_score->resize(quiz_percentage(s.right_count, s.questions_to_ask) * total_score->width() / 100,
                            right_score->height());
    });
    trap.step([&] {
        Label4->setText(pct == 100 ? QStringLiteral("Congratulations, you scored perfect!")
                                   : QStringLiteral("Take this test until you get 100%"));
    });
    trap.step([&] { calc_list(); });
    trap.step([&] {
        if (missed_count_ == 0)
            cmd_retake->hide();
    });
    trap.step([&] {
        if (s.use_categories == -1) {
            list_cat->show();
            list_cat->clear();
            categories_ = category_lines(s);
            for (int i = 0; i < categories_.scores.size(); ++i)
                list_cat->addItem(categories_.scores[i] + QLatin1Char(' ') + categories_.labels[i]);
        } else {
            list_cat->hide();
        }
    });
    trap.step([&] { rebuild_wrong_questions(s); });
    trap.step([&] { log_write(write_testing_log_second_half(s)); });
}

void finalscore::calc_list()
{
    const int mode = whichq[0]->isChecked() ? 0 : whichq[2]->isChecked() ? 2 : 1;
    List1->clear();
    int missed = 0;
    List1->addItems(question_list_lines(program().state(), mode, &missed));
    missed_count_ = missed;
}

files::Written finalscore::save_history()
{
    files::Written w;
    guarded([&] { w = kerav::save_history(program().state(), categories_, program().platform().clock->now()); });
    return w;
}

void finalscore::review_selected_question()
{
    Program &p = program();
    State &s = p.state();
    QListWidgetItem *item = List1->currentItem();
    if (!item || !item->isSelected()) {
        p.msgbox(QStringLiteral("You must select a question"), mb::OKOnly, QStringLiteral("Kerav Practice Tests"), this);
        return;
    }
    const QString text = item->text();
    const int dot = text.indexOf(QLatin1Char('.'));
    const int position = vb::cint(vb::val(dot < 0 ? text : text.left(dot)));
    s.current_index = grading::record_index(s, position);
    s.current_question = s.question_table[s.current_index];
    // The test window is gone: the answer window needs only the record and the shared state.
    p.quiz_windows().show_answer(false, AnswerDisplay::Modal);
}

void finalscore::retake_click()
{
    Program &p = program();
    one_press::run_once([&] {
        State &s = p.state();
        s.retake_quiz_type = s.quiz_type;
        p.forms().load(QStringLiteral("pick_a_quiz"));
        p.forms().hide(QString::fromLatin1(name));
        p.forms().unload(QString::fromLatin1(name));
    });
}

void finalscore::quit_to_menu_click()
{
    Program &p = program();
    // The start screen is not loaded here: showing it runs the whole start-up, which closes this window.
    p.forms().show(QStringLiteral("Welcome"));
}

void finalscore::history_click()
{
    Trap trap(program(), QString(), QString(), Trap::Mode::Skip);
    trap.step([&] { open_history_page(program(), this, history_page_name(program().state())); });
}

} // namespace kerav
