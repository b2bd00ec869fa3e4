// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "AnalogFace.h"
#include "analogface/UAnalog.h"
#include "clockmodel/UClock.h"
#include "vcl/Application.h"

#include <QTest>

#include <cmath>
#include <cstdint>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {
// Checks an analog clock face: the angles it derives from a clock, the end points of its marks and
// hands, and the picture it draws. Angle() sets up a clock and a face for one reading, and both
// angle tests go through it, one comparing radians and the other only the direction. Angles grow
// clockwise from 3 o'clock because y runs downwards, so 12 o'clock is 3*pi/2. The geometry tests
// ask a face for coordinates without drawing, while the last two tests cover drawing and painting
// over hands.
constexpr double pi = std::numbers::pi;

// The clock reading and the operation whose angle a row checks.
enum class TAngleOf : std::uint8_t { Second, Minute, Hour, Alarm };

// Builds a fresh clock and face for each call, so no reading carries over between rows. Only the
// values the chosen hand needs are set: s for seconds, m for minutes, h and m for the hour hand
// and the alarm.
double Angle(TAngleOf hand, std::uint32_t h, std::uint32_t m, std::uint32_t s)
{
    TAlarmClock clock;
    // Must be declared before the face. Locals are destroyed in reverse order, so the face leaves
    // its parent first; the other way round the owner would delete an object on the stack.
    QWidget owner;
    const TAnalog face(&owner, 0, 0, 240);
    switch (hand) {
    case TAngleOf::Second:
        clock.SetSeconds(s);
        return face.SecondAngle(clock);
    case TAngleOf::Minute:
        clock.SetMinutes(m);
        return face.MinuteAngle(clock);
    case TAngleOf::Hour:
        clock.SetHours(h);
        clock.SetMinutes(m);
        return face.HourAngle(clock);
    case TAngleOf::Alarm:
        clock.SetAlarm(h, m);
        return face.AlarmAngle(clock);
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return 0;
}
} // namespace

// Lets the enum travel through a test data column. The macro specialises a template of Qt's, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TAngleOf)

class TestAnalog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs this once before the first test, so the platform is set up before a widget
    // exists.
    void initTestCase() { vcl::SetUpPlatform(); }
    void anglesAsComputedInExtendedPrecision_data();
    void anglesAsComputedInExtendedPrecision();
    void pointsOfAnAngle_data();
    void pointsOfAnAngle();
    void createPlacesSquareFaceInOwner();
    void tickMarks_data();
    void tickMarks();
    void handEnds_data();
    void handEnds();
    void faceIsDrawnIntoThePicture();
    void handDrawnOverLeavesTheBareFace();
};

// QTest calls a _data function before the test of the same name, then runs that test once per row.
// Expected angles are the hand's travel from 12 plus 270 degrees, less at most one turn.
void TestAnalog::anglesAsComputedInExtendedPrecision_data()
{
    QTest::addColumn<TAngleOf>("hand");
    QTest::addColumn<std::uint32_t>("h");
    QTest::addColumn<std::uint32_t>("m");
    QTest::addColumn<std::uint32_t>("s");
    QTest::addColumn<double>("angle");
    // Bit for bit, or else to within a few units in the last place of the sum before a turn is taken off.
    QTest::addColumn<bool>("exact");

    const double twoPi = 6.283185307179586; // the double nearest 2*pi, just below the extended constant
    const double up = 4.71238898038469;     // the double nearest 3*pi/2
    QTest::newRow("00:00:00 seconds up") << TAngleOf::Second << 0u << 0u << 0u << up << true;
    QTest::newRow("00:00:00 minutes up") << TAngleOf::Minute << 0u << 0u << 0u << up << true;
    QTest::newRow("00:00:00 hours up") << TAngleOf::Hour << 0u << 0u << 0u << up << true;
    QTest::newRow("15 s stays below 2 pi") << TAngleOf::Second << 0u << 0u << 15u << twoPi << true;
    // 16 * 6 + 270 = 366 degrees, so one turn comes off and 6 degrees, pi / 30, remain. At 15 s
    // the sum is a full turn, and that is kept rather than becoming 0.
    QTest::newRow("16 s one turn less") << TAngleOf::Second << 0u << 0u << 16u << pi / 30 << false;
    QTest::newRow("45 s") << TAngleOf::Second << 0u << 0u << 45u << pi << false;
    QTest::newRow("59 s") << TAngleOf::Second << 0u << 0u << 59u << 44 * pi / 30 << false;
    QTest::newRow("15 min stays below 2 pi") << TAngleOf::Minute << 0u << 15u << 0u << twoPi << true;
    QTest::newRow("16 min") << TAngleOf::Minute << 0u << 16u << 0u << pi / 30 << false;
    QTest::newRow("03:00") << TAngleOf::Hour << 3u << 0u << 0u << twoPi << true;
    QTest::newRow("15:00") << TAngleOf::Hour << 15u << 0u << 0u << twoPi << true;
    // 15.5 * 30 + 270 = 735 degrees; one turn less leaves 375, which is still above a full turn. A
    // reduction to below 2 pi would fail here and at 23:59, where 989.5 becomes 629.5.
    QTest::newRow("15:30 above 2 pi") << TAngleOf::Hour << 15u << 30u << 0u << 2 * pi + pi / 12 << false;
    QTest::newRow("23:59 only one turn less")
        << TAngleOf::Hour << 23u << 59u << 0u << 629.5 * pi / 180 << false;
    // 12 * 30 + 270 = 630 degrees, kept whole: unlike the hour hand, the alarm row expects no turn
    // to be taken off.
    QTest::newRow("alarm 12:00") << TAngleOf::Alarm << 12u << 0u << 0u << 7 * pi / 2 << false;
    QTest::newRow("alarm 00:00") << TAngleOf::Alarm << 0u << 0u << 0u << up << true;
    QTest::newRow("alarm 07:30") << TAngleOf::Alarm << 7u << 30u << 0u << 11 * pi / 4 << false;
    QTest::newRow("alarm 25:00, no turn taken off")
        << TAngleOf::Alarm << 25u << 0u << 0u << 1020 * pi / 180 << false;
}

void TestAnalog::anglesAsComputedInExtendedPrecision()
{
    QFETCH(TAngleOf, hand);
    QFETCH(std::uint32_t, h);
    QFETCH(std::uint32_t, m);
    QFETCH(std::uint32_t, s);
    QFETCH(double, angle);
    QFETCH(bool, exact);

    const double actual = Angle(hand, h, m, s);
    // QCOMPARE on doubles is approximate, so exact rows compare the bit patterns. The other rows
    // scale the tolerance by the expected angle plus a turn: for 16 s that is about 6.39, not
    // 0.105, because the rounding error arises in the larger sum.
    if (exact)
        QCOMPARE(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(angle));
    else
        QVERIFY2(std::abs(actual - angle) <= 4 * std::numeric_limits<double>::epsilon() * (angle + 2 * pi),
                 qPrintable(u"%1 instead of %2"_s.arg(actual, 0, 'g', 17).arg(angle, 0, 'g', 17)));
}

void TestAnalog::pointsOfAnAngle_data()
{
    QTest::addColumn<TAngleOf>("hand");
    QTest::addColumn<std::uint32_t>("h");
    QTest::addColumn<std::uint32_t>("m");
    QTest::addColumn<double>("direction"); // degrees clockwise from 3 o'clock

    // 19.5 * 30 + 270 = 855 degrees, which is 135 after two whole turns, the same as for 7:30.
    QTest::newRow("19:30 like 7:30") << TAngleOf::Hour << 19u << 30u << 135.0;
    QTest::newRow("alarm 19:30 like 7:30") << TAngleOf::Alarm << 19u << 30u << 135.0;
    QTest::newRow("alarm 25:00 like 1:00") << TAngleOf::Alarm << 25u << 0u << 300.0;
    // The hour is taken as unsigned, and 4294967295 leaves 3 when divided by 12. The hand
    // therefore points to 3 o'clock, not to 11 as a true -1 would.
    QTest::newRow("alarm -1:00 (pattern)")
        << TAngleOf::Alarm << 4294967295u << 0u << (4294967295.0 * 30 + 270);
}

void TestAnalog::pointsOfAnAngle()
{
    QFETCH(TAngleOf, hand);
    QFETCH(std::uint32_t, h);
    QFETCH(std::uint32_t, m);
    QFETCH(double, direction);
    // Comparing cosine and sine ignores whole turns, so the test holds whether or not the face
    // takes them off.
    const auto actual = static_cast<long double>(Angle(hand, h, m, 0));
    const long double expected =
        std::fmod(static_cast<long double>(direction), 360.0L) * std::numbers::pi_v<long double> / 180;
    // A huge alarm hour leaves few bits for the fraction of a turn once rounded to a double.
    QVERIFY(std::abs(std::cos(actual) - std::cos(expected)) < 1e-6L);
    // The cosine alone would accept a mirrored hand, such as 225 degrees for 135. The tolerance
    // suits the huge alarm: near 2.2e9 radians doubles lie about 4.8e-7 apart.
    QVERIFY(std::abs(std::sin(actual) - std::sin(expected)) < 1e-6L);
}

void TestAnalog::createPlacesSquareFaceInOwner()
{
    QWidget owner;
    auto *face = new TAnalog(&owner, 5, 65, 260); // freed by its owner
    // The analyser does not know that a Qt parent frees its children, here when a failed check returns.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    QCOMPARE(face->parentWidget(), &owner);
    QCOMPARE(face->geometry(), QRect(5, 65, 260, 260));
    QVERIFY(face->Picture().isNull()); // no picture until the first drawing

    face->resize(100, 100); // the dial stays where construction put it
    // Half of 260 times 9/10 times 0.9 is 105.3, so the end lies 105 right of the centre at 130. A
    // dial that followed the resize would have its centre at 50.
    QCOMPARE(face->HandEnd(9, 0), QPoint(130 + 105, 130));
}

void TestAnalog::tickMarks_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("i");
    QTest::addColumn<QLine>("mark");

    // Marks are numbered clockwise from 3 o'clock, 6 degrees apart, with 60 at 3 o'clock itself. A
    // thin mark starts nearer the rim than every fifth one, which starts at 0.9 of the radius: at
    // 0.9 this one would begin at x 227, not 231.
    QTest::newRow("240: 1, thin, 6 degrees past 3") << 240 << 1 << QLine(231, 132, 239, 133);
    QTest::newRow("240: 15, 6 o'clock") << 240 << 15 << QLine(120, 228, 120, 240);
    QTest::newRow("240: 30, 9 o'clock") << 240 << 30 << QLine(12, 120, 0, 120);
    QTest::newRow("240: 45, 12 o'clock") << 240 << 45 << QLine(120, 12, 120, 0);
    QTest::newRow("240: 50, 1 o'clock") << 240 << 50 << QLine(174, 26, 180, 16);
    QTest::newRow("240: 60, 3 o'clock") << 240 << 60 << QLine(228, 120, 240, 120);
    QTest::newRow("260: 1") << 260 << 1 << QLine(250, 143, 259, 144);
    // 0.9 as a double is a little above 0.9: 130 + 58.5000...01 rounds up, 130 - 58.5000...01 down.
    QTest::newRow("260: 5, inner y near a half") << 260 << 5 << QLine(231, 189, 243, 195);
    QTest::newRow("260: 20, inner x near a half") << 260 << 20 << QLine(71, 231, 65, 243);
    QTest::newRow("260: 45") << 260 << 45 << QLine(130, 13, 130, 0);
    QTest::newRow("260: 59") << 260 << 59 << QLine(250, 117, 259, 116);
    // Halving 241 as an integer gives 120, so centre and radius match those of size 240.
    QTest::newRow("241 as 240: 1") << 241 << 1 << QLine(231, 132, 239, 133);
    QTest::newRow("241 as 240: 60") << 241 << 60 << QLine(228, 120, 240, 120);
}

void TestAnalog::tickMarks()
{
    QFETCH(int, size);
    QFETCH(int, i);
    QFETCH(QLine, mark);
    QWidget owner;
    const TAnalog face(&owner, 0, 0, size);
    QCOMPARE(face.TickMark(i), mark);
}

void TestAnalog::handEnds_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("length");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPoint>("end");

    const double up = 4.71238898038469;
    // 120 * 9 / 10 * 0.9 = 97.2, rounded to 97 and taken from the centre: 120 - 97 = 23.
    QTest::newRow("240, 9 up: 97.2") << 240 << 9 << up << QPoint(120, 23);
    QTest::newRow("240, 8 up: 86.4") << 240 << 8 << up << QPoint(120, 34);
    QTest::newRow("240, 7 up: 75.6") << 240 << 7 << up << QPoint(120, 44);
    QTest::newRow("260, 9 right: 105.3") << 260 << 9 << 0.0 << QPoint(235, 130);
    QTest::newRow("260, 8 down: 93.6") << 260 << 8 << pi / 2 << QPoint(130, 224);
    QTest::newRow("260, 7 left: 81.9") << 260 << 7 << pi << QPoint(48, 130);
    QTest::newRow("260, 9 at 225 degrees") << 260 << 9 << 5 * pi / 4 << QPoint(56, 56);
    // 25 * 2 / 10 * 0.9 is exactly 4.5: rounded to even before the centre is added, 25 + 4, not 29.5 -> 30.
    QTest::newRow("51, half right") << 51 << 2 << 0.0 << QPoint(29, 25);
    // -4.5 rounds to the even -4, giving 21; rounding halves away from zero would give 20.
    QTest::newRow("51, half left") << 51 << 2 << pi << QPoint(21, 25);
    QTest::newRow("51, half up") << 51 << 2 << up << QPoint(25, 21);
}

void TestAnalog::handEnds()
{
    QFETCH(int, size);
    QFETCH(int, length);
    QFETCH(double, angle);
    QFETCH(QPoint, end);
    QWidget owner;
    const TAnalog face(&owner, 0, 0, size);
    QCOMPARE(face.HandEnd(static_cast<std::uint8_t>(length), angle), end);
}

void TestAnalog::faceIsDrawnIntoThePicture()
{
    QWidget owner;
    // An odd size leaves a spare column and row, because the dial spans only 240 pixels.
    TAnalog face(&owner, 0, 0, 241);
    face.DrawFace(vcl::clSilver);
    const QImage &picture = face.Picture();

    QCOMPARE(picture.size(), QSize(241, 241));
    QCOMPARE(picture.pixelColor(120, 120), vcl::clSilver);
    QCOMPARE(picture.pixelColor(120, 100), vcl::clSilver);
    QCOMPARE(picture.pixelColor(0, 0), vcl::clWhite);   // outside the dial
    QCOMPARE(picture.pixelColor(1, 120), vcl::clBlack); // outline
    QCOMPARE(picture.pixelColor(120, 6), vcl::clBlack); // 12 o'clock mark, 2 wide
    QCOMPARE(picture.pixelColor(119, 6), vcl::clBlack);
    QCOMPARE(picture.pixelColor(116, 6), vcl::clSilver);
    for (int i = 0; i < 241; ++i) { // the last column and row lie outside the dial
        QCOMPARE(picture.pixelColor(240, i), vcl::clWhite);
        QCOMPARE(picture.pixelColor(i, 240), vcl::clWhite);
    }

    const vcl::TCanvas &canvas = face.Canvas();
    // DrawFace leaves this pen and brush set on the canvas, so code that draws there afterwards
    // starts from them.
    QCOMPARE(canvas.penWidth(), 2);
    QCOMPARE(canvas.penColor(), vcl::clBlack);
    QCOMPARE(canvas.brushColor(), vcl::clSilver);
}

// An empty string from the helper means that no trace was left. A failing QCOMPARE returns at
// once, so 260 is not tried once 240 has failed.
void TestAnalog::handDrawnOverLeavesTheBareFace()
{
    // Every hand of the analog programs at every minute mark and at angles between, drawn in colour and then
    // drawn again in the face colour, one after another in the order the windows use.
    for (const int size : {240, 260})
        QCOMPARE(TraceOfHandsDrawnOver(size), QString());
}

// Creates the application object that widgets need before it runs the tests. The moc include after
// it is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestAnalog)
#include "tst_analog.moc"
