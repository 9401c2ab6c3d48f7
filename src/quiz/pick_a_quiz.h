// pick_a_quiz: the quiz options window, where the student picks a quiz and its options and starts it.
#pragma once
#include "engine/Form.h"
#include "rules/VbText.h"
#include "ui/CheckBox.h"

#include <QString>
#include <array>
#include <memory>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

namespace kerav {

class ExamOptionFrame;
class StudySaverTab;
class Trap;

// The quiz options window: quiz choice and student name, answer/timer/display options, categories
// and the study-saver settings, with the options saved per user.
class pick_a_quiz : public Form {
public:
    static inline const QString name = QStringLiteral("pick_a_quiz");
    // After the window has come, the quiz's page views start (the web engine's start is the
    // slow part of the first question), so Start Quiz finds them ready.
    static constexpr int warm_up_delay_ms = 150;

    explicit pick_a_quiz(Program &program);
    ~pick_a_quiz() override;

    QWidget *widget() override;
    void reset_design_state() override;
    void form_load() override;
    void form_activate() override;
    void form_unload() override;
    bool close_box_ends_program() const override { return true; }

    // Handlers, named after their controls; code that acts "as if clicked" calls them directly.
    void which_quiz_click(int index);
    void VScroll2_change();
    void Command1_click();
    void start_the_quiz_from_command1();
    void add_the_cats();
    void remove_the_cats();
    void cmd_add_all_cat_click();
    void cmd_remove_all_cat_click();
    void cmd_start_cat_quiz_click();
    void restore_defaults_click(); // Learning preset
    void Command2_click();         // Simulator preset
    void timeron_click();
    void VScroll1_change();
    void chkRadio_click();
    void txtstudentname_change();
    void savesettings_click();
    void menu_exit_click();
    void menu_contents_click();
    void menu_about_click();
    void form_resize();

    // Shows the chosen quiz's size in the Ask box: the quiz size for Quiz A to D, the bank's count
    // for the whole bank (all questions or the final exam); the start button keeps its caption.
    // Without an argument, the quiz is the one chosen in the window.
    void show_chosen_quiz_size();
    void show_chosen_quiz_size(bool whole_bank);
    // The loaded bank's category names appended to "Categories to Ask:".
    void fill_category_lists();
    // The exam-option frame's handlers (the networking test's three question sets).
    ExamOptionFrame &exam_options() { return *exam_frame_; }

    // The option button which_quiz(index); an index outside 1 to 6 raises the control-array error.
    QRadioButton *which_quiz_option(int index) const;

    // Window-level values: the Ask spinner's value after the last change handled, and the number
    // shown and previous value of each study-saver spinner.
    vb::Integer ask_spinner_prev = 1000;
    vb::Integer saver_answer_seconds = 3;
    vb::Integer saver_answer_prev = 3;
    vb::Integer saver_correct_seconds = 6;
    vb::Integer saver_correct_prev = 6;

    // Controls, by their designer names.
    QTabWidget *SSTab1 = nullptr;
    // "General"
    QGroupBox *Frame2 = nullptr, *Frame3 = nullptr, *Frame6 = nullptr, *Frame4 = nullptr;
    std::array<QRadioButton *, 7> which_quiz{}; // 1 to 6
    QLabel *Label6 = nullptr, *howmany = nullptr, *Label1 = nullptr, *howmanyq = nullptr, *Label5 = nullptr,
           *Label2 = nullptr;
    QScrollBar *VScroll2 = nullptr;
    QPushButton *Command1 = nullptr;
    VbCheckBox *askwrong = nullptr;
    QGroupBox *frmTELVSelect = nullptr;
    std::array<QRadioButton *, 4> TELV_Select{}; // 1 to 3
    QLabel *Label16 = nullptr, *lblHowMany = nullptr;
    QPushButton *cmdNextButton = nullptr, *cmdbacktelv = nullptr;
    QLabel *Label7 = nullptr;
    QLineEdit *txtstudentname = nullptr;
    QPushButton *savesettings = nullptr, *cmd_reset_user_history = nullptr;
    QLabel *Kerav_P_A_Q = nullptr, *VLM_P_A_Q = nullptr, *Label11 = nullptr;
    // "Advanced Options"
    QGroupBox *Frame5 = nullptr, *Frame8 = nullptr, *Frame11 = nullptr, *Frame9 = nullptr, *Frame12 = nullptr,
              *Frame18 = nullptr, *Frame10 = nullptr;
    QFrame *Frame19 = nullptr;
    QPushButton *restore_defaults = nullptr, *Command2 = nullptr, *cmd_flashcards = nullptr, *cmdSaveSet = nullptr;
    QLabel *Label10 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label15 = nullptr, *Label3 = nullptr,
           *timeamountlabel = nullptr;
    VbCheckBox *answer_when_wrong = nullptr, *answer_when_right = nullptr, *timeron = nullptr,
               *random_questions = nullptr, *random_answers = nullptr, *chkRadio = nullptr, *scoregraph = nullptr,
               *backb = nullptr, *showhowmanyanswers = nullptr, *chkEmbed = nullptr;
    QLineEdit *timeamount = nullptr;
    QScrollBar *VScroll1 = nullptr;
    // "Select Categories"
    QGroupBox *Frame7 = nullptr;
    QLabel *lbl_cats_to_ask = nullptr, *lbl_Cats_not_ask = nullptr, *Label4 = nullptr;
    QListWidget *lst_cats_to_ask = nullptr, *lst_cats_not_to_ask = nullptr;
    QPushButton *cmd_remove_cat = nullptr, *cmd_remove_all_cat = nullptr, *cmd_add_cat = nullptr,
                *cmd_add_all_cat = nullptr, *cmd_start_cat_quiz = nullptr;
    // "Kerav Study Saver"
    QGroupBox *Frame13 = nullptr, *Frame1 = nullptr, *Frame17 = nullptr;
    QLabel *Label12 = nullptr, *Label14 = nullptr, *lbldisplayans = nullptr, *lbl1 = nullptr, *lbldisplaycorr = nullptr,
           *Label13 = nullptr;
    QPushButton *cmdSet = nullptr, *cmdok = nullptr;
    VbCheckBox *chkRandom = nullptr;
    QScrollBar *VScroll4 = nullptr, *VScroll3 = nullptr;
    // Menus
    QMenu *menu_file = nullptr, *mnu_history = nullptr, *mnu_testingmode = nullptr, *mnu_update123 = nullptr,
          *menu_help = nullptr;
    QAction *mnu_savesettings = nullptr, *menu_exit = nullptr, *mnu_viewtestscorehistory = nullptr,
            *mnu_resetuserhistory = nullptr, *mnu_simulatormode = nullptr, *mnu_learningmode = nullptr,
            *mnu_check_for_upgrade123 = nullptr, *cmd_save_settings = nullptr, *menu_contents = nullptr,
            *menu_about = nullptr;

private:
    void build_general_tab(QWidget *page);
    void build_advanced_tab(QWidget *page);
    void build_categories_tab(QWidget *page);
    void build_saver_tab(QWidget *page);
    void build_menus();
    void connect_handlers();

    void read_saved_settings(Trap &t);
    void restore_saved_settings(Trap &t);
    void apply_preset(bool simulator);
    void show_minutes_box(bool visible);
    void start_category_quiz();

    // Values read from the store at load and held for the restore.
    struct Held {
        QString savesettings, timedtest, timedminutes, randomanswers1, scoregraph1, backb;
        double randomquestions1 = 0;
    } held_;

    std::unique_ptr<QMainWindow> window_;
    std::unique_ptr<StudySaverTab> saver_tab_;
    std::unique_ptr<ExamOptionFrame> exam_frame_;
};

} // namespace kerav
