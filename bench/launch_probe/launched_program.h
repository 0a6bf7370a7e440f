#pragma once

#include "bench/launch_probe/settings_folder.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>

// A program started with a settings folder of its own, its standard output
// silenced. Whatever way the probe leaves it, the program is ended and the
// folder removed with everything in it: a failed measurement leaves nothing
// running. A folder given to it is used and kept instead, so that a run
// finds the settings as the run before left them.
class LaunchedProgram
{
public:
    struct Ending
    {
        int status = 0;
        rusage usage{};
    };

    explicit LaunchedProgram(const std::string &program, const SettingsFolder *shared = nullptr);
    ~LaunchedProgram();
    LaunchedProgram(const LaunchedProgram &) = delete;
    LaunchedProgram &operator=(const LaunchedProgram &) = delete;

    pid_t Pid() const { return pid; }
    std::chrono::steady_clock::time_point Started() const { return started; }

    // Waits for the program to end by itself after a close request, and
    // kills it if it has not within `limit`. Only a clean exit is returned.
    Ending AwaitEnd(std::chrono::steady_clock::duration limit);

private:
    std::optional<SettingsFolder> own;
    std::filesystem::path settings;
    pid_t pid = -1;
    bool reaped = false;
    std::chrono::steady_clock::time_point started;
};
