#include "Windows.h"
#include "FormRegistry.h"

namespace kerav {

void register_windows(FormRegistry &forms)
{
    (void)forms;
}

} // namespace kerav
