#pragma once
#include "Form.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

namespace kerav {

class Program;

// Knows every window by name, creates each once on first use, and tracks which are loaded.
class FormRegistry : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<Form>(Program &)>;
    // The fixed order in which unload_all_and_end unloads.
    static const QStringList unload_order;

    explicit FormRegistry(Program &program);
    ~FormRegistry() override;

    void add_factory(const QString &name, Factory factory);
    bool exists(const QString &name) const { return factories_.contains(name) || forms_.count(name); }
    // The window object, created on first use; nullptr when the program has no such window.
    Form *form(const QString &name);
    template <class T>
    T &get() { return static_cast<T &>(*form(T::name)); }

    bool is_loaded(const QString &name) const;
    bool any_loaded() const;
    QStringList loaded_names() const;

    // Load runs reset_design_state and form_load; a loaded window is passed over.
    void load(const QString &name);
    // Loads when needed, then shows modeless.
    void show(const QString &name);
    // Loads when needed, shows modal and returns when the window is hidden or unloaded.
    void show_modal(const QString &name);
    void hide(const QString &name);
    // Unload runs form_unload and hides the window; a window not loaded, loading or unloading is
    // passed over. When no window is left loaded the program ends once the current handler returns.
    void unload(const QString &name);
    // The user closed the window with its close box.
    void close_box(const QString &name);
    // Unloads every window in the fixed order, each failure skipped, then ends the program.
    [[noreturn]] void unload_all_and_end();

    // Runs the activate handler as activation from another window of the program does.
    void activate(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Stage { Unloaded, Loading, Loaded, Unloading };
    struct Entry {
        std::unique_ptr<Form> form;
        Stage stage = Stage::Unloaded;
    };
    Entry *entry(const QString &name);
    void end_if_nothing_loaded();

    Program &program_;
    QHash<QString, Factory> factories_;
    std::map<QString, Entry> forms_;
    QHash<QObject *, QString> names_by_widget_;
    QString last_activated_;
    bool end_check_queued_ = false;
};

} // namespace kerav
