#include "FakePlatform.h"
#include "engine/AnswerBody.h"
#include "engine/State.h"
#include "quiz/theanswer.h"

#include <QtTest>
#include <memory>

using namespace kerav;
using namespace kerav::test;

namespace {

const QString style12 = QStringLiteral("\r\n<style>\r\nBODY{font-size: 12 pt}\r\nTABLE{font-size: 12 pt}\r\nBODY{font-family:Arial}\r\n</style>\r\n");
const QString script = QStringLiteral("<script language=javascript>\r\nfunction myfunction()\r\n{\r\nreturn 0;\r\n};\r\n</script>\r\n");

std::unique_ptr<State> page_state()
{
    auto s = std::make_unique<State>();
    s->media_folder = QStringLiteral("/m/qv/");
    s->html_font_name = QStringLiteral("Arial");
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
                 + QStringLiteral("\r\n<hr><a href=\"javascript:; void(' ');\"id=\"Exhibit1\"onclick=myfunction()>Exhibit #  1 Click Here</a><br>")
                 + QStringLiteral("\r\n<hr>Diagram  2<br>\r\n<img src=\"/m/qv/net.gif\"><p>")
                 + QStringLiteral("\r\n<hr>Diagram  3<br>\r\n<img src=\"/m/qv/1900\"><p>")
                 + QStringLiteral("<hr>\r\n<a target=\"_blank\" href=\"https://www.kerav.example.com/keravTV/tests/41392/intro.wmv\"> \r\n"
                                  "Click Here to View the Online Tutor</a>\r\n")
                 + script);
    // The shared font size itself becomes 12.
    QCOMPARE(int(s->html_font_size), 12);
}

void TestAnswerWindow::explanation_page_extras_data()
{
    QTest::addColumn<QStringList>("exhibits");
    QTest::addColumn<QStringList>("diagrams");
    QTest::addColumn<QString>("tutor");
    QTest::addColumn<int>("embed");
    QTest::addColumn<QString>("extras");

    QTest::newRow("text exhibits 2 and 3, any case")
        << QStringList{QString(), QStringLiteral("B.TXT"), QStringLiteral("c.txt")} << QStringList{QString(), QString(), QString()}
        << QString() << 0
        << QStringLiteral("\r\n<hr><a href=\"javascript:; void(' ');\"id=\"Exhibit2\"onclick=myfunction()>Exhibit #  2 Click Here</a><br>"
                          "\r\n<hr><a href=\"javascript:; void(' ');\"id=\"Exhibit3\"onclick=myfunction()>Exhibit #  3 Click Here</a><br>");
    QTest::newRow("only the four exercise markers are skipped")
        << QStringList{QString(), QString(), QString()}
        << QStringList{QStringLiteral("xxsim"), QStringLiteral("winsim"), QStringLiteral("xxxmssim2")} << QString() << 0
        << QStringLiteral("\r\n<hr>Diagram  2<br>\r\n<img src=\"/m/qv/winsim\"><p>");
    QTest::newRow("embedded tutor, .WAV kept")
        << QStringList{QString(), QString(), QString()} << QStringList{QString(), QString(), QString()} << QStringLiteral("Talk.WAV") << 1
        << QStringLiteral("\r\n<hr>Click the Play Button to Start the Online Tutor<br><br>\r\n<center>\r\n"
                          "<object classid=\"clsid:22D6F312-B0F6-11D0-94AB-0080C74C7E95\" id=\"MediaPlayer1\">\r\n"
                          "  <param name=\"AutoStart\" value=\"0\">\r\n"
                          "  <param name=\"Filename\" value=\"https://www.kerav.example.com/keravTV/tests/41392/Talk.WAV\">\r\n"
                          "</object>\r\n</center>\r\n\r\n<br><p align=\"center\">\r\n"
                          "<a target=\"_blank\" href=\"https://www.kerav.example.com/tutor/player.htm\">\r\n"
                          "Click Here</a> If You Cannot See the Online Tutor</p>\r\n");
    QTest::newRow("tutor .mp3 gets .wmv on this page")
        << QStringList{QString(), QString(), QString()} << QStringList{QString(), QString(), QString()} << QStringLiteral("a.mp3") << 0
        << QStringLiteral("<hr>\r\n<a target=\"_blank\" href=\"https://www.kerav.example.com/keravTV/tests/41392/a.mp3.wmv\"> \r\n"
                          "Click Here to View the Online Tutor</a>\r\n");
    QTest::newRow("names outside the media folder get nothing")
        << QStringList{QStringLiteral("../secret.txt"), QStringLiteral("sub/b.txt"), QString()}
        << QStringList{QStringLiteral("/etc/x.gif"), QStringLiteral("..\\y.gif"), QString()} << QString() << 0 << QString();
}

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
                 + extras + script);
}

void TestAnswerWindow::feedback_links_data()
{
    QTest::addColumn<QString>("mail_type");
    QTest::addColumn<QString>("user_email");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("items"); // key, decoded value, ...

    const QString subject = QStringLiteral("41392 Kerav Relay #1 Admin QuestionID=7  (v4.72) ");
    QString web_subject = subject;
    web_subject.replace(QLatin1Char('#'), QLatin1Char('_'));
    QTest::newRow("outlook: mail to the author")
        << QStringLiteral("outlook") << QString() << QStringLiteral("mailto:author@kerav.example.com")
        << QStringList{QStringLiteral("subject"), subject, QStringLiteral("cc"), QStringLiteral("qc@kerav.example.com"),
                       QStringLiteral("BODY"), QStringLiteral("Remember that answers are listed in random order.")};
    QTest::newRow("Outlook is the web page")
        << QStringLiteral("Outlook") << QStringLiteral("me@home.example") << QStringLiteral("https://www.kerav.example.com/promo/email/keravmail.asp")
        << QStringList{QStringLiteral("author"), QStringLiteral("author@kerav.example.com"), QStringLiteral("email"),
                       QStringLiteral("me@home.example"), QStringLiteral("subj"), web_subject};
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
    const QUrl url = author_feedback_url(*s, user_email, QUrl(default_feedback_site));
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
    QTest::newRow("absent") << QString() << default_feedback_site;
    QTest::newRow("own host") << QStringLiteral(" http://mail.kerav.example.org ") << QStringLiteral("http://mail.kerav.example.org");
    QTest::newRow("not a web address") << QStringLiteral("file:///etc") << default_feedback_site;
    QTest::newRow("with a query") << QStringLiteral("https://a.example?x=1") << default_feedback_site;
    QTest::newRow("with a path") << QStringLiteral("https://a.example/promo") << default_feedback_site;
}

void TestAnswerWindow::feedback_site_setting()
{
    QFETCH(QString, setting);
    QFETCH(QString, site);
    FakeProgram p;
    if (!setting.isNull())
        p.settings->save(QStringLiteral("kerav"), QStringLiteral("maker"), QStringLiteral("web_site"), setting);
    QCOMPARE(feedback_site(*p).toString(), site);
}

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

QTEST_MAIN(TestAnswerWindow)
#include "TestAnswerWindow.moc"
