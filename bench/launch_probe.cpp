// Starts programs under the X server of DISPLAY and watches them from
// outside, the way a user sees them: when the window is mapped, when the
// panel's grey first reaches the screen, what the process has cost once a
// close request has ended it, and whether it stays still while nobody
// touches it.
//
//   launch_probe startup PAIRS PROGRAM FLOOR
//   launch_probe idle SECONDS PROGRAM [FLOOR]
//
// The screen is watched through the DAMAGE extension on the root window, set
// up before the program is started, so that no drawing can slip past between
// the window's creation and the start of the watch, and no polling of the
// screen competes with the program for the X server.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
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

[[noreturn]] void Fail(const std::string &what)
{
    throw std::runtime_error(what);
}

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> Owned(Reply *reply)
{
    return ReplyPointer<Reply>(reply, &std::free);
}

class Screen
{
public:
    Screen()
    {
        connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection))
            Fail("cannot connect to the X server of DISPLAY");
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

        const xcb_query_extension_reply_t *damage =
            xcb_get_extension_data(connection, &xcb_damage_id);
        if (!damage || !damage->present)
            Fail("the X server has no DAMAGE extension");
        damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
        // The extension takes no request before it has been told the version.
        Owned(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1),
                                             nullptr));

        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        const xcb_damage_damage_t rootDamage = xcb_generate_id(connection);
        xcb_damage_create(connection, rootDamage, root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);

        netWmPid = Atom("_NET_WM_PID");
        wmProtocols = Atom("WM_PROTOCOLS");
        wmDeleteWindow = Atom("WM_DELETE_WINDOW");
        xcb_flush(connection);
    }

    ~Screen() { xcb_disconnect(connection); }
    Screen(const Screen &) = delete;
    Screen &operator=(const Screen &) = delete;

    int Descriptor() const { return xcb_get_file_descriptor(connection); }
    xcb_window_t Root() const { return root; }

    // The next event, or null once `deadline` has passed without one.
    std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> NextEvent(Clock::time_point deadline)
    {
        for (;;) {
            if (xcb_generic_event_t *event = xcb_poll_for_event(connection))
                return {event, &std::free};
            if (xcb_connection_has_error(connection))
                Fail("the connection to the X server broke");
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left <= 0ms)
                return {nullptr, &std::free};
            pollfd descriptor{Descriptor(), POLLIN, 0};
            ::poll(&descriptor, 1, int(left.count()));
        }
    }

    bool IsDamage(const xcb_generic_event_t &event) const
    {
        return (event.response_type & 0x7f) == damageNotify;
    }

    std::optional<pid_t> ProcessOf(xcb_window_t window)
    {
        const auto reply = Owned(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, netWmPid, XCB_ATOM_CARDINAL, 0, 1),
            nullptr));
        if (!reply || xcb_get_property_value_length(reply.get()) != 4)
            return std::nullopt;
        return pid_t(*static_cast<const uint32_t *>(xcb_get_property_value(reply.get())));
    }

    // The colour that the screen shows at a point of a viewable window.
    std::optional<uint32_t> Pixel(xcb_window_t window, int16_t x, int16_t y)
    {
        const auto reply = Owned(xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, x, y, 1, 1, ~0u),
            nullptr));
        if (!reply || reply->depth != 24 || xcb_get_image_data_length(reply.get()) < 4)
            return std::nullopt;
        uint32_t pixel = 0;
        std::memcpy(&pixel, xcb_get_image_data(reply.get()), 4);
        return pixel & 0xffffff;
    }

    // Where the window's top left corner is on the screen.
    std::optional<std::pair<int, int>> Origin(xcb_window_t window)
    {
        const auto reply = Owned(xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr));
        if (!reply)
            return std::nullopt;
        return std::pair<int, int>{reply->dst_x, reply->dst_y};
    }

    // What a window manager sends when the user closes a window.
    void RequestClose(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = wmProtocols;
        message.data.data32[0] = wmDeleteWindow;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(connection);
    }

private:
    xcb_atom_t Atom(const char *name)
    {
        const auto reply = Owned(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name),
            nullptr));
        if (!reply)
            Fail(std::string("cannot intern ") + name);
        return reply->atom;
    }

    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    uint8_t damageNotify = 0;
    xcb_atom_t netWmPid = 0;
    xcb_atom_t wmProtocols = 0;
    xcb_atom_t wmDeleteWindow = 0;
};

// A folder of settings for one run, removed with everything in it when the
// run is over.
class SettingsFolder
{
public:
    SettingsFolder()
    {
        char pattern[] = "/tmp/launch-probe.XXXXXX";
        if (!::mkdtemp(pattern))
            Fail("cannot create a settings folder");
        path = pattern;
    }
    ~SettingsFolder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    SettingsFolder(const SettingsFolder &) = delete;
    SettingsFolder &operator=(const SettingsFolder &) = delete;

    std::string Path() const { return path.string(); }

private:
    fs::path path;
};

struct Launch
{
    pid_t pid = -1;
    Clock::time_point started;
};

Launch Start(const std::string &program, const SettingsFolder &settings)
{
    const std::string settingsPath = settings.Path();
    Launch launch;
    launch.started = Clock::now();
    launch.pid = ::fork();
    if (launch.pid < 0)
        Fail("cannot fork");
    if (launch.pid == 0) {
        ::setenv("XDG_CONFIG_HOME", settingsPath.c_str(), 1);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        std::fprintf(stderr, "cannot run %s: %s\n", program.c_str(), std::strerror(errno));
        ::_exit(127);
    }
    return launch;
}

struct Ending
{
    int status = 0;
    rusage usage{};
};

// Waits for the program to end after a close request.
Ending Reap(const Launch &launch)
{
    const auto deadline = Clock::now() + EndLimit;
    Ending ending;
    for (;;) {
        const pid_t reaped = ::wait4(launch.pid, &ending.status, WNOHANG, &ending.usage);
        if (reaped == launch.pid)
            break;
        if (Clock::now() > deadline) {
            ::kill(launch.pid, SIGKILL);
            ::wait4(launch.pid, &ending.status, 0, &ending.usage);
            Fail("the program did not end after a close request");
        }
        std::this_thread::sleep_for(2ms);
    }
    if (!WIFEXITED(ending.status) || WEXITSTATUS(ending.status) != 0)
        Fail("the program ended with status " + std::to_string(ending.status));
    return ending;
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
Shown WatchStart(Screen &screen, const Launch &launch)
{
    const auto deadline = launch.started + StartLimit;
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
                && screen.ProcessOf(reparent->window) == launch.pid) {
                shown.window = reparent->window;
                frame = reparent->parent;
            }
        } else if (type == XCB_MAP_NOTIFY && !mapped) {
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
            if (map->window == frame && frame) {
                mapped = true;
                shown.mappedMs = MillisecondsBetween(launch.started, now);
            }
        } else if (screen.IsDamage(*event) && mapped) {
            if (screen.Pixel(shown.window, PanelX, PanelY) == PanelGrey) {
                shown.paintedMs = MillisecondsBetween(launch.started, now);
                return shown;
            }
        }
    }
    ::kill(launch.pid, SIGKILL);
    Fail(mapped ? "the panel's grey never reached the screen"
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

Run MeasureStartup(Screen &screen, const std::string &program)
{
    const SettingsFolder settings;
    const Launch launch = Start(program, settings);
    const Shown shown = WatchStart(screen, launch);
    CountRepaints(screen, shown.window, SettleTime);
    screen.RequestClose(shown.window);
    const Ending ending = Reap(launch);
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
    return fs::path(program).filename().string();
}

int Startup(int pairs, const std::string &program, const std::string &floor)
{
    Screen screen;
    // One pair first that is not counted: it fills the page cache and the
    // font caches, which every later run finds filled.
    MeasureStartup(screen, program);
    MeasureStartup(screen, floor);

    std::vector<Run> programRuns, floorRuns;
    std::printf("%-4s %-14s %10s %12s %8s %10s\n", "run", "program", "mapped ms", "painted ms",
                "cpu ms", "peak KiB");
    for (int pair = 1; pair <= pairs; ++pair) {
        for (const std::string *which : {&program, &floor}) {
            const Run run = MeasureStartup(screen, *which);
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
        {"first paint (ms)", &Run::paintedMs, 1.15},
        {"CPU time (ms)", &Run::cpuMs, 0},
        {"peak RSS (KiB)", &Run::peakKiB, 1.15},
    };
    std::printf("\nmedians of %d pairs   %14s %10s %8s\n", pairs, NameOf(program).c_str(),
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
    return 0;
}

// What the kernel has counted for all threads of a process so far.
struct Usage
{
    long long ticks = 0; // user and system time, in clock ticks
    long long runNs = 0; // time on a CPU, in nanoseconds
    long long wakeups = 0; // context switches, voluntary or not
    int threads = 0;
};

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

Usage UsageOf(pid_t pid)
{
    Usage usage;
    const fs::path process = fs::path("/proc") / std::to_string(pid);
    // Fields 14 and 15 of stat, counted after the command name's closing
    // parenthesis, which may itself hold blanks.
    const std::string stat = FileText(process / "stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number >= 14)
            usage.ticks += std::stoll(field);
    }
    for (const auto &task : fs::directory_iterator(process / "task")) {
        ++usage.threads;
        usage.runNs += std::stoll(FileText(task.path() / "schedstat"));
        const std::string status = FileText(task.path() / "status");
        usage.wakeups += FieldAfter(status, "\nvoluntary_ctxt_switches:")
                         + FieldAfter(status, "\nnonvoluntary_ctxt_switches:");
    }
    return usage;
}

struct Stillness
{
    Usage used;
    int repaints;
};

Stillness MeasureIdle(Screen &screen, const std::string &program, int seconds)
{
    const SettingsFolder settings;
    const Launch launch = Start(program, settings);
    const Shown shown = WatchStart(screen, launch);
    // Start-up is over once the first frame is out and the events that the
    // window manager sends after mapping have been handled.
    CountRepaints(screen, shown.window, 1s);

    const Usage before = UsageOf(launch.pid);
    const int repaints = CountRepaints(screen, shown.window, std::chrono::seconds(seconds));
    const Usage after = UsageOf(launch.pid);
    screen.RequestClose(shown.window);
    Reap(launch);
    return {{after.ticks - before.ticks, after.runNs - before.runNs, after.wakeups - before.wakeups,
             after.threads},
            repaints};
}

int Idle(int seconds, const std::vector<std::string> &programs)
{
    Screen screen;
    std::vector<Stillness> results;
    for (const std::string &program : programs)
        results.push_back(MeasureIdle(screen, program, seconds));

    std::printf("%d s without input, from 1 s after the first paint on\n%-28s", seconds, "");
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
                 "       %s idle SECONDS PROGRAM [FLOOR]\n",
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
        if (mode == "idle" && argc >= 4 && std::atoi(argv[2]) > 0)
            return Idle(std::atoi(argv[2]), std::vector<std::string>(argv + 3, argv + argc));
        return PrintUsage(argv[0]);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "launch_probe: %s\n", error.what());
        return 1;
    }
}
