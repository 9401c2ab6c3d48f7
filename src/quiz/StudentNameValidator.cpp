#include "StudentNameValidator.h"
#include "rules/StudentName.h"

#include <algorithm>

namespace kerav {

QValidator::State StudentNameValidator::validate(QString &input, int &pos) const
{
    // The filter keeps one character for one, so its cut tells where the typed text must end.
    const qsizetype fits = student_name_for_files(input).size();
    if (fits < input.size()) {
        input.truncate(fits);
        pos = std::min(pos, static_cast<int>(fits));
    }
    return Acceptable;
}

} // namespace kerav
