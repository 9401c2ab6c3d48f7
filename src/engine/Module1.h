#pragma once
#include <QFont>
#include <QString>
#include <QWidget>

namespace kerav {

class Program;

// Window and shell routines shared by the windows.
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

// Twips at the program's 15 twips per pixel.
constexpr int twips_per_pixel = 15;
constexpr int px(double twips) { return static_cast<int>(twips / twips_per_pixel + (twips >= 0 ? 0.5 : -0.5)); }

// A control at its designed place and size, given in twips.
template <class W>
W *place(W *w, double left, double top, double width, double height)
{
    w->setGeometry(px(left), px(top), px(width), px(height));
    return w;
}

// A font of the window designs ("MS Sans Serif", "Arial", "Courier New", "Verdana", "Small Fonts",
// "Times New Roman") at a size in points, drawn with the installed face that stands in for it.
QFont design_font(const QString &family, double points, bool bold = false);
// "MS Sans Serif" at a size in points: the application's sans font.
QFont sans_font(double points, bool bold = false);
// Makes "MS Sans Serif" at 8.25 points the application's font, as on the original desktop.
void use_design_fonts();

// The program's name and icon, which every window carries: the name is the windows' class on the
// desktop (the menu entries name it), the icon the picture of the program folder.
void set_program_identity(const QString &app_dir);
inline const QString program_icon_file = QStringLiteral("pictures/kerav.png");

// Enter presses the button that has the focus, on every command button of the window, as on the
// desktop the windows were designed for (a button outside a dialog ignores Enter otherwise).
void enter_presses_focused_buttons(QWidget *window);

} // namespace kerav
