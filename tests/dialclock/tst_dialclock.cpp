// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "AnalogFace.h"
#include "DialogAnswer.h"
#include "Seams.h"
#include "Windows.h"
#include "clockmodel/ClockInWords.h"
#include "dialclock/UAnalogUhr.h"
#include "timedialog/UDialog.h"
#include "vcl/Application.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// Drives the shown analog clock window without waiting for real time and compares the face's
// picture with the one expected for the same hour, minute and second. TWindow holds the window and
// the timers that stand still until Tick elapses them, and its SetTime enters a time through the
// dialog. Expected supplies the picture to compare with, so a wrong hand or a leftover pixel shows
// as a difference. Each test builds its own TWindow and so starts at midnight. The declaration
// here lets the way a dialog ends be a column of test data.
Q_DECLARE_METATYPE(TDialogEnd)

namespace {
// The analog clock window, shown, with its timer delivered on demand.
struct TWindow
{
    // The default argument is evaluated at the call, and the same place is handed on to the
    // helpers that check.
    explicit TWindow(TWhere where = TWhere::current()) { Show(form, where); }

    TAnalog &Face() const { return *form.findChild<TAnalog *>(); }
    const QImage &Picture() const { return Face().Picture(); }
    void Tick(int seconds = 1) { TManualTimers::Elapse(seconds); }
    void SetTime(const QString &hour, const QString &minute, TDialogEnd end = TDialogEnd::Ok,
                 TWhere where = TWhere::current())
    {
        // The answer has to be in place before the click, because the check straight after Click
        // expects the dialog to be dealt with already.
        TDialogAnswer answer(EnterTime(hour, minute, end));
        Click(form, "BZeit", where);
        Check(answer.answered, "the dialog was answered", where);
    }

    // Declared before form: members are built in this order and destroyed in reverse, so the
    // manual timers are there before the window is constructed and outlast it.
    TManualTimers manual;
    dialclock::TFAnalogUhr form;
};

QImage Expected(TClockTime time)
{
    return ExpectedFace(260, time);
}
} // namespace

// Qt Test runs the private slots in turn, initTestCase first; a slot ending in _data supplies the
// rows for the slot it is named after.
class TestDialclock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { vcl::SetUpPlatform(); }
    void startsAtMidnightOnWhite();
    void handsAtKnownPixels();
    void followsTheTicks_data();
    void followsTheTicks();
    void setsHoursAndMinutes_data();
    void setsHoursAndMinutes();
    void runsOnWhileTheDialogIsOpen();
    void rejectedEntryChangesNothing_data();
    void rejectedEntryChangesNothing();
    void handsLeaveNoTraceOnTheDial();
    void tickRepaintsOnlyTheFaceAfterDrawing();
};

void TestDialclock::startsAtMidnightOnWhite()
{
    TWindow window;
    QCOMPARE(window.form.windowTitle(), u"Analoguhr"_s);
    QCOMPARE(Find<QPushButton>(window.form, "BZeit")->text(), u"Zeit"_s);
    QCOMPARE(window.Face().geometry(), QRect(5, 65, 260, 260));
    QCOMPARE(window.Picture(), Expected({0, 0, 0}));

    // All three hands point up; the black ones cover the red.
    const QImage &picture = window.Picture();
    // 70 pixels straight above the centre (130, 130), on the hands.
    QCOMPARE(picture.pixelColor(130, 60), vcl::clBlack);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            QVERIFY(picture.pixelColor(x, y) != vcl::clRed);

    // The window is white around the face and the face's picture is white outside the dial.
    const QImage screen = window.form.grab().toImage();
    // Left of the face, which begins at x = 5; the next point is the face's own top-left corner,
    // and the third is 30 pixels above its centre, on the hands.
    QCOMPARE(screen.pixelColor(2, 200), vcl::clWhite);
    QCOMPARE(screen.pixelColor(5, 65), vcl::clWhite);
    QCOMPARE(screen.pixelColor(5 + 130, 65 + 100), vcl::clBlack);
    QVERIFY(screen.pixelColor(100, 30) != vcl::clWhite); // the panel keeps the button face
}

void TestDialclock::handsAtKnownPixels()
{
    TWindow window;
    // The ticks come first because setting a time keeps the running seconds: the result is
    // 7:30:42.
    window.Tick(42);
    window.SetTime("7", "30");
    const QImage &picture = window.Picture();
    // Points 60 to 80 pixels out from the centre (130, 130), clockwise from 12:
    QCOMPARE(picture.pixelColor(130, 210), vcl::clBlack);       // minutes at 180 degrees
    // 7.5 hours times 30 degrees is 225, so the point lies equally far left and down: 130 - 42 and
    // 130 + 42.
    QCOMPARE(picture.pixelColor(88, 172), vcl::clBlack);        // hours at 225 degrees, halfway from 7 to 8
    // 42 seconds times 6 degrees is 252; 80 pixels out, that is about 76 left and 25 down.
    QCOMPARE(picture.pixelColor(54, 155), vcl::clRed);          // seconds at 252 degrees
    QCOMPARE(picture.pixelColor(130, 60), vcl::clSilver);       // nothing left pointing up
    QCOMPARE(picture.pixelColor(130 + 70, 130), vcl::clSilver); // nor at 3 o'clock
}

void TestDialclock::followsTheTicks_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("s");

    QTest::newRow("1 s: seconds 6 degrees past 12") << 1 << 0 << 0 << 1;
    QTest::newRow("15 s: seconds at 3") << 15 << 0 << 0 << 15;
    QTest::newRow("60 s: minutes moved 6 degrees") << 60 << 0 << 1 << 0;
    // 3725 = 3600 + 2 * 60 + 5, so both carries are covered.
    QTest::newRow("1 h 2 min 5 s") << 3725 << 1 << 2 << 5;
}

void TestDialclock::followsTheTicks()
{
    QFETCH(int, ticks);
    QFETCH(int, h);
    QFETCH(int, m);
    QFETCH(int, s);
    TWindow window;
    window.Tick(ticks);
    // The casts are needed because braces refuse to narrow an int variable to an unsigned field.
    QCOMPARE(window.Picture(), Expected({std::uint32_t(h), std::uint32_t(m), std::uint32_t(s)}));
}

void TestDialclock::setsHoursAndMinutes_data()
{
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<TDialogEnd>("end");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("m");

    QTest::newRow("7 30") << u"7"_s << u"30"_s << TDialogEnd::Ok << 7 << 30;
    QTest::newRow("19 30 looks like 7 30") << u"19"_s << u"30"_s << TDialogEnd::Ok << 19 << 30;
    QTest::newRow("hour 24 gives 0") << u"24"_s << u"30"_s << TDialogEnd::Ok << 0 << 30;
    QTest::newRow("minute 60 gives 0") << u"7"_s << u"60"_s << TDialogEnd::Ok << 7 << 0;
    QTest::newRow("-5 gives 0") << u"-5"_s << u"-5"_s << TDialogEnd::Ok << 0 << 0;
    QTest::newRow("close box applies") << u"12"_s << u"30"_s << TDialogEnd::CloseBox << 12 << 30;
    // The expected 0 and 0 are the starting time, left as it was.
    QTest::newRow("Abbruch changes nothing") << u"12"_s << u"30"_s << TDialogEnd::Abbruch << 0 << 0;
}

void TestDialclock::setsHoursAndMinutes()
{
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(TDialogEnd, end);
    QFETCH(int, h);
    QFETCH(int, m);
    TWindow window;
    window.Tick(42);
    window.SetTime(hour, minute, end);
    QCOMPARE(window.Picture(), Expected({std::uint32_t(h), std::uint32_t(m), 42}));
    QVERIFY(window.form.findChildren<TDialog *>().isEmpty());
    // 19:30 must give the very picture of 7:30, as the dial has twelve hours.
    if (h == 19)
        QCOMPARE(window.Picture(), Expected({7, 30, 42}));
    window.Tick(); // the seconds run on
    QCOMPARE(window.Picture(), Expected({std::uint32_t(h), std::uint32_t(m), 43}));
    // Asked by a screen reader, also one that did not listen while the time changed, the face tells it.
    QCOMPARE(QAccessible::queryAccessibleInterface(&window.Face())->text(QAccessible::Name),
             TimeInWords(h, m, 43));
}

void TestDialclock::runsOnWhileTheDialogIsOpen()
{
    TWindow window;
    TDialogAnswer answer([&window](QDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), u"Uhrzeit stellen"_s);
        // Ticks while the dialog is still open; the time entered afterwards replaces hour and
        // minute but keeps these 3 seconds.
        window.Tick(3);
        QCOMPARE(window.Picture(), Expected({0, 0, 3}));
        EnterTime("7", "30")(dialog);
    });
    Click(window.form, "BZeit");
    QVERIFY(answer.answered);
    QCOMPARE(window.Picture(), Expected({7, 30, 3}));
}

void TestDialclock::rejectedEntryChangesNothing_data()
{
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("message");

    QTest::newRow("letters in the hour") << u"ab"_s << u"30"_s << u"'ab' ist kein gültiger Integerwert."_s;
    QTest::newRow("empty minute") << u"7"_s << u""_s << u"'' ist kein gültiger Integerwert."_s;
    // Both fields are bad, yet only the hour is expected in the message: the first rejection ends
    // the entry.
    QTest::newRow("sign alone") << u"-"_s << u"x"_s << u"'-' ist kein gültiger Integerwert."_s;
}

void TestDialclock::rejectedEntryChangesNothing()
{
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(QString, message);
    TErrorLog errors;
    TWindow window;
    window.Tick(5);
    window.SetTime(hour, minute);
    // Comparing whole lists also proves that exactly one message appeared.
    QCOMPARE(errors.texts, QStringList{message});
    QCOMPARE(errors.titles, QStringList{vcl::ApplicationTitle()});
    QVERIFY(window.form.findChildren<TDialog *>().isEmpty());
    QCOMPARE(window.Picture(), Expected({0, 0, 5}));
    window.Tick();
    QCOMPARE(window.Picture(), Expected({0, 0, 6}));
}

void TestDialclock::handsLeaveNoTraceOnTheDial()
{
    // Many ticks and settings, each redrawing over the last: the picture is always the bare dial and the
    // hands of the moment, nothing more.
    TWindow window;
    // Reaches 0:59:59; the setting makes it 23:59:59, and 61 more seconds pass midnight to
    // 0:01:00.
    window.Tick(3599);
    window.SetTime("23", "59");
    window.Tick(61);
    QCOMPARE(window.Picture(), Expected({0, 1, 0}));
    window.SetTime("15", "30");
    // 15:30:00 plus 20 minutes is 15:50:00; the next setting and 15 ticks end at 3:00:15.
    window.Tick(1200);
    window.SetTime("3", "0");
    window.Tick(15);
    QCOMPARE(window.Picture(), Expected({3, 0, 15}));
}

void TestDialclock::tickRepaintsOnlyTheFaceAfterDrawing()
{
    TWindow window;
    // The window's first paints, posted while it was shown, are done before the counting starts.
    QCoreApplication::processEvents();
    TPaintCounter paints;
    const QList<QWidget *> widgets = window.form.findChildren<QWidget *>();
    for (QWidget *widget : widgets)
        paints.Watch(widget);
    // findChildren does not return the window itself, so it is watched separately.
    paints.Watch(&window.form);

    window.Tick();
    QCOMPARE(paints.Total(),
             0); // the tick only drew into the picture; the screen follows from the event loop
    QVERIFY(QTest::qWaitFor([&] { return paints.Count(&window.Face()) > 0; }));
    // Equal counts mean that no other watched widget was painted.
    QCOMPARE(paints.Total(), paints.Count(&window.Face()));
    // Comes after the counting because grabbing paints the widget too; the conversion matters
    // because images of different formats compare unequal.
    QCOMPARE(window.Face().grab().toImage().convertToFormat(QImage::Format_RGB32), Expected({0, 0, 1}));
}

QTEST_MAIN(TestDialclock)
#include "tst_dialclock.moc"
