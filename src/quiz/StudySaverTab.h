#pragma once
#include <QString>

namespace kerav {

class Program;
class Trap;
class pick_a_quiz;

// The quiz options window's "Kerav Study Saver" tab: the two delay spinners, Randomize Questions,
// Save Configuration and "Set as DEFAULT Screen Saver". The controls belong to the window; this
// object runs their handlers.
class StudySaverTab {
public:
    StudySaverTab(Program &program, pick_a_quiz &window);

    // Connects the tab's controls to their handlers.
    void connect_handlers();
    // At every load of the window: 3 and 6 seconds and table order, whatever was saved.
    void load(Trap &t);

    void VScroll4_change(); // seconds before the answers
    void VScroll3_change(); // seconds before the correct answers
    void cmdok_click();     // Save Configuration
    void cmdSet_click();    // Set as DEFAULT Screen Saver; also a click on the large caption

    // Where each spinner's bar rests between presses: room for a press in either direction.
    static constexpr int spinner_rest = 1000;

private:
    // A message box after the press that asked for it is over.
    void tell_after_press(const QString &text, int style);

    Program &program_;
    pick_a_quiz &w_;
};

} // namespace kerav
