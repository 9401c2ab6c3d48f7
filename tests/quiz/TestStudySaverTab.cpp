// The options window's study-saver tab: the spinners pressed and held, the stored values shown at
// load, Save Configuration and its round trip into the saver, and "Set as DEFAULT Screen Saver" on a
// desktop with and without an idle watcher.
#include "FileContents.h"
#include "PickAQuizFixture.h"
#include "TempFolder.h"
#include "engine/Startup.h"
#include "quiz/Security.h"
#include "quiz/StudySaverInstall.h"
#include "quiz/StudySaverTab.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace kerav;
using namespace kerav::test;

namespace {

const QString base = QStringLiteral("kerav_study_saver/settings/");

struct Tab {
    FakeProgram fp{QStringLiteral("41392")};
    Tab() { simulate_start_up(*fp); }
    pick_a_quiz &load()
    {
        fp->forms().show(pick_a_quiz::name);
        return w();
    }
    pick_a_quiz &w() { return fp->forms().get<pick_a_quiz>(); }
};

void up(QScrollBar *bar, int times = 1)
{
    for (int i = 0; i < times; ++i)
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
}

void down(QScrollBar *bar, int times = 1)
{
    for (int i = 0; i < times; ++i)
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

// A desktop in scratch folders; with_watcher puts a stand-in idle watcher on its search path.
struct ScratchDesktop {
    QTemporaryDir dir;
    QByteArray old_data, old_config, old_path;
    explicit ScratchDesktop(bool with_watcher)
    {
        old_data = qgetenv("XDG_DATA_HOME");
        old_config = qgetenv("XDG_CONFIG_HOME");
        old_path = qgetenv("PATH");
        qputenv("XDG_DATA_HOME", (dir.path() + "/data").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit());
        QDir().mkpath(dir.path() + "/bin");
        if (with_watcher) {
            put(dir.path() + "/bin/xautolock", "#!/bin/sh\nexit 0\n");
            QFile::setPermissions(dir.path() + "/bin/xautolock", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        qputenv("PATH", (dir.path() + "/bin").toLocal8Bit());
    }
    ~ScratchDesktop()
    {
        qputenv("XDG_DATA_HOME", old_data);
        qputenv("XDG_CONFIG_HOME", old_config);
        qputenv("PATH", old_path);
    }
    // The text of a file, empty when there is none.
    QString read(const QString &rel) const
    {
        const QByteArray bytes = contents(dir.path() + rel);
        return bytes == unreadable ? QString() : QString::fromUtf8(bytes);
    }
};

} // namespace

class TestStudySaverTab : public QObject {
    Q_OBJECT
    TempCurrentFolder cwd_;

private slots:
    void initTestCase() { register_fixture_banks(); }

    void spinners_press_and_hold()
    {
        Tab t;
        pick_a_quiz &w = t.load();
        QCOMPARE(w.lbldisplayans->text(), QStringLiteral("3"));
        QCOMPARE(w.lbldisplaycorr->text(), QStringLiteral("6"));
        up(w.VScroll4, 5);
        QCOMPARE(w.lbldisplayans->text(), QStringLiteral("8"));
        down(w.VScroll3, 10); // held on the lower arrow: stops at 1
        QCOMPARE(w.lbldisplaycorr->text(), QStringLiteral("1"));
        up(w.VScroll3, 100);  // held on the upper arrow: no limit of its own
        QCOMPARE(w.lbldisplaycorr->text(), QStringLiteral("101"));
        // ... up to the end of the 16-bit range.
        w.lbldisplaycorr->setText(QStringLiteral("32766"));
        up(w.VScroll3, 3);
        QCOMPARE(w.lbldisplaycorr->text(), QStringLiteral("32767"));
        down(w.VScroll3);
        QCOMPARE(w.lbldisplaycorr->text(), QStringLiteral("32766"));
        // A press never opens a box, however long the arrow is held.
        QCoreApplication::processEvents();
        QVERIFY(t.fp.dialogs->messages.isEmpty());
        // The bar rests where the next press in either direction can be told apart.
        QCOMPARE(w.VScroll4->value(), StudySaverTab::spinner_rest);
        down(w.VScroll4);
        QCOMPARE(w.lbldisplayans->text(), QStringLiteral("7"));
    }

    void save_right_after_load_writes_the_defaults()
    {
        Tab t;
        pick_a_quiz &w = t.load();
        w.cmdok->click();
        QCoreApplication::processEvents();
        QCOMPARE(t.fp.settings->values.value(base + "aspeed"), QStringLiteral("3"));
        QCOMPARE(t.fp.settings->values.value(base + "cspeed"), QStringLiteral("6"));
        QCOMPARE(t.fp.settings->values.value(base + "randquestions"), QStringLiteral("0"));
        QVERIFY(t.fp.dialogs->messages.isEmpty()); // saved in silence
    }

    // What was saved is what the saver runs with; the tab shows 3, 6 and table order at every
    // visit all the same, and saving again writes what it shows.
    void saved_settings_go_to_the_saver_not_to_the_tab()
    {
        Tab t;
        pick_a_quiz &w = t.load();
        up(w.VScroll4, 2);
        up(w.VScroll3, 94);
        w.chkRandom->click();
        w.cmdok->click();
        QCOMPARE(t.fp.settings->values.value(base + "aspeed"), QStringLiteral("5"));
        QCOMPARE(t.fp.settings->values.value(base + "cspeed"), QStringLiteral("100"));
        QCOMPARE(t.fp.settings->values.value(base + "randquestions"), QStringLiteral("1"));
        t.fp->forms().unload(pick_a_quiz::name);

        pick_a_quiz &again = t.load();
        QCOMPARE(again.lbldisplayans->text(), QStringLiteral("3"));
        QCOMPARE(again.lbldisplaycorr->text(), QStringLiteral("6"));
        QCOMPARE(again.chkRandom->value(), 0);
        QCOMPARE(t.fp.settings->values.value(base + "cspeed"), QStringLiteral("100")); // the store keeps it

        FakeProgram saver(QStringLiteral("aaaa41392"));
        saver.settings->values = t.fp.settings->values;
        Main(*saver);
        const study_saver::Cycle &c = saver->forms().get<Security>().cycle;
        QCOMPARE(c.settings.answer_delay, Integer(5));
        QCOMPARE(c.settings.correct_delay, Integer(100));
        QCOMPARE(c.settings.random_order, Integer(1));
        QCOMPARE(c.cycle_length, 111);

        up(again.VScroll4);
        again.cmdok->click();
        QCOMPARE(t.fp.settings->values.value(base + "aspeed"), QStringLiteral("4"));
        QCOMPARE(t.fp.settings->values.value(base + "cspeed"), QStringLiteral("6"));
        QCOMPARE(t.fp.settings->values.value(base + "randquestions"), QStringLiteral("0"));
    }

    void a_store_that_fails_is_said()
    {
        Tab t;
        pick_a_quiz &w = t.load();
        t.fp.settings->fail_writes = true;
        // Each box says why the store took nothing, as the store tells it.
        t.fp.settings->why_failed = QStringLiteral("The settings folder /x cannot be written: Permission denied.");
        w.cmdok->click();
        QVERIFY(t.fp.dialogs->messages.isEmpty()); // not inside the press
        QCoreApplication::processEvents();
        QCOMPARE(message_texts(*t.fp.dialogs),
                 QStringList{QStringLiteral("The study saver configuration could not be saved.\n\n"
                                            "The settings folder /x cannot be written: Permission denied.")});
        t.fp.dialogs->messages.clear();
        w.cmdSet->click();
        QCoreApplication::processEvents();
        QCOMPARE(message_texts(*t.fp.dialogs),
                 QStringList{QStringLiteral("The study saver settings could not be saved, so the study saver could not be set up.\n\n"
                                            "The settings folder /x cannot be written: Permission denied.")});
    }

    void set_as_default_with_an_idle_watcher()
    {
        ScratchDesktop desktop(true);
        Tab t;
        pick_a_quiz &w = t.load();
        w.cmdSet->click();
        QCoreApplication::processEvents();
        const QString launcher = app_dir() + QStringLiteral("kerav_study_saver");
        QCOMPARE(t.fp.settings->values.value(base + "which_test"), QStringLiteral("41392"));
        QCOMPARE(t.fp.settings->values.value(base + "where_test"), app_dir() + QStringLiteral("kerav"));
        QCOMPARE(t.fp.shell->started.size(), 1);
        QCOMPARE(t.fp.shell->started[0].program, desktop.dir.path() + "/bin/xautolock");
        QCOMPARE(t.fp.shell->started[0].args,
                 (QStringList{"-time", "10", "-locker", "'" + launcher + "'"}));
        const QString autostart = desktop.read("/config/autostart/kerav-study-saver.desktop");
        QVERIFY(autostart.contains("Exec=\"" + desktop.dir.path() + "/bin/xautolock\" \"-time\" \"10\" \"-locker\" \"'" + launcher + "'\"\n"));
        QVERIFY(desktop.read("/data/applications/kerav-study-saver.desktop").contains("Exec=\"" + launcher + "\"\n"));
        QCOMPARE(t.fp.dialogs->messages.size(), 1);
        QVERIFY(t.fp.dialogs->messages[0].text.startsWith(QStringLiteral("The Kerav Study Saver is now your screen saver")));
        QVERIFY(t.fp.dialogs->messages[0].text.endsWith(launcher));

        // The large caption does what the button does; a watcher that cannot start is said.
        t.fp.dialogs->messages.clear();
        t.fp.shell->start_succeeds = false;
        QMouseEvent press(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.Label12, &press);
        QCoreApplication::processEvents();
        QCOMPARE(t.fp.shell->started.size(), 2);
        QVERIFY(t.fp.dialogs->messages.at(0).text.contains(QStringLiteral("from your next login on")));
    }

    void set_as_default_without_a_watcher()
    {
        ScratchDesktop desktop(false);
        Tab t;
        t.load().cmdSet->click();
        QCoreApplication::processEvents();
        QVERIFY(t.fp.shell->started.isEmpty());
        QVERIFY(desktop.read("/config/autostart/kerav-study-saver.desktop").isEmpty());
        QVERIFY(!desktop.read("/data/applications/kerav-study-saver.desktop").isEmpty());
        QCOMPARE(t.fp.dialogs->messages.size(), 1);
        QVERIFY(t.fp.dialogs->messages[0].text.startsWith(
            QStringLiteral("No screen saver service that can run the Kerav Study Saver was found")));
        QVERIFY(t.fp.dialogs->messages[0].text.contains(QStringLiteral("could not be made your screen saver")));
    }

    // Only the launcher of the program folder is installed, never one in the current folder.
    void only_the_program_folders_launcher()
    {
        ScratchDesktop desktop(true);
        QTemporaryDir empty_program_folder;
        QFile::copy(app_dir() + "kerav_study_saver", QDir::currentPath() + "/kerav_study_saver");
        const study_saver::Install r =
            study_saver::install_launcher(empty_program_folder.path() + "/", study_saver::desktop_from_environment());
        QCOMPARE(r.outcome, study_saver::Install::Outcome::NoLauncher);
        QVERIFY(r.written.isEmpty());
        QVERIFY(study_saver::install_message(r, false).contains(QStringLiteral("missing from the program folder")));
    }

    // The launcher becomes the stored program, started with "aaaa" and the stored test id; a test id
    // that is no number, or a program that is not there, starts nothing. Its settings file is read
    // as the program reads them: a named pipe in its place (which would block a reader for ever)
    // and a file over the cap (here one that names the test and the program at its start) are
    // left alone, and the launcher says why.
    void launcher_starts_the_stored_program_data()
    {
        QTest::addColumn<QString>("which_test");
        QTest::addColumn<bool>("program_there");
        QTest::addColumn<QString>("file");    // "", "pipe" or "large"
        QTest::addColumn<QString>("started_with");
        QTest::addColumn<QString>("said");    // in what the launcher tells
        QTest::newRow("set up") << "41392" << true << "" << "aaaa41392" << "";
        QTest::newRow("a test id with more in it") << "41392; rm -rf x" << true << "" << "" << "is not a test id";
        QTest::newRow("no program") << "41392" << false << "" << "" << "cannot be started";
        QTest::newRow("nothing set up") << "" << true << "" << "" << "no test is set up yet";
        QTest::newRow("a named pipe for the settings file") << "" << true << "pipe" << "" << "is not a regular file, so it was not read";
        QTest::newRow("a settings file over the cap") << "41392" << true << "large" << "" << "is larger than 1 MB, so it was not read";
    }

    void launcher_starts_the_stored_program()
    {
        QFETCH(QString, which_test);
        QFETCH(bool, program_there);
        QFETCH(QString, file);
        QFETCH(QString, started_with);
        QFETCH(QString, said);
        QTemporaryDir home;
        const QString program = home.path() + "/kerav";
        const QString record = home.path() + "/started.txt";
        if (program_there) {
            put(program, ("#!/bin/sh\necho \"$@\" > '" + record + "'\n").toUtf8());
            QVERIFY(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        }
        QDir().mkpath(home.path() + "/config/kerav");
        const QString ini_file = home.path() + "/config/kerav/kerav_study_saver.ini";
        if (file == QLatin1String("pipe")) {
            QVERIFY(::mkfifo(QFile::encodeName(ini_file).constData(), 0600) == 0);
        } else {
            {
                QSettings ini(ini_file, QSettings::IniFormat);
                if (!which_test.isEmpty()) {
                    ini.setValue("settings/which_test", which_test);
                    ini.setValue("settings/where_test", program);
                }
            }
            if (file == QLatin1String("large")) {
                QFile f(ini_file);
                QVERIFY(f.open(QIODevice::Append));
                f.write("[notes]\n");
                for (int i = 0; f.size() <= 1024 * 1024; ++i)
                    f.write("note" + QByteArray::number(i) + "=" + QByteArray(100, 'n') + "\n");
            }
        }
        QProcess launcher;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        launcher.setProcessEnvironment(env);
        launcher.start(app_dir() + "kerav_study_saver", {});
        const bool ended = launcher.waitForFinished(10000);
        if (!ended)
            launcher.kill();
        QVERIFY2(ended, "the launcher did not end");
        if (started_with.isEmpty()) {
            QCOMPARE(launcher.exitCode(), 1);
            QVERIFY(!QFile::exists(record));
            const QString told = QString::fromLocal8Bit(launcher.readAllStandardError());
            QVERIFY2(told.startsWith("kerav_study_saver: ") && told.contains(said), qPrintable(told)); // it says why
        } else {
            QCOMPARE(launcher.exitCode(), 0);
            QCOMPARE(QString::fromUtf8(contents(record)).trimmed(), started_with);
        }
    }

    void quoting_for_desktop_entries_and_the_shell()
    {
        QCOMPARE(study_saver::desktop_exec_quote(QStringLiteral("/opt/My Tests/kerav_study_saver")),
                 QStringLiteral("\"/opt/My Tests/kerav_study_saver\""));
        QCOMPARE(study_saver::desktop_exec_quote(QStringLiteral("a\"b$c`d\\e%f")), QStringLiteral("\"a\\\\\"b\\\\$c\\\\`d\\\\\\\\e%%f\""));
        QCOMPARE(study_saver::shell_quote(QStringLiteral("/opt/it's/x")), QStringLiteral("'/opt/it'\\''s/x'"));
    }
};

QTEST_MAIN(TestStudySaverTab)
#include "TestStudySaverTab.moc"
