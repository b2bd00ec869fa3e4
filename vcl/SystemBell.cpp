// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/SystemBell.h"

#include <wayland-client.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

namespace vcl {

namespace {
// The protocol's description, written here: the wayland-protocols of Debian 12 do not carry it yet. Request
// opcodes are the positions in this table.
constexpr std::uint32_t RequestDestroy = 0;
constexpr std::uint32_t RequestRing = 1;
const wl_interface *RingTypes[] = {&wl_surface_interface};
const wl_message Requests[] = {
    {"destroy", "", nullptr},
    // The surface may be null: the bell for no particular surface.
    {"ring", "?o", RingTypes},
};

// The registry's name of the bell, where the compositor announces one.
const wl_registry_listener BellSearch = {
    [](void *found, wl_registry *, std::uint32_t name, const char *interface, std::uint32_t) {
        if (std::strcmp(interface, TSystemBell::Interface.name) == 0)
            *static_cast<std::optional<std::uint32_t> *>(found) = name;
    },
    [](void *, wl_registry *, std::uint32_t) {},
};
} // namespace

const wl_interface TSystemBell::Interface = {"xdg_system_bell_v1", 1, 2, Requests, 0, nullptr};

std::unique_ptr<TSystemBell> TSystemBell::Offered(wl_display *connection)
{
    if (!connection)
        return nullptr;
    wl_registry *const registry = wl_display_get_registry(connection);
    std::optional<std::uint32_t> name;
    wl_proxy *bell = nullptr;
    if (registry && wl_registry_add_listener(registry, &BellSearch, &name) == 0 &&
        wl_display_roundtrip(connection) >= 0 && name)
        bell = static_cast<wl_proxy *>(wl_registry_bind(registry, *name, &Interface, 1));
    if (registry)
        wl_registry_destroy(registry);
    if (!bell) {
        wl_display_disconnect(connection);
        return nullptr;
    }
    return std::unique_ptr<TSystemBell>(new TSystemBell(connection, bell));
}

TSystemBell::TSystemBell(wl_display *connection, wl_proxy *bell) : FConnection(connection), FBell(bell) {}

TSystemBell::~TSystemBell()
{
    wl_proxy_marshal_flags(FBell, RequestDestroy, nullptr, wl_proxy_get_version(FBell),
                           WL_MARSHAL_FLAG_DESTROY);
    wl_display_flush(FConnection);
    wl_display_disconnect(FConnection);
}

bool TSystemBell::Ring() const
{
    wl_proxy_marshal_flags(FBell, RequestRing, nullptr, wl_proxy_get_version(FBell), 0,
                           static_cast<wl_proxy *>(nullptr));
    // A compositor that is slow to read takes the ring with its next read. The connection is never read: to a
    // client that holds nothing but the bell a compositor sends only the rare news of its globals, and one
    // that gives up on such a client ends the connection, which the failed flush then reports.
    return wl_display_flush(FConnection) >= 0 || errno == EAGAIN;
}

} // namespace vcl
