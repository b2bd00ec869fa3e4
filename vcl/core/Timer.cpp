// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "vcl/core/Timer.h"

#include "vcl/core/Events.h"

#include <algorithm>
#include <vector>

namespace vcl {

namespace {
bool manualDelivery = false;

// Every live timer, so that a test can stand in for the message loop without reaching into their owners.
std::vector<TTimer *> &LiveTimers()
{
    static std::vector<TTimer *> timers;
    return timers;
}
} // namespace

TTimer::TTimer()
{
    // A precise timer keeps a steady one-second rhythm instead of drifting with coarse-timer slack.
    FTimer.setTimerType(Qt::PreciseTimer);
    // The timer is ours and goes with us, so the connection cannot call a freed timer.
    QObject::connect(&FTimer, &QTimer::timeout, &FTimer, [this] { Fire(); });
    LiveTimers().push_back(this);
    Schedule();
}

TTimer::~TTimer()
{
    std::erase(LiveTimers(), this);
}

void TTimer::setInterval(int milliseconds)
{
    FInterval = milliseconds;
    Schedule();
}

void TTimer::setEnabled(bool enabled)
{
    if (enabled == FEnabled)
        return;
    FEnabled = enabled;
    Schedule();
}

void TTimer::Fire()
{
    if (FEnabled && FOnTimer)
        HandleEvent([this] { FOnTimer(this); });
}

void TTimer::Schedule()
{
    if (FEnabled && FInterval > 0 && !manualDelivery)
        FTimer.start(FInterval);
    else
        FTimer.stop();
}

void TTimer::SetManualDelivery(bool manual)
{
    manualDelivery = manual;
    for (TTimer *timer : LiveTimers())
        timer->Schedule();
}

int TTimer::DeliverToEnabled()
{
    // A handler may create or free timers; deliver only to those that were enabled when the interval passed
    // and still live.
    std::vector<TTimer *> due;
    std::copy_if(LiveTimers().begin(), LiveTimers().end(), std::back_inserter(due),
                 [](const TTimer *timer) { return timer->FEnabled; });
    int delivered = 0;
    for (TTimer *timer : due) {
        if (std::find(LiveTimers().begin(), LiveTimers().end(), timer) == LiveTimers().end())
            continue;
        timer->Fire();
        ++delivered;
    }
    return delivered;
}

} // namespace vcl
