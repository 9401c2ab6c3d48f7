#pragma once
#include <functional>

namespace kerav {

// The commands that move a quiz (Start Quiz, Next, Back, End and Grade, the answer window's Close,
// Launch, Retake) act once per press.
//
// A command's waits for the browser drop the user's input (platform/InputWait.h); what arrives
// between them, or is still queued when the command ends, would reach the next question once the
// command is over (a second click of a double-click, a key typed while the next page loads).
// run_once drops that input too.
namespace one_press {

// Runs the command unless another quiz command is still running (a second activation is dropped:
// false). Input that arrived while it ran and is still waiting to be delivered is dropped when it
// ends; input the command itself waits for (a modal window it opens) reaches the program as usual.
bool run_once(const std::function<void()> &command);
// Whether a quiz command is running.
bool running();
// A double-click on a button is one press: the second press of it never reaches the button (it
// would press Next again on a page the student has not seen). Installed once for the application.
void treat_double_clicks_as_one_press();

} // namespace one_press
} // namespace kerav
