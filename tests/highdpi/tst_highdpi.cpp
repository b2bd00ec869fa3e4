// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
// Run at a device pixel ratio above 1 (QT_SCALE_FACTOR, set by CTest): the canvas and the LED display draw
// at device resolution, overdraw still erases exactly, and windows open inside the screen.
#include "AnalogFace.h"
#include "DialogAnswer.h"
#include "Seams.h"
#include "Flipped.h"
#include "Windows.h"
#include "chled/CHLed.h"
#include "dialalarm/UAnalogWecker.h"
#include "dialclock/UAnalogUhr.h"
#include "ledclock/UDigitalUhr.h"
#include "shapedraw/UZeichnen.h"
#include "vcl/Application.h"
#include "vcl/Colors.h"
#include "vcl/Controls.h"
#include "vcl/Image.h"
#include "vcl/core/Random.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {
constexpr double pi = std::numbers::pi;

qreal Ratio()
{
    return qApp->devicePixelRatio();
}

// How many logical pixels of the picture show the colour on some of their device pixels and not on others.
// A drawing made at 96 dpi and enlarged has none: each logical pixel is one block of a single colour.
int SplitPixels(const QImage &picture, const QColor &colour)
{
    const auto edge = [](int x) { return static_cast<int>(std::floor(x * Ratio() + 0.5)); };
    int split = 0;
    for (int y = 0; edge(y + 1) <= picture.height(); ++y)
        for (int x = 0; edge(x + 1) <= picture.width(); ++x) {
            int coloured = 0;
            int all = 0;
            for (int dy = edge(y); dy < edge(y + 1); ++dy)
                for (int dx = edge(x); dx < edge(x + 1); ++dx, ++all)
                    coloured += picture.pixelColor(dx, dy) == colour ? 1 : 0;
            split += coloured > 0 && coloured < all ? 1 : 0;
        }
    return split;
}

// What the widget shows, in device pixels, for comparing with a picture held in device pixels.
QImage Shown(QWidget &widget)
{
    QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    return shown;
}

// The one run of the colour in each device row from `from` to `to` (or each column, across the picture):
// where it starts and how long it is. A row that holds the colour in two runs, or none, fails the test.
struct TRun
{
    int first;
    int length;
};

QList<TRun> Runs(const QImage &picture, const QColor &colour, bool columns, int from, int to)
{
    const int across = columns ? picture.height() : picture.width();
    QList<TRun> runs;
    for (int line = from; line <= to; ++line) {
        const auto at = [&](int i) { return picture.pixelColor(columns ? line : i, columns ? i : line); };
        int first = 0;
        while (first < across && at(first) != colour)
            ++first;
        int end = first;
        while (end < across && at(end) == colour)
            ++end;
        for (int rest = end; rest < across; ++rest)
            if (at(rest) == colour)
                return {};
        if (end == first)
            return {};
        runs.append({first, end - first});
    }
    return runs;
}

// The analog clock window, shown, with its timer delivered on demand.
template <typename Window>
struct TClockWindow
{
    explicit TClockWindow(TWhere where = TWhere::current()) { Show(form, where); }

    TAnalog &Face() const { return *form.template findChild<TAnalog *>(); }
    void Set(const char *button, const QString &hour, const QString &minute, TWhere where = TWhere::current())
    {
        TDialogAnswer answer(EnterTime(hour, minute));
        Click(form, button, where);
        Check(answer.answered, "the dialog was answered", where);
    }

    TManualTimers manual;
    TBeepCounter beeps;
    Window form;
};
} // namespace

class TestHighDpi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pictureIsAtDeviceSizeAndShownPixelForPixel();
    void handIsALineOfDevicePixels_data();
    void handIsALineOfDevicePixels();
    void handsDrawnOverLeaveTheBareFace();
    void dialclockAfterManyTicks();
    void dialalarmAfterManyTicks();
    void shapedrawCirclesAtDeviceResolution();
    void ledSegmentsAtDeviceResolution();
    void designedPositionMovesInside_data();
    void designedPositionMovesInside();
    void windowsOpenInsideTheScreen();
};

void TestHighDpi::initTestCase()
{
    vcl::SetUpPlatform();
    // The ratio CTest asked for, so that a run at ratio 1 cannot pass unnoticed.
    QVERIFY(Ratio() > 1);
    QCOMPARE(Ratio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
}

void TestHighDpi::pictureIsAtDeviceSizeAndShownPixelForPixel()
{
    // shapedraw's picture in its window: 281 x 169 logical pixels, rounded up to whole device pixels.
    vcl::SetRandSeed(0);
    shapedraw::TForm1 form;
    QVERIFY(ShowAndWait(form));
    Click(form, "BKreis");
    vcl::TImage &image = *Find<vcl::TImage>(form, "Image");
    QCOMPARE(image.Ratio(), Ratio());
    QCOMPARE(image.Picture().size(),
             QSize(static_cast<int>(std::ceil(281 * Ratio())), static_cast<int>(std::ceil(169 * Ratio()))));
    // Where the control ends inside a device pixel (281 x 1.25), the picture's last part-covered column
    // and row lie beyond what the control shows.
    QVERIFY(QTest::qWaitFor([&image] {
        const QImage shown = Shown(image);
        return shown == image.Picture().copy(QRect(QPoint(0, 0), shown.size()));
    }));

    // The face in its window lies at a logical position that need not be a whole device pixel (5, 65 at
    // ratio 1.5): its picture still lands one pixel on one device pixel, unscaled.
    TClockWindow<dialclock::TFAnalogUhr> clock;
    const QImage &picture = clock.Face().Picture();
    QCOMPARE(picture.size(), QSize(260, 260) * Ratio());
    const QPoint at(static_cast<int>(std::lround(5 * Ratio())), static_cast<int>(std::lround(65 * Ratio())));
    QVERIFY(QTest::qWaitFor([&] { return Shown(clock.form).copy(QRect(at, picture.size())) == picture; }));
}

void TestHighDpi::handIsALineOfDevicePixels_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("degrees"); // clockwise from 12

    QTest::newRow("seconds at 2 s, steep") << 9 << 2 << 12.0;
    QTest::newRow("seconds at 37 s, steep") << 9 << 2 << 222.0;
    QTest::newRow("minutes at 10 min, shallow") << 9 << 4 << 60.0;
    QTest::newRow("hours at 7:30, 45 degrees") << 7 << 4 << 225.0;
    QTest::newRow("alarm at 4:40, shallow") << 8 << 2 << 140.0;
}

void TestHighDpi::handIsALineOfDevicePixels()
{
    QFETCH(int, length);
    QFETCH(int, width);
    QFETCH(double, degrees);
    QWidget owner;
    TAnalog face(&owner, 0, 0, 260);
    face.DrawFace(vcl::clSilver);
    vcl::TCanvas &canvas = face.Canvas();
    canvas.setPenColor(vcl::clRed);
    canvas.setPenWidth(width);
    const double angle = degrees * pi / 180 + 3 * pi / 2;
    face.DrawHand(static_cast<std::uint8_t>(length), angle);
    const QImage &picture = face.Picture();
    QCOMPARE(picture.size(), QSize(260, 260) * Ratio());

    QVERIFY(SplitPixels(picture, vcl::clRed) > 0);

    // Row by row along a steep hand (column by column along a shallow one), leaving out a few logical pixels
    // at both ends: one run of red as thick as the pen in device pixels, whose edges step one device pixel
    // at a time. An enlarged drawing steps by whole blocks.
    const QPoint end = face.HandEnd(static_cast<std::uint8_t>(length), angle);
    const bool steep = std::abs(end.y() - 130) >= std::abs(end.x() - 130);
    const int tip = steep ? end.y() : end.x();
    const int from = static_cast<int>((std::min(tip, 130) + 4) * Ratio());
    const int to = static_cast<int>((std::max(tip, 130) - 4) * Ratio());
    const QList<TRun> runs = Runs(picture, vcl::clRed, !steep, from, to);
    QCOMPARE(runs.size(), to - from + 1);
    const auto deviceWidth = static_cast<double>(std::lround(width * Ratio()));
    const double thickest = deviceWidth * std::sqrt(2.0) + 1; // a pen's band cut at 45 degrees
    for (qsizetype i = 0; i < runs.size(); ++i) {
        QVERIFY2(runs[i].length >= deviceWidth && runs[i].length <= thickest,
                 qPrintable(u"line %1: %2 red"_s.arg(from + i).arg(runs[i].length)));
        if (i > 0) {
            const int firstStep = std::abs(runs[i].first - runs[i - 1].first);
            const int lastStep =
                std::abs(runs[i].first + runs[i].length - runs[i - 1].first - runs[i - 1].length);
            QVERIFY2(firstStep <= 1 && lastStep <= 1,
                     qPrintable(u"step of %1 at line %2"_s.arg(std::max(firstStep, lastStep)).arg(from + i)));
        }
    }
}

void TestHighDpi::handsDrawnOverLeaveTheBareFace()
{
    // Every hand of the analog programs at every minute mark and at angles between, drawn in colour and then
    // drawn again in the face colour, in the order the windows use: a figure mapped to device pixels always
    // covers the same ones.
    for (const int size : {240, 260})
        QCOMPARE(TraceOfHandsDrawnOver(size), QString());
}

void TestHighDpi::dialclockAfterManyTicks()
{
    TClockWindow<dialclock::TFAnalogUhr> window;
    QCOMPARE(window.Face().Picture(), ExpectedFace(260, {0, 0, 0}));
    TManualTimers::Elapse(3599);
    window.Set("BZeit", u"23"_s, u"59"_s);
    TManualTimers::Elapse(61);
    QCOMPARE(window.Face().Picture(), ExpectedFace(260, {0, 1, 0}));
    window.Set("BZeit", u"7"_s, u"30"_s);
    TManualTimers::Elapse(1215);
    QCOMPARE(window.Face().Picture(), ExpectedFace(260, {7, 50, 15}));
}

void TestHighDpi::dialalarmAfterManyTicks()
{
    TClockWindow<dialalarm::TFAnalogWecker> window;
    window.Set("BBWeckzeit", u"8"_s, u"45"_s);
    TManualTimers::Elapse(2000);
    window.Set("BBZeit", u"16"_s, u"20"_s);
    TManualTimers::Elapse(1300);
    QCOMPARE(window.Face().Picture(), ExpectedFace(240, {16, 42, 0}, TAlarmTime{8, 45}));
}

void TestHighDpi::shapedrawCirclesAtDeviceResolution()
{
    vcl::SetRandSeed(0);
    shapedraw::TForm1 form;
    QVERIFY(ShowAndWait(form));
    Click(form, "BKreis");
    const QImage &picture = Find<vcl::TImage>(form, "Image")->Picture();

    // The first circle, at (0, 5) and 50 across, as device pixels: edges map to edges.
    QRect extent;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == vcl::clBlue)
                extent |= QRect(x, y, 1, 1);
    const auto edge = [](int x) { return static_cast<int>(std::floor(x * Ratio() + 0.5)); };
    QCOMPARE(extent, QRect(QPoint(0, edge(5)), QPoint(edge(50) - 1, edge(55) - 1)));
    const QImage disc = picture.copy(extent);
    QCOMPARE(Flipped(disc, Qt::Horizontal), disc);
    QCOMPARE(Flipped(disc, Qt::Vertical), disc);
    // Its edge runs through logical pixels, not around them.
    QVERIFY(SplitPixels(picture, vcl::clBlue) > 0);
}

void TestHighDpi::ledSegmentsAtDeviceResolution()
{
    TCHLed led;
    led.setValue(u"0"_s);
    const QImage shown = led.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), (QSizeF(149, 30) * Ratio()).toSize());

    // The top bar of the first digit, lit: from its top edge down to its centre line each device row is two
    // device pixels longer than the one above, one at each slanted end.
    const QColor red = vcl::clRed;
    const int bar = static_cast<int>(std::lround(3 * Ratio()));
    const int cell = static_cast<int>(std::lround(20 * Ratio()));
    const QList<TRun> rows = Runs(shown.copy(0, 0, cell, bar), red, false, 0, bar / 2);
    QCOMPARE(rows.size(), bar / 2 + 1);
    for (qsizetype i = 1; i < rows.size(); ++i) {
        QCOMPARE(rows[i].first, rows[i - 1].first - 1);
        QCOMPARE(rows[i].length, rows[i - 1].length + 2);
    }
    QVERIFY(SplitPixels(shown, red) > 0);
}

void TestHighDpi::designedPositionMovesInside_data()
{
    QTest::addColumn<QPoint>("offset");   // the designed position, from the area's top-left corner
    QTest::addColumn<QSize>("size");      // the window's client size
    QTest::addColumn<QPoint>("expected"); // its position, from the area's top-left corner; (-1, -1) for
                                          // as far right and down as it fits

    QTest::newRow("inside: kept") << QPoint(20, 10) << QSize(100, 80) << QPoint(20, 10);
    QTest::newRow("off right and bottom: moved in") << QPoint(5000, 5000) << QSize(100, 80) << QPoint(-1, -1);
    QTest::newRow("off left and top: moved in") << QPoint(-300, -50) << QSize(100, 80) << QPoint(0, 0);
    QTest::newRow("larger than the area: top-left in") << QPoint(40, 30) << QSize(5000, 5000) << QPoint(0, 0);
}

void TestHighDpi::designedPositionMovesInside()
{
    QFETCH(QPoint, offset);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize outer = size + QSize(8, 27); // the frame the layouts were designed with
    if (expected == QPoint(-1, -1))
        expected = QPoint(area.width() - outer.width(), area.height() - outer.height());

    QWidget window;
    window.resize(size);
    vcl::UseDesignedLayout(&window, area.topLeft() + offset);
    QCOMPARE(window.pos(), area.topLeft() + expected);
}

void TestHighDpi::windowsOpenInsideTheScreen()
{
    // At ratios from 1.5 on the small offscreen screen is logically smaller than the designed places of
    // dialclock and ledclock reach, and the windows are moved inside; where they fit, they keep them.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const auto check = [&](const QWidget &window, QPoint designed, QSize outer) {
        const QRect frame(window.pos(), window.size() + QSize(8, 27));
        QCOMPARE(frame.size(), outer);
        if (area.contains(QRect(designed, outer))) {
            QCOMPARE(frame.topLeft(), designed);
            return;
        }
        QVERIFY2(frame.left() >= area.left() && frame.top() >= area.top(), qPrintable(window.objectName()));
        if (outer.width() <= area.width())
            QVERIFY(frame.right() <= area.right());
        if (outer.height() <= area.height())
            QVERIFY(frame.bottom() <= area.bottom());
    };
    TManualTimers manual;
    const dialclock::TFAnalogUhr dialclock;
    check(dialclock, {319, 114}, {281, 364});
    const ledclock::TFDigitalUhr ledclock;
    check(ledclock, {245, 121}, {380, 121});
}

QTEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
