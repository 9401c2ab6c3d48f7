#include "Platform.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#include <map>
#include <memory>

namespace kerav {

namespace {

// Each program gets a pipe as its standard input and nothing else from us: its output goes where
// ours goes. The line "raise" on that pipe asks it to bring its window forward (the exercise
// programs listen for it). An exercise program ends when this program ends, however it ends (its
// close box, Exit, a crash): the system sends it SIGTERM then, since no destructor of ours may run.
class QtProgramRunner : public ProgramRunner {
public:
    int start(const QString &program, const QStringList &args, const QString &work_dir, const Environment &environment,
              QString &error) override
    {
        forget_finished();
        auto process = std::make_unique<QProcess>();
        process->setProgram(program);
        process->setArguments(args);
        process->setWorkingDirectory(work_dir);
        if (!environment.isEmpty()) {
            // Only the child's environment is built: ours stays as it is.
            QProcessEnvironment child = QProcessEnvironment::systemEnvironment();
            for (const auto &[name, value] : environment) {
                if (value.isEmpty())
                    child.remove(name);
                else
                    child.insert(name, value);
            }
            process->setProcessEnvironment(child);
        }
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        const pid_t parent = ::getpid();
        process->setChildProcessModifier([parent] {
            // In the child, before the program is loaded: the signal outlives the exec. A parent that
            // ended before this line is no longer the parent.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent)
                ::_exit(127);
        });
        process->start();
        if (!process->waitForStarted(10000)) {
            error = process->errorString();
            process->kill();
            process->waitForFinished(1000);
            return 0;
        }
        const int handle = next_handle_++;
        processes_[handle] = std::move(process);
        return handle;
    }

    bool running(int handle) override
    {
        QProcess *p = find(handle);
        if (!p || p->state() != QProcess::Running)
            return false;
        // An end that the event loop has not yet reported is taken up here.
        p->waitForFinished(0);
        return p->state() == QProcess::Running;
    }

    void bring_forward(int handle) override
    {
        if (!running(handle))
            return;
        QProcess *p = find(handle);
        p->write("raise\n");
        p->waitForBytesWritten(1000);
    }

private:
    QProcess *find(int handle)
    {
        const auto it = processes_.find(handle);
        return it == processes_.end() ? nullptr : it->second.get();
    }

    void forget_finished()
    {
        for (auto it = processes_.begin(); it != processes_.end();)
            it = it->second->state() == QProcess::NotRunning ? processes_.erase(it) : std::next(it);
    }

    std::map<int, std::unique_ptr<QProcess>> processes_;
    int next_handle_ = 1;
};

} // namespace

std::unique_ptr<ProgramRunner> make_qt_program_runner() { return std::make_unique<QtProgramRunner>(); }

} // namespace kerav
