#include "ChildProcess.h"
#include "FileContents.h"
#include "FolderWatch.h"
#include "Permissions.h"
#include "ProgramTexts.h"
#include "platform/Files.h"
#include "platform/Platform.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kerav;
using namespace kerav::test;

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

// A copy of the program: a child process with a store of its own. Returns its process id; its
// temporary files go to its own folder.
pid_t another_copy(const QString &settings, const QString &temp, const std::function<int(SettingsStore &)> &body)
{
    return start_child([=] {
        qputenv("TMPDIR", QFile::encodeName(temp));
        std::unique_ptr<SettingsStore> st = make_qt_settings_store(settings);
        return body(*st);
    });
}

// A settings file of exactly `size` bytes whose [stuff] section holds backb, padded with a value.
QByteArray settings_of_size(qint64 size)
{
    QByteArray text = "[stuff]\nbackb=\" 1\"\n[junk]\npad=";
    text += QByteArray(size - text.size() - 1, 'x') + "\n";
    return text;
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
    // new, never some of each; the files its saves left are cleared at the next start.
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

    // Copies of the program that count at once lose no count and no other value: every count from
    // 1 to the total is made once, and the copies really took turns (a copy's counts have gaps,
    // where another copy counted in between).
    void a_count_loses_nothing_across_copies()
    {
        QTemporaryDir dir, temp;
        const int copies = 4, each = 40;
        int go[2];
        QVERIFY(::pipe(go) == 0);
        QList<pid_t> pids;
        for (int c = 0; c < copies; ++c) {
            pids << another_copy(dir.path(), temp.path(), [&, c](SettingsStore &st) {
                char start;
                if (::read(go[0], &start, 1) != 1) // all copies start together
                    return 3;
                QByteArray made;
                for (int i = 0; i < each; ++i) {
                    const bool counted = st.update("kerav", "41392", "num_times", "0", [&](const QString &old) {
                        const QString next = QString::number(old.toInt() + 1);
                        made += next.toLatin1() + ' ';
                        return next;
                    });
                    if (!counted)
                        return 1;
                    ::usleep(3000); // a copy counts now and then, not without a pause
                }
                QFile out(temp.path() + QStringLiteral("/made-%1").arg(c));
                if (!out.open(QIODevice::WriteOnly) || out.write(made) != made.size())
                    return 4;
                return st.save("keravtest", "stuff", QStringLiteral("copy%1").arg(c), "done") ? 0 : 2;
            });
        }
        QCOMPARE(::write(go[1], QByteArray(copies, 'g').constData(), copies), ssize_t(copies));
        for (pid_t p : pids)
            QCOMPARE(exit_code(p), 0);
        ::close(go[0]);
        ::close(go[1]);
        auto st = make_qt_settings_store(dir.path());
        QCOMPARE(st->get("kerav", "41392", "num_times"), QString::number(copies * each));
        for (int c = 0; c < copies; ++c)
            QCOMPARE(st->get("keravtest", "stuff", QStringLiteral("copy%1").arg(c)), QStringLiteral("done"));
        QList<int> all;
        int with_gaps = 0;
        for (int c = 0; c < copies; ++c) {
            QList<int> made;
            for (const QByteArray &n : contents(temp.path() + QStringLiteral("/made-%1").arg(c)).split(' '))
                if (!n.isEmpty())
                    made << n.toInt();
            QCOMPARE(made.size(), each);
            with_gaps += made.last() - made.first() + 1 > made.size() ? 1 : 0;
            all += made;
        }
        std::sort(all.begin(), all.end());
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(all[i], i + 1);
        QVERIFY2(with_gaps > 0, "the copies never counted in between each other");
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

    // A file edited by hand with capitals in its names is read without regard to case, and the
    // next save leaves one section of each name, in lower case: where a name stands in both forms,
    // the program's own (lower case) holds.
    void names_typed_with_capitals_are_the_same_names()
    {
        QTemporaryDir dir;
        put(dir.path() + "/keravtest.ini",
            "[Stuff]\nStudentName=Mixed\nBackB=0\n[ORDER]\nEmail=ann@example.com\n[stuff]\nbackb=1\n");
        auto store = make_qt_settings_store(dir.path());
        QCOMPARE(store->get("keravtest", "stuff", "studentname"), QStringLiteral("Mixed"));
        QCOMPARE(store->get("KeravTest", "STUFF", "StudentName"), QStringLiteral("Mixed"));
        QCOMPARE(store->get("keravtest", "stuff", "backb"), QStringLiteral("1"));
        QCOMPARE(store->get("keravtest", "order", "email"), QStringLiteral("ann@example.com"));
        QCOMPARE(store->get("keravtest", "stuff", "radio", "absent"), QStringLiteral("absent"));

        QVERIFY(store->save("keravtest", "stuff", "studentname", "ANN"));
        QSettings written(dir.path() + "/keravtest.ini", QSettings::IniFormat);
        QCOMPARE(written.childGroups(), (QStringList{"order", "stuff"}));
        QCOMPARE(written.value("stuff/studentname").toString(), QStringLiteral("ANN"));
        QCOMPARE(written.value("stuff/backb").toString(), QStringLiteral("1"));
        QCOMPARE(written.value("order/email").toString(), QStringLiteral("ann@example.com"));
        QCOMPARE(written.allKeys().size(), 3);
    }

    // A settings file that is a named pipe (opening it to read would wait for ever), a link to a
    // device that never ends, or a folder is neither read nor written over.
    void a_settings_file_that_is_no_file_is_left_alone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("named pipe") << "pipe" << "The settings file %1 is not a regular file.";
        QTest::newRow("link to /dev/zero") << "device" << says::settings_file_is_a_link(QStringLiteral("%1"));
        QTest::newRow("folder") << "folder" << "The settings file %1 is not a regular file.";
    }
    void a_settings_file_that_is_no_file_is_left_alone()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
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
        QCOMPARE(st->failure(), why.arg(file));
        QVERIFY(!st->update("keravtest", "stuff", "backb", "0", [](const QString &) { return QStringLiteral("1"); }));
        ::alarm(0);
        const QFileInfo after(file);
        QCOMPARE(after.isDir(), kind == QLatin1String("folder"));
        QCOMPARE(after.isSymLink(), kind == QLatin1String("device"));
        QCOMPARE(names_in(dir.path()), QStringList({"keravtest.ini"}));
    }

    // A start clears what this program's saves and readings left, and nothing else: the user's own
    // files beside the settings stay, whatever their names and however old; a save another copy
    // makes now is left alone.
    void a_start_clears_only_what_saves_left()
    {
        QTemporaryDir dir;
        const QString d = dir.path() + "/";
        put_aged(d + "keravtest.ini", "[stuff]\nbackb=1\n");
        put_aged(d + "kerav.ini", "[41392]\nnum_times=4\n");
        const pid_t ended = ended_process();
        QVERIFY(ended > 0);
        // The user's: kept copies, a lock file, a six-letter ending, names near this program's own,
        // and a regular file by a reading's name (a reading's name is only ever a link).
        const QStringList users = {"kerav.ini.backup", "kerav.ini.bak", "kerav.ini.new-copy", "kerav_study_saver.ini.old",
                                   "keravtest.ini.Ab3dE9", "keravtest.ini.lock", "keravtest.ini.old", "keravtest.ini.read-me",
                                   "notes.txt", QStringLiteral("keravtest.ini.read-%1-2").arg(ended)};
        for (const QString &name : users)
            put_aged(d + name, name.toUtf8());
        QVERIFY(QDir().mkdir(d + "kerav.ini.new-1-1")); // a folder is never a save's
        // A save of this program killed on the way, with what Qt's writer put beside it.
        const QString killed = QStringLiteral("keravtest.ini.new-%1-7").arg(ended);
        for (const QString &left : {killed, killed + ".lock", killed + ".Xy12Zq"})
            put(d + left, "[stuff]\n");
        // Names for reading: one of a copy that has ended, one of a copy reading now (this one).
        QVERIFY(QFile::link("/proc/self/fd/0", d + QStringLiteral("keravtest.ini.read-%1-1").arg(ended)));
        const QString reading = QStringLiteral("keravtest.ini.read-%1-1").arg(::getpid());
        QVERIFY(QFile::link("/proc/self/fd/0", d + reading));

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
        QStringList kept = users + QStringList{"kerav.ini", "kerav.ini.new-1-1", "keravtest.ini", reading};
        kept.sort();
        QCOMPARE(names_in(d), kept);
        for (const QString &name : users)
            QCOMPARE(contents(d + name), name.toUtf8());
        auto st = make_qt_settings_store(d);
        QCOMPARE(st->get("kerav", "41392", "num_times"), QStringLiteral("4"));
        QCOMPARE(st->get("kerav_study_saver", "settings", "aspeed", "none"), QStringLiteral("none"));
    }

    // Where the settings folder cannot take the name a file is read through (here a folder the
    // user may not write), the opened file is read by the name the system gives it.
    void a_folder_that_cannot_take_the_reading_name_is_read_all_the_same()
    {
        QTemporaryDir dir;
        QVERIFY(make_qt_settings_store(dir.path())->save_all("keravtest", "stuff", {{"backb", " 0"}, {"timedminutes", " 45"}}));
        make_read_only(dir.path() + "/keravtest.ini");
        const QString settings = dir.path();
        {
            ReadOnlyFolder read_only(settings);
            const int read = in_child_as_ordinary_user([&] {
                if (::symlink("/proc/self/fd/0", QFile::encodeName(settings + "/probe").constData()) == 0)
                    return 11; // the folder takes names: nothing would be shown
                auto st = make_qt_settings_store(settings);
                if (st->get("keravtest", "stuff", "backb") != QLatin1String(" 0"))
                    return 1;
                return st->get("keravtest", "stuff", "timedminutes") == QLatin1String(" 45") ? 0 : 2;
            });
            QCOMPARE(read, 0);
        }
        QCOMPARE(names_in(dir.path()), QStringList({"keravtest.ini"}));
    }

    // A settings file larger than any the program writes is neither read (it used to take seconds
    // and gigabytes) nor replaced, so nothing in it is lost; a save says why it did not happen.
    // One of exactly the cap is read as usual.
    void an_oversized_settings_file_is_left_alone_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("as large as the cap") << qint64(files::small_file_cap) << true;
        QTest::newRow("one byte over") << qint64(files::small_file_cap + 1) << false;
        QTest::newRow("200 MB") << qint64(200) * 1024 * 1024 << false;
    }
    void an_oversized_settings_file_is_left_alone()
    {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        QTemporaryDir dir;
        const QString file = dir.path() + "/keravtest.ini";
        if (size > 2 * files::small_file_cap) // zeros beyond its head
            put_sparse(file, size, settings_of_size(files::small_file_cap));
        else
            put(file, settings_of_size(size));
        struct stat before, after;
        QVERIFY(::stat(QFile::encodeName(file).constData(), &before) == 0);
        ::alarm(20); // a file read whole would take long
        auto st = make_qt_settings_store(dir.path());
        QCOMPARE(st->get("keravtest", "stuff", "backb", "none"), read ? QStringLiteral(" 1") : QStringLiteral("none"));
        if (read) {
            ::alarm(0);
            // Nor does a save make the file larger than the cap.
            QVERIFY(!st->save("keravtest", "stuff", "studentname", "ANN"));
            QCOMPARE(st->failure(), QStringLiteral("The settings would take more than 1 MB, more than the program reads, so the file %1 "
                                                   "is left as it was.").arg(file));
            QCOMPARE(contents(file), settings_of_size(size));
            QCOMPARE(names_in(dir.path()), QStringList({"keravtest.ini"}));
            return;
        }
        QVERIFY(!st->save("keravtest", "stuff", "backb", " 0"));
        ::alarm(0);
        QCOMPARE(st->failure(), says::settings_file_too_large(file));
        QVERIFY(::stat(QFile::encodeName(file).constData(), &after) == 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        // The other settings files are saved as usual.
        QVERIFY(st->save("kerav", "41392", "num_times", "2"));
        QCOMPARE(st->failure(), QString());
        QCOMPARE(names_in(dir.path()), QStringList({"kerav.ini", "keravtest.ini"}));
    }

    // A save that cannot happen says why: the folder cannot be made or written, or another copy
    // holds the lock for the whole wait (ten seconds).
    void a_failed_save_says_why_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why"); // %1, where it names one: the settings folder
        QTest::newRow("a folder that cannot be made") << "blocked" << says::settings_folder_not_made(QStringLiteral("%1"));
        QTest::newRow("a folder that cannot be written")
            << "read-only" << QStringLiteral("The settings folder %1 cannot be written: Permission denied.");
        QTest::newRow("locked by another copy")
            << "locked" << QStringLiteral("Another copy of the program kept the settings locked for 10 seconds; try again once it has finished.");
    }
    void a_failed_save_says_why()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        QTemporaryDir dir;
        if (kind == QLatin1String("blocked")) {
            // Its parent is a plain file.
            put(dir.path() + "/not-a-folder", "");
            const QString settings = dir.path() + "/not-a-folder/kerav";
            auto nowhere = make_qt_settings_store(settings);
            QVERIFY(!nowhere->save("keravtest", "stuff", "backb", " 1"));
            QCOMPARE(nowhere->failure(), why.arg(settings));
            return;
        }
        const QString settings = dir.path() + "/kerav";
        QVERIFY(make_qt_settings_store(settings)->save("keravtest", "stuff", "backb", " 0"));
        if (kind == QLatin1String("read-only")) {
            make_read_only(settings + "/keravtest.ini");
            {
                ReadOnlyFolder read_only(settings);
                const int told = in_child_as_ordinary_user([&] {
                    auto st = make_qt_settings_store(settings);
                    if (st->save("keravtest", "stuff", "backb", " 1"))
                        return 1;
                    return st->failure() == why.arg(settings) ? 0 : 2;
                });
                QCOMPARE(told, 0);
            }
            QCOMPARE(names_in(settings), QStringList({"keravtest.ini"}));
            return;
        }
        const int fd = ::open(QFile::encodeName(settings).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(fd >= 0 && ::flock(fd, LOCK_EX) == 0);
        auto st = make_qt_settings_store(settings);
        const bool saved = st->save("keravtest", "stuff", "backb", " 1");
        ::close(fd);
        QVERIFY(!saved);
        QCOMPARE(st->failure(), why);
        // Once the other copy lets go, the save goes through.
        QVERIFY(st->save("keravtest", "stuff", "backb", " 1"));
        QCOMPARE(st->get("keravtest", "stuff", "backb"), QStringLiteral(" 1"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "TestSettingsStore.moc"
