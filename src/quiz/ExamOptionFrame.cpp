#include "ExamOptionFrame.h"
#include "rules/BankLoader.h"
#include "engine/ErrorLog.h"
#include "rules/ExamOptionBanks.h"
#include "engine/Program.h"
#include "quiz/pick_a_quiz.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace kerav {

// Enter presses Next, the window's default button, while the frame is on the screen, unless the
// focused button takes Enter itself (every button of the window does, so that Enter presses the
// button the keyboard is on). Otherwise the key goes on as usual.
class ExamOptionFrame::EnterKey : public QObject {
public:
    explicit EnterKey(ExamOptionFrame &frame) : frame_(frame) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *target = qobject_cast<QWidget *>(watched);
        QWidget *window = frame_.w_.widget();
        if (!target || target->window() != window || !frame_.frame_up())
            return false;
        auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
        if (focused && focused->window() == window && focused->autoDefault())
            return false;
        QPushButton *next = frame_.w_.cmdNextButton;
        if (next->isEnabled())
            next->click();
        return true;
    }

private:
    ExamOptionFrame &frame_;
};

ExamOptionFrame::ExamOptionFrame(Program &program, pick_a_quiz &window) : program_(program), w_(window)
{
    for (int k = 1; k <= 3; ++k)
        modules[k] = exam_option_module(k);
}

ExamOptionFrame::~ExamOptionFrame()
{
    if (enter_key_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(enter_key_.get());
}

void ExamOptionFrame::connect_handlers()
{
    QWidget *ctx = w_.widget();
    for (int k = 1; k <= 3; ++k)
        QObject::connect(w_.TELV_Select[k], &QRadioButton::clicked, ctx, [this, k] { guarded([&] { TELV_Select_click(k); }); });
    QObject::connect(w_.cmdNextButton, &QPushButton::clicked, ctx, [this] { guarded([&] { cmdNextButton_click(); }); });
    QObject::connect(w_.cmdbacktelv, &QPushButton::clicked, ctx, [this] { guarded([&] { cmdbacktelv_click(); }); });
    enter_key_ = std::make_unique<EnterKey>(*this);
    QCoreApplication::instance()->installEventFilter(enter_key_.get());
}

void ExamOptionFrame::reset_design_state()
{
    w_.frmTELVSelect->hide();
    w_.Frame3->show();
    w_.cmdbacktelv->hide();
    w_.TELV_Select[1]->setChecked(true);
    for (int k = 1; k <= 3; ++k) {
        w_.TELV_Select[k]->setEnabled(true);
        w_.TELV_Select[k]->setToolTip(option_tooltip);
    }
    w_.lblHowMany->clear();
    bank_loaded_ = false;
}

bool ExamOptionFrame::option_available(int option) const
{
    return option >= 1 && option <= 3 && has_bank_data(modules[option]);
}

bool ExamOptionFrame::frame_up() const { return w_.frmTELVSelect->isVisible(); }

void ExamOptionFrame::enter()
{
    State &s = program_.state();
    // The frame over the quiz choice. The covered choice is hidden with it, so that no key
    // reaches a button the user cannot see.
    w_.frmTELVSelect->show();
    w_.Frame3->hide();
    // A set this build does not carry cannot be chosen, and says why.
    for (int k = 1; k <= 3; ++k) {
        const bool available = option_available(k);
        w_.TELV_Select[k]->setEnabled(available);
        if (!available)
            w_.TELV_Select[k]->setToolTip(absent_tooltip);
    }
    // The bank of the option chosen last in this run: a retake or a new visit of the window goes
    // on with the same set, not with the first.
    w_.TELV_Select[chosen_]->setChecked(true);
    TELV_Select_click(chosen_);
    bank_loaded_ = true;
    // The other sets are read while the user looks at the frame, so that a switch to one of them
    // finds it ready instead of parsing it first.
    for (int k = 1; k <= 3; ++k)
        if (k != chosen_ && option_available(k))
            prefetch_bank_data(modules[k]);
    w_.lblHowMany->setText(vb::cstr(s.bank_question_count));
    // The way back to the frame from the quiz choice.
    w_.cmdbacktelv->show();
}

void ExamOptionFrame::TELV_Select_click(int index)
{
    Program &p = program_;
    State &s = p.state();
    // Only the networking test has exam options.
    if (s.test_id != test_id)
        return;
    // The second set, the combined set, or the first for any other index.
    const int option = index == 2 || index == 3 ? index : 1;
    if (!option_available(option)) {
        // Nothing is loaded: the choice stays with the set in place.
        w_.TELV_Select[chosen_]->setChecked(true);
        p.msgbox(absent_tooltip, mb::Information, QString(), w_.widget());
        return;
    }
    load_bank(s, bank_data(modules[option]));
    chosen_ = option;
    // The sets share the test id, so the missed flags of each go to a results file of its own.
    s.results_set = results_set(option);
    // The bank's own count, not rounded to a multiple of four.
    s.total_questions = s.bank_question_count;
    w_.lblHowMany->setText(vb::cstr(s.bank_question_count));
    w_.howmany->setText(vb::cstr(s.bank_question_count));
    // The quiz size follows the new bank as start-up computes it for its own (a quarter of the
    // count, rounded down), so Quiz A to D neither run past a smaller bank nor stop short of the
    // second set of the combined one. The Ask count shows what the chosen quiz gives; the quiz
    // choice itself, and the start button's caption with its access key, stay as they were.
    s.questions_to_ask = static_cast<Integer>(s.bank_question_count / 4);
    w_.show_chosen_quiz_size();
    refill_category_lists();
}

void ExamOptionFrame::cmdNextButton_click()
{
    w_.frmTELVSelect->hide();
    w_.Frame3->show();
    w_.Command1->setFocus();
}

void ExamOptionFrame::cmdbacktelv_click()
{
    w_.Frame3->hide();
    w_.frmTELVSelect->show();
    w_.TELV_Select[chosen_]->setFocus();
}

void ExamOptionFrame::refill_category_lists()
{
    w_.lst_cats_to_ask->clear();
    w_.lst_cats_not_to_ask->clear();
    w_.fill_category_lists();
}

} // namespace kerav
