#pragma once
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <cstdint>

// The program's text and number rules (number to text, rounding into 16-bit integers, trimming,
// comparisons, dates), kept in one place so every window writes numbers, trims and compares the
// same way.
namespace kerav::vb {

using Integer = std::int16_t;

// Number to text with a blank before a non-negative number (" 5", "-5", " 29.9", " .5").
QString str(double v);
// Number to text without the blank ("5", "-5", "29.9", "0.5").
QString cstr(double v);
// The number at the start of a text, up to the first character that cannot belong to it (leading
// blanks are skipped; a blank or a line feed inside ends it); 0 when there is none.
double val(const QString &text);
// To a 16-bit Integer, rounding half to even; out of range raises the overflow error.
Integer cint(double v);
// Checks that a whole number fits an Integer; out of range raises the overflow error.
Integer to_integer(long long v);
// Int(): the floor.
double int_floor(double v);
// Trim removes blanks (code 32) only, never tabs or line breaks.
QString trim(const QString &s);
QString ltrim(const QString &s);
QString rtrim(const QString &s);
// Case changes one character for one character, so lengths never change.
QString ucase(const QString &s);
QString lcase(const QString &s);
// Upper case of A-Z only (a-z become A-Z, every other character stays as it is).
QString ucase_ascii(const QString &s);
bool same_text(const QString &a, const QString &b); // case-insensitive comparison
// InStr with a text comparison, 1-based; 0 when not found.
int instr_text(const QString &hay, const QString &needle, int start = 1);
// Replace with a text (case-insensitive) comparison.
QString replace_text(const QString &s, const QString &find, const QString &with);

// The general date form: short date, a blank, long time, without a time zone.
QString general_date(const QDateTime &dt, const QLocale &loc = QLocale::system());
QString short_date(const QDate &d, const QLocale &loc = QLocale::system());
QString long_time(const QTime &t, const QLocale &loc = QLocale::system());

// Text files are written with CR LF line ends.
inline const QString crlf = QStringLiteral("\r\n");
QString to_crlf(const QString &text);

} // namespace kerav::vb
