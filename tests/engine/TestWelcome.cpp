// The start screen as the user meets it: its controls, the hover rule of the picture buttons, the
// hand-over to the quiz options window, the feedback link and its counters, the links, About and Exit.
#include "ProgramTexts.h"
#include "StartupFixture.h"
#include "engine/About1.h"
#include "ui/Twips.h"
#include "engine/Startup.h"
#include "engine/Welcome.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QUrlQuery>
#include <QtTest>

using namespace kerav;
using namespace kerav::test;

namespace {

void move_mouse_over(QWidget *w)
{
    // The move lands two pixels in from the widget's top-left corner and carries no pressed
    // button. It goes through sendEvent, so the widget's hover handling has already run when the
    // next check reads the pictures.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// A started program with the start screen up.
struct Started {
    // Members are built in declaration order and destroyed in reverse, so cwd exists before fp is
    // made and is torn down only after fp.
    TempCurrentFolder cwd;
    FakeProgram fp;
    explicit Started(const QString &command_line = QStringLiteral("43749")) : fp(command_line) { Main(*fp); }
    // The form is looked up in the forms registry on each call, not kept in a member.
    Welcome &w() { return fp->forms().get<Welcome>(); }
};

// An absent key reads as "<unset>", so a check can tell a missing value from one saved as an empty
// string. The cancelled e-mail input relies on this, because it stores "".
QString setting(FakeProgram &fp, const QString &app, const QString &section, const QString &key)
{
    return fp.settings->values.value(FakeSettings::path(app, section, key), QStringLiteral("<unset>"));
}

} // namespace

class TestWelcome : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this once before the first test function, so every start-up in this class finds
    // the same registered bank.
    void initTestCase() { register_bank_data(QStringLiteral("Vantor_agent"), fixture_bank(245)); }

    void controls();
    void looks();
    void pictures_decoded_ahead_are_the_same();
    void hover_shows_the_down_picture_until_the_background();
    void start_hands_over_to_the_quiz_options_window();
    void start_keeps_the_start_screen_when_the_options_window_fails();
    void feedback_link_counter_rule_data();
    void feedback_link_counter_rule();
    void feedback_survey_data();
    void feedback_survey();
    void feedback_survey_cancelled();
    void links_data();
    void links();
    void about_is_modeless_and_reopens_fresh();
    void exit_unloads_everything_and_ends();
    void unload_chain_and_close_box();
};

// The start screen has a fixed frame; what it shows, but the background picture, lies within it,
// the picture buttons stand apart, and the labels of the design show their captions.
void TestWelcome::controls()
{
    Started st;
    Welcome &w = st.w();
    QWidget *window = w.widget();
    // Equal minimum and maximum sizes are the only way the window can be fixed in size; any resize
    // would break the in-window checks below.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    for (QWidget *c : window->findChildren<QWidget *>()) {
        // The background picture is larger than the window in the design: the window cuts it. A
        // label without text or picture (the guarantee seal's click area) shows nothing.
        auto *label = qobject_cast<QLabel *>(c);
        // Skipped: top-level windows, unnamed helpers, hidden controls, the background picture
        // Image1 and labels with neither text nor pixmap.
        if (c->isWindow() || c->objectName().isEmpty() || !c->isVisibleTo(window) || c == w.Image1 ||
            (label && label->text().isEmpty() && label->pixmap().isNull()))
            continue;
        // geometry() is relative to the parent, so the child's origin is mapped to window
        // coordinates before the containment test; this also covers controls nested inside
        // containers.
        const QRect in_window(c->mapTo(window, QPoint(0, 0)), c->size());
        QVERIFY2(window->rect().contains(in_window), qPrintable(c->objectName()));
    }
    const QList<QWidget *> buttons = {w.cmd_start_real, w.help_command, w.About, w.Command1};
    // Each unordered pair is checked once (j starts at i + 1), giving six pairs for the four
    // buttons.
    for (int i = 0; i < buttons.size(); ++i)
        for (int j = i + 1; j < buttons.size(); ++j)
            QVERIFY2(!buttons[i]->geometry().intersects(buttons[j]->geometry()),
                     qPrintable(buttons[i]->objectName() + QStringLiteral(" / ") + buttons[j]->objectName()));
    // Controls are found by object name, so an indexed design control such as "lblLabels(2)" must
    // keep exactly that name.
    const struct { const char *control, *caption; } captions[] = {
        {"Label5", "Release"}, {"lblLabels(2)", "Written by"}, {"lblFeedback", "Submit Feedback"}, {"lblEULALink", "EULA"}};
    for (const auto &c : captions) {
        auto *label = window->findChild<QLabel *>(QLatin1String(c.control));
        QVERIFY2(label, c.control);
        QCOMPARE(label->text(), QLatin1String(c.caption));
    }
}

void TestWelcome::looks()
{
    Started st;
    Welcome &w = st.w();
    const QColor blue(0, 0, 255);

    QCOMPARE(w.test_name->font().pointSizeF(), 18.0);
    QVERIFY(w.test_name->font().bold());
    QCOMPARE(w.test_name->palette().color(QPalette::WindowText), blue);
    QCOMPARE(w.lblOEMGreeting->font().pointSizeF(), 12.0);
    QVERIFY(w.lblOEMGreeting->font().bold());
    QVERIFY(!w.lblOEMGreeting->autoFillBackground()); // transparent
    QVERIFY(w.lRelease->font().bold());
    QVERIFY(w.lblFeedback->font().bold() && w.lblFeedback->font().underline());
    QCOMPARE(w.lblFeedback->palette().color(QPalette::WindowText), blue);
    QCOMPARE(w.lblEULALink->font().families().value(0), QStringLiteral("Verdana"));
    QVERIFY(w.lblEULALink->font().bold() && w.lblEULALink->font().underline());
    // The two links are drawn on the picture's band, without white boxes, inside the window.
    for (QLabel *link : {static_cast<QLabel *>(w.lblFeedback), static_cast<QLabel *>(w.lblEULALink)}) {
        QVERIFY(!link->autoFillBackground());
        QVERIFY(w.widget()->rect().contains(link->geometry()));
    }
    QCOMPARE(w.Label6->font().pointSizeF(), 8.25);
    QVERIFY(w.Label7->text().isEmpty() && !w.Label7->autoFillBackground());
    // Bank texts are shown as they are: no markup, and "&" stays an ampersand.
    QCOMPARE(w.txtTestDescription->textFormat(), Qt::PlainText);
    // With plain text format the "&" is shown as it is, not taken as markup or a mnemonic.
    QCOMPARE(w.txtTestDescription->text(), QStringLiteral("Deploying & managing the Vantor agent fleet"));
    // Multi-line labels wrap; one-line labels never show half of a wrapped second line.
    QVERIFY(w.txtTestDescription->wordWrap() && w.test_name->wordWrap());
    QVERIFY(!w.author_name2->wordWrap() && !w.lRelease->wordWrap());
    // The design pictures of the program folder.
    QCOMPARE(w.Image1->pixmap().size(), QSize(611, 493));
    QCOMPARE(w.cmd_start_real->picture.size(), QSize(121, 49));
    for (PictureButton *b : {w.help_command, w.About, w.Command1}) {
        QCOMPARE(b->picture.size(), QSize(65, 25));
        QCOMPARE(b->down_picture.size(), QSize(65, 25));
        // The pictures are compared as images, so the check is on pixels: a down picture that only
        // duplicated the normal one would fail here.
        QVERIFY(b->picture.toImage() != b->down_picture.toImage());
    }
    // Keyboard focus starts on the start button.
    QCOMPARE(w.widget()->focusWidget(), static_cast<QWidget *>(w.cmd_start_real));
}

void TestWelcome::pictures_decoded_ahead_are_the_same()
{
    // Each call makes a fresh start-up, so the two runs share nothing but what the prefetch may
    // have left behind.
    const auto shown = [](bool ahead) {
        if (ahead)
            Welcome::prefetch_design_pictures(app_dir());
        Started st;
        Welcome &w = st.w();
        return QList<QImage>{w.Image1->pixmap().toImage(), w.cmd_start_real->picture.toImage(),
                             w.cmd_start_real->down_picture.toImage(), w.Command1->picture.toImage()};
    };
    // The direct run goes first, before any prefetch has happened, so it cannot have been fed by
    // prefetched pictures.
    const QList<QImage> direct = shown(false);
    const QList<QImage> ahead = shown(true);
    // This guards against two empty or null lists comparing equal and passing without showing
    // anything.
    QVERIFY(!direct[0].isNull());
    QCOMPARE(ahead, direct);
}

void TestWelcome::hover_shows_the_down_picture_until_the_background()
{
    Started st;
    Welcome &w = st.w();
    // cacheKey identifies one pixmap. Equal keys therefore mean the very same picture object is
    // shown, not just a copy with the same pixels.
    const qint64 normal = w.cmd_start_real->picture.cacheKey();
    const qint64 down = w.cmd_start_real->down_picture.cacheKey();
    QCOMPARE(w.cmd_start_real->remembered_picture.cacheKey(), normal);

    move_mouse_over(w.cmd_start_real);
    QCOMPARE(w.cmd_start_real->picture.cacheKey(), down);
    // The rule under test: a button's down picture stays while the mouse crosses labels and other
    // buttons, and only the background Image1 puts the pictures back. A second button can be down
    // at the same time.
    move_mouse_over(w.Label7); // labels leave the picture alone
    move_mouse_over(w.test_name);
    move_mouse_over(w.help_command);
    QCOMPARE(w.cmd_start_real->picture.cacheKey(), down);
    QCOMPARE(w.help_command->picture.cacheKey(), w.help_command->down_picture.cacheKey());

    // Reaching the background restores every button to its remembered picture, not only the button
    // hovered last.
    move_mouse_over(w.Image1);
    QCOMPARE(w.cmd_start_real->picture.cacheKey(), normal);
    QCOMPARE(w.help_command->picture.cacheKey(), w.help_command->remembered_picture.cacheKey());
    QVERIFY(w.help_command->picture.cacheKey() != w.help_command->down_picture.cacheKey());
}

void TestWelcome::start_hands_over_to_the_quiz_options_window()
{
    Started st;
    QStringList events;
    // The recording form stands in for pick_a_quiz and adds "pick_a_quiz load" to events when it
    // is loaded.
    RecordingForm *pick = add_recording_form(*st.fp, QStringLiteral("pick_a_quiz"), &events);
    bool start_screen_up_during_load = false;
    // Visibility is read inside the load, which shows whether the start screen is hidden before or
    // after the options window is loaded.
    pick->on_load = [&] { start_screen_up_during_load = st.w().widget()->isVisible(); };

    st.w().cmd_start_real->click();
    // A single entry proves that the click loads the options window exactly once.
    QCOMPARE(events, QStringList{QStringLiteral("pick_a_quiz load")}); // loaded once
    QVERIFY(start_screen_up_during_load); // the start screen stays until the options window is up
    QVERIFY(pick->widget()->isVisible());
    QVERIFY(st.w().widget()->isHidden());
    // Hidden but still loaded: the start screen can later be shown again without a new start-up.
    QVERIFY(st.fp->forms().is_loaded(QStringLiteral("Welcome"))); // hidden, not unloaded
    QVERIFY(st.fp.dialogs->messages.isEmpty());
}

void TestWelcome::start_keeps_the_start_screen_when_the_options_window_fails()
{
    Started st;
    QStringList events;
    RecordingForm *pick = add_recording_form(*st.fp, QStringLiteral("pick_a_quiz"), &events);
    // A load that fails and then unloads the window again: nothing to hand over to.
    pick->on_load = [&] { throw VbError(5, QStringLiteral("Invalid procedure call or argument")); };
    // The filter hides the widget on every Show event and returns false, so the event still goes
    // through; the options window therefore never stays visible.
    struct Refuse : QObject {
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Show)
                static_cast<QWidget *>(o)->hide();
            return false;
        }
    } refuse;
    pick->widget()->installEventFilter(&refuse);

    // The routine is called directly; the error raised in the load must not reach the test, and it
    // must leave the start screen up.
    st.w().start_quiz_click_sub();
    QVERIFY(st.w().widget()->isVisible());
    // The expected error-log line names the routine and carries the error's text.
    QCOMPARE(error_log_tails(), QStringList{QStringLiteral(" - start_quiz_click_sub() - Welcome5 - Invalid procedure call or argument - ")});
}

void TestWelcome::feedback_link_counter_rule_data()
{
    QTest::addColumn<QString>("num_times"); // "<unset>": no value stored
    QTest::addColumn<QString>("survey_done");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("caption");

    const QString submit = QStringLiteral("Submit Feedback"), update = QStringLiteral("Update Feedback");
    // The rows set the rule: the link shows from a count of 4 finished tests. The count is the
    // leading number of the text, so " 12 tests" counts as 12 and "many" as none. The caption says
    // Update only when survey_done is exactly "yes", matched case-sensitively.
    QTest::newRow("never finished") << "<unset>" << "<unset>" << false << submit;
    QTest::newRow("3 finished") << "3" << "yes" << false << submit;
    QTest::newRow("4 finished") << "4" << "<unset>" << true << submit;
    QTest::newRow("4 finished, survey done") << "4" << "yes" << true << update;
    QTest::newRow("survey done in capitals is not done") << "4" << "YES" << true << submit;
    QTest::newRow("leading number of the text") << " 12 tests" << "no" << true << submit;
    QTest::newRow("no number") << "many" << "yes" << false << submit;
}

void TestWelcome::feedback_link_counter_rule()
{
    QFETCH(QString, num_times);
    QFETCH(QString, survey_done);
    QFETCH(bool, shown);
    QFETCH(QString, caption);

    TempCurrentFolder cwd;
    FakeProgram fp(QStringLiteral("43749"));
    if (num_times != QLatin1String("<unset>"))
        fp.settings->save(QStringLiteral("kerav"), QStringLiteral("43749"), QStringLiteral("num_times"), num_times);
    if (survey_done != QLatin1String("<unset>"))
        fp.settings->save(QStringLiteral("kerav"), QStringLiteral("43749"), QStringLiteral("survey_done"), survey_done);
    // Another test's counter does not count.
    fp.settings->save(QStringLiteral("kerav"), QStringLiteral("41392"), QStringLiteral("num_times"), QStringLiteral("9"));
    Main(*fp);
    Welcome &w = fp->forms().get<Welcome>();
    QCOMPARE(w.lblFeedback->isVisible(), shown);
    QCOMPARE(w.lblFeedback->text(), caption);
}

void TestWelcome::feedback_survey_data()
{
    QTest::addColumn<QString>("stored"); // the user's e-mail address in the settings; "<unset>" none
    QTest::addColumn<QString>("typed");  // answer to the input box; "<none>" when none is asked
    QTest::addColumn<QString>("email");  // what the survey page receives

    QTest::newRow("stored address") << "me@home.example.org" << "<none>" << "me@home.example.org";
    QTest::newRow("asked when missing") << "<unset>" << "typed@home.example.org" << "typed@home.example.org";
    QTest::newRow("input cancelled: sent empty") << "<unset>" << "" << "";
    // The address holds a space, &, #, % and +. It must reach the survey page unchanged as one
    // value, without adding query items or a fragment.
    QTest::newRow("an address that tries to add parameters")
        << "a b&name=x&prodid=1#frag%41+@home.example.org" << "<none>" << "a b&name=x&prodid=1#frag%41+@home.example.org";
}

void TestWelcome::feedback_survey()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, email);

    Started st;
    FakeProgram &fp = st.fp;
    // The product name holds # and &, so the name item is also checked for encoding.
    fp.s().prod_name = QStringLiteral("Net#Pro & More");
    if (stored != QLatin1String("<unset>"))
        fp.settings->save(QStringLiteral("keravtest"), QStringLiteral("order"), QStringLiteral("email"), stored);
    if (typed != QLatin1String("<none>"))
        fp.dialogs->input_answers.push_back(typed);
    fp.dialogs->answers.push_back(mb::OK);

    st.w().lblFeedback_click();

    QCOMPARE(fp.dialogs->messages.size(), 1);
    QCOMPARE(fp.dialogs->messages[0].text,
             QStringLiteral("We will now launch a web browser to connect to our site.\r\nYou will need a internet connection to do this."));
    QCOMPARE(fp.dialogs->messages[0].title, QStringLiteral("Submit Feedback"));
    QCOMPARE(fp.dialogs->messages[0].style, int(mb::OKCancel));
    // The e-mail prompt appears only when no address was stored.
    QCOMPARE(fp.dialogs->input_prompts,
             typed == QLatin1String("<none>") ? QStringList() : QStringList{says::enter_your_email});
    // Whatever address is sent, typed or empty after a cancel, is also saved back to the settings.
    QCOMPARE(setting(fp, QStringLiteral("keravtest"), QStringLiteral("order"), QStringLiteral("email")), email);

    QCOMPARE(fp.shell->opened.size(), 1);
    QCOMPARE(fp.shell->open_modes, QList<int>{3});
    // StrictMode rejects a wrongly percent-encoded address, so a parse that still succeeds proves
    // the encoding.
    const QUrl url(fp.shell->opened[0], QUrl::StrictMode);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.host(), QStringLiteral("www.kerav.example.com"));
    QCOMPARE(url.path(), QStringLiteral("/survey/survey.asp"));
    QVERIFY(!url.hasFragment());
    const QUrlQuery q(url);
    // Items are fully decoded to compare raw values. Exactly three, in the order prodid, email,
    // name, means nothing was smuggled in.
    const auto items = q.queryItems(QUrl::FullyDecoded);
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0], qMakePair(QStringLiteral("prodid"), QStringLiteral("43749")));
    QCOMPARE(items[1], qMakePair(QStringLiteral("email"), email));
    QCOMPARE(items[2], qMakePair(QStringLiteral("name"), QStringLiteral("Net#Pro & More")));
    // survey_done is set to "yes" under this test's own section, which turns the caption to Update
    // at the next start-up.
    QCOMPARE(setting(fp, QStringLiteral("kerav"), QStringLiteral("43749"), QStringLiteral("survey_done")), QStringLiteral("yes"));
    // The caption changes only at the next start-up.
    QCOMPARE(st.w().lblFeedback->text(), QStringLiteral("Submit Feedback"));
}

void TestWelcome::feedback_survey_cancelled()
{
    Started st;
    // Cancel on the confirmation box stops everything: no browser, no prompt, no saved setting.
    st.fp.dialogs->answers.push_back(mb::Cancel);
    st.w().lblFeedback_click();
    QVERIFY(st.fp.shell->opened.isEmpty());
    QVERIFY(st.fp.dialogs->input_prompts.isEmpty());
    QCOMPARE(setting(st.fp, QStringLiteral("kerav"), QStringLiteral("43749"), QStringLiteral("survey_done")), QStringLiteral("<unset>"));
    QCOMPARE(setting(st.fp, QStringLiteral("keravtest"), QStringLiteral("order"), QStringLiteral("email")), QStringLiteral("<unset>"));
}

void TestWelcome::links_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("web_site"); // the maker's web-site setting; "" leaves the default
    QTest::addColumn<QString>("target");   // "" for the program folder's files, checked apart
    QTest::addColumn<int>("mode");

    QTest::newRow("EULA") << "EULA" << "" << "" << 3;
    QTest::newRow("help") << "help" << "" << "" << 1;
    QTest::newRow("guarantee page") << "guarantee" << "" << "https://www.kerav.example.com/legal/money_back_guaran.htm" << 1;
    // A site setting ending in "/" is joined to "legal/..." without a doubled slash.
    QTest::newRow("guarantee page, site set") << "guarantee" << "http://tests.example.net/"
                                              << "http://tests.example.net/legal/money_back_guaran.htm" << 1;
    // A site that is not http or https falls back to the default address, as does a site carrying
    // a query in the next row.
    QTest::newRow("guarantee page, a site that is no web site")
        << "guarantee" << "javascript:alert(1)" << "https://www.kerav.example.com/legal/money_back_guaran.htm" << 1;
    QTest::newRow("guarantee page, a site with a query")
        << "guarantee" << "https://tests.example.net/?x=1" << "https://www.kerav.example.com/legal/money_back_guaran.htm" << 1;
}

void TestWelcome::links()
{
    QFETCH(QString, link);
    QFETCH(QString, web_site);
    QFETCH(QString, target);
    QFETCH(int, mode);

    Started st;
    if (!web_site.isEmpty())
        st.fp.settings->save(QStringLiteral("kerav"), QStringLiteral("maker"), QStringLiteral("web_site"), web_site);
    Welcome &w = st.w();
    if (link == QLatin1String("EULA"))
        w.lblEULALink_click();
    else if (link == QLatin1String("help"))
        w.help_command->click();
    else
        w.Label7_click();

    QCOMPARE(st.fp.shell->opened.size(), 1);
    QCOMPARE(st.fp.shell->open_modes, QList<int>{mode});
    const QString opened = st.fp.shell->opened[0];
    // Rows with a target are compared as text; an empty target means an installed file, checked
    // below by its path.
    if (!target.isEmpty()) {
        QCOMPARE(opened, target);
        return;
    }
    // Installed files: an address of a file in the program folder that is really there.
    const QUrl url(opened, QUrl::StrictMode);
    QVERIFY(url.isLocalFile());
    const QString file = url.toLocalFile();
    // The file must lie in the program folder and must exist there, not just form a well-built
    // address.
    QVERIFY2(file.startsWith(app_dir()), qPrintable(file));
    QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
    QCOMPARE(QFileInfo(file).fileName(), link == QLatin1String("EULA") ? QStringLiteral("EULA.txt") : QStringLiteral("kerav.html"));
}

void TestWelcome::about_is_modeless_and_reopens_fresh()
{
    Started st;
    st.w().About->click();
    auto &about = st.fp->forms().get<About1>();
    QVERIFY(st.fp->forms().is_loaded(QStringLiteral("About1")));
    QVERIFY(about.widget()->isVisible());
    // Being non-modal, the About box leaves the start screen usable while it is up.
    QCOMPARE(about.widget()->windowModality(), Qt::NonModal);
    QVERIFY(about.Text1->toPlainText().contains(QStringLiteral("Prod Name: Vantor Agent Administration")));

    // The start screen stays usable, and a second click loads the box anew.
    st.fp.s().prod_name = QStringLiteral("Renamed");
    st.w().About->click();
    QVERIFY(about.widget()->isVisible());
    QVERIFY(about.Text1->toPlainText().contains(QStringLiteral("Prod Name: Renamed")));
    QVERIFY(st.w().widget()->isVisible());
}

void TestWelcome::exit_unloads_everything_and_ends()
{
    Started st;
    QStringList events;
    add_recording_form(*st.fp, QStringLiteral("quest"), &events);
    st.fp->forms().load(QStringLiteral("quest"));
    // About is opened first, so the exit must also unload that box.
    st.w().About_click();
    // Command1 ends the program by throwing ProgramEnd. All forms, the start screen included, are
    // unloaded by then, and the program's end is asked for exactly once.
    QVERIFY_THROWS_EXCEPTION(ProgramEnd, st.w().Command1_click());
    QVERIFY(st.fp->forms().loaded_names().isEmpty());
    QCOMPARE(st.fp.ender->ends, 1);
}

void TestWelcome::unload_chain_and_close_box()
{
    Started st;
    QStringList events;
    for (const char *name : {"Diagram", "Exhibit", "finalscore", "pick_a_quiz", "quest"})
        add_recording_form(*st.fp, QLatin1String(name), &events);
    // Loaded in the order Diagram, quest, pick_a_quiz, Exhibit, while the expected unload order
    // below differs, so the chain has an order of its own.
    for (const char *name : {"Diagram", "quest", "pick_a_quiz", "Exhibit"})
        st.fp->forms().load(QLatin1String(name));
    // Clearing the loads leaves only the chain's own events for the comparison.
    events.clear();

    // The end of a quiz: the results window's load starts the chain and so stays loaded alone.
    auto *results = static_cast<RecordingForm *>(st.fp->forms().form(QStringLiteral("finalscore")));
    // The results window unloads the start screen from within its own load. This takes the other
    // windows down with it and leaves finalscore as the only loaded form.
    results->on_load = [&] { st.fp->forms().unload(QStringLiteral("Welcome")); };
    st.fp->forms().load(QStringLiteral("finalscore"));
    QCOMPARE(events, (QStringList{QStringLiteral("finalscore load"), QStringLiteral("quest unload"),
                                  QStringLiteral("pick_a_quiz unload"), QStringLiteral("Exhibit unload"),
                                  QStringLiteral("Diagram unload")}));
    QCOMPARE(st.fp->forms().loaded_names(), QStringList{QStringLiteral("finalscore")});

    // Quit to Menu shows the start screen again; its close box ends the program.
    results->on_load = nullptr;
    // Showing the start screen again unloads the results window.
    st.fp->forms().show(QStringLiteral("Welcome"));
    QVERIFY(!st.fp->forms().is_loaded(QStringLiteral("finalscore")));
    // The close box of the start screen ends the program with ProgramEnd and leaves no form
    // loaded.
    QVERIFY_THROWS_EXCEPTION(ProgramEnd, st.fp->forms().close_box(QStringLiteral("Welcome")));
    QVERIFY(st.fp->forms().loaded_names().isEmpty());
}

// QTEST_MAIN makes a full QApplication, which the widgets of these tests need.
QTEST_MAIN(TestWelcome)
#include "TestWelcome.moc"
