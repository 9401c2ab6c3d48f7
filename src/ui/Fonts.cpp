#include "Fonts.h"

#include <QApplication>
#include <mutex>

namespace kerav {

namespace {

// The faces that stand in for the fonts of the window designs. The windows' boxes are sized to
// their captions' widths in the design fonts, so each face is one whose widths match at the design
// sizes: Liberation Sans keeps "MS Sans Serif" captions within a few per cent of their width (the
// wider sans faces of a Linux desktop cut them), and is Arial's metric twin; Liberation Serif and
// Mono are those of "Times New Roman" and "Courier New"; DejaVu Sans has Verdana's proportions.
// "Small Fonts" only sets small print, which the sans face draws well.
struct DesignFace {
    const char *design;
    const char *face;
};
const DesignFace design_faces[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Small Fonts", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Verdana", "DejaVu Sans"},
    {"Courier New", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"},
};

void map_design_fonts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const DesignFace &f : design_faces)
            QFont::insertSubstitution(QLatin1String(f.design), QLatin1String(f.face));
    });
}

} // namespace

QFont design_font(const QString &family, double points, bool bold)
{
    map_design_fonts();
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QFont sans_font(double points, bool bold) { return design_font(QStringLiteral("MS Sans Serif"), points, bold); }

void use_design_fonts()
{
    // Only a program with windows has an application font (tools and tests without a GUI have none).
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::setFont(sans_font(8.25));
}

} // namespace kerav
