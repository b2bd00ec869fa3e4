// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#include "clockmodel/ClockInWords.h"

#include "clockmodel/UClock.h"
#include "vcl/core/Format.h"

#include <cstdint>

QString ClockInWords(const TClock &clock)
{
    return vcl::TimeInWords(static_cast<std::int32_t>(clock.GetHours()),
                            static_cast<std::int32_t>(clock.GetMinutes()),
                            static_cast<std::int32_t>(clock.GetSeconds()));
}

QString AlarmInWords(const TAlarmClock &clock)
{
    std::uint32_t hour = 0;
    std::uint32_t minute = 0;
    clock.GetAlarm(hour, minute);
    // Read back as the signed numbers they were typed as, as the digital alarm clock shows them.
    return QStringLiteral("Weckzeit ") +
           vcl::TimeInWords(static_cast<std::int32_t>(hour), static_cast<std::int32_t>(minute));
}
