// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "analogface/UAnalog.h"

#include "clockmodel/ClockInWords.h"
#include "clockmodel/UClock.h"
#include "vcl/Accessible.h"

#include <cmath>

namespace {

// 40 digits, more than a long double holds: each rounds once, to the long double nearest its exact value.
// Angles are summed in extended precision and only the result is rounded to a double, so a reading at a full
// turn (15 seconds, 3 o'clock) stays just below 2*pi.
constexpr long double Pi = 3.141592653589793238462643383279502884L;
constexpr long double PiBy30 = 0.1047197551196597746154214461093167628066L;
constexpr long double PiBy6 = 0.5235987755982988730771072305465838140329L;
constexpr long double PiBy360 = 0.008726646259971647884618453842443063567214L;
constexpr long double ThreePiBy2 = 4.712388980384689857693965074919254326296L;
constexpr long double TwoPi = 6.283185307179586476925286766559005768394L;

// To the nearest pixel, exact halves to the even neighbour (the default rounding mode).
int Round(long double value)
{
    return static_cast<int>(std::llrint(value));
}

// One turn is taken off at most once: readings out of range may still lie beyond 2*pi afterwards.
double OneTurnLess(long double sum)
{
    const double angle = static_cast<double>(sum);
    if (static_cast<long double>(angle) < TwoPi)
        return angle;
    return static_cast<double>(static_cast<long double>(angle) - TwoPi);
}

} // namespace

TAnalog::TAnalog(QWidget *owner, std::int32_t left, std::int32_t top, std::int32_t size) : vcl::TImage(owner)
{
    move(left, top);
    resize(size, size);
    // Measured on the size the widget took, known only after resize(): not in the initialiser list.
    // NOLINTBEGIN(cppcoreguidelines-prefer-member-initializer)
    FRadius = width() / 2;
    FCenterX = FRadius;
    FCenterY = FRadius;
    // NOLINTEND(cppcoreguidelines-prefer-member-initializer)
    SetRedraw([this] { DrawAgain(); });
}

void TAnalog::DrawFace(const QColor &color)
{
    FFaceColor = color;
    vcl::TCanvas &canvas = Canvas();
    canvas.setBrushColor(color);
    canvas.setPenWidth(3);
    canvas.Ellipse(FCenterX - FRadius, FCenterY - FRadius, FCenterX + FRadius, FCenterY + FRadius);
    for (int i = 1; i <= 60; ++i) {
        canvas.setPenWidth(i % 5 == 0 ? 2 : 1);
        const QLine mark = TickMark(i);
        canvas.MoveTo(mark.x1(), mark.y1());
        canvas.LineTo(mark.x2(), mark.y2());
    }
}

void TAnalog::DrawHand(std::uint8_t length, double angle)
{
    vcl::TCanvas &canvas = Canvas();
    const QPoint end = HandEnd(length, angle);
    canvas.MoveTo(FCenterX, FCenterY);
    canvas.LineTo(end.x(), end.y());
}

void TAnalog::DrawHand(const THand &hand, double angle)
{
    vcl::TCanvas &canvas = Canvas();
    canvas.setPenColor(hand.color);
    canvas.setPenWidth(hand.width);
    DrawHand(hand.length, angle);
}

void TAnalog::DrawHands(std::span<const TDrawnHand> hands)
{
    for (const TDrawnHand &drawn : hands)
        DrawHand(drawn.hand, drawn.angle);
    FHands = std::vector<TDrawnHand>(hands.begin(), hands.end());
    vcl::NameChanged(*this);
}

void TAnalog::DrawOver(const QColor &faceColor, std::span<const TDrawnHand> hands)
{
    vcl::TCanvas &canvas = Canvas();
    canvas.setPenColor(faceColor);
    for (const TDrawnHand &drawn : hands) {
        canvas.setPenWidth(drawn.hand.width);
        DrawHand(drawn.hand.length, drawn.angle);
    }
}

void TAnalog::ReadAs(const TClock &clock)
{
    vcl::UseWorkedOutName(*this, [&clock] { return ClockInWords(clock); });
}

void TAnalog::DrawAgain()
{
    if (FFaceColor)
        DrawFace(*FFaceColor);
    for (const TDrawnHand &drawn : FHands)
        DrawHand(drawn.hand, drawn.angle);
}

double TAnalog::SecondAngle(const TClock &clock) const
{
    return OneTurnLess(static_cast<long double>(clock.GetSeconds()) * PiBy30 + ThreePiBy2);
}

double TAnalog::MinuteAngle(const TClock &clock) const
{
    return OneTurnLess(static_cast<long double>(clock.GetMinutes()) * PiBy30 + ThreePiBy2);
}

double TAnalog::HourAngle(const TClock &clock) const
{
    const long double hours = clock.GetHours();
    const long double minutes = clock.GetMinutes();
    return OneTurnLess((hours * PiBy6 + ThreePiBy2) + minutes * PiBy360);
}

double TAnalog::AlarmAngle(const TAlarmClock &clock) const
{
    std::uint32_t hour = 0;
    std::uint32_t minute = 0;
    clock.GetAlarm(hour, minute);
    const long double hours = hour;
    const long double minutes = minute;
    return static_cast<double>((hours * PiBy6 + ThreePiBy2) + minutes * PiBy360);
}

QLine TAnalog::TickMark(int i) const
{
    // The inner factor is a double, as stored; the centre is added before rounding.
    const double inner = i % 5 == 0 ? 0.9 : 0.93;
    const long double a = i * Pi / 30;
    const long double cosA = std::cos(a);
    const long double sinA = std::sin(a);
    const long double r = FRadius;
    const auto innerL = static_cast<long double>(inner);
    return {Round(cosA * innerL * r + FCenterX), Round(sinA * innerL * r + FCenterY),
            Round(cosA * r + FCenterX), Round(sinA * r + FCenterY)};
}

QPoint TAnalog::HandEnd(std::uint8_t length, double angle) const
{
    // Unlike a tick mark, the offset is rounded first and the centre added after.
    const auto a = static_cast<long double>(angle);
    const long double r = FRadius;
    const int dx = Round(std::cos(a) * r * length / 10 * 0.9L);
    const int dy = Round(std::sin(a) * r * length / 10 * 0.9L);
    return {FCenterX + dx, FCenterY + dy};
}
