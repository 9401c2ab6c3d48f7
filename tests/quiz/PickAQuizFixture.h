#pragma once
// Shared set-up of the quiz options window tests: fixture banks, a program over test doubles, and
// the start-up's work on the bank that the window's load then undoes.
#include "ErrorLogLines.h"
#include "FakePlatform.h"
#include "rules/BankLoader.h"
#include "engine/Dispatcher.h"
#include "engine/Form.h"
#include "quiz/pick_a_quiz.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

namespace kerav::test {

// A bank of count plain records dealt round-robin over the given categories.
inline BankData fixture_bank(const QString &module, const QString &id, int count, const QStringList &categories,
                             Integer use_categories)
{
    BankData b;
    b.module = module;
    b.reset = BankData::Reset::A;
    b.contact_email = b.author_email = QStringLiteral("author@example.org");
    b.test_description = QStringLiteral("Fixture bank ") + id;
    b.part_number = id;
    b.test_id = id;
    b.prod_name = b.test_title = QStringLiteral("Fixture Test ") + id;
    b.test_version = QStringLiteral("4.72");
    b.category_names = categories;
    b.use_categories = use_categories;
    b.count_text = QString::number(count);
    for (int i = 1; i <= count; ++i) {
        BankRecord r;
        r.question_text = QStringLiteral("Question %1").arg(i);
        r.explanation = QStringLiteral("Because %1.").arg(i);
        r.question_type = QStringLiteral("single_answer");
        r.answers = {QStringLiteral("Right %1").arg(i), QStringLiteral("Wrong 1"), QStringLiteral("Wrong 2"),
                     QStringLiteral("Wrong 3")};
        r.correct = {1};
        r.category = static_cast<Integer>(categories.isEmpty() ? 1 : 1 + (i - 1) % categories.size());
        b.records.push_back(r);
    }
    return b;
}

inline const QStringList fixture_categories = {QStringLiteral("Networking"), QStringLiteral("Storage"),
                                               QStringLiteral(" NETWORKING "), QStringLiteral("Security")};

// Test 41392 has 206 records in four categories; test 41507 has 224 records and no categories.
// (Named apart from the shared fixtures' register_fixture_banks(int), which some tests include too.)
inline void register_options_fixture_banks()
{
    register_bank_data(QStringLiteral("private1"),
                       fixture_bank(QStringLiteral("private1"), QStringLiteral("41392"), 206, fixture_categories, -1));
    register_bank_data(QStringLiteral("Vantor_basic1"),
                       fixture_bank(QStringLiteral("Vantor_basic1"), QStringLiteral("41507"), 224, {}, 0));
}
inline void register_fixture_banks() { register_options_fixture_banks(); }

// What every options window test case shares: a temporary current folder of its own for the files
// the window writes, with the fixture banks in place (initTestCase: QVERIFY(case_.enter())), and no
// error log left by the test before (init: case_.before_each()).
class OptionsTestCase {
public:
    bool enter() const
    {
        if (!dir_.isValid() || !QDir::setCurrent(dir_.path()))
            return false;
        register_options_fixture_banks();
        return true;
    }
    void before_each() const { QFile::remove(QStringLiteral("error.log")); }

private:
    QTemporaryDir dir_;
};

// What the start-up leaves behind: the bank loaded, its count rounded down to a multiple of four,
// records 1 to 900 numbered and dealt to Quiz A to D, a quarter of the bank per quiz.
inline void simulate_start_up(Program &p)
{
    State &s = p.state();
    s.app_dir = p.app_dir();
    select_question_bank(p);
    s.bank_question_count = static_cast<Integer>(s.bank_question_count / 4 * 4);
    for (int i = 1; i <= 900; ++i) {
        s.question_table[i].question_id = static_cast<Integer>(i);
        s.question_table[i].quiz_group = static_cast<Integer>((i - 1) % 4 + 1);
    }
    s.questions_to_ask = static_cast<Integer>(s.bank_question_count / 4);
}

// A program whose start-up has run for the command line, with the options window at hand.
struct OptionsWindowSetup {
    FakeProgram fp;
    explicit OptionsWindowSetup(const QString &command_line = QStringLiteral("41392")) : fp(command_line)
    {
        simulate_start_up(*fp);
    }
    pick_a_quiz &w() { return fp->forms().get<pick_a_quiz>(); }
    pick_a_quiz &load()
    {
        fp->forms().load(pick_a_quiz::name);
        return w();
    }
    pick_a_quiz &show()
    {
        fp->forms().show(pick_a_quiz::name);
        return w();
    }
    State &s() { return fp.s(); }
};

// The options window of the real bank of test 41392 on screen, after start-up.
struct OptionsOnScreen : OptionsWindowSetup {
    FakeProgram &p = fp;
    pick_a_quiz *options = &show();
};

// A window of the program that does nothing but be loaded, unloaded and activated.
class StandInForm : public Form {
public:
    StandInForm(Program &p, const QString &name) : Form(p, name) {}
    QWidget *widget() override { return &w_; }
    void form_load() override { ++loads; }
    void form_unload() override { ++unloads; }
    int loads = 0;
    int unloads = 0;

private:
    QWidget w_;
};

inline void add_stand_in(Program &p, const QString &name)
{
    p.forms().add_factory(name, [name](Program &prog) { return std::make_unique<StandInForm>(prog, name); });
}

inline QStringList message_texts(const FakeDialogs &d)
{
    QStringList out;
    for (const MessageCall &m : d.messages)
        out << m.text;
    return out;
}

} // namespace kerav::test
