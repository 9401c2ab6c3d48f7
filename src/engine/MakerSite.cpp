/*
 * Reads the maker's addresses from the settings store (application "keravtest", section "maker").
 * Each value is trimmed, and an empty one is replaced by the built-in default.
 */
#include "MakerSite.h"
#include "Program.h"

namespace kerav {

MakerSite maker_site(Program &program)
{
    SettingsStore &st = *program.platform().settings;
    auto get = [&](const char *key, const char *def) {
        const QString v = st.get(QStringLiteral("keravtest"), QStringLiteral("maker"), QLatin1String(key), QLatin1String(def)).trimmed();
        return v.isEmpty() ? QString::fromLatin1(def) : v;
    };
    MakerSite m;
    m.web = get("web", "http://www.example.com");
    while (m.web.endsWith(QLatin1Char('/')))
        m.web.chop(1);
    m.mail_domain = get("mail_domain", "example.com");
    m.support_mail = get("support_mail", "support@example.com");
    m.webmail = get("webmail", "http://www.example.com/feedback.asp");
    m.survey = get("survey", "http://www.example.com/survey.asp");
    m.guarantee = get("guarantee", "http://www.example.com/guarantee.htm");
    return m;
}

} // namespace kerav
