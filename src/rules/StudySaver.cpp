/*
 * Implements the study screensaver's rules. It reads and writes its settings in the store, sizes
 * its fonts by screen, and drives its question cycle. start_cycle must run before advance: it
 * fixes the cycle length and, for random order, deals the card order that advance later walks
 * through. Layout, logo movement and MoveWatch are pure arithmetic on twips and need no State.
 */
#include "StudySaver.h"
#include "FlashCards.h"
#include "Settings.h"
#include "platform/Platform.h"

#include <cmath>
#include <cstdlib>

namespace kerav::study_saver {

Integer stored_delay(SettingsStore &store, const QString &key, Integer def)
{
    const Integer seconds = quiz_settings::integer_from_text(store.get(app, section, key, vb::cstr(def)));
    // A stored delay of 0 or less falls back to the default. For example, "-3" for aspeed gives 3.
    return seconds >= min_delay ? seconds : def;
}

Integer stored_random_order(SettingsStore &store)
{
    // Any number but 0 asks for the random order.
    return quiz_settings::integer_from_text(store.get(app, section, key::RandQuestions, QStringLiteral("0"))) != 0 ? 1 : 0;
}

bool write_settings(SettingsStore &store, const Settings &settings)
{
    // One replacement of the settings file: a save cut short leaves the old timing whole.
    return store.save_all(app, section,
                          {{key::aspeed, vb::cstr(settings.answer_delay)},
                           {key::cspeed, vb::cstr(settings.correct_delay)},
                           {key::RandQuestions, settings.random_order != 0 ? QStringLiteral("1") : QStringLiteral("0")}});
}

bool write_target(SettingsStore &store, const QString &test_id, const QString &executable)
{
    return store.save_all(app, section, {{key::which_test, test_id}, {key::where_test, executable}});
}

Integer screen_class(int width_px, int height_px)
{
    const int sum = width_px + height_px;
    // The sums of common resolutions: 640+480=1120, 800+600=1400, and 1024+768=1792, which is the
    // first sum past 1791.
    if (sum == 1120)
        return 1;
    if (sum == 1400)
        return 2;
    if (sum > 1791)
        return 3;
    return 0;
}

double font_points(Integer screen_class, int length)
{
    static const double table[4][3] = {{0, 0, 0}, {14, 12, 10}, {16, 14, 12}, {26, 24, 18}};
    if (screen_class < 1 || screen_class > 3)
        return 0;
    // Length picks the column. For example, 49 gives column 0, 100 gives 1, and 140 or more gives
    // 2; class 2 with 100 characters is 14 points.
    const int column = length < 50 ? 0 : length < 140 ? 1 : 2;
    return table[screen_class][column];
}

Cycle start_cycle(const Settings &settings, State &s, Random &random, double timer_seconds)
{
    Cycle c;
    c.settings = settings;
    c.order_position = 1;
    // With the default delays, this is 3+6+6=15.
    c.cycle_length = settings.answer_delay + settings.correct_delay + 6;
    if (settings.random_order == 0) {
        c.saver_question = 1;
    } else {
        // The deck covers the whole bank, and the run starts at the first dealt card.
        s.card_count = s.bank_question_count;
        random.randomize(timer_seconds);
        flash_cards::deal_deck(s, s.card_count, random);
        c.saver_question = s.card_order[1];
    }
    return c;
}

Tick advance(Cycle &c, const State &s)
{
    Tick t;
    ++c.tick;
    // The tick runs from 0 to cycle_length, then restarts at 0. With the default delays, a
    // question lasts 16 ticks: FadeIn at 3, ShowAnswers at 6, MarkCorrect at 12 and FadeOut at 15.
    if (c.tick > c.cycle_length) {
        c.tick = 0;
        if (c.settings.random_order == 0) {
            c.saver_question = static_cast<Integer>(c.saver_question + 1);
        } else {
            c.order_position = static_cast<Integer>(c.order_position + 1);
            if (c.order_position > s.card_count)
                c.order_position = 1;
            c.saver_question = s.card_order[c.order_position];
        }
        // Table order wraps here back to record 1 after the last bank question.
        if (c.saver_question > s.bank_question_count)
            c.saver_question = 1;
        t.next_question = true;
    }
    const Settings &d = c.settings;
    if (c.tick == 3)
        t.event = Event::FadeIn;
    else if (c.tick == d.answer_delay + 3)
        t.event = Event::ShowAnswers;
    else if (c.tick == d.answer_delay + d.correct_delay + 3)
        t.event = Event::MarkCorrect;
    else if (c.tick == c.cycle_length)
        t.event = Event::FadeOut;
    return t;
}

int question_width_within(int screen_w, int left, int width)
{
    // For example, a screen 9000 wide with left 1635 and width 8000 reaches 9635, so the width
    // becomes 9000−1735=7265.
    return left + width > screen_w ? screen_w - (left + 100) : width;
}

Layout layout(int screen_w, int screen_h, int window_top)
{
    Layout l;
    l.questnum_top = window_top + 175;
    l.questnum_left = 300;
    l.question_top = window_top + 175;
    l.question_left = l.questnum_left + questnum_width + 30;
    l.question_width = question_width_within(screen_w, l.question_left, screen_w - 1700);
    // W / 11 rounded half to even.
    const int margin = static_cast<int>(std::nearbyint(screen_w / 11.0));
    l.answer_left = margin;
    l.answer_width = screen_w - 2 * margin;
    l.logo_top = screen_h - logo_height - 30;
    l.logo_left = screen_w - logo_width - 30;
    return l;
}

int next_logo_left(int left, int logo_w, int window_w)
{
    left -= 5;
    // The logo restarts at the right edge only once it is wholly off the left side.
    return left <= -logo_w ? window_w : left;
}

bool MoveWatch::ends(double x_twips, double y_twips)
{
    // While both stored coordinates are 0, no move ends the saver. The position is only recorded.
    if ((std::abs(last_x - x_twips) >= 5 || std::abs(last_y - y_twips) >= 5) && !(last_x == 0 && last_y == 0))
        return true;
    last_x = static_cast<int>(std::nearbyint(x_twips));
    last_y = static_cast<int>(std::nearbyint(y_twips));
    return false;
}

} // namespace kerav::study_saver
