#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// What the exercise programs share. Each program is started by the test engine with an argument
// list and the exchange folder as its current folder; it reads its own files from its program
// folder and writes its result file into the current folder.
namespace kerav::tool {

// Exit codes: the exercise was finished and its result written; a test script stopped before the
// end (bad move or command); the exercise could not start (bad argument, missing or broken file).
enum ExitCode { exit_ok = 0, exit_script_failed = 1, exit_problem = 2 };

// The command line of an exercise program. Qt never sees it (the application object gets the
// program name alone), so an argument such as "-style" stays data.
struct Options {
    QStringList arguments;    // positional arguments, in order
    bool script_mode = false; // --script FILE: the test mode, driven by a file instead of a person
    QString script_file;
    bool transcript = false;  // --transcript: print the console text at the end (device simulator)
    QString error;            // a malformed option, told to the user like a bad argument
};
Options read_options(int argc, char **argv);

// An argument as it may be shown back to the student: printable characters, at most 60 of them.
QString shown_argument(const QString &argument);

// The running program's folder, with a trailing "/".
QString program_folder();

// Reads a small file whole. nullopt when it is missing, unreadable, not a regular file (a named pipe
// or a device is never opened for reading, so nothing can block) or larger than the cap; the reason
// goes to *error. The program's own files (exercises, labs) may be installed as links.
std::optional<QByteArray> read_small_file(const QString &path, qint64 cap, QString *error);

// The same for a file that the test engine and the program exchange (a name relative to the current
// folder): neither the file nor a folder on the way to it may be a symbolic link.
std::optional<QByteArray> read_exchange_file(const QString &name, qint64 cap, QString *error);

// UTF-8 text, or Windows Western (Latin-1) text when the bytes are not valid UTF-8.
QString decode_text(const QByteArray &bytes);

// The lines of a test script, without their line ends.
std::optional<QStringList> read_script(const QString &path, QString *error);

// Writes an INI file of one section ("[section]", then one "key=value" line per entry, CR LF line
// ends, plain ASCII) in one step: the file is replaced whole or not at all. A symbolic link in its
// place is replaced, never followed; a missing parent folder is made; a linked folder on the way is
// refused.
bool write_ini_section(const QString &path, const QString &section,
                       const QList<std::pair<QString, QString>> &entries, QString *error);

// The verdict file of a drag-and-drop or dialog exercise: section "Answer", key "result",
// "Success" when the exercise was done right and "Failure" otherwise.
bool write_result(const QString &path, bool right, QString *error);

// Prints a line to stderr (the test mode's messages).
void print_error(const QString &text);

} // namespace kerav::tool
