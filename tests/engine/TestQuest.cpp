#include "ErrorLogLines.h"
#include "FakePlatform.h"
#include "FileContents.h"
#include "FixtureBanks.h"
#include "ProgramTexts.h"
#include "QuizFixture.h"
#include "TempFolder.h"
#include "engine/ErrorLog.h"
#include "ui/Twips.h"
#include "engine/PageHost.h"
#include "engine/quest.h"
#include "quiz/MediaViewer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include "WebViews.h"
#include <QTimer>
#include <QtTest>

using namespace kerav;
using namespace kerav::test;

namespace {

// A small bank: every record asks one question with four answers, answer 1 right, except
//   record 2: check boxes, answers 1 and 3 right;
//   record 3: fill-in, "ROUTER" or "Switch<en dash>Hub";
//   record 4: a clue, exhibits (text, picture, text) and diagrams (picture, "1900", picture);
//   record 5: a drag-and-drop exercise;
//   record 6: a simulator exercise with a clue and two expected device settings.
BankData quiz_bank()
{
    BankData b = fixture_bank(QStringLiteral("private1"), BankData::Reset::A, 24, 4);
    b.records[1].question_type = QStringLiteral("multi_answer");
    b.records[1].correct = {1, 3};
    b.records[2].question_type = QStringLiteral("fill_in_the_blank");
    b.records[2].answers = QStringList{QStringLiteral("ROUTER"), QStringLiteral("Switch\u2013Hub"), QString(), QString(), QString(), QString()};
    b.records[3].clue = QStringLiteral("Think of the third layer.");
    b.records[3].exhibits = QStringList{QStringLiteral("notes.TXT"), QStringLiteral("picture.gif"), QStringLiteral("more.txt")};
    b.records[3].diagrams = QStringList{QStringLiteral("net.gif"), QStringLiteral("1900"), QStringLiteral("other.gif")};
    b.records[4].diagrams = QStringList{QStringLiteral("xxxdnd")};
    b.records[5].diagrams = QStringList{QStringLiteral("xxsim")};
    b.records[5].clue = QStringLiteral("Router>enable");
    b.records[5].answers = QStringList{QStringLiteral("[hostname]R1"), QStringLiteral("clock rate = 64000"), QString(), QString(), QString(), QString()};
    return b;
}

QString settings_value(FakeProgram &p, const char *section, const char *key)
{
    return p.settings->values.value(FakeSettings::path(QStringLiteral("keravtest"), QLatin1String(section), QLatin1String(key)));
}

QString page_text(quest &w) { return run_in_page(w, QStringLiteral("document.body ? document.body.innerText : ''")).toString(); }

// The answers' texts in page order.
QStringList page_answers(quest &w)
{
    return run_in_page(w, QStringLiteral("Array.prototype.map.call(document.querySelectorAll('input[name=\"radio1\"], input[type=checkbox]'),"
                                         "function(e){return e.nextSibling ? e.nextSibling.textContent : '';})"))
        .toStringList();
}

QList<bool> page_marks(quest &w)
{
    QList<bool> marks;
    for (const QVariant &v : run_in_page(w, QStringLiteral("Array.prototype.map.call(document.querySelectorAll('input[name=\"radio1\"], "
                                                           "input[type=checkbox]'), function(e){return e.checked;})"))
                                 .toList())
        marks << v.toBool();
    return marks;
}

bool shown(QWidget *w) { return !w->isHidden(); }

struct Quiz {
    FakeProgram p;
    Quiz(const BankData &bank = quiz_bank())
    {
        keep_program_alive(*p);
        load_fixture_bank(*p, bank);
    }
    State &s() { return p.s(); }
    quest &window() { return p->forms().get<quest>(); }
    quest &start(const QuizLayout &l = QuizLayout()) { return start_quiz(*p, l); }
};

// Every command of the test window's menus, by its action's object name, with its handler.
const std::vector<std::pair<QString, std::function<void(quest &)>>> &menu_commands()
{
    using H = std::function<void(quest &)>;
    static const std::vector<std::pair<QString, H>> commands = [] {
        std::vector<std::pair<QString, H>> c = {
            {"menu_printquestion", [](quest &w) { w.menu_printquestion_Click(); }},
            {"menu_quittest", [](quest &w) { w.menu_quittest_Click(); }},
            {"menu_exit", [](quest &w) { w.menu_exit_Click(); }},
            {"menufont_1", [](quest &w) { w.menufont_Click(1); }},
            {"menufont_2", [](quest &w) { w.menufont_Click(2); }},
            {"mnuSavefont", [](quest &w) { w.mnuSavefont_Click(); }},
            {"menu_showwrong", [](quest &w) { w.menu_showwrong_Click(); }},
            {"menu_showright", [](quest &w) { w.menu_showright_Click(); }},
            {"menu_shownumanswer", [](quest &w) { w.menu_shownumanswer_Click(); }},
            {"menu_backbutton", [](quest &w) { w.menu_backbutton_Click(); }},
            {"mnuEmbed", [](quest &w) { w.mnuEmbed_Click(); }},
            {"mnu_answer_at_top", [](quest &w) { w.mnu_answer_at_top_Click(); }},
            {"mnu_answer_at_bottom", [](quest &w) { w.mnu_answer_at_bottom_Click(); }},
            {"mnu_outlookexpress", [](quest &w) { w.mnu_outlookexpress_Click(); }},
            {"mnu_webmail", [](quest &w) { w.mnu_webmail_Click(); }},
            {"mnu_changeemailadd", [](quest &w) { w.mnu_changeemailadd_Click(); }},
            {"menu_contents", [](quest &w) { w.menu_contents_Click(); }},
            {"menu_about", [](quest &w) { w.menu_about_Click(); }},
        };
        for (int i = 1; i < static_cast<int>(quest::size_table.size()); ++i)
            c.push_back({QStringLiteral("menusize_%1").arg(i), [i](quest &w) { w.menusize_Click(i); }});
        return c;
    }();
    return commands;
}

// What a command leaves behind that a student or the next run could see: settings, messages and
// prompts, targets opened, print dialogs, check marks, the bottom buttons, the windows loaded, the
// page's font and the quiz position, and whether the program ended.
QStringList trace(Quiz &q, quest &w)
{
    QStringList t;
    for (auto it = q.p.settings->values.cbegin(); it != q.p.settings->values.cend(); ++it)
        t << QStringLiteral("setting ") + it.key() + QLatin1Char('=') + it.value();
    for (const MessageCall &m : q.p.dialogs->messages)
        t << QStringLiteral("message ") + m.text;
    for (const QString &prompt : q.p.dialogs->input_prompts)
        t << QStringLiteral("prompt ") + prompt;
    for (const QString &target : q.p.shell->opened)
        t << QStringLiteral("opened ") + target;
    t << QStringLiteral("print dialogs %1").arg(q.p.printing->dialogs_shown);
    for (QAction *a : w.findChildren<QAction *>())
        if (a->isCheckable())
            t << a->objectName() + (a->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" clear"));
    for (QPushButton *b : w.cmd_buttons)
        t << b->text() + (shown(b) ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
    for (const char *name : {"quest", "finalscore", "theanswer", "About1", "pick_a_quiz"})
        t << QLatin1String(name) + (q.p->forms().is_loaded(QLatin1String(name)) ? QStringLiteral(" loaded") : QStringLiteral(" unloaded"));
    t << QStringLiteral("font ") + q.s().html_font_name + QLatin1Char(' ') + vb::cstr(q.s().html_font_size);
    t << QStringLiteral("position ") + vb::cstr(q.s().quiz_position);
    t << QStringLiteral("ends %1").arg(q.p.ender->ends);
    return t;
}

} // namespace

class TestQuest : public QObject {
    Q_OBJECT
    QTemporaryDir folder_;

private slots:
    void initTestCase()
    {
        // error.log and the exchange files go to the current folder.
        QVERIFY(folder_.isValid());
        QVERIFY(QDir::setCurrent(folder_.path()));
    }
    void init() { QFile::remove(QStringLiteral("error.log")); }

    void quiz_without_a_test_id_writes_nothing()
    {
        // A quiz of no questions whose bank never set a test id ends on the results window: the two
        // steps that would divide by nothing are logged and skipped, and there are no files,
        // counters or history under an empty name.
        TempCurrentFolder here;
        Quiz q(fixture_bank(QStringLiteral("private1"), BankData::Reset::A, 8, 2, QString()));
        QuizLayout l;
        l.questions_to_ask = 0;
        q.start(l);
        QCOMPARE(q.s().test_id, QString());
        QVERIFY(q.p->forms().is_loaded(QStringLiteral("finalscore")));
        QStringList written = QDir().entryList(QDir::Files | QDir::Hidden);
        written.removeAll(QStringLiteral("testing.log")); // the results window's dump, named as always
        written.removeAll(QStringLiteral("error.log"));
        QVERIFY2(written.isEmpty(), qPrintable(written.join(QLatin1Char(' '))));
        const QStringList log = error_log_lines();
        QCOMPARE(log.size(), 2);
        for (const QString &line : log)
            QVERIFY2(line.endsWith(says::results_window_overflow), qPrintable(line));
        QCOMPARE(q.p.settings->get("kerav", QString(), "num_times", "unset"), QStringLiteral("unset"));
    }

    void frame_at_load()
    {
        Quiz q;
        q.p->forms().load(quest::name);
        quest &w = q.window();
        QCOMPARE(w.objectName(), QStringLiteral("quest"));
        QVERIFY(!w.mnuBack->isVisible());
        // The menus answer to their access keys only: a shortcut would take a key from the page.
        for (QAction *a : w.findChildren<QAction *>())
            QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->text()));
        QVERIFY(w.Timer1.isActive());
        QCOMPARE(w.Timer1.interval(), 2000);
        QVERIFY(!shown(w.cmdtutor) && !shown(w.Gauge1) && shown(w.the_gauge));
        QVERIFY(w.mnu_answer_at_top->isChecked() && !w.mnu_answer_at_bottom->isChecked());
        // Status line: the engine notice, then the quiz and the product.
        QVERIFY(w.whatdoin->text().endsWith(QStringLiteral("   -Quiz -   Fixture Test private1 v4.72")));
        QCOMPARE(q.s().answer_labels[2], QStringLiteral("B.\t"));

        // The unload ends the timer with the window.
        q.p->forms().unload(quest::name);
        QVERIFY(!w.Timer1.isActive());
    }

    // Every caption of the score panel shows whole inside the panel: "SCORE:" with its colon,
    // "QUEST #" and the rest, in the panel's font as the screen draws it.
    void score_panel_captions_show_whole()
    {
        Quiz q;
        QuizLayout l;
        l.live_scoring = 1;
        quest &w = q.start(l);
        for (QLabel *label : {w.Label3, w.Percent_Right, w.Label2, w.score, w.Label4, w.qid, w.question_number}) {
            const QRect inside = label->contentsRect();
            const QRect text = label->fontMetrics().boundingRect(inside, int(label->alignment()), label->text());
            QVERIFY2(inside.contains(text) || label->text().isEmpty(), qPrintable(label->objectName() + ": " + label->text()));
            QVERIFY2(w.Frame1->rect().contains(label->geometry()), qPrintable(label->objectName()));
        }
    }

    // Each menu command, chosen from the menu, does what its handler does: triggered in one quiz and
    // called directly in another, it leaves the same trace, and the trace shows that it did something.
    // Commands wired to the wrong handler, or to none, fail here.
    void menu_commands_reach_their_handlers_data()
    {
        QTest::addColumn<int>("command");
        const auto &commands = menu_commands();
        for (int i = 0; i < static_cast<int>(commands.size()); ++i)
            QTest::newRow(qPrintable(commands[i].first)) << i;
    }

    void menu_commands_reach_their_handlers()
    {
        QFETCH(int, command);
        const auto &[object, handler] = menu_commands()[command];
        QStringList before;
        auto run = [&](const std::function<void(quest &)> &command) {
            Quiz q;
            QuizLayout l;
            l.questions_to_ask = 3;
            quest &w = q.start(l);
            q.p.dialogs->messages.clear();
            q.p.dialogs->answers = {mb::No};                                  // Exit: stay
            q.p.dialogs->input_answers = {QStringLiteral("student@example.com")}; // mail address
            before = trace(q, w);
            // A modal window the command opens is recorded and closed, so the command returns.
            QStringList modal;
            QTimer close_modal;
            QObject::connect(&close_modal, &QTimer::timeout, [&] {
                for (const char *name : {"About1", "theanswer"})
                    if (q.p->forms().is_loaded(QLatin1String(name)) && q.p->forms().form(QLatin1String(name))->widget()->isVisible()) {
                        modal << QLatin1String(name);
                        q.p->forms().unload(QLatin1String(name));
                    }
            });
            close_modal.start(10);
            command(w);
            return trace(q, w) + modal;
        };
        const QStringList from_menu = run([&](quest &w) {
            QAction *a = w.findChild<QAction *>(object);
            QVERIFY2(a, qPrintable(object));
            a->trigger();
        });
        const QStringList direct = run(handler);
        QCOMPARE(from_menu, direct);
        QVERIFY2(direct != before, qPrintable(object + QStringLiteral(" did nothing")));
    }

    void load_reads_font_and_mail_settings_data()
    {
        QTest::addColumn<QString>("savedfont");
        QTest::addColumn<QString>("savedfontname");
        QTest::addColumn<QString>("mailtype");
        QTest::addColumn<int>("font_size");
        QTest::addColumn<int>("size_item");   // 0: none checked
        QTest::addColumn<QString>("font_name");
        QTest::addColumn<int>("font_item");
        QTest::addColumn<QString>("stored_name"); // savedfontname afterwards, "" when never written
        QTest::addColumn<QString>("mail_checks"); // "O", "W" or ""
        QTest::addColumn<bool>("logged");
        QTest::newRow("defaults") << "" << "" << "" << 12 << 3 << "Times New Roman" << 1 << "" << "O" << false;
        QTest::newRow("size 20, Arial, web") << "20" << "Arial" << "web" << 20 << 6 << "Arial" << 2 << "Arial" << "W" << false;
        QTest::newRow("size 16 checks nothing") << "16" << "Arial" << "outlook" << 16 << 0 << "Arial" << 2 << "Arial" << "O" << false;
        QTest::newRow("font name in other case") << "12" << "arial" << "Outlook" << 12 << 3 << "Times New Roman" << 1 << "Times New Roman" << "" << false;
        QTest::newRow("size not a number") << "big" << "Times New Roman" << "web" << 7 << 0 << "Times New Roman" << 1 << "Times New Roman" << "W" << true;
        QTest::newRow("size beyond any page") << "30000" << "Times New Roman" << "web" << 7 << 0 << "Times New Roman" << 1 << "Times New Roman" << "W" << true;
    }
    void load_reads_font_and_mail_settings()
    {
        QFETCH(QString, savedfont);
        QFETCH(QString, savedfontname);
        QFETCH(QString, mailtype);
        QFETCH(int, font_size);
        QFETCH(int, size_item);
        QFETCH(QString, font_name);
        QFETCH(int, font_item);
        QFETCH(QString, stored_name);
        QFETCH(QString, mail_checks);
        QFETCH(bool, logged);
        Quiz q;
        auto set = [&](const char *key, const QString &v) {
            if (!v.isEmpty())
                q.p.settings->save(QStringLiteral("keravtest"), QStringLiteral("stuff"), QLatin1String(key), v);
        };
        set("savedfont", savedfont);
        set("savedfontname", savedfontname);
        set("mailtype", mailtype);
        q.s().html_font_size = 7;
        q.s().retake_quiz_type = 3;
        q.s().show_answer_when_wrong = 1;
        q.s().back_button_allowed = -1; // only 1 checks the item
        q.p->forms().load(quest::name);
        quest &w = q.window();

        QCOMPARE(int(q.s().html_font_size), font_size);
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(w.menusize[i]->isChecked(), i == size_item);
        QCOMPARE(q.s().html_font_name, font_name);
        QCOMPARE(w.menufont[1]->isChecked(), font_item == 1);
        QCOMPARE(w.menufont[2]->isChecked(), font_item == 2);
        QCOMPARE(settings_value(q.p, "stuff", "savedfontname"), stored_name);
        QCOMPARE(w.mnu_outlookexpress->isChecked(), mail_checks == QLatin1String("O"));
        QCOMPARE(w.mnu_webmail->isChecked(), mail_checks == QLatin1String("W"));
        QCOMPARE(q.s().mail_type, mailtype.isEmpty() ? QStringLiteral("outlook") : mailtype);
        QCOMPARE(q.s().retake_quiz_type, Integer(0));
        QVERIFY(w.menu_showwrong->isChecked() && !w.menu_showright->isChecked() && !w.menu_backbutton->isChecked());
        const QStringList lines = error_log_lines();
        QCOMPARE(lines.size(), logged ? 1 : 0);
        if (logged)
            QVERIFY(lines[0].contains(QStringLiteral(" - quest form Load() - quest313 - Type mismatch - ")));
    }

    void menus_write_settings()
    {
        Quiz q;
        quest &w = q.start();
        q.s().show_answer_when_wrong = 0;

        w.menusize_Click(6);
        QCOMPARE(settings_value(q.p, "stuff", "savedfont"), QStringLiteral("20"));
        QCOMPARE(q.s().html_font_size, Integer(20));
        QVERIFY(w.menusize[6]->isChecked() && !w.menusize[3]->isChecked());
        w.menufont_Click(2);
        QCOMPARE(settings_value(q.p, "stuff", "savedfontname"), QStringLiteral("Arial"));
        QVERIFY(w.menufont[2]->isChecked() && !w.menufont[1]->isChecked());
        QCOMPARE(q.s().quiz_position, Integer(1)); // the same question again

        q.s().html_font_size = 14;
        w.mnuSavefont_Click();
        QCOMPARE(settings_value(q.p, "stuff", "savedfont"), QStringLiteral("14"));

        w.mnu_answer_at_bottom_Click();
        QCOMPARE(settings_value(q.p, "stuff", "putanswer"), QStringLiteral("bottom"));
        QCOMPARE(q.s().answer_position, QStringLiteral("bottom"));
        QVERIFY(w.mnu_answer_at_bottom->isChecked() && !w.mnu_answer_at_top->isChecked());
        w.mnu_answer_at_top_Click();
        QCOMPARE(settings_value(q.p, "stuff", "putanswer"), QStringLiteral("top"));
        QCOMPARE(q.s().answer_position, QStringLiteral("top"));

        // Web mail with no address asks until one is typed; Cancel gives "".
        q.p.dialogs->input_answers = {QString(), QString(), QStringLiteral("me@example.org")};
        w.mnu_webmail_Click();
        QCOMPARE(q.p.dialogs->input_prompts.size(), 3);
        QCOMPARE(q.p.dialogs->input_prompts[0], says::enter_your_email);
        QCOMPARE(settings_value(q.p, "order", "email"), QStringLiteral("me@example.org"));
        QCOMPARE(settings_value(q.p, "stuff", "mailtype"), QStringLiteral("web"));
        QCOMPARE(q.s().mail_type, QStringLiteral("web"));
        QVERIFY(w.mnu_webmail->isChecked() && !w.mnu_outlookexpress->isChecked());
        // With an address stored it asks nothing.
        w.mnu_webmail_Click();
        QCOMPARE(q.p.dialogs->input_prompts.size(), 3);
        // Change Email Address: Cancel keeps the address, a new one replaces it.
        q.p.dialogs->input_answers = {QString()};
        w.mnu_changeemailadd_Click();
        QCOMPARE(settings_value(q.p, "order", "email"), QStringLiteral("me@example.org"));
        q.p.dialogs->input_answers = {QStringLiteral("new@example.org")};
        w.mnu_changeemailadd_Click();
        QCOMPARE(settings_value(q.p, "order", "email"), QStringLiteral("new@example.org"));
        w.mnu_outlookexpress_Click();
        QCOMPARE(settings_value(q.p, "stuff", "mailtype"), QStringLiteral("outlook"));
        QCOMPARE(q.s().mail_type, QStringLiteral("outlook"));

        // The option items change the running values only.
        const int stored = q.p.settings->values.size();
        w.menu_showwrong_Click();
        QCOMPARE(q.s().show_answer_when_wrong, Integer(1));
        QVERIFY(w.menu_showwrong->isChecked());
        w.menu_showright_Click();
        w.menu_showright_Click();
        QCOMPARE(q.s().show_answer_when_right, Integer(0));
        QVERIFY(!w.menu_showright->isChecked());
        w.menu_shownumanswer_Click();
        QCOMPARE(q.s().show_answer_count, Integer(0));
        w.mnuEmbed_Click();
        QCOMPARE(q.s().embed_tutor, Integer(1));
        QVERIFY(w.mnuEmbed->isChecked());
        w.menu_backbutton_Click();
        QCOMPARE(q.s().back_button_allowed, Integer(0));
        QVERIFY(!shown(w.cmd_buttons[1]) && !w.menu_backbutton->isChecked());
        w.menu_backbutton_Click();
        QVERIFY(shown(w.cmd_buttons[1]) && w.menu_backbutton->isChecked());
        QCOMPARE(q.p.settings->values.size(), stored);

        // A menu item triggered from the menu bar behaves as the handler called directly.
        w.menu_showwrong->trigger();
        QCOMPARE(q.s().show_answer_when_wrong, Integer(0));
        QVERIFY(!w.menu_showwrong->isChecked());
    }

    void exit_program()
    {
        Quiz q;
        quest &w = q.start();
        q.p.dialogs->answers = {mb::No};
        w.menu_exit_Click();
        QCOMPARE(q.p.ender->ends, 0);
        QCOMPARE(q.p.dialogs->messages.last().text, says::exit_the_program);
        QCOMPARE(q.p.dialogs->messages.last().title, says::exit_title);
        QCOMPARE(q.p.dialogs->messages.last().style & 7, int(mb::YesNo));
        const auto before = q.p.settings->values;
        q.p.dialogs->answers = {mb::Yes};
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, w.menu_exit_Click());
        QCOMPARE(q.p.ender->ends, 1);
        QVERIFY(q.p->forms().is_loaded(quest::name)); // no unload handler ran
        QCOMPARE(q.p.settings->values, before);
    }

    void quiz_from_first_question_to_the_end()
    {
        Quiz q;
        QuizLayout l;
        l.questions_to_ask = 4;
        l.quiz_type = 6;
        quest &w = q.start(l);
        QCOMPARE(w.windowTitle(), QStringLiteral("Kerav Practice Test for Fixture Test private1 - Question  1 of 4"));
        QCOMPARE(w.question_number->text(), QStringLiteral(" 1"));
        QCOMPARE(w.qid->text(), QStringLiteral(" 1"));
        QCOMPARE(q.s().question_kind, QStringLiteral("Radio_Button"));
        QVERIFY(page_text(w).contains(QStringLiteral("Question 1 of private1")));
        QVERIFY(!w.cmd_buttons[0]->hasFocus() || w.cmd_buttons[0]->isEnabled());

        // 1: the right option.
        mark_answer(w, 1);
        press_next(w);
        QCOMPARE(q.s().question_table[1].result, Integer(1));
        QCOMPARE(q.s().given_answers[1], QStringLiteral(" A"));
        QCOMPARE(q.s().missed_flags[1], QStringLiteral("0"));
        QCOMPARE(w.score->text(), QStringLiteral(" 1/ 1"));
        QCOMPARE(w.Percent_Right->text(), QStringLiteral(" 100%"));
        QCOMPARE(w.gauge_height_twips(), 0.0f); // all right: no red
        QCOMPARE(w.whatdoin->text(), QStringLiteral("Quiz       Fixture Test private1 v4.72"));

        // 2: check boxes, answers 1 and 3 right; only 1 marked.
        QCOMPARE(w.windowTitle(), QStringLiteral("Kerav Practice Test for Fixture Test private1 - Question  2 of 4"));
        QCOMPARE(q.s().question_kind, QStringLiteral("Check_Box"));
        QCOMPARE(q.s().correct_count, Integer(2));
        mark_answer(w, 1);
        press_next(w);
        QCOMPARE(q.s().question_table[2].result, Integer(2));
        QCOMPARE(q.s().given_answers[2], QStringLiteral(" A"));
        QCOMPARE(q.s().missed_flags[2], QStringLiteral("1"));
        QCOMPARE(w.score->text(), QStringLiteral(" 1/ 2"));
        QCOMPARE(w.Percent_Right->text(), QStringLiteral(" 50%"));
        QVERIFY(shown(w.the_gauge));
        QCOMPARE(w.gauge_height_twips(), 1087.5f);

        // 3: fill-in, typed with blanks and an ordinary hyphen for the en dash.
        QCOMPARE(q.s().question_kind, QStringLiteral("Fill_In"));
        type_answer(w, QStringLiteral("  switch-hub "));
        press_next(w);
        QCOMPARE(q.s().question_table[3].typed_answer, QStringLiteral("  switch-hub "));
        QCOMPARE(q.s().given_answers[3], QStringLiteral("  switch-hub "));
        QCOMPARE(q.s().question_table[3].result, Integer(1));
        QCOMPARE(q.s().question_table[3].answers[2], QStringLiteral("Switch\u2013Hub")); // the table keeps its dash
        QCOMPARE(w.score->text(), QStringLiteral(" 2/ 3"));
        QCOMPARE(w.Percent_Right->text(), QStringLiteral(" 66.7%"));

        // 4: nothing marked, then the quiz ends after the last position.
        q.p.dialogs->messages.clear();
        press_next(w);
        QCOMPARE(q.s().question_table[4].result, Integer(2));
        QCOMPARE(q.s().right_count, Integer(2));
        QCOMPARE(w.score->text(), QStringLiteral(" 2/ 4"));
        // The quiz end names the last position, and the results window stands alone.
        QCOMPARE(q.s().quiz_position, Integer(4));
        QCOMPARE(w.windowTitle(), QStringLiteral("Kerav Practice Test for Fixture Test private1 - Question  5 of 4"));
        QVERIFY(q.p->forms().is_loaded(QStringLiteral("finalscore")));
        QVERIFY(!q.p->forms().is_loaded(quest::name));
        QCOMPARE(q.p.settings->get("kerav", q.s().test_id, "num_times", ""), QStringLiteral("1"));
        QVERIFY(QFile::exists(q.s().part_number + "." + q.s().student_name + ".results"));
        QVERIFY(QFile::exists("history." + q.s().test_id + "." + vb::trim(q.s().student_name) + ".htm"));
        QCOMPARE(q.s().current_index, Integer(4)); // no record picked past the end
        // Category counts: records 1..4 are categories 1..4, right 1 and 3.
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(q.s().category_asked[k], Integer(1));
        QCOMPARE(q.s().category_right[1], Integer(1));
        QCOMPARE(q.s().category_right[2], Integer(0));
        QCOMPARE(q.s().category_right[3], Integer(1));
        QVERIFY(error_log_lines().isEmpty());
    }

    void back_keeps_marks_and_regrades()
    {
        Quiz q;
        quest &w = q.start();
        mark_answer(w, 1);
        press_next(w);
        QCOMPARE(q.s().right_count, Integer(1));
        QCOMPARE(q.s().category_right[1], Integer(1));
        mark_answer(w, 3); // marks on question 2, saved by Back
        press_back(w);
        QCOMPARE(q.s().quiz_position, Integer(1));
        QCOMPARE(q.s().question_table[2].selected[3], Integer(1));
        QCOMPARE(q.s().question_table[2].result, Integer(3)); // Back grades nothing
        QCOMPARE(page_marks(w), QList<bool>({true, false, false, false}));

        // Re-marked wrong, then Next: graded again, the counts follow the new grade.
        mark_answer(w, 2);
        press_next(w);
        QCOMPARE(q.s().question_table[1].result, Integer(2));
        QCOMPARE(q.s().given_answers[1], QStringLiteral(" B"));
        QCOMPARE(q.s().right_count, Integer(0));
        QCOMPARE(q.s().category_right[1], Integer(0));
        QCOMPARE(w.score->text(), QStringLiteral(" 0/ 1"));
        QCOMPARE(w.Percent_Right->text(), QStringLiteral(" 0%"));
        // Question 2 shows the marks Back saved.
        QCOMPARE(page_marks(w), QList<bool>({false, false, true, false}));

        // Back on the first position shows the first position again.
        press_back(w);
        press_back(w);
        QCOMPARE(q.s().quiz_position, Integer(1));
        QCOMPARE(w.windowTitle(), QStringLiteral("Kerav Practice Test for Fixture Test private1 - Question  1 of 4"));
    }

    void shuffle_on_first_display_kept_on_back()
    {
        Quiz q;
        // Draws for record 1: order 2 1 3 4 (see the grading table); later draws differ.
        q.p.random->sequence = {0.99, 0.0, 0.5, 0.3, 0.1, 0.6, 0.9, 0.2};
        QuizLayout l;
        l.shuffle_answers = 1;
        quest &w = q.start(l);
        const QStringList first = page_answers(w);
        QCOMPARE(first.size(), 4);
        QCOMPARE(first[0], QStringLiteral("A.\tprivate1 1.2"));
        QCOMPARE(first[1], QStringLiteral("B.\tprivate1 1.1"));
        QCOMPARE(q.s().question_table[1].answers[1], QStringLiteral("private1 1.2"));
        QCOMPARE(q.s().question_table[1].correct[2], Integer(1));
        QCOMPARE(q.s().question_table[1].answers_shuffled, Integer(1));
        QVERIFY(!q.p.random->seeds.isEmpty());

        mark_answer(w, 2); // the right answer, now at B
        press_next(w);
        QCOMPARE(q.s().question_table[1].result, Integer(1));
        QCOMPARE(q.s().given_answers[1], QStringLiteral(" B"));
        press_back(w);
        QCOMPARE(page_answers(w), first);
        QCOMPARE(page_marks(w), QList<bool>({false, true, false, false}));
        // A font change re-shows the same order too.
        w.menusize_Click(1);
        QCOMPARE(page_answers(w), first);
    }

    void quiz_b_takes_every_fourth_record()
    {
        Quiz q;
        QuizLayout l = QuizLayout::quiz_letter(2, 5);
        l.order = {1, 2, 5, 3, 4};
        quest &w = q.start(l);
        QCOMPARE(q.s().current_index, Integer(2));
        QCOMPARE(w.qid->text(), QStringLiteral(" 2"));
        QVERIFY(page_text(w).contains(QStringLiteral("Question 2 of private1")));
        press_next(w);
        QCOMPARE(q.s().current_index, Integer(6));
        press_next(w);
        QCOMPARE(q.s().current_index, Integer(18)); // order 5: (5 - 1) * 4 + 2
        QCOMPARE(w.question_number->text(), QStringLiteral(" 3"));
        QCOMPARE(w.qid->text(), QStringLiteral(" 18"));
        QCOMPARE(w.whatdoin->text(), QStringLiteral("Quiz B      Fixture Test private1 v4.72"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Kerav Practice Test for Fixture Test private1 - Question  3 of 5"));
        q.s().oem_flag = 1;
        q.s().oem_brand = QStringLiteral("eTallowen");
        w.menusize_Click(2);
        QCOMPARE(w.windowTitle(), QStringLiteral("Tallowen Practice Test for: Fixture Test private1 - Question  3 of 5"));
        // Scoring reads the quiz through the same layout: records 2 and 6 graded wrong.
        QCOMPARE(w.score->text(), QStringLiteral(" 0/ 2"));
        QCOMPARE(q.s().category_asked[2], Integer(5)); // records 2, 6, 18, 10, 14 are all category 2
    }

    void panel_and_buttons_follow_the_question()
    {
        Quiz q;
        QuizLayout l;
        l.questions_to_ask = 6;
        l.order = {4, 5, 6, 1, 2, 3};
        l.live_scoring = 0;
        l.back_button_allowed = 0;
        quest &w = q.start(l);
        // Record 4: clue, text exhibits 1 and 3 only, diagrams 1 and 3 (2 is "1900").
        QVERIFY(shown(w.cluebutton));
        QVERIFY(shown(w.exhibitbutton[0]) && !shown(w.exhibitbutton[1]) && shown(w.exhibitbutton[2]));
        QVERIFY(shown(w.diagrambutton[0]) && !shown(w.diagrambutton[1]) && shown(w.diagrambutton[2]));
        QVERIFY(!shown(w.cmd_buttons[2]) && !shown(w.cmd_buttons[3]) && !shown(w.cmdtutor));
        QVERIFY(!shown(w.score) && !shown(w.Percent_Right) && !shown(w.the_gauge) && !shown(w.Gauge1) && !shown(w.Label2));
        QVERIFY(!shown(w.cmd_buttons[1]));
        QVERIFY(page_text(w).contains(QStringLiteral("Please Scroll Down to See Exhibits and/or Diagrams")));

        q.p.dialogs->messages.clear();
        w.cluebutton_Click();
        QCOMPARE(q.p.dialogs->messages.size(), 1);
        QCOMPARE(q.p.dialogs->messages[0].text, QStringLiteral("Think of the third layer."));
        QCOMPARE(q.p.dialogs->messages[0].title, QStringLiteral("Clue"));

        // Exhibit links call the window by name; only "1".."3" open anything.
        w.HTML_Click(QStringLiteral("3"));
        QCOMPARE(q.p.shell->opened, QStringList({q.s().media_folder + QStringLiteral("more.txt")}));
        QCOMPARE(q.p.shell->open_modes.last(), 1);
        w.HTML_Click(QStringLiteral("4"));
        w.HTML_Click(QString());
        QCOMPARE(q.p.shell->opened.size(), 1);
        run_in_page(w, QStringLiteral("document.getElementById('Exhibit1').click()"));
        QTRY_COMPARE(q.p.shell->opened.size(), 2);
        QCOMPARE(q.p.shell->opened.last(), q.s().media_folder + QStringLiteral("notes.TXT"));

        // The diagram and exhibit buttons open their viewers on the media file.
        w.diagrambutton_Click(0);
        auto &diagram = static_cast<MediaViewer &>(*q.p->forms().form(QStringLiteral("Diagram")));
        QVERIFY(diagram.isVisible());
        QCOMPARE(web_view(diagram.browser())->url(), QUrl::fromLocalFile(q.s().media_folder + q.s().current_question.diagrams[1]));
        w.exhibitbutton_Click(2);
        auto &exhibit = static_cast<MediaViewer &>(*q.p->forms().form(QStringLiteral("Exhibit")));
        QCOMPARE(web_view(exhibit.browser())->url(), QUrl::fromLocalFile(q.s().media_folder + QStringLiteral("more.txt")));

        // Record 5: a drag-and-drop exercise shows its Launch button and no clue.
        mark_answer(w, 1);
        press_next(w);
        QCOMPARE(q.s().question_kind, QStringLiteral("Drag_Drop"));
        QVERIFY(shown(w.cmd_buttons[3]) && !shown(w.cmd_buttons[2]));
        QVERIFY(!shown(w.cluebutton) && !shown(w.exhibitbutton[0]) && !shown(w.diagrambutton[0]));
        // With live scoring off the score is still kept, only not shown.
        QCOMPARE(q.s().right_count, Integer(1));
        QVERIFY(!shown(w.score));
        // Record 6: the simulator's Launch button; its clue is for the simulator, not the CLUE button.
        press_next(w);
        QCOMPARE(q.s().question_table[5].result, Integer(2)); // no exercise result: wrong
        QCOMPARE(q.s().question_kind, QStringLiteral("Sim"));
        QVERIFY(shown(w.cmd_buttons[2]) && !shown(w.cmd_buttons[3]) && !shown(w.cluebutton));
        w.cmd_buttons_Click(2);
        QCOMPARE(q.p.runner->started.size(), 1);
        QCOMPARE(q.p.runner->started[0].program, app_dir() + QStringLiteral("testsim"));
    }

    void enter_presses_next()
    {
        Quiz q;
        quest &w = q.start();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        mark_answer(w, 1);
        w.cmd_buttons[0]->setFocus();
        QTest::keyClick(w.cmd_buttons[0], Qt::Key_Return);
        QCOMPARE(q.s().quiz_position, Integer(2));
        QCOMPARE(q.s().question_table[1].result, Integer(1));
        // From inside the page too: the keypad's Enter on the browser.
        QWidget *browser = w.WebBrowser1->browser();
        QWidget *inside = browser->focusProxy() ? browser->focusProxy() : browser;
        QTest::keyClick(inside, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(q.s().quiz_position, Integer(3));
        // An Alt key takes the focus to the page (and goes on as usual).
        w.cmd_buttons[0]->setFocus();
        QTest::keyClick(w.cmd_buttons[0], Qt::Key_Z, Qt::AltModifier);
        QTRY_VERIFY(browser->hasFocus() || (browser->focusProxy() && browser->focusProxy()->hasFocus()));
        // Enter on another button presses that button.
        w.cmd_buttons[1]->setFocus();
        QTest::keyClick(w.cmd_buttons[1], Qt::Key_Return);
        QCOMPARE(q.s().quiz_position, Integer(2));
    }

    // Once a question has loaded, the keyboard is in the page on its first answer: the arrow keys
    // move among the options, typing goes into the fill-in box, and Enter presses Next once without
    // the page's form ever being sent.
    void keyboard_starts_on_the_first_answer()
    {
        Quiz q;
        quest &w = q.start();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QWidget *browser = w.WebBrowser1->browser();
        auto in_page = [&] {
            QWidget *f = QApplication::focusWidget();
            return f && (f == browser || browser->isAncestorOf(f));
        };
        QTRY_VERIFY(in_page());
        QCOMPARE(run_in_page(w, "document.activeElement.name + '=' + document.activeElement.value").toString(), QString("radio1=V1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTRY_COMPARE(run_in_page(w, "document.activeElement.value + (document.activeElement.checked ? ' checked' : '')").toString(),
                     QString("V2 checked"));
        const QUrl page(run_in_page(w, "location.href").toString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(q.s().quiz_position, Integer(2));
        QCOMPARE(q.s().question_table[1].selected[2], Integer(1));
        // The page that followed is the program's own (a sent form would carry radio1 in its address).
        const QUrl next(run_in_page(w, "location.href").toString());
        QCOMPARE(next.adjusted(QUrl::RemoveQuery), page.adjusted(QUrl::RemoveQuery));
        QVERIFY2(next.query().startsWith(QLatin1String("load=")), qPrintable(next.toString()));

        // Question 2 (check boxes), then question 3: a fill-in box that takes the typing at once.
        press_next(w);
        QCOMPARE(q.s().question_kind, QStringLiteral("Fill_In"));
        QTRY_VERIFY(in_page());
        QTRY_COMPARE(run_in_page(w, "document.activeElement.name").toString(), QString("txt_fill"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("router"));
        QTRY_COMPARE(run_in_page(w, "document.activeElement.value").toString(), QString("router"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(q.s().quiz_position, Integer(4));
        QCOMPARE(q.s().question_table[3].typed_answer, QStringLiteral("router"));
    }

    // The page fits its view: a short question has no scroll bar, and the tab picture holds its
    // size before it has come (here it never comes), so nothing on the page moves when it does.
    void page_fits_the_view()
    {
        Quiz q;
        QTemporaryDir media;
        QVERIFY(QFile::copy(app_dir() + QStringLiteral("qv/blank.htm"), media.filePath(QStringLiteral("blank.htm"))));
        for (const QString &folder : {app_dir() + QStringLiteral("qv/"), media.path() + QLatin1Char('/')}) {
            q.s().media_folder = folder;
            quest &w = q.start();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            const QVariantList m = run_in_page(w, "(function () { var e = document.scrollingElement;"
                                                  " var r = document.querySelector('img[onclick]').getBoundingClientRect();"
                                                  " return [e.scrollHeight - e.clientHeight, r.width, r.height]; })()")
                                       .toList();
            QCOMPARE(m.size(), 3);
            QCOMPARE(m[0].toInt(), 0);
            QCOMPARE(m[1].toInt(), 96);
            QCOMPARE(m[2].toInt(), 24);
            w.menu_quittest_Click();
        }
    }

    void window_keeps_its_minimum_size()
    {
        Quiz q;
        quest &w = q.start();
        w.resize(300, 200);
        QTRY_VERIFY(w.frameGeometry().width() >= px(quest::min_outer_width));
        QVERIFY(w.frameGeometry().height() >= px(quest::min_outer_height));
        w.resize(1000, 700);
        QTRY_COMPARE(w.width(), 1000);
        // The browser grows with the window; the score panel stands beside it.
        QWidget *browser = w.WebBrowser1->widget();
        QCOMPARE(w.Frame1->x(), browser->x() + browser->width());
        QCOMPARE(w.Frame1->height(), browser->height());
        QVERIFY(browser->width() > px(9375));
        // The bottom bar stays centred.
        QVERIFY(std::abs((w.Frame2->x() + w.Frame2->width() / 2) - w.centralWidget()->width() / 2) <= 1);
    }

    // The page of a question that cannot be built is replaced by one without inputs, so the
    // marks left on the previous page never grade the new question.
    void unbuildable_page_never_grades_old_marks()
    {
        Quiz q;
        quest &w = q.start();
        mark_answer(w, 1);
        q.s().app_dir = QDir::currentPath() + QStringLiteral("/no-such-folder/"); // the template cannot be read
        press_next(w);
        QCOMPARE(q.s().quiz_position, Integer(2));
        const QStringList lines = error_log_lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].contains(QStringLiteral(" - show_quest() - quest353 - ")));
        QVERIFY(page_text(w).contains(QStringLiteral("This question cannot be shown.")));
        // Question 2 is a check-box question whose answer 1 is right: the old page had answer 1 marked.
        q.s().question_table[2].correct[3] = 0;
        q.s().current_question.correct[3] = 0;
        press_next(w);
        QCOMPARE(q.s().question_table[2].selected[1], Integer(0));
        QCOMPARE(q.s().question_table[2].result, Integer(2));
    }

    // A font change shows the page again but keeps what the exercise program has left.
    void font_change_keeps_exercise_result()
    {
        Quiz q;
        QuizLayout l;
        l.order = {5, 1, 2, 3};
        QFile::remove(QStringLiteral("out.ini"));
        auto write_result = [](const char *value) { put(QStringLiteral("out.ini"), QByteArray("[Answer]\r\nresult=") + value + "\r\n"); };
        write_result("Success"); // stale, from an earlier run
        quest &w = q.start(l);
        QVERIFY(!QFile::exists(QStringLiteral("out.ini"))); // removed before the question showed
        q.p.runner->ends_at_once = true;
        w.cmd_buttons_Click(3);
        write_result("Success"); // what the program left
        w.menufont_Click(2);
        QVERIFY(QFile::exists(QStringLiteral("out.ini")));
        press_next(w);
        QCOMPARE(q.s().question_table[5].result, Integer(1));
        QVERIFY(!QFile::exists(QStringLiteral("out.ini"))); // graded once
        // Back to it and Next without doing the exercise again: it keeps its grade.
        press_back(w);
        press_next(w);
        QCOMPARE(q.s().question_table[5].result, Integer(1));
    }

    void answer_window_opens_before_the_score_changes()
    {
        Quiz q;
        QuizLayout l;
        l.show_answer_when_wrong = 1;
        quest &w = q.start(l);
        mark_answer(w, 1);
        press_next(w); // right: no answer window
        QString score_while_open;
        Integer result_while_open = 0;
        int next_enabled_flag = 0;
        w.answer_window_opener = [&] {
            score_while_open = w.score->text();
            result_while_open = q.s().question_table[2].result;
            next_enabled_flag = q.s().answer_from_next;
        };
        press_next(w); // question 2 unanswered: wrong
        QCOMPARE(score_while_open, QStringLiteral(" 1/ 1"));
        QCOMPARE(result_while_open, Integer(2));
        QCOMPARE(next_enabled_flag, -1);
        QCOMPARE(w.score->text(), QStringLiteral(" 1/ 2"));
        QCOMPARE(q.s().answer_from_next, Integer(0));

        // The real answer window: Next stays disabled while it is up, and comes back after.
        w.answer_window_opener = nullptr;
        bool seen_open = false, next_disabled = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (q.p->forms().is_loaded(QStringLiteral("theanswer"))) {
                seen_open = true;
                next_disabled = !w.cmd_buttons[0]->isEnabled();
                q.p->forms().unload(QStringLiteral("theanswer"));
            }
        });
        closer.start(50);
        press_next(w);
        closer.stop();
        QVERIFY(seen_open);
        QVERIFY(next_disabled);
        QVERIFY(w.cmd_buttons[0]->isEnabled());
    }

    void grading_leaves_an_unloaded_window_alone()
    {
        Quiz q;
        QuizLayout l;
        l.show_answer_when_wrong = 1;
        quest &w = q.start(l);
        // The quiz ends while the answer window is open (as the time limit does).
        w.answer_window_opener = [&] { q.p->forms().unload(quest::name); };
        press_next(w);
        QCOMPARE(q.s().question_table[1].result, Integer(2)); // graded before the window opened
        QCOMPARE(q.s().missed_flags[1], QStringLiteral("1"));
        QCOMPARE(w.score->text(), QStringLiteral("0/0"));    // the panel is not touched
        QCOMPARE(q.s().right_count, Integer(0));
        QCOMPARE(q.s().quiz_position, Integer(1));           // and no next question
        QVERIFY(error_log_lines().isEmpty());
    }

    void end_and_grade_and_print_entry_points()
    {
        Quiz q;
        QuizLayout l;
        l.questions_to_ask = 3;
        quest &w = q.start(l);
        q.p.dialogs->messages.clear();
        w.menu_printquestion_Click();
        QCOMPARE(w.print_mode, Integer(1));
        w.menu_quittest_Click();
        QCOMPARE(q.s().quiz_position, Integer(3));
        QCOMPARE(q.s().question_table[1].result, Integer(3)); // the question on show is not graded
        QCOMPARE(q.s().missed_flags[1], QStringLiteral("1"));  // so it counts as missed
        QVERIFY(q.p->forms().is_loaded(QStringLiteral("finalscore")));
    }
};

QTEST_MAIN(TestQuest)
#include "TestQuest.moc"
