#pragma once
#include <QFont>
#include <QString>
#include <QWidget>

namespace kerav {

class Program;

// Window and shell routines shared by the windows.
void open_document(Program &program, QWidget *owner, const QString &target, int show_mode);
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

} // namespace kerav
