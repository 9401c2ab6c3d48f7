#pragma once
#include <QValidator>

namespace kerav {

// The name box's limit: it takes a name only as long as the file names built from it can carry
// whole (a byte limit, so it holds more Latin letters than Chinese ones); a longer paste is cut.
class StudentNameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

} // namespace kerav
