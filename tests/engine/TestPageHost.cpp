#include "engine/PageHost.h"
#include "rules/QuestionPage.h"
#include "rules/VbError.h"

#include "FakePlatform.h"
#include "PageText.h"

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebEngineLoadingInfo>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include "WebViews.h"
#include <QtTest>
#include <map>
#include <memory>

using namespace kerav;
using kerav::test::web_view;

namespace {

// Stands in for the test window and the answer window: the methods the click sinks call by name.
class Window : public QWidget {
    Q_OBJECT
public:
    QStringList clicks;
    bool fail = false;
    Q_INVOKABLE void HTML_Click(const QString &which)
    {
        clicks << which;
        if (fail)
            throw VbError::file_not_found();
    }
    Q_INVOKABLE void HTML_Click1(const QString &which) { clicks << QStringLiteral("answer ") + which; }
};

constexpr quint32 main_world = QWebEngineScript::MainWorld;
constexpr quint32 host_world = QWebEngineScript::ApplicationWorld;

// Runs a script in the page and waits for its value (invalid when none came).
QVariant js(PageHost &host, const QString &code, quint32 world = main_world)
{
    auto result = std::make_shared<std::optional<QVariant>>();
    web_view(host.browser())->page()->runJavaScript(code, world, [result](const QVariant &v) { *result = v; });
    if (!QTest::qWaitFor([&] { return result->has_value(); }, 5000))
        qWarning() << "no answer from the page to" << code;
    return result->value_or(QVariant());
}

// Counts the navigations to a file (blank.htm) that a browser starts.
struct BlankCounter {
    int count = 0;
    explicit BlankCounter(PageHost &host)
    {
        QObject::connect(web_view(host.browser())->page(), &QWebEnginePage::loadingChanged, host.browser(),
                         [this](const QWebEngineLoadingInfo &info) {
                             if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus && info.url().isLocalFile()
                                 && info.url().fileName() == QLatin1String("blank.htm"))
                                 ++count;
                         });
    }
};

} // namespace

class TestPageHost : public QObject {
    Q_OBJECT
public:
    static void initMain()
    {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }

private slots:
    void init();
    void guardScript();
    void sinkCallsTheNamedMethod();
    void questionSequencePreparesOncePerLoad();
    void blankLoadedAheadServesThePreparation_data();
    void blankLoadedAheadServesThePreparation();
    void explanationSequencePreparesEveryPage();
    void explanationPageGoesIntoTheBlankDocument();
    void exhibitLinksCallTheWindow();
    void pageScriptsCannotReachTheHost();
    void readBack_data();
    void readBack();
    void readBackWithoutAPage();
    void pageWrittenOverANavigationUnderWay();
    void submissionsAndLinksKeepThePage();
    void userInputKeepsThePage();
    void fontSizeIsApplied();
    void printing();
    void missingBrowserModuleIsToldOnce();

private:
    // A question of the given kind on the installed template, as show_quest builds it.
    QString question_page(const QString &kind, int answers = 4);
    std::unique_ptr<test::FakeProgram> fp_;
};

void TestPageHost::init()
{
    fp_ = std::make_unique<test::FakeProgram>();
    State &s = fp_->s();
    s.app_dir = test::app_dir();
    s.media_folder = s.app_dir + "qv/";
    s.html_font_size = 12;
    s.html_font_name = "Times New Roman";
    s.show_answer_count = 1;
    s.quiz_position = 1;
}

QString TestPageHost::question_page(const QString &kind, int answers)
{
    State &s = fp_->s();
    question_record q;
    q.question_text = "Which colour?";
    const char *names[] = {"", "Red", "Blue", "Green", "Gray", "White", "Black"};
    for (int i = 1; i <= answers; ++i)
        q.answers[i] = names[i];
    q.correct[1] = 1;
    s.current_question = q;
    s.question_kind = kind;
    s.answer_count = static_cast<Integer>(answers);
    s.correct_count = 1;
    return compose_question_page(s);
}

void TestPageHost::guardScript()
{
    const QString g = no_copy_script();
    QCOMPARE(g.size(), 1155);
    QCOMPARE(g.count("\r\n"), g.count('\n'));
    QCOMPARE(g.count('\r'), g.count('\n'));
    QVERIFY(g.startsWith("<script language=JavaScript>\r\n<!--\r\n"));
    QVERIFY(g.endsWith("</script>\r\n\r\n"));
    QVERIFY(g.contains("\r\n\r\n<script language='JavaScript1.2'>\r\n"));
    QVERIFY(g.contains("var message=\"Function Disabled!\";"));
    QVERIFY(g.contains("window.onerror=ErrHandler;"));
}

void TestPageHost::sinkCallsTheNamedMethod()
{
    auto *window = new Window;
    clsHTMLEvent sink;
    sink.Event_Details(window, "HTML_Click", "2");
    sink.HTML_Event();
    QCOMPARE(window->clicks, QStringList{"2"});

    window->fail = true; // an error in the window's method goes no further
    sink.HTML_Event();
    QCOMPARE(window->clicks.size(), 2);

    clsHTMLEvent wrong;
    wrong.Event_Details(window, "No_Such_Method", "1");
    wrong.HTML_Event();
    QCOMPARE(window->clicks.size(), 2);

    delete window; // the sink never keeps a window alive, nor calls a gone one
    QCOMPARE(sink.target(), nullptr);
    sink.HTML_Event();
}

void TestPageHost::questionSequencePreparesOncePerLoad()
{
    State &s = fp_->s();
    Window window;
    PageHost host(**fp_, &window, "HTML_Click", PageHost::Sequence::Question, &window);
    QVERIFY(!host.has_browser());
    BlankCounter blank(host);
    host.set_page_host_ready(1); // the window's load

    s.page_loaded = 5;
    host.write_page(question_page("Radio_Button"));
    QCOMPARE(blank.count, 1);
    QCOMPARE(host.page_host_ready(), Integer(123));
    QCOMPARE(s.html_guard_script, no_copy_script());
    QCOMPARE(s.page_loaded, Integer(-1));
    QCOMPARE(js(host, "document.frm.querySelectorAll('input[name=\"radio1\"]').length").toInt(), 4);
    QCOMPARE(js(host, "document.body.innerText.indexOf('Which colour?') >= 0").toBool(), true);
    // The guard is in force: no context menu, no selection.
    QCOMPARE(js(host, "document.dispatchEvent(new MouseEvent('contextmenu', {cancelable: true}))").toBool(), false);
    QCOMPARE(js(host, "document.dispatchEvent(new Event('selectstart', {cancelable: true}))").toBool(), false);
    // The focus step of the page's script: the first answer.
    QCOMPARE(js(host, "document.activeElement.name + '=' + document.activeElement.value").toString(), QString("radio1=V1"));

    host.write_page(question_page("Check_Box"));
    QCOMPARE(blank.count, 1);
    QCOMPARE(js(host, "document.frm.ans4.type").toString(), QString("checkbox"));

    host.set_page_host_ready(1); // the window loaded again for the next quiz
    host.write_page(question_page("Fill_In"));
    QCOMPARE(blank.count, 2);
    QCOMPARE(js(host, "document.activeElement.name").toString(), QString("txt_fill"));
}

void TestPageHost::blankLoadedAheadServesThePreparation_data()
{
    QTest::addColumn<QString>("meanwhile"); // between loading ahead and writing the first page
    QTest::addColumn<bool>("prepared_anew"); // whether the write navigates to blank.htm itself
    QTest::newRow("nothing, the load ended") << "wait" << false;
    QTest::newRow("nothing, the load under way") << "" << false;
    QTest::newRow("the browser emptied") << "clear" << true;
}

void TestPageHost::blankLoadedAheadServesThePreparation()
{
    // blank.htm loaded ahead is the first page's preparation: the write navigates no more, and waits
    // for a load still under way. Emptying the browser ends that load: the write prepares anew
    // instead of waiting for it.
    QFETCH(QString, meanwhile);
    QFETCH(bool, prepared_anew);
    Window window;
    PageHost host(**fp_, &window, "HTML_Click", PageHost::Sequence::Question, &window);
    QWebEnginePage *page = web_view(host.browser())->page();
    QList<QUrl> started; // the navigations to blank.htm
    connect(page, &QWebEnginePage::loadingChanged, &window, [&](const QWebEngineLoadingInfo &info) {
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus && info.url().isLocalFile()
            && info.url().fileName() == QLatin1String("blank.htm"))
            started << info.url();
    });
    host.set_page_host_ready(1);
    host.prepare_ahead();
    const QUrl ahead = page->url();
    QCOMPARE(ahead.fileName(), QStringLiteral("blank.htm"));
    if (meanwhile == QLatin1String("wait"))
        QTRY_VERIFY_WITH_TIMEOUT(js(host, "location.pathname.endsWith('/blank.htm') && document.readyState == 'complete'").toBool(), 20000);
    else if (meanwhile == QLatin1String("clear"))
        host.clear_page();
    host.write_page(question_page("Radio_Button"));
    QCOMPARE(host.page_host_ready(), Integer(123));
    QVERIFY(host.read_form().has_form);
    started.removeAll(ahead);
    QCOMPARE(started.size(), prepared_anew ? 1 : 0);
}

void TestPageHost::explanationSequencePreparesEveryPage()
{
    State &s = fp_->s();
    s.html_guard_script = "<!-- guard -->";
    Window window;
    PageHost host(**fp_, &window, "HTML_Click1", PageHost::Sequence::Explanation, &window);
    BlankCounter blank(host);
    host.write_page("<p id=one>first</p>");
    host.write_page("<p id=two>second</p>");
    QCOMPARE(blank.count, 2);
    QCOMPARE(s.html_guard_script, QString("<!-- guard -->"));
    QCOMPARE(host.page_host_ready(), Integer(0));
    QCOMPARE(js(host, "document.getElementById('two').textContent").toString(), QString("second"));
    QCOMPARE(js(host, "document.getElementById('one') === null").toBool(), true);
}

void TestPageHost::explanationPageGoesIntoTheBlankDocument()
{
    State &s = fp_->s();
    s.html_guard_script = no_copy_script();
    Window window;
    PageHost host(**fp_, &window, "HTML_Click1", PageHost::Sequence::Explanation, &window);
    QStringList navigations;
    QObject::connect(web_view(host.browser())->page(), &QWebEnginePage::loadingChanged, &window,
                     [&](const QWebEngineLoadingInfo &info) {
                         if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
                             navigations << info.url().scheme() + ":" + info.url().fileName();
                     });
    // "blank.htm" loaded before the page comes, however long the engine takes on a busy machine:
    // the page's own wait for it is bounded, and a page whose "blank.htm" came too late is loaded
    // as a page of its own instead.
    QWebEngineView *view = web_view(host.browser());
    auto blank_loaded = [&] {
        QSignalSpy finished(&host, &PageHost::view_load_finished);
        host.prepare_ahead();
        return QTest::qWaitFor([&] {
            return !finished.isEmpty() && finished.last().at(1).toUrl().fileName() == QLatin1String("blank.htm")
                && view->url().fileName() == QLatin1String("blank.htm");
        }, 60000);
    };
    QVERIFY(blank_loaded());
    host.write_page("<p id=one>first</p>" + test::on_page::exhibit_link(2) + "<img src=\"" + s.media_folder + "Question_active.gif\">"
                    + test::on_page::exhibit_script + "<script>document.title = 'ran ' + typeof myfunction;</script>");
    // The page went into the document of blank.htm: the one navigation is blank.htm's.
    QCOMPARE(navigations, QStringList{"file:blank.htm"});
    QCOMPARE(view->url().fileName(), QString("blank.htm"));
    // The write waited for the page's picture; the page's own scripts ran in its world, the guard too.
    QCOMPARE(js(host, "document.images[0].complete && document.images[0].naturalWidth > 0").toBool(), true);
    QCOMPARE(js(host, "document.title").toString(), QString("ran function"));
    QCOMPARE(js(host, "typeof document.oncontextmenu").toString(), QString("function"));
    QCOMPARE(js(host, "typeof qt").toString(), QString("undefined"));
    QTRY_COMPARE_WITH_TIMEOUT(host.hooked_exhibits(), QList<int>{2}, 60000);

    // The next page replaces it whole, and its own links are hooked.
    QVERIFY(blank_loaded());
    host.write_page("<p id=two>second</p>" + test::on_page::exhibit_link(3) + test::on_page::exhibit_script);
    QCOMPARE(navigations, (QStringList{"file:blank.htm", "file:blank.htm"}));
    QCOMPARE(js(host, "document.getElementById('one') === null && !!document.getElementById('two')").toBool(), true);
    QTRY_COMPARE_WITH_TIMEOUT(host.hooked_exhibits(), QList<int>{3}, 60000);
    js(host, "document.getElementById('Exhibit3').click()");
    QTRY_COMPARE_WITH_TIMEOUT(window.clicks, QStringList{"answer 3"}, 60000);
}

void TestPageHost::exhibitLinksCallTheWindow()
{
    State &s = fp_->s();
    Window window;
    PageHost question(**fp_, &window, "HTML_Click", PageHost::Sequence::Question, &window);
    question_page("Radio_Button");
    s.current_question.exhibits[1] = "router.txt";
    question.write_page(compose_question_page(s));
    QCOMPARE(question.hooked_exhibits(), QList<int>{1}); // Exhibit2 and Exhibit3 are not on a question page
    js(question, "document.getElementById('Exhibit1').click()");
    QTRY_COMPARE(window.clicks, QStringList{"1"});

    // A page without links hooks nothing.
    question.write_page(question_page("Radio_Button"));
    QCOMPARE(question.hooked_exhibits(), QList<int>{});

    // The answer window's page with links 2 and 3 and its own method.
    PageHost answer(**fp_, &window, "HTML_Click1", PageHost::Sequence::Explanation, &window);
    answer.write_page("body\r\n" + test::on_page::exhibit_link(2) + "\r\n" + test::on_page::exhibit_link(3) + test::on_page::exhibit_script);
    QTRY_COMPARE(answer.hooked_exhibits(), (QList<int>{2, 3}));
    js(answer, "document.getElementById('Exhibit3').click()");
    QTRY_COMPARE(window.clicks.size(), 2);
    QCOMPARE(window.clicks.last(), QString("answer 3"));
}

void TestPageHost::pageScriptsCannotReachTheHost()
{
    Window window;
    PageHost host(**fp_, &window, "HTML_Click", PageHost::Sequence::Question, &window);
    // The page looks for the host and plants a transport of its own to catch the host's messages.
    host.write_page("<script>document.title = typeof qt;"
                    "window.qt = {webChannelTransport: {send: function (m) { document.title = 'caught ' + m; }}};</script>"
                    "<a id=Exhibit1 href=\"javascript:;\">x</a>");
    QCOMPARE(js(host, "document.title").toString(), QString("undefined"));
    QCOMPARE(host.hooked_exhibits(), QList<int>{1});
    QCOMPARE(js(host, "typeof keravHooked").toString(), QString("undefined"));
    QCOMPARE(js(host, "typeof qt.webChannelTransport.onmessage", host_world).toString(), QString("function"));

    js(host, "document.getElementById('Exhibit1').click()");
    QTRY_COMPARE(window.clicks, QStringList{"1"});
    QCOMPARE(js(host, "document.title").toString(), QString("undefined"));
}

void TestPageHost::readBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("answers");
    QTest::addColumn<QString>("marks");          // run in the page, as the user's clicks
    QTest::addColumn<QList<int>>("selected");     // selected(1..6) afterwards; starts as 7 everywhere
    QTest::addColumn<QString>("typed");          // typed_answer afterwards; starts as "before"

    QTest::newRow("option 3 of 4") << "Radio_Button" << 4 << "document.frm.radio1[2].checked = true" << QList<int>{0, 0, 1, 0, 7, 7}
                                   << "before";
    QTest::newRow("no option chosen") << "Radio_Button" << 4 << "" << QList<int>{0, 0, 0, 0, 7, 7} << "before";
    QTest::newRow("a single option") << "Radio_Button" << 1 << "document.frm.radio1.checked = true" << QList<int>{1, 7, 7, 7, 7, 7}
                                     << "before";
    QTest::newRow("winsim option 2") << "WinSim" << 3 << "document.frm.radio1[1].checked = true" << QList<int>{0, 1, 0, 7, 7, 7}
                                     << "before";
    QTest::newRow("boxes 1 and 4 of 4") << "Check_Box" << 4 << "document.frm.ans1.checked = document.frm.ans4.checked = true"
                                        << QList<int>{1, 0, 0, 1, 0, 0} << "before";
    QTest::newRow("fill-in, kept as typed") << "Fill_In" << 1 << "document.frm.txt_fill.value = \"  Blue 'x' \""
                                            << QList<int>{7, 7, 7, 7, 7, 7} << "  Blue 'x' ";
    QTest::newRow("fill-in, empty box") << "Fill_In" << 1 << "" << QList<int>{7, 7, 7, 7, 7, 7} << "";
    QTest::newRow("drag and drop reads nothing") << "Drag_Drop" << 0 << "" << QList<int>{7, 7, 7, 7, 7, 7} << "before";
}

void TestPageHost::readBack()
{
    QFETCH(QString, kind);
    QFETCH(int, answers);
    QFETCH(QString, marks);
    QFETCH(QList<int>, selected);
    QFETCH(QString, typed);

    Window window;
    PageHost host(**fp_, &window, "HTML_Click", PageHost::Sequence::Question, &window);
    host.write_page(question_page(kind, answers));
    if (!marks.isEmpty())
        js(host, marks);

    const PageForm form = host.read_form();
    QVERIFY(form.answered);
    QVERIFY(form.has_form);
    question_record r;
    for (int i = 1; i <= 6; ++i)
        r.selected[i] = 7;
    r.typed_answer = "before";
    store_read_back(form, kind, static_cast<Integer>(answers), r);
    QList<int> got;
    for (int i = 1; i <= 6; ++i)
        got << r.selected[i];
    QCOMPARE(got, selected);
    QCOMPARE(r.typed_answer, typed);
}

void TestPageHost::readBackWithoutAPage()
{
    Window window;
    PageHost host(**fp_, &window, "HTML_Click", PageHost::Sequence::Question, &window);
    host.focus();
    PageForm form = host.read_form();
    QVERIFY(!form.answered);
    QVERIFY(!host.has_browser()); // nothing asked for a page: no browser engine was started

    question_record r;
    r.selected[1] = 1;
    r.typed_answer = "kept";
    store_read_back(form, "Radio_Button", 2, r);
    store_read_back(form, "Fill_In", 1, r);
    QCOMPARE(r.selected[1], Integer(0));
    QCOMPARE(r.typed_answer, QString("kept"));

    host.write_page("<p>no form here</p>");
    form = host.read_form();
    QVERIFY(form.answered);
    QVERIFY(!form.has_form);
    QVERIFY(!form.option_checked(1) && !form.box_checked(1) && !form.txt_fill);
}

void TestPageHost::pageWrittenOverANavigationUnderWay()
{
    // A navigation is under way (it never ends: the server takes the request and never answers)
    // when a page is written: the write waits for its own page, and for nothing else.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    Window window;
    PageHost host(**fp_, &window, "HTML_Click", PageHost::Sequence::Question, &window);
    host.set_page_host_ready(123); // prepared already: the page is written at once
    QWebEnginePage *page = web_view(host.browser())->page();
    QSignalSpy started(page, &QWebEnginePage::loadStarted);
    page->setUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/slow").arg(silent.serverPort())));
    QVERIFY(started.wait(5000));

    bool writing = true;
    bool waited_past_its_page = false;
    // The end of the written page's own load (the view's address may still be a data: one then).
    QObject::connect(page, &QWebEnginePage::loadingChanged, &window, [&](const QWebEngineLoadingInfo &info) {
        if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus && info.url().isLocalFile())
            QTimer::singleShot(0, &window, [&] { waited_past_its_page = writing; });
    });
    host.write_page(question_page("Fill_In"));
    writing = false;
    QVERIFY2(host.read_form().has_form, "the write returned before its page had loaded");
    QCoreApplication::processEvents();
    QVERIFY2(!waited_past_its_page, "the write went on waiting after its page had loaded");
}

void TestPageHost::submissionsAndLinksKeepThePage()
{
    Window window;
    PageHost host(**fp_, &window, "HTML_Click", PageHost::Sequence::Question, &window);
    host.write_page(question_page("Fill_In") + "<a id=web href=\"https://www.example.com/x?a=1\">web</a>"
                    "<a id=pop target=_blank href=\"https://www.example.com/p\">pop</a>"
                    "<a id=last href=\"https://www.example.com/last\">last</a>");
    // The page's wait is bounded; on a loaded machine the page may come after it.
    QTRY_VERIFY_WITH_TIMEOUT(js(host, "!!(document.frm && document.frm.txt_fill)").toBool(), 30000);
    js(host, "document.frm.txt_fill.value = 'typed'");
    js(host, "window.marker = 42"); // gone if the document were replaced

    // How each navigation the page tries ends: refused ones stop, followed ones succeed or fail.
    std::map<QString, QWebEngineLoadingInfo::LoadStatus> ended;
    connect(web_view(host.browser())->page(), &QWebEnginePage::loadingChanged, &window, [&](const QWebEngineLoadingInfo &info) {
        if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus)
            ended[info.url().toString()] = info.status();
    });

    // (The default action, this page's own address, is covered by Enter in userInputKeepsThePage.)
    js(host, "document.frm.action = 'https://www.example.com/answer'; document.frm.requestSubmit()");
    const QString sent = "https://www.example.com/answer?txt_fill=typed";
    QTRY_VERIFY_WITH_TIMEOUT(ended.count(sent), 20000);
    QCOMPARE(ended[sent], QWebEngineLoadingInfo::LoadStoppedStatus);
    js(host, "document.getElementById('web').click()");
    QTRY_COMPARE_WITH_TIMEOUT(fp_->shell->opened, QStringList{"https://www.example.com/x?a=1"}, 20000);
    // The scripted new windows, without a user's click, open nothing: the link clicked after them
    // is the next thing opened.
    js(host, "document.getElementById('pop').click(); window.open('https://www.example.com/w')");
    js(host, "document.getElementById('last').click()");
    QTRY_COMPARE_WITH_TIMEOUT(fp_->shell->opened, QStringList({"https://www.example.com/x?a=1", "https://www.example.com/last"}), 20000);
    QCOMPARE(ended[QStringLiteral("https://www.example.com/x?a=1")], QWebEngineLoadingInfo::LoadStoppedStatus);

    QCOMPARE(js(host, "window.marker").toInt(), 42);
    QCOMPARE(host.read_form().txt_fill.value_or("?"), QString("typed"));
    // Still the written page, never one of the addresses it tried to leave for.
    QVERIFY(QUrl(js(host, "location.href").toString()).isLocalFile());
}

void TestPageHost::userInputKeepsThePage()
{
    State &s = fp_->s();
    Window window;
    PageHost host(**fp_, &window, "HTML_Click", PageHost::Sequence::Question, &window);
    window.resize(600, 400);
    host.widget()->setGeometry(0, 0, 600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    question_page("Fill_In");
    s.current_question.exhibits[1] = "router.txt";
    s.current_question.tutor_file = "intro";
    host.write_page(compose_question_page(s));
    QTRY_COMPARE(host.hooked_exhibits(), QList<int>{1});
    host.focus();
    QWidget *input = host.browser()->focusProxy();
    QVERIFY(input);
    QTRY_VERIFY(input->hasFocus());
    js(host, "window.marker = 42");

    // Typed into the box that the page's focus step chose; Enter does not submit the page away.
    QTest::keyClicks(input, "Blue");
    QTest::keyClick(input, Qt::Key_Return);
    QTRY_COMPARE(host.read_form().txt_fill.value_or("?"), QString("Blue"));

    // Real clicks: the exhibit link reaches the window; the tutor link, meant for a new window,
    // opens outside.
    const auto click = [&](const QString &selector) {
        js(host, "document.querySelector('" + selector + "').scrollIntoView()");
        const QVariantList r = js(host, "(function(){var b = document.querySelector('" + selector
                                            + "').getBoundingClientRect(); return [b.left + 3, b.top + b.height / 2];})()")
                                   .toList();
        QCOMPARE(r.size(), 2);
        QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(r[0].toInt(), r[1].toInt()));
    };
    click("#Exhibit1");
    QTRY_COMPARE(window.clicks, QStringList{"1"});
    click("a[target=_blank]");
    QTRY_COMPARE(fp_->shell->opened, QStringList{tutor_address(s.part_number, "intro")});
    QCOMPARE(js(host, "window.marker").toInt(), 42);
}

void TestPageHost::fontSizeIsApplied()
{
    State &s = fp_->s();
    Window window;
    PageHost host(**fp_, &window, "HTML_Click", PageHost::Sequence::Question, &window);
    const QString size_js = "getComputedStyle(document.body).fontSize + ' ' + getComputedStyle(document.querySelector('td[valign=top]')).fontSize";
    const QString height_js = "document.querySelector('td[valign=top]').getBoundingClientRect().height";

    host.write_page(question_page("Radio_Button"));
    QCOMPARE(js(host, size_js).toString(), QString("16px 16px")); // 12 pt
    const double height12 = js(host, height_js).toDouble();

    s.html_font_size = 20;
    host.write_page(question_page("Radio_Button"));
    QCOMPARE(js(host, size_js).toString(), QString("27px 27px")); // 20 pt
    QVERIFY(js(host, height_js).toDouble() > height12 * 1.4);
    QCOMPARE(js(host, "getComputedStyle(document.body).fontFamily").toString(), QString("\"Times New Roman\""));
}

void TestPageHost::printing()
{
    Window window;
    PageHost host(**fp_, &window, "HTML_Click1", PageHost::Sequence::Explanation, &window);
    QCOMPARE(host.print(&window), PageHost::PrintOutcome::Failed); // nothing to print yet
    QCOMPARE(fp_->printing->dialogs_shown, 0);

    host.write_page("<p>The answer is B.</p>");
    QTemporaryDir dir;
    fp_->printing->pdf_path = dir.filePath("page.pdf");
    fp_->printing->accept = false;
    QCOMPARE(host.print(&window), PageHost::PrintOutcome::Cancelled);
    QVERIFY(!QFile::exists(fp_->printing->pdf_path));

    fp_->printing->accept = true;
    QCOMPARE(host.print(&window), PageHost::PrintOutcome::Printed);
    QCOMPARE(fp_->printing->dialogs_shown, 2);
    QVERIFY(!host.widget()->isVisible());
    QFile pdf(fp_->printing->pdf_path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    QVERIFY(pdf.size() > 1000);
}

void TestPageHost::missingBrowserModuleIsToldOnce()
{
    // A program folder without the browser module: no page, no crash, one message for the run.
    QTemporaryDir folder;
    test::FakeProgram fp(QStringLiteral("41392"), folder.path() + QLatin1Char('/'));
    Window window;
    PageHost host(*fp, &window, "HTML_Click", PageHost::Sequence::Question, &window);
    host.write_page(question_page("Radio_Button"));
    host.write_page(question_page("Check_Box"));
    QVERIFY(!host.has_browser());
    QVERIFY(!host.read_form().answered);
    QCOMPARE(host.print(&window), PageHost::PrintOutcome::Failed);
    QCOMPARE(fp.dialogs->messages.size(), 1);
    QVERIFY(fp.dialogs->messages[0].text.startsWith("The page viewer could not be started"));
    QCOMPARE(fp.printing->dialogs_shown, 0);
}

QTEST_MAIN(TestPageHost)
#include "TestPageHost.moc"
