/*
 * Runs the simulated router's command language. Each mode has a tree of words, built once at
 * construction; a typed line is split into words, walked down the current mode's tree and run by
 * the action on the node where the walk ends. Words match without case and by any unique prefix,
 * placeholder nodes such as <address> take any word, and <text> takes the rest of the line. The
 * same walk serves ? help and Tab completion. Actions change the shared Device and the mode, and
 * the interface, line and routing modes edit whatever interface_, line_ or routing_ was set to
 * when the mode was entered.
 */
#include "Session.h"

#include "Vocabulary.h"

#include <QRegularExpression>

namespace kerav::sim {

namespace {

// The limits the commands check; max_name counts the first letter too, which is why the name rule
// prints max_name - 1.
constexpr int max_name = 24;
constexpr int max_password = 24;
constexpr int max_description = 40;
constexpr int max_hosts = 16;
constexpr int max_networks = 8;
// The only clock rates that set clock accepts; any other value is refused with this whole list.
const int clock_rates[] = {1200,   2400,   4800,   9600,   19200,  38400,   56000,   64000,   72000,   125000,
                           128000, 148000, 250000, 500000, 800000, 1000000, 1300000, 2000000, 4000000, 8000000};

// Help shown for a placeholder word in ? output; a placeholder not in the table gets empty help.
QString placeholder_help(const QString &word)
{
    static const QHash<QString, QString> helps{
        {QStringLiteral("<name>"), QStringLiteral("A name: a letter, then up to 23 letters, digits or \"-\"")},
        {QStringLiteral("<password>"), QStringLiteral("1 to 24 letters, digits or signs, no blanks")},
        {QStringLiteral("<address>"), QStringLiteral("An address in dotted decimal, such as 192.0.2.1")},
        {QStringLiteral("<mask>"), QStringLiteral("A subnet mask in dotted decimal, such as 255.255.255.0")},
        {QStringLiteral("<network>"), QStringLiteral("A network number in dotted decimal, such as 192.0.2.0")},
        {QStringLiteral("<inside>"), QStringLiteral("The inside (local) address")},
        {QStringLiteral("<outside>"), QStringLiteral("The outside (global) address it becomes")},
        {QStringLiteral("<text>"), QStringLiteral("Up to 40 characters")},
        {QStringLiteral("<rate>"), QStringLiteral("Bits per second, 1200 to 8000000")},
        {QStringLiteral("<as>"), QStringLiteral("An autonomous-system number, 1 to 65535")},
    };
    return helps.value(word);
}

// Only characters 0x20 to 0x7e pass; submit refuses a line with any other character before it
// splits the line into words.
bool plain_ascii(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

bool valid_name(const QString &name)
{
    // A letter, then 0 to 23 letters, digits or hyphens, so at most 24 characters: "R1-core"
    // passes, "1R" fails.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9-]{0,23}$"));
    return re.match(name).hasMatch();
}

bool valid_password(const QString &word)
{
    // Any printable ASCII character except the blank, 1 to 24 of them.
    static const QRegularExpression re(QStringLiteral("^[!-~]{1,24}$"));
    return re.match(word).hasMatch();
}

// The checks' error texts start with "%", which run_lab takes as the sign of a failed line.
QString not_an_address(const QString &text)
{
    return QStringLiteral("% \"%1\" is not an address: four numbers from 0 to 255 joined by dots.\n").arg(text);
}

QString name_rule()
{
    return QStringLiteral("% A name is a letter, then up to %1 letters, digits or \"-\".\n").arg(max_name - 1);
}

QString password_rule()
{
    return QStringLiteral("% A password is 1 to %1 letters, digits or signs, without blanks.\n").arg(max_password);
}

// The words a switch command takes, also used when a switch is shown.
QString on_off(bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); }

// A short one-way hash, shown where the configuration lists the encrypted password.
QString hashed(const QString &word)
{
    // Xors each Latin-1 byte into h and multiplies by a fixed constant, wrapping at 32 bits; the
    // result is printed as 8 zero-padded lower-case hex digits.
    quint32 h = 2166136261u;
    for (char c : word.toLatin1()) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return QStringLiteral("%1").arg(h, 8, 16, QLatin1Char('0'));
}

QString help_line(const QString &word, const QString &help)
{
    // The word is padded to 20 columns, so help texts line up for words of up to 20 characters.
    return QStringLiteral("  ") + word.leftJustified(20) + QLatin1Char(' ') + help + QLatin1Char('\n');
}

// The text of every help command and of ? in greeting-free modes that type help.
const QString help_text = QStringLiteral(
    "Type a command and press Enter. Type ? to list the commands you can use here,\n"
    "or ? after part of a command to see what can follow. A word may be shortened\n"
    "while it stays unique (conf for configure); Tab completes it.\n"
    "The settings are saved for grading when the simulator closes, or with save in\n"
    "admin mode.\n");

} // namespace

// The actions capture this, so they are only valid while this Session stays the object that built
// them.
Session::Session(Device &device) : device_(device)
{
    build_trees();
}

// ---------------------------------------------------------------------------------------------
// The command trees.

void Session::add(Node &root, const QString &words, const QString &help, Action run)
{
    // Finds or creates one child per word, so commands that share leading words share their nodes;
    // an existing word is reused, never added twice.
    Node *node = &root;
    Node *last_keyword = nullptr;
    for (const QString &w : words.split(QLatin1Char(' '))) {
        auto it = std::find_if(node->children.begin(), node->children.end(), [&](const Node &c) { return c.word == w; });
        if (it == node->children.end()) {
            Node n;
            n.word = w;
            // A placeholder's help comes from the fixed table, not from the command's help.
            if (n.placeholder())
                n.help = placeholder_help(w);
            node->children.push_back(n);
            it = node->children.end() - 1;
        }
        node = &*it;
        // The help goes on the last keyword, not on a placeholder: in "set name <name>" it lands
        // on "name".
        if (!node->placeholder())
            last_keyword = node;
    }
    // Only a keyword without help takes it, so "set" added first with its own help keeps it when
    // later commands pass through it.
    if (last_keyword && last_keyword->help.isEmpty())
        last_keyword->help = help;
    // Without an action the node only groups words, and a line that ends on it is reported as
    // incomplete.
    if (run)
        node->run = std::move(run);
}

void Session::add_switch(Node &root, const QString &words, const QString &help, const std::pair<QString, QString> &helps,
                         const std::function<void(bool)> &set)
{
    add(root, words, help);
    // Adds "words on" and "words off" as two runnable nodes; words alone has no action and is
    // incomplete.
    for (bool on : {true, false}) {
        add(root, words + QLatin1Char(' ') + on_off(on), on ? helps.first : helps.second, [set, on](const QStringList &) {
            set(on);
            return QString();
        });
    }
}

void Session::add_leave(Node &root)
{
    add(root, QStringLiteral("help"), QStringLiteral("How to use this console"), [](const QStringList &) { return help_text; });
    add(root, QStringLiteral("exit"), QStringLiteral("Go back one level"), [this](const QStringList &) {
        // These trees serve the interface, line and routing modes, where exit returns to
        // configuration mode.
        mode_ = (mode_ == Mode::config) ? Mode::admin : Mode::config;
        return QString();
    });
    add(root, QStringLiteral("end"), QStringLiteral("Go back to admin mode"), [this](const QStringList &) {
        mode_ = Mode::admin;
        return QString();
    });
}

void Session::add_show(Node &root, bool admin)
{
    // A bare "show" has no action; it only groups the show words.
    add(root, QStringLiteral("show"), QStringLiteral("Show the device's state"));
    add(root, QStringLiteral("show interfaces"), QStringLiteral("Both interfaces"),
        [this](const QStringList &) { return show_interface(device_.e0) + show_interface(device_.s0); });
    add(root, QStringLiteral("show interfaces e0"), QStringLiteral("The Ethernet interface"),
        [this](const QStringList &) { return show_interface(device_.e0); });
    add(root, QStringLiteral("show interfaces s0"), QStringLiteral("The serial interface"),
        [this](const QStringList &) { return show_interface(device_.s0); });
    add(root, QStringLiteral("show hosts"), QStringLiteral("The static host table"),
        [this](const QStringList &) { return show_hosts(); });
    add(root, QStringLiteral("show version"), QStringLiteral("About this device"), [](const QStringList &) {
        return QStringLiteral("Kerav practice router, simulated.\n"
                              "Interfaces: e0 (Ethernet), s0 (Serial).\n");
    });
    // User mode gets only the interface, hosts and version views; the rest need admin mode or
    // deeper.
    if (!admin)
        return;
    add(root, QStringLiteral("show config"), QStringLiteral("The configuration, as the commands that make it"),
        [this](const QStringList &) { return show_config(); });
    add(root, QStringLiteral("show routing"), QStringLiteral("The routing protocols"),
        [this](const QStringList &) { return show_routing(); });
    add(root, QStringLiteral("show translations"), QStringLiteral("Address translation"),
        [this](const QStringList &) { return show_translations(); });
    add(root, QStringLiteral("show neighbours"), QStringLiteral("Neighbour discovery"),
        [this](const QStringList &) { return show_neighbours(); });
    add(root, QStringLiteral("show settings"), QStringLiteral("The settings as they are saved for grading"),
        [this](const QStringList &) { return show_settings(); });
}

void Session::add_interface_commands(Node &root, bool serial)
{
    // Group words with help only; the runnable commands below hang under them.
    add(root, QStringLiteral("set"), QStringLiteral("Set a value of the interface"));
    add(root, QStringLiteral("clear"), QStringLiteral("Remove a value of the interface"));
    add(root, QStringLiteral("set address <address> <mask>"), QStringLiteral("The interface's address and subnet mask"),
        [this](const QStringList &v) { return set_address(*interface_, v[0], v[1]); });
    add(root, QStringLiteral("clear address"), QStringLiteral("The interface's address and mask"), [this](const QStringList &) {
        interface_->has_address = false;
        interface_->address = interface_->mask = 0;
        return QString();
    });
    add(root, QStringLiteral("set description <text>"), QStringLiteral("A few words saying what the interface is for"),
        [this](const QStringList &v) {
            // The <text> placeholder holds the whole trimmed rest of the line, so this counts
            // every word of the description.
            if (v[0].size() > max_description)
                return QStringLiteral("% A description is at most %1 characters.\n").arg(max_description);
            interface_->description = v[0];
            return QString();
        });
    add(root, QStringLiteral("clear description"), QStringLiteral("The interface's description"), [this](const QStringList &) {
        interface_->description.clear();
        return QString();
    });
    // Gives "set discovery on" and "set discovery off".
    add_switch(root, QStringLiteral("set discovery"), QStringLiteral("Neighbour discovery on this interface"),
               {QStringLiteral("Announce this device and listen"), QStringLiteral("Stay silent")},
               [this](bool on) { interface_->discovery = on; });
    add(root, QStringLiteral("set translation"), QStringLiteral("The interface's side in address translation"));
    add(root, QStringLiteral("set translation inside"), QStringLiteral("The local network's side"), [this](const QStringList &) {
        interface_->translation = Interface::Translation::inside;
        return QString();
    });
    add(root, QStringLiteral("set translation outside"), QStringLiteral("The public side"), [this](const QStringList &) {
        interface_->translation = Interface::Translation::outside;
        return QString();
    });
    add(root, QStringLiteral("clear translation"), QStringLiteral("Take no part in address translation"),
        [this](const QStringList &) {
            interface_->translation = Interface::Translation::none;
            return QString();
        });
    // Up and down are the only interface commands that print a confirmation.
    add(root, QStringLiteral("up"), QStringLiteral("Bring the interface up"), [this](const QStringList &) {
        interface_->shut_down = false;
        return QStringLiteral("Interface %1 is up.\n").arg(interface_->name);
    });
    add(root, QStringLiteral("down"), QStringLiteral("Shut the interface down"), [this](const QStringList &) {
        interface_->shut_down = true;
        return QStringLiteral("Interface %1 is down.\n").arg(interface_->name);
    });
    if (serial) {
        add(root, QStringLiteral("set framing"), QStringLiteral("The framing protocol of the serial link"));
        // Framing is stored upper-case, so "ppp" is kept as PPP; show config lowers it again.
        for (const char *f : {"hdlc", "ppp", "frame-relay"}) {
            const QString framing = QString::fromLatin1(f);
            add(root, QStringLiteral("set framing ") + framing, framing.toUpper(), [this, framing](const QStringList &) {
                interface_->framing = framing.toUpper();
                return QString();
            });
        }
        add(root, QStringLiteral("set clock <rate>"), QStringLiteral("The clock rate this end gives the link"),
            [this](const QStringList &v) {
                bool ok = false;
                const int rate = v[0].toInt(&ok);
                // toInt fails on non-numbers; a number not in the table, such as 3000, is refused
                // with the full list.
                if (!ok || std::find(std::begin(clock_rates), std::end(clock_rates), rate) == std::end(clock_rates)) {
                    QStringList all;
                    for (int r : clock_rates)
                        all << QString::number(r);
                    return QStringLiteral("% The clock rate must be one of: %1.\n").arg(all.join(QStringLiteral(", ")));
                }
                interface_->clock_rate = rate;
                return QString();
            });
        add(root, QStringLiteral("clear clock"), QStringLiteral("The clock rate"), [this](const QStringList &) {
            interface_->clock_rate = 0;
            return QString();
        });
    }
    // Every interface tree gets the admin-level show commands and the help, exit and end words.
    add_show(root, true);
    add_leave(root);
}

void Session::build_trees()
{
    // One action shared by the help commands of user, admin and configuration mode.
    auto help_command = [](const QStringList &) { return help_text; };

    // User mode.
    add(user_, QStringLiteral("admin"), QStringLiteral("Enter admin mode (asks for the admin password when one is set)"),
        [this](const QStringList &) {
            // With neither password set admin mode starts at once; otherwise the next line
            // submitted is taken as the password.
            if (device_.admin_secret.isEmpty() && device_.admin_password.isEmpty())
                mode_ = Mode::admin;
            else
                pending_ = Pending::admin_password;
            return QString();
        });
    add_show(user_, false);
    add(user_, QStringLiteral("exit"), QStringLiteral("End the session"), [this](const QStringList &) {
        // Back to greeting: the next line starts the session again, asking for the console
        // password when login is on and one is set.
        mode_ = Mode::greeting;
        return QStringLiteral("Session ended.\n\n") + start_text();
    });
    add(user_, QStringLiteral("help"), QStringLiteral("How to use this console"), help_command);

    // Admin mode.
    add(admin_, QStringLiteral("configure"), QStringLiteral("Enter configuration mode"), [this](const QStringList &) {
        mode_ = Mode::config;
        return QString();
    });
    add_show(admin_, true);
    add(admin_, QStringLiteral("save"), QStringLiteral("Save the settings for grading (closing the simulator also does)"),
        [this](const QStringList &) {
            // save is a callback from outside; when it is empty the command reports that saving is
            // unavailable, and an empty string returned by it means success.
            const QString error = save ? save() : QStringLiteral("saving is not available here");
            return error.isEmpty() ? QStringLiteral("Settings saved.\n")
                                   : QStringLiteral("% The settings could not be saved: %1\n").arg(error);
        });
    add(admin_, QStringLiteral("exit"), QStringLiteral("Go back to user mode"), [this](const QStringList &) {
        mode_ = Mode::user;
        return QString();
    });
    add(admin_, QStringLiteral("help"), QStringLiteral("How to use this console"), help_command);

    // Configuration mode.
    Node &c = config_;
    add(c, QStringLiteral("set"), QStringLiteral("Set a value of the device"));
    add(c, QStringLiteral("clear"), QStringLiteral("Remove a value of the device"));
    add(c, QStringLiteral("set name <name>"), QStringLiteral("The device's host name"), [this](const QStringList &v) {
        if (!valid_name(v[0]))
            return name_rule();
        device_.hostname = v[0];
        return QString();
    });
    // Back to the default name that a new Device starts with.
    add(c, QStringLiteral("clear name"), QStringLiteral("The host name (back to Router)"), [this](const QStringList &) {
        device_.hostname = QStringLiteral("Router");
        return QString();
    });
    add(c, QStringLiteral("set admin-password <password>"), QStringLiteral("The admin password, kept as typed"),
        [this](const QStringList &v) {
            if (!valid_password(v[0]))
                return password_rule();
            // Kept exactly as typed; show config prints it in the clear.
            device_.admin_password = v[0];
            return QString();
        });
    add(c, QStringLiteral("clear admin-password"), QStringLiteral("The admin password kept as typed"),
        [this](const QStringList &) {
            device_.admin_password.clear();
            return QString();
        });
    add(c, QStringLiteral("set admin-secret <password>"),
        QStringLiteral("The admin password, kept encrypted (used instead of admin-password)"), [this](const QStringList &v) {
            if (!valid_password(v[0]))
                return password_rule();
            device_.admin_secret = v[0];
            return QString();
        });
    add(c, QStringLiteral("clear admin-secret"), QStringLiteral("The encrypted admin password"), [this](const QStringList &) {
        device_.admin_secret.clear();
        return QString();
    });
    add(c, QStringLiteral("set host <name> <address>"), QStringLiteral("A static host-table entry"),
        [this](const QStringList &v) { return set_host(v[0], v[1]); });
    add(c, QStringLiteral("clear host <name>"), QStringLiteral("A static host-table entry"), [this](const QStringList &v) {
        // Hosts are keyed by the lower-case name, so "clear host R1" removes an entry set as r1.
        if (!device_.hosts.remove(v[0].toLower()))
            return QStringLiteral("% There is no host %1 in the table.\n").arg(v[0]);
        return QString();
    });
    add(c, QStringLiteral("set static-translation <inside> <outside>"),
        QStringLiteral("Translate one inside address to one outside address"), [this](const QStringList &v) {
            // Both addresses are checked before either is stored, so a bad outside address leaves
            // the old translation in place.
            const auto inside = parse_address(v[0]);
            if (!inside)
                return not_an_address(v[0]);
            const auto outside = parse_address(v[1]);
            if (!outside)
                return not_an_address(v[1]);
            device_.static_translation = std::make_pair(*inside, *outside);
            return QString();
        });
    add(c, QStringLiteral("clear static-translation"), QStringLiteral("The static address translation"),
        [this](const QStringList &) {
            device_.static_translation.reset();
            return QString();
        });
    add(c, QStringLiteral("interface"), QStringLiteral("Configure an interface"));
    // One command per interface; the action stores which interface the mode edits, and tree()
    // picks e0_ or s0_ from it.
    for (Interface *i : {&device_.e0, &device_.s0}) {
        add(c, QStringLiteral("interface ") + i->name, i->serial ? QStringLiteral("The serial interface")
                                                                 : QStringLiteral("The Ethernet interface"),
            [this, i](const QStringList &) {
                interface_ = i;
                mode_ = Mode::interface;
                return QString();
            });
    }
    add(c, QStringLiteral("access"), QStringLiteral("Configure a way in to the device"));
    for (const char *name : {"console", "terminal"}) {
        const QString n = QString::fromLatin1(name);
        // Picks the Line the mode will edit; line_name_ is kept for the prompt.
        Line *l = (n == QLatin1String("console")) ? &device_.console : &device_.terminal;
        add(c, QStringLiteral("access ") + n,
            l == &device_.console ? QStringLiteral("The console port") : QStringLiteral("The remote terminal lines"),
            [this, l, n](const QStringList &) {
                line_ = l;
                line_name_ = n;
                mode_ = Mode::line;
                return QString();
            });
    }
    add(c, QStringLiteral("routing"), QStringLiteral("Run and configure a routing protocol"));
    // RIP passes a null AS text, which enter_routing takes as no AS number; IGRP and EIGRP pass
    // the placeholder's value.
    add(c, QStringLiteral("routing rip"), QStringLiteral("RIP"),
        [this](const QStringList &) { return enter_routing(device_.rip, QStringLiteral("rip"), QString()); });
    add(c, QStringLiteral("routing igrp <as>"), QStringLiteral("IGRP, with its AS number"),
        [this](const QStringList &v) { return enter_routing(device_.igrp, QStringLiteral("igrp"), v[0]); });
    add(c, QStringLiteral("routing eigrp <as>"), QStringLiteral("EIGRP, with its AS number"),
        [this](const QStringList &v) { return enter_routing(device_.eigrp, QStringLiteral("eigrp"), v[0]); });
    add(c, QStringLiteral("clear routing"), QStringLiteral("Stop a routing protocol and forget its networks"));
    for (const char *name : {"rip", "igrp", "eigrp"}) {
        const QString n = QString::fromLatin1(name);
        // The action captures only a pointer into device_, chosen once here.
        Routing *r = n == QLatin1String("rip") ? &device_.rip : n == QLatin1String("igrp") ? &device_.igrp : &device_.eigrp;
        add(c, QStringLiteral("clear routing ") + n, n.toUpper(), [r](const QStringList &) {
            *r = Routing{};
            return QString();
        });
    }
    add_show(c, true);
    // Configuration mode has its own exit and end, both back to admin mode, rather than
    // add_leave's.
    add(c, QStringLiteral("exit"), QStringLiteral("Go back to admin mode"), [this](const QStringList &) {
        mode_ = Mode::admin;
        return QString();
    });
    add(c, QStringLiteral("end"), QStringLiteral("Go back to admin mode"), [this](const QStringList &) {
        mode_ = Mode::admin;
        return QString();
    });
    add(c, QStringLiteral("help"), QStringLiteral("How to use this console"), help_command);

    // Interfaces.
    add_interface_commands(e0_, false);
    add_interface_commands(s0_, true);

    // Lines.
    Node &l = line_tree_;
    add(l, QStringLiteral("set"), QStringLiteral("Set a value of this way in"));
    add(l, QStringLiteral("clear"), QStringLiteral("Remove a value of this way in"));
    // Sets the password of whichever way in was entered, console or terminal.
    add(l, QStringLiteral("set password <password>"), QStringLiteral("The password of this way in"), [this](const QStringList &v) {
        if (!valid_password(v[0]))
            return password_rule();
        line_->password = v[0];
        return QString();
    });
    add(l, QStringLiteral("clear password"), QStringLiteral("The password of this way in"), [this](const QStringList &) {
        line_->password.clear();
        return QString();
    });
    // Gives "set login on" and "set login off".
    add_switch(l, QStringLiteral("set login"), QStringLiteral("Whether it asks for its password"),
               {QStringLiteral("Ask for the password"), QStringLiteral("Let anyone in")},
               [this](bool on) { line_->login = on; });
    add_show(l, true);
    add_leave(l);

    // Routing protocols.
    Node &r = routing_tree_;
    add(r, QStringLiteral("add"), QStringLiteral("Add a value"));
    add(r, QStringLiteral("clear"), QStringLiteral("Remove a value"));
    // Both act on routing_, the protocol entered with the routing command.
    add(r, QStringLiteral("add network <network>"), QStringLiteral("A network the protocol announces"),
        [this](const QStringList &v) { return add_network(v[0]); });
    add(r, QStringLiteral("clear network <network>"), QStringLiteral("A network the protocol announces"),
        [this](const QStringList &v) { return clear_network(v[0]); });
    add_show(r, true);
    add_leave(r);
}

// Greeting mode has no tree; user_ is returned so the reference stays valid, though submit, help
// and complete all return before walking in greeting mode.
const Session::Node &Session::tree() const
{
    switch (mode_) {
    case Mode::user:
        return user_;
    case Mode::admin:
        return admin_;
    case Mode::config:
        return config_;
    case Mode::interface:
        // Only s0_ has the framing and clock commands.
        return interface_ == &device_.s0 ? s0_ : e0_;
    case Mode::line:
        return line_tree_;
    case Mode::routing:
        return routing_tree_;
    case Mode::greeting:
        break;
    }
    return user_;
}

// ---------------------------------------------------------------------------------------------
// Reading a line.

QList<Session::Token> Session::tokens(const QString &text)
{
    // Each run of non-blank characters is one token, with its start offset kept so <text> and
    // completion can cut the original line there.
    static const QRegularExpression word(QStringLiteral("\\S+"));
    QList<Token> out;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out << Token{m.captured(), static_cast<int>(m.capturedStart())};
    }
    return out;
}

// For each token an exact keyword wins, then a single prefix match, and a placeholder takes the
// word only when no keyword fits. In config mode "set n R1" goes to name by its prefix and <name>
// takes R1. "set admin x" stops as ambiguous between admin-password and admin-secret.
Session::Walk Session::walk(const Node &root, const QString &text, const QList<Token> &words)
{
    Walk w;
    w.node = &root;
    for (const Token &t : words) {
        const Node *exact = nullptr;
        const Node *placeholder = nullptr;
        QList<const Node *> hits;
        for (const Node &c : w.node->children) {
            // If a node had more than one placeholder child, the last one seen would be taken.
            if (c.placeholder())
                placeholder = &c;
            else if (c.word.compare(t.text, Qt::CaseInsensitive) == 0)
                exact = &c;
            else if (c.word.startsWith(t.text, Qt::CaseInsensitive))
                hits << &c;
        }
        // A keyword is preferred even where a placeholder could also take the word.
        if (exact || hits.size() == 1) {
            w.node = exact ? exact : hits[0];
        } else if (hits.size() > 1) {
            QStringList names;
            for (const Node *h : hits)
                names << h->word;
            w.error = QStringLiteral("% \"%1\" is ambiguous: it could be %2.\n").arg(t.text, names.join(QStringLiteral(", ")));
            return w;
        } else if (placeholder && placeholder->word == QLatin1String("<text>")) {
            w.values << text.mid(t.position).trimmed();
            w.node = placeholder;
            w.rest_taken = true;
            return w;
        } else if (placeholder) {
            w.values << t.text;
            w.node = placeholder;
        } else {
            // A node with no children means the command was already complete, so the word is one
            // too many.
            w.error = w.node->children.empty()
                          ? QStringLiteral("% Too many words: \"%1\" was not expected.\n").arg(t.text)
                          : QStringLiteral("% Unknown word \"%1\". Type ? to list what can be typed here.\n").arg(t.text);
            return w;
        }
    }
    return w;
}

QString Session::prompt() const
{
    // While a password is awaited the prompt is "Password:" whatever the mode.
    if (pending_ != Pending::none)
        return QStringLiteral("Password:");
    const QString &h = device_.hostname;
    switch (mode_) {
    case Mode::greeting:
        return QString();
    case Mode::user:
        return h + QLatin1Char('>');
    case Mode::admin:
        return h + QLatin1Char('#');
    case Mode::config:
        return h + QStringLiteral("/config#");
    case Mode::interface:
        return h + QStringLiteral("/config/") + interface_->name + QLatin1Char('#');
    case Mode::line:
        return h + QStringLiteral("/config/") + line_name_ + QLatin1Char('#');
    case Mode::routing:
        // The AS number follows a hyphen, as in Router/config/igrp-10#; RIP, with AS 0, shows
        // none.
        return h + QStringLiteral("/config/") + routing_name_ +
               (routing_->as_number ? QLatin1Char('-') + QString::number(routing_->as_number) : QString()) + QLatin1Char('#');
    }
    return QString();
}

QString Session::submit(const QString &line)
{
    // A pending password takes the whole line as typed, without the ASCII check or splitting into
    // words, and is cleared whether it matches or not, so a wrong admin password leaves user mode
    // in place.
    if (pending_ == Pending::admin_password) {
        pending_ = Pending::none;
        // When the secret is set, it is the only password accepted.
        const QString &want = device_.admin_secret.isEmpty() ? device_.admin_password : device_.admin_secret;
        if (line != want)
            return QStringLiteral("% Wrong password.\n");
        mode_ = Mode::admin;
        return QString();
    }
    if (pending_ == Pending::console_password) {
        pending_ = Pending::none;
        // A wrong console password returns to the greeting, with the start text shown again.
        if (line != device_.console.password)
            return QStringLiteral("% Wrong password.\n\n") + start_text();
        mode_ = Mode::user;
        return QString();
    }
    // In greeting any line, even an empty one, begins the session.
    if (mode_ == Mode::greeting) {
        if (device_.console.login && !device_.console.password.isEmpty())
            pending_ = Pending::console_password;
        else
            mode_ = Mode::user;
        return QString();
    }
    if (!plain_ascii(line))
        return QStringLiteral("% Only plain letters, digits, blanks and signs can be typed here.\n");
    const QList<Token> words = tokens(line);
    // A blank line does nothing and prints nothing.
    if (words.isEmpty())
        return QString();
    const Walk w = walk(tree(), line, words);
    if (!w.error.isEmpty())
        return w.error;
    // A walk that ends on a node without an action, such as "set" alone, is an incomplete command.
    if (w.node->run)
        return w.node->run(w.values);
    return QStringLiteral("% Incomplete command. Type ? to list what can follow.\n");
}

QString Session::help(const QString &typed) const
{
    if (pending_ != Pending::none)
        return QString();
    if (mode_ == Mode::greeting)
        return QStringLiteral("Press Enter to begin the session.\n");
    QList<Token> words = tokens(typed);
    QString partial;
    // Without a trailing blank the last word is still being typed and filters by prefix; with one,
    // every word is complete and all that can follow is listed.
    if (!words.isEmpty() && !typed.endsWith(QLatin1Char(' '))) {
        partial = words.last().text;
        words.removeLast();
    }
    const Walk w = walk(tree(), typed, words);
    if (!w.error.isEmpty())
        return w.error;
    // After <text> nothing more can follow.
    if (w.rest_taken)
        return help_line(QStringLiteral("<Enter>"), QStringLiteral("Run the command"));
    QString out;
    const Node *placeholder = nullptr;
    for (const Node &c : w.node->children) {
        if (c.placeholder())
            placeholder = &c;
        else if (c.word.startsWith(partial, Qt::CaseInsensitive))
            out += help_line(c.word, c.help);
    }
    // The placeholder is listed only when no keyword fits the typed prefix.
    if (placeholder && out.isEmpty())
        out += help_line(placeholder->word, placeholder->help);
    // <Enter> is offered only when no word is half typed and the words so far already form a
    // command.
    if (partial.isEmpty() && w.node->run)
        out += help_line(QStringLiteral("<Enter>"), QStringLiteral("Run the command"));
    if (out.isEmpty())
        return QStringLiteral("% No command here begins with \"%1\".\n").arg(partial);
    return out;
}

QString Session::complete(const QString &typed) const
{
    // Nothing to complete when a password is awaited, the line is empty or it ends in a blank; the
    // text comes back unchanged.
    if (pending_ != Pending::none || mode_ == Mode::greeting || typed.isEmpty() || typed.endsWith(QLatin1Char(' ')))
        return typed;
    QList<Token> words = tokens(typed);
    // The text is non-empty and ends in a non-blank character, so there is a last token; only the
    // words before it are walked.
    const Token last = words.takeLast();
    const Walk w = walk(tree(), typed, words);
    if (!w.error.isEmpty() || w.rest_taken)
        return typed;
    QStringList hits;
    for (const Node &c : w.node->children) {
        if (!c.placeholder() && c.word.startsWith(last.text, Qt::CaseInsensitive))
            hits << c.word;
    }
    if (hits.isEmpty())
        return typed;
    // A single match is written out in full with a blank after it, so "conf" becomes "configure ".
    if (hits.size() == 1)
        return typed.left(last.position) + hits[0] + QLatin1Char(' ');
    // Several words: as far as they agree.
    QString common = hits[0];
    // Shortens common to the start all hits share: after "set", "ad" matches admin-password and
    // admin-secret, and common becomes "admin-".
    for (const QString &h : std::as_const(hits)) {
        int n = 0;
        while (n < common.size() && n < h.size() && common[n] == h[n])
            ++n;
        common.truncate(n);
    }
    // The word is replaced only when that lengthens it, in the tree's own case; otherwise the text
    // stays as typed.
    return common.size() > last.text.size() ? typed.left(last.position) + common : typed;
}

// Runs lab lines as though typed, starting in configuration mode whatever the current mode, and
// skips blank lines and "#" lines.
QString Session::run_lab(const QStringList &lines)
{
    mode_ = Mode::config;
    QString failure;
    // Stops at the first failure, which names its line counting from 1.
    for (int n = 0; n < lines.size() && failure.isEmpty(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString out = submit(line);
        // A line fails when its output starts with "%", or when it leaves for admin or user mode.
        if (out.startsWith(QLatin1Char('%')))
            failure = QStringLiteral("line %1: %2").arg(n + 1).arg(out.trimmed());
        else if (mode_ == Mode::admin || mode_ == Mode::user)
            failure = QStringLiteral("line %1: a lab stays in configuration mode").arg(n + 1);
    }
    // Whatever happened, the session ends in greeting with no password awaited.
    mode_ = Mode::greeting;
    pending_ = Pending::none;
    return failure;
}

// ---------------------------------------------------------------------------------------------
// Configuration commands that check their values.

QString Session::set_address(Interface &i, const QString &address_text, const QString &mask_text)
{
    const auto address = parse_address(address_text);
    if (!address)
        return not_an_address(address_text);
    const auto mask = parse_address(mask_text);
    if (!mask || !is_mask(*mask))
        return QStringLiteral("% \"%1\" is not a subnet mask: ones from the left, then zeros, such as 255.255.255.0.\n")
            .arg(mask_text);
    // The first octet rules out 0, 127 and anything from 224 up.
    const quint32 first = *address >> 24;
    if (first == 0 || first == 127 || first >= 224)
        return QStringLiteral("% %1 cannot be given to an interface.\n").arg(dotted(*address));
    const int bits = prefix_length(*mask);
    if (bits <= 30) {
        const quint32 host = *address & ~*mask;
        if (host == 0)
            return QStringLiteral("% %1 is the number of its subnet, not a host address.\n").arg(dotted(*address));
        if (host == ~*mask)
            return QStringLiteral("% %1 is the broadcast address of its subnet.\n").arg(dotted(*address));
    }
    const Interface &other = (&i == &device_.e0) ? device_.s0 : device_.e0;
    if (other.has_address) {
        const quint32 both = *mask & other.mask;
        if ((*address & both) == (other.address & both))
            return QStringLiteral("% %1/%2 overlaps the subnet of %3.\n").arg(dotted(*address)).arg(bits).arg(other.name);
    }
    // Nothing is stored until every check has passed.
    i.has_address = true;
    i.address = *address;
    i.mask = *mask;
    return QString();
}

QString Session::enter_routing(Routing &r, const QString &name, const QString &as_text)
{
    int as_number = 0;
    // A null text means RIP, with no AS; a given one must be 1 to 65535 without a leading zero, so
    // "010" is refused.
    if (!as_text.isNull()) {
        bool ok = false;
        as_number = as_text.toInt(&ok);
        if (!ok || as_number < 1 || as_number > 65535 || as_text.startsWith(QLatin1Char('0')))
            return QStringLiteral("% An AS number is a whole number from 1 to 65535.\n");
        // Entering again with the same AS is allowed and keeps the networks already added.
        if (r.running && r.as_number != as_number)
            return QStringLiteral("% %1 already runs as AS %2. Stop it first: clear routing %3\n")
                .arg(name.toUpper())
                .arg(r.as_number)
                .arg(name);
    }
    r.running = true;
    // For RIP this stores AS 0, which the prompt and the show commands treat as no AS.
    r.as_number = as_number;
    routing_ = &r;
    routing_name_ = name;
    mode_ = Mode::routing;
    return QString();
}

QString Session::add_network(const QString &text)
{
    const auto network = parse_address(text);
    if (!network)
        return not_an_address(text);
    // Duplicates are refused before the limit is checked, so at most 8 distinct networks are kept.
    if (routing_->networks.contains(*network))
        return QStringLiteral("% %1 is already announced.\n").arg(dotted(*network));
    if (routing_->networks.size() >= max_networks)
        return QStringLiteral("% At most %1 networks can be announced.\n").arg(max_networks);
    routing_->networks << *network;
    return QString();
}

QString Session::clear_network(const QString &text)
{
    const auto network = parse_address(text);
    if (!network)
        return not_an_address(text);
    // removeOne removes the first match; add_network keeps each network only once.
    if (!routing_->networks.removeOne(*network))
        return QStringLiteral("% %1 is not announced.\n").arg(dotted(*network));
    return QString();
}

QString Session::set_host(const QString &name, const QString &address_text)
{
    if (!valid_name(name))
        return name_rule();
    const auto address = parse_address(address_text);
    if (!address)
        return not_an_address(address_text);
    const QString key = name.toLower();
    // The limit counts only new names; replacing an entry is always allowed, and the latest typed
    // case of the name is kept.
    if (!device_.hosts.contains(key) && device_.hosts.size() >= max_hosts)
        return QStringLiteral("% The host table is full (%1 entries).\n").arg(max_hosts);
    device_.hosts[key] = {name, *address};
    return QString();
}

// ---------------------------------------------------------------------------------------------
// Show commands.

QString Session::show_interface(const Interface &i) const
{
    QString s = QStringLiteral("%1 (%2) is %3\n")
                    .arg(i.name, i.serial ? QStringLiteral("Serial") : QStringLiteral("Ethernet"),
                         i.shut_down ? QStringLiteral("down") : QStringLiteral("up"));
    s += i.has_address ? QStringLiteral("  Address %1, mask %2 (/%3)\n").arg(dotted(i.address), dotted(i.mask)).arg(prefix_length(i.mask))
                       : QStringLiteral("  No address\n");
    if (!i.description.isEmpty())
        s += QStringLiteral("  Description: %1\n").arg(i.description);
    // Only the serial interface shows framing and clock rate.
    if (i.serial)
        s += QStringLiteral("  Framing %1, clock rate %2\n")
                 .arg(i.framing, i.clock_rate ? QString::number(i.clock_rate) : QStringLiteral("not set"));
    s += QStringLiteral("  Neighbour discovery %1\n").arg(on_off(i.discovery));
    if (i.translation != Interface::Translation::none)
        s += QStringLiteral("  Address translation: %1\n")
                 .arg(i.translation == Interface::Translation::inside ? QStringLiteral("inside") : QStringLiteral("outside"));
    return s;
}

QString Session::show_config() const
{
    const Device &d = device_;
    // The name is always listed, even when it is the default.
    QString s = QStringLiteral("set name %1\n").arg(d.hostname);
    if (!d.admin_password.isEmpty())
        s += QStringLiteral("set admin-password %1\n").arg(d.admin_password);
    // The secret appears only as its hash, after an "(encrypted)" marker.
    if (!d.admin_secret.isEmpty())
        s += QStringLiteral("set admin-secret (encrypted) %1\n").arg(hashed(d.admin_secret));
    // Framing is lower-cased to match the set framing words; discovery and up or down are always
    // listed.
    for (const Interface *i : {&d.e0, &d.s0}) {
        s += QStringLiteral("interface %1\n").arg(i->name);
        if (i->has_address)
            s += QStringLiteral("  set address %1 %2\n").arg(dotted(i->address), dotted(i->mask));
        if (!i->description.isEmpty())
            s += QStringLiteral("  set description %1\n").arg(i->description);
        if (i->serial) {
            s += QStringLiteral("  set framing %1\n").arg(i->framing.toLower());
            if (i->clock_rate)
                s += QStringLiteral("  set clock %1\n").arg(i->clock_rate);
        }
        s += QStringLiteral("  set discovery %1\n").arg(on_off(i->discovery));
        if (i->translation != Interface::Translation::none)
            s += QStringLiteral("  set translation %1\n")
                     .arg(i->translation == Interface::Translation::inside ? QStringLiteral("inside") : QStringLiteral("outside"));
        s += i->shut_down ? QStringLiteral("  down\n") : QStringLiteral("  up\n");
    }
    for (const auto &[name, l] : {std::pair{QStringLiteral("console"), &d.console}, std::pair{QStringLiteral("terminal"), &d.terminal}}) {
        s += QStringLiteral("access %1\n").arg(name);
        if (!l->password.isEmpty())
            s += QStringLiteral("  set password %1\n").arg(l->password);
        s += QStringLiteral("  set login %1\n").arg(on_off(l->login));
    }
    for (const auto &[name, r] : {std::pair{QStringLiteral("rip"), &d.rip}, std::pair{QStringLiteral("igrp"), &d.igrp},
                                  std::pair{QStringLiteral("eigrp"), &d.eigrp}}) {
        // Protocols that are not running are left out.
        if (!r->running)
            continue;
        s += QStringLiteral("routing %1%2\n").arg(name, r->as_number ? QLatin1Char(' ') + QString::number(r->as_number) : QString());
        for (quint32 n : r->networks)
            s += QStringLiteral("  add network %1\n").arg(dotted(n));
    }
    // Hosts come out in the order of their lower-case keys, each under its name as typed.
    for (const auto &[name, address] : d.hosts)
        s += QStringLiteral("set host %1 %2\n").arg(name, dotted(address));
    if (d.static_translation)
        s += QStringLiteral("set static-translation %1 %2\n")
                 .arg(dotted(d.static_translation->first), dotted(d.static_translation->second));
    return s;
}

QString Session::show_routing() const
{
    QString s;
    for (const auto &[name, r] : {std::pair{QStringLiteral("RIP"), &device_.rip}, std::pair{QStringLiteral("IGRP"), &device_.igrp},
                                  std::pair{QStringLiteral("EIGRP"), &device_.eigrp}}) {
        // Unlike show config, this lists stopped protocols too.
        if (!r->running) {
            s += QStringLiteral("%1: not running\n").arg(name);
            continue;
        }
        QStringList networks;
        for (quint32 n : r->networks)
            networks << dotted(n);
        s += QStringLiteral("%1: running%2; networks: %3\n")
                 .arg(name, r->as_number ? QStringLiteral(" as AS %1").arg(r->as_number) : QString(),
                      networks.isEmpty() ? QStringLiteral("none") : networks.join(QStringLiteral(", ")));
    }
    return s;
}

QString Session::show_hosts() const
{
    if (device_.hosts.isEmpty())
        return QStringLiteral("The host table is empty.\n");
    QString s = QStringLiteral("Host                     Address\n");
    // Names are padded to 25 columns, under the header.
    for (const auto &[name, address] : device_.hosts)
        s += name.leftJustified(25) + dotted(address) + QLatin1Char('\n');
    return s;
}

QString Session::show_translations() const
{
    // Lists the interfaces on the given side of translation, or "none".
    auto side = [this](Interface::Translation t) {
        QStringList names;
        for (const Interface *i : {&device_.e0, &device_.s0}) {
            if (i->translation == t)
                names << i->name;
        }
        return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "));
    };
    QString s = QStringLiteral("Inside interfaces: %1\nOutside interfaces: %2\n")
                    .arg(side(Interface::Translation::inside), side(Interface::Translation::outside));
    s += device_.static_translation ? QStringLiteral("Static: %1 (inside) becomes %2 (outside)\n")
                                          .arg(dotted(device_.static_translation->first), dotted(device_.static_translation->second))
                                    : QStringLiteral("No static translation.\n");
    return s;
}

QString Session::show_neighbours() const
{
    // No neighbours are simulated; only each interface's discovery switch is shown.
    return QStringLiteral("Neighbour discovery: e0 %1, s0 %2\nNo neighbours have been heard.\n")
        .arg(on_off(device_.e0.discovery), on_off(device_.s0.discovery));
}

QString Session::show_settings() const
{
    QString s;
    // Device::settings gives the values and the embedded vocabulary's report arranges them; each
    // pair is printed as key=value.
    for (const auto &[key, value] : Vocabulary::embedded().report(device_.settings()))
        s += key + QLatin1Char('=') + value + QLatin1Char('\n');
    return s;
}

} // namespace kerav::sim
