/*
 * Gives the shared media viewer the diagram window's design in twips, with Close as its default
 * button.
 */
#include "Diagram.h"

namespace kerav {

Diagram::Diagram(Program &program)
    : MediaViewer(program, name,
                  {QStringLiteral("Diagram"), QSize(10920, 7050), QStringLiteral("Image1"), QRect(120, 120, 10695, 6375),
                   QRect(4613, 6600, 1695, 375), true})
{
}

} // namespace kerav
