#pragma once
#include <QString>
#include <QStringList>

namespace kerav::study_saver {

// Making the study saver the desktop's screen saver. A Linux desktop has no common screen-saver
// registry: the launcher of the program folder goes into the applications menu, and where the idle
// watcher xautolock is found, an autostart entry has it run the launcher after ten minutes without
// input. Nothing else is registered, and the user is told what was done.

// The launcher beside the program; it starts the program with "aaaa" and the test id of the
// settings. Only this file, in the program folder, is ever installed.
inline const QString launcher_file = QStringLiteral("kerav_study_saver");
// The program file that the launcher starts.
inline const QString program_file = QStringLiteral("kerav");
inline const QString idle_watcher = QStringLiteral("xautolock");
constexpr int idle_minutes = 10;

// The folders and search path of the desktop the user works in.
struct Desktop {
    QString data_home;   // $XDG_DATA_HOME or ~/.local/share
    QString config_home; // $XDG_CONFIG_HOME or ~/.config
    QStringList path;    // $PATH
};
Desktop desktop_from_environment();

struct Install {
    enum class Outcome {
        ScreenSaver,   // autostart entry written: the watcher runs the launcher when idle
        MenuOnly,      // no watcher found: the launcher is in the applications menu only
        Nothing,       // nothing could be registered
        NoLauncher,    // the program folder has no launcher
    } outcome = Outcome::Nothing;
    QString launcher;         // its full path
    QString watcher;          // the watcher to start now (ScreenSaver), with its arguments
    QStringList watcher_args;
    QStringList written;      // the files written
};

// Registers the launcher of app_dir (with its trailing "/") on the desktop.
Install install_launcher(const QString &app_dir, const Desktop &desktop);

// What the user is told: exactly what was done, and how to start the saver by hand.
// watcher_started: whether the watcher could be started at once.
QString install_message(const Install &install, bool watcher_started);
inline const QString settings_not_saved =
    QStringLiteral("The study saver settings could not be saved, so the study saver could not be set up.");

// Quoting for the Exec line of a desktop entry, and for a POSIX shell.
QString desktop_exec_quote(const QString &argument);
QString shell_quote(const QString &argument);

} // namespace kerav::study_saver
