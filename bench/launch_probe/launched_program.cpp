/*
 * Starts a program in a child process with its own or a shared settings folder, then either
 * collects its exit status and resource usage or kills it. The constructor forks and executes,
 * AwaitEnd polls until the child has ended, and the destructor kills whatever AwaitEnd has not
 * reaped. The destructor's body runs before the members go, so the program has ended before its
 * own folder is removed.
 */
#include "bench/launch_probe/launched_program.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

LaunchedProgram::LaunchedProgram(const std::string &program, const SettingsFolder *shared)
    : own(shared ? std::nullopt : std::make_optional<SettingsFolder>())
    , settings(shared ? shared->Path() : own->Path())
{
    const pid_t parent = ::getpid();
    // Taken before the fork, so times measured from it include the cost of creating the process.
    started = std::chrono::steady_clock::now();
    pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("cannot fork");
    if (pid == 0) {
        // A probe killed by a signal runs no destructor: the kernel then ends
        // the program in its stead.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no death signal will come; a changed parent
        // pid reveals that.
        if (::getppid() != parent)
            ::_exit(127);
        ::setenv("XDG_CONFIG_HOME", settings.c_str(), 1);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        std::fprintf(stderr, "cannot run %s: %s\n", program.c_str(), std::strerror(errno));
        ::_exit(127);
    }
}

LaunchedProgram::~LaunchedProgram()
{
    if (!reaped) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

LaunchedProgram::Ending LaunchedProgram::AwaitEnd(std::chrono::steady_clock::duration limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    Ending ending;
    // WNOHANG makes wait4 return 0 while the child still runs.
    while (::wait4(pid, &ending.status, WNOHANG, &ending.usage) != pid) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the program did not end after a close request");
        std::this_thread::sleep_for(2ms);
    }
    // Set before the status check, since a reaped pid may be reused and the destructor must not
    // signal it even when this throws.
    reaped = true;
    if (!WIFEXITED(ending.status) || WEXITSTATUS(ending.status) != 0)
        throw std::runtime_error("the program ended with status " + std::to_string(ending.status));
    return ending;
}
