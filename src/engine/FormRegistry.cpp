#include "FormRegistry.h"
#include "ErrorLog.h"
#include "Program.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace kerav {

const QStringList FormRegistry::unload_order = {
    QStringLiteral("About1"), QStringLiteral("Diagram"), QStringLiteral("Exhibit"),
    QStringLiteral("finalscore"), QStringLiteral("pick_a_quiz"), QStringLiteral("quest"),
    QStringLiteral("Security"), QStringLiteral("theanswer"), QStringLiteral("Welcome"),
};

FormRegistry::FormRegistry(Program &program) : program_(program) {}

FormRegistry::~FormRegistry()
{
    for (auto &[name, e] : forms_)
        if (e.form && e.form->widget())
            e.form->widget()->removeEventFilter(this);
}

void FormRegistry::add_factory(const QString &name, Factory factory) { factories_.insert(name, std::move(factory)); }

FormRegistry::Entry *FormRegistry::entry(const QString &name)
{
    auto it = forms_.find(name);
    if (it != forms_.end())
        return &it->second;
    auto f = factories_.find(name);
    if (f == factories_.end())
        return nullptr;
    Entry e;
    e.form = (*f)(program_);
    QWidget *w = e.form->widget();
    w->setObjectName(name);
    w->installEventFilter(this);
    names_by_widget_.insert(w, name);
    return &forms_.emplace(name, std::move(e)).first->second;
}

Form *FormRegistry::form(const QString &name)
{
    Entry *e = entry(name);
    return e ? e->form.get() : nullptr;
}

bool FormRegistry::is_loaded(const QString &name) const
{
    auto it = forms_.find(name);
    return it != forms_.end() && it->second.stage != Stage::Unloaded;
}

bool FormRegistry::any_loaded() const
{
    for (const auto &[name, e] : forms_)
        if (e.stage != Stage::Unloaded)
            return true;
    return false;
}

QStringList FormRegistry::loaded_names() const
{
    QStringList names;
    for (const auto &[name, e] : forms_)
        if (e.stage != Stage::Unloaded)
            names << name;
    return names;
}

void FormRegistry::load(const QString &name)
{
    Entry *e = entry(name);
    if (!e)
        throw VbError(424, QStringLiteral("Object required"));
    if (e->stage != Stage::Unloaded)
        return;
    e->stage = Stage::Loading;
    try {
        e->form->reset_design_state();
        e->form->form_load();
    } catch (...) {
        // A load handler without a trap that fails still leaves its window loaded.
        if (e->stage == Stage::Loading)
            e->stage = Stage::Loaded;
        throw;
    }
    if (e->stage == Stage::Loading)
        e->stage = Stage::Loaded;
}

void FormRegistry::show(const QString &name)
{
    load(name);
    Entry *e = entry(name);
    if (e->stage == Stage::Unloaded)
        return; // its load handler unloaded it again
    QWidget *w = e->form->widget();
    w->show();
    w->raise();
    w->activateWindow();
}

void FormRegistry::show_modal(const QString &name)
{
    load(name);
    Entry *e = entry(name);
    if (e->stage == Stage::Unloaded)
        return;
    QPointer<QWidget> w = e->form->widget();
    const Qt::WindowModality before = w->windowModality();
    if (!w->isVisible())
        w->setWindowModality(Qt::ApplicationModal);
    w->show();
    w->raise();
    w->activateWindow();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!w || !w->isVisible() || !is_loaded(name))
            loop.quit();
    });
    poll.start(20);
    loop.exec();
    // Modality is given back only once the window is hidden (see unload).
    if (w && !w->isVisible())
        w->setWindowModality(before);
}

void FormRegistry::hide(const QString &name)
{
    Entry *e = entry(name);
    if (e && e->stage != Stage::Unloaded)
        e->form->widget()->hide();
}

void FormRegistry::unload(const QString &name)
{
    auto it = forms_.find(name);
    if (it == forms_.end() || it->second.stage != Stage::Loaded)
        return;
    Entry &e = it->second;
    e.stage = Stage::Unloading;
    auto finish = [&] {
        e.stage = Stage::Unloaded;
        QWidget *w = e.form->widget();
        // Hidden first: a modal window whose modality is cleared while it is visible stays the
        // application's modal window once hidden, and every window below it would take no input.
        w->hide();
        w->setWindowModality(Qt::NonModal);
        if (last_activated_ == name)
            last_activated_.clear();
        end_if_nothing_loaded();
    };
    try {
        e.form->form_unload();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void FormRegistry::close_box(const QString &name)
{
    Entry *e = entry(name);
    if (!e)
        return;
    const bool ends = e->form->close_box_ends_program();
    if (e->stage != Stage::Loaded) {
        // A window still in its load handler (waiting on a message box or a page) has no unload to
        // run yet; when its close box ends the program, it ends it all the same.
        if (ends && e->stage == Stage::Loading)
            unload_all_and_end();
        return;
    }
    bool go_on = true;
    guarded([&] { go_on = e->form->form_query_unload(true); });
    if (!go_on)
        return;
    guarded([&] { unload(name); });
    if (ends)
        unload_all_and_end();
}

void FormRegistry::unload_all_and_end()
{
    for (const QString &name : unload_order)
        guarded([&] { unload(name); });
    program_.platform().ender->end_now(0);
    std::abort(); // not reached: ending never returns
}

void FormRegistry::activate(const QString &name)
{
    Entry *e = entry(name);
    if (!e || e->stage != Stage::Loaded)
        return;
    last_activated_ = name;
    guarded([&] { e->form->form_activate(); });
}

void FormRegistry::end_if_nothing_loaded()
{
    if (end_check_queued_)
        return;
    end_check_queued_ = true;
    // Checked once the running handler has returned: a handler may unload its own window and load
    // the next one, and the program must not end in between.
    QTimer::singleShot(0, this, [this] {
        end_check_queued_ = false;
        if (!any_loaded())
            program_.platform().ender->end_now(0);
    });
}

bool FormRegistry::eventFilter(QObject *watched, QEvent *event)
{
    auto found = names_by_widget_.find(watched);
    if (found == names_by_widget_.end())
        return false;
    const QString name = *found;
    switch (event->type()) {
    case QEvent::Close:
        // The registry only hides its windows, so a close request is the user's close box.
        event->ignore();
        close_box(name);
        return true;
    case QEvent::WindowActivate:
        // A message box, an input box or another application in between is no activation from
        // another window of the program.
        if (last_activated_ != name)
            activate(name);
        return false;
    default:
        return false;
    }
}

} // namespace kerav
