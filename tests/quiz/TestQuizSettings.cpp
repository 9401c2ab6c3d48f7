/*
 * Checks how the quiz chooser saves, restores and checks its options through the real INI settings
 * store in a temporary folder. RealStore puts make_qt_platform's store under a fake program, loads
 * and reloads the chooser, and reads keravtest.ini with its own QSettings. RacingStore wraps the
 * real store and starts a thread that acts as another copy whenever the finished-test count is
 * written. The thread records whether it got through while this copy held the count. options_shown
 * turns the controls into a map, which is compared with design_options overlaid by each row's
 * changes through with().
 */
#include "FileContents.h"
#include "FolderWatch.h"
#include "PickAQuizFixture.h"
#include "ProgramTexts.h"
#include "engine/quest.h"
#include "rules/Settings.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <functional>
#include <thread>

using namespace kerav;
using namespace kerav::test;

using Setter = std::function<void(pick_a_quiz &)>;
using Values = QMap<QString, QString>;
// The metatype lets a Setter be a QTest data column.
Q_DECLARE_METATYPE(Setter)

namespace {

// This marker stands both for a key the INI file lacks and, in data rows, for a key that should
// not be stored.
const QString absent = QStringLiteral("<absent>");

// A program over test doubles whose settings store is the real one, writing INI files in a
// temporary folder.
struct RealStore {
    QTemporaryDir dir;
    FakeProgram fp;
    // An empty settings_dir means the temporary dir is used. fp.settings is cleared once the
    // platform's real store is in place.
    explicit RealStore(const QString &settings_dir = QString()) : fp(QStringLiteral("41392"))
    {
        fp->platform().settings = std::move(make_qt_platform(settings_dir.isEmpty() ? dir.path() : settings_dir, app_dir()).settings);
        fp.settings = nullptr;
        simulate_start_up(*fp);
    }
    pick_a_quiz &w() { return fp->forms().get<pick_a_quiz>(); }
    State &s() { return fp.s(); }
    pick_a_quiz &load()
    {
        fp->forms().load(pick_a_quiz::name);
        return w();
    }
    // Unloading first makes the chooser read its settings again when it loads.
    pick_a_quiz &reload()
    {
        fp->forms().unload(pick_a_quiz::name);
        return load();
    }
    // What the INI file holds, read apart from the program's own store.
    QString stored(const QString &key) const
    {
        QSettings ini(dir.path() + QStringLiteral("/keravtest.ini"), QSettings::IniFormat);
        const QVariant v = ini.value(QStringLiteral("stuff/") + key.toLower());
        return v.isValid() ? v.toString() : absent;
    }
    void store(const QString &key, const QString &value)
    {
        // A failed save fails the test. QVERIFY only returns from store, so the caller goes on.
        QVERIFY(fp->platform().settings->save(QStringLiteral("keravtest"), QStringLiteral("stuff"), key, value));
    }
};

// The real store, with another copy of the program that counts a finished test of 41392 while
// this copy is between reading the count and writing it: inside a change made under the lock, or
// just before a plain write of the count.
class RacingStore : public SettingsStore {
public:
    RacingStore(const QString &dir) : dir_(dir), real_(make_qt_settings_store(dir)) {}
    QString get(const QString &a, const QString &s, const QString &k, const QString &def) override { return real_->get(a, s, k, def); }
    // If any written key is the count of the test app, the other copy counts before the plain
    // write and is joined after it.
    bool save_all(const QString &a, const QString &s, const Values &values) override
    {
        bool counts = false;
        for (const auto &kv : values)
            counts = counts || is_count(a, kv.first);
        if (counts)
            other_copy_counts();
        const bool ok = real_->save_all(a, s, values);
        finish();
        return ok;
    }
    bool update(const QString &a, const QString &s, const QString &k, const QString &def,
                const std::function<QString(const QString &)> &next) override
    {
        // The callback runs between the real store's read and its write. Starting the other copy
        // there tests whether the lock keeps it out until this copy has written.
        const bool ok = real_->update(a, s, k, def, [&](const QString &old) {
            if (is_count(a, k)) {
                other_copy_counts();
                tried_inside = true;
                // through_inside is taken just before next(old) gives the value this copy writes.
                through_inside = done_;
            }
            return next(old);
        });
        finish();
        // The other copy has been joined by finish(), so done_ now shows whether it got through.
        through_after = done_;
        return ok;
    }
    bool remove(const QString &a, const QString &s, const QString &k) override { return real_->remove(a, s, k); }
    QString failure() const override { return real_->failure(); }

    // What the other copy did: it began while this copy held the count between reading and
    // writing it, it was not through before this copy had written, and it was through after.
    bool tried_inside = false, through_inside = false, through_after = false;

private:
    static bool is_count(const QString &app, const QString &key)
    {
        return app == test_settings::app && key == test_settings::key::num_times;
    }
    // Only one other copy runs at a time. A thread that has not been joined yet stops a second one
    // from starting.
    void other_copy_counts()
    {
        if (other_.joinable())
            return;
        done_ = false;
        other_ = std::thread([this] {
            // The other copy opens its own store and counts one finished test of 41392 from a
            // default of "0".
            make_qt_settings_store(dir_)->update(test_settings::app, QStringLiteral("41392"), test_settings::key::num_times,
                                                 QStringLiteral("0"), test_settings::next_finished_count);
            done_ = true;
        });
        // Unless this copy holds the lock, the other one is through at once.
        for (int i = 0; i < 30 && !done_; ++i)
            QThread::msleep(10);
    }
    void finish()
    {
        // Joins the thread so that done_ is final and the thread never outlives the store.
        if (other_.joinable())
            other_.join();
    }
    QString dir_;
    std::unique_ptr<SettingsStore> real_;
    std::thread other_;
    // The thread writes done_ while this copy reads it, so it is atomic.
    std::atomic<bool> done_{false};
};

// The option controls as the user sees them.
Values options_shown(pick_a_quiz &w)
{
    // "minutes shown" is 1 only when both the minutes box and its scroll bar are not hidden.
    auto n = [](int v) { return QString::number(v); };
    return {
        {"timeron", n(w.timeron->value())},
        {"timeamount", w.timeamount->text()},
        {"minutes shown", n(!w.timeamount->isHidden() && !w.VScroll1->isHidden())},
        {"wrong", n(w.answer_when_wrong->value())},
        {"right", n(w.answer_when_right->value())},
        {"questions", n(w.random_questions->value())},
        {"answers", n(w.random_answers->value())},
        {"scoring", n(w.scoregraph->value())},
        {"back", n(w.backb->value())},
        {"count", n(w.showhowmanyanswers->value())},
        {"radio", n(w.chkRadio->value())},
        {"embed", n(w.chkEmbed->value())},
    };
}

// These are the values the controls show when no saved options apply.
const Values design_options = {
    {"timeron", "0"}, {"timeamount", "30"}, {"minutes shown", "0"}, {"wrong", "1"}, {"right", "0"}, {"questions", "0"},
    {"answers", "1"}, {"scoring", "1"}, {"back", "1"}, {"count", "1"}, {"radio", "1"}, {"embed", "0"},
};

// Copies base and overwrites or adds each key of changes. with(design_options, {{"questions",
// "1"}}) differs from the design only in questions.
Values with(Values base, const Values &changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it)
        base[it.key()] = it.value();
    return base;
}

} // namespace

class TestQuizSettings : public QObject {
    Q_OBJECT
    OptionsTestCase case_;

private slots:
    // The case is entered once for the whole class, and before_each runs ahead of every test.
    void initTestCase() { QVERIFY(case_.enter()); }
    void init() { case_.before_each(); }

    void save_and_restore()
    {
        QFETCH(Setter, change);
        QFETCH(Values, stored);
        QFETCH(Values, shown_after_reload);
        RealStore t;
        pick_a_quiz &w = t.load();
        change(w);
        // Messages from loading and changing are dropped, so only the save's box is compared.
        t.fp.dialogs->messages.clear();
        w.savesettings_click();
        QCOMPARE(message_texts(*t.fp.dialogs), QStringList{says::settings_saved});
        for (auto it = stored.begin(); it != stored.end(); ++it)
            QCOMPARE(t.stored(it.key()), it.value());

        t.reload();
        QCOMPARE(options_shown(w), with(design_options, shown_after_reload));
        QCOMPARE(t.s().embed_tutor, Integer(w.chkEmbed->value()));
        // A checked radio box, value 1, gives use_radio_buttons -1; any other value gives 0.
        QCOMPARE(t.s().use_radio_buttons, Integer(w.chkRadio->value() == 1 ? -1 : 0));
        QVERIFY(error_log_lines().isEmpty());
    }
    void save_and_restore_data()
    {
        QTest::addColumn<Setter>("change");
        QTest::addColumn<Values>("stored");
        QTest::addColumn<Values>("shown_after_reload");
        // Most numbers are stored after a blank, as " 1" or " 30", while EmbedWM and savedfont
        // have none.
        QTest::newRow("design values")
            << Setter([](pick_a_quiz &) {})
            << Values{{"savesettings", "saved"}, {"answerwhenwrong", " 1"}, {"answerwhenright", " 0"}, {"timedtest", " 0"},
                      {"timedminutes", " 30"}, {"randomanswers1", " 1"}, {"randomquestions1", " 0"}, {"scoregraph1", " 1"},
                      {"backb", " 1"}, {"show#answers", " 1"}, {"radio", " 1"}, {"EmbedWM", "0"}, {"savedfont", "12"}}
            << Values{};
        QTest::newRow("timed, 45 minutes")
            << Setter([](pick_a_quiz &w) {
                   w.timeron->click();
                   w.timeamount->setText(QStringLiteral("45"));
               })
            << Values{{"timedtest", " 1"}, {"timedminutes", " 45"}}
            << Values{{"timeron", "1"}, {"timeamount", "45"}, {"minutes shown", "1"}};
        QTest::newRow("fraction of a minute")
            << Setter([](pick_a_quiz &w) { w.timeamount->setText(QStringLiteral("2.5")); })
            << Values{{"timedminutes", " 2.5"}} << Values{{"timeamount", "2.5"}};
        QTest::newRow("minutes with blanks around")
            << Setter([](pick_a_quiz &w) { w.timeamount->setText(QStringLiteral(" 30 ")); })
            << Values{{"timedminutes", " 30"}} << Values{};
        // "abc" is not written as minutes, yet the other options still are. After reload the
        // minutes box shows "0".
        QTest::newRow("minutes in letters, never saved before")
            << Setter([](pick_a_quiz &w) { w.timeamount->setText(QStringLiteral("abc")); })
            << Values{{"timedminutes", absent}, {"savesettings", "saved"}, {"backb", " 1"}}
            << Values{{"timeamount", "0"}};
        QTest::newRow("every box turned over")
            << Setter([](pick_a_quiz &w) {
                   for (VbCheckBox *b : {w.answer_when_wrong, w.answer_when_right, w.random_questions, w.random_answers,
                                         w.scoregraph, w.backb, w.showhowmanyanswers, w.chkRadio, w.chkEmbed})
                       b->click();
               })
            << Values{{"answerwhenwrong", " 0"}, {"answerwhenright", " 1"}, {"randomquestions1", " 1"},
                      {"randomanswers1", " 0"}, {"scoregraph1", " 0"}, {"backb", " 0"}, {"show#answers", " 0"},
                      {"radio", " 0"}, {"EmbedWM", "1"}}
            << Values{{"wrong", "0"}, {"right", "1"}, {"questions", "1"}, {"answers", "0"}, {"scoring", "0"},
                      {"back", "0"}, {"count", "0"}, {"radio", "0"}, {"embed", "1"}};
        // A value of 2 is the grayed state, and it is stored and shown again as 2.
        QTest::newRow("grayed boxes")
            << Setter([](pick_a_quiz &w) {
                   w.backb->set_value(2);
                   w.random_answers->set_value(2);
                   w.showhowmanyanswers->set_value(2);
               })
            << Values{{"backb", " 2"}, {"randomanswers1", " 2"}, {"show#answers", " 2"}}
            << Values{{"back", "2"}, {"answers", "2"}, {"count", "2"}};
        // restore_defaults turns random questions on and keeps the timer off at 30 minutes.
        QTest::newRow("learning preset")
            << Setter([](pick_a_quiz &w) { w.restore_defaults_click(); })
            << Values{{"randomquestions1", " 1"}, {"timedtest", " 0"}, {"timedminutes", " 30"}}
            << Values{{"questions", "1"}};
        // Command2 turns the timer on at 60 minutes and clears wrong, back and scoring, with
        // random questions on.
        QTest::newRow("simulator preset")
            << Setter([](pick_a_quiz &w) { w.Command2_click(); })
            << Values{{"timedtest", " 1"}, {"timedminutes", " 60"}, {"answerwhenwrong", " 0"}, {"backb", " 0"},
                      {"scoregraph1", " 0"}}
            << Values{{"timeron", "1"}, {"timeamount", "60"}, {"minutes shown", "1"}, {"wrong", "0"}, {"questions", "1"},
                      {"scoring", "0"}, {"back", "0"}};
    }

    // Save Settings puts every option in place with one replacement of the settings file, so a
    // kill can never leave some new values with some old ones; nothing is left beside the file.
    void save_settings_replaces_the_file_once()
    {
        RealStore t;
        pick_a_quiz &w = t.load();
        w.timeron->click();
        w.timeamount->setText(QStringLiteral("45"));
        // The watch is set up after the load, so only the save's file operations are counted.
        FolderWatch watch(t.dir.path());
        QVERIFY(watch.valid());
        w.savesettings_click();
        QCOMPARE(message_texts(*t.fp.dialogs).last(), says::settings_saved);
        QCOMPARE(watch.replaced(QStringLiteral("keravtest.ini")), 1);
        QCOMPARE(t.stored(QStringLiteral("timedtest")), QStringLiteral(" 1"));
        QCOMPARE(t.stored(QStringLiteral("timedminutes")), QStringLiteral(" 45"));
        // The folder holds nothing but the INI file.
        QCOMPARE(names_in(t.dir.path()), QStringList({"keravtest.ini"}));
    }

    // The window reads its settings file once for its load and at most once for a save, however
    // many keys it asks for, and still sees what another copy of the program wrote meanwhile. One
    // reading opens the file twice: to see that it is a plain file, then to parse it.
    void the_settings_file_is_read_once_per_action()
    {
        // Each reading opens the file twice, first to see that it is a plain file and then to
        // parse it.
        const int reading = 2;
        RealStore t;
        auto other_copy = make_qt_settings_store(t.dir.path());
        // The other copy writes before the load, so the load must show its 50 minutes and backb 0.
        QVERIFY(other_copy->save_all(quiz_settings::app, quiz_settings::section,
                                     {{"savesettings", "saved"}, {"timedtest", " 1"}, {"timedminutes", " 50"}, {"backb", " 0"}}));
        FolderWatch watch(t.dir.path());
        pick_a_quiz &w = t.load();
        QCOMPARE(watch.opened(QStringLiteral("keravtest.ini")), reading);
        QCOMPARE(w.timeamount->text(), QStringLiteral("50"));
        QCOMPARE(w.backb->value(), 0);
        watch.reset();
        w.savesettings_click();
        // The save may or may not read the file again, but at most once.
        QVERIFY(watch.opened(QStringLiteral("keravtest.ini")) <= reading);
        // This write by the other copy comes between the save and the reload, and the reload must
        // show 20.
        QVERIFY(other_copy->save(quiz_settings::app, quiz_settings::section, QStringLiteral("timedminutes"), QStringLiteral(" 20")));
        watch.reset();
        QCOMPARE(t.reload().timeamount->text(), QStringLiteral("20"));
        QCOMPARE(watch.opened(QStringLiteral("keravtest.ini")), reading);
    }

    // Another copy of the program ends a quiz of the same test while this one counts its own: the
    // count is read and written under the lock, so both finished tests are counted.
    void a_finished_test_is_counted_beside_another_copys()
    {
        RealStore t;
        auto racing = std::make_unique<RacingStore>(t.dir.path());
        // The reference stays valid after the move because the platform owns the RacingStore for
        // the rest of the test.
        const RacingStore &other = *racing;
        t.fp->platform().settings = std::move(racing);
        // The count starts at 5. This copy's end and the other copy's count together must give 7.
        QVERIFY(t.fp->platform().settings->save(test_settings::app, QStringLiteral("41392"), test_settings::key::num_times, QStringLiteral("5")));
        t.fp->forms().show(pick_a_quiz::name);
        t.w().which_quiz[1]->click();
        t.w().Command1->click();
        QVERIFY(t.fp->forms().is_loaded(quest::name));
        t.fp->forms().get<quest>().end_the_test();
        QVERIFY(other.tried_inside);
        QVERIFY2(!other.through_inside, "the other copy counted while this one held the count");
        QVERIFY(other.through_after);
        QCOMPARE(make_qt_settings_store(t.dir.path())->get(test_settings::app, QStringLiteral("41392"), test_settings::key::num_times),
                 QStringLiteral("7"));
    }

    void minutes_in_letters_keep_what_was_saved()
    {
        RealStore t;
        pick_a_quiz &w = t.load();
        w.timeamount->setText(QStringLiteral("50"));
        w.savesettings_click();
        // "fifty" is not a number, so this save keeps the stored " 50".
        w.timeamount->setText(QStringLiteral("fifty"));
        w.savesettings_click();
        QCOMPARE(t.stored(QStringLiteral("timedminutes")), QStringLiteral(" 50"));
        QCOMPARE(t.reload().timeamount->text(), QStringLiteral("50"));
    }

    void font_size_is_checked_on_save()
    {
        QFETCH(QString, before);
        QFETCH(int, font_size);
        QFETCH(QString, after);
        RealStore t;
        if (before != absent)
            t.store(QStringLiteral("savedfont"), before);
        // The state's font size is set to 14 before load, so the rows can tell a kept value from
        // one read from the file.
        t.s().html_font_size = 14;
        t.load().savesettings_click();
        QCOMPARE(int(t.s().html_font_size), font_size);
        QCOMPARE(t.stored(QStringLiteral("savedfont")), after);
    }
    void font_size_is_checked_on_save_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("font_size");
        QTest::addColumn<QString>("after");
        // Nothing saved gives 12. A stored "0" leaves the state at 0 but stores "12". " 9" is read
        // as 9 and saved without the blank. "big" and "30000" keep the state's 14 and store "14".
        QTest::newRow("never saved") << absent << 12 << QStringLiteral("12");
        QTest::newRow("zero") << QStringLiteral("0") << 0 << QStringLiteral("12");
        QTest::newRow("a size") << QStringLiteral("16") << 16 << QStringLiteral("16");
        QTest::newRow("blank before") << QStringLiteral(" 9") << 9 << QStringLiteral("9");
        QTest::newRow("not a number") << QStringLiteral("big") << 14 << QStringLiteral("14");
        QTest::newRow("beyond any page size") << QStringLiteral("30000") << 14 << QStringLiteral("14");
    }

    // A stored limit that no quiz could take is not shown, so the next save does not write it again.
    void stored_minutes_are_checked_on_load_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a limit") << QStringLiteral(" 45") << QStringLiteral("45");
        // Both "1e999" and "99999" show the design's 30, and the next save writes " 30" in their
        // place.
        QTest::newRow("too large for any number") << QStringLiteral("1e999") << QStringLiteral("30");
        QTest::newRow("beyond any count of minutes") << QStringLiteral("99999") << QStringLiteral("30");
    }
    void stored_minutes_are_checked_on_load()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        RealStore t;
        t.store(QStringLiteral("savesettings"), QStringLiteral("saved"));
        t.store(QStringLiteral("timedminutes"), stored);
        pick_a_quiz &w = t.load();
        QCOMPARE(w.timeamount->text(), shown);
        w.savesettings_click();
        // Minutes are stored with a blank ahead of them.
        QCOMPARE(t.stored(QStringLiteral("timedminutes")), QLatin1Char(' ') + shown);
    }

    void four_ways_to_save()
    {
        QFETCH(QString, way);
        RealStore t;
        pick_a_quiz &w = t.load();
        w.chkEmbed->click();
        // Each of the four controls saves the embed box and shows one OK-only box titled with the
        // program name.
        if (way == QLatin1String("button"))
            w.savesettings->click();
        else if (way == QLatin1String("advanced tab button"))
            w.cmdSaveSet->click();
        else if (way == QLatin1String("file menu"))
            w.mnu_savesettings->trigger();
        else
            w.cmd_save_settings->trigger();
        QCOMPARE(t.stored(QStringLiteral("EmbedWM")), QStringLiteral("1"));
        QCOMPARE(t.fp.dialogs->messages.size(), 1);
        QCOMPARE(t.fp.dialogs->messages[0].text, says::settings_saved);
        QCOMPARE(t.fp.dialogs->messages[0].title, says::program_title);
        QCOMPARE(t.fp.dialogs->messages[0].style, int(mb::OKOnly));
    }
    void four_ways_to_save_data()
    {
        QTest::addColumn<QString>("way");
        for (const char *way : {"button", "advanced tab button", "file menu", "menu bar item"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }

    // A save that cannot happen says so, and why, after the words it always had.
    void failed_store_is_reported_data()
    {
        QTest::addColumn<QString>("kind");
        // The cause texts take the settings folder as %1, which is filled in once the folder is
        // known.
        QTest::addColumn<QString>("why"); // %1: the settings folder
        QTest::newRow("a folder that cannot be made") << "blocked" << says::settings_folder_not_made(QStringLiteral("%1"));
        QTest::newRow("a link") << "link" << says::settings_file_is_a_link(QStringLiteral("%1/keravtest.ini"));
        QTest::newRow("larger than the cap")
            << "large" << says::settings_file_too_large(QStringLiteral("%1/keravtest.ini"));
    }
    void failed_store_is_reported()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        QTemporaryDir parent;
        QString folder = parent.path() + QStringLiteral("/kerav");
        QVERIFY(QDir().mkdir(folder));
        const QString file = folder + QStringLiteral("/keravtest.ini");
        // The options of a save made earlier, the minutes among them.
        const QByteArray saved = "[stuff]\nsavesettings=saved\ntimedtest=\" 1\"\ntimedminutes=\" 45\"\n";
        if (kind == QLatin1String("blocked")) {
            // Its parent is a plain file.
            folder = parent.path() + QStringLiteral("/not-a-folder/kerav");
            put(parent.path() + QStringLiteral("/not-a-folder"), QByteArray());
        } else if (kind == QLatin1String("link")) {
            put(parent.path() + QStringLiteral("/real.ini"), saved);
            QVERIFY(QFile::link(parent.path() + QStringLiteral("/real.ini"), file));
        } else {
            // The file is 200 MB, mostly zeros, with the options only at its start.
            put_sparse(file, 200LL * 1024 * 1024, saved); // zeros after its options
        }
        RealStore t(folder);
        pick_a_quiz &w = t.load();
        // A file too large to be read shows the design's options; a link is read.
        QCOMPARE(w.timeamount->text(), kind == QLatin1String("link") ? QStringLiteral("45") : QStringLiteral("30"));
        w.savesettings_click();
        QCOMPARE(t.fp.dialogs->messages.size(), 1);
        // The box always begins with "User Settings could not be saved." and then gives the cause.
        QCOMPARE(t.fp.dialogs->messages[0].text, QStringLiteral("User Settings could not be saved.\n\n") + why.arg(folder));
        QCOMPARE(t.fp.dialogs->messages[0].style, int(mb::Exclamation));
        // Nothing it holds is lost.
        if (kind == QLatin1String("large"))
            QCOMPARE(QFileInfo(file).size(), 200LL * 1024 * 1024);
        if (kind == QLatin1String("link"))
            QCOMPARE(contents(parent.path() + QStringLiteral("/real.ini")), saved);
    }

    void reading_on_every_load()
    {
        QFETCH(Values, before);
        QFETCH(Values, expected);
        QFETCH(int, log_lines);
        RealStore t;
        for (auto it = before.begin(); it != before.end(); ++it)
            t.store(it.key(), it.value());
        // embed_tutor is set to 0 before the load, so the value the load reads can be seen.
        t.s().embed_tutor = 0;
        pick_a_quiz &w = t.load();
        State &s = t.s();
        const Values got = with(options_shown(w), {
            {"use_radio_buttons", QString::number(s.use_radio_buttons)},
            {"embed_tutor", QString::number(s.embed_tutor)},
            {"show_answer_when_wrong", QString::number(s.show_answer_when_wrong)},
            {"show_answer_when_right", QString::number(s.show_answer_when_right)},
            {"answer_position", s.answer_position},
            {"student_name", s.student_name},
            {"name box", w.txtstudentname->text()},
        });
        // These defaults are the design's controls plus the state's values when nothing is stored.
        const Values defaults = with(design_options, {
            {"use_radio_buttons", "-1"}, {"embed_tutor", "0"}, {"show_answer_when_wrong", "0"},
            {"show_answer_when_right", "0"}, {"answer_position", "top"}, {"student_name", "STUDENT"},
            {"name box", "STUDENT"},
        });
        QCOMPARE(got, with(defaults, expected));
        const QStringList log = error_log_lines();
        // Each rejected value adds one line to the error log, written by the chooser's load.
        QCOMPARE(log.size(), log_lines);
        for (const QString &line : log)
            QVERIFY2(line.contains(QStringLiteral(" - pick_a_quiz form load() - pick_a_quiz")), qPrintable(line));
    }
    void reading_on_every_load_data()
    {
        QTest::addColumn<Values>("before");
        QTest::addColumn<Values>("expected");
        QTest::addColumn<int>("log_lines");
        QTest::newRow("nothing stored") << Values{} << Values{} << 0;
        QTest::newRow("radio as written") << Values{{"radio", " 1"}} << Values{} << 0;
        // Stored radio values of " 0", "0" and "yes" all turn the radio box off and set
        // use_radio_buttons to 0; only " 1" keeps the design.
        QTest::newRow("radio cleared") << Values{{"radio", " 0"}} << Values{{"radio", "0"}, {"use_radio_buttons", "0"}} << 0;
        QTest::newRow("radio cleared, no blank") << Values{{"radio", "0"}}
                                                 << Values{{"radio", "0"}, {"use_radio_buttons", "0"}} << 0;
        QTest::newRow("radio other text") << Values{{"radio", "yes"}}
                                          << Values{{"radio", "0"}, {"use_radio_buttons", "0"}} << 0;
        QTest::newRow("answer count cleared") << Values{{"show#answers", " 0"}} << Values{{"count", "0"}} << 0;
        // An answer count of 7 or "many" keeps the design's 1 and logs one line.
        QTest::newRow("answer count out of range") << Values{{"show#answers", " 7"}} << Values{} << 1;
        QTest::newRow("answer count not a number") << Values{{"show#answers", "many"}} << Values{} << 1;
        // Without "saved" the values reach the program but not the boxes.
        QTest::newRow("read but not restored")
            << Values{{"answerwhenright", " 1"}, {"answerwhenwrong", " 0"}, {"EmbedWM", "1"}, {"putanswer", "bottom"},
                      {"studentname", "ANN LEE"}, {"timedtest", " 1"}, {"timedminutes", " 45"}, {"backb", " 0"}}
            << Values{{"show_answer_when_right", "1"}, {"embed_tutor", "1"}, {"answer_position", "bottom"},
                      {"student_name", "ANN LEE"}, {"name box", "ANN LEE"}}
            << 0;
        // With "saved", the rejected backb of 5 leaves the back box at 1 and logs one line. wrong,
        // answers and scoring are missing from the file and show 0.
        QTest::newRow("saved, one value the box cannot take")
            << Values{{"savesettings", "saved"}, {"backb", " 5"}, {"answerwhenright", " 1"}, {"timedtest", " 1"},
                      {"timedminutes", " 45"}}
            << Values{{"right", "1"}, {"show_answer_when_right", "1"}, {"wrong", "0"}, {"timeron", "1"},
                      {"timeamount", "45"}, {"minutes shown", "1"}, {"questions", "0"}, {"answers", "0"},
                      {"scoring", "0"}}
            << 1;
        // A non-number media player flag keeps every default and logs one line.
        QTest::newRow("media player flag not a number") << Values{{"EmbedWM", "x"}} << Values{} << 1;
    }
};

QTEST_MAIN(TestQuizSettings)
#include "TestQuizSettings.moc"
