/*
 * Tests the answer window and the functions that build its page, its feedback address and its web
 * links. Pure checks run `build_explanation_page`, `author_feedback_url`, `maker_web_site` and
 * `is_web_address` over a bare State from `page_state`. Window checks build a `Review`, which sets
 * up a finished quiz on a FakeProgram with a temporary media folder, then drive `show_answer` and
 * run their checks from a polling timer once the window is up. The fake shell, dialogs and
 * printing record what the window hands them, so tests compare the lists of opened addresses,
 * messages and print dialogs shown. Each `_data` slot supplies the rows for the slot of the same
 * name.
 */
#include "FakePlatform.h"
#include "FileContents.h"
#include "PageText.h"
#include "QuizFixture.h"
#include "app/AnswerWindow.h"
#include "rules/AnswerBody.h"
#include "rules/State.h"
#include "quiz/theanswer.h"

#include <QFile>
#include <QFileInfo>
#include <QUrlQuery>
#include <QFrame>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include "WebViews.h"
#include "engine/Maker.h"

#include <QtTest>
#include <functional>
#include <memory>

using namespace kerav;
using namespace kerav::test;

namespace {

// Expected style block when the state's font size is 0: `explanation_page` shows that size turns
// into 12 pt with Arial. The CRLF line breaks are part of the expected output.
const QString style12 = QStringLiteral("\r\n<style>\r\nBODY{font-size: 12 pt}\r\nTABLE{font-size: 12 pt}\r\nBODY{font-family:Arial}\r\n</style>\r\n");

// Fresh State holding the values that the expected strings below quote: question id 7 becomes
// "QID: 7", and part number 41392 appears in tutor addresses and mail subjects.
std::unique_ptr<State> page_state()
{
    auto s = std::make_unique<State>();
    s->media_folder = QStringLiteral("/m/qv/");
    s->html_font_name = QStringLiteral("Arial");
    // Zero leaves the size to the page builder, which `explanation_page` expects to write back as
    // 12.
    s->html_font_size = 0;
    s->prod_name = QStringLiteral("Kerav Relay");
    s->test_version = QStringLiteral("4.72");
    s->part_number = QStringLiteral("41392");
    s->test_title = QStringLiteral("Kerav Relay #1 Admin");
    s->author_email = QStringLiteral("author@kerav.example.com");
    s->qc_email = QStringLiteral("qc@kerav.example.com");
    s->current_question.question_id = 7;
    return s;
}

// A finished quiz whose results window reviews the question at table index 5; the test window
// is not loaded.
struct Review {
    FakeProgram p;
    QTemporaryDir media;
    // The review reads question table index 5, while the page shows the question id 7, so index
    // and id differ on purpose.
    Review()
    {
        State &s = p.s();
        // The trailing slash matters: expected exhibit paths are the folder string plus the bare
        // file name.
        s.media_folder = media.path() + QLatin1Char('/');
        put(media.filePath(QStringLiteral("blank.htm")), "<html><body></body></html>");
        // b.txt is exhibit 2, the file that `links_and_buttons_go_to_the_shell` expects the shell
        // to open.
        put(media.filePath(QStringLiteral("b.txt")), "exhibit b");
        s.html_font_name = QStringLiteral("Arial");
        s.html_font_size = 12;
        s.prod_name = QStringLiteral("Kerav Relay");
        s.test_version = QStringLiteral("4.72");
        s.part_number = QStringLiteral("41392");
        s.test_title = QStringLiteral("Kerav Relay Admin");
        s.author_email = QStringLiteral("author@kerav.example.com");
        s.mail_type = QStringLiteral("outlook");
        s.answer_position = QStringLiteral("top");
        question_record &r = s.question_table[5];
        r.question_id = 7;
        r.question_text = QStringLiteral("Which component keeps the agent queue?");
        r.question_type = QStringLiteral("single_answer");
        r.answers[1] = QStringLiteral("Relay");
        r.answers[2] = QStringLiteral("Console");
        r.correct[1] = 1;
        r.explanation = QStringLiteral("The relay holds the queue.");
        r.reference = QStringLiteral("Admin guide");
        r.exhibits[2] = QStringLiteral("b.txt");
        // Result 2 with the given answer " B" is what the review test reads back as a page
        // starting "Incorrect. Your answer was: B".
        r.result = 2;
        s.given_answers[5] = QStringLiteral(" B");
        s.current_index = 5;
        // Stands for the window the review starts from; it keeps the program running once the
        // answer window is unloaded.
        load_stand_in(*p, QStringLiteral("finalscore"));
    }
    // Valid only while the answer form is loaded, which is the case inside `show` and after a
    // Print display.
    theanswer &window() { return p->forms().get<theanswer>(); }

    // Runs show_answer; `while_up` runs once the window is on screen. The window is closed with
    // its Close button afterwards unless the checks closed it already.
    bool show(const std::function<void(theanswer &)> &while_up, bool from_next = false)
    {
        // The timer can only fire inside `show_answer`, so `ran` ends up true only if
        // `show_answer` kept events running while the window was on screen. Tests fail on false,
        // which catches a window that never appeared.
        bool ran = false;
        // Polls, since the page is written (with waits of its own) before the window shows.
        QTimer poll;
        // Captures the locals by reference; that works because every firing happens before `show`
        // returns.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            theanswer &w = window();
            // On the screen: not while its page is painted where the screen does not show it.
            if (!w.isVisible() || w.testAttribute(Qt::WA_DontShowOnScreen) || ran)
                return;
            // Set and stopped before the checks run, because `while_up` itself spins event loops
            // (`qWaitFor`, `QTRY_`), which would otherwise fire the timer again and re-enter.
            ran = true;
            poll.stop();
            while_up(w);
            // Some checks close the window themselves, as `next_stays_disabled_until_close` does,
            // so Close is clicked only if it is still up.
            if (w.isVisible())
                w.Closeb->click();
        });
        poll.start(20);
        show_answer(*p, from_next);
        return ran;
    }
};

// `toPlainText` delivers the text through a callback, so this waits up to 5 s for it. If the wait
// runs out, the result is an empty string.
QString page_text(QWebEngineView *view)
{
    QString text;
    bool done = false;
    view->page()->toPlainText([&](const QString &t) {
        text = t;
        done = true;
    });
    (void)QTest::qWaitFor([&] { return done; }, 5000);
    return text;
}

// The page loads asynchronously, so the text is read again and again for up to 10 s until the
// fragment appears.
bool page_shows(QWebEngineView *view, const QString &fragment)
{
    return QTest::qWaitFor([&] { return page_text(view).contains(fragment); }, 10000);
}

} // namespace

class TestAnswerWindow : public QObject {
    Q_OBJECT
private slots:
    void explanation_page();
    void explanation_page_extras_data();
    void explanation_page_extras();
    void feedback_links_data();
    void feedback_links();
    void feedback_site_setting_data();
    void feedback_site_setting();
    void web_addresses_data();
    void web_addresses();

    void review_shows_the_page_modally_data();
    void review_shows_the_page_modally();
    void next_stays_disabled_until_close();
    void links_and_buttons_go_to_the_shell();
    void print_data();
    void print();
    void minimum_size_and_layout();
};

void TestAnswerWindow::explanation_page()
{
    auto s = page_state();
    s->current_question.exhibits[1] = QStringLiteral("notes.txt");
    s->current_question.exhibits[2] = QStringLiteral("  ");
    s->current_question.exhibits[3] = QStringLiteral("pic.gif");
    s->current_question.diagrams[1] = QStringLiteral("xxxdnd");
    s->current_question.diagrams[2] = QStringLiteral("net.gif");
    s->current_question.diagrams[3] = QStringLiteral("1900");
    s->current_question.tutor_file = QStringLiteral("intro");
    QCOMPARE(build_explanation_page(*s, QStringLiteral("BODY-TEXT")),
             style12 + QStringLiteral("BODY-TEXT<br><br> QID: 7 Kerav Relay v4.72")
                 + QStringLiteral("\r\n") + on_page::exhibit_link(1)
                 + QStringLiteral("\r\n<hr>Diagram  2<br>\r\n<img src=\"/m/qv/net.gif\"><p>")
                 + QStringLiteral("\r\n<hr>Diagram  3<br>\r\n<img src=\"/m/qv/1900\"><p>")
                 + on_page::tutor_link(QStringLiteral("https://www.kerav.example.com/keravTV/tests/41392/intro.wmv"))
                 + on_page::exhibit_script);
    // The shared font size itself becomes 12.
    QCOMPARE(int(s->html_font_size), 12);
}

// Exhibit and diagram lists hold three entries, for indexes 1 to 3 of the question. `embed` feeds
// `embed_tutor`.
void TestAnswerWindow::explanation_page_extras_data()
{
    QTest::addColumn<QStringList>("exhibits");
    QTest::addColumn<QStringList>("diagrams");
    QTest::addColumn<QString>("tutor");
    QTest::addColumn<int>("embed");
    QTest::addColumn<QString>("extras");

    // The upper-case "B.TXT" still gets a link, so the .txt check ignores case.
    QTest::newRow("text exhibits 2 and 3, any case")
        << QStringList{QString(), QStringLiteral("B.TXT"), QStringLiteral("c.txt")} << QStringList{QString(), QString(), QString()}
        << QString() << 0
        << QStringLiteral("\r\n") + on_page::exhibit_link(2) + QStringLiteral("\r\n") + on_page::exhibit_link(3);
    // Of these three names, only "winsim" shows as a diagram.
    QTest::newRow("only the four exercise markers are skipped")
        << QStringList{QString(), QString(), QString()}
        << QStringList{QStringLiteral("xxsim"), QStringLiteral("winsim"), QStringLiteral("xxxmssim2")} << QString() << 0
        << QStringLiteral("\r\n<hr>Diagram  2<br>\r\n<img src=\"/m/qv/winsim\"><p>");
    // When embedded, the tutor file keeps its own extension.
    QTest::newRow("embedded tutor, .WAV kept")
        << QStringList{QString(), QString(), QString()} << QStringList{QString(), QString(), QString()} << QStringLiteral("Talk.WAV") << 1
        << QStringLiteral("\r\n") + on_page::embedded_tutor(QStringLiteral("https://www.kerav.example.com/keravTV/tests/41392/Talk.WAV"));
    // When not embedded, .wmv is appended even after another extension, giving a.mp3.wmv.
    QTest::newRow("tutor .mp3 gets .wmv on this page")
        << QStringList{QString(), QString(), QString()} << QStringList{QString(), QString(), QString()} << QStringLiteral("a.mp3") << 0
        << on_page::tutor_link(QStringLiteral("https://www.kerav.example.com/keravTV/tests/41392/a.mp3.wmv"));
    // Names with "..", a folder part, either slash or a leading slash produce no link and no image
    // at all.
    QTest::newRow("names outside the media folder get nothing")
        << QStringList{QStringLiteral("../secret.txt"), QStringLiteral("sub/b.txt"), QString()}
        << QStringList{QStringLiteral("/etc/x.gif"), QStringLiteral("..\\y.gif"), QString()} << QString() << 0 << QString();
}

// Font 14 and Times New Roman show that the style block takes the state's size and name instead of
// the 12/Arial default.
void TestAnswerWindow::explanation_page_extras()
{
    QFETCH(QStringList, exhibits);
    QFETCH(QStringList, diagrams);
    QFETCH(QString, tutor);
    QFETCH(int, embed);
    QFETCH(QString, extras);
    auto s = page_state();
    s->html_font_size = 14;
    s->html_font_name = QStringLiteral("Times New Roman");
    for (int i = 1; i <= 3; ++i) {
        s->current_question.exhibits[i] = exhibits[i - 1];
        s->current_question.diagrams[i] = diagrams[i - 1];
    }
    s->current_question.tutor_file = tutor;
    s->embed_tutor = Integer(embed);
    QCOMPARE(build_explanation_page(*s, QStringLiteral("B")),
             QStringLiteral("\r\n<style>\r\nBODY{font-size: 14 pt}\r\nTABLE{font-size: 14 pt}\r\nBODY{font-family:Times New Roman}\r\n"
                            "</style>\r\nB<br><br> QID: 7 Kerav Relay v4.72")
                 + extras + on_page::exhibit_script);
}

// Each row's `items` lists query keys and decoded values in the order the address carries them.
void TestAnswerWindow::feedback_links_data()
{
    QTest::addColumn<QString>("mail_type");
    QTest::addColumn<QString>("user_email");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("items"); // key, decoded value, ...

    // The double space before "(v4.72)" is part of the expected subject.
    const QString subject = QStringLiteral("41392 Kerav Relay #1 Admin QuestionID=7  (v4.72) ");
    QString web_subject = subject;
    // On the web page, '#' is replaced by '_' so that it cannot start a fragment in the address.
    web_subject.replace(QLatin1Char('#'), QLatin1Char('_'));
    QTest::newRow("outlook: mail to the author")
        << QStringLiteral("outlook") << QString() << QStringLiteral("mailto:author@kerav.example.com")
        << QStringList{QStringLiteral("subject"), subject, QStringLiteral("cc"), QStringLiteral("qc@kerav.example.com"),
                       QStringLiteral("BODY"), QStringLiteral("Remember that answers are listed in random order.")};
    // Only the exact lower-case "outlook" gives a mailto address in these rows; "Outlook" goes to
    // the web page.
    QTest::newRow("Outlook is the web page")
        << QStringLiteral("Outlook") << QStringLiteral("me@home.example") << QStringLiteral("https://www.kerav.example.com/promo/email/keravmail.asp")
        << QStringList{QStringLiteral("author"), QStringLiteral("author@kerav.example.com"), QStringLiteral("email"),
                       QStringLiteral("me@home.example"), QStringLiteral("subj"), web_subject};
    // The typed '&' stays inside the email value instead of starting a new key, and its '#'
    // becomes '_'.
    QTest::newRow("web: a typed address cannot add keys")
        << QStringLiteral("web") << QStringLiteral("me@home.example&subj=spam#x")
        << QStringLiteral("https://www.kerav.example.com/promo/email/keravmail.asp")
        << QStringList{QStringLiteral("author"), QStringLiteral("author@kerav.example.com"), QStringLiteral("email"),
                       QStringLiteral("me@home.example&subj=spam_x"), QStringLiteral("subj"), web_subject};
}

void TestAnswerWindow::feedback_links()
{
    QFETCH(QString, mail_type);
    QFETCH(QString, user_email);
    QFETCH(QString, address);
    QFETCH(QStringList, items);
    auto s = page_state();
    s->mail_type = mail_type;
    const QUrl url = author_feedback_url(*s, user_email, QUrl(maker::default_web_site));
    // What the shell receives, read back as the mail program or the web page reads it.
    const QUrl sent(url.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    QVERIFY(sent.isValid());
    QVERIFY(!sent.hasFragment());
    QCOMPARE(sent.toString(QUrl::RemoveQuery | QUrl::FullyEncoded), address);
    QStringList got;
    for (const auto &[key, value] : QUrlQuery(sent).queryItems(QUrl::FullyDecoded))
        got << key << value;
    QCOMPARE(got, items);
}

void TestAnswerWindow::feedback_site_setting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("site");
    QTest::newRow("absent") << QString() << maker::default_web_site;
    QTest::newRow("own host") << QStringLiteral(" http://mail.kerav.example.org ") << QStringLiteral("http://mail.kerav.example.org");
    QTest::newRow("not a web address") << QStringLiteral("file:///etc") << maker::default_web_site;
    QTest::newRow("with a query") << QStringLiteral("https://a.example?x=1") << maker::default_web_site;
    QTest::newRow("with a path") << QStringLiteral("https://a.example/promo") << maker::default_web_site;
}

void TestAnswerWindow::feedback_site_setting()
{
    QFETCH(QString, setting);
    QFETCH(QString, site);
    // Settings start empty, so a null row leaves the web_site key unsaved.
    FakeProgram p;
    if (!setting.isNull())
        p.settings->save(QStringLiteral("kerav"), QStringLiteral("maker"), QStringLiteral("web_site"), setting);
    QCOMPARE(maker_web_site(*p).toString(), site);
}

// Accepted are http and https in any case with a host. Rejected are an empty string, a missing
// host, other schemes and a double quote in the address.
void TestAnswerWindow::web_addresses_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");
    QTest::newRow("http") << QStringLiteral("http://docs.kerav.example.com/a.htm") << true;
    QTest::newRow("capitals") << QStringLiteral("HTTP://DOCS.KERAV.EXAMPLE.COM/A") << true;
    QTest::newRow("https") << QStringLiteral("https://docs.kerav.example.com/") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("no host") << QStringLiteral("http://") << false;
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << false;
    QTest::newRow("quote") << QStringLiteral("http://a.example/\"x") << false;
}

void TestAnswerWindow::web_addresses()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);
    QCOMPARE(is_web_address(link), opened);
}

void TestAnswerWindow::review_shows_the_page_modally_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("link");
    QTest::newRow("no web address") << QStringLiteral("Admin guide") << false;
    QTest::newRow("web address") << QStringLiteral("See http://docs.kerav.example.com/relay.htm") << true;
}

// `grade_result` is 1 beforehand and must read 99 after the review, so showing the answer sets it.
// Only a reference holding a web address shows `webcmd` and fills `web_link`.
void TestAnswerWindow::review_shows_the_page_modally()
{
    QFETCH(QString, reference);
    QFETCH(bool, link);
    Review r;
    r.p.s().question_table[5].reference = reference;
    r.p.s().grade_result = 1; // left over from the question graded last
    const bool ran = r.show([&](theanswer &w) {
        QCOMPARE(w.windowTitle(), QStringLiteral("The Answer"));
        QCOMPARE(w.windowModality(), Qt::ApplicationModal);
        QVERIFY(page_shows(web_view(w.browser()), QStringLiteral("QID: 7 Kerav Relay v4.72")));
        const QString text = page_text(web_view(w.browser()));
        QVERIFY(text.startsWith(QStringLiteral("Incorrect. Your answer was: B")));
        QVERIFY(text.contains(QStringLiteral("A.) Relay")));
        QVERIFY(text.contains(QStringLiteral("Exhibit # 2 Click Here")));
        QCOMPARE(w.webcmd->isVisible(), link);
        QVERIFY(!w.cmdtutor->isVisible());
        // Esc does not make the window vanish.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QVERIFY(r.p->forms().is_loaded(QStringLiteral("theanswer")));
    });
    QVERIFY(ran);
    QCOMPARE(int(r.p.s().grade_result), 99);
    // Closed, it is unloaded; the review never loads the test window.
    QVERIFY(!r.p->forms().is_loaded(QStringLiteral("theanswer")));
    QVERIFY(!r.p->forms().is_loaded(QStringLiteral("quest")));
    QVERIFY(r.p->forms().is_loaded(QStringLiteral("finalscore")));
    QCOMPARE(r.p.s().web_link, link ? QStringLiteral("http://docs.kerav.example.com/relay.htm") : QString());
}

// When shown from Next, `answer_from_next` is -1 while the window is up and 0 once it is gone. Esc
// leaves the -1 in place.
void TestAnswerWindow::next_stays_disabled_until_close()
{
    Review r;
    r.p.s().answer_from_next = 0;
    const bool ran = r.show(
        [&](theanswer &w) {
            // The test window keeps Next disabled while the flag holds -1.
            QCOMPARE(int(r.p.s().answer_from_next), -1);
            QTest::keyClick(&w, Qt::Key_Escape);
            QCOMPARE(int(r.p.s().answer_from_next), -1);
            w.Closeb->click();
            QVERIFY(!w.isVisible());
            QCOMPARE(int(r.p.s().answer_from_next), 0);
        },
        true);
    QVERIFY(ran);
    QCOMPARE(int(r.p.s().answer_from_next), 0);

    // Closed through its close box instead, it lets go of Next all the same.
    const bool again = r.show(
        [&](theanswer &w) {
            QCOMPARE(int(r.p.s().answer_from_next), -1);
            w.close();
            // `close()` hides through the event loop, so the check waits instead of testing at
            // once.
            QTRY_VERIFY(!w.isVisible());
        },
        true);
    QVERIFY(again);
    QCOMPARE(int(r.p.s().answer_from_next), 0);
    QVERIFY(!r.p->forms().is_loaded(QStringLiteral("theanswer")));
}

// Every path that leads to the shell is driven inside one showing. Each check clears `opened`
// first, so only that action's openings are compared.
void TestAnswerWindow::links_and_buttons_go_to_the_shell()
{
    Review r;
    State &s = r.p.s();
    s.question_table[5].reference = QStringLiteral("See HTTP://DOCS.KERAV.EXAMPLE.COM/Relay.htm<br>");
    const bool ran = r.show([&](theanswer &w) {
        QVERIFY(page_shows(web_view(w.browser()), QStringLiteral("Exhibit # 2")));
        // The page's exhibit link reaches HTML_Click1 and opens the exhibit from the media folder.
        web_view(w.browser())->page()->runJavaScript(QStringLiteral("document.getElementById('Exhibit2').click();"));
        // The page's JavaScript click goes through the web view before reaching `HTML_Click1`,
        // hence the wait. Open mode 1 is what the fake shell records.
        QTRY_COMPARE(r.p.shell->opened, QStringList{s.media_folder + QStringLiteral("b.txt")});
        QCOMPARE(r.p.shell->open_modes, QList<int>{1});
        // There is no exhibit 4, and exhibit 1 is blank, so neither adds to the one opening
        // already recorded.
        w.HTML_Click1(QStringLiteral("4"));
        w.HTML_Click1(QStringLiteral("1")); // exhibit 1 is blank: not a file name
        QCOMPARE(r.p.shell->opened.size(), 1);

        r.p.shell->opened.clear();
        w.webcmd->click();
        // The scheme and host come back lower-cased while the path keeps its case, and the
        // trailing "<br>" is dropped.
        QCOMPARE(r.p.shell->opened, QStringList{QStringLiteral("http://docs.kerav.example.com/Relay.htm")});

        r.p.shell->opened.clear();
        w.Command1->click();
        QCOMPARE(r.p.shell->opened.size(), 1);
        QVERIFY(r.p.shell->opened[0].startsWith(QStringLiteral("mailto:author@kerav.example.com?subject=41392%20Kerav")));

        s.mail_type = QStringLiteral("web");
        // With mail type "web", the email saved under keravtest/order/email becomes the page's
        // email value.
        r.p.settings->save(QStringLiteral("keravtest"), QStringLiteral("order"), QStringLiteral("email"), QStringLiteral("me@home.example"));
        r.p.shell->opened.clear();
        w.Command1->click();
        QCOMPARE(r.p.shell->opened.size(), 1);
        QCOMPARE(QUrlQuery(QUrl(r.p.shell->opened[0])).queryItemValue(QStringLiteral("email"), QUrl::FullyDecoded),
                 QStringLiteral("me@home.example"));

        // An address that is not http or https is not opened.
        s.web_link = QStringLiteral("file:///etc/passwd");
        r.p.shell->opened.clear();
        w.webcmd->click();
        QVERIFY(r.p.shell->opened.isEmpty());
        // A page link elsewhere names no exhibit outside the media folder.
        s.current_question.exhibits[3] = QStringLiteral("../../etc/passwd");
        w.HTML_Click1(QStringLiteral("3"));
        QVERIFY(r.p.shell->opened.isEmpty());
    });
    QVERIFY(ran);
}

// `writable` false points the PDF into a folder that does not exist, so writing fails. Messages
// are listed as text then title for each dialog.
void TestAnswerWindow::print_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("printed") << true << true << true << QStringList{};
    QTest::newRow("dialog cancelled") << false << true << false << QStringList{};
    QTest::newRow("printer fails") << true << false << false
                                   << QStringList{QStringLiteral("Printing Error - 15DEC02."), QStringLiteral("Printing Error")};
}

void TestAnswerWindow::print()
{
    QFETCH(bool, accept);
    QFETCH(bool, writable);
    QFETCH(bool, printed);
    QFETCH(QStringList, messages);
    Review r;
    QTemporaryDir out;
    const QString pdf = writable ? out.filePath(QStringLiteral("answer.pdf")) : out.filePath(QStringLiteral("missing/answer.pdf"));
    r.p.printing->pdf_path = pdf;
    r.p.printing->accept = accept;

    // Print Question: filled and printed without being shown; the caller unloads it.
    show_answer(*r.p, false, AnswerDisplay::Print);
    QCOMPARE(r.p.printing->dialogs_shown, 1);
    QVERIFY(r.p->forms().is_loaded(QStringLiteral("theanswer")));
    QVERIFY(!r.window().isVisible());
    QCOMPARE(QFileInfo(pdf).exists() && QFileInfo(pdf).size() > 0, printed);
    if (printed) {
        // A document with the page's text in its fonts, not a picture of the page.
        const QByteArray bytes = contents(pdf);
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.contains("/FontFile") || bytes.contains("/Font"));
        QVERIFY2(!bytes.contains("/Subtype /Image") && !bytes.contains("/Subtype/Image"), "the page was printed as a picture");
        QVERIFY2(bytes.size() < 200 * 1024, qPrintable(QStringLiteral("%1 bytes").arg(bytes.size())));
    }
    QStringList shown;
    for (const MessageCall &m : r.p.dialogs->messages)
        shown << m.text << m.title;
    QCOMPARE(shown, messages);
    // The Print display leaves the window loaded for the caller, so the test unloads it.
    r.p->forms().unload(QStringLiteral("theanswer"));
}

// At 15 twips per pixel the comment's figures give these sizes: 9450 x 6645 becomes 630 x 443, and
// the browser's 120, 120, 9255 x 5415 becomes 8, 8, 617 x 361.
void TestAnswerWindow::minimum_size_and_layout()
{
    Review r;
    const bool ran = r.show([&](theanswer &w) {
        // Client area 9450 x 6645 twips; browser at 120,120, 9255 x 5415; panel at 98,5520.
        QCOMPARE(w.size(), QSize(630, 443));
        QCOMPARE(w.text1->geometry(), QRect(8, 8, 617, 361));
        const int panel_offset = w.height() - w.Frame1->y();
        // A request below the minimum is held at 630 x 443.
        w.resize(500, 300);
        QCOMPARE(w.size(), QSize(630, 443));
        // Growing by 100 x 100 grows the browser by the same amount, while the panel keeps its
        // distance from the bottom and stays centred across the width.
        w.resize(730, 543);
        QCOMPARE(w.text1->geometry(), QRect(8, 8, 717, 461));
        QCOMPARE(w.Frame1->y(), w.height() - panel_offset);
        QCOMPARE(w.Frame1->x(), (w.width() - w.Frame1->width()) / 2);
    });
    QVERIFY(ran);
}

QTEST_MAIN(TestAnswerWindow)
#include "TestAnswerWindow.moc"
