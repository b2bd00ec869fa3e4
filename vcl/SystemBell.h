// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

class QWidget;
struct wl_display;
struct wl_event_queue;
struct wl_interface;
struct wl_proxy;
struct wl_surface;

namespace vcl {

// A Wayland compositor's system bell (the protocol xdg_system_bell_v1), which the compositor plays as its
// user set it: a sound, or a flash. Only a compositor that offers the protocol has one.
class TSystemBell
{
public:
    // The protocol's interface, as a compositor offers it.
    static const wl_interface Interface;

    // Asks the compositor on the connection whether it offers its system bell: the bell, bound, or null where
    // it offers none (or the connection is null or fails). The bell lives on an event queue of its own, so
    // that asking reads the connection but dispatches none of its owner's events, and its owner's reading
    // dispatches nothing of the bell's. The connection stays its owner's and must outlive the bell.
    static std::unique_ptr<TSystemBell> Offered(wl_display *connection);

    ~TSystemBell();
    TSystemBell(const TSystemBell &) = delete;
    TSystemBell &operator=(const TSystemBell &) = delete;

    // Rings the bell for the surface, a window of the same connection (null: for no particular window), sent
    // at once without waiting for the compositor; false where the compositor can no longer be reached.
    [[nodiscard]] bool Ring(wl_surface *surface) const;

private:
    TSystemBell(wl_display *connection, wl_event_queue *queue, wl_proxy *bell);

    wl_display *const FConnection;
    wl_event_queue *const FQueue;
    wl_proxy *const FBell;
};

// On Qt's Wayland platform, rings the system bell of the compositor Qt is connected to, on Qt's own
// connection and for the surface of the window: a compositor may play a ring for no window only for the
// program whose window is active. False where the compositor offers no bell: the sound theme's bell has to
// sound instead.
bool RingSystemBell(const QWidget &window);

} // namespace vcl
