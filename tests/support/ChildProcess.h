#pragma once
// Steps run in a child process: a copy of the program that works beside this one, a process that
// may be killed, or one that takes another user for good.
#include <functional>
#include <sys/types.h>

namespace kerav::test {

// Starts body in a child process (a copy of this one) that ends with body's result. Returns the
// child's process id, or -1 when none could be made.
pid_t start_child(const std::function<int()> &body);
// Waits for the child to end: its exit code, 128 + the signal that ended it, or -1 when it is no
// child of this process.
int exit_code(pid_t child);
// Runs body in a child process and gives its exit code.
int in_child(const std::function<int()> &body);
// The id of a process that has ended: no process has it now.
pid_t ended_process();

} // namespace kerav::test
