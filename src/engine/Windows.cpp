#include "Windows.h"
#include "FormRegistry.h"
#include "quiz/finalscore.h"
#include "quiz/pick_a_quiz.h"

namespace kerav {

void register_windows(FormRegistry &forms)
{
    forms.add_factory(QString::fromLatin1(finalscore::name), [](Program &p) { return std::make_unique<finalscore>(p); });
    forms.add_factory(pick_a_quiz::name, [](Program &p) { return std::make_unique<pick_a_quiz>(p); });
}

} // namespace kerav
