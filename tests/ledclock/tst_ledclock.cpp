// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "DialogAnswer.h"
#include "Seams.h"
#include "Windows.h"
#include "chled/CHLed.h"
#include "ledclock/UDigitalUhr.h"
#include "vcl/Application.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// Works the digital clock window through its two buttons and its dialog and compares the text on
// its display. The clock stands still until BStart is clicked, and BSetzen is disabled until then,
// so a test must start the clock before it calls Set. Time passes only through
// TManualTimers::Elapse, one second a tick, even while a dialog is open. Where the steps of a
// change matter and not just its result, a TPaintLog records the text at each repaint.
Q_DECLARE_METATYPE(TDialogEnd)

namespace {
// Records the display's text at every paint: what the user saw, one picture per redraw.
struct TPaintLog : QObject
{
    // Starts recording at once. Qt drops the filter when the log is destroyed, so a log may end
    // before the display it watches.
    explicit TPaintLog(TCHLed *watched) : led(watched) { led->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            shown.append(led->displayedText());
        // Lets the event go on to the display; returning true would keep it from painting.
        return false;
    }
    TCHLed *led;
    QStringList shown;
};

// The digital clock window, shown, with its timer delivered on demand.
struct TWindow
{
    explicit TWindow(TWhere where = TWhere::current()) { Show(form, where); }

    TCHLed *Led() const { return Find<TCHLed>(form, "LedUhr"); }
    QString Shown() const { return Led()->displayedText(); }
    // Needs a started clock, as a disabled button opens no dialog. The answer is put in place
    // before the click because the dialog opens and closes within it.
    void Set(TDialogAnswer::TAnswer answer, TWhere where = TWhere::current())
    {
        TDialogAnswer answering(std::move(answer));
        Click(form, "BSetzen", where);
        Check(answering.answered, "the dialog was answered", where);
    }

    // Declared before the form, so that the timers are under the test's control before the form's
    // constructor runs.
    TManualTimers manual;
    ledclock::TFDigitalUhr form;
};
} // namespace

class TestLedclock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { vcl::SetUpPlatform(); }
    void stoppedUntilStarted();
    void startShowsAndRuns();
    void setsHoursThenMinutes();
    void setsTime_data();
    void setsTime();
    void runsBehindTheDialog();
};

void TestLedclock::stoppedUntilStarted()
{
    TWindow window;
    QCOMPARE(window.form.windowTitle(), u"Digitaluhr"_s);
    QCOMPARE(window.Led()->size(), QSize(149, 30));
    QCOMPARE(window.Shown(), u"00:00:00"_s);
    QVERIFY(Find<QPushButton>(window.form, "BStart")->isEnabled());
    QVERIFY(!Find<QPushButton>(window.form, "BSetzen")->isEnabled());
    // The ticks are delivered but must not count before the start.
    TManualTimers::Elapse(3);
    QCOMPARE(window.Shown(), u"00:00:00"_s);
}

void TestLedclock::startShowsAndRuns()
{
    TWindow window;
    Click(window.form, "BStart");
    // The value holds the six digits alone; the colons come in only with the displayed text.
    QCOMPARE(window.Led()->value(), u"000000"_s);
    QVERIFY(!Find<QPushButton>(window.form, "BStart")->isEnabled());
    QVERIFY(Find<QPushButton>(window.form, "BSetzen")->isEnabled());
    TManualTimers::Elapse();
    QCOMPARE(window.Shown(), u"00:00:01"_s);
    // With the tick before, 3600 seconds: both carries, into the minutes and into the hours,
    // happen on the last tick.
    TManualTimers::Elapse(3599);
    QCOMPARE(window.Shown(), u"01:00:00"_s);
}

void TestLedclock::setsHoursThenMinutes()
{
    TWindow window;
    Click(window.form, "BStart");
    TManualTimers::Elapse(42);
    // Made only now, so that the repaints of the 42 ticks stay out of the list.
    TPaintLog paints(window.Led());
    window.Set([](QDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), u"Zeit einstellen"_s);
        EnterTime(u"7"_s, u"30"_s)(dialog);
    });
    // Two repaints, one after the hours and one after the minutes. Had the display only asked for
    // an update each time, Qt would have merged them into one paint showing 07:30:42.
    QCOMPARE(paints.shown, (QStringList{u"07:00:42"_s, u"07:30:42"_s}));
    TManualTimers::Elapse();
    QCOMPARE(window.Shown(), u"07:30:43"_s);

    window.Set(EnterTime(u"23"_s, u"59"_s));
    // Setting the time keeps the 43 seconds, so 16 ticks lead from 23:59:43 to 23:59:59, and the
    // next one wraps round to midnight.
    TManualTimers::Elapse(16);
    QCOMPARE(window.Shown(), u"23:59:59"_s);
    TManualTimers::Elapse();
    QCOMPARE(window.Shown(), u"00:00:00"_s);
}

void TestLedclock::setsTime_data()
{
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<TDialogEnd>("end");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("error");

    const TDialogEnd ok = TDialogEnd::Ok;
    QTest::newRow("00 and 00") << u"00"_s << u"00"_s << ok << u"00:00:42"_s << u""_s;
    QTest::newRow("close box applies")
        << u"12"_s << u"30"_s << TDialogEnd::CloseBox << u"12:30:42"_s << u""_s;
    QTest::newRow("Abbruch changes nothing")
        << u"12"_s << u"30"_s << TDialogEnd::Abbruch << u"05:15:42"_s << u""_s;
    // Only the part out of range becomes 0; the 30 minutes are kept.
    QTest::newRow("hour 24 gives 0") << u"24"_s << u"30"_s << ok << u"00:30:42"_s << u""_s;
    QTest::newRow("minute 60 gives 0") << u"7"_s << u"60"_s << ok << u"07:00:42"_s << u""_s;
    QTest::newRow("-5 gives 0") << u"-5"_s << u"-5"_s << ok << u"00:00:42"_s << u""_s;
    QTest::newRow("99 and 99 keep the seconds") << u"99"_s << u"99"_s << ok << u"00:00:42"_s << u""_s;
    QTest::newRow("letters in the hour")
        << u"ab"_s << u"30"_s << ok << u"05:15:42"_s << u"'ab' ist kein gültiger Integerwert."_s;
    // The hour 7 is valid but is not taken over either: a bad minute leaves the whole time as it
    // was.
    QTest::newRow("letters in the minute")
        << u"7"_s << u"x"_s << ok << u"05:15:42"_s << u"'x' ist kein gültiger Integerwert."_s;
    QTest::newRow("empty hour") << u""_s << u"30"_s << ok << u"05:15:42"_s
                                << u"'' ist kein gültiger Integerwert."_s;
    QTest::newRow("sign alone") << u"-"_s << u"30"_s << ok << u"05:15:42"_s
                                << u"'-' ist kein gültiger Integerwert."_s;
    QTest::newRow("blank after the digit")
        << u"7 "_s << u"30"_s << ok << u"05:15:42"_s << u"'7 ' ist kein gültiger Integerwert."_s;
}

void TestLedclock::setsTime()
{
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(TDialogEnd, end);
    QFETCH(QString, shown);
    QFETCH(QString, error);

    TErrorLog errors;
    TWindow window;
    Click(window.form, "BStart");
    // Set at second 0, so that the 42 ticks below make 05:15:42, the time that the rows with
    // Abbruch or an error expect to find unchanged.
    window.Set(EnterTime(u"5"_s, u"15"_s));
    TManualTimers::Elapse(42);
    window.Set([&](QDialog &dialog) {
        // A fresh dialog: "00" and "00", whatever the time.
        QCOMPARE(Find<QLineEdit>(dialog, "EHour")->text(), u"00"_s);
        QCOMPARE(Find<QLineEdit>(dialog, "EMin")->text(), u"00"_s);
        EnterTime(hour, minute, end)(dialog);
    });
    QCOMPARE(window.Shown(), shown);
    // Compares the whole list, so a second report, or one in a row that expects none, fails as
    // well.
    QCOMPARE(errors.texts, error.isEmpty() ? QStringList{} : QStringList{error});
    if (!error.isEmpty())
        QCOMPARE(errors.titles, QStringList{vcl::ApplicationTitle()});
    QVERIFY(window.form.findChildren<QDialog *>().isEmpty());
}

void TestLedclock::runsBehindTheDialog()
{
    TWindow window;
    Click(window.form, "BStart");
    window.Set([&window](QDialog &dialog) {
        TManualTimers::Elapse(3);
        QCOMPARE(window.Shown(), u"00:00:03"_s);
        EnterTime(u"1"_s, u"2"_s)(dialog);
    });
    // The hour and the minute come from the dialog, the 3 seconds from the ticks that passed while
    // it was open.
    QCOMPARE(window.Shown(), u"01:02:03"_s);
}

QTEST_MAIN(TestLedclock)
#include "tst_ledclock.moc"
