// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
// Run on offscreen screens of device pixel ratio 1, 1.25, 1.5, 1.75 and 2 (set by CTest): a picture moved to
// a screen of another ratio, or first shown on one, is drawn again there and equals, pixel for pixel, the
// same scene drawn directly on that screen, also after more drawing.
#include "Seams.h"
#include "Windows.h"
#include "dialalarm/UAnalogWecker.h"
#include "dialclock/UAnalogUhr.h"
#include "shapedraw/UZeichnen.h"
#include "vcl/Application.h"
#include "vcl/Image.h"
#include "vcl/core/Random.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace {
constexpr int Patience = 20000; // ms: a repaint on a loaded machine
// The ratios desktops offer above 1, fractional ones included.
constexpr qreal Ratios[] = {1.25, 1.5, 1.75, 2};

// A window of the program with its native window on the screen, so that what it draws at creation is drawn
// at that screen's ratio: the program's window inside a host made on the screen.
template <typename Window>
struct THosted
{
    explicit THosted(QScreen *screen, TWhere where = TWhere::current())
        : form(std::make_unique<Window>(&OnScreen(host, screen)))
    {
        Show(host, where);
    }
    // The host with its native window made on the screen, before the program's window is made in it.
    static QWidget &OnScreen(QWidget &host, QScreen *screen)
    {
        host.setScreen(screen);
        host.move(screen->geometry().topLeft() + QPoint(50, 50));
        host.resize(HostSize);
        host.winId();
        return host;
    }
    void MoveTo(QScreen *screen)
    {
        host.windowHandle()->setScreen(screen);
        host.move(screen->geometry().topLeft() + QPoint(50, 50));
        // Qt 6.8 keeps a window's device size as it moves to a screen of another ratio, so that its logical
        // size changes; the program's window must stay inside the host to be painted.
        host.resize(HostSize);
    }
    vcl::TImage &Picture() const { return *form->template findChild<vcl::TImage *>(); }

    // Room for the program's window at its designed place, on either screen.
    static constexpr QSize HostSize{800, 600};

    QWidget host;
    std::unique_ptr<Window> form;
};

QScreen *ScreenOfRatio(qreal ratio)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const auto found = std::find_if(screens.cbegin(), screens.cend(), [ratio](const QScreen *screen) {
        return screen->devicePixelRatio() == ratio;
    });
    return found == screens.cend() ? nullptr : *found;
}

// Whether the picture control shows its picture, in device pixels. Where the control ends inside a device
// pixel (281 x 1.25), the picture's last part-covered column and row lie beyond what it shows.
bool ShowsPicture(vcl::TImage &image)
{
    QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    shown = shown.copy(QRect(QPoint(0, 0), image.Picture().size()).intersected(shown.rect()));
    return shown == image.Picture().copy(shown.rect());
}

// The program's own steps between the comparisons, alike in both windows: ticks and a setting of the clocks
// (whose timers all tick together), or clicks from the same random places.
template <typename Window>
void Act(THosted<Window> &one, THosted<Window> &other, int round)
{
    if constexpr (std::is_same_v<Window, shapedraw::TForm1>) {
        for (THosted<Window> *hosted : {&one, &other}) {
            vcl::SetRandSeed(static_cast<std::uint32_t>(round) * 1000U);
            for (int i = 0; i < 4; ++i)
                Click(*hosted->form, round % 2 == 0 ? "BKreis" : "BEllipse");
        }
    } else {
        TManualTimers::Elapse(round == 0 ? 3725 : 17);
    }
}
} // namespace

class TestScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void movedPictureIsDrawnAgain_data();
    void movedPictureIsDrawnAgain();
    void firstShownOnAnotherRatio_data();
    void firstShownOnAnotherRatio();

private:
    template <typename Window>
    void Compare(qreal from, qreal to);
};

void TestScreens::initTestCase()
{
    vcl::SetUpPlatform();
    for (const qreal ratio : Ratios)
        QVERIFY2(ScreenOfRatio(ratio), qPrintable(QString::number(ratio)));
}

void TestScreens::movedPictureIsDrawnAgain_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<qreal>("from");
    QTest::addColumn<qreal>("to");
    for (const char *program : {"dialclock", "dialalarm", "shapedraw"})
        for (const qreal ratio : Ratios) {
            QTest::addRow("%s, 1 to %g", program, ratio) << QString::fromLatin1(program) << 1.0 << ratio;
            QTest::addRow("%s, %g to 1", program, ratio) << QString::fromLatin1(program) << ratio << 1.0;
        }
}

void TestScreens::movedPictureIsDrawnAgain()
{
    QFETCH(QString, program);
    QFETCH(qreal, from);
    QFETCH(qreal, to);
    if (program == u"dialclock")
        Compare<dialclock::TFAnalogUhr>(from, to);
    else if (program == u"dialalarm")
        Compare<dialalarm::TFAnalogWecker>(from, to);
    else
        Compare<shapedraw::TForm1>(from, to);
}

template <typename Window>
void TestScreens::Compare(qreal from, qreal to)
{
    TManualTimers manual;
    TBeepCounter beeps;
    THosted<Window> moved(ScreenOfRatio(from));
    THosted<Window> direct(ScreenOfRatio(to));
    Act(moved, direct, 0);
    QCOMPARE(moved.Picture().Ratio(), from);
    QCOMPARE(direct.Picture().Ratio(), to);
    moved.MoveTo(ScreenOfRatio(to));
    QVERIFY(QTest::qWaitFor([&moved, to] { return moved.Picture().Ratio() == to; }, Patience));
    QCOMPARE(moved.Picture().Picture(), direct.Picture().Picture());
    QVERIFY(QTest::qWaitFor([&moved] { return ShowsPicture(moved.Picture()); }, Patience));
    // Later drawing (hands drawn over and drawn anew, more circles) stays exact on the picture drawn again.
    Act(moved, direct, 1);
    QCOMPARE(moved.Picture().Picture(), direct.Picture().Picture());
    QVERIFY(QTest::qWaitFor([&moved] { return ShowsPicture(moved.Picture()); }, Patience));
}

void TestScreens::firstShownOnAnotherRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : Ratios)
        QTest::addRow("%g", ratio) << ratio;
}

void TestScreens::firstShownOnAnotherRatio()
{
    // Made before it has a native window, a window draws at the ratio of the primary screen (1); here it is
    // placed on the other one before it first shows, as a compositor may place it.
    TManualTimers manual;
    TBeepCounter beeps;
    QFETCH(qreal, ratio);
    QCOMPARE(QGuiApplication::primaryScreen(), ScreenOfRatio(1));
    dialclock::TFAnalogUhr window;
    vcl::TImage &picture = *window.findChild<vcl::TImage *>();
    QCOMPARE(picture.Ratio(), 1.0);
    QScreen *other = ScreenOfRatio(ratio);
    window.setScreen(other);
    window.move(other->geometry().topLeft() + QPoint(50, 50));
    QVERIFY(ShowAndWait(window));
    QVERIFY(QTest::qWaitFor([&picture, ratio] { return picture.Ratio() == ratio; }, Patience));

    THosted<dialclock::TFAnalogUhr> direct(other);
    TManualTimers::Elapse(5);
    QCOMPARE(picture.Picture(), direct.Picture().Picture());
    QVERIFY(QTest::qWaitFor([&picture] { return ShowsPicture(picture); }, Patience));
}

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
