// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "DialogAnswer.h"
#include "Seams.h"
#include "Windows.h"
#include "chled/CHLed.h"
#include "ledalarm/UWecker.h"
#include "vcl/Application.h"
#include "vcl/Colors.h"
#include "vcl/Shape.h"

#include <QImage>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// Works the alarm clock window as a user would, by clicks, keys and dialogs, and compares its
// display, its lamp and its beeps. Each test makes a TWindow, which holds the form together with
// the manual timers and the beep counter, so the clock moves only when a test calls
// TManualTimers::Elapse, one second a tick. A dialog gets its answer from a TDialogAnswer that is
// in place before the click that opens it. The exact beep counts rest on when the alarm is
// checked: at every tick, and also when the time is set or the alarm button is released, but not
// when the alarm is set or switched on.
Q_DECLARE_METATYPE(TDialogEnd)

namespace {
// The lamp's colours; the display's tests pin their values.
const QColor &Red = vcl::clRed;
const QColor &Maroon = vcl::clMaroon;

// The alarm clock window, shown, with its timer delivered on demand and its beeps counted.
struct TWindow
{
    explicit TWindow(TWhere where = TWhere::current()) { Show(form, where); }

    // The text as the display shows it, colon included, and not the string it was given: the value
    // 9999 reads 99:99.
    QString Shown() const { return Find<TCHLed>(form, "LedUhr")->displayedText(); }
    QColor Lamp() const { return Find<vcl::TShape>(form, "SAlarm")->brushColor(); }
    // Clicks the button and has the dialog it opens answered. The answer must be in place before
    // the click, because the dialog opens and closes within it. The check afterwards catches a
    // click that opened no dialog, which would otherwise look like an answer without effect.
    void Answer(const char *button, TDialogAnswer::TAnswer answer, TWhere where = TWhere::current())
    {
        TDialogAnswer answering(std::move(answer));
        Click(form, button, where);
        Check(answering.answered, "the dialog was answered", where);
    }
    // Goes through the real dialog, so with the alarm on it can beep by itself: the hours are set
    // first, then the minutes, and the alarm is checked after each.
    void SetTime(const QString &hour, const QString &minute, TWhere where = TWhere::current())
    {
        Answer("BSetzen", EnterTime(hour, minute), where);
    }
    // Unlike the time, the alarm keeps numbers out of range as they were entered, and setting it
    // never beeps.
    void SetAlarm(const QString &hour, const QString &minute, TWhere where = TWhere::current())
    {
        Answer("BWeckerStellen", EnterTime(hour, minute), where);
    }
    QWidget *AlarmButton() const { return Find<QWidget>(form, "BWeckzeit"); }
    // The alarm time as shown while "Weckzeit anzeigen" is held down.
    QString HeldAlarm()
    {
        QTest::mousePress(AlarmButton(), Qt::LeftButton);
        QString shown = Shown();
        // Releasing puts the time back on the display, so the text is read before this. It also
        // checks the alarm: within the alarm minute, with the alarm on, a call of this method adds
        // a beep to the count.
        QTest::mouseRelease(AlarmButton(), Qt::LeftButton);
        return shown;
    }

    // The timers and the counter stand before the form because members are made in this order and
    // destroyed in reverse: both are in place before the form's constructor runs and are still
    // there while it is destroyed.
    TManualTimers manual;
    TBeepCounter beeps;
    ledalarm::TFWecker form;
};

// One of the two dialogs: the button that opens it and its title.
struct TWhichDialog
{
    const char *button = nullptr;
    QString title;
};

// A dialog answered, and what the window shows afterwards: unless a row says otherwise, the time and the
// alarm it was given before (05:15 and 06:30), and no error report.
struct TDialogCase
{
    TWhichDialog dialog;
    QString hour;
    QString minute;
    // The defaults from here on let a row name only what differs. Designated initializers must
    // keep the order of the members, so moving a member means reordering the rows.
    TDialogEnd end = TDialogEnd::Ok;
    QString time = u"05:15"_s;
    QString alarm = u"06:30"_s;
    QString error = {};
};
} // namespace

// Needed to carry the type through a QTest column. It stands outside the unnamed namespace because
// the macro specializes a Qt template, and below the struct because the type must be complete.
Q_DECLARE_METATYPE(TDialogCase)

class TestLedalarm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { vcl::SetUpPlatform(); }
    void startsAtMidnightSilent();
    void alarmInTheFirstMinute();
    void beepsThroughTheAlarmMinute();
    void settingTheTimeIntoTheAlarmMinute_data();
    void settingTheTimeIntoTheAlarmMinute();
    void settingTheAlarmWaitsForTheNextTick();
    void switchingOffStopsAtOnce();
    void holdShowsTheAlarmTime_data();
    void holdShowsTheAlarmTime();
    void keyboardDoesNotShowTheAlarm_data();
    void keyboardDoesNotShowTheAlarm();
    void alarmShownAsEntered_data();
    void alarmShownAsEntered();
    void dialogs_data();
    void dialogs();
    void beepsBehindDialogAndHold();
    void lampPixels_data();
    void lampPixels();
};

// The alarm time starts at 0:00 as well, so the first 30 seconds lie in the alarm minute and stay
// silent only because the alarm is off.
void TestLedalarm::startsAtMidnightSilent()
{
    TWindow window;
    QCOMPARE(window.form.windowTitle(), u"Wecker"_s);
    QCOMPARE(Find<TCHLed>(window.form, "LedUhr")->size(), QSize(96, 30));
    QCOMPARE(window.Shown(), u"00:00"_s);
    // The lamp is lit and unlit in the display's colours.
    QCOMPARE(window.Lamp(), Find<TCHLed>(window.form, "LedUhr")->segmentInActiveColor());
    TManualTimers::Elapse(30);
    QCOMPARE(window.beeps.count, 0);
    QCOMPARE(window.HeldAlarm(), u"00:00"_s);
    TManualTimers::Elapse(30);
    QCOMPARE(window.Shown(), u"00:01"_s);
}

void TestLedalarm::alarmInTheFirstMinute()
{
    TWindow window;
    Click(window.form, "BAnAus");
    QCOMPARE(window.Lamp(), Find<TCHLed>(window.form, "LedUhr")->segmentActiveColor());
    QCOMPARE(window.beeps.count, 0); // switching on checks nothing by itself
    TManualTimers::Elapse(59);
    QCOMPARE(window.beeps.count, 59); // 00:00:01 to 00:00:59
    // These ticks reach 00:01:00 and 00:01:01, both past the alarm minute.
    TManualTimers::Elapse(2);
    QCOMPARE(window.beeps.count, 59);
}

void TestLedalarm::beepsThroughTheAlarmMinute()
{
    TWindow window;
    window.SetAlarm(u"7"_s, u"30"_s);
    Click(window.form, "BAnAus");
    // On the way the clock reads 07:00 and then 07:29. Neither is 07:30, so the count still stands
    // at 0 afterwards.
    window.SetTime(u"7"_s, u"29"_s); // seconds still 0
    TManualTimers::Elapse(59);
    QCOMPARE(window.beeps.count, 0); // 07:29:59
    TManualTimers::Elapse();
    QCOMPARE(window.beeps.count, 1); // 07:30:00
    QCOMPARE(window.Shown(), u"07:30"_s);
    TManualTimers::Elapse(59);
    QCOMPARE(window.beeps.count, 60); // 07:30:59
    TManualTimers::Elapse();
    QCOMPARE(window.beeps.count, 60); // 07:31:00
    QCOMPARE(window.Shown(), u"07:31"_s);
}

void TestLedalarm::settingTheTimeIntoTheAlarmMinute_data()
{
    QTest::addColumn<QString>("minuteBefore");
    QTest::addColumn<bool>("alarmOn");
    QTest::addColumn<int>("beeps");

    // From 05:00 the clock passes through 07:00, which is silent, to 07:30, which beeps once.
    QTest::newRow("after the minutes") << u"0"_s << true << 1;
    // From 05:30 the new hour alone already makes 07:30 and beeps; setting the minutes to 30 again
    // beeps a second time.
    QTest::newRow("after the hours too, minutes already 30") << u"30"_s << true << 2;
    QTest::newRow("alarm off") << u"30"_s << false << 0;
}

void TestLedalarm::settingTheTimeIntoTheAlarmMinute()
{
    QFETCH(QString, minuteBefore);
    QFETCH(bool, alarmOn);
    QFETCH(int, beeps);

    TWindow window;
    window.SetAlarm(u"7"_s, u"30"_s);
    // Done before the alarm is switched on, so that only the second setting can add to the count.
    window.SetTime(u"5"_s, minuteBefore);
    if (alarmOn)
        Click(window.form, "BAnAus");
    window.SetTime(u"7"_s, u"30"_s);
    QCOMPARE(window.beeps.count, beeps);
    TManualTimers::Elapse();
    // The tick leads to 07:30:01, still in the alarm minute, so it adds one beep if the alarm is
    // on.
    QCOMPARE(window.beeps.count, alarmOn ? beeps + 1 : 0);
}

// The time already stands at 06:15 when the alarm is set to it, so a check made by the setting
// itself would beep before the tick.
void TestLedalarm::settingTheAlarmWaitsForTheNextTick()
{
    TWindow window;
    window.SetTime(u"6"_s, u"15"_s);
    Click(window.form, "BAnAus");
    window.SetAlarm(u"6"_s, u"15"_s);
    QCOMPARE(window.beeps.count, 0);
    TManualTimers::Elapse();
    QCOMPARE(window.beeps.count, 1);
}

void TestLedalarm::switchingOffStopsAtOnce()
{
    TWindow window;
    Click(window.form, "BAnAus");
    TManualTimers::Elapse(10);
    QCOMPARE(window.beeps.count, 10);
    Click(window.form, "BAnAus");
    QCOMPARE(window.Lamp(), Maroon);
    // Seconds 11 to 20 still belong to the alarm minute, so it is the switch that keeps them
    // silent and not the time.
    TManualTimers::Elapse(10);
    QCOMPARE(window.beeps.count, 10);
}

void TestLedalarm::holdShowsTheAlarmTime_data()
{
    QTest::addColumn<Qt::MouseButton>("button");

    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestLedalarm::holdShowsTheAlarmTime()
{
    QFETCH(Qt::MouseButton, button);

    TWindow window;
    window.SetAlarm(u"7"_s, u"5"_s);
    window.SetTime(u"12"_s, u"0"_s);
    QTest::mousePress(window.AlarmButton(), button);
    QCOMPARE(window.Shown(), u"07:05"_s);
    TManualTimers::Elapse(61); // the clock runs on unseen
    QCOMPARE(window.Shown(), u"07:05"_s);
    QTest::mouseRelease(window.AlarmButton(), button);
    // 61 ticks after 12:00:00 it is 12:01:01. The release itself must bring the time back, as no
    // tick comes between.
    QCOMPARE(window.Shown(), u"12:01"_s);
    // Shows that the display follows the ticks again after the hold.
    TManualTimers::Elapse(60);
    QCOMPARE(window.Shown(), u"12:02"_s);
}

void TestLedalarm::keyboardDoesNotShowTheAlarm_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
}

// A focused Qt button takes Space as a press, yet only the mouse may show the alarm. The alarm is
// set to 07:05 so that showing it would differ from the 00:00 of the clock, and the display is
// read both while the key is down and after it is up.
void TestLedalarm::keyboardDoesNotShowTheAlarm()
{
    QFETCH(Qt::Key, key);
    TWindow window;
    window.SetAlarm(u"7"_s, u"5"_s);
    QWidget *button = window.AlarmButton();
    button->setFocus();
    QTest::keyPress(button, key);
    QCOMPARE(window.Shown(), u"00:00"_s);
    QTest::keyRelease(button, key);
    QCOMPARE(window.Shown(), u"00:00"_s);
}

void TestLedalarm::alarmShownAsEntered_data()
{
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("99:99") << u"99"_s << u"99"_s << u"9999"_s << u"99:99"_s;
    QTest::newRow("24:60") << u"24"_s << u"60"_s << u"2460"_s << u"24:60"_s;
    // Each number is padded to two digits behind its sign, and the display has room for four
    // characters: -5 and 5 give -0505, of which -050 is shown, with the colon after the second
    // character.
    QTest::newRow("negative hour") << u"-5"_s << u"5"_s << u"-0505"_s << u"-0:50"_s;
    QTest::newRow("negative minute") << u"7"_s << u"-1"_s << u"07-01"_s << u"07:-0"_s;
    // Here -01 and -09 join to -01-09, and the first four characters, -01-, read -0:1-.
    QTest::newRow("both negative") << u"-1"_s << u"-9"_s << u"-01-09"_s << u"-0:1-"_s;
}

void TestLedalarm::alarmShownAsEntered()
{
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(QString, value);
    QFETCH(QString, shown);

    TWindow window;
    window.SetAlarm(hour, minute);
    // Switched on so that the silence checked at the end comes from the alarm time and not from
    // the switch.
    Click(window.form, "BAnAus");
    QTest::mousePress(window.AlarmButton(), Qt::LeftButton);
    QCOMPARE(Find<TCHLed>(window.form, "LedUhr")->value(), value);
    QCOMPARE(window.Shown(), shown);
    QTest::mouseRelease(window.AlarmButton(), Qt::LeftButton);
    // Out of range, it never matches: no beep even in the first minute, where 0:00 would ring.
    TManualTimers::Elapse(120);
    QCOMPARE(window.beeps.count, 0);
}

void TestLedalarm::dialogs_data()
{
    QTest::addColumn<TDialogCase>("row");

    const TWhichDialog time{"BSetzen", u"Uhrzeit stellen"_s};
    const TWhichDialog alarm{"BWeckerStellen", u"Weckzeit stellen"_s};
    QTest::newRow("time Ok") << TDialogCase{
        .dialog = time, .hour = u"8"_s, .minute = u"45"_s, .time = u"08:45"_s};
    // The close box takes over the entries just as Ok does; only Abbruch drops them.
    QTest::newRow("time close box") << TDialogCase{
        .dialog = time, .hour = u"8"_s, .minute = u"45"_s, .end = TDialogEnd::CloseBox, .time = u"08:45"_s};
    QTest::newRow("time Abbruch") << TDialogCase{
        .dialog = time, .hour = u"8"_s, .minute = u"45"_s, .end = TDialogEnd::Abbruch};
    // Each part out of range becomes 0 by itself, here both the 24 and the -5.
    QTest::newRow("time out of range")
        << TDialogCase{.dialog = time, .hour = u"24"_s, .minute = u"-5"_s, .time = u"00:00"_s};
    QTest::newRow("time letters in the hour")
        << TDialogCase{.dialog = time,
                       .hour = u"ab"_s,
                       .minute = u"45"_s,
                       .error = u"'ab' ist kein gültiger Integerwert."_s};
    QTest::newRow("time empty minute") << TDialogCase{
        .dialog = time, .hour = u"8"_s, .minute = u""_s, .error = u"'' ist kein gültiger Integerwert."_s};
    QTest::newRow("alarm Ok") << TDialogCase{
        .dialog = alarm, .hour = u"8"_s, .minute = u"45"_s, .alarm = u"08:45"_s};
    QTest::newRow("alarm close box") << TDialogCase{
        .dialog = alarm, .hour = u"8"_s, .minute = u"45"_s, .end = TDialogEnd::CloseBox, .alarm = u"08:45"_s};
    QTest::newRow("alarm Abbruch") << TDialogCase{
        .dialog = alarm, .hour = u"8"_s, .minute = u"45"_s, .end = TDialogEnd::Abbruch};
    QTest::newRow("alarm sign alone") << TDialogCase{
        .dialog = alarm, .hour = u"-"_s, .minute = u"45"_s, .error = u"'-' ist kein gültiger Integerwert."_s};
    // The hour is valid, but the alarm stays at 06:30: a bad minute keeps the hour from being
    // taken over too.
    QTest::newRow("alarm blank after the minute")
        << TDialogCase{.dialog = alarm,
                       .hour = u"8"_s,
                       .minute = u"4 "_s,
                       .error = u"'4 ' ist kein gültiger Integerwert."_s};
}

void TestLedalarm::dialogs()
{
    QFETCH(TDialogCase, row);

    TErrorLog errors;
    TWindow window;
    window.SetTime(u"5"_s, u"15"_s);
    window.SetAlarm(u"6"_s, u"30"_s);
    window.Answer(row.dialog.button, [&row](QDialog &dialog) {
        // A failing QCOMPARE returns from this lambda only, so the rest of the test still runs.
        QCOMPARE(dialog.windowTitle(), row.dialog.title);
        EnterTime(row.hour, row.minute, row.end)(dialog);
    });
    QCOMPARE(window.Shown(), row.time);
    QCOMPARE(window.HeldAlarm(), row.alarm);
    QCOMPARE(errors.texts, row.error.isEmpty() ? QStringList{} : QStringList{row.error});
    if (!row.error.isEmpty())
        QCOMPARE(errors.titles, QStringList{vcl::ApplicationTitle()});
    // The dialog is a child of the form while it exists, so none may be left once it has closed.
    QVERIFY(window.form.findChildren<QDialog *>().isEmpty());
}

void TestLedalarm::beepsBehindDialogAndHold()
{
    TWindow window;
    Click(window.form, "BAnAus"); // in the first minute, the alarm minute of 0:00
    // The ticks come while the dialog is open: three beeps, and Abbruch adds none.
    window.Answer("BSetzen", [](const QDialog &dialog) {
        TManualTimers::Elapse(3);
        Press(dialog, "BAbbruch");
    });
    QCOMPARE(window.beeps.count, 3);
    QTest::mousePress(window.AlarmButton(), Qt::LeftButton);
    TManualTimers::Elapse(2);
    QCOMPARE(window.beeps.count, 5);
    QTest::mouseRelease(window.AlarmButton(), Qt::LeftButton); // shows the time, and checks the alarm
    QCOMPARE(window.beeps.count, 6);
}

void TestLedalarm::lampPixels_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QColor>("fill");
    QTest::newRow("off") << false << Maroon;
    QTest::newRow("on") << true << Red;
}

void TestLedalarm::lampPixels()
{
    QFETCH(bool, on);
    QFETCH(QColor, fill);
    TWindow window;
    if (on)
        Click(window.form, "BAnAus");
    // grab() paints the control into a pixmap of its own, so nothing lying over the window can
    // change the pixels. RGB32 drops the alpha, which leaves plain colours to compare.
    const QImage image =
        Find<vcl::TShape>(window.form, "SAlarm")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(17, 17));
    QCOMPARE(image.pixelColor(8, 8), fill);
    // A circle with a one-pixel black outline touching all four sides.
    for (const QPoint edge : {QPoint(8, 0), QPoint(0, 8), QPoint(16, 8), QPoint(8, 16)})
        QCOMPARE(image.pixelColor(edge), QColor(Qt::black));
    // Just inside the outline at the top: the fill begins here, so the outline is no thicker than
    // one pixel.
    QCOMPARE(image.pixelColor(8, 1), fill);
}

QTEST_MAIN(TestLedalarm)
#include "tst_ledalarm.moc"
