// Start-up against real files: branding from the OEM tag file and the partner install log, the
// numbering of the question table, the write probe, the screensaver mode, and a second start-up.
#include "ProgramTexts.h"
#include "StartupFixture.h"
#include "engine/Loading.h"
#include "ui/Twips.h"
#include "engine/Startup.h"
#include "engine/Welcome.h"

#include <QImage>
#include <QProcess>
#include <QtTest>

using namespace kerav;
using namespace kerav::test;

namespace {

// The error.log tail that start-up writes when it finds no oemsplash.jpg. The branding rows run in
// a bare program folder, so each of them expects this line first. background_picture expects it
// only when neither folder holds the picture.
const QString oemsplash_missing = QStringLiteral(" - Welcome form load() - Welcome53 - File not found - ");

// Everything start-up leaves that a user or a later window can see.
struct Outcome {
    // Texts of the start screen's widgets, read after Main. The caption and Label6 carry the brand
    // prefix.
    QString caption, label6, test_name, description, release, author, greeting, feedback;
    // Visibility flags, taken from isHidden so that a widget hidden on purpose counts as hidden.
    // image2_has_picture separates a shown but empty Image2 from one with a logo.
    bool greeting_visible, image2_visible, image2_has_picture, feedback_visible, start_visible;
    // State counters that start-up sets: the branding flags, the rounded question count, the
    // number to ask and the screensaver mode.
    Integer oem_flag, partner_flag, count, to_ask, saver_mode;
    QString oem_brand, oem_contact, part_number, qc_email;
    // The defaulted comparison lets the second start-up be checked against the first as one whole
    // value.
    bool operator==(const Outcome &) const = default;
};

// Snapshot of everything start-up leaves on the Welcome form and in State. It is meaningful only
// after Main has run, and it is shared by branding and second_start_up_is_the_same.
Outcome outcome(Program &p)
{
    auto &w = p.forms().get<Welcome>();
    State &s = p.state();
    return {w.widget()->windowTitle(), w.Label6->text(), w.test_name->text(), w.txtTestDescription->text(),
            w.lRelease->text(), w.author_name2->text(), w.lblOEMGreeting->text(), w.lblFeedback->text(),
            !w.lblOEMGreeting->isHidden(), !w.Image2->isHidden(), !w.Image2->pixmap().isNull(),
            !w.lblFeedback->isHidden(), !w.cmd_start_real->isHidden(),
            s.oem_flag, s.partner_flag, s.bank_question_count, s.questions_to_ask, s.saver_mode,
            s.oem_brand, s.oem_contact, s.part_number, s.qc_email};
}

} // namespace

// Each test runs Main on a FakeProgram in a throw-away current folder, then reads back the Welcome
// form, State, the fake dialogs and error.log.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // Registers one bank of 245 questions before any test runs. The numbering test relies on 245
    // to show rounding down to whole quizzes.
    void initTestCase() { register_bank_data(QStringLiteral("Vantor_agent"), fixture_bank(245)); }

    void branding_data();
    void branding();
    void background_picture_data();
    void background_picture();
    void numbering_and_captions();
    void second_start_up_is_the_same();
    void start_up_closes_results_and_test_windows();
    void splash_shows_while_the_bank_loads();
    void activate_gives_the_start_button_the_focus();
    void write_probe_data();
    void write_probe();
    void screensaver_mode_data();
    void screensaver_mode();
    void unknown_test_id_ends_before_anything_else();
    void partner_log_is_read_line_by_line();
    void huge_tag_file_is_read_only_in_part();
    void program_does_not_link_what_it_loads_later();
    void clean_start_of_the_program_logs_nothing();
    void start_problems_are_told_once_before_the_start_screen();
};

// One row per combination of tag file, partner log and logo file. The expected caption prefix,
// flags, brand, greeting and extra log lines follow from these three inputs alone.
void TestStartup::branding_data()
{
    // A null QByteArray writes no file, while an empty one writes an empty file; the "empty tag
    // file" row depends on this difference.
    QTest::addColumn<QByteArray>("oem");    // "oem.oem" in the current folder; null: no file
    QTest::addColumn<QByteArray>("log");    // "qv.log" in the program folder; null: no file
    QTest::addColumn<bool>("logo");         // "velmologo.jpg" in the program folder
    QTest::addColumn<QString>("prefix");    // of the window caption and Label6
    QTest::addColumn<int>("oem_flag");
    QTest::addColumn<int>("partner_flag");
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("greeting");  // shown greeting, "" when hidden
    QTest::addColumn<bool>("image2");
    QTest::addColumn<QStringList>("errors"); // error.log lines after the one for the missing oemsplash.jpg

    const QString greeting = QStringLiteral("Jointly Offered with Quillet Weekly");
    // Default-constructed, so isNull() is true and the test puts no file for these columns.
    const QByteArray none;
    QTest::newRow("no tag file, no partner log") << none << none << false << "" << 0 << 0 << "" << "" << false << QStringList();
    // The second line equals the maker's own word once blanks are trimmed and case ignored. The
    // brand is stored as read, but oem_flag stays 0 and no prefix appears.
    QTest::newRow("maker's own word, any case, blanks round it")
        << QByteArray("etallowen\r\n  kerav  \r\n") << none << false << "" << 0 << 0 << "etallowen" << "" << false << QStringList();
    // Any other second line sets oem_flag to 1. An unknown brand gives no caption prefix.
    QTest::newRow("another OEM")
        << QByteArray("ACME\r\nhelp@acme.example.org\r\n") << none << false << "" << 1 << 0 << "ACME" << "" << false << QStringList();
    // The first line is matched without regard to case, so "etallowen" still yields the "Tallowen"
    // prefix, while oem_brand keeps the lower-case text.
    QTest::newRow("brand tag in lower case")
        << QByteArray("etallowen\r\nsupport@tallowen.example.net\r\n") << none << false << "Tallowen" << 1 << 0 << "etallowen" << ""
        << false << QStringList();
    // The brand line is not trimmed. "ETALLOWEN " misses the match, and the stored brand keeps its
    // blank.
    QTest::newRow("brand tag with a trailing blank is no brand tag")
        << QByteArray("ETALLOWEN \r\nsupport@tallowen.example.net\r\n") << none << false << "" << 1 << 0 << "ETALLOWEN " << ""
        << false << QStringList();
    // LF-only line ends are read like CR LF.
    QTest::newRow("tag file with Linux line ends")
        << QByteArray("ETALLOWEN\nsupport@tallowen.example.net\n") << none << false << "Tallowen" << 1 << 0 << "ETALLOWEN" << ""
        << false << QStringList();
    // Reading the missing second line logs Welcome62 once, and start-up carries on with an empty
    // contact.
    QTest::newRow("tag file of one line: line 2 missing is logged, contact stays empty")
        << QByteArray("ETALLOWEN\r\n") << none << false << "Tallowen" << 1 << 0 << "ETALLOWEN" << "" << false
        << QStringList{QStringLiteral(" - Welcome form load() - Welcome62 - Input past end of file - ")};
    // An empty file still counts as a tag file, so oem_flag is 1. Each of the two reads fails,
    // giving two identical log lines.
    QTest::newRow("empty tag file: both lines missing")
        << QByteArray("") << none << false << "" << 1 << 0 << "" << "" << false
        << QStringList{QStringLiteral(" - Welcome form load() - Welcome62 - Input past end of file - "),
                       QStringLiteral(" - Welcome form load() - Welcome62 - Input past end of file - ")};
    // The partner code is matched without regard to case ("QLW_core" gives "qlw"). It sets
    // partner_flag to -1 and shows the greeting.
    QTest::newRow("partner qlw")
        << none << QByteArray("setup 2.1\r\ncomponent QLW_core installed\r\n") << false << "" << 0 << -1 << "qlw" << greeting
        << false << QStringList();
    // The first log line holding a code decides. vlm shows Image2 with the logo instead of a
    // greeting.
    QTest::newRow("partner vlm on line 3 beats qlw on line 5")
        << none << QByteArray("setup\r\nfiles\r\nadding VLM_pack to menu\r\ndone\r\nqlw_extra\r\n") << true << "" << 0 << -1 << "vlm"
        << "" << true << QStringList();
    // Without velmologo.jpg, Welcome53 is logged and Image2 is still made visible, but with no
    // picture.
    QTest::newRow("partner vlm without its logo: logged, empty picture shown")
        << none << QByteArray("vlm_\r\n") << false << "" << 0 << -1 << "vlm" << "" << true
        << QStringList{QStringLiteral(" - Welcome form load() - Welcome53 - File not found - ")};
    // When one line holds both codes, qlw is taken.
    QTest::newRow("both codes on one line: qlw first in the table")
        << none << QByteArray("vlm_a qlw_b\r\n") << true << "" << 0 << -1 << "qlw" << greeting << false << QStringList();
    // A code counts only when an underscore follows it. "qlw " and "qlw-" leave partner_flag at 0.
    QTest::newRow("codes without an underscore are no match")
        << none << QByteArray("qlw vlm\r\nqlw-\r\n") << true << "" << 0 << 0 << "" << "" << false << QStringList();
    // A partner code overwrites the brand read from the tag file, and no Tallowen prefix is shown.
    // oem_flag stays 1 from the tag file.
    QTest::newRow("partner code replaces the brand tag")
        << QByteArray("ETALLOWEN\r\nsupport@tallowen.example.net\r\n") << QByteArray("QLW_1\r\n") << false << "" << 1 << -1 << "qlw"
        << greeting << false << QStringList();
}

void TestStartup::branding()
{
    QFETCH(QByteArray, oem);
    QFETCH(QByteArray, log);
    QFETCH(bool, logo);
    QFETCH(QString, prefix);
    QFETCH(int, oem_flag);
    QFETCH(int, partner_flag);
    QFETCH(QString, brand);
    QFETCH(QString, greeting);
    QFETCH(bool, image2);
    QFETCH(QStringList, errors);

    // Makes a temporary folder the current one, so the relative "oem.oem" lands there and never in
    // a real user folder.
    TempCurrentFolder cwd;
    QTemporaryDir app;
    // Ends with a slash so that file names can be appended directly, as for qv.log and
    // velmologo.jpg.
    const QString app_dir = app.path() + QLatin1Char('/');
    if (!oem.isNull())
        put(QStringLiteral("oem.oem"), oem);
    if (!log.isNull())
        put(app_dir + QStringLiteral("qv.log"), log);
    if (logo)
        QVERIFY(QImage(40, 20, QImage::Format_RGB32).save(app_dir + QStringLiteral("velmologo.jpg"), "JPG"));

    FakeProgram fp(QStringLiteral("43749"), app_dir);
    Main(*fp);
    const Outcome o = outcome(*fp);

    // The prefix is joined straight to text that begins with a blank. With an empty prefix the
    // caption itself starts with " Practice Test for:".
    QCOMPARE(o.caption, prefix + QStringLiteral(" Practice Test for: Vantor Agent Administration"));
    QCOMPARE(o.label6, prefix + QStringLiteral(" Practice Test for:"));
    QCOMPARE(o.oem_flag, oem_flag);
    QCOMPARE(o.partner_flag, partner_flag);
    QCOMPARE(fp.s().oem_brand, brand);
    // The greeting text is compared only when the label is shown, since a hidden label's text is
    // not part of the row.
    QCOMPARE(o.greeting_visible, !greeting.isEmpty());
    if (!greeting.isEmpty())
        QCOMPARE(o.greeting, greeting);
    QCOMPARE(o.image2_visible, image2);
    // A picture appears only when Image2 is visible and the logo file exists, as the "without its
    // logo" row shows.
    QCOMPARE(o.image2_has_picture, image2 && logo);
    QCOMPARE(error_log_tails(), QStringList{oemsplash_missing} + errors);
    // In every row, branding problems leave start-up running to the shown start screen.
    QVERIFY(fp->forms().get<Welcome>().widget()->isVisible());
}

void TestStartup::background_picture_data()
{
    QTest::addColumn<QByteArray>("file");  // "oemsplash.jpg" in the user's (current) folder; null: none
    QTest::addColumn<bool>("installed");   // the program folder carries its own "oemsplash.jpg"
    QTest::addColumn<QString>("shown");    // "user", "installed" or "design"
    QTest::addColumn<QString>("error");

    // The JPEG is encoded into memory through a QBuffer. The inner block ends the buffer before
    // the bytes are used in rows.
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImage(300, 200, QImage::Format_RGB32).save(&buffer, "JPG");
    }
    const QString invalid = QStringLiteral(" - Welcome form load() - Welcome481 - Invalid picture - ");
    QTest::newRow("a clean install: the installed picture, nothing logged") << QByteArray() << true << "installed" << QString();
    QTest::newRow("an OEM's picture wins") << jpeg << true << "user" << QString();
    // A user file that does not decode falls back to the installed picture, and nothing is logged.
    QTest::newRow("an OEM's picture that is none: the installed one") << QByteArray("not a jpeg") << true << "installed" << QString();
    QTest::newRow("no picture anywhere: the design picture, logged") << QByteArray() << false << "design" << oemsplash_missing;
    // With no installed picture to fall back on, an undecodable user file logs Welcome481 instead
    // of the missing-file line, and the design picture is shown.
    QTest::newRow("only a user file that is no picture: the design picture, logged")
        << QByteArray("not a jpeg") << false << "design" << invalid;
}

void TestStartup::background_picture()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, installed);
    QFETCH(QString, shown);
    QFETCH(QString, error);

    TempCurrentFolder cwd;
    if (!file.isNull())
        put(QStringLiteral("oemsplash.jpg"), file);
    // A program folder with the design pictures, and with or without the installed picture.
    QTemporaryDir app;
    const QString app_dir = app.path() + QLatin1Char('/');
    QVERIFY(QDir().mkpath(app_dir + QStringLiteral("pictures")));
    // Copies the design pictures from the build's program folder, so that the "design" case has
    // welcome_background.png to fall back on.
    for (const QString &f : QDir(test::app_dir() + QStringLiteral("pictures")).entryList(QDir::Files))
        QVERIFY(QFile::copy(test::app_dir() + QStringLiteral("pictures/") + f, app_dir + QStringLiteral("pictures/") + f));
    if (installed)
        QVERIFY(QFile::copy(test::app_dir() + QStringLiteral("oemsplash.jpg"), app_dir + QStringLiteral("oemsplash.jpg")));

    FakeProgram fp(QStringLiteral("43749"), app_dir);
    Main(*fp);
    // Both sides are converted to RGB32, so the comparison does not depend on the pixmap's
    // internal format.
    const QImage image = fp->forms().get<Welcome>().Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    // "user" is a relative path into the temporary current folder. The other two are in the
    // temporary program folder.
    const QString source = shown == QLatin1String("user")        ? QStringLiteral("oemsplash.jpg")
                           : shown == QLatin1String("installed") ? app_dir + QStringLiteral("oemsplash.jpg")
                                                                 : app_dir + QStringLiteral("pictures/welcome_background.png");
    QCOMPARE(image, QImage(source).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(error_log_tails(), error.isEmpty() ? QStringList() : QStringList{error});
}

void TestStartup::numbering_and_captions()
{
    TempCurrentFolder cwd;
    FakeProgram fp(QStringLiteral("43749"));
    State &s = fp.s();
    // Record 1000 is set before Main. Start-up numbers records 1 to 900 only, so this value must
    // survive.
    s.question_table[1000].question_id = 77; // above 900 start-up leaves records alone
    Main(*fp);

    // 245 questions are loaded and rounded down to whole quizzes of four, giving 244. Then 244 / 4
    // = 61 questions to ask.
    QCOMPARE(s.bank_question_count, Integer(244));
    QCOMPARE(s.questions_to_ask, Integer(61));
    // Each record from 1 to 900 gets its index as id, and groups cycle 1 to 4. Record 6, for
    // example, gets (6 − 1) % 4 + 1 = 2.
    for (int i = 1; i <= 900; ++i) {
        QCOMPARE(s.question_table[i].question_id, Integer(i));
        QCOMPARE(s.question_table[i].quiz_group, Integer((i - 1) % 4 + 1));
    }
    // Beyond the rounded count, and beyond the bank, the records are numbered all the same.
    QCOMPARE(s.question_table[245].question_id, Integer(245));
    // (245 − 1) % 4 + 1 = 1: numbering ignores both the rounded count and the bank's size.
    QCOMPARE(s.question_table[245].quiz_group, Integer(1));
    // Record 901 is past the numbered range, so it keeps its zeros.
    QCOMPARE(s.question_table[901].question_id, Integer(0));
    QCOMPARE(s.question_table[901].quiz_group, Integer(0));
    QCOMPARE(s.question_table[1000].question_id, Integer(77));
    // Record 0 is never numbered.
    QCOMPARE(s.question_table[0].question_id, Integer(0));

    auto &w = fp->forms().get<Welcome>();
    QCOMPARE(s.part_number, QStringLiteral("43749"));
    QCOMPARE(s.app_dir, app_dir());
    // Without a mail_domain setting, the quality-check address uses the default domain.
    QCOMPARE(s.qc_email, QStringLiteral("qc_qv@kerav.example.com"));
    QCOMPARE(w.test_name->text(), QStringLiteral("Vantor Agent Administration"));
    QCOMPARE(w.txtTestDescription->text(), QStringLiteral("Deploying & managing the Vantor agent fleet"));
    QCOMPARE(w.lRelease->text(), QStringLiteral("4.72"));
    QCOMPARE(w.author_name2->text(), QStringLiteral("author@tests.example.org"));
    QVERIFY(!w.cmd_start_real->isHidden());
    QVERIFY(w.lblFeedback->isHidden());
    QVERIFY(w.lblOEMGreeting->isHidden());
    QVERIFY(w.Image2->isHidden());
    // The loading splash is unloaded by the time Main returns.
    QVERIFY(!fp->forms().is_loaded(QStringLiteral("loading")));
    QVERIFY(fp.dialogs->messages.isEmpty());

    // Counts that are already whole quizzes stay, and the mail domain is a setting.
    register_bank_data(QStringLiteral("Vantor_basic1"), fixture_bank(224, QStringLiteral("Vantor_basic1"), QStringLiteral("41507")));
    // A 224-question bank is already whole quizzes: 224 stays and 224 / 4 = 56 are asked.
    FakeProgram other(QStringLiteral("41507"));
    // Sets the kerav/maker/mail_domain setting, which replaces the domain of qc_email.
    other.settings->values[FakeSettings::path(QStringLiteral("kerav"), QStringLiteral("maker"), QStringLiteral("mail_domain"))] =
        QStringLiteral("mail.example.org");
    Main(*other);
    QCOMPARE(other.s().bank_question_count, Integer(224));
    QCOMPARE(other.s().questions_to_ask, Integer(56));
    QCOMPARE(other.s().qc_email, QStringLiteral("qc_qv@mail.example.org"));
}

void TestStartup::second_start_up_is_the_same()
{
    TempCurrentFolder cwd;
    QTemporaryDir app;
    const QString app_dir = app.path() + QLatin1Char('/');
    // Tag file, partner log and logo together, so the second start-up has to rebuild every kind of
    // branding.
    put(QStringLiteral("oem.oem"), "ETALLOWEN\r\nsupport@tallowen.example.net\r\n");
    put(app_dir + QStringLiteral("qv.log"), "vlm_\r\n");
    QVERIFY(QImage(40, 20, QImage::Format_RGB32).save(app_dir + QStringLiteral("velmologo.jpg"), "JPG"));
    FakeProgram fp(QStringLiteral("43749"), app_dir);
    // Saved run counts and survey state give the feedback label the "Update Feedback" text checked
    // below.
    fp.settings->save(QStringLiteral("kerav"), QStringLiteral("43749"), QStringLiteral("num_times"), QStringLiteral("7"));
    fp.settings->save(QStringLiteral("kerav"), QStringLiteral("43749"), QStringLiteral("survey_done"), QStringLiteral("yes"));

    Main(*fp);
    const Outcome first = outcome(*fp);
    const QStringList first_log = error_log_tails();
    QCOMPARE(first.feedback, QStringLiteral("Update Feedback"));
    QVERIFY(first.image2_has_picture);

    // Back to the start screen, as the results window's "Quit to Menu" does it.
    fp->forms().unload(QStringLiteral("Welcome"));
    // After unloading, show must load the form again, and that load runs start-up's welcome code a
    // second time.
    QVERIFY(!fp->forms().is_loaded(QStringLiteral("Welcome")));
    fp->forms().show(QStringLiteral("Welcome"));

    // Every field of the snapshot, including the flags and the numbered table, matches the first
    // start-up.
    QCOMPARE(outcome(*fp), first);
    // The second load logs exactly the same lines again, so error.log holds the first run's tail
    // twice.
    QCOMPARE(error_log_tails(), first_log + first_log);
    QCOMPARE(fp.s().question_table[245].question_id, Integer(245));
}

void TestStartup::start_up_closes_results_and_test_windows()
{
    TempCurrentFolder cwd;
    FakeProgram fp(QStringLiteral("43749"));
    QStringList events;
    add_recording_form(*fp, QStringLiteral("finalscore"), &events);
    add_recording_form(*fp, QStringLiteral("quest"), &events);
    fp->forms().load(QStringLiteral("finalscore"));
    fp->forms().load(QStringLiteral("quest"));
    // Drops the load events so that only what Main does is compared.
    events.clear();

    Main(*fp);
    // Start-up unloads the results window before the test window.
    QCOMPARE(events, (QStringList{QStringLiteral("finalscore unload"), QStringLiteral("quest unload")}));
    // Only the start screen is left loaded.
    QCOMPARE(fp->forms().loaded_names(), QStringList{QStringLiteral("Welcome")});
}

void TestStartup::splash_shows_while_the_bank_loads()
{
    TempCurrentFolder cwd;
    FakeProgram fp(QStringLiteral("43749"));
    QStringList events;
    RecordingForm *results = add_recording_form(*fp, QStringLiteral("finalscore"), &events);
    fp->forms().load(QStringLiteral("finalscore"));
    // Step 7 unloads the results window: by then the bank is loaded and the splash is up.
    QWidget *splash = fp->forms().form(Loading::name)->widget();
    bool splash_up = false, start_screen_hidden = false;
    Integer count_then = 0;
    // This runs inside Main, at the moment the results window is unloaded, and records what was on
    // screen at that point.
    results->on_unload = [&] {
        splash_up = splash->isVisible();
        start_screen_hidden = fp->forms().get<Welcome>().widget()->isHidden();
        count_then = fp.s().bank_question_count;
    };
    Main(*fp);
    QVERIFY(splash_up);
    QVERIFY(start_screen_hidden);
    // 245 is the raw count, since the rounding to 244 happens later in start-up.
    QCOMPARE(count_then, Integer(245)); // loaded, not yet rounded

    auto &loading = fp->forms().get<Loading>();
    QVERIFY(!fp->forms().is_loaded(Loading::name));
    QVERIFY(splash->isHidden());
    // px converts twips to pixels. The splash is 3810 × 2205 twips.
    QCOMPARE(splash->size(), QSize(px(3810), px(2205)));
    // The splash is centred on a 1024 × 768 screen: each offset is half the screen size minus the
    // splash size.
    QCOMPARE(splash->pos(), QPoint((1024 - px(3810)) / 2, (768 - px(2205)) / 2)); // centred on the screen
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    // A Tool window, so the splash gets no task-bar entry.
    QCOMPARE(splash->windowFlags() & Qt::WindowType_Mask, Qt::Tool); // no task-bar entry
    QCOMPARE(loading.Label1->text(), QStringLiteral("Please Wait,"));
    QCOMPARE(loading.Label2->text(), QStringLiteral("Loading ......"));
    // Label1 lies wholly above Label2.
    QVERIFY(loading.Label1->geometry().bottom() < loading.Label2->geometry().top());
    for (QLabel *l : {loading.Label1, loading.Label2}) {
        QCOMPARE(l->font().pointSizeF(), 18.0);
        QVERIFY(l->font().bold());
    }
}

void TestStartup::activate_gives_the_start_button_the_focus()
{
    TempCurrentFolder cwd;
    FakeProgram fp(QStringLiteral("43749"));
    Main(*fp);
    auto &w = fp->forms().get<Welcome>();
    // Focus only moves within an active window, so the test waits until the window really is
    // active.
    QApplication::setActiveWindow(w.widget());
    QVERIFY(QTest::qWaitForWindowActive(w.widget()));
    w.help_command->setFocus();
    // Activating the start screen moves the focus from the help button to the start button.
    fp->forms().activate(Welcome::name);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.cmd_start_real));

    // Without a visible start button, the focus stays where it is.
    w.cmd_start_real->hide();
    w.help_command->setFocus();
    fp->forms().activate(Welcome::name);
    // With the start button hidden, activation leaves the focus unchanged.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.help_command));
    QVERIFY(error_log_lines().isEmpty()); // nothing failed
}

void TestStartup::write_probe_data()
{
    // "folder" puts a directory named file.wrt in the way, so the probe file cannot be created.
    QTest::addColumn<QString>("before"); // "none", "file" or "folder" named file.wrt
    QTest::addColumn<bool>("message");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<bool>("folder_told"); // the student was told already that the per-user folder is unusable

    // A failed probe logs Welcome75 and then Welcome52, in that order.
    const QStringList failed{QStringLiteral(" - Welcome form load() - Welcome75 - Path/File access error - "),
                             QStringLiteral(" - Welcome form load() - Welcome52 - Bad file name or number - ")};
    QTest::newRow("missing: created") << "none" << false << QStringList() << false;
    QTest::newRow("present: left alone") << "file" << false << QStringList() << false;
    QTest::newRow("cannot be created: logged, then the message") << "folder" << true << failed << false;
    // If the user-folder problem has already been told, a failed probe is logged but no second box
    // is shown.
    QTest::newRow("cannot be created, the folder's failure told: logged only") << "folder" << false << failed << true;
}

void TestStartup::write_probe()
{
    QFETCH(QString, before);
    QFETCH(bool, message);
    QFETCH(QStringList, errors);
    QFETCH(bool, folder_told);

    TempCurrentFolder cwd;
    if (before == QLatin1String("file"))
        put(QStringLiteral("file.wrt"), "older");
    if (before == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(QStringLiteral("file.wrt")));
    FakeProgram fp(QStringLiteral("43749"));
    // Marks the folder problem as told, as tell_start_problems does.
    if (folder_told)
        fp->set_user_folder_problem_told();
    Main(*fp);

    if (before != QLatin1String("folder")) {
        // A new probe file holds "TEST\r\n", while an existing one is left with its old contents.
        QCOMPARE(contents(QStringLiteral("file.wrt")), before == QLatin1String("none") ? QByteArray("TEST\r\n") : QByteArray("older"));
    }
    QCOMPARE(fp.dialogs->messages.size(), message ? 1 : 0);
    if (message) {
        QCOMPARE(fp.dialogs->messages[0].text,
                 QStringLiteral("You do not appear to have file system permissions.  Please log off and log on as administrator."));
        QCOMPARE(fp.dialogs->messages[0].title, QStringLiteral("File Permissions"));
        // The permissions box has only an OK button.
        QCOMPARE(fp.dialogs->messages[0].style, int(mb::OKOnly));
    }
    QCOMPARE(error_log_tails(), errors);
    QVERIFY(fp->forms().get<Welcome>().widget()->isVisible()); // start-up goes on in any case
}

void TestStartup::screensaver_mode_data()
{
    QTest::addColumn<QString>("command_line");
    QTest::addColumn<bool>("saver");

    // Four a's right before the id turn on saver mode. In all three rows the test id is still read
    // as 43749.
    QTest::newRow("aaaa and the id") << "aaaa43749" << true;
    // With a leading blank the a's are not taken as the saver prefix, and the normal start-up
    // runs.
    QTest::newRow("a leading blank: the bank, no saver") << " aaaa43749" << false;
    QTest::newRow("three a: no saver") << "aaa43749" << false;
}

void TestStartup::screensaver_mode()
{
    QFETCH(QString, command_line);
    QFETCH(bool, saver);

    TempCurrentFolder cwd;
    FakeProgram fp(command_line);
    QStringList events;
    // Records whether the Security form is loaded, which happens only in saver mode.
    add_recording_form(*fp, QStringLiteral("Security"), &events);
    Main(*fp);

    QCOMPARE(fp.s().test_id, QStringLiteral("43749"));
    QCOMPARE(fp.s().saver_mode, Integer(saver ? 1 : 0));
    if (saver) {
        QCOMPARE(events, QStringList{QStringLiteral("Security load")});
        QVERIFY(fp->forms().form(QStringLiteral("Security"))->widget()->isVisible());
    } else {
        QVERIFY(events.isEmpty());
    }
    QVERIFY(fp.dialogs->messages.isEmpty());
    // The start screen stays loaded; a running saver shows it behind itself once it is on the
    // screen, otherwise Main shows it.
    QVERIFY(fp->forms().is_loaded(QStringLiteral("Welcome")));
    // In saver mode Main leaves the start screen loaded but hidden.
    QCOMPARE(fp->forms().get<Welcome>().widget()->isVisible(), !saver);
}

void TestStartup::unknown_test_id_ends_before_anything_else()
{
    TempCurrentFolder cwd;
    // "A43749" is no known test id, so Main ends by throwing ProgramEnd.
    FakeProgram fp(QStringLiteral("A43749"));
    QVERIFY_THROWS_EXCEPTION(ProgramEnd, Main(*fp));
    QCOMPARE(fp.dialogs->messages.size(), 1);
    // The one message tells the user to use the shortcuts.
    QCOMPARE(fp.dialogs->messages[0].text, says::use_the_shortcuts);
    auto &w = fp->forms().get<Welcome>();
    // The id check runs before the caption is set, before the form is shown, before the write
    // probe and before any logging.
    QVERIFY(w.widget()->windowTitle().isEmpty());
    QVERIFY(w.widget()->isHidden());
    QVERIFY(!QFileInfo::exists(QStringLiteral("file.wrt")));
    QVERIFY(error_log_lines().isEmpty());
}

void TestStartup::partner_log_is_read_line_by_line()
{
    // The reader's line ends: CR LF, CR and LF each end a line; the last line needs no end.
    TempCurrentFolder cwd;
    put(QStringLiteral("lines.txt"), "one\r\ntwo\rthree\nfour");
    TextLineReader r(QStringLiteral("lines.txt"));
    QStringList lines;
    while (!r.at_end())
        lines << r.read_line();
    QCOMPARE(lines, (QStringList{"one", "two", "three", "four"}));
    // Reading past the last line throws VbError, and so does opening a file that does not exist.
    QVERIFY_THROWS_EXCEPTION(VbError, r.read_line());
    QVERIFY_THROWS_EXCEPTION(VbError, TextLineReader(QStringLiteral("missing.txt")));
}

// A tag file of 100 MB once took seconds and half a gigabyte at every start: only its head is read.
void TestStartup::huge_tag_file_is_read_only_in_part()
{
    TempCurrentFolder cwd;
    // A head, then zeros without a line end.
    put_sparse(QStringLiteral("oem.oem"), 100LL * 1024 * 1024, "ETALLOWEN\r\nhelp@oem.example.net");
    FakeProgram fp(QStringLiteral("43749"));
    Main(*fp);
    QCOMPARE(fp.s().oem_brand, QStringLiteral("ETALLOWEN"));
    QVERIFY(fp.s().oem_contact.startsWith(QStringLiteral("help@oem.example.net")));
    // Only files::small_file_cap bytes are read. "ETALLOWEN\r\n" uses 11 of them, so the contact
    // line gets the other cap − 11, zeros included.
    QCOMPARE(fp.s().oem_contact.size(), files::small_file_cap - 11);
}

// Start-up must not pay for the web engine, the network or printing: the program loads them from
// its modules when first needed, so the executable itself must not name them.
void TestStartup::program_does_not_link_what_it_loads_later()
{
    // readelf -d lists the libraries the executable names as needed.
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), app_dir() + QStringLiteral("kerav")});
    // The test is skipped, not failed, when readelf cannot run or fails.
    if (!readelf.waitForFinished(20000) || readelf.exitCode() != 0)
        QSKIP("readelf is not available");
    const QString needed = QString::fromLocal8Bit(readelf.readAllStandardOutput());
    // Confirms the listing was read, since Widgets must appear in it.
    QVERIFY(needed.contains(QStringLiteral("libQt6Widgets")));
    for (const char *late : {"WebEngine", "WebChannel", "Qt6Network", "Qt6PrintSupport"})
        QVERIFY2(!needed.contains(QLatin1String(late)), late);
    // The features loaded later must exist as module files beside the executable.
    for (const char *module : {"libkerav_browser.so", "libkerav_network.so"})
        QVERIFY2(QFileInfo(app_dir() + QLatin1String(module)).isFile(), module);
}

void TestStartup::clean_start_of_the_program_logs_nothing()
{
    // The program itself, from the build's program folder, in a fresh user folder: its start-up
    // runs to the painted start screen and writes no error.log.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The data and config folders point into a temporary home, so the user folder becomes
    // home/data/kerav.
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("KERAV_STARTUP_PROBE"), QStringLiteral("1")); // ends at the first paint
    QProcess kerav;
    kerav.setProcessEnvironment(env);
    kerav.start(app_dir() + QStringLiteral("kerav"), {QStringLiteral("41392")});
    // Allows up to 60 seconds for the program to reach its first paint and exit.
    QVERIFY(kerav.waitForFinished(60000));
    QVERIFY(kerav.readAllStandardOutput().contains("start screen shown"));
    const QString user_folder = home.path() + QStringLiteral("/data/kerav/");
    // file.wrt exists only if the write probe, late in start-up, has run.
    QVERIFY(QFileInfo::exists(user_folder + QStringLiteral("file.wrt"))); // the start-up ran to its end
    // On failure, the contents of error.log are printed as the message.
    QVERIFY2(!QFile::exists(user_folder + QStringLiteral("error.log")), contents(user_folder + QStringLiteral("error.log")).constData());
}

// A settings file over the cap is named at start, with the cap and what it means, in one box
// before the start screen; a file as large as is read, other files of the folder, and a start
// with nothing to tell show nothing. Several files share the box, after the per-user folder's own.
void TestStartup::start_problems_are_told_once_before_the_start_screen()
{
    TempCurrentFolder cwd;
    QTemporaryDir settings;
    auto sized = [&](const QString &name, qint64 size) { put_sparse(settings.path() + QLatin1Char('/') + name, size); };
    // The cap is 1 MB. A file of exactly this size is still read.
    const qint64 cap = 1024 * 1024;
    sized(QStringLiteral("keravtest.ini"), cap);
    sized(QStringLiteral("kerav.ini"), 100);
    // Not one of the program's settings files, so even twice the cap is never reported.
    sized(QStringLiteral("notes.ini"), 2 * cap); // not a settings file of the program
    {
        FakeProgram fp(QStringLiteral("43749"));
        // With no folder problem and no file over the cap, nothing is shown, either here or during
        // Main.
        tell_start_problems(*fp, QString(), settings.path());
        Main(*fp);
        QVERIFY(fp.dialogs->messages.isEmpty());
    }

    // One byte over the cap is enough to be reported.
    sized(QStringLiteral("keravtest.ini"), cap + 1);
    {
        FakeProgram fp(QStringLiteral("43749"));
        tell_start_problems(*fp, QString(), settings.path());
        // The box is shown by tell_start_problems itself, before Main and before the start screen
        // is loaded.
        QCOMPARE(fp.dialogs->messages.size(), 1);
        QCOMPARE(fp.dialogs->messages[0].text,
                 QStringLiteral("The settings file %1/keravtest.ini is larger than 1 MB, the most the program reads, so it was not "
                                "read. Its options show their defaults, and saving them is refused until the file is moved out of "
                                "the way.").arg(settings.path()));
        QCOMPARE(fp.dialogs->messages[0].style, int(mb::Exclamation));
        QVERIFY(!fp->forms().is_loaded(QStringLiteral("Welcome")));
        Main(*fp);
        // Main adds no second box for the same file.
        QCOMPARE(fp.dialogs->messages.size(), 1); // told once
        QVERIFY(fp->forms().get<Welcome>().widget()->isVisible());
    }

    sized(QStringLiteral("kerav_study_saver.ini"), 5 * cap);
    {
        FakeProgram fp(QStringLiteral("43749"));
        // A folder problem comes first, with its own text and a sentence added about saving.
        tell_start_problems(*fp, QStringLiteral("The folder /nowhere/kerav could not be created."), settings.path());
        QCOMPARE(fp.dialogs->messages.size(), 2);
        QCOMPARE(fp.dialogs->messages[0].text,
                 QStringLiteral("The folder /nowhere/kerav could not be created. Results and history cannot be saved in this session."));
        // Telling the folder problem sets the flag that later keeps the write probe from showing
        // its own box.
        QVERIFY(fp->user_folder_problem_told());
        QVERIFY(fp.dialogs->messages[1].text.startsWith(
            QStringLiteral("The settings files %1/keravtest.ini and %1/kerav_study_saver.ini are larger than 1 MB").arg(settings.path())));
        QVERIFY(fp.dialogs->messages[1].text.endsWith(QStringLiteral("until the files are moved out of the way.")));
    }
}

// Builds a full QApplication, since the tests create and show widgets.
QTEST_MAIN(TestStartup)
#include "TestStartup.moc"
