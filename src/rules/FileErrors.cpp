/*
 * Maps the cause of a failed file write to its runtime error; any unlisted cause gives the path
 * error.
 */
#include "FileErrors.h"

namespace kerav {

VbError write_error(files::Failure failure)
{
    switch (failure) {
    case files::Failure::DiskFull: return VbError::disk_full();
    case files::Failure::NotWritable: return VbError::permission_denied();
    default: return VbError::path_access();
    }
}

} // namespace kerav
