#pragma once
#include "Session.h"

#include <QPlainTextEdit>
#include <QStringList>

namespace kerav::sim {

// The device's console: a terminal pane where the student types at the prompt. Everything shown
// stays in the pane, so a session can be selected and copied as a transcript. Only the line being
// typed can change; "?" asks for help, Tab completes a word, Up and Down recall earlier lines.
class Console : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Console(Session &session, QWidget *parent = nullptr);

    // Types text as the keyboard would: "?" asks for help, "\t" completes, "\n" presses Enter.
    // Only printable ASCII is typed; anything else is refused as it comes.
    void type_text(const QString &text);
    // Pastes text: typed as above, at most paste_cap characters of it (the rest is refused, and the
    // console says so).
    void paste(const QString &text);
    // The longest line the prompt takes, and the most of a paste that is typed.
    static constexpr int line_cap = 240;
    static constexpr int paste_cap = 4096;
    void press_enter();
    // The whole pane, lines ended by CR LF.
    QString transcript() const;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    void append(const QString &text);
    void type_char(QChar c);
    void ask_help();
    void backspace();
    void replace_input(const QString &text);
    void recall(int step);

    Session &session_;
    QString input_;
    QStringList history_;
    int history_pos_ = 0;
};

} // namespace kerav::sim
