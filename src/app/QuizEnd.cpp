/*
 * Ends a quiz by handing over from the test window to the results window. One skipping trap runs
 * the steps in order: save the results file, show the results window, save the history, unload the
 * test window and report what could not be saved. The report gets a retry callback that saves
 * again only the files whose earlier save did not succeed, and returns the updated record.
 */
#include "QuizEnd.h"
#include "engine/ErrorLog.h"
#include "engine/Program.h"
#include "engine/quest.h"
#include "quiz/ResultsFile.h"
#include "quiz/finalscore.h"

namespace kerav {

void show_results_window(Program &program)
{
    program.forms().unload(QString::fromLatin1(finalscore::name));
    program.forms().show(QString::fromLatin1(finalscore::name));
}

void hand_over_to_results(Program &program, bool save_files)
{
    State &s = program.state();
    FormRegistry &forms = program.forms();
    Trap t(program, QStringLiteral("end_the_test"), QStringLiteral("quest3"), Trap::Mode::Skip);
    // Each file is replaced whole: a failure leaves the previous one as it was, and is told below.
    QuizFilesSaved saved;
    t.step([&] {
        if (save_files)
            saved.results = save_results_file(s);
    });
    t.step([&] { show_results_window(program); });
    // The history is saved by the results window itself, so the window is fetched only after it
    // has been shown.
    finalscore &scores = forms.get<finalscore>();
    t.step([&] {
        if (save_files)
            saved.history = scores.save_history();
    });
    t.step([&] {
        if (forms.is_loaded(quest::name)) {
            forms.get<quest>().hide();
            forms.unload(quest::name);
        }
    });
    t.step([&] {
        // When the results window is not visible, the report gets no owner window.
        report_unsaved_results(program, scores.isVisible() ? &scores : nullptr, saved, [&] {
            if (!saved.results.ok())
                saved.results = save_results_file(s);
            if (!saved.history.ok())
                saved.history = scores.save_history();
            return saved;
        });
    });
}

} // namespace kerav
