/*
 * Filters a student name for use in file names. Each code point is either kept, upper-cased, or
 * replaced by a blank. The result is cut at a UTF-8 byte budget, and whole characters are never
 * split.
 */
#include "StudentName.h"
#include "VbText.h"

namespace kerav {

QString student_name_for_files(const QString &name)
{
    QString out;
    out.reserve(name.size());
    int bytes = 0;
    for (char32_t c : name.toUcs4()) {
        if (c < 0x80) {
            // ASCII lower case is folded by code arithmetic alone: 'a' (97) becomes 'A' (65).
            if (c >= U'a' && c <= U'z')
                c -= 32;
            const bool keep = c == U' ' || (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z');
            if (!keep)
                c = U' ';
        } else {
            c = QChar::toUpper(c); // one character for one: "ß" stays, it does not become "SS"
            if (!QChar::isLetterOrNumber(c) && !QChar::isMark(c))
                c = U' ';
        }
        const int size = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        // The name stops before the first character that would pass the budget. For example, with
        // 229 bytes used, a 2-byte "É" is dropped along with everything after it.
        if (bytes + size > student_name_max_bytes)
            break;
        bytes += size;
        out += QString::fromUcs4(&c, 1);
    }
    return out;
}

QString clean_student_name(const QString &typed)
{
    // Only blanks are trimmed for the emptiness test. The untrimmed text is what gets filtered, so
    // its leading and trailing blanks stay.
    return student_name_for_files(vb::trim(typed).isEmpty() ? QStringLiteral("STUDENT") : typed);
}

} // namespace kerav
