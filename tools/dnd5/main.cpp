#include "DndMain.h"

// The second drag-and-drop program: the same exercises, named in the ".dnd" form
// ("dnd5 39126Q5.dnd"); it writes OUT.ini.
int main(int argc, char *argv[])
{
    return kerav::dnd::run_dnd_program(
        argc, argv, {QStringLiteral("dnd5"), true, QStringLiteral("39126Q5.dnd"), QStringLiteral("OUT.ini")});
}
