#include "FakePlatform.h"
#include "FileContents.h"
#include "FullDisk.h"
#include "Permissions.h"
#include "TempFolder.h"
#include "platform/Files.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace kerav;
using namespace kerav::test;

namespace {

// A check inside the child process of run_on_small_file_system: says what failed and gives its number.
#define CHILD_CHECK(n, cond)                                                                    \
    do {                                                                                        \
        if (!(cond)) {                                                                          \
            std::fprintf(stderr, "check %d failed: %s\n", n, #cond);                            \
            return n;                                                                           \
        }                                                                                       \
    } while (0)

} // namespace

class TestFiles : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { files::set_write_folder(QString()); }

    // The whole contract on a disk that really fills up: the previous file stays, the failure is
    // named, an append adds nothing, and no temporary file is left behind.
    void full_file_system_keeps_every_file()
    {
        QTemporaryDir dir;
        const int result = run_on_small_file_system(dir.path(), 64 * 1024, [&] {
            files::set_write_folder(dir.path());
            const QByteArray old(20 * 1024, 'o');
            CHILD_CHECK(1, files::replace(QStringLiteral("41392.STUDENT.results"), old).ok());
            CHILD_CHECK(2, files::append(QStringLiteral("error.log"), "first line\r\n").ok());
            auto settings = make_qt_settings_store(dir.path() + QStringLiteral("/settings"));
            CHILD_CHECK(12, settings->save("keravtest", "stuff", "backb", " 1"));
            // Fill the disk to its last few bytes.
            {
                QFile filler(dir.path() + QStringLiteral("/filler"));
                if (!filler.open(QIODevice::WriteOnly))
                    return 3;
                while (filler.write(QByteArray(512, 'f')) == 512 && filler.flush()) {
                }
            }
            const files::Written w = files::replace(QStringLiteral("41392.STUDENT.results"), QByteArray(12 * 1024, 'n'));
            CHILD_CHECK(4, w.failure == files::Failure::DiskFull);
            CHILD_CHECK(5, contents(dir.path() + QStringLiteral("/41392.STUDENT.results")) == old);
            const files::Written a = files::append(QStringLiteral("error.log"), QByteArray(8 * 1024, 'l'));
            CHILD_CHECK(6, a.failure == files::Failure::DiskFull);
            CHILD_CHECK(7, contents(dir.path() + QStringLiteral("/error.log")) == "first line\r\n");
            // An append that would start a file leaves no empty one behind.
            CHILD_CHECK(11, files::append(QStringLiteral("testing.log"), QByteArray(8 * 1024, 't')).failure == files::Failure::DiskFull);
            // A settings save says why it did not happen.
            CHILD_CHECK(13, !settings->save("keravtest", "stuff", "studentname", QString(8 * 1024, 'A')));
            CHILD_CHECK(14, settings->failure() == QLatin1String("The disk is full."));
            CHILD_CHECK(15, names_in(dir.path() + QStringLiteral("/settings")) == QStringList({"keravtest.ini"}));
            CHILD_CHECK(8, names_in(dir.path()) == QStringList({"41392.STUDENT.results", "error.log", "filler", "settings"}));
            // Once there is room again, the same write goes through.
            QFile::remove(dir.path() + QStringLiteral("/filler"));
            CHILD_CHECK(9, files::replace(QStringLiteral("41392.STUDENT.results"), "new").ok());
            CHILD_CHECK(10, contents(dir.path() + QStringLiteral("/41392.STUDENT.results")) == "new");
            return 0;
        });
        if (result < 0)
            QSKIP("this system allows no private file system mount");
        QCOMPARE(result, 0);
    }

    // The same failure where it is made in this process: a write that stops after a number of
    // bytes. Qt 6.4 buffers the write and renames the short file into place unless the flush is
    // checked, which is what emptied results files on a full disk.
    void write_that_stops_short_keeps_the_previous_file()
    {
        TempCurrentFolder cwd;
        QVERIFY(files::replace(QStringLiteral("page.htm"), "previous\r\n").ok());
        QVERIFY(files::append(QStringLiteral("error.log"), "first\r\n").ok());
        {
            FileSizeLimit limit(100);
            const files::Written w = files::replace(QStringLiteral("page.htm"), QByteArray(4000, 'x'));
            QCOMPARE(w.failure, files::Failure::DiskFull);
            QCOMPARE(w.path, cwd.path() + QStringLiteral("/page.htm"));
            QVERIFY(!w.reason.isEmpty());
            QCOMPARE(files::append(QStringLiteral("error.log"), QByteArray(400, 'y')).failure, files::Failure::DiskFull);
            QCOMPARE(files::append(QStringLiteral("testing.log"), QByteArray(400, 'z')).failure, files::Failure::DiskFull);
        }
        QCOMPARE(contents(QStringLiteral("page.htm")), QByteArray("previous\r\n"));
        QCOMPARE(contents(QStringLiteral("error.log")), QByteArray("first\r\n"));
        QCOMPARE(names_in(cwd.path()), QStringList({"error.log", "page.htm"}));
    }

    void symbolic_links_are_never_written_through()
    {
        TempCurrentFolder cwd;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.path() + QStringLiteral("/target");
        put(target, "target's own text");
        for (const QString &name : {QStringLiteral("41392.STUDENT.results"), QStringLiteral("error.log")})
            QVERIFY(QFile::link(target, name));
        QVERIFY(QFile::link(elsewhere.path() + QStringLiteral("/nothing-yet"), QStringLiteral("temp.hist"))); // dangling

        QCOMPARE(files::replace(QStringLiteral("41392.STUDENT.results"), "new").failure, files::Failure::SymbolicLink);
        QCOMPARE(files::append(QStringLiteral("error.log"), "line\r\n").failure, files::Failure::SymbolicLink);
        QCOMPARE(files::replace(QStringLiteral("temp.hist"), "new").failure, files::Failure::SymbolicLink);
        QCOMPARE(contents(target), QByteArray("target's own text"));
        QVERIFY(!QFile::exists(elsewhere.path() + QStringLiteral("/nothing-yet")));
        QVERIFY(QFileInfo(QStringLiteral("41392.STUDENT.results")).isSymLink());
        // Deleting removes the link itself, never what it points to.
        QVERIFY(files::remove(QStringLiteral("41392.STUDENT.results")));
        QVERIFY(!QFileInfo(QStringLiteral("41392.STUDENT.results")).isSymLink());
        QCOMPARE(contents(target), QByteArray("target's own text"));
    }

    // The new file is written under a name of this program's own beside the file, made afresh: a
    // link standing at that name is passed over, never written through. The new file keeps the
    // old one's mode, and a file the user has made read-only is left as it is.
    void a_replacement_is_made_afresh_under_a_name_of_its_own()
    {
        TempCurrentFolder cwd;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.path() + QStringLiteral("/target");
        put(target, "target's own text");
        const QString file = QStringLiteral("41392.STUDENT.results");
        put(file, "old");
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0640) == 0);
        QString taken;
        {
            files::Replacement r(file);
            const QStringList names = names_in(cwd.path());
            QCOMPARE(names.size(), 2);
            taken = names[1];
            const std::optional<files::TemporaryName> t = files::temporary_name(taken);
            QVERIFY2(t && t->file == file && t->writer == ::getpid(), qPrintable(taken));
        }
        QCOMPARE(names_in(cwd.path()), QStringList{file}); // dropped without a commit
        // The next replacement's name: the same, with the next number.
        const qsizetype dash = taken.lastIndexOf(QLatin1Char('-'));
        const QString next = taken.left(dash + 1) + QString::number(taken.mid(dash + 1).toLongLong() + 1);
        QVERIFY(QFile::link(target, next));
        QVERIFY(files::replace(file, "new").ok());
        QCOMPARE(contents(file), QByteArray("new"));
        QCOMPARE(contents(target), QByteArray("target's own text"));
        QVERIFY(QFileInfo(next).isSymLink());
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(file).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        QVERIFY(files::replace(QStringLiteral("fresh.txt"), "x").ok());
        QVERIFY(::stat("fresh.txt", &st) == 0);
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QCOMPARE(st.st_mode & 07777, mode_t(0666 & ~mask));

        // Read-only to its owner, who is an ordinary user (the superuser may write anything).
        make_read_only(file);
        give_to_ordinary_user(cwd.path());
        give_to_ordinary_user(file);
        QCOMPARE(in_child_as_ordinary_user([&] { return files::replace(file, "newer").failure == files::Failure::NotWritable ? 0 : 1; }), 0);
        QCOMPARE(contents(file), QByteArray("new"));
    }

    // A linked folder carries a name somewhere else just as a linked file does: nothing is
    // written, appended, deleted or read through it.
    void linked_folders_are_never_gone_through()
    {
        TempCurrentFolder cwd;
        files::set_write_folder(QDir::currentPath());
        QTemporaryDir elsewhere;
        put(elsewhere.path() + QStringLiteral("/OUT.ini"), "[Answer]\r\nresult=Success\r\n");
        QVERIFY(QFile::link(elsewhere.path(), QStringLiteral("Sims")));
        QVERIFY(QDir().mkdir(QStringLiteral("real")));
        QVERIFY(QFile::link(QStringLiteral("../Sims"), QStringLiteral("real/deeper"))); // a link further down

        for (const QString &name : {QStringLiteral("Sims/OUT.ini"), QStringLiteral("real/deeper/OUT.ini")}) {
            QCOMPARE(files::replace(name, "new").failure, files::Failure::SymbolicLink);
            QCOMPARE(files::append(name, "new").failure, files::Failure::SymbolicLink);
            QVERIFY(!files::remove(name));
            bool ok = true;
            QVERIFY(files::read_in_write_folder(name, files::small_file_cap, &ok).isEmpty());
            QVERIFY(!ok);
        }
        QCOMPARE(contents(elsewhere.path() + QStringLiteral("/OUT.ini")), QByteArray("[Answer]\r\nresult=Success\r\n"));
        // A linked file is not read either; a plain one is.
        QVERIFY(QFile::link(elsewhere.path() + QStringLiteral("/OUT.ini"), QStringLiteral("out.ini")));
        bool ok = true;
        QVERIFY(files::read_in_write_folder(QStringLiteral("out.ini"), files::small_file_cap, &ok).isEmpty());
        QVERIFY(!ok);
        put(QStringLiteral("real/OUT.ini"), "plain");
        QCOMPARE(files::read_in_write_folder(QStringLiteral("real/OUT.ini"), files::small_file_cap, &ok), QByteArray("plain"));
        QVERIFY(ok);
    }

    // The one walk that finds a linked folder on the way to a file, for the program (from its write
    // folder) and for the exercise programs (from their current folder): the folder below the
    // base that is a link is named, relative to the base when the name was; the base itself and
    // the file's own name do not count.
    void the_linked_folder_on_the_way_is_named()
    {
        TempCurrentFolder cwd;
        QTemporaryDir elsewhere;
        QVERIFY(QDir().mkpath(QStringLiteral("real/deeper")));
        QVERIFY(QFile::link(elsewhere.path(), QStringLiteral("real/linked")));
        QVERIFY(QFile::link(elsewhere.path(), QStringLiteral("base")));
        QVERIFY(QFile::link(elsewhere.path() + QStringLiteral("/file"), QStringLiteral("real/link-to-file")));
        const QString here = cwd.path();
        const struct {
            QString path, base, linked;
        } cases[] = {
            {QStringLiteral("out.ini"), here, QString()},
            {QStringLiteral("real/deeper/out.ini"), here, QString()},
            {QStringLiteral("real/linked/out.ini"), here, QStringLiteral("real/linked")},
            {QStringLiteral("real/linked/more/out.ini"), here, QStringLiteral("real/linked")},
            {QStringLiteral("real/link-to-file"), here, QString()},
            {here + QStringLiteral("/real/linked/out.ini"), here, here + QStringLiteral("/real/linked")},
            {here + QStringLiteral("/base/out.ini"), here + QStringLiteral("/base"), QString()},
            {here + QStringLiteral("/base/out.ini"), here, here + QStringLiteral("/base")},
            {QStringLiteral("../out.ini"), here + QStringLiteral("/real"), QString()},
        };
        for (const auto &c : cases)
            QVERIFY2(files::linked_folder_on_the_way(c.path, c.base) == c.linked, qPrintable(c.path + QStringLiteral(" from ") + c.base));
    }

    // A folder the user may not write is named as such, whatever words Qt finds for it.
    void a_folder_that_cannot_be_written_is_named_so()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/kerav");
        QVERIFY(QDir().mkdir(folder));
        put(folder + QStringLiteral("/41392.STUDENT.results"), "old");
        // The file is the user's to write: only the folder refuses.
        give_to_ordinary_user(folder + QStringLiteral("/41392.STUDENT.results"));
        {
            ReadOnlyFolder read_only(folder);
            // The superuser may write anywhere: the write is tried by an ordinary user.
            const int refused = in_child_as_ordinary_user([&] {
                files::set_write_folder(folder);
                const files::Written w = files::replace(QStringLiteral("41392.STUDENT.results"), "new");
                return w.failure == files::Failure::NotWritable ? 0 : 1;
            });
            QCOMPARE(refused, 0);
        }
        QCOMPARE(contents(folder + QStringLiteral("/41392.STUDENT.results")), QByteArray("old"));
    }

    void nothing_is_written_outside_the_write_folder()
    {
        TempCurrentFolder start; // where the program was started
        QVERIFY(QDir().mkdir(QStringLiteral("kerav")));
        put(QStringLiteral("blocker"), "a file where the per-user folder's parent should be");

        files::set_write_folder(start.path() + QStringLiteral("/kerav"));
        const files::Written up = files::replace(QStringLiteral("../escaped.txt"), "x");
        QCOMPARE(up.failure, files::Failure::Outside);
        QVERIFY(!files::remove(QStringLiteral("../blocker")));
        QVERIFY(files::replace(QStringLiteral("inside.txt"), "x").ok());
        QVERIFY(QFile::exists(QStringLiteral("kerav/inside.txt")));

        // A per-user folder that cannot exist: every write fails; nothing lands in the current folder.
        files::set_write_folder(start.path() + QStringLiteral("/blocker/kerav"));
        QCOMPARE(files::replace(QStringLiteral("41392.STUDENT.results"), "x").failure, files::Failure::NotWritable);
        QCOMPARE(files::append(QStringLiteral("error.log"), "x").failure, files::Failure::NotWritable);
        QCOMPARE(names_in(start.path()), QStringList({"blocker", "kerav"}));
        QCOMPARE(names_in(start.path() + QStringLiteral("/kerav")), QStringList({"inside.txt"}));
    }

    void small_files_are_read_up_to_their_cap()
    {
        TempCurrentFolder cwd;
        put_sparse(QStringLiteral("oem.oem"), 100LL * 1024 * 1024);
        bool ok = false;
        QCOMPARE(files::read_head(QStringLiteral("oem.oem"), files::small_file_cap, &ok).size(), files::small_file_cap);
        QVERIFY(ok);
        QVERIFY(files::read_head(QStringLiteral("missing"), files::small_file_cap, &ok).isEmpty());
        QVERIFY(!ok);
    }

    // A named pipe (no writer: opening it to read would wait for ever), a device that never ends,
    // a folder, and a link to a pipe are refused at once; a link to a regular file is read.
    void only_regular_files_are_read()
    {
        TempCurrentFolder cwd;
        QVERIFY(::mkfifo("pipe", 0600) == 0);
        QVERIFY(QFile::link(QStringLiteral("pipe"), QStringLiteral("link-to-pipe")));
        QVERIFY(QDir().mkdir(QStringLiteral("folder")));
        put(QStringLiteral("plain"), "abc");
        QVERIFY(QFile::link(QStringLiteral("plain"), QStringLiteral("link-to-plain")));
        for (const QString &name : {QStringLiteral("pipe"), QStringLiteral("link-to-pipe"), QStringLiteral("/dev/zero"), QStringLiteral("folder")}) {
            bool ok = true;
            QVERIFY2(files::read_head(name, files::small_file_cap, &ok).isEmpty(), qPrintable(name));
            QVERIFY2(!ok, qPrintable(name));
        }
        bool ok = false;
        QCOMPARE(files::read_head(QStringLiteral("link-to-plain"), files::small_file_cap, &ok), QByteArray("abc"));
        QVERIFY(ok);
        QCOMPARE(files::read_head(QStringLiteral("plain"), 2, &ok), QByteArray("ab"));
    }

    // The settings file goes through Qt's own writer, which has the same fault: the previous file
    // must survive a write that stops short, and the change must not count as saved.
    void settings_survive_a_write_that_stops_short()
    {
        QTemporaryDir dir;
        Platform p = make_qt_platform(dir.path(), test::app_dir());
        QVERIFY(p.settings->save("keravtest", "stuff", "studentname", QString(600, 'A')));
        QVERIFY(p.settings->save("keravtest", "stuff", "backb", " 1"));
        const QByteArray before = contents(dir.path() + "/keravtest.ini");
        {
            FileSizeLimit limit(300);
            QVERIFY(!p.settings->save("keravtest", "stuff", "backb", " 0"));
            QCOMPARE(p.settings->failure(), QStringLiteral("The disk is full."));
            QVERIFY(!p.settings->remove("keravtest", "stuff", "backb"));
            // A first file that cannot be written whole is not left at all.
            QVERIFY(!p.settings->save("kerav", "41392", "num_times", QString(600, '9')));
        }
        QCOMPARE(contents(dir.path() + "/keravtest.ini"), before);
        Platform fresh = make_qt_platform(dir.path(), test::app_dir());
        QCOMPARE(fresh.settings->get("keravtest", "stuff", "studentname"), QString(600, 'A'));
        QCOMPARE(fresh.settings->get("keravtest", "stuff", "backb"), QStringLiteral(" 1"));
        // With room again the change is made, and no scratch file is left.
        QVERIFY(p.settings->save("keravtest", "stuff", "backb", " 0"));
        QCOMPARE(make_qt_platform(dir.path(), test::app_dir()).settings->get("keravtest", "stuff", "backb"), QStringLiteral(" 0"));
        QCOMPARE(names_in(dir.path()), QStringList({"keravtest.ini"}));
        // A settings file that is a link is not written through.
        QVERIFY(QFile::rename(dir.path() + "/keravtest.ini", dir.path() + "/real.ini"));
        QVERIFY(QFile::link(dir.path() + "/real.ini", dir.path() + "/keravtest.ini"));
        const QByteArray linked = contents(dir.path() + "/real.ini");
        QVERIFY(!p.settings->save("keravtest", "stuff", "backb", " 1"));
        QCOMPARE(contents(dir.path() + "/real.ini"), linked);
    }
};

QTEST_GUILESS_MAIN(TestFiles)
#include "TestFiles.moc"
