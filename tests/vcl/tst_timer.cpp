// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "Seams.h"
#include "vcl/core/Timer.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

class TestTimer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deliversOnlyWhileEnabled();
    void freedTimerGetsNoEvent();
    void handlerMayFreeAnotherTimer();
    void firesFromTheMessageLoop();
    void switchingOnTwiceDoesNotDoubleTheRate();
};

void TestTimer::deliversOnlyWhileEnabled()
{
    TManualTimers manual;
    vcl::TTimer timer;
    int events = 0;
    timer.setOnTimer([&](const vcl::TTimer *sender) {
        QCOMPARE(sender, &timer);
        ++events;
    });

    timer.setEnabled(false);
    TManualTimers::Elapse(3);
    QCOMPARE(events, 0);

    timer.setEnabled(true);
    TManualTimers::Elapse(3);
    QCOMPARE(events, 3);
}

void TestTimer::freedTimerGetsNoEvent()
{
    TManualTimers manual;
    int events = 0;
    auto timer = std::make_unique<vcl::TTimer>();
    timer->setOnTimer([&](vcl::TTimer *) { ++events; });
    timer.reset();
    QCOMPARE(vcl::TTimer::DeliverToEnabled(), 0);
    QCOMPARE(events, 0);
}

void TestTimer::handlerMayFreeAnotherTimer()
{
    TManualTimers manual;
    auto first = std::make_unique<vcl::TTimer>();
    auto second = std::make_unique<vcl::TTimer>();
    int secondEvents = 0;
    // Whichever runs first, the other must not be reached once freed.
    first->setOnTimer([&](vcl::TTimer *) { second.reset(); });
    second->setOnTimer([&](vcl::TTimer *) {
        ++secondEvents;
        first.reset();
    });

    TManualTimers::Elapse();
    QCOMPARE(int(bool(first)) + int(bool(second)), 1);
    QVERIFY(secondEvents <= 1);
}

void TestTimer::firesFromTheMessageLoop()
{
    vcl::TTimer timer;
    timer.setInterval(20);
    int events = 0;
    timer.setOnTimer([&](vcl::TTimer *) { ++events; });
    QVERIFY(QTest::qWaitFor([&events] { return events >= 2; }, 30000));

    timer.setEnabled(false);
    const int stopped = events;
    QTest::qWait(100);
    // cppcheck-suppress knownConditionTrueFalse ; the wait runs the event loop, where a tick would count
    QCOMPARE(events, stopped);
}

void TestTimer::switchingOnTwiceDoesNotDoubleTheRate()
{
    // In the real message loop: manual delivery raises one event per enabled timer whatever was done to it,
    // so a second schedule running beside the first would not show there.
    constexpr int interval = 50;
    vcl::TTimer timer;
    timer.setEnabled(false);
    timer.setInterval(interval);
    int events = 0;
    timer.setOnTimer([&](vcl::TTimer *) { ++events; });
    QElapsedTimer elapsed;
    elapsed.start();
    timer.setEnabled(true);
    timer.setEnabled(true);
    timer.setInterval(interval);
    // Ten events take ten intervals at least; a second schedule beside the first brings them in half that. A
    // loaded machine may deliver them later, never more than one per interval that has passed.
    QVERIFY(QTest::qWaitFor([&events] { return events >= 10; }, 30000));
    const qint64 passed = elapsed.elapsed();
    QVERIFY2(events <= passed / interval,
             qPrintable(QStringLiteral("%1 events in %2 ms").arg(events).arg(passed)));
}

QTEST_GUILESS_MAIN(TestTimer)
#include "tst_timer.moc"
