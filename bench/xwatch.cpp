// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
// xwatch: starts one X client and measures it from outside, as the X server and the kernel see it.
//
//   xwatch [--warmup S] [--seconds N] [--server-pid P] [--after-map CMD] [--trace FILE] [--no-damage]
//          [--changed] -- PROGRAM [ARG...]
//
// It watches the root window for the client's first top-level window, follows every drawing into that window
// through the DAMAGE extension (raw rectangles: one event per drawing request, so the areas add up to the
// pixels the client sent), and reads the client's and the X server's counters from /proc. DAMAGE costs the X
// server a little for every drawing request, and xclock makes many: with --no-damage nothing is followed, so
// the CPU time is the client's and its server's alone, and the warm-up counts from the window's mapping. With
// --changed every drawn rectangle is read back from the window (GetImage) and compared with what it showed
// before, so that the pixels that changed are counted beside those sent. CMD runs through
// the shell once the window is mapped, with the window's id in WINDOW (to press a start button, say).
// After the warm-up it measures for N seconds, prints key=value lines and ends the client. With --trace, FILE
// is a protocol trace that grows while the client runs (PROGRAM is then the tracing proxy); its sizes at the
// start and the end of the measurement mark the part of it that the measurement covers.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Time on a CPU of all live threads of a process, in nanoseconds (the scheduler's own account, finer than the
// clock ticks of /proc/PID/stat).
long long CpuNanoseconds(pid_t pid)
{
    long long sum = 0;
    std::error_code error;
    for (const auto &task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long onCpu = 0;
        if (schedstat >> onCpu)
            sum += onCpu;
    }
    return sum;
}

// Clock ticks a process has spent in user space and in the kernel (all its threads, /proc/PID/stat fields
// 14 and 15): coarse, but the only split of the two that needs no performance counters.
std::pair<long long, long long> UserAndKernelTicks(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    // The command name in parentheses may hold spaces: the fields are counted from its closing one.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long long user = 0;
    long long kernel = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14)
            user = std::stoll(field);
        else if (i == 15) {
            kernel = std::stoll(field);
            break;
        }
    }
    return {user, kernel};
}

long long StatusValue(const std::filesystem::path &status, const std::string &key)
{
    std::ifstream in(status);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + ":", 0) == 0)
            return std::stoll(line.substr(key.size() + 1));
    return 0;
}

// Context switches of all live threads: each is one time a thread went to sleep or was put aside.
long long ContextSwitches(pid_t pid)
{
    long long sum = 0;
    std::error_code error;
    for (const auto &task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        const auto status = task.path() / "status";
        sum += StatusValue(status, "voluntary_ctxt_switches") +
               StatusValue(status, "nonvoluntary_ctxt_switches");
    }
    return sum;
}

struct Options
{
    double warmup = 5;
    double seconds = 0;
    pid_t serverPid = 0;
    std::string afterMap;
    std::string trace;
    bool damage = true;
    bool changed = false;
    std::vector<char *> program;
};

[[noreturn]] void Usage()
{
    std::cerr << "usage: xwatch [--warmup S] [--seconds N] [--server-pid P] [--after-map CMD] [--trace FILE] "
                 "[--no-damage] [--changed] -- PROGRAM [ARG...]\n";
    std::exit(2);
}

Options ParseOptions(int argc, char **argv)
{
    Options options;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--")
            break;
        if (arg == "--no-damage") {
            options.damage = false;
            continue;
        }
        if (arg == "--changed") {
            options.changed = true;
            continue;
        }
        if (i + 1 >= argc)
            Usage();
        if (arg == "--warmup")
            options.warmup = std::stod(argv[++i]);
        else if (arg == "--seconds")
            options.seconds = std::stod(argv[++i]);
        else if (arg == "--server-pid")
            options.serverPid = std::stoi(argv[++i]);
        else if (arg == "--after-map")
            options.afterMap = argv[++i];
        else if (arg == "--trace")
            options.trace = argv[++i];
        else
            Usage();
    }
    for (++i; i < argc; ++i)
        options.program.push_back(argv[i]);
    if (options.program.empty())
        Usage();
    options.program.push_back(nullptr);
    return options;
}

struct Measure
{
    long long programNs = 0;
    long long serverNs = 0;
    std::pair<long long, long long> programTicks;
    std::pair<long long, long long> serverTicks;
    long long switches = 0;
    long long traceBytes = 0;
};

long long FileSize(const std::string &path)
{
    std::error_code error;
    const auto size = path.empty() ? 0 : std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<long long>(size);
}

// The pixels of a rectangle of the window, 32 bits each (a 24-bit visual), or none if it cannot be read.
std::vector<uint32_t> Pixels(xcb_connection_t *connection, xcb_window_t window, int x, int y, int width,
                             int height)
{
    std::vector<uint32_t> pixels;
    auto *image =
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                          static_cast<int16_t>(x), static_cast<int16_t>(y),
                                          static_cast<uint16_t>(width), static_cast<uint16_t>(height), ~0U),
                            nullptr);
    if (!image)
        return pixels;
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (static_cast<std::size_t>(xcb_get_image_data_length(image)) == count * 4) {
        const auto *data = reinterpret_cast<const uint32_t *>(xcb_get_image_data(image));
        pixels.assign(data, data + count);
    }
    free(image);
    return pixels;
}

Measure Sample(pid_t program, pid_t server, const std::string &trace)
{
    return {
        CpuNanoseconds(program),     server ? CpuNanoseconds(server) : 0,
        UserAndKernelTicks(program), server ? UserAndKernelTicks(server) : std::pair<long long, long long>{},
        ContextSwitches(program),    FileSize(trace)};
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = ParseOptions(argc, argv);

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::cerr << "xwatch: cannot open the display\n";
        return 1;
    }
    const xcb_query_extension_reply_t *damageExtension = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damageExtension || !damageExtension->present) {
        std::cerr << "xwatch: the X server has no DAMAGE extension\n";
        return 1;
    }
    free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(options.program[0], options.program.data());
        std::perror("xwatch: exec");
        _exit(127);
    }

    // Every new top-level window gets a damage record at once, before the client can draw into it; the first
    // one mapped is the client's main window.
    std::set<xcb_window_t> created;
    xcb_window_t window = XCB_NONE;
    int width = 0;
    int height = 0;
    std::optional<double> mapMs;
    std::optional<double> frameMs;
    std::optional<Clock::time_point> measureStart;
    Measure before;
    long long damageEvents = 0;
    long long damagePixels = 0;
    std::set<long long> damagedSeconds;
    int boxLeft = 1 << 30, boxTop = 1 << 30, boxRight = -1, boxBottom = -1;
    // What the window showed, as last read back, for --changed.
    std::vector<uint32_t> shown;
    long long changedPixels = 0;
    const auto CountChanged = [&](int x, int y, int w, int h) {
        if (shown.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
            return 0LL;
        x = std::max(x, 0);
        y = std::max(y, 0);
        w = std::min(w, width - x);
        h = std::min(h, height - y);
        if (w <= 0 || h <= 0)
            return 0LL;
        const std::vector<uint32_t> now = Pixels(connection, window, x, y, w, h);
        if (now.empty())
            return 0LL;
        long long count = 0;
        for (int row = 0; row < h; ++row)
            for (int column = 0; column < w; ++column) {
                uint32_t &old = shown[static_cast<std::size_t>(y + row) * static_cast<std::size_t>(width) +
                                      static_cast<std::size_t>(x + column)];
                const uint32_t pixel = now[static_cast<std::size_t>(row) * static_cast<std::size_t>(w) +
                                           static_cast<std::size_t>(column)];
                count += (old & 0xffffffU) != (pixel & 0xffffffU) ? 1 : 0;
                old = pixel;
            }
        return count;
    };

    const double limitMs = 60000 + (options.warmup + options.seconds) * 1000;
    const int fd = xcb_get_file_descriptor(connection);
    bool done = false;
    while (!done) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *create = reinterpret_cast<xcb_create_notify_event_t *>(event);
                if (!create->override_redirect && options.damage) {
                    xcb_damage_create(connection, xcb_generate_id(connection), create->window,
                                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                    created.insert(create->window);
                }
            } else if (type == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (window == XCB_NONE && (created.count(map->window) || !options.damage)) {
                    window = map->window;
                    mapMs = MillisecondsSince(start);
                    auto *geometry =
                        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
                    if (geometry) {
                        width = geometry->width;
                        height = geometry->height;
                        free(geometry);
                    }
                    if (!options.damage)
                        frameMs = mapMs;
                    if (!options.afterMap.empty()) {
                        setenv("WINDOW", std::to_string(window).c_str(), 1);
                        if (std::system(options.afterMap.c_str()) != 0)
                            std::cerr << "xwatch: the after-map command failed\n";
                    }
                }
            } else if (type == damageExtension->first_event + XCB_DAMAGE_NOTIFY) {
                const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                if (damage->drawable == window) {
                    if (!frameMs)
                        frameMs = MillisecondsSince(start);
                    if (measureStart) {
                        const auto &a = damage->area;
                        ++damageEvents;
                        damagePixels += static_cast<long long>(a.width) * a.height;
                        damagedSeconds.insert(
                            static_cast<long long>(MillisecondsSince(*measureStart) / 1000));
                        boxLeft = std::min<int>(boxLeft, a.x);
                        boxTop = std::min<int>(boxTop, a.y);
                        boxRight = std::max<int>(boxRight, a.x + a.width);
                        boxBottom = std::max<int>(boxBottom, a.y + a.height);
                        if (options.changed)
                            changedPixels += CountChanged(a.x, a.y, a.width, a.height);
                    }
                }
            }
            free(event);
        }
        if (xcb_connection_has_error(connection)) {
            std::cerr << "xwatch: lost the display\n";
            break;
        }
        const double now = MillisecondsSince(start);
        if (frameMs && !measureStart && now >= *frameMs + options.warmup * 1000) {
            if (options.changed)
                shown = Pixels(connection, window, 0, 0, width, height);
            measureStart = Clock::now();
            before = Sample(child, options.serverPid, options.trace);
        }
        if (measureStart && MillisecondsSince(*measureStart) >= options.seconds * 1000)
            done = true;
        if (now > limitMs) {
            std::cerr << "xwatch: no first frame in time\n";
            break;
        }
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, 20);
    }

    std::cout << "pid=" << child << "\n";
    std::cout << "window=" << width << "x" << height << "\n";
    if (mapMs)
        std::cout << "map_ms=" << *mapMs << "\n";
    if (frameMs)
        std::cout << "frame_ms=" << *frameMs << "\n";
    if (done) {
        const double seconds = std::chrono::duration<double>(Clock::now() - *measureStart).count();
        const Measure after = Sample(child, options.serverPid, options.trace);
        std::cout << "seconds=" << seconds << "\n";
        std::cout << "program_cpu_ns=" << after.programNs - before.programNs << "\n";
        std::cout << "server_cpu_ns=" << after.serverNs - before.serverNs << "\n";
        std::cout << "program_user_ticks=" << after.programTicks.first - before.programTicks.first << "\n";
        std::cout << "program_kernel_ticks=" << after.programTicks.second - before.programTicks.second
                  << "\n";
        std::cout << "server_user_ticks=" << after.serverTicks.first - before.serverTicks.first << "\n";
        std::cout << "server_kernel_ticks=" << after.serverTicks.second - before.serverTicks.second << "\n";
        std::cout << "context_switches=" << after.switches - before.switches << "\n";
        if (!options.trace.empty())
            std::cout << "trace_from=" << before.traceBytes << "\ntrace_to=" << after.traceBytes << "\n";
        std::cout << "damage_events=" << damageEvents << "\n";
        std::cout << "damage_pixels=" << damagePixels << "\n";
        if (options.changed)
            std::cout << "changed_pixels=" << changedPixels << "\n";
        std::cout << "damaged_seconds=" << damagedSeconds.size() << "\n";
        if (boxRight >= 0)
            std::cout << "damage_box=" << boxRight - boxLeft << "x" << boxBottom - boxTop << "+" << boxLeft
                      << "+" << boxTop << "\n";
        std::cout << "peak_rss_kb=" << StatusValue("/proc/" + std::to_string(child) + "/status", "VmHWM")
                  << "\n";
    }
    std::cout.flush();
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    xcb_disconnect(connection);
    return done ? 0 : 1;
}
