#pragma once
#include <QString>

namespace kerav {

// The most bytes (UTF-8) of a student name that file names carry. The longest file name built from
// it, "history.<test id>.<name>.htm" with a five-character test id, then stays within the 255
// bytes a file name may have, even with the seven-character ending of a save's temporary file;
// every name the program could store before fits.
inline constexpr int student_name_max_bytes = 230;

// The one filter that every file name built from a student name applies: upper case; the blank,
// A-Z, 0-9 and the letters, marks and digits of every other script kept; every other character
// replaced by one blank, so no name can reach outside the per-user folder; cut to
// student_name_max_bytes. An ASCII name comes out exactly as it always has. Applying it again
// changes nothing, so a stored name keeps naming the same files.
QString student_name_for_files(const QString &name);

// The quiz start's rule for the typed name: "STUDENT" when blank, then the filter above.
QString clean_student_name(const QString &typed);

} // namespace kerav
