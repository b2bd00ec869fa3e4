// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "Seams.h"
#include "Windows.h"
#include "tickclock/UEinfUhr.h"
#include "vcl/Application.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The timer clock window, shown, with its timer delivered on demand.
struct TWindow
{
    explicit TWindow(TWhere where = TWhere::current()) { Show(form, where); }

    // Reads the label as it stands. Ticks alone do not change it: a test calls AskTime first when
    // it wants the time the clock has reached.
    QString Shown() const { return Find<QLabel>(form, "LZaehler")->text(); }
    void AskTime() { Click(form, "BZeit"); }
    // Types all three fields before the one click, so the form gets them as one entry. The click
    // also refreshes the label, so Shown can be read right after it.
    void Set(const QString &hour, const QString &minute, const QString &second)
    {
        Type(form, "EHour", hour);
        Type(form, "EMin", minute);
        Type(form, "ESec", second);
        Click(form, "BSetzen");
    }

    // Declared before the form, so timers are on manual delivery before the form is built and stay
    // so until it is destroyed. In the other order a real tick could slip into the counts.
    TManualTimers manual;
    tickclock::TForm1 form;
};
} // namespace

class TestTickclock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { vcl::SetUpPlatform(); }
    void showsTimeOnlyWhenAsked();
    void setsTime_data();
    void setsTime();
    void clockRunsOnAfterSetting();
    void rejectedEntrySetsNoField();
};

void TestTickclock::showsTimeOnlyWhenAsked()
{
    TWindow window;
    QCOMPARE(window.form.windowTitle(), QStringLiteral("Uhr mit Timer"));
    QCOMPARE(window.Shown(), QStringLiteral("00:00:00"));
    for (const char *edit : {"EHour", "EMin", "ESec"})
        QCOMPARE(Find<QLineEdit>(window.form, edit)->text(), QStringLiteral("0"));

    // One interval is one second of the clock, so 75 of them make 00:01:15, which the label shows
    // only after the click.
    TManualTimers::Elapse(75);
    QCOMPARE(window.Shown(), QStringLiteral("00:00:00"));
    window.AskTime();
    QCOMPARE(window.Shown(), QStringLiteral("00:01:15"));
}

void TestTickclock::setsTime_data()
{
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("shown");

    QTest::newRow("7 5 9") << u"7"_s << u"5"_s << u"9"_s << u"07:05:09"_s;
    QTest::newRow("two digits each") << u"23"_s << u"59"_s << u"59"_s << u"23:59:59"_s;
    // Each value is the first one past its field's range.
    QTest::newRow("out of range gives 0") << u"24"_s << u"60"_s << u"60"_s << u"00:00:00"_s;
    QTest::newRow("-1 hour") << u"-1"_s << u"30"_s << u"15"_s << u"00:30:15"_s;
    QTest::newRow("-1 minute") << u"12"_s << u"-1"_s << u"15"_s << u"12:00:15"_s;
    QTest::newRow("-1 second") << u"12"_s << u"30"_s << u"-1"_s << u"12:30:00"_s;
    // 75 minutes do not become 1 hour 15: each field out of range turns to 0 by itself, and the
    // hour stays 1.
    QTest::newRow("no carry between fields") << u"1"_s << u"75"_s << u"90"_s << u"01:00:00"_s;
}

void TestTickclock::setsTime()
{
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(QString, second);
    QFETCH(QString, shown);
    TWindow window;
    // The clock stands at 3 seconds before the entry, so a row that expects 00 seconds shows that
    // the field was set to 0 and not left alone.
    TManualTimers::Elapse(3);
    window.Set(hour, minute, second);
    QCOMPARE(window.Shown(), shown);
}

void TestTickclock::clockRunsOnAfterSetting()
{
    TWindow window;
    // The last second of the day, so that a single tick has to roll over all three fields.
    window.Set("23", "59", "59");
    TManualTimers::Elapse();
    QCOMPARE(window.Shown(), QStringLiteral("23:59:59"));
    window.AskTime();
    QCOMPARE(window.Shown(), QStringLiteral("00:00:00"));
}

void TestTickclock::rejectedEntrySetsNoField()
{
    TErrorLog errors;
    TWindow window;
    window.Set("7", "5", "9");
    // Only the last field is bad. If the fields were set one after another as they are read, the
    // clock would now stand at 12:30:09.
    window.Set("12", "30", "abc");

    QCOMPARE(errors.texts, QStringList{"'abc' ist kein gültiger Integerwert."});
    QCOMPARE(errors.titles, QStringList{vcl::ApplicationTitle()});
    QCOMPARE(window.Shown(), QStringLiteral("07:05:09"));
    TManualTimers::Elapse(); // the clock goes on from the old time
    window.AskTime();
    QCOMPARE(window.Shown(), QStringLiteral("07:05:10"));
}

QTEST_MAIN(TestTickclock)
#include "tst_tickclock.moc"
