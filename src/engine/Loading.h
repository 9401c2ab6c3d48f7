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

    QLabel *Label1;
    QLabel *Label2;

private:
    std::unique_ptr<QWidget> window_;
};

} // namespace kerav
