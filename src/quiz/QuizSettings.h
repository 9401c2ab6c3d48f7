#pragma once
#include "engine/VbText.h"

#include <QString>

namespace kerav {

class Program;

// Where and in which form the quiz options window keeps the user's options between runs.
namespace quiz_settings {

inline const QString app = QStringLiteral("keravtest");
inline const QString section = QStringLiteral("stuff");

namespace key {
inline const QString savesettings = QStringLiteral("savesettings");
inline const QString answerwhenwrong = QStringLiteral("answerwhenwrong");
inline const QString answerwhenright = QStringLiteral("answerwhenright");
inline const QString timedtest = QStringLiteral("timedtest");
inline const QString timedminutes = QStringLiteral("timedminutes");
inline const QString randomanswers1 = QStringLiteral("randomanswers1");
inline const QString randomquestions1 = QStringLiteral("randomquestions1");
inline const QString scoregraph1 = QStringLiteral("scoregraph1");
inline const QString backb = QStringLiteral("backb");
inline const QString show_answers = QStringLiteral("show#answers");
inline const QString radio = QStringLiteral("radio");
inline const QString embed = QStringLiteral("EmbedWM");
inline const QString savedfont = QStringLiteral("savedfont");
inline const QString putanswer = QStringLiteral("putanswer");
inline const QString studentname = QStringLiteral("studentname");
} // namespace key

// The value of "savesettings" once the options have been saved.
inline const QString saved_marker = QStringLiteral("saved");
inline const QString default_student = QStringLiteral("STUDENT");

// Check-box values are stored blank-prefixed (" 0", " 1", " 2"); the media-player box without it.
inline QString checkbox_form(int value) { return vb::str(value); }
inline QString embed_form(int value) { return vb::cstr(value); }

// A text that must be a number as a whole (blanks around it allowed): "30", " 2.5 ", "-1", "1E2".
// Anything else, the empty text included, raises the type-mismatch error.
double number_from_text(const QString &text);
// The same, rounded half to even into an Integer (overflow raises its error).
vb::Integer integer_from_text(const QString &text);

// Reads a value of the options section; an absent key gives def.
QString get(Program &program, const QString &key, const QString &def = QString());
// True when the key exists in the options section.
bool has(Program &program, const QString &key);
// Writes a value of the options section; false when it did not reach the store.
bool put(Program &program, const QString &key, const QString &value);

} // namespace quiz_settings
} // namespace kerav
