#include "FakePlatform.h"
#include "FileContents.h"
#include "QuizFixture.h"
#include "quiz/Diagram.h"
#include "quiz/Exhibit.h"

#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "WebViews.h"
#include <QtTest>

using namespace kerav;
using namespace kerav::test;

namespace {

struct Fixture {
    FakeProgram p;
    QTemporaryDir media;
    Fixture()
    {
        p.s().media_folder = media.path() + QLatin1Char('/');
        put(media.filePath(QStringLiteral("exhibit1.txt")), "Relay queue settings: depth 40\r\n");
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        picture.save(media.filePath(QStringLiteral("diagram1.png")));
        // Stands for the window that opened the viewers, so that closing a viewer never leaves the
        // program without a loaded window.
        load_stand_in(*p, QStringLiteral("quest"));
    }
    FormRegistry &forms() { return p->forms(); }
};

// The static_cast relies on the named form being a MediaViewer; only "Diagram" and "Exhibit" are
// passed.
MediaViewer &viewer(Fixture &f, const QString &name) { return static_cast<MediaViewer &>(*f.forms().form(name)); }

// True only if the view already points at url and a loadFinished signal whose first argument, the
// ok flag, is true arrives within 10 seconds.
bool loads(QWebEngineView *view, const QUrl &url)
{
    QSignalSpy done(view, &QWebEngineView::loadFinished);
    if (view->url() != url)
        return false;
    return done.wait(10000) && done.last().at(0).toBool();
}

} // namespace

class TestViewers : public QObject {
    Q_OBJECT
private slots:
    void shows_the_media_file_data();
    void shows_the_media_file();
    void refuses_names_outside_the_media_folder();
    void close_hides_and_keeps_size_and_place();
    void minimum_size_and_layout_data();
    void minimum_size_and_layout();
};

void TestViewers::shows_the_media_file_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("browser");
    QTest::newRow("diagram picture") << QStringLiteral("Diagram") << QStringLiteral("diagram1.png") << QStringLiteral("Image1");
    QTest::newRow("text exhibit") << QStringLiteral("Exhibit") << QStringLiteral("exhibit1.txt") << QStringLiteral("text1");
}

void TestViewers::shows_the_media_file()
{
    QFETCH(QString, window);
    QFETCH(QString, file);
    QFETCH(QString, browser);
    Fixture f;
    MediaViewer &v = viewer(f, window);
    // The web engine is started only when a viewer first shows something.
    QVERIFY(!v.findChild<QWebEngineView *>());
    // An empty name returns false and does not even load the form.
    QVERIFY(!v.show_media(QString()));
    QVERIFY(!f.forms().is_loaded(window));

    QVERIFY(v.show_media(file));
    QVERIFY(f.forms().is_loaded(window));
    QVERIFY(v.isVisible());
    QVERIFY(!v.isModal());
    // Each viewer's browser has its own object name: Image1 in the diagram viewer and text1 in the
    // exhibit viewer.
    QCOMPARE(v.browser()->objectName(), browser);
    QVERIFY(loads(web_view(v.browser()), QUrl::fromLocalFile(f.media.filePath(file))));
    if (file.endsWith(QLatin1String(".txt"))) {
        QString text;
        // toPlainText answers through a callback later, so QTRY_VERIFY polls until text has been
        // filled in.
        web_view(v.browser())->page()->toPlainText([&](const QString &t) { text = t; });
        QTRY_VERIFY(text.contains(QStringLiteral("depth 40")));
    }
}

void TestViewers::refuses_names_outside_the_media_folder()
{
    Fixture f;
    Exhibit &v = f.forms().get<Exhibit>();
    QVERIFY(v.show_media(QStringLiteral("exhibit1.txt")));
    const QUrl shown = web_view(v.browser())->url();
    // Each name is refused: one relative to the parent folder, one absolute and one inside a
    // subfolder.
    for (const QString &name : {QStringLiteral("../exhibit1.txt"), QStringLiteral("/etc/hostname"), QStringLiteral("sub/x.txt")}) {
        // Hiding first lets the visibility check show that a refused name still shows the window.
        v.hide();
        QVERIFY(!v.show_media(name));
        // Shown all the same, with what it showed before.
        QVERIFY(v.isVisible());
        QCOMPARE(web_view(v.browser())->url(), shown);
    }
}

void TestViewers::close_hides_and_keeps_size_and_place()
{
    Fixture f;
    Diagram &v = f.forms().get<Diagram>();
    QVERIFY(v.show_media(QStringLiteral("diagram1.png")));
    // Enter presses Close in the diagram viewer only.
    Exhibit &e = f.forms().get<Exhibit>();
    QVERIFY(e.show_media(QStringLiteral("exhibit1.txt")));
    QTest::keyClick(&e, Qt::Key_Return);
    QVERIFY(e.isVisible());
    QTest::keyClick(&v, Qt::Key_Return);
    QVERIFY(!v.isVisible());
    QVERIFY(v.show_media(QStringLiteral("diagram1.png")));
    v.resize(900, 600);
    v.move(40, 50);
    const QRect place = v.geometry();

    v.close_button()->click();
    QVERIFY(!v.isVisible());
    QVERIFY(f.forms().is_loaded(QStringLiteral("Diagram")));

    // The diagram viewer shows a text file as well, and it reopens at the geometry it had when
    // closed.
    QVERIFY(v.show_media(QStringLiteral("exhibit1.txt")));
    QCOMPARE(v.geometry(), place);
    QVERIFY(loads(web_view(v.browser()), QUrl::fromLocalFile(f.media.filePath(QStringLiteral("exhibit1.txt")))));

    // Unloaded and shown again, it starts from its design size.
    f.forms().unload(QStringLiteral("Diagram"));
    QVERIFY(v.show_media(QStringLiteral("diagram1.png")));
    // After unloading, the viewer comes back at its design size of 728 by 470, not the 900 by 600
    // set earlier.
    QCOMPARE(v.size(), QSize(728, 470));
}

void TestViewers::minimum_size_and_layout_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("design");
    QTest::addColumn<QRect>("browser");
    QTest::addColumn<QSize>("button");
    // Client areas and controls in pixels at 15 twips per pixel.
    QTest::newRow("Diagram") << QStringLiteral("Diagram") << QSize(728, 470) << QRect(8, 8, 713, 425) << QSize(113, 25);
    QTest::newRow("Exhibit") << QStringLiteral("Exhibit") << QSize(667, 370) << QRect(8, 8, 657, 337) << QSize(97, 17);
}

void TestViewers::minimum_size_and_layout()
{
    QFETCH(QString, window);
    QFETCH(QSize, design);
    QFETCH(QRect, browser);
    QFETCH(QSize, button);
    Fixture f;
    MediaViewer &v = viewer(f, window);
    QVERIFY(v.show_media(window == QLatin1String("Diagram") ? QStringLiteral("diagram1.png") : QStringLiteral("exhibit1.txt")));
    QCOMPARE(v.size(), design);
    QCOMPARE(v.browser()->geometry(), browser);
    QCOMPARE(v.close_button()->size(), button);
    // This offset is the distance from the bottom of the window to the top of Close, which must
    // stay the same after growing.
    const int offset = design.height() - v.close_button()->y();

    // Dragged smaller than the design, it snaps back.
    v.resize(600, 333);
    QCOMPARE(v.size(), design);

    // Larger: the browser grows by the same amounts; Close stays centred, as far above the bottom.
    v.resize(design.width() + 120, design.height() + 70);
    // For the diagram viewer the window becomes 848 by 540, so the browser becomes 833 by 495 at
    // (8, 8).
    QCOMPARE(v.browser()->geometry(), QRect(browser.topLeft(), browser.size() + QSize(120, 70)));
    QCOMPARE(v.close_button()->y(), v.height() - offset);
    // For the diagram viewer Close is expected at x = (848 - 113) / 2 = 367.
    QCOMPARE(v.close_button()->x(), (v.width() - button.width()) / 2);

    // Minimised, nothing moves; restored, it is laid out again.
    const QRect before = v.browser()->geometry();
    v.showMinimized();
    QCOMPARE(v.browser()->geometry(), before);
    v.showNormal();
    v.resize(design);
    // Resizing back to the design size restores the browser geometry of the design layout.
    QCOMPARE(v.browser()->geometry(), browser);
}

QTEST_MAIN(TestViewers)
#include "TestViewers.moc"
