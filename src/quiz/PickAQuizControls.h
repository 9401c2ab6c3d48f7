#pragma once
#include <QCheckBox>
#include <QValidator>

namespace kerav {

// A check box that holds 0 (clear), 1 (ticked) or 2 (grayed) as the quiz options store them. A
// click ticks a clear or grayed box and clears a ticked one; only code sets the grayed state. Long
// captions may wrap onto a second line.
class VbCheckBox : public QCheckBox {
public:
    explicit VbCheckBox(const QString &caption, QWidget *parent = nullptr, bool word_wrap = false);

    int value() const;
    // Values other than 0, 1 and 2 raise "Invalid property value" and leave the box as it was.
    void set_value(int v);

protected:
    void nextCheckState() override;
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;
    QSize sizeHint() const override;

private:
    bool word_wrap_;
};

// The name box's limit: it takes a name only as long as the file names built from it can carry
// whole (a byte limit, so it holds more Latin letters than Chinese ones); a longer paste is cut.
class StudentNameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

} // namespace kerav

#include <QEvent>
#include <QObject>
#include <functional>
#include <initializer_list>
#include <vector>

namespace kerav {

// Runs a function when one of the given events reaches the watched object; the event goes on.
class EventHook : public QObject {
public:
    EventHook(QObject *watched, std::initializer_list<QEvent::Type> types, std::function<void(QEvent *)> fn);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<QEvent::Type> types_;
    std::function<void(QEvent *)> fn_;
};

} // namespace kerav
