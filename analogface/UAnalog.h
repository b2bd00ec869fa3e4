// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/Colors.h"
#include "vcl/Image.h"

#include <QColor>
#include <QLine>
#include <QPoint>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class TClock;
class TAlarmClock;

// A hand of the analog clocks: its pen and its length (see TAnalog).
struct THand
{
    QColor color;
    int width = 0;
    std::uint8_t length = 0;
};

// The four hands, named after the angle operation that points them. A window draws them in the order in which
// they are listed here, so that each lies over the ones before it.
inline const THand AlarmHand{vcl::clLime, 2, 8};
inline const THand SecondHand{vcl::clRed, 2, 9};
inline const THand MinuteHand{vcl::clBlack, 4, 9};
inline const THand HourHand{vcl::clBlack, 4, 7};

// A hand as it stands on the picture: which one, and the angle it was drawn at.
struct TDrawnHand
{
    const THand &hand;
    double angle = 0;
};

// A square picture on which an analog clock is drawn: once the dial with its 60 tick marks, then hands as
// straight lines from the centre. It holds no time: the angle operations turn a clock's reading into a hand's
// direction, and the owning window decides which hands are drawn, at which angles, and when they are drawn
// over; the hands themselves (pen and length) are the ones above. Shown at another device pixel ratio, the
// face draws its picture again, at that ratio, as the last DrawFace and DrawHands left it.
//
// Angles are radians, clockwise from 3 o'clock, because picture y grows downwards: 3*pi/2 points to 12.
// A hand's length L (0 to 255) reaches L * 0.09 of the radius; lengths up to 9 stay inside the ring of tick
// marks, so a hand drawn again in the face colour leaves the bare dial.
class TAnalog : public vcl::TImage
{
    Q_OBJECT

public:
    // A face of size x size pixels at (left, top) in the owner, which is also its parent and frees it. The
    // dial's radius and centre are fixed here, from the width the control then has.
    TAnalog(QWidget *owner, std::int32_t left, std::int32_t top, std::int32_t size);

    // The dial filled with the colour and outlined in the current pen colour, and the tick marks. Leaves the
    // pen 2 pixels wide and the brush in the face colour.
    void DrawFace(const QColor &color);
    // One hand with the canvas's current pen.
    void DrawHand(std::uint8_t length, double angle);
    // The hands the picture is to show, in this order, each with its own pen at its angle: each lies over the
    // ones before it. Tells screen readers that the face's name has changed.
    void DrawHands(std::span<const TDrawnHand> hands);
    // Hands drawn again, in this order, each with its own width and length and at its stored angle, in the
    // face colour: over every hand on the picture, this leaves the bare dial. Leaves the pen in that colour.
    void DrawOver(const QColor &faceColor, std::span<const TDrawnHand> hands);
    // A screen reader reads the face as the time of `clock` in words ("7 Uhr 30 und 42 Sekunden"), worked
    // out whenever it asks. Call it before the face is first shown.
    void ReadAs(const TClock &clock);

    double SecondAngle(const TClock &clock) const;
    double MinuteAngle(const TClock &clock) const;
    double HourAngle(const TClock &clock) const;
    // Takes the alarm time as stored, unchecked: an alarm hour of 25 points like 1 o'clock.
    double AlarmAngle(const TAlarmClock &clock) const;

    // Where DrawFace draws tick mark i (1 to 60; 60 lies at 3 o'clock), inner end first.
    QLine TickMark(int i) const;
    // Where a hand of this length and angle ends; it starts at the centre.
    QPoint HandEnd(std::uint8_t length, double angle) const;

private:
    void DrawHand(const THand &hand, double angle);
    // The picture made again at another device pixel ratio: the dial, then the hands, where the window's next
    // overdraw looks for them.
    void DrawAgain();

    std::int32_t FRadius;
    std::int32_t FCenterX;
    std::int32_t FCenterY;
    // What the picture shows, for DrawAgain: the dial's colour once it is drawn, and the hands last drawn.
    std::optional<QColor> FFaceColor;
    std::vector<TDrawnHand> FHands;
};
