#include "Console.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>

namespace kerav::sim {

Console::Console(Session &session, QWidget *parent) : QPlainTextEdit(parent), session_(session)
{
    setObjectName(QStringLiteral("console"));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(11);
    setFont(mono);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor(0x10, 0x14, 0x18));
    colours.setColor(QPalette::Text, QColor(0xd8, 0xde, 0xe4));
    colours.setColor(QPalette::Highlight, QColor(0x3b, 0x6e, 0xa8));
    colours.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(colours);
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setMaximumBlockCount(5000);
    setCursorWidth(8);
    append(Session::start_text() + session_.prompt());
}

void Console::append(const QString &text)
{
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    c.insertText(text);
    setTextCursor(c);
    ensureCursorVisible();
}

bool Console::type_char(QChar c)
{
    // No command is near this long; a held key must not grow the line without end.
    if (input_.size() >= line_cap)
        return false;
    input_ += c;
    if (!session_.hides_input())
        append(QString(c));
    return true;
}

// A full line refused a key. At the keyboard that is said once for the line, not for every key
// that follows; a paste says it in its note at the end.
void Console::line_full(Cuts *paste_cuts)
{
    if (paste_cuts)
        paste_cuts->line_full = true;
    else if (!told_line_full_)
        tell(QStringLiteral("A command line holds at most %1 characters.").arg(line_cap));
    told_line_full_ = true;
}

// A console message on its own line; the prompt and the line being typed follow it again.
void Console::tell(const QString &message)
{
    append(QStringLiteral("\n% ") + message + QLatin1Char('\n') + session_.prompt() +
           (session_.hides_input() ? QString() : input_));
}

void Console::backspace()
{
    if (input_.isEmpty())
        return;
    input_.chop(1);
    if (session_.hides_input())
        return;
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    c.deletePreviousChar();
    setTextCursor(c);
}

void Console::replace_input(const QString &text)
{
    if (!session_.hides_input()) {
        QTextCursor c(document());
        c.movePosition(QTextCursor::End);
        c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, static_cast<int>(input_.size()));
        c.insertText(text);
        setTextCursor(c);
        ensureCursorVisible();
    }
    input_ = text;
}

void Console::ask_help()
{
    append(QStringLiteral("?\n") + session_.help(input_) + session_.prompt() + input_);
}

void Console::press_enter()
{
    const QString line = input_;
    const bool hidden = session_.hides_input();
    input_.clear();
    told_line_full_ = false;
    if (!hidden && !line.trimmed().isEmpty() && (history_.isEmpty() || history_.last() != line))
        history_ << line;
    history_pos_ = static_cast<int>(history_.size());
    append(QStringLiteral("\n"));
    const QString out = session_.submit(line);
    append(out + session_.prompt());
}

void Console::recall(int step)
{
    if (session_.hides_input() || history_.isEmpty())
        return;
    history_pos_ = qBound(0, history_pos_ + step, static_cast<int>(history_.size()));
    told_line_full_ = false;
    replace_input(history_pos_ < history_.size() ? history_[history_pos_] : QString());
}

void Console::type_text(const QString &text)
{
    type(text, nullptr);
}

namespace {

// A character as the student counts it: one code point, so a surrogate pair counts once.
bool starts_character(QChar c)
{
    return !c.isLowSurrogate();
}

} // namespace

void Console::type(QStringView text, Cuts *paste_cuts)
{
    for (QChar c : text) {
        bool taken = true;
        if (c == QLatin1Char('\n')) {
            press_enter();
        } else if (c == QLatin1Char('\r')) {
            // the first half of a CR LF line end
        } else if (c == QLatin1Char('?') && !session_.hides_input()) {
            ask_help();
        } else if (c == QLatin1Char('\t')) {
            const QString completed = session_.complete(input_);
            taken = completed.size() <= line_cap;
            if (taken)
                replace_input(completed);
            else
                line_full(paste_cuts);
        } else if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            taken = type_char(c);
            if (!taken)
                line_full(paste_cuts);
        } else {
            taken = false;
            if (paste_cuts && starts_character(c))
                paste_cuts->refused = true;
        }
        if (taken && paste_cuts)
            ++paste_cuts->typed;
    }
}

void Console::paste(const QString &text)
{
    // A paste is commands typed at once; what goes beyond any sensible list of them is dropped
    // rather than typed for minutes.
    qsizetype end = 0;
    qsizetype total = 0;
    for (qsizetype n = 0; n < text.size(); ++n) {
        if (starts_character(text[n]) && ++total == paste_cap + 1)
            end = n;
    }
    if (total <= paste_cap)
        end = text.size();
    Cuts cuts;
    type(QStringView(text).first(end), &cuts);

    // Beyond the paste cap, the rest of a full line would have been refused by the line cap all the
    // same; the paste cap cut only what a line break would have brought to a new line.
    const QStringView rest = QStringView(text).sliced(end);
    bool paste_full = !rest.isEmpty();
    if (paste_full && input_.size() >= line_cap) {
        cuts.line_full = true;
        told_line_full_ = true;
        paste_full = rest.contains(QLatin1Char('\n'));
    }
    if (!cuts.line_full && !paste_full)
        return;  // all of it typed (characters other than printable ASCII are refused silently, as typed)

    QStringList why;
    if (cuts.line_full)
        why << QStringLiteral("a command line holds at most %1 characters").arg(line_cap);
    if (paste_full)
        why << QStringLiteral("a paste types at most %1 characters").arg(paste_cap);
    if (cuts.refused)
        why << QStringLiteral("characters other than printable ASCII are refused");
    if (why.size() > 1)
        why.last().prepend(QStringLiteral("and "));
    const QString what = cuts.typed == 0 ? QStringLiteral("The paste was not typed")
                                         : QStringLiteral("Only %1 of the %2 pasted characters %3 typed")
                                               .arg(cuts.typed)
                                               .arg(total)
                                               .arg(cuts.typed == 1 ? QStringLiteral("was") : QStringLiteral("were"));
    tell(what + QStringLiteral(": ") + why.join(QStringLiteral(", ")) + QLatin1Char('.'));
}

QString Console::transcript() const
{
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void Console::keyPressEvent(QKeyEvent *e)
{
    if (e->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        paste(QApplication::clipboard()->text());
        return;
    }
    if (e->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press_enter();
        return;
    case Qt::Key_Backspace:
        backspace();
        return;
    case Qt::Key_Tab:
        type_text(QStringLiteral("\t"));
        return;
    case Qt::Key_Up:
        recall(-1);
        return;
    case Qt::Key_Down:
        recall(1);
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        QPlainTextEdit::keyPressEvent(e);
        return;
    default:
        break;
    }
    const QString text = e->text();
    if (!text.isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        type_text(text);
}

bool Console::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText();
}

void Console::insertFromMimeData(const QMimeData *source)
{
    // Pasted text (also the middle button's) is typed at the prompt, never put into old lines.
    paste(source->text());
}

void Console::inputMethodEvent(QInputMethodEvent *e)
{
    if (!e->commitString().isEmpty())
        type_text(e->commitString());
    e->accept();
}

void Console::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu menu(this);
    QAction *copy_action = menu.addAction(QStringLiteral("&Copy"), this, &QPlainTextEdit::copy);
    copy_action->setEnabled(textCursor().hasSelection());
    menu.addAction(QStringLiteral("&Paste"), this, [this] { paste(QApplication::clipboard()->text()); });
    menu.addSeparator();
    menu.addAction(QStringLiteral("Select &All"), this, &QPlainTextEdit::selectAll);
    menu.exec(e->globalPos());
}

} // namespace kerav::sim
