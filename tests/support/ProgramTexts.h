#pragma once
// Texts of the program's boxes (and one error-log line) that tests in more than one file expect,
// typed once here so that a change of wording is made in one place. Each test still names the text
// it expects; texts the program holds as named constants are used from the program instead.
#include <QString>

namespace kerav::test::says {

// The title of a box that names none of its own.
inline const QString program_title = QStringLiteral("Kerav Practice Tests");
// The program started without a test id.
inline const QString use_the_shortcuts = QStringLiteral("Please Use the Shortcuts on the Start Menu to run the Practice tests.");
// The input box that asks for the student's mail address.
inline const QString enter_your_email = QStringLiteral("Please Enter your Email Address.");
// The question before the program ends, and its title.
inline const QString exit_the_program = QStringLiteral("Are you sure you want to exit the program?");
inline const QString exit_title = QStringLiteral("Exit Program?");
// The quiz options window's Save Settings, and the title of its boxes.
inline const QString settings_saved = QStringLiteral("User Settings have been saved.");
inline const QString settings_title = QStringLiteral("User Settings");
// The check for a newer version finds this one.
inline const QString latest_version = QStringLiteral("You have the latest version.  Thank you for using Kerav Software.");
// A quiz of the questions missed last time when none was missed.
inline const QString none_wrong = QStringLiteral("You did not get any wrong.");
// The titles of the flash cards' boxes.
inline const QString flash_cards_title = QStringLiteral("Kerav Flash Cards");
inline const QString flash_cards_done_title = QStringLiteral("Flash Cards Completed");

// Why the settings could not be saved: the folder could not be made, the file is a link, or the
// file is over the cap the program reads.
inline QString settings_folder_not_made(const QString &folder)
{
    return QStringLiteral("The settings folder %1 cannot be made.").arg(folder);
}
inline QString settings_file_is_a_link(const QString &file)
{
    return QStringLiteral("The settings file %1 is a symbolic link, which is never written through.").arg(file);
}
inline QString settings_file_too_large(const QString &file)
{
    return QStringLiteral("The settings file %1 is larger than 1 MB, so it was not read; it is left as it is, and nothing in it is lost.")
        .arg(file);
}

// The box after a quiz whose files could not be saved: its first sentence when the results file
// and the history page failed for one cause, and what it asks when the disk is full, of one file
// ("it") or of both ("them").
inline QString neither_file_saved(const QString &cause)
{
    return QStringLiteral("Your results file and your history page could not be saved: %1.").arg(cause);
}
inline QString free_some_space(const QString &it_or_them)
{
    return QStringLiteral("Free some space on the disk, then press Retry, or press Cancel to go on without saving %1.").arg(it_or_them);
}

// The end of each error-log line of a results window loaded without questions: the percentage of
// nothing overflows.
inline const QString results_window_overflow = QStringLiteral(" - finalscore form Load() - finalscore 6 - Overflow - ");

} // namespace kerav::test::says
