/*
 * Registers each window's factory under that window's name. The factory builds the window for a
 * given program. Other code, such as the start screen, then loads, shows and unloads windows by
 * name through the registry.
 */
#include "Windows.h"
#include "About1.h"
#include "FormRegistry.h"
#include "Loading.h"
#include "Welcome.h"
#include "quiz/finalscore.h"
#include "quiz/pick_a_quiz.h"
#include "quest.h"
#include "quiz/Diagram.h"
#include "quiz/Exhibit.h"
#include "quiz/Security.h"
#include "quiz/theanswer.h"

namespace kerav {

// There are ten factories, one per window. Each one takes the program and returns the new window
// as an owned pointer.
void register_windows(FormRegistry &forms)
{
    forms.add_factory(Welcome::name, [](Program &p) { return std::make_unique<Welcome>(p); });
    forms.add_factory(Loading::name, [](Program &p) { return std::make_unique<Loading>(p); });
    forms.add_factory(About1::name, [](Program &p) { return std::make_unique<About1>(p); });
    forms.add_factory(pick_a_quiz::name, [](Program &p) { return std::make_unique<pick_a_quiz>(p); });
    // finalscore's name is a Latin-1 string, so it is made into a QString here. The other names
    // are passed as they stand.
    forms.add_factory(QString::fromLatin1(finalscore::name), [](Program &p) { return std::make_unique<finalscore>(p); });
    forms.add_factory(quest::name, [](Program &p) { return std::make_unique<quest>(p); });
    forms.add_factory(theanswer::name, [](Program &p) { return std::make_unique<theanswer>(p); });
    forms.add_factory(Diagram::name, [](Program &p) { return std::make_unique<Diagram>(p); });
    forms.add_factory(Exhibit::name, [](Program &p) { return std::make_unique<Exhibit>(p); });
    forms.add_factory(Security::name, [](Program &p) { return std::make_unique<Security>(p); });
}

} // namespace kerav
