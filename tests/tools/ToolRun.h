#pragma once
#include "FileContents.h"

#include <QProcess>
#include <QString>
#include <QStringList>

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

inline QByteArray verdict_file(bool right)
{
    return right ? QByteArrayLiteral("[Answer]\r\nresult=Success\r\n") : QByteArrayLiteral("[Answer]\r\nresult=Failure\r\n");
}

} // namespace kerav::test
