#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

namespace kerav {

class Program;
class pick_a_quiz;

// The quiz options window's exam-option frame: for the networking certification's test it offers
// three question sets (the first exam, the second exam, both together) over the quiz choice, and
// loads the chosen one through the one bank loader. The controls belong to the window (its design
// places them); this object runs their handlers.
class ExamOptionFrame {
public:
    // The test whose quiz options window enters the frame.
    static inline const QString test_id = QStringLiteral("39126");
    // The option captions, by option: each names its exam and the exam's number, spelled as in the
    // certification's glossary (INTRONET and SORVEL are the component exams, TELV the whole).
    static inline const QStringList captions = {QString(), QStringLiteral("INTRONET (TX0-811)"),
                                                QStringLiteral("SORVEL (TX0-816)"), QStringLiteral("TELV (TX0-801)")};
    static inline const QString option_tooltip = QStringLiteral("Each Quiz contains 50+ Questions");
    // Tooltip of an option whose question set this build does not carry.
    static inline const QString absent_tooltip = QStringLiteral("This question set is not part of this build.");

    // The results-file key of an option's set (State::results_set): the first set is the test's
    // own, the other two keep their missed flags apart, as their questions are numbered from 1 too.
    static QString results_set(int option) { return option == 2 || option == 3 ? QString::number(option) : QString(); }

    ExamOptionFrame(Program &program, pick_a_quiz &window);
    ~ExamOptionFrame();

    void connect_handlers();
    // The frame's part of the window's design state: hidden, option 1 shown as chosen.
    void reset_design_state();

    // Called by the window's load for the networking test: shows the frame over the quiz choice and
    // loads the option chosen last in this run (the first at first), with its counts and categories.
    void enter();
    // Whether the current load entered the frame and loaded an option's bank, which then stands in
    // for the load's own bank reload.
    bool bank_loaded_by_frame() const { return bank_loaded_; }
    // The option whose bank is loaded (1 to 3), kept across loads of the window for retakes.
    int chosen_option() const { return chosen_; }
    // Whether an option's question set is in this build.
    bool option_available(int option) const;

    // Handlers, named after their controls.
    void TELV_Select_click(int index);
    void cmdNextButton_click();
    void cmdbacktelv_click();
    // Both category lists emptied, the loaded bank's categories listed as "Categories to Ask:".
    void refill_category_lists();

    // The bank module of each option (1 to 3); tests replace one to see an absent set.
    std::array<QString, 4> modules;

private:
    class EnterKey;
    bool frame_up() const;

    Program &program_;
    pick_a_quiz &w_;
    int chosen_ = 1;
    bool bank_loaded_ = false;
    std::unique_ptr<EnterKey> enter_key_;
};

} // namespace kerav
