/*
 * Gives the shared media viewer the exhibit window's design in twips, whose Close button is not
 * the default.
 */
#include "Exhibit.h"

namespace kerav {

Exhibit::Exhibit(Program &program)
    : MediaViewer(program, name,
                  {QStringLiteral("Exhibit"), QSize(10005, 5550), QStringLiteral("text1"), QRect(120, 120, 9855, 5055),
                   QRect(4080, 5280, 1455, 255), false})
{
}

} // namespace kerav
