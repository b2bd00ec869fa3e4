// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace vcl {
class TTimer;
}

// The clock model: counters, a clock of three modular counters, a clock driven by a one-second timer, a clock
// that tells a listener about every change, and an alarm clock. Every value is an unsigned 32-bit number;
// callers holding a signed number pass its 32-bit pattern, so a negative number is always out of range.
// Nothing here reports errors: an out-of-range counter or clock field becomes 0.

// A count that can be reset, incremented (wrapping at 2^32), set and read.
class TCounter
{
public:
    TCounter() = default;
    virtual ~TCounter() = default;
    TCounter(const TCounter &) = delete;
    TCounter &operator=(const TCounter &) = delete;

    void Reset();
    virtual void Increment();
    virtual void SetValue(std::uint32_t n);
    std::uint32_t GetValue() const;

private:
    std::uint32_t FValue = 0;
};

// A counter that falls back to 0 whenever an increment or a set leaves it at or above the modulus. An
// out-of-range value is not reduced: setting 100 with modulus 24 gives 0, not 4. While the modulus is 0 the
// value stays 0.
class TModCounter : public TCounter
{
public:
    // Only stores the modulus: a value above a lowered modulus stays until the next Increment or SetValue.
    void SetModulus(std::uint32_t m);
    void Increment() override;
    void SetValue(std::uint32_t n) override;

private:
    std::uint32_t FModulus = 0;
};

// A time of day, 00:00:00 when new, advanced by Tick with carry and set field by field. It has no time
// source of its own.
class TClock
{
public:
    TClock();
    virtual ~TClock();
    TClock(const TClock &) = delete;
    TClock &operator=(const TClock &) = delete;

    virtual void Tick();
    // Each setter changes only its own field: n if it is in range, else 0; there is no carry.
    virtual void SetSeconds(std::uint32_t n);
    virtual void SetMinutes(std::uint32_t n);
    virtual void SetHours(std::uint32_t n);
    std::uint32_t GetSeconds() const;
    std::uint32_t GetMinutes() const;
    std::uint32_t GetHours() const;

private:
    // Declared in this order so that they are freed hours first, then minutes, then seconds.
    std::unique_ptr<TModCounter> FSeconds;
    std::unique_ptr<TModCounter> FMinutes;
    std::unique_ptr<TModCounter> FHours;
};

// A clock that ticks once per event of its own one-second timer, from Start on. There is no way to stop it.
class TClockWithTimer : public TClock
{
public:
    TClockWithTimer();
    // Frees the timer before the counters, so no tick reaches a half-destroyed clock.
    ~TClockWithTimer() override;

    void Start();
    void TimerTick(vcl::TTimer *sender);

private:
    std::unique_ptr<vcl::TTimer> FTimer;
};

// The change listener: a method bound to its object, called with no arguments. Empty means unassigned.
using TClockEvent = std::function<void()>;

// A ticking clock that calls its listener exactly once after every Tick and every setter call, also when
// nothing changed. The listener runs after the new values are in place, so it reads the new time.
class TInfoClock : public TClockWithTimer
{
public:
    TClockEvent FOnChange;

    void Tick() override;
    void SetSeconds(std::uint32_t n) override;
    void SetMinutes(std::uint32_t n) override;
    void SetHours(std::uint32_t n) override;

private:
    void Notify();
};

// A clock with an alarm hour and minute, stored unchecked, and a test for the alarm minute. It never rings by
// itself, and setting the alarm is not a change of the clock: the listener is not called.
class TAlarmClock : public TInfoClock
{
public:
    TAlarmClock() = default;

    void SetAlarm(std::uint32_t h, std::uint32_t m);
    void GetAlarm(std::uint32_t &h, std::uint32_t &m) const;
    // True for all sixty seconds of the alarm minute; an alarm time out of range never matches.
    bool IsAlarm() const;

private:
    std::uint32_t FAlarmHour = 0;
    std::uint32_t FAlarmMinute = 0;
};
