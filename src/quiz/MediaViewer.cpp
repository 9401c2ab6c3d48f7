/*
 * Builds a modeless viewer from a twip design, with one Close button, and makes its web view only
 * on first use. form_load records the browser's margins while the window has its design size.
 * lay_out then uses them on each resize, and once the browser exists, to stretch the browser and
 * centre the button at a fixed distance from the bottom. show_media shows the form, resolves the
 * file, and navigates once a view exists.
 */
#include "MediaViewer.h"
#include "rules/AnswerBody.h"
#include "engine/ErrorLog.h"
#include "engine/Desktop.h"
#include "ui/Twips.h"
#include "engine/Program.h"
#include "platform/WebView.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QUrl>

namespace kerav {

MediaViewer::MediaViewer(Program &program, const QString &name, const Design &design)
    : QWidget(nullptr, Qt::Window), Form(program, name), design_(design)
{
    setWindowTitle(design_.caption);
    Command1 = new QPushButton(QStringLiteral("&Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(px_rect(design_.button));
    Command1->setDefault(design_.button_is_default);
    enter_presses_focused_buttons(this);
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
    // The design client area, converted to pixels, is both the minimum size and the starting size,
    // so the window never shrinks below its design.
    const QSize client(px(design_.client.width()), px(design_.client.height()));
    setMinimumSize(client);
    resize(client);
}

void MediaViewer::reset_design_state()
{
    // A window loaded anew comes back with its design size, centred on the screen at its first show.
    resize(minimumSize());
    center_form(program(), this);
}

void MediaViewer::form_load()
{
    Trap t(program(), QString(), QString(), Trap::Mode::Skip);
    t.step([&] {
        const QRect b = px_rect(design_.browser);
        browser_origin_ = b.topLeft();
        // The margins are taken at design size. For example, a 700-pixel-wide window with a
        // 680-pixel browser gives 20, and every resize keeps those 20 pixels.
        width_margin_ = width() - b.width();
        height_margin_ = height() - b.height();
        button_offset_ = height() - px(design_.button.y());
    });
}

QWidget *MediaViewer::browser()
{
    if (!browser_) {
        view_ = make_web_view(program().app_dir(), *program().platform().dialogs, this, WebViewKind::Plain, {});
        // On failure browser_ stays null, so the next call tries again, while the module's dialog
        // still shows only once.
        if (!view_)
            return nullptr;
        browser_ = view_->widget();
        browser_->setObjectName(design_.browser_name);
        browser_->setGeometry(px_rect(design_.browser));
        // Lowered beneath its sibling widgets, so the Close button, made earlier, stays on top.
        browser_->lower();
        lay_out();
        browser_->show();
    }
    return browser_;
}

bool MediaViewer::show_media(const QString &file_name)
{
    if (file_name.isEmpty())
        return false;
    program().forms().show(form_name());
    const auto path = media_file(program().state(), file_name);
    if (!path)
        return false;
    if (!browser())
        return false;
    view_->load(QUrl::fromLocalFile(*path));
    update();
    return true;
}

void MediaViewer::Command1_Click() { program().forms().hide(form_name()); }

void MediaViewer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    lay_out();
}

void MediaViewer::keyPressEvent(QKeyEvent *event)
{
    // A plain window has no default button of its own: Enter presses it here.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && design_.button_is_default && event->modifiers() == Qt::NoModifier) {
        Command1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MediaViewer::lay_out()
{
    // width_margin_ stays 0 until form_load has run, so a resize before then leaves the layout
    // alone.
    if (isMinimized() || width_margin_ == 0)
        return;
    Trap t(program(), QString(), QString(), Trap::Mode::Skip);
    t.step([&] {
        if (browser_)
            browser_->setGeometry(QRect(browser_origin_, QSize(width() - width_margin_, height() - height_margin_)));
    });
    t.step([&] { Command1->move((width() - Command1->width()) / 2, height() - button_offset_); });
}

} // namespace kerav
