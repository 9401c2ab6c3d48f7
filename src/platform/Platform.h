#pragma once
#include <QDateTime>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <utility>

class QWidget;
class QPrinter;

namespace kerav {

// Message box buttons, icons and answers as the windows' code names them.
namespace mb {
enum Style : int {
    OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5,
    Critical = 16, Question = 32, Exclamation = 48, Information = 64,
    DefaultButton2 = 256, DefaultButton3 = 512,
};
enum Answer : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
inline const QString program_title = QStringLiteral("Kerav Practice Tests");
} // namespace mb

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal message box; an empty title shows the program's title. The text is shown as plain
    // text: names and file contents in it are never read as markup. Returns an mb::Answer.
    virtual int message(QWidget *owner, const QString &text, int style, const QString &title) = 0;
    // A modal input box; Cancel gives "".
    virtual QString input(QWidget *owner, const QString &prompt, const QString &title, const QString &def) = 0;
};

class Shell {
public:
    virtual ~Shell() = default;
    // The shell's "Open" on a file, web address or mail link; false when the desktop could not
    // hand it to a program.
    virtual bool open(QWidget *owner, const QString &target, int show_mode) = 0;
    // Starts a program from a fixed path with an argument list; false when it could not start.
    virtual bool start_program(const QString &program, const QStringList &args, const QString &work_dir) = 0;
};

// The exercise programs: each runs beside the program without being waited for, and the runner
// knows whether it still runs.
class ProgramRunner {
public:
    // Variables of a started program's own environment, name and value, given on top of this
    // program's environment; an empty value leaves the variable out. This program's environment is
    // never changed for a start: the web engine's threads read it at any time.
    using Environment = QList<std::pair<QString, QString>>;

    virtual ~ProgramRunner() = default;
    // Starts a program from a fixed path with an argument list in work_dir, with this program's
    // environment and the given variables. Returns its handle (from 1 on), or 0 when it could not
    // start, with the system's reason in error.
    virtual int start(const QString &program, const QStringList &args, const QString &work_dir, const Environment &environment,
                      QString &error) = 0;
    virtual bool running(int handle) = 0;
    // Asks a running program to bring its window to the front.
    virtual void bring_forward(int handle) = 0;
};

// The per-user settings store: application, section and key; values are text; case is ignored.
// Several copies of the program may use it at once: every write is made whole and under one lock
// across processes, so no copy's change is lost to another's.
class SettingsStore {
public:
    using Values = QList<std::pair<QString, QString>>; // key, value

    virtual ~SettingsStore() = default;
    virtual QString get(const QString &app, const QString &section, const QString &key, const QString &def = QString()) = 0;
    // Writes the values of one section with one replacement of the settings file: all of them
    // reach the store or none does. True only when they really have.
    virtual bool save_all(const QString &app, const QString &section, const Values &values) = 0;
    bool save(const QString &app, const QString &section, const QString &key, const QString &value)
    {
        return save_all(app, section, {{key, value}});
    }
    // Replaces a value by next(the value stored now, or def when there is none), with no other
    // write of the file in between, from this copy of the program or another (a counter).
    virtual bool update(const QString &app, const QString &section, const QString &key, const QString &def,
                        const std::function<QString(const QString &)> &next) = 0;
    // An empty key deletes the whole section.
    virtual bool remove(const QString &app, const QString &section, const QString &key = QString()) = 0;
    // Why the last save_all, save, update or remove did not reach the store, in sentences for the
    // user (the settings file, its folder, the disk, or another copy that held the lock); "" after
    // one that did. A settings file that cannot be read, or is too large to be, is left as it is:
    // get() answers the defaults, and a write fails and says why.
    virtual QString failure() const = 0;
    // A message that a save did not happen, followed by why, after a blank line, where the store
    // knows.
    QString told_with_failure(const QString &message) const
    {
        const QString why = failure();
        return why.isEmpty() ? message : message + QStringLiteral("\n\n") + why;
    }
};

struct HttpResult {
    bool ok = false;      // a response with a 2xx status arrived whole, within the limits
    int status = 0;       // HTTP status, 0 when none arrived
    QByteArray body;
    QString error;
    bool cancelled = false; // the user ended the wait
};

class HttpFetcher {
public:
    virtual ~HttpFetcher() = default;
    // With an owner the wait shows a busy cursor and a window whose Cancel ends it at once.
    virtual HttpResult fetch(const QUrl &url, int timeout_ms, qint64 max_bytes, QWidget *owner = nullptr) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;
    // Seconds since midnight, with fractions.
    virtual double timer() = 0;
};

// The one program-wide random-number generator.
class Random {
public:
    virtual ~Random() = default;
    virtual void randomize(double seed) = 0;
    // A number in [0, 1).
    virtual double rnd() = 0;
};

class Printing {
public:
    virtual ~Printing() = default;
    // The print dialog; true when the user chose to print (the printer is then set up).
    virtual bool choose_printer(QWidget *owner, QPrinter *printer) = 0;
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual QRect geometry() = 0; // in pixels
    virtual void set_cursor_visible(bool visible) = 0;
    virtual void set_busy(QWidget *w, bool busy) = 0;
};

class WindowCloser {
public:
    virtual ~WindowCloser() = default;
    // Closes this program's top-level windows whose title (first 255 characters) contains the text.
    virtual int close_titled(const QString &fragment) = 0;
};

class Ender {
public:
    virtual ~Ender() = default;
    // Ends the program at once: no further handler runs.
    [[noreturn]] virtual void end_now(int code) = 0;
};

// The services bundled; the program owns one and passes it by reference.
struct Platform {
    std::unique_ptr<Dialogs> dialogs;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<ProgramRunner> programs;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<HttpFetcher> http;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Random> random;
    std::unique_ptr<Printing> printing;
    std::unique_ptr<Screen> screen;
    std::unique_ptr<WindowCloser> closer;
    std::unique_ptr<Ender> ender;
};

// The Qt implementations of every service. app_dir: the program folder, where the modules are.
Platform make_qt_platform(const QString &settings_dir, const QString &app_dir);

// The runner of the Qt implementation; tests start real programs through it.
std::unique_ptr<ProgramRunner> make_qt_program_runner();
// The settings store: one INI file per settings application in the folder (SettingsStore.cpp).
std::unique_ptr<SettingsStore> make_qt_settings_store(const QString &settings_dir);
// Deletes what saves of settings interrupted by a crash or a kill left in the settings folder, and
// the names for reading of copies that have ended; a save that another copy of the program is
// making now is waited for and left alone. Nothing else in the folder is touched.
void remove_interrupted_settings_saves(const QString &settings_dir);

// Looks a key up in a section of the text of an INI file already read, by the rules its writers
// rely on (see IniFile.cpp).
QString ini_value_in(const QByteArray &text, const QString &section, const QString &key, const QString &def, int max_len = 255);

} // namespace kerav
