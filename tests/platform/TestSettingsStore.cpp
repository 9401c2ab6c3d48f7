#include "FolderWatch.h"
#include "platform/Platform.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kerav;

namespace {

const QStringList option_keys = {"savesettings", "answerwhenwrong", "answerwhenright", "timedtest", "timedminutes",
                                 "randomanswers1", "randomquestions1", "scoregraph1", "backb", "show#answers",
                                 "radio", "EmbedWM", "savedfont"};

// One Save Settings: every option key with the same value.
SettingsStore::Values options_all(const QString &value)
{
    SettingsStore::Values v;
    for (const QString &k : option_keys)
        v.append({k, value});
    return v;
}

QStringList names_in(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A copy of the program: a child process with a store of its own. Returns its process id; its
// temporary files go to its own folder.
pid_t another_copy(const QString &settings, const QString &temp, const std::function<int(SettingsStore &)> &body)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        qputenv("TMPDIR", QFile::encodeName(temp));
        std::unique_ptr<SettingsStore> st = make_qt_settings_store(settings);
        ::_exit(body(*st));
    }
    return pid;
}

int exit_code(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    // The options window's save: one replacement of its file, in the form Qt's own reader (the
    // study saver's launcher) reads, with the keys outside the save and the other files kept.
    void many_values_are_saved_with_one_replacement()
    {
        QTemporaryDir dir;
        auto st = make_qt_settings_store(dir.path());
        QVERIFY(st->save("kerav", "41392", "num_times", "3"));
        QVERIFY(st->save("keravtest", "stuff", "putanswer", "bottom"));
        test::FolderWatch watch(dir.path());
        QVERIFY(watch.valid());
        QVERIFY(st->save_all("keravtest", "stuff", options_all(" 1")));
        QCOMPARE(watch.replaced("keravtest.ini"), 1);
        QCOMPARE(watch.replaced("kerav.ini"), 0);
        QCOMPARE(names_in(dir.path()), QStringList({"kerav.ini", "keravtest.ini"}));
        QSettings ini(dir.path() + "/keravtest.ini", QSettings::IniFormat);
        for (const QString &k : option_keys)
            QCOMPARE(ini.value("stuff/" + k.toLower()).toString(), QStringLiteral(" 1"));
        QCOMPARE(ini.value("stuff/putanswer").toString(), QStringLiteral("bottom"));
        QCOMPARE(make_qt_settings_store(dir.path())->get("kerav", "41392", "num_times"), QStringLiteral("3"));
    }

    // A copy of the program killed at any moment of its saves leaves every value of one save old or
    // new, never some of each; the pieces its saves left are cleared at the next start.
    void a_kill_leaves_a_save_whole()
    {
        QTemporaryDir dir, temp;
        const QString settings = dir.path() + "/kerav";
        QVERIFY(make_qt_settings_store(settings)->save_all("keravtest", "stuff", options_all(" 0")));
        for (int round = 0; round < 25; ++round) {
            const pid_t copy = another_copy(settings, temp.path(), [](SettingsStore &st) {
                for (int i = 1;; ++i)
                    st.save_all("keravtest", "stuff", options_all(i % 2 ? " 1" : " 0"));
                return 0;
            });
            QVERIFY(copy > 0);
            ::usleep(2000 + QRandomGenerator::global()->bounded(40000));
            ::kill(copy, SIGKILL);
            QCOMPARE(exit_code(copy), 128 + SIGKILL);
            auto fresh = make_qt_settings_store(settings);
            const QString first = fresh->get("keravtest", "stuff", option_keys[0]);
            QVERIFY2(first == QLatin1String(" 0") || first == QLatin1String(" 1"), qPrintable(first));
            for (const QString &k : option_keys)
                QCOMPARE(fresh->get("keravtest", "stuff", k), first);
        }
        remove_interrupted_settings_saves(settings);
        QCOMPARE(names_in(settings), QStringList({"keravtest.ini"}));
    }

    // Copies of the program that count at once lose no count and no other value.
    void a_count_loses_nothing_across_copies()
    {
        QTemporaryDir dir, temp;
        const int copies = 4, each = 40;
        QList<pid_t> pids;
        for (int c = 0; c < copies; ++c) {
            pids << another_copy(dir.path(), temp.path(), [c](SettingsStore &st) {
                for (int i = 0; i < each; ++i) {
                    const bool counted = st.update("kerav", "41392", "num_times", "0", [](const QString &old) {
                        return QString::number(old.toInt() + 1);
                    });
                    if (!counted)
                        return 1;
                }
                return st.save("keravtest", "stuff", QStringLiteral("copy%1").arg(c), "done") ? 0 : 2;
            });
        }
        for (pid_t p : pids)
            QCOMPARE(exit_code(p), 0);
        auto st = make_qt_settings_store(dir.path());
        QCOMPARE(st->get("kerav", "41392", "num_times"), QString::number(copies * each));
        for (int c = 0; c < copies; ++c)
            QCOMPARE(st->get("keravtest", "stuff", QStringLiteral("copy%1").arg(c)), QStringLiteral("done"));
    }

    // The store reads a file once while it stays the same, yet sees every change another copy
    // makes, even one of the same size within the same moment, or made in place.
    void another_copys_change_is_seen()
    {
        QTemporaryDir dir;
        auto mine = make_qt_settings_store(dir.path());
        auto theirs = make_qt_settings_store(dir.path());
        for (int i = 0; i < 50; ++i) {
            const QString v = QString::number(i % 10);
            QVERIFY(theirs->save("keravtest", "stuff", "backb", v));
            QCOMPARE(mine->get("keravtest", "stuff", "backb"), v);
        }
        const QString file = dir.path() + "/keravtest.ini";
        test::FolderWatch watch(dir.path());
        for (int i = 0; i < 10; ++i)
            mine->get("keravtest", "stuff", "backb");
        QCOMPARE(watch.opened("keravtest.ini"), 0);

        // Rewritten in place with its old size and times.
        struct stat before;
        QVERIFY(::stat(QFile::encodeName(file).constData(), &before) == 0);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray text = f.readAll();
        QVERIFY(text.contains("backb=9"));
        text.replace("backb=9", "backb=7");
        QVERIFY(f.seek(0));
        QCOMPARE(f.write(text), qint64(text.size()));
        f.close();
        const timespec times[2] = {before.st_atim, before.st_mtim};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0) == 0);
        QCOMPARE(mine->get("keravtest", "stuff", "backb"), QStringLiteral("7"));
    }

    // A settings file that is a named pipe (opening it to read would wait for ever), a link to a
    // device that never ends, or a folder is neither read nor written over.
    void a_settings_file_that_is_no_file_is_left_alone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("link to /dev/zero") << "device";
        QTest::newRow("folder") << "folder";
    }
    void a_settings_file_that_is_no_file_is_left_alone()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString file = dir.path() + "/keravtest.ini";
        if (kind == QLatin1String("pipe"))
            QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
        else if (kind == QLatin1String("device"))
            QVERIFY(QFile::link("/dev/zero", file));
        else
            QVERIFY(QDir().mkdir(file));
        ::alarm(20); // a read that waits would hang the test
        auto st = make_qt_settings_store(dir.path());
        QCOMPARE(st->get("keravtest", "stuff", "backb", "none"), QStringLiteral("none"));
        QVERIFY(!st->save("keravtest", "stuff", "backb", " 1"));
        QVERIFY(!st->update("keravtest", "stuff", "backb", "0", [](const QString &) { return QStringLiteral("1"); }));
        ::alarm(0);
        const QFileInfo after(file);
        QCOMPARE(after.isDir(), kind == QLatin1String("folder"));
        QCOMPARE(after.isSymLink(), kind == QLatin1String("device"));
        QCOMPARE(names_in(dir.path()), QStringList({"keravtest.ini"}));
    }

    // What interrupted saves left is cleared at start, and a file whose only whole copy is a kept
    // one gets it back; a save another copy makes now is left alone.
    void interrupted_saves_are_cleared_at_start()
    {
        QTemporaryDir dir;
        const QString d = dir.path();
        auto put = [&](const QString &name, const QByteArray &text, bool aged) {
            QFile f(d + "/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
            f.flush();
            if (aged)
                QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
            f.close();
        };
        put("keravtest.ini", "[stuff]\nbackb=1\n", true);
        put("kerav.ini", "[41392]\nnum_times=4\n", true);
        put("keravtest.ini.Ab3dE9", "[stuff]\n", true);     // Qt's temporary file
        put("keravtest.ini.lock", "123\n", true);            // Qt's lock file
        put("kerav.ini.old", "[41392]\nnum_times=3\n", true); // a kept copy, the file is there
        put("kerav_study_saver.ini.old", "[settings]\naspeed=5\n", true); // the only copy left
        put("keravtest.ini.new-4242-7", "[stuff]\n", false);  // this program's save, killed
        put("keravtest.ini.new-4242-7.lock", "4242\n", false);
        put("kerav.ini.Xy12Zq", "[41392]\n", false);         // an earlier version saving just now
        put("notes.txt", "mine", true);
        QVERIFY(QFile::link(d + "/kerav.ini", d + "/kerav.ini.check-77-1"));
        // Names for reading: one of a copy that has ended, one of a copy reading now (this one).
        const pid_t ended = ::fork();
        if (ended == 0)
            ::_exit(0);
        QVERIFY(ended > 0 && ::waitpid(ended, nullptr, 0) == ended);
        QVERIFY(QFile::link("/proc/self/fd/0", d + QStringLiteral("/keravtest.ini.read-%1-1").arg(ended)));
        const QString reading = QStringLiteral("keravtest.ini.read-%1-1").arg(::getpid());
        QVERIFY(QFile::link("/proc/self/fd/0", d + "/" + reading));

        // While another copy saves, nothing goes.
        {
            const int fd = ::open(QFile::encodeName(d).constData(), O_RDONLY | O_DIRECTORY);
            QVERIFY(fd >= 0 && ::flock(fd, LOCK_EX) == 0);
            const QStringList before = names_in(d);
            remove_interrupted_settings_saves(d);
            QCOMPARE(names_in(d), before);
            ::close(fd);
        }
        remove_interrupted_settings_saves(d);
        QCOMPARE(names_in(d), QStringList({"kerav.ini", "kerav.ini.Xy12Zq", "kerav_study_saver.ini", "keravtest.ini", reading, "notes.txt"}));
        auto st = make_qt_settings_store(d);
        QCOMPARE(st->get("kerav_study_saver", "settings", "aspeed"), QStringLiteral("5"));
        QCOMPARE(st->get("kerav", "41392", "num_times"), QStringLiteral("4"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "TestSettingsStore.moc"
