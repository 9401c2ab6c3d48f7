// finalscore: the results window, with the score of a finished quiz and the way to review it.
#pragma once
#include "rules/Results.h"
#include "engine/Form.h"
#include "platform/Files.h"

#include <QDialog>
#include <QPixmap>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QFrame;

namespace kerav {

// The results window: score, bar, message, per-category lines and the list of the quiz's
// questions, with review, retake, history and the way back to the start screen.
class finalscore : public QDialog, public Form {
    Q_OBJECT
public:
    static constexpr const char *name = "finalscore";
    explicit finalscore(Program &program);

    QWidget *widget() override { return this; }
    void reset_design_state() override;
    void form_load() override;
    bool close_box_ends_program() const override { return true; }

    void calc_list();
    // Adds this quiz to the top of the student's history page; answers how the write went.
    files::Written save_history();
    void review_selected_question();
    void retake_click();
    void quit_to_menu_click();
    void history_click();

    // Controls, named as the window's design names them.
    QFrame *total_score;
    QFrame *right_score;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QLabel *rig, *tot, *per;
    QListWidget *list_cat;
    QPushButton *Command1, *Command2, *cmd_retake;
    QRadioButton *whichq[3];
    QListWidget *List1;

    const CategoryLines &category_lines_kept() const { return categories_; }
    int missed_count() const { return missed_count_; }

    // The window's picture, in the program folder's pictures.
    static inline const QString background_file = QStringLiteral("pictures/results_background.png");

protected:
    void reject() override {} // Esc does not close the results window
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap background_;
    CategoryLines categories_;
    int missed_count_ = 0;
};

} // namespace kerav
