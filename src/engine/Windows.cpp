#include "Windows.h"
#include "FormRegistry.h"
#include "quiz/finalscore.h"

namespace kerav {

void register_windows(FormRegistry &forms)
{
    forms.add_factory(QStringLiteral("finalscore"), [](Program &p) { return std::make_unique<finalscore>(p); });
}

} // namespace kerav
