// Starts programs under the X server of DISPLAY and watches them from
// outside, the way a user sees them: when the window is mapped, when the
// panel's grey first reaches the screen, what the process has cost once a
// close request has ended it, and whether it stays still while nobody
// touches it.
//
//   launch_probe startup PAIRS PROGRAM FLOOR
//   launch_probe idle SETTLE SECONDS PROGRAM [FLOOR]

#include "bench/launch_probe/launched_program.h"
#include "bench/launch_probe/process_usage.h"
#include "bench/launch_probe/screen.h"

#include <xcb/damage.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// A point of the panel that neither program covers with a control, and the
// grey that both paint there.
constexpr int16_t PanelX = 120;
constexpr int16_t PanelY = 185;
constexpr uint32_t PanelGrey = 0x424242;
constexpr int WindowWidth = 366;
constexpr int WindowHeight = 202;

// Both programs get the same pause between their first paint and the close
// request, so that work either defers past the first frame is counted alike.
constexpr auto SettleTime = 300ms;
constexpr auto StartLimit = 20s;
constexpr auto EndLimit = 10s;

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Shown
{
    xcb_window_t window = 0;
    double mappedMs = 0;
    double paintedMs = 0;
};

// Follows the program's window from its creation until the panel's grey is
// on the screen. openbox reparents a new window into a frame of its own
// before it maps the frame: the window is on the screen when that frame is.
Shown WatchStart(Screen &screen, const LaunchedProgram &launched)
{
    const auto deadline = launched.Started() + StartLimit;
    Shown shown;
    xcb_window_t frame = 0;
    bool mapped = false;
    while (auto event = screen.NextEvent(deadline)) {
        const auto now = Clock::now();
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_REPARENT_NOTIFY) {
            const auto *reparent =
                reinterpret_cast<const xcb_reparent_notify_event_t *>(event.get());
            if (!shown.window && reparent->parent != screen.Root()
                && screen.ProcessOf(reparent->window) == launched.Pid()) {
                shown.window = reparent->window;
                frame = reparent->parent;
            }
        } else if (type == XCB_MAP_NOTIFY && !mapped) {
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
            if (map->window == frame && frame) {
                mapped = true;
                shown.mappedMs = MillisecondsBetween(launched.Started(), now);
            }
        } else if (screen.IsDamage(*event) && mapped) {
            if (screen.Pixel(shown.window, PanelX, PanelY) == PanelGrey) {
                shown.paintedMs = MillisecondsBetween(launched.Started(), now);
                return shown;
            }
        }
    }
    throw std::runtime_error(mapped ? "the panel's grey never reached the screen"
                                    : "no window of the program was mapped");
}

// Lets the X server's events pass for a while, counting the drawing that
// reaches the window's rectangle on the screen.
int CountRepaints(Screen &screen, xcb_window_t window, Clock::duration span)
{
    const auto origin = screen.Origin(window).value_or(std::pair<int, int>{0, 0});
    const auto deadline = Clock::now() + span;
    int repaints = 0;
    while (auto event = screen.NextEvent(deadline)) {
        if (!screen.IsDamage(*event))
            continue;
        const auto &area = reinterpret_cast<const xcb_damage_notify_event_t *>(event.get())->area;
        const bool overlaps =
            area.x < origin.first + WindowWidth && area.x + area.width > origin.first
            && area.y < origin.second + WindowHeight && area.y + area.height > origin.second;
        repaints += overlaps;
    }
    return repaints;
}

struct Run
{
    double mappedMs;
    double paintedMs;
    double cpuMs;
    double peakKiB;
};

Run MeasureStartup(Screen &screen, const std::string &program, const SettingsFolder *shared)
{
    LaunchedProgram launched(program, shared);
    const Shown shown = WatchStart(screen, launched);
    CountRepaints(screen, shown.window, SettleTime);
    screen.RequestClose(shown.window);
    const LaunchedProgram::Ending ending = launched.AwaitEnd(EndLimit);
    const auto seconds = [](const timeval &t) {
        return double(t.tv_sec) * 1000 + double(t.tv_usec) / 1000;
    };
    return {shown.mappedMs, shown.paintedMs,
            seconds(ending.usage.ru_utime) + seconds(ending.usage.ru_stime),
            double(ending.usage.ru_maxrss)};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string NameOf(const std::string &program)
{
    return std::filesystem::path(program).filename().string();
}

// PAIRS runs of each program in turn and their medians: first runs, each
// with a settings folder of its own that holds no file yet, or steady runs,
// each finding the settings file as the one before left it.
void StartupSeries(Screen &screen, int pairs, const std::string &program, const std::string &floor,
                   bool steady)
{
    const SettingsFolder programSettings, floorSettings;
    const auto settingsOf = [&](const std::string *which) {
        return steady ? (which == &program ? &programSettings : &floorSettings) : nullptr;
    };
    // One pair first that is not counted: it fills the page cache and the
    // font caches, which every later run finds filled, and for steady runs
    // leaves the settings file.
    MeasureStartup(screen, program, settingsOf(&program));
    MeasureStartup(screen, floor, settingsOf(&floor));

    std::vector<Run> programRuns, floorRuns;
    std::printf("%s\n%-4s %-14s %10s %12s %8s %10s\n",
                steady ? "steady runs, with the settings file as the run before left it"
                       : "first runs, without a settings file",
                "run", "program", "mapped ms", "painted ms", "cpu ms", "peak KiB");
    for (int pair = 1; pair <= pairs; ++pair) {
        for (const std::string *which : {&program, &floor}) {
            const Run run = MeasureStartup(screen, *which, settingsOf(which));
            (which == &program ? programRuns : floorRuns).push_back(run);
            std::printf("%-4d %-14s %10.1f %12.1f %8.1f %10.0f\n", pair, NameOf(*which).c_str(),
                        run.mappedMs, run.paintedMs, run.cpuMs, run.peakKiB);
            std::fflush(stdout);
        }
    }

    const auto median = [](const std::vector<Run> &runs, double Run::*field) {
        std::vector<double> values;
        for (const Run &run : runs)
            values.push_back(run.*field);
        return Median(values);
    };
    struct Row
    {
        const char *name;
        double Run::*field;
        double target; // 0: none
    };
    const Row rows[] = {
        {"window mapped (ms)", &Run::mappedMs, 0},
        {"first paint (ms)", &Run::paintedMs, 1.05},
        {"CPU time (ms)", &Run::cpuMs, 1.05},
        {"peak RSS (KiB)", &Run::peakKiB, 1.05},
    };
    std::printf("\n%s, medians of %d pairs\n%-21s %14s %10s %8s\n",
                steady ? "steady runs" : "first runs", pairs, "", NameOf(program).c_str(),
                NameOf(floor).c_str(), "ratio");
    for (const Row &row : rows) {
        const double a = median(programRuns, row.field);
        const double b = median(floorRuns, row.field);
        std::printf("%-21s %14.1f %10.1f %8.3f", row.name, a, b, a / b);
        if (row.target > 0)
            std::printf("   target <= %.2f: %s", row.target,
                        a / b <= row.target ? "met" : "MISSED");
        std::printf("\n");
    }
    std::printf("\n");
}

int Startup(int pairs, const std::string &program, const std::string &floor)
{
    Screen screen;
    for (const bool steady : {false, true})
        StartupSeries(screen, pairs, program, floor, steady);
    return 0;
}

struct Stillness
{
    ProcessUsage used;
    int repaints;
};

// The watch starts `settle` seconds after the first paint: start-up is over
// once the first frame is out and the events that the window manager sends
// after mapping have been handled, and a program may do more for a while
// after its latest input, as a caret that blinks for a time.
Stillness MeasureIdle(Screen &screen, const std::string &program, int settle, int seconds)
{
    LaunchedProgram launched(program);
    const Shown shown = WatchStart(screen, launched);
    CountRepaints(screen, shown.window, std::chrono::seconds(settle));

    const ProcessUsage before = UsageOf(launched.Pid());
    const int repaints = CountRepaints(screen, shown.window, std::chrono::seconds(seconds));
    const ProcessUsage after = UsageOf(launched.Pid());
    screen.RequestClose(shown.window);
    launched.AwaitEnd(EndLimit);
    return {{after.ticks - before.ticks, after.runNs - before.runNs, after.wakeups - before.wakeups,
             after.threads},
            repaints};
}

int Idle(int settle, int seconds, const std::vector<std::string> &programs)
{
    Screen screen;
    std::vector<Stillness> results;
    for (const std::string &program : programs)
        results.push_back(MeasureIdle(screen, program, settle, seconds));

    std::printf("%d s without input, from %d s after the first paint on\n%-28s", seconds, settle,
                "");
    for (const std::string &program : programs)
        std::printf(" %14s", NameOf(program).c_str());
    std::printf("\n");
    const auto row = [&](const char *name, auto value) {
        std::printf("%-28s", name);
        for (const Stillness &result : results)
            std::printf(" %14s", value(result).c_str());
        std::printf("\n");
    };
    row("CPU ticks (user + system)",
        [](const Stillness &r) { return std::to_string(r.used.ticks); });
    row("time on a CPU (ms)", [](const Stillness &r) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", double(r.used.runNs) / 1e6);
        return std::string(text);
    });
    row("wake-ups, all threads", [](const Stillness &r) { return std::to_string(r.used.wakeups); });
    row("threads", [](const Stillness &r) { return std::to_string(r.used.threads); });
    row("drawing on the window", [](const Stillness &r) { return std::to_string(r.repaints); });
    const long long ticks = results.front().used.ticks;
    std::printf("%s: %lld CPU ticks, target 0: %s\n", NameOf(programs.front()).c_str(), ticks,
                ticks == 0 ? "met" : "MISSED");
    return 0;
}

int PrintUsage(const char *self)
{
    std::fprintf(stderr,
                 "usage: %s startup PAIRS PROGRAM FLOOR\n"
                 "       %s idle SETTLE SECONDS PROGRAM [FLOOR]\n",
                 self, self);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    try {
        const std::string mode = argc > 1 ? argv[1] : "";
        if (mode == "startup" && argc == 5 && std::atoi(argv[2]) > 0)
            return Startup(std::atoi(argv[2]), argv[3], argv[4]);
        if (mode == "idle" && argc >= 5 && std::atoi(argv[2]) >= 0 && std::atoi(argv[3]) > 0)
            return Idle(std::atoi(argv[2]), std::atoi(argv[3]),
                        std::vector<std::string>(argv + 4, argv + argc));
        return PrintUsage(argv[0]);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "launch_probe: %s\n", error.what());
        return 1;
    }
}
