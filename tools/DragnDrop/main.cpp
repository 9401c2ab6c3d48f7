#include "DndMain.h"

// The drag-and-drop exercise program: "DragnDrop 39126Q10" writes out.ini.
int main(int argc, char *argv[])
{
    return kerav::dnd::run_dnd_program(
        argc, argv, {QStringLiteral("DragnDrop"), false, QStringLiteral("39126Q10"), QStringLiteral("out.ini")});
}
