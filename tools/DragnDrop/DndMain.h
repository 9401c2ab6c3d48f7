#pragma once
#include <QString>

namespace kerav::dnd {

// What tells the two drag-and-drop programs apart: the argument form and the result file.
struct DndProgram {
    QString name;         // "DragnDrop" or "dnd5"
    bool dnd_form;        // the argument ends in ".dnd"
    QString example;      // an argument of the right form, for the message on a wrong one
    QString result_file;  // in the current folder: "out.ini" or "OUT.ini"
};

// The whole program: reads the command line, loads the exercise from the program folder's "dnd"
// folder, and runs the window (or, with --script, the test mode). Returns the exit code.
int run_dnd_program(int argc, char **argv, const DndProgram &program);

} // namespace kerav::dnd
