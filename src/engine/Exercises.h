#pragma once
#include "rules/State.h"
#include "rules/ExerciseKinds.h"

#include <QRect>
#include <QString>

class QWidget;

namespace kerav {

class Program;
class Trap;

// A file of the exchange folder, the per-user folder that receives every file the program writes:
// every exchange file is written, read and removed there, and the exercise programs run in it.
// An empty name gives the folder itself.
QString exchange_file(const QString &name);

// The test window's side of the exercise questions: the exchange files before a question shows,
// the program that Launch starts, and the grade from what that program left.
//
// One exercise program runs at a time, and a result counts only when its program was started from
// the question on show, after the old result was removed: a program left open on another question,
// or a file left from an earlier run, can never grade an exercise the student has not done.
// No exchange file is read, written or removed through a symbolic link.
class Exercises {
public:
    explicit Exercises(Program &program) : program_(program) {}

    // Every fresh display of a question (not a re-show after a font change) starts without a launch.
    void new_display()
    {
        launched_ = false;
        refused_ = false;
    }
    // Before an exercise question shows: its stale result file removed and, for the device
    // simulator, the input files written. Each file is one step of the caller's trap.
    void prepare(const exercise::Kind &kind, const question_record &q, Trap &t);

    // Launch: starts the question's program in the exchange folder, or brings the exercise program
    // that still runs forward. The program is told where the test window is and which part of it
    // (keep_visible: Launch, Back and Next, global pixels) it should leave uncovered. A program that
    // cannot start is logged and told; so is an old result that cannot be removed (the program is
    // then not started and the question counts as wrong).
    void launch(const exercise::Kind &kind, const question_record &q, QWidget *owner, const QRect &keep_visible = QRect());

    // What the student asked for while an exercise program may still be open.
    enum class Held { Next, Back, End };
    // While an exercise program still runs: the student is asked to finish or close it first, it
    // comes forward, and true is returned (the command then does nothing).
    bool hold(Held what, QWidget *owner);

    // The grade (1 right, 99 wrong) from the result file, which is removed afterwards. A missing
    // file, or one that no program of this display can have written, grades wrong; a result file
    // that is not a plain file of the exchange folder is not read, and the student is told.
    // previous_result: the record's result before this grading (1 right, 2 wrong, else none): a
    // question seen again without a launch of its program keeps that grade.
    Integer grade(const exercise::Kind &kind, const question_record &q, Integer previous_result, QWidget *owner = nullptr);

    bool program_running();

private:
    void start_failed(const exercise::Kind &kind, const QString &what, int number, const QString &description, QWidget *owner);
    void refuse(const QString &why, QWidget *owner);

    Program &program_;
    int handle_ = 0;            // the exercise program started last
    exercise::Command command_; // what it runs
    bool launched_ = false;     // a program was started for the question on show
    bool refused_ = false;      // Launch was refused on this showing: the question counts as wrong
};

} // namespace kerav
