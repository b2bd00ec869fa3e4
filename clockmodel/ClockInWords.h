// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class TAlarmClock;
class TClock;

// The words a screen reader speaks for a clock (see vcl::TimeInWords): its time, "7 Uhr 30 und 42 Sekunden",
// and its alarm time as it was entered, "Weckzeit 7 Uhr 30", "Weckzeit -5 Uhr 30".
QString ClockInWords(const TClock &clock);
QString AlarmInWords(const TAlarmClock &clock);
