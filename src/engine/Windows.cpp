#include "Windows.h"
#include "FormRegistry.h"
#include "quiz/Diagram.h"
#include "quiz/Exhibit.h"
#include "quiz/theanswer.h"

namespace kerav {

void register_windows(FormRegistry &forms)
{
    forms.add_factory(theanswer::name, [](Program &p) { return std::make_unique<theanswer>(p); });
    forms.add_factory(Diagram::name, [](Program &p) { return std::make_unique<Diagram>(p); });
    forms.add_factory(Exhibit::name, [](Program &p) { return std::make_unique<Exhibit>(p); });
}

} // namespace kerav
