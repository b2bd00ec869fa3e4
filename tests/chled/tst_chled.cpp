// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "Windows.h"
#include "chled/CHLed.h"

#include <QAccessible>
#include <QImage>
#include <QMetaProperty>
#include <QRegion>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// A display with the settings both clock windows give it, apart from the mask.
struct TDisplay
{
    explicit TDisplay(const QString &mask, const QString &value = u"0"_s)
    {
        led.setLedMask(mask);
        led.setValue(value);
    }

    // Spacing other than the clock windows', for cells and dots that reach into each other.
    void Space(int seperatorWidth, int segmentWidth, int ledPitch)
    {
        led.setSeperatorWidth(seperatorWidth);
        led.setSegmentWidth(segmentWidth);
        led.setLedPitch(ledPitch);
    }
    QImage Render() { return led.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The colours the display is set to draw in: its lit and unlit segments, and its background.
    QRgb Lit() const { return led.segmentActiveColor().rgb(); }
    QRgb Unlit() const { return led.segmentInActiveColor().rgb(); }
    QRgb Background() const { return led.color().rgb(); }

    // Shows the display and waits for its first paint; the paints after it are counted.
    bool Show()
    {
        led.show();
        if (!QTest::qWaitForWindowExposed(&led))
            return false;
        QCoreApplication::processEvents();
        paints.Watch(&led);
        return true;
    }
    int Paints() const { return paints.Count(&led); }
    // The part of the display the last paint asked for.
    QRegion Repainted() const { return paints.LastRegion(&led); }

    // Before the display, which is then freed first.
    TPaintCounter paints;
    TCHLed led;
};

// Whether every pixel of the rectangle has the colour; names the first that does not.
bool AllOf(const QImage &image, const QRect &area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != colour) {
                qWarning("pixel (%d, %d) is %08x", x, y, image.pixel(x, y));
                return false;
            }
    return true;
}
} // namespace

class TestCHLed : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillsCells_data();
    void fillsCells();
    void autosizeFollowsMask_data();
    void autosizeFollowsMask();
    void withoutAutosizeAnySize();
    void segmentsOfDigits_data();
    void segmentsOfDigits();
    void clockColours();
    void drawsInItsColours();
    void colonDots();
    void cellsFromTheLeftEdge();
    void minusSignCell();
    void repaintsOnlyOnNewText();
    void sameSettingsDrawNothing();
    void repaintsOnlyChangedDigits_data();
    void repaintsOnlyChangedDigits();
    void overlapsKeepWhatTheyCover_data();
    void overlapsKeepWhatTheyCover();
    void repaintsLeaveTheWholePicture_data();
    void repaintsLeaveTheWholePicture();
};

void TestCHLed::fillsCells_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("initial 0") << u"xx|xx|xx"_s << u"0"_s << u"00:00:00"_s;
    QTest::newRow("six digits") << u"xx|xx|xx"_s << u"123456"_s << u"12:34:56"_s;
    QTest::newRow("short text right-aligned") << u"xx|xx|xx"_s << u"1234"_s << u"00:12:34"_s;
    QTest::newRow("long text cut after 6") << u"xx|xx|xx"_s << u"12345678"_s << u"12:34:56"_s;
    QTest::newRow("empty text") << u"xx|xx"_s << u""_s << u"00:00"_s;
    QTest::newRow("alarm initial") << u"xx|xx"_s << u"0"_s << u"00:00"_s;
    QTest::newRow("alarm 07:30") << u"xx|xx"_s << u"0730"_s << u"07:30"_s;
    QTest::newRow("alarm 99:99") << u"xx|xx"_s << u"9999"_s << u"99:99"_s;
    QTest::newRow("negative hour, first 4") << u"xx|xx"_s << u"-0505"_s << u"-0:50"_s;
    QTest::newRow("both negative, first 4") << u"xx|xx"_s << u"-05-05"_s << u"-0:5-"_s;
}

void TestCHLed::fillsCells()
{
    QFETCH(QString, mask);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    TDisplay display(mask, value);
    QCOMPARE(display.led.displayedText(), shown);
    // A screen reader gets what the cells show.
    QCOMPARE(QAccessible::queryAccessibleInterface(&display.led)->text(QAccessible::Name), shown);
}

void TestCHLed::autosizeFollowsMask_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QSize>("size");

    QTest::newRow("clock") << u"xx|xx|xx"_s << u"0"_s << QSize(149, 30);
    QTest::newRow("alarm") << u"xx|xx"_s << u"0"_s << QSize(96, 30);
    QTest::newRow("minus narrows a cell, not the display") << u"xx|xx"_s << u"-0505"_s << QSize(96, 30);
}

void TestCHLed::autosizeFollowsMask()
{
    QFETCH(QString, mask);
    QFETCH(QString, value);
    QFETCH(QSize, size);
    TDisplay display(mask, value);
    display.led.resize(300, 100); // the designed size is ignored, as it is in a stored layout
    display.led.setAutosize(true);
    QCOMPARE(display.led.size(), size);
    QCOMPARE(display.led.sizeHint(), size);
}

void TestCHLed::withoutAutosizeAnySize()
{
    TDisplay display(u"xx|xx"_s);
    display.led.setAutosize(false);
    display.led.resize(300, 100);
    QCOMPARE(display.led.size(), QSize(300, 100));
    QCOMPARE(display.led.sizeHint(), QSize(96, 30));
}

void TestCHLed::segmentsOfDigits_data()
{
    QTest::addColumn<QString>("digit");
    QTest::addColumn<QString>("lit");

    QTest::newRow("0") << u"0"_s << u"abcdef"_s;
    QTest::newRow("1") << u"1"_s << u"bc"_s;
    QTest::newRow("2") << u"2"_s << u"abdeg"_s;
    QTest::newRow("3") << u"3"_s << u"abcdg"_s;
    QTest::newRow("4") << u"4"_s << u"bcfg"_s;
    QTest::newRow("5") << u"5"_s << u"acdfg"_s;
    QTest::newRow("6") << u"6"_s << u"acdefg"_s;
    QTest::newRow("7") << u"7"_s << u"abc"_s;
    QTest::newRow("8") << u"8"_s << u"abcdefg"_s;
    QTest::newRow("9 without bottom") << u"9"_s << u"abcfg"_s;
}

void TestCHLed::segmentsOfDigits()
{
    QFETCH(QString, digit);
    QFETCH(QString, lit);
    TDisplay display(u"x"_s, digit);
    const QImage image = display.Render();
    QCOMPARE(image.size(), QSize(20, 30));

    // Each segment, crossed at its middle: three pixels thick in its colour, black beside it.
    struct TCrossing
    {
        const char *name = nullptr; // a C string, so that a failing check can name the segment
        QRect bar;
        QPoint beside;
    };
    const TCrossing crossings[] = {
        {"a", QRect(10, 0, 1, 3), QPoint(10, 3)},   {"b", QRect(17, 7, 3, 1), QPoint(16, 7)},
        {"c", QRect(17, 21, 3, 1), QPoint(16, 21)}, {"d", QRect(10, 27, 1, 3), QPoint(10, 26)},
        {"e", QRect(0, 21, 3, 1), QPoint(3, 21)},   {"f", QRect(0, 7, 3, 1), QPoint(3, 7)},
        {"g", QRect(10, 13, 1, 3), QPoint(10, 12)},
    };
    for (const TCrossing &crossing : crossings) {
        const QRgb colour = lit.contains(QLatin1String(crossing.name)) ? display.Lit() : display.Unlit();
        QVERIFY2(AllOf(image, crossing.bar, colour), crossing.name);
        QCOMPARE(image.pixel(crossing.beside), display.Background());
    }
    // The gaps where segments meet, at the corners and at both ends of the middle bar.
    for (const QPoint corner : {QPoint(1, 1), QPoint(18, 1), QPoint(1, 14), QPoint(18, 14), QPoint(1, 28),
                                QPoint(18, 28), QPoint(2, 2), QPoint(17, 27)})
        QCOMPARE(image.pixel(corner), display.Background());
}

void TestCHLed::clockColours()
{
    // Both clock windows draw with the display's own colours: red on maroon, on black.
    const TCHLed led;
    QCOMPARE(led.segmentActiveColor(), QColor(255, 0, 0));
    QCOMPARE(led.segmentInActiveColor(), QColor(128, 0, 0));
    QCOMPARE(led.color(), QColor(0, 0, 0));
}

void TestCHLed::drawsInItsColours()
{
    TDisplay display(u"x"_s, u"1"_s);
    display.led.setSegmentActiveColor(Qt::blue);
    display.led.setSegmentInActiveColor(Qt::green);
    display.led.setColor(Qt::white);
    const QImage image = display.Render();
    QCOMPARE(image.pixel(18, 7), qRgb(0, 0, 255));    // b lit
    QCOMPARE(image.pixel(10, 1), qRgb(0, 255, 0));    // a unlit
    QCOMPARE(image.pixel(1, 1), qRgb(255, 255, 255)); // the gap at a corner
}

void TestCHLed::colonDots()
{
    TDisplay display(u"xx|xx|xx"_s, u"123456"_s);
    const QImage image = display.Render();
    // The separator cells start at 43 and 96; their dots 4 pixels in, 8 and 18 down, 3 by 3, all red.
    for (const int cell : {43, 96}) {
        for (int y = 0; y < 30; ++y) {
            for (int x = cell; x < cell + 10; ++x) {
                const bool dot = x >= cell + 4 && x < cell + 7 && ((y >= 8 && y < 11) || (y >= 18 && y < 21));
                QCOMPARE(image.pixel(x, y), dot ? display.Lit() : display.Background());
            }
        }
    }
}

void TestCHLed::cellsFromTheLeftEdge()
{
    TDisplay display(u"xx|xx|xx"_s, u"888888"_s);
    const QImage image = display.Render();
    // Digit cells at 0, 23, 53, 76, 106 and 129: the left bars start at the cell's edge, the right ones end
    // 20 pixels on, and the 3-pixel pitch between two digits stays black.
    for (const int cell : {0, 23, 53, 76, 106, 129}) {
        QCOMPARE(image.pixel(cell, 7), display.Lit());
        QCOMPARE(image.pixel(cell + 19, 21), display.Lit());
    }
    for (const int pitch : {20, 73, 126})
        QVERIFY(AllOf(image, QRect(pitch, 0, 3, 30), display.Background()));
}

void TestCHLed::minusSignCell()
{
    TDisplay display(u"xx|xx"_s, u"-0505"_s);
    const QImage image = display.Render();
    QCOMPARE(image.size(), QSize(96, 30));
    // "-0:50": the minus cell is 10 pixels of black, so the "0" starts at 10 with no pitch before the colon
    // cell at 30; "5" follows at 40 and "0" at 63, and the last 13 pixels stay black.
    QVERIFY(AllOf(image, QRect(0, 0, 10, 30), display.Background()));
    QCOMPARE(image.pixel(10, 7), display.Lit());    // 0: f lit
    QCOMPARE(image.pixel(20, 14), display.Unlit()); // 0: g unlit
    QVERIFY(AllOf(image, QRect(34, 8, 3, 3), display.Lit()));
    QCOMPARE(image.pixel(33, 8), display.Background());
    QCOMPARE(image.pixel(50, 1), display.Lit());   // 5: a lit
    QCOMPARE(image.pixel(58, 7), display.Unlit()); // 5: b unlit
    QCOMPARE(image.pixel(63, 21), display.Lit());  // 0: e lit
    QVERIFY(AllOf(image, QRect(83, 0, 13, 30), display.Background()));
}

void TestCHLed::repaintsOnlyOnNewText()
{
    TDisplay display(u"xx|xx|xx"_s);
    QVERIFY(display.Show());

    display.led.setValue(u"0"_s);
    QCOMPARE(display.Paints(), 0);
    display.led.setValue(u"000001"_s); // shows the same digits, but is a new text
    QCOMPARE(display.Paints(), 1);     // at once, without waiting for the event loop
    display.led.setValue(u"000001"_s);
    QCoreApplication::processEvents();
    QCOMPARE(display.Paints(), 1);
    QCOMPARE(display.led.value(), u"000001"_s);
}

void TestCHLed::sameSettingsDrawNothing()
{
    TDisplay display(u"xx|xx|xx"_s);
    QVERIFY(display.Show());

    // Every setting the display has, the text among them, given the value it has already.
    const QMetaObject &led = TCHLed::staticMetaObject;
    for (int i = led.propertyOffset(); i < led.propertyCount(); ++i) {
        const QMetaProperty setting = led.property(i);
        QVERIFY(setting.write(&display.led, setting.read(&display.led)));
        QCoreApplication::processEvents();
        QVERIFY2(display.Paints() == 0, setting.name());
    }
    // A new value does.
    display.led.setColor(Qt::white);
    QCoreApplication::processEvents();
    QCOMPARE(display.Paints(), 1);
}

void TestCHLed::repaintsOnlyChangedDigits_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QRegion>("repainted");

    // Cells of "xx|xx|xx": digits at 0, 23, 53, 76, 106 and 129, each 20 x 30; colons at 43 and 96.
    const QRect whole(0, 0, 149, 30);
    QTest::newRow("a tick: the last digit") << u"123458"_s << u"123459"_s << QRegion(129, 0, 20, 30);
    QTest::newRow("two digits apart, not merged")
        << u"095959"_s << u"195950"_s << (QRegion(0, 0, 20, 30) + QRegion(129, 0, 20, 30));
    QTest::newRow("a minus sign moves the cells: all") << u"123459"_s << u"-23459"_s << QRegion(whole);
    QTest::newRow("the same digits from a new text: all") << u"000001"_s << u"0000010"_s << QRegion(whole);
}

void TestCHLed::repaintsOnlyChangedDigits()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QRegion, repainted);
    TDisplay display(u"xx|xx|xx"_s, before);
    QVERIFY(display.Show());

    display.led.setValue(after);
    QCOMPARE(display.Paints(), 1);
    QCOMPARE(display.Repainted(), repainted);
}

void TestCHLed::overlapsKeepWhatTheyCover_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("seperatorWidth");
    QTest::addColumn<int>("segmentWidth");
    QTest::addColumn<int>("ledPitch");
    QTest::addColumn<QPoint>("covered"); // lit by the cell or dot underneath, background in the one above

    // "88" with the second cell 4 pixels over the first: the first's upper right bar at column 19 lies where
    // the second has nothing.
    QTest::newRow("overlapping cells") << u"xx"_s << 10 << 3 << -4 << QPoint(19, 7);
    // "8:8" with dots of 6 in a cell of 2: the first dot reaches two pixels into the second digit, above
    // its upper left bar.
    QTest::newRow("dots wider than their cell") << u"x|x"_s << 2 << 6 << 3 << QPoint(23, 7);
}

void TestCHLed::overlapsKeepWhatTheyCover()
{
    QFETCH(QString, mask);
    QFETCH(int, seperatorWidth);
    QFETCH(int, segmentWidth);
    QFETCH(int, ledPitch);
    QFETCH(QPoint, covered);
    TDisplay display(mask, u"88"_s);
    display.Space(seperatorWidth, segmentWidth, ledPitch);
    QCOMPARE(display.Render().pixel(covered), display.Lit());
}

void TestCHLed::repaintsLeaveTheWholePicture_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("seperatorWidth");
    QTest::addColumn<int>("segmentWidth");
    QTest::addColumn<int>("ledPitch");
    QTest::addColumn<QStringList>("values");

    const QStringList ticks = {u"235958"_s, u"235959"_s, u"000000"_s, u"000001"_s, u"000010"_s};
    QTest::newRow("the clock's ticks") << u"xx|xx|xx"_s << 10 << 3 << 3 << ticks;
    // Dots wider than their cell reach into the digits beside it, which repaint without the colon's cell.
    QTest::newRow("dots reaching into the digits") << u"xx|xx|xx"_s << 2 << 6 << 3 << ticks;
    // Overlapping cells: a changed digit's repaint covers part of its neighbours, whose bars must stay.
    QTest::newRow("overlapping cells")
        << u"xxxx"_s << 10 << 3 << -4 << QStringList{u"8888"_s, u"8818"_s, u"1111"_s};
    QTest::newRow("a minus sign and back")
        << u"xx|xx"_s << 10 << 3 << 3 << QStringList{u"1259"_s, u"-259"_s, u"1259"_s};
}

void TestCHLed::repaintsLeaveTheWholePicture()
{
    QFETCH(QString, mask);
    QFETCH(int, seperatorWidth);
    QFETCH(int, segmentWidth);
    QFETCH(int, ledPitch);
    QFETCH(QStringList, values);
    TDisplay display(mask, values.front());
    display.Space(seperatorWidth, segmentWidth, ledPitch);
    QVERIFY(display.Show());

    // What the screen shows: painted whole once, then each repaint drawn over it where it asks.
    QImage screen(display.led.size(), QImage::Format_RGB32);
    screen.fill(Qt::white);
    display.led.render(&screen, {}, {}, QWidget::DrawChildren);
    const QStringList next = values.mid(1);
    for (const QString &value : next) {
        display.led.setValue(value);
        const QRegion repainted = display.Repainted();
        display.led.render(&screen, repainted.boundingRect().topLeft(), repainted, QWidget::DrawChildren);
        QImage whole(display.led.size(), QImage::Format_RGB32);
        display.led.render(&whole, {}, {}, QWidget::DrawChildren);
        QVERIFY2(screen == whole, qPrintable(value));
    }
}

QTEST_MAIN(TestCHLed)
#include "tst_chled.moc"
