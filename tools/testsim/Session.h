#pragma once
#include "Device.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace kerav::sim {

// The device's console: modes, the command language, help on "?", word completion and the
// greeting. It reads and changes a Device and returns the text the device prints; the console
// widget only shows it. The command language is described in README.md.
class Session {
public:
    explicit Session(Device &device);

    static QString greeting() { return QStringLiteral("Press Enter to Begin"); }
    // What the console shows before anything is typed.
    static QString start_text() { return greeting() + QLatin1Char('\n'); }
    QString prompt() const;
    // A password is being typed: the console does not echo it.
    bool hides_input() const { return pending_ != Pending::none; }

    // Carries out one typed line. Returns what the device prints, each line ended by "\n".
    QString submit(const QString &line);
    // What "?" prints after the typed text.
    QString help(const QString &typed) const;
    // The typed text with its last word completed as far as it is unique (Tab).
    QString complete(const QString &typed) const;

    // Sets a lab's starting configuration: configuration-mode commands, one per line ("#" starts a
    // comment line). Returns "" or the first line that failed; the session is at the greeting after.
    QString run_lab(const QStringList &lines);

    // What "save" runs: "" when the settings were saved, else the reason.
    std::function<QString()> save;

private:
    enum class Mode { greeting, user, admin, config, interface, line, routing };
    enum class Pending { none, admin_password, console_password };
    using Action = std::function<QString(const QStringList &)>;
    struct Node {
        QString word;  // a keyword, or a value in angle brackets
        QString help;
        Action run;    // set when the words up to here form a command
        std::vector<Node> children;
        bool placeholder() const { return word.startsWith(QLatin1Char('<')); }
    };
    struct Token {
        QString text;
        int position;
    };
    struct Walk {
        const Node *node = nullptr;
        QStringList values;
        QString error;
        bool rest_taken = false;  // a free-text value took the rest of the line
    };

    static QList<Token> tokens(const QString &text);
    static Walk walk(const Node &root, const QString &text, const QList<Token> &words);
    static void add(Node &root, const QString &words, const QString &help, Action run = {});
    const Node &tree() const;

    void build_trees();
    void add_show(Node &root, bool admin);
    // "WORDS on" and "WORDS off" (helps: of on, of off), setting a flag.
    static void add_switch(Node &root, const QString &words, const QString &help, const std::pair<QString, QString> &helps,
                           const std::function<void(bool)> &set);
    void add_leave(Node &root);
    void add_interface_commands(Node &root, bool serial);

    // Show commands.
    QString show_config() const;
    QString show_interface(const Interface &i) const;
    QString show_routing() const;
    QString show_hosts() const;
    QString show_translations() const;
    QString show_neighbours() const;
    QString show_settings() const;

    // Configuration commands that check their values.
    QString set_address(Interface &i, const QString &address, const QString &mask);
    QString enter_routing(Routing &r, const QString &name, const QString &as_text);
    QString add_network(const QString &text);
    QString clear_network(const QString &text);
    QString set_host(const QString &name, const QString &address);

    Device &device_;
    Mode mode_ = Mode::greeting;
    Pending pending_ = Pending::none;
    Interface *interface_ = nullptr;
    Line *line_ = nullptr;
    QString line_name_;
    Routing *routing_ = nullptr;
    QString routing_name_;
    Node user_, admin_, config_, e0_, s0_, line_tree_, routing_tree_;
};

} // namespace kerav::sim
