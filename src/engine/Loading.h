// Loading: the "Please Wait," splash shown while start-up loads the question bank.
#pragma once
#include "Form.h"

#include <memory>

class QLabel;

namespace kerav {

// The "Please Wait," splash that start-up shows while the bank loads.
class Loading : public Form {
public:
    static inline const QString name = QStringLiteral("loading");
    explicit Loading(Program &program);
    ~Loading() override;
    QWidget *widget() override { return window_.get(); }
    // Paints the splash on the screen now, before the long work that follows. The window system
    // puts a new window up only after it answers, so this waits for that answer (briefly, and
    // handling neither input nor timers) and then paints.
    void paint_now();

    QLabel *Label1;
    QLabel *Label2;

private:
    std::unique_ptr<QWidget> window_;
};

} // namespace kerav
