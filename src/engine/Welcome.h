// Welcome: the start screen, from which the student starts a quiz, opens help, About or feedback.
#pragma once
#include "Form.h"
#include "ui/ClickLabel.h"
#include "ui/PictureButton.h"

#include <memory>

namespace kerav {

// The start screen: title, description, release and author over a full-window picture, four picture
// buttons and three links. Its load handler is the program's start-up.
class Welcome : public Form {
public:
    static inline const QString name = QStringLiteral("Welcome");
    explicit Welcome(Program &program);
    ~Welcome() override;
    // Starts decoding the window's pictures on a worker thread, so that they are ready when the
    // window is made. GUI thread only, once the application object exists.
    static void prefetch_design_pictures(const QString &app_dir);

    QWidget *widget() override { return window_.get(); }
    void reset_design_state() override;
    void form_load() override;
    void form_unload() override;
    void form_activate() override;
    bool close_box_ends_program() const override { return true; }

    // Opens the quiz options window and hides the start screen.
    void start_quiz_click_sub();

    // Event handlers, as the controls call them.
    void cmd_start_real_click();
    void About_click();
    void help_command_click();
    void Command1_click();
    void lblEULALink_click();
    void Label7_click();
    void lblFeedback_click();
    void lblFeedback_mouse_move();
    void picture_button_mouse_move(PictureButton *button);
    void Image1_mouse_move();

    // The controls, named as designed.
    ClickLabel *Image1;
    QLabel *Image2;
    QLabel *lblOEMGreeting;
    QLabel *Label5;
    QLabel *lRelease;
    QLabel *Label6;
    QLabel *test_name;
    QLabel *txtTestDescription;
    QLabel *lblLabels_2;
    QLabel *author_name2;
    ClickLabel *lblFeedback;
    ClickLabel *lblEULALink;
    ClickLabel *Label7;
    PictureButton *cmd_start_real;
    PictureButton *help_command;
    PictureButton *About;
    PictureButton *Command1;

private:
    class Window;
    std::unique_ptr<QWidget> window_;
    // The pictures of the window design, read once from the program folder.
    QPixmap design_background_;
    struct ButtonPictures { QPixmap normal, down; };
    ButtonPictures design_start_, design_help_, design_about_, design_exit_;
};

} // namespace kerav
