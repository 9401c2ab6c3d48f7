#pragma once
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <optional>

namespace kerav::test {

// One run of an exercise program, as the engine starts it: an argument list and the exchange folder
// as the current folder.
struct ToolRun {
    int exit_code = -1;
    QString out;
    QString err;
};

inline QString app_program(const QString &relative) { return QStringLiteral(KERAV_TEST_APP_DIR) + relative; }

inline ToolRun run_tool(const QString &program, const QStringList &arguments, const QString &folder)
{
    QProcess p;
    p.setProgram(program);
    p.setArguments(arguments);
    p.setWorkingDirectory(folder);
    p.start();
    ToolRun r;
    if (!p.waitForStarted(10000) || !p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("the program did not start or did not end");
        return r;
    }
    r.exit_code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

inline void write_text(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// The bytes of a file, or nullopt when there is none.
inline std::optional<QByteArray> read_bytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

inline QByteArray verdict_file(bool right)
{
    return right ? QByteArrayLiteral("[Answer]\r\nresult=Success\r\n") : QByteArrayLiteral("[Answer]\r\nresult=Failure\r\n");
}

} // namespace kerav::test
