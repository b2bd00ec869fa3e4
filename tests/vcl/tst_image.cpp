// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "Flipped.h"
#include "Windows.h"
#include "vcl/Application.h"
#include "vcl/Image.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {
// The smallest rectangle that holds every pixel of the picture differing from the colour.
QRect Extent(const QImage &picture, const QColor &other)
{
    QRect extent;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) != other)
                extent |= QRect(x, y, 1, 1);
    return extent;
}

// An image on a window of its own, shown, so that repaints happen as on the screen.
struct TShownImage
{
    explicit TShownImage(TWhere where = TWhere::current())
    {
        window.resize(200, 150);
        image.setGeometry(10, 20, 120, 80);
        Show(window, where);
    }

    QWidget window;
    vcl::TImage image{&window};
};
} // namespace

class TestImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { vcl::SetUpPlatform(); }
    void showsBackgroundUntilFirstUse();
    void firstUseGivesWhitePictureOfCurrentSize();
    void ellipseFillsItsRectangleWithoutRightAndBottomEdge_data();
    void ellipseFillsItsRectangleWithoutRightAndBottomEdge();
    void ellipseOutlineLiesInside();
    void linesHaveFlatEnds_data();
    void linesHaveFlatEnds();
    void lineCoversTheCentresInItsBand_data();
    void lineCoversTheCentresInItsBand();
    void lineDrawnAgainInBackgroundLeavesNoTrace_data();
    void lineDrawnAgainInBackgroundLeavesNoTrace();
    void drawingOutsideIsCutOff();
    void repaintShowsThePicture();
    void repaintSendsOneBoxOfWhatChanged();
    void linesOfEverySlopeReachTheScreen();
};

void TestImage::showsBackgroundUntilFirstUse()
{
    TShownImage shown;
    QVERIFY(shown.image.Picture().isNull());
    const QImage screen = shown.window.grab().toImage();
    const QColor background = shown.window.palette().color(QPalette::Window);
    QCOMPARE(Extent(screen.copy(shown.image.geometry()), background), QRect());
}

void TestImage::firstUseGivesWhitePictureOfCurrentSize()
{
    QWidget window;
    vcl::TImage image(&window);
    image.resize(120, 80);
    image.resize(97, 31); // the size at first use counts, not an earlier one
    image.Canvas();
    QCOMPARE(image.Picture().size(), QSize(97, 31));
    QCOMPARE(Extent(image.Picture(), vcl::clWhite), QRect());

    image.resize(200, 200); // a later resize keeps the picture as it is
    image.Canvas().MoveTo(0, 0);
    QCOMPARE(image.Picture().size(), QSize(97, 31));
}

void TestImage::ellipseFillsItsRectangleWithoutRightAndBottomEdge_data()
{
    QTest::addColumn<QRect>("bounds"); // left, top, width, height as given to Ellipse
    QTest::addColumn<int>("penWidth");

    QTest::newRow("circle 50 at origin") << QRect(0, 0, 50, 50) << 1;
    QTest::newRow("circle 50 inside") << QRect(17, 9, 50, 50) << 1;
    QTest::newRow("odd ellipse") << QRect(5, 7, 41, 23) << 1;
    QTest::newRow("wide pen") << QRect(3, 2, 60, 60) << 3;
}

void TestImage::ellipseFillsItsRectangleWithoutRightAndBottomEdge()
{
    QFETCH(QRect, bounds);
    QFETCH(int, penWidth);
    vcl::TImage image;
    image.resize(100, 80);
    vcl::TCanvas &canvas = image.Canvas();
    canvas.setPenColor(vcl::clBlue);
    canvas.setPenWidth(penWidth);
    canvas.setBrushColor(vcl::clBlue);
    canvas.Ellipse(bounds.left(), bounds.top(), bounds.left() + bounds.width(),
                   bounds.top() + bounds.height());

    QCOMPARE(Extent(image.Picture(), vcl::clWhite), bounds);
    // Symmetric left to right and top to bottom, and solid in the middle.
    const QImage inside = image.Picture().copy(bounds);
    QCOMPARE(Flipped(inside, Qt::Horizontal), inside);
    QCOMPARE(Flipped(inside, Qt::Vertical), inside);
    QCOMPARE(inside.pixelColor(bounds.width() / 2, bounds.height() / 2), vcl::clBlue);
}

void TestImage::ellipseOutlineLiesInside()
{
    vcl::TImage image;
    image.resize(60, 60);
    vcl::TCanvas &canvas = image.Canvas();
    canvas.setPenWidth(3);
    canvas.setBrushColor(vcl::clSilver);
    canvas.Ellipse(0, 0, 60, 60);

    const QImage &picture = image.Picture();
    for (int x = 0; x < 3; ++x) {
        QCOMPARE(picture.pixelColor(x, 30), vcl::clBlack);
        QCOMPARE(picture.pixelColor(59 - x, 30), vcl::clBlack);
        QCOMPARE(picture.pixelColor(30, x), vcl::clBlack);
    }
    QCOMPARE(picture.pixelColor(3, 30), vcl::clSilver);
    QCOMPARE(picture.pixelColor(56, 30), vcl::clSilver);
    QCOMPARE(picture.pixelColor(30, 30), vcl::clSilver);
    QCOMPARE(picture.pixelColor(0, 0), vcl::clWhite);
}

void TestImage::linesHaveFlatEnds_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QRect>("covered");

    QTest::newRow("1 across") << QPoint(10, 10) << QPoint(20, 10) << 1 << QRect(10, 10, 10, 1);
    QTest::newRow("2 across") << QPoint(10, 30) << QPoint(20, 30) << 2 << QRect(10, 29, 10, 2);
    QTest::newRow("4 down") << QPoint(50, 10) << QPoint(50, 40) << 4 << QRect(48, 10, 4, 30);
}

void TestImage::linesHaveFlatEnds()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, penWidth);
    QFETCH(QRect, covered);
    vcl::TImage image;
    image.resize(80, 60);
    vcl::TCanvas &canvas = image.Canvas();
    canvas.setPenWidth(penWidth);
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());

    QCOMPARE(canvas.penPos(), to);
    QCOMPARE(Extent(image.Picture(), vcl::clWhite), covered);
    QCOMPARE(Extent(image.Picture().copy(covered), vcl::clBlack), QRect());
}

void TestImage::lineCoversTheCentresInItsBand_data()
{
    QTest::addColumn<QLine>("line");
    QTest::addColumn<int>("penWidth");

    QTest::newRow("shallow, thin") << QLine(3, 40, 95, 31) << 1;
    QTest::newRow("steep, 2 wide") << QLine(50, 2, 57, 78) << 2;
    QTest::newRow("diagonal, 3 wide") << QLine(10, 10, 70, 70) << 3;
    QTest::newRow("up and left, 4 wide") << QLine(90, 75, 20, 30) << 4;
    QTest::newRow("almost upright, 7 wide") << QLine(40, 70, 41, 5) << 7;
    QTest::newRow("from far outside, 6 wide") << QLine(-4000, 2500, 60, 40) << 6;
    QTest::newRow("out through the corner, 5 wide") << QLine(80, 50, 150, 120) << 5;
}

void TestImage::lineCoversTheCentresInItsBand()
{
    QFETCH(QLine, line);
    QFETCH(int, penWidth);
    vcl::TImage image;
    image.resize(100, 80);
    vcl::TCanvas &canvas = image.Canvas();
    canvas.setPenWidth(penWidth);
    canvas.MoveTo(line.x1(), line.y1());
    canvas.LineTo(line.x2(), line.y2());

    // The band's centre line runs through the middle of the pixels the ends name for an odd width, along
    // their top-left corners for an even one. A pixel whose centre lies more than a pixel inside the band
    // (between the ends and within half the width of that line) is drawn, and one whose centre lies more than
    // a pixel outside it is not; nearer its edge the painter's own rounding decides, and it steps a line one
    // pixel wide a pixel a row or column.
    const double shift = penWidth % 2 != 0 ? 0.5 : 0.0;
    const double ax = line.x1() + shift;
    const double ay = line.y1() + shift;
    const double dx = line.dx();
    const double dy = line.dy();
    const double length = std::hypot(dx, dy);
    int wrong = 0;
    int drawn = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 100; ++x) {
            const bool black = image.Picture().pixelColor(x, y) == vcl::clBlack;
            drawn += black ? 1 : 0;
            const double vx = x + 0.5 - ax;
            const double vy = y + 0.5 - ay;
            const double along = (vx * dx + vy * dy) / length;
            const double across = std::abs(vx * dy - vy * dx) / length;
            const double margin = std::min({along, length - along, penWidth / 2.0 - across});
            if (std::abs(margin) <= 1)
                continue;
            wrong += (margin > 0) != black ? 1 : 0;
        }
    }
    QVERIFY(drawn > 0);
    QCOMPARE(wrong, 0);
}

void TestImage::lineDrawnAgainInBackgroundLeavesNoTrace_data()
{
    QTest::addColumn<QLine>("first");
    QTest::addColumn<QLine>("second");
    QTest::addColumn<int>("penWidth");

    QTest::newRow("steep, thin") << QLine(50, 50, 53, 3) << QLine(50, 50, 90, 61) << 1;
    QTest::newRow("crossing, 2 wide") << QLine(50, 50, 12, 71) << QLine(10, 60, 95, 40) << 2;
    QTest::newRow("shallow, 4 wide") << QLine(50, 50, 97, 44) << QLine(50, 50, 96, 50) << 4;
    QTest::newRow("all directions, 4 wide") << QLine(50, 50, 20, 26) << QLine(50, 50, 68, 88) << 4;
}

void TestImage::lineDrawnAgainInBackgroundLeavesNoTrace()
{
    QFETCH(QLine, first);
    QFETCH(QLine, second);
    QFETCH(int, penWidth);
    vcl::TImage image;
    image.resize(100, 100);
    vcl::TCanvas &canvas = image.Canvas();
    canvas.setBrushColor(vcl::clSilver);
    canvas.setPenColor(vcl::clSilver);
    canvas.Ellipse(0, 0, 100, 100);
    const QImage bare = image.Picture();

    const auto line = [&canvas](const QLine &l, const QColor &color) {
        canvas.setPenColor(color);
        canvas.MoveTo(l.x1(), l.y1());
        canvas.LineTo(l.x2(), l.y2());
    };
    canvas.setPenWidth(penWidth);
    line(first, vcl::clRed);
    line(second, vcl::clBlack);
    // cppcheck-suppress knownConditionTrueFalse ; line() draws into the picture, which cppcheck does not
    // follow
    QVERIFY(image.Picture() != bare);
    // Drawn over in the order they were drawn, so the second is partly drawn over the first's erasure.
    line(first, vcl::clSilver);
    line(second, vcl::clSilver);
    // cppcheck-suppress knownConditionTrueFalse ; line() draws into the picture, which cppcheck does not
    // follow
    QCOMPARE(image.Picture(), bare);
}

void TestImage::drawingOutsideIsCutOff()
{
    vcl::TImage image;
    image.resize(40, 30);
    vcl::TCanvas &canvas = image.Canvas();
    canvas.setBrushColor(vcl::clBlue);
    canvas.setPenColor(vcl::clBlue);
    canvas.Ellipse(20, 10, 70, 60);
    canvas.MoveTo(-10, -10);
    canvas.LineTo(100, 100);
    QCOMPARE(image.Picture().size(), QSize(40, 30));
    QCOMPARE(image.Picture().pixelColor(39, 29), vcl::clBlue);
    QCOMPARE(image.Picture().pixelColor(0, 0), vcl::clBlue);
}

void TestImage::repaintShowsThePicture()
{
    TShownImage shown;
    vcl::TCanvas &canvas = shown.image.Canvas();
    canvas.setPenColor(vcl::clRed);
    canvas.MoveTo(5, 5);
    canvas.LineTo(100, 70);
    QVERIFY(QTest::qWaitFor([&shown] {
        return shown.image.grab().toImage().convertToFormat(QImage::Format_RGB32) == shown.image.Picture();
    }));
}

void TestImage::repaintSendsOneBoxOfWhatChanged()
{
    TShownImage shown;
    QRegion asked;
    struct TRegionLog : QObject
    {
        explicit TRegionLog(QRegion &into) : region(into) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                region += static_cast<QPaintEvent *>(event)->region();
            return false;
        }
        QRegion &region;
    } log(asked);
    shown.image.installEventFilter(&log);
    vcl::TCanvas &canvas = shown.image.Canvas(); // the first use shows the whole new picture
    const auto line = [&canvas](const QColor &color, QPoint from, QPoint to) {
        canvas.setPenColor(color);
        canvas.MoveTo(from.x(), from.y());
        canvas.LineTo(to.x(), to.y());
    };
    line(vcl::clBlue, {20, 60}, {90, 10});
    QVERIFY(QTest::qWaitFor([&] { return asked == QRegion(shown.image.rect()); }));
    asked = QRegion();

    // One handler's figures: a long line drawn over in the background and drawn again in place, which
    // changes nothing, and two short lines in opposite corners, which are all that reaches the screen.
    line(vcl::clWhite, {20, 60}, {90, 10});
    line(vcl::clBlue, {20, 60}, {90, 10});
    line(vcl::clRed, {5, 5}, {15, 5});
    line(vcl::clRed, {100, 70}, {110, 70});
    QVERIFY(QTest::qWaitFor([&asked] { return !asked.isEmpty(); }));
    QCOMPARE(asked, QRegion(QRect(QPoint(5, 5), QPoint(109, 70))));
    QVERIFY(QTest::qWaitFor([&shown] {
        return shown.image.grab().toImage().convertToFormat(QImage::Format_RGB32) == shown.image.Picture();
    }));

    // Drawn over in the background, the short lines are sent again; the long one still is not.
    asked = QRegion();
    line(vcl::clWhite, {5, 5}, {15, 5});
    line(vcl::clWhite, {20, 60}, {90, 10});
    line(vcl::clBlue, {20, 60}, {90, 10});
    QVERIFY(QTest::qWaitFor([&asked] { return !asked.isEmpty(); }));
    QCOMPARE(asked, QRegion(QRect(5, 5, 10, 1)));

    // A repaint of another part, before the changes are sent, leaves them to be sent.
    asked = QRegion();
    line(vcl::clRed, {5, 5}, {15, 5});
    shown.image.repaint(QRect(100, 70, 5, 5));
    const QRect drawn(5, 5, 10, 1);
    QVERIFY(QTest::qWaitFor([&] { return asked.intersected(drawn) == QRegion(drawn); }));
}

void TestImage::linesOfEverySlopeReachTheScreen()
{
    // What the screen shows, made from what each repaint shows: the picture where it repaints.
    TShownImage shown;
    vcl::TCanvas &canvas = shown.image.Canvas();
    QImage screen;
    int repaints = 0;
    struct TScreen : QObject
    {
        TScreen(const vcl::TImage &shownImage, QImage &into, int &count)
            : image(shownImage), screen(into), repaints(count)
        {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() != QEvent::Paint || image.Picture().isNull())
                return false;
            if (screen.isNull())
                screen = QImage(image.Picture().size(), QImage::Format_RGB32);
            QPainter painter(&screen);
            for (const QRect &part : static_cast<QPaintEvent *>(event)->region())
                painter.drawImage(part, image.Picture(), part);
            ++repaints;
            return false;
        }
        const vcl::TImage &image;
        QImage &screen;
        int &repaints;
    } log(shown.image, screen, repaints);
    shown.image.installEventFilter(&log);

    // A hand turning by 15 degrees a step, drawn over in the background and drawn anew, at several widths:
    // every pixel that changes must be repainted, whatever the slope.
    const QPoint centre(60, 40);
    for (const int width : {1, 2, 3, 4, 6}) {
        canvas.setPenWidth(width);
        QPoint end = centre;
        for (int step = 0; step <= 24; ++step) {
            const double angle = step * std::numbers::pi / 12;
            const QPoint next = centre + QPoint(static_cast<int>(std::lround(37 * std::cos(angle))),
                                                static_cast<int>(std::lround(37 * std::sin(angle))));
            const int before = repaints;
            canvas.setPenColor(vcl::clWhite);
            canvas.MoveTo(centre.x(), centre.y());
            canvas.LineTo(end.x(), end.y());
            canvas.setPenColor(vcl::clBlue);
            canvas.MoveTo(centre.x(), centre.y());
            canvas.LineTo(next.x(), next.y());
            end = next;
            QVERIFY(QTest::qWaitFor([&] { return repaints > before; }));
            QVERIFY2(screen == shown.image.Picture(),
                     qPrintable(u"width %1, step %2"_s.arg(width).arg(step)));
        }
    }
}

QTEST_MAIN(TestImage)
#include "tst_image.moc"
