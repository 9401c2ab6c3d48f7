#include "QuizFixture.h"
#include "rules/ExamOptionBanks.h"
#include "engine/Dispatcher.h"
#include "engine/Form.h"
#include "engine/FormRegistry.h"
#include "engine/PageHost.h"
#include "engine/quest.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include "WebViews.h"
#include <QWidget>
#include <memory>

namespace kerav::test {

void load_fixture_bank(Program &program, const BankData &bank)
{
    State &s = program.state();
    // The quiz options window reloads the bank of the command line, or for the networking test
    // loads the set of its first exam option: let it find this one.
    const QString id = test_id_from_command_line(program.command_line());
    // Each route whose test id equals the one on the command line gets the bank under its module
    // name; when nothing matches, the loop registers nothing.
    for (const BankRoute &route : bank_routes)
        if (id == QLatin1String(route.test_id))
            register_bank_data(QLatin1String(route.module), bank);
    // This runs after the route loop, so a bank that also matched a route is registered under both
    // names.
    if (bank.test_id == QLatin1String("39126"))
        register_bank_data(exam_option_module(1), bank);
    s.app_dir = program.app_dir();
    s.data_file_name = QStringLiteral("qv.dat");
    s.media_folder = s.app_dir + QStringLiteral("qv/");
    // load_bank runs before the numbering below, so the ids and groups set there replace any that
    // the bank gave records 1 to 900.
    load_bank(s, bank);
    // quiz_group cycles 1 to 4: records 1, 5 and 9 get group 1, and records 2, 6 and 10 get group
    // 2. This matches stride 4 with offset equal to the letter in QuizLayout::quiz_letter.
    for (int i = 1; i <= 900; ++i) {
        s.question_table[i].question_id = static_cast<Integer>(i);
        s.question_table[i].quiz_group = static_cast<Integer>(((i - 1) % 4) + 1);
    }
}

quest &start_quiz(Program &program, const QuizLayout &l)
{
    State &s = program.state();
    // A quiz starts from the quiz options window, which stays loaded while the quiz runs.
    if (program.forms().exists(QStringLiteral("pick_a_quiz")))
        program.forms().load(QStringLiteral("pick_a_quiz"));
    // Per-category tallies and typed answers are cleared, so a second quiz in one test starts from
    // nothing.
    for (int k = 1; k <= 100; ++k) {
        s.category_asked[k] = 0;
        s.category_right[k] = 0;
    }
    for (int i = 1; i <= 1000; ++i)
        s.question_table[i].typed_answer.clear();
    // Seeds the platform's random source from its clock's timer, so the seed comes from whatever
    // clock the platform supplies.
    program.platform().random->randomize(program.platform().clock->timer());
    s.timed_quiz = l.timed_quiz;
    s.time_limit_minutes = l.time_limit_minutes;
    s.quiz_started_at = program.platform().clock->now();
    s.student_name = l.student_name;
    s.quiz_type = l.quiz_type;
    s.quiz_stride = l.quiz_stride;
    s.quiz_offset = l.quiz_offset;
    s.questions_to_ask = l.questions_to_ask;
    s.right_count = 0;
    s.show_answer_when_right = l.show_answer_when_right;
    s.show_answer_when_wrong = l.show_answer_when_wrong;
    s.shuffle_answers = l.shuffle_answers;
    s.use_radio_buttons = l.use_radio_buttons;
    s.show_answer_count = l.show_answer_count;
    s.embed_tutor = l.embed_tutor;
    s.back_button_allowed = l.back_button_allowed;
    s.live_scoring = l.live_scoring;

    // The test window is shown before quiz_order and the records are set up, and show_quest is
    // called only after both are ready.
    program.forms().show(quest::name);

    for (int p = 1; p <= l.questions_to_ask; ++p)
        s.quiz_order[p] = static_cast<Integer>(l.order.isEmpty() ? p : l.order.value(p - 1));
    for (int i = 1; i <= 1000; ++i)
        s.missed_flags[i] = QStringLiteral("0");
    for (int p = 1; p <= l.questions_to_ask; ++p) {
        // Position to record: in Quiz B (stride 4, offset 2), quiz question 3 is record (3 - 1) *
        // 4 + 2 = 10, whose quiz_group is 2. Its missed flag is keyed by question_id, which
        // load_fixture_bank set equal to the record number.
        const int index = (s.quiz_order[p] - 1) * s.quiz_stride + s.quiz_offset;
        s.question_table[index].result = 3;
        s.missed_flags[s.question_table[index].question_id] = QStringLiteral("1");
    }
    // Index and position start at 0 so that show_quest presents the first position.
    s.current_index = 0;
    s.quiz_position = 0;
    s.right_count = 0;
    quest &window = program.forms().get<quest>();
    window.show_quest();
    // Zeroed after show_quest, so whatever count the first display left is discarded.
    s.wrong_question_count = 0;
    return window;
}

QVariant run_in_page(quest &window, const QString &script)
{
    QWebEngineView *view = web_view(window.WebBrowser1->browser());
    // Result and flag live in shared pointers copied into the callback. A callback that arrives
    // after the wait has ended therefore writes to live storage, not to this finished frame.
    auto result = std::make_shared<QVariant>();
    auto done = std::make_shared<bool>(false);
    QEventLoop loop;
    // The QPointer becomes null once the loop is destroyed, so a late callback skips quit.
    QPointer<QEventLoop> waiting(&loop);
    // Runs in the application world, which shares the page's DOM but not its script variables, so
    // the forms are reached through document.
    view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [result, done, waiting](const QVariant &v) {
        *result = v;
        *done = true;
        if (waiting)
            waiting->quit();
    });
    // The timer uses the loop as its context, so it is dropped along with the loop. On timeout the
    // function returns an empty QVariant.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    // If the callback has already run, exec is skipped, because nothing would call quit again.
    if (!*done)
        loop.exec();
    return *result;
}

void mark_answer(quest &window, int i, bool checked)
{
    // With option buttons, answer i is the radio1 input at index i - 1; otherwise it is the
    // element named ans followed by i. So i = 2 picks r[1] or ans2.
    run_in_page(window, QStringLiteral("(function(){var f=document.forms.namedItem('frm');"
                                       "var r=f.querySelectorAll('input[name=\"radio1\"]');"
                                       "var el=r.length?r[%1]:f.elements.namedItem('ans%2');"
                                       "el.checked=%3;return true;})()")
                            .arg(i - 1)
                            .arg(i)
                            .arg(checked ? QStringLiteral("true") : QStringLiteral("false")));
}

void type_answer(quest &window, const QString &text)
{
    QString quoted = text;
    // Backslashes are doubled before quotes are escaped, so it's becomes it\'s. The other order
    // would give it\\'s, which closes the script string right after the backslash.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    run_in_page(window, QStringLiteral("document.forms.namedItem('frm').elements.namedItem('txt_fill').value='%1';").arg(quoted));
}

// Button 0 is Next and button 1 is Back; both run the same click handler as a user's click.
void press_next(quest &window) { window.cmd_buttons_Click(0); }
void press_back(quest &window) { window.cmd_buttons_Click(1); }

namespace {

// A window that does nothing but stay loaded.
class StandIn : public Form {
public:
    using Form::Form;
    // The Form registry only needs a widget to hold; nothing here shows this one.
    QWidget *widget() override { return &widget_; }

private:
    QWidget widget_;
};

} // namespace

void load_stand_in(Program &program, const QString &name)
{
    // The factory captures name, so the form it builds carries the name it is registered under;
    // load then creates it.
    program.forms().add_factory(name, [name](Program &p) { return std::make_unique<StandIn>(p, name); });
    program.forms().load(name);
}

void keep_program_alive(Program &program) { load_stand_in(program, QStringLiteral("keeper")); }

} // namespace kerav::test
