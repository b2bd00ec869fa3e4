// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/SystemBell.h"

#include <QTest>

#include <wayland-client.h>
#include <wayland-server.h>

#include <sys/socket.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {
// Which rings a compositor plays. KWin plays a ring that names a surface for that window, and a ring that
// names none only while the active window belongs to the client that rang; mutter plays every ring.
enum class TPolicy : std::uint8_t { KWin, Mutter };

// The compositor's clients: the program, another program, and a second connection of the program's that
// holds no window.
enum class TClient : std::uint8_t { Program, Other, Second };
constexpr std::size_t Clients = 3;
using enum TClient;

// A played ring: the client whose surface it named and the surface's id, or null and 0 for none.
struct TPlayed
{
    wl_client *owner = nullptr;
    std::uint32_t surface = 0;
};

// A Wayland compositor in the test's own process, on a thread of its own, that serves a connection for each
// client. It makes surfaces (its windows), offers its system bell or not, and plays rings as its policy says.
class TCompositor
{
public:
    TCompositor(TPolicy policy, bool offersBell) : FPolicy(policy)
    {
        // All clients before the thread starts: the server library's objects belong to one thread at a time.
        for (auto &[server, display] : FClients) {
            int ends[2] = {-1, -1};
            if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0) {
                server = wl_client_create(FServer, ends[0]);
                display = wl_display_connect_to_fd(ends[1]);
            }
        }
        wl_global_create(FServer, &wl_compositor_interface, 1, this, BindCompositor);
        if (offersBell)
            wl_global_create(FServer, &vcl::TSystemBell::Interface, 1, this, BindBell);
        FThread = std::thread([this] {
            while (!FStopping) {
                wl_display_flush_clients(FServer);
                wl_event_loop_dispatch(wl_display_get_event_loop(FServer), -1);
            }
        });
    }
    ~TCompositor()
    {
        Stop();
        for (const auto &client : FClients)
            if (client.display)
                wl_display_disconnect(client.display);
    }
    TCompositor(const TCompositor &) = delete;
    TCompositor &operator=(const TCompositor &) = delete;

    // The client's end of its connection, closed with the compositor.
    wl_display *Connection(TClient client) const
    {
        return FClients.at(static_cast<std::size_t>(client)).display;
    }
    wl_client *ServerSide(TClient client) const
    {
        return FClients.at(static_cast<std::size_t>(client)).server;
    }

    // The active window is now one of the client's.
    void Activate(TClient client)
    {
        const std::lock_guard lock(FMutex);
        FActive = FClients.at(static_cast<std::size_t>(client)).server;
    }
    int Rings() const
    {
        const std::lock_guard lock(FMutex);
        return FRings;
    }
    std::vector<TPlayed> Played() const
    {
        const std::lock_guard lock(FMutex);
        return FPlayed;
    }
    // Whether the compositor has read that many rings, waiting for them as long as a loaded machine may need.
    bool Heard(int rings) const
    {
        std::unique_lock lock(FMutex);
        return FRung.wait_for(lock, std::chrono::seconds(30), [&] { return FRings >= rings; });
    }

    // The compositor ends, as one that quits or crashes does: it reads no more and closes its ends.
    void Stop()
    {
        if (!FThread.joinable())
            return;
        FStopping = true;
        // Wakes the thread's wait for the next request.
        wl_display_terminate(FServer);
        FThread.join();
        wl_display_destroy_clients(FServer);
        wl_display_destroy(FServer);
    }

private:
    struct TConnection
    {
        wl_client *server = nullptr;
        wl_display *display = nullptr;
    };

    static void BindCompositor(wl_client *client, void *self, std::uint32_t version, std::uint32_t id);
    static void BindBell(wl_client *client, void *self, std::uint32_t version, std::uint32_t id);
    static void Ring(const wl_client *client, wl_resource *bell, wl_resource *surface);

    const TPolicy FPolicy;
    wl_display *const FServer = wl_display_create();
    std::array<TConnection, Clients> FClients;
    mutable std::mutex FMutex;
    mutable std::condition_variable FRung;
    wl_client *FActive = nullptr;
    int FRings = 0;
    std::vector<TPlayed> FPlayed;
    std::atomic<bool> FStopping = false;
    std::thread FThread;
};

// The requests of a surface and of the compositor's global, by opcode: a surface is only made and destroyed.
int SurfaceRequest(const void *, void *surface, std::uint32_t opcode, const wl_message *, wl_argument *)
{
    if (opcode == WL_SURFACE_DESTROY)
        wl_resource_destroy(static_cast<wl_resource *>(surface));
    return 0;
}

int CompositorRequest(const void *self, void *compositor, std::uint32_t opcode, const wl_message *,
                      wl_argument *arguments)
{
    auto *const global = static_cast<wl_resource *>(compositor);
    if (opcode == WL_COMPOSITOR_CREATE_SURFACE) {
        wl_resource *const surface = wl_resource_create(wl_resource_get_client(global), &wl_surface_interface,
                                                        wl_resource_get_version(global), arguments[0].n);
        wl_resource_set_dispatcher(surface, SurfaceRequest, self, nullptr, nullptr);
    }
    return 0;
}

void TCompositor::BindCompositor(wl_client *client, void *self, std::uint32_t version, std::uint32_t id)
{
    wl_resource *const compositor = wl_resource_create(client, &wl_compositor_interface, int(version), id);
    wl_resource_set_dispatcher(compositor, CompositorRequest, self, nullptr, nullptr);
}

// The bell's requests in the protocol's order, as the server library calls them.
struct TBellRequests
{
    void (*Destroy)(wl_client *, wl_resource *);
    void (*Ring)(const wl_client *, wl_resource *, wl_resource *);
};

void TCompositor::Ring(const wl_client *client, wl_resource *bell, wl_resource *surface)
{
    auto *const self = static_cast<TCompositor *>(wl_resource_get_user_data(bell));
    {
        const std::lock_guard lock(self->FMutex);
        ++self->FRings;
        if (surface)
            self->FPlayed.push_back({wl_resource_get_client(surface), wl_resource_get_id(surface)});
        else if (self->FPolicy == TPolicy::Mutter || client == self->FActive)
            self->FPlayed.push_back({});
    }
    self->FRung.notify_all();
}

void TCompositor::BindBell(wl_client *client, void *self, std::uint32_t version, std::uint32_t id)
{
    static const TBellRequests requests = {[](wl_client *, wl_resource *bell) { wl_resource_destroy(bell); },
                                           &TCompositor::Ring};
    wl_resource *const bell = wl_resource_create(client, &vcl::TSystemBell::Interface, int(version), id);
    wl_resource_set_implementation(bell, &requests, self, nullptr);
}

// A window of a client: a surface made through the compositor's global, which the compositor knows of before
// it reads any later request of the client.
class TWindow
{
public:
    explicit TWindow(wl_display *connection)
    {
        wl_registry *const registry = wl_display_get_registry(connection);
        static const wl_registry_listener search = {
            [](void *found, wl_registry *globals, std::uint32_t name, const char *interface, std::uint32_t) {
                if (std::strcmp(interface, wl_compositor_interface.name) == 0)
                    *static_cast<wl_compositor **>(found) = static_cast<wl_compositor *>(
                        wl_registry_bind(globals, name, &wl_compositor_interface, 1));
            },
            [](void *, wl_registry *, std::uint32_t) {},
        };
        wl_registry_add_listener(registry, &search, static_cast<void *>(&FCompositor));
        if (wl_display_roundtrip(connection) >= 0 && FCompositor)
            FSurface = wl_compositor_create_surface(FCompositor);
        wl_registry_destroy(registry);
    }
    ~TWindow()
    {
        if (FSurface)
            wl_surface_destroy(FSurface);
        if (FCompositor)
            wl_compositor_destroy(FCompositor);
    }
    TWindow(const TWindow &) = delete;
    TWindow &operator=(const TWindow &) = delete;

    wl_surface *Surface() const { return FSurface; }

private:
    wl_compositor *FCompositor = nullptr;
    wl_surface *FSurface = nullptr;
};
} // namespace

Q_DECLARE_METATYPE(TPolicy)
Q_DECLARE_METATYPE(TClient)

// The system bell is rung where the compositor offers it, and only there: elsewhere the sound theme's bell
// takes its place. It is rung on its owner's connection, which it leaves to its owner, for the window.
class TestSystemBell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void heardUnderPolicy_data();
    void heardUnderPolicy();
    void ringsOncePerRing();
    void leavesTheOwnersEventsAlone();
    void notOffered();
    void compositorGone();
};

void TestSystemBell::heardUnderPolicy_data()
{
    QTest::addColumn<TPolicy>("policy");
    QTest::addColumn<TClient>("active");
    // A ring for no window, from a second connection of the program's that holds no window.
    QTest::addColumn<bool>("windowlessRing");
    QTest::addColumn<bool>("heard");
    QTest::newRow("KWin, the program's window active") << TPolicy::KWin << Program << false << true;
    QTest::newRow("KWin, another program's window active") << TPolicy::KWin << Other << false << true;
    QTest::newRow("mutter, the program's window active") << TPolicy::Mutter << Program << false << true;
    QTest::newRow("mutter, another program's window active") << TPolicy::Mutter << Other << false << true;
    // What the compositor stands in for: KWin drops such a ring, whichever window is active.
    QTest::newRow("KWin, a ring for no window from a connection without one")
        << TPolicy::KWin << Program << true << false;
    QTest::newRow("mutter, a ring for no window from a connection without one")
        << TPolicy::Mutter << Program << true << true;
}

void TestSystemBell::heardUnderPolicy()
{
    QFETCH(TPolicy, policy);
    QFETCH(TClient, active);
    QFETCH(bool, windowlessRing);
    QFETCH(bool, heard);
    TCompositor compositor(policy, true);
    const TWindow window(compositor.Connection(Program));
    const TWindow otherWindow(compositor.Connection(Other));
    QVERIFY(window.Surface() && otherWindow.Surface());
    compositor.Activate(active);
    const TClient ringer = windowlessRing ? Second : Program;
    const auto bell = vcl::TSystemBell::Offered(compositor.Connection(ringer));
    QVERIFY(bell);
    QVERIFY(bell->Ring(windowlessRing ? nullptr : window.Surface()));
    // The compositor has read every request sent before it answers a round trip.
    QVERIFY(wl_display_roundtrip(compositor.Connection(ringer)) >= 0);
    QCOMPARE(compositor.Rings(), 1);
    const std::vector<TPlayed> played = compositor.Played();
    QCOMPARE(played.size(), heard ? 1U : 0U);
    if (heard && !windowlessRing) {
        // For the program's window.
        QCOMPARE(played.front().owner, compositor.ServerSide(Program));
        QCOMPARE(played.front().surface, wl_proxy_get_id(reinterpret_cast<wl_proxy *>(window.Surface())));
    }
}

void TestSystemBell::ringsOncePerRing()
{
    TCompositor compositor(TPolicy::KWin, true);
    const TWindow window(compositor.Connection(Program));
    const auto bell = vcl::TSystemBell::Offered(compositor.Connection(Program));
    QVERIFY(bell);
    for (int ring = 1; ring <= 3; ++ring) {
        QVERIFY(bell->Ring(window.Surface()));
        // Sent by the ring itself: in a program it may be long until the connection's owner flushes.
        QVERIFY(compositor.Heard(ring));
    }
    QVERIFY(wl_display_roundtrip(compositor.Connection(Program)) >= 0);
    QCOMPARE(compositor.Rings(), 3);
    QCOMPARE(compositor.Played().size(), 3U);
}

// The bell is asked for on a connection its owner reads and dispatches, as Qt does with its own: events the
// owner has read wait for the owner, not for the bell.
void TestSystemBell::leavesTheOwnersEventsAlone()
{
    TCompositor compositor(TPolicy::Mutter, true);
    wl_display *const program = compositor.Connection(Program);
    int globals = 0;
    wl_registry *const registry = wl_display_get_registry(program);
    static const wl_registry_listener counting = {
        [](void *count, wl_registry *, std::uint32_t, const char *, std::uint32_t) {
            ++*static_cast<int *>(count);
        },
        [](void *, wl_registry *, std::uint32_t) {},
    };
    wl_registry_add_listener(registry, &counting, &globals);
    // The compositor's news of its globals, read but not dispatched yet.
    wl_event_queue *const aside = wl_display_create_queue(program);
    QVERIFY(wl_display_roundtrip_queue(program, aside) >= 0);
    const auto bell = vcl::TSystemBell::Offered(program);
    QVERIFY(bell);
    QCOMPARE(globals, 0);
    QCOMPARE(wl_display_dispatch_pending(program), 2);
    QCOMPARE(globals, 2);
    wl_registry_destroy(registry);
    wl_event_queue_destroy(aside);
}

void TestSystemBell::notOffered()
{
    TCompositor compositor(TPolicy::Mutter, false);
    QVERIFY(compositor.Connection(Program));
    QVERIFY(!vcl::TSystemBell::Offered(compositor.Connection(Program)));
    QVERIFY(!vcl::TSystemBell::Offered(nullptr));
    // The connection is still the owner's, and works.
    QVERIFY(wl_display_roundtrip(compositor.Connection(Program)) >= 0);
    QCOMPARE(compositor.Rings(), 0);
}

void TestSystemBell::compositorGone()
{
    TCompositor compositor(TPolicy::Mutter, true);
    const auto bell = vcl::TSystemBell::Offered(compositor.Connection(Program));
    QVERIFY(bell);
    compositor.Stop();
    QVERIFY(!bell->Ring(nullptr));
}

QTEST_APPLESS_MAIN(TestSystemBell)
#include "tst_systembell.moc"
