#include "Platform.h"
#include "MessageBox.h"
#include "Modules.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <unistd.h>

namespace kerav {

namespace {

// The buttons of each style, and the answer each gives.
struct BoxButton {
    QMessageBox::StandardButton qt;
    int answer;
};
QList<BoxButton> box_buttons(int style)
{
    switch (style & 0x7) {
    case mb::OKCancel: return {{QMessageBox::Ok, mb::OK}, {QMessageBox::Cancel, mb::Cancel}};
    case mb::AbortRetryIgnore: return {{QMessageBox::Abort, mb::Abort}, {QMessageBox::Retry, mb::Retry}, {QMessageBox::Ignore, mb::Ignore}};
    case mb::YesNoCancel: return {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}, {QMessageBox::Cancel, mb::Cancel}};
    case mb::YesNo: return {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}};
    case mb::RetryCancel: return {{QMessageBox::Retry, mb::Retry}, {QMessageBox::Cancel, mb::Cancel}};
    default: return {{QMessageBox::Ok, mb::OK}};
    }
}

class QtDialogs : public Dialogs {
public:
    int message(QWidget *owner, const QString &text, int style, const QString &title) override
    {
        const std::unique_ptr<QMessageBox> box = make_message_box(owner, text, style, title);
        const QList<BoxButton> buttons = box_buttons(style);
        const int clicked = box->exec();
        for (const BoxButton &b : buttons)
            if (b.qt == clicked)
                return b.answer;
        // Closed without a button: the cancel answer where there is one, else the first button.
        for (const BoxButton &b : buttons)
            if (b.answer == mb::Cancel || b.answer == mb::No)
                return b.answer;
        return buttons.front().answer;
    }

    QString input(QWidget *owner, const QString &prompt, const QString &title, const QString &def) override
    {
        bool ok = false;
        const QString t = QInputDialog::getText(owner, title.isEmpty() ? mb::program_title : title, prompt,
                                                QLineEdit::Normal, def, &ok);
        return ok ? t : QString();
    }
};

class QtShell : public Shell {
public:
    bool open(QWidget *, const QString &target, int) override
    {
        const QUrl url(target, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                              scheme == QLatin1String("mailto") || scheme == QLatin1String("file")))
            return QDesktopServices::openUrl(url);
        // Anything else is a file name, relative to the current folder or absolute.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath()));
    }

    bool start_program(const QString &program, const QStringList &args, const QString &work_dir) override
    {
        return QProcess::startDetached(program, args, work_dir);
    }
};

// The network and the print dialog come from modules loaded on first use (Modules.h).
class QtHttp : public HttpFetcher {
public:
    explicit QtHttp(QString modules) : modules_(std::move(modules)) {}
    HttpResult fetch(const QUrl &url, int timeout_ms, qint64 max_bytes, QWidget *owner) override
    {
        QString problem;
        auto fetch = reinterpret_cast<HttpFetchFunction>(module_function(modules_, network_module_file, http_fetch_symbol, &problem));
        if (!fetch) {
            HttpResult r;
            r.error = problem;
            return r;
        }
        if (!owner)
            return fetch(url, timeout_ms, max_bytes, nullptr);
        // A wait of up to the timeout: the user sees that the program is busy and can end it. The
        // window is modal from the start, so nothing else can be done meanwhile.
        QProgressDialog wait(QStringLiteral("Waiting for %1 ...").arg(url.host()), QStringLiteral("Cancel"), 0, 0, owner);
        wait.setWindowTitle(mb::program_title);
        wait.setMinimumWidth(360); // wide enough to show its title whole
        wait.setWindowModality(Qt::ApplicationModal);
        wait.setMinimumDuration(0);
        wait.setValue(0);
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        HttpResult r = fetch(url, timeout_ms, max_bytes, &wait);
        QGuiApplication::restoreOverrideCursor();
        if (wait.wasCanceled()) {
            r = HttpResult();
            r.cancelled = true;
            r.error = QStringLiteral("cancelled");
        }
        return r;
    }

private:
    QString modules_;
};

class QtClock : public Clock {
public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
    double timer() override { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }
};

class StdRandom : public Random {
public:
    StdRandom() : gen_(std::random_device{}()) {}
    void randomize(double seed) override
    {
        std::seed_seq seq{static_cast<unsigned>(static_cast<long long>(seed * 1000.0)), static_cast<unsigned>(std::random_device{}())};
        gen_.seed(seq);
    }
    double rnd() override { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

private:
    std::mt19937_64 gen_;
};

class QtPrinting : public Printing {
public:
    explicit QtPrinting(QString modules) : modules_(std::move(modules)) {}
    bool choose_printer(QWidget *owner, QPrinter *printer) override
    {
        auto choose = reinterpret_cast<ChoosePrinterFunction>(module_function(modules_, browser_module_file, choose_printer_symbol));
        return choose && choose(owner, printer);
    }

private:
    QString modules_;
};

class QtScreen : public Screen {
public:
    QRect geometry() override
    {
        QScreen *s = QGuiApplication::primaryScreen();
        return s ? s->geometry() : QRect(0, 0, 1024, 768);
    }
    void set_cursor_visible(bool visible) override
    {
        if (visible == visible_)
            return;
        visible_ = visible;
        if (visible)
            QGuiApplication::restoreOverrideCursor();
        else
            QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    }
    void set_busy(QWidget *w, bool busy) override
    {
        if (!w)
            return;
        if (busy)
            w->setCursor(Qt::WaitCursor);
        else
            w->unsetCursor();
    }

private:
    bool visible_ = true;
};

class QtWindowCloser : public WindowCloser {
public:
    int close_titled(const QString &fragment) override
    {
        if (fragment.isEmpty())
            return 0; // would match every window
        int closed = 0;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (w->windowTitle().left(255).contains(fragment, Qt::CaseSensitive)) {
                w->close(); // delivered synchronously
                ++closed;
            }
        }
        return closed;
    }
};

class ProcessEnder : public Ender {
public:
    [[noreturn]] void end_now(int code) override
    {
        std::fflush(nullptr);
        std::_Exit(code);
    }
};

} // namespace

int title_bar_width(const QString &title)
{
    // Title bars draw the title bold, some at 12 points; the frame's icon and its three buttons
    // take up to 130 pixels beside it.
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(std::max(font.pointSizeF(), 12.0));
    return QFontMetrics(font).horizontalAdvance(title) + 130;
}

std::unique_ptr<QMessageBox> make_message_box(QWidget *owner, const QString &text, int style, const QString &title)
{
    auto box = std::make_unique<QMessageBox>(owner);
    box->setWindowTitle(title.isEmpty() ? mb::program_title : title);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    switch (style & 0x70) {
    case mb::Critical: box->setIcon(QMessageBox::Critical); break;
    case mb::Question: box->setIcon(QMessageBox::Question); break;
    case mb::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case mb::Information: box->setIcon(QMessageBox::Information); break;
    default: break;
    }
    const QList<BoxButton> buttons = box_buttons(style);
    QMessageBox::StandardButtons all;
    for (const BoxButton &b : buttons)
        all |= b.qt;
    box->setStandardButtons(all);
    const int def = (style & mb::DefaultButton3) ? 2 : (style & mb::DefaultButton2) ? 1 : 0;
    if (def < buttons.size())
        box->setDefaultButton(buttons[def].qt);
    // The text can be selected and copied (an address the desktop could not open, say).
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A box sizes itself to its text and buttons, and to its title only as Qt's own title bars
    // draw it: a short text under a longer title would show the title cut in a window manager's
    // bar. A row of that width under the buttons keeps it whole.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout()))
        grid->addItem(new QSpacerItem(title_bar_width(box->windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

Platform make_qt_platform(const QString &settings_dir, const QString &app_dir)
{
    Platform p;
    p.dialogs = std::make_unique<QtDialogs>();
    p.shell = std::make_unique<QtShell>();
    p.programs = make_qt_program_runner();
    p.settings = make_qt_settings_store(settings_dir);
    p.http = std::make_unique<QtHttp>(app_dir);
    p.clock = std::make_unique<QtClock>();
    p.random = std::make_unique<StdRandom>();
    p.printing = std::make_unique<QtPrinting>(app_dir);
    p.screen = std::make_unique<QtScreen>();
    p.closer = std::make_unique<QtWindowCloser>();
    p.ender = std::make_unique<ProcessEnder>();
    return p;
}

} // namespace kerav
