/*
 * Hands targets to the desktop shell and explains failures, places windows on the screen, and sets
 * up program-wide identity and button behaviour. open_document tries the platform's shell and,
 * when it fails, shows the text built by could_not_open_message. That text comes from reading the
 * target as a URL and choosing the wording by its scheme. The screen, shell, closer and ender all
 * come from program.platform().
 */
#include "Desktop.h"
#include "ui/Twips.h"
#include "Program.h"
#include "rules/AnswerBody.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QUrl>
#include <QUrlQuery>
#include <QPushButton>
#include <QWidget>

namespace kerav {

bool open_document(Program &program, QWidget *owner, const QString &target, int show_mode)
{
    if (program.platform().shell->open(owner, target, show_mode))
        return true;
    program.msgbox(could_not_open_message(target), mb::Exclamation, QString(), owner);
    return false;
}

QString could_not_open_message(const QString &target)
{
    const QUrl url(target, QUrl::StrictMode);
    // The scheme is compared in lower case, so "MAILTO:" and "HTTP:" match as well.
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto")) {
        QString text = QStringLiteral("No mail program could be started for this message. You can write to this address yourself:\n\n") +
                       url.path(QUrl::FullyDecoded);
        const QString subject = QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded);
        if (!subject.isEmpty())
            text += QStringLiteral("\n\nSubject: ") + subject;
        return text;
    }
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return QStringLiteral("The web page could not be opened. You can copy its address into a web browser:\n\n") + target;
    // A file URL becomes its local path. Any other target is treated as a path and made absolute
    // against the current directory.
    const QString path = scheme == QLatin1String("file") ? url.toLocalFile() : QFileInfo(target).absoluteFilePath();
    return QStringLiteral("The file could not be opened. It is here:\n\n") + path;
}

void open_exhibit(Program &program, QWidget *owner, const QString &which)
{
    const State &s = program.state();
    static const QStringList numbers = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    const int n = static_cast<int>(numbers.indexOf(which)) + 1;
    if (n == 0)
        return;
    if (const auto file = media_file(s, s.current_question.exhibits[n]))
        open_document(program, owner, *file, 1);
}

void center_form(Program &program, QWidget *window, double dx, double dy)
{
    const QRect screen = program.platform().screen->geometry();
    const QRect frame = window->frameGeometry();
    // Centres on the frame size and then shifts left by dx converted to pixels. A 1920-pixel
    // screen and an 800-pixel frame give (1920 - 800) / 2 = 560 before the shift.
    const float left = (static_cast<float>(screen.width()) - frame.width()) / 2.0f - static_cast<float>(dx / twips_per_pixel);
    const float top = (static_cast<float>(screen.height()) - frame.height()) / 2.0f - static_cast<float>(dy / twips_per_pixel);
    // The screen's own origin is added so that a screen not at (0, 0) still centres correctly. The
    // cast truncates toward zero.
    window->move(screen.left() + static_cast<int>(left), screen.top() + static_cast<int>(top));
}

void unload_all_and_end(Program &program) { program.forms().unload_all_and_end(); }

void close_windows_titled(Program &program, const QString &fragment)
{
    program.platform().closer->close_titled(fragment);
}

void set_program_identity(const QString &app_dir)
{
    QApplication::setApplicationName(mb::program_title);
    QApplication::setWindowIcon(QIcon(app_dir + program_icon_file));
}

void enter_presses_focused_buttons(QWidget *window)
{
    // findChildren also finds buttons nested inside other widgets, so every button of the window
    // is covered.
    for (QPushButton *b : window->findChildren<QPushButton *>())
        b->setAutoDefault(true);
}

} // namespace kerav
