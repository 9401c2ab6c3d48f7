/*
 * Builds the About box and the texts it shows. The constructor lays out the controls from twip
 * sizes converted to pixels, wires the two buttons, and adds an event filter that sends focus from
 * the details to Close. form_load fills in the picture, details and placement each time the form
 * is loaded, and reset_design_state returns the controls to their designed look. The support
 * button builds a mail link from the shared state and hands it to the desktop.
 */
#include "About1.h"
#include "ErrorLog.h"
#include "Maker.h"
#include "Desktop.h"
#include "ui/Twips.h"
#include "ui/Fonts.h"
#include "Program.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QToolTip>

namespace kerav {

QString about_product_details(const State &s)
{
    // Each of the six lines ends with vb::crlf. form_load turns these into plain newlines before
    // the text box shows them.
    return QStringLiteral("PRODUCT DETAILS:  (scroll down)") + vb::crlf +
           QStringLiteral("Part Number: ") + s.part_number + vb::crlf +
           QStringLiteral("Prod Name: ") + s.prod_name + vb::crlf +
           QStringLiteral("Version:   ") + s.test_version + vb::crlf +
           QStringLiteral("Test Name: ") + s.test_title + vb::crlf +
           QStringLiteral("E-mail:    ") + s.contact_email + vb::crlf;
}

QString support_mail_link(Program &program)
{
    const State &s = program.state();
    // The maker's mailbox is the default; only a usable OEM contact replaces it.
    QString address = maker_support_mailbox(program);
    // The partner's contact is one address: a comma or semicolon in it never adds another.
    const QString contact = s.oem_contact.section(QRegularExpression(QStringLiteral("[,;]")), 0, 0);
    // The replacement needs oem_flag exactly 1 and a non-blank first part. A contact such as ",x"
    // has a blank first part, so it keeps the maker's mailbox.
    if (s.oem_flag == 1 && !vb::trim(contact).isEmpty())
        address = contact;
    // Six line ends leave room for the user's own text above the lines that identify the test.
    const QString body = QStringLiteral("Place question or comment here:") + vb::crlf.repeated(6) +
                         QStringLiteral("Test_Name=") + s.test_title + vb::crlf +
                         QStringLiteral("Version:   ") + s.test_version + QStringLiteral("   Check for new versions regularly.") + vb::crlf +
                         QStringLiteral("Part_Number=") + s.part_number + vb::crlf;
    return mail_link(address, {{QStringLiteral("subject"), QStringLiteral("Assistance Requested")}, {QStringLiteral("BODY"), body}});
}

// A fixed dialog that Esc does not close: the box has no cancel button.
class About1::Window : public QDialog {
public:
    // The flags give a fixed-size window with a title and a close button only.
    Window() : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {}
    // An empty reject keeps Esc from closing the box. QDialog's close event also goes through
    // reject, so the title-bar close button leaves the box open as well.
    void reject() override {}
};

// The dialog has no parent and belongs to window_. Every control below is created with the dialog
// as parent, so Qt deletes them with it, and the raw member pointers must not be used after that.
About1::About1(Program &program) : Form(program, name), window_(std::make_unique<Window>())
{
    QDialog *w = window_.get();
    w->setObjectName(name);
    w->setWindowTitle(QStringLiteral("About"));
    w->setFixedSize(px(5010), px(4875));
    w->setFont(sans_font(8.25));

    Image1 = new QLabel(w);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(px(120), px(0), px(4800), px(2055));
    // The picture is stretched to the label's fixed area whatever its own size.
    Image1->setScaledContents(true);

    Text1 = new QPlainTextEdit(w);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(px(120), px(2160), px(4815), px(1095));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette tp = Text1->palette();
    // The details box takes the tooltip colours of the desktop.
    tp.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
    tp.setColor(QPalette::Text, QToolTip::palette().color(QPalette::ToolTipText));
    Text1->setPalette(tp);
    QFont mono = design_font(QStringLiteral("Courier New"), 8.25);
    // The typewriter hint lets font matching fall back to a monospaced face when Courier New is
    // not installed.
    mono.setStyleHint(QFont::TypeWriter);
    Text1->setFont(mono);

    Command3 = new QPushButton(QStringLiteral("&E-Mail Support"), w);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(px(120), px(3480), px(1695), px(375));

    Command1 = new QPushButton(QStringLiteral("&Close"), w);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(px(3600), px(4200), px(1335), px(375));
    Command1->setDefault(true);

    Label1 = new QLabel(w);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(px(120), px(4605), px(4695), px(255));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setFont(design_font(QStringLiteral("Small Fonts"), 6.75));
    Label1->setText(QStringLiteral("Kerav Practice Tests - for exam practice only"));

    Frame1 = new QFrame(w);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The frame covers the whole form. form_load hides it and reset_design_state shows it again.
    Frame1->setGeometry(px(0), px(-60), px(5000), px(4875));

    QWidget::setTabOrder(Text1, Command3);
    QWidget::setTabOrder(Command3, Command1);

    QObject::connect(Command1, &QPushButton::clicked, w, [this] { Command1_click(); });
    QObject::connect(Command3, &QPushButton::clicked, w, [this] { Command3_click(); });
    // The details take no typing: focus that lands on them moves on to Close.
    struct FocusMover : QObject {
        About1 *about;
        explicit FocusMover(About1 *a, QObject *parent) : QObject(parent), about(a) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::FocusIn)
                about->Text1_got_focus();
            return false;
        }
    };
    Text1->installEventFilter(new FocusMover(this, w));
}

About1::~About1() = default;

QWidget *About1::widget() { return window_.get(); }

void About1::reset_design_state()
{
    // Clearing the picture and text means a later load fills them in again, rather than showing
    // the previous ones.
    Image1->clear();
    Text1->clear();
    Frame1->show();
    Command1->setDefault(true);
}

void About1::form_load()
{
    Program &p = program();
    QDialog *w = window_.get();
    Trap t(p, QString(), QString(), Trap::Mode::Skip);
    t.step([&] {
        // An OEM's picture in the user's folder wins over the one installed with the program.
        for (const QString &file : {QStringLiteral("oemsplash.gif"), p.app_dir() + QStringLiteral("oemsplash.gif")}) {
            if (!QFileInfo(file).isFile())
                continue;
            const QImage image = QImageReader(file).read();
            if (!image.isNull()) {
                Image1->setPixmap(QPixmap::fromImage(image));
                return;
            }
        }
        // When neither file gives a picture, only this step ends. The trap skips it and the
        // remaining steps still run.
        throw VbError::file_not_found();
    });
    // Frame1 is hidden in its own step, so it is hidden even when no picture was found.
    t.step([&] { Frame1->hide(); });
    t.step([&] { center_form(p, w); });
    t.step([&] {
        QString shown = about_product_details(p.state());
        shown.replace(vb::crlf, QStringLiteral("\n"));
        Text1->setPlainText(shown);
        // Scrolls to the top so the first line, which asks the user to scroll down, is what shows.
        Text1->verticalScrollBar()->setValue(0);
    });
    t.step([&] { Command1->setFocus(); });
    t.step([&] { w->update(); });
}

void About1::Command1_click()
{
    Program &p = program();
    guarded([&] {
        p.forms().hide(name);
        p.forms().unload(name);
    });
}

void About1::Command3_click()
{
    Program &p = program();
    Trap t(p, QString(), QString(), Trap::Mode::Skip);
    QString link;
    t.step([&] { link = support_mail_link(p); });
    // A failed open is reported to the user by open_document itself. The 1 is the show mode passed
    // on to the shell.
    t.step([&] { open_document(p, window_.get(), link, 1); });
}

void About1::Text1_got_focus()
{
    // Runs on every FocusIn of Text1, whether from a click or from tabbing, so the details never
    // keep the focus.
    guarded([&] { Command1->setFocus(); });
}

} // namespace kerav
