// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "clockmodel/UClock.h"

#include "vcl/core/Timer.h"

void TCounter::Reset()
{
    FValue = 0;
}

void TCounter::Increment()
{
    ++FValue; // unsigned: wraps from 4294967295 to 0
}

void TCounter::SetValue(std::uint32_t n)
{
    FValue = n;
}

std::uint32_t TCounter::GetValue() const
{
    return FValue;
}

void TModCounter::SetModulus(std::uint32_t m)
{
    FModulus = m;
}

void TModCounter::Increment()
{
    TCounter::Increment();
    // With modulus 60, an increment from 59 stores 60 first and then resets to 0.
    if (GetValue() >= FModulus)
        Reset();
}

void TModCounter::SetValue(std::uint32_t n)
{
    TCounter::SetValue(n);
    if (GetValue() >= FModulus)
        Reset();
}

TClock::TClock()
    : FSeconds(std::make_unique<TModCounter>()), FMinutes(std::make_unique<TModCounter>()),
      FHours(std::make_unique<TModCounter>())
{
    // A new counter has modulus 0, which pins it at 0, so the limits must be set before the clock
    // can count.
    FHours->SetModulus(24);
    FMinutes->SetModulus(60);
    FSeconds->SetModulus(60);
}

TClock::~TClock() = default;

void TClock::Tick()
{
    // A counter reading 0 right after its increment has just wrapped: that is the carry.
    FSeconds->Increment();
    if (FSeconds->GetValue() != 0)
        return;
    // Reached only when the seconds wrapped: 23:59:59 carries through all three counters to
    // 00:00:00.
    FMinutes->Increment();
    if (FMinutes->GetValue() != 0)
        return;
    FHours->Increment();
}

void TClock::SetSeconds(std::uint32_t n)
{
    FSeconds->SetValue(n);
}

void TClock::SetMinutes(std::uint32_t n)
{
    FMinutes->SetValue(n);
}

void TClock::SetHours(std::uint32_t n)
{
    FHours->SetValue(n);
}

std::uint32_t TClock::GetSeconds() const
{
    return FSeconds->GetValue();
}

std::uint32_t TClock::GetMinutes() const
{
    return FMinutes->GetValue();
}

std::uint32_t TClock::GetHours() const
{
    return FHours->GetValue();
}

TClockWithTimer::TClockWithTimer() : FTimer(std::make_unique<vcl::TTimer>())
{
    FTimer->setInterval(1000);
    FTimer->setEnabled(false);
    FTimer->setOnTimer([this](vcl::TTimer *sender) { TimerTick(sender); });
}

TClockWithTimer::~TClockWithTimer() = default;

void TClockWithTimer::Start()
{
    FTimer->setEnabled(true);
}

void TClockWithTimer::TimerTick(vcl::TTimer * /*sender*/)
{
    // Tick is virtual, so a timer event on a TInfoClock runs its override and reaches the
    // listener.
    Tick();
}

void TInfoClock::Tick()
{
    // The base tick moves the counters directly, not through the virtual setters, so a tick that
    // carries still notifies once.
    TClock::Tick();
    Notify();
}

void TInfoClock::SetSeconds(std::uint32_t n)
{
    TClock::SetSeconds(n);
    Notify();
}

void TInfoClock::SetMinutes(std::uint32_t n)
{
    TClock::SetMinutes(n);
    Notify();
}

// Setting hours and then minutes notifies twice, and the first call sees the new hour with the old
// minute.
void TInfoClock::SetHours(std::uint32_t n)
{
    TClock::SetHours(n);
    Notify();
}

void TInfoClock::Notify()
{
    // Calling an empty std::function throws std::bad_function_call, so an unassigned listener is
    // skipped.
    if (FOnChange)
        FOnChange();
}

void TAlarmClock::SetAlarm(std::uint32_t h, std::uint32_t m)
{
    FAlarmHour = h;
    FAlarmMinute = m;
}

void TAlarmClock::GetAlarm(std::uint32_t &h, std::uint32_t &m) const
{
    h = FAlarmHour;
    m = FAlarmMinute;
}

bool TAlarmClock::IsAlarm() const
{
    // An alarm hour of -5 is stored as 4294967291, which GetHours, at most 23, cannot equal.
    return GetHours() == FAlarmHour && GetMinutes() == FAlarmMinute;
}
