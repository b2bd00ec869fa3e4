// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QTimer>

#include <functional>

namespace vcl {

// A message-loop timer: while enabled it raises OnTimer about once per interval on the user-interface thread,
// between other events. Freeing it stops all further events.
class TTimer
{
public:
    using TNotifyEvent = std::function<void(TTimer *sender)>;

    TTimer();
    ~TTimer();
    TTimer(const TTimer &) = delete;
    TTimer &operator=(const TTimer &) = delete;

    int interval() const { return FInterval; }
    void setInterval(int milliseconds);
    bool isEnabled() const { return FEnabled; }
    void setEnabled(bool enabled);
    void setOnTimer(TNotifyEvent handler) { FOnTimer = std::move(handler); }

    // Test seams. In manual delivery no timer fires by itself; DeliverToEnabled then raises one event on
    // every enabled timer, as the message loop would once an interval has passed, and returns how many it
    // reached.
    static void SetManualDelivery(bool manual);
    static int DeliverToEnabled();

private:
    void Fire();
    void Schedule();

    QTimer FTimer;
    int FInterval = 1000;
    bool FEnabled = true;
    TNotifyEvent FOnTimer;
};

} // namespace vcl
