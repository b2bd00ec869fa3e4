// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include "analogface/UAnalog.h"
#include "clockmodel/UClock.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <numbers>
#include <optional>

// What the picture of an analog clock window must be, drawn afresh: the bare silver dial, then the hands of
// a time (and of an alarm time), each once, in the windows' order and pens. A window's picture, after any
// number of hands drawn and drawn over, must equal it pixel for pixel.

struct TClockTime
{
    std::uint32_t h = 0, m = 0, s = 0;
};

struct TAlarmTime
{
    std::uint32_t h = 0, m = 0;
};

inline QImage ExpectedFace(int size, TClockTime time, std::optional<TAlarmTime> alarm = std::nullopt)
{
    TAlarmClock clock;
    clock.SetHours(time.h);
    clock.SetMinutes(time.m);
    clock.SetSeconds(time.s);
    if (alarm)
        clock.SetAlarm(alarm->h, alarm->m);

    QWidget owner;
    TAnalog face(&owner, 0, 0, size);
    face.DrawFace(vcl::clSilver);
    vcl::TCanvas &canvas = face.Canvas();
    const auto hand = [&](const QColor &color, int width, std::uint8_t length, double angle) {
        canvas.setPenColor(color);
        canvas.setPenWidth(width);
        face.DrawHand(length, angle);
    };
    if (alarm)
        hand(vcl::clLime, 2, 8, face.AlarmAngle(clock));
    hand(vcl::clRed, 2, 9, face.SecondAngle(clock));
    hand(vcl::clBlack, 4, 9, face.MinuteAngle(clock));
    hand(vcl::clBlack, 4, 7, face.HourAngle(clock));
    return face.Picture();
}

// Every hand of the analog programs (length, pen width) at every minute mark and at angles between, drawn in
// black and then drawn again in the face colour, in the order the windows use, on a face of that size: the
// picture must change with each drawing and be the bare dial again after each drawing over. Returns what went
// wrong first, or nothing.
inline QString TraceOfHandsDrawnOver(int size)
{
    QWidget owner;
    TAnalog face(&owner, 0, 0, size);
    face.DrawFace(vcl::clSilver);
    const QImage bare = face.Picture();
    vcl::TCanvas &canvas = face.Canvas();
    // The hands as the face defines them, so that a changed hand is swept, not the one it was.
    const THand *const hands[] = {&AlarmHand, &SecondHand, &MinuteHand, &HourHand};
    for (int step = 0; step < 240; ++step) {
        const double angle = step * std::numbers::pi / 120 + 3 * std::numbers::pi / 2;
        canvas.setPenColor(vcl::clBlack);
        for (const THand *hand : hands) {
            canvas.setPenWidth(hand->width);
            face.DrawHand(hand->length, angle);
        }
        if (face.Picture() == bare)
            return QStringLiteral("size %1: no hand drawn at step %2").arg(size).arg(step);
        canvas.setPenColor(vcl::clSilver);
        for (const THand *hand : hands) {
            canvas.setPenWidth(hand->width);
            face.DrawHand(hand->length, angle);
        }
        if (face.Picture() != bare)
            return QStringLiteral("size %1: a trace at step %2").arg(size).arg(step);
    }
    return {};
}
