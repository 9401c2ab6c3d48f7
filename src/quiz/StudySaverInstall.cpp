/*
 * Registers the study saver on a Linux desktop and words the result. install_launcher checks that
 * the launcher is an executable file and writes an applications-menu entry for it. If the idle
 * watcher is on PATH, it also writes an autostart entry that runs the watcher with the launcher as
 * its locker. It returns an Install that records the files written, the outcome, and the watcher
 * command that the caller may start at once. install_message then turns that Install, and whether
 * the start worked, into the user's text.
 */
#include "StudySaverInstall.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace kerav::study_saver {

namespace {

// The variable counts only when it is set and absolute, so XDG_DATA_HOME="share" falls back to the
// home folder plus "/.local/share".
QString xdg_home(const char *variable, const char *fallback)
{
    const QString base = qEnvironmentVariable(variable);
    return (base.isEmpty() || !QDir::isAbsolutePath(base)) ? QDir::homePath() + QLatin1String(fallback) : base;
}

// Writes a whole file or leaves the old one; a symbolic link in its place is not followed.
bool write_file(const QString &path, const QString &text)
{
    // A symbolic link at the path refuses the write rather than replacing what it points to.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || QFileInfo(path).isSymLink())
        return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    // On a short write or a failed flush, commit is never reached and the QSaveFile discards its
    // temporary file, so the old file stays as it was.
    if (f.write(bytes) != bytes.size() || !f.flush())
        return false;
    return f.commit();
}

QString desktop_entry(const QString &name, const QString &comment, const QString &exec)
{
    // arg with three strings substitutes in one pass, so a "%2" inside the name or command is not
    // replaced again.
    return QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\nName=%1\nComment=%2\nExec=%3\nIcon=kerav\n"
                          "Terminal=false\nCategories=Education;\n")
        .arg(name, comment, exec);
}

} // namespace

Desktop desktop_from_environment()
{
    Desktop d;
    d.data_home = xdg_home("XDG_DATA_HOME", "/.local/share");
    d.config_home = xdg_home("XDG_CONFIG_HOME", "/.config");
    // Empty entries such as the one in "/usr/bin::/bin" are dropped, leaving two folders to
    // search.
    d.path = qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return d;
}

QString desktop_exec_quote(const QString &argument)
{
    QString q;
    // Inside double quotes, a backslash goes before each of " ` $ \, and the other two escapes
    // follow. For a$b the steps give a\$b, then a\\$b, then "a\\$b".
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            q += QLatin1Char('\\');
        q += c;
    }
    // A field code starts with "%": a literal one is doubled. The key's value escapes "\" once more.
    q.replace(QLatin1Char('%'), QStringLiteral("%%"));
    q.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString shell_quote(const QString &argument)
{
    // Each ' becomes '\'' (close, escaped quote, reopen), so it's becomes 'it'\''s'.
    return QLatin1Char('\'') + QString(argument).replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}

Install install_launcher(const QString &app_dir, const Desktop &desktop)
{
    Install r;
    r.launcher = app_dir + launcher_file;
    const QFileInfo launcher(r.launcher);
    // Nothing is written when the launcher is missing, is a folder or cannot be executed.
    if (!launcher.isFile() || !launcher.isExecutable()) {
        r.outcome = Install::Outcome::NoLauncher;
        return r;
    }

    const QString menu_entry = desktop.data_home + QStringLiteral("/applications/kerav-study-saver.desktop");
    // A failed menu entry is not fatal; it only stays out of written.
    if (write_file(menu_entry, desktop_entry(QStringLiteral("Kerav Study Saver"),
                                             QStringLiteral("The study screensaver of Kerav Practice Tests"),
                                             desktop_exec_quote(r.launcher))))
        r.written << menu_entry;

    const QString watcher = QStandardPaths::findExecutable(idle_watcher, desktop.path);
    if (!watcher.isEmpty()) {
        // The launcher is shell-quoted as a single argument, then every word is desktop-quoted for
        // Exec. For example, /opt/k/kerav_study_saver ends up as "'/opt/k/kerav_study_saver'".
        r.watcher_args = {QStringLiteral("-time"), QString::number(idle_minutes), QStringLiteral("-locker"),
                          shell_quote(r.launcher)};
        QStringList exec = {desktop_exec_quote(watcher)};
        for (const QString &a : r.watcher_args)
            exec << desktop_exec_quote(a);
        const QString autostart = desktop.config_home + QStringLiteral("/autostart/kerav-study-saver.desktop");
        if (write_file(autostart, desktop_entry(QStringLiteral("Kerav Study Saver"),
                                                QStringLiteral("Starts the Kerav Study Saver when the desktop is idle"),
                                                exec.join(QLatin1Char(' '))))) {
            r.written << autostart;
            r.watcher = watcher;
            r.outcome = Install::Outcome::ScreenSaver;
            return r;
        }
        // Without its autostart entry the watcher is not to be started, so no arguments are left
        // behind.
        r.watcher_args.clear();
    }
    // A found watcher whose entry could not be written still ends here, as MenuOnly or Nothing
    // depending on the menu entry.
    r.outcome = r.written.isEmpty() ? Install::Outcome::Nothing : Install::Outcome::MenuOnly;
    return r;
}

QString install_message(const Install &install, bool watcher_started)
{
    const QString by_hand = QStringLiteral("\n\nTo start it by hand, run:\n") + install.launcher;
    switch (install.outcome) {
    case Install::Outcome::ScreenSaver:
        // watcher_started changes only the ScreenSaver wording: now and at every login, or from
        // the next login.
        if (watcher_started)
            return QStringLiteral("The Kerav Study Saver is now your screen saver: it starts after %1 minutes without "
                                  "keyboard or mouse input, from now on and at every login.")
                       .arg(idle_minutes) + by_hand;
        return QStringLiteral("The Kerav Study Saver will be your screen saver from your next login on (%1 could not be "
                              "started now): it starts after %2 minutes without keyboard or mouse input.")
                   .arg(idle_watcher)
                   .arg(idle_minutes) + by_hand;
    case Install::Outcome::MenuOnly:
        return QStringLiteral("No screen saver service that can run the Kerav Study Saver was found on this desktop "
                              "(it needs %1), so it could not be made your screen saver. It has been added to your "
                              "applications menu as \"Kerav Study Saver\".")
                   .arg(idle_watcher) + by_hand;
    case Install::Outcome::Nothing:
        return QStringLiteral("No screen saver service that can run the Kerav Study Saver was found on this desktop "
                              "(it needs %1), and it could not be added to your applications menu either.")
                   .arg(idle_watcher) + by_hand;
    // NoLauncher leaves the switch and gets the message below, which names the launcher path it
    // looked for.
    case Install::Outcome::NoLauncher:
        break;
    }
    return QStringLiteral("The study saver launcher is missing from the program folder (%1), so the study saver could "
                          "not be set up. Please reinstall the program.")
        .arg(install.launcher);
}

} // namespace kerav::study_saver
