// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
// Long runs of the three things a program does over and over: ticks of an armed alarm clock, round trips of
// the time-entry dialog, clicks that draw circles. The heap must stay flat after a warm-up; under the
// sanitizer build, any error or leak they report ends the run.
#include "DialogAnswer.h"
#include "HeapGauge.h"
#include "Seams.h"
#include "Windows.h"
#include "chled/CHLed.h"
#include "ledalarm/UWecker.h"
#include "shapedraw/UZeichnen.h"
#include "vcl/Application.h"
#include "vcl/Image.h"
#include "vcl/core/Random.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Growth of the live heap allowed over a whole soak: room for allocator bookkeeping, far below what one
// leaked object per step (tens of bytes times thousands of steps) would add.
constexpr std::ptrdiff_t Tolerance = std::ptrdiff_t{32} * 1024;

// The alarm clock window, shown, with its timer delivered on demand, its beeps counted and its error reports
// captured.
struct TAlarmWindow
{
    explicit TAlarmWindow(TWhere where = TWhere::current()) { Show(form, where); }

    QString Shown() const { return Find<TCHLed>(form, "LedUhr")->displayedText(); }
    bool Answer(const char *button, TDialogAnswer::TAnswer answer)
    {
        TDialogAnswer answering(std::move(answer));
        Click(form, button);
        return answering.answered;
    }

    TManualTimers manual;
    TBeepCounter beeps;
    TErrorLog errors;
    ledalarm::TFWecker form;
};
} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { vcl::SetUpPlatform(); }
    void alarmClockTicks();
    void dialogRoundTrips();
    void shapeClicks();
};

void TestSoak::alarmClockTicks()
{
    TAlarmWindow window;
    QVERIFY(window.Answer("BWeckerStellen", EnterTime(u"13"_s, u"46"_s)));
    Click(window.form, "BAnAus");

    const std::ptrdiff_t growth = HeapGrowthOver(
        1'000'000, [](int) { TManualTimers::Elapse(); }, "alarm clock ticks");

    QVERIFY2(growth <= Tolerance, qPrintable(u"the heap grew by %1 bytes"_s.arg(growth)));
    // 1,000,000 s is eleven days and 13:46:40: sixty beeps a day, and 13:46:00 to 13:46:40 on the twelfth.
    QCOMPARE(window.Shown(), u"13:46"_s);
    QCOMPARE(window.beeps.count, 11 * 60 + 41);
}

void TestSoak::dialogRoundTrips()
{
    TAlarmWindow window;
    // Every way a round trip can end, in turn: the time set, the alarm set, cancelled, closed by its box
    // (which applies), and a rejected hour, which reports an error and changes nothing.
    int reported = 0;
    const auto roundTrip = [&window, &reported](int i) {
        const QString minute = QString::number(i % 60);
        bool answered = false;
        switch (i % 5) {
        case 0:
            answered = window.Answer("BSetzen", EnterTime(u"7"_s, minute));
            break;
        case 1:
            answered = window.Answer("BWeckerStellen", EnterTime(u"8"_s, minute));
            break;
        case 2:
            answered = window.Answer("BSetzen", EnterTime(u"9"_s, minute, TDialogEnd::Abbruch));
            break;
        case 3:
            answered = window.Answer("BSetzen", EnterTime(u"10"_s, minute, TDialogEnd::CloseBox));
            break;
        default:
            answered = window.Answer("BSetzen", EnterTime(u"x"_s, minute));
            break;
        }
        if (!answered)
            QFAIL("the dialog was not answered");
        // Counted and dropped at once, so that the log's own growth does not hide the program's.
        reported += static_cast<int>(window.errors.texts.size());
        window.errors.titles.clear();
        window.errors.texts.clear();
        TManualTimers::Elapse();
    };

    const std::ptrdiff_t growth = HeapGrowthOver(10'000, roundTrip, "dialog round trips");

    QVERIFY2(growth <= Tolerance, qPrintable(u"the heap grew by %1 bytes"_s.arg(growth)));
    QCOMPARE(reported, 2000);
    // The last trip set the time to 7:40 (10,000 is a multiple of five, and 40 past the minute).
    QCOMPARE(window.Shown(), u"07:40"_s);
}

void TestSoak::shapeClicks()
{
    vcl::SetRandSeed(0);
    shapedraw::TForm1 form;
    QVERIFY(ShowAndWait(form));

    const std::ptrdiff_t growth = HeapGrowthOver(
        10'000, [&form](int i) { Click(form, i % 2 == 0 ? "BKreis" : "BEllipse"); }, "shape clicks");

    QVERIFY2(growth <= Tolerance, qPrintable(u"the heap grew by %1 bytes"_s.arg(growth)));
    // The clicks drew: blue circles cover much of the picture by now.
    const QImage &picture = Find<vcl::TImage>(form, "Image")->Picture();
    int blue = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            blue += picture.pixelColor(x, y) == vcl::clBlue ? 1 : 0;
    QVERIFY(blue > picture.width() * picture.height() / 2);
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
