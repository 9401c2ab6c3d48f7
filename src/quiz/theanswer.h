// theanswer: the answer window, which shows and prints the explanation of one question.
#pragma once
#include "engine/Form.h"

#include <QString>
#include <QUrl>
#include <QWidget>

class QFrame;
class QPushButton;

namespace kerav {

class PageHost;
class Program;
struct State;

// The subject of the feedback on the question on show.
QString feedback_subject(const State &s);

// Where feedback on the question on show goes: a mail to the question's author when mail_type is
// exactly "outlook", otherwise the maker's web-mail page. Every value is encoded, so a "#" in a
// title or a "&" in an address stays part of its value.
QUrl author_feedback_url(const State &s, const QString &user_email, const QUrl &maker_site);

// Only http and https addresses with a host are opened as web links.
bool is_web_address(const QString &link);

// The answer window: shows the explanation page of one question. Opened modally by show_answer,
// or filled and printed without being shown.
class theanswer : public QWidget, public Form {
    Q_OBJECT
public:
    static inline const QString name = QStringLiteral("theanswer");
    explicit theanswer(Program &program);

    QWidget *widget() override { return this; }
    void reset_design_state() override;
    void form_load() override;
    void form_unload() override;

    // Builds the explanation page around the body, writes it into the browser and hooks the
    // exhibit links.
    void set_wow_explanation_html(const QString &body);
    // An exhibit link of the page: "1", "2" or "3" opens that exhibit of the question on show.
    Q_INVOKABLE void HTML_Click1(const QString &which);
    // Print: the print dialog, then the page to the chosen printer.
    void Command2_Click();
    // Shows the web-link button when the body holds a web address.
    void show_web_link_button(bool visible);
    // Starts the browser and loads "blank.htm" for the first page, ahead of the first answer.
    void warm_up();
    // The browser that shows the explanation page.
    QWidget *browser();

    // The browser's place; the page host makes the browser in it on the first page.
    QWidget *text1 = nullptr;
    QFrame *Frame1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *webcmd = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *cmdtutor = nullptr;
    QPushButton *Closeb = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Command1_Click();
    void webcmd_Click();
    void Closeb_Click();
    void lay_out();

    PageHost *host_ = nullptr;

    // Recorded by the load handler while the window has its design size (pixels).
    QPoint browser_origin_;
    int width_margin_ = 0;
    int height_margin_ = 0;
    int panel_offset_ = 0;
};

} // namespace kerav
