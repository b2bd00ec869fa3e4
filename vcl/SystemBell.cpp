// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/SystemBell.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
#include <QtGui/qguiapplication_platform.h>
#else
// Before Qt 6.9 no public interface names a window's surface: Qt's platform hands it out, with the
// connection, through its native interface, declared in one of Qt's private headers (vcl/CMakeLists.txt asks
// for them).
#include <qpa/qplatformnativeinterface.h>
#endif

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

// Qt's connection to the compositor, where its Wayland platform runs; null elsewhere.
wl_display *QtConnection()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    auto *const wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    return wayland ? wayland->display() : nullptr;
#else
    QPlatformNativeInterface *const native = QGuiApplication::platformNativeInterface();
    return static_cast<wl_display *>(
        native ? native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")) : nullptr);
#endif
}

// The bell of the compositor Qt's Wayland platform is connected to, asked for at the first beep. Never
// destroyed: Qt closes its connection when the application ends, and a bell destroyed after that would write
// to a closed one.
const TSystemBell *QtSystemBell()
{
    static const TSystemBell *const bell = TSystemBell::Offered(QtConnection()).release();
    return bell;
}

// The window's surface on Qt's connection; null while the window has none (before it is first shown).
wl_surface *SurfaceOf(const QWidget &window)
{
    QWindow *const handle = window.window()->windowHandle();
    if (!handle)
        return nullptr;
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    // From Qt 6.9 on, a window's id on the Wayland platform is its surface's address, as an integer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the pointer Qt gives
    return reinterpret_cast<wl_surface *>(handle->winId());
#else
    QPlatformNativeInterface *const native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_surface *>(
                        native->nativeResourceForWindow(QByteArrayLiteral("surface"), handle))
                  : nullptr;
#endif
}
} // namespace

const wl_interface TSystemBell::Interface = {"xdg_system_bell_v1", 1, 2, Requests, 0, nullptr};

std::unique_ptr<TSystemBell> TSystemBell::Offered(wl_display *connection)
{
    if (!connection)
        return nullptr;
    wl_event_queue *const queue = wl_display_create_queue(connection);
    // The registry is asked for through a stand-in for the connection that sends its events to the queue.
    auto *const display = static_cast<wl_display *>(wl_proxy_create_wrapper(connection));
    if (!queue || !display) {
        if (display)
            wl_proxy_wrapper_destroy(display);
        if (queue)
            wl_event_queue_destroy(queue);
        return nullptr;
    }
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(display), queue);
    wl_registry *const registry = wl_display_get_registry(display);
    wl_proxy_wrapper_destroy(display);
    std::optional<std::uint32_t> name;
    wl_proxy *bell = nullptr;
    if (registry && wl_registry_add_listener(registry, &BellSearch, &name) == 0 &&
        wl_display_roundtrip_queue(connection, queue) >= 0 && name)
        // Made on the registry's queue.
        bell = static_cast<wl_proxy *>(wl_registry_bind(registry, *name, &Interface, 1));
    if (registry)
        wl_registry_destroy(registry);
    if (!bell) {
        wl_event_queue_destroy(queue);
        return nullptr;
    }
    return std::unique_ptr<TSystemBell>(new TSystemBell(connection, queue, bell));
}

TSystemBell::TSystemBell(wl_display *connection, wl_event_queue *queue, wl_proxy *bell)
    : FConnection(connection), FQueue(queue), FBell(bell)
{}

TSystemBell::~TSystemBell()
{
    wl_proxy_marshal_flags(FBell, RequestDestroy, nullptr, wl_proxy_get_version(FBell),
                           WL_MARSHAL_FLAG_DESTROY);
    wl_display_flush(FConnection);
    wl_event_queue_destroy(FQueue);
}

bool TSystemBell::Ring(wl_surface *surface) const
{
    wl_proxy_marshal_flags(FBell, RequestRing, nullptr, wl_proxy_get_version(FBell), 0, surface);
    // A compositor that is slow to read takes the ring with its next read, or with the owner's next flush.
    // The bell's queue is never read: the compositor sends the bell no events.
    return wl_display_flush(FConnection) >= 0 || errno == EAGAIN;
}

bool RingSystemBell(const QWidget &window)
{
    const TSystemBell *const bell = QtSystemBell();
    return bell && bell->Ring(SurfaceOf(window));
}

} // namespace vcl
