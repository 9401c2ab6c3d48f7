#pragma once
#include "VbError.h"
#include "platform/Files.h"

namespace kerav {

// The runtime error that a failed write or removal of a file raises, by its cause: a full disk
// (61), a folder or file that may not be written (70), or any other failure of the file's path
// (75). One mapping for every kind of file, so a cause is logged with the same number wherever it
// struck.
VbError write_error(files::Failure failure);

} // namespace kerav
