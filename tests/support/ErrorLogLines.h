#pragma once
#include "FileContents.h"

namespace kerav::test {

// The lines of the error log in the current folder; none when there is no log.
inline QStringList error_log_lines() { return lines_of(QStringLiteral("error.log")); }

} // namespace kerav::test
