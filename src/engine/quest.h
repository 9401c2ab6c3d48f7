// quest: the test window, where the student answers the questions of a quiz one page at a time.
#pragma once
#include "Form.h"
#include "rules/State.h"

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace kerav {

class Exercises;
class PageHost;

// The test window: the question page in the browser, the score panel, the bottom bar with the
// navigation, exercise, exhibit, diagram and clue buttons, the 2-second timer and the menus.
// A quiz is started by the quiz options window: it sets the quiz layout and options, shows this
// window and calls show_quest with quiz_position 0.
class quest : public QMainWindow, public Form {
    Q_OBJECT
public:
    static inline const QString name = QStringLiteral("quest");

    explicit quest(Program &program);
    ~quest() override;

    QWidget *widget() override { return this; }
    void reset_design_state() override;
    void form_load() override;
    void form_unload() override;
    void form_activate() override;
    bool close_box_ends_program() const override { return true; }

    // Public methods other windows call.
    // Moves the quiz one position on and shows its question (the caller sets quiz_position one short).
    void show_quest();
    // Grades the question on show, opens the answer window when the options ask for it, scores.
    void check_answer();
    void calculate_score();
    // Opens the answer window on the question at current_index; returns when it is closed.
    void show_answer();
    // Closes the quiz: counts it, writes the results file and hands over to the results window.
    void end_the_test();
    // Writes a question page (template and generated part) into the browser and hooks its exhibit links.
    void set_wow_question_html(const QString &page);
    // Starts the browser and loads "blank.htm" for the first page, ahead of the quiz.
    void warm_up();
    // An exhibit link of the page was clicked: "1".."3" opens that exhibit. Reached by name.
    Q_INVOKABLE void HTML_Click(const QString &which);
    // Start the question's program as that kind of exercise (Launch starts it by the question's marker).
    void launch_dnd();
    void launch_MSsim();
    void launch_MSsim2();
    void launch_WinSim();
    // The exchange files and programs of exercise questions.
    Exercises &exercises() { return *exercises_; }

    // The bottom bar's click handler: 0 Next, 1 Back, 2 and 3 the Launch buttons.
    void cmd_buttons_Click(int index);
    void cluebutton_Click();
    void diagrambutton_Click(int index);
    void exhibitbutton_Click(int index);
    // One tick of Timer1 (every 2 seconds).
    void timer1_timer();

    // Menu commands, by their item names.
    void menu_printquestion_Click();
    void menu_quittest_Click();
    void menu_exit_Click();
    void menufont_Click(int index);
    void menusize_Click(int index);
    void mnuSavefont_Click();
    void menu_showwrong_Click();
    void menu_showright_Click();
    void menu_shownumanswer_Click();
    void menu_backbutton_Click();
    void mnuEmbed_Click();
    void mnu_answer_at_top_Click();
    void mnu_answer_at_bottom_Click();
    void mnu_outlookexpress_Click();
    void mnu_webmail_Click();
    void mnu_changeemailadd_Click();
    void menu_contents_Click();
    void menu_about_Click();

    // The sizes of the size menu, items 1 to 6.
    static constexpr std::array<int, 7> size_table{0, 8, 10, 12, 14, 18, 20};
    // Design sizes in twips.
    static constexpr int design_client_width = 10080;
    static constexpr int design_client_height = 6900;
    static constexpr int min_outer_width = 9540;
    static constexpr int min_outer_height = 6960;
    static constexpr float gauge_full_height = 2175.0f;

    // Controls, by their designer names.
    PageHost *WebBrowser1 = nullptr;
    QFrame *Frame1 = nullptr;
    QFrame *Frame2 = nullptr;
    QTimer Timer1;
    QLabel *Label3 = nullptr;
    QLabel *question_number = nullptr;
    QWidget *the_gauge = nullptr;
    QWidget *Gauge1 = nullptr;
    QLabel *Percent_Right = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *score = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *qid = nullptr;
    QLabel *lbltimeleft = nullptr;
    QLabel *lbltime = nullptr;
    QLabel *whatdoin = nullptr;
    QPushButton *cluebutton = nullptr;
    QPushButton *cmdtutor = nullptr;
    std::array<QPushButton *, 4> cmd_buttons{};
    std::array<QPushButton *, 3> exhibitbutton{};
    std::array<QPushButton *, 3> diagrambutton{};

    QMenu *menu_file = nullptr;
    QAction *menu_printquestion = nullptr;
    QAction *menu_quittest = nullptr;
    QAction *mnuBack = nullptr;
    QAction *menu_exit = nullptr;
    QMenu *menu_fontsize = nullptr;
    std::array<QAction *, 3> menufont{};  // 1..2
    std::array<QAction *, 7> menusize{};  // 1..6
    QMenu *menu_options = nullptr;
    QAction *mnuSavefont = nullptr;
    QAction *menu_showwrong = nullptr;
    QAction *menu_showright = nullptr;
    QAction *menu_shownumanswer = nullptr;
    QAction *menu_backbutton = nullptr;
    QAction *mnuEmbed = nullptr;
    QMenu *mnu_show_answer = nullptr;
    QAction *mnu_answer_at_top = nullptr;
    QAction *mnu_answer_at_bottom = nullptr;
    QMenu *mnu_emailsettings = nullptr;
    QAction *mnu_outlookexpress = nullptr;
    QAction *mnu_webmail = nullptr;
    QAction *mnu_changeemailadd = nullptr;
    QMenu *menu_help = nullptr;
    QAction *menu_contents = nullptr;
    QAction *menu_about = nullptr;

    // The red bar's height in twips as scoring last set it.
    float gauge_height_twips() const { return the_gauge_height_; }
    // 99 while Print Question has the answer window print its page; 1 otherwise.
    Integer print_mode = 1;

    // Tests may put their own opener in place of the answer window.
    std::function<void()> answer_window_opener;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class ShowMode { Normal, Reshow };
    void show_quest(ShowMode mode);
    void go_next();
    void go_back();
    void read_back(bool from_next);
    void launch_exercise();
    void launch_as(const char *marker);
    // The area of Launch, Back and Next in global pixels, which an exercise program leaves in view.
    QRect launch_back_next_area() const;
    void reshow_question();
    void count_category_questions();
    void set_gauge_height(float twips);
    void lay_out();
    void build_menus();
    void build_controls();
    bool quiz_alive(quint64 serial);

    // Captured at load (twips), used by the resize handler.
    float bar_offset_ = 0;
    float browser_margin_ = 0;
    Integer panel_width_ = 0;
    float the_gauge_height_ = gauge_full_height;
    // Changes at every load, so a wait can tell that its quiz is gone.
    quint64 load_serial_ = 0;
    bool in_resize_ = false;
    bool centre_pending_ = true;
    std::unique_ptr<Exercises> exercises_;
};

} // namespace kerav
