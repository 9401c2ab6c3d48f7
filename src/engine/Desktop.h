#pragma once
#include <QString>
#include <QWidget>

namespace kerav {

class Program;

// The desktop around the windows: handing files and addresses to the desktop, placing a window on
// the screen, closing windows, the program's name and icon, and the end of the program.

// Hands a file, web address or mail link to the desktop. When the desktop cannot open it, the
// student is told, with the address or file shown so that it can be copied; false then.
bool open_document(Program &program, QWidget *owner, const QString &target, int show_mode);
// What the student is told when the desktop could not open a target.
QString could_not_open_message(const QString &target);
// An exhibit link of a page was clicked: "1", "2" or "3" opens that exhibit of the question on
// show through the shell, in a normal window; anything else, or a name that is not a plain file
// name, does nothing.
void open_exhibit(Program &program, QWidget *owner, const QString &which);
// Centres the window (outer frame included) on the screen; offsets in twips.
void center_form(Program &program, QWidget *window, double dx = 0, double dy = 0);
[[noreturn]] void unload_all_and_end(Program &program);
// Closes this program's top-level windows whose title holds the fragment (case-sensitive, first
// 255 characters of the title); an empty fragment closes nothing.
void close_windows_titled(Program &program, const QString &fragment);

// The program's name and icon, which every window carries: the name is the windows' class on the
// desktop (the menu entries name it), the icon the picture of the program folder.
void set_program_identity(const QString &app_dir);
inline const QString program_icon_file = QStringLiteral("pictures/kerav.png");

// Enter presses the button that has the focus, on every command button of the window, as on the
// desktop the windows were designed for (a button outside a dialog ignores Enter otherwise).
void enter_presses_focused_buttons(QWidget *window);

} // namespace kerav
