#pragma once
#include "engine/Program.h"
#include "rules/VbError.h"
#include "platform/Platform.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

namespace kerav::test {

// Test doubles of the desktop services. Each records what the program asked of it and answers
// from a script the test sets up.
struct MessageCall {
    QString text;
    int style;
    QString title;
};

class FakeDialogs : public Dialogs {
public:
    QList<MessageCall> messages;
    std::deque<int> answers;        // next answers for message boxes; OK (or Yes) when empty
    QList<QString> input_prompts;
    std::deque<QString> input_answers;
    std::function<void()> while_shown; // what the user does while a message box is open

    int message(QWidget *, const QString &text, int style, const QString &title) override
    {
        messages.append({text, style, title.isEmpty() ? mb::program_title : title});
        if (while_shown)
            while_shown();
        if (!answers.empty()) {
            const int a = answers.front();
            answers.pop_front();
            return a;
        }
        const int buttons = style & 7;
        return (buttons == mb::YesNo || buttons == mb::YesNoCancel) ? mb::Yes : mb::OK;
    }
    QString input(QWidget *, const QString &prompt, const QString &, const QString &def) override
    {
        input_prompts << prompt;
        if (input_answers.empty())
            return def;
        const QString a = input_answers.front();
        input_answers.pop_front();
        return a;
    }
};

class FakeShell : public Shell {
public:
    struct Started { QString program; QStringList args; QString work_dir; };
    QStringList opened;
    QList<int> open_modes;
    QList<Started> started;
    bool start_succeeds = true;
    bool open_succeeds = true;

    bool open(QWidget *, const QString &target, int mode) override
    {
        opened << target;
        open_modes << mode;
        return open_succeeds;
    }
    bool start_program(const QString &program, const QStringList &args, const QString &work_dir) override
    {
        started.append({program, args, work_dir});
        return start_succeeds;
    }
};

// Programs that "run" until the test ends them. A started program may act at once (on_start: write
// its result file, say) and end by itself (ends_at_once).
class FakeRunner : public ProgramRunner {
public:
    struct Started { QString program; QStringList args; QString work_dir; Environment environment; };
    QList<Started> started;
    QString start_error;          // when set, every start fails with this reason
    bool ends_at_once = false;
    std::function<void(const Started &)> on_start;
    QList<int> brought_forward;   // handles, in order
    QList<int> live;              // handles still running

    int start(const QString &program, const QStringList &args, const QString &work_dir, const Environment &environment,
              QString &error) override
    {
        if (!start_error.isEmpty()) {
            error = start_error;
            return 0;
        }
        started.append({program, args, work_dir, environment});
        if (on_start)
            on_start(started.last());
        const int handle = started.size();
        if (!ends_at_once)
            live << handle;
        return handle;
    }
    bool running(int handle) override { return live.contains(handle); }
    void bring_forward(int handle) override { brought_forward << handle; }
    // The student closes every program.
    void end_all() { live.clear(); }
};

class FakeSettings : public SettingsStore {
public:
    QMap<QString, QString> values; // "app/section/key", lower case
    bool fail_writes = false;
    QString why_failed = QStringLiteral("The disk is full."); // what failure() tells when writes fail
    int writes = 0; // writes that reached the store, each standing for one replacement of a file

    static QString path(const QString &a, const QString &s, const QString &k) { return (a + '/' + s + '/' + k).toLower(); }
    QString get(const QString &a, const QString &s, const QString &k, const QString &def) override { return values.value(path(a, s, k), def); }
    bool save_all(const QString &a, const QString &s, const Values &kv) override
    {
        if (fail_writes)
            return false;
        for (const auto &[k, v] : kv)
            values[path(a, s, k)] = v;
        ++writes;
        return true;
    }
    bool update(const QString &a, const QString &s, const QString &k, const QString &def,
                const std::function<QString(const QString &)> &next) override
    {
        if (fail_writes)
            return false;
        values[path(a, s, k)] = next(get(a, s, k, def));
        ++writes;
        return true;
    }
    bool remove(const QString &a, const QString &s, const QString &k) override
    {
        if (fail_writes)
            return false;
        ++writes;
        if (!k.isEmpty()) {
            values.remove(path(a, s, k));
            return true;
        }
        const QString prefix = (a + '/' + s + '/').toLower();
        for (auto it = values.begin(); it != values.end();)
            it = it.key().startsWith(prefix) ? values.erase(it) : std::next(it);
        return true;
    }
    QString failure() const override { return fail_writes ? why_failed : QString(); }
};

class FakeHttp : public HttpFetcher {
public:
    QList<QUrl> requests;
    QList<bool> waits_shown; // per request: whether the user saw the wait (an owner was given)
    HttpResult reply;
    HttpResult fetch(const QUrl &url, int, qint64, QWidget *owner) override
    {
        requests << url;
        waits_shown << (owner != nullptr);
        return reply;
    }
};

class FakeClock : public Clock {
public:
    QDateTime at = QDateTime(QDate(2026, 12, 14), QTime(9, 30, 15));
    double seconds_since_midnight = 34215.0;
    QDateTime now() override { return at; }
    double timer() override { return seconds_since_midnight; }
};

// Answers from a list of numbers in [0, 1), round robin; 0 when the list is empty.
class FakeRandom : public Random {
public:
    QList<double> sequence;
    int next = 0;
    QList<double> seeds;
    void randomize(double seed) override { seeds << seed; }
    double rnd() override { return sequence.isEmpty() ? 0.0 : sequence[next++ % sequence.size()]; }
};

class FakePrinting : public Printing {
public:
    int dialogs_shown = 0;
    bool accept = true;
    QString pdf_path; // when set, an accepted dialog prints to this PDF file
    bool choose_printer(QWidget *, QPrinter *printer) override;
};

class FakeScreen : public Screen {
public:
    QRect rect = QRect(0, 0, 1024, 768);
    bool cursor_visible = true;
    QRect geometry() override { return rect; }
    void set_cursor_visible(bool v) override { cursor_visible = v; }
    void set_busy(QWidget *, bool) override {}
};

class FakeCloser : public WindowCloser {
public:
    QStringList fragments;
    int close_titled(const QString &fragment) override { fragments << fragment; return 0; }
};

// Ending the program throws ProgramEnd, so a test sees that nothing ran after it.
class ThrowingEnder : public Ender {
public:
    int ends = 0;
    [[noreturn]] void end_now(int code) override
    {
        ++ends;
        throw ProgramEnd{code};
    }
};

// A Program over the doubles; the typed pointers stay valid for the program's life.
struct FakeProgram {
    FakeDialogs *dialogs;
    FakeShell *shell;
    FakeRunner *runner;
    FakeSettings *settings;
    FakeHttp *http;
    FakeClock *clock;
    FakeRandom *random;
    FakePrinting *printing;
    FakeScreen *screen;
    FakeCloser *closer;
    ThrowingEnder *ender;
    std::unique_ptr<Program> program;

    explicit FakeProgram(const QString &command_line = QStringLiteral("41392"), const QString &app_dir = QStringLiteral(KERAV_TEST_APP_DIR));
    Program &operator*() { return *program; }
    Program *operator->() { return program.get(); }
    State &s() { return program->state(); }
};

// The program folder of the build, with a trailing "/".
inline QString app_dir() { return QStringLiteral(KERAV_TEST_APP_DIR); }
// A file of the source tree (test fixtures).
inline QString source_file(const QString &rel) { return QStringLiteral(KERAV_SOURCE_DIR) + rel; }

} // namespace kerav::test
