#pragma once
#include "rules/Settings.h"

#include <QString>
#include <QUrl>

namespace kerav {

class Program;

// The maker's addresses and the installed documents, in one place so that every window builds them
// the same way. The addresses are settings (application "kerav", section "maker") with defaults of
// our own; a value that does not have the right shape falls back to its default.
namespace maker {
inline const QString default_web_site = QStringLiteral("https://www.kerav.example.com");
inline const QString default_mail_domain = QStringLiteral("kerav.example.com");
inline const QString default_support_mailbox = QStringLiteral("support@kerav.example.com");
// Where the help lives inside the program folder (it is shipped as HTML).
inline const QString help_file = QStringLiteral("help/kerav.html");
} // namespace maker

// The maker's web site: an http or https address with a host and nothing after it.
QUrl maker_web_site(Program &program);
// A page of the maker's web site at the given absolute path ("/legal/...").
QUrl maker_page(Program &program, const QString &path);
// The domain of the maker's mailboxes.
QString maker_mail_domain(Program &program);
// The maker's support mailbox.
QString maker_support_mailbox(Program &program);

// The help file, resolved against the program folder, as a file address for the shell.
QString help_file_target(Program &program);

// A mail link to the address with the query items given; every value is percent-encoded, so no
// value can add or change a parameter.
QString mail_link(const QString &address, const QList<QPair<QString, QString>> &items);
// A web address with the query items given, encoded the same way.
QString page_link(const QUrl &page, const QList<QPair<QString, QString>> &items);

} // namespace kerav
