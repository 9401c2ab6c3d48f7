#include "Windows.h"
#include "About1.h"
#include "FormRegistry.h"
#include "Loading.h"
#include "Welcome.h"

namespace kerav {

void register_windows(FormRegistry &forms)
{
    forms.add_factory(Welcome::name, [](Program &p) { return std::make_unique<Welcome>(p); });
    forms.add_factory(Loading::name, [](Program &p) { return std::make_unique<Loading>(p); });
    forms.add_factory(About1::name, [](Program &p) { return std::make_unique<About1>(p); });
}

} // namespace kerav
