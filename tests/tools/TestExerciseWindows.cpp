// Where the exercise programs open their windows: each fits a 1024 x 768 screen with room for a
// panel (1024 x 720 available), laid out for it, and leaves the test window's Launch, Back and Next
// in view (beside the test window when the screen has room). Each program runs as the engine starts
// it, on a screen of the given size, and reports where its window is when it is first painted.
#include "TempFolder.h"
#include "ToolRun.h"
#include "platform/ExerciseEnvironment.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QtTest>

using namespace kerav;
using namespace kerav::test;

namespace {

struct Shown {
    bool ok = false;
    QRect frame;
    QString output;
};

// Runs a program on an offscreen screen of the given size and returns its window's frame.
Shown show_window(const QString &folder, const QString &program, const QString &argument, const QSize &screen,
                  const QRect &test_window, const QRect &keep_visible)
{
    const QString config = folder + "/screen.json";
    put(config, QStringLiteral(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96}]})")
                    .arg(screen.width())
                    .arg(screen.height())
                    .toUtf8());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
    env.insert("KERAV_STARTUP_PROBE", "1");
    env.remove(exercise_env::test_window_variable);
    env.remove(exercise_env::keep_visible_variable);
    if (test_window.isValid()) {
        env.insert(exercise_env::test_window_variable, exercise_env::rect_text(test_window));
        env.insert(exercise_env::keep_visible_variable, exercise_env::rect_text(keep_visible));
    }
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.start(app_program(program), {argument});
    Shown s;
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return s;
    }
    s.output = QString::fromUtf8(p.readAllStandardOutput());
    const auto m = QRegularExpression("window shown, frame (-?\\d+),(-?\\d+),(\\d+),(\\d+)").match(s.output);
    s.ok = m.hasMatch();
    if (s.ok)
        s.frame = QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    return s;
}

} // namespace

class TestExerciseWindows : public QObject {
    Q_OBJECT

private slots:
    void windows_fit_and_leave_the_buttons_visible_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("argument");
        for (const char *n : {"1", "2", "3", "4", "5", "6", "10", "11"}) {
            QTest::addRow("DragnDrop 39126Q%s", n) << "DragnDrop" << QStringLiteral("39126Q%1").arg(n);
            QTest::addRow("dnd5 39126Q%s.dnd", n) << "dnd5" << QStringLiteral("39126Q%1.dnd").arg(n);
        }
        QTest::newRow("dlgsim") << "Sims/dlgsim" << "39126Qnet-a.lab";
        QTest::newRow("testsim") << "testsim" << "basicip";
        QTest::newRow("an exercise that cannot start") << "DragnDrop" << "39126Q99";
    }
    void windows_fit_and_leave_the_buttons_visible()
    {
        QFETCH(QString, program);
        QFETCH(QString, argument);
        TempCurrentFolder folder;
        const QRect screen(0, 0, 1024, 720);
        // The test window as it opens, centred, with its bottom bar's Launch, Back and Next.
        const QRect test_window(176, 104, 676, 512);
        const QRect buttons(310, 566, 550, 32);

        const Shown alone = show_window(folder.path(), program, argument, screen.size(), {}, {});
        QVERIFY2(alone.ok, qPrintable(alone.output));
        QVERIFY2(screen.contains(alone.frame), qPrintable(alone.output));

        const Shown beside_quiz = show_window(folder.path(), program, argument, screen.size(), test_window, buttons);
        QVERIFY2(beside_quiz.ok, qPrintable(beside_quiz.output));
        QVERIFY2(screen.contains(beside_quiz.frame), qPrintable(beside_quiz.output));
        QVERIFY2(!beside_quiz.frame.intersects(buttons), qPrintable(beside_quiz.output));

        // A wide screen has room beside the test window: the whole test window stays in view.
        const QRect wide(0, 0, 1920, 1080);
        const Shown wide_screen = show_window(folder.path(), program, argument, wide.size(), QRect(40, 200, 676, 512), QRect(174, 662, 550, 32));
        QVERIFY2(wide_screen.ok, qPrintable(wide_screen.output));
        QVERIFY2(wide.contains(wide_screen.frame), qPrintable(wide_screen.output));
        QVERIFY2(!wide_screen.frame.intersects(QRect(40, 200, 676, 512)), qPrintable(wide_screen.output));
    }
};

QTEST_GUILESS_MAIN(TestExerciseWindows)
#include "TestExerciseWindows.moc"
