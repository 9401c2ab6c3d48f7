#pragma once

#include <QString>

class QWidget;

namespace kerav {

class Program;

// The History and Update commands of the quiz options window. The student name in the messages is
// the name as typed; the file names come from the cleaned name, as the quiz start writes them.
void reset_user_history(Program &program, QWidget *owner);
void view_test_score_history(Program &program, QWidget *owner);
// Opens a student's history page maximised; without one the student is told to take a quiz first.
void open_history_page(Program &program, QWidget *owner, const QString &page);
// Fetches the maker's version file, keeps it as "Version.txt" in the current folder and tells the
// user whether a newer version exists.
void check_for_upgrade(Program &program, QWidget *owner);

} // namespace kerav
