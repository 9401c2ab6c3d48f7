/*
 * Turns the maker settings into checked addresses and builds links from them. Each getter reads a
 * trimmed setting and returns its default when the value fails a shape test. maker_page and the
 * link builders start from those results and percent-encode what they add.
 */
#include "Maker.h"
#include "Program.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace kerav {

namespace {

QString setting(Program &program, const QString &key, const QString &def)
{
    return program.platform().settings->get(maker::settings_app, maker::settings_section, key, def).trimmed();
}

// Accepts two or more dot-separated labels of letters, digits and inner hyphens, 253 characters at
// most: "kerav.example.com" passes, while "localhost" (one label) and "a-.com" (a label ending in
// a hyphen) fail.
bool is_domain(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)+$"));
    return text.size() <= 253 && re.match(text).hasMatch();
}

bool is_mailbox(const QString &text)
{
    static const QRegularExpression local(QStringLiteral("^[A-Za-z0-9._+-]+$"));
    const int at = text.indexOf(QLatin1Char('@'));
    return at > 0 && at == text.lastIndexOf(QLatin1Char('@')) && local.match(text.left(at)).hasMatch() &&
           is_domain(text.mid(at + 1));
}

// Values are handed over already encoded, so QUrlQuery keeps "&", "=", "#", "+" and "%" of a value
// as data instead of reading them as delimiters or escapes.
QUrlQuery encoded_query(const QList<QPair<QString, QString>> &items)
{
    QUrlQuery q;
    for (const auto &[key, value] : items)
        q.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(key)), QString::fromLatin1(QUrl::toPercentEncoding(value)));
    return q;
}

} // namespace

QUrl maker_web_site(Program &program)
{
    const QUrl url(setting(program, maker::key::web_site, maker::default_web_site), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only a bare origin passes: http or https, no user info, query or fragment, and a path that
    // is empty or "/".
    const bool ok = url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
                    is_domain(url.host()) && url.userInfo().isEmpty() && (url.path().isEmpty() || url.path() == QLatin1String("/")) &&
                    !url.hasQuery() && !url.hasFragment();
    QUrl site = ok ? url : QUrl(maker::default_web_site);
    site.setPath(QString());
    return site;
}

QUrl maker_page(Program &program, const QString &path)
{
    QUrl page = maker_web_site(program);
    page.setPath(path);
    return page;
}

QString maker_mail_domain(Program &program)
{
    const QString d = setting(program, maker::key::mail_domain, maker::default_mail_domain);
    return is_domain(d) ? d : maker::default_mail_domain;
}

QString maker_support_mailbox(Program &program)
{
    const QString m = setting(program, maker::key::support_mailbox, maker::default_support_mailbox);
    return is_mailbox(m) ? m : maker::default_support_mailbox;
}

QString help_file_target(Program &program)
{
    // Fully encoded, so characters such as spaces in the program folder become percent escapes in
    // the file address.
    return QUrl::fromLocalFile(program.app_dir() + maker::help_file).toString(QUrl::FullyEncoded);
}

QString mail_link(const QString &address, const QList<QPair<QString, QString>> &items)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // The address is the path: "?", "&" or "#" in it are encoded there and start nothing.
    url.setPath(address, QUrl::DecodedMode);
    // Left without a query when there are no items, so no bare "?" follows the address.
    if (!items.isEmpty())
        url.setQuery(encoded_query(items));
    return url.toString(QUrl::FullyEncoded);
}

QString page_link(const QUrl &page, const QList<QPair<QString, QString>> &items)
{
    QUrl url = page;
    url.setQuery(encoded_query(items));
    return url.toString(QUrl::FullyEncoded);
}

} // namespace kerav
