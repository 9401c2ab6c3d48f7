#pragma once
#include <QString>

namespace kerav {

class Program;

// Addresses of the program's maker. They are settings (application "keravtest", section "maker")
// so an installation can point them elsewhere; the defaults are our own, on reserved example domains.
struct MakerSite {
    QString web;          // the maker's web site, no trailing "/"
    QString mail_domain;  // the domain of the maker's mailboxes
    QString support_mail; // the support mailbox
    QString webmail;      // the web-mail page for author feedback
    QString survey;       // the feedback survey page
    QString guarantee;    // the guarantee page
};
MakerSite maker_site(Program &program);

} // namespace kerav
