// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
// What a screen reader gets from the windows, through Qt's accessibility layer: names, states, and the
// notices of change it is sent. Runs on a real (virtual) display, where that layer is active.
#include "AllWindows.h"
#include "DialogAnswer.h"
#include "Seams.h"
#include "Windows.h"
#include "analogface/UAnalog.h"
#include "chled/CHLed.h"
#include "vcl/Accessible.h"
#include "vcl/Application.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Counts the notices of one kind that the accessibility layer sends for one object.
class TNotices
{
public:
    // The update handler is a plain function pointer, so the lambda can capture nothing and reads
    // its target from static variables. Only one watcher may therefore live at a time: a second
    // would take over the first one's object, kind and count.
    TNotices(QObject *object, QAccessible::Event kind)
    {
        Watched() = object;
        Kind() = kind;
        Count() = 0;
        QAccessible::setActive(true);
        // Installed last, once object, kind and count are set. It does not pass events on to the
        // previous handler, which hears nothing while the watcher lives.
        FPrevious = QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
            if (event->type() == Kind() && event->object() == Watched())
                ++Count();
        });
    }
    // Puts the previous handler back before the watched object is forgotten. The count is left
    // standing and is reset by the next constructor.
    ~TNotices()
    {
        QAccessible::installUpdateHandler(FPrevious);
        Watched() = nullptr;
    }
    TNotices(const TNotices &) = delete;
    TNotices &operator=(const TNotices &) = delete;

    // A static inside a function, returned by reference, so that the handler can raise it and a
    // test can read it.
    static int &Count()
    {
        static int count = 0;
        return count;
    }

private:
    static QObject *&Watched()
    {
        static QObject *watched = nullptr;
        return watched;
    }
    static QAccessible::Event &Kind()
    {
        static QAccessible::Event kind = QAccessible::NameChanged;
        return kind;
    }

    QAccessible::UpdateHandler FPrevious;
};

// The object must have an accessible interface, as the pointer is used unchecked.
QString Read(QObject *object, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(object)->text(text);
}
} // namespace

// Qt Test runs initTestCase before the others. A slot ending in _data fills the table for the slot
// of the same name, which then runs once per row.
class TestAccessible : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void ledDisplayTellsOfShownChanges();
    void ledDisplaysReadInWords();
    void lampTellsItsState();
    void editsAreNamed_data();
    void editsAreNamed();
    void timeColonsAreNotRead();
    void facesTellTheirTime();
    void windowsHaveTheirRoles_data();
    void windowsHaveTheirRoles();
    void panelsHaveTheirRole();
    void buttonsAreWhereTheyAreDrawn_data();
    void buttonsAreWhereTheyAreDrawn();
    void checkBoxIsWhereItIsDrawn();
    void resultIsToldOnce();
    void startingKeepsTheFocus();
    void alarmTimeWithoutMouse();
};

void TestAccessible::initTestCase()
{
    vcl::SetUpPlatform();
    // The layer comes on once it has found the accessibility bus, in the event loop.
    QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }),
             "the accessibility layer is off: run this test with the bus");
}

// A notice is due when the shown cells change, not when the value is set. The count therefore
// stays at 1 through a repeated value, a longer text with the same first six characters, and a
// repaint.
void TestAccessible::ledDisplayTellsOfShownChanges()
{
    TCHLed led;
    // Six cells in three pairs; the reading puts a colon between them, so "123405" becomes
    // "12:34:05".
    led.setLedMask(u"xx|xx|xx"_s);
    QVERIFY(ShowAndWait(led));
    // Watching starts after the mask is set and the display is shown, so that neither adds to the
    // count.
    TNotices changes(&led, QAccessible::NameChanged);

    led.setValue(u"123405"_s);
    QCOMPARE(changes.Count(), 1);
    QCOMPARE(Read(&led, QAccessible::Name), u"12:34:05"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(&led)->role(), QAccessible::StaticText);
    led.setValue(u"123405"_s);
    led.setValue(u"12340599"_s); // a new text, but the cells show the same
    led.repaint();
    QCOMPARE(changes.Count(), 1);
    // One character for six cells: it lands in the last one, as the reading "88:88:85" below shows
    // once the empty cells are filled.
    led.setValue(u"5"_s);
    QCOMPARE(changes.Count(), 2);
    led.setLedPlaceholder(8); // the empty cells now show 8
    QCOMPARE(changes.Count(), 3);
    QCOMPARE(Read(&led, QAccessible::Name), u"88:88:85"_s);
}

void TestAccessible::ledDisplaysReadInWords()
{
    // Declared before the windows, so it is destroyed after them; time moves on only through
    // Elapse.
    TManualTimers timers;
    ledclock::TFDigitalUhr clock;
    ledalarm::TFWecker alarm;
    QVERIFY(ShowAndWait(clock));
    QVERIFY(ShowAndWait(alarm));
    auto *clockLed = Find<TCHLed>(clock, "LedUhr");
    auto *alarmLed = Find<TCHLed>(alarm, "LedUhr");
    // In words from the start: before the clock runs, and before the alarm clock's first tick.
    QCOMPARE(Read(clockLed, QAccessible::Name), u"0 Uhr 0 und 0 Sekunden"_s);
    QCOMPARE(Read(alarmLed, QAccessible::Name), u"0 Uhr 0"_s);

    Click(clock, "BStart");
    // Made after the click, whose handler already shows the time once; only the ticks are counted.
    TNotices changes(clockLed, QAccessible::NameChanged);
    // Moves the alarm clock on as well, but five seconds leave its hour and minute at 0, which the
    // last check relies on.
    TManualTimers::Elapse(5);
    QCOMPARE(Read(clockLed, QAccessible::Name), u"0 Uhr 0 und 5 Sekunden"_s);
    QCOMPARE(changes.Count(), 5); // one notice a tick

    {
        // The answer has to be waiting before the click, because the click runs the dialog modally
        // and returns only when it has closed.
        TDialogAnswer answer(EnterTime(u"-5"_s, u"9"_s));
        Click(alarm, "BWeckerStellen");
    }
    // The display shows "-0:50", the first four characters of "-0509"; a reader hears the time entered.
    QWidget *show = Find<QWidget>(alarm, "BWeckzeit");
    // Press and release are sent apart: between them FShowTime is false and the reading comes from
    // the stored alarm, while after the release it comes from the shown time again.
    QTest::mousePress(show, Qt::LeftButton);
    QCOMPARE(Read(alarmLed, QAccessible::Name), u"Weckzeit -5 Uhr 9"_s);
    QTest::mouseRelease(show, Qt::LeftButton);
    QCOMPARE(Read(alarmLed, QAccessible::Name), u"0 Uhr 0"_s);
}

void TestAccessible::lampTellsItsState()
{
    TManualTimers timers;
    ledalarm::TFWecker window;
    QVERIFY(ShowAndWait(window));
    QWidget *lamp = Find<QWidget>(window, "SAlarm");
    TNotices changes(lamp, QAccessible::DescriptionChanged);

    QCOMPARE(Read(lamp, QAccessible::Name), u"Alarm"_s);
    // Read before any click, so "aus" must be there before DescribeAlarmSwitch has run for the
    // first time.
    QCOMPARE(Read(lamp, QAccessible::Description), u"aus"_s);
    Click(window, "BAnAus");
    QCOMPARE(Read(lamp, QAccessible::Description), u"an"_s);
    Click(window, "BAnAus");
    QCOMPARE(Read(lamp, QAccessible::Description), u"aus"_s);
    // One notice for each of the two switches, on and back off.
    QCOMPARE(changes.Count(), 2);
}

void TestAccessible::editsAreNamed_data()
{
    QTest::addColumn<QString>("program");
    // A byte array rather than a QString, since Find takes the object's name as a plain character
    // string.
    QTest::addColumn<QByteArray>("edit");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("ringtally's entry") << u"ringtally"_s << "ESetzen"_ba << u"Neuer Zählerstand"_s;
    QTest::newRow("tickclock's hours") << u"tickclock"_s << "EHour"_ba << u"Stunden"_s;
    QTest::newRow("tickclock's minutes") << u"tickclock"_s << "EMin"_ba << u"Minuten"_s;
    QTest::newRow("tickclock's seconds") << u"tickclock"_s << "ESec"_ba << u"Sekunden"_s;
    QTest::newRow("the dialog's hour") << u"timedialog"_s << "EHour"_ba << u"Stunde"_s;
    QTest::newRow("the dialog's minute") << u"timedialog"_s << "EMin"_ba << u"Minute"_s;
}

void TestAccessible::editsAreNamed()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, edit);
    QFETCH(QString, spoken);

    // The window is never shown: the spoken names must be there from creation. Owned here, it is
    // freed at the end of each row.
    const std::unique_ptr<QWidget> window = MakeWindow(program);
    QCOMPARE(Read(Find<QLineEdit>(*window, edit.constData()), QAccessible::Name), spoken);
}

// The colons are on the screen, yet a reader must skip them: they have no name, and their
// accessible state says invisible although the window is shown.
void TestAccessible::timeColonsAreNotRead()
{
    tickclock::TForm1 window;
    QVERIFY(ShowAndWait(window));
    for (const char *name : {"Label1", "Label2"}) {
        QAccessibleInterface *colon = QAccessible::queryAccessibleInterface(Find<QLabel>(window, name));
        QCOMPARE(colon->text(QAccessible::Name), QString());
        QVERIFY(colon->state().invisible);
    }
}

void TestAccessible::facesTellTheirTime()
{
    TManualTimers timers;
    dialclock::TFAnalogUhr clock;
    dialalarm::TFAnalogWecker alarm;
    QVERIFY(ShowAndWait(clock));
    QVERIFY(ShowAndWait(alarm));
    // Looked up by type, since the face is made in code and not by the stored form.
    QWidget *clockFace = clock.findChild<TAnalog *>();
    QWidget *alarmFace = alarm.findChild<TAnalog *>();
    QVERIFY(clockFace && alarmFace);
    // Watches the clock's face alone; the alarm's face changes at the same ticks and must not be
    // counted.
    TNotices changes(clockFace, QAccessible::NameChanged);

    TManualTimers::Elapse(2);
    QCOMPARE(Read(clockFace, QAccessible::Name), u"0 Uhr 0 und 2 Sekunden"_s);
    QCOMPARE(changes.Count(), 2);
    QCOMPARE(QAccessible::queryAccessibleInterface(clockFace)->role(), QAccessible::Graphic);
    QCOMPARE(Read(alarmFace, QAccessible::Name), u"0 Uhr 0 und 2 Sekunden"_s);
    QCOMPARE(Read(alarmFace, QAccessible::Description), u"Weckzeit 0 Uhr 0"_s);
    {
        TDialogAnswer answer(EnterTime(u"7"_s, u"30"_s));
        // Sets only the alarm time, so the description, not the name, is what changes.
        Click(alarm, "BBWeckzeit");
    }
    TManualTimers::Elapse(1); // the alarm hand follows at the next tick
    QCOMPARE(Read(alarmFace, QAccessible::Description), u"Weckzeit 7 Uhr 30"_s);
}

void TestAccessible::windowsHaveTheirRoles_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QAccessible::Role>("role");
    // Held in a const local so that the range loop does not detach the list.
    const QStringList programs = AllWindows();
    for (const QString &program : programs)
        QTest::newRow(qPrintable(program))
            << program << (program == u"timedialog" ? QAccessible::Dialog : QAccessible::Window);
}

void TestAccessible::windowsHaveTheirRoles()
{
    QFETCH(QString, program);
    QFETCH(QAccessible::Role, role);
    // Some of these windows start their clock on creation, so the timers are taken over before the
    // window is made.
    TManualTimers timers;
    const std::unique_ptr<QWidget> window = MakeWindow(program);
    QCOMPARE(QAccessible::queryAccessibleInterface(window.get())->role(), role);
}

void TestAccessible::panelsHaveTheirRole()
{
    TManualTimers timers;
    dialalarm::TFAnalogWecker window;
    // Needs no shown window: the role does not depend on the screen.
    QCOMPARE(QAccessible::queryAccessibleInterface(Find<QFrame>(window, "Panel1"))->role(),
             QAccessible::Pane);
}

void TestAccessible::buttonsAreWhereTheyAreDrawn_data()
{
    QTest::addColumn<QString>("program");
    const QStringList programs = AllWindows();
    for (const QString &program : programs)
        QTest::newRow(qPrintable(program)) << program;
}

// Compares what the accessibility layer reports with the widget's own rectangle, both in screen
// coordinates, so that a reader's pointer meets the control where it is painted.
void TestAccessible::buttonsAreWhereTheyAreDrawn()
{
    QFETCH(QString, program);
    TManualTimers timers;
    const std::unique_ptr<QWidget> window = MakeWindow(program);
    // Shown first, because the position on the screen is settled only once the window is up.
    QVERIFY(ShowAndWait(*window));
    // The search goes through all levels, so buttons inside panels are found, and check boxes too,
    // which are also abstract buttons.
    const QList<QAbstractButton *> controls = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *control : controls)
        QCOMPARE(QAccessible::queryAccessibleInterface(control)->rect(),
                 QRect(control->mapToGlobal(QPoint(0, 0)), control->size()));
}

void TestAccessible::checkBoxIsWhereItIsDrawn()
{
    // Qt would give a check box the extents of its box and its text, 75 pixels wide here.
    TManualTimers timers;
    dialalarm::TFAnalogWecker window;
    QVERIFY(ShowAndWait(window));
    // The expected place is given inside the window and mapped to the screen; the size is the
    // whole control, 97 by 17.
    QCOMPARE(QAccessible::queryAccessibleInterface(Find<QCheckBox>(window, "CBAnAus"))->rect(),
             QRect(window.mapToGlobal(QPoint(128, 40)), QSize(97, 17)));
}

// Follows one count through five clicks: the first makes the notice, the second is checked in
// detail, the third and fourth bring the shown count to 3, and the fifth checks the description.
void TestAccessible::resultIsToldOnce()
{
    ringtally::TForm1 window;
    QVERIFY(ShowAndWait(window));
    // A widget gets the keyboard focus only in the active window, and activation takes a while,
    // hence the wait below.
    window.activateWindow();
    auto *count = Find<QPushButton>(window, "BZaehlen");
    count->setFocus();
    QVERIFY(QTest::qWaitFor([count] { return count->hasFocus(); }));

    // Pressed once before watching, because the notice must exist before its events can be
    // counted.
    Click(window, "BZaehlen");
    auto *notice = window.findChild<vcl::TNotice *>();
    QVERIFY(notice);
    {
        // The inner block ends this watcher before the next one begins, as both use the same
        // static variables.
        TNotices shown(notice, QAccessible::ObjectShow);
        Click(window, "BZaehlen");
        QCOMPARE(shown.Count(), 1);
        QCOMPARE(Read(notice, QAccessible::Name), u"Zählerstand 2"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(notice)->role(), QAccessible::Notification);
        QCOMPARE(Read(count, QAccessible::Description), u"Zählerstand 2"_s);
        QCOMPARE(notice->size(), QSize(0, 0)); // seen by readers alone
        Click(window, "BZaehlen");             // the same words again are news again
        Click(window, "BZaehlen");
        QCOMPARE(shown.Count(), 3);
    }
    {
        // The notice alone speaks: where Qt sends a description's new text (6.8), a reader speaks it too.
        TNotices described(count, QAccessible::DescriptionChanged);
        Click(window, "BZaehlen");
        QCOMPARE(Read(count, QAccessible::Description), u"Zählerstand 5"_s);
        // The text has changed to 5 by now, yet no event may go out for it.
        QCOMPARE(described.Count(), 0);
    }

    // Gone with the focus, so that coming back does not read an old result as new.
    Find<QWidget>(window, "ESetzen")->setFocus();
    // Polled, as the focus change and the clearing may need the event loop to run.
    QVERIFY2(QTest::qWaitFor([count] { return Read(count, QAccessible::Description).isEmpty(); }),
             qPrintable(Read(count, QAccessible::Description)));
}

// The click disables the very button that holds the focus. The focus must end on "BSetzen", which
// the handler enables before it turns "BStart" off.
void TestAccessible::startingKeepsTheFocus()
{
    TManualTimers timers;
    ledclock::TFDigitalUhr window;
    QVERIFY(ShowAndWait(window));
    window.activateWindow();
    auto *start = Find<QPushButton>(window, "BStart");
    start->setFocus();
    QVERIFY(QTest::qWaitFor([start] { return start->hasFocus(); }));

    Click(window, "BStart");
    auto *set = Find<QPushButton>(window, "BSetzen");
    // Checked without waiting: the focus has to move within the click itself.
    QVERIFY(set->hasFocus());
    QCOMPARE(Read(set, QAccessible::Description), u"Uhr läuft"_s);
}

// The button's description carries the alarm time with no mouse press at all: from creation on,
// and again after every accepted entry.
void TestAccessible::alarmTimeWithoutMouse()
{
    TManualTimers timers;
    ledalarm::TFWecker window;
    QVERIFY(ShowAndWait(window));
    QWidget *show = Find<QWidget>(window, "BWeckzeit");
    QCOMPARE(Read(show, QAccessible::Description), u"Weckzeit 0 Uhr 0"_s);
    {
        TDialogAnswer answer(EnterTime(u"7"_s, u"30"_s));
        Click(window, "BWeckerStellen");
    }
    QCOMPARE(Read(show, QAccessible::Description), u"Weckzeit 7 Uhr 30"_s);
    {
        TDialogAnswer answer(EnterTime(u"-5"_s, u"9"_s));
        Click(window, "BWeckerStellen");
    }
    // The clock holds the hour unsigned, but the words must give back the -5 that was typed.
    QCOMPARE(Read(show, QAccessible::Description), u"Weckzeit -5 Uhr 9"_s);
}

// Supplies main, which creates the application before any test slot runs. The moc file follows
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
