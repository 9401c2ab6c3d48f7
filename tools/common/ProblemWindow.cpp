/*
 * Tells the student about a problem either in a window or, in the test mode or when no window is
 * on screen, as a line on stderr. show_problem builds its own window on the stack, places it clear
 * of the test window's buttons and blocks in the application's event loop until it closes;
 * show_warning parents a message box to a window already shown.
 */
#include "ProblemWindow.h"

#include "Placement.h"
#include "ToolCommon.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

namespace kerav::tool {

int show_problem(const QString &window_title, const QString &message, bool script_mode)
{
    if (script_mode) {
        print_error(message);
        return exit_problem;
    }
    QWidget window;
    window.setWindowTitle(window_title);
    auto *icon = new QLabel;
    icon->setPixmap(window.style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);
    auto *heading = new QLabel(QStringLiteral("This exercise cannot start."));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto *text = new QLabel(message);
    text->setObjectName(QStringLiteral("problem_text"));
    // Plain text keeps the message from being read as rich-text markup.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *hint = new QLabel(QStringLiteral("Close this window and go on with the test; "
                                           "this question will be marked as not answered right."));
    hint->setWordWrap(true);
    auto *close = new QPushButton(QStringLiteral("Close"));
    close->setAutoDefault(true);
    close->setDefault(true);
    // Closing the only window ends QApplication::exec below, which is how this function gets to
    // return.
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);

    auto *texts = new QVBoxLayout;
    texts->addWidget(heading);
    texts->addWidget(text);
    texts->addWidget(hint);
    texts->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addLayout(texts, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto *all = new QVBoxLayout(&window);
    all->addLayout(top, 1);
    all->addLayout(buttons);
    // Resizing sets WA_Resized, so place_window takes this as the natural size instead of the size
    // hint.
    window.resize(480, 200);
    place_window(&window);
    window.show();
    close->setFocus();
    QApplication::exec();
    return exit_problem;
}

void show_warning(QWidget *window, const QString &title, const QString &text)
{
    if (!window || !window->isVisible()) {
        print_error(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace kerav::tool
