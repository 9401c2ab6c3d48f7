#include "ChildProcess.h"
#include "FileContents.h"
#include "engine/UserFolder.h"
#include "platform/Files.h"

#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace kerav;
using namespace kerav::test;

class TestUserFolder : public QObject {
    Q_OBJECT
    QString old_dir_;
private slots:
    void init() { old_dir_ = QDir::currentPath(); }
    void cleanup() { QDir::setCurrent(old_dir_); }

    void missing_folder_is_created_private_and_entered()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/data/kerav";
        QCOMPARE(enter_user_folder(folder), QString());
        QCOMPARE(QDir::currentPath(), QFileInfo(folder).canonicalFilePath());
        const auto perms = QFileInfo(folder).permissions();
        QVERIFY(perms & QFileDevice::WriteOwner);
        QVERIFY(!(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther)));
        QCOMPARE(enter_user_folder(folder), QString()); // an existing folder is simply entered
    }

    // A folder that cannot be made is reported, and the folder the program was started from is
    // left: the program's files are neither written nor looked for there.
    void blocked_folder_is_reported_and_the_start_folder_left()
    {
        QTemporaryDir dir;
        put(dir.path() + "/data", QByteArray());
        QDir::setCurrent(dir.path());
        const QString problem = enter_user_folder(dir.path() + "/data/kerav");
        QCOMPARE(problem, QStringLiteral("The folder %1 could not be created.").arg(dir.path() + "/data/kerav"));
        QCOMPARE(QDir::currentPath(), QDir::rootPath());
        QCOMPARE(files::write_folder(), dir.path() + "/data/kerav");
        QVERIFY(!files::replace(QStringLiteral("error.log"), "x").ok());
        files::set_write_folder(QString());
        QCOMPARE(names_in(dir.path()), QStringList({"data"}));
    }

    // A start clears what replacements of this program and its exercise programs left when their
    // process ended on the way, and nothing else: the user's own files beside the results file and
    // the history page stay, whatever their names and age, and so does a replacement of a copy
    // that still runs.
    void a_start_clears_only_what_ended_saves_left()
    {
        QTemporaryDir dir;
        const QString d = dir.path() + "/";
        QVERIFY(QDir().mkdir(d + "Sims"));
        const auto make = [&](const QString &name) { put_aged(d + name, name.toUtf8()); };
        const pid_t ended = ended_process();
        const QString by_ended = QStringLiteral(".new-%1-").arg(ended);
        // A save of a copy that was ended on the way, with its own file in place.
        const pid_t saver = start_child([&] {
            files::set_write_folder(dir.path());
            // Ended before its commit, as by a kill: the replacement is never dropped.
            auto *r = new files::Replacement(QStringLiteral("41392.STUDENT.results"));
            r->write("half a file");
            return r->outcome().ok() ? 0 : 1;
        });
        QCOMPARE(exit_code(saver), 0);
        const QStringList left_by_saver = QDir(d).entryList(QDir::Files);
        QCOMPARE(left_by_saver.size(), 1);
        const std::optional<files::TemporaryName> named = files::temporary_name(left_by_saver[0]);
        QVERIFY(named && named->file == QLatin1String("41392.STUDENT.results") && named->writer == saver);

        const QStringList users = {"41392.STUDENT.results", "41392.STUDENT.results.backup", "41392.STUDENT.results.bak",
                                   "41392.STUDENT.results.old", "41392.STUDENT.results.Ab12Cd", "history.41392.STUDENT.htm",
                                   "history.41392.STUDENT.htm.backup", "history.41392.STUDENT.htm.bak", "history.41392.STUDENT.htm.old",
                                   "history.41392.STUDENT.htm.xYz789", "temp.hist.QWERTY", "Sims/OUT.ini.Zz9Zz9", "Sims/OUT.ini.bak",
                                   "41392.STUDENT.results.new-copy", "notes.txt" + by_ended + "1", "history.41392.STUDENT.htm.new-1x-2"};
        for (const QString &name : users)
            make(name);
        const QStringList leftovers = {"41392.STUDENT.results" + by_ended + "3", "history.41392.STUDENT.htm" + by_ended + "12",
                                       "temp.hist" + by_ended + "13", "Version.txt" + by_ended + "2", "out.ini" + by_ended + "1",
                                       "Sims/OUT.ini" + by_ended + "1", "sim.txt" + by_ended + "4",
                                       "sim_showme.txt" + by_ended + "8", "answers.txt" + by_ended + "10",
                                       by_ended + "6"}; // of a file whose name left no room for the ending
        for (const QString &name : leftovers)
            make(name);
        // Of a copy that runs (this one): it may be writing it now.
        const QString running = QStringLiteral("history.41392.ANN.htm.new-%1-7").arg(::getpid());
        make(running);
        // Named as a save's, but a folder and a link are never a save's.
        QVERIFY(QDir().mkdir(d + "OUT.ini" + by_ended + "9"));
        QVERIFY(QFile::link(d + "notes.txt" + by_ended + "1", d + "answers.txt" + by_ended + "5"));

        remove_interrupted_saves(dir.path());
        QStringList kept = users + QStringList{running, "OUT.ini" + by_ended + "9", "answers.txt" + by_ended + "5", "Sims"};
        kept.sort();
        QStringList now = names_in(d);
        for (const QString &name : QDir(d + "Sims").entryList(QDir::Files | QDir::Hidden, QDir::Name))
            now << "Sims/" + name;
        now.sort();
        QCOMPARE(now, kept);
        for (const QString &name : users)
            QCOMPARE(contents(d + name), name.toUtf8());

        // A Sims folder that is a link is not gone into.
        QTemporaryDir elsewhere;
        QVERIFY(QDir(d + "Sims").removeRecursively());
        QVERIFY(QFile::link(elsewhere.path(), d + "Sims"));
        const QString there = elsewhere.path() + "/OUT.ini" + by_ended + "1";
        put(there, QByteArray());
        remove_interrupted_saves(dir.path());
        QVERIFY(QFile::exists(there));
    }

    void folders_follow_the_desktop_variables()
    {
        qputenv("XDG_DATA_HOME", "/tmp/xdg-data");
        qputenv("XDG_CONFIG_HOME", "relative/ignored");
        QCOMPARE(per_user_folder(), QStringLiteral("/tmp/xdg-data/kerav"));
        QCOMPARE(settings_folder(), QDir::homePath() + "/.config/kerav");
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(per_user_folder(), QDir::homePath() + "/.local/share/kerav");
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_GUILESS_MAIN(TestUserFolder)
#include "TestUserFolder.moc"
