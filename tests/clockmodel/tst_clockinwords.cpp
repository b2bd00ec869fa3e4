// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "clockmodel/ClockInWords.h"
#include "clockmodel/UClock.h"

#include <QTest>

using namespace Qt::StringLiterals;

#include <cstdint>

// Checks the German wording of clock times, taken both from a shown text such as 07:30 and from
// the fields of a clock model. Rows added by the _data slot are run one by one through the slot of
// the same name.
class TestClockInWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shownTimeInWords_data();
    void shownTimeInWords();
    void clockAndAlarm();
};

void TestClockInWords::shownTimeInWords_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("words");

    QTest::newRow("hours and minutes") << u"07:30"_s << u"7 Uhr 30"_s;
    QTest::newRow("midnight, seconds included") << u"00:00:00"_s << u"0 Uhr 0 und 0 Sekunden"_s;
    // Exactly 1 takes the singular Sekunde; 0 and 42 take Sekunden.
    QTest::newRow("one second") << u"12:34:01"_s << u"12 Uhr 34 und 1 Sekunde"_s;
    // "5-" is no number, so the minutes read 0. With two parts given, the wording has no seconds.
    QTest::newRow("not a number reads as 0") << u"12:5-"_s << u"12 Uhr 0"_s;
}

void TestClockInWords::shownTimeInWords()
{
    QFETCH(QString, shown);
    QFETCH(QString, words);
    QCOMPARE(ShownTimeInWords(shown), words);
}

void TestClockInWords::clockAndAlarm()
{
    TAlarmClock clock;
    clock.SetHours(7);
    clock.SetMinutes(5);
    clock.SetSeconds(42);
    // The alarm as it was typed: a negative hour is read back signed, not as its 32-bit pattern.
    clock.SetAlarm(static_cast<std::uint32_t>(-5), 30);
    QCOMPARE(ClockInWords(clock), u"7 Uhr 5 und 42 Sekunden"_s);
    QCOMPARE(AlarmInWords(clock), u"Weckzeit -5 Uhr 30"_s);
}

QTEST_GUILESS_MAIN(TestClockInWords)
#include "tst_clockinwords.moc"
