// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>

class TAlarmClock;
class TClock;

// The words a screen reader speaks for a time, "7 Uhr 30" and "7 Uhr 5 und 42 Sekunden": a reader says the
// colons of "07:30:42" as words. Each number is written as it is, signed ("-5 Uhr 30").
QString TimeInWords(std::int32_t hours, std::int32_t minutes);
QString TimeInWords(std::int32_t hours, std::int32_t minutes, std::int32_t seconds);
// The same for a time as a display shows it, its fields between colons: "07:30" and "07:30:42". A missing
// field, or one that is not a number, reads as 0.
QString ShownTimeInWords(const QString &shown);

// A clock's time, "7 Uhr 30 und 42 Sekunden", and its alarm time as it was entered, "Weckzeit 7 Uhr 30",
// "Weckzeit -5 Uhr 30".
QString ClockInWords(const TClock &clock);
QString AlarmInWords(const TAlarmClock &clock);
