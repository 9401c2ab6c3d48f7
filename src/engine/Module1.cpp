/*
 * Thin helpers the windows share: opening documents through the platform shell, centring a window
 * on the screen, ending the program, closing windows by title, and setting fonts and Enter
 * behaviour for buttons.
 */
#include "Module1.h"
#include "Program.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

namespace kerav {

void open_document(Program &program, QWidget *owner, const QString &target, int show_mode)
{
    program.platform().shell->open(owner, target, show_mode);
}

void center_form(Program &program, QWidget *window, double dx, double dy)
{
    const QRect screen = program.platform().screen->geometry();
    const QRect frame = window->frameGeometry();
    // Offsets are converted from twips to pixels (divided by 15) before subtracting. A 1000-pixel
    // screen, a 400-pixel frame and dx 1500 give (1000-400)/2 - 100 = 200.
    const float left = (static_cast<float>(screen.width()) - frame.width()) / 2.0f - static_cast<float>(dx / twips_per_pixel);
    const float top = (static_cast<float>(screen.height()) - frame.height()) / 2.0f - static_cast<float>(dy / twips_per_pixel);
    // The screen's origin is added, so the window lands on that screen even when it does not start
    // at 0,0.
    window->move(screen.left() + static_cast<int>(left), screen.top() + static_cast<int>(top));
}

void unload_all_and_end(Program &program) { program.forms().unload_all_and_end(); }

void close_windows_titled(Program &program, const QString &fragment)
{
    program.platform().closer->close_titled(fragment);
}

} // namespace kerav

namespace kerav {

QFont sans_font(double points, bool bold)
{
    QFont f = QApplication::font();
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void enter_presses_focused_buttons(QWidget *window)
{
    for (QPushButton *b : window->findChildren<QPushButton *>())
        b->setAutoDefault(true);
}

} // namespace kerav
