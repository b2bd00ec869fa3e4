// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "Compositor.h"
#include "vcl/SystemBell.h"

#include <QTest>

#include <wayland-client.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {
// Which rings a compositor plays. KWin plays a ring that names a surface for that window, and a ring that
// names none only while the active window belongs to the client that rang; mutter plays every ring.
enum class TPolicy : std::uint8_t { KWin, Mutter };

// The compositor's clients: the program, another program, and a second connection of the program's that
// holds no window.
enum class TClient : std::uint8_t { Program, Other, Second };
using enum TClient;

// Whether a compositor under the policy plays the ring, with a window of the client active.
bool Played(const TRing &ring, TPolicy policy, const wl_client *active)
{
    return ring.owner || policy == TPolicy::Mutter || ring.ringer == active;
}

// The compositor with a connection for each client.
class TClients
{
public:
    explicit TClients(TCompositor &compositor)
    {
        std::ranges::generate(FConnections, [&compositor] { return compositor.Connect(); });
        compositor.Start();
    }
    wl_display *Connection(TClient client) const
    {
        return FConnections.at(static_cast<std::size_t>(client)).display;
    }
    wl_client *ServerSide(TClient client) const
    {
        return FConnections.at(static_cast<std::size_t>(client)).client;
    }

private:
    std::array<TCompositor::TConnection, 3> FConnections;
};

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
    TCompositor compositor(true);
    const TClients clients(compositor);
    const TWindow window(clients.Connection(Program));
    const TWindow otherWindow(clients.Connection(Other));
    QVERIFY(window.Surface() && otherWindow.Surface());
    const TClient ringer = windowlessRing ? Second : Program;
    const auto bell = vcl::TSystemBell::Offered(clients.Connection(ringer));
    QVERIFY(bell);
    QVERIFY(bell->Ring(windowlessRing ? nullptr : window.Surface()));
    // The compositor has read every request sent before it answers a round trip.
    QVERIFY(wl_display_roundtrip(clients.Connection(ringer)) >= 0);
    const std::vector<TRing> rings = compositor.Rings();
    QCOMPARE(rings.size(), 1U);
    QCOMPARE(Played(rings.front(), policy, clients.ServerSide(active)), heard);
    if (!windowlessRing) {
        // For the program's window.
        QCOMPARE(rings.front().owner, clients.ServerSide(Program));
        QCOMPARE(rings.front().surface, wl_proxy_get_id(reinterpret_cast<wl_proxy *>(window.Surface())));
    }
}

void TestSystemBell::ringsOncePerRing()
{
    TCompositor compositor(true);
    const TClients clients(compositor);
    const TWindow window(clients.Connection(Program));
    const auto bell = vcl::TSystemBell::Offered(clients.Connection(Program));
    QVERIFY(bell);
    for (std::size_t ring = 1; ring <= 3; ++ring) {
        QVERIFY(bell->Ring(window.Surface()));
        // Sent by the ring itself: in a program it may be long until the connection's owner flushes.
        QVERIFY(compositor.Heard(ring));
    }
    QVERIFY(wl_display_roundtrip(clients.Connection(Program)) >= 0);
    const std::vector<TRing> rings = compositor.Rings();
    QCOMPARE(rings.size(), 3U);
    QVERIFY(std::all_of(rings.cbegin(), rings.cend(), [&](const TRing &ring) {
        return ring.owner == clients.ServerSide(Program) && Played(ring, TPolicy::KWin, nullptr);
    }));
}

// The bell is asked for on a connection its owner reads and dispatches, as Qt does with its own: events the
// owner has read wait for the owner, not for the bell.
void TestSystemBell::leavesTheOwnersEventsAlone()
{
    TCompositor compositor(true);
    const TClients clients(compositor);
    wl_display *const program = clients.Connection(Program);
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
    TCompositor compositor(false);
    const TClients clients(compositor);
    QVERIFY(clients.Connection(Program));
    QVERIFY(!vcl::TSystemBell::Offered(clients.Connection(Program)));
    QVERIFY(!vcl::TSystemBell::Offered(nullptr));
    // The connection is still the owner's, and works.
    QVERIFY(wl_display_roundtrip(clients.Connection(Program)) >= 0);
    QVERIFY(compositor.Rings().empty());
}

void TestSystemBell::compositorGone()
{
    TCompositor compositor(true);
    const TClients clients(compositor);
    const auto bell = vcl::TSystemBell::Offered(clients.Connection(Program));
    QVERIFY(bell);
    compositor.Stop();
    QVERIFY(!bell->Ring(nullptr));
}

QTEST_APPLESS_MAIN(TestSystemBell)
#include "tst_systembell.moc"
