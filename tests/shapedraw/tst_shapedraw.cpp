// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "Windows.h"
#include "shapedraw/UZeichnen.h"
#include "vcl/Application.h"
#include "vcl/Image.h"
#include "vcl/core/Random.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The drawing window of a fresh run, shown.
struct TWindow
{
    explicit TWindow(TWhere where = TWhere::current())
    {
        vcl::SetRandSeed(0);
        Show(form, where);
    }

    vcl::TImage &Image() const { return *Find<vcl::TImage>(form, "Image"); }
    const QImage &Picture() const { return Image().Picture(); }

    shapedraw::TForm1 form;
};

// A white picture of that size with blue discs of diameter 50 at the corners, as the canvas draws them.
QImage Expected(QSize size, const QList<QPoint> &corners)
{
    vcl::TImage image;
    image.resize(size);
    vcl::TCanvas &canvas = image.Canvas();
    canvas.setPenColor(vcl::clBlue);
    canvas.setBrushColor(vcl::clBlue);
    for (const QPoint corner : corners)
        canvas.Ellipse(corner.x(), corner.y(), corner.x() + 50, corner.y() + 50);
    return image.Picture();
}

QRect BlueExtent(const QImage &picture)
{
    QRect extent;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == vcl::clBlue)
                extent |= QRect(x, y, 1, 1);
    return extent;
}
} // namespace

class TestShapedraw : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { vcl::SetUpPlatform(); }
    void showsBackgroundBeforeFirstCircle();
    void circlesAtTheSequencesPlaces_data();
    void circlesAtTheSequencesPlaces();
    void bothButtonsDrawTheSameDisc();
    void placesWithinTheImagesCurrentSize();
    void tellsHowManyCircles();
};

void TestShapedraw::showsBackgroundBeforeFirstCircle()
{
    TWindow window;
    QCOMPARE(window.form.windowTitle(), u"Form1"_s);
    QCOMPARE(Find<QPushButton>(window.form, "BKreis")->text(), u"Kreis"_s);
    QCOMPARE(Find<QPushButton>(window.form, "BEllipse")->text(), u"Ellipse"_s);
    QCOMPARE(window.Image().geometry(), QRect(0, 72, 281, 169));
    QVERIFY(window.Picture().isNull());

    const QColor background = window.form.palette().color(QPalette::Window);
    const QImage screen = window.form.grab().toImage();
    for (const QPoint p : {QPoint(0, 72), QPoint(140, 150), QPoint(280, 240)})
        QCOMPARE(screen.pixelColor(p), background);

    Click(window.form, "BKreis");
    QVERIFY(QTest::qWaitFor(
        [&window] { return window.form.grab().toImage().pixelColor(280, 240) == vcl::clWhite; }));
}

void TestShapedraw::circlesAtTheSequencesPlaces_data()
{
    QTest::addColumn<QString>("buttons"); // K for "Kreis", E for "Ellipse", one click each

    QTest::newRow("Kreis only") << u"KKKK"_s;
    QTest::newRow("Ellipse only") << u"EEEE"_s;
    QTest::newRow("mixed") << u"KEEK"_s;
}

void TestShapedraw::circlesAtTheSequencesPlaces()
{
    QFETCH(QString, buttons);
    const QList<QPoint> corners{{0, 5}, {241, 34}, {76, 113}, {89, 27}};
    // A restart of the program repeats the places: every run starts from the generator's first state.
    for (int run = 0; run < 2; ++run) {
        TWindow window;
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            Click(window.form, buttons[i] == u'K' ? "BKreis" : "BEllipse");
            QCOMPARE(window.Picture(), Expected({281, 169}, corners.first(i + 1)));
        }
        // The second circle runs past the right edge and is cut off there.
        QCOMPARE(BlueExtent(window.Picture().copy(241, 34, 40, 50)), QRect(0, 0, 40, 50));
    }
}

void TestShapedraw::bothButtonsDrawTheSameDisc()
{
    QImage pictures[2];
    const char *buttons[2] = {"BKreis", "BEllipse"};
    for (int i = 0; i < 2; ++i) {
        TWindow window;
        Click(window.form, buttons[i]);
        pictures[i] = window.Picture();
    }
    QCOMPARE(pictures[1], pictures[0]);

    // A solid disc of 50 x 50 pixels touching the picture's left edge, white around it.
    QCOMPARE(BlueExtent(pictures[0]), QRect(0, 5, 50, 50));
    for (const QPoint p : {QPoint(25, 30), QPoint(0, 30), QPoint(49, 30), QPoint(25, 5), QPoint(25, 54)})
        QCOMPARE(pictures[0].pixelColor(p), vcl::clBlue);
    for (const QPoint p : {QPoint(1, 6), QPoint(50, 30), QPoint(25, 55), QPoint(25, 4)})
        QCOMPARE(pictures[0].pixelColor(p), vcl::clWhite);
}

void TestShapedraw::placesWithinTheImagesCurrentSize()
{
    TWindow window;
    window.Image().resize(100, 60);
    Click(window.form, "BKreis");
    Click(window.form, "BKreis");
    // The draws of 281 and 169 would give (0, 5) and (241, 34); with 100 and 60 they give these.
    QCOMPARE(window.Picture(), Expected({100, 60}, {{0, 1}, {86, 12}}));
}

void TestShapedraw::tellsHowManyCircles()
{
    TWindow window;
    const auto pictureName = [&] {
        return QAccessible::queryAccessibleInterface(&window.Image())->text(QAccessible::Name);
    };
    QCOMPARE(pictureName(), u"Leere Zeichenfläche"_s);
    // Both buttons draw a circle, and the count goes on across them.
    const struct
    {
        const char *button = nullptr;
        QString told;
        QString picture;
    } clicks[] = {
        {"BKreis", u"1 Kreis"_s, u"Zeichenfläche mit 1 Kreis"_s},
        {"BEllipse", u"2 Kreise"_s, u"Zeichenfläche mit 2 Kreisen"_s},
        {"BKreis", u"3 Kreise"_s, u"Zeichenfläche mit 3 Kreisen"_s},
    };
    for (const auto &click : clicks) {
        Click(window.form, click.button);
        QCOMPARE(Find<QPushButton>(window.form, click.button)->accessibleDescription(), click.told);
        QCOMPARE(pictureName(), click.picture);
    }
}

QTEST_MAIN(TestShapedraw)
#include "tst_shapedraw.moc"
