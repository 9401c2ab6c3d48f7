#include "ChildProcess.h"

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace kerav::test {

pid_t start_child(const std::function<int()> &body)
{
    std::fflush(nullptr); // what waits in this process's buffers is written once, not once more by the child
    const pid_t child = ::fork();
    if (child == 0) {
        const int result = body();
        std::fflush(nullptr);
        ::_exit(result);
    }
    return child;
}

int exit_code(pid_t child)
{
    int status = 0;
    if (child <= 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int in_child(const std::function<int()> &body) { return exit_code(start_child(body)); }

pid_t ended_process()
{
    const pid_t child = start_child([] { return 0; });
    exit_code(child);
    return child;
}

} // namespace kerav::test
