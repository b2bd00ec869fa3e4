// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/XBell.h"

#include <QGuiApplication>
#include <QWidget>

#include <X11/XKBlib.h>

namespace vcl {

namespace {
// Whether the X server's bell is heard. A desktop that takes the bell over (GNOME's window managers) switches
// the server's own audible bell off and plays the bell itself; elsewhere the server rings its own bell. Asked
// at every beep, as a window manager may start, end or be replaced while the program runs. Where the server
// cannot be asked (no XKB), no desktop is known to take its bell over.
bool DesktopTakesXBell(Display *display)
{
    XkbDescPtr keyboard = XkbAllocKeyboard();
    if (!keyboard)
        return false;
    const bool audible = XkbGetControls(display, XkbControlsEnabledMask, keyboard) != Success ||
                         (keyboard->ctrls->enabled_ctrls & XkbAudibleBellMask) != 0;
    XkbFreeKeyboard(keyboard, 0, True);
    return !audible;
}
} // namespace

bool RingXBell(const QWidget &window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *const display = x11 ? x11->display() : nullptr;
    if (!display || !DesktopTakesXBell(display))
        return false;
    // The bell at the keyboard's own volume, named after nothing but the window, which the desktop is told of
    // and may flash. Sent at once: Qt reads and writes the server through its own XCB connection and never
    // flushes what Xlib holds.
    const bool rung = XkbBell(display, static_cast<Window>(window.window()->internalWinId()), 0, None) != 0;
    XFlush(display);
    return rung;
}

} // namespace vcl
