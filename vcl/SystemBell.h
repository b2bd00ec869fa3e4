// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

struct wl_display;
struct wl_interface;
struct wl_proxy;

namespace vcl {

// A Wayland compositor's system bell (the protocol xdg_system_bell_v1), which the compositor plays as its
// user set it: a sound, or a flash. Only a compositor that offers the protocol has one.
class TSystemBell
{
public:
    // The protocol's interface, as a compositor offers it.
    static const wl_interface Interface;

    // Asks the compositor on the connection, which it takes over, whether it offers its system bell: the
    // bell, bound and keeping the connection, or null, with the connection closed, where it offers none (or
    // the connection is null or fails).
    static std::unique_ptr<TSystemBell> Offered(wl_display *connection);

    ~TSystemBell();
    TSystemBell(const TSystemBell &) = delete;
    TSystemBell &operator=(const TSystemBell &) = delete;

    // Rings the bell for no particular window, sent at once without waiting for the compositor; false where
    // the compositor can no longer be reached.
    [[nodiscard]] bool Ring() const;

private:
    TSystemBell(wl_display *connection, wl_proxy *bell);

    wl_display *const FConnection;
    wl_proxy *const FBell;
};

} // namespace vcl
