#pragma once
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <memory>

namespace kerav::test {

// The real program runner, with a test script added to each exercise program's command line: the
// engine starts the real programs as the student's Launch does, and each works its exercise by its
// script instead of a person. Scripts are given by program file name and written to the program's
// working folder as "<program>.steps".
class ScriptedRunner : public ProgramRunner {
public:
    explicit ScriptedRunner(QMap<QString, QString> scripts) : scripts_(std::move(scripts)) {}
    int start(const QString &program, const QStringList &args, const QString &work_dir, const Environment &environment,
              QString &error) override
    {
        started << program;
        const QString name = QFileInfo(program).fileName();
        const QString script = QDir(work_dir).absoluteFilePath(name + QStringLiteral(".steps"));
        QFile f(script);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(scripts_.value(name).toUtf8()) < 0) {
            error = f.errorString();
            return 0;
        }
        f.close();
        return real_->start(program, QStringList(args) << QStringLiteral("--script") << script, work_dir, environment, error);
    }
    bool running(int handle) override { return real_->running(handle); }
    void bring_forward(int handle) override { real_->bring_forward(handle); }
    // The programs started, as the engine named them.
    QStringList started;

private:
    std::unique_ptr<ProgramRunner> real_ = make_qt_program_runner();
    QMap<QString, QString> scripts_;
};

} // namespace kerav::test
