// An install of the build: the program folder, the bin/ launcher and one menu entry per test id.
#include "FakePlatform.h"
#include "FileContents.h"
#include "rules/BankLoader.h"
#include "engine/Dispatcher.h"
#include "engine/FormRegistry.h"
#include "engine/Desktop.h"

#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace kerav;

namespace {

// Parses a file as a desktop entry. It returns an empty map unless the first line is exactly the
// group header. After that, each line maps the text before its first '=' to the text after it.
// Nothing is trimmed, so "Name = X" would give the key "Name ". Lines without '=', or starting
// with it, are skipped, and a repeated key keeps its last value.
QMap<QString, QString> desktop_entry(const QString &path)
{
    QMap<QString, QString> keys;
    const QStringList lines = QString::fromUtf8(test::contents(path)).split(QLatin1Char('\n'));
    if (lines.value(0) != QLatin1String("[Desktop Entry]"))
        return {};
    for (const QString &line : lines.mid(1)) {
        const int eq = line.indexOf(QLatin1Char('='));
        // eq > 0 keeps only lines with a non-empty key. Later group headers have no '=' and fall
        // out here.
        if (eq > 0)
            keys.insert(line.left(eq), line.mid(eq + 1));
    }
    return keys;
}

} // namespace

class TestDesktopInstall : public QObject {
    Q_OBJECT

private slots:
    void install_data();
    void install();
    void every_window_carries_the_program_icon();
};

// One prefix contains a blank, so the quoting of the Exec key is checked both ways.
void TestDesktopInstall::install_data()
{
    QTest::addColumn<QString>("sub"); // folder of the prefix inside the temporary folder
    QTest::newRow("plain prefix") << "usr";
    QTest::newRow("prefix with a blank") << "my programs";
}

// Qt Test calls this once for each row of install_data. Each row installs the build into its own
// fresh temporary folder, and that folder is removed when tmp goes out of scope.
void TestDesktopInstall::install()
{
    QFETCH(QString, sub);
    QTemporaryDir tmp;
    const QString prefix = tmp.path() + QLatin1Char('/') + sub;
    // The build folder is the parent of the test executable's folder. cleanPath resolves the "..".
    const QString build = QDir::cleanPath(test::app_dir() + QStringLiteral(".."));
    QProcess cmake;
    // Merged channels let readAll return stdout and stderr together as the failure text below.
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral("cmake"), {QStringLiteral("--install"), build, QStringLiteral("--prefix"), prefix});
    // waitForFinished returns false if cmake does not end within 120 s, and also if it never
    // starts.
    QVERIFY(cmake.waitForFinished(120000));
    QVERIFY2(cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0, cmake.readAll().constData());

    // The program folder with the files the start screen opens.
    const QString program_folder = prefix + QStringLiteral("/lib/kerav/");
    QVERIFY(QFileInfo(program_folder + QStringLiteral("kerav")).isExecutable());
    for (const char *file : {"EULA.txt", "help/kerav.html", "oemsplash.gif", "oemsplash.jpg", "velmologo.jpg",
                             "pictures/welcome_background.png", "pictures/start.png"})
        QVERIFY2(QFileInfo(program_folder + QLatin1String(file)).isFile(), file);

    // The launcher starts the program folder's executable with the arguments it was given.
    const QString launcher = prefix + QStringLiteral("/bin/kerav");
    QVERIFY(QFileInfo(launcher).isExecutable());
    const QString text = QString::fromUtf8(test::contents(launcher));
    QVERIFY(text.startsWith(QStringLiteral("#!/bin/sh\n")));
    // The launcher finds the program relative to its own folder and passes its arguments on
    // unchanged through "$@".
    QVERIFY(text.contains(QStringLiteral("exec \"$here/../lib/kerav/kerav\" \"$@\"")));
    // Checks that the relative path in the script really resolves from bin/.
    QVERIFY(QFileInfo(prefix + QStringLiteral("/bin/../lib/kerav/kerav")).isExecutable());

    // One menu entry per test, and no other: named after the test, grouping the program's windows
    // by their class. The help page names the entries as they are.
    set_program_identity(test::app_dir());
    // simplified() collapses line breaks and runs of spaces, so the phrase matches however the
    // HTML wraps it.
    const QString help = QString::fromUtf8(test::contents(program_folder + QStringLiteral("help/kerav.html"))).simplified();
    // Under "my programs", Exec is the quoted launcher path followed by " 41392" (or another id).
    // Under "usr", the path is unquoted.
    const QString exec = sub.contains(QLatin1Char(' ')) ? QLatin1Char('"') + launcher + QLatin1Char('"') : launcher;
    QStringList expected;
    for (const BankRoute &route : bank_routes) {
        const QString id = QLatin1String(route.test_id);
        const QString file = QStringLiteral("kerav-%1.desktop").arg(id);
        expected << file;
        const auto entry = desktop_entry(prefix + QStringLiteral("/share/applications/") + file);
        QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
        QCOMPARE(entry.value(QStringLiteral("Exec")), exec + QLatin1Char(' ') + id);
        const QString title = bank_data(QLatin1String(route.module)).test_title;
        QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Kerav Practice Tests - ") + title);
        // Removing the title leaves exactly the fixed text the help page has to quote.
        const QString prefix_shown = entry.value(QStringLiteral("Name")).chopped(title.size());
        QVERIFY2(help.contains(QLatin1Char('"') + prefix_shown + QStringLiteral("\" followed by the test's title")),
                 "the help page names the menu entries otherwise");
        QCOMPARE(entry.value(QStringLiteral("Icon")), QStringLiteral("kerav"));
        QCOMPARE(entry.value(QStringLiteral("Terminal")), QStringLiteral("false"));
        // The window class must equal the application name, which set_program_identity set up
        // above.
        QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), QCoreApplication::applicationName());
    }
    QCOMPARE(expected.size(), 5);
    // The sorted listing must equal the route order exactly. This rules out any extra file and
    // only passes while bank_routes is in file-name order.
    QCOMPARE(QDir(prefix + QStringLiteral("/share/applications")).entryList(QDir::Files, QDir::Name), expected);
    QCOMPARE(QImage(prefix + QStringLiteral("/share/icons/hicolor/64x64/apps/kerav.png")).size(), QSize(64, 64));
}

void TestDesktopInstall::every_window_carries_the_program_icon()
{
    set_program_identity(test::app_dir());
    const QImage picture(test::app_dir() + program_icon_file);
    QVERIFY(!picture.isNull());
    // The application icon must carry exactly one size: that of the icon file.
    QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{picture.size()});
    test::FakeProgram p;
    // Forms that the registry does not return are skipped.
    for (const QString &name : FormRegistry::unload_order) {
        Form *form = p->forms().form(name);
        if (!form)
            continue;
        // Equal cache keys mean each window shares the application's icon itself, not just an
        // equal picture.
        QCOMPARE(form->widget()->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }
}

// QTEST_MAIN builds a QApplication, which the widgets and window icons need.
QTEST_MAIN(TestDesktopInstall)
#include "TestDesktopInstall.moc"
