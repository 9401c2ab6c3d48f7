/*
 * Flattens the simulated device's configuration into a map from report key to text, which the
 * session's "show settings" passes to the vocabulary's report. Interface keys begin with the
 * interface name and routing keys with the protocol name. An absent value becomes an empty string
 * rather than a missing key: no address, no clock rate, a stopped protocol's AS number or no
 * static translation. Network and host keys exist only for the entries there are.
 */
#include "Device.h"

namespace kerav::sim {

namespace {

// Booleans are reported as the words true and false.
QString truth(bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); }

void add_interface(QMap<QString, QString> &s, const Interface &i)
{
    // Every key for this interface starts with its name and an underscore, such as e0_ip_address.
    const QString p = i.name + QLatin1Char('_');
    s[p + QStringLiteral("ip_address")] = i.has_address ? dotted(i.address) : QString();
    s[p + QStringLiteral("subnet_mask")] = i.has_address ? dotted(i.mask) : QString();
    s[p + QStringLiteral("ip_address_and_subnet_mask")] =
        i.has_address ? dotted(i.address) + QLatin1Char(' ') + dotted(i.mask) : QString();
    s[p + QStringLiteral("shutdown_state")] = truth(i.shut_down);
    s[p + QStringLiteral("description")] = i.description;
    s[p + QStringLiteral("cdp_enabled")] = truth(i.discovery);
}

void add_routing(QMap<QString, QString> &s, const QString &name, const Routing &r, bool with_as)
{
    s[name + QStringLiteral("_enabled")] = truth(r.running);
    // Only IGRP and EIGRP carry an AS number; a stopped protocol keeps the key with an empty
    // value.
    if (with_as)
        s[name + QStringLiteral("_as_number")] = r.running ? QString::number(r.as_number) : QString();
    // Networks are numbered from 1 in the order added, so the second RIP network is under
    // rip_network_2.
    for (int n = 0; n < r.networks.size(); ++n)
        s[name + QStringLiteral("_network_") + QString::number(n + 1)] = dotted(r.networks[n]);
}

} // namespace

QMap<QString, QString> Device::settings() const
{
    QMap<QString, QString> s;
    s[QStringLiteral("hostname")] = hostname;
    s[QStringLiteral("enable_password")] = admin_password;
    s[QStringLiteral("secret_password")] = admin_secret;
    s[QStringLiteral("console_password")] = console.password;
    s[QStringLiteral("vty_password")] = terminal.password;
    s[QStringLiteral("vty_login")] = truth(terminal.login);
    add_interface(s, e0);
    add_interface(s, s0);
    s[QStringLiteral("e0_nat_inside")] = truth(e0.translation == Interface::Translation::inside);
    s[QStringLiteral("s0_nat_outide")] = truth(s0.translation == Interface::Translation::outside);
    s[QStringLiteral("s0_encap")] = s0.framing;
    // A clock rate of 0 means none is set and gives an empty value.
    s[QStringLiteral("s0_clock_rate")] = s0.clock_rate ? QString::number(s0.clock_rate) : QString();
    // Inside and outside addresses are joined by an underscore.
    s[QStringLiteral("ip_nat_inside_source_static")] =
        static_translation ? dotted(static_translation->first) + QLatin1Char('_') + dotted(static_translation->second)
                           : QString();
    add_routing(s, QStringLiteral("rip"), rip, false);
    add_routing(s, QStringLiteral("igrp"), igrp, true);
    add_routing(s, QStringLiteral("eigrp"), eigrp, true);
    // Each key uses the host table's lower-case key, so one name in any case is one entry; the
    // value is the address only.
    for (auto it = hosts.cbegin(); it != hosts.cend(); ++it)
        s[QStringLiteral("host_") + it.key()] = dotted(it.value().second);
    return s;
}

} // namespace kerav::sim
