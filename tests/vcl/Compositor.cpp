// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "Compositor.h"

#include "vcl/SystemBell.h"

#include "xdg-shell-server-protocol.h"
#include <wayland-client.h>
#include <wayland-server.h>

#include <sys/socket.h>

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {
// A client's surface: a window, which shows what is committed at once. The buffer a commit brings goes back
// to the client then, and the frame callbacks asked for before it are answered. Its desktop-shell roles,
// where it has them, are those of a window of the desktop, which keeps its title.
struct TSurface
{
    // The buffer attached since the last commit, watched in case the client destroys it first.
    struct TBufferWatch
    {
        wl_listener listener{};
        TSurface *surface = nullptr;
    };
    wl_resource *buffer = nullptr;
    TBufferWatch watch;
    std::vector<wl_resource *> frames;
    // The surface's xdg_surface and xdg_toplevel, while it has them.
    wl_resource *shell = nullptr;
    wl_resource *toplevel = nullptr;
    bool configured = false;
    std::string title;
};

TSurface *SurfaceOf(wl_resource *resource)
{
    return static_cast<TSurface *>(wl_resource_get_user_data(resource));
}

void ForgetBuffer(TSurface &surface)
{
    if (!surface.buffer)
        return;
    wl_list_remove(&surface.watch.listener.link);
    surface.buffer = nullptr;
}

void Attach(TSurface &surface, wl_resource *buffer)
{
    ForgetBuffer(surface);
    if (!buffer)
        return;
    surface.buffer = buffer;
    surface.watch.surface = &surface;
    // The listener is the watch's first member: the notification's listener is the watch.
    surface.watch.listener.notify = [](wl_listener *listener, void *) {
        ForgetBuffer(*reinterpret_cast<TSurface::TBufferWatch *>(listener)->surface);
    };
    wl_resource_add_destroy_listener(buffer, &surface.watch.listener);
}

// A desktop-shell window gets its first configure at its first commit, as the protocol has it: its size left
// to the client and no state. Qt shows the window once it has acknowledged it.
void Commit(wl_resource *resource)
{
    TSurface &surface = *SurfaceOf(resource);
    if (surface.buffer) {
        wl_buffer_send_release(surface.buffer);
        ForgetBuffer(surface);
    }
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    for (wl_resource *frame : surface.frames) {
        wl_callback_send_done(frame, static_cast<std::uint32_t>(now.count()));
        wl_resource_destroy(frame);
    }
    surface.frames.clear();
    if (surface.toplevel && surface.shell && !surface.configured) {
        surface.configured = true;
        wl_array states{};
        wl_array_init(&states);
        xdg_toplevel_send_configure(surface.toplevel, 0, 0, &states);
        wl_array_release(&states);
        xdg_surface_send_configure(
            surface.shell, wl_display_next_serial(wl_client_get_display(wl_resource_get_client(resource))));
    }
}

// The requests of each kind of object, told apart by name; those a shown window does not depend on are read
// and left alone. An object argument is the resource it names.
wl_resource *ResourceOf(const wl_argument &argument)
{
    return reinterpret_cast<wl_resource *>(argument.o);
}

int SurfaceRequest(const void *, void *target, std::uint32_t, const wl_message *message,
                   wl_argument *arguments)
{
    auto *const resource = static_cast<wl_resource *>(target);
    const std::string_view request = message->name;
    if (request == "destroy") {
        wl_resource_destroy(resource);
    } else if (request == "attach") {
        Attach(*SurfaceOf(resource), ResourceOf(arguments[0]));
    } else if (request == "frame") {
        SurfaceOf(resource)->frames.push_back(
            wl_resource_create(wl_resource_get_client(resource), &wl_callback_interface, 1, arguments[0].n));
    } else if (request == "commit") {
        Commit(resource);
    }
    return 0;
}

// A surface may go before its roles, as a client's objects do in any order when its connection ends: the
// roles forget it.
void SurfaceGone(wl_resource *resource)
{
    TSurface *const surface = SurfaceOf(resource);
    ForgetBuffer(*surface);
    for (wl_resource *role : {surface->shell, surface->toplevel})
        if (role)
            wl_resource_set_user_data(role, nullptr);
    delete surface;
}

int RegionRequest(const void *, void *target, std::uint32_t, const wl_message *message, wl_argument *)
{
    if (std::string_view(message->name) == "destroy")
        wl_resource_destroy(static_cast<wl_resource *>(target));
    return 0;
}

int CompositorRequest(const void *, void *target, std::uint32_t, const wl_message *message,
                      wl_argument *arguments)
{
    auto *const compositor = static_cast<wl_resource *>(target);
    wl_client *const client = wl_resource_get_client(compositor);
    const std::string_view request = message->name;
    if (request == "create_surface") {
        wl_resource *const surface = wl_resource_create(client, &wl_surface_interface,
                                                        wl_resource_get_version(compositor), arguments[0].n);
        wl_resource_set_dispatcher(surface, SurfaceRequest, nullptr, new TSurface, SurfaceGone);
    } else if (request == "create_region") {
        wl_resource *const region = wl_resource_create(client, &wl_region_interface, 1, arguments[0].n);
        wl_resource_set_dispatcher(region, RegionRequest, nullptr, nullptr, nullptr);
    }
    return 0;
}

void BindCompositor(wl_client *client, void *, std::uint32_t version, std::uint32_t id)
{
    wl_resource *const compositor = wl_resource_create(client, &wl_compositor_interface, int(version), id);
    wl_resource_set_dispatcher(compositor, CompositorRequest, nullptr, nullptr, nullptr);
}

// The desktop shell's roles of a surface: the surface is their user data, until it is gone.
void ToplevelGone(wl_resource *toplevel)
{
    if (TSurface *const surface = SurfaceOf(toplevel))
        surface->toplevel = nullptr;
}

void ShellSurfaceGone(wl_resource *shell)
{
    if (TSurface *const surface = SurfaceOf(shell))
        surface->shell = nullptr;
}

int ToplevelRequest(const void *, void *target, std::uint32_t, const wl_message *message,
                    wl_argument *arguments)
{
    auto *const toplevel = static_cast<wl_resource *>(target);
    const std::string_view request = message->name;
    if (request == "destroy")
        wl_resource_destroy(toplevel);
    else if (request == "set_title" && SurfaceOf(toplevel))
        SurfaceOf(toplevel)->title = arguments[0].s;
    return 0;
}

int ShellSurfaceRequest(const void *, void *target, std::uint32_t, const wl_message *message,
                        wl_argument *arguments)
{
    auto *const shell = static_cast<wl_resource *>(target);
    const std::string_view request = message->name;
    if (request == "destroy") {
        wl_resource_destroy(shell);
    } else if (request == "get_toplevel" && SurfaceOf(shell)) {
        wl_resource *const toplevel =
            wl_resource_create(wl_resource_get_client(shell), &xdg_toplevel_interface,
                               wl_resource_get_version(shell), arguments[0].n);
        wl_resource_set_dispatcher(toplevel, ToplevelRequest, nullptr, SurfaceOf(shell), ToplevelGone);
        SurfaceOf(shell)->toplevel = toplevel;
    }
    return 0;
}

int ShellRequest(const void *, void *target, std::uint32_t, const wl_message *message, wl_argument *arguments)
{
    auto *const shell = static_cast<wl_resource *>(target);
    const std::string_view request = message->name;
    if (request == "destroy") {
        wl_resource_destroy(shell);
    } else if (request == "get_xdg_surface") {
        TSurface *const surface = SurfaceOf(ResourceOf(arguments[1]));
        wl_resource *const role = wl_resource_create(wl_resource_get_client(shell), &xdg_surface_interface,
                                                     wl_resource_get_version(shell), arguments[0].n);
        wl_resource_set_dispatcher(role, ShellSurfaceRequest, nullptr, surface, ShellSurfaceGone);
        surface->shell = role;
    }
    return 0;
}

void BindShell(wl_client *client, void *, std::uint32_t version, std::uint32_t id)
{
    wl_resource *const shell = wl_resource_create(client, &xdg_wm_base_interface, int(version), id);
    wl_resource_set_dispatcher(shell, ShellRequest, nullptr, nullptr, nullptr);
}

// One screen of 1024 × 768 pixels at scale 1, told whole at once.
void BindOutput(wl_client *client, void *, std::uint32_t version, std::uint32_t id)
{
    wl_resource *const output = wl_resource_create(client, &wl_output_interface, int(version), id);
    wl_output_send_geometry(output, 0, 0, 271, 203, WL_OUTPUT_SUBPIXEL_UNKNOWN, "Clocks", "Test",
                            WL_OUTPUT_TRANSFORM_NORMAL);
    wl_output_send_mode(output, WL_OUTPUT_MODE_CURRENT | WL_OUTPUT_MODE_PREFERRED, 1024, 768, 60000);
    if (version >= WL_OUTPUT_SCALE_SINCE_VERSION) {
        wl_output_send_scale(output, 1);
        wl_output_send_done(output);
    }
}

// The bell's requests in the protocol's order, as the server library calls them.
struct TBellRequests
{
    void (*Destroy)(wl_client *, wl_resource *);
    void (*Ring)(wl_client *, wl_resource *, wl_resource *);
};

void BindBell(wl_client *client, void *compositor, std::uint32_t version, std::uint32_t id)
{
    static const TBellRequests requests = {
        [](wl_client *, wl_resource *bell) { wl_resource_destroy(bell); },
        [](wl_client *, wl_resource *bell, wl_resource *surface) {
            static_cast<TCompositor *>(wl_resource_get_user_data(bell))->Ring(bell, surface);
        },
    };
    wl_resource *const bell = wl_resource_create(client, &vcl::TSystemBell::Interface, int(version), id);
    wl_resource_set_implementation(bell, &requests, compositor, nullptr);
}
} // namespace

TCompositor::TCompositor(bool offersBell) : FServer(wl_display_create())
{
    wl_global_create(FServer, &wl_compositor_interface, 4, this, BindCompositor);
    if (offersBell)
        wl_global_create(FServer, &vcl::TSystemBell::Interface, 1, this, BindBell);
}

TCompositor::~TCompositor()
{
    Stop();
    for (wl_display *client : FClients)
        wl_display_disconnect(client);
}

TCompositor::TConnection TCompositor::Connect()
{
    TConnection connection;
    int ends[2] = {-1, -1};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0) {
        connection.client = wl_client_create(FServer, ends[0]);
        connection.display = wl_display_connect_to_fd(ends[1]);
        if (connection.display)
            FClients.push_back(connection.display);
    }
    return connection;
}

void TCompositor::OfferDesktop()
{
    wl_display_init_shm(FServer);
    wl_global_create(FServer, &wl_output_interface, 2, this, BindOutput);
    wl_global_create(FServer, &xdg_wm_base_interface, 1, this, BindShell);
}

std::string TCompositor::Listen()
{
    const char *const name = wl_display_add_socket_auto(FServer);
    return name ? name : "";
}

void TCompositor::Start()
{
    FThread = std::thread([this] {
        while (!FStopping) {
            wl_display_flush_clients(FServer);
            wl_event_loop_dispatch(wl_display_get_event_loop(FServer), -1);
        }
    });
}

void TCompositor::Stop()
{
    if (FStopped)
        return;
    FStopped = true;
    if (FThread.joinable()) {
        FStopping = true;
        // Wakes the thread's wait for the next request.
        wl_display_terminate(FServer);
        FThread.join();
    }
    wl_display_destroy_clients(FServer);
    wl_display_destroy(FServer);
}

std::vector<TRing> TCompositor::Rings() const
{
    const std::lock_guard lock(FMutex);
    return FRings;
}

bool TCompositor::Heard(std::size_t rings) const
{
    std::unique_lock lock(FMutex);
    return FRung.wait_for(lock, std::chrono::seconds(30), [&] { return FRings.size() >= rings; });
}

void TCompositor::Ring(wl_resource *bell, wl_resource *surface)
{
    TRing ring;
    ring.ringer = wl_resource_get_client(bell);
    if (surface) {
        ring.owner = wl_resource_get_client(surface);
        ring.surface = wl_resource_get_id(surface);
        ring.title = SurfaceOf(surface)->title;
    }
    {
        const std::lock_guard lock(FMutex);
        FRings.push_back(std::move(ring));
    }
    FRung.notify_all();
}
