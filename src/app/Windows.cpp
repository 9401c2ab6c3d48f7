/*
 * Registers a factory for each named window and installs the object through which the engine's
 * test window reaches the windows defined above the engine. wire_windows registers the factories
 * first and then hands the wiring to the program. Each call on the wiring forwards to a free
 * function of the app layer, together with the same program.
 */
#include "Windows.h"
#include "AnswerWindow.h"
#include "QuizEnd.h"
#include "engine/About1.h"
#include "engine/FormRegistry.h"
#include "engine/Loading.h"
#include "engine/Program.h"
#include "engine/QuizWindows.h"
#include "engine/Welcome.h"
#include "engine/quest.h"
#include "quiz/Diagram.h"
#include "quiz/Exhibit.h"
#include "quiz/MediaViewer.h"
#include "quiz/Security.h"
#include "quiz/finalscore.h"
#include "quiz/pick_a_quiz.h"
#include "quiz/theanswer.h"

namespace kerav {

namespace {

void register_windows(FormRegistry &forms)
{
    forms.add_factory(Welcome::name, [](Program &p) { return std::make_unique<Welcome>(p); });
    forms.add_factory(Loading::name, [](Program &p) { return std::make_unique<Loading>(p); });
    forms.add_factory(About1::name, [](Program &p) { return std::make_unique<About1>(p); });
    forms.add_factory(pick_a_quiz::name, [](Program &p) { return std::make_unique<pick_a_quiz>(p); });
    forms.add_factory(QString::fromLatin1(finalscore::name), [](Program &p) { return std::make_unique<finalscore>(p); });
    forms.add_factory(quest::name, [](Program &p) { return std::make_unique<quest>(p); });
    forms.add_factory(theanswer::name, [](Program &p) { return std::make_unique<theanswer>(p); });
    forms.add_factory(Diagram::name, [](Program &p) { return std::make_unique<Diagram>(p); });
    forms.add_factory(Exhibit::name, [](Program &p) { return std::make_unique<Exhibit>(p); });
    forms.add_factory(Security::name, [](Program &p) { return std::make_unique<Security>(p); });
}

// What the test window asks of the windows above the engine.
class QuizWindowsWiring : public QuizWindows {
public:
    // Holds the program by reference. The program receives the wiring through set_quiz_windows, so
    // the reference is used only while that program is alive.
    explicit QuizWindowsWiring(Program &program) : program_(program) {}

    void show_answer(bool from_next, AnswerDisplay display) override { kerav::show_answer(program_, from_next, display); }
    void show_media(const QString &viewer, const QString &file) override
    {
        // The viewer refuses names that are not plain file names of the media folder.
        if (auto *media = dynamic_cast<MediaViewer *>(program_.forms().form(viewer)))
            media->show_media(file);
    }
    void hand_over_to_results(bool save_files) override { kerav::hand_over_to_results(program_, save_files); }
    // Only brings the results window up afresh. Unlike hand_over_to_results, it saves no file and
    // leaves the test window alone.
    void show_results() override { show_results_window(program_); }

private:
    Program &program_;
};

} // namespace

void wire_windows(Program &program)
{
    register_windows(program.forms());
    program.set_quiz_windows(std::make_unique<QuizWindowsWiring>(program));
}

} // namespace kerav
