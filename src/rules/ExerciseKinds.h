#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The exercise questions: a marker in a record's diagram slot 1 hands the question to a program of
// the program folder, which leaves its result in a file of the exchange folder (the per-user
// folder). This table is the one place that knows the kinds; the test window, the grading, the
// question page and the answer body all read it.
namespace kerav::exercise {

// What the program is given on its command line (always an argument list).
enum class Argument {
    Exercise,    // test id, "Q", answer 1, trimmed: "39126Q10"
    ExerciseDnd, // the same with ".dnd" after it: "39126Q5.dnd"
    Lab,         // exhibit 2 trimmed, the lab name; no argument when empty; nothing is started when it names a ".txt" file
    Command,     // exhibit 2 is the whole command: one of the exercise programs and its arguments
};

// How the question is graded at Next.
enum class Grading {
    Verdict,         // the program's verdict alone: [Answer] result is exactly "Success"
    DeviceSettings,  // each answer "[key]value" or "key=value" against [general] of the result file
    MarksThenVerdict // the option buttons; the verdict decides alone when no answer is flagged correct
};

struct Kind {
    const char *marker;        // diagrams(1), compared exactly
    const char *question_kind; // the test window's question_kind
    int launch_button;         // cmd_buttons index: 2 "Launch Simulator", 3 "Launch Drag and Drop"
    const char *program;       // path in the program folder; nullptr: the command names it
    Argument argument;
    const char *result_file;   // in the exchange folder; removed before the question shows, at launch and once graded
    const char *result_section;
    Grading grading;
    bool device_inputs;        // "sim.txt", "sim_showme.txt" and "answers.txt" are written before it shows
    const char *launch_label;  // the launcher's procedure label in the error log
};

// In the order in which a record's marker is tried.
inline constexpr std::array<Kind, 5> kinds{{
    {"xxxdnd", "Drag_Drop", 3, "DragnDrop", Argument::Exercise, "out.ini", "Answer", Grading::Verdict, false, "launch_dnd()"},
    {"xxxmssim", "MS_Sim", 2, "Sims/dlgsim", Argument::Exercise, "Sims/OUT.ini", "Answer", Grading::Verdict, false, "launch_MSsim()"},
    {"xxxmssim2", "MS_Sim2", 2, "dnd5", Argument::ExerciseDnd, "OUT.ini", "Answer", Grading::Verdict, false, "launch_MSsim()"},
    {"xxsim", "Sim", 2, "testsim", Argument::Lab, "out.ini", "general", Grading::DeviceSettings, true, nullptr},
    {"winsim", "WinSim", 2, nullptr, Argument::Command, "OUT.ini", "Answer", Grading::MarksThenVerdict, false, "launch_MSsim()"},
}};

// The device simulator's input files, in the exchange folder.
inline constexpr const char *task_file = "sim.txt";
inline constexpr const char *hint_file = "sim_showme.txt";
inline constexpr const char *answers_file = "answers.txt";

// The kind of a marker (exact, case-sensitive) or of a question_kind; nullptr for none.
const Kind *by_marker(const QString &diagram1);
const Kind *by_question_kind(const QString &question_kind);
inline bool is_marker(const QString &text) { return by_marker(text) != nullptr; }
// Answered in the program, not on the page: the answer body and the answer window's pictures
// leave such a question's answers and marker out.
bool answered_in_program(const QString &diagram1);

// The programs of the program folder that exercises may start; a command from bank data must name one.
bool is_exercise_program(const QString &path);

// A program of the program folder and its arguments.
struct Command {
    QString program; // path in the program folder
    QStringList arguments;
    bool operator==(const Command &) const = default;
};
// What the Launch button of a question starts; nullopt when nothing is started (a lab that names a
// text file, a command that names no exercise program). A command from bank data may be written
// with "\" and ".exe" as on the system it was made for.
std::optional<Command> command_for(const Kind &kind, const QString &test_id, const QString &answer1, const QString &exhibit2);

// The simulator's input files: the task, the hint (none when the clue is empty) and the expected
// settings (answers 1 to 6 that are not blank, trimmed), one per line; each line ends with CR LF.
QString task_text(const QString &question_text);
std::optional<QString> hint_text(const QString &clue);
QString answers_text(const QStringList &answers);

// A device setting a simulator question expects: "[key]value" or "key=value". nullopt for an answer
// of neither form, which is not checked.
struct Setting {
    QString key;
    QString expected;
};
std::optional<Setting> parse_setting(const QString &answer);
// Whether a reported value matches the expected one: compared trimmed of blanks and without letter case.
bool setting_matches(const QString &reported, const QString &expected);

// Values read from an exercise's INI file come back with at most this many characters.
inline constexpr int ini_value_cap = 59;

} // namespace kerav::exercise
