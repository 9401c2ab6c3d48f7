#include "engine/UserFolder.h"
#include "platform/Files.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace kerav;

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
        QFile blocker(dir.path() + "/data");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QDir::setCurrent(dir.path());
        const QString problem = enter_user_folder(dir.path() + "/data/kerav");
        QCOMPARE(problem, QStringLiteral("The folder %1 could not be created.").arg(dir.path() + "/data/kerav"));
        QCOMPARE(QDir::currentPath(), QDir::rootPath());
        QCOMPARE(files::write_folder(), dir.path() + "/data/kerav");
        QVERIFY(!files::replace(QStringLiteral("error.log"), "x").ok());
        files::set_write_folder(QString());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"data"}));
    }

    void interrupted_saves_are_cleared_away()
    {
        QTemporaryDir dir;
        const QDateTime long_ago = QDateTime::currentDateTime().addSecs(-3600);
        auto make = [&](const QString &name, bool old) {
            QFile f(dir.path() + "/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("partial");
            f.flush();
            if (old)
                QVERIFY(f.setFileTime(long_ago, QFileDevice::FileModificationTime));
        };
        QVERIFY(QDir(dir.path()).mkdir("Sims"));
        for (const QString &left : {"41392.STUDENT.results.Ab12Cd", "history.41392.ANN.htm.xYz789", "temp.hist.QWERTY",
                                    "Version.txt.abcdef", "out.ini.abcdef", "Sims/OUT.ini.Zz9Zz9", "sim.txt.a1b2c3",
                                    "sim_showme.txt.Q1w2E3", "answers.txt.zzzzzz"})
            make(left, true);
        make("41392.STUDENT.results.NOW123", false); // a save of another copy of the program, going on
        make("41392.STUDENT.results", true);
        make("Sims/OUT.ini", true);
        make("notes.backup", true);                  // not a file the program replaces
        make("other.ini.abcdef", true);
        remove_interrupted_saves(dir.path());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
                 QStringList({"41392.STUDENT.results", "41392.STUDENT.results.NOW123", "notes.backup", "other.ini.abcdef"}));
        QCOMPARE(QDir(dir.path() + "/Sims").entryList(QDir::Files), QStringList({"OUT.ini"}));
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
