/*
 * Adds up the kernel's counters for a process from the text files under /proc. Ticks come from the
 * line for the whole process, while run time, context switches and the thread count are summed
 * over its task directory, where threads that have ended no longer appear.
 */
#include "bench/launch_probe/process_usage.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

long long FieldAfter(const std::string &text, const std::string &name)
{
    const size_t at = text.find(name);
    return at == std::string::npos ? 0 : std::stoll(text.substr(at + name.size()));
}

std::string FileText(const fs::path &path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

ProcessUsage UsageOf(pid_t pid)
{
    ProcessUsage usage;
    const fs::path process = fs::path("/proc") / std::to_string(pid);
    // Fields 14 and 15 of stat, counted after the command name's closing
    // parenthesis, which may itself hold blanks.
    const std::string stat = FileText(process / "stat");
    // Skipping the parenthesis and the blank after it puts the stream at field 3, where the loop
    // starts counting.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number >= 14)
            usage.ticks += std::stoll(field);
    }
    for (const auto &task : fs::directory_iterator(process / "task")) {
        ++usage.threads;
        // The file holds several numbers; stoll stops at the first blank and so takes only the
        // first.
        usage.runNs += std::stoll(FileText(task.path() / "schedstat"));
        const std::string status = FileText(task.path() / "status");
        // The leading newline keeps the first name from matching inside
        // "nonvoluntary_ctxt_switches:".
        usage.wakeups += FieldAfter(status, "\nvoluntary_ctxt_switches:")
                         + FieldAfter(status, "\nnonvoluntary_ctxt_switches:");
    }
    return usage;
}
