// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
// What the real-window tests need of the X server beyond xdotool: the bells it rings and the colours of its
// screen.
//   xprobe bells [desktop]  prints "ready" once listening, then one line "bell WINDOW" per bell the server
//                           rings, with the decimal id of the window it was rung for (0 for none); with
//                           "desktop" it takes the bell over first, as a desktop that plays the bell itself
//                           does: it switches the server's own audible bell off
//   xprobe audible          prints "on" if the server sounds its own bell, "off" if a desktop took it over
//   xprobe pixels X,Y ...   prints the colour of each root-window point as RRGGBB, all from one snapshot
//   xprobe region X Y W H   prints a checksum of the colours of a root-window rectangle, to tell whether two
//                           moments show the same picture there
//   xprobe close WINDOW     asks the window to close, as a window manager's close box does (WM_DELETE_WINDOW)
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool HasXkb(Display *display, int *eventBase)
{
    int errorBase = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (XkbQueryExtension(display, nullptr, eventBase, &errorBase, &major, &minor))
        return true;
    std::fputs("xprobe: the X server has no XKB extension\n", stderr);
    return false;
}

int CountBells(Display *display, bool takeOver)
{
    int eventBase = 0;
    if (!HasXkb(display, &eventBase))
        return 1;
    if (takeOver)
        XkbChangeEnabledControls(display, XkbUseCoreKbd, XkbAudibleBellMask, 0);
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    // The selection is in force once the server has answered a round trip after it.
    XSync(display, False);
    std::puts("ready");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        const auto *const xkb = reinterpret_cast<XkbEvent *>(&event);
        if (event.type == eventBase && xkb->any.xkb_type == XkbBellNotify) {
            std::printf("bell %lu\n", xkb->bell.window);
            std::fflush(stdout);
        }
    }
}

int AudibleBell(Display *display)
{
    int eventBase = 0;
    if (!HasXkb(display, &eventBase))
        return 1;
    XkbDescPtr keyboard = XkbAllocKeyboard();
    const bool read = keyboard && XkbGetControls(display, XkbControlsEnabledMask, keyboard) == Success;
    if (read)
        std::puts((keyboard->ctrls->enabled_ctrls & XkbAudibleBellMask) ? "on" : "off");
    else
        std::fputs("xprobe: cannot read the keyboard's controls\n", stderr);
    if (keyboard)
        XkbFreeKeyboard(keyboard, 0, True);
    return read ? 0 : 1;
}

int ReadPixels(Display *display, int count, char **arguments)
{
    struct Point
    {
        int x, y;
    };
    std::vector<Point> points;
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int i = 0; i < count; ++i) {
        Point p{};
        if (std::sscanf(arguments[i], "%d,%d", &p.x, &p.y) != 2 || p.x < 0 || p.y < 0) {
            std::fprintf(stderr, "xprobe: not a point X,Y: %s\n", arguments[i]);
            return 2;
        }
        points.push_back(p);
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    // One image of the box around all points, so that they all show the same moment of the screen.
    XImage *image = XGetImage(display, DefaultRootWindow(display), left, top, unsigned(right - left + 1),
                              unsigned(bottom - top + 1), AllPlanes, ZPixmap);
    if (!image) {
        std::fputs("xprobe: cannot read the screen\n", stderr);
        return 1;
    }
    const char *separator = "";
    for (const Point p : points) {
        const unsigned long pixel = XGetPixel(image, p.x - left, p.y - top);
        // Xvfb's default 24-bit TrueColor screen: red, green and blue one byte each.
        std::printf("%s%02lX%02lX%02lX", separator, (pixel & image->red_mask) >> 16,
                    (pixel & image->green_mask) >> 8, pixel & image->blue_mask);
        separator = " ";
    }
    std::putchar('\n');
    XDestroyImage(image);
    return 0;
}

int HashRegion(Display *display, char **arguments)
{
    int box[4] = {};
    for (int i = 0; i < 4; ++i)
        if (std::sscanf(arguments[i], "%d", &box[i]) != 1 || box[i] < 0 || (i >= 2 && box[i] == 0)) {
            std::fprintf(stderr, "xprobe: not a rectangle: %s %s %s %s\n", arguments[0], arguments[1],
                         arguments[2], arguments[3]);
            return 2;
        }
    XImage *image = XGetImage(display, DefaultRootWindow(display), box[0], box[1], unsigned(box[2]),
                              unsigned(box[3]), AllPlanes, ZPixmap);
    if (!image) {
        std::fputs("xprobe: cannot read the screen\n", stderr);
        return 1;
    }
    // FNV-1a over the pixel values, row by row.
    unsigned long long hash = 14695981039346656037ull;
    for (int y = 0; y < box[3]; ++y)
        for (int x = 0; x < box[2]; ++x) {
            unsigned long pixel = XGetPixel(image, x, y);
            for (int byte = 0; byte < 3; ++byte, pixel >>= 8)
                hash = (hash ^ (pixel & 0xFF)) * 1099511628211ull;
        }
    std::printf("%016llx\n", hash);
    XDestroyImage(image);
    return 0;
}

int CloseWindow(Display *display, const char *argument)
{
    char *end = nullptr;
    const Window window = std::strtoul(argument, &end, 0);
    if (!end || *end != '\0' || window == 0) {
        std::fprintf(stderr, "xprobe: not a window id: %s\n", argument);
        return 2;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const bool bells = (argc == 2 || (argc == 3 && std::strcmp(argv[2], "desktop") == 0)) &&
                       std::strcmp(argv[1], "bells") == 0;
    const bool audible = argc == 2 && std::strcmp(argv[1], "audible") == 0;
    const bool pixels = argc > 2 && std::strcmp(argv[1], "pixels") == 0;
    const bool region = argc == 6 && std::strcmp(argv[1], "region") == 0;
    const bool close = argc == 3 && std::strcmp(argv[1], "close") == 0;
    if (!bells && !audible && !pixels && !region && !close) {
        std::fputs(
            "usage: xprobe bells [desktop] | xprobe audible | xprobe pixels X,Y... | xprobe region X Y W H | "
            "xprobe close WINDOW\n",
            stderr);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("xprobe: cannot open the display\n", stderr);
        return 1;
    }
    const int status = bells     ? CountBells(display, argc == 3)
                       : audible ? AudibleBell(display)
                       : pixels  ? ReadPixels(display, argc - 2, argv + 2)
                       : region  ? HashRegion(display, argv + 2)
                                 : CloseWindow(display, argv[2]);
    XCloseDisplay(display);
    return status;
}
