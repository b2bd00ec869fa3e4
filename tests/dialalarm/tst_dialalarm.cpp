// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "AnalogFace.h"
#include "DialogAnswer.h"
#include "Seams.h"
#include "Windows.h"
#include "clockmodel/ClockInWords.h"
#include "dialalarm/UAnalogWecker.h"
#include "timedialog/UDialog.h"
#include "vcl/Application.h"
#include "vcl/BitBtn.h"

#include <QAccessible>
#include <QCheckBox>
#include <QTest>

using namespace Qt::StringLiterals;

// Drives the analog alarm clock window as a user would: a click opens the time dialog, a prepared
// answer fills it in, and the check box arms the alarm. Seconds pass when a test delivers timer
// events through TWindow. Results are read mainly from the face's picture, compared with a
// reference image for a given time and alarm, and from the number of beeps. A newly set time shows
// at once, a newly set alarm only with the next change of the clock.
Q_DECLARE_METATYPE(TDialogEnd)

namespace {
// The analog alarm clock window, shown, with its timer delivered on demand and its beeps counted.
struct TWindow
{
    explicit TWindow(TWhere where = TWhere::current()) { Show(form, where); }

    TAnalog &Face() const { return *form.findChild<TAnalog *>(); }
    const QImage &Picture() const { return Face().Picture(); }
    void Tick(int seconds = 1) { TManualTimers::Elapse(seconds); }
    void Set(const char *button, const QString &hour, const QString &minute, TDialogEnd end = TDialogEnd::Ok,
             TWhere where = TWhere::current())
    {
        // The answer must be in place before the click, because the click returns only after the
        // dialog has closed. Checking it afterwards catches a button that opened no dialog.
        TDialogAnswer answer(EnterTime(hour, minute, end));
        Click(form, button, where);
        Check(answer.answered, "the dialog was answered", where);
    }
    void SetTime(const QString &hour, const QString &minute, TWhere where = TWhere::current())
    {
        Set("BBZeit", hour, minute, TDialogEnd::Ok, where);
    }
    void SetAlarm(const QString &hour, const QString &minute, TWhere where = TWhere::current())
    {
        Set("BBWeckzeit", hour, minute, TDialogEnd::Ok, where);
    }
    void Arm(bool on)
    {
        // A click toggles the box, so it is clicked only if its state differs; arming twice leaves
        // it armed.
        if (Find<QCheckBox>(form, "CBAnAus")->isChecked() != on)
            Click(form, "CBAnAus");
    }

    // The order matters: members are built from top to bottom and destroyed in reverse, so the
    // manual timers and the beep counter are in place for the whole life of the form.
    TManualTimers manual;
    TBeepCounter beeps;
    dialalarm::TFAnalogWecker form;
};

// 240 is the side of the square face in pixels, the size that the first test checks on the window
// itself.
QImage Expected(TClockTime time, TAlarmTime alarm)
{
    return ExpectedFace(240, time, alarm);
}

// Looks for the exact colour and stops at the first hit; a pixel blended with a neighbouring
// colour does not count.
bool Shows(const QImage &picture, const QColor &color)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == color)
                return true;
    return false;
}
} // namespace

// Test slots build their own TWindow, so no time, alarm or beep count carries over from one test
// or row to the next.
class TestDialalarm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot once, before the others, so the platform is set up before the first
    // window exists.
    void initTestCase() { vcl::SetUpPlatform(); }
    void startsAtMidnightWithOnlyBlackShowing();
    void alarmHandFollowsAtTheNextTick_data();
    void alarmHandFollowsAtTheNextTick();
    void setsTheTime_data();
    void setsTheTime();
    void beepsInTheAlarmMinuteWhileArmed_data();
    void beepsInTheAlarmMinuteWhileArmed();
    void beepsOnBehindTheDialog();
    void checkBoxAnswersInItsWholeRectangle_data();
    void checkBoxAnswersInItsWholeRectangle();
    void rejectedEntryChangesNothing_data();
    void rejectedEntryChangesNothing();
    void handsLeaveNoTraceOnTheDial();
    void tickRepaintsOnlyTheFace();
};

void TestDialalarm::startsAtMidnightWithOnlyBlackShowing()
{
    TWindow window;
    QCOMPARE(window.form.windowTitle(), u"Analogwecker"_s);
    for (const auto &[name, caption] :
         {std::pair{"BBZeit", u"Uhrzeit"_s}, std::pair{"BBWeckzeit", u"Weckzeit"_s}}) {
        const auto *button = Find<vcl::TBitBtn>(window.form, name);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->iconSize(), QSize(16, 16));
        QVERIFY(!button->icon().isNull());
    }
    QCOMPARE(Find<QCheckBox>(window.form, "CBAnAus")->text(), u"Wecker an"_s);
    QVERIFY(!Find<QCheckBox>(window.form, "CBAnAus")->isChecked());
    QCOMPARE(window.Face().geometry(), QRect(0, 66, 240, 240));

    QCOMPARE(window.Picture(), Expected({0, 0, 0}, {0, 0}));
    // At 00:00:00 with the alarm at 0:00 all hands point straight up, and the black ones cover the
    // green alarm hand and the red second hand.
    QVERIFY(!Shows(window.Picture(), vcl::clLime));
    QVERIFY(!Shows(window.Picture(), vcl::clRed));
    // One second turns the red hand by 6 degrees, enough to come out from under the black ones.
    window.Tick();
    QVERIFY(Shows(window.Picture(), vcl::clRed));
    QVERIFY(!Shows(window.Picture(), vcl::clLime)); // still under the black hands

    // A white square at the left edge below the panel, on the button-face window.
    const QImage screen = window.form.grab().toImage();
    QCOMPARE(screen.pixelColor(0, 66), vcl::clWhite);
    // The face covers x 0 to 239 and y 66 to 305, so this is its last pixel and x 240 is the first
    // column beside it.
    QCOMPARE(screen.pixelColor(239, 305), vcl::clWhite);
    QCOMPARE(screen.pixelColor(240, 200), window.form.palette().color(QPalette::Window));
    // If the window were white too, the pixel beside the face would not prove where the face ends.
    QVERIFY(window.form.palette().color(QPalette::Window) != vcl::clWhite);
}

void TestDialalarm::alarmHandFollowsAtTheNextTick_data()
{
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("m");
    QTest::addColumn<QPoint>(
        "green"); // a pixel of the alarm hand, 50 to 60 pixels from the centre (120, 120)

    // 7.5 hours at 30 degrees each are 225 degrees clockwise from the top, down to the left: (85,
    // 155) is 35 pixels left of the centre and 35 below it.
    QTest::newRow("7 30, halfway from 7 to 8") << u"7"_s << u"30"_s << 7 << 30 << QPoint(85, 155);
    QTest::newRow("19 30 like 7 30") << u"19"_s << u"30"_s << 19 << 30 << QPoint(85, 155);
    // A null point skips the colour check, as there is no green pixel to look for.
    QTest::newRow("12 0 straight up, hidden") << u"12"_s << u"0"_s << 12 << 0 << QPoint();
    // The dial repeats after 12 hours, so 25 points to 1, at 30 degrees: (150, 68) is 30 pixels
    // right of the centre and 52 above it.
    QTest::newRow("25 0 stored, like 1 o'clock") << u"25"_s << u"0"_s << 25 << 0 << QPoint(150, 68);
    QTest::newRow("-1 stored as its pattern") << u"-1"_s << u"0"_s << -1 << 0 << QPoint();
}

void TestDialalarm::alarmHandFollowsAtTheNextTick()
{
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(int, h);
    QFETCH(int, m);
    QFETCH(QPoint, green);
    TWindow window;
    window.Tick(2);
    window.SetAlarm(hour, minute);
    QCOMPARE(window.Picture(), Expected({0, 0, 2}, {0, 0})); // not a change of the clock
    // Setting the alarm gives no change notice, so the face draws the new alarm hand only when
    // this tick moves the clock.
    window.Tick();
    // The cast turns -1 into 4294967295, the form in which the alarm keeps it.
    QCOMPARE(window.Picture(), Expected({0, 0, 3}, {std::uint32_t(h), std::uint32_t(m)}));
    if (!green.isNull())
        QCOMPARE(window.Picture().pixelColor(green), vcl::clLime);
    QCOMPARE(window.beeps.count, 0);
}

void TestDialalarm::setsTheTime_data()
{
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<TDialogEnd>("end");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("m");

    QTest::newRow("7 30") << u"7"_s << u"30"_s << TDialogEnd::Ok << 7 << 30;
    // A time out of range becomes 0, whereas an alarm hour of 24 is kept and never rings.
    QTest::newRow("hour 24 gives 0") << u"24"_s << u"30"_s << TDialogEnd::Ok << 0 << 30;
    QTest::newRow("-5 gives 0") << u"-5"_s << u"-5"_s << TDialogEnd::Ok << 0 << 0;
    QTest::newRow("close box applies") << u"12"_s << u"30"_s << TDialogEnd::CloseBox << 12 << 30;
    QTest::newRow("Abbruch changes nothing") << u"12"_s << u"30"_s << TDialogEnd::Abbruch << 0 << 0;
}

void TestDialalarm::setsTheTime()
{
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(TDialogEnd, end);
    QFETCH(int, h);
    QFETCH(int, m);
    TWindow window;
    // Seconds other than 0 show that the dialog sets hours and minutes only: 42 is still there
    // after the new time.
    window.Tick(42);
    TDialogAnswer answer([&](QDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), u"Uhrzeit stellen"_s);
        EnterTime(hour, minute, end)(dialog);
    });
    Click(window.form, "BBZeit");
    QVERIFY(answer.answered);
    QCOMPARE(window.Picture(), Expected({std::uint32_t(h), std::uint32_t(m), 42}, {0, 0}));
    // A closed dialog must not stay behind as a child of the window, or one more would gather with
    // each use.
    QVERIFY(window.form.findChildren<TDialog *>().isEmpty());
    // Asked by a screen reader, also one that did not listen while the time changed, the face tells it.
    QCOMPARE(QAccessible::queryAccessibleInterface(&window.Face())->text(QAccessible::Name),
             TimeInWords(h, m, 42));
}

void TestDialalarm::beepsInTheAlarmMinuteWhileArmed_data()
{
    // Steps: "time H M" and "alarm H M" through the dialogs, "on" and "off" for "Wecker an", "tick N", and
    // "beeps N", the number of beeps since the start.
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("off: no beep") << QStringList{u"tick 30"_s, u"beeps 0"_s};
    // From 00:00:10 there are 49 ticks up to 00:00:59, each with a beep. The next 5 fall into
    // 00:01 and stay silent. Arming alone does not beep.
    QTest::newRow("alarm 0:00 at start, armed at 00:00:10") << QStringList{
        u"tick 10"_s, u"on"_s, u"beeps 0"_s, u"tick 49"_s, u"beeps 49"_s, u"tick 5"_s, u"beeps 49"_s};
    // The clock starts at 07:29:00, so the 60th tick reaches 07:30:00 and gives the first beep. 59
    // more follow up to 07:30:59, which makes 60.
    QTest::newRow("7:30: 60 beeps, none at 07:31:00")
        << QStringList{u"alarm 7 30"_s, u"time 7 29"_s, u"on"_s,     u"tick 60"_s, u"beeps 1"_s,
                       u"tick 59"_s,    u"beeps 60"_s,  u"tick 1"_s, u"beeps 60"_s};
    QTest::newRow("unticked in the minute: no beep from the next tick") << QStringList{
        u"alarm 7 30"_s, u"time 7 30"_s, u"on"_s, u"tick 10"_s, u"off"_s, u"tick 10"_s, u"beeps 10"_s};
    // The hours are set before the minutes, and each is a change that checks the alarm: 07:00 is
    // silent, 07:30 beeps.
    QTest::newRow("clock set to the alarm time: beep after the minutes")
        << QStringList{u"alarm 7 30"_s, u"on"_s, u"time 7 30"_s, u"beeps 1"_s};
    // From 00:30, setting the hour already gives 07:30 and a beep; setting the minute to the same
    // 30 is a change again and gives the second.
    QTest::newRow("old minutes already the alarm's: beep after the hours too")
        << QStringList{u"time 0 30"_s, u"alarm 7 30"_s, u"on"_s, u"time 7 30"_s, u"beeps 2"_s};
    QTest::newRow("alarm set to the present minute: beep at the next tick")
        << QStringList{u"time 5 5"_s, u"on"_s, u"alarm 5 5"_s, u"beeps 0"_s, u"tick 1"_s, u"beeps 1"_s};
    // If hour 24 were taken as 0, the clock set to 0:00 would beep here.
    QTest::newRow("alarm out of range never rings")
        << QStringList{u"alarm 24 0"_s, u"on"_s, u"time 0 0"_s, u"tick 120"_s, u"beeps 0"_s};
}

void TestDialalarm::beepsInTheAlarmMinuteWhileArmed()
{
    QFETCH(QStringList, steps);
    TWindow window;
    // The steps act on one window in turn, and the beep count is never set back, so each "beeps N"
    // is a total. An unknown word fails the test, so a mistyped step cannot pass unnoticed.
    for (const QString &step : steps) {
        const QStringList word = step.split(u' ');
        if (word[0] == u"time")
            window.SetTime(word[1], word[2]);
        else if (word[0] == u"alarm")
            window.SetAlarm(word[1], word[2]);
        else if (word[0] == u"on" || word[0] == u"off")
            window.Arm(word[0] == u"on");
        else if (word[0] == u"tick")
            window.Tick(word[1].toInt());
        else if (word[0] == u"beeps")
            QVERIFY2(window.beeps.count == word[1].toInt(),
                     qPrintable(u"%1 beeps at \"%2\""_s.arg(window.beeps.count).arg(step)));
        else
            QFAIL(qPrintable(u"unknown step "_s + step));
    }
}

void TestDialalarm::beepsOnBehindTheDialog()
{
    TWindow window;
    window.Arm(true);
    // The handler runs while the dialog is open, so these three ticks show that the clock runs on,
    // beeps and redraws behind it. At 00:00 with the alarm at 0:00 each of them beeps.
    TDialogAnswer answer([&window](QDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), u"Weckzeit stellen"_s);
        window.Tick(3);
        Press(dialog, "BAbbruch");
    });
    Click(window.form, "BBWeckzeit");
    QVERIFY(answer.answered);
    QCOMPARE(window.beeps.count, 3);
    QCOMPARE(window.Picture(), Expected({0, 0, 3}, {0, 0}));
}

void TestDialalarm::rejectedEntryChangesNothing_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("message");

    QTest::newRow("time, letters in the hour")
        << "BBZeit"_ba << u"ab"_s << u"30"_s << u"'ab' ist kein gültiger Integerwert."_s;
    QTest::newRow("time, empty minute")
        << "BBZeit"_ba << u"7"_s << u""_s << u"'' ist kein gültiger Integerwert."_s;
    QTest::newRow("alarm, letters in the hour")
        << "BBWeckzeit"_ba << u"ab"_s << u"30"_s << u"'ab' ist kein gültiger Integerwert."_s;
    // The hour 7 is valid by itself, yet the alarm must stay at 8:45: if one field is rejected,
    // neither is applied.
    QTest::newRow("alarm, sign alone in the minute")
        << "BBWeckzeit"_ba << u"7"_s << u"-"_s << u"'-' ist kein gültiger Integerwert."_s;
}

void TestDialalarm::rejectedEntryChangesNothing()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(QString, message);
    TErrorLog errors;
    TWindow window;
    // Time and alarm are moved away from 0:00 first, so that a field wrongly reset to 0 would show
    // in the picture.
    window.SetTime("7", "15");
    window.SetAlarm("8", "45");
    window.Tick();
    window.Set(button.constData(), hour, minute);
    QCOMPARE(errors.texts, QStringList{message});
    QCOMPARE(errors.titles, QStringList{vcl::ApplicationTitle()});
    QVERIFY(window.form.findChildren<TDialog *>().isEmpty());
    // A changed alarm would show only after a tick, so the picture is compared after one more:
    // 07:15:01 becomes 07:15:02.
    window.Tick();
    QCOMPARE(window.Picture(), Expected({7, 15, 2}, {8, 45}));
}

void TestDialalarm::checkBoxAnswersInItsWholeRectangle_data()
{
    QTest::addColumn<QPoint>("point"); // in the window's client area
    QTest::addColumn<bool>("ticks");

    QTest::newRow("right of its text") << QPoint(215, 48) << true;
    QTest::newRow("top left corner") << QPoint(128, 40) << true;
    // The rectangle includes x 224, so the next row's 225 is the first column outside it.
    QTest::newRow("bottom right corner") << QPoint(224, 56) << true;
    QTest::newRow("just beyond its right edge") << QPoint(225, 48) << false;
}

void TestDialalarm::checkBoxAnswersInItsWholeRectangle()
{
    QFETCH(QPoint, point);
    QFETCH(bool, ticks);

    TWindow window;
    // The mouse goes to the control under the point, as the window system sends it.
    QWidget *target = window.form.childAt(point);
    // childAt returns null where no child lies, so even the point beside the check box has to hit
    // some other control.
    QVERIFY(target);
    // mouseClick takes a position relative to the widget it is given, so the point is converted
    // from the form's coordinates.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window.form, point));
    QCOMPARE(Find<QCheckBox>(window.form, "CBAnAus")->isChecked(), ticks);
}

void TestDialalarm::handsLeaveNoTraceOnTheDial()
{
    TWindow window;
    window.SetAlarm("7", "30");
    // 3599 ticks lead to 00:59:59. Setting 23:59 keeps the 59 seconds, so 61 more ticks pass
    // midnight and end at 00:01:00.
    window.Tick(3599);
    window.SetTime("23", "59");
    window.SetAlarm("23", "0");
    window.Tick(61);
    QCOMPARE(window.Picture(), Expected({0, 1, 0}, {23, 0}));
    window.SetAlarm("25", "99");
    window.SetTime("15", "30");
    window.Tick(1200);
    window.SetAlarm("6", "15");
    window.SetTime("3", "0");
    window.Tick(15);
    // After thousands of redraws the picture must still equal the reference for this one time, so
    // a pixel left over from an earlier hand would fail here.
    QCOMPARE(window.Picture(), Expected({3, 0, 15}, {6, 15}));
}

void TestDialalarm::tickRepaintsOnlyTheFace()
{
    TWindow window;
    // The window's first paints, posted while it was shown, are done before the counting starts.
    QCoreApplication::processEvents();
    // The form and all its child widgets are watched, so a repaint of a button or the panel would
    // be counted as well.
    TPaintCounter paints;
    const QList<QWidget *> widgets = window.form.findChildren<QWidget *>();
    for (QWidget *widget : widgets)
        paints.Watch(widget);
    paints.Watch(&window.form);

    window.Tick();
    // The tick itself paints nothing; it only asks for a repaint, which comes once the event loop
    // runs in the wait below.
    QCOMPARE(paints.Total(), 0);
    QVERIFY(QTest::qWaitFor([&] { return paints.Count(&window.Face()) > 0; }));
    QCOMPARE(paints.Total(), paints.Count(&window.Face()));
    // Grabbing renders the face again, so it comes after the counts are read. The conversion is
    // needed because images of different formats do not compare as equal.
    QCOMPARE(window.Face().grab().toImage().convertToFormat(QImage::Format_RGB32),
             Expected({0, 0, 1}, {0, 0}));
}

QTEST_MAIN(TestDialalarm)
#include "tst_dialalarm.moc"
