#pragma once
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
