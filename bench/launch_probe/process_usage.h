#pragma once

#include <sys/types.h>

// What the kernel has counted for all threads of a process so far.
struct ProcessUsage
{
    long long ticks = 0; // user and system time, in clock ticks
    long long runNs = 0; // time on a CPU, in nanoseconds
    long long wakeups = 0; // context switches, voluntary or not
    int threads = 0;
};

ProcessUsage UsageOf(pid_t pid);
