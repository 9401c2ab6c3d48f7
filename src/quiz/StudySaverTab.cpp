#include "StudySaverTab.h"
#include "rules/StudySaver.h"
#include "StudySaverInstall.h"
#include "engine/ErrorLog.h"
#include "engine/Program.h"
#include "quiz/pick_a_quiz.h"
#include "ui/EventHook.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>


namespace kerav {

namespace {

// A delay into its label, with its spinner at rest.
void show_delay(QScrollBar *bar, QLabel *number, vb::Integer &shown, vb::Integer &prev, vb::Integer seconds)
{
    const QSignalBlocker quiet(bar);
    bar->setValue(StudySaverTab::spinner_rest);
    prev = StudySaverTab::spinner_rest;
    shown = seconds;
    number->setText(vb::cstr(seconds));
}

// One press of a spinner's arrow: only the direction of the bar's move counts. The number goes
// down to 1 and up as far as a 16-bit number goes.
void spinner_change(QScrollBar *bar, QLabel *number, vb::Integer &shown, vb::Integer &prev)
{
    vb::Integer n = vb::cint(vb::val(number->text()));
    if (bar->value() < prev && n < study_saver::max_delay)
        n = static_cast<vb::Integer>(n + 1);
    if (bar->value() > prev && n > study_saver::min_delay)
        n = static_cast<vb::Integer>(n - 1);
    // The bar goes back to rest, so the next press in either direction can be told apart.
    show_delay(bar, number, shown, prev, n);
    number->repaint();
}

} // namespace

StudySaverTab::StudySaverTab(Program &program, pick_a_quiz &window) : program_(program), w_(window) {}

void StudySaverTab::connect_handlers()
{
    QWidget *ctx = w_.widget();
    QObject::connect(w_.VScroll4, &QScrollBar::valueChanged, ctx, [this] { guarded([&] { VScroll4_change(); }); });
    QObject::connect(w_.VScroll3, &QScrollBar::valueChanged, ctx, [this] { guarded([&] { VScroll3_change(); }); });
    QObject::connect(w_.cmdok, &QPushButton::clicked, ctx, [this] { guarded([&] { cmdok_click(); }); });
    QObject::connect(w_.cmdSet, &QPushButton::clicked, ctx, [this] { guarded([&] { cmdSet_click(); }); });
    new EventHook(w_.Label12, {QEvent::MouseButtonRelease}, [this](QEvent *) { guarded([&] { cmdSet_click(); }); });
    // The large caption is a link: it shows a hand while the pointer is over it.
    w_.Label12->setCursor(Qt::PointingHandCursor);
}

void StudySaverTab::load(Trap &t)
{
    // Every visit starts from 3 and 6 seconds in table order; what was saved stays in the store
    // for the saver until the next Save Configuration.
    t.step([&] { show_delay(w_.VScroll4, w_.lbldisplayans, w_.saver_answer_seconds, w_.saver_answer_prev, study_saver::default_answer_delay); });
    t.step([&] { show_delay(w_.VScroll3, w_.lbldisplaycorr, w_.saver_correct_seconds, w_.saver_correct_prev, study_saver::default_correct_delay); });
    t.step([&] { w_.chkRandom->set_value(0); });
}

void StudySaverTab::VScroll4_change()
{
    spinner_change(w_.VScroll4, w_.lbldisplayans, w_.saver_answer_seconds, w_.saver_answer_prev);
}

void StudySaverTab::VScroll3_change()
{
    spinner_change(w_.VScroll3, w_.lbldisplaycorr, w_.saver_correct_seconds, w_.saver_correct_prev);
}

void StudySaverTab::cmdok_click()
{
    study_saver::Settings chosen;
    chosen.random_order = w_.chkRandom->value() == 1 ? 1 : 0;
    chosen.answer_delay = vb::cint(vb::val(w_.lbldisplayans->text()));
    chosen.correct_delay = vb::cint(vb::val(w_.lbldisplaycorr->text()));
    // Saved in silence; a store that did not take every value is said plainly, with why.
    if (!study_saver::write_settings(*program_.platform().settings, chosen))
        tell_after_press(program_.platform().settings->told_with_failure(QStringLiteral("The study saver configuration could not be saved.")),
                         mb::Exclamation);
}

void StudySaverTab::cmdSet_click()
{
    Program &p = program_;
    const QString executable = p.app_dir() + study_saver::program_file;
    if (!study_saver::write_target(*p.platform().settings, p.state().test_id, executable)) {
        tell_after_press(p.platform().settings->told_with_failure(study_saver::settings_not_saved), mb::Exclamation);
        return;
    }
    const study_saver::Install install = study_saver::install_launcher(p.app_dir(), study_saver::desktop_from_environment());
    bool started = false;
    if (install.outcome == study_saver::Install::Outcome::ScreenSaver)
        started = p.platform().shell->start_program(install.watcher, install.watcher_args, QString());
    const bool done = install.outcome == study_saver::Install::Outcome::ScreenSaver;
    tell_after_press(study_saver::install_message(install, started), done ? mb::Information : mb::Exclamation);
}

void StudySaverTab::tell_after_press(const QString &text, int style)
{
    QTimer::singleShot(0, w_.widget(), [this, text, style] {
        guarded([&] { program_.msgbox(text, style, QString(), w_.widget()); });
    });
}

} // namespace kerav
