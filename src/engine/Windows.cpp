#include "Windows.h"
#include "FormRegistry.h"
#include "quest.h"

namespace kerav {

void register_windows(FormRegistry &forms)
{
    forms.add_factory(quest::name, [](Program &p) { return std::make_unique<quest>(p); });
}

} // namespace kerav
