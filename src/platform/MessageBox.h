#pragma once
#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

namespace kerav {

// The message box the program shows: its text as plain text, its icon and buttons from the style
// (mb:: in Platform.h), and wide enough that a window manager's title bar shows its title whole.
std::unique_ptr<QMessageBox> make_message_box(QWidget *owner, const QString &text, int style, const QString &title);

// The room a title bar needs for a title: the title in the bold face that title bars use, at
// the larger size some window managers give it, beside the frame's icon and three buttons.
int title_bar_width(const QString &title);

} // namespace kerav
