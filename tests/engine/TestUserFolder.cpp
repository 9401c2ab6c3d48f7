#include "engine/UserFolder.h"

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

    void blocked_folder_is_reported_not_fatal()
    {
        QTemporaryDir dir;
        QFile blocker(dir.path() + "/data");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString before = QDir::currentPath();
        const QString problem = enter_user_folder(dir.path() + "/data/kerav");
        QVERIFY(problem.contains("could not be created"));
        QCOMPARE(QDir::currentPath(), before);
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
