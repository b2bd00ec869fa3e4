// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/SystemBell.h"

#include <QTest>

#include <wayland-client.h>
#include <wayland-server.h>

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace {
// A Wayland compositor in the test's own process, on a thread of its own, that offers its system bell or not
// and counts the rings it is sent. Its one client is the connection it hands out.
class TCompositor
{
public:
    explicit TCompositor(bool offersBell)
    {
        int ends[2] = {-1, -1};
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0) {
            wl_client_create(FServer, ends[0]);
            FClient = wl_display_connect_to_fd(ends[1]);
        }
        if (offersBell)
            wl_global_create(FServer, &vcl::TSystemBell::Interface, 1, this, Bind);
        FThread = std::thread([this] {
            while (!FStopping) {
                wl_display_flush_clients(FServer);
                wl_event_loop_dispatch(wl_display_get_event_loop(FServer), -1);
            }
        });
    }
    ~TCompositor() { Stop(); }
    TCompositor(const TCompositor &) = delete;
    TCompositor &operator=(const TCompositor &) = delete;

    // The client's end; whoever takes it closes it.
    wl_display *Client() const { return FClient; }
    int Rings() const
    {
        const std::lock_guard lock(FMutex);
        return FRings;
    }
    int RingsForASurface() const
    {
        const std::lock_guard lock(FMutex);
        return FRingsForASurface;
    }
    // Whether the compositor has read that many rings, waiting for them as long as a loaded machine may need.
    bool Heard(int rings) const
    {
        std::unique_lock lock(FMutex);
        return FRung.wait_for(lock, std::chrono::seconds(30), [&] { return FRings >= rings; });
    }

    // The compositor ends, as one that quits or crashes does: it reads no more and closes its end.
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
    static void Bind(wl_client *client, void *self, std::uint32_t version, std::uint32_t id);
    static void Ring(wl_client *, wl_resource *bell, const wl_resource *surface);

    wl_display *const FServer = wl_display_create();
    wl_display *FClient = nullptr;
    mutable std::mutex FMutex;
    mutable std::condition_variable FRung;
    int FRings = 0;
    int FRingsForASurface = 0;
    std::atomic<bool> FStopping = false;
    std::thread FThread;
};

// The bell's requests in the protocol's order, as the server library calls them.
struct TBellRequests
{
    void (*Destroy)(wl_client *, wl_resource *);
    void (*Ring)(wl_client *, wl_resource *, const wl_resource *);
};

void TCompositor::Ring(wl_client *, wl_resource *bell, const wl_resource *surface)
{
    auto *const self = static_cast<TCompositor *>(wl_resource_get_user_data(bell));
    {
        const std::lock_guard lock(self->FMutex);
        ++self->FRings;
        if (surface)
            ++self->FRingsForASurface;
    }
    self->FRung.notify_all();
}

void TCompositor::Bind(wl_client *client, void *self, std::uint32_t version, std::uint32_t id)
{
    static const TBellRequests requests = {[](wl_client *, wl_resource *bell) { wl_resource_destroy(bell); },
                                           &TCompositor::Ring};
    wl_resource *const bell = wl_resource_create(client, &vcl::TSystemBell::Interface, int(version), id);
    wl_resource_set_implementation(bell, &requests, self, nullptr);
}
} // namespace

// The system bell is rung where the compositor offers it, and only there: elsewhere the sound theme's bell
// takes its place.
class TestSystemBell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offeredRingsOncePerRing();
    void notOffered();
    void compositorGone();
};

void TestSystemBell::offeredRingsOncePerRing()
{
    TCompositor compositor(true);
    QVERIFY(compositor.Client());
    const auto bell = vcl::TSystemBell::Offered(compositor.Client());
    QVERIFY(bell);
    for (int ring = 1; ring <= 3; ++ring) {
        QVERIFY(bell->Ring());
        // Sent by the ring itself: nothing else flushes the connection in a program.
        QVERIFY(compositor.Heard(ring));
    }
    // One ring each, none on its way: the compositor has read every request sent before it answers a round
    // trip.
    QVERIFY(wl_display_roundtrip(compositor.Client()) >= 0);
    QCOMPARE(compositor.Rings(), 3);
    QCOMPARE(compositor.RingsForASurface(), 0);
}

void TestSystemBell::notOffered()
{
    TCompositor compositor(false);
    QVERIFY(compositor.Client());
    QVERIFY(!vcl::TSystemBell::Offered(compositor.Client()));
    QVERIFY(!vcl::TSystemBell::Offered(nullptr));
    QCOMPARE(compositor.Rings(), 0);
}

void TestSystemBell::compositorGone()
{
    TCompositor compositor(true);
    const auto bell = vcl::TSystemBell::Offered(compositor.Client());
    QVERIFY(bell);
    compositor.Stop();
    QVERIFY(!bell->Ring());
}

QTEST_APPLESS_MAIN(TestSystemBell)
#include "tst_systembell.moc"
