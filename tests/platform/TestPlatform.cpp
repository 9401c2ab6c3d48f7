/*
 * A Qt Test suite for the platform layer that make_qt_platform builds. It covers the settings
 * store, INI lookup, HTTP fetches (status, size cap, timeout and cancel), message boxes, closing
 * windows by title, the program runner and the random source. Each slot builds its own Platform
 * over a temporary or system temp folder and test::app_dir(). Slots that drive a modal dialog set
 * up a timer first, because the call under test returns only once that dialog closes.
 */
#include "FakePlatform.h"
#include "FileContents.h"
#include "FixedAnswerServer.h"
#include "platform/Platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using namespace kerav;

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    // The lookups use other capitals than the saves ("KeravTest", "STUFF", "RandomAnswers1") and
    // still find the values, so names match without regard to case. Leading blanks and commas in
    // values come back unchanged.
    void settings_store_keeps_texts_and_ignores_case()
    {
        QTemporaryDir dir;
        Platform p = make_qt_platform(dir.path(), test::app_dir());
        SettingsStore &st = *p.settings;
        QVERIFY(st.save("keravtest", "stuff", "randomanswers1", " 1"));
        QVERIFY(st.save("keravtest", "stuff", "show#answers", " 0"));
        QVERIFY(st.save("keravtest", "stuff", "studentname", "A, B"));
        QVERIFY(st.save("kerav", "41392", "num_times", "3"));
        QCOMPARE(st.get("KeravTest", "STUFF", "RandomAnswers1"), QStringLiteral(" 1"));
        QCOMPARE(st.get("keravtest", "stuff", "show#answers"), QStringLiteral(" 0"));
        QCOMPARE(st.get("keravtest", "stuff", "studentname"), QStringLiteral("A, B"));
        QCOMPARE(st.get("kerav", "41392", "num_times"), QStringLiteral("3"));
        // "survey_done" was never saved, so get returns its fourth argument, the default.
        QCOMPARE(st.get("kerav", "41392", "survey_done", "none"), QStringLiteral("none"));
        // One file per settings application; another instance reads what was written.
        QVERIFY(QFile::exists(dir.path() + "/keravtest.ini"));
        QVERIFY(QFile::exists(dir.path() + "/kerav.ini"));
        // A second Platform over the same folder starts with no state of its own, so this read
        // proves the first store wrote to disk.
        Platform again = make_qt_platform(dir.path(), test::app_dir());
        QCOMPARE(again.settings->get("keravtest", "stuff", "randomanswers1"), QStringLiteral(" 1"));
        // remove takes a whole section, so every key of "41392" then falls back to the default.
        QVERIFY(st.remove("kerav", "41392"));
        QCOMPARE(st.get("kerav", "41392", "num_times", "gone"), QStringLiteral("gone"));
    }

    void settings_store_reports_a_failed_write()
    {
        QTemporaryDir dir;
        const QString blocked = dir.path() + "/blocked";
        // With a regular file where the settings folder should be, nothing can be written under
        // it, and save must report false.
        test::put(blocked, QByteArray()); // a file where the settings folder should be
        Platform p = make_qt_platform(blocked, test::app_dir());
        QVERIFY(!p.settings->save("keravtest", "stuff", "backb", " 1"));
    }

    // Rows give section, key, character cap and the expected result, all read from the text built
    // in ini_lookup.
    void ini_lookup_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("cap");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Results" << "score" << 255 << "Success";
        QTest::newRow("case of names ignored") << "RESULTS" << "SCORE" << 255 << "Success";
        QTest::newRow("blanks around") << "results" << "spaced" << 255 << "a b";
        QTest::newRow("quoted") << "results" << "quoted" << 255 << " x ";
        QTest::newRow("missing key") << "results" << "none" << 255 << "dflt";
        QTest::newRow("missing section") << "other" << "score" << 255 << "dflt";
        QTest::newRow("general section") << "general" << "name" << 255 << "lab 1";
        QTest::newRow("key after a comment") << "results" << "after" << 255 << "1";
        // With a cap of 4, "Success" comes back as "Suc", three characters, so the cap counts one
        // place beyond the characters returned.
        QTest::newRow("capped") << "results" << "score" << 4 << "Suc";
        // "only_later" sits in [later], so a lookup in [results] stops at the end of its own
        // section.
        QTest::newRow("same key in a later section is not used") << "results" << "only_later" << 255 << "dflt";
    }
    void ini_lookup()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(int, cap);
        QFETCH(QString, expected);
        // CRLF line ends throughout. "[ Results ]" matches "results" despite its blanks. "spaced"
        // loses its surrounding blanks, while the quotes keep " x " whole. The ";" line is a
        // comment, and "after" beyond it is still found.
        const QByteArray text = "[General]\r\nname = lab 1\r\n[ Results ]\r\nScore=Success\r\n  spaced  =  a b  \r\nquoted=\" x \"\r\n"
                                "; comment=2\r\nafter=1\r\n[later]\r\nonly_later=9\r\n";
        QCOMPARE(ini_value_in(text, section, key, QStringLiteral("dflt"), cap), expected);
        // Empty text yields the default for every row.
        QCOMPARE(ini_value_in(QByteArray(), section, key, QStringLiteral("dflt")), QStringLiteral("dflt"));
    }

    void http_fetch_checks_status_and_size()
    {
        Platform p = make_qt_platform(QDir::tempPath(), test::app_dir());
        test::FixedAnswerServer server;
        QVERIFY(server.isListening());
        // The server answers with whatever status and body are set on it before each fetch.
        const QUrl version(server.site() + QStringLiteral("/version.txt"));

        server.body = "4.80\r\n";
        // The arguments are a 5000 ms time limit and a 1024-byte cap on the body.
        HttpResult ok = p.http->fetch(version, 5000, 1024);
        QVERIFY2(ok.ok, qPrintable(ok.error));
        QCOMPARE(ok.status, 200);
        QCOMPARE(ok.body, QByteArray("4.80\r\n"));

        server.status = 404;
        server.body = "<html>Not Found</html>";
        HttpResult missing = p.http->fetch(version, 5000, 1024);
        QVERIFY(!missing.ok);
        QCOMPARE(missing.status, 404);
        QVERIFY(missing.body.isEmpty()); // an error page is never taken as the answer

        server.status = 200;
        // 5000 bytes exceed the 1024 cap, so the fetch fails and keeps no partial body.
        server.body = QByteArray(5000, 'x');
        HttpResult big = p.http->fetch(version, 5000, 1024);
        QVERIFY(!big.ok);
        QVERIFY(big.body.isEmpty());

        // The port is kept before closing, so the next fetch goes to a port where nothing listens.
        const quint16 port = server.serverPort();
        server.close();
        HttpResult down = p.http->fetch(QUrl(QStringLiteral("http://127.0.0.1:%1/v.txt").arg(port)), 2000, 1024);
        QVERIFY(!down.ok);
    }

    void http_fetch_times_out()
    {
        Platform p = make_qt_platform(QDir::tempPath(), test::app_dir());
        QTcpServer silent; // accepts and never answers
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        // The connection is accepted but no reply ever comes, so only the 300 ms limit can end
        // this fetch.
        HttpResult r = p.http->fetch(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort())), 300, 1024);
        QVERIFY(!r.ok);
    }

    void update_wait_is_busy_and_can_be_cancelled()
    {
        Platform p = make_qt_platform(QDir::tempPath(), test::app_dir());
        // Accepts and never answers: without the cancel the wait would outlast the test's own time limit.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        // Passing an owner widget to fetch makes it show a wait dialog.
        QWidget owner;
        owner.show();
        bool busy = false, wait_shown = false;
        // The user presses Cancel once the wait shows.
        QTimer user;
        // Every 50 ms the lambda looks for a visible QProgressDialog among the top-level windows.
        // It records whether the busy cursor is set and whether the dialog is modal, then clicks
        // the dialog's button.
        QObject::connect(&user, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *wait = qobject_cast<QProgressDialog *>(w); wait && wait->isVisible()) {
                    busy = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor;
                    wait_shown = wait->isModal();
                    // The timer stops before the click, so the checks and the cancel happen only
                    // once.
                    user.stop();
                    if (QPushButton *cancel = wait->findChild<QPushButton *>())
                        cancel->click();
                }
            }
        });
        user.start(50);
        // The one-hour limit means only the cancel can end this call in the test's time.
        const HttpResult r = p.http->fetch(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort())), 3600 * 1000, 1024, &owner);
        QVERIFY(busy);
        QVERIFY(wait_shown);
        QVERIFY(r.cancelled);
        QVERIFY(!r.ok);
        QVERIFY(r.body.isEmpty());
        // After the cancel, fetch has removed the override cursor it set while waiting.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Names and file contents reach message boxes: they must show as typed, never as markup.
    void message_boxes_show_plain_text()
    {
        Platform p = make_qt_platform(QDir::tempPath(), test::app_dir());
        // The HTML must come back as typed, with the box set to plain text, rather than rendered.
        const QString text = QStringLiteral("<h1>Ann</h1> <a href=\"https://evil.example\">history</a> has been cleared.");
        Qt::TextFormat format = Qt::RichText;
        QString shown;
        // A zero-delay shot runs once the box's own event loop starts. It finds the box as the
        // active modal widget, notes its format and text, and accepts it.
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                format = box->textFormat();
                shown = box->text();
                box->accept();
            }
        });
        // message returns the pressed button as an int, here mb::OK.
        QCOMPARE(p.dialogs->message(nullptr, text, mb::OKOnly, QString()), int(mb::OK));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shown, text);
    }

    void closes_only_matching_own_windows()
    {
        Platform p = make_qt_platform(QDir::tempPath(), test::app_dir());
        QWidget a, b, c, d;
        a.setWindowTitle("kerav_study_saver settings");
        b.setWindowTitle("KERAV_STUDY_SAVER");
        c.setWindowTitle(QString(255, 'x') + "kerav_study_saver");
        d.setWindowTitle("kerav_study_saver");
        for (QWidget *w : {&a, &b, &c, &d})
            w->show();
        // a and d begin with the name and are closed, so the count is 2. b differs only in case. c
        // carries the name only after 255 other characters. Neither is closed.
        QCOMPARE(p.closer->close_titled("kerav_study_saver"), 2);
        QVERIFY(!a.isVisible());
        QVERIFY(b.isVisible());
        QVERIFY(c.isVisible());
        QVERIFY(!d.isVisible());
        // An empty title matches nothing and closes no window.
        QCOMPARE(p.closer->close_titled(""), 0);
        QVERIFY(b.isVisible());
    }

    void message_text_can_be_copied()
    {
        // An address the desktop could not open is shown in a message box: the student copies it.
        Platform p = make_qt_platform(QDir::tempPath(), test::app_dir());
        Qt::TextInteractionFlags flags;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // "qt_msgbox_label" is the object name of QMessageBox's text label; its flags show
            // whether the text can be selected.
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                flags = label->textInteractionFlags();
            box->button(QMessageBox::Ok)->click();
        });
        QCOMPARE(p.dialogs->message(nullptr, QStringLiteral("https://www.example.com/page"), mb::OKOnly, QString()), int(mb::OK));
        QVERIFY(flags.testFlag(Qt::TextSelectableByMouse));
    }

    // The exercise programs' runner: a start that fails says why; a started program is known to run
    // until it ends.
    void program_runner_starts_and_watches()
    {
        std::unique_ptr<ProgramRunner> runner = make_qt_program_runner();
        QString error;
        // A failed start returns 0 and fills error; running(0) is false.
        QCOMPARE(runner->start(QStringLiteral("/nonexistent/DragnDrop"), {}, QDir::tempPath(), {}, error), 0);
        QVERIFY(!error.isEmpty());
        QVERIFY(!runner->running(0));

        QTemporaryDir dir;
        const int ends = runner->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("pwd > here.txt")}, dir.path(), {}, error);
        QVERIFY(ends > 0);
        // QTRY_VERIFY polls until the child ends or the test's wait runs out.
        QTRY_VERIFY(!runner->running(ends));
        // pwd in the child names the folder passed to start. Both paths go through QDir so they
        // compare alike.
        QCOMPARE(QDir(QString::fromLocal8Bit(test::contents(dir.path() + QStringLiteral("/here.txt"))).trimmed()), QDir(dir.path()));

        // A program reading its standard input receives the request to come forward.
        const int reads = runner->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("read line; echo \"$line\" > asked.txt")},
                                        dir.path(), {}, error);
        // Handles grow with each start, so the later child's handle is larger.
        QVERIFY(reads > ends);
        QVERIFY(runner->running(reads));
        // bring_forward writes "raise" and a newline to the child's standard input. The shell
        // reads that line, writes it to asked.txt and exits.
        runner->bring_forward(reads);
        QTRY_VERIFY(!runner->running(reads));
        QCOMPARE(test::contents(dir.path() + QStringLiteral("/asked.txt")), QByteArray("raise\n"));
    }

    // A started program gets the variables it is given on top of this program's environment, and
    // loses one given empty; this program's own environment stays as it was.
    void program_runner_gives_the_child_its_environment()
    {
        // Both variables are set here to show which one the child inherits and which one a given
        // empty value removes.
        qputenv("KERAV_RUNNER_KEPT", "ours");
        qputenv("KERAV_RUNNER_LEFT_OUT", "ours");
        const QByteArray before_path = qgetenv("PATH");
        std::unique_ptr<ProgramRunner> runner = make_qt_program_runner();
        QTemporaryDir dir;
        QString error;
        // "${KERAV_RUNNER_LEFT_OUT-none}" prints "none" only when the variable is unset, not
        // merely empty. That shows QString() removes it from the child's environment.
        const int h = runner->start(QStringLiteral("/bin/sh"),
                                    {QStringLiteral("-c"), QStringLiteral("printf '%s|%s|%s|%s' \"$KERAV_RUNNER_GIVEN\" \"$KERAV_RUNNER_KEPT\" "
                                                                          "\"${KERAV_RUNNER_LEFT_OUT-none}\" \"$PATH\" > env.txt")},
                                    dir.path(),
                                    {{QStringLiteral("KERAV_RUNNER_GIVEN"), QStringLiteral("10,20,300,400")},
                                     {QStringLiteral("KERAV_RUNNER_LEFT_OUT"), QString()}},
                                    error);
        QVERIFY2(h > 0, qPrintable(error));
        // The given variable is applied to the child alone, both right after the start and after
        // the child ends.
        QVERIFY(!qEnvironmentVariableIsSet("KERAV_RUNNER_GIVEN"));
        QTRY_VERIFY(!runner->running(h));
        QCOMPARE(test::contents(dir.path() + QStringLiteral("/env.txt")), "10,20,300,400|ours|none|" + before_path);
        QVERIFY(!qEnvironmentVariableIsSet("KERAV_RUNNER_GIVEN"));
        QCOMPARE(qgetenv("KERAV_RUNNER_LEFT_OUT"), QByteArray("ours"));
        // Both variables are cleared so later slots see the environment as it was before this one.
        qunsetenv("KERAV_RUNNER_KEPT");
        qunsetenv("KERAV_RUNNER_LEFT_OUT");
    }

    void random_numbers_stay_in_range()
    {
        Platform p = make_qt_platform(QDir::tempPath(), test::app_dir());
        // The clock's timer value seeds the source. Then 10000 draws must each fall in [0, 1).
        p.random->randomize(p.clock->timer());
        for (int i = 0; i < 10000; ++i) {
            const double r = p.random->rnd();
            QVERIFY(r >= 0.0 && r < 1.0);
        }
    }
};

// QTEST_MAIN creates a QApplication, which the widget and dialog slots need.
QTEST_MAIN(TestPlatform)
#include "TestPlatform.moc"
