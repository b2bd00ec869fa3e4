// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "Seams.h"
#include "clockmodel/UClock.h"

#include <QTest>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {
// Tests the clock model from its counters up to the alarm clock: wrapping, carrying, setters,
// timer ticks, change notices and the alarm minute. Table rows can hold a step or a setter as a
// value, which the test slot applies to a fresh object before comparing the result. Tests that use
// a timer declare TManualTimers before the clock, so that it outlives the clock, and let time pass
// with Elapse. Negative numbers enter the model in their unsigned form: Pattern(-1) is 4294967295.
constexpr std::uint32_t Pattern(std::int32_t n)
{
    return static_cast<std::uint32_t>(n);
}

// The defaulted comparison covers all three fields and is also what comparing two vectors of times
// relies on.
struct TTime
{
    std::uint32_t h, m, s;
    friend bool operator==(const TTime &, const TTime &) = default;
};

// Reads all three fields, so a test also notices a change in a field that should have stayed as it
// was.
TTime Read(const TClock &clock)
{
    return {clock.GetHours(), clock.GetMinutes(), clock.GetSeconds()};
}

// Goes through the clock's own setters, so a field out of range becomes 0. With a listener
// assigned, these are three changes and three notices, so a test that counts notices calls this
// before it assigns FOnChange.
void SetTime(TClock &clock, TTime t)
{
    clock.SetHours(t.h);
    clock.SetMinutes(t.m);
    clock.SetSeconds(t.s);
}

// What a row of a table does to a counter.
using TCounterStep = std::function<void(TModCounter &)>;

TCounterStep Increment()
{
    return [](TModCounter &counter) { counter.Increment(); };
}

// The value is captured by copy because the step is run long after this call has returned.
TCounterStep SetTo(std::uint32_t value)
{
    return [value](TModCounter &counter) { counter.SetValue(value); };
}

// One of a clock's setters.
using TClockSetter = void (TClock::*)(std::uint32_t);
} // namespace

namespace QTest {
// QCOMPARE uses this to print both times when they differ. Qt Test frees the text with delete[],
// hence the copy made by qstrdup.
template <>
char *toString(const TTime &t)
{
    return qstrdup(QString::asprintf("%02u:%02u:%02u", t.h, t.m, t.s).toLatin1().constData());
}
} // namespace QTest

// Test data columns store their values as QVariant, which needs these types registered. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(TTime)
Q_DECLARE_METATYPE(TCounterStep)
Q_DECLARE_METATYPE(TClockSetter)

class TestUClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void counterWrapsAt32Bits();
    void modCounter_data();
    void modCounter();
    void modCounterWrapsThroughBaseReference();
    void tick_data();
    void tick();
    void fullDayReturnsToStart_data();
    void fullDayReturnsToStart();
    void setters_data();
    void setters();
    void noTickBeforeStart();
    void oneTickPerTimerEventAfterStart();
    void freedClockGetsNoTick();
    void noticeOncePerChange();
    void listenerReadsNewTimeAtMidnight();
    void alarmMinute_data();
    void alarmMinute();
    void alarmOutOfRangeNeverMatches();
    void setAlarmDoesNotNotify();
};

void TestUClock::counterWrapsAt32Bits()
{
    TCounter counter;
    QCOMPARE(counter.GetValue(), 0u);
    // The highest 32-bit value, so that the next increment has to wrap to 0.
    counter.SetValue(Pattern(-1));
    QCOMPARE(counter.GetValue(), 4294967295u);
    counter.Increment();
    QCOMPARE(counter.GetValue(), 0u);
    counter.SetValue(100);
    counter.Reset();
    QCOMPARE(counter.GetValue(), 0u);
}

void TestUClock::modCounter_data()
{
    // A modulus, a value to start from (set while the modulus allows it), a step and the result.
    QTest::addColumn<std::uint32_t>("modulus");
    QTest::addColumn<std::uint32_t>("start");
    QTest::addColumn<TCounterStep>("step");
    QTest::addColumn<std::uint32_t>("expected");

    QTest::newRow("22 increments to 23") << 24u << 22u << Increment() << 23u;
    QTest::newRow("23 wraps to 0") << 24u << 23u << Increment() << 0u;
    QTest::newRow("set 23 in range") << 24u << 0u << SetTo(23) << 23u;
    QTest::newRow("set 24, the modulus, gives 0") << 24u << 5u << SetTo(24) << 0u;
    // A value out of range is replaced by 0, not reduced: 100 modulo 24 would be 4.
    QTest::newRow("set 100 gives 0, not 4") << 24u << 5u << SetTo(100) << 0u;
    QTest::newRow("set -1 gives 0") << 24u << 5u << SetTo(Pattern(-1)) << 0u;
    // With modulus 0 no value is below the modulus, so incrementing and setting both end at 0.
    QTest::newRow("modulus 0: increment stays 0") << 0u << 0u << Increment() << 0u;
    QTest::newRow("modulus 0: set stays 0") << 0u << 0u << SetTo(7) << 0u;
    QTest::newRow("modulus 1: increment gives 0") << 1u << 0u << Increment() << 0u;
    QTest::newRow("modulus 1: set gives 0") << 1u << 0u << SetTo(0) << 0u;
    // 4294967294 + 1 equals the modulus, so the wrap comes one step before 32-bit overflow would
    // cause it.
    QTest::newRow("modulus 2^32-1 wraps at its top") << 4294967295u << 4294967294u << Increment() << 0u;
    // 15 + 1 = 16 has already passed the modulus 10. A check for equality alone would miss it and
    // count on to 17.
    QTest::newRow("lowered modulus: 15 with modulus 10 increments to 0") << 10u << 15u << Increment() << 0u;
    QTest::newRow("lowered modulus: set 9 is fine") << 10u << 15u << SetTo(9) << 9u;
}

void TestUClock::modCounter()
{
    QFETCH(std::uint32_t, modulus);
    QFETCH(std::uint32_t, start);
    QFETCH(TCounterStep, step);
    QFETCH(std::uint32_t, expected);

    TModCounter counter;
    QCOMPARE(counter.GetValue(), 0u);
    // SetValue would turn a start at or above the modulus into 0. For modulus 10 and start 15 the
    // counter therefore gets the widest modulus first, and the real one only after the start is
    // stored.
    counter.SetModulus(start < modulus ? modulus : 4294967295u);
    counter.SetValue(start);
    QCOMPARE(counter.GetValue(), start);
    counter.SetModulus(modulus);
    QCOMPARE(counter.GetValue(), start); // SetModulus alone changes no value
    step(counter);
    QCOMPARE(counter.GetValue(), expected);
}

void TestUClock::modCounterWrapsThroughBaseReference()
{
    // Calls through the base type must still reach the TModCounter versions. A plain counter would
    // give 24 after the increment and keep the 30. Deletion goes through the base type as well.
    std::unique_ptr<TCounter> counter = std::make_unique<TModCounter>();
    static_cast<TModCounter &>(*counter).SetModulus(24);
    counter->SetValue(23);
    counter->Increment();
    QCOMPARE(counter->GetValue(), 0u);
    counter->SetValue(30);
    QCOMPARE(counter->GetValue(), 0u);
}

void TestUClock::tick_data()
{
    QTest::addColumn<TTime>("before");
    QTest::addColumn<TTime>("after");

    QTest::newRow("00:00:58") << TTime{0, 0, 58} << TTime{0, 0, 59};
    QTest::newRow("seconds carry") << TTime{0, 0, 59} << TTime{0, 1, 0};
    QTest::newRow("minutes carry") << TTime{0, 59, 59} << TTime{1, 0, 0};
    QTest::newRow("no carry past 59 seconds alone") << TTime{12, 34, 58} << TTime{12, 34, 59};
    // The longest carry: second 59 wraps into the minutes, minute 59 into the hours, and hour 23
    // wraps to 0.
    QTest::newRow("midnight") << TTime{23, 59, 59} << TTime{0, 0, 0};
}

void TestUClock::tick()
{
    QFETCH(TTime, before);
    QFETCH(TTime, after);
    TClock clock;
    SetTime(clock, before);
    clock.Tick();
    QCOMPARE(Read(clock), after);
}

void TestUClock::fullDayReturnsToStart_data()
{
    QTest::addColumn<TTime>("start");
    QTest::newRow("from midnight") << TTime{0, 0, 0};
    QTest::newRow("from 13:27:45") << TTime{13, 27, 45};
}

void TestUClock::fullDayReturnsToStart()
{
    QFETCH(TTime, start);
    TClock clock;
    SetTime(clock, start);
    // 24 * 60 * 60 = 86400 ticks make one day, so every carry occurs and the clock must be back
    // where it began.
    for (int i = 0; i < 86400; ++i)
        clock.Tick();
    QCOMPARE(Read(clock), start);
}

void TestUClock::setters_data()
{
    // Holding the setter as a member pointer lets one slot test all three of them.
    QTest::addColumn<TClockSetter>("setter");
    QTest::addColumn<std::uint32_t>("value");
    QTest::addColumn<TTime>("expected");

    // From 10:20:30, each setter changes only its own field, without carry.
    QTest::newRow("seconds 59") << &TClock::SetSeconds << 59u << TTime{10, 20, 59};
    QTest::newRow("seconds 60 gives 0") << &TClock::SetSeconds << 60u << TTime{10, 20, 0};
    QTest::newRow("seconds 75 gives 0") << &TClock::SetSeconds << 75u << TTime{10, 20, 0};
    QTest::newRow("minutes 60 gives 0, hours kept") << &TClock::SetMinutes << 60u << TTime{10, 0, 30};
    QTest::newRow("minutes -1 gives 0") << &TClock::SetMinutes << Pattern(-1) << TTime{10, 0, 30};
    QTest::newRow("hours 23") << &TClock::SetHours << 23u << TTime{23, 20, 30};
    QTest::newRow("hours 24 gives 0") << &TClock::SetHours << 24u << TTime{0, 20, 30};
    QTest::newRow("hours 30 gives 0, not 6") << &TClock::SetHours << 30u << TTime{0, 20, 30};
}

void TestUClock::setters()
{
    QFETCH(TClockSetter, setter);
    QFETCH(std::uint32_t, value);
    QFETCH(TTime, expected);

    TClock clock;
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    QCOMPARE(Read(clock), (TTime{0, 0, 0}));
    SetTime(clock, {10, 20, 30});
    (clock.*setter)(value);
    QCOMPARE(Read(clock), expected);
}

void TestUClock::noTickBeforeStart()
{
    TManualTimers manual;
    TClockWithTimer clock;
    TManualTimers::Elapse(5);
    QCOMPARE(Read(clock), (TTime{0, 0, 0}));
}

void TestUClock::oneTickPerTimerEventAfterStart()
{
    TManualTimers manual;
    TClockWithTimer clock;
    clock.Start();
    clock.Start(); // a second Start does not double the rate
    // 75 events are 1 minute 15 seconds; had the second Start doubled the rate, the clock would
    // show 00:02:30.
    TManualTimers::Elapse(75);
    QCOMPARE(Read(clock), (TTime{0, 1, 15}));
}

void TestUClock::freedClockGetsNoTick()
{
    TManualTimers manual;
    int notices = 0;
    auto clock = std::make_unique<TInfoClock>();
    clock->FOnChange = [&] { ++notices; };
    clock->Start();
    TManualTimers::Elapse();
    QCOMPARE(notices, 1);
    // The clock's timer must go with it: no enabled timer is left to deliver to, and the listener,
    // which refers to a local variable, is not called again.
    clock.reset();
    QCOMPARE(vcl::TTimer::DeliverToEnabled(), 0);
    QCOMPARE(notices, 1);
}

void TestUClock::noticeOncePerChange()
{
    TManualTimers manual;
    TInfoClock clock;
    std::vector<TTime> seen;
    TManualTimers::Elapse(); // not started: neither a tick nor a notice
    clock.SetSeconds(5);     // unassigned listener: skipped
    // The listener reads the clock during the notice, so each entry shows that the new value was
    // already stored when the notice came.
    clock.FOnChange = [&] { seen.push_back(Read(clock)); };
    QVERIFY(seen.empty()); // assigning does not call it

    clock.SetSeconds(75); // out of range: 0, still one notice
    clock.SetSeconds(0);  // unchanged: still one notice
    clock.SetMinutes(59);
    clock.SetHours(23);
    clock.Start();
    TManualTimers::Elapse(2);

    // Two settings of the seconds that both end at 0, then minutes, hours and two ticks. The 5 set
    // before a listener existed does not appear, and Start adds no entry of its own.
    const std::vector<TTime> expected{
        {0, 0, 0}, {0, 0, 0}, {0, 59, 0}, {23, 59, 0}, {23, 59, 1}, {23, 59, 2},
    };
    QCOMPARE(seen, expected);
}

void TestUClock::listenerReadsNewTimeAtMidnight()
{
    TManualTimers manual;
    TAlarmClock clock; // the inherited notifying Tick is the one the timer reaches
    SetTime(clock, {23, 59, 59});
    std::vector<TTime> seen;
    clock.FOnChange = [&] { seen.push_back(Read(clock)); };
    clock.Start();
    TManualTimers::Elapse();
    // One tick changes all three fields but gives a single notice, with no half-carried time such
    // as 23:00:00 in between.
    QCOMPARE(seen, (std::vector<TTime>{{0, 0, 0}}));
}

void TestUClock::alarmMinute_data()
{
    QTest::addColumn<TTime>("now");
    QTest::addColumn<std::uint32_t>("alarmHour");
    QTest::addColumn<std::uint32_t>("alarmMinute");
    QTest::addColumn<bool>("isAlarm");

    QTest::newRow("new clock: 00:00:00 with alarm 0:00") << TTime{0, 0, 0} << 0u << 0u << true;
    QTest::newRow("00:00:59 with alarm 0:00") << TTime{0, 0, 59} << 0u << 0u << true;
    QTest::newRow("00:01:00 with alarm 0:00") << TTime{0, 1, 0} << 0u << 0u << false;
    // The next four rows bracket the alarm minute: it holds from second 0 to second 59 of 7:30,
    // whatever the seconds, and ends with the minute.
    QTest::newRow("07:29:59") << TTime{7, 29, 59} << 7u << 30u << false;
    QTest::newRow("07:30:00") << TTime{7, 30, 0} << 7u << 30u << true;
    QTest::newRow("07:30:59") << TTime{7, 30, 59} << 7u << 30u << true;
    QTest::newRow("07:31:00") << TTime{7, 31, 0} << 7u << 30u << false;
    QTest::newRow("19:30 is not 7:30") << TTime{19, 30, 0} << 7u << 30u << false;
}

void TestUClock::alarmMinute()
{
    QFETCH(TTime, now);
    QFETCH(std::uint32_t, alarmHour);
    QFETCH(std::uint32_t, alarmMinute);
    QFETCH(bool, isAlarm);

    TAlarmClock clock;
    // Starting from 99 proves that GetAlarm writes both values, since a new clock's alarm is 0:00.
    std::uint32_t h = 99, m = 99;
    clock.GetAlarm(h, m);
    QCOMPARE(h, 0u);
    QCOMPARE(m, 0u);
    SetTime(clock, now);
    clock.SetAlarm(alarmHour, alarmMinute);
    QCOMPARE(clock.IsAlarm(), isAlarm);
}

void TestUClock::alarmOutOfRangeNeverMatches()
{
    struct
    {
        // Hour 24 must not count as hour 0, nor minute 60 as the next hour. The alarm is kept as
        // given, unlike a time field, which would become 0.
        std::uint32_t h, m;
    } const alarms[] = {{24, 0}, {7, 60}, {Pattern(-5), 0}, {0, Pattern(-1)}};
    for (const auto alarm : alarms) {
        TAlarmClock clock;
        clock.SetAlarm(alarm.h, alarm.m);
        std::uint32_t h = 0, m = 0;
        clock.GetAlarm(h, m);
        QCOMPARE(h, alarm.h); // stored unchanged, hour first
        QCOMPARE(m, alarm.m);
        for (int i = 0; i < 86400; ++i) {
            // Checked before each tick, so the loop covers all seconds from 00:00:00 to 23:59:59.
            QVERIFY(!clock.IsAlarm());
            clock.Tick();
        }
    }
}

void TestUClock::setAlarmDoesNotNotify()
{
    TManualTimers manual;
    TAlarmClock clock;
    int notices = 0;
    clock.FOnChange = [&] { ++notices; };
    clock.SetAlarm(7, 30);
    QCOMPARE(notices, 0);
    clock.Start();
    // The tick shows that the listener does work, so the silence after SetAlarm means something.
    TManualTimers::Elapse();
    QCOMPARE(notices, 1);
}

QTEST_GUILESS_MAIN(TestUClock)
#include "tst_uclock.moc"
