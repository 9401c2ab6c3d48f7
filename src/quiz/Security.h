// Security: the flash cards window, and the full-screen study saver when the program runs as one.
#pragma once
#include "engine/Form.h"
#include "rules/StudySaver.h"

#include <QPixmap>
#include <array>
#include <memory>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace kerav {

// The flash cards (the bank's questions one card at a time, answer on request) and, when the program
// runs as the study screensaver, the full-screen saver: one window, two modes chosen at load.
class Security : public Form {
public:
    static inline const QString name = QStringLiteral("Security");

    explicit Security(Program &program);
    ~Security() override;

    QWidget *widget() override;
    void reset_design_state() override;
    void form_load() override;
    void form_activate() override;
    bool form_query_unload(bool from_close_box) override;
    void form_unload() override;

    // Flash cards.
    void show_quest();
    void show_answer();
    void cmd_main_click();
    void Command3_click(); // Exit
    // The end of the deck: the message, the quiz options window, this window unloaded.
    void end_of_deck();

    // The study screensaver.
    void form_resize();
    void FadeTimer_timer();
    void scrolllogo_timer();
    // Any key while the saver runs.
    void Picture1_key_down();
    // A mouse move over the saver, in twips from its top-left corner.
    void Frame1_mouse_move(double x_twips, double y_twips);
    // Once the saver is on the screen, the start screen is shown behind it.
    void show_start_screen_behind();

    // Controls, by their designer names. Flash cards:
    QPlainTextEdit *Text1 = nullptr;
    QPushButton *cmd_main = nullptr, *Command3 = nullptr, *cmd_next = nullptr;
    std::array<QFrame *, 3> frame_lines{};
    // The saver:
    QFrame *Frame1 = nullptr;
    QLabel *lblQuestnum = nullptr, *lblQuestion = nullptr;
    std::array<QLabel *, 7> lblAnswer{}; // 1 to 6
    QFrame *Picture1 = nullptr;
    QLabel *Label1 = nullptr, *lblTestinfo = nullptr, *Image1 = nullptr;
    QTimer *FadeTimer = nullptr, *scrolllogo = nullptr;

    // Window-level values of the flash cards; card_text is the card as the program holds it, with
    // its CR LF line ends (the text box shows it with the desktop's own line ends).
    QString card_text;
    Integer card_position = 0;
    Integer answer_next = 0;
    // Window-level values of the saver.
    Integer screen_class = 0;
    study_saver::Cycle cycle;
    study_saver::MoveWatch last_mouse;
    int logo_left_twips = 0;

private:
    class Window;
    void build_flash_card_controls();
    void build_saver_controls();
    void load_flash_cards();
    void load_saver();
    void show_saver_question();
    void fade_in();
    void show_saver_answers();
    void mark_correct_answers();
    void fade_out();
    void stack_answers();
    void end_saver();
    void set_flash_card_text(const QString &text);

    std::unique_ptr<Window> window_;
    bool saver_running_ = false;
    bool ending_ = false;
};

// The quiz options window's Flash Cards button: the notice, the cards, the options window unloaded.
void open_flash_cards(Program &program);

} // namespace kerav
