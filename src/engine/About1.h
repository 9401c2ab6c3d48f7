// About1: the About box, with the loaded test's details and the way to e-mail support.
#pragma once
#include "Form.h"

#include <QString>
#include <memory>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kerav {

struct State;

// The product details shown in the About box: six lines, each ended by CR LF.
QString about_product_details(const State &s);
// The support mail link: to the OEM's support address when the installation is an OEM's and names
// one, else to the maker's support mailbox; subject and body are encoded query values.
QString support_mail_link(Program &program);

// The About box: a picture, the loaded test's details, E-Mail Support and Close.
class About1 : public Form {
public:
    static inline const QString name = QStringLiteral("About1");
    explicit About1(Program &program);
    ~About1() override;

    QWidget *widget() override;
    void reset_design_state() override;
    void form_load() override;

    void Command1_click(); // Close
    void Command3_click(); // E-Mail Support
    void Text1_got_focus();

    QLabel *Image1;
    QPlainTextEdit *Text1;
    QPushButton *Command3;
    QPushButton *Command1;
    QLabel *Label1;
    QFrame *Frame1;

private:
    class Window;
    std::unique_ptr<Window> window_;
};

} // namespace kerav
