#pragma once
#include "Ipv4.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>
#include <utility>

namespace kerav::sim {

using tool::dotted;
using tool::is_mask;
using tool::parse_address;
using tool::prefix_length;

struct Interface {
    Interface(const QString &interface_name, bool is_serial) : name(interface_name), serial(is_serial) {}
    QString name;      // "e0" or "s0"
    bool serial = false;
    bool has_address = false;
    quint32 address = 0;
    quint32 mask = 0;
    QString description;
    bool shut_down = true;       // a new device's interfaces start shut down
    bool discovery = true;       // neighbour discovery starts on
    enum class Translation { none, inside, outside } translation = Translation::none;
    QString framing = QStringLiteral("HDLC");  // serial only
    int clock_rate = 0;                        // serial only; 0: none set
};

struct Line {
    QString password;
    bool login = false;  // asks for the password
};

struct Routing {
    bool running = false;
    int as_number = 0;         // IGRP and EIGRP only
    QList<quint32> networks;   // in the order added
};

// The simulated device's configuration. It knows nothing of modes or commands; the session
// changes it and the settings report reads it.
struct Device {
    QString hostname = QStringLiteral("Router");
    QString admin_password;  // kept as typed
    QString admin_secret;    // kept encrypted (shown as a hash)
    Interface e0{QStringLiteral("e0"), false};
    Interface s0{QStringLiteral("s0"), true};
    Line console;
    Line terminal;
    Routing rip, igrp, eigrp;
    QMap<QString, std::pair<QString, quint32>> hosts;  // lower-case name -> (name as typed, address)
    std::optional<std::pair<quint32, quint32>> static_translation;  // inside, outside

    // Every setting under its report key, unordered (see keys.json for the order and forms).
    QMap<QString, QString> settings() const;
};

} // namespace kerav::sim
