#pragma once
#include "Settings.h"
#include "State.h"

#include <QString>

namespace kerav {

class Random;
class SettingsStore;

// The study screensaver's rules without its window: its settings, the question schedule, the order
// of the questions, the font table, the layout arithmetic and the end by a mouse move.
namespace study_saver {

// The delays are whole seconds from 1 up to the 16-bit range; a stored delay below 1 would blank
// the saver and counts as the default.
constexpr Integer min_delay = 1;
constexpr Integer max_delay = 32767;
constexpr Integer default_answer_delay = 3;
constexpr Integer default_correct_delay = 6;

struct Settings {
    Integer answer_delay = default_answer_delay;   // seconds before the answers show
    Integer correct_delay = default_correct_delay; // then seconds before the correct ones are marked
    Integer random_order = 0;                      // 0: table order; 1: random order
    bool operator==(const Settings &) const = default;
};

// Each stored value as the saver reads it, the default when the key is absent. A text that is not
// a number raises the type-mismatch error, a number beyond the 16-bit range the overflow error:
// the saver logs either and keeps the default.
Integer stored_delay(SettingsStore &store, const QString &key, Integer def);
Integer stored_random_order(SettingsStore &store);
// Writes "aspeed", "cspeed" and "RandQuestions" in this order, as plain numbers; true only when the
// store took every value.
bool write_settings(SettingsStore &store, const Settings &settings);
// The test and the program the study-saver launcher starts; true only when both were stored.
bool write_target(SettingsStore &store, const QString &test_id, const QString &executable);

// 1 (640 x 480), 2 (800 x 600), 3 (1024 x 768 and larger) by the sum of the sides in pixels; 0 for
// any other screen, which keeps the design font sizes.
Integer screen_class(int width_px, int height_px);
// Font size in points for a text of `length` characters (0 for 50 or fewer); 0 with screen class 0.
double font_points(Integer screen_class, int length);

// The question cycle, one tick a second.
enum class Event { None, FadeIn, ShowAnswers, MarkCorrect, FadeOut };
struct Cycle {
    Settings settings;
    // answer_delay + correct_delay + 6: two long delays together pass the 16-bit range.
    int cycle_length = 0;
    int tick = 0;
    Integer saver_question = 1;
    Integer order_position = 1;
};
struct Tick {
    bool next_question = false; // a new question is to be shown before the event
    Event event = Event::None;
};

// Sets the cycle up for a run: table order from record 1, or a random order dealt over the bank's
// count (the generator seeded from the timer first).
Cycle start_cycle(const Settings &settings, State &s, Random &random, double timer_seconds);
// One timer event: the tick grows, the question moves on after a whole cycle, and the event of the
// tick comes out.
Tick advance(Cycle &cycle, const State &s);

// Layout in twips over a screen of W x H twips.
struct Layout {
    int questnum_left = 300, questnum_top = 175;
    int question_left = 0, question_top = 175, question_width = 0;
    int answer_left = 0, answer_width = 0;
    int logo_left = 0, logo_top = 0;
};
constexpr int questnum_width = 1305;
constexpr int logo_width = 4815;
constexpr int logo_height = 1815;
Layout layout(int screen_w, int screen_h, int window_top = 0);
// The question label's width once it sits at `left`, held within the screen.
int question_width_within(int screen_w, int left, int width);
// Where the first answer starts below the question, and each further answer below the one before.
constexpr int answers_gap = 500;
constexpr int answer_gap = 300;

// The logo box moves 5 twips left per 20 ms and comes in again from the right.
int next_logo_left(int left, int logo_w, int window_w);

// The end by a mouse move: the first move only records where the pointer is; a later one that
// differs by 5 twips or more (less than a pixel) ends the saver.
struct MoveWatch {
    int last_x = 0, last_y = 0;
    bool ends(double x_twips, double y_twips);
};

} // namespace study_saver
} // namespace kerav
