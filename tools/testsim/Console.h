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
    // Only printable ASCII is typed; anything else is refused as it comes. A key that a full line
    // refuses is told once for that line.
    void type_text(const QString &text);
    // Pastes text: typed as above, its first paste_cap characters at most. When a cap leaves some of
    // it out, the console says once, at the end, how much was typed and which cap cut it.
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
    // What a paste's typing left out, for the note at its end.
    struct Cuts {
        qsizetype typed = 0;
        bool line_full = false;  // a full line refused some of it
        bool refused = false;    // some of it was not printable ASCII
    };
    void append(const QString &text);
    void type(QStringView text, Cuts *paste_cuts);
    bool type_char(QChar c);
    void line_full(Cuts *paste_cuts);
    void tell(const QString &message);
    void ask_help();
    void backspace();
    void replace_input(const QString &text);
    void recall(int step);

    Session &session_;
    QString input_;
    QStringList history_;
    int history_pos_ = 0;
    bool told_line_full_ = false;  // this line has been told that it is full
};

} // namespace kerav::sim
