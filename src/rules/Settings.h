#pragma once
#include "VbText.h"

#include <QString>

// Every setting the program keeps, by settings application, section and key, and the forms its
// values are stored in. The settings store (platform/Platform.h) ignores case; the names here are
// written as the program has always written them.
namespace kerav {

// Application "keravtest", section "stuff": the options of the quiz options window, and the
// page font, answer position and mail type that the test window's menus keep.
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
inline const QString savedfontname = QStringLiteral("savedfontname");
inline const QString putanswer = QStringLiteral("putanswer");
inline const QString mailtype = QStringLiteral("mailtype");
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

} // namespace quiz_settings

// Application "keravtest", section "order": the student's own mail address, asked for by web mail.
namespace mail_settings {
inline const QString &app = quiz_settings::app;
inline const QString section = QStringLiteral("order");
namespace key {
inline const QString email = QStringLiteral("email");
} // namespace key
} // namespace mail_settings

// Application "kerav", one section per test id: how often the test was finished, and whether its
// survey has been offered.
namespace test_settings {
inline const QString app = QStringLiteral("kerav");
namespace key {
inline const QString num_times = QStringLiteral("num_times");
inline const QString survey_done = QStringLiteral("survey_done");
} // namespace key
// The count after one more finished test, from the count stored: its leading number, whole; a
// damaged count (not a number, negative, too large to count on) starts again from 0.
QString next_finished_count(const QString &stored);
} // namespace test_settings

// Application "kerav", section "maker": the maker's addresses (engine/Maker.h has their defaults).
namespace maker {
inline const QString &settings_app = test_settings::app;
inline const QString settings_section = QStringLiteral("maker");
namespace key {
inline const QString web_site = QStringLiteral("web_site");
inline const QString mail_domain = QStringLiteral("mail_domain");
inline const QString support_mailbox = QStringLiteral("support_mailbox");
} // namespace key
} // namespace maker

// Application "kerav_study_saver", section "settings": the study screensaver's timing and order,
// written by the options window's study-saver tab, and the test its launcher starts.
namespace study_saver {
inline const QString app = QStringLiteral("kerav_study_saver");
inline const QString section = QStringLiteral("settings");
namespace key {
inline const QString aspeed = QStringLiteral("aspeed");
inline const QString cspeed = QStringLiteral("cspeed");
inline const QString RandQuestions = QStringLiteral("RandQuestions");
inline const QString which_test = QStringLiteral("which_test");
inline const QString where_test = QStringLiteral("where_test");
} // namespace key
} // namespace study_saver

} // namespace kerav
