/*
 * Builds the explanation page for the question at current_index, reloads the answer window with
 * it, and then either shows the window modally or prints it and hides it. Every step runs under
 * one skipping trap, so a step that fails is passed over and the later steps still run. The Next
 * flag is saved before the unload and written back before the load, so the unload cannot change
 * the value this call needs.
 */
#include "AnswerWindow.h"
#include "engine/ErrorLog.h"
#include "engine/Desktop.h"
#include "engine/Program.h"
#include "quiz/theanswer.h"
#include "rules/AnswerBody.h"
#include "rules/State.h"

namespace kerav {

void show_answer(Program &program, bool from_next, AnswerDisplay display)
{
    State &s = program.state();
    FormRegistry &forms = program.forms();
    Trap t(program, QString(), QString(), Trap::Mode::Skip);
    // Unloading a window left from printing lets go of Next; the flag of this call must survive.
    const Integer next_flag = from_next ? Integer(-1) : s.answer_from_next;

    QString body;
    t.step([&] { body = build_answer_body(s); });
    t.step([&] { forms.unload(QString(theanswer::name)); });
    s.answer_from_next = next_flag;
    t.step([&] { forms.load(QString(theanswer::name)); });
    // If loading failed, the window cannot be reached through get, so nothing more is done and the
    // computed body is dropped.
    if (!forms.is_loaded(QString(theanswer::name)))
        return;
    theanswer &window = forms.get<theanswer>();
    t.step([&] { window.set_wow_explanation_html(body); });
    t.step([&] { window.show_web_link_button(find_web_link(body).has_value()); });
    t.step([&] { center_form(program, &window); });

    if (display == AnswerDisplay::Print) {
        t.step([&] { window.Command2_Click(); });
        t.step([&] { forms.hide(QString(theanswer::name)); });
        return;
    }
    t.step([&] { forms.show_modal(QString(theanswer::name)); });
    t.step([&] { forms.unload(QString(theanswer::name)); });
}

} // namespace kerav
