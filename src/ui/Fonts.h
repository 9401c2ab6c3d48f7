#pragma once
#include <QFont>
#include <QString>

namespace kerav {

// A font of the window designs ("MS Sans Serif", "Arial", "Courier New", "Verdana", "Small Fonts",
// "Times New Roman") at a size in points, drawn with the installed face that stands in for it.
QFont design_font(const QString &family, double points, bool bold = false);
// "MS Sans Serif" at a size in points: the application's sans font.
QFont sans_font(double points, bool bold = false);
// Makes "MS Sans Serif" at 8.25 points the application's font: the size every window's controls
// were placed and sized for.
void use_design_fonts();

} // namespace kerav
