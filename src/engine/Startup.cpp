#include "Startup.h"
#include "Dispatcher.h"
#include "Program.h"

#include <cstdio>

namespace kerav {

void Main(Program &program)
{
    State &s = program.state();
    s.app_dir = program.app_dir();
    select_question_bank(program);
    // The start screen is not yet built: say so instead of showing a window that pretends.
    std::fprintf(stderr, "kerav: test %s loaded (%d questions); the start screen is not yet built.\n",
                 qPrintable(s.test_id), static_cast<int>(s.bank_question_count));
    program.platform().ender->end_now(0);
}

} // namespace kerav
