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

void Console::type_char(QChar c)
{
    // No command is near this long; a held key must not grow the line without end.
    if (input_.size() >= line_cap)
        return;
    input_ += c;
    if (!session_.hides_input())
        append(QString(c));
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
    replace_input(history_pos_ < history_.size() ? history_[history_pos_] : QString());
}

void Console::type_text(const QString &text)
{
    for (QChar c : text) {
        if (c == QLatin1Char('\n'))
            press_enter();
        else if (c == QLatin1Char('\r'))
            continue;
        else if (c == QLatin1Char('?') && !session_.hides_input())
            ask_help();
        else if (c == QLatin1Char('\t'))
            replace_input(session_.complete(input_));
        else if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            type_char(c);
    }
}

void Console::paste(const QString &text)
{
    type_text(text.left(paste_cap));
    // A paste is commands typed at once; what goes beyond any sensible list of them is dropped
    // rather than typed for minutes.
    if (text.size() > paste_cap)
        append(QStringLiteral("\n% Only the first %1 characters of the paste were typed.\n").arg(paste_cap) + session_.prompt() +
               (session_.hides_input() ? QString() : input_));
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
