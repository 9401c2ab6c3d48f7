#pragma once
#include "platform/Files.h"

#include <QString>
#include <QStringList>

namespace kerav {

class Program;
struct State;

// The program's start: loads the start screen, whose load handler does the real work, and shows it.
void Main(Program &program);

// What the student must know before the start screen is used, each told once, in a box of its
// own: a per-user folder that cannot be used (folder_problem, "" when it can), and settings files
// of the program in settings_dir that are too large to be read.
void tell_start_problems(Program &program, const QString &folder_problem, const QString &settings_dir);

// Looks for a partner code in the partner install log of the program folder; sets partner_flag and,
// on a match, oem_brand. Every statement skips its own errors.
void find_partner_code(Program &program);

// Rounds the bank's count down to a multiple of four and numbers records 1 to 900 for Quiz A to D.
void round_question_count(State &s);
void number_question_table(State &s);

// Whether a file exists: true for a file, false for a folder or nothing.
bool file_exists(const QString &path);

// Reads a text file line by line: a line ends at CR LF, CR or LF, so files from any platform read
// alike, and reading past the last line is an error (62). Only the first cap bytes are read: the
// files read this way are small, and a huge one must not stall the program.
class TextLineReader {
public:
    // Opening a missing file raises error 53, an unreadable one 75.
    explicit TextLineReader(const QString &path, qint64 cap = files::small_file_cap);
    QString read_line();
    bool at_end() const { return pos_ >= text_.size(); }

private:
    QString text_;
    qsizetype pos_ = 0;
};

} // namespace kerav
