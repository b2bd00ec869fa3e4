// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct wl_client;
struct wl_display;
struct wl_resource;

// A ring of the system bell as the compositor read it: the client that rang, and the surface it named, with
// the surface's client, id and window title, or none.
struct TRing
{
    wl_client *ringer = nullptr;
    wl_client *owner = nullptr;
    std::uint32_t surface = 0;
    std::string title;
};

// A Wayland compositor in the test's own process, serving its clients on a thread of its own. Its surfaces
// are windows that take buffers and frame callbacks and may carry a title, its system bell (where it offers
// one) records each ring. Clients, sockets and further globals are set up before Start: the server library's
// objects belong to one thread at a time.
class TCompositor
{
public:
    explicit TCompositor(bool offersBell);
    ~TCompositor();
    TCompositor(const TCompositor &) = delete;
    TCompositor &operator=(const TCompositor &) = delete;

    // A client of the compositor on a connection of its own, closed with the compositor: its end and the
    // compositor's.
    struct TConnection
    {
        wl_display *display = nullptr;
        wl_client *client = nullptr;
    };
    TConnection Connect();

    // What Qt's Wayland platform needs to show a window: shared-memory buffers, one output and the desktop
    // shell (xdg-shell), whose windows take their title and are shown at their first commit.
    void OfferDesktop();
    // Listens for clients on a socket in the folder XDG_RUNTIME_DIR names: the socket's name, for
    // WAYLAND_DISPLAY, or empty where it cannot.
    std::string Listen();

    void Start();
    // The compositor ends, as one that quits or crashes does: it reads no more and closes its ends.
    void Stop();

    std::vector<TRing> Rings() const;
    // Whether the compositor has read that many rings, waiting for them as long as a loaded machine may need.
    bool Heard(std::size_t rings) const;

    // The server side's calls; the compositor's own use.
    void Ring(wl_resource *bell, wl_resource *surface);

private:
    wl_display *const FServer;
    std::vector<wl_display *> FClients;
    mutable std::mutex FMutex;
    mutable std::condition_variable FRung;
    std::vector<TRing> FRings;
    std::atomic<bool> FStopping = false;
    bool FStopped = false;
    std::thread FThread;
};
