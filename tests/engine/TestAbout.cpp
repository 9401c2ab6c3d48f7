// The About box: its details text, its layout, the support mail link, the focus rule and closing.
#include "StartupFixture.h"
#include "engine/About1.h"
#include "ui/Twips.h"
#include "engine/Startup.h"

#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrlQuery>
#include <QtTest>

using namespace kerav;
using namespace kerav::test;

namespace {

// These are the five State fields that the details text and the support mail body read. The "&" in
// the product name shows that the text passes through unescaped.
void fill_details(State &s)
{
    s.part_number = QStringLiteral("43852");
    s.prod_name = QStringLiteral("Cue Server & Console");
    s.test_version = QStringLiteral("5.12");
    s.test_title = QStringLiteral("Cue Server Essentials");
    s.contact_email = QStringLiteral("author@tests.example.org");
}

} // namespace

// Every test builds its own TempCurrentFolder and FakeProgram, so no files, settings or log lines
// carry over from one test to the next.
class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void details_text();
    void layout();
    void support_mail_data();
    void support_mail();
    void focus_never_rests_on_the_details();
    void enter_escape_and_close();
    void picture_data();
    void picture();
};

void TestAbout::details_text()
{
    TempCurrentFolder cwd;
    FakeProgram fp;
    fill_details(fp.s());
    // The builder joins its lines with "\r\n". The details widget shows the same lines, and its
    // plain text uses "\n" where the string has "\r\n".
    QCOMPARE(about_product_details(fp.s()),
             QStringLiteral("PRODUCT DETAILS:  (scroll down)\r\n"
                            "Part Number: 43852\r\n"
                            "Prod Name: Cue Server & Console\r\n"
                            "Version:   5.12\r\n"
                            "Test Name: Cue Server Essentials\r\n"
                            "E-mail:    author@tests.example.org\r\n"));

    // Showing the box through the form registry loads it. get<About1> then returns that loaded
    // instance.
    fp->forms().show(About1::name);
    auto &about = fp->forms().get<About1>();
    QCOMPARE(about.Text1->toPlainText(),
             QStringLiteral("PRODUCT DETAILS:  (scroll down)\nPart Number: 43852\nProd Name: Cue Server & Console\n"
                            "Version:   5.12\nTest Name: Cue Server Essentials\nE-mail:    author@tests.example.org\n"));
    // Read once, at load.
    fp.s().prod_name = QStringLiteral("Changed");
    // Changing the State after load leaves the shown text as it was, so the details are never
    // refreshed.
    QVERIFY(!about.Text1->toPlainText().contains(QStringLiteral("Changed")));
}

void TestAbout::layout()
{
    TempCurrentFolder cwd;
    FakeProgram fp;
    fp->forms().show(About1::name);
    auto &about = fp->forms().get<About1>();
    QWidget *w = about.widget();
    QCOMPARE(w->windowTitle(), QStringLiteral("About"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    // Everything the box shows lies within its fixed frame, one control below the other.
    const QList<QWidget *> shown = {about.Image1, about.Text1, about.Command3, about.Command1, about.Label1};
    // Each of the five shown widgets must lie inside the window, and no two of them may overlap,
    // which makes ten pairs. Frame1 is left out because it is hidden.
    for (int i = 0; i < shown.size(); ++i) {
        QVERIFY2(w->rect().contains(shown[i]->geometry()), qPrintable(shown[i]->objectName()));
        for (int j = i + 1; j < shown.size(); ++j)
            QVERIFY(!shown[i]->geometry().intersects(shown[j]->geometry()));
    }
    QCOMPARE(about.Command3->text(), QStringLiteral("&E-Mail Support"));
    QCOMPARE(about.Command1->text(), QStringLiteral("&Close"));
    // As the default button, Close takes Enter unless another button has the focus, as
    // enter_escape_and_close shows.
    QVERIFY(about.Command1->isDefault());
    QVERIFY(about.Frame1->isHidden());
    QVERIFY(about.Image1->hasScaledContents());
    QCOMPARE(about.Text1->frameShape(), QFrame::NoFrame);
    QCOMPARE(about.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(about.Text1->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(about.Text1->font().pointSizeF(), 8.25);
    QCOMPARE(about.Label1->font().pointSizeF(), 6.75);
    QCOMPARE(about.Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(!about.Label1->text().isEmpty());
    // Its text fits its one line.
    QVERIFY(about.Label1->fontMetrics().horizontalAdvance(about.Label1->text()) <= about.Label1->width());
}

// Each row gives the OEM flag, the stored OEM contact, an optional support mailbox setting and the
// mailto path expected. With flag 0 the contact is ignored. A blank contact, or a mailbox setting
// with a query part, falls back to the maker's address. Only the first address before a comma or
// semicolon is kept.
void TestAbout::support_mail_data()
{
    QTest::addColumn<int>("oem_flag");
    QTest::addColumn<QString>("oem_contact");
    QTest::addColumn<QString>("mailbox_setting"); // "" keeps the default
    QTest::addColumn<QString>("to");

    const QString maker = QStringLiteral("support@kerav.example.com");
    QTest::newRow("maker's own installation") << 0 << "" << "" << maker;
    QTest::newRow("no OEM: a stale contact is not used") << 0 << "help@oem.example.net" << "" << maker;
    QTest::newRow("OEM with a blank contact") << 1 << "   " << "" << maker;
    // The leading space is kept as stored.
    QTest::newRow("OEM contact, as stored") << 1 << " help@oem.example.net" << "" << " help@oem.example.net";
    // The whole contact ends up as the address. Because support_mail also requires no fragment and
    // exactly two query items, its "?", "&" and "#" must end up encoded inside the path.
    QTest::newRow("OEM contact that tries to add parameters")
        << 1 << "help@oem.example.net?cc=spy@evil.example&body=x#y" << "" << "help@oem.example.net?cc=spy@evil.example&body=x#y";
    QTest::newRow("OEM contact with a second address") << 1 << "help@oem.example.net,spy@evil.example" << "" << "help@oem.example.net";
    QTest::newRow("OEM contact with addresses after a semicolon") << 1 << "help@oem.example.net; a@evil.example, b@evil.example" << ""
                                                                  << "help@oem.example.net";
    QTest::newRow("support mailbox set") << 0 << "" << "help@tests.example.org" << "help@tests.example.org";
    QTest::newRow("support mailbox set to no mailbox") << 0 << "" << "x@y?subject=z" << maker;
}

// A title with "#" and "&" shows that these reach the decoded body intact without splitting the
// query.
void TestAbout::support_mail()
{
    QFETCH(int, oem_flag);
    QFETCH(QString, oem_contact);
    QFETCH(QString, mailbox_setting);
    QFETCH(QString, to);

    TempCurrentFolder cwd;
    FakeProgram fp;
    fill_details(fp.s());
    fp.s().test_title = QStringLiteral("Cue #1 & Friends");
    fp.s().oem_flag = static_cast<Integer>(oem_flag);
    fp.s().oem_contact = oem_contact;
    // The setting is saved only for rows that give one, so an empty column leaves the default
    // mailbox in place.
    if (!mailbox_setting.isEmpty())
        fp.settings->save(QStringLiteral("kerav"), QStringLiteral("maker"), QStringLiteral("support_mailbox"), mailbox_setting);
    fp->forms().show(About1::name);
    fp->forms().get<About1>().Command3->click();

    QCOMPARE(fp.shell->opened.size(), 1);
    QCOMPARE(fp.shell->open_modes, QList<int>{1});
    // StrictMode rejects unencoded characters that are not allowed, so the opened link must be
    // fully percent-encoded to pass.
    const QUrl url(fp.shell->opened[0], QUrl::StrictMode);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(QUrl::FullyDecoded), to);
    QVERIFY(!url.hasFragment());
    // The query has exactly two items in this order: the subject, then the body under the
    // upper-case key "BODY".
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0], qMakePair(QStringLiteral("subject"), QStringLiteral("Assistance Requested")));
    QCOMPARE(items[1].first, QStringLiteral("BODY"));
    QCOMPARE(items[1].second, QStringLiteral("Place question or comment here:\r\n\r\n\r\n\r\n\r\n\r\n"
                                             "Test_Name=Cue #1 & Friends\r\n"
                                             "Version:   5.12   Check for new versions regularly.\r\n"
                                             "Part_Number=43852\r\n"));
    QVERIFY(fp->forms().is_loaded(About1::name)); // the box stays open
}

// Focus placed on the details by the mouse moves on to Close, even when E-Mail Support had the
// focus just before. Scrolling the details still works.
void TestAbout::focus_never_rests_on_the_details()
{
    TempCurrentFolder cwd;
    FakeProgram fp;
    fp->forms().show(About1::name);
    auto &about = fp->forms().get<About1>();
    // The window must be active before the focus changes below can take effect.
    QApplication::setActiveWindow(about.widget());
    QVERIFY(QTest::qWaitForWindowActive(about.widget()));
    about.Command3->setFocus();
    about.Text1->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(about.Command1));
    // The scroll bar still scrolls the details.
    about.Text1->verticalScrollBar()->setValue(about.Text1->verticalScrollBar()->maximum());
    QVERIFY(about.Text1->verticalScrollBar()->value() > 0);
}

void TestAbout::enter_escape_and_close()
{
    TempCurrentFolder cwd;
    FakeProgram fp;
    QStringList events;
    // A second loaded form keeps the program running when the About box closes.
    add_recording_form(*fp, QStringLiteral("pick_a_quiz"), &events);
    fp->forms().show(QStringLiteral("pick_a_quiz")); // so closing the box does not end the program
    fp->forms().show(About1::name);
    auto &about = fp->forms().get<About1>();
    QWidget *w = about.widget();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));

    QTest::keyClick(w, Qt::Key_Escape); // no cancel button: Esc does nothing
    QVERIFY(fp->forms().is_loaded(About1::name) && w->isVisible());

    about.Command3->setFocus(); // Enter presses the focused button
    QTest::keyClick(about.Command3, Qt::Key_Return);
    QCOMPARE(fp.shell->opened.size(), 1);
    QVERIFY(fp->forms().is_loaded(About1::name));

    about.Command1->setFocus(); // elsewhere Enter presses Close
    QTest::keyClick(about.Command1, Qt::Key_Return);
    // Close unloads the box and hides its window, while the other form stays loaded.
    QVERIFY(!fp->forms().is_loaded(About1::name));
    QVERIFY(w->isHidden());
    QVERIFY(fp->forms().is_loaded(QStringLiteral("pick_a_quiz")));
}

// "own" puts a picture in the temporary current folder, and "installed" chooses the real program
// folder over an empty one. The user's own picture wins over the installed one. With neither
// present, the picture is empty.
void TestAbout::picture_data()
{
    QTest::addColumn<bool>("own");       // an "oemsplash.gif" of the user's folder
    QTest::addColumn<bool>("installed"); // the program folder's "oemsplash.gif"
    QTest::addColumn<QSize>("size");     // of the picture shown; empty: none

    QTest::newRow("the installed logo") << false << true << QSize(320, 137);
    QTest::newRow("an OEM's picture wins") << true << true << QSize(1, 1);
    QTest::newRow("no picture anywhere: empty") << false << false << QSize();
}

void TestAbout::picture()
{
    QFETCH(bool, own);
    QFETCH(bool, installed);
    QFETCH(QSize, size);

    TempCurrentFolder cwd;
    QTemporaryDir empty_app;
    if (own) // a 1 x 1 GIF (Qt reads GIF but does not write it)
        put(QStringLiteral("oemsplash.gif"),
            QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b"));
    // When no installed logo is wanted, the program folder is an empty temporary folder, given a
    // trailing slash like app_dir.
    FakeProgram fp(QStringLiteral("43749"), installed ? app_dir() : empty_app.path() + QLatin1Char('/'));
    fp->forms().show(About1::name);
    auto &about = fp->forms().get<About1>();
    // An empty QSize() is invalid (-1 × -1), while an empty pixmap reports 0 × 0, hence the
    // mapping.
    QCOMPARE(about.Image1->pixmap().size(), size.isEmpty() ? QSize(0, 0) : size);
    QVERIFY(error_log_lines().isEmpty()); // the About box logs nothing
}

QTEST_MAIN(TestAbout)
#include "TestAbout.moc"
